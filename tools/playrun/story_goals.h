// Where the story goes on from each progress value: the map and what starts
// the next scene there (a trigger, a villager, a thing to pick up), for the
// route bot. Progress values the table leaves out are the game's to move on
// (a scene still running, a hand-over to a cut-scene map): the bot waits.
// A progress value may have several rows, done in order: a row with an event
// flag is done once that flag is set (the things a scene wants collected
// first).
#pragma once
#include <span>

enum class StoryGoalKind {
  Enter,    // be on the map: the scene starts on entry (or when the floor is reached there)
  Trigger,  // the trigger of event `id` on the map: walk into it (examine ones: Action)
  Talk,     // talk to the villager of type `id`
  PickUp,   // walk into the story prop of gimmick type `id`
  Tile,     // walk onto tile (x, z), counted from 1
  PushHome, // push every block of gimmick type `id` whose switch is off onto its own pedestal
  Play,     // be on the map while a side-game bot plays it (the crane)
};

struct StoryGoal {
  int progress;
  int map;
  StoryGoalKind kind;
  int id = 0;
  int x = 0, z = 0;
  int doneFlag = -1;  // the event flag that says the row is done (-1: none)
};

// The first goal at exactly this progress not done yet, or nullptr.
const StoryGoal* StoryGoalAt(int progress);

// Every goal, in story order.
std::span<const StoryGoal> StoryGoals();
