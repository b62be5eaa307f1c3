/*
 * Runs this enemy's sweeping attack through actionStep in Act. It reads its target's position
 * class, computes the party-area corners and floats to one corner. It winds up over two 60-frame
 * steps and body-strikes. The strike direction then picks the sweep's axis: FromFront moves it
 * toward larger z and FromRight toward smaller x. A landed hit makes it bounce back along the same
 * axis. Either way it ends at step 70 and walks home after 60 frames.
 */
#include "enemies/be_obake.h"

#include "core/assets.h"
#include "core/game_state.h"
#include "core/sound_names.h"
#include "enemies/enemy_family.h"
#include "enemies/enemy_moves.h"
#include "enemies/enemy_stats.h"

namespace {
constexpr double kFloatSpeed = 5;
constexpr double kSweepSpeed = 2;
constexpr int kSweepLimit = 600;
constexpr int kWindUpFrames = 60, kRecoverFrames = 60;

// Targets at positions 0 and 2 are swept toward the back, the others to the left.
bool SweepsToTheBack(int positionClass) { return positionClass == 0 || positionClass == 2; }
}  // namespace

C_beObake::C_beObake() { ApplyEnemyStats(*this, "beObake"); }

void C_beObake::Act() {
  if (actionStep == 0) {
    positionClass = PositionClassOf(*this);
    ComputePartyAreaCorners();
    // Positions 0 and 1 start from corner 1, position 3 from corner 0, and position 2 from corner
    // 2.
    const int corner = positionClass <= 1 ? 1 : positionClass == 3 ? 0 : 2;
    SetOffToward(*this, partyAreaCorners[corner][0], partyAreaCorners[corner][1]);
    actionStep = 10;
  }
  WalkThenPause(*this, kFloatSpeed);
  if (actionStep == 30) {
    ++frameTimer;
    // The looping wind-up is shown only for the sweeps toward the back; the leftward sweep holds
    // one cell.
    if (SweepsToTheBack(positionClass))
      SetAnimWindow(*this, 94, 95, 5, AnimLoop);
    else
      SetAnimWindow(*this, 94, 94, 20, AnimOnce);
    if (frameTimer >= kWindUpFrames) {
      frameTimer = 0;
      actionStep = 40;
    }
  }
  if (actionStep >= 40 && actionStep <= 60) SetAnimWindow(*this, 91, 93, 5, AnimPingPong);
  if (actionStep == 40) {
    if (++frameTimer >= kWindUpFrames) {
      frameTimer = 0;
      PlaySe(kSeHammer);
      walkSteps = 0;
      // attackDirection doubles as the record of which axis step 50 moves along, so the strike
      // direction and the sweep stay matched.
      StrikeWithBody(*this, SweepsToTheBack(positionClass) ? FromFront : FromRight);
      actionStep = 50;
    }
  }
  if (actionStep == 50) {
    ++walkSteps;
    if (attackDirection == FromFront)
      z += kSweepSpeed;
    else
      x -= kSweepSpeed;
    // A sweep ends at the top of the view, at 32 past the camera's left edge, or after 600 frames.
    // The hit boxes go off with the re-entry.
    if (LeftViewAtTop(*this) || g_cameraX > x + 32 || walkSteps > kSweepLimit) {
      ReEnter(*this);
      frameTimer = 0;
      hostileBoxesActive = 0;
      actionStep = 70;
    } else if (attackLanded == 1) {
      StartBounce(*this);
      actionStep = 60;
    }
  }
  if (actionStep == 60) {
    // The bounce reverses the sweep's axis at the same speed until it has landed.
    if (attackDirection == FromFront)
      z -= kSweepSpeed;
    else
      x += kSweepSpeed;
    // Testing speedY as well keeps the bounce's first frame, still on the ground but rising, from
    // ending it at once.
    if (IsOnGround() && speedY >= 0) {
      frameTimer = 0;
      actionStep = 70;
    }
  }
  // Step 70 holds 60 frames and then hands over to the walk home at step 80.
  WaitThenWalkHome(*this, 70, kRecoverFrames, 80);
}

void C_beObake::SetPose(int pose) {
  switch (pose) {
    case PoseAsleep: SetAnimWindow(*this, 92, 92, 20, AnimOnce); break;
    case PoseFainted: SetAnimWindow(*this, 91, 91, 20, AnimOnce); break;
    case PoseHurt: SetAnimWindow(*this, 91, 93, 3, AnimPingPong); break;
    default: SetAnimWindow(*this, 91, 93, 12, AnimPingPong); break;
  }
}

void C_beObake::UpdateCell() { UpdateCellMobEnemy(*this); }
