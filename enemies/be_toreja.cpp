/*
 * Runs the attacks of both chest halves from one Act. BeginTurn draws a card from a two-card deck
 * and, together with the variant, picks one of four patterns. The pattern sets the axis (x or
 * depth) and how the dash ends: a striking dash runs through the member until it leaves the view
 * or lands a hit, while a jumping dash stops short and jumps onto the member. Each path ends in a
 * bounce or a re-entry, then a 60-frame wait and a walk home. UpdateCell adds cellOffset to every
 * cell.
 */
#include "enemies/be_toreja.h"

#include "battle/b_player.h"
#include "core/assets.h"
#include "core/game_state.h"
#include "core/helpers.h"
#include "core/sound_names.h"
#include "enemies/enemy_family.h"
#include "enemies/enemy_moves.h"
#include "enemies/enemy_stats.h"
#include "ui/efect.h"

namespace {
constexpr int kVariantCellOffset = 14;
constexpr double kWalkSpeed = 5;
constexpr int kWindUpFrames = 60, kRecoverFrames = 60;
constexpr int kDashLimit = 300, kLongDashLimit = 600;
constexpr double kJumpSpeed = -10;

// The four attacks: patterns 1 and 2 dash leftward (x), 3 and 4 toward the
// camera (depth). 1 and 3 strike on the dash, 2 and 4 jump onto the member.
enum Pattern { DashLeft = 1, JumpFromRight = 2, DashForward = 3, JumpFromBehind = 4 };

bool DashesAlongX(int pattern) { return pattern == DashLeft || pattern == JumpFromRight; }
bool StrikesOnTheDash(int pattern) { return pattern == DashLeft || pattern == DashForward; }
}  // namespace

// cellOffset is fixed here: 14 for variant 1 and 0 for any other value.
C_beToreja::C_beToreja(int v) : variant(v), cellOffset(v == 1 ? kVariantCellOffset : 0) {
  ApplyEnemyStats(*this, "beToreja", v);
}

void C_beToreja::BeginTurn() {
  attackTarget = PickTargetMember();
  const int card = DrawFromDeck(patternDeck, this, 2);
  // Card 1 gives JumpFromBehind for variant 0 and DashForward otherwise; any other card gives
  // DashLeft for variant 0 and JumpFromRight otherwise.
  if (card == 1)
    attackPattern = variant == 0 ? JumpFromBehind : DashForward;
  else
    attackPattern = variant == 0 ? DashLeft : JumpFromRight;
}

void C_beToreja::Act() {
  const bool alongX = DashesAlongX(attackPattern);
  const bool strikesOnDash = StrikesOnTheDash(attackPattern);
  // The cells of the side this attack shows: 165.. along x, 162.. in depth.
  const int first = alongX ? 165 : 162;
  const C_bPlayer* m = TargetMemberOf(*this);
  if (actionStep == 0) {
    // Along x it stands 128 right of the member at the member's depth; in depth it stands at the
    // member's x, 72 further back in z, and then dashes toward smaller z.
    SetOffToward(*this, alongX ? m->x + 128 : m->x, alongX ? m->z : m->z + 72);
    actionStep = 10;
  }
  WalkToAim(*this, kWalkSpeed);
  if (actionStep == 20 && !alongX) SetAnimWindow(*this, 162, 164, 20, AnimPingPong);
  PauseAtAim(*this);
  if (actionStep == 30 || actionStep == 40) SetAnimWindow(*this, first, first + 2, 5, AnimPingPong);
  if (actionStep == 30) {
    if (++frameTimer >= kWindUpFrames) {
      walkSteps = 0;
      PlaySe(kSeHammer);
      // Only the striking dashes make the body harmful here; the jump patterns strike later, from
      // above, at step 60.
      if (strikesOnDash) StrikeWithBody(*this, alongX ? FromRight : FromBehind);
      actionStep = 40;
    }
  }
  if (actionStep == 40) {
    if (alongX)
      x -= 3;
    else
      z -= 2;
    ++walkSteps;
    if (alongX)
      ChargeDust(*this);
    else
      ChargeDust(*this, 0.15, 0, -2.0, 0.003, 0.1);  // it runs toward the camera
    if (strikesOnDash) {
      // A striking dash ends when it is more than 100 past the camera's left edge (along x) or has
      // left the bottom of the view (in depth), or after 300 or 600 steps. It then re-enters and
      // skips to the wait at 100. A landed hit goes to the bounce at 80 instead.
      const bool gone = alongX ? g_cameraX > x + 100 || walkSteps > kDashLimit
                               : LeftViewAtBottom(*this) || walkSteps > kLongDashLimit;
      if (gone) {
        hostileBoxesActive = 0;
        frameTimer = 0;
        ReEnter(*this);
        actionStep = 100;
      } else if (attackLanded == 1) {
        actionStep = 80;
      }
    } else if (alongX ? x < m->x + 64 || walkSteps > kDashLimit
                      : z < m->z + 36 || walkSteps > kDashLimit) {
      if (alongX)
        x = m->x + 64;
      else
        z = m->z + 36;
      actionStep = 50;
    }
  }
  if (actionStep == 50) {
    JumpAtTarget(*this, kJumpSpeed);
    walkSteps = 0;
    frameTimer = 0;
    actionStep = 60;
  }
  if (actionStep == 60) {
    SetAnimWindow(*this, first, first, 20, AnimOnce);
    if (WalkTo(aimX, aimZ, moveSpeed)) {
      walkSteps = 0;
      StrikeWithBody(*this, FromAbove);
      actionStep = 70;
    }
  }
  if (actionStep == 70) {
    SetAnimWindow(*this, first, first, 20, AnimOnce);
    ++walkSteps;
    // The fall ends on a hit, on touching the ground or after more than 300 frames, and each of
    // these leads to the bounce.
    if (attackLanded == 1 || IsOnGround() || walkSteps > kDashLimit) actionStep = 80;
  }
  if (actionStep == 80) {
    StartBounce(*this);
    actionStep = 90;
  }
  if (actionStep == 90) {
    SetAnimWindow(*this, first, first, 20, AnimOnce);
    if (alongX)
      x += 2;
    else
      z += 2;
    // Requiring speedY >= 0 ends the bounce only once the body is falling or at rest, not on the
    // frame it leaves the ground.
    if (IsOnGround() && speedY >= 0) {
      frameTimer = 0;
      actionStep = 100;
    }
  }
  if (actionStep == 100 && !alongX) SetAnimWindow(*this, 162, 164, 20, AnimPingPong);
  WaitThenWalkHome(*this, 100, kRecoverFrames, 110);
}

void C_beToreja::SetPose(int pose) {
  switch (pose) {
    case PoseAsleep: SetAnimWindow(*this, 165, 165, 20, AnimOnce); break;
    case PoseHurt: SetAnimWindow(*this, 174, 175, 3, AnimLoop); break;
    case PoseFainted: SetAnimWindow(*this, 174, 174, 20, AnimOnce); break;
    default: SetAnimWindow(*this, 165, 167, 20, AnimPingPong); break;
  }
}

// Both halves share the windows; the second half shows the cells 14 further on.
void C_beToreja::UpdateCell() { image = SheetCell(Sheet::MobEnemy, StepAnimation() + cellOffset); }
