/*
 * Runs the boss's three actions, picked in BeginTurn and dispatched by Act. The first is three
 * drawn strikes beside the target; the second a leap that hangs beside the target and drops a hit
 * from above. The third is an orbit that circles the target at rising speed, stops on a drawn side
 * and rushes through while prop runners on the other three sides copy its stance and rush.
 * C_beHisyoAtari is the dive's hit box and follows the boss until its step reaches 100.
 * SetUpHisyoRunner and StepHisyoRunner drive the runners from the boss's actionStep and remove
 * them once it passes 79 or they leave the view.
 */
#include "enemies/be_hisyo.h"

#include <cmath>

#include "battle/b_player.h"
#include "battle/battle_globals.h"
#include "core/assets.h"
#include "core/game_state.h"
#include "core/helpers.h"
#include "core/numeric.h"
#include "core/obj.h"
#include "core/scene.h"
#include "core/screen_coords.h"
#include "core/sound_names.h"
#include "enemies/b_kodogu_e.h"
#include "enemies/enemy_family.h"
#include "enemies/enemy_moves.h"
#include "enemies/enemy_stats.h"
#include "platform/platform.h"

namespace {
constexpr int kPropRunner = 8;
constexpr int kStrikeDepthBias = -24;
constexpr double kWalkSpeed = 5, kStrikeWalkSpeed = 6;
constexpr double kStrikeGap = 40;
constexpr double kDiveX = 352, kDiveGravity = 2.0, kDiveLeap = -28, kHangBeside = 48;
constexpr double kLeapFrames = 28;  // the leap's x speed spreads the mirrored distance over these
constexpr double kFallStep = 30;
constexpr int kStepLimit = 300;
constexpr double kOrbitRadiusX = 80, kOrbitRadiusZ = 60;
constexpr double kOrbitStartSpeed = 2.0, kOrbitSpeedUp = 0.2, kRushSpeed = 15;
constexpr int kOrbitFrames = 210;
constexpr double kRunMargin = 64;
constexpr double kPi = 3.1415926;  // the game's own value

constexpr PoseWindows kPoses = {{420, 420, 20, AnimOnce}, {422, 422, 20, AnimOnce},
                                 {422, 422, 20, AnimOnce}, {420, 421, 30, AnimLoop}, true};

// The three strikes: the guard that blocks each card and its two cells.
struct StrikeCard {
  int attackDirection, windUpCell, strikeCell;
};
constexpr StrikeCard kStrikes[3] = {{FromAbove, 412, 413}, {FromRight, 404, 405},
                                    {FromBehind, 423, 424}};

// The orbit's stop by card: the guard, the angle, and the cells of its
// wind-up, stance, dash and rush. Card c stops where the runner of parameter
// (c + 1) % 4 would stand.
struct OrbitCard {
  int attackDirection, stopAngle, windUpCell, stanceCell, dashCell, rushCell;
};
constexpr OrbitCard kOrbits[4] = {
    {FromRight, 90, 403, 423, 404, 405},
    {FromFront, 180, 406, 427, 407, 408},
    {FromLeft, 270, 409, 428, 410, 411},
    {FromBehind, 0, 400, 426, 401, 402},
};
// Finds the card again from the kept attackDirection; any value outside 1..4 uses card 0.
const OrbitCard& OrbitCardOf(int attackDirection) {
  return kOrbits[attackDirection >= 1 && attackDirection <= 4 ? attackDirection - 1 : 0];
}

// The point of the ellipse around the member at angle degrees: 0 behind it,
// 90 to its right.
void OrbitPoint(const C_bPlayer& m, int angle, double& px, double& pz) {
  // At angle 90, sin is 1 and cos about 0, so the point is 80 right of the member at its depth;
  // angle 180 is 60 toward smaller z.
  const double a = angle * kPi / 180;
  px = m.x + kOrbitRadiusX * std::sin(a);
  pz = m.z + kOrbitRadiusZ * std::cos(a);
}

// One frame of the rush through the member from the side of a stop angle
// (0 behind, 90 right, 180 front, 270 left), while it is still in view.
void RushStep(C_chara& c, int stopAngle, double speed) {
  const double sy = ScreenY(c.y, c.z);
  // Each side rushes through the member, away from where it stopped: from 90 it moves left, from
  // 180 to larger z, from 270 right, from 0 to smaller z. It stops moving once 64 past that view
  // edge.
  switch (stopAngle) {
    case 90:
      if (c.x + kRunMargin > g_cameraX) c.x -= speed;
      break;
    case 180:
      if (sy + kRunMargin > 0) c.z += speed;
      break;
    case 270:
      if (c.x - kRunMargin < g_cameraX + kFrameWidth) c.x += speed;
      break;
    default:
      if (sy - kRunMargin < kFrameHeight) c.z -= speed;
      break;
  }
}

// The exact negation of RushStep's move test, so a piece that has stopped moving is reported off
// view.
bool RushedOffView(const C_chara& c, int stopAngle) {
  const double sy = ScreenY(c.y, c.z);
  switch (stopAngle) {
    case 90: return c.x + kRunMargin <= g_cameraX;
    case 180: return sy + kRunMargin <= 0;
    case 270: return c.x - kRunMargin >= g_cameraX + kFrameWidth;
    default: return sy - kRunMargin >= kFrameHeight;
  }
}

}  // namespace

