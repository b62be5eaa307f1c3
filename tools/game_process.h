// Starting the real game program as a child process and waiting for its frame
// loop, for the tests and benchmarks that stop it with a signal.
#pragma once
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace game_process {

// The system call a thread is in now ("230 ..." is clock_nanosleep), or "".
inline std::string SyscallOf(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/syscall");
  std::string text;
  std::getline(in, text);
  return text;
}

// Starts `program` in `folder` on SDL's dummy video and audio drivers, its
// output thrown away.
inline pid_t StartGame(const char* program, const std::filesystem::path& folder) {
  std::fflush(stdout);
  pid_t pid = fork();
  if (pid != 0) return pid;
  if (chdir(folder.c_str()) != 0) _exit(126);
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  if (!freopen("/dev/null", "w", stdout) || !freopen("/dev/null", "w", stderr)) _exit(126);
  execl(program, program, static_cast<char*>(nullptr));
  _exit(127);
}

// True once the game's main thread is seen sleeping out its frames three
// times: start-up is over and the frame loop runs. False when the game ended
// before that.
inline bool WaitForFrameLoop(pid_t pid) {
  for (int seen = 0; seen < 3;) {
    if (waitpid(pid, nullptr, WNOHANG) == pid) return false;
    if (SyscallOf(pid).rfind("230 ", 0) == 0) ++seen;
    usleep(5000);
  }
  return true;
}

}  // namespace game_process
