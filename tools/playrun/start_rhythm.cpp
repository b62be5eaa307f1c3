// The rhythm start: the rhythm game of map 117 at difficulty D, as the
// story's event 58 (difficulty 0) or the host's fee (1 or 2) sends the party
// there, at story progress P (default 330, when event 58 plays it). The game
// leaves for map 113 by itself.
#include <string>

#include "core/game_state.h"
#include "core/map_ids.h"
#include "core/scene.h"
#include "tools/playrun.h"

namespace {


bool BeginRhythm(const PlayrunStartArgs& args, std::string* error) {
  const std::string& a = args.argument;
  const size_t colon = a.find(':');
  const std::string d = a.substr(0, colon), p = colon == std::string::npos ? "330" : a.substr(colon + 1);
  const bool digits = !p.empty() && p.size() <= 3 && p.find_first_not_of("0123456789") == std::string::npos;
  if ((d != "0" && d != "1" && d != "2") || !digits || std::stoi(p) > 810) {
    *error = "rhythm start: expected rhythm:D[:P], difficulty 0..2 and story progress 0..810";
    return false;
  }
  g_rhythmDifficulty = d[0] - '0';
  g_rhythmResult = 0;
  g_storyProgress = std::stoi(p);
  g_currentMap = kMapRhythmGame;
  g_sceneState = SceneStateEnter;
  return true;
}

const PlayrunStartRow kRhythmStart{
    "rhythm", "rhythm:D[:P]      the rhythm game of map 117 at difficulty D (0..2), story progress P (default 330)",
    &BeginRhythm};

}  // namespace