C_beHisyo::C_beHisyo() { ApplyEnemyStats(*this, "beHisyo"); }

void C_beHisyo::BeginTurn() {
  attackTarget = PickTargetMember();
  // Until half HP is first reached, a draw of 0 or 1 out of six gives the dive and the rest give
  // strikes. The first turn at half HP or below forces the orbit once.
  if (!halfHpReached) {
    // Integer halving: with max HP 101 the orbit comes at 50.
    if (stats.hp <= stats.statValues[StatMaxHp] / 2) {
      actionVariant = kVariantOrbit;
      halfHpReached = 1;
    } else {
      actionVariant = DrawFromDeck(patternDeck, this, 6) <= 1 ? kVariantDive : kVariantStrikes;
    }
    return;
  }
  const int card = DrawFromDeck(patternDeck, this, 6);
  // From then on two cards each: 0-1 strikes, 2-3 dive, 4-5 orbit.
  actionVariant = card <= 1 ? kVariantStrikes : card <= 3 ? kVariantDive : kVariantOrbit;
}

void C_beHisyo::Act() {
  switch (actionVariant) {
    case kVariantDive: Dive(); break;
    case kVariantOrbit: Orbit(); break;
    default: Strikes(); break;
  }
}

void C_beHisyo::Strikes() {
  if (actionStep == 0) {
    const C_bPlayer* m = TargetMemberOf(*this);
    // Stands 40 beyond the member's right face, at its depth.
    SetOffToward(*this, m->x + m->halfX + kStrikeGap, m->z);
    SetPowerPercent(50);
    strikeCount = 0;
    depthBias = kStrikeDepthBias;
    actionStep = 10;
  }
  if (actionStep == 10) {
    SetAnimWindow(*this, 414, 416, 6, AnimPingPong);
    if (WalkTo(aimX, aimZ, kStrikeWalkSpeed)) {
      frameTimer = 0;
      actionStep = 20;
    }
  }
  if (actionStep == 20) {
    ShowCell(*this, 425);
    if (++frameTimer >= 30) actionStep = 30;
  }
  if (actionStep == 30) {
    // Each of the three strikes draws its own card, which sets the guard that blocks it.
    strikeCard = DrawFromDeck(strikeDeck, this, 3);
    attackDirection = kStrikes[strikeCard].attackDirection;
    frameTimer = 0;
    PlaySe(kSePunch);
    actionStep = 40;
  }
  // kStrikes is only indexed with a card in 0..2; anything else uses card 0.
  const StrikeCard& card = kStrikes[strikeCard >= 0 && strikeCard < 3 ? strikeCard : 0];
  if (actionStep == 40) {
    ShowCell(*this, card.windUpCell);
    if (++frameTimer >= 30) actionStep = 50;
  }
  if (actionStep == 50) {
    PlaySe(kSeSpin);
    StrikeAtTarget(*this, 8);
    frameTimer = 0;
    actionStep = 60;
  }
  if (actionStep == 60) {
    ShowCell(*this, card.strikeCell);
    if (++frameTimer >= 45) actionStep = 70;
  }
  if (actionStep == 70) {
    // Goes back to step 30 until three strikes are done, then holds the last strike cell for 45
    // more frames.
    if (++strikeCount < 3) {
      actionStep = 30;
    } else {
      frameTimer = 0;
      actionStep = 80;
    }
  }
  if (actionStep == 80) {
    ShowCell(*this, card.strikeCell);
    if (++frameTimer >= 45) actionStep = 90;
  }
  if (actionStep == 90) {
    StartWalkHome(*this);
    actionStep = 100;
  }
  if (actionStep == 100) {
    SetAnimWindow(*this, 391, 393, 20, AnimPingPong);
    // depthBias returns to 0 only on arrival.
    if (WalkHome(*this)) depthBias = 0;
  }
}

