// Chapter seven's scenes as the player's scripts play them: each scene's
// lines, its floor or its map change, and the party the story breaks up and
// rebuilds; the two chained pairs that share one progress value; the
// refills; the voice's camera cuts and its orbs.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "battle/battle_globals.h"
#include "core/assets.h"
#include "core/game_state.h"
#include "core/party_table.h"
#include "events/event_scripts.h"
#include "story_scene.h"
#include "ui/efect.h"
#include "ui/feedio.h"

namespace {

// The membership as an array one can compare.
struct Membership {
  int in[kPartySize];
  bool operator==(const Membership&) const = default;
};

Membership CurrentParty() {
  Membership m{};
  std::copy(std::begin(g_partyMembership), std::end(g_partyMembership), m.in);
  return m;
}

class StoryMev07 : public StoryScene {
 protected:
  void StartLedBy(int eventId, int progress, int leader) {
    StartAt(eventId, progress);
    g_controlledMember = leader;
  }

  static int LevelMax(int character, int stat) {
    const PartyRecord& r = g_partyRecords[character];
    return r.levelRows[r.level][stat];
  }
};

// Every scene from its trigger's progress to its end, with the leader the
// story left it: the lines, the floor (none for the first scene of a chained
// pair), the end, and a party that is the story's at the progress reached.
TEST_F(StoryMev07, EachSceneReadsItsLinesAndEndsWhereTheStoryGoesOn) {
  struct Destination {
    int map, x, y, z;  // map -1: the scene ends in play mode
  };
  const struct Case {
    int event, progress, leaderBefore;
    std::map<int, int> cueReplies;  // the actors' answers
    const char* block;              // the lines: block + two digits
    int firstLine, lastLine;
    int progressAfter;
    Destination change;
    std::optional<Facing> facing;   // at a play-mode end, none not checked
    MusicTrack track;               // at a play-mode end, kBgmNone not checked
    int leaderAfter;
    Membership party;
    std::vector<int> battles;
  } cases[] = {
      {97, 620, 0, {{100, 200}}, "MEV0700", 0, 7, 630, {-1, 0, 0, 0}, kFacingDown, kBgmNone, 0, {{1, 1, 1, 1}}, {107}},
      {98, 630, 2, {{100, 200}, {300, 500}}, "MEV0701", 0, 10, 640, {-1, 0, 0, 0}, std::nullopt, kBgmSkyTown, 0, {{1, 1, 1, 1}}, {}},
      {100, 650, 0, {}, "MEV0703", 0, 22, 660, {-1, 0, 0, 0}, std::nullopt, kBgmTunnel, 1, {{0, 1, 0, 0}}, {}},
      {101, 660, 1, {}, "MEV0704", 0, 13, 660, {295, 8, 9, 18}, std::nullopt, kBgmNone, 1, {{0, 1, 0, 0}}, {}},
      {102, 660, 1, {}, "MEV0704", 14, 15, 670, {-1, 0, 0, 0}, kFacingDown, kBgmLostForest, 1, {{0, 1, 0, 0}}, {}},
      {105, 670, 1, {{100, 300}}, "MEV0705", 0, 15, 680, {-1, 0, 0, 0}, kFacingUp, kBgmLostForest, 1, {{1, 1, 0, 0}}, {}},
      {106, 680, 1, {}, "MEV0706", 0, 3, 680, {294, 11, 9, 13}, std::nullopt, kBgmNone, 0, {{1, 1, 0, 0}}, {}},
      {107, 680, 0, {}, "MEV0706", 4, 10, 690, {-1, 0, 0, 0}, kFacingDown, kBgmTunnel, 2, {{0, 0, 1, 0}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "event " << c.event);
    DropMapChanges();
    StartLedBy(c.event, c.progress, c.leaderBefore);
    ASSERT_LT(Play(c.cueReplies), 6000);
    EXPECT_EQ(shown, Keys(c.block, c.firstLine, c.lastLine));
    EXPECT_EQ(g_storyProgress, c.progressAfter);
    EXPECT_EQ(fought, c.battles);
    EXPECT_EQ(g_controlledMember, c.leaderAfter);
    EXPECT_TRUE(CurrentParty() == c.party);
    ExpectPartyOfTheStory();
    if (c.change.map >= 0) {
      ASSERT_EQ(CountMapChanges(), 1);
      ASSERT_NE(QueuedMapChange(), nullptr);
      EXPECT_EQ(QueuedMapChange()->targetMap, c.change.map);
      EXPECT_EQ(QueuedMapChange()->music, kBgmNone);
      EXPECT_EQ(QueuedMapChange()->holdFrames, 90);
      EXPECT_EQ(g_arrivalExit.x, c.change.x);
      EXPECT_EQ(g_arrivalExit.y, c.change.y);
      EXPECT_EQ(g_arrivalExit.z, c.change.z);
      EXPECT_EQ(g_arrivalExit.facingKind, 0);
      EXPECT_EQ(g_arrivalExit.arrivalPending, 1);
      EXPECT_EQ(g_eventId, EventOf(c.event));  // the scene change ends it
      EXPECT_EQ(player->eventStep, 999999);
    } else {
      EXPECT_EQ(CountMapChanges(), 0);
      EXPECT_EQ(g_eventId, kNoEvent);
      if (c.facing) {
        EXPECT_EQ(player->facing, *c.facing);
      }
      if (c.track != kBgmNone) {
        EXPECT_EQ(g_currentBgm, c.track);
      }
    }
  }
}

TEST_F(StoryMev07, TheGuardianOfTheTowerIsASetBattleAndTheSceneEndsTwoFramesAfterIt) {
  StartLedBy(97, 620, 0);
  int frame = 0;
  for (; frame < 3000 && g_encounterId == 0; ++frame) {
    Frame();
    if (g_eventPhase == 100) g_eventPhase = 200;
  }
  ASSERT_EQ(g_encounterId, 107);
  EXPECT_EQ(g_battleBackground, 115);
  EXPECT_EQ(g_encounterCanEscape, 0);
  EXPECT_EQ(g_musicAfterBattle, kBgmClockTower);
  Frame();
  EXPECT_EQ(g_eventId, EventOf(97));  // no end while the battle runs
  g_battleResult = 1;
  Frame();  // back from the battle: the wait's first frame
  EXPECT_EQ(g_eventPhase, 300);
  EXPECT_EQ(g_eventId, EventOf(97));
  Frame();
  EXPECT_EQ(g_eventId, kNoEvent);
  EXPECT_EQ(g_storyProgress, 630);
  EXPECT_EQ(player->facing, kFacingDown);
}

// The party members who come back come back rested, and a leader of
// another size keeps his feet on the ground he was put on.
TEST_F(StoryMev07, ThoseWhoComeBackOrGoOnAloneAreRestedAndStandOnTheirRow) {
  const struct Case {
    int event, progress, leader, refilled;
    std::map<int, int> cueReplies;
    int row;  // the row the scene put the feet on
  } cases[] = {
      {105, 670, 1, 0, {{100, 300}}, 10},
      {107, 680, 0, 2, {}, 9},
      {107, 680, 3, 2, {}, 9},
      {100, 650, 0, -1, {}, 9},
      {100, 650, 3, -1, {}, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "event " << c.event << " led by " << c.leader);
    if (c.refilled >= 0) {
      g_partyRecords[c.refilled].hp = 0;
      g_partyRecords[c.refilled].mp = 1;
    }
    StartLedBy(c.event, c.progress, c.leader);
    if (c.event == 107) g_partyMembership[3] = 1;  // a party of three before the fall
    Frame();
    EXPECT_EQ(player->y + player->halfY, c.row * 16.0);
    Play(c.cueReplies);
    EXPECT_EQ(g_eventId, kNoEvent);
    if (c.refilled >= 0) {
      EXPECT_EQ(g_partyRecords[c.refilled].hp, LevelMax(c.refilled, 0));
      EXPECT_EQ(g_partyRecords[c.refilled].mp, LevelMax(c.refilled, 1));
    }
    ExpectPartyOfTheStory();
    EXPECT_EQ(player->castsShadow, 1);
  }
}

TEST_F(StoryMev07, TheVoiceCutsTheCameraLineByLineAndGathersSixOrbsBehindTheField) {
  g_leaderVariant = 1;
  StartLedBy(101, 660, 1);
  // The camera depth each line is read at.
  std::map<std::string, double> cameraAtLine;
  for (int frame = 0; frame < 6000 && CountMapChanges() == 0; ++frame) {
    const double cameraZ = g_cameraZ;
    const size_t read = shown.size();
    Frame();
    for (size_t i = read; i < shown.size(); ++i) cameraAtLine[shown[i]] = cameraZ;
  }
  ASSERT_EQ(CountMapChanges(), 1);
  EXPECT_EQ(g_leaderVariant, 0);
  const std::map<std::string, double> expected = {
      {"MEV070402", 162}, {"MEV070403", 864}, {"MEV070404", 162}, {"MEV070405", 864},
      {"MEV070406", 162}, {"MEV070407", 864}, {"MEV070408", 162}, {"MEV070409", 864},
      {"MEV070410", 162},
  };
  for (const auto& [key, z] : expected) EXPECT_EQ(cameraAtLine[key], z) << key;
  // The orbs were appended behind the objects already there (the player
  // among them); the black fade went in front and stays.
  int orbs = 0, orbsBeforePlayer = 0;
  bool playerSeen = false;
  const C_niniFeedio* fade = nullptr;
  for (const C_obj* o : g_liveObjectList) {
    if (o == player) playerSeen = true;
    if (const auto* e = dynamic_cast<const C_efect*>(o); e != nullptr && e->kind == kEfectOrb) {
      ++orbs;
      orbsBeforePlayer += playerSeen ? 0 : 1;
    }
    if (const auto* f = dynamic_cast<const C_niniFeedio*>(o)) fade = f;
  }
  EXPECT_EQ(orbs, 6);
  EXPECT_EQ(orbsBeforePlayer, 0);
  ASSERT_NE(fade, nullptr);
  EXPECT_EQ(fade->depthKey, 200);
  EXPECT_EQ(fade->fadeOutSpeed, 5);
  EXPECT_EQ(g_fadeRelease, 0);  // held black until the scene changes
}

TEST_F(StoryMev07, EachScriptRunsOnlyForItsOwnEvent) {
  ExpectScriptsOfTheirOwnEventsOnly({97, 98, 100, 101, 102, 105, 106, 107});
}

}  // namespace
