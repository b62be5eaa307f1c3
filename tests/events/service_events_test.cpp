// The services of the field as the player's scripts run them: inns, the save
// point, stone tablets, signboards, the notice board, the crane's fee, the
// gifts and the shopkeeper's hand-over to the shop screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "actors/save_records.h"
#include "core/event_flags.h"
#include "core/master_access.h"
#include "core/shop_state.h"
#include "field/gimmick_state.h"
#include "script_room.h"
#include "ui/dialogue_table.h"

namespace {

using Lines = std::vector<std::string>;

class ServiceEvents : public ScriptRoom {};

// Each case sets story progress and money, runs inn event 4 with its param to the end, and checks
// the lines shown, the money left, the inn's flag and where the rested party stands.
TEST_F(ServiceEvents, TheInnsChargeTheirFeeByStoryAndMoneyAndPlaceTheRestedParty) {
  const struct {
    // param picks the inn given to Start(4, param), and answer is the reply given to the question;
    // 99 is the home bed, which has no inn flag.
    int param, progress, money, answer;
    Lines lines;
    int moneyAfter;
    int column, depth;  // where the rested party stands; 0: not rested
    // Offsets added after the cell is turned into a position; see the worked example below.
    double nudgeX, nudgeZ;
  } cases[] = {
      {0, 100, 1000, 0, {"HIT000801", "HIT00080A"}, 950, 39, 22, 0, -12},
      {0, 130, 1000, 0, {"HIT000802"}, 950, 39, 22, 0, -12},
      {0, 30, 1000, 0, {"HIT000800"}, 1000, 0, 0, 0, 0},
      {0, 810, 1000, 0, {"HIT000804"}, 1000, 0, 0, 0, 0},
      {1, 0, 1000, 0, {"HIT010200"}, 900, 23, 22, 0, -12},
      {2, 0, 1000, 0, {"HIT020000"}, 700, 7, 22, 0, -12},
      {3, 0, 1000, 0, {"HIT030000"}, 400, 26, 9, 16, 0},
      {4, 0, 1000, 0, {"HIT040100"}, 0, 11, 26, 16, 0},
      {5, 900, 1500, 0, {"HIT050200"}, 0, 53, 41, 0, 0},
      {6, 0, 5000, 0, {"HIT060700"}, 3000, 55, 22, 0, -12},
      {7, 0, 3000, 0, {"HIT070000"}, 0, 7, 22, 0, -12},
      {7, 0, 2999, 0, {"HIT070000", "HIT070001"}, 2999, 0, 0, 0, 0},  // too poor
      {3, 0, 1000, 1, {"HIT030000"}, 1000, 0, 0, 0, 0},                  // no
      {99, 30, 10, 0, {"CKE000000", "CKE000001"}, 10, 0, 0, 0, 0},        // home, not yet
      {99, 100, 10, 0, {"CKE000002"}, 10, 27, 8, 0, 0},                   // home bed, free
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("inn " + std::to_string(c.param) + " at " + std::to_string(c.progress) + ", money " +
                 std::to_string(c.money));
    // Flags are cleared per case, so an inn flag set by an earlier case cannot make a later one
    // look rested.
    std::fill(std::begin(g_eventFlags), std::end(g_eventFlags), 0);
    g_storyProgress = c.progress;
    g_money = c.money;
    // The reply is keyed to both the first and the last line, since the question may be either;
    // for one-line cases both keys are the same line with the same reply.
    answers = {{c.lines.front(), c.answer}, {c.lines.back(), c.answer}};
    Start(4, c.param);
    RunToEnd();
    EXPECT_EQ(g_eventId, kNoEvent);
    EXPECT_EQ(shown, c.lines);
    EXPECT_EQ(g_money, c.moneyAfter);
    // A case counts as rested exactly when its column is nonzero, as in the too-poor, the refused
    // and the home-not-yet cases, whose money also stays unchanged.
    const bool rested = c.column != 0;
    // Only params 0 to 7 have a flag at kFlagInn1 + param, so the home bed (99) is left out of
    // this check.
    if (c.param >= 0 && c.param <= 7) {
      EXPECT_EQ(g_eventFlags[kFlagInn1 + c.param], rested ? 1 : 0);
    }
    if (rested) {
      // Cells are 32 wide and 24 deep, centred by half a cell: inn 0 at column 39, depth 22 with
      // nudge (0, -12) gives x = 1248 - 16 = 1232 and z = 528 - 12 - 12 = 504.
      EXPECT_EQ(player->x, c.column * 32 - 16 + c.nudgeX);
      EXPECT_EQ(player->z, c.depth * 24 - 12 + c.nudgeZ);
      EXPECT_EQ(g_eventPhase, 100);  // the cue for anyone waiting on the party's place
    }
  }
}

TEST_F(ServiceEvents, TheInnHealsTheWholePartyAndActionShortensTheNight) {
  g_storyProgress = 100;
  g_money = 1000;
  // Every member loses 9999 HP first, so the check below can only pass if the inn restores each
  // one.
  for (int c = 0; c < 4; ++c) AddPartyStatus(c, PartyHp, -9999);
  Start(4, 2);
  // Frames are counted over the whole event, so the bound at the end covers every fade and move,
  // not only the night.
  int frames = 0;
  for (; frames < 2000 && g_eventId != kNoEvent; ++frames) {
    // Action is held only while sequencePhase is 20, the phase this test treats as the night; on
    // every other frame no button is pressed.
    Buttons(*player, player->sequencePhase == 20 ? std::initializer_list<int>{GameButton::Action}
                                                 : std::initializer_list<int>{});
    Frame();
  }
  // Full health here means the level stat at index 0 for each member.
  for (int c = 0; c < 4; ++c) EXPECT_EQ(GetPartyRecord(c).hp, GetLevelStat(c, 0)) << c;
  // The night's 180 frames become one; the fades, the placing and the wake-up stay.
  EXPECT_LT(frames, 60 + 60 + 30 + 10);
}

class SavePoint : public ServiceEvents {
 protected:
  // The save is judged only by whether the file for index 0 and the current g_saveSlot exists
  // afterwards.
  static bool Saved() { return std::filesystem::exists(SaveFileName(0, g_saveSlot)); }
};

TEST_F(SavePoint, AYesSavesAndSaysSoANoOrTheLastChapterSavesNothing) {
  const struct {
    const char* what;
    int progress, answer;
    Lines lines;
    bool saved;
  } cases[] = {
      {"yes", 100, 0, {"SAVEPOIN0", "SAVEPOIN1"}, true},
      {"no", 100, 1, {"SAVEPOIN0"}, false},
      {"the last chapter", 770, 0, {"SAVEPOIN2"}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The file is removed before each case, so a file left by an earlier case or test cannot pass
    // for a fresh save.
    std::filesystem::remove(SaveFileName(0, g_saveSlot));
    g_storyProgress = c.progress;
    // Reply 0 means yes and 1 means no; at progress 770 the question line never appears and
    // SAVEPOIN2 is shown instead.
    answers = {{"SAVEPOIN0", c.answer}};
    Start(18);
    RunToEnd();
    EXPECT_EQ(g_eventId, kNoEvent);
    EXPECT_EQ(shown, c.lines);
    EXPECT_EQ(Saved(), c.saved);
  }
}

TEST_F(SavePoint, TheAnswerSavesAndQueuesTheLineInOneFrame) {
  g_storyProgress = 100;
  Start(18);
  Frame();  // the question opens
  Frame();  // read and answered yes
  EXPECT_TRUE(Saved());
  // Right after the answering frame the first queued line is already SAVEPOIN1, so the write and
  // the line happen in that same frame.
  EXPECT_EQ(player->talkEntries[0].dialogueKey, "SAVEPOIN1");
}

TEST_F(SavePoint, AFailedWriteNeverSaysSaved) {
  // A file where the save folder should be: nothing can be written.
  std::filesystem::remove_all("data");
  std::ofstream("data") << "x";
  // Without a line of its own the failure shows the built-in text; a test of
  // the same process may have loaded the sample lines, which have one.
  g_dialogueTable.erase("SAVEPOIN3");
  g_storyProgress = 100;
  Start(18);
  RunToEnd();
  // With no SAVEPOIN3 entry, the built-in text is what appears in place of a key.
  EXPECT_EQ(shown, (Lines{"SAVEPOIN0", "セーブできませんでした。"}));
  EXPECT_FALSE(Saved());
  // An empty record is enough for the key itself to be shown on the second run.
  g_dialogueTable["SAVEPOIN3"] = DialogueRecord{};
  Start(18);
  RunToEnd();
  // The key is erased again before checking, so a failed expectation cannot leave the empty record
  // for later tests.
  g_dialogueTable.erase("SAVEPOIN3");
  EXPECT_EQ(shown, (Lines{"SAVEPOIN0", "SAVEPOIN3"}));
  // Removing the blocking file lets later tests write saves again.
  std::filesystem::remove("data");
}

// The steps run in order and share flags, so each tablet's first reading is judged against the
// ones read before it.
TEST_F(ServiceEvents, EachStoneTabletIsReadOnceAndTheFirstOneReadSaysSo) {
  const struct {
    const char* what;
    int progress, tablet;
    Lines lines;
  } steps[] = {
      {"too early", 270, 5, {"SEKIBANHK"}},
      {"the first tablet", 280, 6, {"SEKIBAN02", "SEKIBANON"}},
      {"the same again", 280, 6, {"SEKIBAN02"}},
      {"another", 300, 11, {"SEKIBAN07", "SEKIBANTW"}},
      {"the first again", 300, 6, {"SEKIBAN02"}},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.what);
    g_storyProgress = s.progress;
    Start(53, s.tablet);
    RunToEnd();
    EXPECT_EQ(shown, s.lines);
  }
  // Tablet 5, read too early, leaves kFlagTablet1 at 0, while tablets 6 and 11 set kFlagTablet2
  // and kFlagTablet7.
  EXPECT_EQ(g_eventFlags[kFlagTablet1], 0);
  EXPECT_EQ(g_eventFlags[kFlagTablet2], 1);
  EXPECT_EQ(g_eventFlags[kFlagTablet7], 1);
}

TEST_F(ServiceEvents, ASignboardShowsTheLinesOfTheTriggerThatFired) {
  const struct {
    std::string keys[4];
    Lines lines;
  } boards[] = {
      {{"KBN010000", "", "", ""}, {"KBN010000"}},
      {{"KBN030100", "KBN030101", "KBN030102", ""}, {"KBN030100", "KBN030101", "KBN030102"}},
      {{"KBN010100", "", "KBN010101", ""}, {"KBN010100", "KBN010101"}},
  };
  for (const auto& b : boards) {
    // All four key slots are copied, and empty slots add no line, as the third board shows by
    // skipping slots 1 and 3.
    for (int i = 0; i < 4; ++i) player->firedTrigger.dialogueKeys[i] = b.keys[i];
    Start(12);
    RunToEnd();
    EXPECT_EQ(shown, b.lines);
  }
}

TEST_F(ServiceEvents, TheNoticeBoardAddsItsLinesOnlyBeforeStory510WithFlag22) {
  const struct {
    int param, progress, flag22;
    Lines lines;
  } cases[] = {
      {1, 500, 1, {"HIT061000", "HIT061001", "HIT061002"}},
      {1, 510, 1, {"HIT061000"}},
      {1, 500, 0, {"HIT061000"}},
      {2, 500, 1, {"dummy"}},
  };
  for (const auto& c : cases) {
    g_storyProgress = c.progress;
    // kFlagQuizProgress is the flag 22 of the test's name; param 2 shows only "dummy" whatever the
    // flag.
    g_eventFlags[kFlagQuizProgress] = c.flag22;
    Start(80, c.param);
    RunToEnd();
    EXPECT_EQ(shown, c.lines);
  }
}

TEST_F(ServiceEvents, TheCraneSellsCreditsOnlyWhenNoneAreLeftAndTheMoneyIsThere) {
  const struct {
    const char* what;
    int progress, flag28, credits, money, choice;
    Lines lines;
    int creditsAfter, moneyAfter;
  } cases[] = {
      {"one play", 610, 0, 0, 1000, 1, {"MEV060623"}, 1, 900},
      {"six plays", 700, 0, 0, 1000, 2, {"MEV060623"}, 6, 500},
      {"none", 610, 0, 0, 1000, 0, {"MEV060623"}, 0, 1000},
      {"too poor", 610, 0, 0, 499, 2, {"MEV060623", "MEV060624"}, 0, 499},
      {"a play left", 610, 0, 1, 1000, 1, {"MEV060626"}, 1, 1000},
      {"not open yet", 600, 0, 0, 1000, 1, {"MEV060625"}, 0, 1000},
      {"open early by flag 28", 600, 1, 0, 1000, 1, {"MEV060623"}, 1, 900},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    g_storyProgress = c.progress;
    g_eventFlags[kFlagCraneKeyPrize] = c.flag28;
    // Slot 0 of g_gimmickSwitches holds the remaining credits: choice 1 buys one for 100 and
    // choice 2 buys six for 500, so 499 is too poor.
    g_gimmickSwitches[0] = c.credits;
    g_money = c.money;
    answers = {{"MEV060623", c.choice}};
    Start(91);
    RunToEnd();
    EXPECT_EQ(shown, c.lines);
    EXPECT_EQ(g_gimmickSwitches[0], c.creditsAfter);
    EXPECT_EQ(g_money, c.moneyAfter);
  }
  // The credits are reset, so this test's last case does not carry over to later tests.
  g_gimmickSwitches[0] = 0;
}

TEST_F(ServiceEvents, TheGiftsAreGivenOnceAndKeepTheirCountsInRange) {
  // The counts start at 998 and 999, so the checks below show the gifts never push a count past
  // 999.
  g_itemCounts[14] = 998;
  g_equipCounts[43] = 999;
  g_storyProgress = 740;
  Start(92);
  for (int frame = 1; frame < 60; ++frame) Frame();
  EXPECT_EQ(player->talkCount, 0);  // a second's pause, then the four lines at once
  Frame();
  EXPECT_EQ(player->talkCount, 4);
  RunToEnd();
  EXPECT_EQ(shown, (Lines{"MEV060627", "MEV060628", "MEV060629", "MEV060630"}));
  EXPECT_EQ(g_itemCounts[14], 999);
  EXPECT_EQ(g_eventFlags[kFlagBlockGift], 1);

  Start(127);
  RunToEnd();
  EXPECT_EQ(shown.size(), 7u);
  EXPECT_EQ(shown.front(), "HIT031100");
  EXPECT_EQ(g_equipCounts[43], 999);
  EXPECT_EQ(g_eventFlags[kFlagEquipGift], 1);
  // With the piece gone and the flag set, a second run shows only HIT031107 and gives nothing.
  g_equipCounts[43] = 0;
  Start(127);
  RunToEnd();
  EXPECT_EQ(shown, (Lines{"HIT031107"}));
  EXPECT_EQ(g_equipCounts[43], 0);
}

TEST_F(ServiceEvents, TheShopkeeperHandsTheStockOverAndWaitsWhileTheShopIsOpen) {
  const struct {
    int shop, progress, choice;
    Lines lines;
    std::vector<int> items, equipment;
    int kind;
  } cases[] = {
      {0, 100, 0, {"HIT000701"}, {0, 3, 12}, {}, 0},
      {1, 130, 0, {"HIT000602"}, {}, {1, 10, 68, 95}, 1},
      {1, 760, 0, {"HIT000602", "HIT000604"}, {}, {55, 59, 63, 67, 76, 87}, 1},
      {1, 760, 1, {"HIT000602", "HIT000604"}, {}, {1, 10, 68, 95}, 1},
      {2, 0, 0, {"HIT020100"}, {0, 3, 12}, {2, 11, 52, 56, 60, 64, 69, 86}, 2},
      {12, 0, 0, {"dummy"}, {0}, {}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("shop " + std::to_string(c.shop) + " at " + std::to_string(c.progress));
    g_storyProgress = c.progress;
    // Only shop 1 at progress 760 asks HIT000604: choice 0 stocks the later equipment and choice 1
    // the same equipment as at progress 130.
    answers = {{"HIT000604", c.choice}};
    Start(8, c.shop);
    // State 1 marks the hand-over to the shop screen; it must arrive within ten frames.
    for (int frame = 0; frame < 10 && g_shopState != 1; ++frame) Frame();
    ASSERT_EQ(g_shopState, 1);
    EXPECT_EQ(shown, c.lines);
    std::vector<int> items, equipment;
    for (int i = 0; i < kItemCount; ++i)
      if (g_shopItemStock[i] > 0) items.push_back(i);
    for (int i = 0; i < kEquipCount; ++i)
      if (g_shopEquipStock[i] > 0) equipment.push_back(i);
    EXPECT_EQ(items, c.items);
    EXPECT_EQ(equipment, c.equipment);
    EXPECT_EQ(g_shopKind, c.kind);
    // The shop screen takes it over, and the event lasts until it closes.
    Frame();
    // The test plays the shop screen itself: while the state is 2 the event stays kEventShop, and
    // back at 0 it ends after one frame.
    g_shopState = 2;
    for (int frame = 0; frame < 30; ++frame) Frame();
    EXPECT_EQ(g_eventId, kEventShop);
    g_shopState = 0;
    Frame();
    EXPECT_EQ(g_eventId, kNoEvent);
  }
  // Without a shop screen the hand-over is never taken and the event ends.
  Start(8, 2);
  EXPECT_LT(RunToEnd(), 10);
  ResetShopSceneState();
}

TEST_F(ServiceEvents, TheTwoHomeShopsAreClosedOutsideTheirHours) {
  const struct {
    int shop, progress;
    const char* line;
  } cases[] = {{0, 50, "HIT000700"}, {0, 810, "HIT000703"}, {1, 0, "HIT000600"}, {1, 810, "HIT000603"}};
  for (const auto& c : cases) {
    g_storyProgress = c.progress;
    Start(8, c.shop);
    RunToEnd();
    EXPECT_EQ(shown, (Lines{c.line}));
    // A closed shop shows its one line and never reaches the hand-over state.
    EXPECT_EQ(g_shopState, 0);
  }
}

}  // namespace
