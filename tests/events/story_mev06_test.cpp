// Chapter six's scenes as the player's scripts play them, with the cues of
// the villager and the actors given by hand: the three ways of the talk on
// map 204 by progress, the scenes that end in play mode, the fight on the
// train's roof with its sparks, and the ghost ship with its battle, fanfare
// and vanishing; each with its floor, hand-over and the story's party.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "battle/battle_globals.h"
#include "core/assets.h"
#include "core/game_state.h"
#include "core/party_table.h"
#include "events/event_scripts.h"
#include "events/script_steps.h"
#include "platform/headless.h"
#include "story_scene.h"
#include "ui/efect.h"

namespace {

constexpr int kSeBase = 1000;

class StoryMev06 : public StoryScene {
 protected:
  void SetUp() override {
    StoryScene::SetUp();
    std::copy(std::begin(g_seHandles), std::end(g_seHandles), savedSe_);
    for (int i = 0; i < kSeCount; ++i) g_seHandles[i] = kSeBase + i;
  }
  void TearDown() override {
    std::copy(std::begin(savedSe_), std::end(savedSe_), g_seHandles);
    StoryScene::TearDown();
  }

  // The scene starts with member leading and the sounds counted from here.
  void StartAt(int eventId, int progress, int member = 0) {
    g_controlledMember = member;
    StoryScene::StartAt(eventId, progress);
    HeadlessSoundLog().clear();
  }

  static int EffectsOfKind(EfectKind kind) {
    int n = 0;
    for (const C_obj* o : g_liveObjectList)
      if (const auto* e = dynamic_cast<const C_efect*>(o); e != nullptr && e->kind == kind) ++n;
    return n;
  }

  static int TimesPlayed(int se) {
    int n = 0;
    for (const RecordedCall& c : HeadlessSoundLog())
      n += c.op == "StartSoundPlayback" && c.handle - kSeBase == se;
    return n;
  }

  static std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> runs) {
    std::vector<std::string> all;
    for (const std::vector<std::string>& run : runs) Append(all, run);
    return all;
  }

  int savedSe_[kSeCount] = {};
};

// ---- Event 76: three scenes by progress ----

TEST_F(StoryMev06, At480TheFriendsArriveAndTheSceneHandsOverToMap406) {
  StartAt(76, 480, 1);
  // The villager gives cue 100 at once; the baker (actor 89) gives 400 once
  // he is up, 600 once he is down again.
  EXPECT_GT(Play({{0, 100}, {300, 400}, {500, 600}}), 0);
  ASSERT_EQ(CountMapChanges(), 1);
  EXPECT_EQ(shown, Keys("MEV0600", 0, 30));
  EXPECT_EQ(QueuedMapChange()->targetMap, 406);
  EXPECT_EQ(QueuedMapChange()->music, kBgmMine);
  EXPECT_EQ(g_storyProgress, 490);
  EXPECT_EQ(g_eventPhase, 900);
  EXPECT_EQ(g_eventId, kEventJourneyBack);  // the scene change ends it
  EXPECT_EQ(player->eventStep, 999999);
  EXPECT_EQ(g_controlledMember, 0);
  EXPECT_EQ(player->y + player->halfY, 176);
  EXPECT_EQ(player->z, 252);
  // From x 784 three pixels a frame, stopped at 416 or less without a snap.
  EXPECT_EQ(player->x, 784 - 3 * 123);
  EXPECT_EQ(TimesPlayed(42), 1);
  ExpectPartyOfTheStory();
}

