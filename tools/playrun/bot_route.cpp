// The route bot: walks the field player along the tiles of a route file, one
// line "MAP X Z", "MAP X Z talk", "MAP X Z jump" or "MAP X Z lead N" a
// waypoint, in order. On the waypoint's map in play mode it holds the
// direction buttons toward the tile (jumping when it has not moved for a
// while); on arriving it takes the next line. On a talk line it walks on into
// the nearest villager and presses Action, again until the talk comes. On a
// jump line it jumps all the way there (a step of a stair); where the next
// line is on another map, it goes on jumping on the tile until that map comes
// (an opening overhead). On a lead line it puts member N in the lead through
// the pause menu. A waypoint beyond an exit walks the player through it; on
// the new map the route goes on from that map's first waypoint. Elsewhere (an
// event, a battle, a map the route does not name) it waits.
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "actors/kikuo.h"
#include "actors/murabito.h"
#include "core/event_ids.h"
#include "core/game_state.h"
#include "core/obj.h"
#include "core/input.h"
#include "core/scene.h"
#include "tools/playrun.h"
#include "tools/playrun/leader_swap.h"

namespace {

struct Waypoint {
  int map, x, z;
  bool talk, jump;
  int lead;  // the member put in the lead there through the pause menu (-1: none)
};

constexpr double kNear = 10;      // pixels from the tile's centre that count as there
constexpr double kAlign = 1;      // pixels off the tile's line that it still corrects
constexpr int kStuckFrames = 20;  // frames without getting nearer before it jumps
constexpr int kLeanFrames = 24;   // frames walking on into a villager before talking
constexpr int kJumpHeld = 20;     // frames Jump is held (the whole rise of a jump) ...
constexpr int kJumpCycle = 24;    // ... of every so many, so that it jumps again on landing

class RouteBot : public PlayrunBot {
 public:
  bool Configure(const std::string& argument, std::string* error) override {
    std::ifstream in(argument);
    for (std::string line; std::getline(in, line);) {
      std::istringstream words(line);
      Waypoint w{};
      std::string word;
      if (!(words >> w.map >> w.x >> w.z)) continue;
      words >> word;
      w.talk = word == "talk";
      w.jump = word == "jump";
      if (word != "lead" || !(words >> w.lead)) w.lead = -1;
      route_.push_back(w);
    }
    if (route_.empty()) *error = "route:FILE needs a file of lines 'MAP X Z [talk|jump|lead N]'";
    return !route_.empty();
  }

  int Buttons(int) override {
    const C_kikuo* p = dynamic_cast<const C_kikuo*>(g_fieldPlayer.Get());
    if (g_updateMode == ModePauseMenu && leading_) return LeaderSwapButtons();
    leading_ = false;
    const bool playing = g_updateMode == ModePlay && g_eventId == kNoEvent;
    if (talked_ && !playing) {  // the villager took the talk: on to the next line
      talked_ = false;
      ++next_;
      closest_ = 1e9;
    }
    if (next_ >= route_.size() || p == nullptr || !playing) return 0;
    talked_ = false;  // still playing after the Action: no talk came
    // An exit taken before its waypoint was reached: on to the new map's.
    size_t onMap = next_;
    while (onMap < route_.size() && route_[onMap].map != g_currentMap) ++onMap;
    if (onMap == route_.size()) return 0;
    if (onMap != next_) closest_ = 1e9;
    next_ = onMap;
    const Waypoint& w = route_[next_];
    const int jump = w.jump && ++jumpFrames_ % kJumpCycle < kJumpHeld ? PlayrunButton(GameButton::Jump) : 0;
    const double dx = w.x * 32.0 - 16 - p->x, dz = w.z * 24.0 - 12 - p->z;
    if ((std::abs(dx) <= kNear && std::abs(dz) <= kNear) || talkFrames_ > 0) {
      const bool overhead = w.jump && (next_ + 1 == route_.size() || route_[next_ + 1].map != w.map);
      if (overhead) return jump;
      if (w.lead >= 0 && g_controlledMember != w.lead) {
        leading_ = true;
        return ++menuFrames_ % 2 ? PlayrunButton(GameButton::Pause) : 0;
      }
      if (!w.talk) {
        ++next_;
        return 0;
      }
      // Up against the nearest villager, then Action; where it had wandered
      // off a step (or a scene had left it elsewhere) and no talk came, again.
      if (++talkFrames_ < kLeanFrames) return TowardNearestVillager(*p);
      if (talkFrames_ == kLeanFrames) return 0;
      talked_ = true;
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
    // A step is three pixels and the player exactly as deep as a cell, so on
    // a way one cell deep it may stand a pixel into the cells beside: while
    // stuck, a step across one way and, later, back the other.
    if (stuck_ >= kStuckFrames && stuck_ % 60 == 20) buttons |= std::abs(dx) > std::abs(dz) ? PlayrunButton(GameButton::Down) : PlayrunButton(GameButton::Left);
    if (stuck_ >= kStuckFrames && stuck_ % 60 == 50) buttons |= std::abs(dx) > std::abs(dz) ? PlayrunButton(GameButton::Up) : PlayrunButton(GameButton::Right);
    return buttons | jump;
  }

 private:
  // In the pause menu opened for a lead line: the leader entry, then the
  // member; a press every other frame, as a player taps.
  int LeaderSwapButtons() {
    if (++menuFrames_ % 2 == 0) return 0;
    return LeaderSwapPress(route_[next_].lead);
  }

  // The buttons that walk the player into the nearest villager: toward it
  // along the way it lies, and across until their sides face each other.
  static int TowardNearestVillager(const C_kikuo& p) {
    const C_obj* nearest = nullptr;
    double best = 1e18;
    for (const C_obj* o : g_liveObjectList) {
      if (o->lifeState != 1 || dynamic_cast<const C_murabito*>(o) == nullptr) continue;
      const double d = (o->x - p.x) * (o->x - p.x) + (o->z - p.z) * (o->z - p.z);
      if (d < best) best = d, nearest = o;
    }
    if (nearest == nullptr) return 0;
    const double dx = nearest->x - p.x, dz = nearest->z - p.z;
    const bool alongX = std::abs(dx) > std::abs(dz);
    int buttons = 0;
    if (alongX || std::abs(dx) > kAlign * 4) buttons |= PlayrunButton(dx > 0 ? GameButton::Right : GameButton::Left);
    if (!alongX || std::abs(dz) > kAlign * 4) buttons |= PlayrunButton(dz > 0 ? GameButton::Up : GameButton::Down);
    return buttons;
  }

  std::vector<Waypoint> route_;
  size_t next_ = 0;
  int stuck_ = 0, talkFrames_ = 0, jumpFrames_ = 0;
  bool talked_ = false;   // Action pressed at a talk line, the talk not yet seen
  bool leading_ = false;  // the pause menu opened for a lead line
  int menuFrames_ = 0;
  double closest_ = 1e9;
};

const PlayrunBotRow kRouteBot{
    "route",
    "walks the field player in play mode along the tiles of FILE (route:FILE, lines 'MAP X Z [talk|jump|lead N]'), "
    "pressing Action where a line says talk, jumping on the way where it says jump and putting member N "
    "in the lead through the pause menu where it says lead N",
    &MakePlayrunBot<RouteBot>};

}  // namespace
