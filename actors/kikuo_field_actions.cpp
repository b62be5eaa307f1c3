// The field actions of the party on the Action button: Select cycles through
// the actions the story has unlocked for the controlled character; action 0
// of each is an attack that sends out field attack boxes; character 3 throws,
// and character 1 bursts into a spin in the air.
#include <cmath>

#include "actors/f_atack.h"
#include "actors/kikuo.h"
#include "core/assets.h"
#include "core/field_map.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/scene.h"
#include "core/sound_names.h"

namespace {

constexpr double kDegree = 3.1415926 / 180;

// Where the drop shadow moves while an attack or a throw swings, by facing
// (FacingIndex).
struct ShadowShift {
  bool setX;
  double x;
  bool setZ;
  double z;
};
constexpr ShadowShift kSlashShadow[kFacingCount] = {  // character 1
    {true, 0, true, -2}, {true, 4, true, -4}, {true, 4, true, 0},  {true, 4, true, 8},
    {true, 0, true, 10}, {true, -4, true, 8}, {true, -4, true, 0}, {true, -4, true, -4}};
constexpr ShadowShift kSwingShadow[kFacingCount] = {  // characters 2 and 3: only the named axis moves
    {false, 0, true, -4}, {true, 4, true, -4}, {true, 8, false, 0}, {true, 4, true, 8},
    {false, 0, true, 6},  {true, -4, true, 8}, {true, -8, false, 0}, {true, -4, true, -4}};
constexpr ShadowShift kThrowShadow[kFacingCount] = {
    {true, 0, true, -4}, {true, 4, true, -4}, {true, 8, true, 0},  {true, 4, true, 8},
    {true, 0, true, 6},  {true, -4, true, 8}, {true, -8, true, 0}, {true, -4, true, -4}};

// One character's basic attack: the frames of its swing and when it hits.
struct AttackRow {
  int swingFirst, swingLast, ticks;  // cells after the facing's first
  int hitFrame, endFrame;
  int attackKind;
  double distance;
  SoundEffect sound;
  int flatSwing[2], flatEnd[2];      // one-level maps: by FacingHalf
};
constexpr AttackRow kAttacks[4] = {
    {10, 12, 3, 4, 30, 1, 45, kSeSpin, {373, 381}, {369, 377}},  // after a 10-frame wind-up
    {12, 14, 4, 5, 24, 2, 56, kSeSlashDamage, {373, 382}, {369, 378}},
    {7, 8, 15, 16, 40, 3, 50, kSeHammer, {324, 332}, {321, 329}},
    {11, 12, 10, 11, 30, 4, 40, kSePunch, {340, 348}, {336, 344}},
};
constexpr int kWindUpFrames = 10, kWindUpCell = 9, kFlatWindUp[2] = {372, 380};

// One-level maps show one set of cells for each half of the facings (FacingHalf).
int FlatCell(Facing facing, const int (&cells)[2]) { return cells[FacingHalf(facing)]; }

// Character by character, what Select moves the selection to, and from
// which story progress; the selection then wraps to 0.
struct SelectStep {
  int from, to, progress;
};
constexpr SelectStep kSelectSteps[] = {
    {0, 1, 120}, {1, 2, 360}, {2, 0, 0},  // character 0
    {0, 1, 620}, {1, 0, 0}, {-1, -1, 0},  // character 1
    {0, 1, 380}, {1, 0, 0}, {-1, -1, 0},  // character 2
    {0, 1, 0},   {1, 2, 470}, {2, 0, 0},  // character 3
};

void ShiftShadow(C_kikuo& player, const ShadowShift (&shifts)[kFacingCount]) {
  const ShadowShift& shift = shifts[FacingIndex(player.facing)];
  if (shift.setX) player.shadowOffsetX = shift.x;
  if (shift.setZ) player.shadowOffsetZ = shift.z;
}

}  // namespace

void C_kikuo::SwitchFieldAction() {
  selectionChanged = 0;
  if (!ControlPressed(GameButton::Select) || canAct != 1) return;
  const int character = g_controlledMember;
  if (character < 0 || character > 3) return;
  for (int i = character * 3; i < character * 3 + 3; ++i) {
    const SelectStep& step = kSelectSteps[i];
    if (step.from != g_leaderVariant) continue;
    if (g_storyProgress >= step.progress) {
      g_leaderVariant = step.to;
      selectionChanged = 1;
    } else if (step.from != 0) {
      g_leaderVariant = 0;  // the next action is still locked: back to the first
      selectionChanged = 1;
    }
    break;
  }
  if (selectionChanged == 1) PlaySe(kSeSelect);
}

void C_kikuo::SpawnFieldAttack(int kind, double distance, double angleOffset) {
  const double t = (FacingDegrees(facing) + angleOffset) * kDegree;
  SpawnObject(new C_fAtack(this, kind, x + std::sin(t) * distance, y, z - std::cos(t) * distance),
              ListEnd::Front);
}

void C_kikuo::SpawnProjectile(double distance, double angleOffset) {
  const double t = (FacingDegrees(facing) + angleOffset) * kDegree;
  SpawnObject(new C_ftobiDogu(facing, ProjectileSmallBox, x + std::sin(t) * distance, y,
                              z - std::cos(t) * distance),
              ListEnd::Front);
}

