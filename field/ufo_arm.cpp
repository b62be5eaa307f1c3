/*
 * Runs the crane claw as three states driven from Update. Steer moves the claw by the floor
 * buttons' gimmick switches until both buttons are used. DropCycle then walks numbered steps of
 * waits and moves: lower, grab, raise, return home, release. EndPlay resets the counters and
 * switches and spends a credit. Grab records the prize's offset and a grip budget. CarryPrize, run
 * during steps 40..100, keeps the prize under the arm and drains that budget on the way back. The
 * prize is reached only through heldPrize, which is reset once the prize is released.
 */
#include "field/ufo_arm.h"

#include <cmath>

#include "core/assets.h"
#include "core/event_flags.h"
#include "core/game_state.h"
#include "core/scene.h"
#include "core/sound_names.h"
#include "field/ev_sikake.h"
#include "field/frame_waits.h"
#include "field/gimmick_state.h"
#include "field/map.h"
#include "platform/platform.h"

namespace {
// Gimmick switches of the machine.
enum { kCredits = 0, kMotion = 1, kDepthUsed = 2, kRightUsed = 3, kLights = 4 };
enum { MotionNone = 0, MotionDepth = 1, MotionRight = 2 };
enum { ButtonUsed = 1, PlayOver = 2 };

constexpr int kClosedCell = 488, kOpenCell = 489;
constexpr int kPrizeType = 31;
enum { PrizeResting = 0, PrizeHeld = 10, PrizeLetGo = 20 };

constexpr double kDropDepth = 104;
constexpr double kWallAhead = 12;      // depth probe in front of the arm
constexpr double kWallRight = 48;      // probe to the right of the arm
constexpr double kSlipZoneX = 32;      // prizes slip out only this far right of home
constexpr int kBlinkFrames = 30;
constexpr int kSoundEvery = 8;
constexpr int kBaseBudget = 300, kBudgetSpread = 180;
constexpr int kSolidClass = 1;

// A prize is a live object named evSikake whose gimmick type is 31. The name test runs before the
// dynamic_cast, and a failed cast also rejects the object.
bool IsPrize(const C_obj* o) {
  if (o->lifeState != 1 || o->name != "evSikake") return false;
  const auto* g = dynamic_cast<const C_evSikake*>(o);
  return g != nullptr && g->GimmickType == kPrizeType;
}
}  // namespace

// The loss grows with distance from the claws' centre. For example, d 0.5 loses nothing, d 3 gives
// drain 2 and 12 degrees, d 6 gives drain 4 and 22 degrees, and d 10 or more gives drain 8 and 45
// degrees.
GripLoss GripLossAt(double d) {
  if (d < 1.5) return {0, 0};
  if (d < 5) return {2, 12};
  if (d < 8) return {4, 22};
  return {8, 45};
}

C_ufoArm::C_ufoArm(double px, double py, double pz) {
  x = homeX = px;
  y = homeY = py;
  z = homeZ = pz;
  halfX = 16;
  halfY = 8;
  halfZ = 9;
  name = "ufoArm";
  image = SheetCell(Sheet::EnemySmall, kClosedCell);
  shadowKind = 1;
  shadowSize = 16;
  shadowOnObjects = 1;
}

void C_ufoArm::PlayMoveSound(int flag) {
  // With kSoundEvery at 8, a sound plays on the 8th, 16th and later calls. Step 60 clears the
  // counter, so the first clatter of the return comes on the return's 8th frame.
  if (++soundCounter < kSoundEvery) return;
  soundCounter = 0;
  if (flag != 0) {
    PlaySe(kSeClatter);
    return;
  }
  PlaySe(soundToggle ? kSeUfo1 : kSeUfo2);
  soundToggle = soundToggle ? 0 : 1;
}

