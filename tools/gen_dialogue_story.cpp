#include "tools/gen_dialogue_story.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <stdexcept>
#include <tuple>
// GCC 12 warns falsely inside its own <regex> at -O1 with the sanitizers.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <regex>
#pragma GCC diagnostic pop

#include "actors/kikuo.h"
#include "actors/murabito_types.h"
#include "core/chapters.h"
#include "core/event_flags.h"
#include "core/event_triggers.h"
#include "core/exit_table.h"
#include "core/game_state.h"
#include "field/map_info.h"
#include "screens/pause_menu.h"
#include "tools/gen_field_art.h"
#include "tools/gen_portraits_roster.h"

namespace {

bool Valid(int map) { return map >= 0 && map < kMapCount; }

// While it lives, the story stands at `progress` with no flag raised (the
// gates as the story leaves them there; a negative progress keeps the story
// as it is); then it is as it was.
struct StoryAt {
  explicit StoryAt(int progress)
      : savedProgress(g_storyProgress), savedFlags(std::begin(g_eventFlags), std::end(g_eventFlags)) {
    if (progress >= 0) {
      g_storyProgress = progress;
      std::fill(std::begin(g_eventFlags), std::end(g_eventFlags), 0);
    }
  }
  ~StoryAt() {
    g_storyProgress = savedProgress;
    std::copy(savedFlags.begin(), savedFlags.end(), std::begin(g_eventFlags));
  }
  StoryAt(const StoryAt&) = delete;
  StoryAt& operator=(const StoryAt&) = delete;

  int savedProgress;
  std::vector<int> savedFlags;
};

// Whether the party can go out by the exit row as the story stands now.
bool ExitTaken(const ExitRow& r) {
  return r.destinationExit >= 0 && r.destinationExit < kExitSlots && ExitAllowedByStory(r.map, r.exit);
}

}  // namespace

// The rows of the exit table by the map they stand on.
const std::vector<std::vector<int>>& ExitRowsByMap() {
  static const std::vector<std::vector<int>> rows = [] {
    std::vector<std::vector<int>> out(kMapCount);
    for (int i = 0; i < kWorldExitRowCount; ++i)
      if (Valid(kWorldExitRows[i].map)) out[kWorldExitRows[i].map].push_back(i);
    return out;
  }();
  return rows;
}

std::vector<ExitStep> RouteBetween(int from, int to, int progress) {
  if (from == to || !Valid(from) || !Valid(to)) return {};
  static std::map<std::tuple<int, int, int>, std::vector<ExitStep>> known;
  if (const auto it = known.find({from, to, progress}); it != known.end()) return it->second;
  std::vector<int> via(kMapCount, -2);  // the exit row that first reached the map
  {
    const StoryAt story(progress);
    std::deque<int> open{from};
    via[from] = -1;
    while (!open.empty() && via[to] == -2) {
      const int map = open.front();
      open.pop_front();
      for (int i : ExitRowsByMap()[map]) {
        const ExitRow& r = kWorldExitRows[i];
        if (!Valid(r.destinationMap) || via[r.destinationMap] != -2) continue;
        if (progress >= 0 && !ExitTaken(r)) continue;
        via[r.destinationMap] = i;
        open.push_back(r.destinationMap);
      }
    }
  }
  std::vector<ExitStep>& route = known[{from, to, progress}];
  if (via[to] == -2) return route;
  std::vector<const ExitRow*> rows;
  for (int map = to; via[map] >= 0; map = kWorldExitRows[via[map]].map) rows.push_back(&kWorldExitRows[via[map]]);
  std::reverse(rows.begin(), rows.end());
  // Each exit's doorway, and where it brings the party in: the next count
  // starts there. Where several doorways lead on and no count tells them
  // apart, the party may come in at either, and the next exit has no count.
  const ExitRow* cameIn = nullptr;
  for (const ExitRow* r : rows) {
    ExitStep step{r->map, r->facingKind, r->destinationMap};
    const std::vector<const ExitRow*> doors = DoorsTo(r->map, r->facingKind, r->destinationMap, progress);
    const ExitRow* door = nullptr;
    const std::vector<const ExitLabel*> side = SideLabels(r->map, r->facingKind, cameIn);
    if (cameIn != nullptr && r->facingKind <= 6 && side.size() >= 2) {
      // The door whose label lies nearest to where the party came in, and
      // the labels of the side from there to it.
      const double at = AlongSide(*cameIn, r->facingKind);
      double nearest = 0;
      for (const ExitRow* d : doors) {
        const ExitLabel* label = LabelOfExit(*d);
        if (label == nullptr) continue;
        const double along = AlongSide(*label, r->facingKind) - at;
        if (door == nullptr || std::abs(along) < std::abs(nearest)) door = d, nearest = along;
      }
      if (door != nullptr) {
        step.direction = nearest >= 0 ? 1 : -1;
        for (const ExitLabel* l : side) {
          const double along = AlongSide(*l, r->facingKind) - at;
          if ((along >= 0) == (nearest >= 0) && std::abs(along) <= std::abs(nearest)) ++step.count;
        }
      }
    }
    if (door == nullptr && !doors.empty() &&
        std::all_of(doors.begin(), doors.end(), [&](const ExitRow* d) { return d->destinationExit == doors[0]->destinationExit; }))
      door = doors[0];
    cameIn = door != nullptr ? ArrivalOf(*door) : nullptr;
    route.push_back(step);
  }
  return route;
}

