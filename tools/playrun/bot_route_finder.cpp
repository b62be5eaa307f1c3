// The route bot without a file (--bot route): it plays the story's walking
// part. From the story goal of the progress now it takes the map the next
// scene starts on; on another map it heads for the exit that leads there over
// the exit table, on that map for the scene's trigger, villager or prop, or
// it pushes the numbered blocks onto their pedestals, one cell at a time. It
// finds a way over the cells of the room as loaded (walking, jumping onto
// higher ground, dropping, springs) for the body of the member who leads,
// holds the buttons that walk it, and finds a new one when the player leaves
// it or the target moves. Villagers and solid things are gone round; a step
// that hurt the player, dropped him off the map, got him sent back or held
// him up for long is left out from then on, and an exit it cannot get
// through is given up. Where only the reveal form opens the way on, it puts
// member 1 in the lead and turns the form on; where no exit leads on at all,
// it takes a ride a villager offers (the ferry). It waits while an event, a
// battle or a map change runs, so it goes with the decide, attack and guard
// bots.
#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "actors/kikuo.h"
#include "actors/murabito.h"
#include "core/event_ids.h"
#include "core/event_triggers.h"
#include "core/exit_table.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/map_info_record.h"
#include "core/scene.h"
#include "core/tile_box.h"
#include "field/ev_sikake.h"
#include "field/gimmick_state.h"
#include "field/map.h"
#include "tools/playrun.h"
#include "tools/playrun/leader_swap.h"
#include "tools/playrun/route_planner.h"
#include "tools/playrun/route_walker.h"
#include "tools/playrun/story_goals.h"

namespace {

constexpr double kAlign = 3;           // pixels off a cell's centre line that it still corrects
constexpr int kReplanFrames = 60;      // a fresh way at least this often
constexpr int kStuckFrames = 24;       // frames without moving before it jumps
constexpr int kGiveUpFrames = 240;     // frames without headway before a step or an exit is given up
constexpr int kEnterWaitFrames = 180;  // on an entry scene's map, frames before it leaves to come back
constexpr int kBackOffAfter = 90;     // frames held up beside a villager before stepping back
constexpr int kBackOffFrames = 60;     // frames spent stepping back
constexpr int kTalkRetryFrames = 20;   // frames between two Action presses at a villager
constexpr double kTouchReach = 12;     // the body's half width: a goal place overlaps, not only touches
constexpr double kStepAhead = 4;       // pixels: more than one frame's walk
constexpr double kClearance = 4;      // pixels kept clear round a villager or a solid thing
constexpr int kNoSavingFrom = 770;    // the save point refuses from this floor on
constexpr int kSaveReachFrames = 1200;  // frames on a map spent getting to its save point
constexpr double kSwimAbove = 16;     // pixels a target lies above the feet for the bot to swim up to it
constexpr double kStrokeSlowed = -1;   // the rise a new stroke waits for (the game takes none faster)
constexpr int kRevealMember = 1;       // the member whose second field action is the reveal form
constexpr int kRevealPressFrames = 8;  // frames between two presses of Select
constexpr int kRevealPresses = 4;      // presses before the form is given up on a map
constexpr double kFallMargin = 8;      // pixels a falling column's middle may lie off a hole's box
constexpr double kExitReach = 16;      // the touch box's: a doorway beyond the map's side is only touched
constexpr int kSwitchCount = 8;        // the shared gimmick switches, one a push block
constexpr int kPedestalVariant = 3, kFirstPedestal = 9;  // block 9 + n: push block n's pedestal

// A ride a villager offers: talked to on its map from a floor on, its first
// answer takes the party to another map.
struct VillagerRide {
  int map, villagerType, fromProgress, toMap;
};
constexpr VillagerRide kRides[] = {
    {205, 88, 590, 6},  // the ferryman, back to map 6 beside the first village
};

int Button(int gameButton) { return PlayrunButton(gameButton); }

// The touch box of a player standing in the middle of a place (a body on
// two cells reaches the half cell further).
TileBox PlaceBox(const RoutePlace& p, double reach = kTouchReach) {
  const double cx = RouteCentreX(p), cz = RouteCentreZ(p), feet = p.row * 16.0;
  const double rx = reach + (RouteBodyNow().columns - 1) * 16.0, rz = reach + (RouteBodyNow().levels - 1) * 12.0;
  return {cx - rx, cx + rx, feet - 60, feet, cz - rz, cz + rz};
}

bool ColumnsTouch(const TileBox& a, const TileBox& b) {
  return a.left <= b.right && b.left <= a.right && a.nearZ <= b.farZ && b.nearZ <= a.farZ;
}

// What the bot walks to now and what it does there.
struct Target {
  enum Kind { None, Stay, Exit, Box, Line, Villager, Prop, Push } kind = None;
  int id = 0;          // exit index, villager type, gimmick type, trigger index
  TileBox box{};       // exit, trigger or prop box
  int facingKind = 0;  // of an exit
  int pushX = 0, pushZ = 0;  // of a push: the way the block goes, one cell
  bool examine = false;
  bool reveal = false;  // an exit that lets the player through only in the reveal form
  const C_obj* object = nullptr;  // found again every frame, never kept
  bool operator==(const Target& o) const {
    return kind == o.kind && id == o.id && box.left == o.box.left && box.nearZ == o.box.nearZ &&
           box.top == o.box.top;
  }
};

class RouteFinderBot : public PlayrunBot {
 public:
  RouteFinderBot() = default;
  // Saving at the first save point the way passes from each of these floors on.
  explicit RouteFinderBot(std::vector<int> saveFloors) : saveFloors_(std::move(saveFloors)) {}
  // Walking to the goals another bot hands over, with no ride of its own.
  explicit RouteFinderBot(RouteWalkerGoal goal) : goalOf_(std::move(goal)) {}

