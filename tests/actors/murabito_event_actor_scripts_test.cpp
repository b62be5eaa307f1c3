// Villagers as figures of story scenes: pictures, places and departures on
// the thresholds of g_eventPhase, several in one frame when the cue jumps.
#include <gtest/gtest.h>

#include <cmath>

#include "actors/villager_talk_driver.h"
#include "core/assets.h"
#include "core/event_flags.h"

namespace {

using EventActorVillagers = VillagerTalkTest;

// Each case places one villager of the given type and starts the event with parameter 999. It runs
// one frame at phase 0, raises g_eventPhase to the case's value and runs a second frame. A cell of
// 0 or more is the expected picture. The sentinels mean: -1 still animating, -2 hidden, -3 picture
// unchanged since placement.
TEST_F(EventActorVillagers, FiguresFollowTheCueThresholds) {
  const struct {
    const char* what;
    int event, type;
    int phase;           // the cue raised after the first frame
    Sheet sheet;
    int cell;            // the picture after the cue
    int lifeState;
  } cases[] = {
      {"event 61, type 80", 61, 80, 0, Sheet::Villager, 181, 1},
      {"event 61, type 81", 61, 81, 0, Sheet::Villager, 193, 1},
      {"event 63 below 200 still animates", 63, 83, 199, Sheet::Villager, -1, 1},
      {"event 63 at 200", 63, 83, 200, Sheet::Villager, 217, 1},
      {"event 63 at 300", 63, 83, 399, Sheet::Villager, 220, 1},
      {"event 63 from 100 to 800 at once", 63, 83, 800, Sheet::Villager, 217, 1},
      {"event 68 before its cue", 68, 85, 99, Sheet::Panya, 135, 1},
      {"event 68 at 100", 68, 85, 100, Sheet::Panya, 7, 1},
      {"event 72 at 100", 72, 85, 100, Sheet::Panya, 135, 1},
      {"event 72 at 200", 72, 85, 299, Sheet::Panya, 7, 1},
      {"event 72 at 300 leaves", 72, 85, 300, Sheet::Panya, 7, 2},
      {"event 113 hidden below 3400", 113, 104, 3399, Sheet::Villager, -2, 1},
      {"event 113 shown at 3400", 113, 105, 3400, Sheet::Villager, 465, 1},
      {"event 113, type 126", 113, 126, 5000, Sheet::Villager, 37, 1},
      {"event 125 at 100", 125, 116, 100, Sheet::MobEnemy2, 546, 1},
      {"event 89's carrier of the cues", 89, 94, 5000, Sheet::MobEnemy2, 270, 1},
      {"event 89 leaves the other figures alone", 89, 83, 5000, Sheet::Villager, -3, 1},
      {"another event leaves the figure alone", 62, 83, 800, Sheet::Villager, -3, 1},
  };
  // Without loaded sheets, different cells could compare equal, and every picture check below
  // would pass without proving anything.
  ASSERT_NE(SheetCell(Sheet::Villager, 216), SheetCell(Sheet::Villager, 217)) << "no pictures loaded";
  ASSERT_NE(SheetCell(Sheet::Panya, 7), SheetCell(Sheet::Panya, 135));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ResetSceneForTest();
    C_murabito& v = *Place(c.type);
    const int before = v.image;
    StartEvent(EventOf(c.event), 999);  // somebody else's event
    Frame(v);
    g_eventPhase = c.phase;
    Frame(v);
    if (c.cell >= 0) {
      EXPECT_EQ(v.image, SheetCell(c.sheet, c.cell));
    }
    // The animation frame depends on how many frames have run, so any of the three walking cells
    // 216 to 218 is accepted.
    if (c.cell == -1) {
      const int cell = v.image;
      EXPECT_TRUE(cell == SheetCell(Sheet::Villager, 216) || cell == SheetCell(Sheet::Villager, 217) ||
                  cell == SheetCell(Sheet::Villager, 218));
    }
    // A hidden figure uses the shared blank image and also drops its shadow.
    if (c.cell == -2) {
      EXPECT_EQ(v.image, g_blankImage);
      EXPECT_EQ(v.castsShadow, 0);
    }
    if (c.cell == -3) {
      EXPECT_EQ(v.image, before);
    }
    EXPECT_EQ(v.lifeState, c.lifeState);
    EXPECT_EQ(g_eventId, EventOf(c.event)) << "figures never end the event";
  }
}

// Each gathering figure is off its place until phase 200. In that one frame it takes its picture
// and its x and z. Floor figures are set with their lower edge at height 192 (halfY 16 gives y
// 176), and the others keep the y they were placed with. Phase 600 leaves them standing; phase 700
// removes them.
TEST_F(EventActorVillagers, TheGatheringTakesItsPlacesMovesAndLeaves) {
  const struct {
    int type;
    Sheet sheet;
    int cell;
    double x, z;
    bool onFloor;
  } figures[] = {
      {14, Sheet::Villager, 37, 740, 420, false},   {15, Sheet::Villager, 73, 540, 420, true},
      {17, Sheet::Villager, 505, 544, 468, true},   {109, Sheet::EnemyLarge, 68, 640, 508, false},
      {110, Sheet::Onna, 1, 672, 420, true},        {114, Sheet::Mazin, 1, 588, 420, false},
  };
  for (const auto& f : figures) {
    SCOPED_TRACE(testing::Message() << "type " << f.type);
    ResetSceneForTest();
    C_murabito& v = *Place(f.type);
    const double y = v.y;
    StartEvent(kEventGathering, 115);
    Frame(v);
    g_eventPhase = 199;
    Frame(v);
    // At 199 the figure must not be on its place yet, so the jump seen at 200 is shown to come
    // from that threshold.
    EXPECT_NE(v.x, f.x);
    g_eventPhase = 200;
    Frame(v);
    EXPECT_EQ(v.image, SheetCell(f.sheet, f.cell));
    EXPECT_EQ(v.x, f.x);
    EXPECT_EQ(v.z, f.z);
    EXPECT_EQ(v.y, f.onFloor ? 192 - v.halfY : y);
    g_eventPhase = 600;
    // Two frames at 600 show that the figure survives this cue and is removed only at 700.
    Frame(v);
    Frame(v);
    EXPECT_EQ(v.lifeState, 1);
    g_eventPhase = 700;
    Frame(v);
    EXPECT_EQ(v.lifeState, 2);
  }
}

