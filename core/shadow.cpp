/*
 * Places and draws drop shadows. PlaceShadow walks a probe down from the caster's y in 16-unit
 * steps until a surface object, water or a ramp or solid cell answers. AddShadowRecord then fills
 * the next record with that surface height and its depth keys. In battle the record goes at a
 * fixed height instead. SortShadowRecords orders the frame's records largest key first, and
 * DrawShadowRecord draws the one at drawIndex, which the depth merge advances.
 */
#include "core/shadow.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/assets.h"
#include "core/field_map.h"
#include "core/game_state.h"
#include "core/numeric.h"
#include "core/scene.h"
#include "core/screen_coords.h"
#include "platform/platform.h"

namespace {

// Slope factors of the ramps, from the angles the game stores.
const double kTanHalf = std::tan(0.4636476011428293);
const double kTanTwoThirds = std::tan(0.5880025935874904);
const double kTan45 = std::tan(0.78539815);
const double kTanFourThirds = std::tan(0.927295190068354);

// A probe far above any map would need an endless number of 16-pixel steps; a
// map is at most 80 rows, so this many steps reach the bottom of any of them
// from anywhere a placed object can be.
constexpr int kMaxProbeSteps = 4096;

struct Surface {
  double height;
  double offset;
};

// The surface a ramp or a solid cell offers at the probe, or false.
bool CellSurface(int cellClass, double probe, double casterX, double casterZ, Surface& out) {
  // f is the probe snapped down to its 16-unit row: 37 gives 32, -5 gives -16. dx and dz place the
  // caster inside a 32-by-24 cell, so classes 2, 3 and 6 to 9 slope along x, and classes 4, 5 and
  // 10 to 13 slope along z.
  const double f = std::floor(probe / 16) * 16;
  const int tx = TruncToInt(casterX);
  const int tz = TruncToInt(casterZ);
  const double dx = tx % 32;  // remainders keep the sign of the dividend
  const double dz = tz % 24;
  switch (cellClass) {
    // The offset is added to the caster's z when the record's keys are computed; classes 6 to 13
    // shift them by -24 instead of -12.
    case 1: out = {f - 1, -12}; return true;
    case 2: out = {f + 16 - kTanHalf * dx, -12}; return true;
    case 3: out = {f + kTanHalf * dx, -12}; return true;
    case 4: out = {f + 16 - kTanTwoThirds * dz, -12}; return true;
    case 5: out = {f + kTanTwoThirds * dz, -12}; return true;
    case 6: out = {f + 16 - kTan45 * dx, -24}; return true;
    case 7: out = {f + 32 - kTan45 * dx, -24}; return true;
    case 8: out = {f - 16 + kTan45 * dx, -24}; return true;
    case 9: out = {f + kTan45 * dx, -24}; return true;
    case 10: out = {f + 16 - kTanFourThirds * dz, -24}; return true;
    case 11: out = {f + 32 - kTanFourThirds * dz, -24}; return true;
    case 12: out = {f - 16 + kTanFourThirds * dz, -24}; return true;
    case 13: out = {f + kTanFourThirds * dz, -24}; return true;
    default: return false;
  }
}

// The first live surface object under the caster at the probe height.
bool ObjectSurface(C_shadow* shadows, const C_obj* c, double probe, Surface& out) {
  // The cursor lives in the shared C_shadow, so each search restarts it at the front and leaves it
  // at the object found, or at the end.
  for (shadows->probeCursor = g_liveObjectList.begin();
       shadows->probeCursor != g_liveObjectList.end(); ++shadows->probeCursor) {
    const C_obj* o = *shadows->probeCursor;
    // Only objects in lifeState 1 that are flagged as shadow surfaces count, and never the caster
    // itself, matched by objectId.
    if (o->lifeState != 1 || o->objectId == c->objectId || !o->shadowSurface) continue;
    // The caster's x and z and the probe height must all lie inside the object's box, edges
    // included; the shadow then lies on the box's top, y - halfY.
    if (c->x >= o->x - o->halfX && c->x <= o->x + o->halfX && c->z >= o->z - o->halfZ &&
        c->z <= o->z + o->halfZ && probe >= o->y - o->halfY && probe <= o->y + o->halfY) {
      out = {o->y - o->halfY, -12};
      return true;
    }
  }
  return false;
}

bool WaterSurface(const MapInfoRecord& r, const C_obj* c, double probe, Surface& out) {
  if (c->shadowThroughWater) return false;
  if (g_fieldMap->IsWaterAt(c->x, probe, c->z) == 1) {
    out = {std::floor(probe / 16) * 16 - 1, -12};
    return true;
  }
  // Map-wide water: kind 2 follows the moving g_waterLevel, and kind 1 uses its row times
  // kCellHeight; once the probe reaches that level, the shadow lies on the water.
  if (r.waterKind == 1 || r.waterKind == 2) {
    const double level = r.waterKind == 2 ? g_waterLevel : r.waterRow * kCellHeight;
    if (level <= probe) {
      out = {(r.waterKind == 2 ? g_waterLevel : g_fieldMap->WaterSurface()) - 1, -12};
      return true;
    }
  }
  return false;
}

// INT_MIN, meaning no finite key, is kept as is; other keys are lowered but never below INT_MIN +
// 1, so a lowered key is never read as none.
int Lowered(int key, int by) { return key == INT_MIN ? key : AddClamped(key, -by, INT_MIN + 1, INT_MAX); }

}  // namespace

C_shadow::C_shadow() : probeCursor(g_liveObjectList.end()) {}

