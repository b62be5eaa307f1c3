// Frame pacing: a frame lasts at least 16 ms by the platform's counter.
#include <gtest/gtest.h>

#include "core/scene.h"
#include "support/game_fixture.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "support/test_objects.h"

namespace {

TEST(FramePacing, SleepsTheRestOfSixteenMilliseconds) {
  struct Case {
    unsigned now, previous;
    int sleep;
  } cases[] = {
      {105, 100, 11},         // a quick frame
      {100, 100, 16},
      {116, 100, 0},
      {120, 100, 0},          // a slow frame is not made up
      {90, 100, 0},           // the counter stepped back
      {5, 0xFFFFFFFEu, 9},    // the counter wrapped
      {0x80000000u, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.now);
    const int sleep = FrameSleepMs(c.now, c.previous);
    EXPECT_EQ(sleep, c.sleep);
    EXPECT_GE(sleep, 0);
    EXPECT_LE(sleep, 16);
  }
}

// Moves the virtual clock during its update, as a slow or quick frame would.
class ClockShifter : public LoggingObject {
 public:
  ClockShifter() : LoggingObject("clock") {}
  void Update() override { HeadlessSetMilliseconds(GetMilliseconds() + shift); }
  int shift = 0;
};

class FramePacingLoop : public GameFixture {};

TEST_F(FramePacingLoop, TheLoopSleepsAfterAQuickFrameAndNotAfterASlowOne) {
  auto* clock = Spawn(new ClockShifter());
  ASSERT_TRUE(RunFrames(1));
  struct Case {
    int shift;  // presenting adds 16 on its own
    int frameMs;
  } cases[] = {{-11, 16}, {0, 16}, {20, 36}, {-16, 16}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shift);
    clock->shift = c.shift;
    const int before = GetMilliseconds();
    ASSERT_TRUE(RunFrames(1));
    EXPECT_EQ(GetMilliseconds() - before, c.frameMs);
  }
}

}  // namespace
