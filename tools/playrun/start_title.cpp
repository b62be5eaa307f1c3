// The title start: the game's own start-up as it stands, map 0 (the title map)
// entered in frame 0.
#include "tools/playrun.h"

namespace {

bool BeginTitle(const PlayrunStartArgs& args, std::string* error) {
  if (!args.argument.empty()) {
    *error = "the title start takes no argument";
    return false;
  }
  return true;  // GameInit has left map 0 and scene state 0
}

const PlayrunStartRow kTitleStart{
    "title", "title             the game's own start-up: map 0, the title map (the default)",
    &BeginTitle};

}  // namespace
