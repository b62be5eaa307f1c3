// The transition object on its own: for each mode, the update on which it
// writes the scene state (once), renames itself, changes the music and ends;
// and the battle requests that create it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "battle/battle_globals.h"
#include "core/assets.h"
#include "core/game_state.h"
#include "core/scene.h"
#include "core/sound_names.h"
#include "platform/headless.h"
#include "support/game_fixture.h"
#include "ui/seni_feedio.h"

namespace {

// One row of the transition table. The fields up to playingBefore are what the run is set up with;
// the rest are expected results, with update numbers counted from 1 and -1 meaning "never".
struct Timeline {
  const char* what;
  int mode, hold, speed, map;
  MusicTrack music;
  int initiative;  // g_enemyInitiative, read by the battle start
  MusicTrack playingBefore;  // g_currentBgm before
  int writesOn, state;
  int mapAfter;    // g_currentMap afterwards (1 before)
  int renamedOn;   // -1 keeps its name
  std::vector<std::pair<int, std::string>> musicCalls;  // update, platform call
  MusicTrack bgmAfter;
  int endsOn;
};

// Example: the first row, a map change with hold 0 and speed 5, writes SceneStateLeave on update
// 51, renames on 52, swaps the music on 55 and ends on 105. The battle start rows never rename.
// The rows with initiative 0 and 99 write later (135, not 91) and start their music on update 45.
// The 999 row makes no music call because the battle track is already playing. Map 500 leaves
// g_currentMap at 0.
const Timeline kTimelines[] = {
    {"map change, hold 0",
     0, 0, 5, 7, kBgmCastleTown, -1, kBgmHero, 51, SceneStateLeave, 7, 52,
     {{55, "StopSoundPlayback"}, {55, "StartSoundPlayback"}}, kBgmCastleTown, 105},
    {"map change into silence, bad map",
     0, 20, 10, 500, kBgmNone, -1, kBgmHappening, 45, SceneStateLeave, 0, 46,
     {{49, "StopSoundPlayback"}}, kBgmNone, 74},
    {"map change keeps the playing track, speed 0",
     0, 20, 0, 9, kBgmHappening, -1, kBgmHappening, 70, SceneStateLeave, 9, 71,
     {}, kBgmHappening, 124},
    {"leave battle",
     2, 60, 5, 0, kBgmRoaringMountain, -1, kBgmNone, 110, SceneStateBattleEnd, 1, 111,
     {{114, "StartSoundPlayback"}}, kBgmRoaringMountain, 164},
    {"battle start",
     1, 0, 0, 0, kBgmNone, -1, kBgmFirstVillage, 91, SceneStateBattleStart, 1, -1,
     {{1, "StopSoundPlayback"}, {1, "StartSoundPlayback"}}, kBgmBattle, 118},
    {"battle start, its music already playing",
     1, 0, 0, 0, kBgmNone, 999, kBgmBattle, 91, SceneStateBattleStart, 1, -1,
     {}, kBgmBattle, 118},
    {"battle start, caught by the enemies",
     1, 0, 0, 0, kBgmNone, 0, kBgmFirstVillage, 135, SceneStateBattleStart, 1, -1,
     {{1, "StopSoundPlayback"}, {45, "StartSoundPlayback"}}, kBgmBattle, 162},
    {"battle start, caught, same track restarts",
     1, 0, 0, 0, kBgmNone, 99, kBgmBattle, 135, SceneStateBattleStart, 1, -1,
     {{1, "StopSoundPlayback"}, {45, "StartSoundPlayback"}}, kBgmBattle, 162},
};

class TransitionTimelineTest : public GameFixture {};

TEST_F(TransitionTimelineTest, EachModeWritesTheSceneStateOnceAndFadesTheNewSceneIn) {
  for (const Timeline& t : kTimelines) {
    SCOPED_TRACE(t.what);
    // The rows share one fixture, so every global that a row varies is set again here before its
    // object is made.
    if (t.playingBefore != kBgmNone)
      PlayBgm(t.playingBefore);
    else
      StopBgm();
    g_enemyInitiative = t.initiative;
    // Fixed, so every battle start row expects kBgmBattle afterwards.
    g_battleMusic = kBgmBattle;
    // Only the leave-battle row starts inside a battle; the check below expects g_inBattle to be 0
    // once it has written.
    g_inBattle = t.mode == TransitionLeaveBattle ? 1 : 0;
    // Starting from map 1 lets a mapAfter of 1 mean the map was left unchanged.
    g_currentMap = 1;
    g_updateMode = ModeTransition;
    HeadlessClearLogs();

    // Built on the stack and updated by hand, outside the frame loop, so each Update can be timed
    // exactly.
    C_SeniFeedio s(t.mode, t.hold, t.speed, t.map, t.music);
    EXPECT_EQ(s.name, "SeniFeedio");
    EXPECT_EQ(s.alpha, 0);
    int writes = 0, writtenOn = -1, writtenState = -1, renamedOn = -1, endsOn = -1;
    std::vector<std::pair<int, std::string>> musicCalls;
    for (int update = 1; update <= 600 && endsOn < 0; ++update) {
      // Reset before every update, so any other value afterwards was written by that very update.
      // This is what lets writes count a second write.
      g_sceneState = SceneStateRun;
      // Only the sound calls appended during this update are credited to it.
      const size_t soundsBefore = HeadlessSoundLog().size();
      s.Update();
      for (size_t i = soundsBefore; i < HeadlessSoundLog().size(); ++i) {
        const std::string& op = HeadlessSoundLog()[i].op;
        if (op == "StartSoundPlayback" || op == "StopSoundPlayback") musicCalls.push_back({update, op});
      }
      if (g_sceneState != SceneStateRun) {
        ++writes;
        writtenOn = update;
        writtenState = g_sceneState;
        // At the moment of writing, the battle start has zoomed to scale 3.4225 and set
        // g_inBattle. The other modes are fully opaque at alpha 255.
        if (t.mode == TransitionBattleStart) {
          EXPECT_EQ(g_inBattle, 1);
          EXPECT_NEAR(s.scale, 3.4225, 1e-9);
        } else {
          EXPECT_EQ(g_inBattle, 0);
          EXPECT_EQ(s.alpha, 255);
        }
      }
      if (renamedOn < 0 && s.name != "SeniFeedio") {
        renamedOn = update;
        EXPECT_EQ(s.name, "SeniFeedin");
      }
      // A lifeState of 2 marks the end and stops the loop.
      if (s.lifeState == 2) endsOn = update;
    }
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(writtenOn, t.writesOn);
    EXPECT_EQ(writtenState, t.state);
    EXPECT_EQ(g_currentMap, t.mapAfter);
    EXPECT_EQ(renamedOn, t.renamedOn);
    EXPECT_EQ(musicCalls, t.musicCalls);
    EXPECT_EQ(g_currentBgm, t.bgmAfter);
    EXPECT_EQ(endsOn, t.endsOn);
    // Every mode fades back to alpha 0 by its end.
    EXPECT_EQ(s.alpha, 0);
  }
  // Leaves the scene state as later tests expect to find it.
  g_sceneState = SceneStateRun;
}

TEST_F(TransitionTimelineTest, TheTransitionRunsInEveryModeButTheFreezes) {
  C_SeniFeedio s(0, 0, 5, 0, kBgmNone);
  // The transition is enabled in modes 0–2, 5 and 6 and disabled in modes 3 and 4.
  const int expected[7] = {1, 1, 1, 0, 0, 1, 1};
  for (int mode = 0; mode < 7; ++mode) EXPECT_EQ(s.modeEnabled[mode], expected[mode]) << mode;
  EXPECT_EQ(s.depthKey, 0);
  EXPECT_EQ(s.keepDepthKeys, 1);
  EXPECT_EQ(s.castsShadow, 0);
}

TEST_F(TransitionTimelineTest, StartBattleStoresTheEncounterAndAppendsABattleStart) {
  for (int mode : {static_cast<int>(ModePlay), static_cast<int>(ModePauseMenu),
                   static_cast<int>(ModeEvent)}) {
    // A fresh scene with one object in it, so a list of size 2 shows that exactly one object was
    // appended.
    ResetSceneForTest();
    Spawn(new C_chara);
    g_updateMode = mode;
    // Set to a nonzero value to show that StartBattle clears it.
    g_battleResult = 2;
    // The expectations below give the argument order: first strike member, initiative, can escape,
    // encounter, background, floor, battle music, music after.
    StartBattle(3, 99, 0, 42, 6, 2, kBgmBoss, kBgmDesert);
    EXPECT_EQ(g_updateMode, mode == ModeEvent ? ModeEvent : ModeTransition) << mode;
    EXPECT_EQ(g_nextUpdateMode, 0) << "a direct write, not a request";
    EXPECT_EQ(g_firstStrikeMember, 3);
    EXPECT_EQ(g_enemyInitiative, 99);
    EXPECT_EQ(g_encounterCanEscape, 0);
    EXPECT_EQ(g_encounterId, 42);
    EXPECT_EQ(g_battleBackground, 6);
    EXPECT_EQ(g_battleFloor, 2);
    EXPECT_EQ(g_battleMusic, kBgmBoss);
    EXPECT_EQ(g_musicAfterBattle, kBgmDesert);
    EXPECT_EQ(g_battleResult, 0);
    ASSERT_EQ(g_liveObjectList.size(), 2u);
    auto* s = dynamic_cast<C_SeniFeedio*>(g_liveObjectList.back());
    ASSERT_NE(s, nullptr) << "appended at the end";
    EXPECT_EQ(s->mode, TransitionBattleStart);
    EXPECT_EQ(s->fadeSpeed, 5);
    EXPECT_EQ(s->holdFrames, 0);
    EXPECT_EQ(s->music, kBgmNone);
    // The zoom starts at 0.01; the battle start writes its state at 3.4225.
    EXPECT_DOUBLE_EQ(s->scale, 0.01);
  }
}

TEST_F(TransitionTimelineTest, LeaveBattleStopsTheMusicAndAppendsTheWayBack) {
  PlayBgm(kBgmBattle);
  g_musicAfterBattle = kBgmNoisyVillage;
  Spawn(new C_chara);
  LeaveBattle();
  EXPECT_EQ(g_currentBgm, kBgmNone);
  ASSERT_EQ(g_liveObjectList.size(), 2u);
  auto* s = dynamic_cast<C_SeniFeedio*>(g_liveObjectList.back());
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->mode, TransitionLeaveBattle);
  // LeaveBattle fills hold 60, speed 5 and target map 0 itself, and takes the music from
  // g_musicAfterBattle.
  EXPECT_EQ(s->holdFrames, 60);
  EXPECT_EQ(s->fadeSpeed, 5);
  EXPECT_EQ(s->targetMap, 0);
  EXPECT_EQ(s->music, kBgmNoisyVillage);
}

