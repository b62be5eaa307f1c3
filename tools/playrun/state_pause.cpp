// The state log's pause field: the pause menu's state and the top-row entry
// under its cursor while the menu is open, or null.
#include "core/obj.h"
#include "core/scene.h"
#include "screens/pause_menu.h"
#include "tools/playrun.h"

namespace {

nlohmann::ordered_json PauseState() {
  if (g_updateMode != ModePauseMenu) return nullptr;
  for (C_obj* o : g_liveObjectList) {
    const auto* menu = dynamic_cast<const C_pauseMenu*>(o);
    if (menu == nullptr || menu->lifeState != 1) continue;
    nlohmann::ordered_json j;
    j["state"] = menu->state;
    j["entry"] = menu->topCursor;
    return j;
  }
  return nullptr;
}

const PlayrunStateFieldRow kPauseField{"pause", &PauseState};

}  // namespace
