// The ending of map 410: when each roll panel scrolls in and out, the two
// ending tracks, the thank-you scene's timing, the clear written to the slot's
// side record, and Action, read only at the very end, leading to the title.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>

#include "actors/save_records.h"
#include "core/assets.h"
#include "events/ending.h"
#include "screens/screens_fixture.h"
#include "screens/title.h"
#include "ui/seni_feedio.h"

namespace {

class Ending : public ScreensFixture {
 protected:
  void SetUp() override {
    ScreensFixture::SetUp();
    if (HasFatalFailure()) return;
    std::ofstream("csv/zzz_ending.csv", std::ios::binary) << "ending:-1,0,0,0\n0,0,0,0\n0,0,0,0\n0,0,0,0\n";
  }

  // Updates the ending alone, as the scene does once a frame, until it reaches
  // the state; the number of updates it took.
  static int UpdateUntil(C_ending& e, int state, int limit = 20000) {
    int n = 0;
    while (e.state != state && n < limit) {
      e.Update();
      ++n;
    }
    return n;
  }

  // The music tracks started since the logs were cleared: track and mode.
  static std::vector<std::pair<int, int>> TrackStarts() {
    std::vector<std::pair<int, int>> out;
    for (const RecordedCall& c : HeadlessSoundLog())
      for (int t = 0; t < kBgmCount; ++t)
        if (c.op == "StartSoundPlayback" && c.handle == g_bgmHandles[t])
          out.push_back({t, static_cast<int>(c.a)});
    return out;
  }
};

// Each panel scrolls in at its start frame of the roll (the first one with
// the roll's first frame) and is done once it has left the screen at the
// left, after the frames its width takes at 0.75 pixels a frame.
struct PanelTiming {
  int panel, startFrame, framesOnScreen;
};
constexpr PanelTiming kSchedule[] = {
    {0, 0, 811},      {1, 682, 779},    {2, 1048, 1632},  {3, 1964, 1486},
    {4, 3082, 779},   {5, 3788, 1536},  {6, 5182, 800},   {7, 5782, 1243},
    {8, 6432, 1643},  {9, 7532, 843},   {10, 7932, 1414}, {11, 8698, 1483},
    {12, 9732, 1590}, {13, 11632, 1390}, {14, 13044, 811}, {15, 13172, 1366},
};

TEST_F(Ending, ThePanelsScrollOnScheduleOverTrackFortyFiveThenFortySixNeitherLooped) {
  C_ending e;
  HeadlessClearLogs();
  EXPECT_EQ(UpdateUntil(e, EndingRolling), 60);
  EXPECT_EQ(TrackStarts(), (std::vector<std::pair<int, int>>{{45, 1}}));
  EXPECT_EQ(g_currentBgm, kBgmEndingA);

  int entered[kEndingPanelCount], left[kEndingPanelCount];
  std::fill(std::begin(entered), std::end(entered), -1);
  std::fill(std::begin(left), std::end(left), -1);
  const auto note = [&] {
    for (int p = 0; p < kEndingPanelCount; ++p) {
      if (entered[p] < 0 && e.panels[p].state != PanelWaiting) entered[p] = e.rollFrameCounter;
      if (left[p] < 0 && e.panels[p].state == PanelFinished) left[p] = e.rollFrameCounter;
    }
  };
  note();  // the roll's first frame ran with the wait's last
  int secondTrackAt = -1;
  while (e.state == EndingRolling && e.rollFrameCounter < 20000) {
    const size_t starts = TrackStarts().size();
    e.Update();
    if (TrackStarts().size() != starts) secondTrackAt = e.rollFrameCounter;
    note();
  }
  for (const PanelTiming& t : kSchedule) {
    SCOPED_TRACE("panel " + std::to_string(t.panel));
    EXPECT_EQ(e.panels[t.panel].startFrame, t.startFrame);
    EXPECT_EQ(entered[t.panel], std::max(t.startFrame, 1));
    EXPECT_EQ(left[t.panel] - entered[t.panel] + 1, t.framesOnScreen);
    EXPECT_LE(e.panels[t.panel].x + e.panels[t.panel].halfWidth, 0);
  }
  EXPECT_EQ(secondTrackAt, kEndingSecondTrackFrame);
  EXPECT_EQ(TrackStarts(), (std::vector<std::pair<int, int>>{{45, 1}, {46, 1}}));
  // The roll ends with the first frame that begins with every panel done.
  EXPECT_EQ(e.state, EndingThanks);
  EXPECT_EQ(e.rollFrameCounter, 14538);
}

TEST_F(Ending, APanelStillOnScreenAfterThirtySixHundredFramesIsDone) {
  C_ending e;
  e.panels[3].speed = 0.01;  // would take far longer to cross the screen
  UpdateUntil(e, EndingRolling);
  while (e.panels[3].state != PanelFinished && e.rollFrameCounter < 20000) e.Update();
  EXPECT_EQ(e.rollFrameCounter, 1964 + 3599);
  EXPECT_GT(e.panels[3].x, 0);
}

// The labels under a sprite: the lines of the language in use, each centred
// on the sprite at 20 pixels a full-width character, line 2 twenty pixels
// under line 1. The magic carpet of panel 3, alone on screen at roll frame
// 3000, has two Japanese lines and one English one.
TEST_F(Ending, TheLabelsShowTheLinesOfTheLanguageInUseCentredUnderTheirSprite) {
  C_ending e;
  UpdateUntil(e, EndingRolling);
  while (e.rollFrameCounter < 3000) e.Update();
  const EndingPanel& panel = e.panels[3];
  ASSERT_EQ(panel.state, PanelScrolling);
  const EndingEntry& carpet = panel.entries[7];
  ASSERT_EQ(carpet.english1, std::string("Ｃａｒｐｅｔ"));
  const double centre = panel.x + carpet.x;
  const double line1 = std::floor(192 + carpet.y + carpet.labelOffset + 10);  // glyph centres
  struct Case {
    int language;
    int line1Glyphs, line2Glyphs;
  };
  const Case kCases[] = {{0, 3, 6}, {1, 6, 0}};
  HeadlessRecordDraws(true);
  for (const Case& c : kCases) {
    SCOPED_TRACE("language " + std::to_string(c.language));
    g_language = c.language;
    HeadlessClearLogs();
    e.Draw();
    int onLine1 = 0, onLine2 = 0;
    double firstX = 1e9;
    for (const RecordedCall& call : HeadlessDrawLog()) {
      if (call.op != "DrawImageRotatedScaled" || std::abs(call.a - centre) > 80) continue;
      if (call.b == line1) {
        ++onLine1;
        firstX = std::min(firstX, call.a);
      }
      onLine2 += call.b == line1 + 20;
    }
    EXPECT_EQ(onLine1, c.line1Glyphs);
    EXPECT_EQ(onLine2, c.line2Glyphs);
    // Three or six characters: the first glyph's centre 30 or 60 pixels left
    // of the sprite's, plus half a glyph.
    EXPECT_EQ(firstX, std::floor(centre - 10 * c.line1Glyphs + 10));
  }
  HeadlessRecordDraws(false);
  g_language = 0;
}

TEST_F(Ending, TheThankYouSceneWalksInCheersPosesAndDropsItsLine) {
  C_ending e;
  UpdateUntil(e, EndingThanks);  // its first call ran with the roll's last frame
  struct Moment {
    int call;  // the update of the thank-you scene, from 1
    double shift, textY;
    int subState;
    int firstImage;  // of the group's first member (rud)
  };
  const Moment kMoments[] = {
      {59, 768, -20, 100, -1},                                // still waiting off screen
      {60, 766, -20, 200, -1},                                // starts walking in
      {314, 258, -20, 200, -1},
      {315, 256, -20, 400, SheetCell(Sheet::Vizov, 293)},     // arrives and cheers
      {403, 256, -20, 400, -1},
      {404, 256, -12, 600, SheetCell(Sheet::Vizov, 268)},     // last pose, the line drops
      {416, 256, 84, 600, -1},
      {417, 256, 90, 9999, SheetCell(Sheet::Vizov, 268)},
  };
  int call = 1;
  for (const Moment& m : kMoments) {
    while (call < m.call) {
      e.Update();
      ++call;
    }
    SCOPED_TRACE("call " + std::to_string(m.call));
    EXPECT_EQ(e.closingShift, m.shift);
    EXPECT_EQ(e.thankYouTextY, m.textY);
    EXPECT_EQ(e.thankYouSubState, m.subState);
    if (m.firstImage >= 0) {
      EXPECT_EQ(e.closingGroup[0].image, m.firstImage);
    }
    EXPECT_EQ(e.state, EndingThanks);
  }
  // The group stands at screen x 159, 214, 285 and 349.
  EXPECT_EQ(e.closingGroup[0].x + e.closingShift, 159);
  EXPECT_EQ(e.closingGroup[3].x + e.closingShift, 349);
  // Each state hands over within the frame, so the next one's first frame runs with it.
  EXPECT_EQ(UpdateUntil(e, EndingShown), 450 - 417);
  EXPECT_EQ(UpdateUntil(e, EndingTakingInput), 300 - 1);
}

// The clear is written to the side record of the slot in use at the end of
// the thank-you scene, only when it betters the slot's grade, with the
// difficulty of the game played.
TEST_F(Ending, TheClearIsWrittenOnceAndOnlyWhenItBettersTheSlotsGrade) {
  struct Case {
    int assistUsed, slotGrade;
    int written;  // the grade written; -1 none
  };
  const Case kCases[] = {
      {0, 0, 2}, {1, 0, 1}, {0, 1, 2}, {1, 1, -1}, {0, 2, -1}, {1, 2, -1},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE("assist " + std::to_string(c.assistUsed) + ", grade " + std::to_string(c.slotGrade));
    const auto before = PackSlotSideRecord({777, c.slotGrade, 1});
    WriteRecord("data/subdata002.dat", before);
    WriteRecord("data/subdata001.dat", PackSlotSideRecord({555, 0, 1}));
    g_saveSlot = 2;
    g_saveId = 777;
    g_assistUsed = c.assistUsed;
    g_clearGrade = c.slotGrade;
    g_difficulty = 0;
    C_ending e;
    UpdateUntil(e, EndingThanks);
    while (e.frameCounter < 449) e.Update();
    EXPECT_EQ(e.clearRecorded, 0);
    EXPECT_EQ(ReadBytes("data/subdata002.dat"), std::vector<unsigned char>(before.begin(), before.end()));
    e.Update();
    EXPECT_EQ(e.clearRecorded, 1);
    const auto expected = c.written < 0 ? before : PackSlotSideRecord({777, c.written, 0});
    EXPECT_EQ(ReadBytes("data/subdata002.dat"), std::vector<unsigned char>(expected.begin(), expected.end()));
    EXPECT_EQ(g_clearGrade, c.slotGrade);  // only the file changes
    const auto other = PackSlotSideRecord({555, 0, 1});
    EXPECT_EQ(ReadBytes("data/subdata001.dat"), std::vector<unsigned char>(other.begin(), other.end()));
    // Never again while the ending lives.
    std::filesystem::remove("data/subdata002.dat");
    for (int i = 0; i < 1000; ++i) e.Update();
    EXPECT_FALSE(std::filesystem::exists("data/subdata002.dat"));
  }
}

TEST_F(Ending, AFailedClearWriteKeepsTheOldSideFileAndTheEndingGoesOn) {
  const auto before = PackSlotSideRecord({777, 0, 1});
  WriteRecord("data/subdata000.dat", before);
  g_saveSlot = 0;
  g_saveId = 777;
  g_assistUsed = 0;
  g_clearGrade = 0;
  C_ending e;
  UpdateUntil(e, EndingThanks);
  while (e.frameCounter < 449) e.Update();
  HeadlessFailNextDataWrite(4);
  e.Update();
  EXPECT_EQ(ReadBytes("data/subdata000.dat"), std::vector<unsigned char>(before.begin(), before.end()));
  EXPECT_NE(HeadlessDebugText().find("save error"), std::string::npos);
  EXPECT_EQ(e.clearRecorded, 1);
  EXPECT_EQ(UpdateUntil(e, EndingTakingInput), 300 - 1);
}

// Every button reads as pressed in every frame: nothing moves the ending on
// before its last state, which takes the press in its very first frame.
TEST_F(Ending, NoButtonSkipsAnyPartOfTheEnding) {
  C_ending e;
  int updates = 0;
  while (e.state != EndingLeaving && updates < 20000) {
    std::fill(std::begin(g_padHold), std::end(g_padHold), 1);
    const int before = e.state;
    e.Update();
    ++updates;
    if (e.state == EndingLeaving) {
      EXPECT_EQ(before, EndingShown);
    }
  }
  // 60 frames of waiting, the roll, the thank-you scene and the rest, each
  // hand-over sharing a frame with the state it leads to.
  EXPECT_EQ(updates, 60 + (14538 - 1) + (450 - 1) + (300 - 1));
}

// The ending the room's object makes, in the frame loop: a held Action does
// not count, nor do other buttons; a press leads to the title with the title
// music, and a second press adds nothing. The new title shows the clear.
TEST_F(Ending, OnlyActionInTheLastStateLeadsBackToTheTitleWhichShowsTheClear) {
  SaveRecord game;
  game.saveId = 777;
  game.startMap = 2;
  game.storyProgress = 810;
  WriteRecord("data/savedata002.dat", PackSaveRecord(game));
  WriteRecord("data/subdata002.dat", PackSlotSideRecord({777, 0, 1}));
  g_saveSlot = 2;
  g_saveId = 777;
  g_assistUsed = 1;
  g_clearGrade = 0;
  EnterMap(410);
  C_ending* e = FindObject<C_ending>();
  ASSERT_NE(e, nullptr);
  const auto transitions = [] {
    int n = 0;
    for (C_obj* o : g_liveObjectList) n += dynamic_cast<C_SeniFeedio*>(o) != nullptr;
    return n;
  };
  // The roll and the thank-you scene are left out of the frame loop here:
  // the tests above take them frame by frame.
  UpdateUntil(*e, EndingShown);
  EXPECT_EQ(transitions(), 0);

  // Held down from before the last state: no press.
  HeadlessSetKey(g_buttonKeyMap[GameButton::Action], true);
  for (int frame = 0; e->state != EndingTakingInput && frame < 400; ++frame) ASSERT_TRUE(RunFrames(1));
  ASSERT_TRUE(RunFrames(3));
  EXPECT_EQ(e->state, EndingTakingInput);
  HeadlessReleaseAllKeys();
  for (int button : {GameButton::Jump, GameButton::Pause, GameButton::Select}) PressButton(button);
  EXPECT_EQ(e->state, EndingTakingInput);

  PressButton(GameButton::Action);
  EXPECT_EQ(e->state, EndingLeaving);
  ASSERT_EQ(transitions(), 1);
  const C_SeniFeedio* fade = FindObject<C_SeniFeedio>();
  EXPECT_EQ(fade->mode, TransitionMapChange);
  EXPECT_EQ(fade->holdFrames, 120);
  EXPECT_EQ(fade->fadeSpeed, 5);
  EXPECT_EQ(fade->targetMap, 0);
  EXPECT_EQ(fade->music, kBgmMainTheme);
  PressButton(GameButton::Action);
  EXPECT_EQ(transitions(), 1);

  ASSERT_TRUE(RunUntilMap(0, 600));
  ASSERT_TRUE(RunFrames(3));
  const C_title* title = FindObject<C_title>();
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(FindObject<C_ending>(), nullptr);
  EXPECT_EQ(g_currentBgm, kBgmMainTheme);
  EXPECT_EQ(title->GetSlotSideRecord(2).clearGrade, 1);
  EXPECT_EQ(title->clearBadge[2], 1);  // cleared, with help
  EXPECT_EQ(title->clearBadge[0], 0);
}

}  // namespace
