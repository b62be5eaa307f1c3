#include "battle/atack.h"

#include <iterator>

#include "core/assets.h"

namespace {

// Per attack kind: half sizes of its one hit box and its life in frames.
struct AttackKindRow {
  double halfX, halfY, halfZ;
  int life;
};

constexpr AttackKindRow kAttackKinds[] = {
    {18, 3, 3, 3},        // 1 Vizov's swing
    {10, 10, 10, 3},      // 2 Divarov's punch
    {10, 10, 10, 3},      // 3 Rizori's blow
    {10, 10, 10, 2},      // 4 Vuvevi's slash (value = damage)
    {10, 10, 10, 2},      // 5 Vuvevi's finishing slash (value = damage)
    {20, 10, 10, 12},     // 6 the racket that returns the tennis ball; scores nothing
    {10, 10, 10, 3},      // 7
    {256, 256, 256, 3},   // 8 the missile: 255 to every enemy
    {16, 16, 16, 30},     // 9 dynamite
    {256, 256, 256, 3},   // 10
    {256, 256, 256, 3},   // 11
    {256, 256, 256, 3},   // 12
    {10, 10, 10, 3},      // 13
    {4, 20, 4, 3},        // 14
    {256, 256, 256, 3},   // 15
    {256, 256, 256, 3},   // 16
};
constexpr AttackKindRow kUnknownKind = {10, 10, 10, 0};

}  // namespace

C_atack::C_atack(int kind, int value, double px, double py, double pz) {
  attackKind = kind;
  attackValue = value;
  const AttackKindRow& row =
      kind >= 1 && kind <= static_cast<int>(std::size(kAttackKinds)) ? kAttackKinds[kind - 1]
                                                                      : kUnknownKind;
  halfX = row.halfX;
  halfY = row.halfY;
  halfZ = row.halfZ;
  lifeFrames = row.life;
  x = px;
  y = py;
  z = pz;
  name = "atack";
  castsShadow = 0;
  image = g_blankImage;
  ResetHitBox();
}

void C_atack::Update() {
  ++age;
  if (age >= lifeFrames) lifeState = 2;
}
