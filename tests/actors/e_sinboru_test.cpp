// Enemy symbols on a small walled floor: noticing the player, the sentries'
// sight, the stun shake, the end of their battle and the knock-away.
#include <cmath>

#include "actors/defeated_symbols.h"
#include "actors/e_sinboru.h"
#include "actors/kikuo.h"
#include "battle/battle_globals.h"
#include "core/game_state.h"
#include "core/scene.h"
#include "field/room_fixture.h"

namespace {

constexpr int kFloorRow = 14;  // the floor's top lies at y 224

class Symbols : public RoomTest {
 protected:
  void SetUp() override {
    RoomTest::SetUp();
    Reset();
  }
  // An empty scene over the floor, with the player.
  void Reset() {
    ResetSceneForTest();
    g_currentMap = kRoomMap;
    Shape(kRoomMap, "room", 40, 20, 40);
    for (int z = 0; z < 40; ++z)
      for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x) g_map.StoreCell(x, y, z, y >= kFloorRow ? MapCell{10, 0} : MapCell{-1, -1});
    g_cameraX = g_cameraY = g_cameraZ = 0;
    g_updateMode = ModePlay;
    g_eventId = kNoEvent;
    g_battleResult = 0;
    std::fill(std::begin(g_defeatedSymbols), std::end(g_defeatedSymbols), -1);
    g_arrivalExit = ExitRecord{};
    g_controlledMember = 0;
    player_ = Spawn(new C_kikuo(0, 0, 0));
    player_->halfX = 12;
    player_->halfY = 30;
    player_->halfZ = 12;
    g_fieldPlayer = player_;
  }
  void TearDown() override {
    std::fill(std::begin(g_defeatedSymbols), std::end(g_defeatedSymbols), -1);
    g_controlledMember = 0;
    RoomTest::TearDown();
  }
  // A symbol made as a room file makes it, in the cell centred on (x, 216, z):
  // it stands on the floor.
  C_eSinboru* Symbol(int id, double x, double z) { return Spawn(new C_eSinboru(id, x, 216, z)); }
  // One frame of a symbol as the scene runs it: its update, then its
  // countdown lowered.
  static void Step(C_eSinboru* s) {
    s->Update();
    if (s->countdown > 0) --s->countdown;
  }
  void PlacePlayer(double x, double feet, double z) {
    player_->x = x;
    player_->y = feet - player_->halfY;
    player_->z = z;
  }

  C_kikuo* player_ = nullptr;
};

TEST_F(Symbols, StandOnTheFloorOfTheirSpawnRow) {
  C_eSinboru* s = Symbol(43, 160, 100);  // kind 10, half height 23
  EXPECT_EQ(s->y, 224 - 23);
  EXPECT_EQ(s->name, "eSinboru");
  EXPECT_EQ(s->encounterId, 20);
  C_eSinboru* bob = Symbol(406, 160, 100);  // kind 52 hovers 12 px above it
  EXPECT_EQ(bob->y, 224 - 32 - 12);
}

TEST_F(Symbols, NoticeThePlayerAtExactlyTheirRadiusAndOnlyWhenTheyOverlapInHeight) {
  // Kind 10 stands still while idle (wander mode 0): radius 128.
  const struct {
    double dx, feetOffset;
    bool crouching;
    bool notices;
  } cases[] = {
      {128, 0, false, true},
      {128.01, 0, false, false},
      {0, -(23 * 2), false, true},  // player's feet at the symbol's top: still overlapping
      {0, -(23 * 2) - 1, false, false},
      {0, 60, false, true},  // player's top at the symbol's bottom
      {0, 61, false, false},
      {10, 0, true, false},  // a crouching player is hidden
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "dx " << c.dx << ", feet offset " << c.feetOffset);
    Reset();
    // Rizori crouching for a spring jump.
    g_controlledMember = c.crouching ? 3 : 0;
    player_->springState = c.crouching ? 2 : 0;
    C_eSinboru* s = Symbol(43, 160, 200);
    const double feet = s->y + s->halfY;
    PlacePlayer(160 + c.dx, feet + c.feetOffset, 200);
    Step(s);
    EXPECT_EQ(s->chaseState == 10, c.notices);
    EXPECT_EQ(s->seenOnScreen, 1);
  }
}

TEST_F(Symbols, ChaseThePlayerOnceTheyHaveNoticedIt) {
  C_eSinboru* s = Symbol(43, 160, 200);
  PlacePlayer(260, s->y + s->halfY, 200);
  for (int frame = 0; frame < 30; ++frame) Step(s);
  EXPECT_EQ(s->chaseState, 30);
  EXPECT_EQ(s->screenMargin, 96);
  EXPECT_GT(s->x, 160);
  EXPECT_EQ(s->y + s->halfY, 224);  // back on the floor after its hop
}

