// The advice bot looking round a map (see bot_advice_lookout.h).
#include "tools/playrun/bot_advice_lookout.h"

#include <algorithm>
#include <cmath>

#include "actors/murabito.h"
#include "core/exit_table.h"
#include "core/game_state.h"
#include "core/obj.h"
#include "field/map.h"
#include "tools/playrun/bot_advice_screen.h"

namespace {

constexpr int kLookFrames = 1800;   // frames walking toward one thing before it is given up
constexpr int kNearTiles = 2;       // tiles from a doorway's box (a figure) at which its label (number) would show
constexpr int kVillagerKey = 100;   // lookedAt_ keys from here on are villager types

// The tiles (counted from 1) an exit's box covers across x and z.
struct Footprint {
  int x0, x1, z0, z1;
};
Footprint FootprintOf(const ExitRecord& r) {
  const int x0 = r.x - (r.width - 1) / 2, z0 = r.z - r.depth / 2;  // even sizes reach right and nearer
  return {x0, x0 + r.width - 1, z0, z0 + r.depth - 1};
}

// An exit of the map now (the table's rows of a map end at the first slot not present).
bool InTable(int exit) {
  return g_currentMap >= 0 && g_currentMap < kMapCount && exit >= 0 && exit < kExitSlots &&
         g_exitTable[g_currentMap][exit].present == 1;
}

bool LeadsAway(const ExitRecord& r) {
  return r.present == 1 && r.destinationMap >= 0 && r.destinationMap < kMapCount && r.destinationMap != g_currentMap;
}

bool OnSide(LookToward toward, int facingKind) {
  if (!toward) return true;
  switch (*toward) {
    case AdviceSide::Far: return facingKind == 0;
    case AdviceSide::Near: return facingKind == 4;
    case AdviceSide::Left: return facingKind == 2;
    case AdviceSide::Right: return facingKind == 6;
    case AdviceSide::Hole: return facingKind >= 8 && facingKind <= 11;
    case AdviceSide::Opening: return facingKind == 12;
  }
  return true;
}

// The exit the walker heads for when handed the map `map`: the first that
// leads there.
int WalkerExitTo(int map) {
  for (int e = 0; InTable(e); ++e)
    if (LeadsAway(g_exitTable[g_currentMap][e]) && g_exitTable[g_currentMap][e].destinationMap == map) return e;
  return -1;
}

bool Read(const AdviceSights& sights, const ExitRecord& r) {
  const Footprint f = FootprintOf(r);
  return sights.LabelBeside(g_currentMap, f.x0, f.x1, f.z0, f.z1, r.y);
}

// Tiles from the player's to a box's footprint (the larger of the two axes).
int TilesTo(const Footprint& f) {
  const C_chara* p = g_fieldPlayer.Get();
  if (p == nullptr) return 1 << 20;
  const int x = CellIndexOf(p->x, 32) + 1, z = CellIndexOf(p->z, 24) + 1;
  const int dx = x < f.x0 ? f.x0 - x : x > f.x1 ? x - f.x1 : 0;
  const int dz = z < f.z0 ? f.z0 - z : z > f.z1 ? z - f.z1 : 0;
  return std::max(dx, dz);
}

}  // namespace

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

bool AdviceLookout::NearExit(int exit) {
  return InTable(exit) && TilesTo(FootprintOf(g_exitTable[g_currentMap][exit])) <= kNearTiles;
}

int AdviceLookout::ExitToLookAt(LookToward toward, const AdviceSights& sights) {
  if (g_currentMap < 0 || g_currentMap >= kMapCount) return -1;
  std::set<int>& looked = lookedAt_[g_currentMap];
  int best = -1, nearest = 1 << 20;
  for (int e = 0; InTable(e); ++e) {
    const ExitRecord& r = g_exitTable[g_currentMap][e];
    // Only the exit the walker would head for can be walked toward.
    if (!LeadsAway(r) || WalkerExitTo(r.destinationMap) != e || !OnSide(toward, r.facingKind) || looked.count(e) ||
        Read(sights, r))
      continue;
    if (NearExit(e)) {  // come near, and nothing reads: its label does not show whole
      looked.insert(e);
      continue;
    }
    const int d = TilesTo(FootprintOf(r));
    if (d < nearest) nearest = d, best = e;
  }
  if (best >= 0 && Spent(best)) return ExitToLookAt(toward, sights);
  return best;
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

bool ExitLeadsTo(int map) {
  if (g_currentMap < 0 || g_currentMap >= kMapCount) return false;
  return std::ranges::any_of(g_exitTable[g_currentMap],
                             [&](const ExitRecord& r) { return LeadsAway(r) && r.destinationMap == map; });
}

int ExitDestination(int exit) { return InTable(exit) ? g_exitTable[g_currentMap][exit].destinationMap : -1; }

int UnreadExitTo(const AdviceSights& sights, LookToward toward, int map) {
  const int e = WalkerExitTo(map);
  if (e < 0) return -1;
  const ExitRecord& r = g_exitTable[g_currentMap][e];
  return OnSide(toward, r.facingKind) && !Read(sights, r) ? e : -1;
}

int UnreadExit(const AdviceSights& sights) {
  for (int e = 0; InTable(e); ++e)
    if (const ExitRecord& r = g_exitTable[g_currentMap][e];
        LeadsAway(r) && WalkerExitTo(r.destinationMap) == e && !Read(sights, r))
      return e;
  return -1;
}
