// The event pictures and the cut-scene pictures: how long a picture stays, the
// party picture's bobbing leader, the turning ring and the train run's timeline.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/assets.h"
#include "core/game_state.h"
#include "core/scene.h"
#include "platform/headless.h"
#include "support/game_fixture.h"
#include "ui/hanyo_draw.h"
#include "ui/image_view.h"

namespace {

class PictureOverlaysTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    // Distinct handles, so a drawn sprite tells its sheet and cell.
    for (int i = 0; i < 576; ++i) g_sheetEnemySmall[i] = 10000 + i;
    for (int i = 0; i < 448; ++i) g_sheetVizov[i] = 20000 + i;
    for (int i = 0; i < 304; ++i) g_sheetObjectSmall[i] = 30000 + i;
    // Sound handles start at 40000, so the train test can get a sound's index back by subtracting
    // that base. Full volume makes playback happen.
    for (int i = 0; i < kSeCount; ++i) g_seHandles[i] = 40000 + i;
    g_seVolume = 255;
  }

  // The draws of one frame of an object.
  static std::vector<RecordedCall> DrawsOf(C_obj& o) {
    // Clearing the log and recording only around Draw keeps the result to this one object's frame.
    HeadlessClearLogs();
    HeadlessRecordDraws(true);
    o.Draw();
    HeadlessRecordDraws(false);
    return HeadlessDrawLog();
  }

  static const RecordedCall* Find(const std::vector<RecordedCall>& calls, int handle) {
    // Returns the first rotated-scaled draw with that handle, or null if none was made.
    for (const RecordedCall& c : calls)
      if (c.op == "DrawImageRotatedScaled" && c.handle == handle) return &c;
    return nullptr;
  }
};

