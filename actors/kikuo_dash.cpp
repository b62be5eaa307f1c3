// The field actions that move the player: character 0's dash and electric
// float, character 2's charge and ground pound, character 3's spring crouch;
// the bumps and recoils of the dash and the charge, the stakes and presses a
// ground pound drives down, and the float's charge meter.
#include <cmath>
#include <cstdlib>

#include "actors/f_atack.h"
#include "actors/kikuo.h"
#include "core/assets.h"
#include "core/field_map.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/scene.h"
#include "core/sound_names.h"
#include "field/collision.h"
#include "field/floor_blocks.h"
#include "field/map.h"
#include "ui/efect.h"

namespace {

// pi/4; its cosine and sine are both about 0.7071, so a diagonal run at 7 moves about 4.95 pixels
// on each axis a frame.
constexpr double kQuarterPi = 0.78539815;
// Dash and Charge copy these into walkSpeed in state 1; AddActionMotionX and AddActionMotionZ move
// by walkSpeed every run frame.
constexpr int kDashSpeed = 7, kChargeSpeed = 5;
// Frames of the run during which steering input is ignored after a one-step turn.
constexpr int kTurnCooldown = 15;
// Shared by dashState and chargeState; the recoil motion in AddActionMotionX and AddActionMotionZ
// applies only in this state.
constexpr int kBumpState = 100;
// Counted from the run's start, because the wind-up resets chargeCounter; every fifth frame also
// spawns an afterimage.
constexpr int kChargeFrames = 60;
constexpr int kChargeBreakKind = 6, kPoundBreakKind = 3;

// Facing steps between two facings, counted the short way round (0..4).
int TurnSteps(Facing a, Facing b) {
  // The difference is folded to the shorter way round. If kFacingCount is 8, indices 1 and 7
  // differ by 6, giving 8 - 6 = 2.
  const int d = std::abs(FacingIndex(a) - FacingIndex(b)) % kFacingCount;
  return d > kFacingCount / 2 ? kFacingCount - d : d;
}

// On flat maps the cell is chosen by FacingHalf instead of FacingCells.
int FlatHalf(Facing facing, int first, int second) { return FacingHalf(facing) == 0 ? first : second; }

bool IsCell(const MapCell& c, int variant, int block) { return c.variant == variant && c.blockId == block; }

}  // namespace

// On flat maps only left and right count. Right wins over left, and a held vertical turns either
// into a diagonal. nullopt when nothing is held, so Dash keeps its previous desiredFacing.
std::optional<Facing> C_kikuo::FacingFromInput() const {
  const bool right = Held(GameButton::Right), left = Held(GameButton::Left);
  const bool up = Held(GameButton::Up), down = Held(GameButton::Down);
  if (g_flatMap == 1) {
    if (right) return kFacingRight;
    if (left) return kFacingLeft;
    return std::nullopt;
  }
  if (right) return up ? kFacingUpRight : down ? kFacingDownRight : kFacingRight;
  if (left) return up ? kFacingUpLeft : down ? kFacingDownLeft : kFacingLeft;
  if (up) return kFacingUp;
  if (down) return kFacingDown;
  return std::nullopt;
}

// The first live solid object, other than the player, that shares the height range and lies within
// 10 pixels ahead stops the search. The player is put 2 pixels clear of it. Example: facing up,
// o.z 100, o.halfZ 12, halfZ 8, z 75: 83 > 78, so z becomes 78.
bool C_kikuo::BumpSolidObject(Facing f) {
  for (C_obj* o : g_liveObjectList) {
    if (o->lifeState != 1 || o->solid != 1 || o->objectId == objectId) continue;
    if (!(y + halfY >= o->y - o->halfY + 1 && y - halfY <= o->y + o->halfY)) continue;
    if (x + halfX > o->x - o->halfX && x - halfX < o->x + o->halfX) {
      // A diagonal facing answers to both its vertical and horizontal tests, so either axis can
      // stop it.
      if (FacesUp(f) && z < o->z && z + halfZ > o->z - o->halfZ - 10) {
        z = o->z - o->halfZ - halfZ - 2;
        return true;
      }
      if (FacesDown(f) && z > o->z && z - halfZ < o->z + o->halfZ + 10) {
        z = o->z + o->halfZ + halfZ + 2;
        return true;
      }
    }
    if (z + halfZ > o->z - o->halfZ && z - halfZ < o->z + o->halfZ) {
      if (FacesRight(f) && o->x > x && x + halfX > o->x - o->halfX - 10) {
        x = o->x - o->halfX - halfX - 2;
        return true;
      }
      if (FacesLeft(f) && o->x < x && x - halfX < o->x + o->halfX + 10) {
        x = o->x + o->halfX + halfX + 2;
        return true;
      }
    }
  }
  return false;
}

