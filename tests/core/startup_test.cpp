// The game's own start-up on the generated sample data: everything loads
// quietly, and the first frames run.
#include <gtest/gtest.h>

#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "core/assets.h"
#include "core/scene.h"
#include "core/sound_names.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "platform/sound_mixer.h"
#include "support/game_fixture.h"
#include "ui/bitmap_font.h"
#include "ui/dialogue_table.h"

namespace fs = std::filesystem;

namespace {

// Gives an empty path unless SAMPLE_DATA_DIR is set and names a folder that holds a gazo folder;
// the tests that call it skip on the empty result.
fs::path SampleDir() {
  const char* dir = std::getenv("SAMPLE_DATA_DIR");
  return dir != nullptr && fs::is_directory(fs::path(dir) / "gazo") ? fs::path(dir) : fs::path();
}

// Runs the body in a fresh temporary working directory.
class InTemporaryFolder {
 public:
  // The current directory is saved before it changes so that the destructor can return to it;
  // mkdtemp fills in the XXXXXX of the writable pattern array and creates the folder.
  InTemporaryFolder() : saved_(fs::current_path()) {
    char pattern[] = "/tmp/startup-test-XXXXXX";
    dir_ = mkdtemp(pattern);
    fs::current_path(dir_);
  }
  // Goes back to the saved directory first and only then deletes the temporary folder with
  // everything in it.
  ~InTemporaryFolder() {
    fs::current_path(saved_);
    fs::remove_all(dir_);
  }
  const fs::path& path() const { return dir_; }

