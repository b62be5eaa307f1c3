// The story facts the sample dialogue tells, read from the game's own tables:
// the story goals (the map and the trigger, villager or prop that starts each
// scene), the exits that join the maps, the villager types, and the pause
// menu's advice as the game chooses it for each progress value.
#pragma once
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tools/playrun/story_goals.h"

struct ExitRow;

// One exit taken on the way: on `map`, the exit of facing kind `facingKind`
// (0 far side, 2 left, 4 near side, 6 right, 8..11 a hole, 12 an opening
// above) that leads to `destination`. Where the party comes onto `map`
// through a known doorway and that side has several labels, `count` tells
// the exit's label from the others: the count-th label of that side from
// where the party comes in, toward `direction` (1 right, or up on the left
// and right sides; -1 left, or down); 0 for none.
struct ExitStep {
  int map, facingKind, destination;
  int count = 0, direction = 0;
};

// The fewest exits from one map to another; empty when from == to or no way
// is known. With a progress value, only through the exits the story lets
// the party take then (no flag raised); with -1, through every exit. The
// first exit has no count: the party may stand anywhere on `from`.
std::vector<ExitStep> RouteBetween(int from, int to, int progress = -1);

// ---- The exits' labels as the rooms draw them ----

// A label of an exit's destination: the orange digits on or beside its EXIT
// mat (tools/world/labels.py), cells counted from 0 (a run along x).
struct ExitLabel {
  int number = -1;
  int x0 = 0, x1 = 0, z = 0;
};
// The exit labels of a map's room (ReadRoomPlacements reads them).
const std::vector<ExitLabel>& ExitLabelsOf(int map);
// The label of an exit that leads to another map: the one reading its
// destination nearest its box; null where none lies within reach.
const ExitLabel* LabelOfExit(const ExitRow& row);
// Where along a side a label or an exit's box lies, in cells: the centre
// column on the far and near sides (kinds 0 and 4), else the centre level
// (the left and right sides; larger is farther, up on the screen).
double AlongSide(const ExitLabel& label, int facingKind);
double AlongSide(const ExitRow& row, int facingKind);
// The labels a reader counts on one side of a map: those of the side's exits
// to other maps, but not the label of `cameIn`, the exit the party came in
// through (null: none).
std::vector<const ExitLabel*> SideLabels(int map, int facingKind, const ExitRow* cameIn);
// The exits of `map` to `to` of a facing kind (any hole for 8..11) that the
// story lets the party take at `progress` (every one with -1).
std::vector<const ExitRow*> DoorsTo(int map, int facingKind, int to, int progress);
// The exit of `map` the party comes in through from `door` (null for none).
const ExitRow* ArrivalOf(const ExitRow& door);

// The goal that the scene of a story event raises the progress from (a
// trigger of that event, or a villager whose talk runs it); null for none.
const StoryGoal* GoalOfEvent(int eventId);
// The goal of talking to a villager type; null for none.
const StoryGoal* GoalOfVillagerType(int type);
// The first goal at progress p or later; null past the last.
const StoryGoal* GoalFrom(int progress);
// The first goal after the ones at progress p.
const StoryGoal* GoalAfter(int progress);
// The villager types whose talk runs the event (their row's event).
std::vector<int> VillagerTypesOfEvent(int eventId);
// The face-sheet cell of a villager type's figure (a party member's cell for
// the party's figures); -1 for none.
int PortraitOfVillagerType(int type);
// The number a villager type's figure shows over its head (FigureLabel);
// for a figure without one, its first cell as it carries it small in its
// corner (-1 for an unseen one).
int FigureOfVillagerType(int type);
// Whether a villager type's figure shows its number over its head.
bool FigureWearsNumber(int type);

// The pause menu's advice: every progress-advice key with the progress values
// it is spoken at, and every location-advice key with its map.
struct AdviceFacts {
  std::map<std::string, std::vector<int>> progressOfKey;
  std::map<std::string, int> mapOfKey;
  std::set<std::string> leading;  // the keys spoken first in some advice
  // The keys spoken first on the map where the party stands at each progress
  // value (StandingMap), anywhere on that map and with any flags the rows read.
  std::map<int, std::set<std::string>> leadingWhereStanding;
};
AdviceFacts ReadAdvice();
// The progress values at which the pause menu leads with `key` on the map
// where the party stands, in order.
std::vector<int> ProgressLedWhereStanding(const AdviceFacts& facts, const std::string& key);