bool C_kikuo::HitsWallAhead() {
  // Diagonal facings test both of their axes' map sides.
  return (FacesRight(facing) && HitMapSide(this, SidePlusX) == 1) ||
         (FacesLeft(facing) && HitMapSide(this, SideMinusX) == 1) ||
         (FacesUp(facing) && HitMapSide(this, SidePlusZ) == 1) ||
         (FacesDown(facing) && HitMapSide(this, SideMinusZ) == 1);
}

void C_kikuo::Bump(int& state) {
  speedY = -5;
  countdown = 10;
  recoilSpeedX = recoilDecelX = recoilSpeedZ = recoilDecelZ = 0;
  if (FacesRight(facing)) recoilSpeedX = -6, recoilDecelX = 0.4;
  if (FacesLeft(facing)) recoilSpeedX = 6, recoilDecelX = -0.4;
  if (FacesUp(facing)) recoilSpeedZ = -6, recoilDecelZ = 0.4;
  if (FacesDown(facing)) recoilSpeedZ = 6, recoilDecelZ = -0.4;
  PlaySe(kSeBump);
  jumpCut = 0;
  gravityOn = 1;
  state = kBumpState;
}

void C_kikuo::StepRecoil() {
  bool over = false;
  // An axis is skipped when the facing lies purely along the other one.
  if (facing != kFacingDown && facing != kFacingUp) {
    recoilSpeedX += recoilDecelX;
    // The recoil ends once the speed has passed zero and shares the deceleration's sign: from -6
    // at +0.4 a frame, about 16 frames.
    over = over || recoilSpeedX * recoilDecelX > 0;
  }
  if (facing != kFacingRight && facing != kFacingLeft) {
    recoilSpeedZ += recoilDecelZ;
    over = over || recoilSpeedZ * recoilDecelZ > 0;
  }
  if (over) ResetActionState();
}

void C_kikuo::AddActionMotionX() {
  const bool running = dashState == 3 || chargeState == 3;
  if (running) {
    if (facing == kFacingRight) x += walkSpeed;
    if (facing == kFacingLeft) x -= walkSpeed;
    if (facing == kFacingDownRight || facing == kFacingUpRight) x += walkSpeed * std::cos(kQuarterPi);
    if (facing == kFacingUpLeft || facing == kFacingDownLeft) x -= walkSpeed * std::cos(kQuarterPi);
  }
  // The recoil moves the player only while the map side in the recoil's direction is open; a wall
  // stops that axis, but not the recoil.
  if ((dashState == kBumpState || chargeState == kBumpState) && recoilSpeedX != 0 &&
      HitMapSide(this, recoilSpeedX > 0 ? SidePlusX : SideMinusX) == 0)
    x += recoilSpeedX;
}

void C_kikuo::AddActionMotionZ() {
  const bool running = dashState == 3 || chargeState == 3;
  if (running) {
    // On kGroundSteepAway ground the depth motion is halved.
    const double slope = standingGroundKind == kGroundSteepAway ? 0.5 : 1.0;
    if (facing == kFacingUp) z += walkSpeed * slope;
    if (facing == kFacingDown) z -= walkSpeed * slope;
    if (facing == kFacingUpRight || facing == kFacingUpLeft) z += walkSpeed * std::sin(kQuarterPi) * slope;
    if (facing == kFacingDownRight || facing == kFacingDownLeft) z -= walkSpeed * std::sin(kQuarterPi) * slope;
  }
  if ((dashState == kBumpState || chargeState == kBumpState) && recoilSpeedZ != 0 &&
      HitMapSide(this, recoilSpeedZ > 0 ? SidePlusZ : SideMinusZ) == 0)
    z += recoilSpeedZ;
}

