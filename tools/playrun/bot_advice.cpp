// The advice bot: plays the story from what the screen shows. It reads every
// line the dialogue windows type; the last line of a scene, or else the pause
// menu's advice (いけんせつめい / ＩＫＥＮＳＥＴＵＭＥＩ, opened whenever a scene
// ends without naming the next goal), gives the goal and the way. It reads the
// floor's labels and the figures' numbers as the state log reports them in
// view, and remembers them for each map. It walks the way from exit mat to
// exit mat by the labels it has seen (the map each leads to); where the label
// of the way's next map has not come into view yet, it walks toward the
// doorways whose labels it has not read on the side the way's arrow names.
// On the goal's map it hands the goal to the route finder, which walks the
// room: to the villager whose figure has shown the named number (walking
// toward the figures not seen yet till one has), the thing lying there, the
// numbered blocks, the spot. Off the way it heads for a map of the way over
// the exits it has seen, else tries exits to maps it has not been on. It
// presses Action at every line, answers a question with the sum it asks or
// the choice that names a map of the way, and leaves battles and the side
// games to their own bots (attack, guard, crane, rhythm). It knows no table
// of the story's goals.
#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "actors/kikuo.h"
#include "actors/murabito.h"
#include "core/event_triggers.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/obj.h"
#include "core/scene.h"
#include "field/ev_sikake.h"
#include "field/map.h"
#include "screens/pause_menu.h"
#include "tools/playrun.h"
#include "tools/playrun/bot_advice_lookout.h"
#include "tools/playrun/bot_advice_maps.h"
#include "tools/playrun/bot_advice_reading.h"
#include "tools/playrun/bot_advice_screen.h"
#include "tools/playrun/bot_advice_sights.h"
#include "tools/playrun/floor_labels.h"
#include "tools/playrun/route_walker.h"

namespace {

constexpr int kPatienceFrames = 4800;  // play frames toward one goal before the next is tried
constexpr int kMenuWaitFrames = 90;    // frames the pause menu is given to open or close
constexpr int kSettleFrames = 8;       // quiet play frames before a scene counts as over
constexpr int kNumberedBlock = 10;     // the gimmick the blocks with numbers on them are
// Gimmicks that look like a thing lying on the ground to pick up.
constexpr int kThingsLying[] = {53, 54, 59, 61, 63};
// The trigger kinds a sentence points at: examine, in view, on entry, past a line.
// What tried_ holds: spots by their index, villagers from kVillagerTried on.
constexpr int kVillagerTried = 100000, kNothingTried = -1;
constexpr int kExamined = 1, kInView = 3, kOnEntry = 4, kPastLine = 5;

int Press(int gameButton) { return PlayrunButton(gameButton); }

class AdviceBot : public PlayrunBot {
 public:
  AdviceBot() : walker_(MakeRouteWalker([this] { return WalkGoal(); })) {}

  int Buttons(int frame) override {
    Look();
    Watch();
    if (pressedLast_) {  // a press counts once: let go for a frame after each
      pressedLast_ = false;
      return 0;
    }
    if (const int answer = AnswerWindows(); answer != 0) return Pressed(answer);
    if (reading_ != Reading::None) return Pressed(StepReading());
    const bool playing = g_updateMode == ModePlay && !g_eventId && !g_inBattle &&
                         g_fieldPlayer.Get() != nullptr && DialoguesShown().empty();
    if (!playing) {
      quiet_ = 0;
      if (g_eventId && !started_) {  // a scene or a talk begins: what started it
        started_ = true;
        if (handed_.kind == StoryGoalKind::Trigger && handedTrigger_ >= 0) triedNow_ = handedTrigger_;
        if (handed_.kind == StoryGoalKind::Talk) triedNow_ = kVillagerTried + handed_.id;
        startedGoal_ = !Goals().empty() && handed_.map == Goals()[current_].map && g_currentMap == handed_.map &&
                       StartedAtHanded();
      }
      return walker_->Buttons(frame);
    }
    started_ = false;
    if (++quiet_ == kSettleFrames) Digest(false);
    if (quiet_ < kSettleFrames) return 0;
    See();
    // Where the advice tells only the map, it is asked for on a map next to it.
    if (wantAdvice_ && placeAdviceMaps_.count(g_currentMap)) return walker_->Buttons(frame);
    if (wantAdvice_ || (Goals().empty() && frame - lastAdvice_ > kPatienceFrames)) {
      wantAdvice_ = false;
      lastAdvice_ = frame;
      reading_ = Reading::Opening;
      readingFrames_ = 0;
      return Pressed(Press(GameButton::Pause));
    }
    if (!Goals().empty() && ++patience_ > kPatienceFrames) NextGoal();
    return walker_->Buttons(frame);
  }

