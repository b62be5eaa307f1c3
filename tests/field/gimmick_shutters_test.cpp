// Shutters and the timer switch: the silent first closing on entering a map,
// the doorway column that holds a shutter open, the countdown's ticks and the
// switch that opens the timed shutter through its cut-scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <vector>

#include "actors/kikuo.h"
#include "core/assets.h"
#include "core/game_state.h"
#include "core/scene.h"
#include "core/sound_names.h"
#include "field/ev_sikake.h"
#include "field/gimmick_state.h"
#include "platform/headless.h"
#include "support/game_fixture.h"

namespace {

// Fake sound handles start at 1000 so Sounds can turn a logged handle back into its sound index by
// subtracting this.
constexpr int kSeBase = 1000;

class Shutters : public GameFixture {
 protected:
  // Handle i becomes 1000 + i for every sound, and the saved originals come back in TearDown.
  void SetUp() override {
    GameFixture::SetUp();
    std::copy(std::begin(g_seHandles), std::end(g_seHandles), savedSe_);
    for (int i = 0; i < kSeCount; ++i) g_seHandles[i] = kSeBase + i;
    HeadlessSoundLog().clear();
    g_updateMode = 1;
    player_ = Spawn(new C_kikuo(2000, 100, 2000));  // far from everything
    player_->halfX = 8;
    player_->halfY = 16;
    player_->halfZ = 6;
    player_->AddHitBox(-8, -16, -6, 8, 16, 6);
    g_fieldPlayer.Set(player_);
  }
  void TearDown() override {
    std::copy(std::begin(savedSe_), std::end(savedSe_), g_seHandles);
    g_fieldPlayer.Set(nullptr);
    g_shutterTimer = 0;
    g_updateMode = 1;
    g_eventId = kNoEvent;
    GameFixture::TearDown();
  }
  // Returns the sound indexes started since the last call, in order, and clears the log, so each
  // call sees only new sounds.
  static std::vector<int> Sounds() {
    std::vector<int> out;
    for (const RecordedCall& c : HeadlessSoundLog())
      if (c.op == "StartSoundPlayback") out.push_back(c.handle - kSeBase);
    HeadlessSoundLog().clear();
    return out;
  }
  // A shutter already opened once (its next closing makes a sound).
  C_evSikake* OpenShutter(int type) {
    // Subtype 300 is used for every shutter made here. quietFirstPass 0 lets the first closing
    // play its sound, and counter is zeroed after the binding update so timing counts from the
    // test's first frame.
    auto* g = Spawn(new C_evSikake(type, 300, 0, 0, 100, 200, 100));
    g->quietFirstPass = 0;
    g->Update();  // binds the player
    g->counter = 0;
    return g;
  }
  C_kikuo* player_ = nullptr;
  int savedSe_[kSeCount] = {};
};

// A new shutter starts 80 above its rest height. With no one in its column it drops to rest and
// turns solid within 40 frames; otherwise it goes to state 20 and stays passable. It is silent
// either way.
TEST_F(Shutters, OnEnteringAMapAShutterDropsShutSilentlyUnlessThePlayerStandsInItsColumn) {
  for (bool playerInColumn : {false, true}) {
    SCOPED_TRACE(playerInColumn);
    // x 110 is 10 from the shutter's x of 100, inside its column.
    player_->x = playerInColumn ? 110 : 2000;
    player_->y = playerInColumn ? -1200 : 100;  // far above the doorway still counts
    player_->z = 100;
    auto* g = Spawn(new C_evSikake(1, 0, 0, 0, 100, 200, 100));
    EXPECT_EQ(g->y, g->restY - 80);
    for (int frame = 0; frame < 40; ++frame) g->Update();
    if (playerInColumn) {
      EXPECT_EQ(g->state, 20);
      EXPECT_EQ(g->solid, 0);
    } else {
      EXPECT_EQ(g->state, 0);
      EXPECT_EQ(g->y, g->restY);
      EXPECT_EQ(g->solid, 1);
    }
    EXPECT_EQ(Sounds(), std::vector<int>{});
    g->lifeState = 2;
  }
}

// The test never lowers g_shutterTimer itself, and tickAt stores 300 minus the frame number. So
// ticks come at frames 30 to 210 every 30, then 220 to 300 every 10.
TEST_F(Shutters, ATimerOf300TicksEvery30FramesThenEvery10AndClosesOnTheThirdClearFrame) {
  auto* g = OpenShutter(2);
  g->y = g->restY - 80;
  g->state = 20;
  g_shutterTimer = 300;
  std::vector<int> tickAt;  // timer values at each tick
  int closedAtFrame = -1;
  for (int frame = 1; frame <= 320 && closedAtFrame < 0; ++frame) {
    g->Update();
    for (int s : Sounds()) {
      if (s == kSeFly) tickAt.push_back(300 - frame);
      if (s == kSeShutter) closedAtFrame = frame;
    }
  }
  EXPECT_EQ(tickAt, (std::vector<int>{270, 240, 210, 180, 150, 120, 90, 80, 70, 60, 50, 40, 30, 20, 10, 0}));
  // The last tick at frame 300 is followed by the closing sound at frame 302, leaving state 30.
  EXPECT_EQ(closedAtFrame, 302);
  EXPECT_EQ(g->state, 30);
}

// The player stands 900 further down in y, at the shutter's x and z. With the timer almost out the
// shutter stays open through 500 frames, and it closes within 3 once the player leaves the column.
TEST_F(Shutters, ThePlayerInTheDoorwayHoldsAnOpenShutterAfterTheTimeIsUp) {
  auto* g = OpenShutter(2);
  g->state = 20;
  g_shutterTimer = 1;
  player_->x = g->x;
  player_->y = g->y + 900;
  player_->z = g->z;
  for (int frame = 0; frame < 500; ++frame) g->Update();
  EXPECT_EQ(g->state, 20);
  player_->x = 2000;
  for (int frame = 0; frame < 3; ++frame) g->Update();
  EXPECT_EQ(g->state, 30);
}

// For type 1, a rideState of 20 drops its solidity on one update and fully raises it within ten
// more. It closes on the third update after rideState returns to 0.
TEST_F(Shutters, TheCartGateLiftsForARideAndDropsThreeFramesAfterIt) {
  auto* g = OpenShutter(1);
  for (int frame = 0; frame < 20; ++frame) g->Update();  // closes (no one there)
  ASSERT_EQ(g->state, 0);
  // Drops the sounds of the first closing so only the closing after the ride is checked.
  Sounds();
  player_->rideState = 20;
  g->Update();
  EXPECT_EQ(g->solid, 0);
  for (int frame = 0; frame < 10; ++frame) g->Update();
  EXPECT_EQ(g->state, 20);
  EXPECT_EQ(g->y, g->restY - 80);
  for (int frame = 0; frame < 50; ++frame) g->Update();
  EXPECT_EQ(g->state, 20);  // still riding
  player_->rideState = 0;
  g->Update();
  g->Update();
  EXPECT_EQ(g->state, 20);
  g->Update();
  EXPECT_EQ(g->state, 30);
  EXPECT_EQ(Sounds(), std::vector<int>{kSeShutter});
}

// The switch plays its sound and starts the timed-shutter event on touch, and ignores further
// touches while its state is 20. It returns to state 0 on the 61st update after the timer reaches
// 0.
TEST_F(Shutters, TheTimerSwitchStartsTheOpeningSceneAndIsReleasedAMinuteAfterTheTimeIsUp) {
  auto* sw = Spawn(new C_evSikake(6, 0, 0, 0, 300, 200, 300));
  sw->Update();
  EXPECT_EQ(sw->state, 0);
  player_->x = sw->x;
  player_->y = sw->y;
  player_->z = sw->z;
  sw->Update();
  EXPECT_EQ(Sounds(), std::vector<int>{kSeSwitch});
  EXPECT_EQ(g_eventId, kEventTimedShutter);
  EXPECT_EQ(g_updateMode, 6);
  EXPECT_EQ(sw->state, 20);
  // The test restores play mode and counts the timer down itself, one per update, from 100 to 0.
  g_updateMode = 1;
  g_shutterTimer = 100;
  for (int frame = 0; frame < 100; ++frame) {
    sw->Update();  // touching again does nothing
    --g_shutterTimer;
  }
  EXPECT_EQ(sw->state, 20);
  EXPECT_EQ(Sounds(), std::vector<int>{});
  sw->Update();  // the time is up
  for (int frame = 0; frame < 59; ++frame) sw->Update();
  EXPECT_EQ(sw->state, 20);
  // The 61st update with the timer at 0 releases the switch.
  sw->Update();
  EXPECT_EQ(sw->state, 0);
}

}  // namespace