// The skid and the brake slide on by the falling brake speed; a wall ends them.
bool C_kikuo::SlideDash(Facing slideFacing) {
  // Dash lowers brakeSpeed by 0.25 before each call, so from 7 the first step is floor(6.75) = 6.
  const double step = std::floor(brakeSpeed);
  const double zStep = standingGroundKind == kGroundSteepAway ? step / 2 : step;
  struct Side {
    bool applies;
    int side;
  };
  const Side sides[] = {{FacesRight(slideFacing), SidePlusX},
                        {FacesLeft(slideFacing), SideMinusX},
                        {FacesUp(slideFacing), SidePlusZ},
                        {FacesDown(slideFacing), SideMinusZ}};
  // Walls are checked before moving; a blocked side ends the action and returns false, so the
  // caller skips the rest of the frame.
  for (const Side& s : sides)
    if (s.applies && HitMapSide(this, s.side) == 1) {
      ResetActionState();
      return false;
    }
  if (FacesRight(slideFacing)) x += step;
  if (FacesLeft(slideFacing)) x -= step;
  if (FacesUp(slideFacing)) z += zStep;
  if (FacesDown(slideFacing)) z -= zStep;
  return true;
}

// States: 1 setup, 2 an 8-frame wind-up, 3 the run, 4 a skid that turns to desiredFacing, 5 a
// brake to a stop, kBumpState the recoil after hitting something.
void C_kikuo::Dash() {
  if (dashState == 0) return;
  const int f = FacingCells(facing);
  switch (dashState) {
    case 1:
      recoilSpeedX = recoilDecelX = recoilSpeedZ = recoilDecelZ = 0;
      canAct = canWalk = canJump = 0;
      dashCounter = dashStepCounter = 0;
      walkSpeed = kDashSpeed;
      desiredFacing = facing;
      turnCooldown = 0;
      brakeSpeed = 0;
      dashState = 2;
      break;
    case 2:  // the wind-up
      ++dashCounter;
      SetAnimWindow(*this, g_flatMap == 1 ? FlatHalf(facing, 413, 414) : f + 13,
                     g_flatMap == 1 ? FlatHalf(facing, 413, 414) : f + 13, 10, AnimOnce);
      if (dashCounter >= 8) {
        canJump = 1;
        PlaySe(kSeExplosion);
        dashState = 3;
      }
      break;
    case 3: {  // the run
      if (g_flatMap == 1) {
        const int first = FlatHalf(facing, 415, 419);
        SetAnimWindow(*this, first, first + 3, 3, AnimLoop);
      } else {
        SetAnimWindow(*this, f + 14, f + 17, 3, AnimPingPong);
      }
      ++dashStepCounter;
      if (dashStepCounter % 5 == 0 && OnGround()) PlaySe(kSeDashStep);
      if (HitsWallAhead() || BumpSolidObject(facing)) {
        Bump(dashState);
        break;
      }
      // Action mid-run brakes to a stop (state 5) rather than ending at once.
      if (ControlPressed(GameButton::Action)) {
        PlaySe(kSeTurn);
        brakeSpeed = walkSpeed;
        dashState = 5;
        break;
      }
      if (turnCooldown > 0) {
        --turnCooldown;
        break;
      }
      if (const std::optional<Facing> wanted = FacingFromInput()) desiredFacing = *wanted;
      // A one-step turn happens at once and starts the cooldown; two or more steps start a skid,
      // which slides along the old facing while showing the new one.
      const int steps = TurnSteps(desiredFacing, facing);
      if (steps == 1) {
        facing = desiredFacing;
        turnCooldown = kTurnCooldown;
      } else if (steps >= 2) {
        PlaySe(kSeTurn);
        brakeSpeed = walkSpeed;
        dashState = 4;
      }
      break;
    }
    case 4:    // skidding round
    case 5: {  // braking to a stop
      const Facing shown = dashState == 4 ? desiredFacing : facing;
      const int cell = g_flatMap == 1 ? FlatHalf(shown, 413, 414) : FacingCells(shown) + 13;
      SetAnimWindow(*this, cell, cell, 10, AnimOnce);
      // From a walkSpeed of 7 this takes 28 frames to reach zero; the skid then resumes the run in
      // desiredFacing at dash speed.
      brakeSpeed -= 0.25;
      if (!SlideDash(facing)) break;
      if (brakeSpeed <= 0) {
        brakeSpeed = 0;
        if (dashState == 5) {
          ResetActionState();
          break;
        }
        facing = desiredFacing;
        walkSpeed = kDashSpeed;
        canJump = 1;
        dashState = 3;
      }
      break;
    }
    case kBumpState: {
      const int cell = g_flatMap == 1 ? FlatHalf(facing, 371, 379) : f + 3;
      SetAnimWindow(*this, cell, cell, 10, AnimOnce);
      StepRecoil();
      break;
    }
    default:
      break;
  }
}