 private:
  enum class Reading { None, Opening, Choosing, Listening, Closing };

  int Pressed(int buttons) {
    pressedLast_ = buttons != 0;
    return buttons;
  }

  const std::vector<AdviceGoal>& Goals() const { return guidance_.goals; }

  // Whether the scene starting now is the one the goal handed over starts:
  // the spot's own, the talk of the villager the player faces, the crane's
  // prize or the blocks' door (not an enemy met on the way, say).
  bool StartedAtHanded() const {
    switch (handed_.kind) {
      case StoryGoalKind::Trigger:
        return g_eventId == handed_.id;
      case StoryGoalKind::Talk: {
        const auto* p = dynamic_cast<const C_kikuo*>(g_fieldPlayer.Get());
        const auto* v = p == nullptr ? nullptr : dynamic_cast<const C_murabito*>(p->objectInFront.Get());
        return v != nullptr && v->villagerType == handed_.id;
      }
      case StoryGoalKind::Play:
      case StoryGoalKind::PushHome:
        return true;
      default:
        return false;
    }
  }

  // --- Reading the windows ----------------------------------------------------

  // Keeps every page each window types (windows of two speakers type at
  // once): a page is done when its window shows one that does not go on from it.
  void Look() {
    ++looks_;
    for (const ShownDialogue& d : DialoguesShown()) {
      WindowText& w = windows_[d.window];
      if (w.first == 0) w.first = ++windowsSeen_;
      if (!d.text.starts_with(w.page)) w.done += w.page + "\n";
      if (d.text != w.page) w.last = looks_;
      w.page = d.text;
    }
  }

  // What the windows typed since the last quiet moment, read: the goals of
  // the window that named goals last.
  AdviceReading ReadWindows() {
    std::vector<const WindowText*> order;
    for (const auto& [window, text] : windows_) order.push_back(&text);
    std::ranges::sort(order, [](const WindowText* a, const WindowText* b) {
      return a->last != b->last ? a->last < b->last : a->first < b->first;
    });
    AdviceReading r;
    for (const WindowText* w : order) {
      AdviceReading read = ReadGuidance(w->done + w->page);
      if (read.sceneSeen >= 0) lastScene_ = read.sceneSeen;
      if (!read.goals.empty()) r = std::move(read);
      if (r.goals.empty() && read.here >= 0) r.here = read.here;
    }
    windows_.clear();
    return r;
  }

  // A question: the cursor down to the answer, then Action; a line waiting: Action.
  int AnswerWindows() {
    const std::vector<ShownDialogue> shown = DialoguesShown();
    for (const ShownDialogue& d : shown) {
      if (!d.asks) continue;
      int want = ChoiceFor(d.text, d.choices, WantedMaps());
      if (!Goals().empty()) {  // a ride's villager: the answer the guidance gives
        const AdviceGoal& g = Goals()[current_];
        if (g.kind == AdviceGoalKind::Ride && g_currentMap == g.map && g.answer > 0) want = g.answer - 1;
      }
      return d.cursor != want && want < static_cast<int>(d.choices.size()) ? Press(GameButton::Down)
                                                                          : Press(GameButton::Action);
    }
    for (const ShownDialogue& d : shown)
      if (d.waits) return Press(GameButton::Action);
    return PlayrunMenuWaits() ? Press(GameButton::Action) : 0;
  }

