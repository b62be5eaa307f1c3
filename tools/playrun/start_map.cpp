// The map start: map M entered as a field scene, as a map change to tile
// (X, Y, Z) leaves it, at story progress P (default 0): the room's field
// player is placed on the tile. --party sets the party as the battle start
// does. On a map whose room names no player (the
// title, the game-over screen) a camera holder stands on the tile instead,
// until a cut-scene director takes the camera. Without a tile (map:M or
// map:M:P) the map is entered as a story scene hands over to a cut-scene map:
// no arrival is left and the room places its own camera. A tile where the
// field player would not come to rest on the map is refused as a bad start,
// as a save arriving there is (actors/arrival_check.h). Either way the game
// runs on file 1 with a new save id and its side record, as after a new game.
#include <climits>
#include <string>
#include <vector>

#include "actors/arrival_check.h"
#include "actors/save_records.h"
#include "core/exit_table.h"
#include "core/game_state.h"
#include "core/obj.h"
#include "core/scene.h"
#include "field/map_info.h"
#include "platform/headless.h"
#include "tools/playrun.h"
#include "tools/playrun/battle.h"
#include "tools/playrun/start_map.h"

namespace {

// True while the room's cut-scene director plays (it places the camera).
bool RoomHasDirector() {
  for (const C_obj* o : g_liveObjectList)
    if (o->name == "moveKodogu" && o->lifeState == 1) return true;
  return false;
}

// Stands where an arriving player would (tiles count from 1) and centres the
// camera on that point every frame while there is no field player; draws
// nothing.
class TileCamera : public C_obj {
 public:
  TileCamera(int tileX, int tileY, int tileZ) {
    name = "playrunCamera";
    x = tileX * 32.0 - 16;
    y = tileY * 16.0 - 8;
    z = tileZ * 24.0 - 12;
    castsShadow = 0;
    for (int& on : modeEnabled) on = 1;
    RecomputeDepthKeys(this);
  }
  void Update() override {
    if (g_fieldPlayer || RoomHasDirector()) {
      lifeState = 2;  // the player, or the cut scene, keeps the camera
      return;
    }
    g_cameraX = x - 256;
    g_cameraZ = 0;
    g_cameraY = y - z - 192;
  }
};

bool ParseNumbers(const std::string& text, std::vector<long long>* out) {
  size_t start = 0;
  for (;;) {
    const size_t colon = text.find(':', start);
    const std::string part = text.substr(start, colon == std::string::npos ? std::string::npos : colon - start);
    if (part.empty() || part.size() > 9) return false;
    size_t digits = part[0] == '-' ? 1 : 0;
    if (digits == part.size()) return false;
    for (size_t i = digits; i < part.size(); ++i)
      if (part[i] < '0' || part[i] > '9') return false;
    out->push_back(std::stoll(part));
    if (colon == std::string::npos) return true;
    start = colon + 1;
  }
}

}  // namespace

bool BeginMap(const PlayrunStartArgs& args, std::string* error) {
  std::vector<long long> n;
  if (!ParseNumbers(args.argument, &n) || n.size() == 3 || n.size() > 5) {
    *error = "map start: expected map:M[:X:Y:Z][:P] with whole numbers";
    return false;
  }
  const bool tile = n.size() >= 4;
  if (n[0] < 0 || n[0] >= kMapCount) {
    *error = "map start: the map must be 0.." + std::to_string(kMapCount - 1);
    return false;
  }
  const long long progress = n.size() == 5 ? n[4] : n.size() == 2 ? n[1] : 0;
  if (progress < 0 || progress > 810) {
    *error = "map start: the story progress must be 0..810";
    return false;
  }
  if (!args.party.empty()) SetPlayrunParty(args.party);
  ExitRecord arrival{};
  if (tile) {
    // The arrival a map change to this tile leaves for the next field player.
    arrival.x = static_cast<int>(n[1]);
    arrival.y = static_cast<int>(n[2]);
    arrival.z = static_cast<int>(n[3]);
    arrival.arrivalPending = 1;
    arrival.present = 0;
    if (!ArrivalLandsOnMap(static_cast<int>(n[0]), arrival, g_controlledMember,
                           ArrivalStory{static_cast<int>(progress), nullptr})) {
      *error = "map start: on map " + std::to_string(n[0]) + " the player at tile " +
               std::to_string(n[1]) + "," + std::to_string(n[2]) + "," + std::to_string(n[3]) +
               " reaches off the map, stands in a wall or has no floor below";
      return false;
    }
  }
  // A game under way on file 1, with a save id as a new game on the title
  // gets one: a save point used in the run writes a record that loads back.
  // The draw is given back, so that a seed plays the scene as it always has.
  BeginNewSave(0, g_difficulty);
  SeedRandom(args.seed);
  g_currentMap = static_cast<int>(n[0]);
  g_storyProgress = static_cast<int>(progress);
  g_sceneState = SceneStateEnter;
  if (!tile) return true;
  g_arrivalExit = arrival;
  g_liveObjectList.push_front(new TileCamera(g_arrivalExit.x, g_arrivalExit.y, g_arrivalExit.z));
  return true;
}

namespace {

const PlayrunStartRow kMapStart{
    "map", "map:M[:X:Y:Z][:P]  map M entered as a field scene, the player on tile X,Y,Z, story progress P",
    &BeginMap, PlayrunTakesParty};

}  // namespace
