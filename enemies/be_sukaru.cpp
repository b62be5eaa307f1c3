/*
 * Runs the skull's action: it walks to a spot 45 pixels right of its target in the target's row.
 * It strikes two poses with a sound each, then turns and walks home. No strike or hit box is set
 * anywhere in this code.
 */
#include "enemies/be_sukaru.h"

#include "battle/b_player.h"
#include "core/assets.h"
#include "core/sound_names.h"
#include "enemies/enemy_family.h"
#include "enemies/enemy_moves.h"
#include "enemies/enemy_stats.h"

namespace {
constexpr double kStandOffX = 45;  // stands to the member's right
constexpr double kWalkSpeed = 8;
constexpr int kFirstPoseFrames = 20, kSecondPoseFrames = 60;
constexpr int kPoseDepthBias = -24;  // in front of the member while posing
}  // namespace

C_beSukaru::C_beSukaru() { ApplyEnemyStats(*this, "beSukaru"); }

void C_beSukaru::Act() {
  if (actionStep == 0) {
    const C_bPlayer* m = TargetMemberOf(*this);
    SetOffToward(*this, m->x + kStandOffX, m->z);
    actionStep = 10;
  }
  if (actionStep == 10) SetAnimWindow(*this, 114, 116, 6, AnimPingPong);
  // Steps 10 to 20 are left to WalkToAim, and the punch sound plays on the frame it reports
  // arrival.
  if (WalkToAim(*this, kWalkSpeed)) PlaySe(kSePunch);
  if (actionStep == 20) {
    SetAnimWindow(*this, 123, 123, 20, AnimOnce);
    if (++frameTimer >= kFirstPoseFrames) {
      frameTimer = 0;
      // From the second pose on it is drawn in front of the member it stands beside.
      depthBias = kPoseDepthBias;
      PlaySe(kSeDodge);
      actionStep = 50;
    }
  }
  if (actionStep == 50) {
    SetAnimWindow(*this, 124, 124, 20, AnimOnce);
    // HoldThenTurnHome holds the second pose and leads on to step 60, where it walks home.
    HoldThenTurnHome(*this, kSecondPoseFrames, 60);
  }
  if (actionStep == 60) {
    SetAnimWindow(*this, 120, 122, 6, AnimPingPong);
    WalkHome(*this);
  }
}

void C_beSukaru::SetPose(int pose) {
  switch (pose) {
    case PoseAsleep: SetAnimWindow(*this, 115, 115, 20, AnimOnce); break;
    case PoseHurt: SetAnimWindow(*this, 125, 126, 3, AnimLoop); break;
    case PoseFainted: SetAnimWindow(*this, 125, 125, 20, AnimOnce); break;
    default: SetAnimWindow(*this, 114, 116, 12, AnimPingPong); break;
  }
}

void C_beSukaru::UpdateCell() { UpdateCellMobEnemy(*this); }
