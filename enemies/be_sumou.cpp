/*
 * Drives the Yokoduna, a boss. BeginTurn draws a card on every action. A charged state forces the
 * slam, and the stance and the slam both end the turn at once. Act sends each frame to one of four
 * step machines. The stance sets charged; PostUpdate makes it tremble while charged and clears the
 * state on a critical hit or on defeat. The slam clears it after its hit. SetPose and UpdateCell
 * show the charged cell, the broken pose and the defeat.
 */
#include "enemies/be_sumou.h"

#include "battle/b_player.h"
#include "battle/battle_setup.h"
#include "core/assets.h"
#include "core/game_state.h"
#include "core/helpers.h"
#include "core/obj.h"
#include "core/scene.h"
#include "core/sound_names.h"
#include "enemies/be_atari.h"
#include "enemies/enemy_family.h"
#include "enemies/enemy_moves.h"
#include "enemies/enemy_stats.h"

namespace {
constexpr double kRunStartX = 480;  // from the camera, at the target's depth
constexpr double kWalkSpeed = 5, kRunSpeed = 6;
constexpr int kRunLimit = 300, kFallLimit = 300;
constexpr double kDropGravity = 1.0, kDropSpeed = -20;
constexpr int kDropDepthBias = -24;
constexpr int kSlamPower = 300;   // percent
constexpr double kSlamHalfSize = 128;
constexpr int kSlamUnblockable = 99;
constexpr double kStanceShadowX = -28;
constexpr int kChargedCell = 63;
}  // namespace

C_beSumou::C_beSumou() {
  ApplyEnemyStats(*this, "beSumou");
  anchorX = x;
  // The default pose loops over list entries 0 and 1, so these two frames are its idle animation.
  animFrames[0] = 53;
  animFrames[1] = 56;
}

void C_beSumou::BeginTurn() {
  // The deck is drawn on every action, whatever follows.
  const int card = DrawFromDeck(patternDeck, this, 6);
  // Card 0 gives the stance, the odd cards 1, 3 and 5 a drop, and cards 2 and 4 a charge.
  if (charged == 1) {
    attackPattern = kPatternSlam;
    actionsDone = actionsPerTurn;  // the turn's last action
  } else if (card == 0) {
    attackPattern = kPatternStance;
    // Like the slam, the stance is the turn's last action.
    actionsDone = actionsPerTurn;
  } else if (card % 2 == 1) {
    attackPattern = kPatternDrop;
    attackTarget = PickTargetMember();
  } else {
    attackPattern = kPatternCharge;
    attackTarget = PickTargetMemberByFormation();
  }
}

void C_beSumou::Act() {
  switch (attackPattern) {
    case kPatternCharge: ActCharge(); break;
    case kPatternDrop: ActDrop(); break;
    case kPatternStance: ActStance(); break;
    default: ActSlam(); break;
  }
}

void C_beSumou::ActCharge() {
  if (actionStep == 0) {
    SetOffToward(*this, g_cameraX + kRunStartX, TargetMemberOf(*this)->z);
    stompCounter = 0;
    actionStep = 10;
  }
  WalkToAim(*this, kWalkSpeed);
  // From the run-up to the re-entry: a constant small shake and footsteps.
  if (actionStep >= 20 && actionStep <= 50) {
    // The shake is refilled only when it has run out, so it never cuts short a longer shake
    // already running.
    if (g_screenShakeFrames == 0) g_screenShakeFrames = 2;
    // A footstep sounds every third frame of the run-up, the run and the re-entry.
    if (++stompCounter >= 3) {
      PlaySe(kSeClatter);
      stompCounter = 0;
    }
  }
  if (actionStep == 20 || actionStep == 30) SetAnimWindow(*this, 60, 62, 3, AnimPingPong);
  if (actionStep == 20 && ++frameTimer >= 60) {
    walkSteps = 0;
    PlaySe(kSeHammer);
    StrikeWithBody(*this, FromRight);
    attackTarget = 99;  // anyone in the row
    frameTimer = 0;
    actionStep = 30;
  }
  if (actionStep == 30) {
    x -= kRunSpeed;
    ++walkSteps;
    ChargeDust(*this);
    // At 6 pixels a frame it runs until it leaves the view on the left, or for at most 301 frames.
    if (OffViewLeft(*this) || walkSteps > kRunLimit) {
      ReEnter(*this);
      actionStep = 50;
    }
  }
  if (actionStep == 50 && ++frameTimer >= 60) actionStep = 60;
  WalkHomeSteps(*this, 60, 70);
}

void C_beSumou::ActDrop() {
  if (actionStep == 0) {
    homeX = x;
    homeZ = z;
    walkSteps = 0;
    actionStep = 20;
  }
  if (actionStep == 20 && ++frameTimer >= 30) {
    frameTimer = 0;
    actionStep = 30;
  }
  if (actionStep == 30) {
    SetAnimWindow(*this, 58, 58, 20, AnimOnce);
    if (++frameTimer >= 60) actionStep = 40;
  }
  if (actionStep == 40) {
    // The throw launches it upward at speed -20 under gravity 1. Step 50 shows cell 56 while it
    // rises and cell 57 once it falls.
    ThrowAtTarget(*this, kDropGravity, kDropSpeed);
    depthBias = kDropDepthBias;
    walkSteps = 0;
    PlaySe(kSeThrow);
    actionStep = 50;
  }
  if (actionStep == 50) {
    const int cell = speedY < 0 ? 56 : 57;
    SetAnimWindow(*this, cell, cell, 20, AnimOnce);
    // Gravity carries it along its arc.
    if (WalkTo(aimX, aimZ, moveSpeed)) {
      walkSteps = 0;
      StrikeWithBody(*this, FromAbove);
      actionStep = 60;
    }
  }
  if (actionStep >= 60 && actionStep <= 80) SetAnimWindow(*this, 57, 57, 20, AnimOnce);
  // Landing ends the hit: the boxes stop being hostile, attackLanded is cleared and a 10-frame
  // quake shakes the screen.
  if (actionStep == 60 && (IsOnGround() || ++walkSteps > kFallLimit)) {
    hostileBoxesActive = 0;
    attackLanded = 0;
    frameTimer = 0;
    walkSteps = 0;
    g_screenShakeFrames = 10;
    PlaySe(kSeQuake);
    actionStep = 80;
  }
  if (actionStep == 80 && ++frameTimer >= 60) actionStep = 90;
  // Once the walk home reports done, the depth bias set for the throw is cleared and gravity is
  // set back to 0.5.
  if (WalkHomeSteps(*this, 90, 100)) {
    depthBias = 0;
    gravity = 0.5;
  }
}

