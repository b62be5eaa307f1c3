// The advice bot: plays the story from what the screen shows. It reads every
// line the dialogue windows type; the last line of a scene, or else the pause
// menu's advice (いけんせつめい / ＩＫＥＮＳＥＴＵＭＥＩ, opened whenever a scene
// ends without naming the next goal), gives the goal and the way. It reads the
// floor's exit labels and the figures' numbers as the state log's labels
// field reports them in view, and remembers them for each map. It leaves a
// map only by an EXIT mat: the mat of the label that reads the way's next
// map (among several, the one at the way's rank), else, while that label has
// not come into view, it walks toward the mats whose labels it has not read
// on the side the way's arrow names. On the goal's map it walks to what the
// text names as the screen shows it: the figure that shows the named number
// (looking round the map where the screen has not shown, from the part the
// words name, till it shows), the thing lying there by its picture (looking
// round likewise), the far side of the map from where the party came in.
// Only what a frame showed counts as seen (screen_sight.h: on the screen, no
// wall drawn in front of it). Off the way it heads for a map of the way over
// the labels it has read, else for maps it has not been on. The route finder
// walks its legs over the room's cells; the exit, trigger, villager and
// gimmick tables choose nothing. It presses Action at every line, answers a
// question with the sum it asks or the choice that names a map of the way,
// and leaves battles and the side games to their own bots (attack, guard,
// crane, rhythm). It knows no table of the story's goals; where it still
// knows more than the screen showed, tools/README.md says.
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "actors/kikuo.h"
#include "actors/murabito.h"
#include "core/assets.h"
#include "core/event_ids.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/obj.h"
#include "core/scene.h"
#include "field/ev_sikake.h"
#include "field/map.h"
#include "screens/pause_menu.h"
#include "tools/guidance_check.h"
#include "tools/playrun.h"
#include "tools/playrun/bot_advice_lookout.h"
#include "tools/playrun/bot_advice_maps.h"
#include "tools/playrun/bot_advice_mats.h"
#include "tools/playrun/bot_advice_reading.h"
#include "tools/playrun/bot_advice_screen.h"
#include "tools/playrun/bot_advice_sights.h"
#include "tools/playrun/floor_labels.h"
#include "tools/playrun/route_planner.h"
#include "tools/playrun/route_walker.h"
#include "tools/playrun/screen_sight.h"

namespace {

constexpr int kPatienceFrames = 4800;  // play frames toward one goal before the next is tried
constexpr int kMenuWaitFrames = 90;    // frames the pause menu is given to open or close
constexpr int kEnterWaitFrames = 180;  // play frames on a map before its scene on entry counts as not coming
constexpr int kShutFrames = 900;       // play frames at a mat without getting through before it counts as shut
constexpr int kMatNearTiles = 2;       // tiles from a mat that count as standing at it
constexpr int kFarFrames = 1800;       // play frames toward a far place before it is given up
constexpr int kFarTries = 3;           // far places walked to before the map is left and come to again
constexpr int kNumberedBlock = 10;     // the blocks with numbers on them, for the legs that push them
constexpr int kFollowFrames = 120;     // frames a villager walked to is followed after it stops showing

// The pictures of things lying on the ground to pick up, as the sample's
// pictures draw them: {sheet, first cell, last cell}.
struct ThingPicture {
  Sheet sheet;
  int first, last;
};
constexpr ThingPicture kThingsLying[] = {
    {Sheet::MobEnemy2, 514, 514},    // what the wanderer lost
    {Sheet::ObjectSmall, 251, 251},  // what lies deep in the woods
    {Sheet::ObjectSmall, 273, 273},  // the white village's pick-up
    {Sheet::MobEnemy2, 72, 74},      // the ranch's walkers
    {Sheet::MobEnemy2, 548, 548},    // the fair's prizes
};

int Press(int gameButton) { return PlayrunButton(gameButton); }

// A mat of a map, as the bot keeps it: (map, x, z).
using MatKey = std::tuple<int, int, int>;
MatKey KeyOf(const WalkerMat& m) { return {g_currentMap, m.matX, m.matZ}; }

class AdviceBot : public PlayrunBot {
 public:
  AdviceBot() : walker_(MakeRouteWalker([this] { return WalkGoal(); })) {}

