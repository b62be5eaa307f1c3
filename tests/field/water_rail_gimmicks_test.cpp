// The water faces, the mine cart, the rail switch and the race car: how far a
// face runs, the cart's hide-and-show cycle, the switch's quarter turns of the
// rail cell, and the car's gears, turns, gap jumps and finish.
#include <cmath>

#include "core/assets.h"
#include "core/event_ids.h"
#include "core/scene.h"
#include "field/gimmick_state.h"
#include "field/kaiten_senro.h"
#include "field/room_fixture.h"
#include "field/simple_mizu.h"
#include "field/torace.h"
#include "field/toroko.h"

namespace {

class WaterRailGimmicks : public RoomTest {
 protected:
  void TearDown() override {
    g_gimmickSwitches[0] = 0;
    g_updateMode = 1;
    g_eventId = kNoEvent;
    g_eventPhase = 0;
    RoomTest::TearDown();
  }
  void Empty(int sx, int sy, int sz) {
    g_currentMap = kRoomMap;
    Shape(kRoomMap, "room", sx, sy, sz);
    for (int z = 0; z < sz; ++z)
      for (int y = 0; y < sy; ++y)
        for (int x = 0; x < sx; ++x) g_map.StoreCell(x, y, z, {-1, -1});
  }
  // A level track: solid floor on row 10 of every column of one level.
  void Track(int sx, int level) {
    Empty(sx, 20, 10);
    for (int x = 0; x < sx; ++x) g_map.StoreCell(x, 10, level, {0, 0});
  }
  // Runs one object's frames the way the scene does: update, then the countdown.
  static void Frames(C_obj* o, int n) {
    for (int i = 0; i < n; ++i) {
      o->Update();
      if (o->countdown > 0) --o->countdown;
    }
  }
  C_torace* RunningCar(double x, double z, int gear) {
    auto* car = Spawn(new C_torace(x, 150, z));
    g_gimmickSwitches[0] = gear;
    g_updateMode = 1;
    car->Update();  // the lever starts it
    return car;
  }
};

TEST_F(WaterRailGimmicks, AWaterFaceRunsToTheFirstSolidCellOrFarPastAnOpenRow) {
  const struct Case {
    int mapWidth;
    int wallColumn;  // -1: none
    MapCell wall;
    double width;
  } cases[] = {
      {40, 8, {0, 0}, 5 * 32},       // a solid block five columns on
      {40, 8, {0, 3}, 5 * 32},       // rail blocks are solid too
      {40, 8, {100, 1}, 37 * 32},    // a ramp lets it go on to the map's edge
      {40, -1, {}, 37 * 32},         // the map's edge stops it
      {128, -1, {}, 4096},           // open to the last column: drawn far past the map
  };
  for (const Case& c : cases) {
    Empty(c.mapWidth, 20, 6);
    if (c.wallColumn >= 0) g_map.StoreCell(c.wallColumn, 5, 2, c.wall);
    C_simpleMizu face(1, 3 * 32 + 7, 5 * 16 + 3, 2 * 24 + 5);
    EXPECT_EQ(face.x, 96);
    EXPECT_EQ(face.y, 80);
    EXPECT_EQ(face.z, 2 * 24 + 24 - 8);
    face.Update();
    EXPECT_EQ(face.halfX, c.width) << c.mapWidth << " " << c.wallColumn;
    g_map.StoreCell(std::max(c.wallColumn, 0), 5, 2, {-1, -1});
    face.Update();  // measured once
    EXPECT_EQ(face.halfX, c.width);
  }
}

TEST_F(WaterRailGimmicks, TheCartHidesWhileRiddenAndShowsAgainAfterACrashOrAtOnce) {
  C_toroko cart(1, 100, 150, 60);
  EXPECT_EQ(cart.y, 160 - 12);
  const int shown = cart.CartImage();
  cart.cartState = TorokoBoarded;
  cart.Update();
  EXPECT_EQ(cart.cartState, TorokoHidden);
  EXPECT_EQ(cart.castsShadow, 0);
  EXPECT_EQ(cart.image, g_blankImage);
  Frames(&cart, 50);
  EXPECT_EQ(cart.cartState, TorokoHidden);  // it never comes back by itself

  cart.cartState = TorokoCrashed;
  Frames(&cart, 120);
  EXPECT_EQ(cart.cartState, TorokoWaiting);
  Frames(&cart, 2);
  EXPECT_EQ(cart.cartState, TorokoReady);
  EXPECT_EQ(cart.image, shown);
  EXPECT_EQ(cart.castsShadow, 1);

  cart.cartState = TorokoBoarded;
  Frames(&cart, 1);
  cart.cartType = 0;  // the ride ended at a rail's end facing another way
  cart.cartState = TorokoShow;
  Frames(&cart, 1);
  EXPECT_EQ(cart.cartState, TorokoReady);
  EXPECT_EQ(cart.image, cart.CartImage());
}

TEST_F(WaterRailGimmicks, EachHitTurnsTheRailCellAQuarterTurnThenTheSwitchRests) {
  Empty(10, 20, 6);
  g_map.StoreCell(4, 9, 2, {351, 3});
  C_kaitenSenro sw(4 * 32 + 16, 9 * 16 + 4, 2 * 24 + 12);
  sw.Update();
  EXPECT_EQ(sw.pieceIndex, 3);
  const int expected[] = {451, 401, 301, 351, 451};
  for (int block : expected) {
    sw.switchState = 10;
    Frames(&sw, 6);  // hit, five turning frames
    EXPECT_EQ(sw.switchState, 30);
    Frames(&sw, 1);
    EXPECT_EQ(g_map.CellAtIndex(4, 9, 2).blockId, block);
    EXPECT_EQ(g_map.CellAtIndex(4, 9, 2).variant, 3);
    Frames(&sw, 59);
    EXPECT_EQ(sw.switchState, 40);  // still resting
    Frames(&sw, 1);
    EXPECT_EQ(sw.switchState, 0);
  }
}

TEST_F(WaterRailGimmicks, TheCarRunsAtItsGearsSpeedAndWaitsForTheLever) {
  const struct Case {
    int gear;
    double speed;
  } cases[] = {{3, 12}, {2, 8}, {1, 7}, {5, 7}};
  for (const Case& c : cases) {
    Track(70, 6);
    g_gimmickSwitches[0] = 0;
    auto* car = Spawn(new C_torace(200, 150, 156));
    car->Update();
    EXPECT_EQ(car->raceState, ToraceWaiting);
    EXPECT_EQ(car->castsShadow, 0);
    g_gimmickSwitches[0] = c.gear;
    Frames(car, 1);
    EXPECT_EQ(car->raceState, ToraceRunning);
    Frames(car, 3);  // the first frame lands it at its gear's speed
    const double before = car->x;
    Frames(car, 1);
    EXPECT_EQ(car->x - before, c.speed) << c.gear;
    EXPECT_EQ(car->y + car->halfY, 160);
    g_liveObjectList.remove(car);
    delete car;
  }
}

TEST_F(WaterRailGimmicks, ARailPieceTurnsTheCarAtTheCellCentre) {
  Track(20, 3);
  for (int z = 0; z < 10; ++z) g_map.StoreCell(8, 10, z, {0, 0});
  g_map.StoreCell(8, 10, 3, {452, 3});  // joins -x and +z: a car heading +x turns to +z
  auto* car = RunningCar(200, 3 * 24 + 12, 1);
  int frames = 0;
  while (car->railDir == RailPlusX && frames < 100) {
    Frames(car, 1);
    ++frames;
  }
  EXPECT_EQ(car->railDir, RailPlusZ);
  EXPECT_EQ(car->x, 8 * 32 + 16);
  const double z = car->z;
  Frames(car, 1);
  EXPECT_EQ(car->x, 8 * 32 + 16);
  EXPECT_GT(car->z, z);
}

TEST_F(WaterRailGimmicks, AtAGapTheCarJumpsUnlessGroundLiesJustBelowTheCellAhead) {
  for (bool lowerGround : {false, true}) {
    Empty(30, 20, 10);
    for (int x = 0; x <= 10; ++x) g_map.StoreCell(x, 10, 6, {0, 0});
    if (lowerGround) g_map.StoreCell(11, 11, 6, {0, 0});  // 24 px below the feet ahead
    auto* car = RunningCar(300, 156, 1);
    double lowest = 0;
    while (car->x + car->walkSpeed < 11 * 32) {  // while it stays on the last floor cell
      Frames(car, 1);
      lowest = std::min(lowest, car->speedY);
    }
    if (lowerGround)
      EXPECT_EQ(lowest, 0);
    else
      EXPECT_EQ(lowest, -9.5);
    g_liveObjectList.remove(car);
    delete car;
  }
}

TEST_F(WaterRailGimmicks, TheFinishStartsTheClosingEventOnlyAfterTheCheckpoint) {
  Track(70, 6);
  auto* late = RunningCar(1400, 156, 1);  // starts past the checkpoint
  for (int i = 0; i < 120 && late->x < 2100; ++i) Frames(late, 1);
  EXPECT_GT(late->x, 2048);
  EXPECT_EQ(late->raceState, ToraceRunning);
  EXPECT_EQ(g_updateMode, 1);
  g_liveObjectList.remove(late);
  delete late;

  auto* car = RunningCar(1250, 156, 3);
  for (int i = 0; i < 200 && g_updateMode == 1; ++i) Frames(car, 1);
  EXPECT_EQ(car->checkpointPassed, 1);
  EXPECT_EQ(car->raceState, ToraceFinished);
  EXPECT_EQ(g_updateMode, 6);
  EXPECT_EQ(g_eventId, kEventRaceCarFinish);
  EXPECT_GE(car->x, 2016);
  EXPECT_LE(car->x, 2048);
}

}  // namespace
