// The game's own start-up on the generated sample data: everything loads
// quietly, and the first frames run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "core/assets.h"
#include "core/scene.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "support/game_fixture.h"
#include "ui/dialogue_table.h"

namespace fs = std::filesystem;

namespace {

TEST(StartUpOnSampleData, LoadsEverythingWithoutADebugLineAndRuns) {
  const char* dir = std::getenv("SAMPLE_DATA_DIR");
  if (dir == nullptr || !fs::is_directory(fs::path(dir) / "gazo")) GTEST_SKIP() << "no sample data";
  const fs::path saved = fs::current_path();
  fs::current_path(dir);
  HeadlessEnable(true);
  ASSERT_EQ(StartUp(), 0);

  EXPECT_EQ(HeadlessDebugText(), "");
  EXPECT_FALSE(g_dialogueTable.empty());
  for (const auto& [key, record] : g_dialogueTable) {
    EXPECT_FALSE(record.textJa.empty()) << key;
    EXPECT_FALSE(record.textEn.empty()) << key;
  }
  EXPECT_GT(g_blankImage, 0);
  EXPECT_GT(g_seHandles[0], 0);
  EXPECT_GT(g_bgmHandles[46], 0);

  for (int i = 0; i < 120; ++i) ASSERT_TRUE(RunOneFrame()) << "frame " << i;
  EXPECT_EQ(HeadlessDebugText(), "");
  // The title map's scene now holds the title screen.
  EXPECT_EQ(LiveObjectNames(), std::vector<std::string>{"title"});

  ResetSceneForTest();
  ShutdownLibrary();
  fs::current_path(saved);
}

}  // namespace