std::vector<const ExitRow*> DoorsTo(int map, int facingKind, int to, int progress) {
  const StoryAt story(progress);
  const auto hole = [](int kind) { return kind >= 8 && kind <= 11; };
  std::vector<const ExitRow*> doors;
  if (Valid(map))
    for (int i : ExitRowsByMap()[map]) {
      const ExitRow& r = kWorldExitRows[i];
      if (r.destinationMap != to || (r.facingKind != facingKind && !(hole(r.facingKind) && hole(facingKind)))) continue;
      if (progress < 0 || ExitTaken(r)) doors.push_back(&r);
    }
  return doors;
}

const ExitRow* ArrivalOf(const ExitRow& door) {
  if (!Valid(door.destinationMap)) return nullptr;
  for (int i : ExitRowsByMap()[door.destinationMap])
    if (kWorldExitRows[i].exit == door.destinationExit) return &kWorldExitRows[i];
  return nullptr;
}

const StoryGoal* GoalOfEvent(int eventId) {
  const std::vector<int> types = VillagerTypesOfEvent(eventId);
  for (const StoryGoal& g : StoryGoals()) {
    if (g.kind == StoryGoalKind::Trigger && g.id == eventId) return &g;
    if (g.kind == StoryGoalKind::Talk && std::find(types.begin(), types.end(), g.id) != types.end()) return &g;
  }
  return nullptr;
}

const StoryGoal* GoalOfVillagerType(int type) {
  for (const StoryGoal& g : StoryGoals())
    if (g.kind == StoryGoalKind::Talk && g.id == type) return &g;
  return nullptr;
}

const StoryGoal* GoalFrom(int progress) {
  for (const StoryGoal& g : StoryGoals())
    if (g.progress >= progress) return &g;
  return nullptr;
}

const StoryGoal* GoalAfter(int progress) { return GoalFrom(progress + 1); }

std::vector<int> VillagerTypesOfEvent(int eventId) {
  std::vector<int> types;
  if (eventId <= 1) return types;  // event 1 is every villager's ordinary talk
  for (const VillagerTypeRow& row : VillagerTypeRows())
    if (EventNumber(row.event) == eventId) types.push_back(row.type);
  return types;
}

namespace {

// A villager type's figure: its sheet and first cell.
bool FigureOf(int type, Sheet& sheet, int& cell) {
  if (type < 0) return false;
  const VillagerTypeRow& row = VillagerTypeFor(type);
  if (row.type != type) return false;
  sheet = row.kind == SpriteCustom ? row.sheet : Sheet::Villager;
  cell = row.kind == SpriteCustom ? row.images[0] : row.base;
  return true;
}

}  // namespace

int PortraitOfVillagerType(int type) {
  Sheet sheet;
  int cell;
  if (!FigureOf(type, sheet, cell)) return -1;
  for (const PartyFigure& p : kPartyFigures)
    if (p.sheet == sheet && p.figure == cell) return p.cell;
  for (const PortraitRow& row : kPortraitRoster)
    if (row.cell >= 4 && row.sheet == sheet && row.figure == cell) return row.cell;
  return -1;
}

bool FigureWearsNumber(int type) {
  Sheet sheet;
  int cell;
  return FigureOf(type, sheet, cell) && FigureLabel(sheet, cell) >= 0;
}

int FigureOfVillagerType(int type) {
  Sheet sheet;
  int cell;
  if (!FigureOf(type, sheet, cell)) return -1;
  const int shown = FigureLabel(sheet, cell);
  return shown >= 0 ? shown : cell;
}

