/*
 * Runs the leaping enemy's one attack as a step machine over actionStep, moving on once per call
 * to Act. It saves its home and crouches for 30 frames, then leaps in an arc to kStandOff right of
 * the target member at that member's depth. It waits 50 frames, strikes from the right, holds for
 * 90 frames and walks home through steps 60 and 70.
 */
#include "enemies/be_tobi.h"

#include "battle/b_player.h"
#include "core/assets.h"
#include "core/helpers.h"
#include "core/sound_names.h"
#include "enemies/enemy_family.h"
#include "enemies/enemy_moves.h"
#include "enemies/enemy_stats.h"

namespace {
// Measured from the member's right edge (x + halfX), so the landing point clears the member's body
// whatever its width.
constexpr double kStandOff = 40;  // beyond the member's right side
constexpr double kLeapGravity = 1.0, kLeapSpeed = -18;
constexpr int kInFront = -24;     // drawn in front of the member
}  // namespace

C_beTobi::C_beTobi() { ApplyEnemyStats(*this, "beTobi"); }

void C_beTobi::Act() {
  if (actionStep == 0) {
    homeX = x;
    homeZ = z;
    actionStep = 10;
  }
  if (actionStep == 10) {
    SetAnimWindow(*this, 348, 348, 20, AnimOnce);
    if (++frameTimer >= 30) actionStep = 20;
  }
  if (actionStep == 20) {
    const C_bPlayer* m = TargetMemberOf(*this);
    aimX = m->x + m->halfX + kStandOff;
    aimY = y;
    aimZ = m->z;
    HeadToward(*this, aimX, aimZ);
    gravity = kLeapGravity;
    speedY = kLeapSpeed;
    // The arc's height comes from gravity; the walk covers the distance in
    // the time of the flight.
    moveSpeed = CalcSpdForVy(x, aimX, y, aimY, z, aimZ, kLeapGravity, this);
    walkSteps = 0;
    // The negative bias stays set through the leap, wait and strike, and is cleared only once the
    // walk home is done.
    depthBias = kInFront;
    PlaySe(kSeEnemyJump);
    actionStep = 30;
  }
  if (actionStep == 30) {
    SetAnimWindow(*this, 334, 334, 20, AnimOnce);
    // The leap counts as landed when the walk reaches the aim point, not when the body touches the
    // ground.
    if (WalkTo(aimX, aimZ, moveSpeed)) {
      frameTimer = 0;
      actionStep = 40;
    }
  }
  if (actionStep == 40) {
    SetAnimWindow(*this, 334, 334, 20, AnimOnce);
    if (++frameTimer >= 50) {
      frameTimer = 0;
      PlaySe(kSeHammer);
      attackDirection = FromRight;
      StrikeAtTarget(*this, 8);
      actionStep = 50;
    }
  }
  if (actionStep == 50) {
    SetAnimWindow(*this, 335, 335, 20, AnimOnce);
    if (++frameTimer >= 90) actionStep = 60;
  }
  // When the walk home reports done, the draw order and gravity changed for the leap are restored;
  // gravity goes back to 0.5, not to kLeapGravity.
  if (WalkHomeSteps(*this, 60, 70)) {
    depthBias = 0;
    gravity = 0.5;
  }
}

void C_beTobi::SetPose(int pose) {
  SetPoseWindow(*this, pose,
                {{340, 340, 20, AnimOnce}, {332, 333, 3, AnimLoop}, {332, 332, 20, AnimOnce},
                 {339, 341, 20, AnimPingPong}});
}

void C_beTobi::UpdateCell() { UpdateCellMobEnemy2(*this); }