  int Buttons(int frame) override {
    Entered();
    Look();
    Watch();
    if (pressedLast_) {  // a press counts once: let go for a frame after each
      pressedLast_ = false;
      return 0;
    }
    if (const int answer = AnswerWindows(); answer != 0) return Pressed(answer);
    if (reading_ != Reading::None) return Pressed(StepReading());
    // The player has the controls: no scene runs (the game takes no input
    // then), no battle, no window.
    const bool playing = g_updateMode == ModePlay && g_eventId == kNoEvent && !g_inBattle &&
                         g_fieldPlayer.Get() != nullptr && DialoguesShown().empty();
    if (!playing) {
      quiet_ = 0;
      if (g_eventId != kNoEvent && !started_) {  // a scene or a talk begins: what started it
        started_ = true;
        startedGoal_ = !Goals().empty() && !handed_.mat && handed_.goal.map == Goals()[current_].map &&
                       g_currentMap == handed_.goal.map && StartedAtHanded();
      }
      return walker_->Buttons(frame);
    }
    started_ = false;
    // A scene counts as over once control is back, as the guidance check counts it.
    if (++quiet_ == kControlBackFrames) Digest(false);
    if (quiet_ < kControlBackFrames) return 0;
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
    // Looking round the goal's map for the first time on this visit takes as
    // long as the map is large.
    if (!Goals().empty() && !lookingRound_ && ++patience_ > kPatienceFrames) NextGoal();
    return walker_->Buttons(frame);
  }

 private:
  enum class Reading { None, Opening, Choosing, Listening, Closing };

  int Pressed(int buttons) {
    pressedLast_ = buttons != 0;
    return buttons;
  }

  const std::vector<AdviceGoal>& Goals() const { return guidance_.goals; }