AdviceFacts ReadAdvice() {
  AdviceFacts facts;
  const int savedMap = g_currentMap, savedProgress = g_storyProgress;
  int savedFlags[4] = {g_eventFlags[kFlagSavePointsReached], g_eventFlags[kFlagIronBarsOpen], g_eventFlags[kFlagQuizProgress], g_eventFlags[kFlagAreaReached]};
  // The flags the advice reads, at the values its rows compare with.
  struct Flags {
    int f0, f12, f22, f60;
  };
  const Flags kFlagSets[] = {{0, 0, 0, 0}, {3, 1, 1, 17}, {7, 0, 0, 0}, {9, 0, 0, 0}, {12, 0, 0, 0}};
  const double kXs[] = {0, 700, 1500, 2800};
  const double kYs[] = {0, 100, 200};
  const double kZs[] = {0, 200};
  // Hears the advice at one place; the key spoken first ("" for none).
  const auto hear = [&](int p, double x, double y, double z) {
    const std::vector<AdviceLine> lines = ChooseAdvice(x, y, z);
    if (lines.empty()) return std::string();
    facts.leading.insert(lines.front().key);
    for (const AdviceLine& line : lines) {
      const std::string key = line.key;
      if (key.starts_with("IKS")) {
        std::vector<int>& at = facts.progressOfKey[key];
        if (std::find(at.begin(), at.end(), p) == at.end()) at.push_back(p);
      } else {
        facts.mapOfKey.try_emplace(key, g_currentMap);
      }
    }
    return std::string(lines.front().key);
  };
  // Progress advice: every progress value on every map, with the flags the
  // rows read and the two sides of x the train's row tells apart.
  for (int p = 0; p <= 820; p += 10) {
    g_storyProgress = p;
    for (int map = 0; map < kMapCount; ++map) {
      g_currentMap = map;
      for (const Flags& f : kFlagSets) {
        g_eventFlags[kFlagSavePointsReached] = f.f0;
        g_eventFlags[kFlagIronBarsOpen] = f.f12;
        g_eventFlags[kFlagQuizProgress] = f.f22;
        g_eventFlags[kFlagAreaReached] = f.f60;
        hear(p, 0, 0, 0);
      }
      hear(p, 700, 0, 0);
    }
  }
  // Location advice: the progress values and places its rows tell apart.
  g_eventFlags[kFlagSavePointsReached] = g_eventFlags[kFlagIronBarsOpen] = g_eventFlags[kFlagQuizProgress] = g_eventFlags[kFlagAreaReached] = 0;
  for (int p : {0, 120, 280, 290, 310, 330, 420, 660, 680, 690, 700, 710, 810}) {
    g_storyProgress = p;
    for (int map = 0; map < kMapCount; ++map) {
      g_currentMap = map;
      for (double x : kXs)
        for (double y : kYs)
          for (double z : kZs) hear(p, x, y, z);
    }
  }
  // Where the party stands at each progress value: the advice it hears
  // there, at every place of the map and with every flag set.
  for (int p = 0; p <= 820; p += 10) {
    if (GoalFrom(p) == nullptr) continue;
    g_storyProgress = p;
    g_currentMap = StandingMap(p);
    for (const Flags& f : kFlagSets) {
      g_eventFlags[kFlagSavePointsReached] = f.f0;
      g_eventFlags[kFlagIronBarsOpen] = f.f12;
      g_eventFlags[kFlagQuizProgress] = f.f22;
      g_eventFlags[kFlagAreaReached] = f.f60;
      for (double x : kXs)
        for (double y : kYs)
          for (double z : kZs)
            if (const std::string first = hear(p, x, y, z); !first.empty())
              facts.leadingWhereStanding[p].insert(first);
    }
  }
  for (auto& [key, at] : facts.progressOfKey) std::sort(at.begin(), at.end());
  g_currentMap = savedMap;
  g_storyProgress = savedProgress;
  g_eventFlags[kFlagSavePointsReached] = savedFlags[0];
  g_eventFlags[kFlagIronBarsOpen] = savedFlags[1];
  g_eventFlags[kFlagQuizProgress] = savedFlags[2];
  g_eventFlags[kFlagAreaReached] = savedFlags[3];
  return facts;
}

std::vector<int> ProgressLedWhereStanding(const AdviceFacts& facts, const std::string& key) {
  std::vector<int> values;
  for (const auto& [p, keys] : facts.leadingWhereStanding)
    if (keys.count(key)) values.push_back(p);
  return values;
}

int TriggerKind(int map, int eventId) {
  for (int i = 0; i < kWorldTriggerRowCount; ++i) {
    const TriggerRow& r = kWorldTriggerRows[i];
    if (r.map == map && EventNumber(r.eventId) == eventId) return r.kind;
  }
  return 0;
}

// ---- What the story scripts do ----

namespace {

StoryScripts g_scripts;

std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The text with its line comments blanked (offsets kept).
std::string WithoutComments(std::string text) {
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text.compare(i, 3, "'\"'") == 0) {  // a quote as a character
      i += 2;
      continue;
    }
    if (text[i] == '"' && (i == 0 || text[i - 1] != '\\')) inString = !inString;
    if (text[i] == '\n') inString = false;
    if (!inString && text.compare(i, 2, "//") == 0)
      while (i < text.size() && text[i] != '\n') text[i++] = ' ';
  }
  return text;
}

