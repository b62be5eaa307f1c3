// Stand-in until the battle overlays land.
#include "battle/total_damage.h"

#include "battle/b_enemy.h"
#include "core/assets.h"
#include "core/screen_coords.h"

C_totalDamage::C_totalDamage(double px, double py, double pz, C_bEnemy* target, int frames) {
  x = px;
  y = py;
  z = pz;
  enemy = target;
  lifeFrames = frames;
  name = "totalDamage";
  image = SheetCell(Sheet::EnemySmall, 23);
  depthKey = 200;
  keepDepthKeys = 1;
  castsShadow = 0;
}

void C_totalDamage::Update() {
  C_bEnemy* e = enemy.Get();
  if (e == nullptr || e->lifeState != 1) {
    lifeState = 2;
    return;
  }
  if (e->comboDamage > shownTotal) {
    shownTotal = e->comboDamage;
    frameCount = 0;
  }
  if (++frameCount >= lifeFrames) {
    e->comboTotalShown = 0;
    lifeState = 2;
  }
}

void C_totalDamage::Draw() {
  C_chara::Draw();
  DrawNumber(shownTotal > 9999 ? 9999 : shownTotal, 4, 128, 0, ScreenX(x) - 24, ScreenY(y, z) + 20, 16);
}
