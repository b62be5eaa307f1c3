// The state log's player field: where the field player stands and what it
// does, or null while there is none (title, battle, between maps).
#include "actors/kikuo.h"
#include "core/game_state.h"
#include "tools/playrun.h"

namespace {

// What the player's body is doing, in a word.
const char* Motion(const C_kikuo& p) {
  if (p.rideState > 0) return "ride";
  if (p.climbing != 0) return "climb";
  if (p.inWater != 0) return p.atSurface != 0 ? "swim" : "dive";
  if (p.speedY < 0) return "rise";
  if (p.speedY > 0) return "fall";
  return p.idle != 0 ? "stand" : "walk";
}

nlohmann::ordered_json PlayerState() {
  const auto* p = dynamic_cast<const C_kikuo*>(g_fieldPlayer.Get());
  if (p == nullptr || p->lifeState != 1) return nullptr;
  nlohmann::ordered_json j;
  j["x"] = p->x;
  j["y"] = p->y;
  j["z"] = p->z;
  j["feet"] = p->y + p->halfY;
  j["facing"] = FacingIndex(p->facing);
  j["motion"] = Motion(*p);
  j["pose"] = p->pose;
  j["cell"] = p->currentCell;
  j["speedY"] = p->speedY;
  j["member"] = g_controlledMember;
  j["life"] = p->fieldLife;
  j["camera"] = {g_cameraX, g_cameraY, g_cameraZ};
  return j;
}

const PlayrunStateFieldRow kPlayerField{"player", &PlayerState};

}  // namespace
