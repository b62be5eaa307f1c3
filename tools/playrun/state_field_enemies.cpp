// The state log's fieldEnemies field: every live field enemy on the map, in
// list order, with where it is, its HP and its hit timer, and the death
// effects flying off; null when the scene has none.
#include "actors/enemy.h"
#include "core/numeric.h"
#include "core/obj.h"
#include "tools/playrun.h"

namespace {

nlohmann::ordered_json FieldEnemies() {
  nlohmann::ordered_json enemies = nlohmann::ordered_json::array();
  int dying = 0;
  for (const C_obj* o : g_liveObjectList) {
    if (o->lifeState != 1) continue;
    if (dynamic_cast<const C_edie*>(o) != nullptr) {
      ++dying;
      continue;
    }
    const auto* e = dynamic_cast<const C_enemy*>(o);
    if (e == nullptr) continue;
    enemies.push_back({{"name", e->name}, {"x", TruncToInt(e->x)}, {"y", TruncToInt(e->y)},
                       {"z", TruncToInt(e->z)}, {"hp", e->hp}, {"hitTimer", e->hitTimer}});
  }
  if (enemies.empty() && dying == 0) return nullptr;
  return {{"enemies", enemies}, {"deathEffects", dying}};
}

const PlayrunStateFieldRow kFieldEnemiesField{"fieldEnemies", &FieldEnemies};

}  // namespace