// The offset just past the bracket that closes the one at `open`.
size_t Closing(const std::string& text, size_t open, char o, char c) {
  int depth = 0;
  for (size_t i = open; i < text.size(); ++i) {
    if (text[i] == o) ++depth;
    if (text[i] == c && --depth == 0) return i + 1;
  }
  return text.size();
}

std::vector<std::string> SplitArgs(const std::string& args) {
  std::vector<std::string> out(1);
  int depth = 0;
  for (char ch : args) {
    if (ch == '(' || ch == '{' || ch == '[') ++depth;
    if (ch == ')' || ch == '}' || ch == ']') --depth;
    if (ch == ',' && depth == 0) {
      out.emplace_back();
      continue;
    }
    out.back() += ch;
  }
  for (std::string& a : out) {
    a.erase(0, a.find_first_not_of(" \n\t"));
    a.erase(a.find_last_not_of(" \n\t") + 1);
  }
  return out;
}

// A map a script moves the party to: a number, or the function's parameter
// that carries it.
struct MapTarget {
  bool cut;  // a hand-over to a cut-scene map (else a move)
  int map = -1, param = -1;
};

struct ScriptFunction {
  std::string name;
  std::vector<std::string> params;
  std::string body;
  std::vector<MapTarget> targets;
};

// The calls of `name` in a body, each with its arguments.
std::vector<std::vector<std::string>> CallsOf(const std::string& body, const std::string& name) {
  std::vector<std::vector<std::string>> calls;
  for (size_t at = body.find(name + "("); at != std::string::npos; at = body.find(name + "(", at + 1)) {
    if (at > 0 && (std::isalnum(static_cast<unsigned char>(body[at - 1])) || body[at - 1] == '_')) continue;
    const size_t open = at + name.size();
    const size_t close = Closing(body, open, '(', ')');
    calls.push_back(SplitArgs(body.substr(open + 1, close - open - 2)));
  }
  return calls;
}

// A number written as a literal or a constant of the file; -1 for anything else.
int Evaluate(const std::string& arg, const std::map<std::string, int>& constants) {
  const auto digit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
  if (!arg.empty() && std::all_of(arg.begin(), arg.end(), digit)) return std::stoi(arg);
  const auto it = constants.find(arg);
  return it != constants.end() ? it->second : -1;
}

// The story event scripts of one file: for each event, the maps its scene
// moves the party to or hands over to (following the helpers it calls, with
// their arguments).
void ReadEventFile(const std::string& text, std::map<int, std::vector<MapTarget>>& eventTargets) {
  std::map<std::string, int> constants;
  static const std::regex kConstants(R"(constexpr int ([^;]*);)");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), kConstants); it != std::sregex_iterator(); ++it)
    for (const std::string& part : SplitArgs((*it)[1])) {
      const size_t eq = part.find('=');
      if (eq == std::string::npos) continue;
      std::string name = part.substr(0, eq), value = part.substr(eq + 1);
      name.erase(name.find_last_not_of(' ') + 1);
      value.erase(0, value.find_first_not_of(' '));
      if (Evaluate(value, {}) >= 0) constants[name] = Evaluate(value, {});
    }
  std::vector<ScriptFunction> functions;
  static const std::regex kFunction(R"(\n(?:static |inline )?(?:int|void|bool) (\w+)\(([^)]*)\)\s*\{)");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), kFunction); it != std::sregex_iterator(); ++it) {
    ScriptFunction f;
    f.name = (*it)[1];
    for (const std::string& p : SplitArgs((*it)[2])) {
      const size_t space = p.find_last_of(" &*");
      f.params.push_back(space == std::string::npos ? p : p.substr(space + 1));
    }
    const size_t open = static_cast<size_t>(it->position(0) + it->length(0) - 1);
    f.body = text.substr(open, Closing(text, open, '{', '}') - open);
    functions.push_back(std::move(f));
  }
  const auto resolve = [&](const ScriptFunction& f, const std::string& arg, MapTarget t) {
    const auto param = std::find(f.params.begin(), f.params.end(), arg);
    if (param != f.params.end()) t.param = static_cast<int>(param - f.params.begin());
    else t.map = Evaluate(arg, constants);
    return t;
  };
  for (ScriptFunction& f : functions) {
    for (const auto& args : CallsOf(f.body, "TravelTo"))
      if (args.size() > 1) f.targets.push_back(resolve(f, args[1], {false}));
    for (const auto& args : CallsOf(f.body, "CutTo"))
      if (args.size() > 1) f.targets.push_back(resolve(f, args[1], {true}));
  }
  // A helper's targets reach its callers, with the arguments bound; helpers
  // call helpers a few deep at most.
  for (int round = 0; round < 4; ++round)
    for (ScriptFunction& f : functions)
      for (const ScriptFunction& g : functions) {
        if (&f == &g) continue;
        for (const auto& args : CallsOf(f.body, g.name))
          for (const MapTarget& t : g.targets) {
            MapTarget bound = t;
            if (t.param >= 0) {
              if (t.param >= static_cast<int>(args.size())) continue;
              bound = resolve(f, args[t.param], {t.cut});
            }
            const bool known = std::any_of(f.targets.begin(), f.targets.end(), [&](const MapTarget& k) {
              return k.cut == bound.cut && k.map == bound.map && k.param == bound.param;
            });
            if (!known) f.targets.push_back(bound);
          }
      }
  static const std::regex kEventName(R"(RunEvent0*(\d+))");
  for (const ScriptFunction& f : functions) {
    std::smatch m;
    if (!std::regex_match(f.name, m, kEventName)) continue;
    for (const MapTarget& t : f.targets)
      if (t.map >= 0) eventTargets[std::stoi(m[1])].push_back(t);
  }
}

