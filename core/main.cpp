// The portable entry point: the game itself starts in WinMain, which gives -1
// when the platform cannot start. The one option, --test-play, is for
// maintainers: it switches the developers' test-play mode on.
#include <cstring>

#include "core/scene.h"

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--test-play") == 0) g_testPlayAtStart = 1;
  return WinMain() == 0 ? 0 : 1;
}