  // The lines read since the last quiet moment: the goals they name become
  // the guidance; where they name none, a scene the goal started moves on to
  // the next goal of the same block, and any other lines (a villager's talk,
  // a sign, a scene that names nothing) send the bot to the advice, unless
  // they were the advice.
  void Digest(bool fromAdvice) {
    const bool fromGoal = startedGoal_;
    startedGoal_ = false;
    if (windows_.empty()) return;
    // A map's location advice may go on with parts for several moments of
    // the story: only the one current after the last scene read counts.
    AdviceReading r = CurrentParts(ReadWindows(), lastScene_);
    if (fromGoal && !Goals().empty()) done_.push_back(Goals()[current_]);
    if (!r.goals.empty()) {
      Adopt(std::move(r));
      triedNow_ = kNothingTried;
      wantAdvice_ = false;
      return;
    }
    if (fromGoal && current_ + 1 < Goals().size() && Goals()[current_ + 1].then) {
      ++current_;  // on to the block's next goal
      patience_ = 0;
      triedNow_ = kNothingTried;
      return;
    }
    if (triedNow_ != kNothingTried) tried_.insert(triedNow_);  // it started no scene of the story
    triedNow_ = kNothingTried;
    if (!fromAdvice) {
      wantAdvice_ = true;
    } else if (r.here >= 0) {
      // The advice here names the map and its ways out, not the goal.
      placeAdviceMaps_.insert(g_currentMap);
      wantAdvice_ = true;
    }
  }

  bool Done(const AdviceGoal& g) const {
    return std::ranges::any_of(done_, [&](const AdviceGoal& d) {
      return d.kind == g.kind && d.map == g.map && d.figure == g.figure;
    });
  }

  // The guidance from a reading: the last block read (from its last goal
  // that starts one on), or, where the blocks are labelled (an advice that
  // serves several floors), all of them from the first whose goals are not
  // done yet.
  void Adopt(AdviceReading r) {
    const bool labelled = std::ranges::any_of(r.goals, [](const AdviceGoal& g) { return g.option > 0; });
    if (!labelled) {
      size_t first = r.goals.size() - 1;
      while (first > 0 && r.goals[first].then) --first;
      if (r.ways.size() == r.goals.size()) r.ways.erase(r.ways.begin(), r.ways.begin() + static_cast<long>(first));
      r.goals.erase(r.goals.begin(), r.goals.begin() + static_cast<long>(first));
    }
    if (r.goals == guidance_.goals && r.ways == guidance_.ways) return;
    guidance_ = std::move(r);
    current_ = 0;
    patience_ = 0;
    tried_.clear();
    maps_.ForgetShut();  // the story moved on: a way shut before may be open
    if (labelled)
      while (current_ + 1 < Goals().size() && Done(Goals()[current_])) ++current_;
  }

  // --- The pause menu's advice ------------------------------------------------

  int StepReading() {
    const C_pauseMenu* menu = nullptr;
    for (const C_obj* o : g_liveObjectList)
      if (const auto* m = dynamic_cast<const C_pauseMenu*>(o); m != nullptr && m->lifeState == 1) menu = m;
    ++readingFrames_;
    switch (reading_) {
      case Reading::Opening:
        if (menu != nullptr && menu->state == PauseTopMenu) {
          reading_ = Reading::Choosing;
          readingFrames_ = 0;
        } else if (readingFrames_ > kMenuWaitFrames) {
          reading_ = Reading::None;  // the menu would not open here
        }
        return 0;
      case Reading::Choosing:
        if (menu == nullptr || readingFrames_ > kMenuWaitFrames) {
          reading_ = menu == nullptr ? Reading::None : Reading::Closing;
          return 0;
        }
        if (menu->state == PauseAdvice) {
          reading_ = Reading::Listening;
          return 0;
        }
        if (menu->state != PauseTopMenu) return Press(GameButton::Jump);
        return Press(menu->topCursor != EntryAdvice ? GameButton::Left : GameButton::Action);
      case Reading::Listening:
        if (menu != nullptr && menu->state == PauseAdvice) return 0;
        Digest(true);
        reading_ = Reading::Closing;
        readingFrames_ = 0;
        return 0;
      case Reading::Closing:
        if (g_updateMode != ModePauseMenu || readingFrames_ > kMenuWaitFrames * 4) {
          reading_ = Reading::None;
          return 0;
        }
        return menu != nullptr && menu->state == PauseTopMenu ? Press(GameButton::Pause) : Press(GameButton::Jump);
      case Reading::None:
        break;
    }
    return 0;
  }

