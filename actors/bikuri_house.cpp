/*
 * Runs the surprise house and its bullets, one Update per frame. Update picks a step from pattern
 * and subState, then moves and resolves the house axis by axis. Behaviour rests 80 frames and then
 * starts a charge or a leap. Charge and Leap each walk a subState machine (0, 10, 20…) and end in
 * HouseResting through Reset, which clears the counters and turns gravity back on. StepX and StepZ
 * move the house only during a charge's run, along heading scaled by walkSpeed. C_ptama3d either
 * flies outward from the ring until it leaves the view or, as a hit area, expires on its third
 * update.
 */
#include "actors/bikuri_house.h"

#include <algorithm>
#include <cmath>

#include "core/anim_window.h"
#include "core/assets.h"
#include "core/event_flags.h"
#include "core/game_state.h"
#include "core/helpers.h"
#include "core/scene.h"
#include "core/sound_names.h"
#include "field/collision.h"
#include "field/ev_sikake.h"
#include "ui/efect.h"

namespace {

// Converts degrees to radians for the ring bullets' heading.
constexpr double kDegree = 3.1415926 / 180;
constexpr int kRestCell = 127, kShakeCell = 128, kLeapCell = 129, kDeadCell = 135;
// Update draws any cell past this one as the blank image.
constexpr int kLastHouseCell = 169;
// Charge makes five runs per pattern; Leap drops onto the player while repeatCount is 0 to 3 (four
// drops), then takes the last leap.
constexpr int kCharges = 5, kLeapsOntoPlayer = 4;
constexpr double kChargeSpeed = 8;
// The house rises 16 pixels a frame (applied in Update while subState is 20) until y passes -416,
// then drops starting at speed 10.
constexpr double kRiseStep = 16, kLeapTop = -416, kDropSpeed = 10;
constexpr int kRingBullets = 32;
// 32 bullets 11.25 degrees apart cover the full 360 degrees.
constexpr double kRingStep = 11.25;  // degrees between bullets
// The prizes the houses leave, both at one spot of their arenas.
constexpr int kPrizeType = 63, kPrizeSubtype = 32, kPrizeUntilProgress = 610;
constexpr int kButtonType = 66, kButtonSubtype = 43;
// Both drops appear at this fixed point, wherever the house was beaten.
constexpr double kDropX = 272, kDropY = -400, kDropZ = 192;

// Landing effect shared by charges and leaps: ten frames of screen shake with the quake sound.
void Quake() {
  g_screenShakeFrames = 10;
  PlaySe(kSeQuake);
}

}  // namespace

// Variant 1 gets half the hp (100 against 200) and a smaller arena: minX 32 and maxZ 264 instead
// of 0 and 288.
C_bikuriHouse::C_bikuriHouse(int kind, double px, double py, double pz) : variant(kind) {
  name = "bikuriHouse";
  x = px;
  y = py;
  z = pz;
  halfX = 64;
  halfY = 48;
  halfZ = 48;
  hp = kind == 1 ? 100 : 200;
  walkSpeed = 1;
  dirX = -1;
  stompable = 0;
  knockback = 0;
  stopsCharge = 1;
  castsShadow = 1;
  keepDepthKeys = 0;
  depthKey = INT_MIN;
  shadowKind = 1;
  shadowSize = 48;
  shadowDepth = 24;
  if (kind == 1) {
    minX = 32;
    maxZ = 264;
  }
  spriteLeft = spriteRight = SheetCell(Sheet::EnemyLarge, kDeadCell);
  image = SheetCell(Sheet::EnemyLarge, kRestCell);
  shakeOriginX = px;
  SetScaledHitBox(0.8);
}

void C_bikuriHouse::Update() {
  if (hitTimer == 0) CheckContacts();
  SetAnimWindow(*this, kRestCell, kRestCell, 10, AnimLoop);
  HitReaction();
  Behaviour();
  StepX();
  ResolveX(this);
  ResolveY(this);
  StepZ();
  ResolveZ(this);
  ResolveY(this);
  // The rise happens only while gravity is 0 (set in Leap's state 10), so FallStep does not undo
  // it; Leap's state 20 clamps y at kLeapTop.
  if (pattern == HouseLeaping && subState == 20) y -= kRiseStep;
  if (gravity == 1) FallStep();
  ResolveY(this);
  // StepAnimation returns the cell to show; past kLastHouseCell nothing is drawn.
  const int cell = StepAnimation();
  image = cell <= kLastHouseCell ? SheetCell(Sheet::EnemyLarge, cell) : g_blankImage;
}

void C_bikuriHouse::Reset() {
  shakeOriginX = x;
  shakeOffsetX = 0;
  subState = 0;
  counter = 0;
  repeatCount = 0;
  gravity = 1;
}