TEST_F(TransitionTimelineTest, TheBattleStartDrawsARingTurningRightFromStraightBelow) {
  g_enemyInitiative = -1;
  C_SeniFeedio s(1, 0, 0, 0, kBgmNone);
  s.Update();
  // Recording is turned on only after Update, so the log holds Draw's calls alone.
  HeadlessRecordDraws(true);
  HeadlessDrawLog().clear();
  s.Draw();
  std::vector<RecordedCall> sprites;
  for (const RecordedCall& c : HeadlessDrawLog())
    if (c.op == "DrawImageRotatedScaled") sprites.push_back(c);
  ASSERT_EQ(sprites.size(), 9u);
  // One update grows the zoom by 0.0375 from its start of 0.01.
  const double scale = 0.01 + 0.0375;
  EXPECT_NEAR(sprites[0].a, 256, 1e-3);
  EXPECT_NEAR(sprites[0].b, 192, 1e-3);
  EXPECT_NEAR(sprites[0].c, scale, 1e-6);
  // After one update the ring has turned by 5 degrees.
  const double a = 5 * 3.1415926 / 180;
  // Sine goes to x and cosine to y, so at angle 0 the sprite sits straight below the centre, at
  // radius 160 times the scale. The outer sprites are drawn at a quarter of the centre's scale.
  EXPECT_NEAR(sprites[1].a, 256 + std::sin(a) * 160 * scale, 1e-3);
  EXPECT_NEAR(sprites[1].b, 192 + std::cos(a) * 160 * scale, 1e-3);
  EXPECT_NEAR(sprites[1].c, scale / 4, 1e-6);
  EXPECT_EQ(HeadlessDrawLog().front().op, "SetBlendState");
  EXPECT_EQ(HeadlessDrawLog().back().op, "SetBlendState");
}

}  // namespace
