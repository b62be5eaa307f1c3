// The map start, for the starts that begin as it does.
#pragma once
#include <string>

#include "tools/playrun.h"

// "M:X:Y:Z[:P]": map M entered as a field scene with the player on tile
// (X, Y, Z) at story progress P (default 0), on file 1 with a new save id.
bool BeginMap(const PlayrunStartArgs& args, std::string* error);
