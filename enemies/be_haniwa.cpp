/*
 * Runs the clay figure's action as an actionStep machine. It walks to 72 in front of its target,
 * spins, then charges forward along z until ChargeFrameEnd reports it re-entered or bounced, waits
 * and walks home. When attackPattern is the talking pattern, set by BeginTurnFirstPatternOnce from
 * variant, it speaks before walking. It then creeps up to the member, speaks again and puts up the
 * Down guide cue. It holds until Down is pressed or the wait times out, then charges, and speaks
 * once more before going home. Hostile boxes go on only when the charge starts.
 */
#include "enemies/be_haniwa.h"

#include "battle/b_player.h"
#include "battle/battle_globals.h"
#include "core/assets.h"
#include "core/obj.h"
#include "core/screen_coords.h"
#include "core/sound_names.h"
#include "enemies/b_guide_e.h"
#include "enemies/enemy_family.h"
#include "enemies/enemy_moves.h"
#include "enemies/enemy_stats.h"

namespace {
constexpr int kPatternTalking = 1;
constexpr int kCueGuide = 2;  // "press Down"
constexpr double kInFrontZ = 72;
constexpr double kWalkSpeed = 5, kCreepStep = 1, kBounceStep = 2;
constexpr double kStopBeforeMember = 2;
constexpr double kAboveViewMargin = 32;
constexpr int kCreepLimit = 600;
}  // namespace

C_beHaniwa::C_beHaniwa(int v) {
  ApplyEnemyStats(*this, "beHaniwa");
  variant = v;
}

void C_beHaniwa::BeginTurn() { BeginTurnFirstPatternOnce(*this, variant); }

void C_beHaniwa::Act() {
  const bool talking = attackPattern == kPatternTalking;
  if (actionStep == 0) {
    const C_bPlayer* m = TargetMemberOf(*this);
    // z - 72 puts it in front of the member; the creep and the charge move toward larger z, into
    // the member.
    SetOffToward(*this, m->x, m->z - kInFrontZ);
    if (talking) {
      StartTalk(*this, {"MEV010304"});
      actionStep = 5;
    } else {
      actionStep = 10;
    }
  }
  if (actionStep == 5 && TalkFinished(*this)) actionStep = 10;
  if (actionStep == 10) SetAnimWindow(*this, 17, 19, 10, AnimPingPong);
  WalkToAim(*this, kWalkSpeed);
  if (actionStep == 20) SetAnimWindow(*this, 20, 22, 10, AnimPingPong);
  if (PauseAtAim(*this)) PlaySe(kSeSpin);
  if (actionStep == 30) {
    SetAnimWindow(*this, 26, 29, 2, AnimLoop);
    // 50 frames of spin, then the creep when talking, or the charge straight away.
    if (++frameTimer >= 50) {
      PlaySe(kSeHammer);
      frameTimer = 0;
      walkSteps = 0;
      if (talking) {
        actionStep = 32;
      } else {
        attackDirection = FromFront;
        hostileBoxesActive = 1;
        actionStep = 40;
      }
    }
  }
  if (actionStep == 32) {
    ++walkSteps;
    z += kCreepStep;
    SetAnimWindow(*this, 26, 29, 2, AnimLoop);
    const C_bPlayer* m = TargetMemberOf(*this);
    // Stops once its front face is within 2 of the member's near face; with member z 200 and halfZ
    // 16 that is z + halfZ reaching 182. After 600 frames it stops regardless.
    if (z + halfZ >= m->z - m->halfZ - kStopBeforeMember || walkSteps > kCreepLimit) {
      StartTalk(*this, {"MEV010305"});
      actionStep = 34;
    }
  }
  if (actionStep == 34) {
    SetAnimWindow(*this, 29, 29, 20, AnimOnce);
    if (TalkFinished(*this)) {
      SpawnObject(new C_bGuideE(kCueGuide, this, 0, 0), ListEnd::Front);
      // Both are cleared as the cue appears, so each wait starts fresh.
      cueWaitFrames = 0;
      cueWaitTimedOut = 0;
      actionStep = 36;
    }
  }
  if (actionStep == 36) {
    SetAnimWindow(*this, 29, 29, 20, AnimOnce);
    // The timeout lets the charge start without the input.
    if (++cueWaitFrames >= kCueWaitFrames) cueWaitTimedOut = 1;
    if (g_guardInput == GuardInputDown || cueWaitTimedOut) {
      walkSteps = 0;
      attackDirection = FromFront;
      hostileBoxesActive = 1;
      actionStep = 40;
    }
  }
  if (actionStep == 40) {
    ++walkSteps;
    z += kCreepStep;
    SetAnimWindow(*this, 26, 29, 2, AnimLoop);
    // Out of view means 32 past the top of the screen; ReEntered goes straight to the wait,
    // Bounced backs it off first.
    const SweepEnd end = ChargeFrameEnd(*this, ScreenY(y, z) + kAboveViewMargin < 0, kCreepLimit);
    if (end == SweepEnd::ReEntered) actionStep = 60;
    if (end == SweepEnd::Bounced) actionStep = 50;
  }
  if (actionStep == 50) {
    SetAnimWindow(*this, 21, 21, 20, AnimOnce);
    // Backs away 2 a frame until Landed reports it down.
    z -= kBounceStep;
    if (Landed(*this)) {
      frameTimer = 0;
      actionStep = 60;
    }
  }
  if (actionStep == 60) {
    SetAnimWindow(*this, 21, 21, 20, AnimOnce);
    if (++frameTimer >= 60) {
      // Only the talking figure speaks before going home; the other goes to step 70 at once.
      if (talking) {
        StartTalk(*this, {"MEV010300"});
        actionStep = 65;
      } else {
        actionStep = 70;
      }
    }
  }
  if (actionStep == 65) {
    SetAnimWindow(*this, 21, 21, 20, AnimOnce);
    if (TalkFinished(*this)) actionStep = 70;
  }
  if (actionStep == 70 || actionStep == 80) SetAnimWindow(*this, 23, 25, 10, AnimPingPong);
  WalkHomeSteps(*this, 70, 80);
}

// Asleep, hurt and fainted share one still cell; every other pose walks in place on cells 17 to
// 19.
void C_beHaniwa::SetPose(int pose) {
  switch (pose) {
    case PoseAsleep:
    case PoseHurt:
    case PoseFainted: SetAnimWindow(*this, 18, 18, 20, AnimOnce); break;
    default: SetAnimWindow(*this, 17, 19, 20, AnimPingPong); break;
  }
}

void C_beHaniwa::UpdateCell() { UpdateCellMobEnemy(*this); }
