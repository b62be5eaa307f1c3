#include "support/game_fixture.h"

#include <cstring>
#include <type_traits>

#include "core/game_state.h"
#include "core/scene.h"
#include "core/shadow.h"
#include "field/map.h"
#include "field/map_info.h"
#include "platform/headless.h"
#include "platform/platform.h"

namespace {

void DeleteList(ObjectList& list) {
  while (!list.empty()) {
    C_obj* o = list.front();
    list.pop_front();
    delete o;
  }
}

}  // namespace

void ResetSceneForTest() {
  DiscardSetAsideField();
  DeleteList(g_liveObjectList);
  g_backupObjectList.clear();
  g_sceneState = SceneStateRun;
  g_updateMode = ModePlay;
  g_nextUpdateMode = 0;
  g_nextUpdateModeFrames = -1;
  g_timedModeFrames = 0;
  g_timedModeLimit = -1;
  g_inBattle = 0;
  g_flatMap = 1;
  g_waterShown = 0;
  g_currentMap = 0;
  g_cameraX = g_cameraY = g_cameraZ = 0;
  g_screenShakeFrames = 0;
  g_shadows.count = 0;
  g_map.stripCount = 0;
  // An empty room: no block anywhere, whatever an earlier test built. Every
  // byte of an empty cell {-1, -1} is 0xFF, so one memset clears the 10 MB
  // grid; a loop over its cells, unoptimised and checked like every test
  // source, took 13 ms, twice in every game test.
  static_assert(std::is_trivially_copyable_v<MapCell> && sizeof(MapCell) == 2 * sizeof(int));
  std::memset(g_map.grid, 0xFF, sizeof g_map.grid);
  for (auto& level : g_map.columnMarkers)
    for (ColumnMarker& marker : level) marker = ColumnMarker{-1, -1};
  g_revealMode = 0;
  g_fieldPlayer = nullptr;
  g_nextObjectId = 0;
}

std::vector<std::string> LiveObjectNames() {
  std::vector<std::string> names;
  for (const C_obj* o : g_liveObjectList) names.push_back(o->name);
  return names;
}

void GameFixture::SetUp() {
  HeadlessEnable(true);
  SeedRandom(1);
  HeadlessClearLogs();
  HeadlessRecordDraws(false);
  ASSERT_EQ(StartUp(), 0);
  ResetSceneForTest();
}

void GameFixture::TearDown() {
  if (HasFailure()) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    WriteFramePng(std::string(info->test_suite_name()) + "." + info->name() + ".png",
                  HeadlessFramePixels());
  }
  ResetSceneForTest();
  BuildMapInfoTable();  // tests reshape map records freely
  HeadlessRecordDraws(false);
  HeadlessFailClearScreen(false);
  HeadlessCloseWindow(false);
  ShutdownLibrary();
}

bool GameFixture::RunFrames(int n) {
  for (int i = 0; i < n; ++i)
    if (!RunOneFrame()) return false;
  return true;
}
