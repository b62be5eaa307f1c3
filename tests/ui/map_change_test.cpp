// A scripted map change: the arrival record it writes and the scene change
// that follows, in any update mode.
#include <gtest/gtest.h>

#include "core/exit_table.h"
#include "core/game_state.h"
#include "core/scene.h"
#include "core/sound_names.h"
#include "support/game_fixture.h"
#include "ui/map_change.h"
#include "ui/seni_feedio.h"

namespace {

class MapChange : public GameFixture {};

TEST_F(MapChange, WritesABareTileArrivalAndQueuesTheFade) {
  // Pre-fills the arrival record with stale values, so every field checked below must be rewritten
  // by RequestMapChange.
  g_arrivalExit = ExitRecord{12, 3, 1, 1, 1, 2, 2, 2, 9, 0, 1};
  // As the checks below show, x is 7, the target map 113, hold 10, fade speed 5, y 10 and z 6; the
  // facing comes from the sixth argument.
  RequestMapChange(7, 113, kBgmSouthVillage, 10, 5, kFacingUp, 10, 6);
  const ExitRecord& a = g_arrivalExit;
  EXPECT_EQ(a.destinationMap, -1);
  EXPECT_EQ(a.destinationExit, -1);
  EXPECT_EQ(a.x, 7);
  EXPECT_EQ(a.y, 10);
  EXPECT_EQ(a.z, 6);
  // A bare tile arrival has no extent, so width, height and depth are all zero.
  EXPECT_EQ(a.width + a.height + a.depth, 0);
  EXPECT_EQ(a.facingKind, FacingIndex(kFacingUp));  // the record keeps its number
  EXPECT_EQ(a.arrivalPending, 1);
  EXPECT_EQ(a.present, 0);
  // The fade object is expected at the front of the live object list, straight after the request.
  auto* fade = dynamic_cast<C_SeniFeedio*>(g_liveObjectList.front());
  ASSERT_NE(fade, nullptr);
  EXPECT_EQ(fade->mode, TransitionMapChange);
  EXPECT_EQ(fade->targetMap, 113);
  EXPECT_EQ(fade->music, kBgmSouthVillage);
  EXPECT_EQ(fade->holdFrames, 10);
  EXPECT_EQ(fade->fadeSpeed, 5);
}

TEST_F(MapChange, ARequestDuringAnEventEndsItWithTheSceneChange) {
  g_updateMode = ModeEvent;
  g_eventId = EventOf(40);
  RequestMapChange(1, 500, kBgmNone, 2, 0, kFacingDown, 1, 1);  // map and speed out of range
  auto* fade = dynamic_cast<C_SeniFeedio*>(g_liveObjectList.front());
  ASSERT_NE(fade, nullptr);
  // Map 500 is out of range and becomes map 0; speed 0 becomes the speed 5 seen in the first test.
  EXPECT_EQ(fade->targetMap, 0);
  EXPECT_EQ(fade->fadeSpeed, 5);
  // Starting on map 5 lets the loop notice the switch to map 0, giving up after 200 frames.
  g_currentMap = 5;
  for (int i = 0; i < 200 && g_currentMap != 0; ++i) ASSERT_TRUE(RunFrames(1));
  EXPECT_EQ(g_currentMap, 0);
  // Two frames after the scene change, the event is over: play mode again and no event id.
  EXPECT_TRUE(RunFrames(2));
  EXPECT_EQ(g_updateMode, ModePlay);
  EXPECT_EQ(g_eventId, kNoEvent);
}

}  // namespace