TEST_F(EventActorVillagers, TheWalkingAwayFigureStepsForwardWalksOffAndOnlyThenCues) {
  C_murabito& v = *Place(102, 900, 100, 420);
  Talk(v);
  EXPECT_EQ(g_eventId, kEventReunion);
  Frame(v);
  EXPECT_EQ(g_eventPhase, 100) << "the story script waits for this cue";
  const double z0 = v.z;
  // Raising the cue from 100 to 300 runs both the 200 and 300 steps in this frame: a 24-unit step
  // forward in z and picture 71.
  g_eventPhase = 300;  // 200 and 300 in one frame
  Frame(v);
  EXPECT_EQ(v.z, z0 - 24);
  EXPECT_EQ(v.image, SheetCell(Sheet::Panya, 71));
  g_eventPhase = 400;
  for (int i = 0; i < 10; ++i) Frame(v);
  EXPECT_EQ(v.z, z0 - 24 - 20) << "two a frame for ten frames";
  EXPECT_EQ(v.image, SheetCell(Sheet::Panya, 1));
  g_eventPhase = 500;
  int frames = 0;
  // The 400-frame cap keeps a figure that never leaves from hanging the test. Each frame also
  // checks that cue 600 is not raised before the figure is gone.
  while (v.lifeState == 1 && frames < 400) {
    EXPECT_NE(g_eventPhase, 600);
    Frame(v);
    ++frames;
  }
  EXPECT_EQ(v.lifeState, 2);
  EXPECT_EQ(v.x, 1120);
  EXPECT_EQ(v.z, 300);
  EXPECT_EQ(g_eventPhase, 600);
  // The walk starts at (900, z0 - 44) and ends at (1120, 300). With z0 at 420 that is about 233
  // units, so about 116 frames at 2 a frame; the margin of 2 absorbs the last partial step.
  const double distance = std::hypot(1120 - 900, 300 - (z0 - 44));
  EXPECT_NEAR(frames, distance / 2, 2) << "speed 2";
  EXPECT_EQ(g_eventId, kEventReunion) << "the story script ends the event";
  EXPECT_FALSE(VillagerCarriesEvent());
}

// Once the figure only waits for the story script's cues, the story script
// carries the event: while that script is not written, its stand-in may end
// the event instead of leaving the field in event mode for good.
TEST_F(EventActorVillagers, AFigureWaitingOnCuesLeavesTheEventToTheStory) {
  C_murabito& v = *Place(102, 900, 100, 420);
  Talk(v);
  EXPECT_TRUE(VillagerCarriesEvent());
  // After one frame the figure sits at step 100, waiting on cues, and from then on no longer
  // counts as carrying the event.
  Frame(v);
  EXPECT_EQ(v.eventStep, 100);
  EXPECT_FALSE(VillagerCarriesEvent());
}

TEST_F(EventActorVillagers, TheGatheringCallerWalksOnlyWhenTheActorSaysSo) {
  // With the talked flag already set, this talk starts the gathering instead of giving the
  // first-talk notice checked at the end.
  g_eventFlags[kFlagEventActorTalked] = 1;
  C_murabito& v = *Place(115, 600, 100, 420);
  const double x0 = v.x;
  Talk(v);
  Run(v, 20);
  EXPECT_EQ(g_eventPhase, 100);
  EXPECT_EQ(Last(), "HIT002506");
  g_eventPhase = 300;
  // A value of 2 shows picture 85 but never starts the walk.
  g_eventVarA = 2;
  for (int i = 0; i < 20; ++i) Frame(v);
  EXPECT_EQ(v.image, SheetCell(Sheet::Villager, 85));
  EXPECT_EQ(v.x, x0) << "g_eventVarA must be exactly 1";
  g_eventVarA = 1;
  for (int i = 0; i < 60; ++i) Frame(v);
  EXPECT_EQ(v.x, 752);
  EXPECT_EQ(v.z, 468);
  // Phase 700 removes the caller, but the event stays open for the story script.
  g_eventPhase = 700;
  Frame(v);
  Frame(v);
  EXPECT_EQ(v.lifeState, 2);
  EXPECT_EQ(g_eventId, kEventGathering);

  // The first talk only tells about the gathering.
  ResetSceneForTest();
  // Clearing the flag makes the next talk the first one; it sets the flag and starts no event.
  g_eventFlags[kFlagEventActorTalked] = 0;
  C_murabito& first = *Place(115);
  Talk(first);
  Run(first);
  EXPECT_EQ(Last(), "HIT002504");
  EXPECT_EQ(g_eventFlags[kFlagEventActorTalked], 1);
  EXPECT_EQ(g_eventId, kNoEvent);
  EXPECT_EQ(g_eventPhase, 0);
}

}  // namespace
