// Update modes, the pending mode request, timed modes, priority order and the
// depth keys recomputed by the update pass.
#include <gtest/gtest.h>

#include <climits>
#include <cfloat>
#include <cmath>

#include "core/scene.h"
#include "support/game_fixture.h"
#include "support/test_objects.h"

namespace {

class SceneUpdateTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    SceneLog().clear();
  }
};

// Asks for a mode in its update on one chosen pass.
class Requester : public LoggingObject {
 public:
  Requester(int onPass, int mode, int frames) : LoggingObject("requester"), onPass_(onPass), mode_(mode), frames_(frames) {
    // Enabled in every mode so it keeps updating through the freeze it asks for and counts all ten
    // passes.
    for (int& enabled : modeEnabled) enabled = 1;  // like the battle controller
  }
  void Update() override {
    LoggingObject::Update();
    // LoggingObject::Update has already raised updates, so onPass counts passes from 1, this one
    // included.
    if (updates == onPass_) {
      g_nextUpdateMode = mode_;
      g_nextUpdateModeFrames = frames_;
    }
  }

 private:
  int onPass_, mode_, frames_;
};

TEST_F(SceneUpdateTest, AHitFreezeOfFiveFramesHoldsEverythingElseForFivePasses) {
  auto* requester = Spawn(new Requester(3, ModeHitFreeze, 5));
  // The second argument is its priority; it is not updated while frozen, so it runs on passes 1 to
  // 3 and 9 to 10, five in all.
  auto* bystander = Spawn(new LoggingObject("bystander", 1));
  std::vector<int> modes;
  for (int pass = 1; pass <= 10; ++pass) {
    SceneUpdate();
    // Records the mode under which the pass's last logged update ran.
    modes.push_back(SceneLog().back().updateMode);
  }
  // Pass 3 makes the request; passes 4..8 run frozen; pass 9 plays again.
  EXPECT_EQ(modes, (std::vector<int>{1, 1, 1, 4, 4, 4, 4, 4, 1, 1}));
  EXPECT_EQ(requester->updates, 10);
  EXPECT_EQ(bystander->updates, 5);
}

TEST_F(SceneUpdateTest, TimedModesEndAfterTheirLimitCappedAtThreeHundred) {
  struct Case {
    int mode, limit, passes;
  } cases[] = {{ModeHitFreeze, 1000, 300}, {ModeFreeze, 300, 300}, {ModeFreeze, 299, 299},
               {ModeHitFreeze, 3, 3},      {ModeHitFreeze, -1, 1},  {ModeFreeze, 0, 1}};
  // A limit above 300 is cut to 300, as 1000 shows; a limit of 0 or -1 still lasts one pass.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.limit);
    g_nextUpdateMode = c.mode;
    g_nextUpdateModeFrames = c.limit;
    SceneUpdate();  // applies the request
    int passes = 0;
    // The bound of 1000 stops the count if a mode never ends.
    while (g_updateMode == c.mode && passes < 1000) {
      SceneUpdate();
      ++passes;
    }
    EXPECT_EQ(passes, c.passes);
    EXPECT_EQ(g_updateMode, ModePlay);
    // Once a timed mode ends, the limit goes back to -1, ready for the next case.
    EXPECT_EQ(g_timedModeLimit, -1);
  }
}

TEST_F(SceneUpdateTest, ARequestWinsOverATimedModeEndingInTheSamePass) {
  g_updateMode = ModeHitFreeze;
  g_timedModeLimit = 1;
  g_nextUpdateMode = ModeEvent;
  // The freeze ends on this pass and a request is pending; the request is what remains, so event
  // mode stands.
  SceneUpdate();
  EXPECT_EQ(g_updateMode, ModeEvent);
}

