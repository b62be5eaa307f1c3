/*
 * Moves this enemy through a show in Act that never sets a target. It walks to x 256 at the
 * formation's depth and spins through the four cells the constructor stores. After 60 frames of
 * spinning it spawns the white-screen guide and raises its own depth keys to draw over it. It then
 * holds one random pose for 180 frames, takes back its own depth keys and shadow, and walks home.
 * SetPose and UpdateCell use the shared pose table and frame-list cell update.
 */
#include "enemies/be_mosan.h"

#include "battle/battle_setup.h"
#include "core/assets.h"
#include "core/obj.h"
#include "core/sound_names.h"
#include "enemies/b_guide_e.h"
#include "enemies/enemy_family.h"
#include "enemies/enemy_moves.h"
#include "enemies/enemy_stats.h"
#include "platform/platform.h"

namespace {
constexpr int kWhiteScreenGuide = 4;
constexpr int kOverWhiteScreenKey = 1101;  // the white screen is 1102: drawn before him
constexpr double kStageX = 256, kWalkSpeed = 5;
constexpr PoseWindows kPoses = {{327, 327, 20, AnimOnce}, {338, 338, 20, AnimOnce},
                                 {338, 338, 20, AnimOnce}, {326, 328, 20, AnimPingPong}};
}  // namespace

C_beMosan::C_beMosan() {
  ApplyEnemyStats(*this, "beMosan");
  const int spin[] = {324, 333, 330, 327};
  // These four entries are indices 0 to 3 of the frame list that step 20 loops through.
  for (int i = 0; i < 4; ++i) animFrames[i] = spin[i];
}

void C_beMosan::Act() {
  if (actionStep == 0) {
    SetOffToward(*this, kStageX, g_formationCenter[1]);
    actionStep = 10;
  }
  if (actionStep == 10) {
    SetAnimWindow(*this, 326, 328, 5, AnimPingPong);
    if (WalkTo(aimX, aimZ, kWalkSpeed)) {
      frameTimer = 0;
      actionStep = 20;
    }
  }
  if (actionStep == 20) {
    // Loops list entries 0 to 3, so the spin is the four cells stored by the constructor, five
    // frames each.
    SetAnimWindowList(*this, 0, 3, 5, AnimLoop);
    if (++frameTimer >= 60) {
      PlaySe(kSeIce);
      SpawnObject(new C_bGuideE(kWhiteScreenGuide, this, 0, 0), ListEnd::Front);
      // All three keys get the same value so every part of him sorts together. keepDepthKeys holds
      // them until step 40 clears it.
      depthKey = cornerKeyA = cornerKeyB = kOverWhiteScreenKey;
      keepDepthKeys = 1;
      castsShadow = 0;
      frameTimer = 0;
      // poseChoice indexes cells 335 onward: 0 shows 335 and 2 shows 337.
      poseChoice = RandomUpTo(2);
      actionStep = 30;
    }
  }
  // Steps 30 and 40 both show the chosen pose, so it stays on through the 60-frame tail of step
  // 40.
  if (actionStep >= 30 && actionStep <= 40)
    SetAnimWindow(*this, 335 + poseChoice, 335 + poseChoice, 20, AnimOnce);
  if (actionStep == 30 && ++frameTimer >= 180) {
    frameTimer = 0;
    actionStep = 40;
  }
  if (actionStep == 40) {
    // Its own depth and shadow again, once the white screen has gone.
    if (frameTimer == 1) {
      // frameTimer is 0 when step 40 is first entered and is counted up to 1 in that same frame.
      // This restore therefore runs on step 40's second frame, and only once.
      keepDepthKeys = 0;
      castsShadow = 1;
    }
    if (++frameTimer >= 60) {
      StartWalkHome(*this);
      actionStep = 50;
    }
  }
  if (actionStep == 50) WalkHome(*this);
}

void C_beMosan::SetPose(int pose) { SetPoseWindow(*this, pose, kPoses); }

void C_beMosan::UpdateCell() { UpdateCellMobEnemyFrameList(*this); }
