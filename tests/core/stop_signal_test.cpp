// The game program itself, on the sample data, ended from outside as a desktop
// session or a terminal ends it: the process is gone within half a second.
#include <gtest/gtest.h>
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

namespace fs = std::filesystem;

namespace {

long long NowNs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

// The system call a thread is in now ("230 ..." is clock_nanosleep), or "".
std::string SyscallOf(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/syscall");
  std::string text;
  std::getline(in, text);
  return text;
}

// Starts the game in `folder` on SDL's dummy video and audio drivers.
pid_t StartGame(const fs::path& folder) {
  std::fflush(stdout);
  pid_t pid = fork();
  if (pid != 0) return pid;
  if (chdir(folder.c_str()) != 0) _exit(126);
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  if (!freopen("/dev/null", "w", stdout) || !freopen("/dev/null", "w", stderr)) _exit(126);
  execl(GAME_PROGRAM, GAME_PROGRAM, static_cast<char*>(nullptr));
  _exit(127);
}

// True once the game's main thread is seen sleeping out its frames three
// times: start-up is over and the frame loop runs.
bool WaitForFrameLoop(pid_t pid) {
  int seen = 0;
  for (int tries = 0; tries < 3000 && seen < 3; ++tries) {
    if (waitpid(pid, nullptr, WNOHANG) == pid) return false;
    if (SyscallOf(pid).rfind("230 ", 0) == 0) ++seen;
    usleep(5000);
  }
  return seen == 3;
}

TEST(StopSignal, TermOrIntEndsTheRunningGameWithinHalfASecond) {
  const char* sample = std::getenv("SAMPLE_DATA_DIR");
  if (sample == nullptr || !fs::is_directory(fs::path(sample) / "gazo"))
    GTEST_SKIP() << "no sample data";
  char pattern[] = "/tmp/stop-signal-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const fs::path folder = pattern;
  for (const char* part : {"gazo", "oto", "csv", "data"})
    fs::create_directory_symlink(fs::absolute(fs::path(sample) / part), folder / part);

  // The machine may be busy with other work: the best of three runs counts,
  // so only a wait of the game's own (a join, a sleep, a slow release) fails.
  for (const int signal : {SIGTERM, SIGINT}) {
    double best = 1e9;
    for (int run = 0; run < 3 && best >= 0.5; ++run) {
      const pid_t game = StartGame(folder);
      ASSERT_GT(game, 0);
      if (!WaitForFrameLoop(game)) {
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);
        FAIL() << strsignal(signal) << ": the game did not reach its frame loop";
      }
      const long long sent = NowNs();
      ASSERT_EQ(kill(game, signal), 0);
      int status = 0;
      // A game that does not end at all is stopped after five seconds.
      while (waitpid(game, &status, WNOHANG) != game) {
        if (NowNs() - sent > 5000000000LL) {
          kill(game, SIGKILL);
          waitpid(game, &status, 0);
          break;
        }
        usleep(1000);
      }
      const double seconds = (NowNs() - sent) / 1e9;
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
          << strsignal(signal) << ": the game ended with status " << status;
      std::printf("%s: the game ended %.3f s after the signal\n", strsignal(signal), seconds);
      best = std::min(best, seconds);
    }
    EXPECT_LT(best, 0.5) << strsignal(signal);
  }
  fs::remove_all(folder);
}

}  // namespace
