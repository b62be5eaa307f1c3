#include "tools/playrun/story_goals.h"

#include <iterator>

#include "core/game_state.h"

namespace {

using enum StoryGoalKind;

// One row a progress value, in story order. Scenes of the trigger table start
// on their map at the progress their gate names; the floors between them are
// raised by villagers and story props.
constexpr StoryGoal kStoryGoals[] = {
    {0, 2, Trigger, 28},     // the opening, on the new game's map
    {10, 4, Talk, 18},       // the villager who sends the hero home
    {20, 1, Talk, 9},        // the caller: the first battle
    {30, 11, Trigger, 31},   // the castle's hall, on entry
    {40, 3, Talk, 17},       // two pictures
    {50, 3, Trigger, 33},    // the village by night, on entry
    {60, 19, Trigger, 34},   // the snow village, past the line
    {70, 19, Talk, 21},      // the wanderer
    {80, 19, PickUp, 53},    // what the wanderer lost
    {90, 19, Talk, 21},      // handed back
    {100, 20, Trigger, 37},  // the mountain path
    {110, 26, Trigger, 38},  // the mountain top: the hand-over to map 400
    {120, 32, Talk, 25},     // the second village: the one who explains
    {130, 33, Talk, 26},     // two questions
    {140, 33, Trigger, 39},  // past the line: to map 34
    {150, 34, Trigger, 40},  // the inn, on entry
    {160, 36, Trigger, 41},  // the lost woods
    {170, 44, Trigger, 42},  // deeper in
    {180, 44, PickUp, 54},   // what lies there
    {190, 32, Talk, 30},     // told of it
    {200, 46, Enter},        // the story prop there raises the floor
    {210, 34, Trigger, 45},  // character 1 joins
    {220, 34, Trigger, 46},
    {230, 60, Trigger, 48},  // the haunted house: the hand-over to map 401
    {240, 61, Trigger, 49},  // the cave, on entry
    {250, 68, Trigger, 50},
    {260, 71, Trigger, 51},
    {270, 70, Talk, 79},
    {280, 76, PushHome, 10},    // the eight push blocks: the door then starts event 14
    {290, 94, Trigger, 54},     // the pyramid
    {300, 95, Trigger, 55},     // character 2 joins
    {310, 98, Trigger, 56},
    {320, 71, Trigger, 57},     // the hand-over to map 402
    {330, 113, Trigger, 58},    // the rhythm game's host
    {340, 113, Trigger, 59},    // back from the rhythm game
    {350, 116, Talk, 82},       // the village house: the surprise
    {360, 129, Trigger, 63},    // the beach
    {370, 143, Trigger, 66},    // the ruins: the hand-over to map 404
    {380, 160, Trigger, 67},  // the white village, on arrival
    {390, 162, Trigger, 68},  // the house, in view: the fall to map 159
    {400, 161, Talk, 51},     // the first ask
    {410, 160, Talk, 86},     // the seller
    {420, 161, PickUp, 59},   // the pick-up
    {430, 161, Talk, 51},     // the second ask
    {440, 162, Trigger, 72},  // the baker joins
    {450, 183, Trigger, 73},  // the bamboo wood: a battle
    {460, 184, Trigger, 74},  // the baker leads
    {470, 201, Trigger, 75},  // the fort: a battle, home to map 160
    {480, 204, Talk, 87},     // the next village
    {490, 204, Trigger, 77},  // the morning after, on entry
    {500, 202, Talk, 89},     // the quiz: four right answers
    {510, 228, Trigger, 81},  // the ranch, on entry
    {520, 226, PickUp, 61},   // the ranch's walkers, one a map
    {530, 227, PickUp, 61},
    {540, 228, PickUp, 61},
    {550, 229, PickUp, 61},
    {560, 230, PickUp, 61},   // the last one: on to 570
    {570, 236, Trigger, 83},  // the train, on entry
    {580, 235, Trigger, 86},  // along the train: the hand-over to map 407
    {590, 243, Trigger, 89},  // the fair, on entry
    // The grader wants five of the fair's seven things: the crane's key prize
    // and the four prizes lying in the attractions.
    {600, 247, Play, 0, 0, 0, 28},
    {600, 246, PickUp, 63, 0, 0, 29},
    {600, 249, PickUp, 63, 0, 0, 30},
    {600, 251, PickUp, 63, 0, 0, 31},
    {600, 253, PickUp, 63, 0, 0, 33},
    {600, 238, Talk, 94},     // the grader: five of the seven things collected or more
    {610, 244, Trigger, 95},  // the hand-over to map 408
    {620, 271, Trigger, 97},  // the clock tower
    {630, 283, Trigger, 98},  // the last village, on entry
    {640, 283, Talk, 97},     // the carpenter's reward
    {650, 287, Trigger, 100},  // the shrine, on entry
    {660, 293, Trigger, 101},  // the party split: on to map 295
    {670, 305, Trigger, 105},
    {680, 312, Trigger, 106},  // on to map 294
    {690, 295, Talk, 102},     // the apprentice in the prison's hall
    {700, 312, Trigger, 109},
    {710, 287, Trigger, 110},
    {720, 293, Trigger, 111},
    {730, 283, Trigger, 112},  // the combined character
    {740, 11, Trigger, 113},   // the shrine, on entry
    {750, 333, Trigger, 114},  // the drop into the castle: the hand-over to map 409
    {760, 392, Trigger, 116},  // the three stages, past each one's line
    {770, 394, Trigger, 117},
    {780, 396, Trigger, 118},
    {790, 399, Trigger, 119},  // the final battles: home to map 2
    {800, 2, Trigger, 120},    // the waking, on entry
    {810, 1, Talk, 115},       // the caller: the gathering and the ending
};

}  // namespace

const StoryGoal* StoryGoalAt(int progress) {
  for (const StoryGoal& g : kStoryGoals) {
    const bool done = g.doneFlag >= 0 && g.doneFlag < static_cast<int>(std::size(g_eventFlags)) &&
                      g_eventFlags[g.doneFlag] != 0;
    if (g.progress == progress && !done) return &g;
  }
  return nullptr;
}

std::span<const StoryGoal> StoryGoals() { return kStoryGoals; }
