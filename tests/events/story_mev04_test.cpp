// Chapter four's scenes as the player's scripts play them: the rhythm game's
// invitation that asks until it is taken, the return, the prize table of the
// rhythm game, and the two fights with their floors and hand-overs.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "battle/battle_globals.h"
#include "core/assets.h"
#include "core/event_flags.h"
#include "core/game_state.h"
#include "core/party_table.h"
#include "events/event_scripts.h"
#include "story_scene.h"

namespace {

// Fixture whose SetUp, after StoryScene's own, empties every item and equipment count and clears
// the rhythm game's difficulty and result, so prize checks can demand zero everywhere but the one
// prize.
class StoryMev04 : public StoryScene {
 protected:
  void SetUp() override {
    StoryScene::SetUp();
    std::fill(std::begin(g_itemCounts), std::end(g_itemCounts), 0);
    std::fill(std::begin(g_equipCounts), std::end(g_equipCounts), 0);
    g_rhythmDifficulty = 0;
    g_rhythmResult = 0;
  }
};

TEST_F(StoryMev04, TheInvitationAsksUntilTheFirstChoiceAndSendsThePartyToTheRhythmGame) {
  StartAt(58, 330);
  // A nonzero difficulty is set beforehand so the check below proves the scene itself writes 0.
  g_rhythmDifficulty = 2;  // left from nothing: the first game is always the easy one
  answers["MEV040016"] = 1;
  int frame = 0;
  // Capped at 4000 frames; the loop stops on the first frame that queues a map change.
  for (; frame < 4000 && CountMapChanges() == 0; ++frame) {
    if (std::count(shown.begin(), shown.end(), "MEV040016") == 2) answers["MEV040016"] = 0;
    Frame();
  }
  ASSERT_GT(CountMapChanges(), 0);
  std::vector<std::string> expected = Keys("MEV0400", 0, 16);
  for (int declined = 0; declined < 2; ++declined) {
    Append(expected, Keys("MEV0400", 17, 20));
    expected.push_back("MEV040016");
  }
  EXPECT_EQ(shown, expected);
  ASSERT_NE(QueuedMapChange(), nullptr);
  EXPECT_EQ(QueuedMapChange()->targetMap, 117);
  EXPECT_EQ(QueuedMapChange()->music, kBgmNone);
  EXPECT_EQ(g_rhythmDifficulty, 0);
  EXPECT_EQ(g_storyProgress, 340);
  EXPECT_EQ(g_eventId, EventOf(58));  // the scene change ends it
  EXPECT_EQ(player->eventStep, 999999);
  EXPECT_EQ(g_controlledMember, 0);
  EXPECT_EQ(player->z, 96);  // walked up from level 3
  EXPECT_EQ(player->x, 8 * 32);
  ExpectPartyOfTheStory();
}

// For 200 frames no reply is given and the scene must hold at phase 100 with no lines; Play's pair
// {100, 200} then supplies the gimmick's answer.
TEST_F(StoryMev04, TheReturnWaitsForTheGimmickAndRaisesTheFloorTo350) {
  StartAt(59, 340);
  for (int frame = 0; frame < 200; ++frame) Frame();
  EXPECT_EQ(g_eventPhase, 100);  // no gimmick: the scene waits
  EXPECT_TRUE(shown.empty());
  EXPECT_LT(Play({{100, 200}}), 4000);
  EXPECT_EQ(shown, Keys("MEV0401", 0, 3));
  EXPECT_EQ(g_eventId, kNoEvent);
  EXPECT_EQ(g_storyProgress, 350);
  EXPECT_EQ(player->facing, kFacingUp);
  EXPECT_EQ(player->x, 8 * 32);
  // 4 * 24 - 12 is 84.
  EXPECT_EQ(player->z, 4 * 24 - 12);
  EXPECT_EQ(g_currentBgm, kBgmSouthVillage);
  ExpectPartyOfTheStory();
}

// Worked cases at difficulty 2, result 3: with no flags the prize is equipment 8 and keys 113,
// 119, 115; with flag15 set it becomes item 14 times 5 (key 122); with flag76 also set, item 7 and
// key 121 only.
TEST_F(StoryMev04, TheRhythmPrizeFollowsDifficultyResultAndTheOnceFlags) {
  const struct Case {
    int difficulty, result;
    int flag14, flag15, flag76;
    std::vector<std::string> keys;
    int item, count;   // the prize (-1 none)
    int equipment;     // or a piece of equipment (-1 none)
  } cases[] = {
      {0, 3, 0, 0, 0, {"MEV040113", "MEV040114", "MEV040120"}, 1, 1, -1},
      {1, 3, 1, 0, 0, {"MEV040113", "MEV040114"}, 1, 1, -1},
      {1, 2, 0, 0, 0, {"MEV040111", "MEV040112"}, 12, 1, -1},
      {0, 1, 0, 0, 0, {"MEV040109", "MEV040110"}, 0, 1, -1},
      {2, 3, 0, 0, 0, {"MEV040113", "MEV040119", "MEV040115"}, -1, 0, 8},
      {2, 3, 0, 1, 0, {"MEV040113", "MEV040122", "MEV040115"}, 14, 5, -1},
      {2, 3, 0, 1, 1, {"MEV040113", "MEV040121"}, 7, 1, -1},
      {2, 2, 0, 0, 0, {"MEV040111", "MEV040119", "MEV040115"}, -1, 0, 8},
      {2, 2, 0, 1, 1, {"MEV040111", "MEV040116"}, 6, 1, -1},
      {2, 1, 0, 0, 0, {"MEV040109", "MEV040110"}, 0, 1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty << " result " << c.result
                                    << " flags " << c.flag14 << c.flag15 << c.flag76);
    // SetUp runs once for the whole table, so counts and flags are cleared again for each case.
    std::fill(std::begin(g_itemCounts), std::end(g_itemCounts), 0);
    std::fill(std::begin(g_equipCounts), std::end(g_equipCounts), 0);
    g_eventFlags[kFlagRhythmSecondPrize] = c.flag14;
    g_eventFlags[kFlagRhythmFirstEquipment] = c.flag15;
    g_eventFlags[kFlagRhythmHardEquipment] = c.flag76;
    g_rhythmDifficulty = c.difficulty;
    g_rhythmResult = c.result;
    // Every case starts event 61 at progress 370 and expects the floor unchanged.
    StartAt(61, 370);
    EXPECT_LT(Play(), 4000);
    EXPECT_EQ(shown, c.keys);
    // Every other index must stay 0, so a second or wrong prize fails the case.
    for (int i = 0; i < kItemCount; ++i) EXPECT_EQ(g_itemCounts[i], i == c.item ? c.count : 0) << "item " << i;
    for (int i = 0; i < kEquipCount; ++i)
      EXPECT_EQ(g_equipCounts[i], i == c.equipment ? 1 : 0) << "equipment " << i;
    EXPECT_EQ(g_rhythmResult, 0);  // not again without a new game
    EXPECT_EQ(g_storyProgress, 370);
    EXPECT_EQ(player->facing, kFacingDown);
    ExpectPartyOfTheStory();
  }
}

// Event 61 is run twice at difficulty 2 and result 2; the result is set again before each run
// because the scene clears it.
TEST_F(StoryMev04, TheOnceOnlyPrizesAreNotGivenTwiceAndCountsStayBelow1000) {
  g_rhythmDifficulty = 2;
  g_itemCounts[1] = 999;
  for (int run = 0; run < 2; ++run) {
    g_rhythmResult = 2;
    StartAt(61, 360);
    Play();
  }
  // The equipment the first time, item 6 the second.
  EXPECT_EQ(g_equipCounts[8], 1);
  EXPECT_EQ(g_itemCounts[6], 1);
  EXPECT_EQ(g_eventFlags[kFlagRhythmFirstEquipment], 1);
  // Difficulty 1 with result 3 gives item 1 in the table above; here item 1 already holds 999 and
  // must not pass it.
  g_rhythmDifficulty = 1;
  g_rhythmResult = 3;
  StartAt(61, 360);
  Play();
  EXPECT_EQ(g_itemCounts[1], 999);
}

// One battle, encounter 39, on background 107 with escape disabled; the scene ends on its own with
// no map change.
TEST_F(StoryMev04, TheFightOnMap129WinsItsBattleAndRaisesTheFloorTo370) {
  StartAt(63, 360);
  EXPECT_LT(Play(), 4000);
  std::vector<std::string> expected = Keys("MEV0403", 0, 13);
  Append(expected, Keys("MEV0404", 0, 27));
  EXPECT_EQ(shown, expected);
  EXPECT_EQ(fought, std::vector<int>{39});
  EXPECT_EQ(g_battleBackground, 107);
  EXPECT_EQ(g_battleFloor, 12);
  EXPECT_EQ(g_encounterCanEscape, 0);
  EXPECT_EQ(g_musicAfterBattle, kBgmHero);
  EXPECT_EQ(g_eventId, kNoEvent);
  EXPECT_EQ(g_eventPhase, 400);
  EXPECT_EQ(g_storyProgress, 370);
  EXPECT_EQ(player->facing, kFacingDown);
  EXPECT_EQ(g_currentBgm, kBgmBeach);
  EXPECT_EQ(CountMapChanges(), 0);
  ExpectPartyOfTheStory();
}

// Member 1 leads at the start so the check below shows the scene puts member 0 in the lead.
TEST_F(StoryMev04, TheFightOnMap143WaitsForItsActorsAndHandsOverToMap404) {
  StartAt(66, 370);
  g_controlledMember = 1;
  // Without the actors the scene stops at the cue it gave.
  for (int frame = 0; frame < 1000; ++frame) Frame();
  EXPECT_EQ(g_eventPhase, 200);
  EXPECT_EQ(g_controlledMember, 0);
  EXPECT_EQ(player->x, 12 * 32);
  EXPECT_EQ(player->z, 432);
  // Replies for cues 200, 400 and 800; the cap is raised to 6000 frames, and a result above 0 is
  // expected.
  EXPECT_GT(Play({{200, 300}, {400, 500}, {800, 900}}, 6000), 0);
  ASSERT_EQ(CountMapChanges(), 1);
  std::vector<std::string> expected = Keys("MEV0405", 0, 24);
  Append(expected, Keys("MEV0406", 0, 27));
  EXPECT_EQ(shown, expected);
  EXPECT_EQ(fought, std::vector<int>{48});
  EXPECT_EQ(g_battleBackground, 108);
  EXPECT_EQ(g_musicAfterBattle, kBgmNone);
  EXPECT_EQ(g_eventPhase, 1200);
  ASSERT_NE(QueuedMapChange(), nullptr);
  EXPECT_EQ(QueuedMapChange()->targetMap, 404);
  EXPECT_EQ(QueuedMapChange()->music, kBgmDemonKing);
  EXPECT_EQ(g_storyProgress, 380);
  EXPECT_EQ(player->eventStep, 999999);
  EXPECT_EQ(player->sequencePhase, 99999);  // the fanfare played out
  ExpectPartyOfTheStory();
}

// Each of the five scripts is checked to do nothing while another event is the current one.
TEST_F(StoryMev04, EachScriptRunsOnlyForItsOwnEvent) {
  ExpectScriptsOfTheirOwnEventsOnly({58, 59, 61, 63, 66});
}

}  // namespace