void C_beHisyo::Dive() {
  const C_bPlayer* m = TargetMemberOf(*this);
  if (actionStep == 0) {
    SetOffToward(*this, kDiveX, m->z);
    // homeY is the height it snaps back to when the fall ends.
    homeY = y;
    actionStep = 10;
  }
  if (actionStep == 10) {
    SetAnimWindow(*this, 391, 393, 10, AnimPingPong);
    if (WalkTo(aimX, aimZ, kWalkSpeed)) {
      frameTimer = 0;
      actionStep = 20;
    }
  }
  if (actionStep == 20) {
    ShowCell(*this, 415);
    if (++frameTimer >= 40) actionStep = 30;
  }
  if (actionStep == 30) {
    // A leap that would come down beyond the member, mirrored through it.
    aimX = 2 * m->x - x;
    walkSteps = 0;
    depthBias = kStrikeDepthBias;
    gravity = kDiveGravity;
    speedY = kDiveLeap;
    // With x 352 and member x 200, aimX is 48 and the speed 304 / 28, about 10.9 a frame.
    moveSpeed = std::fabs(x - aimX) / kLeapFrames;
    PlaySe(kSeEnemyJump);
    actionStep = 40;
  }
  if (actionStep == 40) {
    x -= moveSpeed;
    ShowCell(*this, 414);
    // The hang point comes long before aimX: in that example, from 352 to 248 in about 10 frames.
    if (x <= m->x + kHangBeside || ++walkSteps > kStepLimit) {
      // It stops in mid-air on its way up, to the member's right.
      x = m->x + kHangBeside;
      frameTimer = 0;
      gravityOn = 0;
      // With gravity off it hangs, and the angle counts down from 360.
      angle = 360;
      actionStep = 50;
    }
  }
  if (actionStep == 50) {
    ShowCell(*this, 417);
    // 90 less on every third frame: four turns in 12 frames bring 360 to 0.
    if (++frameTimer % 3 == 0) angle -= 90;
    if (frameTimer >= 12) {
      frameTimer = 0;
      angle = 0;
      actionStep = 60;
    }
  }
  if (actionStep == 60) {
    ShowCell(*this, 418);
    if (++frameTimer >= 30) actionStep = 70;
  }
  if (actionStep == 70) {
    attackDirection = FromAbove;
    // The hit box is placed 32 left and 14 below, the same offset it keeps while following.
    SpawnObject(new C_beHisyoAtari(this, x - 32, y + 14, z), ListEnd::Front);
    walkSteps = 0;
    PlaySe(kSeHammer);
    actionStep = 80;
  }
  if (actionStep == 80) {
    y += kFallStep;
    ShowCell(*this, 419);
    // Falls 30 a frame until it is one above the floor line, then snaps to homeY and gravity
    // returns at 0.5.
    if (FloorLine() - 1 <= y || ++walkSteps > kStepLimit) {
      y = homeY;
      frameTimer = 0;
      speedY = 0;
      PlaySe(kSeQuake);
      g_screenShakeFrames = 5;
      gravity = 0.5;
      gravityOn = 1;
      actionStep = 90;
    }
  }
  // The hit box ends at step 100, so it lasts through these 120 frames.
  if (actionStep == 90 && ++frameTimer >= 120) {
    frameTimer = 0;
    actionStep = 100;
  }
  if (actionStep == 100 && ++frameTimer >= 4) actionStep = 110;
  if (actionStep == 110) {
    StartWalkHome(*this);
    actionStep = 120;
  }
  if (actionStep == 120) {
    SetAnimWindow(*this, 391, 393, 20, AnimPingPong);
    if (WalkHome(*this)) {
      angle = 0;
      depthBias = 0;
      gravityOn = 1;
      gravity = 0.5;
    }
  }
}

