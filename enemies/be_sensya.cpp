/*
 * Drives the tank's three attacks. BeginTurn draws a card: card 0 means the run-over, card 1 means
 * the dropped props, and any other card means the cannon. Act dispatches on attackPattern to one
 * of three step machines, each advanced once per call through the shared actionStep, frameTimer
 * and walkSteps. The run-over and drop end either by walking home or by setting battleState. The
 * cannon never leaves home and restores x itself.
 */
#include "enemies/be_sensya.h"

#include "battle/b_player.h"
#include "battle/battle_globals.h"
#include "core/assets.h"
#include "core/game_state.h"
#include "core/helpers.h"
#include "core/obj.h"
#include "core/scene.h"
#include "core/sound_names.h"
#include "enemies/b_guide_e.h"
#include "enemies/b_kodogu_e.h"
#include "enemies/be_tama.h"
#include "enemies/enemy_family.h"
#include "enemies/enemy_moves.h"
#include "enemies/enemy_stats.h"
#include "platform/platform.h"
#include "ui/efect.h"

namespace {
constexpr int kBulletShell = 21, kBulletDropHit = 22;
constexpr int kPropFalling = 4;
constexpr int kGuideArrow = 6, kArrowEndStep = 50, kArrowOffset = 60;
constexpr double kWalkSpeed = 5, kDriveSpeed = 6;
constexpr int kDriveLimit = 300;
constexpr double kEnterX = -128;      // where it comes back in, left of the view
constexpr double kOffRightMargin = 128, kPassedMargin = 100;
constexpr int kDriveDepthBias = -24;
constexpr double kRecoil = 5;
constexpr double kSignShift = 80, kSignRise = 32;
constexpr double kPropHeight = 300;
constexpr double kShadowDeeper = 8.0, kShadowScale = 1.25;
// The decoy shown with the side sign: [target][RandomUpTo(2)].
constexpr int kDecoys[4][3] = {{1, 2, 3}, {0, 2, 3}, {1, 0, 3}, {1, 2, 0}};
}  // namespace

C_beSensya::C_beSensya() {
  ApplyEnemyStats(*this, "beSensya");
  // Gives the tank a deeper, larger shadow: depth offset 8 and scale 1.25.
  shadowOffsetZ = kShadowDeeper;
  shadowScale = kShadowScale;
}

void C_beSensya::BeginTurn() {
  const int card = DrawFromDeck(patternDeck, this, 4);
  attackPattern = card == 0 ? kPatternRunOver : card == 1 ? kPatternDrop : kPatternCannon;
  // Only the run-over picks its target by formation; the other two patterns use the plain picker.
  attackTarget =
      attackPattern == kPatternRunOver ? PickTargetMemberByFormation() : PickTargetMember();
}

void C_beSensya::Act() {
  switch (attackPattern) {
    case kPatternRunOver: ActRunOver(); break;
    case kPatternDrop: ActDrop(); break;
    default: ActCannon(); break;
  }
}

void C_beSensya::Drive() {
  // It shakes for 2 frames only when no shake is running, so a longer one, such as the cannon's 5
  // frames, is never cut short.
  if (g_screenShakeFrames == 0) g_screenShakeFrames = 2;
}

