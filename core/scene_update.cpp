// One update pass over the running scene: the background, the animated blocks,
// every object the update mode allows (in update-priority order) with its depth
// keys and drop shadow, then the timed modes and the pending mode request.
#include <cmath>

#include "core/field_map.h"
#include "core/numeric.h"
#include "core/obj.h"
#include "core/scene.h"
#include "core/shadow.h"

namespace {

// Timed modes (freeze, hit freeze) never last longer than this many passes.
constexpr int kTimedModeCap = 300;

// A mode outside 0..6 updates every object.
bool EnabledFor(const C_obj* o, int mode) {
  return mode < 0 || mode >= kUpdateModeCount || o->modeEnabled[mode] == 1;
}

}  // namespace

int DepthKeyFromOffsets(double yOffset, double zOffset, int bias) {
  const int root = TruncToInt(std::sqrt(yOffset * yOffset + zOffset * zOffset));
  if (root == INT_MIN) return INT_MIN;
  return AddClamped(root, static_cast<long long>(bias) + 10000, INT_MIN + 1, INT_MAX);
}

void RecomputeDepthKeys(C_obj* o) {
  o->depthKey = DepthKeyFromOffsets(o->y + 1600, o->z + 2400, o->depthBias);
  o->cornerKeyA = DepthKeyFromOffsets(o->y + o->halfY + 1600, o->z - o->halfZ + 2400, o->depthBias);
  o->cornerKeyB = DepthKeyFromOffsets(o->y - o->halfY + 1600, o->z + o->halfZ + 2400, o->depthBias);
}

void SceneUpdate() {
  g_shadows.count = 0;
  g_backgroundObject->Update();
  if (EnabledFor(&g_fieldMap->AsObject(), g_updateMode)) g_fieldMap->StepAnimations();

  // std::list::sort is a stable merge sort: equal priorities keep list order.
  g_liveObjectList.sort(
      [](const C_obj* a, const C_obj* b) { return a->updatePriority < b->updatePriority; });

  // Objects inserted at the front during the walk wait for the next pass; those
  // appended at the back are reached in this one.
  for (auto it = g_liveObjectList.begin(); it != g_liveObjectList.end(); ++it) {
    C_obj* o = *it;
    if (o->lifeState >= 2 || o->paused) continue;
    if (EnabledFor(o, g_updateMode)) {
      o->Update();
      if (!o->keepDepthKeys) RecomputeDepthKeys(o);
      if (o->countdown > 0) --o->countdown;
    }
    if (g_flatMap == 0 && o->castsShadow) PlaceShadow(&g_shadows, o);
  }

  if (g_updateMode == ModeFreeze || g_updateMode == ModeHitFreeze) {
    ++g_timedModeFrames;
    if (g_timedModeFrames >= g_timedModeLimit || g_timedModeFrames >= kTimedModeCap) {
      g_timedModeLimit = -1;
      g_updateMode = ModePlay;
    }
  }

  // Applied after the timed-mode step, so a request wins over a timed mode's end.
  if (g_nextUpdateMode != 0) {
    g_updateMode = g_nextUpdateMode;
    g_timedModeLimit = g_nextUpdateModeFrames;
    g_timedModeFrames = 0;
    g_nextUpdateMode = 0;
    g_nextUpdateModeFrames = -1;
  }
}