  // --- Where to walk ----------------------------------------------------------

  // The labels and figure numbers in view on the field map shown (not while
  // one map hands over to the next), remembered.
  void Watch() {
    if (g_updateMode != ModePlay && g_updateMode != ModeEvent) return;
    const std::optional<LabelsInView> now = LabelsInViewNow();
    if (!now) return;
    sights_.See(g_currentMap, *now);
  }

  // The ways out of the map seen so far: the exit labels read that the legs
  // find a way through for.
  std::vector<int> WaysSeen() const {
    std::vector<int> ways = sights_.ExitsSeen(g_currentMap);
    std::erase_if(ways, [](int to) { return !ExitLeadsTo(to); });
    return ways;
  }

  void See() { maps_.Stand(g_currentMap, WaysSeen()); }

  void NextGoal() {
    patience_ = 0;
    if (!Goals().empty()) current_ = (current_ + 1) % Goals().size();
    wantAdvice_ = true;
  }

  // The maps of the ways from here on, in order, then the goal's.
  std::vector<int> WantedMaps() const {
    std::vector<int> maps;
    for (const AdviceWay& w : guidance_.ways) {
      bool past = w.from == g_currentMap;
      for (const AdviceWayStep& s : w.steps) {
        if (past) maps.push_back(s.map);
        past = past || s.map == g_currentMap;
      }
    }
    if (!Goals().empty()) maps.push_back(Goals()[current_].map);
    return maps;
  }

  // The way read for the goal walked to, where each goal has its own.
  const AdviceWay* OwnWay() const {
    return guidance_.ways.size() == Goals().size() && !Goals().empty() ? &guidance_.ways[current_] : nullptr;
  }

  const StoryGoal* Hand(StoryGoal goal) {
    handed_ = goal;
    if (goal.kind == StoryGoalKind::Enter) {
      maps_.Head(g_currentMap, goal.map);
    } else {
      maps_.Head(-1, -1);
    }
    return &handed_;
  }

  const StoryGoal* WalkGoal() {
    if (wantAdvice_ && placeAdviceMaps_.count(g_currentMap)) {  // off to a map whose advice tells the goal
      int best = -1;
      const int onWay = maps_.NextOnWay(g_currentMap, guidance_.ways, OwnWay());
      for (const int to : WaysSeen())
        if (!placeAdviceMaps_.count(to) && (best < 0 || to == onWay)) best = to;
      if (best < 0) best = maps_.Explore(g_currentMap);
      return best >= 0 ? Hand({0, best, StoryGoalKind::Enter}) : LookRoundOrOut();
    }
    // A thing to pick up that is no longer lying there: picked up, on to the next goal.
    while (!Goals().empty() && current_ + 1 < Goals().size() && Goals()[current_].kind == AdviceGoalKind::PickUp &&
           g_currentMap == Goals()[current_].map && !ThingLying()) {
      done_.push_back(Goals()[current_]);
      ++current_;
      patience_ = 0;
    }
    if (Goals().empty()) {  // nothing read yet that names a goal: look round
      const int next = maps_.Explore(g_currentMap);
      return next < 0 ? LookRoundOrOut() : Hand({0, next, StoryGoalKind::Enter});
    }
    const AdviceGoal& g = Goals()[current_];
    if (g_currentMap == g.map) return OnMap(g);
    return TowardGoal(g);
  }