TEST_F(StoryMev06, Before480ThePlayerOnlyStandsAndAfterItTheFirstAnswerSendsThePartyTo204) {
  const struct Case {
    const char* name;
    int progress;
    int cue;  // what the villager writes (0: he only talks, and ends the event himself)
    bool travels;
  } cases[] = {
      {"before", 470, 0, false},
      {"after, the first answer", 490, 100, true},
      {"after, another answer", 490, 0, false},
      {"after, another cue", 490, 200, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearSceneObjects();
    DropMapChanges();
    player = Player(144, 108, kFacingDown);
    StartAt(76, c.progress);
    Frame();
    g_eventPhase = c.cue;
    for (int frame = 0; frame < 300; ++frame) Frame();
    EXPECT_TRUE(shown.empty());  // the villager speaks, not the player
    EXPECT_EQ(g_storyProgress, c.progress);
    EXPECT_EQ(g_eventId, kEventJourneyBack);
    if (!c.travels) {
      EXPECT_EQ(CountMapChanges(), 0);
      EXPECT_EQ(player->eventStep, 100);
      continue;
    }
    ASSERT_EQ(CountMapChanges(), 1);
    const C_SeniFeedio* t = MapChange();
    EXPECT_EQ(t->targetMap, 204);
    EXPECT_EQ(t->music, MapTrack(204));
    EXPECT_EQ(t->holdFrames, 90);
    EXPECT_EQ(g_arrivalExit.x, 11);
    EXPECT_EQ(g_arrivalExit.y, 7);
    EXPECT_EQ(g_arrivalExit.z, 10);
    EXPECT_EQ(g_arrivalExit.facingKind, 0);
    EXPECT_EQ(player->eventStep, 200);
    EXPECT_EQ(g_currentBgm, kBgmNone);
  }
}

// ---- The scenes that end in play mode ----

TEST_F(StoryMev06, TheQuietScenesShowTheirLinesAndEndWithTheirFloorMusicAndFacing) {
  const struct Case {
    int eventId, progress;
    std::vector<std::string> keys;
    int floor;
    MusicTrack track;
    Facing facing;
    double x, feet, z;
    int memberAfter;  // the scene starts with member 1 leading
  } cases[] = {
      {77, 490, Keys("MEV0601", 8, 21), 500, kBgmCastleTown, kFacingRight, 15 * 32 - 16, 7 * 16, 9 * 24 - 12, 1},
      {81, 510, Keys("MEV0602", 0, 14), 520, kBgmMine, kFacingUp, 15 * 32, 4 * 16, 2 * 24 - 12, 0},
      {83, 570, Keys("MEV0603", 0, 9), 580, kBgmTrain, kFacingUp, 4 * 32 - 16, 9 * 16, 6 * 24 - 24, 0},
      {89, 590, Keys("MEV0606", 0, 19), 600, kBgmAmusementPark, kFacingUp, 16 * 32, 1 * 16, 4 * 24 - 12, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("event " + std::to_string(c.eventId));
    ClearSceneObjects();
    player = Player(144, 108, kFacingDown);
    player->facing = kFacingRight;
    StartAt(c.eventId, c.progress, 1);
    EXPECT_LT(Play({}, 6000), 6000);
    EXPECT_EQ(g_eventId, kNoEvent);
    EXPECT_EQ(shown, c.keys);
    EXPECT_EQ(g_storyProgress, c.floor);
    EXPECT_EQ(g_currentBgm, c.track);
    EXPECT_EQ(player->facing, c.facing);
    EXPECT_EQ(player->x, c.x);
    EXPECT_EQ(player->y + player->halfY, c.feet);
    EXPECT_EQ(player->z, c.z);
    EXPECT_EQ(g_controlledMember, c.memberAfter);
    EXPECT_EQ(CountMapChanges(), 0);
    EXPECT_TRUE(fought.empty());
    ExpectPartyOfTheStory();
  }
}

TEST_F(StoryMev06, TheRanchSceneShowsTheSignAndOneLineInTheLowerWindow) {
  StartAt(81, 510);
  for (int frame = 0; frame < 30; ++frame) Frame();
  EXPECT_EQ(EffectsOfKind(kEfectHeadSign), 1);
  EXPECT_EQ(TimesPlayed(57), 1);
  stopAtStep = 300;
  Play();
  ASSERT_EQ(player->talkCount, 10);
  for (int i = 0; i < player->talkCount; ++i) {
    const TalkEntry& e = player->talkEntries[i];
    const bool lower = e.dialogueKey == "MEV060206";
    EXPECT_EQ(e.windowSlot, lower ? 1 : 0) << e.dialogueKey;
    EXPECT_EQ(e.hideWhenDone, lower ? 1 : 0) << e.dialogueKey;
  }
  EXPECT_EQ(g_eventPhase, 100);
}

TEST_F(StoryMev06, ALeaderChangeToTheLeaderChangesNothing) {
  g_leaderVariant = 2;
  StartAt(83, 570, 0);
  player->halfY = 25;  // no refit of the box either
  Frame();
  EXPECT_EQ(g_controlledMember, 0);
  EXPECT_EQ(g_leaderVariant, 2);
  EXPECT_EQ(player->halfY, 25);
  StartAt(83, 570, 2);
  Frame();
  EXPECT_EQ(g_controlledMember, 0);
  EXPECT_EQ(g_leaderVariant, 0);
  EXPECT_EQ(player->halfY, 30);
}

// ---- Event 86: the fight on the train's roof ----

TEST_F(StoryMev06, TheRoofFightWinsItsBattleThrowsThirtyEightSparksAndHandsOverToMap407) {
  StartAt(86, 580, 1);
  // The baker (actor 93) gives 600 with the key and 800 once he is back.
  EXPECT_GT(Play({{500, 600}, {700, 800}}), 0);
  ASSERT_EQ(CountMapChanges(), 1);
  EXPECT_EQ(shown, Join({Keys("MEV0604", 0, 4), Keys("MEV0605", 0, 10)}));
  EXPECT_EQ(fought, std::vector<int>{89});
  EXPECT_EQ(g_battleBackground, 112);
  EXPECT_EQ(g_battleFloor, 18);
  EXPECT_EQ(g_encounterCanEscape, 0);
  EXPECT_EQ(g_musicAfterBattle, kBgmNone);
  EXPECT_EQ(QueuedMapChange()->targetMap, 407);
  EXPECT_EQ(QueuedMapChange()->music, kBgmHappening);
  EXPECT_EQ(g_storyProgress, 590);
  EXPECT_EQ(g_eventPhase, 1000);
  EXPECT_EQ(player->eventStep, 999999);
  EXPECT_EQ(g_controlledMember, 0);
  EXPECT_EQ(player->x, 30 * 32 - 16);
  EXPECT_EQ(player->y + player->halfY, 2 * 16);
  EXPECT_EQ(player->z, 5 * 24 - 12);
  // Held up in the air (cells 390 and 391 of member 0's sheet) while the
  // sparks fly: every 8th of the last 300 frames, frames 0, 8 ... 296.
  EXPECT_EQ(player->animFirst, 390);
  EXPECT_EQ(player->animLast, 391);
  EXPECT_EQ(EffectsOfKind(kEfectTrainSparks), 38);
  EXPECT_EQ(TimesPlayed(2), 38);
  for (const C_obj* o : g_liveObjectList)
    if (const auto* e = dynamic_cast<const C_efect*>(o); e != nullptr && e->kind == kEfectTrainSparks) {
      EXPECT_GE(e->x, 1216 - 192);
      EXPECT_LE(e->x, 1216);
      EXPECT_GE(e->y, 80 - 96);
      EXPECT_LE(e->y, 80);
      EXPECT_EQ(e->z, 48);
    }
  ExpectPartyOfTheStory();
}

TEST_F(StoryMev06, TheRoofFightWaitsForTheBakersCues) {
  StartAt(86, 580);
  Play({}, 3000);
  EXPECT_EQ(g_eventPhase, 500);
  EXPECT_EQ(player->eventStep, 900);
  g_eventPhase = 599;
  Frame();
  EXPECT_EQ(player->eventStep, 900);  // above 599 only
  g_eventPhase = 600;
  Frame();
  EXPECT_EQ(player->eventStep, 1000);
}

// ---- Event 95: the ghost ship ----

TEST_F(StoryMev06, TheGhostShipFightsDancesVanishesAndHandsOverToMap408) {
  StartAt(95, 610, 1);
  // The figure (98) answers 100 and 400, the carpenter (100) 800 and 1800,
  // the held figure (99) 1200, character 1 (96) 1600.
  const std::map<int, int> replies = {{100, 200},   {400, 500},   {800, 900},
                                      {1200, 1300}, {1600, 1700}, {1800, 1900}};
  EXPECT_GT(Play(replies, 12000), 0);
  ASSERT_EQ(CountMapChanges(), 1);
  // No line between "MEV060710" and "MEV060810": the battle stands there.
  EXPECT_EQ(shown, Join({Keys("MEV0607", 0, 10), Keys("MEV0608", 10, 53)}));
  EXPECT_EQ(fought, std::vector<int>{101});
  EXPECT_EQ(g_battleBackground, 114);
  EXPECT_EQ(g_battleFloor, 20);
  EXPECT_EQ(g_musicAfterBattle, kBgmNone);
  EXPECT_EQ(QueuedMapChange()->targetMap, 408);
  EXPECT_EQ(QueuedMapChange()->music, kBgmDemonKing);
  EXPECT_EQ(g_storyProgress, 620);
  EXPECT_EQ(g_eventPhase, 2000);
  EXPECT_EQ(player->eventStep, 999999);
  EXPECT_EQ(player->sequencePhase, 99999);  // the fanfare played out
  EXPECT_EQ(g_controlledMember, 0);
  EXPECT_EQ(player->x, 256);
  EXPECT_EQ(player->z, 240);
  EXPECT_EQ(g_cameraZ, 330);
  EXPECT_EQ(player->image, g_blankImage);
  EXPECT_EQ(player->castsShadow, 0);
  EXPECT_EQ(EffectsOfKind(kEfectVanish), 1);
  EXPECT_EQ(TimesPlayed(144), 1);  // the fanfare
  ExpectPartyOfTheStory();
}

TEST_F(StoryMev06, TheGhostShipsPlayerVanishesOnTheSecondFrameOfTheLight) {
  StartAt(95, 610);
  const std::map<int, int> replies = {{100, 200}, {400, 500}, {800, 900}, {1200, 1300}};
  stopAtStep = 2700;
  Play(replies, 12000);
  // The light is made in the frame the step begins; the player is still there.
  ASSERT_EQ(player->eventStep, 2700);
  EXPECT_EQ(g_eventPhase, 1600);
  EXPECT_EQ(player->castsShadow, 1);
  player->image = g_blankImage + 1;  // a sprite of the sheet (none is loaded here)
  Frame();
  EXPECT_EQ(player->image, g_blankImage);
  EXPECT_EQ(player->castsShadow, 0);
  for (int frame = 0; frame < 20; ++frame) Frame();
  EXPECT_EQ(player->scriptFrame, 5);  // and the count stops there
  EXPECT_EQ(player->eventStep, 2700);
}

TEST_F(StoryMev06, EachScriptRunsOnlyForItsOwnEvent) {
  for (const int id : {76, 77, 81, 83, 86, 89, 95}) {
    const EventScriptRow* row = FindEventScript(EventOf(id));
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->run, nullptr) << id;
    g_eventId = EventOf(id == 76 ? 77 : 76);
    const int step = player->eventStep;
    EXPECT_EQ(RunEventScriptOfRow(*row, *player), 0) << id;
    EXPECT_EQ(player->eventStep, step) << id;
  }
  g_eventId = kNoEvent;
}

}  // namespace
