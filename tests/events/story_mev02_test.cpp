// The chapter-2 story scenes, each played from its gate in the script room:
// the stage hands answer every cue the scene waits on, the battles are won,
// and the scene must end or leave with its floor, its map change and the
// party the story gives at that floor.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "battle/battle_globals.h"
#include "core/game_state.h"
#include "core/master_records.h"
#include "core/party_table.h"
#include "events/script_steps.h"
#include "tests/events/script_room.h"
#include "ui/map_change.h"
#include "ui/seni_feedio.h"

namespace {

struct SceneCase {
  int eventId;
  int gate;
  int floor;
  int encounter;       // 0: no battle
  int leaderBefore;    // the member leading when the scene starts
  int leaderAfter;
  int map;             // the map the scene leaves for, 0: it ends where it is
  int keyCount;
  const char* firstKey;
  const char* lastKey;
};

constexpr SceneCase kScenes[] = {
    {39, 140, 150, 0, 0, 0, 34, 12, "MEV020300", "MEV020311"},
    {40, 150, 160, 0, 0, 0, 0, 20, "MEV020312", "MEV020331"},
    {41, 160, 170, 142, 0, 0, 0, 8, "MEV020400", "MEV020409"},
    {42, 170, 180, 10, 0, 0, 0, 5, "MEV020500", "MEV020504"},
    {45, 210, 220, 0, 0, 0, 0, 34, "MEV020700", "MEV020733"},
    {46, 220, 230, 11, 2, 0, 0, 13, "MEV020800", "MEV020812"},
    {48, 230, 240, 18, 2, 0, 401, 35, "MEV020900", "MEV021031"},
};

std::array<int, kPartySize> StoryParty() {
  const std::array<int, kPartySize> kept{g_partyMembership[0], g_partyMembership[1],
                                         g_partyMembership[2], g_partyMembership[3]};
  SetPartyByStory();
  std::array<int, kPartySize> story{g_partyMembership[0], g_partyMembership[1],
                                    g_partyMembership[2], g_partyMembership[3]};
  std::copy(kept.begin(), kept.end(), g_partyMembership);
  return story;
}

std::array<int, kPartySize> Party() {
  return {g_partyMembership[0], g_partyMembership[1], g_partyMembership[2], g_partyMembership[3]};
}

}  // namespace

class ChapterTwoScenes : public ScriptRoom {
 protected:
  void SetUp() override {
    ScriptRoom::SetUp();
    DropMapChanges();
    g_battleResult = 0;
    g_encounterId = 0;
    g_eventPhase = 0;
  }
  void TearDown() override {
    g_controlledMember = 0;
    g_storyProgress = 0;
    ScriptRoom::TearDown();
  }

  // Plays the scene: the stage hands answer a cue the player has set after
  // a few frames (the next hundred), a battle of the scene is won once it
  // has started. Stops when the scene ends or queues its map change.
  int Play(int encounter, int limit = 4000) {
    for (int frame = 1; frame <= limit; ++frame) {
      Frame();
      if (encounter != 0 && g_encounterId == encounter && g_battleResult == 0) {
        battleStarted = true;
        g_battleResult = 1;
      }
      if (g_eventId == kNoEvent || CountMapChanges() > 0) return frame;
      AnswerQuietCue();
    }
    return limit;
  }

  bool battleStarted = false;
};

TEST_F(ChapterTwoScenes, EachSceneLeavesWithItsFloorItsMapAndTheStorysParty) {
  for (const SceneCase& c : kScenes) {
    SCOPED_TRACE("event " + std::to_string(c.eventId));
    DropMapChanges();
    g_storyProgress = c.gate;
    SetPartyByStory();
    g_controlledMember = c.leaderBefore;
    g_encounterId = 0;
    g_battleResult = 0;
    g_eventPhase = 0;
    battleStarted = false;
    Start(c.eventId);
    ASSERT_LT(Play(c.encounter), 4000);

    EXPECT_EQ(g_storyProgress, c.floor);
    EXPECT_EQ(Party(), StoryParty());
    EXPECT_EQ(battleStarted, c.encounter != 0);
    EXPECT_EQ(g_controlledMember, c.leaderAfter);
    ASSERT_EQ(static_cast<int>(shown.size()), c.keyCount);
    EXPECT_EQ(shown.front(), c.firstKey);
    EXPECT_EQ(shown.back(), c.lastKey);
    ExpectSceneLeft(c.map);
  }
}

