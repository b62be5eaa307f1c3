// Camera pan and shake, the field player placeholder, and idle wandering.
#include <gtest/gtest.h>

#include <cfloat>
#include <vector>

#include "core/game_state.h"
#include "core/obj.h"
#include "core/scene.h"
#include "field/map.h"
#include "field/map_info.h"
#include "support/game_fixture.h"
#include "platform/headless.h"

namespace {

class CameraTest : public GameFixture {};

// Going by these tests, the second argument picks the axis (1 moves y, 0 moves x) and the third
// chooses decay (1) or a steady amplitude (0). Here the amplitude of 3 on y shrinks by one per
// cycle: +3 and -3 for two frames each, then 2, then 1.
TEST_F(CameraTest, ADecayingShakeAlternatesEveryTwoFramesAndSettles) {
  g_cameraX = 5;
  g_cameraY = 100;
  C_Rchara actor;
  actor.StartCameraShake(3, 1, 1);
  std::vector<double> ys;
  // 28 frames is twice the 14 compared, so the frames after settling are checked through the final
  // value.
  for (int i = 0; i < 28; i += 1) {
    actor.StepCameraShake();
    ys.push_back(g_cameraY);
  }
  // The last -1 holds one frame: the spent amplitude puts the origin back next.
  const std::vector<double> expected = {103, 103, 97, 97, 102, 102, 98, 98, 101, 101, 99, 100, 100, 100};
  EXPECT_EQ(std::vector<double>(ys.begin(), ys.begin() + 14), expected);
  EXPECT_EQ(ys.back(), 100);
  // Only the chosen axis moves; x keeps its 5.
  EXPECT_EQ(g_cameraX, 5);
}

// Starting at -2, the first half moves x down to 3 and the second half up to 7.
TEST_F(CameraTest, ADecayingShakeWithANegativeAmplitudeAlsoComesToRest) {
  g_cameraX = 5;
  C_Rchara actor;
  actor.StartCameraShake(-2, 0, 1);
  std::vector<double> xs;
  for (int i = 0; i < 8; ++i) {
    actor.StepCameraShake();
    xs.push_back(g_cameraX);
  }
  // One cycle (its second half held one frame, as with any spent amplitude),
  // then the amplitude is 0 and the origin holds.
  EXPECT_EQ(xs, (std::vector<double>{3, 3, 7, 5, 5, 5, 5, 5}));
  // The amplitude field itself ends at exactly 0 rather than past it.
  EXPECT_EQ(actor.shakeAmplitude, 0);
}

// With no decay, the ±2 cycle of four frames repeats unchanged through all three cycles.
TEST_F(CameraTest, ASteadyShakeKeepsItsAmplitude) {
  g_cameraX = 50;
  C_Rchara actor;
  actor.StartCameraShake(2, 0, 0);
  std::vector<double> xs;
  for (int i = 0; i < 12; ++i) {
    actor.StepCameraShake();
    xs.push_back(g_cameraX);
  }
  EXPECT_EQ(xs, (std::vector<double>{52, 52, 48, 48, 52, 52, 48, 48, 52, 52, 48, 48}));
}

// maxSteps counts calls, including the one that returns true, and allows at most frames + 1. A pan
// to the camera's own position must finish on the first call, even with 10 frames set.
TEST_F(CameraTest, PansArriveSnappedOnTheirTarget) {
  struct Case {
    const char* what;
    int frames;
    double tx, ty, tz;
    int maxSteps;
  } cases[] = {
      {"zero frames act as one", 0, 30, 0, 40, 1},
      {"to its own position", 10, 0, 0, 0, 1},
      {"an ordinary pan", 10, 300, -60, 400, 11},
      {"straight up", 4, 0, -100, 0, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g_cameraX = g_cameraY = g_cameraZ = 0;
    C_Rchara actor;
    actor.StartCameraPan(c.frames, c.tx, c.ty, c.tz);
    int steps = 0;
    while (!actor.StepCameraPan() && steps < 100) ++steps;
    EXPECT_LE(steps + 1, c.maxSteps);
    // Exact equality requires the pan to land on its target with no floating-point remainder.
    EXPECT_EQ(g_cameraX, c.tx);
    EXPECT_EQ(g_cameraY, c.ty);
    EXPECT_EQ(g_cameraZ, c.tz);
  }
}

TEST_F(CameraTest, APanThatCannotArriveSnapsAfterTwiceItsFramesOfSteps) {
  g_cameraX = g_cameraY = g_cameraZ = 0;
  C_Rchara actor;
  actor.StartCameraPan(3, 1000, 0, 0);
  actor.panSpeed = 1;  // far too slow to get there
  // calls starts at 1 so it also counts the final call, which returns true.
  int calls = 1;
  while (!actor.StepCameraPan()) ++calls;
  EXPECT_EQ(calls, 2 * 3 + 2);  // 2 x frames + 1 steps, then the snap
  // Eight calls at 1 per step come nowhere near 1000, so reaching it can only come from the snap.
  EXPECT_EQ(g_cameraX, 1000);
}

// With no field player, the fallback's x of -DBL_MAX keeps it away from any box, so none of the
// three axis tests may report an overlap.
TEST_F(CameraTest, WithoutAFieldPlayerThePlaceholderNeverOverlaps) {
  g_fieldPlayer = nullptr;
  C_chara* p = FieldPlayerOrFallback();
  ASSERT_EQ(p, g_fieldPlayerFallback);
  EXPECT_EQ(p->x, -DBL_MAX);
  C_Rchara actor;
  actor.x = actor.y = actor.z = 0;
  actor.halfX = actor.halfY = actor.halfZ = 10;
  EXPECT_EQ(actor.PlayerOverlapsX() + actor.PlayerOverlapsY() + actor.PlayerOverlapsZ(), 0);

  C_chara player;
  player.x = 17;  // its left edge 12 against the actor's shrunk right edge 8
  player.halfX = 5;
  player.y = player.z = 0;
  g_fieldPlayer = &player;
  EXPECT_EQ(actor.PlayerOverlapsX(), 0);
  // At x 13 the player's left edge is 8, level with the actor's shrunk edge, and a shared edge
  // counts as overlap.
  player.x = 13;  // touching
  EXPECT_EQ(actor.PlayerOverlapsX(), 1);
  EXPECT_EQ(actor.PlayerOverlapsY(), 1);
  // The pointer is cleared before player goes out of scope, so later code never reaches a dead
  // object.
  g_fieldPlayer = nullptr;
}

// An actor on map 1 (10 x 20 x 5) at column 3, level 2.
class WanderTest : public GameFixture {
 protected:
  // x 112 and z 60 are the centres of column 3 and level 2, given 32-pixel columns and 24-pixel
  // levels.
  void SetUp() override {
    GameFixture::SetUp();
    g_currentMap = 1;
    MapInfoRecord& r = g_mapInfoTable[1];
    r.sizeX = 10;
    r.sizeY = 20;
    r.sizeZ = 5;
    actor.x = 3 * 32 + 16;
    actor.y = 100;
    actor.z = 2 * 24 + 12;
    actor.halfX = actor.halfZ = 10;
    actor.halfY = 10;
    actor.idlePeriod = 1;
    actor.stepSpeed = 4;
  }
  // Every cell of the 10 x 5 grid at y 100 is set back to -1, -1, so a solid cell placed by one
  // test does not carry over. The +1 puts each point inside its cell.
  void TearDown() override {
    for (int x = 0; x < 10; ++x)
      for (int z = 0; z < 5; ++z) g_map.SetCellAt(x * 32 + 1, 100, z * 24 + 1, -1, -1);
    g_fieldPlayer = nullptr;
    GameFixture::TearDown();
  }
  C_Rchara actor;
};

TEST_F(WanderTest, AFirstStepIntoASolidCellStaysHome) {
  g_map.SetCellAt(4 * 32 + 1, 100, 2 * 24 + 1, 0, 0);  // solid to the right
  // start, idle ends (0 = choose), direction +1 (0), axis x (0).
  ForceRandomResults({0, 0, 0});
  // The three steps use the three forced results. The refused step must leave the actor idle at
  // home, with no offset, no movement and its idle counter reset.
  for (int i = 0; i < 3; ++i) actor.WanderStep();
  EXPECT_EQ(actor.wanderState, 0);
  EXPECT_EQ(actor.cellOffsetX, 0);
  EXPECT_EQ(actor.x, 3 * 32 + 16);
  EXPECT_EQ(actor.idleCounter, 0);
}

TEST_F(WanderTest, AnActorNeverStraysMoreThanOneCellFromHome) {
  // Always the same choice: +1 along x. The second step would reach offset 2.
  SeedRandom(7);
  std::vector<int> zeros(200, 0);
  ForceRandomResults(zeros);
  double furthest = 0;
  for (int i = 0; i < 150; ++i) {
    actor.WanderStep();
    // The distance is measured from wanderHomeX, so a cap of one 32-pixel column shows the actor
    // never reached offset 2.
    furthest = std::max(furthest, std::abs(actor.x - actor.wanderHomeX));
    EXPECT_GE(actor.cellOffsetX, -1);
    EXPECT_LE(actor.cellOffsetX, 1);
  }
  EXPECT_EQ(furthest, 32);
  EXPECT_EQ(actor.wanderFacing == 1 || actor.wanderFacing == 3, true);
}

TEST_F(WanderTest, ASolidActorWaitsForThePlayerANonSolidOneWalksThrough) {
  // A fresh actor is built on each pass, copying the fixture actor's position, so both passes
  // start from the same state.
  for (int solid : {1, 0}) {
    SCOPED_TRACE(solid);
    C_chara player;
    // The player's left edge starts 2 pixels past the actor's right edge, so 4-pixel steps to the
    // right run into it.
    player.x = actor.x + 22;  // in the way to the right
    player.y = actor.y;
    player.z = actor.z;
    player.halfX = player.halfY = player.halfZ = 10;
    g_fieldPlayer = &player;
    C_Rchara a;
    a.x = actor.x;
    a.y = actor.y;
    a.z = actor.z;
    a.halfX = a.halfY = a.halfZ = 10;
    a.idlePeriod = 1;
    a.stepSpeed = 4;
    a.solid = solid;
    ForceRandomResults({0, 0, 0});
    for (int i = 0; i < 10; ++i) a.WanderStep();
    if (solid) {
      // Blocked, the solid actor ends in state 25. One step after the player moves to x 1000, it
      // is in state 20.
      EXPECT_EQ(a.wanderState, 25);
      player.x = 1000;  // the player leaves
      a.WanderStep();
      EXPECT_EQ(a.wanderState, 20);
    } else {
      EXPECT_NE(a.wanderState, 25);
      EXPECT_GT(a.x, actor.x);
    }
    g_fieldPlayer = nullptr;
  }
}

}  // namespace
