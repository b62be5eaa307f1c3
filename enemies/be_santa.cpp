/*
 * Runs the dark Santa's single attack as steps, advanced once per Act call. It walks to a spot 45
 * to the right of its target and holds two 30-frame wind-up poses, with a punch sound at each
 * change. It then spawns a hit object coming from the right at the member's position. It holds a
 * follow-through pose and walks home.
 */
#include "enemies/be_santa.h"

#include "battle/b_player.h"
#include "core/assets.h"
#include "core/obj.h"
#include "core/sound_names.h"
#include "enemies/be_atari.h"
#include "enemies/enemy_family.h"
#include "enemies/enemy_moves.h"
#include "enemies/enemy_stats.h"

namespace {
constexpr int kWindUpFrames = 30;
constexpr int kFollowThroughFrames = 100;
constexpr double kStandOffX = 45;  // stands to the member's right
constexpr double kWalkSpeed = 5;
constexpr int kStrikeDepthBias = -24;  // in front of the member while striking
}  // namespace

C_beSanta::C_beSanta() { ApplyEnemyStats(*this, "beSanta"); }

// Each step runs in the frame the one before it hands over.
void C_beSanta::Act() {
  if (actionStep == 0) {
    const C_bPlayer* m = TargetMemberOf(*this);
    SetOffToward(*this, m->x + kStandOffX, m->z);
    actionStep = 10;
  }
  if (actionStep == 10 || actionStep == 20) SetAnimWindow(*this, 380, 382, 6, AnimPingPong);
  // These two run every frame whatever the step; a true result from PauseAtAim plays the first
  // punch sound.
  WalkToAim(*this, kWalkSpeed);
  if (PauseAtAim(*this)) PlaySe(kSePunch);
  if (actionStep == 30) {
    SetAnimWindow(*this, 385, 385, 20, AnimOnce);
    if (++frameTimer >= kWindUpFrames) {
      PlaySe(kSePunch);
      frameTimer = 0;
      actionStep = 40;
    }
  }
  if (actionStep == 40) {
    SetAnimWindow(*this, 386, 386, 20, AnimOnce);
    if (++frameTimer >= kWindUpFrames) {
      PlaySe(kSePunch);
      // The bias of -24 draws it in front of the member from the strike onward.
      depthBias = kStrikeDepthBias;
      const C_bPlayer* m = TargetMemberOf(*this);
      // The hit object takes the member's position, the target index, three 8s and this enemy's
      // stats.
      SpawnObject(new C_beAtari(FromRight, attackTarget, m->x, m->y, m->z, 8, 8, 8, stats),
                  ListEnd::Front);
      frameTimer = 0;
      actionStep = 50;
    }
  }
  if (actionStep == 50) {
    SetAnimWindow(*this, 387, 387, 20, AnimOnce);
    // The follow-through pose holds for 100 frames, then the action goes on to step 60.
    HoldThenTurnHome(*this, kFollowThroughFrames, 60);
  }
  if (actionStep == 60) {
    SetAnimWindow(*this, 380, 382, 6, AnimPingPong);
    WalkHome(*this);
  }
}

void C_beSanta::SetPose(int pose) {
  switch (pose) {
    case PoseAsleep: SetAnimWindow(*this, 381, 381, 20, AnimOnce); break;
    case PoseHurt: SetAnimWindow(*this, 383, 384, 3, AnimLoop); break;
    case PoseFainted: SetAnimWindow(*this, 383, 383, 20, AnimOnce); break;
    default: SetAnimWindow(*this, 380, 382, 12, AnimPingPong); break;
  }
}

void C_beSanta::UpdateCell() { UpdateCellSmallEnemy(*this); }
