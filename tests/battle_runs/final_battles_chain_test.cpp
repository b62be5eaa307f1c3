// The last chapter's final battles on the sample world, from progress 790:
// the scene of map 399 plays the three forms of the final foe (the hero
// alone, at level 99, with the battle bots), takes the party home to map 2 at
// 800, where the waking plays on arrival and writes 810. Some 90,000 frames.
// Needs the sample data (skipped without it).
#include <gtest/gtest.h>

#include "tools/story_mev08_chain.h"

namespace {

class FinalBattlesRun : public StoryChainTest {};

TEST_F(FinalBattlesRun, TheFinalBattlesTakeThePartyHomeAndTheWakingWrites810) {
  const std::vector<Mev08Scene> scenes = {
      {{119, 120}, "map:399:12:16:12:790", -1, "0:99", 92000, {800, 810}, {399, 2}},
  };
  EXPECT_EQ(PlayMev08Scenes(sample_, scratch_, scenes, 790), 810);
}

}  // namespace