// The cut-scene directors: each cut-scene map's way back and its lines.
void ReadDirectors(const std::string& text, StoryScripts& s) {
  static const std::regex kBack(R"(constexpr WayBack k(\d+)Back\{(\d+),)");
  static const std::regex kPlan(R"(constexpr DirectorPlan k(\d+)\{[^;]*\{(\d+),[^{}]*\}\};)");
  static const std::regex kLines(R"(constexpr CutSceneLine k(\d+)\w*\[\] = \{([^;]*)\};)");
  static const std::regex kKey(R"re("(\w+)")re");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), kBack); it != std::sregex_iterator(); ++it)
    s.cutSceneBack[std::stoi((*it)[1])] = std::stoi((*it)[2]);
  for (auto it = std::sregex_iterator(text.begin(), text.end(), kPlan); it != std::sregex_iterator(); ++it)
    s.cutSceneBack[std::stoi((*it)[1])] = std::stoi((*it)[2]);
  // The batches stand in the order they are shown: the last key of the last one is the last line.
  for (auto it = std::sregex_iterator(text.begin(), text.end(), kLines); it != std::sregex_iterator(); ++it) {
    const std::string lines = (*it)[2];
    for (auto k = std::sregex_iterator(lines.begin(), lines.end(), kKey); k != std::sregex_iterator(); ++k)
      s.cutSceneLastKey[std::stoi((*it)[1])] = (*k)[1];
  }
}

// The rides: each ride event's destinations by cue; the first answer gives
// the first cue.
void ReadRides(const std::string& text, StoryScripts& s) {
  static const std::regex kDestinations(R"(constexpr Destination (\w+)\[\] = \{([^;]*)\};)");
  static const std::regex kDestination(R"(\{(\d+), (\d+), -?\d+, -?\d+, -?\d+, [\w-]+\})");
  static const std::regex kRideRow(R"(\{EventOf\((\d+)\), \w+, \w+, \w+, \d+, (\w+)\})");
  std::map<std::string, int> firstMap;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), kDestinations); it != std::sregex_iterator(); ++it) {
    const std::string rows = (*it)[2];
    std::smatch m;
    if (std::regex_search(rows, m, kDestination)) firstMap[(*it)[1]] = std::stoi(m[2]);
  }
  const size_t table = text.find("constexpr Ride kRides[]");
  if (table == std::string::npos) throw std::runtime_error("events/travel_events.cpp: no table of rides");
  const std::string rows = text.substr(table, text.find("};", table) - table);
  for (auto it = std::sregex_iterator(rows.begin(), rows.end(), kRideRow); it != std::sregex_iterator(); ++it) {
    const auto to = firstMap.find((*it)[2]);
    if (to == firstMap.end()) continue;
    for (int type : VillagerTypesOfEvent(std::stoi((*it)[1])))
      s.rides.push_back({std::stoi((*it)[1]), type, 1, to->second});
  }
}

