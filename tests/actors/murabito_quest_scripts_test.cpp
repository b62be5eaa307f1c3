// The side-quest villagers: the quizzes graded, the seven-flag grader, the
// treasure-chest hint, the one-hour countdown and the battle challenge.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "actors/villager_talk_driver.h"
#include "battle/battle_globals.h"
#include "core/event_flags.h"
#include "core/ui_messages.h"
#include "ui/seni_feedio.h"

namespace {

using QuestVillagers = VillagerTalkTest;

// The quiz is offered at story progress 500, and the answers map gives the choice made at each
// question line. Only 2, 3, 0, 2 passes: it raises progress to 510, raises the cue to 100 and
// leaves the quiz flag at 0. Any wrong answer keeps progress at 500 and sets the quiz flag to 1.
TEST_F(QuestVillagers, TheFourQuestionQuizPassesOnlyWithEveryAnswerRight) {
  const struct {
    int a1, a2, a3, a4;
    bool passed;
  } cases[] = {
      {2, 3, 0, 2, true},
      {1, 3, 0, 2, false},
      {2, 3, 0, 3, false},
      {2, 0, 0, 2, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a1 << c.a2 << c.a3 << c.a4);
    ResetSceneForTest();
    g_storyProgress = 500;
    g_eventFlags[kFlagQuizProgress] = 0;
    answers = {{"HIT060002", c.a1}, {"HIT060003", c.a2}, {"HIT060004", c.a3}, {"HIT060005", c.a4}};
    C_murabito& v = *Place(89);
    Talk(v);
    Run(v);
    EXPECT_EQ(v.eventStep, kScriptDone);
    EXPECT_TRUE(Showed("HIT060005")) << "the quiz always runs to its end";
    EXPECT_EQ(Last(), c.passed ? "HIT060007" : "HIT060009");
    EXPECT_EQ(g_storyProgress, c.passed ? 510 : 500);
    EXPECT_EQ(g_eventPhase, c.passed ? 100 : 0);
    EXPECT_EQ(g_eventFlags[kFlagQuizProgress], c.passed ? 0 : 1);
  }
  // Once passed, only the short line.
  ResetSceneForTest();
  // Progress 510 is the passed state, so the talk shows one short line and asks nothing.
  g_storyProgress = 510;
  C_murabito& v = *Place(89);
  Talk(v);
  Run(v);
  EXPECT_EQ(shown, (std::vector<std::string>{"HIT060010"}));
}

TEST_F(QuestVillagers, TheTenQuestionQuizCountsItsScoreAndRewardsAFullOneOnce) {
  const char* const questions[] = {"HIT002808", "HIT002809", "HIT002810", "HIT002811", "HIT002812",
                                   "HIT002813", "HIT002814", "HIT002815", "HIT002816", "HIT002817"};
  // A wrong answer is (right + 1) % 4, which always differs from the right one; for example, right
  // answer 3 becomes 0.
  const int right[] = {0, 3, 1, 1, 0, 3, 2, 3, 1, 2};
  const struct {
    int wrong;  // the question answered wrongly, -1 none, 10 all wrong
    const char* verdict;
    const char* lastLine;
  } cases[] = {
      {9, "HIT002828", "HIT002830"},
      {0, "HIT002828", "HIT002830"},
      {10, "HIT002819", "HIT002830"},
      {-1, "HIT002829", "HIT002833"},  // last: the talk below comes after the reward
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "wrong " << c.wrong);
    ResetSceneForTest();
    // The reward flag and the count of equipment 17 are cleared so each case starts unrewarded.
    g_eventFlags[kFlagRequest73Met] = 0;
    g_equipCounts[17] = 0;
    answers.clear();
    for (int q = 0; q < 10; ++q)
      answers[questions[q]] = (c.wrong == q || c.wrong == 10) ? (right[q] + 1) % 4 : right[q];
    C_murabito& v = *Place(123);
    Talk(v);
    Run(v, 2000);
    EXPECT_EQ(v.eventStep, kScriptDone);
    for (const char* q : questions) EXPECT_TRUE(Showed(q)) << q;
    EXPECT_TRUE(Showed("HIT002818"));
    EXPECT_TRUE(Showed(c.verdict));
    EXPECT_EQ(Last(), c.lastLine);
    // One wrong answer, at the first or the last question, gives verdict HIT002828, and all wrong
    // gives HIT002819. Only a full score gives HIT002829, sets the flag and adds one equipment 17.
    const bool full = c.wrong == -1;
    EXPECT_EQ(g_eventFlags[kFlagRequest73Met], full ? 1 : 0);
    EXPECT_EQ(g_equipCounts[17], full ? 1 : 0);
  }
  // After the reward only the short line, and nothing more.
  ResetSceneForTest();
  // The flag set by the full-score case is still set here, so the reward is not given twice.
  C_murabito& v = *Place(123);
  Talk(v);
  Run(v);
  EXPECT_EQ(shown, (std::vector<std::string>{"HIT002834"}));
  EXPECT_EQ(g_equipCounts[17], 1);
}

