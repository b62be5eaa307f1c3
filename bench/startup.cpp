// Start-up on a data folder, as a player meets it: a fresh process, from its
// start to the first presented frame, then until every picture has been drawn
// once and every effect decoded; and the process's peak memory. Then, in
// another fresh process, entering map 1 (the largest village) as the first
// scene, when none of its sheets is decoded yet (but start-up's effects are):
// from the frame that enters it to the first frame that shows it. Each run is its own process (this
// program started again with --child), once on every CPU the machine lets us
// use and once pinned to two of them, as `taskset -c 0,1` would. The full-size
// set has no rooms: the map entry takes them, and the dialogue, from the
// sample data beside it.
//
//   startup [--runs N] [--once] [DATA_DIR]...
//
// Without folders it measures the generated placeholder set and the full-size
// set (`cmake --build build --target full_size_data`) when they exist. The
// window back end runs on SDL's dummy video and audio drivers, so no display is
// needed and no graphics driver is counted (SDL_VIDEODRIVER=offscreen counts
// Mesa's software GL, about 50 MiB more). It prints figures, timed against
// nothing; a run that fails (the game did not start, present its first frame
// or enter the map) ends the program with status 1, after the rest have run.
// --once is one run of each kind on every CPU, none pinned: what ctest runs
// on the sample data (`startup --once DATA_DIR`).
#include <fcntl.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/assets.h"
#include "core/game_state.h"
#include "core/scene.h"
#include "platform/platform.h"

namespace {

long long NowNs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

bool IsFolder(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Starting an effect waits for its decode.
void WaitForEveryEffect() {
  for (int i = 0; i < kSeLoaded; ++i) {
    SetSoundVolume(0, g_seHandles[i]);
    StartSoundPlayback(g_seHandles[i], 1, 1);
    StopSoundPlayback(g_seHandles[i]);
  }
}

// After the moments are written: the scene's objects go, as at the game's own
// end, so that a leak checker has nothing to report.
void EndChild() {
  DeleteAllObjects();
  ShutdownLibrary();
}

// The map the entry is measured on.
constexpr int kEntryMap = 1;

// The child: start the game in the folder, present the first frame, then draw
// every picture once (an off-screen draw of each handle decodes its sheet or
// waits for it) and wait for every effect (a start waits for its decode).
// Writes the moments to fd. With mapEntry it enters kEntryMap instead of the
// title and writes the moments before its entry frame and after its first
// drawn frame.
int Child(const char* dir, int fd, bool mapEntry) {
  if (::chdir(dir) != 0) return 2;
  // The window comes up first (StartUp finds the library started), so its
  // share can be told from the game's own loading.
  ChangeWindowMode(1);
  SetScreenMode(512, 384, 16, 60);
  SetWindowTitle("startup");
  if (InitLibrary() != 0) return 3;
  long long windowUp = NowNs();
  if (StartUp() != 0) return 3;
  long long loaded = NowNs();
  if (mapEntry) {
    // Once start-up's effects are decoded: the workers are free, as they are
    // whenever the game has run a few seconds.
    WaitForEveryEffect();
    g_currentMap = kEntryMap;
    long long asked = NowNs();
    // The entry frame loads the room; the next one draws it.
    if (!RunOneFrame() || !RunOneFrame()) return 4;
    long long shown = NowNs();
    long long moments[4] = {windowUp, loaded, asked, shown};
    if (::write(fd, moments, sizeof moments) != static_cast<ssize_t>(sizeof moments)) return 5;
    EndChild();
    return 0;
  }
  if (!RunOneFrame()) return 4;
  long long firstFrame = NowNs();
  // A few hundred cells a frame, as a scene draws them: the sheets drawn
  // two frames ago may make room for the next ones.
  for (int handle = 1; handle < 40000; ++handle) {
    DrawImageRotatedScaled(-100000.0f, -100000.0f, 1.0, 0.0, handle, 1, 0);
    if (handle % 256 == 0) PresentFrame();
  }
  WaitForEveryEffect();
  long long ready = NowNs();
  long long moments[4] = {windowUp, loaded, firstFrame, ready};
  if (::write(fd, moments, sizeof moments) != static_cast<ssize_t>(sizeof moments)) return 5;
  EndChild();
  return 0;
}

struct Figures {
  double windowS = 0, loadedS = 0, firstFrameS = 0, readyS = 0, peakMiB = 0, mapEntryMs = 0;
};

bool RunOnce(const std::string& dir, int pinnedCpus, bool mapEntry, Figures& out) {
  int fds[2];
  if (::pipe(fds) != 0) return false;
  long long started = NowNs();
  pid_t pid = ::fork();
  if (pid == 0) {
    ::close(fds[0]);
    if (pinnedCpus > 0) {
      cpu_set_t allowed, pinned;
      CPU_ZERO(&pinned);
      if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) {
        int taken = 0;
        for (int cpu = 0; cpu < CPU_SETSIZE && taken < pinnedCpus; ++cpu)
          if (CPU_ISSET(cpu, &allowed)) CPU_SET(cpu, &pinned), ++taken;
        sched_setaffinity(0, sizeof pinned, &pinned);
      }
    }
    std::string fd = std::to_string(fds[1]);
    ::execl("/proc/self/exe", "startup", mapEntry ? "--child-map" : "--child", dir.c_str(),
            fd.c_str(), nullptr);
    _exit(127);
  }
  ::close(fds[1]);
  long long moments[4] = {0, 0, 0, 0};
  ssize_t got = ::read(fds[0], moments, sizeof moments);
  ::close(fds[0]);
  int status = 0;
  rusage usage{};
  if (pid < 0 || ::wait4(pid, &status, 0, &usage) != pid || got != static_cast<ssize_t>(sizeof moments) ||
      !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "startup: the run in %s failed (status %d)\n", dir.c_str(), status);
    return false;
  }
  if (mapEntry) {
    out.mapEntryMs = (moments[3] - moments[2]) / 1e6;
    return true;
  }
  out.windowS = (moments[0] - started) / 1e9;
  out.loadedS = (moments[1] - started) / 1e9;
  out.firstFrameS = (moments[2] - started) / 1e9;
  out.readyS = (moments[3] - started) / 1e9;
  out.peakMiB = usage.ru_maxrss / 1024.0;  // ru_maxrss is in KiB
  return true;
}

