// Stretches of the late story played by buttons alone, each from a map start
// at a progress: the route bot finds every next scene from the story goal
// table (villagers, the push blocks, the ranch's walkers, the stages' lines,
// the caller) and walks to it over the maps between; the decide, attack and
// guard bots play the scenes and their battles, the rhythm bot the rhythm
// game. Each stretch must write its floors in order
// with the party the story gives, pass the maps on the way, and end where the
// story goes on. Label whole_game; needs the sample data (skipped without it).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "support/story_chain.h"
#include "tools/playrun.h"

namespace {

struct Segment {
  const char* name;
  std::string start;
  std::string party;
  int frames;
  int lastFloor;            // the last floor written: every story floor after the start's, up to it
  std::vector<int> passes;  // maps the party must have been on
  int endMap;               // where the run ends (0: the title)
  int endEvent;             // the event running at the end (0: none)
  bool easy = false;        // at the easy difficulty, as the whole-game run plays
};

void PrintTo(const Segment& s, std::ostream* os) { *os << s.name; }

const Segment kSegments[] = {
    // From the arrival after the haunted house through the caves (two scenes
    // and a battle), the desert village's surprise, the eight push blocks that
    // open the door of event 14, and on to the pyramid's fall, running at the end.
    {"the caves to the pyramid", "map:31:10:18:25:240", "0:99,1:99,2:99,3:99", 39700,
     290, {61, 68, 71, 70, 76, 94}, 94, 54},
    // From the pyramid's floor: character 2 joins, the battle below, the way
    // back to the desert's edge and its fanfare, to the cut-scene map 402.
    {"the pyramid to the fanfare", "map:94:10:46:10:300", "0:99,1:99,2:99,3:99", 33100, 330,
     {95, 98, 71}, 402, 0},
    // From the arrival after map 402 to the rhythm game's host, the game itself
    // (played by the rhythm bot), the return, and the surprise in the village
    // house of map 116, running at the end.
    {"the rhythm game to the surprise", "map:70:24:7:52:330", "0:99,1:99,2:99,3:99", 16100, 350,
     {113, 117, 116}, 116, 62},
    // From the village house: the beach's scene and battle, the ruins' scene,
    // battle and fanfare, to the cut-scene map 404.
    {"the beach and the ruins", "map:116:9:7:1:360", "0:99,1:99,2:99,3:99", 33800, 380,
     {129, 143}, 404, 0},
    // From the cut-scene the fort hands over to: home to map 160, over the
    // pass to the mountain village and the baker's climb (map 406), the
    // morning after, the quiz of map 202 answered right, and on to the
    // ranch, whose scene is running at the end.
    {"the fort's hand-over to the ranch", "map:405:480", "0:99,1:99,2:99,3:99", 12200,
     510, {160, 204, 406, 202}, 228, 81},
    // The morning after on entering map 204, then over to the quiz villager
    // of map 202, whose questions are running at the end.
    {"the morning after to the quiz", "map:204:15:7:9:490", "0:99,1:99,2:99,3:99", 2000, 500,
     {204, 202}, 202, 79},
    // The ranch's walkers, one a map, from the ranch's scene on: each talk
    // raises the story by ten and the next walker stands on the map beside;
    // at the end it is on its way round through map 224 to the last one.
    {"the ranch's walkers", "map:228:15:4:2:520", "0:99,1:99,2:99,3:99", 7000, 560,
     {226, 227, 228, 229}, 224, 0},
    // From the last walker's map through the ranch's maps to the train (map
    // 224 is entered in a doorway notch whose column has doorways at both
    // ends), the fight on its roof and its cut-scene (map 407), over the
    // mountain to the fair, whose scene is running at the end.
    {"the last walker to the fair", "map:229:15:4:15:560", "0:99,1:99,2:99,3:99", 30300,
     590, {224, 230, 236, 235, 407}, 243, 89},
    // The fair's things the grader asks for, five of seven: the four prizes in
    // the attractions and the crane's key prize; the grader on map 238, back
    // to the ghost ship of map 244 and its hand-over to map 408.
    {"the fair's things to the ghost ship", "map:243:16:1:4:600", "0:99,1:99,2:99,3:99", 45700,
     620, {246, 247, 249, 251, 253, 238, 244}, 408, 0},
    // From the fair's map up the clock tower (chests at a stair's foot) to
    // its fight, then down the maps to the last village's entry scene and on
    // to the carpenter, whose reward is running at the end.
    {"the clock tower to the carpenter", "map:243:16:1:7:620", "0:99,1:99,2:99,3:99", 46500, 640,
     {264, 267, 271, 272, 282}, 283, 99},
    // The carpenter's reward on map 283, then on through maps 284 and 286 to
    // the shrine's parting on map 287; character 1, alone, goes on to the
    // parting's second half on map 293.
    {"the reward and the parting", "map:283:51:8:4:640", "0:99,1:99,2:99,3:99", 12400, 660,
     {283, 284, 286, 287, 292}, 293, 101},
    // The prison's hall, where the parting's scene hands over, then the way
    // down to character 0's return on map 305 and back up to map 312, whose
    // scene hands over to map 294: character 2 goes on alone.
    {"the prison's hall to character 2 alone", "map:295:8:9:18:660", "1:99,0:99,2:99,3:99", 8100,
     680, {299, 301, 305, 312}, 294, 107},
    // Character 2, two cells across, through the doorways to the apprentice
    // on map 295 (character 3 joins), past the sensor line of map 299 to the
    // whole party's meeting on map 312.
    {"character 2 alone to the whole party", "map:294:11:9:13:680", "0:99,1:99,2:99,3:99", 11600,
     700, {287, 295, 299, 301}, 312, 109},
    // Back to the shrine: character 1 is put in the lead and her reveal form
    // on for the doorway of map 295, then on over map 292 to the spring of
    // map 293, whose long scene is running at the end.
    {"the whole party back to the spring", "map:312:8:10:8:710", "0:99,1:99,2:99,3:99", 6000, 720,
     {301, 299, 295, 287, 292}, 293, 111},
    // The spring's scene and its battle, then the hand-over to the last
    // village, where the combined character's scene is running at the end.
    {"the spring's battle", "map:293:2:9:2:720", "0:99,1:99,2:99,3:99", 21700, 730, {293, 283}, 283, 112},
    // The combined character's scene on arrival in the last village.
    {"the combined character", "map:283:46:8:49:730", "0:99,1:99,2:99,3:99", 8100, 740, {283}, 283, 0},
    // From the last village back to the shrine: no exit leads there, so over
    // the maps to the ferry of map 205, whose ferryman takes the party to the
    // shore of map 6 beside the first village, and on to map 11, whose first
    // cycle is written at the end.
    {"the last village to the shrine", "map:283:46:8:49:740", "0:99,1:99,2:99,3:99", 31500, 750,
     {205, 6, 11}, 11, 0},
    // The shrine's three cycles on map 11, then the way down through the
    // lava caves (their flame jets, sentries and the shaft) to the castle's
    // drop on map 333, whose hand-over to map 409 is running at the end.
    {"the shrine and the lava caves", "map:11:12:5:2:740", "0:99,1:99,2:99,3:99", 36000, 760,
     {11, 324, 325, 326, 327, 328, 329, 330, 331, 332, 333}, 409, 0},
    // Down to the line of the castle's drop on map 333, its cut-scene, and
    // on to map 334.
    {"the drop into the castle", "map:333:8:2:26:750", "0:99,1:99,2:99,3:99", 2200, 760, {333, 409},
     334, 0},
    // Up the castle's floors from where the drop leaves the party, through the
    // flooded tower of map 379 (swum up), to the first stage, whose scene is
    // running at the end.
    {"the castle's floors", "map:334:8:16:12:760", "0:99,1:99,2:99,3:99", 42800, 760,
     {334, 346, 362, 372, 375, 378, 379, 385, 391, 392}, 392, 116},
    // The three stages where one friend after another stays behind, each
    // reached from the stage before by the way on, up to the final battles.
    {"the three stages", "map:392:12:11:6:760", "0:99,1:99,2:99,3:99", 32600, 790,
     {393, 394, 395, 396, 397, 398}, 399, 119},
    // The final battles of map 399 at the easy difficulty, by the hero alone
    // at about the level a whole game brings him to (some 60,000 frames of
    // the three forms), home to map 2, and on through the ending to the title.
    {"the final battles to the title", "map:399:12:16:12:790", "0:30", 101700, 810, {399, 2, 1, 410},
     0, 0, true},
    // The waking on map 2, the walk to the caller on map 1, the gathering,
    // the ending roll and the title.
    {"the waking to the title", "map:2:27:5:10:800", "0:99", 26100, 810, {1, 410}, 0, 0},
};

class LateStorySegment : public StoryChainTest, public ::testing::WithParamInterface<Segment> {};

TEST_P(LateStorySegment, TheRouteBotPlaysItToWhereTheStoryGoesOn) {
  const Segment& sc = GetParam();
  PlayrunOptions o;
  o.dataDir = sample_.string();
  o.start = sc.start;
  o.party = sc.party;
  o.bots = kStoryPlayers;
  o.bots.push_back("rhythm:0");  // the rhythm game of event 58
  o.frames = sc.frames;
  // The start's progress is its last field.
  const std::vector<int> expected = StoryFloors(std::stoi(sc.start.substr(sc.start.rfind(':') + 1)), sc.lastFloor);
  std::vector<int> floors, maps;
  bool partyOfTheStory = true;
  int progress = -1, endFrame = -1;
  o.afterFrame = [&](int frame) {
    if (frame == 0) {
      SetPartyByStory();  // the party a save there gives
      if (sc.easy) g_difficulty = 0;
    }
    if (endFrame >= 0) return;  // what comes after the end is the next stretch's
    if (maps.empty() || maps.back() != g_currentMap) maps.push_back(g_currentMap);
    if (g_currentMap != 0) {  // the title clears the story
      if (g_storyProgress != progress) {
        if (progress >= 0) floors.push_back(g_storyProgress);
        progress = g_storyProgress;
        if (!MembershipIsTheStorys()) partyOfTheStory = false;
      }
    }
    // The end: every floor written and the story gone on where it should.
    if (floors.size() >= expected.size() && g_currentMap == sc.endMap && g_eventId == EventOf(sc.endEvent))
      endFrame = frame;
  };
  const int difficulty = g_difficulty;
  std::string message;
  const int ran = RunPlayrun(o, &message);
  g_difficulty = difficulty;
  ASSERT_EQ(ran, PlayrunFramesRan) << message;
  EXPECT_EQ(floors, expected);
  EXPECT_TRUE(partyOfTheStory);
  for (int m : sc.passes) EXPECT_NE(std::find(maps.begin(), maps.end(), m), maps.end()) << "map " << m;
  EXPECT_GE(endFrame, 0) << "the run ended on map " << g_currentMap << " in event " << EventNumber(g_eventId);
  std::printf("%s: the end at frame %d of %d\n", sc.name, endFrame, sc.frames);
}

INSTANTIATE_TEST_SUITE_P(Stretches, LateStorySegment, ::testing::ValuesIn(kSegments));

}  // namespace
