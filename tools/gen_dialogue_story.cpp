#include "tools/gen_dialogue_story.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <map>
#include <set>

#include "actors/murabito_types.h"
#include "core/event_flags.h"
#include "core/event_triggers.h"
#include "core/exit_table.h"
#include "core/game_state.h"
#include "screens/pause_menu.h"
#include "tools/gen_portraits_roster.h"

namespace {

bool Valid(int map) { return map >= 0 && map < kMapCount; }

// The exits of one map with the same facing kind, grouped by where they lead
// (a row of house doors into one map counts once) and ordered left to right
// (far and near sides) or far to near (left and right sides) by each group's
// first exit.
void RankExit(const ExitRow& row, ExitStep& step) {
  const bool sideways = row.facingKind == 2 || row.facingKind == 6;
  std::map<int, const ExitRow*> firstOfGroup;
  for (int i = 0; i < kWorldExitRowCount; ++i) {
    const ExitRow& r = kWorldExitRows[i];
    if (r.map != row.map || r.facingKind != row.facingKind || !Valid(r.destinationMap)) continue;
    const ExitRow*& first = firstOfGroup[r.destinationMap];
    const bool before = first == nullptr || (sideways ? r.z > first->z : r.x < first->x);
    if (before) first = &r;
  }
  std::vector<const ExitRow*> groups;
  for (const auto& [map, first] : firstOfGroup) groups.push_back(first);
  std::sort(groups.begin(), groups.end(), [sideways](const ExitRow* a, const ExitRow* b) {
    if (sideways) return a->z != b->z ? a->z > b->z : a->x < b->x;
    return a->x != b->x ? a->x < b->x : a->z > b->z;
  });
  step.ofKind = static_cast<int>(groups.size());
  step.rank = 1;
  for (size_t i = 0; i < groups.size(); ++i)
    if (groups[i]->destinationMap == row.destinationMap) step.rank = static_cast<int>(i) + 1;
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

std::vector<ExitStep> RouteBetween(int from, int to) {
  if (from == to || !Valid(from) || !Valid(to)) return {};
  static std::map<std::pair<int, int>, std::vector<ExitStep>> known;
  if (const auto it = known.find({from, to}); it != known.end()) return it->second;
  std::vector<int> via(kMapCount, -2);  // the exit row that first reached the map
  std::deque<int> open{from};
  via[from] = -1;
  while (!open.empty() && via[to] == -2) {
    const int map = open.front();
    open.pop_front();
    for (int i : ExitRowsByMap()[map]) {
      const ExitRow& r = kWorldExitRows[i];
      if (!Valid(r.destinationMap) || via[r.destinationMap] != -2) continue;
      via[r.destinationMap] = i;
      open.push_back(r.destinationMap);
    }
  }
  std::vector<ExitStep>& route = known[{from, to}];
  if (via[to] == -2) return route;
  for (int map = to; via[map] >= 0; map = kWorldExitRows[via[map]].map) {
    const ExitRow& r = kWorldExitRows[via[map]];
    ExitStep step{r.map, r.facingKind, r.destinationMap, 1, 1};
    RankExit(r, step);
    route.push_back(step);
  }
  std::reverse(route.begin(), route.end());
  return route;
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

int MapBefore(const StoryGoal& goal) {
  const StoryGoal* before = nullptr;
  for (const StoryGoal& g : StoryGoals()) {
    if (&g == &goal) break;
    before = &g;
  }
  return before != nullptr ? before->map : 2;
}

std::vector<int> VillagerTypesOfEvent(int eventId) {
  std::vector<int> types;
  if (eventId <= 1) return types;  // event 1 is every villager's ordinary talk
  for (const VillagerTypeRow& row : VillagerTypeRows())
    if (row.event == eventId) types.push_back(row.type);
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

int FigureOfVillagerType(int type) {
  Sheet sheet;
  int cell;
  return FigureOf(type, sheet, cell) ? cell : -1;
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
  const auto hear = [&](int p, double x, double y, double z) {
    const std::vector<AdviceLine> lines = ChooseAdvice(x, y, z);
    if (!lines.empty()) facts.leading.insert(lines.front().key);
    for (const AdviceLine& line : lines) {
      const std::string key = line.key;
      if (key.starts_with("IKS")) {
        std::vector<int>& at = facts.progressOfKey[key];
        if (std::find(at.begin(), at.end(), p) == at.end()) at.push_back(p);
      } else {
        facts.mapOfKey.try_emplace(key, g_currentMap);
      }
    }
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
  for (auto& [key, at] : facts.progressOfKey) std::sort(at.begin(), at.end());
  g_currentMap = savedMap;
  g_storyProgress = savedProgress;
  g_eventFlags[kFlagSavePointsReached] = savedFlags[0];
  g_eventFlags[kFlagIronBarsOpen] = savedFlags[1];
  g_eventFlags[kFlagQuizProgress] = savedFlags[2];
  g_eventFlags[kFlagAreaReached] = savedFlags[3];
  return facts;
}

int TriggerKind(int map, int eventId) {
  for (int i = 0; i < kWorldTriggerRowCount; ++i) {
    const TriggerRow& r = kWorldTriggerRows[i];
    if (r.map == map && r.eventId == eventId) return r.kind;
  }
  return 0;
}
