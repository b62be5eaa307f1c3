/*
 * Answers one press at a time for the live pause menu: Left until the top cursor reaches the
 * leader-swap entry, then Down until the member is under the cursor, with Action at each.
 */
#include "tools/playrun/leader_swap.h"

#include "core/input.h"
#include "core/obj.h"
#include "screens/pause_menu.h"
#include "tools/playrun.h"

int LeaderSwapPress(int member) {
  for (const C_obj* o : g_liveObjectList) {
    const auto* menu = dynamic_cast<const C_pauseMenu*>(o);
    if (menu == nullptr || menu->lifeState != 1) continue;
    if (menu->state == PauseTopMenu)
      return PlayrunButton(menu->topCursor != EntrySwapLeader ? GameButton::Left : GameButton::Action);
    if (menu->state == PauseLeaderSwap)
      return PlayrunButton(menu->memberCursor != member ? GameButton::Down : GameButton::Action);
  }
  // Gives no press when no live pause menu is open or the menu is in any other state.
  return 0;
}
