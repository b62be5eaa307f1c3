/*
 * Two enemies: C_beDummy, built paused and untargetable with every stat zero except defence 1 and
 * level 1, and C_bePlaceholder, whose stats and rewards grow linearly with its kind. The
 * placeholder's Act is a step machine on actionStep (0, 10, 20, 30). It stores its home, walks
 * beside its target member, keeps its hostile boxes on for 30 frames, then walks home and sets
 * ActionDone. MakePlaceholderEnemy returns a new heap object.
 */
#include "enemies/enemy_placeholder.h"

#include <cmath>

#include "battle/b_player.h"
#include "battle/battle_globals.h"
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

C_bePlaceholder::C_bePlaceholder(int enemyKind) : kind(enemyKind) {
  halfX = 24;
  halfY = 24;
  halfZ = 16;
  InitDefaults();
  name = "bePlaceholder";
  shadowSize = 20;
  shadowDepth = 10;
  image = SheetCell(Sheet::EnemySmall, 1);
  stats.nameJp = "テストよう";
  stats.nameEn = "ＴＥＳＴ";
  // Stronger the later the kind comes in the game.
  stats.statValues[StatMaxHp] = 20 + 6 * kind;
  stats.statValues[StatAttack] = 6 + 2 * kind;
  stats.statValues[StatDefence] = 2 + kind;
  // Integer division: kinds 0 and 1 are level 1, and kinds 2 and 3 are level 2. Kind 3 also gets
  // HP 38, attack 12, defence 5, 9 exp and 14 money.
  stats.level = 1 + kind / 2;
  stats.hp = stats.statValues[StatMaxHp];
  stats.expReward = 3 + 2 * kind;
  stats.moneyReward = 5 + 3 * kind;
  hitScanEnabled = 1;
}

void C_bePlaceholder::Act() {
  C_bPlayer* target = GetBattleMember(attackTarget);
  switch (actionStep) {
    case 0:
      homeX = x;
      homeZ = z;
      // Runs into the member from the right: Right guards it.
      aimX = target->x + target->halfX + halfX - 4;
      aimZ = target->z;
      heading = std::atan2(aimZ - z, aimX - x);
      walkSteps = 0;
      actionStep = 10;
      break;
    case 10:
      if (WalkTo(aimX, aimZ, 6)) {
        attackDirection = FromRight;
        hostileBoxesActive = 1;
        frameTimer = 0;
        actionStep = 20;
      }
      break;
    case 20:
      if (++frameTimer >= 30) {
        hostileBoxesActive = 0;
        heading = std::atan2(homeZ - z, homeX - x);
        walkSteps = 0;
        actionStep = 30;
      }
      break;
    case 30:
      if (WalkTo(homeX, homeZ, 8)) battleState = ActionDone;
      break;
  }
}

void C_bePlaceholder::UpdateCell() { image = SheetCell(Sheet::EnemySmall, 1); }

C_bEnemy* MakePlaceholderEnemy(int kind) { return new C_bePlaceholder(kind); }
