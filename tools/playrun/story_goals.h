// Where the story goes on from each progress value: the map and what starts
// the next scene there (a trigger, a villager, a thing to pick up), for the
// route bot. Progress values the table leaves out are the game's to move on
// (a scene still running, a hand-over to a cut-scene map): the bot waits.
#pragma once
#include <span>

enum class StoryGoalKind {
  Enter,    // be on the map: the scene starts on entry (or when the floor is reached there)
  Trigger,  // the trigger of event `id` on the map: walk into it (examine ones: Action)
  Talk,     // talk to the villager of type `id`
  PickUp,   // walk into the story prop of gimmick type `id`
  Tile,     // walk onto tile (x, z), counted from 1
  PushHome, // push every block of gimmick type `id` whose switch is off onto its own pedestal
};

struct StoryGoal {
  int progress;
  int map;
  StoryGoalKind kind;
  int id = 0;
  int x = 0, z = 0;
};

// The goal at exactly this progress, or nullptr.
const StoryGoal* StoryGoalAt(int progress);

// Every goal, in story order.
std::span<const StoryGoal> StoryGoals();