void C_beSensya::ActRunOver() {
  if (actionStep == 0) {
    depthBias = kDriveDepthBias;
    homeX = x;
    homeZ = z;
    actionStep = 10;
  }
  if (actionStep == 10) {
    // The aim keeps its own x and takes the target's depth, so it first lines up with the member's
    // row.
    aimX = x;
    aimZ = TargetMemberOf(*this)->z;
    HeadToward(*this, aimX, aimZ);
    actionStep = 20;
  }
  if (actionStep == 20 && WalkTo(aimX, aimZ, kWalkSpeed)) {
    frameTimer = 0;
    actionStep = 30;
  }
  if (actionStep == 30) {
    // It backs up before it sets off.
    if (++frameTimer >= 60) {
      SetAnimWindow(*this, 140, 141, 15, AnimLoop);
      // From frame 60 to frame 120 it creeps back 1 a frame, about 60 units in all.
      x -= 1;
    }
    if (frameTimer >= 120) {
      walkSteps = 0;
      PlaySe(kSeHammer);
      frameTimer = 0;
      actionStep = 35;
    }
  }
  // Steps 35 and 40 share the drive: 6 a frame with dust and shake. Step 35 drives off to the
  // right, and step 40 is the pass that hits.
  if (actionStep == 35 || actionStep == 40) {
    ++walkSteps;
    SetAnimWindow(*this, 140, 141, 10, AnimLoop);
    x += kDriveSpeed;
    Drive();
    ChargeDust(*this, 0.15, -1.0);
  }
  // Once it is 128 past the right edge of the camera view, or after 300 frames, it jumps to -128,
  // left of the view.
  if (actionStep == 35 && (x - kOffRightMargin >= g_cameraX + kFrameWidth || walkSteps > kDriveLimit)) {
    frameTimer = 0;
    x = kEnterX;
    actionStep = 36;
  }
  if (actionStep == 36) {
    Drive();
    // An arrow guide appears at frame 60 of the 120-frame wait before the pass.
    if (++frameTimer == 60)
      SpawnObject(new C_bGuideE(kGuideArrow, this, kArrowEndStep, kArrowOffset), ListEnd::Front);
    if (frameTimer >= 120) {
      walkSteps = 0;
      StrikeWithBody(*this, FromLeft);
      attackTarget = 99;  // everybody in its way
      frameTimer = 0;
      actionStep = 40;
    }
  }
  // The hitting pass ends 100 past the right edge or after 300 frames; ReEnter then brings it
  // back.
  if (actionStep == 40 && (x - kPassedMargin >= g_cameraX + kFrameWidth || walkSteps > kDriveLimit)) {
    ReEnter(*this);
    actionStep = 50;
  }
  if (actionStep == 50 && ++frameTimer >= 90) actionStep = 60;
  // The depth bias returns to 0 only once the walk home reports done.
  if (WalkHomeSteps(*this, 60, 70)) depthBias = 0;
}

void C_beSensya::ActCannon() {
  if (actionStep == 0) {
    homeX = x;
    actionVariant = RandomUpTo(1);
    // Variant 1 fires from above and any other variant fires from the right; the variant is also
    // passed to the guard sign.
    attackDirection = actionVariant == 1 ? FromAbove : FromRight;
    actionStep = 10;
  }
  if (actionStep == 10 && ++frameTimer >= 30) {
    const C_bPlayer* m = TargetMemberOf(*this);
    SpawnEfect(ListEnd::Front, kEfectGuardSign, m->x, m->y, m->z, actionVariant);
    PlaySe(kSeNoteDo);
    frameTimer = 0;
    actionStep = 20;
  }
  if (actionStep == 20 && ++frameTimer >= 60) {
    PlaySe(kSePunch);
    frameTimer = 0;
    actionStep = 30;
  }
  if (actionStep == 30) {
    SetAnimWindow(*this, 136, 136, 20, AnimOnce);
    if (++frameTimer >= 60) {
      // The shell starts 64 left of the tank and 32 above it. The recoil of 5 to the right is
      // undone when x returns to homeX.
      SpawnObject(new C_beTama(kBulletShell, attackDirection, attackTarget, 0, 0, 0, 0, 0, x - 64,
                               y - 32, z, stats, 0, 0, 0, 0, 0),
                  ListEnd::Front);
      PlaySe(kSeCannon);
      g_screenShakeFrames = 5;
      frameTimer = 0;
      x += kRecoil;
      actionStep = 40;
    }
  }
  if (actionStep == 40) {
    if (frameTimer < 60) SetAnimWindow(*this, 137, 137, 20, AnimOnce);
    if (++frameTimer >= 120) {
      // Only x is restored, because this action never walks away from home.
      battleState = ActionDone;
      x = homeX;
    }
  }
}