void C_beHisyo::StepOrbit() {
  ++frameTimer;
  const int a = orbitAngle;
  // Cell by quarter: 315-44 shows 400, 45-134 403, 135-224 406, 225-314 409; these are the
  // runners' stand cells for sides 0 to 3.
  const int cell = a >= 315 || a < 45 ? 400 : a < 135 ? 403 : a < 225 ? 406 : 409;
  ShowCell(*this, cell);
  // The step is the truncated speed, and the speed grows 0.2 a frame from 2, so the orbit quickens
  // over its 210 frames.
  orbitAngle = a + TruncToInt(moveSpeed);
  moveSpeed += kOrbitSpeedUp;
  const C_bPlayer* m = TargetMemberOf(*this);
  if (frameTimer >= kOrbitFrames) {
    // The stop angle replaces the orbit angle before the position is set below, so on the last
    // orbit frame it already stands at its stop point.
    orbitAngle = orbitStopAngle;
    frameTimer = 0;
    PlaySe(kSeHazard);
    // A decoy on each of the three other sides.
    for (int k = 0; k < 4; ++k) {
      // k is the runner's parameter, so the runner of side k stands at angle k * 90.
      if (k * 90 == orbitStopAngle) continue;
      double px, pz;
      OrbitPoint(*m, k * 90, px, pz);
      SpawnObject(new C_bKodoguE(px, y, pz, kPropRunner, this, k), ListEnd::Front);
    }
    actionStep = 40;
  }
  if (orbitAngle >= 360) orbitAngle -= 360;
  OrbitPoint(*m, orbitAngle, x, z);
}

void C_beHisyo::Orbit() {
  if (actionStep == 0) {
    const OrbitCard& c = kOrbits[DrawFromDeck(orbitDeck, this, 4)];
    const C_bPlayer* m = TargetMemberOf(*this);
    SetOffToward(*this, m->x + kOrbitRadiusX, m->z);
    SetPowerPercent(200);
    // Angle 90 is 80 to the member's right, the point the walk above aims at, so the orbit starts
    // where the walk ends.
    orbitAngle = 90;
    attackDirection = c.attackDirection;
    orbitStopAngle = c.stopAngle;
    actionStep = 10;
  }
  const OrbitCard& c = OrbitCardOf(attackDirection);
  if (actionStep == 10) {
    SetAnimWindow(*this, 414, 416, 6, AnimPingPong);
    if (WalkTo(aimX, aimZ, kWalkSpeed)) {
      frameTimer = 0;
      actionStep = 20;
    }
  }
  if (actionStep == 20) {
    ShowCell(*this, 403);
    if (++frameTimer >= 30) {
      frameTimer = 0;
      PlaySe(kSeSpin);
      moveSpeed = kOrbitStartSpeed;
      actionStep = 30;
    }
  }
  if (actionStep == 30) StepOrbit();
  if (actionStep == 40) {
    ShowCell(*this, c.windUpCell);
    if (++frameTimer >= 120) {
      frameTimer = 0;
      actionStep = 50;
    }
  }
  if (actionStep == 50) {
    // Punch sound at frames 0 and 30; the stance cell shows for 30 frames, then the dash cell.
    if (frameTimer == 0 || frameTimer == 30) PlaySe(kSePunch);
    ++frameTimer;
    ShowCell(*this, frameTimer < 30 ? c.stanceCell : c.dashCell);
    if (frameTimer >= 60) {
      frameTimer = 0;
      actionStep = 60;
    }
  }
  if (actionStep == 60) {
    PlaySe(kSeSpin);
    StrikeAtTarget(*this, 8);
    // The runners copy this speed when they begin their own rush.
    moveSpeed = kRushSpeed;
    frameTimer = 0;
    actionStep = 70;
  }
  if (actionStep == 70) {
    ShowCell(*this, c.rushCell);
    RushStep(*this, orbitStopAngle, moveSpeed);
    // 120 frames of rush; RushStep stops moving it once it is off view.
    if (++frameTimer >= 120) {
      frameTimer = 0;
      actionStep = 80;
    }
  }
  if (actionStep == 80 && ++frameTimer >= 4) {
    ReEnter(*this);
    actionStep = 90;
  }
  if (actionStep == 90) {
    StartWalkHome(*this);
    actionStep = 100;
  }
  if (actionStep == 100) {
    SetAnimWindow(*this, 391, 393, 20, AnimPingPong);
    WalkHome(*this);
  }
}

void C_beHisyo::SetPose(int pose) { SetPoseWindow(*this, pose, kPoses); }