TEST_F(ChapterTwoScenes, TheWayIntoTownArrivesOnItsTileAndTheChapterEndsOnTheCutScene) {
  g_storyProgress = 140;
  SetPartyByStory();
  Start(39);
  Play(0);
  ASSERT_NE(QueuedMapChange(), nullptr);
  EXPECT_EQ(QueuedMapChange()->targetMap, 34);
  EXPECT_EQ(QueuedMapChange()->music, kBgmNoisyVillage);
  EXPECT_EQ(g_arrivalExit.x, 38);
  EXPECT_EQ(g_arrivalExit.y, 7);
  EXPECT_EQ(g_arrivalExit.z, 6);
  EXPECT_EQ(g_arrivalExit.facingKind, 0);
  EXPECT_EQ(g_arrivalExit.arrivalPending, 1);

  g_eventId = kNoEvent;
  DropMapChanges();
  g_arrivalExit.arrivalPending = 0;
  g_storyProgress = 230;
  SetPartyByStory();
  g_eventPhase = 0;
  Start(48);
  Play(18);
  ASSERT_NE(QueuedMapChange(), nullptr);
  EXPECT_EQ(QueuedMapChange()->targetMap, 401);
  EXPECT_EQ(QueuedMapChange()->music, kBgmDemonKing);
  EXPECT_EQ(g_arrivalExit.arrivalPending, 0);  // a cut-scene keeps the arrival record
}

TEST_F(ChapterTwoScenes, CharacterOneJoinsWithExactlyOneOfEachPieceAndWearsBoth) {
  g_storyProgress = 210;
  SetPartyByStory();
  ASSERT_EQ(g_partyMembership[1], 0);
  g_equipCounts[18] = 4;  // already owned: she brings her own, the count becomes one
  g_equipCounts[25] = 0;
  g_partyRecords[1].hp = 1;
  Start(45);
  Play(0);
  EXPECT_EQ(g_eventId, kNoEvent);
  EXPECT_EQ(g_partyMembership[1], 1);
  EXPECT_EQ(g_equipCounts[18], 1);
  EXPECT_EQ(g_equipCounts[25], 1);
  EXPECT_EQ(g_partyRecords[1].equipped[0], 18);
  EXPECT_EQ(g_partyRecords[1].equipped[1], 25);
  EXPECT_GT(g_partyRecords[1].hp, 1);
  // The lines of the lower window are there in their place.
  ASSERT_EQ(shown.size(), 34u);
  EXPECT_EQ(shown[20], "MEV020720");
  EXPECT_EQ(shown[22], "MEV020722");
}

TEST_F(ChapterTwoScenes, ALeaderSwitchKeepsTheFeetOnTheGround) {
  g_storyProgress = 220;
  SetPartyByStory();
  g_controlledMember = 2;
  player->SetBoxForMember();
  const double feetBefore = player->y + player->halfY;
  LeaderTakesControl(*player);
  EXPECT_EQ(g_controlledMember, 0);
  EXPECT_DOUBLE_EQ(player->y + player->halfY, feetBefore);
  EXPECT_EQ(g_leaderVariant, 0);
}

TEST_F(ChapterTwoScenes, TheBattleSceneWaitsForItsBattleAndKeepsItsMusicAfter) {
  g_storyProgress = 170;
  SetPartyByStory();
  Start(42);
  for (int frame = 0; frame < 1500 && g_encounterId != 10; ++frame) {
    Frame();
    if (g_eventPhase == 100) g_eventPhase = 200;
  }
  ASSERT_EQ(g_encounterId, 10);
  EXPECT_EQ(g_musicAfterBattle, kBgmLostForest);
  EXPECT_EQ(g_encounterCanEscape, 0);
  for (int frame = 0; frame < 200; ++frame) Frame();
  EXPECT_EQ(g_eventId, EventOf(42));  // until the battle is over
  EXPECT_EQ(g_storyProgress, 170);
  g_battleResult = 1;
  for (int frame = 0; frame < 5 && g_eventId != kNoEvent; ++frame) Frame();
  EXPECT_EQ(g_eventId, kNoEvent);
  EXPECT_EQ(g_storyProgress, 180);
}
