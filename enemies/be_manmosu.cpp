/*
 * Runs the mammoth's action as a step machine stepped once a frame by Act. It aims 72 deeper than
 * its target, walks there, pauses with a spin sound and winds up for 50 frames. It then charges
 * toward the camera one unit a frame, with its hostile boxes on and guarded from behind.
 * ChargeFrameEnd ends the charge in one of two ways: a re-entry goes straight to the 60-frame
 * rest, and a bounce backs the mammoth off two units a frame until it lands. Steps 70 and 80 only
 * pick the walk window, and WalkHomeSteps takes it home.
 */
#include "enemies/be_manmosu.h"

#include "battle/b_player.h"
#include "core/assets.h"
#include "core/screen_coords.h"
#include "core/sound_names.h"
#include "enemies/enemy_family.h"
#include "enemies/enemy_moves.h"
#include "enemies/enemy_stats.h"
#include "platform/platform.h"

namespace {
constexpr double kBehindZ = 72;
constexpr double kWalkSpeed = 5, kChargeStep = 1, kBounceStep = 2;
constexpr double kBelowViewMargin = 40;
constexpr int kChargeLimit = 600;
}  // namespace

C_beManmosu::C_beManmosu() { ApplyEnemyStats(*this, "beManmosu"); }

void C_beManmosu::Act() {
  if (actionStep == 0) {
    const C_bPlayer* m = TargetMemberOf(*this);
    SetOffToward(*this, m->x, m->z + kBehindZ);
    actionStep = 10;
  }
  if (actionStep == 10) SetAnimWindow(*this, 33, 35, 10, AnimPingPong);
  WalkToAim(*this, kWalkSpeed);
  if (actionStep == 20) SetAnimWindow(*this, 30, 32, 10, AnimPingPong);
  if (PauseAtAim(*this)) PlaySe(kSeSpin);
  if (actionStep == 30) {
    SetAnimWindow(*this, 30, 32, 5, AnimPingPong);
    if (++frameTimer >= 50) {
      walkSteps = 0;
      PlaySe(kSeHammer);
      attackDirection = FromBehind;
      hostileBoxesActive = 1;
      frameTimer = 0;
      actionStep = 40;
    }
  }
  if (actionStep == 40) {
    ++walkSteps;
    z -= kChargeStep;
    SetAnimWindow(*this, 30, 32, 5, AnimPingPong);
    ChargeDust(*this, 0.15, 0, -2.0, 0.003, 0.1);
    const SweepEnd end =
        ChargeFrameEnd(*this, ScreenY(y, z) - kBelowViewMargin > kFrameHeight, kChargeLimit);
    if (end == SweepEnd::ReEntered) actionStep = 60;
    if (end == SweepEnd::Bounced) actionStep = 50;
  }
  if (actionStep == 50) {
    SetAnimWindow(*this, 30, 32, 10, AnimPingPong);
    z += kBounceStep;
    if (Landed(*this)) {
      frameTimer = 0;
      actionStep = 60;
    }
  }
  if (actionStep == 60) {
    SetAnimWindow(*this, 30, 32, 10, AnimPingPong);
    if (++frameTimer >= 60) actionStep = 70;
  }
  if (actionStep == 70 || actionStep == 80) SetAnimWindow(*this, 39, 41, 10, AnimPingPong);
  WalkHomeSteps(*this, 70, 80);
}

void C_beManmosu::SetPose(int pose) {
  switch (pose) {
    case PoseAsleep: SetAnimWindow(*this, 34, 34, 20, AnimOnce); break;
    case PoseHurt: SetAnimWindow(*this, 42, 43, 3, AnimLoop); break;
    case PoseFainted: SetAnimWindow(*this, 42, 42, 20, AnimOnce); break;
    default: SetAnimWindow(*this, 33, 35, 20, AnimPingPong); break;
  }
}

void C_beManmosu::UpdateCell() { UpdateCellMobEnemy(*this); }
