// The scripted fades: how long they darken, hold and brighten, what releases a
// held fade, and the box they draw.
#include <gtest/gtest.h>

#include "core/scene.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "support/game_fixture.h"
#include "ui/feedio.h"

namespace {

class FadeTest : public GameFixture {};

// Updates until the fade ends (at most 600); the update it ended on.
template <class Fade>
int UpdatesUntilEnd(Fade& fade, int releaseOn = -1) {
  for (int update = 1; update <= 600; ++update) {
    if (update == releaseOn) g_fadeRelease = 1;
    fade.Update();
    if (fade.lifeState == 2) return update;
  }
  return -1;
}

TEST_F(FadeTest, FeedioDarkensHoldsAndBrightensHandingOverWithinAnUpdate) {
  struct Case {
    int speed, hold;
    int probeUpdate, alphaThen;  // the alpha after one chosen update
    int endsOn;
  };
  const Case cases[] = {
      {10, 20, 44, 255, 70},  // 26 up, the hold ends on its 20th update (45), 26 down from there
      {5, 0, 51, 250, 101},   // no hold: brightening starts in the update that reached 255
      {255, 1, 1, 0, 1},      // a cut: dark and gone within one update
  };
  for (const Case& c : cases) {
    C_feedio fade(c.speed, c.hold, PackColor(255, 255, 255));
    EXPECT_EQ(fade.alpha, 0);
    EXPECT_EQ(fade.depthKey, 0);
    EXPECT_EQ(fade.keepDepthKeys, 1);
    int endsOn = -1;
    for (int update = 1; update <= 600 && endsOn < 0; ++update) {
      fade.Update();
      if (update == c.probeUpdate) {
        EXPECT_EQ(fade.alpha, c.alphaThen) << c.speed << "/" << c.hold;
      }
      if (fade.lifeState == 2) endsOn = update;
    }
    EXPECT_EQ(endsOn, c.endsOn) << c.speed << "/" << c.hold;
  }
}

TEST_F(FadeTest, NiniFeedioHoldsUntilReleasedOrUntilTheEventEnds) {
  g_fadeRelease = 1;
  g_updateMode = ModeEvent;
  C_niniFeedio held(5, 5, PackColor(0, 0, 0), 2010);
  EXPECT_EQ(g_fadeRelease, 0) << "a new hold clears an old release";
  EXPECT_EQ(held.depthKey, 2010);
  EXPECT_EQ(UpdatesUntilEnd(held, 100), 150);  // full at 51, released at 100, 51 down

  C_niniFeedio cut(255, 255, PackColor(0, 0, 0), 0);
  EXPECT_EQ(UpdatesUntilEnd(cut, 10), 10);

  C_niniFeedio forgotten(5, 5, PackColor(0, 0, 0), 0);
  for (int i = 0; i < 100; ++i) forgotten.Update();
  EXPECT_EQ(forgotten.lifeState, 1) << "held as long as the event runs";
  g_updateMode = ModePauseMenu;
  forgotten.Update();
  EXPECT_EQ(forgotten.lifeState, 2) << "gone in the first update out of the event";
}

TEST_F(FadeTest, FadesRunInTheMenuAndEventModesButNotInTransitions) {
  C_feedio fade(5, 5, 0);
  C_niniFeedio held(5, 5, 0, 0);
  for (C_chara* o : {static_cast<C_chara*>(&fade), static_cast<C_chara*>(&held)}) {
    EXPECT_EQ(o->modeEnabled[ModePlay], 1);
    EXPECT_EQ(o->modeEnabled[ModePauseMenu], 1);
    EXPECT_EQ(o->modeEnabled[ModeHitFreeze], 0);
    EXPECT_EQ(o->modeEnabled[ModeTransition], 0);
    EXPECT_EQ(o->modeEnabled[ModeEvent], 1);
    EXPECT_EQ(o->castsShadow, 0);
  }
  EXPECT_EQ(fade.name, "feedio");
  EXPECT_EQ(held.name, "niniFeedio");
}

TEST_F(FadeTest, AFadeCoversTheScreenOnePixelBeyondEachEdgeAtItsAlpha) {
  const int red = PackColor(255, 0, 0);
  C_feedio fade(40, 10, red);
  fade.Update();
  HeadlessRecordDraws(true);
  HeadlessDrawLog().clear();
  fade.Draw();
  const auto& log = HeadlessDrawLog();
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log[0].op, "SetBlendState");
  EXPECT_EQ(log[0].a, 1);
  EXPECT_EQ(log[0].b, 40);
  EXPECT_EQ(log[1].op, "DrawRectangle");
  EXPECT_EQ(log[1].a, -1);
  EXPECT_EQ(log[1].b, -1);
  EXPECT_EQ(log[1].c, 513);
  EXPECT_EQ(log[1].d, 385);
  EXPECT_EQ(log[1].e, red);
  EXPECT_EQ(log[1].f, 1);
  EXPECT_EQ(log[2].op, "SetBlendState");
  EXPECT_EQ(log[2].a, 0);
}

}  // namespace
