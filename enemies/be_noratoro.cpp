/*
 * Runs a mine-cart attack on rails. BeginTurn picks a target by formation and a route, and Act
 * rolls off the right of the view. It lays rail effects through LayRails, sets its depth and
 * attack direction, then runs back along the rails with its body hostile. The straight route
 * crosses the target's row and leaves on the left. The back route runs along kBackDepth to the
 * target's saved x and then comes down in depth until it leaves the bottom of the view.
 * railHoldFrames and savedMemberX carry values from the laying frame to the run.
 */
#include "enemies/be_noratoro.h"

#include "battle/b_player.h"
#include "core/assets.h"
#include "core/game_state.h"
#include "core/helpers.h"
#include "core/sound_names.h"
#include "enemies/enemy_family.h"
#include "enemies/enemy_moves.h"
#include "enemies/enemy_stats.h"
#include "platform/platform.h"
#include "ui/efect.h"

namespace {
enum RailShape { RailAlongX = 0, RailCorner = 1, RailAlongDepth = 2 };
enum Route { RouteStraight = 0, RouteAlongTheBack = 1 };
constexpr double kCartSpeed = 5;
constexpr double kBackDepth = 216;
constexpr int kRunLimit = 300;
constexpr int kLayFrame = 30, kStartFrame = 120, kOutOfViewFrames = 60;
constexpr int kStraightHoldFrames = 200, kCornerHoldFrames = 240;
}  // namespace

C_beNoratoro::C_beNoratoro() { ApplyEnemyStats(*this, "beNoratoro"); }

void C_beNoratoro::BeginTurn() {
  attackTarget = PickTargetMemberByFormation();
  // Straight is the default, and a back-row target returns before the random draw below.
  actionVariant = RouteStraight;
  // A target in the back row (positions 2 and 3) is always run at straight.
  const int position = TargetBattlePosition(*this);
  if (position == 2 || position == 3) return;
  // RandomUpTo(1) chooses between the straight route and the back route for front-row targets.
  actionVariant = RandomUpTo(1);
}

void C_beNoratoro::LayRails(int layout) {
  const C_bPlayer* m = TargetMemberOf(*this);
  // Every piece sits at the cart's own ground height, read once.
  const double floorY = groundY;
  auto piece = [&](int shape, double px, double pz) {
    SpawnObject(new C_efect(kEfectRail, shape, railHoldFrames, 0, 0, px, floorY, pz, 0, 0, 0, 0, 0),
                ListEnd::Front);
  };
  if (layout == 0) {
    railHoldFrames = kStraightHoldFrames;
    // These four x values are fixed, spaced 128 apart, and are not moved with the camera; only the
    // depth follows the target.
    for (double px : {64.0, 192.0, 320.0, 448.0}) piece(RailAlongX, px, m->z);
    return;
  }
  railHoldFrames = kCornerHoldFrames;
  const double mx = m->x;
  // Only layout 2 adds a fifth piece 512 right of the target, ahead of the other three.
  if (layout == 2) piece(RailAlongX, mx + 512, kBackDepth);
  // The straight pieces lead in from the right at kBackDepth to the corner at the target's x. The
  // two depth pieces at 88 and -40 then run the line toward the camera.
  for (double dx : {384.0, 256.0, 128.0}) piece(RailAlongX, mx + dx, kBackDepth);
  piece(RailCorner, mx, kBackDepth);
  piece(RailAlongDepth, mx, 88);
  piece(RailAlongDepth, mx, -40);
}

void C_beNoratoro::Act() {
  if (actionStep == 0) {
    homeX = x;
    homeZ = z;
    actionStep = 10;
  }
  if (actionStep == 10) {
    x += kCartSpeed;
    ++walkSteps;
    // It is off the view once its left side passes the right edge, with a 300-frame cap. It then
    // waits at camera x plus 544.
    if (x - 32 > g_cameraX + kFrameWidth || walkSteps > kRunLimit) {
      x = g_cameraX + 544;
      actionStep = 20;
    }
  }
  if (actionStep == 20) {
    if (++frameTimer == kLayFrame) {
      const C_bPlayer* m = TargetMemberOf(*this);
      savedMemberX = m->x;
      const int position = TargetBattlePosition(*this);
      int layout = 0;
      // Both back-route cases ride at kBackDepth and hit from behind. A target at position 1 gets
      // layout 2 with the extra piece, and the others get layout 1.
      if (actionVariant == RouteAlongTheBack && position != 1) {
        attackDirection = FromBehind;
        z = kBackDepth;
        layout = 1;
      } else if (actionVariant == RouteAlongTheBack) {
        attackDirection = FromBehind;
        z = kBackDepth;
        layout = 2;
      } else {
        attackDirection = FromRight;
        // The straight route takes the target's depth at the moment the rails are laid.
        z = m->z;
      }
      LayRails(layout);
      // From here its body may hit any member on the rails.
      attackTarget = 99;
    }
    // The run starts 90 frames after the rails appear, at frame 120 of step 20.
    if (frameTimer >= kStartFrame) {
      frameTimer = 0;
      walkSteps = 0;
      PlaySe(kSeHammer);
      hostileBoxesActive = 1;
      actionStep = 30;
    }
  }
  if (actionStep == 30) {
    SetAnimWindow(*this, 154, 155, 5, AnimLoop);
    x -= kCartSpeed;
    ++walkSteps;
    if (actionVariant == RouteAlongTheBack) {
      // The turn is snapped to savedMemberX, where the corner piece was laid, so the leg in depth
      // follows the rails even after overshooting by up to 5.
      if (x < savedMemberX || walkSteps > kRunLimit) {
        walkSteps = 0;
        x = savedMemberX;
        actionStep = 40;
      }
    } else if (x + 32 < g_cameraX || walkSteps > kRunLimit) {
      frameTimer = 0;
      x = g_cameraX - 32;
      actionStep = 50;
    }
  }
  if (actionStep == 40) {
    SetAnimWindow(*this, 156, 157, 5, AnimLoop);
    // Depth falls each frame, carrying it down the depth rails until it leaves the view at the
    // bottom.
    z -= kCartSpeed;
    ++walkSteps;
    if (LeftViewAtBottom(*this) || walkSteps > kRunLimit) {
      frameTimer = 0;
      actionStep = 50;
    }
  }
  if (actionStep == 50) {
    if (++frameTimer >= kOutOfViewFrames) {
      // Hostile boxes stay on through the 60 frames out of view and are turned off just before it
      // comes back.
      hostileBoxesActive = 0;
      ReEnter(*this);
      StartWalkHome(*this);
      actionStep = 60;
    }
  }
  if (actionStep == 60) WalkHome(*this);
}

void C_beNoratoro::SetPose(int pose) {
  switch (pose) {
    case PoseAsleep: SetAnimWindow(*this, 154, 154, 20, AnimOnce); break;
    case PoseHurt: SetAnimWindow(*this, 153, 154, 3, AnimLoop); break;
    case PoseFainted: SetAnimWindow(*this, 153, 153, 20, AnimOnce); break;
    default: SetAnimWindow(*this, 154, 155, 20, AnimPingPong); break;
  }
}

void C_beNoratoro::UpdateCell() { UpdateCellMobEnemy(*this); }
