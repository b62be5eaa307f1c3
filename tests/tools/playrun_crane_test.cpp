// One crane game played through the real game on map 247 by playrun's crane
// and decide bots: both buttons steer the arm, it drops on the key prize,
// carries it home, lets go over the chute, the prize slides out along the
// conveyor and the player wins it. Needs the sample data (skipped without it).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>

#include "core/event_flags.h"
#include "core/game_state.h"
#include "core/scene.h"
#include "field/ev_sikake.h"
#include "field/gimmick_state.h"
#include "field/ufo_arm.h"
#include "tools/playrun.h"

namespace fs = std::filesystem;

namespace {

TEST(PlayrunCrane, TheCraneBotWinsTheKeyPrizeOnMap247) {
  const char* dir = std::getenv("SAMPLE_DATA_DIR");
  if (dir == nullptr || !fs::is_directory(fs::path(dir) / "csv")) GTEST_SKIP() << "no sample data";
  PlayrunOptions o;
  o.dataDir = dir;
  o.start = "map:247:12:30:5:600";
  o.frames = 2400;
  o.bots = {"crane", "decide"};
  std::set<int> motions, steps;
  double lowestArm = 0, armHomeY = 0;
  bool prizeHeld = false, prizeOnConveyor = false;
  int wonAtFrame = -1, flagAtEnd = -1;
  o.afterFrame = [&](int frame) {
    motions.insert(g_gimmickSwitches[1]);
    for (C_obj* obj : g_liveObjectList) {
      if (auto* arm = dynamic_cast<C_ufoArm*>(obj)) {
        if (arm->state == UfoDropCycle) steps.insert(arm->step);
        lowestArm = std::max(lowestArm, arm->y);
        armHomeY = arm->homeY;
      }
      if (auto* g = dynamic_cast<C_evSikake*>(obj); g != nullptr && g->GimmickType == 31 && g->subtype == 0) {
        if (g->state == 10) prizeHeld = true;
        if (g->state == 0 && g->z < 8 * 24) prizeOnConveyor = true;  // out of the machine
      }
    }
    if (g_eventId == kEventCranePrize && wonAtFrame < 0) wonAtFrame = frame;
    flagAtEnd = g_eventFlags[kFlagCraneKeyPrize];
  };
  std::string message;
  ASSERT_EQ(RunPlayrun(o, &message), PlayrunFramesRan) << message;
  EXPECT_TRUE(motions.count(1) && motions.count(2)) << "both buttons steered the arm";
  for (int step : {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120}) EXPECT_TRUE(steps.count(step)) << step;
  EXPECT_GT(lowestArm, armHomeY + 40);  // it went down into the pit
  EXPECT_TRUE(prizeHeld);
  EXPECT_TRUE(prizeOnConveyor);
  EXPECT_GT(wonAtFrame, 0);
  EXPECT_EQ(flagAtEnd, 1);  // the key prize is won
}

}  // namespace