TEST_F(Symbols, ASentrySeesThePlayerAheadUnlessASolidCellStandsBetween) {
  // Kind 61 looks toward the viewer (-z): 80 to each side, 240 ahead.
  const struct {
    const char* what;
    double px, pz;
    int wallLevel;  // a solid cell at the sentry's centre height on this level, -1 none
    bool battleStarted;
    bool sees;
  } cases[] = {
      {"straight ahead", 320, 290, -1, false, true},
      {"behind a solid cell", 320, 290, 14, false, false},  // z 336..360
      {"a solid cell beyond the player", 320, 300, 11, false, true},
      {"beside the sight box", 401, 290, -1, false, false},
      {"beyond its length", 320, 400 - 12 - 240, -1, false, false},
      {"just inside its length", 320, 400 - 12 - 239, -1, false, true},
      {"after a symbol battle started", 320, 290, -1, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Reset();
    if (c.wallLevel >= 0) g_map.StoreCell(10, 12, c.wallLevel, MapCell{10, 0});
    player_->battleBlinkState = c.battleStarted ? 1 : 0;
    C_eSinboru* s = Symbol(296, 320, 400);
    ASSERT_EQ(s->kind, 61);
    PlacePlayer(c.px, s->y + s->halfY, c.pz);
    Step(s);
    EXPECT_EQ(s->symbolState == SymbolInBattle, c.sees);
    if (c.sees) {
      EXPECT_EQ(g_eventId, kEventSpotted);
      EXPECT_EQ(g_updateMode, ModeEvent);
      EXPECT_EQ(g_eventVarA, 116);
      EXPECT_EQ(g_eventVarB, 4);  // the player turns away from the viewer to face it
    }
  }
}

TEST_F(Symbols, AStunnedSymbolShakesForTwoSecondsAndEndsWhereItStood) {
  C_eSinboru* s = Symbol(43, 160, 200);
  PlacePlayer(200, s->y + s->halfY, 200);  // within reach, but a shaking symbol notices nothing
  const double x0 = s->x;
  s->shakePhase = ShakeStart;
  bool moved = false;
  for (int frame = 0; frame < 119; ++frame) {
    Step(s);
    moved = moved || s->x != x0;
    EXPECT_EQ(s->chaseState, 0);
  }
  EXPECT_TRUE(moved);
  Step(s);
  EXPECT_EQ(s->shakePhase, ShakeNone);
  EXPECT_EQ(s->x, x0);
  Step(s);
  EXPECT_EQ(s->chaseState, 10);
}

TEST_F(Symbols, AfterItsBattleAWinnerIsRecordedAndGoesAndAnEscapeLetsItRoam) {
  C_eSinboru* s = Symbol(77, 160, 200);
  s->symbolState = SymbolInBattle;
  g_battleResult = 0;
  Step(s);
  EXPECT_EQ(s->symbolState, SymbolInBattle);  // still waiting
  g_battleResult = 2;
  Step(s);
  EXPECT_EQ(s->symbolState, SymbolRoaming);
  EXPECT_EQ(IsSymbolDefeated(77), 0);
  s->symbolState = SymbolInBattle;
  g_battleResult = 1;
  Step(s);
  EXPECT_EQ(s->lifeState, 2);
  EXPECT_EQ(IsSymbolDefeated(77), 1);
}

TEST_F(Symbols, AKnockedAwaySymbolFliesOffAndGoesOnceOffScreen) {
  C_eSinboru* s = Symbol(43, 100, 200);
  const double y0 = s->y;
  s->knockDirection = -1.0;
  s->symbolState = SymbolKnockedAway;
  Step(s);
  EXPECT_EQ(s->x, 80);
  EXPECT_EQ(s->y, y0 - 15);
  EXPECT_EQ(s->lifeState, 1);
  for (int frame = 0; frame < 5; ++frame) Step(s);  // x + 16 < 0 after 6 frames
  EXPECT_EQ(s->lifeState, 2);
}

TEST_F(Symbols, OffScreenOnlyTheAlwaysActiveKindsMove) {
  g_cameraX = 2000;
  C_eSinboru* roamer = Symbol(43, 160, 200);
  C_eSinboru* circler = Symbol(158, 160, 200);  // kind 30 circles always
  ASSERT_EQ(circler->kind, 30);
  PlacePlayer(170, roamer->y + roamer->halfY, 200);
  const double x0 = roamer->x, cx0 = circler->x, cz0 = circler->z;
  for (int frame = 0; frame < 10; ++frame) {
    Step(roamer);
    Step(circler);
  }
  EXPECT_EQ(roamer->seenOnScreen, 0);
  EXPECT_EQ(roamer->x, x0);
  EXPECT_EQ(roamer->chaseState, 0);
  EXPECT_EQ(circler->seenOnScreen, 1);
  EXPECT_TRUE(circler->x != cx0 || circler->z != cz0);
}

}  // namespace