void C_kikuo::EndActionStanding(int flatCell, int flatTicks) {
  ResetActionState();
  if (g_flatMap == 1)
    SetAnimWindow(*this, flatCell, flatCell, flatTicks, AnimOnce);
  else
    SetAnimWindow(*this, FacingCells(facing) + 1, FacingCells(facing) + 1, 20, AnimOnce);
}

void C_kikuo::BasicAttack() {
  if (attackState == 0) return;
  const int character = g_controlledMember >= 0 && g_controlledMember <= 3 ? g_controlledMember : 0;
  const AttackRow& row = kAttacks[character];
  const int f = FacingCells(facing);
  if (attackState == 1) {
    canWalk = canJump = canAct = 0;
    attackCounter = 0;
    attackState = 2;
  }
  ++attackCounter;
  if (character == 0 && attackState == 2) {  // the wind-up
    if (g_flatMap == 1)
      SetAnimWindow(*this, FlatCell(facing, kFlatWindUp), FlatCell(facing, kFlatWindUp), 10,
                    AnimOnce);
    else
      SetAnimWindow(*this, f + kWindUpCell, f + kWindUpCell, 10, AnimOnce);
    if (attackCounter >= kWindUpFrames) {
      attackState = 3;
      attackCounter = 0;
      PlaySe(row.sound);
    }
    return;
  }
  if (g_flatMap == 1) {
    const int first = FlatCell(facing, row.flatSwing);
    SetAnimWindow(*this, first, first + row.swingLast - row.swingFirst, row.ticks, AnimOnce);
  } else {
    SetAnimWindow(*this, f + row.swingFirst, f + row.swingLast, row.ticks, AnimOnce);
  }
  if (attackCounter == row.hitFrame) {
    SpawnFieldAttack(row.attackKind, row.distance, 0);
    if (character == 1) {
      SpawnFieldAttack(row.attackKind, 40, 45);
      SpawnFieldAttack(row.attackKind, 40, -45);
    }
    if (character != 0) PlaySe(row.sound);
    if (character == 1) ShiftShadow(*this, kSlashShadow);
    if (character >= 2) ShiftShadow(*this, kSwingShadow);
  }
  if (attackCounter >= row.endFrame) EndActionStanding(FlatCell(facing, row.flatEnd), 20);
}

void C_kikuo::Throw() {
  if (throwState == 0) return;
  if (throwState == 1) {
    canWalk = canJump = canAct = 0;
    throwCounter = 0;
    throwState = 2;
  }
  ++throwCounter;
  if (g_flatMap == 1) {
    const int first = FacingHalf(facing) == 0 ? 342 : 350;
    SetAnimWindow(*this, first, first + 1, 10, AnimOnce);
  } else {
    SetAnimWindow(*this, FacingCells(facing) + 17, FacingCells(facing) + 18, 10, AnimOnce);
  }
  if (throwCounter == 11) {
    PlaySe(kSeThrow);
    ShiftShadow(*this, kThrowShadow);
    SpawnObject(new C_ftobiDogu(facing, ProjectileShot, x, y, z), ListEnd::Front);
  }
  if (throwCounter >= 40) EndActionStanding(FacingHalf(facing) == 0 ? 336 : 344, 10);
}

void C_kikuo::SpinBurst() {
  if (spinState == 0) return;
  if (spinState == 1) {
    speedY = -3;
    canAct = 0;
    walkSpeed = 2;
    canWalk = canJump = 0;
    spinCounter = 0;
    spinEffectCell = 312;
    spinSubCounter = 0;
    spinCell = g_flatMap == 1 ? (FacingHalf(facing) == 0 ? 396 : 399) : 388 + FacingIndex(facing);
    for (int angle = 0; angle < 360; angle += 45)
      SpawnObject(new C_fAtack(this, 5, x + std::sin(angle * kDegree) * 40, y,
                               z - std::cos(angle * kDegree) * 40),
                  ListEnd::Front);
    PlaySe(kSeSpin);
    spinState = 2;
    return;
  }
  SetAnimWindow(*this, spinCell, spinCell, 2, AnimOnce);
  if (OnGround() && standingGroundKind == kGroundLevel) countdown = 5;
  ++spinSubCounter;
  if (spinSubCounter % 2 == 0) spinEffectCell = spinEffectCell >= 315 ? 312 : spinEffectCell + 1;
  if (speedY >= 0) speedY = -1;  // hovers, rising slowly
  ++spinCounter;
  if (g_flatMap == 1) {
    if (spinCounter % 2 == 0) spinCell = spinCell >= 399 ? 396 : spinCell + 1;
  } else {
    spinCell = spinCell >= 395 ? 388 : spinCell + 1;
  }
  if (spinCounter >= 32) {
    speedY = 0;
    ResetActionState();
    if (g_flatMap == 1)
      SetAnimWindow(*this, FacingHalf(facing) == 0 ? 371 : 380, FacingHalf(facing) == 0 ? 371 : 380, 20, AnimOnce);
    else
      SetAnimWindow(*this, FacingCells(facing) + 4, FacingCells(facing) + 4, 20, AnimOnce);
  }
}