// The collection grader: the flags it counts and the first count it passes.
void ReadGrader(const std::string& text, StoryScripts& s) {
  static const std::regex kFlags(R"(kGradedFlags\[\] = \{([^}]*)\})");
  static const std::regex kRows(R"(kGraderRows\[\] = \{([^;]*)\};)");
  static const std::regex kRow(R"re(\{"\w+", (\d+)\})re");
  // The grader's script is the first after its table; its event is the id of
  // the dispatch row that names it.
  static const std::regex kScript(R"(void (\w+)\(C_murabito& v\))");
  std::smatch flags, rows, script, event;
  if (!std::regex_search(text, flags, kFlags) || !std::regex_search(text, rows, kRows)) return;
  for (const std::string& f : SplitArgs(flags[1])) s.prizeFlags.push_back(std::stoi(f));
  const std::string table = rows[1];
  int index = 0;
  s.prizesNeeded = -1;
  for (auto it = std::sregex_iterator(table.begin(), table.end(), kRow); it != std::sregex_iterator(); ++it, ++index)
    if (s.prizesNeeded < 0 && std::stoi((*it)[1]) >= 1) s.prizesNeeded = index;
  const std::string after = text.substr(static_cast<size_t>(rows.position(0)));
  if (!std::regex_search(after, script, kScript)) return;
  const std::regex row(R"(\{EventOf\((\d+)\), )" + script[1].str() + R"(,)");
  if (std::regex_search(text, event, row)) s.graderEvent = std::stoi(event[1]);
}

}  // namespace

void ReadStoryScripts(const std::string& sourceDir) {
  namespace fs = std::filesystem;
  StoryScripts s;
  std::map<int, std::vector<MapTarget>> eventTargets;
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(fs::path(sourceDir) / "events"))
    if (entry.path().extension() == ".cpp") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) {
    const std::string text = WithoutComments(ReadText(file));
    ReadEventFile(text, eventTargets);
    if (file.filename() == "move_kodogu_directors.cpp") ReadDirectors(text, s);
    if (file.filename() == "travel_events.cpp") ReadRides(text, s);
  }
  for (const auto& entry : fs::directory_iterator(fs::path(sourceDir) / "actors"))
    if (entry.path().extension() == ".cpp") {
      const std::string text = ReadText(entry.path());
      if (text.find("kGraderRows") != std::string::npos) ReadGrader(WithoutComments(text), s);
    }
  if (s.cutSceneBack.empty() || s.rides.empty() || s.graderEvent < 0 || s.prizesNeeded <= 0)
    throw std::runtime_error("the cut scenes, rides or the grader were not found in " + sourceDir);
  for (const auto& [event, targets] : eventTargets) {
    std::set<int> ends;
    for (const MapTarget& t : targets) {
      if (!t.cut) {
        ends.insert(t.map);
        continue;
      }
      const auto back = s.cutSceneBack.find(t.map);
      if (back == s.cutSceneBack.end()) continue;  // a side game's screen: it hands back to the scene's map
      s.cutSceneOfEvent[event] = t.map;
      ends.insert(back->second);
    }
    if (ends.size() == 1) s.sceneEndMap[event] = *ends.begin();
  }
  g_scripts = std::move(s);
}

const StoryScripts& Scripts() { return g_scripts; }

// ---- Where the villagers stand ----

namespace {

std::map<int, std::vector<VillagerSpot>> g_villagerSpots;  // by type
std::map<int, std::vector<ExitLabel>> g_exitLabels;       // by map
std::map<int, CraneLayout> g_cranes;                      // by map

// An exit label's digit d (kExitDigitBlock + d) lies on the floor (variant 0)
// or hangs in the air (variant 1).
// A label lies this many cells from its exit's box at most.
constexpr int kLabelReach = 6;

// What one room file says: the villagers, the exit labels and the crane's
// parts, for every map that uses the room.
void ReadRoom(const std::string& text, const std::vector<int>& maps) {
  std::map<std::tuple<int, int, int>, int> digits;  // (row, level, column) -> digit
  std::map<std::string, VillagerSpot> crane;         // the crane's parts by name
  int y = 0;
  for (size_t lineStart = 0; lineStart < text.size(); ++y) {
    size_t lineEnd = text.find('\n', lineStart);
    if (lineEnd == std::string::npos) lineEnd = text.size();
    int x = 0, z = 0;
    for (size_t at = lineStart; at < lineEnd; ++at) {
      const char c = text[at];
      if (c == ',') x++, z = 0;
      if (c == '|') z++;
      if (c == ',' || c == '|' || at == lineStart) {
        // The level's text: [name:]variant#block, or 0.
        const size_t from = at == lineStart ? at : at + 1;
        size_t stop = text.find_first_of(",|\n", from);
        if (stop == std::string::npos || stop > lineEnd) stop = lineEnd;
        const std::string level = text.substr(from, stop - from);
        const size_t colon = level.find(':');
        if (colon != std::string::npos) {
          const std::string name = level.substr(0, colon);
          if (name.starts_with("mrbt")) {
            const int type = std::atoi(name.c_str() + 4);
            for (int map : maps) {
              std::vector<VillagerSpot>& spots = g_villagerSpots[type];
              if (std::none_of(spots.begin(), spots.end(), [map](const VillagerSpot& s) { return s.map == map; }))
                spots.push_back({map, x, z});
            }
          }
          crane.try_emplace(name, VillagerSpot{-1, x, z});
        }
        const size_t hash = level.find('#', colon == std::string::npos ? 0 : colon);
        if (hash != std::string::npos) {
          const int variant = std::atoi(level.c_str() + (colon == std::string::npos ? 0 : colon + 1));
          const int block = std::atoi(level.c_str() + hash + 1);
          if ((variant == 0 || variant == 1) && block >= kExitDigitBlock && block < kExitDigitBlock + 10)
            digits[{y, z, x}] = block - kExitDigitBlock;
        }
      }
    }
    lineStart = lineEnd + 1;
  }
  // A label is a run of digits side by side along x on one row and level.
  std::vector<ExitLabel> labels;
  for (const auto& [place, digit] : digits) {
    const auto [row, level, column] = place;
    if (digits.count({row, level, column - 1})) continue;
    ExitLabel label{0, column, column, level};
    for (int n = column; digits.count({row, level, n}); ++n) {
      label.number = label.number * 10 + digits.at({row, level, n});
      label.x1 = n;
    }
    labels.push_back(label);
  }
  const bool hasCrane = crane.count("ufoarm") && crane.count("keihinm") && crane.count("ufobtnu") && crane.count("ufobtnr");
  for (int map : maps) {
    std::vector<ExitLabel>& own = g_exitLabels[map];
    for (const ExitLabel& l : labels)
      if (l.number != map) own.push_back(l);  // a label reading the map itself is no way to another map
    if (hasCrane) g_cranes[map] = {crane["ufoarm"], crane["keihinm"], crane["ufobtnu"], crane["ufobtnr"]};
  }
}

}  // namespace

