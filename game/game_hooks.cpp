// What core/ reaches above itself, filled when the program starts: the frame
// loop's entries (core/game_hooks.h) and the field map and background as the
// scene passes see them (core/field_map.h).
#include "core/field_map.h"
#include "core/game_hooks.h"
#include "core/scene.h"
#include "field/haikei.h"
#include "field/map.h"

namespace {

[[maybe_unused]] const bool kGameHooksSet =
    (g_gameHooks = {GameInit, SceneEnter}, g_fieldMap = &g_map, g_backgroundObject = &g_background,
     true);

}  // namespace