TEST_F(QuestVillagers, TheGraderCountsTheSevenFlags) {
  const int graded[] = {28, 29, 30, 31, 32, 33, 34};
  const struct {
    int set, items;  // flags set, item 13 before
    const char* verdict;
    int itemsAfter, story, phase;
  } cases[] = {
      {0, 0, "MEV060634", 0, 600, 0}, {4, 0, "MEV060638", 0, 600, 0},
      {5, 0, "MEV060639", 0, 610, 100}, {6, 0, "MEV060640", 0, 610, 100},
      {7, 0, "MEV060641", 1, 610, 100}, {7, 999, "MEV060641", 999, 610, 100},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.set << " flags set, " << c.items << " owned");
    ResetSceneForTest();
    g_storyProgress = 600;
    // Set flags get 1, 2 or 3 in turn, so any nonzero value counts as set; with 4 set, flags 28 to
    // 31 hold 1, 2, 3, 1 and flags 32 to 34 hold 0.
    for (int i = 0; i < 7; ++i) g_eventFlags[graded[i]] = i < c.set ? 1 + i % 3 : 0;
    g_itemCounts[13] = c.items;
    C_murabito& v = *Place(94);
    Talk(v);
    Run(v);
    EXPECT_EQ(v.eventStep, kScriptDone);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), c.verdict);
    // From five set flags on, progress goes from 600 to 610 and the cue to 100. Seven set flags
    // give item 13 only when none is owned; 999 stays 999.
    EXPECT_EQ(Last(), c.set >= 5 ? "MEV060648" : "MEV060642");
    EXPECT_EQ(g_itemCounts[13], c.itemsAfter);
    EXPECT_EQ(g_storyProgress, c.story);
    EXPECT_EQ(g_eventPhase, c.phase);
  }
}

class ChestHint : public VillagerTalkTest {
 protected:
  void OpenChests(int first, int last) {
    for (int id = first; id <= last; ++id) g_openedChests[id] = 1;
  }
  // The hint the villager shows, in the language asked for.
  std::string Hint(int language) {
    g_language = language;
    C_murabito& v = *Place(7);
    Talk(v);
    Run(v);
    EXPECT_EQ(v.eventStep, kScriptDone);
    return Last();
  }
  void SetUp() override {
    VillagerTalkTest::SetUp();
    std::fill(std::begin(g_openedChests), std::end(g_openedChests), 0);
  }
};

