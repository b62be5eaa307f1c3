// Switch gates: how many switches each needs, the gate that waits for the
// player to step out before it stops him, the opening scenes that end with the
// gate's flag written and the gate gone, the eight-switch door's two endings,
// and the field player's stand-in for unwritten events leaving a gate's scene
// to the gate.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <vector>

#include "actors/kikuo.h"
#include "core/assets.h"
#include "core/event_flags.h"
#include "core/game_state.h"
#include "core/scene.h"
#include "core/sound_names.h"
#include "events/unscripted_events.h"
#include "field/ev_sikake.h"
#include "field/gimmick_state.h"
#include "field/room_fixture.h"
#include "ui/serihu.h"

namespace {

// Offset added to each sound-effect index in SetUp, so a logged handle minus this base gives the
// index back: handle 1035 reads as effect 35.
constexpr int kSeBase = 1000;

// Fixture for the gate tests: an empty 16×16×16 room, every sound handle renumbered, update mode
// 1, and the player placed well away from (200, 100, 200), where Make puts each gate.
class Gates : public RoomTest {
 protected:
  void SetUp() override {
    RoomTest::SetUp();
    Shape(kRoomMap, "room", 16, 16, 16);
    // Stores {-1, -1} in every cell. The leaf gate test later expects this same empty cell once
    // the gate clears its leaves.
    for (int z = 0; z < 16; ++z)
      for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) g_map.StoreCell(x, y, z, {-1, -1});
    // The real handles are saved before renumbering and copied back in TearDown, so later tests
    // see the handles they started with.
    std::copy(std::begin(g_seHandles), std::end(g_seHandles), savedSe_);
    for (int i = 0; i < kSeCount; ++i) g_seHandles[i] = kSeBase + i;
    HeadlessSoundLog().clear();
    g_updateMode = 1;
    player_ = Spawn(new C_kikuo(2000, 100, 2000));  // far from everything
    player_->halfX = 8;
    player_->halfY = 16;
    player_->halfZ = 6;
    g_fieldPlayer.Set(player_);
  }
  void TearDown() override {
    std::copy(std::begin(savedSe_), std::end(savedSe_), g_seHandles);
    g_fieldPlayer.Set(nullptr);
    // Runs ResetGimmickSceneState and zeroes the event flags these cases can write, so a flag set
    // by one test cannot change how a gate starts in the next.
    ResetGimmickSceneState();
    for (int f : {12, 13, 16, 19, 20, 21, 49, 50}) g_eventFlags[f] = 0;
    g_updateMode = 1;
    g_eventId = kNoEvent;
    g_eventPhase = 0;
    g_storyProgress = 0;
    StopBgm();
    RoomTest::TearDown();
  }
  // Gathers the effect index of each StartSoundPlayback call in the log, then empties the log, so
  // each call returns only the sounds since the previous call. Calling it and dropping the result
  // just clears the log.
  static std::vector<int> Sounds() {
    std::vector<int> out;
    for (const RecordedCall& c : HeadlessSoundLog())
      if (c.op == "StartSoundPlayback") out.push_back(c.handle - kSeBase);
    HeadlessSoundLog().clear();
    return out;
  }
  // Runs ResetGimmickSceneState first, then sets each listed index of g_gimmickSwitches to 1. With
  // {0, 2}, this call sets switches 0 and 2 but not switch 1.
  static void SwitchesOn(std::initializer_list<int> on) {
    ResetGimmickSceneState();
    for (int i : on) g_gimmickSwitches[i] = 1;
  }
  // Runs one Update right after the spawn, so the gate has already checked the switches when it is
  // returned and a test can read g_eventId at once.
  C_evSikake* Make(int type, int subtype, int param = 0) {
    auto* g = Spawn(new C_evSikake(type, subtype, param, 0, 200, 100, 200));
    g->Update();
    return g;
  }
  // Puts the event globals back between the cases of a table, so a scene started by one case
  // leaves no event id, phase or next mode for the next.
  void Reset() {
    g_updateMode = 1;
    g_eventId = kNoEvent;
    g_eventPhase = 0;
    g_nextUpdateMode = 0;
  }

  C_kikuo* player_ = nullptr;
  int savedSe_[kSeCount] = {};
};