// A folder with the pictures and sounds of dir and rooms to enter: dir itself
// when it has them, else one in /tmp that links dir's gazo and oto and the
// sample data's csv, with an empty data folder (removed by the caller).
std::string FolderWithRooms(const std::string& dir, bool* made) {
  *made = false;
  if (IsFolder(dir + "/csv") && ::access((dir + "/csv/00sizukani_a.csv").c_str(), R_OK) == 0)
    return dir;
  char pattern[] = "/tmp/startup-rooms-XXXXXX";
  if (!IsFolder(std::string(SAMPLE_DATA_DIR) + "/csv") || !::mkdtemp(pattern)) return dir;
  std::string folder = pattern;
  auto absolute = [](const std::string& path) {
    char* real = ::realpath(path.c_str(), nullptr);
    std::string text = real ? real : path;
    std::free(real);
    return text;
  };
  bool ok = ::symlink(absolute(dir + "/gazo").c_str(), (folder + "/gazo").c_str()) == 0 &&
            ::symlink(absolute(dir + "/oto").c_str(), (folder + "/oto").c_str()) == 0 &&
            ::symlink(absolute(std::string(SAMPLE_DATA_DIR) + "/csv").c_str(),
                      (folder + "/csv").c_str()) == 0 &&
            ::mkdir((folder + "/data").c_str(), 0755) == 0;
  *made = true;
  return ok ? folder : dir;
}

void RemoveFolderWithRooms(const std::string& folder) {
  for (const char* link : {"/gazo", "/oto", "/csv"}) ::unlink((folder + link).c_str());
  ::rmdir((folder + "/data").c_str());
  ::rmdir(folder.c_str());
}

