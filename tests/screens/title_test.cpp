// The title played through the real frame loop with scripted keys: new game,
// continue, difficulty change, deletion, the options and key assignment, and
// the game over that leads back to a title.
#include <gtest/gtest.h>

#include <algorithm>

#include "actors/save_records.h"
#include "core/assets.h"
#include "core/event_flags.h"
#include "core/master_access.h"
#include "platform/platform.h"
#include "screens/gameover.h"
#include "screens/key_names.h"
#include "screens/screens_fixture.h"
#include "screens/title.h"
#include "ui/seni_feedio.h"

namespace {

class TitleFlow : public ScreensFixture {
 protected:
  C_title* Title() { return FindObject<C_title>(); }
};

TEST_F(TitleFlow, ANewGameOnFileTwoAtEasyWritesItsSideRecordAndGoesToMapTwo) {
  EnterMap(0);
  ASSERT_NE(Title(), nullptr);
  EXPECT_EQ(g_currentBgm, kBgmMainTheme);  // the first title starts the title music
  ForceRandomResults({4241});
  for (int key : {kKeyZ, kKeyZ, kKeyDown, kKeyZ, kKeyDown, kKeyZ}) Press(key);

  EXPECT_EQ(g_saveSlot, 1);
  EXPECT_EQ(g_saveId, 4242);
  EXPECT_EQ(ReadBytes("data/subdata001.dat"),
            std::vector<unsigned char>({0x92, 0x10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(g_currentBgm, kBgmNone);  // silent until the first map plays its own track
  ASSERT_TRUE(RunUntilMap(2));
  ASSERT_TRUE(RunFrames(2));
  EXPECT_EQ(g_difficulty, 0);
  EXPECT_EQ(g_money, 500);
  EXPECT_EQ(g_itemCounts[0], 5);
  EXPECT_EQ(g_equipCounts[0], 1);
  EXPECT_EQ(g_equipCounts[9], 1);
  EXPECT_EQ(g_equipCounts[100], 4);
  EXPECT_EQ(g_partyRecords[0].equipped[0], 0);
  EXPECT_EQ(g_partyRecords[0].equipped[1], 9);
  EXPECT_EQ(g_partyRecords[0].equipped[2], 102);
  EXPECT_EQ(g_partyRecords[0].hp, GetLevelStat(0, StatMaxHp));
  EXPECT_EQ(g_partyRecords[1].hp, 1);
  EXPECT_EQ(g_eventFlags[kFlagAreaReached], -1);
  EXPECT_EQ(g_arrivalExit.x, 27);
  EXPECT_EQ(g_arrivalExit.y, 5);
  EXPECT_EQ(g_arrivalExit.z, 10);
  EXPECT_EQ(g_arrivalExit.arrivalPending, 1);
  EXPECT_EQ(Title(), nullptr);  // the map change removed the title
}

TEST_F(TitleFlow, ContinuingFromTheSavePointLoadsTheSlotAndStartsItsMap) {
  SaveRecord r;
  r.saveId = 31;
  r.money = 4321;
  r.startMap = 30;
  r.startHold = 10;
  r.startMusic = 5;
  r.storyProgress = 100;
  r.waterLevel = -1;
  for (auto& m : r.members)
    for (int s = 0; s < 6; ++s) m.equipped[s] = 100 + s;
  r.arrival.x = r.arrival.y = r.arrival.z = 3;
  r.arrival.arrivalPending = 1;
  WriteRecord("data/savedata002.dat", PackSaveRecord(r));
  WriteRecord("data/subdata002.dat", PackSlotSideRecord({31, 0, 0}));
  EnterMap(0);
  // Press, file menu, file 3, the first command.
  for (int key : {kKeyZ, kKeyZ, kKeyUp, kKeyUp, kKeyZ}) Press(key);
  ASSERT_EQ(Title()->subState, 2200);
  Press(kKeyZ);
  ASSERT_TRUE(RunUntilMap(30));
  EXPECT_EQ(g_money, 4321);
  EXPECT_EQ(g_saveSlot, 2);
  EXPECT_EQ(g_difficulty, 0);
  RunFrames(10);
  EXPECT_EQ(g_currentBgm, kBgmDemonKing);
}

TEST_F(TitleFlow, ChangingTheDifficultyWritesOnlyTheSideFileAndDeletingEmptiesTheSlot) {
  SaveRecord r;
  r.saveId = 64;
  r.startMap = 30;
  r.money = 10;
  WriteRecord("data/autodata000.dat", PackSaveRecord(r));  // only an automatic save
  EnterMap(0);
  for (int key : {kKeyZ, kKeyZ, kKeyZ}) Press(key);
  C_title* t = Title();
  ASSERT_EQ(t->subState, 2200);
  EXPECT_EQ(t->clearRate[0], 0);
  EXPECT_EQ(t->clearBadge[0], 0);
  // Change the difficulty to easy.
  for (int key : {kKeyDown, kKeyDown, kKeyZ}) Press(key);
  ASSERT_TRUE(t->difficultyDialogShown);
  for (int key : {kKeyDown, kKeyZ}) Press(key);
  EXPECT_EQ(t->subState, 2200);
  // The side record joins the automatic save's game.
  EXPECT_EQ(ReadBytes("data/subdata000.dat"),
            std::vector<unsigned char>({64, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_FALSE(std::filesystem::exists("data/savedata000.dat"));

  // Delete: down to the fifth command, Yes, Yes. The questions start on No.
  for (int key : {kKeyDown, kKeyDown, kKeyZ}) Press(key);
  ASSERT_EQ(t->subState, 2600);
  EXPECT_EQ(t->deleteCursor, 0);
  for (int key : {kKeyUp, kKeyDown, kKeyDown, kKeyZ}) Press(key);
  EXPECT_EQ(t->step, 2620);
  EXPECT_EQ(t->deleteCursor, 0);
  for (int key : {kKeyDown, kKeyZ}) Press(key);
  EXPECT_EQ(t->subState, 2100);
  EXPECT_EQ(t->SlotRecord(SaveKindAutosave, 0).saveId, 0);
  EXPECT_EQ(t->messages[0], t->MenuText(89));
  // The files keep everything but the save id.
  SaveRecord back;
  ASSERT_TRUE(ReadSaveRecordFile(SaveKindAutosave, 0, back));
  EXPECT_EQ(back.saveId, 0);
  EXPECT_EQ(back.money, 10);
  EXPECT_EQ(ReadBytes("data/subdata000.dat"),
            std::vector<unsigned char>({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(TitleFlow, ContinuingFromAMissingSavePointStartsANewGameInTheSameGame) {
  SaveRecord r;
  r.saveId = 64;
  r.startMap = 30;
  WriteRecord("data/autodata000.dat", PackSaveRecord(r));
  EnterMap(0);
  for (int key : {kKeyZ, kKeyZ, kKeyZ, kKeyZ}) Press(key);
  ASSERT_TRUE(RunUntilMap(2));
  EXPECT_EQ(g_saveId, 64);
  EXPECT_EQ(g_money, 500);
}

TEST_F(TitleFlow, TextsFollowTheLanguageAndAreBlankBeyondIt) {
  EnterMap(0);
  C_title* t = Title();
  struct Case {
    int language, n;
    const char* text;
  } cases[] = {
      {0, 69, "はじめから"}, {1, 69, "Ｎｅｗ　Ｇａｍｅ"}, {1, 90, "＊Ｃａｎ　ｃｈａｎｇｅ　ｉｔ　ｌａｔｅｒ"},
      {0, 91, ""},          {2, 0, "　"},                {0, 100, "　"},
      {0, -1, "　"},
  };
  for (const Case& c : cases) {
    g_language = c.language;
    EXPECT_EQ(t->MenuText(c.n), c.text) << c.language << " " << c.n;
  }
  g_language = 0;
}

TEST_F(TitleFlow, BackingOutOfTheDifficultyDialogKeepsTheFileCursor) {
  EnterMap(0);
  for (int key : {kKeyZ, kKeyZ, kKeyDown, kKeyDown, kKeyZ}) Press(key);
  C_title* t = Title();
  ASSERT_TRUE(t->difficultyDialogShown);
  HeadlessClearLogs();
  Press(kKeyX);
  EXPECT_EQ(t->subState, 2100);
  EXPECT_EQ(t->fileCursor, 2);
  EXPECT_EQ(t->fileCursorActive, 1);
  EXPECT_FALSE(std::filesystem::exists("data/subdata002.dat"));
  // Jump in the file list leaves with the decide sound.
  HeadlessClearLogs();
  Press(kKeyX);
  EXPECT_EQ(t->state, TitleTopMenu);
  EXPECT_EQ(SoundStarts(122), 1);
  EXPECT_EQ(SoundStarts(120), 0);
}

TEST_F(TitleFlow, OptionsAreAppliedSavedAndReadAgainAfterARestart) {
  EnterMap(0);
  // Press, then the options.
  for (int key : {kKeyZ, kKeyDown, kKeyZ}) Press(key);
  C_title* t = Title();
  ASSERT_EQ(t->subState, 6100);
  // Music: seven steps down from the top, to step 3.
  Press(kKeyZ);
  for (int i = 0; i < 7; ++i) Press(kKeyLeft);
  Press(kKeyZ);
  EXPECT_EQ(g_bgmVolume, 77);
  // Language: English, and the help lines switch at once.
  for (int key : {kKeyDown, kKeyDown, kKeyZ, kKeyRight}) Press(key);
  EXPECT_EQ(g_language, 1);
  EXPECT_EQ(t->messages[1], t->MenuText(65));
  Press(kKeyZ);
  // Buttons: keyboard, assign.
  for (int key : {kKeyDown, kKeyZ, kKeyZ}) Press(key);
  ASSERT_EQ(t->subState, 6600);
  // A key held when the assignment starts assigns nothing until it is let go.
  HeadlessSetKey(kKeyZ, true);
  RunFrames(1);
  ASSERT_EQ(t->step, 6620);
  RunFrames(3);
  EXPECT_EQ(t->assignIndex, 0);
  HeadlessSetKey(kKeyZ, false);
  RunFrames(1);
  // Up, Right, Down, Left, Action, Jump, Pause, Select onto Q W E R T Y U I.
  const int keys[8] = {16, 17, 18, 19, 20, 21, 22, 23};
  for (int k : keys) Press(k);
  EXPECT_EQ(t->step, 6610);
  EXPECT_EQ(g_buttonKeyMap[GameButton::Up], 16);
  EXPECT_EQ(g_buttonKeyMap[GameButton::Left], 19);
  EXPECT_EQ(g_buttonKeyMap[GameButton::Action], 20);
  EXPECT_EQ(g_buttonKeyMap[GameButton::Select], 23);
  // The new keys work at once: Jump (now Y) backs out twice and writes the file.
  Press(21);
  EXPECT_EQ(t->subState, 6100);
  Press(21);
  EXPECT_EQ(t->state, TitleTopMenu);
  ASSERT_TRUE(std::filesystem::exists("data/opsave.dat"));

  // A restart: start-up puts the defaults back, the first title reads the file.
  ResetSceneForTest();
  ShutdownLibrary();
  ASSERT_EQ(StartUp(), 0);
  GiveSoundHandles();
  EXPECT_EQ(g_buttonKeyMap[GameButton::Action], 44);
  EnterMap(0);
  EXPECT_EQ(g_bgmVolume, 77);
  EXPECT_EQ(g_language, 1);
  EXPECT_EQ(g_noodlesOption, 0);
  EXPECT_EQ(g_buttonKeyMap[GameButton::Action], 20);
  Press(20);  // T is Action now
  EXPECT_EQ(Title()->state, TitleTopMenu);
}

TEST_F(TitleFlow, PadAssignmentRefusesBitsBeyondTheSixteenCounters) {
  EnterMap(0);
  // Options, buttons, game pad, assign.
  for (int key : {kKeyZ, kKeyDown, kKeyZ, kKeyDown, kKeyDown, kKeyDown, kKeyZ, kKeyDown, kKeyZ, kKeyZ})
    Press(key);
  C_title* t = Title();
  ASSERT_EQ(t->device, 1);
  ASSERT_EQ(t->step, 6620);
  RunFrames(1);
  HeadlessSetPad(1 << 16);
  RunFrames(3);
  EXPECT_EQ(t->assignIndex, 0);
  EXPECT_EQ(g_buttonPadMap[GameButton::Up], 3);
  HeadlessSetPad(0);
  RunFrames(1);
  HeadlessSetPad(1 << 9);
  RunFrames(1);
  HeadlessSetPad(0);
  RunFrames(1);
  EXPECT_EQ(t->assignIndex, 1);
  EXPECT_EQ(g_buttonPadMap[GameButton::Up], 9);
  EXPECT_EQ(PadButtonName(9), "６");
  // The reset restores only the device being assigned.
  g_buttonKeyMap[GameButton::Up] = 16;
  t->step = 6610;
  t->keyMenuCursor = 1;
  HeadlessSetKey(kKeyZ, true);  // Action is still Z
  RunFrames(1);
  HeadlessSetKey(kKeyZ, false);
  EXPECT_EQ(g_buttonPadMap[GameButton::Up], 3);
  EXPECT_EQ(g_buttonKeyMap[GameButton::Up], 16);
}

TEST_F(TitleFlow, EnteringOptionsWithAnOddVolumeShowsTheTopStep) {
  EnterMap(0);
  g_bgmVolume = 100;
  for (int key : {kKeyZ, kKeyDown, kKeyZ}) Press(key);
  C_title* t = Title();
  EXPECT_EQ(t->musicStep, 10);
  EXPECT_EQ(g_bgmVolume, 100);
  for (int key : {kKeyZ, kKeyLeft}) Press(key);
  EXPECT_EQ(g_bgmVolume, 230);
}

TEST_F(TitleFlow, TheGameOverWaitsASecondThenReturnsToATitleThatKeepsItsMusic) {
  EnterMap(0);
  ASSERT_EQ(g_currentBgm, kBgmMainTheme);
  // Options written after the first title are not read by later ones.
  OptionsRecord later;
  later.bgmVolume = 26;
  std::copy(std::begin(g_buttonKeyMap), std::end(g_buttonKeyMap), later.keyMap);
  std::copy(std::begin(g_buttonPadMap), std::end(g_buttonPadMap), later.padMap);
  WriteRecord(kOptionsFileName, PackOptionsRecord(later));
  StopBgm();  // a lost battle stops the music

  EnterMap(411);
  auto* gameover = dynamic_cast<C_gameover*>(g_liveObjectList.front());
  ASSERT_NE(gameover, nullptr);
  // The first 58 updates: presses are ignored.
  for (int i = 0; i < 29; ++i) Press(kKeyZ);
  EXPECT_EQ(gameover->phase, GameoverWaiting);
  // A press held since then does not count; a fresh one does, once.
  HeadlessSetKey(kKeyZ, true);
  RunFrames(3);
  EXPECT_EQ(gameover->phase, GameoverTakingInput);
  HeadlessSetKey(kKeyZ, false);
  RunFrames(1);
  Press(kKeyZ);
  Press(kKeyZ);
  EXPECT_EQ(gameover->phase, GameoverLeaving);
  EXPECT_EQ(std::count_if(g_liveObjectList.begin(), g_liveObjectList.end(),
                          [](C_obj* o) { return o->name == "SeniFeedio"; }),
            1);
  HeadlessClearLogs();
  ASSERT_TRUE(RunUntilMap(0));
  RunFrames(10);
  ASSERT_NE(Title(), nullptr);
  EXPECT_EQ(g_currentBgm, kBgmMainTheme);
  EXPECT_EQ(g_bgmVolume, 255);  // not re-read
  int starts = 0;
  for (const RecordedCall& c : HeadlessSoundLog())
    starts += c.op == "StartSoundPlayback" && c.handle == g_bgmHandles[0];
  EXPECT_EQ(starts, 1);  // the transition's, not a second one from the title
}

}  // namespace