void C_ufoArm::Update() {
  if (firstUpdate) {
    // Before story progress 610, and while the key prize flag is unset, the credits become -1.
    // EndPlay only decrements positive counts, so -1 is never used up.
    if (g_storyProgress < 610 && g_eventFlags[kFlagCraneKeyPrize] == 0) g_gimmickSwitches[kCredits] = -1;  // free play
    firstUpdate = 0;
  }
  switch (state) {
    case UfoSteered: Steer(); break;
    case UfoDropCycle: DropCycle(); break;
    case UfoEndOfPlay: EndPlay(); break;
    default: break;
  }
}

void C_ufoArm::Steer() {
  // The drop starts once both buttons read ButtonUsed. EndPlay sets both to PlayOver, so a new
  // drop waits until they read ButtonUsed again.
  if (g_gimmickSwitches[kDepthUsed] == ButtonUsed && g_gimmickSwitches[kRightUsed] == ButtonUsed) {
    step = 0;
    counter = 0;
    state = UfoDropCycle;
    return;
  }
  // Each probe stops only its own motion: a wall behind the arm does not
  // stop it moving right, nor one on its right stop it moving away.
  if (g_gimmickSwitches[kMotion] == MotionDepth) {
    z += 0.5;
    PlayMoveSound(0);
    if (g_map.CellClassAt(x, y, z + kWallAhead) == kSolidClass) g_gimmickSwitches[kMotion] = MotionNone;
  } else if (g_gimmickSwitches[kMotion] == MotionRight) {
    x += 1;
    PlayMoveSound(0);
    if (g_map.CellClassAt(x + kWallRight, y, z) == kSolidClass) g_gimmickSwitches[kMotion] = MotionNone;
  }
  // Every 30 steering frames the lights switch flips between 0 and 1. EndPlay resets it to 0.
  if (++blinkCounter >= kBlinkFrames) {
    blinkCounter = 0;
    g_gimmickSwitches[kLights] = g_gimmickSwitches[kLights] == 0 ? 1 : 0;
  }
}

bool C_ufoArm::TouchesPrize() {
  for (C_obj* o : g_liveObjectList)
    if (IsPrize(o) && HitBoxesOverlap(o)) return true;
  return false;
}

void C_ufoArm::Grab() {
  for (C_obj* o : g_liveObjectList) {
    if (!IsPrize(o) || !HitBoxesOverlap(o)) continue;
    auto* prize = static_cast<C_evSikake*>(o);
    // The y and z offsets keep the prize where it was gripped while the arm moves. x is not kept,
    // so CarryPrize puts the prize at the arm's own x.
    prizeOffsetY = prize->y - y;
    prizeOffsetZ = prize->z - z;
    const double dx = prize->x - x;
    // The budget is 300 plus a random part. drain is the grip loss times the prize's
    // weightOrLength. For example, loss 4 with weight 3 gives 12 per frame, so a budget of 360
    // lasts 30 carrying frames.
    holdBudget = kBaseBudget + RandomUpTo(kBudgetSpread);
    const double d = std::sqrt(prizeOffsetZ * prizeOffsetZ + dx * dx);
    // side is +1 when the prize lies left of the arm and -1 otherwise; it signs the tilt.
    const double side = x > prize->x ? 1 : -1;
    const GripLoss loss = GripLossAt(d);
    drain = loss.drain * prize->weightOrLength;
    if (loss.drain > 0) prize->angle = loss.tiltDeg * side;
    prize->state = PrizeHeld;
    heldPrize.Set(prize);
    return;
  }
}

void C_ufoArm::CarryPrize() {
  C_evSikake* prize = heldPrize.Get();
  if (prize == nullptr || prize->state != PrizeHeld) return;
  prize->x = x;
  prize->y = y + prizeOffsetY;
  prize->z = z + prizeOffsetZ;
  // Slipping is tested only in steps 70..90 and only while the arm is more than 32 right of home.
  // Steps 80 and 90 run with x already at home, so in practice only the x return of step 70 can
  // drop the prize. With a drain of 0 the budget never falls, so the prize never slips.
  if (step < 70 || step > 90 || x <= homeX + kSlipZoneX) return;
  if (holdBudget > 0)
    holdBudget -= drain;
  else
    prize->state = PrizeLetGo;
}