std::string LoadText() {
  double load[3] = {0, 0, 0};
  if (getloadavg(load, 3) != 3) return "?";
  char text[48];
  std::snprintf(text, sizeof text, "%.1f %.1f %.1f", load[0], load[1], load[2]);
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && (std::strcmp(argv[1], "--child") == 0 || std::strcmp(argv[1], "--child-map") == 0)) {
    ::setenv("SDL_VIDEODRIVER", "dummy", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    // SDL's software renderer: without a display, an accelerated one would be
    // Mesa's software GL, whose set-up says nothing about a player's machine.
    ::setenv("SDL_RENDER_DRIVER", "software", 0);
    return Child(argv[2], std::atoi(argv[3]), std::strcmp(argv[1], "--child-map") == 0);
  }
  int runs = 3;
  bool once = false;
  std::vector<std::string> dirs;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc) runs = std::max(1, std::atoi(argv[++i]));
    else if (std::strcmp(argv[i], "--once") == 0) once = true;
    else dirs.push_back(argv[i]);
  }
  if (once) runs = 1;
  if (dirs.empty()) {
    for (const char* d : {SAMPLE_DATA_DIR, FULL_SIZE_DATA_DIR})
      if (IsFolder(std::string(d) + "/gazo")) dirs.push_back(d);
  }
  if (dirs.empty()) {
    std::fprintf(stderr, "startup: no data folder (build the sample_data or full_size_data target)\n");
    return 0;
  }
  cpu_set_t allowed;
  int cpus = sched_getaffinity(0, sizeof allowed, &allowed) == 0 ? CPU_COUNT(&allowed) : 0;
  std::printf("start-up, best and median of %d runs; %d CPUs available to this process\n", runs, cpus);
  std::printf("seconds from the process start (best / median): the window up, GameInit done, the\n"
              "first frame presented, every picture drawn once and every effect decoded; peak\n"
              "resident memory; milliseconds from the frame that enters map %d, first scene of a\n"
              "fresh process once its effects are decoded, to its first drawn frame; the load\n"
              "average (1, 5, 15 minutes) when the row was done\n", kEntryMap);
  std::printf("%-32s %-4s %12s %12s %12s %12s %10s %12s  %s\n", "data", "CPUs", "window", "loaded",
              "first frame", "all drawn", "peak MiB", "map entry", "load");
  bool failed = false;
  for (const std::string& dir : dirs) {
    bool made = false;
    const std::string roomsDir = FolderWithRooms(dir, &made);
    for (int pinned : {0, 2}) {
      if (once && pinned != 0) continue;
      std::vector<Figures> all, entries;
      for (int r = 0; r < runs; ++r) {
        Figures f;
        if (RunOnce(dir, pinned, false, f)) all.push_back(f);
        else failed = true;
        Figures m;
        if (RunOnce(roomsDir, pinned, true, m)) entries.push_back(m);
        else failed = true;
      }
      if (all.empty()) continue;
      auto column = [](const std::vector<Figures>& runsDone, double Figures::*field,
                       const char* format) {
        std::vector<double> v;
        for (const Figures& f : runsDone) v.push_back(f.*field);
        if (v.empty()) return std::string("-");
        std::sort(v.begin(), v.end());
        char text[64];
        std::snprintf(text, sizeof text, format, v.front(), v[v.size() / 2]);
        return std::string(text);
      };
      std::string name = dir.size() > 32 ? "..." + dir.substr(dir.size() - 29) : dir;
      std::printf("%-32s %-4s %12s %12s %12s %12s %10s %12s  %s\n", name.c_str(), pinned ? "2" : "all",
                  column(all, &Figures::windowS, "%.2f / %.2f").c_str(),
                  column(all, &Figures::loadedS, "%.2f / %.2f").c_str(),
                  column(all, &Figures::firstFrameS, "%.2f / %.2f").c_str(),
                  column(all, &Figures::readyS, "%.2f / %.2f").c_str(),
                  column(all, &Figures::peakMiB, "%.0f / %.0f").c_str(),
                  column(entries, &Figures::mapEntryMs, "%.0f / %.0f").c_str(), LoadText().c_str());
      std::fflush(stdout);
    }
    if (made) RemoveFolderWithRooms(roomsDir);
  }
  return failed ? 1 : 0;
}
