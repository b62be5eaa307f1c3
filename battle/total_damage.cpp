#include "battle/total_damage.h"

#include <algorithm>

#include "battle/b_enemy.h"
#include "core/assets.h"
#include "core/screen_coords.h"

namespace {
constexpr int kLargestTotal = 9999;  // four digits
constexpr int kFirstDigitCell = 16;  // 小物 cells 16..25 are 0..9
}  // namespace

C_totalDamage::C_totalDamage(double px, double py, double pz, C_bEnemy* target, int frames)
    : enemy(target), lifetime(frames) {
  x = px;
  y = py;
  z = pz;
  name = "totalDamage";
  image = SheetCell(Sheet::EnemySmall, 23);
  depthKey = 200;
  keepDepthKeys = 1;
  castsShadow = 0;
}

void C_totalDamage::Update() {
  // The enemy is looked at only while it is there and not dying; a dying
  // enemy's flag no longer matters, since it takes no further hits.
  C_bEnemy* e = enemy.Get();
  if (e == nullptr || e->lifeState >= 2) {
    lifeState = 2;
    return;
  }
  if (shownTotal < e->comboDamage) {
    timer = 0;
    shownTotal = e->comboDamage;
  }
  if (++timer >= lifetime) {
    e->comboTotalShown = 0;
    lifeState = 2;
  }
}

void C_totalDamage::Draw() {
  const double sx = ScreenX(x), sy = ScreenY(y, z);
  DrawSprite(image, x, y, z, 1.0, 0.0, 255);
  drawnTotal = std::min(shownTotal, kLargestTotal);
  DrawNumber(drawnTotal, 4, kFirstDigitCell, 0, sx - 11, sy + 16, 10);
}
