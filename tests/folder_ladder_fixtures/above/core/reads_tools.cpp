// A core source that reaches for the runner's header.
#include "tools/playrun.h"