  int Buttons(int) override {
    const C_kikuo* p = dynamic_cast<const C_kikuo*>(g_fieldPlayer.Get());
    if (g_eventId == kEventSavePoint) saving_ = true;
    if (saving_ && g_eventId != kEventSavePoint) {
      // The save point's talk is over: the floors up to here are saved.
      saving_ = false;
      while (nextSave_ < saveFloors_.size() && saveFloors_[nextSave_] <= g_storyProgress) ++nextSave_;
    }
    if (g_updateMode == ModePauseMenu && leading_) return ++menuFrames_ % 2 ? LeaderSwapPress(kRevealMember) : 0;
    leading_ = false;
    if (p == nullptr || g_updateMode != ModePlay || g_eventId != kNoEvent || g_inBattle) {
      // Hurt by a hazard, fallen off the map or sent back on the way: the map
      // restarts; that step is left out from now on.
      if ((g_eventId == kEventHazard || g_eventId == kEventFellOff || g_eventId == kEventSentBack) &&
          lastStep_.x >= 0) {
        avoid_.push_back({g_currentMap, lastStep_.x, lastStep_.z});
        lastStep_ = {-1, -1};
      }
      Forget();
      return 0;
    }
    if (g_currentMap != map_) {
      if (SaveDue()) noSavePoint_.push_back(map_);  // left without saving: out of reach there
      map_ = g_currentMap;
      mapFrames_ = 0;
      revealFrames_ = 0;
      Forget();
    }
    ++mapFrames_;
    if (g_controlledMember != member_) {  // another body: the ways found so far may not fit it
      member_ = g_controlledMember;
      Forget();
    }
    UseRouteBody(p->halfX, p->halfY, p->halfZ);
    const Target target = ChooseTarget();
    if (target.kind == Target::None || target.kind == Target::Stay) return Release(0);
    if (target.reveal && g_revealMode != 1) return Release(Reveal());
    // Under water the cells give no footing to jump from: to a target above
    // it swims up, stroke after stroke.
    if (p->inWater != 0 && target.box.bottom < p->y + p->halfY - kSwimAbove) return Release(SwimUp(*p, target));
    RoutePlace here;
    if (!RoutePlaceUnder(p->x, p->y + p->halfY, p->z, &here)) {
      // Over a hole, held up on its rim by the body's edge (the middle of
      // the body over the hole or beside it, over a gap that leads out of the
      // map elsewhere): on into the middle of the hole the way leads down through.
      if (target.kind == Target::Exit && target.facingKind >= 8 && target.facingKind <= 11 && p->speedY == 0)
        return Release(IntoHole(*p, target.box));
      return Release(0);
    }
    Track(*p);
    const bool standing = p->speedY == 0;
    size_t at = Find(here);
    if (!(target == target_) || route_.empty() || at == route_.size() ||
        (standing && (++sincePlan_ >= kReplanFrames || heldUp_ == kGiveUpFrames / 2))) {
      if (standing || route_.empty()) {
        target_ = target;
        Plan(here);
        at = Find(here);
      }
    }
    // The villager or prop as found this frame (the one of the last frame may be gone).
    target_.object = target == target_ ? target.object : nullptr;
    if (target_.kind == Target::Villager && target_.object != nullptr && standing && Close(*p, *target_.object))
      return Release(Talk(*p));
    if (route_.empty()) {
      if (target.kind == Target::Exit && heldUp_ >= kGiveUpFrames) CloseExit(target.id);
      return Release(0);
    }
    if (at == route_.size()) at = 0;
    const int keepOut = DoorwaysBeside(*p, target.kind == Target::Exit ? target.id : -1);
    HeldUp(*p, at);
    if (backOff_ > 0) {
      --backOff_;
      return Release(awayFrom_ & ~keepOut);
    }
    if (heldUp_ == kBackOffAfter) {
      // A villager in the way (in a doorway, most often): step back from it a
      // while so that it can wander off, then try again.
      if (const C_obj* v = VillagerNear(*p)) {
        const double dx = p->x - v->x, dz = p->z - v->z;
        awayFrom_ = std::abs(dx) / 32 >= std::abs(dz) / 24 ? Button(dx >= 0 ? GameButton::Right : GameButton::Left)
                                                           : Button(dz >= 0 ? GameButton::Up : GameButton::Down);
        backOff_ = kBackOffFrames;
        heldUp_ = kBackOffAfter + 1;
        return Release(0);
      }
    }
    if (at + 1 < route_.size() && heldUp_ >= kGiveUpFrames) {
      // Held up for long by something the cells do not show (a thing standing
      // there, a ledge the body does not clear): that step is left out.
      avoid_.push_back({g_currentMap, route_[at + 1].x, route_[at + 1].z});
      Forget();
      return Release(0);
    }
    if (at + 1 < route_.size()) {
      lastStep_ = {route_[at + 1].x, route_[at + 1].z};
      return Release(Walk(*p, here, route_[at + 1]) & ~keepOut);
    }
    return Release(Arrive(*p, here) & ~keepOut);
  }

