// Field enemies fought through the real game with playrun on the first
// graveyard map of the sample world, a side-view map: the one-eyed walker
// nearest the way in walks at a player who stands still and hurts it once,
// falls to a basic attack, and is stomped by a jump. Needs the sample data.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "actors/enemy.h"
#include "actors/kikuo.h"
#include "core/game_state.h"
#include "core/obj.h"
#include "core/scene.h"
#include "support/sample_run_fixture.h"
#include "tools/playrun.h"

namespace fs = std::filesystem;

namespace {

class PlayrunFieldEnemies : public SampleRunTest {
 protected:

  struct Seen {
    int walkers = -1;          // one-eyed walkers alive, first frame
    int fewestWalkers = 1000;
    int deathEffects = 0;      // most at once
    int lowestLife = 1000;
    int hurtFrame = -1;
    int beatenFrame = -1;
  };

  // Map 27 at tile (20, 29, 1): the player on the floor at x 624, the nearest
  // walker 192 px to the right, coming left 1 px a frame.
  Seen Run(const std::string& input, int frames) {
    PlayrunOptions o;
    o.dataDir = sample_.string();
    o.start = "map:27:20:29:1";
    o.frames = frames;
    o.inputFile = (scratch_ / "input.txt").string();
    std::ofstream(o.inputFile) << input;
    Seen seen;
    o.afterFrame = [&](int frame) {
      int walkers = 0, dying = 0;
      for (const C_obj* obj : g_liveObjectList) {
        if (obj->lifeState != 1) continue;
        walkers += obj->name == "ykHitotume";
        dying += dynamic_cast<const C_edie*>(obj) != nullptr;
      }
      if (seen.walkers < 0) seen.walkers = walkers;
      if (walkers < seen.fewestWalkers && seen.walkers >= 0 && walkers < seen.walkers) seen.beatenFrame = frame;
      seen.fewestWalkers = std::min(seen.fewestWalkers, walkers);
      seen.deathEffects = std::max(seen.deathEffects, dying);
      if (const auto* p = dynamic_cast<const C_kikuo*>(g_fieldPlayer.Get())) {
        if (p->fieldLife < seen.lowestLife && seen.lowestLife != 1000) seen.hurtFrame = frame;
        seen.lowestLife = std::min(seen.lowestLife, p->fieldLife);
      }
    };
    std::string message;
    EXPECT_EQ(RunPlayrun(o, &message), PlayrunFramesRan) << message;
    EXPECT_EQ(g_currentMap, 27);
    EXPECT_EQ(g_flatMap, 1);
    return seen;
  }

};

TEST_F(PlayrunFieldEnemies, AWalkerThatReachesAStandingPlayerHurtsItOnceAndWalksOn) {
  const Seen s = Run("", 220);
  EXPECT_EQ(s.walkers, 2);
  EXPECT_EQ(s.lowestLife, kKikuoFullLife - 24) << "hurt once: the blink lets it pass";
  EXPECT_GT(s.hurtFrame, 150);
  EXPECT_EQ(s.fewestWalkers, 2);
  EXPECT_EQ(s.deathEffects, 0);
}

TEST_F(PlayrunFieldEnemies, ABasicAttackBeatsTheWalkerAndItFliesOff) {
  const Seen s = Run("10 right\n40 -\n50 action\n52 -\n", 120);
  EXPECT_EQ(s.fewestWalkers, 1);
  EXPECT_GT(s.beatenFrame, 50);
  EXPECT_LT(s.beatenFrame, 70);
  EXPECT_EQ(s.deathEffects, 1);
  EXPECT_EQ(s.lowestLife, kKikuoFullLife);
}

TEST_F(PlayrunFieldEnemies, AJumpOntoTheWalkerStompsIt) {
  const Seen s = Run("140 jump\n165 -\n", 220);
  EXPECT_EQ(s.fewestWalkers, 1);
  EXPECT_GT(s.beatenFrame, 160);
  EXPECT_EQ(s.deathEffects, 1);
  EXPECT_EQ(s.lowestLife, kKikuoFullLife) << "a stomp does not hurt";
}

}  // namespace