void PlaceShadow(C_shadow* shadows, C_obj* c) {
  if (shadows == nullptr || c == nullptr) return;
  // A full table of kMaxShadows records, or a count outside it, adds nothing.
  if (shadows->count < 0 || shadows->count >= kMaxShadows) return;
  if (g_inBattle == 1) {
    // In battle only casters with z below 240 get a shadow, at height 384 with no depth offset.
    if (c->z < 240) {
      AddShadowRecord(384, 0, c, shadows);
      ++shadows->count;
    }
    return;
  }
  const MapInfoRecord& r = GetMapInfo(g_currentMap);
  const double bottom = r.sizeY * kCellHeight;
  shadows->probeY = c->y;
  // A caster with a non-finite y, or one at or below the map's bottom, gets no shadow.
  if (!std::isfinite(shadows->probeY) || shadows->probeY >= bottom) return;
  Surface found{};
  bool placed = false;
  // Each step tries surface objects (only when the caster allows them), then water, then the map
  // cell. For example, if the cell at y 100 is empty and the one at 116 is class 1, the shadow
  // lies at 112 - 1 = 111.
  for (int step = 0; step < kMaxProbeSteps && shadows->probeY < bottom; ++step) {
    const double probe = shadows->probeY;
    shadows->foundOnObject = c->shadowOnObjects && ObjectSurface(shadows, c, probe, found);
    if (shadows->foundOnObject || WaterSurface(r, c, probe, found) ||
        CellSurface(g_fieldMap->CellClassAt(c->x, probe, c->z), probe, c->x, c->z, found)) {
      placed = true;
      break;
    }
    shadows->probeY += 16;
  }
  if (!placed) return;
  shadows->foundY = found.height;
  AddShadowRecord(found.height, found.offset, c, shadows);
  ++shadows->count;
}

void AddShadowRecord(double height, double d, C_obj* c, C_shadow* shadows) {
  if (c == nullptr || shadows == nullptr) return;
  if (shadows->count < 0 || shadows->count >= kMaxShadows) return;
  ShadowRecord& rec = shadows->records[shadows->count];
  // The keys take the bias of the shadows object, not the caster's.
  const int b = shadows->depthBias;
  rec.x = c->x + c->shadowOffsetX;
  rec.y = height;
  rec.z = c->z + c->shadowOffsetZ;
  rec.shadowSize = c->shadowSize;
  rec.shadowDepth = c->shadowDepth;
  rec.shadowKind = c->shadowKind;
  rec.shadowScale = c->shadowScale;
  rec.mainKey = DepthKeyFromOffsets(height + 1600, c->z + d + 2400, b);
  rec.cornerKeyA = DepthKeyFromOffsets(height + 1 + 1600, c->z + d - c->shadowDepth + 2400, b);
  rec.cornerKeyB = DepthKeyFromOffsets(height - 1 + 1600, c->z + d + c->shadowDepth + 2400, b);
  // Large round shadows reach further forward than their centre.
  if (rec.shadowKind == 1 && rec.shadowSize >= 40) {
    // Lowering the keys by 12 moves these shadows later in the back-to-front merge.
    rec.mainKey = Lowered(rec.mainKey, 12);
    rec.cornerKeyA = Lowered(rec.cornerKeyA, 12);
    rec.cornerKeyB = Lowered(rec.cornerKeyB, 12);
  }
  // A shadow is always drawn before (behind) its caster.
  if (c->depthKey >= rec.mainKey) rec.mainKey = c->depthKey == INT_MAX ? INT_MAX : c->depthKey + 1;
}

void SortShadowRecords(C_shadow* shadows) {
  const int n = std::clamp(shadows->count, 0, static_cast<int>(kMaxShadows));
  // This exchange sort is not stable, so records with equal keys may change order.
  for (int i = 0; i < n; ++i)
    for (int j = i + 1; j < n; ++j)
      if (shadows->records[j].mainKey > shadows->records[i].mainKey)
        std::swap(shadows->records[i], shadows->records[j]);
}

void DrawShadowRecord(C_shadow* shadows) {
  const int i = shadows->drawIndex;
  // Only the table's bounds are checked, not this frame's count.
  if (i < 0 || i >= kMaxShadows) return;
  const ShadowRecord& rec = shadows->records[i];
  // The blend state set here is reset at the end, so later draws are not affected.
  SetBlendState(1, 128);
  if (rec.shadowKind == 1) {
    // The shadowSize, truncated, picks the sprite cell; sizes outside 0 to 49 draw g_blankImage.
    const int cell = TruncToInt(rec.shadowSize);
    const int handle = (cell >= 0 && cell < 50) ? g_sheetShadow[cell] : g_blankImage;
    DrawImageRotatedScaled(ScreenFloat(ScreenX(rec.x)), ScreenFloat(ScreenY(rec.y, rec.z)),
                           rec.shadowScale, 0,
                           handle, 1, 0);
  } else if (rec.shadowKind == 2) {
    // A black box shadowSize wide and shadowDepth tall, centred on the screen point. Its corners
    // go through TruncToInt instead of ScreenFloat.
    const double half = rec.shadowSize / 2;
    const double sy = rec.y - rec.z;
    DrawRectangle(TruncToInt(rec.x - half - g_cameraX), TruncToInt(sy - rec.shadowDepth / 2 - g_cameraY + g_cameraZ),
                  TruncToInt(rec.x + half - g_cameraX), TruncToInt(sy + rec.shadowDepth / 2 - g_cameraY + g_cameraZ),
                  PackColor(0, 0, 0), 1);
  }
  SetBlendState(0, 0);
}
