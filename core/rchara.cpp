/*
 * Gives C_Rchara its list-window defaults and its status reads and writes. GetStatus maps StatusId
 * values onto stats. AddHp and AddMp keep HP and MP between 0 and the matching maximum.
 */
#include "core/assets.h"
#include "core/numeric.h"
#include "core/obj.h"
#include "platform/platform.h"

C_Rchara::C_Rchara() {
  listItemIcon = g_blankImage;
  listEquipIcon = g_blankImage;
  listKeyItemIcon = g_blankImage;
  listHighlightColour = PackColor(255, 255, 255);
}

int C_Rchara::GetStatus(int id) {
  switch (id) {
    case StatMaxHp:
    case StatMaxMp:
    case StatAttack:
    case StatDefence:
    case StatGuts:
      // Ids 0 to 4 index statValues directly, since StatusId numbers them in that order; any id
      // not listed reads 0.
      return stats.statValues[id];
    case StatLevel: return stats.level;
    case StatHp: return stats.hp;
    case StatMp: return stats.mp;
    case StatPowerPercent: return stats.powerPercent;
    case StatFixedDamage: return stats.fixedDamage;
    case StatExpReward: return stats.expReward;
    case StatMoneyReward: return stats.moneyReward;
    default: return 0;
  }
}

void C_Rchara::SetPowerPercent(int value) { stats.powerPercent = value; }

void C_Rchara::SetFixedDamage(int value) { stats.fixedDamage = value; }

namespace {

// Below 0 becomes 0 first, then above the maximum becomes the maximum (so a
// negative maximum wins over the floor, as the game has it).
int AddWithinMax(int value, int delta, int maximum) {
  // The sum is made in 64 bits and clamped to the int range first. So hp 20 with delta -35 and
  // maximum 50 gives -15, which then becomes 0.
  int r = AddClamped(value, delta, INT_MIN, INT_MAX);
  if (r < 0) r = 0;
  if (r > maximum) r = maximum;
  return r;
}

}  // namespace

void C_Rchara::AddHp(int delta) { stats.hp = AddWithinMax(stats.hp, delta, stats.statValues[StatMaxHp]); }

void C_Rchara::AddMp(int delta) { stats.mp = AddWithinMax(stats.mp, delta, stats.statValues[StatMaxMp]); }