 private:
  // Into a hole's box over the nearest column of it that has no floor below
  // the feet (a hole may hold a ledge in a corner, and its box's own middle
  // may be that ledge's edge): toward the column's middle, moved onto its
  // border with each neighbour in the box that is open too, so that the
  // whole body is over the hole and not held up on a rim.
  int IntoHole(const C_kikuo& p, const TileBox& hole) const {
    const int firstX = CellIndexOf(hole.left, 32), firstZ = CellIndexOf(hole.nearZ, 24);
    const auto open = [&](int x, int z) {
      RoutePlace under;
      return x >= firstX && x * 32.0 < hole.right && z >= firstZ && z * 24.0 < hole.farZ &&
             !RoutePlaceUnder(x * 32.0 + 16, p.y + p.halfY, z * 24.0 + 12, &under);
    };
    int bestX = -1, bestZ = -1;
    double best = 1e18;
    for (int x = firstX; x * 32.0 < hole.right; ++x) {
      for (int z = firstZ; z * 24.0 < hole.farZ; ++z) {
        if (!open(x, z)) continue;
        const double dx = x * 32.0 + 16 - p.x, dz = z * 24.0 + 12 - p.z, d = dx * dx + dz * dz;
        if (d < best) {
          best = d;
          bestX = x;
          bestZ = z;
        }
      }
    }
    if (bestX < 0) return Toward(p, (hole.left + hole.right) / 2, (hole.nearZ + hole.farZ) / 2);
    const double tx = bestX * 32.0 + 16 + (open(bestX + 1, bestZ) ? 16 : 0) - (open(bestX - 1, bestZ) ? 16 : 0);
    const double tz = bestZ * 24.0 + 12 + (open(bestX, bestZ + 1) ? 12 : 0) - (open(bestX, bestZ - 1) ? 12 : 0);
    return Toward(p, tx, tz);
  }

  // --- Choosing ---------------------------------------------------------------

  // A save is wanted and the map has a save point not yet given up on.
  bool SaveDue() const {
    return nextSave_ < saveFloors_.size() && g_storyProgress >= saveFloors_[nextSave_] &&
           g_storyProgress < kNoSavingFrom && GetMapInfo(g_currentMap).savePointX >= 1 &&
           std::find(noSavePoint_.begin(), noSavePoint_.end(), g_currentMap) == noSavePoint_.end();
  }

  Target ChooseTarget() {
    Target t;
    if (SaveDue()) {
      if (mapFrames_ < kSaveReachFrames) {
        const Target s = OnMapTarget({g_storyProgress, g_currentMap, StoryGoalKind::Talk, kSavePointType});
        if (s.kind != Target::None) return s;
      }
      noSavePoint_.push_back(g_currentMap);
    }
    const WalkerGoal* handed = goalOf_ ? goalOf_() : nullptr;
    if (handed != nullptr && handed->mat) return MatTarget(*handed->mat);
    const StoryGoal* goal = goalOf_ ? (handed != nullptr ? &handed->goal : nullptr) : StoryGoalAt(g_storyProgress);
    if (goal == nullptr) return t;
    int wantMap = goal->map;
    if (g_currentMap == goal->map && goal->kind == StoryGoalKind::Trigger) {
      const EventTrigger* trigger = TriggerOf(EventOf(goal->id));
      if (trigger == nullptr) return t;
      if (trigger->kind == 4 || (trigger->kind == 3 && trigger->fired == 1)) {
        // A scene on entry: here it starts by itself; if it has not, out and back in.
        if (mapFrames_ < kEnterWaitFrames) {
          t.kind = Target::Stay;
          return t;
        }
        wantMap = -1;
      } else {
        t.kind = trigger->kind == 5 ? Target::Line : Target::Box;
        t.id = static_cast<int>(trigger - g_eventTriggers);
        t.box = TileBoxOf(trigger->x, trigger->y, trigger->z, trigger->width, 1, trigger->depth);
        t.examine = trigger->kind == 1;
        return t;
      }
    } else if (g_currentMap == goal->map) {
      return OnMapTarget(*goal);
    }
    if (goalOf_) return t;  // a goal handed over leaves the map by its mat alone
    // An exit on, or else a ride; with every way given up (a villager may
    // have stood in the doorway), all of them tried again.
    for (;;) {
      const int exit = wantMap < 0 ? AnyExit() : ExitToward(wantMap);
      if (exit >= 0) return ExitTarget(exit);
      if (wantMap >= 0) {
        const Target ride = RideToward(wantMap);
        if (ride.kind != Target::None) return ride;
      }
      if (closed_.empty()) return t;
      closed_.clear();
    }
  }

  Target ExitTarget(int exit) const {
    Target t;
    const ExitRecord& r = g_exitTable[g_currentMap][exit];
    t.kind = Target::Exit;
    t.id = exit;
    t.box = TileBoxOf(r.x, r.y, r.z, r.width, r.height, r.depth);
    t.facingKind = r.facingKind;
    t.reveal = !ExitAllowedByStory(g_currentMap, exit);
    return t;
  }

  // No exit leads to `map`: the villager of a ride that lands where one does,
  // or the exit toward its map.
  Target RideToward(int map) const {
    for (const VillagerRide& ride : kRides) {
      if (g_storyProgress < ride.fromProgress) continue;
      if (ride.toMap != map && NextExitToward(ride.toMap, map, {}) < 0) continue;
      if (g_currentMap == ride.map) {
        const Target t = OnMapTarget({g_storyProgress, ride.map, StoryGoalKind::Talk, ride.villagerType});
        if (t.kind != Target::None) return t;
        continue;
      }
      const int exit = ExitToward(ride.map);
      if (exit >= 0) return ExitTarget(exit);
    }
    return Target{};
  }

  // Whether member 1 is in the party to take the lead in the reveal form,
  // and the form has not failed to come on this map.
  bool CanReveal() const {
    return g_partyMembership[kRevealMember] == 1 &&
           std::find(noReveal_.begin(), noReveal_.end(), g_currentMap) == noReveal_.end();
  }

  // The exit toward a map: by ways open now or, where none is, by ways the
  // reveal form opens, if member 1 is there to take the lead with it.
  int ExitToward(int map) const {
    const int exit = NextExitToward(g_currentMap, map, closed_);
    return exit >= 0 || !CanReveal() ? exit : NextExitToward(g_currentMap, map, closed_, true);
  }

