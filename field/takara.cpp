/*
 * Builds a treasure chest whose picture and touch kind come from a saved per-chest mark, read
 * through IsChestOpened. Open adds the chest's contents to the equipment or item counts, shows the
 * get-item popup, plays a sound and sets the mark. A chest opened once is therefore built already
 * open on later visits. Ids outside the mark array never read as opened and are never marked.
 */
#include "field/takara.h"

#include "core/assets.h"
#include "core/game_state.h"
#include "core/helpers.h"
#include "core/master_access.h"
#include "core/numeric.h"
#include "core/sound_names.h"
#include "field/collision.h"
#include "field/map.h"
#include "ui/popups.h"

namespace {
constexpr int kChestMarks = static_cast<int>(sizeof g_openedChests);
constexpr int kClosedCell = 127, kOpenCell = 126;
// This is the bounds guard for both reading and writing marks. A negative id, or an id at or past
// kChestMarks, reads as having no mark, so it is never indexed.
bool HasMark(int chestId) { return chestId >= 0 && chestId < kChestMarks; }
}  // namespace

bool IsChestOpened(int chestId) { return HasMark(chestId) && g_openedChests[chestId] != 0; }

C_takara::C_takara(double px, double py, double pz, int id) : chestId(id) {
  name = "takara";
  x = px;
  y = py;
  z = pz;
  halfX = 15;
  halfY = 8;
  halfZ = 10;
  solid = 1;
  shadowSurface = 1;
  shadowSize = 30;
  shadowDepth = 20;
  shadowKind = 2;
  const bool opened = IsChestOpened(chestId);
  image = SheetCell(Sheet::ObjectSmall, opened ? kOpenCell : kClosedCell);
  touchKind = opened ? 0 : 3;
}

void C_takara::Update() {
  if (firstFrame) {
    if (g_map.IsWaterAt(x, y, z) == 1 || BelowWaterLevel(y)) shadowThroughWater = 1;
    firstFrame = 0;
  }
  FallAndLand(this);
}

void C_takara::Open() {
  if (IsChestOpened(chestId)) {
    SpawnObject(new C_getItemView(-1), ListEnd::Front);
    return;
  }
  // Chest 0 holds item 0 without asking; an id beyond the chest table holds
  // nothing (an index no table has).
  ChestContent contents{0, 0};
  // For id 0 the {0, 0} default stays. Ids 1..99 ask the chest table. Any other id gets index -1,
  // which fails both range checks below, so nothing is added, yet the popup, picture change and
  // sound still run.
  if (chestId != 0) contents = chestId >= 1 && chestId <= 99 ? ChestContents(chestId) : ChestContent{0, -1};
  if (contents.kind == 1) {
    if (contents.index >= 0 && contents.index < kEquipCount) {
      g_equipCounts[contents.index] = AddClamped(g_equipCounts[contents.index], 1, 0, 999);
      RaiseEquipKindMarker(contents.index, this);
    }
  } else if (contents.index >= 0 && contents.index < kItemCount) {
    g_itemCounts[contents.index] = AddClamped(g_itemCounts[contents.index], 1, 0, 999);
  }
  SpawnObject(new C_getItemView(chestId), ListEnd::Front);
  image = SheetCell(Sheet::ObjectSmall, kOpenCell);
  touchKind = 0;
  PlaySe(kSeHeave);
  if (HasMark(chestId)) g_openedChests[chestId] = 1;
}