  // Off the goal's map: the next map of the way, or the goal's, where its
  // label has been seen. Where the way's next label has not, it is looked for
  // toward the side the arrow names; an exit there whose label does not read
  // when the player stands at it, or once that side is looked round, is taken
  // for the arrow's (a label that never comes whole into view, a hole that
  // shows none). Else on over the exits seen.
  const StoryGoal* TowardGoal(const AdviceGoal& g) {
    const int next = maps_.NextToward(g_currentMap, g.map, guidance_.ways, OwnWay());
    const AdviceWayStep* step = maps_.StepOnWay(g_currentMap, guidance_.ways, OwnWay());
    if (step != nullptr && next != step->map && next != g.map &&
        !maps_.ShutOnWay(g_currentMap, guidance_.ways, OwnWay())) {
      const LookToward toward = step->side;
      const int unread = UnreadExitTo(sights_, toward, step->map);
      if (unread >= 0 && AdviceLookout::NearExit(unread)) return Hand({0, step->map, StoryGoalKind::Enter});
      if (const StoryGoal* look = LookRound(toward)) return look;
      if (unread >= 0) return Hand({0, step->map, StoryGoalKind::Enter});
    }
    return next >= 0 ? Hand({0, next, StoryGoalKind::Enter}) : LookRound(std::nullopt);
  }

  // With no way to go by: toward a doorway whose label has not been read,
  // and once each has been come near, out by one whose label never read.
  const StoryGoal* LookRoundOrOut() {
    if (const StoryGoal* look = LookRound(std::nullopt)) return look;
    const int unread = UnreadExit(sights_);
    return unread < 0 ? nullptr : Hand({0, ExitDestination(unread), StoryGoalKind::Enter});
  }

  // Toward a doorway of that side whose label has not been read (nullptr
  // once there is none).
  const StoryGoal* LookRound(LookToward toward) {
    const int exit = lookout_.ExitToLookAt(toward, sights_);
    return exit < 0 ? nullptr : Hand({0, ExitDestination(exit), StoryGoalKind::Enter});
  }

  // On the goal's map: the thing the sentence names, as the map shows it.
  const StoryGoal* OnMap(const AdviceGoal& g) {
    switch (g.kind) {
      case AdviceGoalKind::Talk:
      case AdviceGoalKind::Ride:
        if (const C_murabito* v = VillagerNamed(g)) return Hand({0, g.map, StoryGoalKind::Talk, v->villagerType});
        if (g.figure < 0) return Hand({0, g.map, StoryGoalKind::Enter});
        // Not seen yet: toward the villagers whose numbers have not shown
        // (walked to, not talked to), till one shows the number; round them
        // again while the goal lasts.
        if (const C_murabito* v = lookout_.VillagerToLookAt(sights_))
          return Hand({0, g.map, StoryGoalKind::Tile, 0, CellIndexOf(v->x, 32) + 1, CellIndexOf(v->z, 24) + 1});
        lookout_.Again();
        return Hand({0, g.map, StoryGoalKind::Enter});
      case AdviceGoalKind::PickUp:
        if (const C_evSikake* t = ThingLying()) return Hand({0, g.map, StoryGoalKind::PickUp, t->GimmickType});
        return Hand({0, g.map, StoryGoalKind::Enter});
      case AdviceGoalKind::PushBlocks:
        return Hand({0, g.map, StoryGoalKind::PushHome, kNumberedBlock});
      case AdviceGoalKind::Crane:
        return Hand({0, g.map, StoryGoalKind::Play});
      case AdviceGoalKind::Examine:
        return Spot(g.map, {kExamined});
      case AdviceGoalKind::GoInto:
        return Spot(g.map, {kInView, kOnEntry, kPastLine});
      case AdviceGoalKind::WalkAcross:
        return Spot(g.map, {kPastLine, kInView, kOnEntry});
      case AdviceGoalKind::GoTo:
        return Spot(g.map, {kOnEntry, kInView, kPastLine});
    }
    return nullptr;
  }