 private:
  fs::path saved_, dir_;
};

// Reads Log.txt from the current working directory, so it has to run inside the folder where
// StartUp wrote; a missing file gives an empty string.
std::string LogText() {
  std::ifstream in("Log.txt");
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Three passes share one folder: pass 0 marks the window closed before StartUp, and passes 1 and 2
// raise SIGTERM and SIGINT after it. Each pass expects the first frame to return false with exit
// status 0 and nothing presented.
TEST(StartUpEnding, AWindowClosedOrAStopSignalDuringStartUpEndsTheGameAtTheFirstFrame) {
  InTemporaryFolder folder;
  for (int way = 0; way < 3; ++way) {
    HeadlessEnable(true);
    if (way == 0) HeadlessCloseWindow(true);  // closed while everything loaded
    ASSERT_EQ(StartUp(), 0);
    if (way == 1) std::raise(SIGTERM);
    if (way == 2) std::raise(SIGINT);
    EXPECT_FALSE(RunOneFrame()) << way;
    EXPECT_EQ(RunExitStatus(), 0) << way;
    EXPECT_EQ(HeadlessPresentCount(), 0) << way;
  }
}

TEST(StartUpOnDamagedData, BadFilesGiveMinusOneWithTheirLinesAndTheGameGoesOn) {
  const fs::path sample = SampleDir();
  if (sample.empty()) GTEST_SKIP() << "no sample data";
  InTemporaryFolder folder;
  // oto is copied recursively because its se folder is changed below.
  fs::copy(sample / "gazo", "gazo");
  fs::copy(sample / "oto", "oto", fs::copy_options::recursive);
  // No csv folder at all.
  const fs::path small = fs::path("gazo") / fs::path(u8"小物.png");
  // Truncating replaces the copied picture with an empty file of the same name.
  std::ofstream(small, std::ios::trunc).close();  // empty
  {
    // 65535 x 65535 pixels claimed by a file of a few bytes.
    std::ofstream huge(fs::path("gazo") / fs::path(u8"rud.png"), std::ios::binary | std::ios::trunc);
    const unsigned char bytes[] = {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0xFF, 0xFF, 0x08, 0x06, 0x00, 0x00, 0x00, 0xB6, 0x05, 0xD9, 0x50, 0x00, 0x00, 0x00, 0x08, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9C, 0x03, 0x00, 0x00, 0x00, 0x00, 0x01, 0x48, 0x06, 0x89, 0xD2, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};
    // Written in binary mode, so the bytes reach the file unchanged.
    huge.write(reinterpret_cast<const char*>(bytes), sizeof bytes);
  }
  std::ofstream(fs::path("oto/se/janp.ogg"), std::ios::trunc).close();
  const fs::path quake = fs::path("oto/se/zisinm.ogg");
  // Halving the size cuts the copied sound off in the middle of its data.
  fs::resize_file(quake, fs::file_size(quake) / 2);

  HeadlessEnable(true);
  ASSERT_EQ(StartUp(), 0);
  // Each damaged file leaves its slot at -1, while the effect in slot 2 and the g_sheetOnna sheet
  // still load, so one bad file does not stop the rest.
  EXPECT_EQ(g_sheetObjectSmall[0], -1);
  EXPECT_EQ(g_sheetVizov[0], -1);
  EXPECT_EQ(g_seHandles[0], -1);
  EXPECT_EQ(g_seHandles[1], -1);
  EXPECT_GT(g_seHandles[2], 0);
  EXPECT_GT(g_sheetOnna[0], 0);
  const std::string log = LogText();
  // The log is UTF-8.
  for (const char8_t* line : {u8"小物.png: not a PNG", u8"rud.png: picture too large",
                              u8"janp.ogg: empty file", u8"zisinm.ogg: truncated",
                              u8"data folder ./csv is missing"}) {
    // The char8_t text is viewed as plain char, so it can be searched for byte by byte in the
    // std::string log.
    const std::string text = reinterpret_cast<const char*>(line);
    EXPECT_NE(log.find(text), std::string::npos) << text << "\n" << log;
  }
  // Playing effects whose loads failed must not stop any of the 30 frames that follow.
  PlaySe(kSeJump);
  PlaySe(kSeQuake);
  for (int i = 0; i < 30; ++i) ASSERT_TRUE(RunOneFrame()) << "frame " << i;
  ResetSceneForTest();  // the title map's objects
  ShutdownLibrary();
}

// Three effects from across the table are played after the first frame. Each one must start one
// voice from position 0.
TEST(StartUpOnSampleData, AnEffectPlayedInTheFirstFrameStartsFromItsFirstSample) {
  const fs::path sample = SampleDir();
  if (sample.empty()) GTEST_SKIP() << "no sample data";
  const fs::path saved = fs::current_path();
  fs::current_path(sample);
  HeadlessEnable(true);
  ASSERT_EQ(StartUp(), 0);
  ASSERT_TRUE(RunOneFrame());
  // Clearing the logs here makes the last entry in the sound log come from the PlaySe just called.
  HeadlessClearLogs();
  for (int effect : {0, 77, 154}) {
    PlaySe(static_cast<SoundEffect>(effect));
    const int handle = g_seHandles[effect];
    ASSERT_GT(handle, 0);
    ASSERT_FALSE(HeadlessSoundLog().empty());
    const RecordedCall& start = HeadlessSoundLog().back();
    EXPECT_EQ(start.op, "StartSoundPlayback");
    EXPECT_EQ(start.handle, handle);
    EXPECT_EQ(platform_detail::VoicePositions(handle), std::vector<double>{0}) << effect;
  }
  ResetSceneForTest();  // the title map's objects
  ShutdownLibrary();
  fs::current_path(saved);
}

TEST(StartUpOnSampleData, LoadsEverythingWithoutADebugLineAndRuns) {
  const char* dir = std::getenv("SAMPLE_DATA_DIR");
  // The same sample-data check as SampleDir, made inline.
  if (dir == nullptr || !fs::is_directory(fs::path(dir) / "gazo")) GTEST_SKIP() << "no sample data";
  const fs::path saved = fs::current_path();
  fs::current_path(dir);
  HeadlessEnable(true);
  // As in a program just started, whatever ran before in this one: the first
  // frame enters the title map.
  g_sceneState = SceneStateEnter;
  ASSERT_EQ(StartUp(), 0);

  // An empty debug text means loading printed no debug line.
  EXPECT_EQ(HeadlessDebugText(), "");
  EXPECT_FALSE(g_dialogueTable.empty());
  // Every dialogue key must have both its Japanese and its English text.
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

  // The scene is reset before the library shuts down, and the original working directory is
  // restored last.
  ResetSceneForTest();
  ShutdownLibrary();
  fs::current_path(saved);
}

}  // namespace
