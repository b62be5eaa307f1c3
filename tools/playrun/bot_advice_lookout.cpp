// The advice bot looking round a map (see bot_advice_lookout.h).
#include "tools/playrun/bot_advice_lookout.h"

#include <algorithm>
#include <cmath>

#include "core/game_state.h"
#include "core/obj.h"
#include "field/map.h"
#include "tools/gen_field_art.h"
#include "tools/playrun/screen_sight.h"

namespace {

constexpr int kLookFrames = 1800;   // frames walking toward one mat before it is given up
constexpr int kPlaceFrames = 600;   // and toward one place
constexpr int kNearTiles = 2;       // tiles from a mat at which its label would show
constexpr int kPlaceKey = 100000;   // lookedAt_ keys from here on are places
constexpr int kLookEvery = 8;       // frames between two looks at the places

struct Tile {
  int x, z;
};

// The player's tile, counted from 1.
std::optional<Tile> PlayerTile() {
  const C_chara* p = g_fieldPlayer.Get();
  if (p == nullptr) return std::nullopt;
  return Tile{CellIndexOf(p->x, 32) + 1, CellIndexOf(p->z, 24) + 1};
}

// Tiles from the player's to a mat (the larger of the two axes).
int TilesTo(const RoomMat& m) {
  const std::optional<Tile> p = PlayerTile();
  if (!p) return 1 << 20;
  const int dx = p->x < m.x0 ? m.x0 - p->x : p->x > m.x1 ? p->x - m.x1 : 0;
  const int dz = p->z < m.z0 ? m.z0 - p->z : p->z > m.z1 ? p->z - m.z1 : 0;
  return std::max(dx, dz);
}

}  // namespace

bool MatToward(LookToward toward, const RoomMat& m) {
  const std::optional<Tile> p = PlayerTile();
  if (!toward || !p) return true;
  switch (*toward) {
    case AdviceSide::Far: return m.z1 >= p->z;
    case AdviceSide::Near: return m.z0 <= p->z;
    case AdviceSide::Left: return m.x0 <= p->x;
    case AdviceSide::Right: return m.x1 >= p->x;
    case AdviceSide::Hole:
    case AdviceSide::Opening: return true;
  }
  return true;
}

bool MatRead(const AdviceSights& sights, const RoomMat& m) {
  return sights.LabelBeside(g_currentMap, m.x0, m.x1, m.z0, m.z1, m.row);
}

bool AdviceLookout::Spent(int key) {
  if (map_ != g_currentMap || key_ != key) {
    map_ = g_currentMap;
    key_ = key;
    frames_ = 0;
  }
  if (++frames_ < (key >= kPlaceKey ? kPlaceFrames : kLookFrames)) return false;
  lookedAt_[g_currentMap].insert(key);
  return true;
}

bool AdviceLookout::Near(const RoomMat& mat) { return TilesTo(mat) <= kNearTiles; }

std::optional<RoomMat> AdviceLookout::MatToLookAt(LookToward toward, const AdviceSights& sights) {
  std::set<int>& looked = lookedAt_[g_currentMap];
  const std::vector<RoomMat>& mats = RoomMats();
  int best = -1, nearest = 1 << 20;
  for (int i = 0; i < static_cast<int>(mats.size()); ++i) {
    const RoomMat& m = mats[static_cast<size_t>(i)];
    if (looked.count(i) || !MatToward(toward, m) || MatRead(sights, m)) continue;
    if (Near(m)) {  // come near, and nothing reads: its label does not show whole
      looked.insert(i);
      continue;
    }
    if (const int d = TilesTo(m); d < nearest) nearest = d, best = i;
  }
  if (best < 0) return std::nullopt;
  if (Spent(best)) return MatToLookAt(toward, sights);
  return mats[static_cast<size_t>(best)];
}

