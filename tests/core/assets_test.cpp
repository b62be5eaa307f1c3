// Sound operations, cell getters and the start-up loading of every asset.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "core/assets.h"
#include "core/game_state.h"
#include "core/sound_names.h"
#include "field/haikei.h"
#include "field/map.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "ui/bitmap_font.h"

namespace fs = std::filesystem;

namespace {

class SoundRules : public ::testing::Test {
 protected:
  void SetUp() override {
    HeadlessEnable(true);
    InitLibrary();
    // Distinct stand-in handles, so a call shows which slot it came from.
    for (int i = 0; i < kSeLoaded; ++i) g_seHandles[i] = 1000 + i;
    for (int i = kSeLoaded; i < kSeCount; ++i) g_seHandles[i] = 0;
    // Track t gets handle 2000 + t: kBgmCastleTown shows as 2003 and kBgmEndingB as 2046.
    for (int i = 0; i < kBgmCount; ++i) g_bgmHandles[i] = 2000 + i;
    g_currentBgm = kBgmNone;
    g_seVolume = 255;
    g_bgmVolume = 255;
    // Cleared last, so the log holds only the calls a test body makes.
    HeadlessClearLogs();
  }
  // All handles are zeroed and the track and volumes reset before shutdown, so the filled tables
  // do not carry into later tests in the same process.
  void TearDown() override {
    // No stand-in handle outlives these tests.
    std::fill(g_seHandles, g_seHandles + kSeCount, 0);
    std::fill(g_bgmHandles, g_bgmHandles + kBgmCount, 0);
    g_currentBgm = kBgmNone;
    g_seVolume = g_bgmVolume = 255;
    ShutdownLibrary();
  }

  // The log as "op handle" lines, for a readable comparison.
  static std::vector<std::string> Calls() {
    // Each call also clears the log, so successive checks within one test see only the calls made
    // since the previous check.
    std::vector<std::string> out;
    for (const RecordedCall& c : HeadlessSoundLog()) out.push_back(c.op + " " + std::to_string(c.handle));
    HeadlessClearLogs();
    return out;
  }
  using Lines = std::vector<std::string>;
};

TEST_F(SoundRules, EffectPlaysOnceAtTheEffectVolume) {
  g_seVolume = 128;
  // The volume is set on the effect's handle before playback starts on that same handle, giving
  // two log entries.
  PlaySe(kSeSurprise);
  const auto& log = HeadlessSoundLog();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].op, "SetSoundVolume");
  EXPECT_EQ(log[0].handle, 1047);
  EXPECT_EQ(log[0].a, 128);
  EXPECT_EQ(log[1].op, "StartSoundPlayback");
  EXPECT_EQ(log[1].handle, 1047);
  EXPECT_EQ(log[1].a, 1);  // once
  EXPECT_EQ(log[1].b, 1);  // from the start
}

TEST_F(SoundRules, EffectsThatMakeNoSound) {
  struct Case {
    int effect, volume;
  };
  // Volume 0 makes no call at all; indices outside 0..159 do nothing.
  for (Case c : {Case{3, 0}, Case{160, 255}, Case{-1, 255}, Case{1 << 30, 255}}) {
    g_seVolume = c.volume;
    PlaySe(static_cast<SoundEffect>(c.effect));
    EXPECT_EQ(Calls(), Lines{}) << "effect " << c.effect << " volume " << c.volume;
  }
  // The empty slots 155..159 hold 0, which no sound answers to.
  g_seVolume = 255;
  for (int effect = 155; effect < 160; ++effect) {
    PlaySe(static_cast<SoundEffect>(effect));
    // Splitting at the space keeps only the handle part, so whatever calls are made must all name
    // handle 0.
    for (const std::string& line : Calls()) EXPECT_EQ(line.substr(line.find(' ')), " 0") << line;
  }
}

TEST_F(SoundRules, MusicSwitchesRestartsAndStops) {
  // Unlike effects, volume 0 does not suppress music: the volume call and the start are still
  // logged.
  g_bgmVolume = 0;  // still starts, silently
  PlayBgm(kBgmCastleTown);
  EXPECT_EQ(Calls(), (Lines{"SetSoundVolume 2003", "StartSoundPlayback 2003"}));
  EXPECT_EQ(g_currentBgm, kBgmCastleTown);

  g_bgmVolume = 200;
  PlayBgm(kBgmEndingB);
  // Switching tracks stops the old handle before setting the volume of the new one and starting
  // it.
  EXPECT_EQ(Calls(), (Lines{"StopSoundPlayback 2003", "SetSoundVolume 2046", "StartSoundPlayback 2046"}));

  // The same track again starts over.
  PlayBgm(kBgmEndingB);
  const auto& log = HeadlessSoundLog();
  // Replaying the current track gives three entries (stop, volume, start), which shows it is
  // stopped and restarted rather than left running.
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log[1].a, 200);
  EXPECT_EQ(log[2].a, 3);  // looped
  EXPECT_EQ(log[2].b, 1);  // from the start
  HeadlessClearLogs();

  // Beyond the table the current track keeps playing.
  for (int track : {47, -1}) {
    // Neither 47, one past kBgmEndingB's index 46, nor -1 makes a call or changes g_currentBgm.
    PlayBgm(static_cast<MusicTrack>(track));
    EXPECT_EQ(Calls(), Lines{});
    EXPECT_EQ(g_currentBgm, kBgmEndingB);
  }

  StopBgm();
  EXPECT_EQ(Calls(), Lines{"StopSoundPlayback 2046"});
  EXPECT_EQ(g_currentBgm, kBgmNone);
  // A second stop with nothing playing logs nothing.
  StopBgm();
  EXPECT_EQ(Calls(), Lines{});
}