void ReadRoomPlacements(const std::string& dataDir) {
  namespace fs = std::filesystem;
  g_villagerSpots.clear();
  g_exitLabels.clear();
  g_cranes.clear();
  BuildMapInfoTable();
  std::map<std::string, std::vector<int>> mapsOfRoom;
  for (int map = 0; map < kMapCount; ++map) mapsOfRoom[GetMapInfo(map).roomName].push_back(map);
  for (const auto& [room, maps] : mapsOfRoom) {
    const fs::path file = fs::path(dataDir) / "csv" / (room + ".csv");
    std::error_code ec;
    if (room.empty() || !fs::exists(file, ec)) continue;
    ReadRoom(ReadText(file), maps);
  }
}

std::vector<VillagerSpot> SpotsOfVillager(int type) {
  const auto it = g_villagerSpots.find(type);
  return it != g_villagerSpots.end() ? it->second : std::vector<VillagerSpot>{};
}

bool CraneOf(int map, CraneLayout* crane) {
  const auto it = g_cranes.find(map);
  if (it == g_cranes.end()) return false;
  *crane = it->second;
  return true;
}

const std::vector<ExitLabel>& ExitLabelsOf(int map) {
  static const std::vector<ExitLabel> none;
  const auto it = g_exitLabels.find(map);
  return it != g_exitLabels.end() ? it->second : none;
}

namespace {

// Cells between an exit's box and a label (0 where they touch or overlap).
int Distance(const ExitRow& row, const ExitLabel& l) {
  const int bx0 = row.x - 1, bx1 = row.x + row.width - 2, bz0 = row.z - 1, bz1 = row.z + row.depth - 2;
  const int dx = l.x1 < bx0 ? bx0 - l.x1 : l.x0 > bx1 ? l.x0 - bx1 : 0;
  const int dz = l.z < bz0 ? bz0 - l.z : l.z > bz1 ? l.z - bz1 : 0;
  return std::max(dx, dz);
}

}  // namespace

const ExitLabel* LabelOfExit(const ExitRow& row) {
  if (!Valid(row.destinationMap) || row.destinationMap == row.map) return nullptr;
  const ExitLabel* best = nullptr;
  for (const ExitLabel& l : ExitLabelsOf(row.map))
    if (l.number == row.destinationMap && Distance(row, l) <= kLabelReach &&
        (best == nullptr || Distance(row, l) < Distance(row, *best)))
      best = &l;
  if (best == nullptr) return nullptr;
  // A label belongs to the nearest of the exits to its map (the first of
  // several as near): a doorway without one of its own has none.
  const int mine = Distance(row, *best);
  bool before = true;  // the rows before `row` in the table
  for (int i : ExitRowsByMap()[row.map]) {
    const ExitRow& other = kWorldExitRows[i];
    if (&other == &row) {
      before = false;
      continue;
    }
    if (other.destinationMap != row.destinationMap) continue;
    const int theirs = Distance(other, *best);
    if (theirs < mine || (before && theirs == mine)) return nullptr;
  }
  return best;
}

double AlongSide(const ExitLabel& label, int facingKind) {
  return facingKind == 2 || facingKind == 6 ? label.z : (label.x0 + label.x1) / 2.0;
}

