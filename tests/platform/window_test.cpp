// The window back end on a real (virtual) X display: what PresentFrame puts
// on the screen is the frame the game drew.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/headless.h"
#include "platform/platform.h"
#include "platform/platform_test_support.h"
#include "platform/png_io.h"

namespace {

bool HaveXvfb() {
  for (const char* dir : {"/usr/bin/Xvfb", "/usr/local/bin/Xvfb", "/bin/Xvfb"})
    if (access(dir, X_OK) == 0) return true;
  return false;
}

// Starts Xvfb on a display number it picks itself (-displayfd: the server
// takes the lock of a free number and writes it back), so tests that run at
// the same time never share, or kill, one another's display. Returns its pid,
// or -1.
pid_t StartXvfb(int* displayNumber) {
  int fds[2];
  if (pipe(fds) != 0) return -1;
  pid_t pid = fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    close(fds[0]);
    freopen("/dev/null", "w", stderr);
    std::string fd = std::to_string(fds[1]);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", "-nolisten",
           "tcp", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(fds[1]);
  std::string number;
  char c;
  while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
  close(fds[0]);
  if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos) {
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    return -1;
  }
  *displayNumber = std::stoi(number);
  return pid;
}

class WindowBackEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    if (HaveXvfb()) {
      int n = 0;
      xvfb_ = StartXvfb(&n);
      ASSERT_GT(xvfb_, 0) << "Xvfb did not start";
      setenv("DISPLAY", (":" + std::to_string(n)).c_str(), 1);
    } else if (!std::getenv("DISPLAY")) {
      GTEST_SKIP() << "no display and no Xvfb";
    }
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    char pattern[] = "/tmp/platform-window-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    old_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_);
    HeadlessEnable(false);
  }
  void TearDown() override {
    ShutdownLibrary();
    HeadlessEnable(true);
    if (!old_.empty()) {
      std::filesystem::current_path(old_);
      std::filesystem::remove_all(dir_);
    }
    if (xvfb_ > 0) {
      kill(xvfb_, SIGTERM);
      waitpid(xvfb_, nullptr, 0);
    }
  }
  pid_t xvfb_ = -1;
  std::filesystem::path dir_, old_;
};

bool FontLibraryMapped() {
  std::ifstream maps("/proc/self/maps");
  for (std::string line; std::getline(maps, line);)
    if (line.find("libSDL2_ttf") != std::string::npos) return true;
  return false;
}

// Runs in a child process: SDL's video start-up keeps a D-Bus connection for
// the life of the process, which the leak checker would report at exit.
std::string PresentAndReadBack() {
  ChangeWindowMode(1);
  SetScreenMode(512, 384, 16, 60);
  SetWindowTitle("すたこらステラＲＰＧ");
  if (InitLibrary() != 0) return "InitLibrary failed";
  if (SelectDrawTarget(-2) != 0) return "SelectDrawTarget failed";
  // A sheet decoded off the main thread, drawn as soon as it is needed.
  std::vector<unsigned char> rows;
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 16; ++x) {
      unsigned char px[4] = {static_cast<unsigned char>(x * 16), static_cast<unsigned char>(y * 32),
                             200, 255};
      rows.insert(rows.end(), px, px + 4);
    }
  if (!platform_detail::WritePngRaw("sheet.png", 16, 8, 8, 6, rows, {}, {})) return "no fixture";
  int cells[2];
  if (LoadImageSheet("./sheet.png", 2, 2, 1, 8, 8, cells, 0) != 0) return "sheet not loaded";

  for (int frame = 0; frame < 3; ++frame) {
    if (PumpMessages() != 0) return "window closed";
    ClearScreen(nullptr);
    DrawRectangle(10, 20, 110, 60, PackColor(255, 128, 0), 1);
    SetBlendState(1, 128);
    DrawTrianglePrimitive(0, 0, 300, 0, 0, 300, PackColor(0, 0, 255), 1);
    SetBlendState(0, 0);
    DrawImageRotatedScaled(256, 192, 4.0, 0.5, cells[1], 1, 0);
    DrawImageAt(500.0f, 370.0f, cells[0], 1);
    PresentFrame();
  }
  std::vector<uint32_t> shown;
  if (!ReadBackWindowFrame(shown)) return "no read-back";
  const uint32_t* drawn = HeadlessFramePixels();
  if (drawn[192 * kFrameWidth + 256] == 0xFF000000u) return "the sprite was not drawn";
  int differing = 0;
  for (int i = 0; i < kFrameWidth * kFrameHeight; ++i)
    differing += (shown[i] | 0xFF000000u) != drawn[i];
  ShutdownLibrary();
  return differing ? std::to_string(differing) + " pixels differ" : "";
}

// The debug overlay's font library is opened by the first debug text shown,
// not at start-up, and frames go on being presented with it.
std::string FontLoadedByTheFirstDebugText() {
  SetScreenMode(512, 384, 16, 60);
  if (InitLibrary() != 0) return "InitLibrary failed";
  for (int frame = 0; frame < 2; ++frame) {
    if (PumpMessages() != 0) return "window closed";
    ClearScreen(nullptr);
    PresentFrame();
  }
  if (FontLibraryMapped()) return "the font library was loaded before any debug text";
  PrintDebugText("デバッグ表示\n");
  for (int frame = 0; frame < 2; ++frame) {
    if (PumpMessages() != 0) return "window closed";
    ClearScreen(nullptr);
    PresentFrame();
  }
  if (!FontLibraryMapped()) return "the debug text did not load the font library";
  ClearDebugText();
  ShutdownLibrary();
  return "";
}

// Runs body in a child process (see above) and gives what it returned.
std::string InChild(std::string (*body)()) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return "no pipe";
  pid_t child = fork();
  if (child < 0) return "no fork";
  if (child == 0) {
    close(pipeFds[0]);
    std::string result = body();
    if (result.empty()) result = "ok";
    ssize_t ignored = write(pipeFds[1], result.data(), result.size());
    (void)ignored;
    _exit(0);
  }
  close(pipeFds[1]);
  std::string result;
  char buffer[256];
  for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;) result.append(buffer, n);
  close(pipeFds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  return result;
}

TEST_F(WindowBackEnd, PresentedFrameIsWhatTheWindowShows) {
  EXPECT_EQ(InChild(PresentAndReadBack), "ok");
}

TEST_F(WindowBackEnd, TheDebugTextFontIsLoadedOnlyWhenTextIsShown) {
  EXPECT_EQ(InChild(FontLoadedByTheFirstDebugText), "ok");
}

TEST(WindowWithoutDisplay, InitLibraryFailsWithAMessage) {
  // In a child process, like the window test: SDL's start-up is not undone.
  testing::internal::CaptureStderr();
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    setenv("DISPLAY", ":1999", 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    HeadlessEnable(false);
    _exit(InitLibrary() == -1 ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  std::string message = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_NE(message.find("window"), std::string::npos) << message;

  // Nor may SDL quietly fall back to a driver that shows nothing.
  testing::internal::CaptureStderr();
  child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
    HeadlessEnable(false);
    _exit(InitLibrary() == -1 ? 0 : 1);
  }
  waitpid(child, &status, 0);
  message = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_NE(message.find("no display"), std::string::npos) << message;
}

}  // namespace