TEST(CellGetters, OutOfRangeCellsGiveTheBlankImage) {
  struct Case {
    Sheet sheet;
    int* storage;
    int size;
  };
  const Case cases[] = {
      {Sheet::EnemySmall, g_sheetEnemySmall, 576}, {Sheet::ObjectSmall, g_sheetObjectSmall, 304},
      {Sheet::EnemyHuge, g_sheetEnemyHuge, 60},    {Sheet::MobEnemy, g_sheetMobEnemy, 600},
      {Sheet::MobEnemy2, g_sheetMobEnemy2, 576},   {Sheet::Villager, g_sheetVillager, 552},
      {Sheet::Vizov, g_sheetVizov, 448},           {Sheet::SuperLarge, g_sheetSuperLarge, 6},
  };
  // The blank image is set to 77 so that a fallback is easy to tell from a real cell; every check
  // is an EXPECT, so the restore at the end is reached even when one fails.
  const int savedBlank = g_blankImage;
  g_blankImage = 77;
  for (const Case& c : cases) {
    SCOPED_TRACE(SheetInfo(c.sheet).file);
    EXPECT_EQ(SheetCells(c.sheet), c.size);
    // The first and last cells of each global sheet array are written, and they are left holding 5
    // and 6 after the test.
    c.storage[0] = 5;
    c.storage[c.size - 1] = 6;
    EXPECT_EQ(SheetCell(c.sheet, 0), 5);
    EXPECT_EQ(SheetCell(c.sheet, c.size - 1), 6);
    EXPECT_EQ(SheetCell(c.sheet, c.size), 77);
    EXPECT_EQ(SheetCell(c.sheet, -1), 77);
    // Checks both extremes: INT_MIN and 1LL << 40 must also give the blank image.
    EXPECT_EQ(SheetCell(c.sheet, INT_MIN), 77);
    EXPECT_EQ(SheetCell(c.sheet, 1LL << 40), 77);
  }
  for (const SheetManifestRow& row : kSheetManifest) {
    SCOPED_TRACE(row.file);
    // Index Cells(), one past each sheet's last cell, and -1 must give the blank image on every
    // sheet in the manifest.
    EXPECT_EQ(SheetCell(row.sheet, row.Cells()), 77);
    EXPECT_EQ(SheetCell(row.sheet, -1), 77);
  }
  // Sheet ids outside the enum range also give the blank image.
  EXPECT_EQ(SheetCell(static_cast<Sheet>(kSheetCount), 0), 77);
  EXPECT_EQ(SheetCell(static_cast<Sheet>(-1), 0), 77);
  g_blankImage = savedBlank;
}

// --- Loading on the sample data ---

template <int N>
std::vector<int> Handles(const int (&a)[N]) {
  return std::vector<int>(a, a + N);
}

struct Table {
  const char* what;
  std::vector<int> handles;
};

// Gathers each handle table that LoadImages, LoadSoundEffects and LoadBgm fill, labelled for
// failure messages; effects cover only the first kSeLoaded slots, and there is one map-block table
// for each v in 0..3.
std::vector<Table> EveryHandle() {
  std::vector<Table> t = {
      {"背景", Handles(g_background.pictures)},  {"rud", Handles(g_sheetVizov)},
      {"女の子", Handles(g_sheetOnna)},       {"まじん", Handles(g_sheetMazin)},
      {"パン屋", Handles(g_sheetPanya)},      {"敵小", Handles(g_sheetEnemySmall)},
      {"中物", Handles(g_sheetObjectMedium)}, {"よこなが", Handles(g_sheetWide)},
      {"小物", Handles(g_sheetObjectSmall)},  {"文字", Handles(g_bitmapFont.largeGlyphHandles)},
      {"文字ミニ", Handles(g_bitmapFont.miniGlyphHandles)}, {"敵巨大", Handles(g_sheetEnemyHuge)},
      {"敵大", Handles(g_sheetEnemyLarge)},   {"特大", Handles(g_sheetExtraLarge)},
      {"丸影", Handles(g_sheetShadow)},       {"超特大", Handles(g_sheetSuperLarge)},
      {"ザコ敵", Handles(g_sheetMobEnemy)},   {"ザコ敵2", Handles(g_sheetMobEnemy2)},
      {"村人", Handles(g_sheetVillager)},
      {"single images", {g_blankImage, g_blackFrameImage, g_map.shadowImage, g_map.shadowImage2}},
      {"effects", std::vector<int>(g_seHandles, g_seHandles + kSeLoaded)},
      {"music", Handles(g_bgmHandles)},
  };
  for (int v = 0; v < 4; ++v) t.push_back({"map blocks", Handles(g_map.blockImages[v])});
  return t;
}

