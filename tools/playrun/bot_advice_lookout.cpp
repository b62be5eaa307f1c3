// The advice bot looking round a map (see bot_advice_lookout.h).
#include "tools/playrun/bot_advice_lookout.h"

#include <algorithm>
#include <cmath>

#include "actors/murabito.h"
#include "core/game_state.h"
#include "core/obj.h"
#include "field/map.h"
#include "tools/playrun/bot_advice_screen.h"

namespace {

constexpr int kLookFrames = 1800;   // frames walking toward one thing before it is given up
constexpr int kNearTiles = 2;       // tiles from a mat (a figure) at which its label (number) would show
constexpr int kVillagerKey = 100000;  // lookedAt_ keys from here on are villager types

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
  if (++frames_ < kLookFrames) return false;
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

const C_murabito* AdviceLookout::VillagerToLookAt(const AdviceSights& sights) {
  const C_chara* p = g_fieldPlayer.Get();
  if (p == nullptr) return nullptr;
  std::set<int>& looked = lookedAt_[g_currentMap];
  const C_murabito* best = nullptr;
  double nearest = 1e18;
  for (const C_obj* o : g_liveObjectList) {
    const auto* v = dynamic_cast<const C_murabito*>(o);
    if (v == nullptr || v->lifeState != 1 || v->villagerType == kSavePointType ||
        sights.FigureSeen(g_currentMap, v->villagerType) || looked.count(kVillagerKey + v->villagerType))
      continue;
    const double d = std::max(std::abs(v->x - p->x) / 32, std::abs(v->z - p->z) / 24);
    if (d <= kNearTiles) {  // close by, and no number shows: a figure that wears none now
      looked.insert(kVillagerKey + v->villagerType);
      continue;
    }
    if (d < nearest) nearest = d, best = v;
  }
  if (best != nullptr && Spent(kVillagerKey + best->villagerType)) return VillagerToLookAt(sights);
  return best;
}

void AdviceLookout::Again() {
  lookedAt_.erase(g_currentMap);
  key_ = -1;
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