// The trigger kind (1 examine, 2 touch, 3 in view, 4 on entry, 5 crossing a
// line) of an event's trigger on a map; 0 for none.
int TriggerKind(int map, int eventId);

// ---- What the story scripts do, read from the game's sources ----

// A ride a villager offers: talking to it and giving `answer` (1 the first
// choice) sends the party to `toMap`.
struct RideFacts {
  int eventId = -1, villagerType = -1, answer = 1, toMap = -1;
};
struct StoryScripts {
  // The map a story event's scene leaves the party on, where that is not the
  // map it plays on: a move, a fall, a cut scene's way back.
  std::map<int, int> sceneEndMap;
  std::map<int, int> cutSceneOfEvent;          // event -> the cut-scene map it hands over to
  std::map<int, int> cutSceneBack;             // cut-scene map -> the map it sends the party to
  std::map<int, std::string> cutSceneLastKey;  // cut-scene map -> the last line it shows
  std::vector<RideFacts> rides;
  // The collection grader: its event, the flags it counts and how many it wants.
  int graderEvent = -1, prizesNeeded = 0;
  std::vector<int> prizeFlags;
};
// Reads the event scripts, the cut-scene directors, the rides and the
// grader from the source tree (events/, actors/); throws on a source it
// cannot read. Until called, Scripts() knows nothing.
void ReadStoryScripts(const std::string& sourceDir);
const StoryScripts& Scripts();

// ---- Where the world model put the villagers ----

// Reads the villagers' cells from the room files DATA_DIR/csv/<room>.csv (as
// the world model writes them); without them no villager has a place.
void ReadRoomPlacements(const std::string& dataDir);
struct VillagerSpot {
  int map = -1;
  int x = 0, z = 0;  // cell, counted from 0
};
// The villagers of a type, every map they stand on (one spot a map).
std::vector<VillagerSpot> SpotsOfVillager(int type);

// The crane game of a map as its room lays it out: the claw's home, the key
// prize, the button that moves the claw back and the one that moves it
// right (cells, counted from 0).
struct CraneLayout {
  VillagerSpot claw, keyPrize, backButton, rightButton;
};
// The crane of a map; false for a map without one.
bool CraneOf(int map, CraneLayout* crane);

// ---- The guidance for a progress value ----

// Where the party stands when the story reaches `progress`: the map where the
// scene before left it (the new game's map 2 before the first).
int StandingMap(int progress);
// The map of the last story scene the player has read when the story
// reaches `progress` (its lines say "A scene on map M."): the scene of the
// latest goal before it whose scene shows lines (`showsLines(map)` for the map
// it plays on, or for the cut scene it hands over to); -1 for none.
int SceneMapBefore(int progress, const std::function<bool(int)>& showsLines);
// The event whose scene a goal starts (a trigger's, or the talk of its
// villager); -1 for none.
int EventOfGoal(const StoryGoal& g);
// The map a goal's scene leaves the party on.
int MapAfter(const StoryGoal& g);
// The goals of the story at this progress value, in order (the next value's
// past its last row).
std::vector<const StoryGoal*> GoalsAt(int progress);

// One thing to do, and the way from where the party stands to its map.
struct GuidanceStep {
  const StoryGoal* goal = nullptr;  // null: a ride
  RideFacts ride;                   // the ride, for a step without a goal
  int rideMap = -1;                 // the map where the ride's villager stands
  int from = -1, to = -1;           // the way's first and last map
  std::vector<ExitStep> way;        // empty when from == to
  int prizesNeeded = 0, prizesCounted = 0;  // a talk that wants prizes collected first
};
// Every goal the story needs at `progress` in order, each with the way from
// where the one before leaves the party (a ride where no exit leads on).
std::vector<GuidanceStep> GuidanceFor(int progress);
// True when the goal collects one of the things the grader counts.
bool IsPrize(const StoryGoal& goal);
