/*
 * Runs this enemy's one attack as a per-frame step machine in Act, keyed on actionStep. It walks
 * to a point kStandOffX to the right of its target member, crouches, jumps at the target and
 * strikes from above with a chance to faint it. It then falls to the floor, shakes the screen,
 * rests and walks home. frameTimer and walkSteps are reused as counters by each step, and SetPose
 * only chooses animation windows for the other states.
 */
#include "enemies/be_monorisu.h"

#include "battle/b_player.h"
#include "core/assets.h"
#include "core/scene.h"
#include "core/sound_names.h"
#include "enemies/enemy_family.h"
#include "enemies/enemy_moves.h"
#include "enemies/enemy_stats.h"

namespace {
constexpr double kStandOffX = 96;
constexpr double kWalkSpeed = 5;
constexpr double kJumpSpeed = -13;
constexpr int kJumpDepthBias = -24;
constexpr int kFaintChance = 50;
constexpr int kFallLimit = 300;
constexpr int kCrouchFrames = 30, kLandedFrames = 60;
constexpr int kLandingShakeFrames = 5;
}  // namespace

C_beMonorisu::C_beMonorisu() { ApplyEnemyStats(*this, "beMonrisu"); }

void C_beMonorisu::Act() {
  if (actionStep == 0) {
    const C_bPlayer* m = TargetMemberOf(*this);
    SetOffToward(*this, m->x + kStandOffX, m->z);
    actionStep = 10;
  }
  // Called on every frame; nothing in this method sets steps 20 or 30, so the walk and pause from
  // step 10 up to 30 are left to this helper.
  WalkThenPause(*this, kWalkSpeed);
  if (actionStep == 30) {
    SetAnimWindow(*this, 204, 206, 5, AnimPingPong);
    // The crouch lasts 30 frames, counted from whatever frameTimer the pause left behind.
    if (++frameTimer >= kCrouchFrames) actionStep = 40;
  }
  if (actionStep == 40) {
    JumpAtTarget(*this, kJumpSpeed);
    walkSteps = 0;
    // The negative depth bias holds for the jump, the fall and the rest, and step 80 sets it back
    // to 0 before the walk home.
    depthBias = kJumpDepthBias;
    PlaySe(kSeThrow);
    frameTimer = 0;
    actionStep = 50;
  }
  if (actionStep == 50) {
    // A negative speedY means it is still rising and shows 204; from the top of the arc onward it
    // shows 191.
    const int cell = speedY < 0 ? 204 : 191;
    SetAnimWindow(*this, cell, cell, 20, AnimOnce);
    // The body strike is armed only once the horizontal move to aimX, aimZ arrives. The vertical
    // arc runs on its own meanwhile.
    if (WalkTo(aimX, aimZ, moveSpeed)) {
      walkSteps = 0;
      attackAilment = AilmentFaint;
      attackAilmentChance = kFaintChance;
      StrikeWithBody(*this, FromAbove);
      actionStep = 60;
    }
  }
  if (actionStep == 60) {
    SetAnimWindow(*this, 191, 191, 20, AnimOnce);
    ++walkSteps;
    // It does not bounce off the member: it falls on through to the floor.
    HurtOnce(*this);
    // The 300-frame cap ends the fall even if the floor is never reached, so step 60 cannot run
    // forever.
    if (IsOnGround() || walkSteps > kFallLimit) {
      frameTimer = 0;
      walkSteps = 0;
      PlaySe(kSeQuake);
      // Five frames of shake start in the same frame as the quake sound.
      g_screenShakeFrames = kLandingShakeFrames;
      actionStep = 80;
    }
  }
  if (actionStep == 80) {
    SetAnimWindow(*this, 191, 191, 20, AnimOnce);
    if (++frameTimer >= kLandedFrames) {
      // The bias is cleared before StartWalkHome so the walk home sorts at its normal depth.
      depthBias = 0;
      StartWalkHome(*this);
      actionStep = 90;
    }
  }
  if (actionStep == 90) WalkHome(*this);
}

void C_beMonorisu::SetPose(int pose) {
  switch (pose) {
    case PoseAsleep: SetAnimWindow(*this, 205, 205, 20, AnimOnce); break;
    case PoseHurt:
    case PoseFainted: SetAnimWindow(*this, 190, 190, 20, AnimOnce); break;
    default: SetAnimWindow(*this, 204, 206, 20, AnimPingPong); break;
  }
}

void C_beMonorisu::UpdateCell() { UpdateCellMobEnemy(*this); }