// Subtype N opens only when switches 0 to N−1 are all on. {1, {1, 2, 3}} stays shut because switch
// 0 is off, so what counts is which switches are on, not how many.
TEST_F(Gates, ALanternGateOfSubtypeNNeedsSwitchesZeroToNMinusOne) {
  const struct Case {
    int subtype;
    std::initializer_list<int> on;
    bool opens;
  } cases[] = {
      {0, {}, true},  // no lanterns: open at once
      {1, {}, false},
      {1, {0}, true},
      {1, {1, 2, 3}, false},
      {3, {0, 1}, false},
      {3, {0, 2}, false},
      {3, {0, 1, 2}, true},
      {6, {0, 1, 2, 3, 4}, false},
      {6, {0, 1, 2, 3, 4, 5}, true},
      {9, {0, 1, 2, 3, 4, 5, 6, 7}, false},  // there is no switch 8
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "subtype " << c.subtype << ", " << c.on.size() << " on");
    Reset();
    g_eventFlags[kFlagLanternTLit] = 0;
    SwitchesOn(c.on);
    C_evSikake* g = Make(27, c.subtype, 1);
    EXPECT_EQ(g_eventId, c.opens ? kEventLanternGate : kNoEvent);
    EXPECT_EQ(g->state, c.opens ? 10 : 0);
    EXPECT_EQ(g_eventFlags[kFlagLanternTLit], c.opens ? 1 : 0);  // written as the scene starts
    g->lifeState = 2;
  }
}

TEST_F(Gates, AGateTheRoomMakesOverThePlayerStopsHimOnlyOnceHeStepsOut) {
  for (int type : {4, 15, 27, 33}) {
    SCOPED_TRACE(type);
    Reset();
    ResetGimmickSceneState();
    auto* g = Spawn(new C_evSikake(type, 6, 0, 0, 200, 100, 200));
    player_->x = g->x;
    player_->y = g->y;
    player_->z = g->z;
    // Ten frames with the player at its centre leave the gate passable throughout. One frame after
    // he moves to x 2000 it turns solid.
    for (int frame = 0; frame < 10; ++frame) g->Update();
    EXPECT_EQ(g->solid, 0);
    player_->x = 2000;
    g->Update();
    EXPECT_EQ(g->solid, 1);
    EXPECT_EQ(g_eventId, kNoEvent);  // no switch is on
    g->lifeState = 2;
  }
}

TEST_F(Gates, EachOpeningSceneEndsWithItsFlagWrittenTheCameraBackAndTheGateGone) {
  const struct Case {
    const char* what;
    int type, subtype, param;
    std::initializer_list<int> on;
    int eventId, flag, startSound;
  } cases[] = {
      {"sliding gate, four switches", 15, 0, 0, {0, 1, 2, 3}, 16, 13, 2},
      {"sliding gate, eight switches", 15, 1, 0, {0, 1, 2, 3, 4, 5, 6, 7}, 16, 49, 2},
      {"lantern gate, three lanterns", 27, 3, 1, {0, 1, 2}, 17, 20, 35},
      {"lantern gate, the last one", 27, 6, 3, {0, 1, 2, 3, 4, 5}, 17, 50, 35},
      {"lattice gate", 33, 0, 0, {0, 1}, 19, 12, 67},
      {"leaf gate", 34, 0, 0, {0}, 20, 16, 42},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Reset();
    g_eventFlags[c.flag] = 0;
    // Nonzero camera values, so the checks at the end show that the scene put the camera back
    // where it was.
    g_cameraX = 40, g_cameraY = 30, g_cameraZ = 20;
    // Every case puts block 700 in these three cells. Only the leaf gate, type 34, clears them as
    // its scene starts.
    for (double z : {176.0, 200.0, 224.0}) g_map.SetCellAt(200, 100, z, 0, 700);  // the leaves
    SwitchesOn(c.on);
    C_evSikake* g = Make(c.type, c.subtype, c.param);
    ASSERT_EQ(g_eventId, EventOf(c.eventId));
    ASSERT_EQ(g_updateMode, 6);
    for (double z : {176.0, 200.0, 224.0})
      EXPECT_EQ(g_map.CellAt(200, 100, z).blockId, c.type == 34 ? -1 : 700);
    // Empties the log, so the closing check sees only the sounds played during the scene's frames.
    Sounds();
    int frames = 0;
    for (; frames < 2000 && g->lifeState == 1; ++frames) {
      g->Update();
      if (g->lifeState == 1) {
        EXPECT_EQ(g_eventId, EventOf(c.eventId));
        EXPECT_EQ(g->solid, 0);  // passable as soon as the scene starts
      }
    }
    EXPECT_LT(frames, 1000);
    EXPECT_EQ(g->lifeState, 2);
    EXPECT_EQ(g_eventFlags[c.flag], 1);
    EXPECT_EQ(g_eventId, kNoEvent);
    EXPECT_EQ(g_nextUpdateMode, 1);
    EXPECT_EQ(g_eventPhase, 0);
    EXPECT_EQ(g_cameraX, 40);
    EXPECT_EQ(g_cameraY, 30);
    EXPECT_EQ(g_cameraZ, 20);
    EXPECT_EQ(Sounds(), std::vector<int>{c.startSound});
    EXPECT_EQ(g->image, g_blankImage);
  }
}

