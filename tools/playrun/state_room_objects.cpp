// The state log's roomObjects field: in the frame that entered a field scene,
// the objects that entry made from the room file (and the save point), in
// list order, as "name" or, for symbols, chests, villagers, event actors and
// cut-scene actors, "name:id" (an event actor's type, a cut-scene actor's kind);
// null in every other frame.
#include <string>

#include "actors/e_sinboru.h"
#include "actors/murabito.h"
#include "core/obj.h"
#include "core/scene.h"
#include "events/ev_kodogu.h"
#include "events/move_kodogu.h"
#include "field/takara.h"
#include "tools/playrun.h"

namespace {

std::string Describe(const C_obj* o) {
  if (auto* s = dynamic_cast<const C_eSinboru*>(o)) return o->name + ":" + std::to_string(s->symbolId);
  if (auto* t = dynamic_cast<const C_takara*>(o)) return o->name + ":" + std::to_string(t->chestId);
  if (auto* m = dynamic_cast<const C_murabito*>(o)) return o->name + ":" + std::to_string(m->villagerType);
  if (auto* a = dynamic_cast<const C_evKodogu*>(o)) return o->name + ":" + std::to_string(a->actorType);
  if (auto* k = dynamic_cast<const C_moveKodogu*>(o)) return o->name + ":" + std::to_string(k->kind);
  return o->name;
}

nlohmann::ordered_json RoomObjects() {
  static int lastEntry = 0;
  if (g_sceneEntryCount == lastEntry) return nullptr;
  lastEntry = g_sceneEntryCount;
  if (g_inBattle == 1) return nullptr;
  nlohmann::ordered_json out = nlohmann::ordered_json::array();
  int left = g_sceneEntryObjects;
  for (auto it = g_liveObjectList.begin(); it != g_liveObjectList.end() && left > 0; ++it, --left)
    out.push_back(Describe(*it));
  return out;
}

const PlayrunStateFieldRow kRoomObjectsField{"roomObjects", &RoomObjects};

}  // namespace
