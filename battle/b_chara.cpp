#include "battle/b_chara.h"

#include <cmath>

C_bChara::C_bChara() = default;

bool C_bChara::IsOnGround() const { return FloorLine() - 1 <= y; }

// The jump model: speedY grows only while airborne, but y moves by its floor
// on the ground too, so a jump set this frame lifts at once; a fall that
// reaches or passes the line lands exactly on it.
void C_bChara::ApplyGravity() {
  const double line = FloorLine();
  if (y < line - 1) speedY += gravity;
  y += std::floor(speedY);
  if (y >= line - 1 && speedY >= 0) {
    y = line;
    speedY = 0;
  }
}

bool IsValidSkillTarget(int kind, C_bChara* character) {
  if (character == nullptr || character->targetable == 0) return false;
  const int hp = character->GetStatus(StatHp);
  switch (kind) {
    case 1:
    case 2:
    case 3: return hp > 0;
    case ItemRevive: return hp <= 0;
    case ItemCure: return hp > 0 && character->ailment != AilmentNone;
    case ItemFullRecovery: return true;
    default: return false;
  }
}
