// The chapter-3 story scenes, each played from its gate in the script room:
// the stage hands answer every cue the scene waits on, the battles are won,
// and the scene must end or leave with its lines in order, its floor, its
// hand-over and the party the story gives at that floor.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "battle/battle_globals.h"
#include "core/assets.h"
#include "core/game_state.h"
#include "core/master_records.h"
#include "core/party_table.h"
#include "events/event_scripts.h"
#include "tests/events/script_room.h"
#include "ui/image_view.h"
#include "ui/map_change.h"
#include "ui/seni_feedio.h"

namespace {

using Lines = std::vector<std::string>;

// Keys "<block>NN" for NN from first to last.
Lines Keys(const char* block, int first, int last) {
  Lines keys;
  for (int n = first; n <= last; ++n) {
    char key[16];
    std::snprintf(key, sizeof key, "%s%02d", block, n);
    keys.push_back(key);
  }
  return keys;
}

Lines operator+(Lines a, const Lines& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

struct SceneCase {
  int eventId;
  int gate;
  int floor;
  int encounter;       // 0: no battle
  int leaderBefore;    // the member leading when the scene starts
  int leaderAfter;
  int map;             // the cut-scene map it hands over to, 0: it ends where it is
  MusicTrack track;    // the music playing at the end
  Lines keys;          // every line, in order
  std::set<std::string> lower;  // the lines of the lower window
};

const SceneCase kScenes[] = {
    {49, 240, 250, 0, 0, 0, 0, kBgmMine,
     Keys("MEV0300", 0, 10) + Lines{"MEV03000A"} + Keys("MEV0300", 11, 19), {}},
    {50, 250, 260, 22, 0, 0, 0, kBgmMine, Keys("MEV0301", 0, 7) + Keys("MEV0302", 0, 1), {}},
    {51, 260, 270, 0, 2, 0, 0, kBgmSandTown, Keys("MEV0303", 0, 26), {"MEV030312"}},
    {14, 280, 290, 0, 1, 0, 0, kBgmDesert, Keys("MEV0306", 0, 8), {}},
    {54, 290, 300, 0, 0, 1, 0, kBgmPyramid, Keys("MEV0307", 0, 13), {}},
    // MEV030801 comes late, MEV030810 never.
    {55, 300, 310, 0, 1, 0, 0, kBgmPyramid,
     Lines{"MEV030800"} + Keys("MEV0308", 2, 9) + Keys("MEV0308", 11, 25) + Lines{"MEV030801"} +
         Keys("MEV0308", 26, 34),
     {"MEV030813"}},
    {56, 310, 320, 32, 1, 0, 0, kBgmPyramid,
     Keys("MEV0309", 0, 8) + Lines{"MEV03090A"} + Keys("MEV0309", 9, 35) + Keys("MEV0310", 0, 10),
     {"MEV030923"}},
    {57, 320, 330, 0, 2, 0, 402, kBgmNone, Keys("MEV0311", 0, 26), {}},
};

std::array<int, kPartySize> Party() {
  return {g_partyMembership[0], g_partyMembership[1], g_partyMembership[2], g_partyMembership[3]};
}

std::array<int, kPartySize> StoryParty() {
  const std::array<int, kPartySize> kept = Party();
  SetPartyByStory();
  const std::array<int, kPartySize> story = Party();
  std::copy(kept.begin(), kept.end(), g_partyMembership);
  return story;
}

class ChapterThreeScenes : public ScriptRoom {
 protected:
  void SetUp() override {
    ScriptRoom::SetUp();
    DropMapChanges();
    g_battleResult = 0;
    g_encounterId = 0;
    g_eventPhase = 0;
    g_eventPictureId = 0;
  }
  void TearDown() override {
    DropMapChanges();
    g_controlledMember = 0;
    g_storyProgress = 0;
    g_fadeRelease = 0;
    SetPartyByStory();
    ScriptRoom::TearDown();
  }

  void StartAt(int eventId, int progress, int leader = 0) {
    DropMapChanges();
    g_storyProgress = progress;
    SetPartyByStory();
    g_controlledMember = leader;
    player->SetBoxForMember();
    g_encounterId = 0;
    g_battleResult = 0;
    g_eventPhase = 0;
    fought.clear();
    lowerLines.clear();
    player->talkCount = 0;  // the last scene's block is no line of this one
    Start(eventId);
  }

  // Plays the scene: the stage hands answer a cue that stays for 10 frames
  // with the next hundred, a battle is won once it has started. Notes the
  // lines queued for the lower window. Stops when the scene ends or queues
  // its hand-over.
  int Play(int limit = 6000) {
    for (int frame = 1; frame <= limit; ++frame) {
      Frame();
      for (int i = 0; i < player->talkCount && i < kTalkQueueSize; ++i)
        if (player->talkEntries[i].windowSlot == 1 && player->talkEntries[i].hideWhenDone == 1)
          lowerLines.insert(player->talkEntries[i].dialogueKey);
      if (g_encounterId != 0 && g_battleResult == 0) {
        fought.push_back(g_encounterId);
        g_encounterId = 0;
        g_battleResult = 1;
      }
      if (g_eventId == kNoEvent || CountMapChanges() > 0) return frame;
      AnswerQuietCue();
    }
    return limit;
  }

  std::vector<int> fought;
  std::set<std::string> lowerLines;
};

TEST_F(ChapterThreeScenes, EachSceneShowsItsLinesInOrderAndLeavesWithItsFloorAndTheStorysParty) {
  for (const SceneCase& c : kScenes) {
    SCOPED_TRACE("event " + std::to_string(c.eventId));
    StartAt(c.eventId, c.gate, c.leaderBefore);
    ASSERT_LT(Play(), 6000);

    EXPECT_EQ(shown, c.keys);
    EXPECT_EQ(lowerLines, c.lower);
    EXPECT_EQ(g_storyProgress, c.floor);
    EXPECT_EQ(Party(), StoryParty());
    EXPECT_EQ(fought, c.encounter != 0 ? std::vector<int>{c.encounter} : std::vector<int>{});
    EXPECT_EQ(g_controlledMember, c.leaderAfter);
    EXPECT_EQ(g_currentBgm, c.track);
    ExpectSceneLeft(c.map);
  }
}

TEST_F(ChapterThreeScenes, TheTwoBattlesAreSetFightsWithTheirGroundsAndMusic) {
  const struct Case {
    int eventId, gate, encounter, background, floor;
    MusicTrack music, musicAfter;
  } cases[] = {
      {50, 250, 22, 104, 8, kBgmBattle, kBgmHero},
      {56, 310, 32, 105, 10, kBgmBoss, kBgmNone},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("event " + std::to_string(c.eventId));
    StartAt(c.eventId, c.gate);
    int frame = 0;
    for (; frame < 6000 && g_encounterId == 0; ++frame) {
      Frame();
      AnswerQuietCue();
    }
    ASSERT_EQ(g_encounterId, c.encounter);
    EXPECT_EQ(g_battleBackground, c.background);
    EXPECT_EQ(g_battleFloor, c.floor);
    EXPECT_EQ(g_battleMusic, c.music);
    EXPECT_EQ(g_musicAfterBattle, c.musicAfter);
    EXPECT_EQ(g_encounterCanEscape, 0);
    // Until the battle is over the scene waits, whatever its cue.
    for (int wait = 0; wait < 300; ++wait) {
      g_eventPhase += 100;
      Frame();
    }
    EXPECT_EQ(g_eventId, EventOf(c.eventId));
    EXPECT_EQ(g_storyProgress, c.gate);
    g_eventId = kNoEvent;
    g_updateMode = ModePlay;
  }
}

TEST_F(ChapterThreeScenes, CharacterTwoJoinsWithExactlyOneOfEachPieceAndWearsBoth) {
  StartAt(55, 300);
  ASSERT_EQ(g_partyMembership[2], 0);
  g_equipCounts[32] = 5;  // already owned: he brings his own, the count becomes one
  g_equipCounts[38] = 0;
  g_partyRecords[2].hp = 1;
  g_partyRecords[2].mp = 0;
  g_partyRecords[2].equipped[2] = 7;
  Play();
  EXPECT_EQ(g_eventId, kNoEvent);
  EXPECT_EQ(g_partyMembership[2], 1);
  EXPECT_EQ(g_equipCounts[32], 1);
  EXPECT_EQ(g_equipCounts[38], 1);
  EXPECT_EQ(g_partyRecords[2].equipped[0], 32);
  EXPECT_EQ(g_partyRecords[2].equipped[1], 38);
  EXPECT_EQ(g_partyRecords[2].equipped[2], 7);  // the other slots keep theirs
  EXPECT_GT(g_partyRecords[2].hp, 1);
  EXPECT_EQ(player->facing, kFacingDown);
  EXPECT_EQ(player->x, 24 * 32 - 16);
  EXPECT_EQ(player->z, 6 * 24 - 12);
}

TEST_F(ChapterThreeScenes, TheDoorsSceneWaitsForTheDoorAndMovesOnlyAtItsStoryStep) {
  // Without the door's cue the script stays at its first wait, at any progress.
  for (int progress : {270, 280}) {
    SCOPED_TRACE(progress);
    StartAt(14, progress);
    for (int frame = 0; frame < 600; ++frame) Frame();
    EXPECT_EQ(player->eventStep, 100);
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(g_storyProgress, progress);
    g_eventId = kNoEvent;
  }
  // The door hands over at 100: the player stands at the door's cell and the
  // camera comes forward.
  StartAt(14, 280, 1);
  Frame();
  g_eventPhase = 100;
  g_cameraZ = 600;
  Frame();
  EXPECT_EQ(g_controlledMember, 0);
  EXPECT_EQ(player->x, 13 * 32 - 16);
  EXPECT_EQ(player->z, 16 * 24 - 12);
  for (int frame = 0; frame < 100 && player->eventStep == 200; ++frame) Frame();
  EXPECT_EQ(g_cameraZ, 444);
}

TEST_F(ChapterThreeScenes, TheChaptersEndPlaysTheFanfareWithoutAPictureAndHandsOverToMap402) {
  g_arrivalExit.arrivalPending = 0;
  StartAt(57, 320, 1);
  bool pictureShown = false;
  int quiet = 0, last = 0;
  for (int frame = 0; frame < 6000 && CountMapChanges() == 0; ++frame) {
    Frame();
    pictureShown = pictureShown || g_eventPictureId != 0;
    quiet = g_eventPhase == last ? quiet + 1 : 0;
    last = g_eventPhase;
    if (quiet >= 10 && g_eventPhase < 200) g_eventPhase = 200;  // the cart's gimmick
  }
  ASSERT_NE(QueuedMapChange(), nullptr);
  EXPECT_EQ(QueuedMapChange()->targetMap, 402);
  EXPECT_EQ(QueuedMapChange()->music, kBgmDemonKing);
  EXPECT_EQ(g_arrivalExit.arrivalPending, 0);  // a cut-scene keeps the arrival record
  EXPECT_FALSE(pictureShown);
  EXPECT_EQ(player->sequencePhase, 99999);  // the fanfare played out
  EXPECT_EQ(g_eventPhase, 400);
  EXPECT_EQ(g_storyProgress, 330);
  EXPECT_EQ(g_eventId, kEventRisingProp);  // until the scene change
  EXPECT_EQ(player->z, 132);
}

TEST_F(ChapterThreeScenes, ThePyramidsBlackScreenLiftsOnFrame240AndCharacterOneStaysInFront) {
  StartAt(54, 290);
  int releasedOn = -1;
  for (int frame = 1; frame <= 400 && releasedOn < 0; ++frame) {
    Frame();
    if (g_fadeRelease == 1) releasedOn = frame;
  }
  EXPECT_EQ(releasedOn, 240);
  EXPECT_EQ(g_controlledMember, 1);
  Play();
  EXPECT_EQ(g_storyProgress, 300);
  EXPECT_EQ(g_controlledMember, 1);  // the next scene puts member 0 back in front
  EXPECT_EQ(player->facing, kFacingDown);
}

TEST_F(ChapterThreeScenes, ThePlayersScriptsRunOnlyForTheirOwnEvent) {
  for (const int id : {49, 50, 51, 14, 54, 55, 56, 57}) {
    const EventScriptRow* row = FindEventScript(EventOf(id));
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->run, nullptr) << id;
    g_eventId = EventOf(id == 49 ? 50 : 49);
    EXPECT_EQ(RunEventScriptOfRow(*row, *player), 0) << id;
  }
  g_eventId = kNoEvent;
}

}  // namespace