  // The villager a talk names: the one whose figure has shown the number on
  // this map (over its head, or on the green plates beside a figure drawn
  // from an enemy's cells); a member's figure, which the guidance names with
  // no number, by the name on its face.
  const C_murabito* VillagerNamed(const AdviceGoal& g) const {
    const int shown = g.figure >= 0 ? sights_.FigureShowing(g_currentMap, g.figure) : -1;
    for (const C_obj* o : g_liveObjectList) {
      const auto* v = dynamic_cast<const C_murabito*>(o);
      if (v == nullptr || v->lifeState != 1 || v->villagerType == kSavePointType) continue;
      if (g.figure < 0 ? Named(*v, g.name) : v->villagerType == shown)
        return v;
    }
    return nullptr;
  }

  // A figure with no number (a member's): the one whose face has the name.
  static bool Named(const C_murabito& v, const std::string& name) {
    for (const std::string& n : FaceNamesOf(v))
      if (NormalisedShownText(n) == name) return true;
    return false;
  }

  static const C_evSikake* ThingLying() {
    for (const C_obj* o : g_liveObjectList) {
      const auto* t = dynamic_cast<const C_evSikake*>(o);
      if (t != nullptr && t->lifeState == 1 && std::ranges::count(kThingsLying, t->GimmickType)) return t;
    }
    return nullptr;
  }

  // The first spot of the kinds, in the order given, that has not started a
  // scene yet, has not been tried in vain and may start one now (a spot that
  // leaves the screen is ready again, but one whose scene has played stays
  // shut); else stand on the map.
  const StoryGoal* Spot(int map, std::initializer_list<int> kinds) {
    for (const int kind : kinds) {
      for (int i = 0; i < g_eventTriggerCount && i < kTriggerCapacity; ++i) {
        const EventTrigger& t = g_eventTriggers[i];
        if (t.map != map || t.kind != kind || tried_.count(i) || !EventAllowedByStory(t.eventId)) continue;
        if (kind != kExamined && kind != kOnEntry && t.fired == 1) continue;
        handedTrigger_ = i;
        return Hand({0, map, StoryGoalKind::Trigger, t.eventId});
      }
    }
    handedTrigger_ = -1;
    return Hand({0, map, StoryGoalKind::Enter});
  }

  std::unique_ptr<PlayrunBot> walker_;
  AdviceReading guidance_;
  size_t current_ = 0;        // the goal walked to, of guidance_.goals
  StoryGoal handed_{};        // the goal handed to the walker this frame
  int handedTrigger_ = -1;    // the spot handed over, as an index of the trigger table
  int triedNow_ = kNothingTried;  // the spot or villager that started the scene running now
  bool started_ = false;          // that scene's start is seen
  bool startedGoal_ = false;      // and it started at the goal walked to
  std::vector<AdviceGoal> done_;  // goals whose scene has played
  std::set<int> tried_;  // spots (trigger indices) and villagers (kVillagerTried + type) that started nothing of the story
  struct WindowText {
    std::string done, page;  // the pages it has typed, and the one it shows
    long last = 0;           // when it last typed
    long first = 0;          // the order windows came in
  };
  std::map<const void*, WindowText> windows_;  // since the last quiet moment
  long looks_ = 0, windowsSeen_ = 0;
  std::set<int> placeAdviceMaps_;             // maps whose advice names the map, not the goal
  int lastScene_ = -1;                        // the map of the last story scene read
  AdviceMaps maps_;                           // the exits seen, the maps stood on
  AdviceSights sights_;                       // the labels and figure numbers seen on each map
  AdviceLookout lookout_;                     // the doorways and villagers of each map looked at
  bool wantAdvice_ = true, pressedLast_ = false;
  int quiet_ = 0, patience_ = 0, readingFrames_ = 0, lastAdvice_ = -(1 << 20);
  Reading reading_ = Reading::None;
};

const PlayrunBotRow kAdviceBot{
    "advice",
    "plays the story from the screen alone: reads the goal and the way from the scenes' last lines and "
    "the pause menu's advice, walks the exits by the labels it has seen (looking round the map for one not "
    "seen yet), talks to the figure that has shown the named number, presses Action "
    "at every line and answers questions by their sums or the map they name (with attack, guard, crane, "
    "rhythm for the battles and side games)",
    &MakePlayrunBot<AdviceBot>, PlayrunBotNoArgument};

}  // namespace