  // The doorway an EXIT mat lies at: the exit whose box lies nearest to the
  // mat and to the middle of its label (tiles off across and along, and a
  // quarter of the rows off, so that an opening far overhead or a hole far
  // below is not taken for the doorway of a floor). It lets the player
  // through in the reveal form only, where the story gates it so and member
  // 1 can take the lead.
  Target MatTarget(const WalkerMat& mat) const {
    int best = -1, bestScore = 1 << 30;
    for (int e = 0; e < kExitSlots; ++e) {
      const ExitRecord& r = g_exitTable[g_currentMap][e];
      if (r.present != 1) break;
      const int x0 = r.x - (r.width - 1) / 2, z0 = r.z - r.depth / 2;  // even sizes reach right and nearer
      const auto off = [](int v, int low, int high) { return v < low ? low - v : v > high ? v - high : 0; };
      const auto tiles = [&](int x, int z) {
        return std::max(off(x, x0, x0 + r.width - 1), off(z, z0, z0 + r.depth - 1));
      };
      const int score = tiles(mat.matX, mat.matZ) + tiles(mat.labelX, mat.labelZ) + off(mat.row, r.y - r.height + 1, r.y) / 4;
      if (score < bestScore) bestScore = score, best = e;
    }
    if (best < 0) return Target{};
    Target t = ExitTarget(best);
    t.reveal = t.reveal && CanReveal();
    return t;
  }

  // Member 1 in the lead through the pause menu, then Select until its reveal
  // form is on; given up on this map when the form does not come (the field
  // action not learnt yet).
  int Reveal() {
    if (g_controlledMember != kRevealMember) {
      leading_ = true;
      return ++menuFrames_ % 2 ? Button(GameButton::Pause) : 0;
    }
    if (++revealFrames_ % kRevealPressFrames != 1) return 0;
    if (revealFrames_ > kRevealPresses * kRevealPressFrames) {
      noReveal_.push_back(g_currentMap);
      revealFrames_ = 0;
      Forget();
      return 0;
    }
    return Button(GameButton::Select);
  }

  Target OnMapTarget(const StoryGoal& goal) const {
    Target t;
    if (goal.kind == StoryGoalKind::Tile) {
      t.kind = Target::Box;
      t.box = TileBoxOf(goal.x, 1, goal.z, 1, 1, 1);
      t.box.top = -1e9;
      t.box.bottom = 1e9;
      return t;
    }
    if (goal.kind == StoryGoalKind::Enter || goal.kind == StoryGoalKind::Play) {
      t.kind = Target::Stay;
      return t;
    }
    if (goal.kind == StoryGoalKind::PushHome) return PushTarget(goal.id);
    for (C_obj* o : g_liveObjectList) {
      if (o->lifeState != 1) continue;
      const auto* v = dynamic_cast<const C_murabito*>(o);
      const auto* g = dynamic_cast<const C_evSikake*>(o);
      const bool match = (goal.kind == StoryGoalKind::Talk && v != nullptr && v->villagerType == goal.id) ||
                         (goal.kind == StoryGoalKind::PickUp && g != nullptr && g->GimmickType == goal.id);
      if (!match) continue;
      t.kind = v != nullptr ? Target::Villager : Target::Prop;
      t.id = goal.id;
      t.object = o;
      // The cell it stands in, so that the way is found again when it walks off.
      const int cx = static_cast<int>(std::floor(o->x / 32)), cz = static_cast<int>(std::floor(o->z / 24));
      t.box = {cx * 32.0, cx * 32.0 + 32, o->y - o->halfY, o->y + o->halfY, cz * 24.0, cz * 24.0 + 24};
      return t;
    }
    return t;
  }

  // The next numbered block to push home (the first whose switch is off) and
  // the cell to push it from: one cell nearer its own pedestal, along x
  // first, then along z.
  static Target PushTarget(int gimmickType) {
    Target t;
    for (C_obj* o : g_liveObjectList) {
      const auto* g = dynamic_cast<const C_evSikake*>(o);
      if (g == nullptr || g->lifeState != 1 || g->GimmickType != gimmickType) continue;
      if (g->subtype < 0 || g->subtype >= kSwitchCount || g_gimmickSwitches[g->subtype] == 1) continue;
      if (t.kind == Target::Push && t.id < g->subtype) continue;  // by number: the list's order changes
      RouteColumn home{};
      if (!PedestalOf(g->subtype, &home)) continue;
      const int bx = CellIndexOf(g->x, 32), bz = CellIndexOf(g->z, 24);
      const int dx = bx != home.x ? (home.x > bx ? 1 : -1) : 0;
      const int dz = dx == 0 && bz != home.z ? (home.z > bz ? 1 : -1) : 0;
      if (dx == 0 && dz == 0) continue;  // on its pedestal, its switch about to come on
      t.kind = Target::Push;
      t.id = g->subtype;
      t.object = o;
      t.pushX = dx;
      t.pushZ = dz;
      const int fromX = bx - dx, fromZ = bz - dz;
      t.box = {fromX * 32.0, fromX * 32.0 + 32, -1e9, 1e9, fromZ * 24.0, fromZ * 24.0 + 24};
    }
    return t;
  }

  // The column of the pedestal that turns push block `number`'s switch on.
  static bool PedestalOf(int number, RouteColumn* at) {
    const MapExtent size = CurrentMapExtent();
    for (int x = 0; x < size.sizeX; ++x)
      for (int z = 0; z < size.sizeZ; ++z)
        for (int y = 0; y < size.sizeY; ++y) {
          const MapCell c = g_map.CellAtIndex(x, y, z);
          if (c.variant == kPedestalVariant && c.blockId == kFirstPedestal + number) {
            *at = {x, z};
            return true;
          }
        }
    return false;
  }