class AssetLoading : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* dir = std::getenv("SAMPLE_DATA_DIR");
    if (dir == nullptr || !fs::is_directory(fs::path(dir) / "gazo"))
      GTEST_SKIP() << "no sample data";
    sample_ = dir;
    saved_ = fs::current_path();
    HeadlessEnable(true);
    InitLibrary();
  }
  void TearDown() override {
    // An empty sample_ means SetUp skipped before InitLibrary, so there is no directory to restore
    // and no library to shut down.
    if (sample_.empty()) return;
    fs::current_path(saved_);
    if (!scratch_.empty()) fs::remove_all(scratch_);
    ShutdownLibrary();
  }
  static void LoadAll() {
    LoadImages();
    LoadSoundEffects();
    LoadBgm();
  }
  // A copy of the sample data made of links, without one file.
  void UseSampleDataWithout(const fs::path& missing) {
    // The process id keeps concurrent test processes apart, and the remove_all clears anything
    // left behind at the same path.
    scratch_ = fs::temp_directory_path() / ("assets_test_" + std::to_string(::getpid()));
    fs::remove_all(scratch_);
    for (const auto& e : fs::recursive_directory_iterator(sample_)) {
      const fs::path rel = fs::relative(e.path(), sample_);
      if (e.is_directory()) {
        fs::create_directories(scratch_ / rel);
      } else if (rel != missing) {
        fs::create_directories((scratch_ / rel).parent_path());
        // Files are linked by absolute path, so the links resolve from any working directory; only
        // the one relative path equal to missing is left out.
        fs::create_symlink(fs::absolute(e.path()), scratch_ / rel);
      }
    }
    // The tests load with the working directory set to the data, so this makes the loaders see the
    // copy without the missing file.
    fs::current_path(scratch_);
  }

  fs::path sample_, saved_, scratch_;
};

TEST_F(AssetLoading, EveryHandleLoadsFromTheSampleData) {
  fs::current_path(sample_);
  // Set to 3 before loading, it must read 255 afterwards, so loading resets the music volume.
  g_bgmVolume = 3;
  LoadAll();
  for (const Table& t : EveryHandle())
    for (size_t i = 0; i < t.handles.size(); ++i)
      EXPECT_GT(t.handles[i], 0) << t.what << " " << i;
  for (int i = kSeLoaded; i < kSeCount; ++i) EXPECT_EQ(g_seHandles[i], 0) << i;
  EXPECT_EQ(g_currentBgm, kBgmNone);
  EXPECT_EQ(g_bgmVolume, 255);
  // Index 304 is one past the 304 cells of ObjectSmall, so the blank image is returned.
  EXPECT_EQ(SheetCell(Sheet::ObjectSmall, 304), g_blankImage);
}

TEST_F(AssetLoading, AMissingFileLeavesOnlyItsHandlesFailedAndTheGameGoesOn) {
  // u8 paths: the file system names are UTF-8.
  UseSampleDataWithout(fs::path(u8"gazo") / u8"小物.png");
  LoadAll();
  // A missing sheet file leaves every one of its handles at -1, while other sheets and the blank
  // image still load.
  for (int h : g_sheetObjectSmall) ASSERT_EQ(h, -1);
  EXPECT_GT(g_sheetVillager[0], 0);
  EXPECT_GT(g_blankImage, 0);
  // Drawing the missing cells shows nothing and breaks nothing.
  DrawImageAt(0, 0, SheetCell(Sheet::ObjectSmall, 32), 1);

  // The scratch copy is left before it is deleted, because the next copy reuses the same path.
  fs::current_path(saved_);
  fs::remove_all(scratch_);
  UseSampleDataWithout(fs::path(u8"oto") / u8"se" / u8"SE_決定.ogg");
  LoadSoundEffects();
  LoadBgm();
  // Only the slot of the removed file fails; its neighbours 121 and 123 still load.
  EXPECT_EQ(g_seHandles[122], -1);
  EXPECT_GT(g_seHandles[121], 0);
  EXPECT_GT(g_seHandles[123], 0);
  // These calls have no expectations: the test passes as long as playing a failed effect and using
  // the music still return normally.
  PlaySe(kSeDecide);
  PlaySe(kSeCursor);
  PlayBgm(kBgmMainTheme);
  StopBgm();
}

}  // namespace
