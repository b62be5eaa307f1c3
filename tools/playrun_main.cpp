// playrun: the real game, headless, from a chosen start (see tools/playrun.h).
#include "tools/playrun.h"

int main(int argc, char** argv) { return PlayrunMain(argc, argv); }