TEST_F(PictureOverlaysTest, AViewLastsWhileItsPictureIsWantedAndTheEventRuns) {
  struct Case {
    const char* what;
    int idAfter;      // g_eventPictureId set before the update
    int mode;
    bool ends;
    int idLeft;       // g_eventPictureId after the update
  };
  // A view takes g_eventPictureId when it is built. An update ends it (lifeState 2) if that id
  // changes or the mode is no longer the event mode. Ending because the mode changed also clears
  // the id to 0; a different wanted picture is left in place.
  const Case cases[] = {
      {"the same picture during the event", 5, ModeEvent, false, 5},
      {"no picture any more", 0, ModeEvent, true, 0},
      {"another picture", 6, ModeEvent, true, 6},
      {"the event is over", 5, ModePlay, true, 0},
      {"the pause menu in no event", 5, ModePauseMenu, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g_eventPictureId = 5;
    C_imageView view;
    EXPECT_EQ(view.pictureId, 5);
    // Picture views use depth key 2000 and are enabled in both event and pause-menu modes.
    EXPECT_EQ(view.depthKey, 2000);
    EXPECT_EQ(view.modeEnabled[ModeEvent], 1);
    EXPECT_EQ(view.modeEnabled[ModePauseMenu], 1);
    g_eventPictureId = c.idAfter;
    g_updateMode = c.mode;
    view.Update();
    EXPECT_EQ(view.lifeState == 2, c.ends);
    EXPECT_EQ(g_eventPictureId, c.idLeft);
  }
  // Clearing the picture id keeps later tests from constructing a view of picture 5.
  g_eventPictureId = 0;
}

TEST_F(PictureOverlaysTest, ALoneLeaderStandsAtThePlaceAndItsCompanionBobsEveryThirtyUpdates) {
  // Only party slot 0 is a member, so the picture shows the leader with one companion.
  g_partyMembership[0] = 1;
  g_partyMembership[1] = g_partyMembership[2] = g_partyMembership[3] = 0;
  g_eventParam = 0;
  g_eventPictureId = 2;
  g_updateMode = ModeEvent;
  C_imageView view;
  struct Step {
    int updates;     // total updates so far
    int leaderCell;  // rud cell
    double companionY;
  };
  // The leader's cell flips between 388 and 389 every 30 updates. The companion is one pixel
  // higher at update 60 than at 0, 30 and 90.
  const Step steps[] = {{0, 388, 163}, {29, 388, 163}, {30, 389, 163}, {60, 388, 162}, {90, 389, 163}};
  int done = 0;
  for (const Step& s : steps) {
    for (; done < s.updates; ++done) view.Update();
    SCOPED_TRACE(testing::Message() << "after " << s.updates << " updates");
    const std::vector<RecordedCall> draws = DrawsOf(view);
    const RecordedCall* leader = Find(draws, 20000 + s.leaderCell);
    const RecordedCall* companion = Find(draws, 10000 + 122);
    ASSERT_NE(leader, nullptr);
    ASSERT_NE(companion, nullptr);
    // Neither figure moves sideways: the leader stays at 326, 131 and the companion at x 350.
    EXPECT_EQ(leader->a, 326);
    EXPECT_EQ(leader->b, 131);
    EXPECT_EQ(companion->a, 350);
    EXPECT_EQ(companion->b, s.companionY);
  }
  EXPECT_EQ(view.lifeState, 1);
  g_eventPictureId = 0;
}

TEST_F(PictureOverlaysTest, TheRingOfSevenTurnsOneDegreeEveryTwoUpdates) {
  g_eventPictureId = 4;
  g_updateMode = ModeEvent;
  C_imageView view;
  // counterC is (updates / 2) mod 360: 90 updates give 45, 719 give 359, and 720 wrap back to 0.
  const int updates[] = {0, 1, 2, 3, 90, 719, 720};
  const int angles[] = {0, 0, 1, 1, 45, 359, 0};
  int done = 0;
  for (int i = 0; i < 7; ++i) {
    for (; done < updates[i]; ++done) view.Update();
    EXPECT_EQ(view.counterC, angles[i]) << "after " << updates[i];
  }
  view.counterC = 90;
  const std::vector<RecordedCall> draws = DrawsOf(view);
  // The first ring figure is small-object cell 256.
  const RecordedCall* first = Find(draws, 30000 + 256);
  ASSERT_NE(first, nullptr);
  EXPECT_NEAR(first->a, 356, 0.01) << "radius 100 at 90 degrees";
  EXPECT_NEAR(first->b, 240, 0.01) << "the circle's centre sits 48 below the middle";
  g_eventPictureId = 0;
}

TEST_F(PictureOverlaysTest, PicturesGrowFadeAndScrollAtTheirPace) {
  struct Case {
    int picture, updates;
    double value;  // picture 7 its scale, 6 its alpha, 9 its alpha, 10 its scroll
  };
  // Picture 7's scale is 0.9 after 9 updates and capped at 1.0 from the 10th. Picture 6's alpha
  // holds 255 for 360 updates, then falls by 3 each update: 255 - 3 x 85 = 0 at update 445, where
  // it stays. Picture 9 reaches 160 and holds. Picture 10 scrolls by 4 per update and wraps at
  // 512: 127 x 4 = 508, then 0, then 4.
  const Case cases[] = {{7, 9, 0.9},   {7, 10, 1.0},  {7, 30, 1.0},   {6, 360, 255}, {6, 361, 252},
                        {6, 445, 0},    {6, 500, 0},   {9, 160, 160},  {9, 300, 160}, {10, 127, 508},
                        {10, 128, 0},   {10, 129, 4}};
  g_updateMode = ModeEvent;
  for (const Case& c : cases) {
    g_eventPictureId = c.picture;
    C_imageView view;
    for (int i = 0; i < c.updates; ++i) view.Update();
    // Picks the counter that each picture animates: scaleOrX for 7, counterB for 6, counterA for 9
    // and 10.
    const double value = c.picture == 7   ? view.scaleOrX
                         : c.picture == 6 ? view.counterB
                                          : view.counterA;
    EXPECT_NEAR(value, c.value, 1e-9) << "picture " << c.picture << " after " << c.updates;
  }
  g_eventPictureId = 0;
}

TEST_F(PictureOverlaysTest, TheTrainSlowsDownSplashesAndFadesToBlackAndBack) {
  // Kind 2 is the train run; the train enters from x 640.
  C_hanyoDraw train(2);
  EXPECT_EQ(train.sceneX, 640);
  struct Mark {
    int update;
    int runPhase, speedStage, fadeAlpha;
  };
  // The speed stage climbs from 0 at update 179 to 80 at update 610, then stays. In phase 100 the
  // fade rises 1 per update (179 after 1173 - 994 updates). Phase 200 restarts it and adds 5 per
  // update, reaching 250 at 1224. Phase 300 holds 255, and phase 9999 ends with the fade back at
  // 0.
  const Mark marks[] = {
      {179, 0, 0, 0},        {180, 0, 10, 0},       {609, 0, 70, 0},   {610, 0, 80, 0},
      {993, 0, 80, 0},       {994, 100, 80, 0},     {1173, 100, 80, 179},
      {1174, 200, 80, 0},    {1224, 200, 80, 250},  {1225, 300, 80, 255},
      {1285, 400, 80, 255},  {1336, 9999, 80, 0},
  };
  std::vector<int> sounds;
  int done = 0;
  for (const Mark& m : marks) {
    for (; done < m.update; ++done) {
      HeadlessClearLogs();
      train.Update();
      for (const RecordedCall& c : HeadlessSoundLog())
        if (c.op == "StartSoundPlayback") sounds.push_back(c.handle - 40000);
    }
    SCOPED_TRACE(testing::Message() << "update " << m.update);
    EXPECT_EQ(train.runPhase, m.runPhase);
    EXPECT_EQ(train.speedStage, m.speedStage);
    EXPECT_EQ(train.fadeAlpha, m.fadeAlpha);
  }
  ASSERT_GE(sounds.size(), 3u);
  // Run sounds 75, 76 and 75 come first, in that order.
  EXPECT_EQ(sounds[0], 75);
  EXPECT_EQ(sounds[1], 76);
  EXPECT_EQ(sounds[2], 75);
  EXPECT_EQ(sounds.back(), 14) << "the splash is the last sound";
  EXPECT_EQ(train.sceneX, 256) << "the train stopped in the middle";
  // After phase 9999 the object stays alive instead of ending.
  EXPECT_EQ(train.lifeState, 1) << "it stays, drawing nothing";
}

}  // namespace
