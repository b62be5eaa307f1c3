// The map decorations among the effect kinds: how each is built and when it
// ends, and the decorations that move, circle, scroll, turn or show themselves.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <memory>

#include "core/assets.h"
#include "core/game_state.h"
#include "core/scene.h"
#include "field/map_info.h"
#include "support/game_fixture.h"
#include "ui/efect.h"
#include "ui/efect_decorations.h"

namespace {

// Marks a row whose decoration has no fixed draw key; the test then expects depthKey to be INT_MIN
// as built, with the keys left for the scene to recompute.
constexpr int kNoKey = INT_MIN;
// Also the start value of endedOn, so a row expecting it passes only if lifeState never reaches 2
// within the loop.
constexpr int kNever = -1;  // still there after 600 updates
constexpr int P = ModePlay, E = ModeEvent;

// One decoration, built at (256, 192) with p1 as its first parameter. The row also gives the
// fields it should have as built, and the mode, event and cue under which it is then updated.
struct DecorationCase {
  EfectKind kind;
  int p1;
  int mode, eventId, cue;
  int fixedKey;  // kNoKey: keys recomputed by the scene
  int shadow;    // castsShadow
  int bias;
  // Whether modeEnabled[ModeEvent] is set, that is, whether it updates during story events.
  bool events;
  // The update on which lifeState first reaches 2, or kNever.
  int endsOn;
};

// Paired rows differ only in the cue, event or mode, so they pin each threshold from both sides.
// Under event 29, Nabeho stays at cue 9 and ends on its first update at cue 10, while play mode at
// cue 10 never ends it.
const DecorationCase kCases[] = {
    // Scenery that stays with the scene, whatever the mode.
    {kEfectFountainStill, 0, P, 0, 0, kNoKey, 0, 8, false, kNever},
    {kEfectRopePost, 0, P, 0, 0, kNoKey, 1, 0, false, kNever},
    {kEfectKanbetShade, 0, P, 0, 0, kNoKey, 0, 6, false, kNever},
    {kEfectWhsiro, 0, P, 0, 0, kNoKey, 0, 96, false, kNever},
    {kEfectAtakabe, 0, P, 0, 0, kNoKey, 0, 256, false, kNever},
    {kEfectAslift, 0, P, 0, 0, 5100, 0, 0, false, kNever},
    {kEfectGear, 4, P, 0, 0, kNoKey, 0, 24, false, kNever},
    {kEfectGear, 1, P, 0, 0, kNoKey, 0, 0, false, kNever},
    {kEfectDmpri, 0, P, 0, 0, kNoKey, 1, 0, false, kNever},
    {kEfectTrainScenery, 0, P, 0, 0, kNoKey, 0, 13125, true, kNever},
    // Decorations that leave with their story scene.
    {kEfectNabeho, 0, E, 29, 9, kNoKey, 0, 0, true, kNever},
    {kEfectNabeho, 0, E, 29, 10, kNoKey, 0, 0, true, 1},
    {kEfectNabeho, 0, E, 121, 199, kNoKey, 0, 0, true, kNever},
    {kEfectNabeho, 0, E, 121, 200, kNoKey, 0, 0, true, 1},
    {kEfectNabeho, 0, P, 29, 10, kNoKey, 0, 0, true, kNever},
    {kEfectKmhun, 0, E, 112, 700, kNoKey, 0, -24, true, 1},
    {kEfectKmhun, 0, E, 111, 700, kNoKey, 0, -24, true, kNever},
    {kEfectPuffingFigure, 0, E, 0, 400, kNoKey, 1, 0, true, 1},
    {kEfectPuffingFigure, 0, P, 0, 400, kNoKey, 1, 0, true, kNever},
    {kEfectDecorationSmoke, 0, E, 0, 0, kNoKey, 0, 0, true, 180},
    {kEfectEvkd018Figure, 0, E, 0, 999, kNoKey, 1, 0, true, kNever},
    {kEfectEvkd018Figure, 0, E, 0, 1000, kNoKey, 1, 0, true, 1},
    {kEfectMaonote, 0, E, 121, 200, kNoKey, 0, 0, true, 1},
    {kEfectMaonote, 0, E, 120, 200, kNoKey, 0, 0, true, kNever},
};

class EfectDecorationsTest : public GameFixture {
 protected:
  // Gives every sheet cell a distinct handle: 10000, 20000 or 30000 plus the cell. An image value
  // then names its sheet and cell, so 10554 is cell 554 of the small enemy sheet.
  void SetUp() override {
    GameFixture::SetUp();
    for (int i = 0; i < 576; ++i) g_sheetEnemySmall[i] = 10000 + i;
    for (int i = 0; i < 552; ++i) g_sheetVillager[i] = 20000 + i;
    for (int i = 0; i < 304; ++i) g_sheetObjectSmall[i] = 30000 + i;
    g_updateMode = ModePlay;
  }
  // Puts back the globals the tests change, so a following test does not start inside a reveal or
  // an event.
  void TearDown() override {
    g_revealMode = 0;
    g_eventId = kNoEvent;
    g_eventPhase = 0;
    GameFixture::TearDown();
  }
};

TEST_F(EfectDecorationsTest, EachDecorationIsBuiltAndLeavesOnlyWithItsScene) {
  for (const DecorationCase& c : kCases) {
    SCOPED_TRACE(testing::Message() << "kind " << static_cast<int>(c.kind) << " p1 " << c.p1
                                    << " mode " << c.mode << " event " << c.eventId << " cue "
                                    << c.cue);
    ResetSceneForTest();
    auto e = std::make_unique<C_efect>(c.kind, c.p1, 0, 0, 0, 256.0, 192.0, 0.0, 0.0, 0.0, 0.0,
                                       0.0, 0.0);
    EXPECT_EQ(e->depthKey, c.fixedKey == kNoKey ? INT_MIN : c.fixedKey);
    EXPECT_EQ(e->castsShadow, c.shadow);
    EXPECT_EQ(e->depthBias, c.bias);
    EXPECT_EQ(e->modeEnabled[ModeEvent], c.events ? 1 : 0);
    // Mode, event and cue are applied after the built fields are checked and before the first
    // update, so here they decide only when the decoration ends.
    g_updateMode = c.mode;
    g_eventId = EventOf(c.eventId);
    g_eventPhase = c.cue;
    int endedOn = kNever;
    // Stops at the first update with lifeState 2. A decoration ending at its cue records 1, the
    // smoke records 180, and one outliving 600 updates keeps kNever.
    for (int update = 1; update <= 600 && endedOn == kNever; ++update) {
      e->Update();
      if (e->lifeState == 2) endedOn = update;
    }
    EXPECT_EQ(endedOn, c.endsOn);
  }
}

// The horse's p1 is its start angle. Each update adds 2 degrees, wrapping at 360, so 358 becomes 0
// and 180 updates from 0 come back to 0. The angle picks one of cells 554 to 558 of the small
// enemy sheet.
TEST_F(EfectDecorationsTest, TheCirclingFigureFacesTheWayItGoes) {
  struct Case {
    int startAngle, updates;
    int angle, cell;
  };
  const Case cases[] = {{358, 1, 0, 554},  {20, 1, 22, 558},   {110, 1, 112, 557},
                        {155, 1, 157, 556}, {200, 1, 202, 555}, {245, 1, 247, 554},
                        {0, 180, 0, 554}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "from " << c.startAngle);
    C_efect e(kEfectCarouselHorse, c.startAngle, 0, 0, 0, 500, 100, 300, 0, 0, 0, 0, 0);
    EXPECT_EQ(e.y, 88) << "its feet on the bottom of the cell row it was placed in";
    for (int i = 0; i < c.updates; ++i) e.Update();
    EXPECT_EQ(e.timer, c.angle);
    EXPECT_EQ(e.image, 10000 + c.cell);
    // It circles an ellipse around its placing point (500, 300) in x and z, 104 wide in x and 78
    // deep in z; at angle 22, x is about 500 + 104 × 0.375 = 539.
    EXPECT_NEAR(e.x, 500 + 104 * std::sin(c.angle * 3.1415926 / 180), 1e-9);
    EXPECT_NEAR(e.z, 300 + 78 * std::cos(c.angle * 3.1415926 / 180), 1e-9);
  }
}