void C_kikuo::BreakBlocksAhead() {
  // Four rows (-32 to 16), three lanes across and two cells deep: 24 points per facing. A diagonal
  // facing breaks ahead on both of its axes.
  for (int row = -32; row <= 16; row += 16)
    for (int across = -1; across <= 1; ++across)
      for (int further = 0; further <= 1; ++further) {
        if (FacesRight(facing))
          BreakMapBlock(this, kChargeBreakKind, x + halfX + further * 32, y + row, z + across * 24);
        if (FacesLeft(facing))
          BreakMapBlock(this, kChargeBreakKind, x - halfX - further * 32, y + row, z + across * 24);
        if (FacesUp(facing))
          BreakMapBlock(this, kChargeBreakKind, x + across * 32, y + row, z + halfZ + further * 24);
        if (FacesDown(facing))
          BreakMapBlock(this, kChargeBreakKind, x + across * 32, y + row, z - halfZ - further * 24);
      }
}

// States: 1 setup, 2 an 8-frame wind-up, 3 the run breaking blocks ahead, kBumpState the recoil.
void C_kikuo::Charge() {
  if (chargeState == 0) return;
  const int f = FacingCells(facing);
  switch (chargeState) {
    case 1:
      recoilSpeedX = recoilDecelX = recoilSpeedZ = recoilDecelZ = 0;
      canAct = canWalk = canJump = 0;
      chargeCounter = afterimageCounter = 0;
      chargeHit = 0;
      walkSpeed = kChargeSpeed;
      chargeState = 2;
      break;
    case 2: {
      ++chargeCounter;
      const int cell = g_flatMap == 1 ? FlatHalf(facing, 340, 343) : f + 10;
      SetAnimWindow(*this, cell, cell, 10, AnimOnce);
      if (chargeCounter >= 8) {
        chargeCounter = 0;
        chargeState = 3;
      }
      break;
    }
    case 3: {
      const int first = g_flatMap == 1 ? FlatHalf(facing, 340, 343) : f + 10;
      SetAnimWindow(*this, first, first + 2, 5, AnimPingPong);
      BreakBlocksAhead();
      // chargeHit, cleared here, ends the run in a bump as a wall or a solid object does.
      if (HitsWallAhead() || BumpSolidObject(facing) || chargeHit != 0) {
        SpawnProjectile(45, 0);
        chargeHit = 0;
        Bump(chargeState);
        break;
      }
      // Action ends the charge at once, with no brake.
      if (ControlPressed(GameButton::Action)) {
        ResetActionState();
        break;
      }
      ++chargeCounter;
      if (chargeCounter % 5 == 0) {
        SpawnEfect(ListEnd::Front, kEfectDashAfterimage, x, y, z, image);
        PlaySe(kSeChargeStep);
      }
      if (chargeCounter >= kChargeFrames) ResetActionState();
      break;
    }
    case kBumpState:
      SetAnimWindow(*this, f + 10, f + 10, 10, AnimOnce);
      StepRecoil();
      break;
    default:
      break;
  }
}