  // Whether the scene starting now is the one the goal walked to starts: the
  // talk of the villager the player faces, where a talk is the goal (not an
  // enemy met on the way, say); else anything starting on the goal's map
  // (a spot's scene is told by the text it shows: Digest).
  bool StartedAtHanded() const {
    if (handed_.goal.kind != StoryGoalKind::Talk) return true;
    const auto* p = dynamic_cast<const C_kikuo*>(g_fieldPlayer.Get());
    const auto* v = p == nullptr ? nullptr : dynamic_cast<const C_murabito*>(p->objectInFront.Get());
    return v != nullptr && v->villagerType == handed_.goal.id;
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
      if (read.sceneSeen >= 0) lastScene_ = r.sceneSeen = read.sceneSeen;
      if (!read.goals.empty()) {
        const int scene = r.sceneSeen;
        r = std::move(read);
        r.sceneSeen = scene;
      }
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

  // Goals whose scene starts at a spot of the map, told by the text it shows.
  static bool AtASpot(AdviceGoalKind kind) {
    return kind == AdviceGoalKind::Examine || kind == AdviceGoalKind::GoInto ||
           kind == AdviceGoalKind::WalkAcross || kind == AdviceGoalKind::GoTo;
  }

  // The lines read since the last quiet moment: the goals they name become
  // the guidance; where they name none, a scene the goal started (a spot's:
  // one whose lines say it is a scene on the goal's map) moves on to the
  // next goal of the same block, and any other lines (a villager's talk, a
  // sign, a scene that names nothing) send the bot to the advice, unless
  // they were the advice.
  void Digest(bool fromAdvice) {
    bool fromGoal = startedGoal_;
    startedGoal_ = false;
    if (windows_.empty()) return;
    // A map's location advice may go on with parts for several moments of
    // the story: only the one current after the last scene read counts.
    const AdviceReading read = ReadWindows();
    // A spot's scene is told by its lines, whatever the bot walked to (a
    // line crossed on the way in): a scene on the goal's map.
    if (!Goals().empty() && AtASpot(Goals()[current_].kind)) fromGoal = read.sceneSeen == Goals()[current_].map;
    for (const AdviceGoal& g : Goals())
      if (AtASpot(g.kind) && g.map == read.sceneSeen && !Done(g)) done_.push_back(g);
    AdviceReading r = CurrentParts(read, lastScene_);
    if (fromGoal && !Goals().empty() && !Done(Goals()[current_])) done_.push_back(Goals()[current_]);
    if (!r.goals.empty()) {
      Adopt(std::move(r));
      wantAdvice_ = false;
      return;
    }
    if (fromGoal && current_ + 1 < Goals().size() && Goals()[current_ + 1].then) {
      ++current_;  // on to the block's next goal
      patience_ = 0;
      return;
    }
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
    r.sceneSeen = -1;
    guidance_ = std::move(r);
    current_ = 0;
    patience_ = 0;
    maps_.ForgetShut();  // the story moved on: a way shut before may be open
    shutMats_.clear();
    ForgetFar();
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

  // --- What the screen shows --------------------------------------------------

  // The labels and figure numbers in view on the field map shown (not while
  // one map hands over to the next), remembered; the places whose floor the
  // screen shows, and the things lying about that show.
  void Watch() {
    ++watches_;
    inSight_.clear();
    if (g_fieldPlayer.Get() != nullptr && g_currentMap == hereMap_)
      atMat_ = handed_.mat && std::get<0>(matKey_) == g_currentMap && AtMat(*handed_.mat);
    if (g_updateMode != ModePlay && g_updateMode != ModeEvent) return;
    const std::optional<LabelsInView> now = LabelsInViewNow();
    if (!now) return;
    sights_.See(g_currentMap, *now);
    inSight_ = now->figures;
    lookout_.Look();
    const C_chara* p = g_fieldPlayer.Get();
    things_.See(ThingsShown(), [](const PictureArea& a) { return OnScreen(a) && !CoveredByBlocks(a); },
                CellIndexOf(p->x, 32) + 1, CellIndexOf(p->z, 24) + 1);
  }

  // The ways out of the map read so far: the maps its exit labels read (not
  // its own number).
  std::vector<int> WaysSeen() const {
    std::vector<int> ways = sights_.ExitsSeen(g_currentMap);
    std::erase(ways, g_currentMap);
    return ways;
  }

  // A map entered anew (before anything is handed over on it): where the
  // party comes in is to be seen, and a mat taken whose label never read
  // is not taken again as one not read: it is known by the map it led to.
  void Entered() {
    if (g_currentMap == hereMap_ && g_sceneEntryCount == hereEntry_) return;
    if (handed_.mat && handed_.goal.map < 0 && atMat_) {
      unreadTaken_.insert(matKey_);
      if (g_currentMap != std::get<0>(matKey_)) sights_.Led(std::get<0>(matKey_), *handed_.mat, g_currentMap);
    }
    hereMap_ = g_currentMap;
    hereEntry_ = g_sceneEntryCount;
    framesHere_ = 0;
    arrival_.reset();
    ForgetFar();
    matFrames_ = 0;
    lookout_.Entered();
    things_.Clear();
  }

  // A quiet frame of play: the map and what was read on it; where the party
  // came in on a map entered anew; how long it has stood at the mat it heads
  // for.
  void See() {
    ++framesHere_;
    if (!arrival_) {
      const C_chara* p = g_fieldPlayer.Get();
      RoutePlace here;
      if (p != nullptr && RoutePlaceUnder(p->x, p->y + p->halfY, p->z, &here)) arrival_ = here;
    }
    maps_.Stand(g_currentMap, WaysSeen());
    // At the mat handed over long without getting through: that doorway is
    // shut now (or leads nowhere the party may go). Whether the player stands
    // at it, Watch has seen this frame.
    if (atMat_ && ++matFrames_ > kShutFrames) {
      shutMats_.insert(matKey_);
      matFrames_ = 0;
    }
  }

  // Whether the player stands at the mat: a few tiles off at most, and on
  // about its floor (not under it at the foot of a tower).
  static bool AtMat(const WalkerMat& m) {
    constexpr int kRowsOff = 4;
    const C_chara* p = g_fieldPlayer.Get();
    if (p == nullptr) return false;
    const int feetRow = static_cast<int>(std::floor((p->y + p->halfY) / 16));
    return std::max(std::abs(CellIndexOf(p->x, 32) + 1 - m.matX), std::abs(CellIndexOf(p->z, 24) + 1 - m.matZ)) <=
               kMatNearTiles &&
           std::abs(feetRow - m.row) <= kRowsOff;
  }

  void NextGoal() {
    patience_ = 0;
    if (!Goals().empty()) current_ = (current_ + 1) % Goals().size();
    wantAdvice_ = true;
    ForgetFar();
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

  // --- Where to walk ----------------------------------------------------------

  // A goal on the map now for the walker.
  const WalkerGoal* Hand(StoryGoal goal) {
    handed_ = {goal, std::nullopt};
    maps_.Head(-1, -1);
    return &handed_;
  }

  // Out by a mat, toward map `to` (-1: a mat whose label it has not read).
  const WalkerGoal* HandMat(const WalkerMat& mat, int to) {
    if (!handed_.mat || KeyOf(mat) != matKey_) matFrames_ = 0;
    matKey_ = KeyOf(mat);
    handed_ = {{0, to, StoryGoalKind::Enter}, mat};
    maps_.Head(to < 0 ? -1 : g_currentMap, to);
    return &handed_;
  }

  // Out by the mat of a label read that reads `to`: where the way's step
  // names that map, by the step's rank.
  const WalkerGoal* LeaveFor(int to, const AdviceWayStep* step) {
    const C_chara* p = g_fieldPlayer.Get();
    if (p == nullptr) return nullptr;
    StandingAt at{g_currentMap, CellIndexOf(p->x, 32) + 1, CellIndexOf(p->z, 24) + 1};
    if (arrival_) at.arrivalX = arrival_->x + 1, at.arrivalZ = arrival_->z + 1;
    const std::optional<SeenLabel> label = LabelForStep(sights_.LabelsSeen(g_currentMap), to, step, at, [this](const SeenLabel& l) {
      return shutMats_.count(KeyOf(l.Mat())) != 0;
    });
    return label ? HandMat(label->Mat(), to) : nullptr;
  }

  // The mat with no label read handed over last, where it is on the map
  // now and still reads none.
  std::optional<RoomMat> UnreadMatHandedBefore() const {
    if (!handed_.mat || handed_.goal.map >= 0 || std::get<0>(matKey_) != g_currentMap) return std::nullopt;
    for (const RoomMat& m : RoomMats())
      if (KeyOf(m.Mat()) == matKey_ && !MatRead(sights_, m) && !PassOverUnread(m)) return m;
    return std::nullopt;
  }

  bool PassOverUnread(const RoomMat& m) const {
    const MatKey key = KeyOf(m.Mat());
    return unreadTaken_.count(key) != 0 || shutMats_.count(key) != 0;
  }

  const WalkerGoal* WalkGoal() {
    lookingRound_ = false;
    if (wantAdvice_ && placeAdviceMaps_.count(g_currentMap)) {  // off to a map whose advice tells the goal
      int best = -1;
      const int onWay = maps_.NextOnWay(g_currentMap, guidance_.ways, OwnWay());
      for (const int to : WaysSeen())
        if (!placeAdviceMaps_.count(to) && (best < 0 || to == onWay)) best = to;
      if (best < 0) best = maps_.Explore(g_currentMap);
      if (const WalkerGoal* out = best >= 0 ? LeaveFor(best, nullptr) : nullptr) return out;
      return LookRoundOrOut();
    }
    // A thing to pick up that is no longer lying there (taken, or not to be
    // seen anywhere on the map): on to the next goal.
    while (!Goals().empty() && current_ + 1 < Goals().size() && Goals()[current_].kind == AdviceGoalKind::PickUp &&
           g_currentMap == Goals()[current_].map && ThingSeenHere() == nullptr &&
           (things_.Taken() || lookout_.LookedRound())) {
      done_.push_back(Goals()[current_]);
      ++current_;
      patience_ = 0;
    }
    if (Goals().empty()) {  // nothing read yet that names a goal: look round
      const int next = maps_.Explore(g_currentMap);
      if (const WalkerGoal* out = next >= 0 ? LeaveFor(next, nullptr) : nullptr) return out;
      return LookRoundOrOut();
    }
    const AdviceGoal& g = Goals()[current_];
    if (g_currentMap == g.map) return OnMap(g);
    return TowardGoal(g);
  }

  // Off the goal's map: out by the mat of the way's next map, or of the
  // goal's, where its label has been read. Where the way's next label has
  // not, it is looked for toward the side the arrow names; a mat there whose
  // label does not read when the player stands at it, or once that side is
  // looked round, is taken for the arrow's (a label that never comes whole
  // into view). Else on over the labels read.
  const WalkerGoal* TowardGoal(const AdviceGoal& g) {
    const int next = maps_.NextToward(g_currentMap, g.map, guidance_.ways, OwnWay());
    const AdviceWayStep* step = maps_.StepOnWay(g_currentMap, guidance_.ways, OwnWay());
    if (step != nullptr && next != step->map && next != g.map &&
        !maps_.ShutOnWay(g_currentMap, guidance_.ways, OwnWay())) {
      const LookToward toward = step->side;
      std::optional<RoomMat> unread = UnreadMat(sights_, toward, [this](const RoomMat& m) { return PassOverUnread(m); });
      // The mat with no label read headed for already stays the one, from whichever side.
      if (const std::optional<RoomMat> before = UnreadMatHandedBefore()) unread = before;
      if (unread && AdviceLookout::Near(*unread)) return HandMat(unread->Mat(), -1);
      if (const WalkerGoal* look = LookRound(toward)) return look;
      if (unread) return HandMat(unread->Mat(), -1);
    }
    if (next >= 0)
      if (const WalkerGoal* out = LeaveFor(next, step != nullptr && step->map == next ? step : nullptr)) return out;
    return LookRound(std::nullopt);
  }

  // With no way to go by: toward a mat whose label has not been read, and
  // once each has been come near, out by one whose label never read.
  const WalkerGoal* LookRoundOrOut() {
    if (const WalkerGoal* look = LookRound(std::nullopt)) return look;
    const std::optional<RoomMat> unread =
        UnreadMat(sights_, std::nullopt, [this](const RoomMat& m) { return PassOverUnread(m); });
    return unread ? HandMat(unread->Mat(), -1) : nullptr;
  }

  // Toward a mat toward that side whose label has not been read, as if to
  // take it, till its label reads (nullptr once there is none).
  const WalkerGoal* LookRound(LookToward toward) {
    const std::optional<RoomMat> mat = lookout_.MatToLookAt(toward, sights_);
    return mat ? HandMat(mat->Mat(), -1) : nullptr;
  }

  // On the goal's map: the thing the sentence names, as the map shows it.
  const WalkerGoal* OnMap(const AdviceGoal& g) {
    switch (g.kind) {
      case AdviceGoalKind::Talk:
      case AdviceGoalKind::Ride: {
        if (const C_murabito* v = VillagerNamed(g)) return Hand({0, g.map, StoryGoalKind::Talk, v->villagerType});
        // Seen on the map before: back where it stood, till it shows again
        // or the player stands there and it does not.
        if (const auto at = g.figure >= 0 ? sights_.FigureSeenAt(g.map, g.figure) : std::nullopt) {
          const C_chara* p = g_fieldPlayer.Get();
          if (p == nullptr || std::max(std::abs(CellIndexOf(p->x, 32) + 1 - at->first),
                                       std::abs(CellIndexOf(p->z, 24) + 1 - at->second)) > kMatNearTiles)
            return Hand({0, g.map, StoryGoalKind::Tile, 0, at->first, at->second});
          sights_.FigureGone(g.map, g.figure);
        }
        // Not seen yet: round the map where the screen has not shown, from
        // the part of the map the words name, till the number shows; round
        // it again while the goal lasts.
        if (const std::optional<RoutePlace> place = lookout_.PlaceToLookAt(PlaceOnMap(g.place)))
          return LookAt(g, *place);
        lookout_.Again();
        return Hand({0, g.map, StoryGoalKind::Enter});
      }
      case AdviceGoalKind::PickUp:
        if (const ThingSeen* t = ThingSeenHere()) return Hand({0, g.map, StoryGoalKind::Tile, 0, t->tileX, t->tileZ});
        if (const std::optional<RoutePlace> place = lookout_.PlaceToLookAt()) return LookAt(g, *place);
        // Nothing to pick up anywhere the screen has shown (a thing may show
        // only once the map is come to anew): out and in again.
        if (framesHere_ >= kEnterWaitFrames)
          if (const WalkerGoal* out = OutAndBack()) return out;
        return Hand({0, g.map, StoryGoalKind::Enter});
      case AdviceGoalKind::PushBlocks:
        return Hand({0, g.map, StoryGoalKind::PushHome, kNumberedBlock});
      case AdviceGoalKind::Crane:
        return Hand({0, g.map, StoryGoalKind::Play});
      case AdviceGoalKind::Examine:
      case AdviceGoalKind::GoInto:
      case AdviceGoalKind::WalkAcross:
      case AdviceGoalKind::GoTo:
        return Spot(g);
    }
    return nullptr;
  }

  // Toward a place of the goal's map whose floor has not shown yet.
  const WalkerGoal* LookAt(const AdviceGoal& g, const RoutePlace& place) {
    lookingRound_ = lookout_.Rounds() == 0;
    return Hand({0, g.map, StoryGoalKind::Tile, 0, place.x + 1, place.z + 1});
  }

  // The villager a talk names: the one whose figure shows the number now
  // (over its head, or on the green plates beside a figure drawn from an
  // enemy's cells), or showed it a moment ago (a wall or the screen's edge
  // hides it as the player walks up). The legs know it by its villager type,
  // which tells it from the others.
  const C_murabito* VillagerNamed(const AdviceGoal& g) {
    int type = -1;
    for (const FigureInView& f : inSight_)
      if (g.figure >= 0 && f.number == g.figure) type = f.villagerType;
    if (type >= 0) {
      follow_ = {g_currentMap, g.figure, type, watches_};
    } else if (g.figure >= 0 && follow_.map == g_currentMap && follow_.number == g.figure &&
               watches_ - follow_.seen <= kFollowFrames) {
      type = follow_.type;
    }
    for (const C_obj* o : g_liveObjectList) {
      const auto* v = dynamic_cast<const C_murabito*>(o);
      if (v == nullptr || v->lifeState != 1 || v->villagerType == kSavePointType) continue;
      if (type >= 0 && v->villagerType == type) return v;
    }
    return nullptr;
  }

  // The things on the field that show now drawn as things to pick up.
  static std::vector<ThingSeen> ThingsShown() {
    std::vector<ThingSeen> out;
    for (const C_obj* obj : g_liveObjectList) {
      const auto* o = dynamic_cast<const C_evSikake*>(obj);
      if (o == nullptr || o->lifeState != 1 || !ThingShown(*o)) continue;
      const bool drawn = std::ranges::any_of(kThingsLying, [&](const ThingPicture& t) {
        for (int cell = t.first; cell <= t.last; ++cell)
          if (o->image == SheetCell(t.sheet, cell)) return true;
        return false;
      });
      if (drawn) out.push_back({CellIndexOf(o->x, 32) + 1, CellIndexOf(o->z, 24) + 1, MiddleOf(*o)});
    }
    return out;
  }

  // The thing seen lying on the map on this visit nearest the player.
  const ThingSeen* ThingSeenHere() const {
    const C_chara* p = g_fieldPlayer.Get();
    return p == nullptr ? nullptr : things_.Nearest(CellIndexOf(p->x, 32) + 1, CellIndexOf(p->z, 24) + 1);
  }

  // A scene that starts on entering the map, at a spot coming into view or
  // past a line across it: standing on the map a while (a scene on entry),
  // then across to the places farthest from where the party came in, and
  // with nothing started after a few, out by a mat read and in again.
  const WalkerGoal* Spot(const AdviceGoal& g) {
    if (g.kind == AdviceGoalKind::GoTo && framesHere_ < kEnterWaitFrames) return Hand({0, g.map, StoryGoalKind::Enter});
    if (farTried_.size() >= kFarTries)
      if (const WalkerGoal* out = OutAndBack()) return out;
    const std::optional<RoutePlace> far = FarPlace();
    if (!far) return Hand({0, g.map, StoryGoalKind::Enter});
    return Hand({0, g.map, StoryGoalKind::Tile, 0, far->x + 1, far->z + 1});
  }

  // Out of the goal's map by a mat read, to come to it again (the way back
  // is read on the map next door).
  const WalkerGoal* OutAndBack() {
    const int out = maps_.Explore(g_currentMap);
    return out >= 0 ? LeaveFor(out, nullptr) : nullptr;
  }

  // The place to walk to across the map: the one the body reaches farthest
  // from where the party came in and from the places walked to before; the
  // next once the player stands there or has taken too long.
  std::optional<RoutePlace> FarPlace() {
    const C_chara* p = g_fieldPlayer.Get();
    if (far_ && p != nullptr &&
        ((std::abs(CellIndexOf(p->x, 32) - far_->x) <= 1 && std::abs(CellIndexOf(p->z, 24) - far_->z) <= 1) ||
         ++farFrames_ > kFarFrames)) {
      farTried_.push_back(*far_);
      far_.reset();
    }
    if (far_ || !arrival_) return far_;
    std::vector<RoutePlace> from{*arrival_};
    from.insert(from.end(), farTried_.begin(), farTried_.end());
    double farthest = -1;
    for (const RoutePlace& place : ReachablePlaces(*arrival_)) {
      double d = 1e18;
      for (const RoutePlace& f : from) d = std::min(d, std::hypot((place.x - f.x) * 32.0, (place.z - f.z) * 24.0));
      if (d > farthest) farthest = d, far_ = place;
    }
    farFrames_ = 0;
    return far_;
  }

  void ForgetFar() {
    far_.reset();
    farTried_.clear();
  }

  std::unique_ptr<PlayrunBot> walker_;
  AdviceReading guidance_;
  size_t current_ = 0;        // the goal walked to, of guidance_.goals
  WalkerGoal handed_{};       // the goal handed to the walker this frame
  bool started_ = false;          // the start of the scene running now is seen
  bool startedGoal_ = false;      // and it started at the goal walked to
  std::vector<AdviceGoal> done_;  // goals whose scene has played
  struct WindowText {
    std::string done, page;  // the pages it has typed, and the one it shows
    long last = 0;           // when it last typed
    long first = 0;          // the order windows came in
  };
  std::map<const void*, WindowText> windows_;  // since the last quiet moment
  long looks_ = 0, windowsSeen_ = 0;
  std::set<int> placeAdviceMaps_;             // maps whose advice names the map, not the goal
  int lastScene_ = -1;                        // the map of the last story scene read
  AdviceMaps maps_;                           // the exits read, the maps stood on
  AdviceSights sights_;                       // the labels and figure numbers seen on each map
  AdviceLookout lookout_;                     // the mats and places of each map looked at
  ThingsSeen things_;                         // the things lying about seen on this visit
  std::vector<FigureInView> inSight_;         // the figures that show now
  struct Follow {
    int map = -1, number = -1, type = -1;
    long seen = 0;  // the watch it showed last
  } follow_;                                  // the villager walked to, by the number it showed
  long watches_ = 0;
  MatKey matKey_{-1, 0, 0};                   // the mat handed over last
  int matFrames_ = 0;                         // play frames at it since
  bool atMat_ = false;                        // the player stood at it when last seen on its map
  std::set<MatKey> shutMats_;                 // mats that did not let the party through, since the guidance came
  std::set<MatKey> unreadTaken_;              // mats with no label read that have been taken
  int hereMap_ = -1, hereEntry_ = -1, framesHere_ = 0;  // the map entered last, and play frames on it
  std::optional<RoutePlace> arrival_;         // where the party came in there
  std::optional<RoutePlace> far_;             // the far place walked to
  std::vector<RoutePlace> farTried_;          // and those walked to before, since the map was entered
  int farFrames_ = 0;
  bool wantAdvice_ = true, pressedLast_ = false;
  bool lookingRound_ = false;  // round the goal's map the first time on this visit
  int quiet_ = 0, patience_ = 0, readingFrames_ = 0, lastAdvice_ = -(1 << 20);
  Reading reading_ = Reading::None;
};

const PlayrunBotRow kAdviceBot{
    "advice",
    "plays the story from the screen: reads the goal and the way from the scenes' last lines and the pause "
    "menu's advice, the exit labels and the figures' numbers from the labels field; leaves a map by the EXIT "
    "mat whose label reads the way's next map (by the way's rank among several, looking round the side the "
    "arrow names for one not read yet), talks to the figure that shows the named number and picks up what "
    "is drawn as a thing lying there (looking round the map till the screen shows them), walks across the "
    "map from where it came in for a scene at a spot; "
    "presses Action at every line and answers questions by their sums or the map they name (with attack, "
    "guard, crane, rhythm for the battles and side games)",
    &MakePlayrunBot<AdviceBot>, PlayrunBotNoArgument};

}  // namespace