  const EventTrigger* TriggerOf(EventId eventId) const {
    for (int i = 0; i < g_eventTriggerCount && i < kTriggerCapacity; ++i)
      if (g_eventTriggers[i].map == g_currentMap && g_eventTriggers[i].eventId == eventId)
        return &g_eventTriggers[i];
    return nullptr;
  }

  // Any way off the map and back: the first exit that leads to another map.
  int AnyExit() const {
    for (int e = 0; e < kExitSlots; ++e) {
      const ExitRecord& r = g_exitTable[g_currentMap][e];
      if (r.present != 1) break;
      if (r.destinationMap >= 0 && r.destinationMap < kMapCount && r.destinationMap != g_currentMap &&
          ExitAllowedByStory(g_currentMap, e) &&
          std::find(closed_.begin(), closed_.end(), g_currentMap * 100 + e) == closed_.end())
        return e;
    }
    return -1;
  }

  void CloseExit(int exit) {
    closed_.push_back(g_currentMap * 100 + exit);
    Forget();
  }

  // --- Planning ---------------------------------------------------------------

  bool Reached(const RoutePlace& p) const {
    const Target& t = target_;
    if (p.row == kRouteFallsOut) {
      // A body falls straight down its column: the middle of the column must
      // lie over the hole's box, give or take a little of the body's width.
      const double cx = RouteCentreX(p), cz = RouteCentreZ(p);
      return t.kind == Target::Exit && t.facingKind >= 8 && t.facingKind <= 11 &&
             cx >= t.box.left - kFallMargin && cx <= t.box.right + kFallMargin &&
             cz >= t.box.nearZ - kFallMargin && cz <= t.box.farZ + kFallMargin;
    }
    const TileBox me = PlaceBox(p);
    switch (t.kind) {
      case Target::Exit:
        if (t.facingKind == 12) {
          const double reach = p.row * 16.0 - 60 - kRouteJumpRows * 16.0;
          return ColumnsTouch(me, t.box) && reach <= t.box.bottom;
        }
        return BoxesTouch(PlaceBox(p, kExitReach), t.box) && WalksInto(p, t);
      case Target::Line: {
        const EventTrigger& tr = g_eventTriggers[t.id];
        return LineCrossed(tr.lineMode, tr.x, tr.y, tr.z, RouteCentreX(p), p.row * 16.0 - 30, RouteCentreZ(p));
      }
      case Target::Box:
      case Target::Push:
        return BoxesTouch(me, t.box);
      case Target::Villager: {
        // Beside it, one cell off along x or z, feet about level with its feet.
        const int vx = static_cast<int>(std::floor(t.box.left / 32)), vz = static_cast<int>(std::floor(t.box.nearZ / 24));
        const double feet = t.box.bottom;
        return std::abs(p.x - vx) + std::abs(p.z - vz) == 1 && std::abs(p.row * 16.0 - feet) <= 16;
      }
      case Target::Prop:
        return ColumnsTouch(me, t.box) && p.row * 16.0 >= t.box.top - 8 && p.row * 16.0 - 60 <= t.box.bottom;
      default:
        return false;
    }
  }

  // A doorway is taken walking into it the way its kind says: from the side
  // of the box that the walk comes from.
  static bool WalksInto(const RoutePlace& p, const Target& t) {
    const double cx = RouteCentreX(p), cz = RouteCentreZ(p);
    switch (t.facingKind) {
      case 0: return cz <= t.box.farZ;
      case 4: return cz >= t.box.nearZ;
      case 2: return cx >= t.box.left;
      case 6: return cx <= t.box.right;
      default: return true;
    }
  }

  void Plan(const RoutePlace& here) {
    sincePlan_ = 0;
    std::vector<RouteColumn> kept;
    for (const Avoided& a : avoid_)
      if (a.map == g_currentMap) kept.push_back({a.x, a.z});
    // Other doorways and holes: walked round, or the way ends on another map.
    for (int e = 0; e < kExitSlots; ++e) {
      const ExitRecord& r = g_exitTable[g_currentMap][e];
      if (r.present != 1) break;
      // Holes and openings are not brushed past: their boxes lie below the floor or overhead.
      if ((target_.kind == Target::Exit && e == target_.id) || r.facingKind >= 8) continue;
      const TileBox box = TileBoxOf(r.x, r.y, r.z, r.width, r.height, r.depth);
      for (int x = static_cast<int>(std::floor(box.left / 32)) - 1; x <= box.right / 32 + 1; ++x) {
        for (int z = static_cast<int>(std::floor(box.nearZ / 24)) - 1; z <= box.farZ / 24 + 1; ++z) {
          const TileBox reach{x * 32.0, x * 32.0 + 32, 0, 0, z * 24.0 - 4, z * 24.0 + 28};
          if (ColumnsTouch(reach, box)) kept.push_back({x, z});
        }
      }
    }
    const auto reached = [this](const RoutePlace& p) { return Reached(p); };
    // Villagers and solid things (chests, blocks) gone round with a margin (a
    // body a few pixels off a level's middle still bumps into them); where
    // that leaves no way, by the cells they stand in alone (a chest at a
    // stair's foot), and at last through them.
    for (const double margin : {kClearance, -1.0}) {
      std::vector<RouteColumn> blocked = kept;
      for (C_obj* o : g_liveObjectList) {
        if (o->lifeState != 1 || o == g_fieldPlayer.Get()) continue;
        if (o == target_.object && target_.kind != Target::Push) continue;
        if (o->solid == 0 && dynamic_cast<const C_murabito*>(o) == nullptr) continue;
        for (int x = CellIndexOf(o->x - o->halfX - margin, 32); x <= CellIndexOf(o->x + o->halfX + margin, 32); ++x)
          for (int z = CellIndexOf(o->z - o->halfZ - margin, 24); z <= CellIndexOf(o->z + o->halfZ + margin, 24); ++z)
            blocked.push_back({x, z});
      }
      // A block to push is gone round as any solid thing (brushing past it
      // would push it), and come to from straight behind.
      if (target_.kind == Target::Push)
        std::erase(blocked, RouteColumn{CellIndexOf(target_.box.left + 16, 32),
                                        CellIndexOf(target_.box.nearZ + 12, 24)});
      route_ = FindRoute(here, reached, blocked);
      if (!route_.empty()) return;
    }
    route_ = FindRoute(here, reached, {});
  }

