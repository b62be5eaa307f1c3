// The controller's own per-frame services: the formation rotation, the
// screen shake and the interface fade.
#include <gtest/gtest.h>

#include <vector>

#include "battle/battle_globals.h"
#include "battle_fixture.h"
#include "core/game_state.h"
#include "core/scene.h"

namespace {

// Uses BattleFixture unchanged.
class Controller : public BattleFixture {};

// Members stand at 0, 1 and 3. Turning +1 moves each one along those places while skipping 2: 0
// goes to 3, 1 to 0 and 3 to 1. Every character is put in state 300, including the members who
// have acted.
TEST_F(Controller, RotationSkipsPausedPlacesAndRefusesMembersWhoCannotAct) {
  MakeBattle({0, 1, 2}, {4});  // positions 0, 1, 3; the paused character 3 holds 2
  member[0]->hasActed = 1;
  member[2]->hasActed = 1;
  master->RotateFormation(+1);
  EXPECT_EQ(member[0]->formationTarget, 3);
  EXPECT_EQ(member[1]->formationTarget, 0);
  EXPECT_EQ(member[2]->formationTarget, 1);
  EXPECT_EQ(member[3]->formationTarget, 2) << "the paused character keeps its place";
  for (int c = 0; c < 4; ++c) EXPECT_EQ(member[c]->battleState, 300) << c;
  EXPECT_EQ(member[1]->rotationDirection, 1);
}

// With every member already acted, the states stay at 200.
TEST_F(Controller, NoRotationWhenNobodyCanAct) {
  MakeBattle({0, 1}, {4});
  member[0]->hasActed = member[1]->hasActed = 1;
  master->RotateFormation(-1);
  EXPECT_EQ(member[0]->battleState, 200);
  EXPECT_EQ(member[1]->battleState, 200);
}

// Shake −6 moves the camera to −6, then +6, −5 and so on. Each value after the first holds for two
// frames and the size drops by one per sign pair, reaching 0 after 24 frames. Defeat step 2 keeps
// other code off the camera.
TEST_F(Controller, TheScreenShakeAlternatesAndDies) {
  MakeBattle({0}, {4});
  master->phase = PhaseDefeat;  // a phase that leaves the camera alone
  master->defeatStep = 2;
  g_screenShakeFrames = -6;
  std::vector<int> cameraY;
  for (int i = 0; i < 30 && g_screenShakeFrames != 0; ++i) {
    Step();
    cameraY.push_back(static_cast<int>(g_cameraY));
  }
  EXPECT_EQ(cameraY, (std::vector<int>{-6, 6, 6, -5, -5, 5, 5, -4, -4, 4, 4, -3, -3, 3, 3, -2, -2, 2,
                                       2, -1, -1, 1, 1, 0}));
  Step();
  EXPECT_EQ(g_cameraY, 0);
}

// The fade moves 5 a frame: 255 / 51 = 5. It reaches 0 after 52 frames in all, with fadeStep 2.
// Clearing the flag brings alpha back to 255 and fadeStep back to 0 in the same 52 frames.
TEST_F(Controller, TheInterfaceFadesWithTheWholeScreenSkill) {
  MakeBattle({0}, {4});
  master->phase = PhaseDefeat;
  master->defeatStep = 2;
  g_battleUiHidden = 1;
  StepFrames(1);
  EXPECT_EQ(master->fadeAlpha, 255);
  StepFrames(51);
  EXPECT_EQ(master->fadeAlpha, 0);
  EXPECT_EQ(master->fadeStep, 2);
  g_battleUiHidden = 0;
  StepFrames(52);
  EXPECT_EQ(master->fadeAlpha, 255);
  EXPECT_EQ(master->fadeStep, 0);
}

}  // namespace
