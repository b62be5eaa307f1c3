// The story played from the screen: the advice bot reads the scenes' last
// lines and the pause menu's advice, leaves each map by the mat whose label
// reads the way's next map and talks to the villagers whose figures show
// the numbers they name; the battle, crane and rhythm bots play the fights
// and the side games. From a new game to the ending and back to the title, as
//   playrun --start new-game:easy --bot advice --bot attack --bot guard --bot crane --bot rhythm:0
// at the easy difficulty, as the route bot's whole game: the hero fights the
// last battles alone, and at the normal difficulty the battle bots lose them
// at the level the story's battles give him. A long run, so a test of its
// own under the label whole_game.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "support/sample_run_fixture.h"
#include "support/story_chain.h"
#include "tools/playrun.h"

namespace {

class AdviceBotWholeGame : public StoryChainTest {};

TEST_F(AdviceBotWholeGame, ANewGameIsPlayedFromTheScreenToTheEndingAndTheTitle) {
  PlayrunOptions o;
  o.dataDir = sample_.string();
  o.start = "new-game:easy";
  o.bots = {"advice", "attack", "guard", "crane", "rhythm:0"};
  // The ending and the title come within these frames (the test prints at
  // which); ADVICE_GAME_FRAMES sets another length.
  const char* frames = std::getenv("ADVICE_GAME_FRAMES");
  o.frames = frames != nullptr ? std::atoi(frames) : 700000;
  std::vector<int> floors, framesAtFloor;
  int progress = 0, endingFrame = -1, titleFrame = -1;
  o.afterFrame = [&](int frame) {
    if (g_storyProgress != progress) {
      floors.push_back(progress = g_storyProgress);
      framesAtFloor.push_back(frame);
    }
    if (endingFrame < 0 && g_currentMap == 410) endingFrame = frame;
    if (endingFrame >= 0 && titleFrame < 0 && g_currentMap == 0) titleFrame = frame;
  };
  std::string message;
  ASSERT_EQ(RunPlayrun(o, &message), PlayrunFramesRan) << message;
  std::printf("advice bot: progress %d on map %d; the ending at frame %d, the title at %d\n", g_storyProgress,
              g_currentMap, endingFrame, titleFrame);
  for (size_t i = 0; i < floors.size(); ++i) std::printf("  floor %d at frame %d\n", floors[i], framesAtFloor[i]);
  EXPECT_GE(endingFrame, 0) << "the ending (map 410) never came";
  EXPECT_GT(titleFrame, endingFrame) << "the title never came after the ending";
}

}  // namespace