void C_beHisyo::UpdateCell() { UpdateCellMobEnemy2Hidden(*this); }

C_beHisyoAtari::C_beHisyoAtari(C_beHisyo* o, double px, double py, double pz) {
  halfX = 28;
  halfY = 4;
  halfZ = 4;
  castsShadow = 0;
  // A thin box 28 each side of its x, drawn with a blank image.
  image = g_blankImage;
  name = "beHisyoAtari";
  stats.nameJp = "ひしょあたり";
  x = px;
  y = py;
  z = pz;
  owner = o;
  if (o != nullptr) {
    updatePriority = o->updatePriority + 1;
    // Copying stats overwrites nameJp, so it is set again; direction and target come from the
    // boss, which has set FromAbove before spawning it.
    stats = o->stats;
    stats.nameJp = "ひしょあたり";
    attackDirection = o->attackDirection;
    attackTarget = o->attackTarget;
  }
  hostileBoxesActive = 1;
  ResetHitBox();
}

void C_beHisyoAtari::Update() {
  const C_beHisyo* o = owner.Get();
  // Checked before any read of the owner.
  if (EnemyGoneOrDying(o)) {
    lifeState = 2;
    return;
  }
  // Keeps the spawn offset while the boss falls.
  x = o->x - 32;
  y = o->y + 14;
  z = o->z;
  // The dive hurts once.
  if (hostileBoxesActive && attackLanded) hostileBoxesActive = 0;
  // Ends when the boss reaches step 100, after the landing wait.
  if (o->actionStep >= 100) lifeState = 2;
}

void SetUpHisyoRunner(C_bKodoguE& p, C_bEnemy& owner) {
  p.halfX = owner.halfX;
  p.halfY = owner.halfY;
  p.halfZ = owner.halfZ;
  p.shadowSize = owner.shadowSize;
  p.shadowDepth = owner.shadowDepth;
  p.shadowKind = owner.shadowKind;
  // Size and shadow follow the owner; it updates one priority above its owner.
  p.updatePriority = owner.updatePriority + 1;
  constexpr int kStandCells[4] = {400, 403, 406, 409};
  // Stand cell by side, clamped to 0..3, matching the orbit's cells at angles 0, 90, 180 and 270.
  p.image = SheetCell(Sheet::MobEnemy2, kStandCells[p.parameter >= 0 && p.parameter < 4
                                                         ? p.parameter
                                                         : 0]);
}

void StepHisyoRunner(C_bKodoguE& p, C_bEnemy& owner) {
  // The runners go as soon as the owner reaches step 80, the pause after its rush.
  if (owner.actionStep > 79) {
    p.lifeState = 2;
    return;
  }
  // Its stance, its dash and its rush, by the side it stands on.
  constexpr int kCells[4][3] = {{426, 401, 402}, {423, 404, 405}, {427, 407, 408},
                                {428, 410, 411}};
  const int k = p.parameter >= 0 && p.parameter < 4 ? p.parameter : 0;
  // Starts when the owner enters its stance and dash step, 50.
  if (p.battleState == 0 && owner.actionStep == 50) {
    p.frameTimer = 0;
    p.battleState = 10;
  }
  if (p.battleState == 10 && ++p.frameTimer >= 12) {
    p.frameTimer = 0;
    p.battleState = 20;
    // Returning keeps state 20 from running this frame, so it begins with frameTimer 0 on the next
    // one.
    return;
  }
  if (p.battleState == 20) {
    if (p.frameTimer == 0) p.image = SheetCell(Sheet::MobEnemy2, kCells[k][0]);
    if (p.frameTimer == 30) p.image = SheetCell(Sheet::MobEnemy2, kCells[k][1]);
    // The 12 waiting frames and these 49 add to 61, against the owner's 60 in step 50. It then
    // shows its rush cell and copies the owner's moveSpeed.
    if (++p.frameTimer >= 49) {
      p.image = SheetCell(Sheet::MobEnemy2, kCells[k][2]);
      p.frameTimer = 0;
      p.moveSpeed = owner.moveSpeed;
      p.battleState = 30;
    }
  }
  if (p.battleState == 30) {
    RushStep(p, k * 90, p.moveSpeed);
    // Removed once it is 64 past the view edge it rushes toward.
    if (RushedOffView(p, k * 90)) p.lifeState = 2;
  }
}
