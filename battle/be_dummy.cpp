/*
 * Builds the filler enemy for empty grid slots: a one-unit box, zero HP and rewards, defence 1,
 * paused, and targetable 0, so living checks skip it.
 */
#include "battle/be_dummy.h"

#include "core/assets.h"

C_beDummy::C_beDummy() {
  halfX = halfY = halfZ = 1;
  shadowSize = shadowDepth = 1;
  shadowKind = 1;
  ClearHitBoxes();
  AddHitBox(-1, -1, -1, 1, 1, 1);
  name = "beDummy";
  image = g_blankImage;
  stats.nameJp = "ダミー";
  stats.nameEn = "ＤＵＭＭＹ";
  for (int& v : stats.statValues) v = 0;
  stats.statValues[StatDefence] = 1;
  stats.level = 1;
  stats.hp = stats.mp = stats.expReward = stats.moneyReward = 0;
  paused = 1;
  targetable = 0;
}
