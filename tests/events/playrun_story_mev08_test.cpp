// The last chapter played on the sample world in story order: the shrine of
// map 11, the drop into the castle and its cut-scene, the three stages where
// one friend after another stays behind (740 to 790), and the gathering on
// map 1 at 810 that hands over to the ending and so to the title. The final
// battles between them (790 to 810) are long and run with the battle runs
// (tests/battle_runs/final_battles_chain_test.cpp). Needs the sample data
// (skipped without it).
#include <gtest/gtest.h>

#include "tools/story_mev08_chain.h"

namespace {

class StoryMev08Run : public StoryChainTest {};

TEST_F(StoryMev08Run, TheChainFrom740To790) {
  const std::vector<Mev08Scene> scenes = {
      {{113}, "map:11:12:5:2:740", -1, "0:99,1:99,2:99,3:99", 12300, {750}, {11}},
      // The castle's cut-scene brings the party on to map 334 (its last sample
      // line tells the way on over several pages).
      {{114}, "map:333:8:1:31:750", -1, "0:99,1:99,2:99,3:99", 2500, {760}, {333, 409, 334}},
      {{116}, "map:392:12:11:6:760", -1, "0:99,1:99,2:99,3:99", 9800, {770}, {392, 393}},
      {{117}, "map:394:12:11:6:770", -1, "0:99,1:99,2:99", 8900, {780}, {394, 395}},
      {{118}, "map:396:12:11:6:780", -1, "0:99,1:99", 8100, {790}, {396, 397}},
  };
  EXPECT_EQ(PlayMev08Scenes(sample_, scratch_, scenes, 740), 790);
}

// After the waking at 810: the caller's question, the gathering, the ending
// roll and the title.
TEST_F(StoryMev08Run, TheGatheringAt810EndsInTheEndingAndTheTitle) {
  const std::vector<Mev08Scene> scenes = {
      {{121}, "map:1:20:16:20:810", 115, "0:99", 20000, {}, {1, 410, 0}},
  };
  EXPECT_EQ(PlayMev08Scenes(sample_, scratch_, scenes, 810), 810);
}

}  // namespace