  size_t Find(const RoutePlace& here) const {
    for (size_t i = 0; i < route_.size(); ++i)
      if (route_[i].x == here.x && route_[i].z == here.z) return i;
    return route_.size();
  }

  void Forget() {
    route_.clear();
    target_ = Target{};
    stuck_ = 0;
    heldUp_ = 0;
    heldAt_ = static_cast<size_t>(-1);
    talkWait_ = 0;
    wallSide_ = 0;
    backOff_ = 0;
  }

  // --- Pressing ---------------------------------------------------------------

  void Track(const C_kikuo& p) {
    const double moved = std::abs(p.x - lastX_) + std::abs(p.z - lastZ_) + std::abs(p.y - lastY_);
    stuck_ = moved < 0.5 ? stuck_ + 1 : 0;
    lastX_ = p.x;
    lastY_ = p.y;
    lastZ_ = p.z;
  }

  const C_obj* VillagerNear(const C_kikuo& p) const {
    for (C_obj* o : g_liveObjectList) {
      if (o->lifeState != 1 || o == target_.object || dynamic_cast<const C_murabito*>(o) == nullptr) continue;
      if (std::abs(o->x - p.x) <= p.halfX + o->halfX + 24 && std::abs(o->z - p.z) <= p.halfZ + o->halfZ + 24) return o;
    }
    return nullptr;
  }

  // Frames without getting nearer the next place of the way (jumping on the
  // spot or walking to and fro counts as held up).
  void HeldUp(const C_kikuo& p, size_t at) {
    const RoutePlace& next = route_[std::min(at + 1, route_.size() - 1)];
    const double distance = std::abs(p.x - RouteCentreX(next)) + std::abs(p.z - RouteCentreZ(next));
    if (at != heldAt_ || distance < nearest_ - 1) {
      heldAt_ = at;
      nearest_ = distance;
      heldUp_ = 0;
    } else {
      ++heldUp_;
    }
  }

  // The buttons that would walk the player into a doorway it touches now
  // (other than the one it heads for): the one it came in by, most often.
  static int DoorwaysBeside(const C_kikuo& p, int wanted) {
    // A step ahead: the exit check runs after the move.
    const TileBox me = TouchBoxOf(p.x, p.y, p.z, p.halfX + kStepAhead, p.halfY, p.halfZ + kStepAhead);
    int b = 0;
    for (int e = 0; e < kExitSlots; ++e) {
      const ExitRecord& r = g_exitTable[g_currentMap][e];
      if (r.present != 1) break;
      if (e == wanted || !BoxesTouch(me, TileBoxOf(r.x, r.y, r.z, r.width, r.height, r.depth))) continue;
      if (r.facingKind == 0) b |= Button(GameButton::Up);
      if (r.facingKind == 4) b |= Button(GameButton::Down);
      if (r.facingKind == 2) b |= Button(GameButton::Left);
      if (r.facingKind == 6) b |= Button(GameButton::Right);
    }
    return b;
  }

  // Toward a cell's centre on both axes.
  static int Toward(const C_kikuo& p, double cx, double cz) {
    int b = 0;
    if (cx - p.x > kAlign) b |= Button(GameButton::Right);
    if (cx - p.x < -kAlign) b |= Button(GameButton::Left);
    if (cz - p.z > kAlign) b |= Button(GameButton::Up);
    if (cz - p.z < -kAlign) b |= Button(GameButton::Down);
    return b;
  }

  // The body is exactly one level deep: it passes along x only with its
  // centre at a level's middle or a pixel before it. Steps of 3 pixels reach
  // that from two positions of three; from the third only bumping into a wall
  // lines it up (the push-back puts it there).
  // The members deeper than a level fit only through a gap of two or more
  // levels: the body is brought between the gap's sides. So is a body of one
  // level that sticks out of such a gap (stepping out of a doorway's notch,
  // say): lining up with a level there may want a wall that is a doorway.
  static bool WideBody(const C_kikuo& p) { return p.halfZ > 12; }

  static int AlignInGap(const C_kikuo& p, const RoutePlace& here, const RoutePlace& next) {
    const int row = std::min(here.row, next.row);
    int low = next.z, high = next.z;
    while (RouteBodyFits(next.x, low - 1, row) && RouteBodyFits(here.x, low - 1, here.row)) --low;
    while (RouteBodyFits(next.x, high + 1, row) && RouteBodyFits(here.x, high + 1, here.row)) ++high;
    if (WideBody(p)) {
      const double from = low * 24.0 + p.halfZ + 1, to = (high + 1) * 24.0 - p.halfZ - 1;
      if (from > to) return 0;
      if (p.z < from) return Button(GameButton::Up);
      if (p.z > to) return Button(GameButton::Down);
      return 0;
    }
    // A body of one level is inside the gap while its levels (as Walk counts
    // them) are; a gap of one level it is lined up with instead.
    if (high == low) return 0;
    if (p.z - p.halfZ + 1 < low * 24.0) return Button(GameButton::Up);
    if (p.z + p.halfZ - 1 >= (high + 1) * 24.0) return Button(GameButton::Down);
    return 0;
  }