TEST_F(SceneUpdateTest, ObjectsUpdateByPriorityAndInListOrderOnTies) {
  // The list is filled front first: newer objects come first among equals.
  Spawn(new LoggingObject("late", 5));
  Spawn(new LoggingObject("tieOlder", 0));
  Spawn(new LoggingObject("early", -3));
  Spawn(new LoggingObject("tieNewer", 0));
  SceneUpdate();
  // Lower priority runs first: -3, then the two 0s, then 5; of the 0s the newer, tieNewer, goes
  // first.
  EXPECT_EQ(SceneLogWhat(), (std::vector<std::string>{"update:early", "update:tieNewer",
                                                      "update:tieOlder", "update:late"}));
}

TEST_F(SceneUpdateTest, EachModeUpdatesOnlyTheObjectsEnabledForIt) {
  auto* menu = Spawn(new LoggingObject("pauseMenu"));
  menu->modeEnabled[ModePauseMenu] = 1;
  auto* plain = Spawn(new LoggingObject("plain"));
  auto* paused = Spawn(new LoggingObject("paused"));
  paused->paused = 1;
  struct Case {
    int mode;
    int menuUpdates, plainUpdates;
  } cases[] = {{0, 1, 1}, {ModePlay, 1, 1}, {ModePauseMenu, 1, 0}, {ModeEvent, 0, 0},
               {7, 1, 1}, {-2, 1, 1}, {INT_MIN, 1, 1}};
  // Modes with no rule of their own, such as 0, 7, -2 and INT_MIN, update everyone as play does;
  // pause menu updates only the enabled menu and event mode neither; the paused object never
  // updates.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    menu->updates = plain->updates = 0;
    g_updateMode = c.mode;
    SceneUpdate();
    EXPECT_EQ(menu->updates, c.menuUpdates);
    EXPECT_EQ(plain->updates, c.plainUpdates);
    EXPECT_EQ(paused->updates, 0);
  }
}

TEST_F(SceneUpdateTest, UpdatedObjectsGetFreshDepthKeysAndCountDown) {
  auto* mover = Spawn(new LoggingObject("mover"));
  mover->y = 0;
  mover->z = 0;
  mover->halfY = 10;
  mover->halfZ = 20;
  mover->depthBias = 3;
  mover->countdown = 2;
  auto* fixed = Spawn(new LoggingObject("fixed"));
  fixed->keepDepthKeys = 1;
  fixed->depthKey = 500;
  auto* sleeper = Spawn(new LoggingObject("sleeper"));
  sleeper->modeEnabled[ModePlay] = 0;
  sleeper->countdown = 2;
  SceneUpdate();
  // trunc(sqrt(1600^2 + 2400^2)) = 2884.
  EXPECT_EQ(mover->depthKey, 2884 + 3 + 10000);
  // Corner A takes y + halfY and z - halfZ, 1610 and 2380; corner B takes the opposite signs, 1590
  // and 2420.
  EXPECT_EQ(mover->cornerKeyA, static_cast<int>(std::sqrt(1610.0 * 1610 + 2380.0 * 2380)) + 3 + 10000);
  EXPECT_EQ(mover->cornerKeyB, static_cast<int>(std::sqrt(1590.0 * 1590 + 2420.0 * 2420)) + 3 + 10000);
  // Only updated objects count down by one; the sleeper, disabled in play mode, keeps 2 and an
  // INT_MIN key.
  EXPECT_EQ(mover->countdown, 1);
  // keepDepthKeys leaves the key set by hand untouched.
  EXPECT_EQ(fixed->depthKey, 500);
  EXPECT_EQ(sleeper->countdown, 2);
  EXPECT_EQ(sleeper->depthKey, INT_MIN);
}

TEST_F(SceneUpdateTest, AnUnplacedObjectHasNoDepthKey) {
  C_chara unplaced;
  // A fresh C_chara has x at -DBL_MAX, which marks it unplaced, so both keys stay at INT_MIN.
  EXPECT_EQ(unplaced.x, -DBL_MAX);
  RecomputeDepthKeys(&unplaced);
  EXPECT_EQ(unplaced.depthKey, INT_MIN);
  EXPECT_EQ(unplaced.cornerKeyA, INT_MIN);
  EXPECT_EQ(DepthKeyOf(0, 0, INT_MAX), INT_MAX);  // clamped, never wrapped
}

}  // namespace
