// The frame's way to the screen with each SDL renderer: the time to bring the
// window and its renderer up, and the CPU time a frame's present costs when
// the 512 x 384 frame is scaled to 1, 2 and 3 times its size; and the peak
// memory. Each renderer runs in a fresh process of its own (this program
// started again with --child), chosen through SDL's own hint, as a player
// would choose it:
//
//   xvfb-run -a -s "-screen 0 1920x1200x24" window_present [--frames N] [DRIVER]...
//
// Drivers default to "software" (the game's choice) and "opengl". It needs a
// display (a real one or Xvfb), or SDL_VIDEODRIVER=dummy, on which only the
// software renderer runs; the frame's pacing sleep is not counted, the
// renderer's own threads are. It prints figures, timed against nothing; a
// renderer that does not come up and present ends the program with status 1,
// after the others have run. ctest runs it once, briefly, on the dummy driver
// (`SDL_VIDEODRIVER=dummy window_present --frames 5 software`).
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/platform_test_support.h"

namespace {

long long NowNs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

// CPU time of every thread of this process.
long long CpuNs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

bool LlvmMapped() {
  std::ifstream maps("/proc/self/maps");
  for (std::string line; std::getline(maps, line);)
    if (line.find("libLLVM") != std::string::npos) return true;
  return false;
}

struct Moments {
  double windowMs = 0;
  double frameCpuMs[3] = {0, 0, 0};  // at scales 1, 2, 3; -1 when the size was refused
  int llvm = 0;
};

// Draws a frame that changes everywhere, so each present moves the whole frame.
void DrawFrame(int frame) {
  ClearScreen(nullptr);
  for (int row = 0; row < 384; row += 16)
    DrawRectangle(0, row, 512, row + 16, PackColor(row + frame, frame * 3, 255 - row / 2), 1);
}

int Child(int frames, int fd) {
  Moments m;
  SetScreenMode(512, 384, 16, 60);
  SetWindowTitle("window_present");
  const long long started = NowNs();
  if (InitLibrary() != 0) return 3;
  DrawFrame(0);
  PresentFrame();
  m.windowMs = (NowNs() - started) / 1e6;
  for (int scale = 1; scale <= 3; ++scale) {
    if (!ResizeWindowForTest(512 * scale, 384 * scale)) {
      m.frameCpuMs[scale - 1] = -1;
      continue;
    }
    for (int warm = 0; warm < 10; ++warm) {
      PumpMessages();
      DrawFrame(warm);
      PresentFrame();
    }
    long long drawn = 0;
    long long cpu = CpuNs();
    for (int frame = 0; frame < frames; ++frame) {
      PumpMessages();
      const long long before = CpuNs();
      DrawFrame(frame);
      drawn += CpuNs() - before;  // the game's own drawing is not the present's
      PresentFrame();
    }
    m.frameCpuMs[scale - 1] = (CpuNs() - cpu - drawn) / 1e6 / frames;
  }
  m.llvm = LlvmMapped();
  if (::write(fd, &m, sizeof m) != static_cast<ssize_t>(sizeof m)) return 5;
  ShutdownLibrary();
  return 0;
}

bool RunOnce(const std::string& driver, int frames, Moments& out, double& peakMiB) {
  int fds[2];
  if (::pipe(fds) != 0) return false;
  pid_t pid = ::fork();
  if (pid == 0) {
    ::close(fds[0]);
    ::setenv("SDL_RENDER_DRIVER", driver.c_str(), 1);
    std::string fd = std::to_string(fds[1]), count = std::to_string(frames);
    ::execl("/proc/self/exe", "window_present", "--child", count.c_str(), fd.c_str(), nullptr);
    _exit(127);
  }
  ::close(fds[1]);
  ssize_t got = ::read(fds[0], &out, sizeof out);
  ::close(fds[0]);
  int status = 0;
  rusage usage{};
  if (pid < 0 || ::wait4(pid, &status, 0, &usage) != pid || got != static_cast<ssize_t>(sizeof out) ||
      !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "window_present: the run with %s failed (status %d)\n", driver.c_str(), status);
    return false;
  }
  peakMiB = usage.ru_maxrss / 1024.0;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::strcmp(argv[1], "--child") == 0) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    return Child(std::max(1, std::atoi(argv[2])), std::atoi(argv[3]));
  }
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("SDL_VIDEODRIVER")) {
    std::fprintf(stderr, "window_present: no display (run it under xvfb-run, or on SDL_VIDEODRIVER=dummy)\n");
    return 0;
  }
  int frames = 300;
  std::vector<std::string> drivers;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) frames = std::max(1, std::atoi(argv[++i]));
    else drivers.push_back(argv[i]);
  }
  if (drivers.empty()) drivers = {"software", "opengl"};
  std::printf("the window and renderer up (ms, InitLibrary to the first present), CPU ms a frame's\n"
              "present at 1x / 2x / 3x (%d frames each, all threads, pacing sleep not counted),\n"
              "peak resident memory, and whether LLVM (Mesa's software GL) was loaded\n",
              frames);
  std::printf("%-10s %10s %8s %8s %8s %10s %6s\n", "driver", "window ms", "1x", "2x", "3x", "peak MiB",
              "LLVM");
  bool failed = false;
  for (const std::string& driver : drivers) {
    Moments m;
    double peak = 0;
    if (!RunOnce(driver, frames, m, peak)) {
      failed = true;
      continue;
    }
    char cells[3][16];
    for (int s = 0; s < 3; ++s)
      if (m.frameCpuMs[s] < 0) std::snprintf(cells[s], sizeof cells[s], "-");
      else std::snprintf(cells[s], sizeof cells[s], "%.2f", m.frameCpuMs[s]);
    std::printf("%-10s %10.0f %8s %8s %8s %10.0f %6s\n", driver.c_str(), m.windowMs, cells[0], cells[1],
                cells[2], peak, m.llvm ? "yes" : "no");
    std::fflush(stdout);
  }
  return failed ? 1 : 0;
}
