// The boat-race start: the race room of the park (map 263) with MONEY to bet,
// at story progress P (default 0), as the park's door leads into it. The
// race leaves for map 262 through its own quit menu.
#include <string>

#include "core/game_state.h"
#include "core/map_ids.h"
#include "core/scene.h"
#include "tools/playrun.h"

namespace {


bool IsNumber(const std::string& s, size_t maxDigits) {
  return !s.empty() && s.size() <= maxDigits && s.find_first_not_of("0123456789") == std::string::npos;
}

bool BeginBoat(const PlayrunStartArgs& args, std::string* error) {
  const std::string& a = args.argument;
  const size_t colon = a.find(':');
  const std::string money = a.substr(0, colon), p = colon == std::string::npos ? "0" : a.substr(colon + 1);
  if (!IsNumber(money, 8) || !IsNumber(p, 3) || std::stoi(p) > 810) {
    *error = "boat start: expected boat:MONEY[:P], money 0..99999999 and story progress 0..810";
    return false;
  }
  g_money = std::stoi(money);
  g_storyProgress = std::stoi(p);
  g_currentMap = kMapBoatGame;
  g_sceneState = SceneStateEnter;
  return true;
}

const PlayrunStartRow kBoatStart{
    "boat", "boat:MONEY[:P]    the boat race of map 263 with MONEY to bet, story progress P (default 0)", &BeginBoat};

}  // namespace
