// The field gimmick's set-up by type and its update dispatcher: sizes,
// placement on the row, collision flags and boxes come from the type; a
// gimmick binds the field player at its first update, or goes when there is
// none, and goes as soon as the player does.
#include <gtest/gtest.h>

#include "actors/kikuo.h"
#include "core/event_ids.h"
#include "core/game_state.h"
#include "core/scene.h"
#include "field/ev_sikake.h"
#include "field/gimmick_state.h"
#include "support/game_fixture.h"

namespace {

// Fixture for the gimmick tests. TearDown puts back the globals that tests and gimmicks write (the
// field player, the push-block reset request, story progress and every gimmick switch) before the
// base fixture tears down.
class EvSikake : public GameFixture {
 protected:
  void TearDown() override {
    g_fieldPlayer.Set(nullptr);
    g_pushBlockReset = 0;
    g_storyProgress = 0;
    for (int& s : g_gimmickSwitches) s = 0;
    GameFixture::TearDown();
  }
  // Spawns a kikuo at (100, 100, 100) with half sizes 8, 16 and 6 and makes it the field player,
  // so a gimmick updated afterwards has someone to bind.
  C_kikuo* Player() {
    auto* p = Spawn(new C_kikuo(100, 100, 100));
    p->halfX = 8;
    p->halfY = 16;
    p->halfZ = 6;
    g_fieldPlayer.Set(p);
    return p;
  }
};

// Each gimmick is made at y 200, and the expected y shows where its type puts it. Several types
// sit on the row's bottom, 208: type 6 gets 208 - 10 = 198 and type 31 gets 208 - 24 = 184. Type 1
// starts at 208 - 80 - 40 = 88.
TEST_F(EvSikake, EachTypeTakesItsSizePlacementCollisionAndBox) {
  const struct Case {
    int type, subtype;
    double hx, hy, hz;
    double y;          // made at y 200: the row's bottom is 208
    int solid, touchKind, weight, boxes;
    int shadowKind;    // 0: casts none
    double shadowSize;
  } cases[] = {
      {1, 0, 48, 40, 12, 88, 0, 0, 999, 0, 2, 104},   // shutters start 80 px above closed
      {3, 0, 48, 32, 24, 176, 0, 0, 999, 0, 2, 104},
      {3, 1, 48, 32, 24, 176, 0, 0, 999, 0, 0, 0},
      {6, 0, 16, 10, 16, 198, 0, 0, 999, 1, 2, 40},
      {10, 2, 16, 16, 12, 192, 1, 2, 1, 0, 2, 32},     // a push block of weight 1
      {11, 0, 16, 16, 16, 200, 0, 0, 999, 0, 1, 0},    // nothing at all
      {13, 0, 48, 32, 24, 176, 1, 2, 4, 1, 2, 104},
      {13, 1, 48, 32, 24, 200, 1, 2, 4, 1, 2, 104},    // subtype 1 keeps its y
      {17, 1, 64, 10, 32, 200, 1, 4, 999, 0, 1, 48},   // a carrier
      {28, 0, 28, 22, 12, 186, 1, 2, 2, 0, 2, 72},
      {29, 3, 8, 8, 8, 200, 1, 0, 999, 1, 2, 30},
      {31, 2, 16, 24, 16, 184, 0, 0, 999, 1, 2, 34},
      {47, 0, 1, 1, 96, 200, 0, 0, 999, 1, 0, 0},
      {67, 0, 16, 16, 16, 200, 0, 0, 999, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " subtype " << c.subtype);
    C_evSikake g(c.type, c.subtype, 0, 0, 100, 200, 300);
    EXPECT_EQ(g.GimmickType, c.type);
    EXPECT_EQ(g.halfX, c.hx);
    EXPECT_EQ(g.halfY, c.hy);
    EXPECT_EQ(g.halfZ, c.hz);
    EXPECT_EQ(g.y, c.y);
    EXPECT_EQ(g.solid, c.solid);
    EXPECT_EQ(g.touchKind, c.touchKind);
    EXPECT_EQ(g.weight, c.weight);
    EXPECT_EQ(g.hitBoxCount, c.boxes);
    EXPECT_EQ(g.modeEnabled[6], 1);
    // Rows with shadowKind 0 only check that no shadow is cast; their shadow kind and size go
    // unchecked.
    if (c.shadowKind == 0) {
      EXPECT_EQ(g.castsShadow, 0);
    } else {
      EXPECT_EQ(g.castsShadow, 1);
      EXPECT_EQ(g.shadowKind, c.shadowKind);
      EXPECT_EQ(g.shadowSize, c.shadowSize);
    }
  }
}

// Type 8 becomes type 7 in state 20 and sets the switch its subtype names. Subtype 9 still gets
// state 20 but writes no switch. A plain type 7 keeps state 0 and leaves switch 4 at 0.
TEST_F(EvSikake, ALitCandleIsACandleSwitchAlreadyOn) {
  C_evSikake lit(8, 3, 0, 0, 0, 0, 0);
  EXPECT_EQ(lit.GimmickType, 7);
  EXPECT_EQ(lit.state, 20);
  EXPECT_EQ(g_gimmickSwitches[3], 1);
  C_evSikake outOfRange(8, 9, 0, 0, 0, 0, 0);  // no switch 9: nothing written
  EXPECT_EQ(outOfRange.state, 20);
  C_evSikake plain(7, 4, 0, 0, 0, 0, 0);
  EXPECT_EQ(plain.state, 0);
  EXPECT_EQ(g_gimmickSwitches[4], 0);
}

// Type 53 casts its shadow only from story progress 80 on; at 70 it has none.
TEST_F(EvSikake, StoryPickUpsAreHiddenBeforeTheirProgress) {
  for (int progress : {70, 80}) {
    g_storyProgress = progress;
    C_evSikake g(53, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(g.castsShadow, progress >= 80 ? 1 : 0);
  }
}

// The x of subtype 3 is 64 * 3 + 176 = 368. Subtype 3 gets z 324 with the placement flag set,
// while subtype 7 gets z 300 without it. Of the two blocks updated, only subtype 0 clears the
// reset request. At progress 290 a new block gets touch kind 0 and state 999.
TEST_F(EvSikake, PushBlocksTakeTheirStartLayoutAndTheFirstBlockClearsTheRequest) {
  Player();
  g_pushBlockReset = 1;
  auto* b3 = Spawn(new C_evSikake(10, 3, 0, 0, 0, 0, 0));
  auto* b7 = Spawn(new C_evSikake(10, 7, 0, 0, 0, 0, 0));
  auto* b0 = Spawn(new C_evSikake(10, 0, 0, 0, 0, 0, 0));
  EXPECT_EQ(b3->x, 64 * 3 + 176);
  EXPECT_EQ(b3->z, 324);
  EXPECT_EQ(b3->placementFlag, 1);
  EXPECT_EQ(b7->z, 300);
  EXPECT_EQ(b7->placementFlag, 0);
  b3->Update();
  EXPECT_EQ(g_pushBlockReset, 1);
  b0->Update();
  EXPECT_EQ(g_pushBlockReset, 0);
  g_storyProgress = 290;  // from here on the blocks stay where they are
  C_evSikake frozen(10, 1, 0, 0, 0, 0, 0);
  EXPECT_EQ(frozen.touchKind, 0);
  EXPECT_EQ(frozen.state, 999);
}

// With no field player, the first update sets lifeState 2. With one, the gimmick binds it on its
// first update and goes on the update after the player's lifeState becomes 2.
TEST_F(EvSikake, AGimmickBindsThePlayerOrGoesAndGoesWithIt) {
  auto* alone = Spawn(new C_evSikake(6, 0, 0, 0, 0, 0, 0));
  alone->Update();
  EXPECT_EQ(alone->lifeState, 2);

  C_kikuo* p = Player();
  auto* g = Spawn(new C_evSikake(6, 0, 0, 0, 0, 0, 0));
  g->Update();
  EXPECT_EQ(g->lifeState, 1);
  EXPECT_EQ(g->bound, 1);
  EXPECT_EQ(g->player.Get(), p);
  p->lifeState = 2;
  g->Update();
  EXPECT_EQ(g->lifeState, 2);
}

// The gimmick's x is 100 with half size 16, and the player's half size is 8, so x 124 still counts
// as near but 124.5 does not. On the other side, 76 counts and 75.5 does not. Before the first
// Update binds the player, PlayerNear is false.
TEST_F(EvSikake, PlayerNearCountsTouchingBoundsAsOverlap) {
  C_kikuo* p = Player();
  auto* g = Spawn(new C_evSikake(11, 0, 0, 0, 0, 0, 0));
  EXPECT_FALSE(g->PlayerNear(16, 16, 16));  // not bound yet
  g->Update();
  g->x = 100, g->y = 100, g->z = 100;
  const struct Case {
    double px;
    bool near;
  } cases[] = {{100 + 16 + 8, true}, {100 + 16 + 8 + 0.5, false}, {100 - 24, true}, {75.5, false}};
  for (const Case& c : cases) {
    p->x = c.px;
    EXPECT_EQ(g->PlayerNear(16, 16, 16), c.near) << c.px;
  }
}

TEST_F(EvSikake, AGimmickEventStartsAtOnceWithEveryStepCleared) {
  auto* other = Spawn(new C_evSikake(11, 0, 0, 0, 0, 0, 0));
  other->eventStep = 300;
  g_eventPhase = 5;
  g_eventVarA = 6;
  g_eventParam = 7;
  StartGimmickEvent(kEventPumpkins);
  EXPECT_EQ(g_eventId, kEventPumpkins);
  EXPECT_EQ(g_updateMode, 6);
  EXPECT_EQ(other->eventStep, 0);
  EXPECT_EQ(g_eventPhase, 0);
  EXPECT_EQ(g_eventVarA, 0);
  EXPECT_EQ(g_eventParam, 7);  // left alone
  // TearDown does not reset these globals, so the test puts them back itself.
  g_updateMode = 1;
  g_eventId = kNoEvent;
  g_eventParam = 0;
}

}  // namespace