// The side sign toward the target and a sign of a decoy character beside it.
void C_beSensya::ShowSigns() {
  const int pick = RandomUpTo(2);
  // Each row lists the three other members, so the decoy is never the target. For example, target
  // 2 with pick 1 gives member 0. Any other target gives 0.
  const int decoy = attackTarget >= 0 && attackTarget <= 3 ? kDecoys[attackTarget][pick % 3] : 0;
  double ox, oz;
  SideOffset(positionClass, kSignShift, kSignShift, ox, oz);
  // A shift in depth shows as a shift up or down the screen: away is up.
  const double px = x + ox, py = y - kSignRise - oz;
  SpawnEfect(ListEnd::Front, kEfectSideSign, px, py, z, positionClass);
  SpawnEfect(ListEnd::Front, kEfectCharacterSign, px, py, z, decoy);
}

// A prop above each character, beside it on the side of its battle position;
// only the target's carries parameter 1.
void C_beSensya::DropProps() {
  for (int c = 0; c < kBattleMemberCount; ++c) {
    const C_bPlayer* m = GetBattleMember(c);
    // Only party slots have a battle position. Other members get -1 and no offset, so their prop
    // falls straight above them.
    const int p = c < kPartySize ? g_battlePosition[c] : -1;
    double ox = 0, oz = 0;
    // Position 2 shifts the prop 32 right and position 0 shifts it 32 left. Position 3 moves it 24
    // nearer in depth and position 1 moves it 24 farther.
    if (p == 2) ox = 32;
    if (p == 3) oz = -24;
    if (p == 0) ox = -32;
    if (p == 1) oz = 24;
    SpawnObject(new C_bKodoguE(m->x + ox, y - kPropHeight, m->z + oz, kPropFalling, this,
                               c == attackTarget ? 1 : 0),
                ListEnd::Front);
  }
}

void C_beSensya::ActDrop() {
  if (actionStep == 0) {
    positionClass = PositionClassOf(*this);
    attackDirection = SideAttackDirection(positionClass);
    actionStep = 10;
  }
  if (actionStep == 10 && ++frameTimer >= 30) actionStep = 20;
  if (actionStep == 20) {
    ShowSigns();
    PlaySe(kSeCrouch);
    frameTimer = 0;
    actionStep = 30;
  }
  if (actionStep == 30 && ++frameTimer >= 120) actionStep = 40;
  if (actionStep == 40) {
    DropProps();
    frameTimer = 0;
    actionStep = 50;
  }
  if (actionStep == 50 && ++frameTimer >= 90) {
    frameTimer = 0;
    actionStep = 60;
  }
  if (actionStep == 60) {
    // Punches sound at frames 0 and 30. At 60 the hit lands on the target from its position's
    // side.
    if (frameTimer == 0 || frameTimer == 30) PlaySe(kSePunch);
    if (++frameTimer >= 60) {
      frameTimer = 0;
      const C_bPlayer* m = TargetMemberOf(*this);
      SpawnObject(new C_beTama(kBulletDropHit, attackDirection, attackTarget, 0, 0, 0, 0, 0, m->x,
                               m->y, m->z, stats, 0, 0, 0, 0, 0),
                  ListEnd::Front);
      actionStep = 70;
    }
  }
  // The action ends 220 frames after the hit, with no walk home.
  if (actionStep == 70 && ++frameTimer >= 220) battleState = ActionDone;
}

void C_beSensya::SetPose(int pose) {
  switch (pose) {
    case PoseAsleep: SetAnimWindow(*this, 133, 133, 20, AnimOnce); break;
    case PoseHurt: SetAnimWindow(*this, 138, 139, 3, AnimLoop); break;
    case PoseFainted:
    // Fainted and defeated share one hurt cell.
    case PoseDefeated: SetAnimWindow(*this, 139, 139, 20, AnimOnce); break;
    default: SetAnimWindow(*this, 133, 134, 15, AnimLoop); break;
  }
}

void C_beSensya::UpdateCell() { UpdateCellMobEnemy2Hidden(*this); }