TEST_F(EfectDecorationsTest, MovingSceneryScrollsTurnsAndSways) {
  // The scenery moves 16 left per update: -480, -496, then -512, which is put 4096 further right
  // at 3584.
  C_efect scroll(kEfectTrainScenery, 0, 0, 0, 0, -480, 0, 0, 0, 0, 0, 0, 0);
  scroll.Update();
  EXPECT_EQ(scroll.x, -496);
  scroll.Update();
  EXPECT_EQ(scroll.x, 3584) << "from -512 back to the far right";

  // p1 7 gives 315 degrees and a scale of 1.5. One degree per update brings it round to 0 after 45
  // updates.
  C_efect wheel(kEfectMaojohRing, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  EXPECT_EQ(wheel.angle, 315);
  EXPECT_EQ(wheel.scale, 1.5);
  for (int i = 0; i < 45; ++i) wheel.Update();
  EXPECT_EQ(wheel.angle, 0);
  g_updateMode = ModeEvent;
  wheel.Update();
  EXPECT_EQ(wheel.angle, 1) << "it turns during story scenes too";
  g_updateMode = ModePlay;

  // The boat starting at x 1000 first has a negative dirX on update 96; 192 updates later it
  // stands at 904, heading right again.
  C_efect boat(kEfectMaojohPacer, 0, 0, 0, 0, 1000, 0, 0, 0, 0, 0, 0, 0);
  int turnedAt = 0;
  for (int i = 1; i <= 300 && turnedAt == 0; ++i) {
    boat.Update();
    if (boat.dirX < 0) turnedAt = i;
  }
  EXPECT_EQ(turnedAt, 96);
  for (int i = 0; i < 192; ++i) boat.Update();
  EXPECT_EQ(boat.x, 904);
  EXPECT_EQ(boat.dirX, 1) << "turned back at 96 to the left";
}

TEST_F(EfectDecorationsTest, BackgroundLayersSitBehindTheFarBottomCornerOfTheMap) {
  g_currentMap = 1;  // 76 x 18 x 60
  // corner is the length from the origin to the far bottom corner plus margins. The x part is 60 ×
  // 24 + 12 + 2400 = 3852 and the y part is 18 × 16 + 8 + 1600 = 1896, which give 4293, so the
  // back layer's key is 15493.
  const int corner = static_cast<int>(std::sqrt(std::pow(60 * 24 + 12 + 2400, 2) + std::pow(18 * 16 + 8 + 1600, 2)));
  // The offsets set the layers' order from back to front; the pacer's 11350 falls between the
  // middle and front layers.
  const struct {
    EfectKind kind;
    int offset;
  } layers[] = {{kEfectMaojohBack, 11200},
                {kEfectMaojohMiddle, 11300},
                {kEfectMaojohFront, 11400},
                {kEfectMaojohRing, 11500},
                {kEfectMaojohPacer, 11350}};
  for (const auto& o : layers) {
    C_efect e(o.kind, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(e.depthKey, corner + o.offset) << "kind " << static_cast<int>(o.kind);
    EXPECT_EQ(e.cornerKeyA, e.depthKey);
    // keepDepthKeys 1 keeps these keys fixed rather than recomputed by the scene, and cornerKeyA
    // matching depthKey shows both come from the same corner value.
    EXPECT_EQ(e.keepDepthKeys, 1);
    EXPECT_EQ(e.castsShadow, 0);
  }
}

// The image follows g_revealMode on every update, in both directions. The sequence 0, 1, 1, 0, 1
// gives the kind's own image, the shown cell twice, its own image again, then the shown cell.
TEST_F(EfectDecorationsTest, HiddenThingsShowWhileTheRevealFormIsOn) {
  for (EfectKind kind : {kEfectSendoor, kEfectSendoork}) {
    C_efect e(kind, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    const int hidden = e.image;
    // The shown cells are 473 of the small enemy sheet for the first kind and 231 of the small
    // object sheet for the second, read through the fixture's handle offsets.
    const int shown = kind == kEfectSendoor ? 10000 + 473 : 30000 + 231;
    const unsigned char reveal[] = {0, 1, 1, 0, 1};
    const int expected[] = {hidden, shown, shown, hidden, shown};
    for (int i = 0; i < 5; ++i) {
      g_revealMode = reveal[i];
      e.Update();
      EXPECT_EQ(e.image, expected[i]) << "kind " << static_cast<int>(kind) << " update " << i + 1;
    }
    g_revealMode = 0;
  }
}

TEST_F(EfectDecorationsTest, FiguresOnlyMoveNearTheView) {
  C_efect figure(kEfectFigure, 0, 0, 0, 0, 100, 100, 0, 0, 0, 0, 0, 0);
  EXPECT_EQ(figure.image, 20000 + 392);
  EXPECT_EQ(figure.y, 112 - 32 + 0) << "snapped onto its row: 7 x 16 + 16 - 32";
  // Counts the updates that change the image, which is the only visible sign that the figure
  // stepped.
  auto changes = [&figure](int updates) {
    int n = 0;
    for (int i = 0; i < updates; ++i) {
      const int before = figure.image;
      figure.Update();
      if (figure.image != before) ++n;
    }
    return n;
  };
  EXPECT_GE(changes(200), 4) << "a step every 40 updates or so in view";
  // With the camera moved right, the figure's updates stop changing its image. The camera goes
  // back to 0 afterwards so later tests see the default view.
  g_cameraX = 1000;  // the figure is now far to the left of the view
  const int last = figure.image;
  EXPECT_EQ(changes(200), 0);
  EXPECT_EQ(figure.image, last) << "it keeps its last image out of view";
  g_cameraX = 0;
}

}  // namespace
