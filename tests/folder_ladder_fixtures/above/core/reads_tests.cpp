// A core source that reaches for the tests' game fixture.
#include "../tests/support/game_fixture.h"