void C_kikuo::StompBlocks(double px, double pz) {
  // Only variant 0 blocks directly under the feet are stomped.
  const double topY = y + halfY + 4;
  const MapCell top = g_map.CellAt(px, topY, pz);
  if (top.variant != 0) return;
  // The stake is cleared level by level, at most three: a 915 below becomes 865 and the push goes
  // on, 965 becomes 916, anything else is overwritten with 966 and ends it.
  if (top.blockId == 865 || top.blockId == 916) {  // a stake
    double currentY = topY;
    for (int level = 0; level < 3; ++level) {
      g_map.SetCellAt(px, currentY, pz, -1, -1);
      const double belowY = currentY + 16;
      const MapCell below = g_map.CellAt(px, belowY, pz);
      if (IsCell(below, 0, 915)) {
        g_map.SetCellAt(px, belowY, pz, 0, 865);
      } else if (IsCell(below, 0, 965)) {
        g_map.SetCellAt(px, belowY, pz, 0, 916);
      } else {
        g_map.SetCellAt(px, belowY, pz, 0, 966);
        break;
      }
      currentY = belowY;
    }
    return;
  }
  // A press: a 2 x 2 group of blocks sinks one row. Find its far-left piece.
  struct Piece {
    int a, b;          // the piece's block in either set
    double dx, dz;     // from this piece to the far-left one
  };
  constexpr Piece kPieces[] = {
      {1079, 1088, 0, 0}, {1080, 1089, -32, 0}, {1129, 1138, 0, 24}, {1130, 1139, -32, 24}};
  // The piece's offsets lead to the far-left piece at leftX, farZ; the group spans that z and 24
  // below it.
  for (const Piece& piece : kPieces) {
    if (top.blockId != piece.a && top.blockId != piece.b) continue;
    const double leftX = px + piece.dx, farZ = pz + piece.dz;
    const MapCell under = g_map.CellAt(leftX, topY + 16, farZ);
    // The new blocks depend on the block under the far-left piece; 1188 and 1239 are used unless
    // it is 1179 or 1229.
    int a = 1188, w = 1239;
    if (IsCell(under, 0, 1179)) a = 1079, w = 1130;
    if (IsCell(under, 0, 1229)) a = 1088, w = 1139;
    for (double dx : {0.0, 32.0})
      for (double dz : {0.0, -24.0}) g_map.SetCellAt(leftX + dx, topY, farZ + dz, -1, -1);
    g_map.SetCellAt(leftX, topY + 16, farZ, 0, a);
    g_map.SetCellAt(leftX + 32, topY + 16, farZ, 0, a + 1);
    g_map.SetCellAt(leftX, topY + 16, farZ - 24, 0, a + 50);
    g_map.SetCellAt(leftX + 32, topY + 16, farZ - 24, 0, w);
    return;
  }
}

// States: 1 freezes in the air, 2 hangs for 10 frames, 3 falls breaking blocks in the 3 x 3 cells
// below, 4 waits 30 frames after landing.
void C_kikuo::GroundPound() {
  if (poundState == 0) return;
  const int cell = g_flatMap == 1 ? FlatHalf(facing, 326, 334) : FacingCells(facing) + 9;
  SetAnimWindow(*this, cell, cell, 10, AnimOnce);
  switch (poundState) {
    case 1:
      canWalk = canJump = 0;
      speedY = 0;
      canAct = 0;
      gravityOn = 0;
      poundCounter = 0;
      poundState = 2;
      break;
    case 2:
      if (++poundCounter >= 10) {
        speedY = 15;
        gravityOn = 1;
        poundState = 3;
      }
      break;
    case 3:
      // Brings the fall speed back up to 15 by one a frame if it dropped below.
      if (speedY < 15) speedY += 1;
      for (int i = -1; i <= 1; ++i)
        for (int j = -1; j <= 1; ++j)
          BreakMapBlock(this, kPoundBreakKind, x + i * 32, y + halfY + 16, z + j * 24);
      if (OnGround()) {
        // On landing, the 3 x 3 columns around the player are stomped before the shake, the sound
        // and the spawned projectile.
        for (int i = -1; i <= 1; ++i)
          for (int j = -1; j <= 1; ++j) StompBlocks(x + i * 32, z + j * 24);
        speedY = 0;
        g_screenShakeFrames = 10;
        PlaySe(kSeQuake);
        poundCounter = 0;
        SpawnObject(new C_ftobiDogu(kFacingDown, ProjectileWideBox, x, y + halfY - 4, z), ListEnd::Front);
        poundState = 4;
      }
      break;
    case 4:
      if (++poundCounter >= 30) ResetActionState();
      break;
    default:
      break;
  }
}

