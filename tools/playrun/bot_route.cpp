// The route bot: walks the field player along the tiles of a route file, one
// line "MAP X Z" or "MAP X Z talk" a waypoint, in order. On the waypoint's map
// in play mode it holds the direction buttons toward the tile (jumping when
// it has not moved for a while); on arriving it takes the next line. On a talk
// line it walks on a moment into the villager beyond the tile and presses
// Action. A waypoint beyond an exit walks the player through it; on the new
// map the route goes on from that map's first waypoint. Elsewhere (an event,
// a battle, a map the route does not name) it waits.
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "actors/kikuo.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/scene.h"
#include "tools/playrun.h"

namespace {

struct Waypoint {
  int map, x, z;
  bool talk;
  int lean;  // the buttons that walk on into the villager
};

constexpr double kNear = 10;      // pixels from the tile's centre that count as there
constexpr double kAlign = 2;      // pixels off the tile's line that it still corrects
constexpr int kStuckFrames = 20;  // frames without getting nearer before it jumps
constexpr int kLeanFrames = 12;   // frames walking on into a villager before talking

class RouteBot : public PlayrunBot {
 public:
  bool Configure(const std::string& argument, std::string* error) override {
    std::ifstream in(argument);
    for (std::string line; std::getline(in, line);) {
      std::istringstream words(line);
      Waypoint w{};
      std::string talk;
      if (!(words >> w.map >> w.x >> w.z)) continue;
      w.talk = (words >> talk) && talk == "talk";
      // The way it leans on into the villager: the way from the line before.
      if (w.talk && !route_.empty()) {
        const int dx = w.x - route_.back().x, dz = w.z - route_.back().z;
        w.lean = std::abs(dx) > std::abs(dz) ? PlayrunButton(dx > 0 ? GameButton::Right : GameButton::Left)
                                             : PlayrunButton(dz > 0 ? GameButton::Up : GameButton::Down);
      }
      route_.push_back(w);
    }
    if (route_.empty()) *error = "route:FILE needs a file of lines 'MAP X Z [talk]'";
    return !route_.empty();
  }

  int Buttons(int) override {
    const C_kikuo* p = dynamic_cast<const C_kikuo*>(g_fieldPlayer.Get());
    if (next_ >= route_.size() || p == nullptr || g_updateMode != ModePlay || g_eventId != 0) return 0;
    // An exit taken before its waypoint was reached: on to the new map's.
    size_t onMap = next_;
    while (onMap < route_.size() && route_[onMap].map != g_currentMap) ++onMap;
    if (onMap == route_.size()) return 0;
    if (onMap != next_) closest_ = 1e9;
    next_ = onMap;
    const Waypoint& w = route_[next_];
    const double dx = w.x * 32.0 - 16 - p->x, dz = w.z * 24.0 - 12 - p->z;
    if (std::abs(dx) <= kNear && std::abs(dz) <= kNear) {
      if (!w.talk) {
        ++next_;
        return 0;
      }
      // Up against the villager in the way it came, then Action once.
      if (++talkFrames_ < kLeanFrames) return w.lean;
      if (talkFrames_ == kLeanFrames) return 0;
      ++next_;
      closest_ = 1e9;
      talkFrames_ = 0;
      return PlayrunButton(GameButton::Action);
    }
    // Stuck: no nearer to the tile for a while (a step up, a wall's edge).
    const double distance = std::abs(dx) + std::abs(dz);
    if (distance < closest_ - 1) {
      closest_ = distance;
      stuck_ = 0;
    } else {
      ++stuck_;
    }
    int buttons = 0;
    if (dx > kAlign) buttons |= PlayrunButton(GameButton::Right);
    if (dx < -kAlign) buttons |= PlayrunButton(GameButton::Left);
    if (dz > kAlign) buttons |= PlayrunButton(GameButton::Up);
    if (dz < -kAlign) buttons |= PlayrunButton(GameButton::Down);
    if (stuck_ >= kStuckFrames && stuck_ % 30 < 15) buttons |= PlayrunButton(GameButton::Jump);
    return buttons;
  }

 private:
  std::vector<Waypoint> route_;
  size_t next_ = 0;
  int stuck_ = 0, talkFrames_ = 0;
  double closest_ = 1e9;
};

const PlayrunBotRow kRouteBot{
    "route",
    "walks the field player in play mode along the tiles of FILE (route:FILE, lines 'MAP X Z [talk]'), "
    "pressing Action where a line says talk",
    &MakePlayrunBot<RouteBot>};

}  // namespace
