// How soon SIGTERM or SIGINT ends the running game, as a desktop session or
// a terminal ends it: the game program itself, started in a folder of the
// sample data on SDL's dummy video and audio drivers, is signalled once its
// frame loop runs; the time is from the signal to the end of the process.
// Every run proves it did the work: the game reached its frame loop and
// ended with status 0 on the signal, else the benchmark reports an error and
// the program ends with status 1.
//
//   cmake --build build-bench --target stop_signal sample_data && build-bench/bench/stop_signal [--runs=N]
//
// Seven runs a signal unless --runs says otherwise (Google Benchmark's flags
// cannot change a set number of iterations); ctest runs one of each.
#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench_check.h"
#include "tools/game_process.h"

namespace fs = std::filesystem;

namespace {

long long NowNs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

// A folder of its own with the sample's pictures, sounds and tables linked
// in and an empty data folder, so nothing the game might write lands in the
// sample.
class GameFolder {
 public:
  GameFolder() {
    if (!fs::is_directory(fs::path(SAMPLE_DATA_DIR) / "gazo")) return;
    char pattern[] = "/tmp/stop-signal-bench-XXXXXX";
    if (mkdtemp(pattern) == nullptr) return;
    path_ = pattern;
    for (const char* part : {"gazo", "oto", "csv"})
      fs::create_directory_symlink(fs::path(SAMPLE_DATA_DIR) / part, path_ / part);
    fs::create_directory(path_ / "data");
  }
  ~GameFolder() {
    if (!path_.empty()) fs::remove_all(path_);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

pid_t StartGame(const fs::path& folder) { return game_process::StartGame(GAME_PROGRAM, folder); }
using game_process::WaitForFrameLoop;

void BM_StopSignal(benchmark::State& state) {
  const int signal = static_cast<int>(state.range(0));
  state.SetLabel(strsignal(signal));
  GameFolder folder;
  if (folder.path().empty()) {
    FailBenchmark(state, "no sample data: build the sample_data target");
    return;
  }
  double slowest = 0;
  for (auto _ : state) {
    const pid_t game = StartGame(folder.path());
    if (game <= 0 || !WaitForFrameLoop(game)) {
      FailBenchmark(state, "the game did not reach its frame loop");
      break;
    }
    const long long sent = NowNs();
    kill(game, signal);
    int status = 0;
    waitpid(game, &status, 0);
    const double seconds = (NowNs() - sent) / 1e9;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      FailBenchmark(state, "the game did not end with status 0 on the signal");
      break;
    }
    state.SetIterationTime(seconds);
    slowest = std::max(slowest, seconds);
  }
  state.counters["slowest_ms"] = slowest * 1000;
}

}  // namespace

int main(int argc, char** argv) {
  int runs = 7;
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--runs=", 7) == 0) runs = std::max(1, std::atoi(argv[i] + 7));
    else argv[kept++] = argv[i];
  }
  argv[kept] = nullptr;
  benchmark::RegisterBenchmark("BM_StopSignal", BM_StopSignal)
      ->Arg(SIGTERM)
      ->Arg(SIGINT)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond)
      ->Iterations(runs);
  return RunBenchmarks(kept, argv);
}