// State 1 slows the walk once; later frames show the crouch, still when idle and a walk cycle
// otherwise. Action launches with speedY -12, and Jump only cancels.
void C_kikuo::SpringCrouch() {
  if (springState == 0) return;
  if (springState == 1) {
    walkSpeed = 1;
    canAct = 0;
    PlaySe(kSeCrouch);
    springState = 2;
    return;
  }
  const int f = FacingCells(facing);
  if (idle == 1) {
    const int cell = g_flatMap == 1 ? 352 : f + 19;
    SetAnimWindow(*this, cell, cell, 20, AnimOnce);
  } else {
    const int first = g_flatMap == 1 ? FlatHalf(facing, 353, 356) : f + 20;
    SetAnimWindow(*this, first, first + 2, 8, AnimPingPong);
  }
  if (ControlPressed(GameButton::Action)) {
    ResetActionState();
    walkSpeed = 1;
    jumpCut = 0;
    speedY = -12;
    restoreSpeedOnLanding[1] = 1;  // walk speed 3 again on landing
    PlaySe(kSeQuake);
    g_screenShakeFrames = 5;
    SpawnEfect(ListEnd::Front, kEfectSpring, x, y, z, g_flatMap == 1 ? 352 : f + 19);
  } else if (ControlPressed(GameButton::Jump)) {
    ResetActionState();
  }
}

// State 1 sets a slow rise of 0.5 pixels a frame with gravity off; later frames fill chargeMeter
// by 4, capped at kChargeMeterFull, until Action is released.
void C_kikuo::ElectricFloat() {
  if (floatState == 0) return;
  if (floatState == 1) {
    speedY = 0.5;
    canJump = 0;
    canAct = 0;
    walkSpeed = 1;
    gravityOn = 0;
    floatSoundCounter = 0;
    chargeBlink = 1;
    SpawnObject(new C_fAtack(this, 10, x, y, z), ListEnd::Front);
    floatState = 2;
    return;
  }
  if (g_flatMap == 1)
    SetAnimWindow(*this, 443, 445, 2, AnimPingPong);
  else
    SetAnimWindow(*this, 432, 434, 2, AnimPingPong);
  y += speedY;
  // A ceiling hit pushes the player down 4 pixels, so the rise holds under it.
  if (HitCeiling(this) == 1) y += 4;
  // canWalk is cleared only while on the ground.
  if (OnGround()) canWalk = 0;
  if (++floatSoundCounter % 4 == 0) PlaySe(kSeElectricCap);
  chargeMeter = chargeMeter + 4 > kChargeMeterFull ? kChargeMeterFull : chargeMeter + 4;
  if (buttons[GameButton::Action] == 0) {
    ResetActionState();
    walkSpeed = 1;
    restoreSpeedOnLanding[0] = 1;
  }
}

// Drains one a frame only for character 0 in variant 2 while not floating. From 180 down,
// chargeBlink toggles on each multiple of 5 (180, 175, ...) and is forced off at zero.
void C_kikuo::StepChargeMeter() {
  if (g_controlledMember != 0 || g_leaderVariant != 2 || floatState != 0 || chargeMeter <= 0)
    return;
  --chargeMeter;
  if (chargeMeter <= 180 && chargeMeter % 5 == 0) chargeBlink = chargeBlink != 0 ? 0 : 1;
  if (chargeMeter == 0) chargeBlink = 0;
}