void C_bikuriHouse::Behaviour() {
  switch (pattern) {
    case HouseResting:
      // After 80 frames, a result of 0 from DrawFromDeck over the two-entry patternDeck picks
      // charging; any other value picks leaping.
      if (++counter == 80) {
        Reset();
        pattern = DrawFromDeck(patternDeck, this, 2) == 0 ? HouseCharging : HouseLeaping;
      }
      break;
    case HouseCharging: Charge(); break;
    case HouseLeaping: Leap(); break;
    default: break;
  }
}

void C_bikuriHouse::Charge() {
  switch (subState) {
    case 0:
      // repeatCount counts finished runs; state 50 loops back to 10, not 0, so it is not cleared
      // between runs.
      repeatCount = 0;
      walkSpeed = kChargeSpeed;
      subState = 10;
      break;
    case 10:
      counter = 0;
      shakeOriginX = x;
      shakeOffsetX = 1;
      subState = 20;
      break;
    case 20:  // it shakes in place before it runs
      ++counter;
      if (counter >= 20 && counter <= 40) SetAnimWindow(*this, kShakeCell, kShakeCell, 20, AnimOnce);
      // Every third frame x flips between origin+1 and origin-1: at counter 3 it is origin+1, at 6
      // origin-1.
      if (counter % 3 == 0) {
        x = shakeOriginX + shakeOffsetX;
        shakeOffsetX = -shakeOffsetX;
      }
      if (counter > 59) subState = 30;
      break;
    case 30: {  // aims at the player, but not into the wall both stand by
      double targetX = x, targetZ = z;
      if (const C_chara* player = g_fieldPlayer.Get()) {
        targetX = player->x;
        targetZ = player->z;
        const double lowX = minX + halfX + 16, highX = maxX - halfX - 16;
        const double lowZ = minZ + halfZ + 12, highZ = maxZ - halfZ - 12;
        // When the house and the player are both near the same X wall, the X target stays at the
        // house's own x, so the run goes along Z only (likewise for Z). Example with minX 0 and
        // halfX 64: lowX is 80, so a house at x 70 and a player at x 50 give targetX 70.
        if ((x < lowX && player->x < lowX) || (x > highX && player->x > highX)) targetX = x;
        if ((z < lowZ && player->z < lowZ) || (z > highZ && player->z > highZ)) targetZ = z;
      }
      heading = std::atan2(targetZ - z, targetX - x);
      PlaySe(kSeHammer);
      subState = 40;
      break;
    }
    case 40: {  // running until a wall stops it
      const double cx = std::cos(heading), sz = std::sin(heading);
      // When the side it is heading into is blocked, it is pushed back 8 pixels on each blocked
      // axis before the quake.
      const bool wallX = (cx > 0 && HitMapSide(this, SidePlusX) == 1) || (cx < 0 && HitMapSide(this, SideMinusX) == 1);
      const bool wallZ = (sz > 0 && HitMapSide(this, SidePlusZ) == 1) || (sz < 0 && HitMapSide(this, SideMinusZ) == 1);
      if (wallX || wallZ) {
        if (wallX) x -= cx > 0 ? kChargeSpeed : -kChargeSpeed;
        if (wallZ) z -= sz > 0 ? kChargeSpeed : -kChargeSpeed;
        Quake();
        counter = 0;
        subState = 50;
      }
      break;
    }
    case 50: {
      // Shows the shake cell for 60 frames, then the rest cell; after 90 frames it runs again from
      // state 10 until five runs are done.
      const int cell = counter < 60 ? kShakeCell : kRestCell;
      SetAnimWindow(*this, cell, cell, 10, AnimLoop);
      if (++counter > 89) {
        if (++repeatCount < kCharges) {
          subState = 10;
        } else {
          pattern = HouseResting;
          Reset();
        }
      }
      break;
    }
    default: break;
  }
}