void C_beSumou::ActStance() {
  if (actionStep == 0) {
    trembleCounter = 0;
    // Its current x becomes the point it trembles about, and the slam puts it back there.
    anchorX = x;
    chargeBroken = 0;
    trembleOffset = 1.0;
    actionStep = 10;
  }
  if (actionStep == 10) {
    ++frameTimer;
    // Over its 210 frames the stance shifts the shadow at frame 30 and shows cell 64 until frame
    // 89. From frame 90 it shows the charged cell, with a hammer sound at that frame.
    if (frameTimer == 30) shadowOffsetX = kStanceShadowX;
    if (frameTimer >= 30 && frameTimer < 90) SetAnimWindow(*this, 64, 64, 20, AnimOnce);
    if (frameTimer == 90) PlaySe(kSeHammer);
    if (frameTimer >= 90) SetAnimWindow(*this, kChargedCell, kChargedCell, 20, AnimOnce);
    if (frameTimer >= 210) actionStep = 20;
  }
  if (actionStep == 20) {
    // charged is set only when the stance ends, so the trembling in PostUpdate starts after the
    // action.
    charged = 1;
    battleState = ActionDone;
  }
}

void C_beSumou::ActSlam() {
  if (actionStep == 0) {
    // Putting x back on anchorX undoes any tremble offset before the slam.
    x = anchorX;
    SetPowerPercent(kSlamPower);
    actionStep = 10;
  }
  if (actionStep == 10) {
    SetAnimWindow(*this, kChargedCell, kChargedCell, 20, AnimOnce);
    if (++frameTimer >= 60) actionStep = 20;
  }
  if (actionStep == 20) {
    frameTimer = 0;
    g_screenShakeFrames = 20;
    PlaySe(kSeQuake);
    // The hit box is spawned at the formation's center with half sizes of 128, a 256-pixel cube.
    SpawnObject(new C_beAtari(kSlamUnblockable, attackTarget, g_formationCenter[0], groundY,
                              g_formationCenter[1], kSlamHalfSize, kSlamHalfSize, kSlamHalfSize,
                              stats),
                ListEnd::Front);
    actionStep = 30;
  }
  if (actionStep == 30) {
    SetAnimWindow(*this, 64, 64, 20, AnimOnce);
    if (++frameTimer >= 180) actionStep = 40;
  }
  if (actionStep == 40) {
    // The slam spends the charge and moves the shadow back.
    charged = 0;
    shadowOffsetX = 0;
    battleState = ActionDone;
  }
}

void C_beSumou::PostUpdate() {
  if (charged == 1) {
    // A 1-pixel tremble every third frame, but not while it acts, sleeps or
    // has fainted.
    if (battleState != EnemyActing && ailment != AilmentSleep && ailment != AilmentFaint &&
        ++trembleCounter > 2) {
      trembleCounter = 0;
      x = anchorX + trembleOffset;
      trembleOffset = -trembleOffset;
    }
    // Only a critical hit taken while idle breaks the stance, and chargeBroken then picks the hurt
    // cell 65.
    if (battleState == EnemyIdle && criticalHit == 1) {
      shadowOffsetX = 0;
      charged = 0;
      chargeBroken = 1;
    }
    if (battleState == EnemyDefeat) {
      shadowOffsetX = 0;
      charged = 0;
    }
  }
  // The broken state lasts until the hurt pose's last frame, so cell 65 shows for that one hurt
  // pose only.
  if (chargeBroken == 1 && hurtStep == 2 && hurtTimer >= hurtPoseLength - 1) chargeBroken = 0;
}

void C_beSumou::SetPose(int pose) {
  // While charged, every pose shows the charged cell.
  if (charged == 1) {
    SetAnimWindow(*this, kChargedCell, kChargedCell, 20, AnimOnce);
    return;
  }
  switch (pose) {
    case PoseAsleep: SetAnimWindow(*this, 53, 53, 20, AnimOnce); break;
    case PoseHurt: {
      const int cell = chargeBroken == 1 ? 65 : 59;
      SetAnimWindow(*this, cell, cell, 20, AnimOnce);
      break;
    }
    case PoseFainted:
    case PoseDefeated: SetAnimWindow(*this, 59, 59, 20, AnimOnce); break;
    default: SetAnimWindowList(*this, 0, 1, 30, AnimLoop); break;
  }
}

// 敵大 through the frame list, hidden from the afterimage step of the defeat on.
void C_beSumou::UpdateCell() {
  if (battleState == EnemyDefeat && defeatStep >= 2)
    image = g_blankImage;
  else
    image = SheetCell(Sheet::EnemyLarge, StepAnimationList());
}