// With chests 0 to 4 open and area flag 3, the hint names area text 60 and counts three unopened
// chests there; opening chest 6 as well leaves two. If the first unopened chest lies past the area
// reached, as with flag 2, a fixed text is shown instead.
TEST_F(ChestHint, NamesTheAreaOfTheFirstUnopenedChestAndCountsWhatIsLeftThere) {
  const struct {
    const char* what;
    int openUpTo;         // chests 0..openUpTo opened
    int alsoOpen;         // one more chest opened, -1 none
    int flag60;
    int message;          // -1: the fixed "nothing left" text
    const char* countJa;
  } cases[] = {
      {"area 3, three left", 4, -1, 3, 60, "３"},
      {"area 3, two left", 4, 6, 5, 60, "２"},
      {"area 0", -1, -1, 0, 89, "３"},
      {"area 19, eleven left", 88, -1, 19, 76, "１１"},
      {"an area not reached yet", 4, -1, 2, -1, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ResetSceneForTest();
    // SetUp clears the chests only once, so each case clears them again before opening its own.
    std::fill(std::begin(g_openedChests), std::end(g_openedChests), 0);
    OpenChests(0, c.openUpTo);
    if (c.alsoOpen >= 0) g_openedChests[c.alsoOpen] = 1;
    g_eventFlags[kFlagAreaReached] = c.flag60;
    const std::string ja = Hint(0);
    EXPECT_TRUE(Showed("HIT002301"));
    if (c.message < 0) {
      EXPECT_EQ(ja, "ちなみに、今いけるダンジョンに@あけてない宝箱はないんだから！");
      continue;
    }
    g_language = 0;
    // UiText reads the current language, so it is set to Japanese before the name is taken.
    const std::string nameJa = UiText(static_cast<unsigned>(c.message));
    EXPECT_EQ(ja, std::string("ちなみに、") + nameJa + "にあけてない宝箱が" + c.countJa +
                      "コあるんだから！");
    // The scene is reset so the English talk starts fresh; the English count reuses the same
    // full-width digits.
    ResetSceneForTest();
    g_language = 1;
    const std::string nameEn = UiText(static_cast<unsigned>(c.message));
    const std::string en = Hint(1);
    EXPECT_EQ(en, std::string("Ｔｈｅｒｅ　ａｒｅ　") + c.countJa +
                      "　ｕｎｃｌａｉｍｅｄ　ｔｒｅａｓｕｒｅ　ｃｈｅｓｔｓ　ｏｎ　ｔｈｅ　" + nameEn + "．");
    // While any chest is left, the hint never gives the equipment reward.
    EXPECT_EQ(g_eventFlags[kFlagQuestEquipmentGiven], 0);
  }
}

// With chests 0 to 99 open, the first talk gives one equipment 82 and sets the flag. Later talks
// only say HIT002307, or HIT002308 from story 810, and never add a second item.
TEST_F(ChestHint, EveryChestOpenedGivesTheRewardOnce) {
  OpenChests(0, 99);
  g_equipCounts[82] = 0;
  g_storyProgress = 760;
  EXPECT_EQ(Hint(0), "HIT002305");
  EXPECT_TRUE(Showed("HIT002306")) << "from story 750 the opening has a third line";
  EXPECT_EQ(g_equipCounts[82], 1);
  EXPECT_EQ(g_eventFlags[kFlagQuestEquipmentGiven], 1);
  ResetSceneForTest();
  EXPECT_EQ(Hint(0), "HIT002307");
  ResetSceneForTest();
  g_storyProgress = 810;
  EXPECT_EQ(Hint(0), "HIT002308");
  EXPECT_EQ(g_equipCounts[82], 1);
}

// The wait lasts 216,000 frames. g_eventVarB holds minutes and g_eventVarA seconds, showing whole
// seconds still left after the current one. At frame 215,939, 61 frames remain, shown as 0:01; at
// frame 215,940, 60 remain, shown as 0:00.
TEST_F(QuestVillagers, TheOneHourWaitEnds216000FramesAfterItStarts) {
  g_equipCounts[37] = 0;
  C_murabito& v = *Place(120);
  Talk(v);
  // Picture 12 marks the running countdown; the search stops after 100 frames.
  for (int i = 0; i < 100 && g_eventPictureId != 12; ++i) Frame(v);
  ASSERT_EQ(Last(), "HIT071608");
  ASSERT_EQ(g_eventPictureId, 12);
  // This frame started the countdown and showed 59:59 at once.
  EXPECT_EQ(g_eventVarB, 59);
  EXPECT_EQ(g_eventVarA, 59);
  for (int frame = 1; frame < 215940; ++frame) Frame(v);
  EXPECT_EQ(g_eventVarB, 0);
  EXPECT_EQ(g_eventVarA, 1);
  Frame(v);  // frame 215,940
  EXPECT_EQ(g_eventVarB, 0);
  EXPECT_EQ(g_eventVarA, 0);
  for (int frame = 215941; frame < 216000; ++frame) Frame(v);
  EXPECT_EQ(g_eventPictureId, 12) << "still counting one frame before the hour is up";
  Frame(v);  // frame 216,000
  EXPECT_EQ(g_eventPictureId, 0);
  Run(v);
  EXPECT_EQ(v.eventStep, kScriptDone);
  EXPECT_EQ(Last(), "HIT071611");
  EXPECT_EQ(g_equipCounts[37], 1);
  EXPECT_EQ(g_eventFlags[kFlagRequest62Met], 1);
}

// Answer 1 at either question refuses: the talk ends on that question and the countdown picture
// never appears.
TEST_F(QuestVillagers, TheOneHourWaitCanBeRefusedAtEitherQuestion) {
  for (const char* refused : {"HIT071606", "HIT071607"}) {
    SCOPED_TRACE(refused);
    ResetSceneForTest();
    answers = {{refused, 1}};
    C_murabito& v = *Place(120);
    Talk(v);
    Run(v);
    EXPECT_EQ(v.eventStep, kScriptDone);
    EXPECT_EQ(Last(), refused);
    EXPECT_EQ(g_eventPictureId, 0);
  }
}

TEST_F(QuestVillagers, TheBattleChallengeFightsEncounter149AndRewardsOnce) {
  g_equipCounts[24] = 0;
  C_murabito& v = *Place(121);
  Talk(v);
  Run(v, 100);
  ASSERT_EQ(Last(), "HIT010504");
  // Five frames after the last line the battle is requested: encounter 149 with no escape, floor 4
  // and boss music, through a single SeniFeedio.
  for (int i = 0; i < 5; ++i) Frame(v);
  EXPECT_EQ(g_encounterId, 149);
  EXPECT_EQ(g_encounterCanEscape, 0);
  EXPECT_EQ(g_battleFloor, 4);
  EXPECT_EQ(g_battleMusic, kBgmBoss);
  EXPECT_EQ(g_musicAfterBattle, kBgmNone);
  EXPECT_EQ(Count<C_SeniFeedio>(), 1) << "one battle requested";
  // With no result yet, another 100 frames neither request a second battle nor show a new line.
  for (int i = 0; i < 100; ++i) Frame(v);
  EXPECT_EQ(Count<C_SeniFeedio>(), 1);
  EXPECT_EQ(shown.size(), 5u) << "waiting for the battle's end";

  g_battleResult = 1;  // won; the field is back in event mode
  for (int frame = 1; frame < 60; ++frame) Frame(v);
  EXPECT_EQ(Last(), "HIT010504");
  Frame(v);  // the 60th frame counting the one that saw the result
  Run(v, 20);  // the lines read and closed, the pause before the reward under way
  EXPECT_EQ(Last(), "HIT010507");
  EXPECT_NE(v.eventStep, kScriptDone);
  // The reward follows a pause of under 30 frames, then the flag is set.
  for (int frame = 1; frame < 30 && v.eventStep != kScriptDone; ++frame) Frame(v);
  EXPECT_EQ(v.eventStep, kScriptDone);
  EXPECT_EQ(g_equipCounts[24], 1);
  EXPECT_EQ(g_eventFlags[kFlagRequest63Met], 1);

  // The second talk shows only the short line and starts no battle.
  ResetSceneForTest();
  C_murabito& again = *Place(121);
  Talk(again);
  Run(again);
  EXPECT_EQ(shown, (std::vector<std::string>{"HIT010508"}));
  EXPECT_EQ(Count<C_SeniFeedio>(), 0);
  EXPECT_EQ(g_equipCounts[24], 1);
  g_battleResult = 0;
}

TEST_F(QuestVillagers, OneTimeRewardsAreGuardedByTheirFlags) {
  const struct {
    const char* what;
    int type, flag, equipment;
    // A setup of 1 sets flags 65 to 72 so that every fee counts as paid.
    int setup;  // 0 none; 1 every fee paid
    const char* rewardLine;
    const char* shortLine;
  } cases[] = {
      {"gift", 96, 36, 31, 0, "HIT021301", "HIT021302"},
      {"fees", 122, 64, 51, 1, "HIT051705", "HIT051706"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ResetSceneForTest();
    g_equipCounts[c.equipment] = 0;
    if (c.setup == 1)
      for (int f = 65; f <= 72; ++f) g_eventFlags[f] = 1;
    // Each talk resets the scene but the flags and counts carry over. After both talks the flag
    // and the count are each exactly 1, so the second talk adds nothing.
    for (int talk = 0; talk < 2; ++talk) {
      ResetSceneForTest();
      C_murabito& v = *Place(c.type);
      Talk(v);
      Run(v);
      EXPECT_EQ(v.eventStep, kScriptDone);
      EXPECT_EQ(Last(), talk == 0 ? c.rewardLine : c.shortLine);
      EXPECT_EQ(g_eventFlags[c.flag], 1);
      EXPECT_EQ(g_equipCounts[c.equipment], 1);
    }
  }
  // One fee unpaid: the checker only talks.
  ResetSceneForTest();
  g_eventFlags[kFlagRequest64Met] = 0;
  // A value of 2 makes this one fee unpaid, so the checker neither rewards nor sets flag 64.
  g_eventFlags[kFlagInn6] = 2;
  C_murabito& v = *Place(122);
  Talk(v);
  Run(v);
  EXPECT_EQ(Last(), "HIT051702");
  EXPECT_EQ(g_eventFlags[kFlagRequest64Met], 0);
}

// Flags 52 to 57 start at 1, then three of them are set per case. The check is satisfied only when
// all three equal 2; a 3 or a 1 fails it.
TEST_F(QuestVillagers, TheSixFlagCheckWantsThreeOfThemAtTwo) {
  const struct {
    int f53, f54, f56;
    bool satisfied;
  } cases[] = {{2, 2, 2, true}, {1, 2, 2, false}, {2, 3, 1, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.f53 << c.f54 << c.f56);
    ResetSceneForTest();
    for (int f = 52; f <= 57; ++f) g_eventFlags[f] = 1;
    g_eventFlags[kFlagSixQuest2] = c.f53, g_eventFlags[kFlagSixQuest3] = c.f54, g_eventFlags[kFlagSixQuest5] = c.f56;
    // Priming this flag at 3 shows whether the talk wrote it: it is left at 3 when satisfied and
    // becomes 1 otherwise.
    g_eventFlags[kFlagSixQuest4] = 3;  // a talk that is not satisfied writes 1 here
    C_murabito& v = *Place(114);
    Talk(v);
    Run(v);
    EXPECT_EQ(Last(), c.satisfied ? "HIT002207" : "HIT002200");
    EXPECT_EQ(g_eventFlags[kFlagSixQuest4], c.satisfied ? 3 : 1);
  }
}

}  // namespace