void C_ufoArm::DropCycle() {
  // CarryPrize runs before the step's own move, so the prize trails the arm by one frame's
  // movement.
  if (step >= 40 && step <= 100) CarryPrize();
  switch (step) {
    case 0:
      if (Waited(counter, 60)) {
        image = SheetCell(Sheet::EnemySmall, kOpenCell);
        PlaySe(kSeMotor);
        step = 10;
      }
      break;
    case 10:
      if (Waited(counter, 30)) {
        ClearHitBoxes();
        AddHitBox(-halfX, -halfY, -halfZ, halfX, halfY, halfZ);
        // The claw boxes sit 32 to 40 out on each side and from 12 to 16 below the body's half
        // height. TouchesPrize tests them during the descent.
        AddHitBox(-40, halfY + 12, -4, -32, halfY + 16, 4);  // left claw
        AddHitBox(32, halfY + 12, -4, 40, halfY + 16, 4);    // right claw
        step = 20;
      }
      break;
    case 20: {
      y += 1;
      bool stop = false;
      // The descent ends at kDropDepth below home or as soon as any hit box touches a prize.
      if (y >= homeY + kDropDepth) {
        y = homeY + kDropDepth;
        stop = true;
      } else {
        stop = TouchesPrize();
      }
      if (stop) {
        counter = 0;
        step = 30;
      }
      break;
    }
    case 30:
      if (Waited(counter, 30)) {
        ClearHitBoxes();
        // The grip box replaces the claws before Grab runs. Only a prize overlapping the body's
        // width, from its centre down to 6 past its bottom, is taken. With no such prize,
        // heldPrize stays empty and the rest of the cycle runs with nothing carried.
        AddHitBox(-halfX, 0, -4, halfX, halfY + 6, 4);  // the grip
        Grab();
        image = SheetCell(Sheet::EnemySmall, kClosedCell);
        PlaySe(kSeFly);
        step = 40;
      }
      break;
    case 40:
      if (Waited(counter, 60)) {
        PlaySe(kSeMotor);
        step = 50;
      }
      break;
    case 50:
      y -= 1;
      if (y <= homeY) {
        y = homeY;
        counter = 0;
        step = 60;
      }
      break;
    case 60:
      if (Waited(counter, 60)) {
        soundCounter = 0;
        step = 70;
      }
      break;
    case 70:
      x -= 1.5;
      PlayMoveSound(1);
      if (x <= homeX) {
        x = homeX;
        counter = 0;
        step = 80;
      }
      break;
    case 80:
      if (Waited(counter, 30)) step = 90;
      break;
    case 90:
      z -= 1;
      PlayMoveSound(1);
      if (z <= homeZ) {
        z = homeZ;
        counter = 0;
        step = 100;
      }
      break;
    case 100:
      if (Waited(counter, 30)) step = 110;
      break;
    case 110:
      image = SheetCell(Sheet::EnemySmall, kOpenCell);
      // A prize still held is let go over the chute. One that already slipped is in PrizeLetGo and
      // is left as it is.
      if (C_evSikake* prize = heldPrize.Get(); prize != nullptr && prize->state == PrizeHeld)
        prize->state = PrizeLetGo;
      heldPrize.Reset();
      PlaySe(kSeFly);
      counter = 0;
      step = 120;
      break;
    case 120:
      if (Waited(counter, 90)) state = UfoEndOfPlay;
      break;
    default:
      break;
  }
}

void C_ufoArm::EndPlay() {
  g_gimmickSwitches[kDepthUsed] = PlayOver;
  g_gimmickSwitches[kRightUsed] = PlayOver;
  // Free play at -1 and zero credits both stay unchanged.
  if (g_gimmickSwitches[kCredits] > 0) --g_gimmickSwitches[kCredits];
  step = 0;
  counter = 0;
  blinkCounter = 0;
  soundCounter = 0;
  g_gimmickSwitches[kLights] = 0;
  image = SheetCell(Sheet::EnemySmall, kClosedCell);
  state = UfoSteered;
}