  int AlignZ(const C_kikuo& p, const RoutePlace& here) {
    const double middle = here.z * 24.0 + 12;
    if (p.z <= middle && p.z >= middle - 1) {
      wallSide_ = 0;
      return 0;
    }
    const int steps = static_cast<int>(std::lround(p.z - (middle - 1)));
    if (wallSide_ == 0 && ((steps % 3) + 3) % 3 == 2 && std::abs(p.z - middle) < 24)
      wallSide_ = RouteNearestWallAlongZ(here);
    if (wallSide_ != 0) return Button(wallSide_ > 0 ? GameButton::Up : GameButton::Down);
    return Button(p.z > middle ? GameButton::Down : GameButton::Up);
  }

  int Walk(const C_kikuo& p, const RoutePlace& here, const RoutePlace& next) {
    if (wallSide_ != 0 && stuck_ > kStuckFrames) {  // a doorway that way: the other wall
      wallSide_ = -wallSide_;
      stuck_ = 0;
    }
    if (wallSide_ != 0) return AlignZ(p, {here.x, CellIndexOf(p.z - wallSide_ * 12.0, 24), here.row});
    int b = Toward(p, RouteCentreX(next), RouteCentreZ(next));
    // Line up with the level across the way it goes, so the body clears the corner.
    const int nearLevel = CellIndexOf(p.z - p.halfZ + 1, 24), farLevel = CellIndexOf(p.z + p.halfZ - 1, 24);
    const int row = std::min(here.row, next.row == kRouteFallsOut ? here.row : next.row);
    bool fits = true;
    for (int column = next.x; column < next.x + RouteBodyNow().columns; ++column)
      fits = fits && RouteBodyFits(column, nearLevel, row) && RouteBodyFits(column, farLevel, row) &&
             RouteBodyFits(column, nearLevel, here.row) && RouteBodyFits(column, farLevel, here.row);
    if (next.x != here.x && !fits) {
      int align = AlignInGap(p, here, next);
      if (align == 0 && !WideBody(p)) align = AlignZ(p, here);
      if (align != 0) return align;
      b &= ~(Button(GameButton::Up) | Button(GameButton::Down));
    }
    if (next.z != here.z && std::abs(p.x - RouteCentreX(here)) > kAlign)
      b = (b & ~(Button(GameButton::Left) | Button(GameButton::Right))) |
          Toward(p, RouteCentreX(here), p.z);
    const bool up = next.row != kRouteFallsOut && next.row < here.row;
    if (up || stuck_ >= kStuckFrames) b |= Jump(p);
    return b;
  }

  // A stroke whenever the last one has slowed (a press, not a hold, so that
  // each counts), heading for the middle of the target across.
  int SwimUp(const C_kikuo& p, const Target& t) {
    int b = Toward(p, (t.box.left + t.box.right) / 2, (t.box.nearZ + t.box.farZ) / 2);
    if (p.speedY > kStrokeSlowed && !heldJump_) b |= Button(GameButton::Jump);
    return b;
  }

  // Holds Jump through a jump, lets go on the ground so the next press counts.
  int Jump(const C_kikuo& p) {
    if (p.speedY < 0) return Button(GameButton::Jump);
    if (p.speedY == 0 && !heldJump_) return Button(GameButton::Jump);
    return 0;
  }

  int Arrive(const C_kikuo& p, const RoutePlace& here) {
    const Target& t = target_;
    const double mx = RouteCentreX(here), mz = RouteCentreZ(here);
    switch (t.kind) {
      case Target::Exit: {
        int b = 0;
        // Across the doorway: the whole body kept inside its width while
        // walking in (the wider members fill most of a two-level doorway).
        const auto inside = [](double at, double low, double high, double half) {
          const double from = low + half + 1 + kAlign, to = high - half - 1 - kAlign;  // Toward stops kAlign short
          return from <= to ? std::clamp(at, from, to) : (low + high) / 2;
        };
        const double inX = inside(p.x, t.box.left, t.box.right, p.halfX);
        const double inZ = inside(p.z, t.box.nearZ, t.box.farZ, p.halfZ);
        switch (t.facingKind) {
          case 0: b = Button(GameButton::Up) | Toward(p, inX, p.z); break;
          case 4: b = Button(GameButton::Down) | Toward(p, inX, p.z); break;
          case 2: b = Button(GameButton::Left) | Toward(p, p.x, inZ); break;
          case 6: b = Button(GameButton::Right) | Toward(p, p.x, inZ); break;
          case 12: b = Toward(p, mx, mz) | Jump(p); break;
          default: b = Toward(p, (t.box.left + t.box.right) / 2, (t.box.nearZ + t.box.farZ) / 2);
        }
        if (heldUp_ >= kGiveUpFrames) CloseExit(t.id);
        return b;
      }
      case Target::Villager:
        return Talk(p);
      case Target::Box:
        if (t.examine) {
          if (++talkWait_ % kTalkRetryFrames == 2) return Button(GameButton::Action);
          return talkWait_ % kTalkRetryFrames == 1 ? Toward(p, (t.box.left + t.box.right) / 2,
                                                            (t.box.nearZ + t.box.farZ) / 2)
                                                   : 0;
        }
        return Toward(p, (t.box.left + t.box.right) / 2, (t.box.nearZ + t.box.farZ) / 2);
      case Target::Prop:
        return Toward(p, (t.box.left + t.box.right) / 2, (t.box.nearZ + t.box.farZ) / 2);
      case Target::Push: {
        // Lined up with the block across the push, then the push alone held
        // (a second button held stops the push).
        const C_obj* b = t.object;
        if (b == nullptr) return 0;
        if (t.pushZ != 0 && std::abs(p.x - b->x) > kAlign) return Toward(p, b->x, p.z);
        if (t.pushX != 0 && std::abs(p.z - b->z) > kAlign) return Toward(p, p.x, b->z);
        if (t.pushX != 0) return Button(t.pushX > 0 ? GameButton::Right : GameButton::Left);
        return Button(t.pushZ > 0 ? GameButton::Up : GameButton::Down);
      }
      case Target::Line: {
        // On across the line, the way its mode looks.
        const EventTrigger& tr = g_eventTriggers[t.id];
        static constexpr int kAcross[] = {GameButton::Right, GameButton::Left, -1, -1, GameButton::Up,
                                          GameButton::Down};
        if (tr.lineMode >= 0 && tr.lineMode < 6 && kAcross[tr.lineMode] >= 0) return Button(kAcross[tr.lineMode]);
        return Toward(p, mx, mz);
      }
      default:
        return 0;
    }
  }