void C_bikuriHouse::Leap() {
  switch (subState) {
    case 0:
      repeatCount = 0;
      subState = 10;
      break;
    case 10:
      gravity = 0;
      counter = 0;
      subState = 20;
      break;
    case 20:  // rising out of sight
      if (y < kLeapTop) {
        y = kLeapTop;
        castsShadow = 0;
        subState = repeatCount <= kLeapsOntoPlayer - 1 ? 30 : 1000;
      }
      break;
    case 30:  // hanging over the player, then dropping onto where it was
      if (++counter == 30) {
        castsShadow = 1;
        if (const C_chara* player = g_fieldPlayer.Get()) {
          // The drop point follows the player but stays 4 pixels inside the arena; std::max keeps
          // the clamp's upper bound no lower than its lower bound when the arena is narrower than
          // the house.
          x = std::clamp(player->x, minX + halfX + 4, std::max(minX + halfX + 4, maxX - halfX - 4));
          z = std::clamp(player->z, minZ + halfZ + 4, std::max(minZ + halfZ + 4, maxZ - halfZ - 4));
        }
      }
      // It hangs 60 frames in all: the shadow comes back at frame 30 over the new spot, 30 frames
      // before the drop.
      if (counter > 59) {
        gravity = 1;
        speedY = kDropSpeed;
        subState = 40;
      }
      break;
    case 40:
      SetAnimWindow(*this, kLeapCell, kLeapCell, 10, AnimLoop);
      if (FindGround(this) == 1) {
        Quake();
        counter = 0;
        subState = 50;
      }
      break;
    case 50:
      if (++counter > 90) {
        ++repeatCount;
        subState = 10;
      }
      break;
    case 1000:  // the last leap: into the middle of the arena
      // The last leap waits 180 frames, with the house moved to the arena's centre at frame 90.
      if (++counter == 90) {
        castsShadow = 1;
        x = (minX + maxX) / 2;
        z = (minZ + maxZ) / 2;
      }
      if (counter > 179) {
        gravity = 1;
        speedY = kDropSpeed;
        subState = 1010;
      }
      break;
    case 1010:
      SetAnimWindow(*this, kLeapCell, kLeapCell, 10, AnimLoop);
      if (FindGround(this) == 1) {
        Quake();
        counter = 0;
        for (int i = 0; i < kRingBullets; ++i)
          SpawnObject(new C_ptama3d(BulletRing, i, x, y + halfY - 8, z), ListEnd::Front);
        subState = 1020;
      }
      break;
    case 1020:
      if (++counter > 180) {
        pattern = HouseResting;
        Reset();
      }
      break;
    default: break;
  }
}

void C_bikuriHouse::StepX() {
  if (pattern != HouseCharging || subState != 40) return;
  const double step = std::cos(heading) * walkSpeed;
  // A blocked side cancels only this axis's step, so the house slides along the other axis.
  if (step != 0 && HitMapSide(this, step > 0 ? SidePlusX : SideMinusX) == 0) x += step;
}

void C_bikuriHouse::StepZ() {
  if (pattern != HouseCharging || subState != 40) return;
  const double step = std::sin(heading) * walkSpeed;
  if (step != 0 && HitMapSide(this, step > 0 ? SidePlusZ : SideMinusZ) == 0) z += step;
}

void C_bikuriHouse::Die([[maybe_unused]] int dieKind) {
  // lifeState 2 marks it finished, so a second call does nothing. Variant 0 leaves its prize only
  // below story progress 610 and while its flag is 0; variant 1 leaves the button while its flag
  // is 0.
  if (lifeState >= 2) return;
  SpawnEfect(ListEnd::Front, kEfectSurpriseBurst, x, y, z);
  if (variant == 0 && g_storyProgress < kPrizeUntilProgress && g_eventFlags[kFlagMagicStatue5] == 0)
    SpawnObject(new C_evSikake(kPrizeType, kPrizeSubtype, 0, 0, kDropX, kDropY, kDropZ), ListEnd::Front);
  if (variant == 1 && g_eventFlags[kFlagCastleButton6] == 0)
    SpawnObject(new C_evSikake(kButtonType, kButtonSubtype, 0, 0, kDropX, kDropY, kDropZ), ListEnd::Front);
  lifeState = 2;
}

C_ptama3d::C_ptama3d(int bulletKind, int ringIndex, double px, double py, double pz)
    : kind(bulletKind), index(ringIndex) {
  name = "ptama3d";
  x = px;
  y = py;
  z = pz;
  hp = 1;
  walkSpeed = 6;
  stompable = 0;
  hittable = 0;
  castsShadow = 1;
  keepDepthKeys = 0;
  depthKey = INT_MIN;
  if (kind == BulletHitArea) {
    halfX = 16;
    halfY = 4;
    halfZ = 12;
    contactDamage = 64;
    image = g_blankImage;
    ResetHitBox();
  } else {
    halfX = 12;
    halfY = 4;
    halfZ = 12;
    // For index 8, heading is 90 degrees: cos gives 0 and sin gives 1, so the bullet moves along
    // +Z only.
    heading = kRingStep * index * kDegree;
    angle = -kRingStep * index;
    image = SheetCell(Sheet::EnemySmall, 521);
    SetScaledHitBox(0.8);
  }
}

void C_ptama3d::Update() {
  if (hitTimer == 0) CheckContacts();
  if (kind == BulletHitArea) {
    if (++age > 2) lifeState = 2;
    return;
  }
  x += std::cos(heading) * walkSpeed;
  z += std::sin(heading) * walkSpeed;
  // screenY projects y and z onto the screen. A bullet is removed once it is more than 32 pixels
  // outside camera x to camera x + 512, or outside screen y 0 to 384.
  const double screenY = y - z - g_cameraY + g_cameraZ;
  if (x < g_cameraX - 32 || x > g_cameraX + 544 || screenY < -32 || screenY > 416) lifeState = 2;
}
