// The story facts the sample dialogue tells, read from the game's own tables:
// the story goals (the map and the trigger, villager or prop that starts each
// scene), the exits that join the maps, the villager types, and the pause
// menu's advice as the game chooses it for each progress value.
#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tools/playrun/story_goals.h"

// One exit taken on the way: on `map`, the exit of facing kind `facingKind`
// (0 far side, 2 left, 4 near side, 6 right, 8..11 a hole, 12 an opening
// above) that leads to `destination`; `rank` and `ofKind` tell it apart from
// the map's other exits of that kind (1-based, left to right or far to near).
struct ExitStep {
  int map, facingKind, destination;
  int rank, ofKind;
};

// The fewest exits from one map to another; empty when from == to or no way
// is known.
std::vector<ExitStep> RouteBetween(int from, int to);

// The goal that the scene of a story event raises the progress from (a
// trigger of that event, or a villager whose talk runs it); null for none.
const StoryGoal* GoalOfEvent(int eventId);
// The goal of talking to a villager type; null for none.
const StoryGoal* GoalOfVillagerType(int type);
// The first goal at progress p or later; null past the last.
const StoryGoal* GoalFrom(int progress);
// The first goal after the ones at progress p.
const StoryGoal* GoalAfter(int progress);
// The map the party is on when the goal's turn comes: the map of the goal
// before it (the new game's map 2 for the first).
int MapBefore(const StoryGoal& goal);

// The villager types whose talk runs the event (their row's event).
std::vector<int> VillagerTypesOfEvent(int eventId);
// The face-sheet cell of a villager type's figure (a party member's cell for
// the party's figures); -1 for none.
int PortraitOfVillagerType(int type);
// The first cell of a villager type's figure on its sheet, as the sample
// figures carry it in their corner (-1 for an unseen one).
int FigureOfVillagerType(int type);

// The pause menu's advice: every progress-advice key with the progress values
// it is spoken at, and every location-advice key with its map.
struct AdviceFacts {
  std::map<std::string, std::vector<int>> progressOfKey;
  std::map<std::string, int> mapOfKey;
  std::set<std::string> leading;  // the keys spoken first in some advice
};
AdviceFacts ReadAdvice();

// The trigger kind (1 examine, 2 touch, 3 in view, 4 on entry, 5 crossing a
// line) of an event's trigger on a map; 0 for none.
int TriggerKind(int map, int eventId);
