// One draw pass: the background, then four depth-ordered streams merged back
// to front (objects, map block strips, drop shadows, water strips).
#include <algorithm>
#include <cfloat>

#include "core/field_map.h"
#include "core/game_state.h"
#include "core/map_ids.h"
#include "core/mizu_draw.h"
#include "core/obj.h"
#include "core/scene.h"
#include "core/shadow.h"

namespace {

// The next map strip and the next object the merge draws; only the draw pass
// moves them, and the object position means something only during the pass.
int s_stripIndex = 0;
ObjectList::iterator s_drawNext;
bool s_drawing = false;

// On a dark map, without the leader's light neither the background nor the
// blocks are drawn.
bool DarkMapHidden() { return IsDarkMap(g_currentMap) && g_darkMapVisible == 0; }

bool StripRemains() {
  return s_stripIndex >= 0 && s_stripIndex < g_fieldMap->StripCount();
}

bool ShadowRemains() {
  const int count = std::clamp(g_shadows.count, 0, static_cast<int>(kMaxShadows));
  return g_shadows.drawIndex >= 0 && g_shadows.drawIndex < count;
}

enum class Stream { Object, Shadow, Water, Strip };

struct Candidate {
  Stream kind;
  int key;
  double depth;      // z of the candidate's centre
  double halfDepth;
  int cornerKey;
};

}  // namespace

int ObjectDepthKey() {
  if (!s_drawing || s_drawNext == g_liveObjectList.end()) return INT_MIN;
  return (*s_drawNext)->depthKey;
}

int BlockDepthKey() { return StripRemains() ? g_fieldMap->StripAt(s_stripIndex).depthKey : INT_MIN; }

int ShadowDepthKey() { return ShadowRemains() ? g_shadows.records[g_shadows.drawIndex].mainKey : INT_MIN; }

void SceneDraw() {
  g_liveObjectList.sort([](const C_obj* a, const C_obj* b) { return a->depthKey > b->depthKey; });
  SortShadowRecords(&g_shadows);

  s_drawNext = g_liveObjectList.begin();
  s_drawing = true;
  s_stripIndex = 0;
  g_shadows.drawIndex = 0;
  PlaceWaterStrip(&g_waterStrips);
  bool surfaceDrawn = false;

  const bool inBattle = g_inBattle == 1;
  const bool darkHidden = DarkMapHidden();
  if (inBattle || !darkHidden) g_backgroundObject->Draw();

  const bool waterActive = g_waterShown == 1 && !inBattle;
  for (;;) {
    const bool objectsLeft = s_drawNext != g_liveObjectList.end();
    const bool stripsLeft = !inBattle && StripRemains();
    const bool waterLeft = waterActive && WaterStripKey(&g_waterStrips) != INT_MIN;
    if (!objectsLeft && !stripsLeft && !ShadowRemains() && !waterLeft) break;

    Candidate best{Stream::Object, ObjectDepthKey(), DBL_MAX, 0, 0};
    if (objectsLeft) {
      const C_obj* o = *s_drawNext;
      best.depth = o->z;
      best.cornerKey = o->cornerKeyA;
      best.halfDepth = o->halfZ;
    }
    // On equal keys an object goes before a shadow or a water strip.
    const int shadowKey = ShadowDepthKey();
    if (shadowKey > best.key) {
      const ShadowRecord& rec = g_shadows.records[g_shadows.drawIndex];
      best = {Stream::Shadow, shadowKey, rec.z, rec.shadowDepth, rec.cornerKeyA};
    }
    if (waterActive) {
      const int waterKey = WaterStripKey(&g_waterStrips);
      if (waterKey > best.key)
        best = {Stream::Water, waterKey, g_waterStrips.stripDepth - 2, 2,
                WaterStripCornerKey(&g_waterStrips)};
    }
    if (stripsLeft) {
      // A strip whose back lies behind the candidate's front and whose back
      // edge is deeper than the candidate's corner goes first; otherwise the
      // larger key, the strip on ties.
      const ::DrawStrip& strip = g_fieldMap->StripAt(s_stripIndex);
      const double front = strip.depth * kCellDepth + kCellDepth;
      const int b = strip.depthKey;
      if ((front > best.depth - best.halfDepth && best.cornerKey < strip.backKey) || b >= best.key)
        best = {Stream::Strip, b, 0, 0, 0};
    }
    if (best.key == INT_MIN) break;

    if (waterActive && !surfaceDrawn && best.key < 10000) {
      DrawWaterSurface(&g_waterStrips);
      surfaceDrawn = true;
    }
    switch (best.kind) {
      case Stream::Object: {
        C_obj* o = *s_drawNext;
        if (o->lifeState < 2 && !o->paused) o->Draw();
        ++s_drawNext;
        break;
      }
      case Stream::Strip: {
        const ::DrawStrip& strip = g_fieldMap->StripAt(s_stripIndex);
        if (!darkHidden) g_fieldMap->DrawStrip(strip.row, strip.depth);
        ++s_stripIndex;
        break;
      }
      case Stream::Water:
        g_waterStrips.Draw();
        g_waterStrips.stripDepth -= 4;
        break;
      case Stream::Shadow:
        DrawShadowRecord(&g_shadows);
        ++g_shadows.drawIndex;
        break;
    }
  }
  s_drawing = false;
}