// The camera is pushed far back before each frame of step 50, and the loop allows up to 400
// frames. A count of exactly 300 shows the slide ends by its own frame limit.
TEST_F(Gates, TheSlidingGateStopsSlidingAfter300FramesWhenItNeverLeavesTheView) {
  SwitchesOn({0, 1, 2, 3});
  C_evSikake* g = Make(15, 0);
  while (g->eventStep != 50) g->Update();
  int sliding = 0;
  for (; g->eventStep == 50 && sliding < 400; ++sliding) {
    g_cameraX = -1e9;  // the view runs ahead of it
    g->Update();
  }
  EXPECT_EQ(sliding, 300);
}

TEST_F(Gates, AnOpenedLeafGateClearsItsLeavesAgainAndGoes) {
  g_eventFlags[kFlagLeafGateOpen] = 1;
  for (double z : {176.0, 200.0, 224.0}) g_map.SetCellAt(200, 100, z, 0, 700);
  C_evSikake* g = Make(34, 0);
  EXPECT_EQ(g->lifeState, 2);
  EXPECT_EQ(g_eventId, kNoEvent);
  for (double z : {176.0, 200.0, 224.0}) EXPECT_EQ(g_map.CellAt(200, 100, z).blockId, -1);
}

// At progress 280 the door hands over: its scene ends with the music stopped and phase 100, and
// the event stays running for the story's script.
TEST_F(Gates, AtItsStoryStepTheEightSwitchDoorRisesAndHandsTheEventToTheStory) {
  g_storyProgress = 280;
  PlayBgm(kBgmCastleTown);
  SwitchesOn({0, 1, 2, 3, 4, 5, 6});
  C_evSikake* g = Make(4, 0);
  EXPECT_EQ(g_eventId, kNoEvent);  // seven are not enough
  g_gimmickSwitches[7] = 1;
  g->Update();
  ASSERT_EQ(g_eventId, kEventSwitchDoor);
  Sounds();
  int frames = 0;
  for (; frames < 2000 && g->lifeState == 1; ++frames) g->Update();
  EXPECT_EQ(g->lifeState, 2);
  EXPECT_EQ(g_currentBgm, kBgmNone);
  EXPECT_EQ(g_eventPhase, 100);
  EXPECT_EQ(g_eventId, kEventSwitchDoor);  // still running: the story's script goes on from here
  const std::vector<int> sounds = Sounds();
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), 26), 40);  // a rattle every third frame
  EXPECT_EQ(sounds.back(), 42);
  // The story's script takes the scene on from the cue; the stand-in leaves it.
  EndUnscriptedEvent(*player_);
  EXPECT_EQ(g_eventId, kEventSwitchDoor);
}

// At progress 270 the first talk window opens 182 frames in, with three lines. Once they are read,
// the door ends the event itself, plays the desert music and stays in state 1. A later Update in
// mode 1 does not start it again.
TEST_F(Gates, BeforeItsStoryStepTheEightSwitchDoorSpeaksChangesTheMusicAndStays) {
  g_storyProgress = 270;
  SwitchesOn({0, 1, 2, 3, 4, 5, 6, 7});
  C_evSikake* g = Make(4, 0);
  ASSERT_EQ(g_eventId, kEventSwitchDoor);
  int frames = 0;
  for (; frames < 400 && g->talkWindows[0].Get() == nullptr; ++frames) g->Update();
  EXPECT_EQ(frames, 182);
  EXPECT_EQ(g->talkCount, 3);
  for (int frame = 0; frame < 20 && g_eventId == kEventSwitchDoor; ++frame) {
    if (C_serihu* w = g->talkWindows[0].Get()) w->finished = 1;
    g->Update();
  }
  EXPECT_EQ(g_eventId, kNoEvent);
  EXPECT_EQ(g_currentBgm, kBgmDesert);
  EXPECT_EQ(g->lifeState, 1);
  EXPECT_EQ(g->state, 1);
  g_updateMode = 1;
  g->Update();
  EXPECT_EQ(g_eventId, kNoEvent);  // once is all
}

// EndUnscriptedEvent ends the lattice gate's event only after the gate is marked gone.
TEST_F(Gates, TheStandInLeavesAGatesSceneToTheGateWhileItIsThere) {
  SwitchesOn({0, 1});
  C_evSikake* g = Make(33, 0);
  ASSERT_EQ(g_eventId, kEventLatticeGate);
  EndUnscriptedEvent(*player_);
  EXPECT_EQ(g_eventId, kEventLatticeGate);
  g->lifeState = 2;  // gone without ending it (a scene change, say)
  EndUnscriptedEvent(*player_);
  EXPECT_EQ(g_eventId, kNoEvent);
}

}  // namespace