double AlongSide(const ExitRow& row, int facingKind) {
  return facingKind == 2 || facingKind == 6 ? row.z - 1 + (row.depth - 1) / 2.0 : row.x - 1 + (row.width - 1) / 2.0;
}

std::vector<const ExitLabel*> SideLabels(int map, int facingKind, const ExitRow* cameIn) {
  std::vector<const ExitLabel*> labels;
  if (!Valid(map)) return labels;
  const ExitLabel* own = cameIn != nullptr ? LabelOfExit(*cameIn) : nullptr;
  for (int i : ExitRowsByMap()[map]) {
    const ExitRow& r = kWorldExitRows[i];
    if (r.facingKind != facingKind) continue;
    const ExitLabel* label = LabelOfExit(r);
    if (label != nullptr && label != own && std::find(labels.begin(), labels.end(), label) == labels.end())
      labels.push_back(label);
  }
  return labels;
}

// ---- The guidance ----

int EventOfGoal(const StoryGoal& g) {
  if (g.kind == StoryGoalKind::Trigger) return g.id;
  if (g.kind == StoryGoalKind::Talk) return VillagerTypeFor(g.id).type == g.id ? EventNumber(VillagerTypeFor(g.id).event) : -1;
  return -1;
}

int MapAfter(const StoryGoal& g) {
  const auto it = Scripts().sceneEndMap.find(EventOfGoal(g));
  return it != Scripts().sceneEndMap.end() ? it->second : g.map;
}

namespace {

bool Joined(int from, int to, int progress) { return from == to || !RouteBetween(from, to, progress).empty(); }

}  // namespace

int StandingMap(int progress) {
  const StoryGoal* before = nullptr;
  for (const StoryGoal& g : StoryGoals())
    if (g.progress < progress) before = &g;
  return before != nullptr ? MapAfter(*before) : 2;
}

int SceneMapBefore(int progress, const std::function<bool(int)>& showsLines) {
  int seen = -1;
  for (const StoryGoal& g : StoryGoals()) {
    if (g.progress >= progress) break;
    const auto cut = Scripts().cutSceneOfEvent.find(EventOfGoal(g));
    const int map = cut != Scripts().cutSceneOfEvent.end() ? cut->second : g.map;
    if (showsLines(map)) seen = map;
  }
  return seen;
}

std::vector<const StoryGoal*> GoalsAt(int progress) {
  const StoryGoal* first = GoalFrom(progress);
  std::vector<const StoryGoal*> goals;
  if (first == nullptr) return goals;
  for (const StoryGoal& g : StoryGoals())
    if (g.progress == first->progress) goals.push_back(&g);
  return goals;
}

bool IsPrize(const StoryGoal& goal) {
  const std::vector<int>& flags = Scripts().prizeFlags;
  return goal.doneFlag >= 0 && std::find(flags.begin(), flags.end(), goal.doneFlag) != flags.end();
}

std::vector<GuidanceStep> GuidanceFor(int progress) {
  std::vector<GuidanceStep> steps;
  int from = StandingMap(progress);
  for (const StoryGoal* g : GoalsAt(progress)) {
    if (!Joined(from, g->map, progress)) {
      // No exit leads there: the nearest ride whose villager can be walked to
      // and from whose end the goal's map can.
      const RideFacts* best = nullptr;
      int bestMap = -1;
      size_t bestLength = 0;
      for (const RideFacts& r : Scripts().rides)
        for (const VillagerSpot& spot : SpotsOfVillager(r.villagerType)) {
          if (!Joined(from, spot.map, progress) || !Joined(r.toMap, g->map, progress)) continue;
          const size_t length =
              RouteBetween(from, spot.map, progress).size() + RouteBetween(r.toMap, g->map, progress).size();
          if (best == nullptr || length < bestLength) best = &r, bestMap = spot.map, bestLength = length;
        }
      if (best != nullptr) {
        GuidanceStep ride;
        ride.ride = *best;
        ride.rideMap = bestMap;
        ride.from = from;
        ride.to = bestMap;
        ride.way = RouteBetween(from, bestMap, progress);
        steps.push_back(ride);
        from = best->toMap;
      }
    }
    GuidanceStep step;
    step.goal = g;
    step.from = from;
    step.to = g->map;
    step.way = RouteBetween(from, g->map, progress);
    if (g->kind == StoryGoalKind::Talk && EventOfGoal(*g) == Scripts().graderEvent) {
      step.prizesNeeded = Scripts().prizesNeeded;
      step.prizesCounted = static_cast<int>(Scripts().prizeFlags.size());
    }
    steps.push_back(step);
    from = MapAfter(*g);
  }
  return steps;
}