void AdviceLookout::Look() {
  if (places_.empty()) {  // from where the player first stands on the map
    const C_chara* p = g_fieldPlayer.Get();
    RoutePlace here;
    if (p == nullptr || p->speedY != 0 || !RoutePlaceUnder(p->x, p->y + p->halfY, p->z, &here) ||
        !RouteStandable(here.x, here.z, here.row))
      return;
    // A place on an EXIT mat is not walked to (it leads away), nor one whose
    // floor a wall in front hides from every camera: there is nothing to see.
    for (const RoutePlace& place : ReachablePlaces(here)) {
      const MapCell c = g_map.grid[GridIndex(place.x, place.row, place.z)];
      const bool mat = c.variant == 0 && (c.blockId == kExitMatBlock ||
                                          (c.blockId >= kExitDigitBlock && c.blockId < kExitDigitBlock + 10));
      if (!mat && !CoveredByBlocks(TopFaceOf(place.x, place.row, place.z))) places_.push_back(place);
    }
    shown_.assign(places_.size(), false);
  }
  if (++looks_ % kLookEvery != 0) return;  // the camera moves a few pixels a frame
  const std::optional<Tile> p = PlayerTile();
  for (size_t i = 0; i < places_.size(); ++i) {
    if (shown_[i]) continue;
    const RoutePlace& place = places_[i];
    // On the screen, or where the player stands (a tall lead may lift the
    // camera off the floor at his feet).
    shown_[i] = OnScreen(TopFaceOf(place.x, place.row, place.z)) ||
                (p && std::abs(place.x + 1 - p->x) <= 1 && std::abs(place.z + 1 - p->z) <= 1);
  }
}

std::optional<RoutePlace> AdviceLookout::PlaceToLookAt(std::optional<std::pair<double, double>> toward) {
  const std::optional<Tile> p = PlayerTile();
  if (!p) return std::nullopt;
  const MapExtent e = CurrentMapExtent();
  // From where (in cells, counted from 0): the player, or the part of the map named.
  const double fromX = toward ? toward->first * e.sizeX - 0.5 : p->x - 1;
  const double fromZ = toward ? toward->second * e.sizeZ - 0.5 : p->z - 1;
  std::set<int>& looked = lookedAt_[g_currentMap];
  int best = -1;
  double nearest = 1e18;
  for (size_t i = 0; i < places_.size(); ++i) {
    if (shown_[i] || looked.count(kPlaceKey + static_cast<int>(i))) continue;
    const double d = std::hypot((places_[i].x - fromX) * 32.0, (places_[i].z - fromZ) * 24.0);
    if (d < nearest) nearest = d, best = static_cast<int>(i);
  }
  if (best < 0) return std::nullopt;
  if (Spent(kPlaceKey + best)) return PlaceToLookAt(toward);
  return places_[static_cast<size_t>(best)];
}

bool AdviceLookout::LookedRound() const {
  if (places_.empty()) return false;
  const auto looked = lookedAt_.find(g_currentMap);
  for (size_t i = 0; i < places_.size(); ++i)
    if (!shown_[i] && (looked == lookedAt_.end() || !looked->second.count(kPlaceKey + static_cast<int>(i))))
      return false;
  return true;
}

void AdviceLookout::Entered() {
  places_.clear();
  shown_.clear();
  std::set<int>& looked = lookedAt_[g_currentMap];  // the mats given up on stay so
  looked.erase(looked.lower_bound(kPlaceKey), looked.end());
  key_ = -1;
  rounds_ = 0;
}

void AdviceLookout::Again() {
  lookedAt_.erase(g_currentMap);
  shown_.assign(places_.size(), false);
  key_ = -1;
  ++rounds_;
}

std::optional<RoomMat> UnreadMat(const AdviceSights& sights, LookToward toward,
                                 const std::function<bool(const RoomMat&)>& passOver) {
  std::optional<RoomMat> best;
  int nearest = 1 << 20;
  for (const RoomMat& m : RoomMats()) {
    if (!MatToward(toward, m) || MatRead(sights, m) || passOver(m)) continue;
    if (const int d = TilesTo(m); d < nearest) nearest = d, best = m;
  }
  return best;
}
