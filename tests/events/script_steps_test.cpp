// The shared steps the chapters call where a scene waits out a quake or
// closes: the camera comes back only when the wait is over, and a closing
// scene is silent for its 30 frames before its track, floor and facing.
#include <gtest/gtest.h>

#include "core/assets.h"
#include "core/story_progress.h"
#include "events/script_steps.h"
#include "script_room.h"

namespace {

class ScriptSteps : public ScriptRoom {
 protected:
  void ReadOpenLines() {
    for (ObjRef<C_serihu>& slot : player->talkWindows)
      if (C_serihu* w = slot.Get()) w->finished = 1;
  }
};

TEST_F(ScriptSteps, AQuakesWaitKeepsTheCameraShakingUntilItIsOver) {
  C_kikuo& p = *player;
  g_cameraX = 100;
  g_cameraY = 40;
  StartShake(p, 6, 1, false);  // a shake that never dies down by itself
  ResetFrames(p);
  for (int frame = 1; frame < 45; ++frame) {
    ASSERT_FALSE(QuakeOverAfter(p, 45)) << "frame " << frame;
    EXPECT_NE(g_cameraY, 40) << "frame " << frame;
  }
  EXPECT_TRUE(QuakeOverAfter(p, 45));
  EXPECT_EQ(g_cameraX, 100);
  EXPECT_EQ(g_cameraY, 40);

  StartShake(p, 6, 1, false);
  QueueLines(p, {"MEV000001"});
  for (int frame = 1; frame <= 3; ++frame) ASSERT_FALSE(QuakeOverWhenRead(p)) << "frame " << frame;
  EXPECT_NE(g_cameraY, 40);
  ReadOpenLines();
  EXPECT_TRUE(QuakeOverWhenRead(p));
  EXPECT_EQ(g_cameraY, 40);
}

TEST_F(ScriptSteps, ASceneClosesItsTalkInSilenceAndFinishesThirtyFramesLater) {
  C_kikuo& p = *player;
  PlayBgm(kBgmBrave);
  g_storyProgress = 100;
  p.facing = kFacingRight;
  p.eventStep = 200;
  QueueLines(p, {"MEV000001"});
  CloseScene(p, 200, kBgmCastleTown, 120, kFacingDown);
  ASSERT_EQ(p.eventStep, 200) << "the line is open";
  EXPECT_EQ(g_currentBgm, kBgmBrave);

  ReadOpenLines();
  CloseScene(p, 200, kBgmCastleTown, 120, kFacingDown);
  ASSERT_EQ(p.eventStep, 300);
  EXPECT_EQ(p.talkWindows[0].Get(), nullptr);
  EXPECT_EQ(g_currentBgm, kBgmNone);
  int frames = 1;  // the closing frame counts
  while (p.eventStep == 300 && frames < 100) {
    CloseScene(p, 200, kBgmCastleTown, 120, kFacingDown);
    ++frames;
    if (p.eventStep == 300) {
      EXPECT_EQ(g_currentBgm, kBgmNone) << "frame " << frames;
    }
  }
  EXPECT_EQ(frames, 30);
  EXPECT_EQ(p.eventStep, kStepDone);
  EXPECT_EQ(g_currentBgm, kBgmCastleTown);
  EXPECT_EQ(g_storyProgress, 120);
  EXPECT_EQ(p.facing, kFacingDown);
}

}  // namespace