  // Near enough to a villager to lean into it.
  static bool Close(const C_kikuo& p, const C_obj& v) {
    return std::abs(p.x - v.x) <= p.halfX + v.halfX + 20 && std::abs(p.z - v.z) <= p.halfZ + v.halfZ + 14 &&
           std::abs((p.y + p.halfY) - (v.y + v.halfY)) <= 16;
  }

  // Leans into the villager along the axis it is farther off on, lined up on
  // the other; once the player faces it, lets go and presses Action.
  int Talk(const C_kikuo& p) {
    const C_obj* v = target_.object;
    if (v == nullptr) return 0;
    if (p.interactionKind == TouchVillager && p.objectInFront.Get() == v) {
      if (++talkWait_ % kTalkRetryFrames == 1) return 0;
      return talkWait_ % kTalkRetryFrames == 2 ? Button(GameButton::Action) : 0;
    }
    const double dx = v->x - p.x, dz = v->z - p.z;
    if (std::abs(dx) / 32 >= std::abs(dz) / 24) {
      if (std::abs(dz) > kAlign) return Toward(p, p.x, v->z);
      return Button(dx > 0 ? GameButton::Right : GameButton::Left);
    }
    if (std::abs(dx) > kAlign) return Toward(p, v->x, p.z);
    return Button(dz > 0 ? GameButton::Up : GameButton::Down);
  }

  int Release(int buttons) {
    heldJump_ = (buttons & Button(GameButton::Jump)) != 0;
    return buttons;
  }

  struct Avoided {
    int map, x, z;
  };
  Target target_;
  std::vector<RoutePlace> route_;
  std::vector<Avoided> avoid_;  // steps that hurt or dropped the player out of the map
  RouteColumn lastStep_{-1, -1};
  std::vector<int> closed_;  // exits given up on, map * 100 + exit
  int map_ = -1, mapFrames_ = 0, sincePlan_ = 0, stuck_ = 0, talkWait_ = 0, heldUp_ = 0;
  size_t heldAt_ = 0;
  double nearest_ = 0;
  double lastX_ = 0, lastY_ = 0, lastZ_ = 0;
  bool heldJump_ = false;
  std::vector<int> saveFloors_;    // floors from which a save is wanted, rising
  size_t nextSave_ = 0;            // the first of them not saved yet
  std::vector<int> noSavePoint_;   // maps whose save point it could not reach
  bool saving_ = false;            // the save point's talk runs
  int backOff_ = 0, awayFrom_ = 0;  // frames left stepping back, and the buttons for it
  int wallSide_ = 0;  // lining up against a wall that way along z (0: not)
  int member_ = -1;   // the member the ways were found for
  bool leading_ = false;  // the pause menu opened to put member 1 in the lead
  int menuFrames_ = 0, revealFrames_ = 0;
  std::vector<int> noReveal_;  // maps where the reveal form did not come
  RouteWalkerGoal goalOf_;     // the goals handed over, instead of the story table's
};

const PlayrunBotRow kRouteFinderBot{
    "route",
    "(no argument) walks the story on: to the map of the next scene over the exits, then to its "
    "trigger, villager (pressing Action) or prop, finding the way over the room's cells",
    &MakePlayrunBot<RouteFinderBot>, PlayrunBotNoArgument};

// The floors of route-saving:F1,F2,...; empty on anything else.
std::vector<int> SaveFloorsOf(const std::string& argument) {
  std::vector<int> floors;
  std::stringstream in(argument);
  std::string item;
  while (std::getline(in, item, ',')) {
    char* end = nullptr;
    const long f = std::strtol(item.c_str(), &end, 10);
    if (item.empty() || *end != '\0' || f < 0 || f > 10000) return {};
    floors.push_back(static_cast<int>(f));
  }
  std::sort(floors.begin(), floors.end());
  return floors;
}

class SavingRouteFinderBot : public PlayrunBot {
 public:
  bool Configure(const std::string& argument, std::string* error) override {
    std::vector<int> floors = SaveFloorsOf(argument);
    if (floors.empty()) {
      *error = "route-saving needs the floors to save from, route-saving:F1,F2,...";
      return false;
    }
    bot_ = RouteFinderBot(std::move(floors));
    return true;
  }
  int Buttons(int frame) override { return bot_.Buttons(frame); }

 private:
  RouteFinderBot bot_;
};

const PlayrunBotRow kSavingRouteFinderBot{
    "route-saving",
    "walks the story on as route does and, at the first save point on the way from each story progress F "
    "(route-saving:F1,F2,...), talks to it and saves (the decide bot answers yes)",
    &MakePlayrunBot<SavingRouteFinderBot>};

}  // namespace

std::unique_ptr<PlayrunBot> MakeRouteWalker(RouteWalkerGoal goal) {
  return std::make_unique<RouteFinderBot>(std::move(goal));
}
