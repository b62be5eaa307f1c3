// Ending the running game from outside, as a desktop session or a terminal
// ends it: SIGTERM or SIGINT ends it cleanly, with status 0, and its shutdown
// does no long work: it waits for no decode to finish, decodes nothing and
// writes no file (the save and options files stay as they were). How fast the
// game goes is measured by bench/stop_signal.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "core/assets.h"
#include "core/scene.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "platform/platform_internal.h"
#include "platform/platform_test_support.h"
#include "platform/png_io.h"
#include "platform/workers.h"
#include "tools/game_process.h"

namespace fs = std::filesystem;

namespace {

// A game folder of its own: the sample's pictures, sounds and tables linked
// in, and a data folder of its own holding a save and an options file.
class GameFolder {
 public:
  GameFolder() {
    const char* sample = std::getenv("SAMPLE_DATA_DIR");
    if (sample == nullptr || !fs::is_directory(fs::path(sample) / "gazo")) return;
    char pattern[] = "/tmp/stop-signal-XXXXXX";
    if (mkdtemp(pattern) == nullptr) return;
    path_ = pattern;
    for (const char* part : {"gazo", "oto", "csv"})
      fs::create_directory_symlink(fs::absolute(fs::path(sample) / part), path_ / part);
    fs::create_directory(path_ / "data");
    std::ofstream(path_ / "data" / "savedata001.dat", std::ios::binary) << std::string(600, 'S');
    std::ofstream(path_ / "data" / "opsave.dat", std::ios::binary) << std::string(40, 'O');
  }
  ~GameFolder() {
    if (!path_.empty()) fs::remove_all(path_);
  }
  const fs::path& path() const { return path_; }

  // Every file of the folder but the linked data, with its bytes and time.
  struct FileState {
    std::string bytes;
    fs::file_time_type written;
    bool operator==(const FileState&) const = default;
  };
  std::map<std::string, FileState> Files() const {
    std::map<std::string, FileState> out;
    for (auto it = fs::recursive_directory_iterator(path_); it != fs::recursive_directory_iterator();
         ++it) {
      if (it->is_symlink()) {
        it.disable_recursion_pending();
        continue;
      }
      if (!it->is_regular_file()) continue;
      std::ifstream in(it->path(), std::ios::binary);
      out[fs::relative(it->path(), path_).string()] = {
          std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()),
          it->last_write_time()};
    }
    return out;
  }

 private:
  fs::path path_;
};

pid_t StartGame(const fs::path& folder) { return game_process::StartGame(GAME_PROGRAM, folder); }
using game_process::WaitForFrameLoop;

// The game program itself: the signal ends it through its own shutdown.
TEST(StopSignal, TermOrIntEndsTheRunningGameWithStatusZeroAndTouchesNoFile) {
  GameFolder folder;
  if (folder.path().empty()) GTEST_SKIP() << "no sample data";
  for (const int signal : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(strsignal(signal));
    const pid_t game = StartGame(folder.path());
    ASSERT_GT(game, 0);
    ASSERT_TRUE(WaitForFrameLoop(game)) << "the game did not reach its frame loop";
    const auto before = folder.Files();
    ASSERT_EQ(kill(game, signal), 0);
    int status = 0;
    ASSERT_EQ(waitpid(game, &status, 0), game);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "the game ended with status " << status;
    EXPECT_EQ(folder.Files(), before);
  }
}

// Runs the body in the folder, and goes back where it was.
class InFolder {
 public:
  explicit InFolder(const fs::path& folder) : saved_(fs::current_path()) {
    fs::current_path(folder);
  }
  ~InFolder() { fs::current_path(saved_); }

 private:
  fs::path saved_;
};

// A large picture of fine noise, so that its decode takes a while.
void WriteSlowPicture(const char* name, int width, int height) {
  std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
  uint32_t state = 2463534242u;
  for (uint32_t& p : pixels) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    p = (state & 0x00030303u) | 0xFF000000u;
  }
  ASSERT_TRUE(platform_detail::WritePngFile(name, pixels.data(), width, height));
}

// The game's own frame loop, in this process on the headless back end with
// its decode workers: the signal comes while a worker decodes a large picture
// (the rest of the sheet a draw began), and the shutdown's record shows what
// it did about it.
TEST(StopSignal, TheShutdownGivesUpTheDecodeUnderWayAndWritesNothing) {
  GameFolder folder;
  if (folder.path().empty()) GTEST_SKIP() << "no sample data";
  InFolder in(folder.path());
  constexpr int kWidth = 4096, kCellHeight = 256, kCells = 4;
  WriteSlowPicture("slow.png", kWidth, kCellHeight * kCells);
  for (const int signal : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(strsignal(signal));
    HeadlessEnable(true);
    HeadlessDrawPixels(false);
    platform_detail::g_headlessWorkers = true;
    ASSERT_EQ(StartUp(), 0);
    for (int frame = 0; frame < 3; ++frame) ASSERT_TRUE(RunOneFrame());
    // Start-up's effects and the title's pictures are decoded by now (a
    // start waits for its decode), so the picture's is the only decode left.
    for (int i = 0; i < kSeLoaded; ++i) {
      StartSoundPlayback(g_seHandles[i], 1, 1);
      StopSoundPlayback(g_seHandles[i]);
    }
    platform_detail::WaitForWorkers();
    const auto untouched = folder.Files();
    // Drawing the top cell decodes its rows here and gives the rest to a
    // worker; the signal comes once the worker is on it. (Should the worker
    // be through before it is seen at work, the picture is loaded again.)
    int busyTries = 0;
    for (bool busy = false; !busy; ++busyTries) {
      ASSERT_LT(busyTries, 10) << "no worker was ever seen decoding the picture";
      int cells[kCells];
      ASSERT_EQ(LoadImageSheet("slow.png", kCells, 1, kCells, kWidth, kCellHeight, cells, 0), 0);
      const int finishedBefore = platform_detail::DecodesFinished();
      DrawImageAt(0, 0, cells[0], 1);
      while (!busy && platform_detail::DecodesFinished() == finishedBefore)
        busy = platform_detail::WorkersBusy() > 0;
    }
    ASSERT_EQ(raise(signal), 0);
    EXPECT_FALSE(RunOneFrame());
    EXPECT_EQ(RunExitStatus(), 0);
    DeleteAllObjects();  // as the program's end does
    const ShutdownRecord r = LastShutdown();
    SCOPED_TRACE(::testing::Message()
                 << "joined " << r.workersJoined << ", busy " << r.workersBusy << ", dropped "
                 << r.jobsDropped << ", given up " << r.decodesGivenUp << ", finished "
                 << r.decodesFinished << ", files " << r.filesWritten);
    EXPECT_TRUE(r.byStopSignal);
    EXPECT_EQ(r.workersJoined, platform_detail::WorkerCount());
    EXPECT_GE(r.workersBusy, 1);
    EXPECT_GE(r.decodesGivenUp, 1) << "the picture's decode stops when told to";
    EXPECT_EQ(r.decodesFinished, 0) << "no decode is waited for";
    EXPECT_EQ(r.filesWritten, 0) << "no save, no options, no log line";
    EXPECT_EQ(folder.Files(), untouched);
  }
  platform_detail::g_headlessWorkers = false;
}

}  // namespace
