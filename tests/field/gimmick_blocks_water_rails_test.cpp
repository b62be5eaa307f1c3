// Push blocks and letter blocks on their floor cells, the water-level crystal
// and the floating box, and the platforms that ride the rail cells: the rail
// step's turns and dead ends, and how each kind of lift, horse and mover
// starts, runs and ends.
#include <algorithm>
#include <iterator>
#include <vector>

#include "actors/f_atack.h"
#include "actors/kikuo.h"
#include "core/assets.h"
#include "core/game_state.h"
#include "core/scene.h"
#include "core/sound_names.h"
#include "field/ev_sikake.h"
#include "field/gimmick_state.h"
#include "field/room_fixture.h"
#include "platform/headless.h"

namespace {

constexpr int kSeBase = 1000;
constexpr MapCell kRail{1205, 1};
constexpr int kFloorRow = 10;   // blocks stand on row 10 (y 160)
constexpr int kRailRow = 5;     // the rail platforms ride row 5 (y 80..96)
constexpr double kRailY = 88;

class BlocksWaterRails : public RoomTest {
 protected:
  void SetUp() override {
    RoomTest::SetUp();
    std::copy(std::begin(g_seHandles), std::end(g_seHandles), savedSe_);
    for (int i = 0; i < kSeCount; ++i) g_seHandles[i] = kSeBase + i;
    HeadlessSoundLog().clear();
    g_updateMode = 1;
    g_storyProgress = 0;
    g_pushBlockReset = 0;
    ResetGimmickSceneState();
    Room(40, 30, 8);
    player_ = Spawn(new C_kikuo(2000, 100, 2000));  // far from everything
    player_->halfX = 8;
    player_->halfY = 16;
    player_->halfZ = 6;
    player_->ClearHitBoxes();
    player_->AddHitBox(-8, -16, -6, 8, 16, 6);
    g_fieldPlayer.Set(player_);
  }
  void TearDown() override {
    std::copy(std::begin(savedSe_), std::end(savedSe_), g_seHandles);
    g_fieldPlayer.Set(nullptr);
    ResetGimmickSceneState();
    g_waterLevel = g_targetWaterLevel = -1;
    g_storyProgress = 0;
    RoomTest::TearDown();
  }
  // An empty map with a plain floor on row kFloorRow of every column and level.
  void Room(int sx, int sy, int sz) {
    Shape(kRoomMap, "room", sx, sy, sz);
    for (int z = 0; z < sz; ++z)
      for (int y = 0; y < sy; ++y)
        for (int x = 0; x < sx; ++x) g_map.StoreCell(x, y, z, {y == kFloorRow ? 0 : -1, y == kFloorRow ? 0 : -1});
  }
  static std::vector<int> Sounds() {
    std::vector<int> out;
    for (const RecordedCall& c : HeadlessSoundLog())
      if (c.op == "StartSoundPlayback") out.push_back(c.handle - kSeBase);
    HeadlessSoundLog().clear();
    return out;
  }
  C_evSikake* Gimmick(int type, int sub, int param, int extra, double x, double y, double z) {
    auto* g = Spawn(new C_evSikake(type, sub, param, extra, x, y, z));
    return g;
  }
  static void Frames(C_evSikake* g, int n) {
    for (int i = 0; i < n; ++i) g->Update();
  }
  void PlayerAt(double x, double y, double z) {
    player_->x = x;
    player_->y = y;
    player_->z = z;
  }

  // The floor moved down to row 18, under the water of the box tests, close
  // enough under a box afloat at 190 to make it hold over a swimmer.
  static void DeepFloor() {
    for (int x = 0; x < 40; ++x)
      for (int z = 0; z < 8; ++z) {
        g_map.StoreCell(x, kFloorRow, z, {-1, -1});
        g_map.StoreCell(x, 18, z, {0, 0});
      }
  }

  C_kikuo* player_ = nullptr;
  int savedSe_[kSeCount] = {};
};

// ---- Push blocks and letter blocks ----------------------------------------------

TEST_F(BlocksWaterRails, APushBlockSnapsOntoAnyPedestalButOnlyItsOwnTurnsItsSwitchOn) {
  const struct Case {
    const char* what;
    int subtype;
    MapCell under;
    int progress;
    int switchBefore;
    unsigned char placed;
    int switchAfter, state, touchKind;
    std::vector<int> sounds;
  } cases[] = {
      {"its own pedestal", 3, {12, 3}, 0, 0, 0, 1, 1, 0, {kSeFly}},
      {"another pedestal", 3, {11, 3}, 0, 1, 0, 0, 1, 0, {kSeFly}},
      {"pedestal 16 for block 7", 7, {16, 3}, 0, 0, 0, 1, 1, 0, {kSeFly}},
      {"the start layout lands silently", 2, {11, 3}, 0, 0, 1, 1, 1, 0, {}},
      {"plain floor", 3, {0, 0}, 0, 1, 0, 1, 0, 2, {}},
      {"a pedestal block of another sheet", 3, {12, 0}, 0, 0, 0, 0, 0, 2, {}},
      {"from progress 290 on", 3, {12, 3}, 290, 0, 0, 0, 999, 0, {}},
      {"frozen by the story while loose", 3, {12, 3}, 290, 1, 0, 1, 999, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g_storyProgress = c.progress;
    g_gimmickSwitches[c.subtype] = c.switchBefore;
    g_map.StoreCell(5, kFloorRow, 2, c.under);
    auto* g = Gimmick(10, c.subtype, 0, 0, 5 * 32 + 9, 150, 2 * 24 + 20);
    g->placementFlag = c.placed;
    g->Update();
    EXPECT_EQ(g_gimmickSwitches[c.subtype], c.switchAfter);
    EXPECT_EQ(g->state, c.state);
    EXPECT_EQ(g->touchKind, c.touchKind);
    EXPECT_EQ(Sounds(), c.sounds);
    if (c.state == 1) {
      EXPECT_EQ(g->x, 5 * 32 + 16);
      EXPECT_EQ(g->z, 2 * 24 + 12);
      EXPECT_EQ(g->placementFlag, 0);
    }
    g->lifeState = 2;
    g_map.StoreCell(5, kFloorRow, 2, {0, 0});
    ResetGimmickSceneState();
  }
}

TEST_F(BlocksWaterRails, APushBlockRestsHalfASecondThenLeavingItsPedestalTurnsItsSwitchOff) {
  g_map.StoreCell(5, kFloorRow, 2, {12, 3});
  auto* g = Gimmick(10, 3, 0, 0, 5 * 32 + 16, 150, 2 * 24 + 12);
  g->Update();
  ASSERT_EQ(g_gimmickSwitches[3], 1);
  Frames(g, 29);
  EXPECT_EQ(g->touchKind, 0);
  Frames(g, 1);
  EXPECT_EQ(g->state, 2);
  EXPECT_EQ(g->touchKind, 2);
  Frames(g, 100);
  EXPECT_EQ(g_gimmickSwitches[3], 1);
  g->x += 32;  // pushed onto plain floor
  g->Update();
  EXPECT_EQ(g_gimmickSwitches[3], 0);
  EXPECT_EQ(g->state, 0);
  // The story moves on: no block moves or changes a switch again.
  g->x -= 32;
  g_storyProgress = 290;
  Frames(g, 40);
  EXPECT_EQ(g->state, 999);
  EXPECT_EQ(g->touchKind, 0);
  EXPECT_EQ(g_gimmickSwitches[3], 0);
}

TEST_F(BlocksWaterRails, ALetterBlockLocksOnAnyTargetAndThreeLettersOpenSwitchesNoughtToTwo) {
  const struct Case {
    int letter;
    MapCell under;
    int switchOn;  // -1: none
    bool locks;
  } cases[] = {
      {0, {255, 3}, 0, true},  {3, {256, 3}, 1, true},  {4, {257, 3}, 2, true},
      {1, {255, 3}, -1, true}, {0, {256, 3}, -1, true}, {4, {255, 3}, -1, true},
      {0, {0, 0}, -1, false},  {0, {255, 0}, -1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "letter " << c.letter << " on " << c.under);
    // The block's feet are read 8 pixels toward the viewer, on depth level 2.
    g_map.StoreCell(5, kFloorRow, 2, c.under);
    auto* g = Gimmick(28, c.letter, 0, 0, 5 * 32 + 16, 150, 2 * 24 + 12 + 8);
    g->Update();
    for (int s = 0; s < 3; ++s) EXPECT_EQ(g_gimmickSwitches[s], s == c.switchOn ? 1 : 0) << s;
    EXPECT_EQ(g->state, c.locks ? 10 : 0);
    EXPECT_EQ(g->touchKind, c.locks ? 0 : 2);
    EXPECT_EQ(g->castsShadow, c.locks ? 0 : 1);
    EXPECT_EQ(g->cellUnderBlock, c.under.blockId);
    if (c.locks) {
      EXPECT_EQ(g->z, 2 * 24 + 10);
      EXPECT_EQ(Sounds(), std::vector<int>{kSeFly});
      g->x += 64;  // stays locked for the rest of the visit
      g_map.StoreCell(5, kFloorRow, 2, {0, 0});
      Frames(g, 5);
      EXPECT_EQ(g->state, 10);
      EXPECT_EQ(g->placementFlag, 1);
    }
    g->lifeState = 2;
    g_map.StoreCell(5, kFloorRow, 2, {0, 0});
    ResetGimmickSceneState();
    Sounds();
  }
}

TEST_F(BlocksWaterRails, ALooseLetterBlockEndsEachPushOnAMultipleOf32) {
  const struct Case {
    double x, playerX, settled;
  } cases[] = {
      {120, 50, 128},   // pushed right, past the middle: on to the next
      {100, 50, 100},   // pushed right, short of the middle: stays
      {100, 150, 96},   // pushed left, short of the middle: back
      {120, 150, 120},  // pushed left, past the middle: stays
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    auto* g = Gimmick(28, 1, 0, 0, c.x, 150, 60);
    g->x = c.x;
    player_->x = c.playerX;
    player_->pushing = 1;
    g->beingPushed = 1;
    g->Update();
    EXPECT_EQ(g->x, c.x);  // not while the push lasts
    g->Update();
    EXPECT_EQ(g->x, c.x);
    player_->pushing = 0;
    g->Update();
    EXPECT_EQ(g->x, c.settled);
    EXPECT_EQ(g->beingPushed, 0);
    EXPECT_EQ(g->subState, 0);
    g->lifeState = 2;
  }
}

// ---- The water-level crystal and the floating box --------------------------------

TEST_F(BlocksWaterRails, TouchingTheCrystalMovesTheWaterAPixelAFrameToItsHeight) {
  const struct Case {
    double level, crystalY;
    int frames;  // frames of the move; 0: it does not start
    int busySwitch;
  } cases[] = {
      {300, 200, 100, 0},  // rises 100 pixels
      {150, 200, 50, 0},   // sinks 50
      {204, 200, 0, 0},    // within 4 pixels: nothing
      {196, 200, 0, 0},
      {300, 200, 0, 1},    // another crystal moves the water
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.level << " to " << c.crystalY);
    g_waterLevel = c.level;
    g_gimmickSwitches[0] = c.busySwitch;
    auto* g = Gimmick(12, 0, 0, 0, 100, c.crystalY, 100);
    PlayerAt(100, c.crystalY, 100);
    int frame = 0;
    std::vector<int> sounds;
    do {
      g->Update();
      ++frame;
      if (frame == 1) PlayerAt(2000, 100, 2000);
      for (int s : Sounds()) sounds.push_back(s);
    } while (g->state == 10 && frame < 500);
    if (c.frames == 0) {
      EXPECT_EQ(frame, 1);
      EXPECT_EQ(g_waterLevel, c.level);
      EXPECT_TRUE(sounds.empty());
      EXPECT_EQ(g_gimmickSwitches[0], c.busySwitch);
    } else {
      EXPECT_EQ(frame, c.frames);
      EXPECT_EQ(g_waterLevel, c.crystalY);
      EXPECT_EQ(g_targetWaterLevel, c.crystalY);
      EXPECT_EQ(g_gimmickSwitches[0], 1);
      std::vector<int> expected{kSeScore};
      expected.insert(expected.end(), c.frames / 10, kSeSuction);
      EXPECT_EQ(sounds, expected);
      g->Update();  // arrives
      EXPECT_EQ(g->state, 0);
      EXPECT_EQ(g_waterLevel, c.crystalY);
      EXPECT_EQ(g_targetWaterLevel, -1);
      EXPECT_EQ(g_gimmickSwitches[0], 0);
    }
    // Under water its shadow stays off the surface; level with it, it keeps
    // what it was.
    EXPECT_EQ(g->shadowThroughWater, c.level < c.crystalY ? 1 : 0);
    g->lifeState = 2;
    ResetGimmickSceneState();
  }
}

TEST_F(BlocksWaterRails, TheFloatingBoxRidesTheSurfaceAndHoldsStillOverThePlayer) {
  DeepFloor();
  g_waterLevel = 200;
  auto* box = Gimmick(13, 0, 0, 0, 160, 100, 60);
  ASSERT_EQ(box->y, 80);
  Frames(box, 40);
  EXPECT_EQ(box->y, 200);
  EXPECT_EQ(box->shadowThroughWater, 1);
  g_waterLevel = 190;
  box->Update();
  EXPECT_EQ(box->y, 190);
  EXPECT_EQ(box->depthKey, DepthKeyOf(200, 60 - 24, 0));  // keyed before it moves

  // The player under it: it holds while the water sinks.
  PlayerAt(160, 190 + 32 + 16, 60);
  box->Update();
  EXPECT_EQ(box->state, 10);
  for (int i = 0; i < 30; ++i) {
    g_waterLevel += 1;
    box->Update();
  }
  EXPECT_EQ(box->y, 190);
  PlayerAt(160, 1000, 60);  // still in its column, far below
  box->Update();
  EXPECT_EQ(box->state, 10);

  // He steps out: it drops onto the water again.
  PlayerAt(400, 300, 60);
  box->Update();
  EXPECT_EQ(box->state, 0);
  Frames(box, 30);
  EXPECT_EQ(box->y, 220);

  // The water drains below the floor: the box lands on it and stays.
  for (int i = 0; i < 150; ++i) {
    g_waterLevel += 1;
    box->Update();
  }
  EXPECT_EQ(box->y, 18 * 16 - 32);
  EXPECT_EQ(box->shadowThroughWater, 0);
}

TEST_F(BlocksWaterRails, TheLockedFloatingBoxWaitsForItsSwitch) {
  DeepFloor();
  g_waterLevel = 200;
  auto* box = Gimmick(13, 1, 3, 0, 160, 100, 60);
  EXPECT_EQ(box->y, 100);  // made afloat where it is
  Frames(box, 20);
  EXPECT_EQ(box->y, 100);
  g_gimmickSwitches[3] = 1;
  Frames(box, 60);
  EXPECT_EQ(box->state, 0);
  EXPECT_EQ(box->y, 200);
}

// ---- The rail step ---------------------------------------------------------------

// A cart of type 18 (it goes back at once) on the centre of cell (10, 5, 3)
// heading `heading`, with rail cells where it came from and on the sides asked.
struct RailCase {
  const char* what;
  int heading;
  bool left, right;  // rails on the side tried first, second
  int turnsTo;
};

constexpr int kCx = 10, kCz = 3;
constexpr double kStepX[4] = {0, 1, 0, -1}, kStepZ[4] = {1, 0, -1, 0};

TEST_F(BlocksWaterRails, AtACornerTheRailStepTurnsToTheFirstSideThatGoesOnElseBack) {
  const RailCase cases[] = {
      {"+z with both sides: -x first", 0, true, true, 3},
      {"+x with both sides (a T): +z first", 1, true, true, 0},
      {"-z with both sides: +x first", 2, true, true, 1},
      {"-x with both sides: -z first", 3, true, true, 2},
      {"+z, only +x", 0, false, true, 1},
      {"+x, only -z", 1, false, true, 2},
      {"-z, only -x", 2, false, true, 3},
      {"-x, only +z", 3, false, true, 0},
      {"+x, a dead end", 1, false, false, 3},
      {"+z, a dead end", 0, false, false, 2},
  };
  for (const RailCase& c : cases) {
    SCOPED_TRACE(c.what);
    Room(40, 30, 8);
    const int m = c.heading, first = (m + 3) % 4, second = (m + 1) % 4, back = (m + 2) % 4;
    g_map.StoreCell(kCx, kRailRow, kCz, kRail);
    g_map.StoreCell(kCx + static_cast<int>(kStepX[back]), kRailRow, kCz + static_cast<int>(kStepZ[back]), kRail);
    if (c.left)
      g_map.StoreCell(kCx + static_cast<int>(kStepX[first]), kRailRow, kCz + static_cast<int>(kStepZ[first]), kRail);
    if (c.right)
      g_map.StoreCell(kCx + static_cast<int>(kStepX[second]), kRailRow, kCz + static_cast<int>(kStepZ[second]), kRail);
    auto* g = Gimmick(18, m, 0, 0, kCx * 32 + 16, kRailY, kCz * 24 + 12);
    EXPECT_EQ(g->dirX, kStepX[m]);
    EXPECT_EQ(g->speedZ, kStepZ[m]);
    g->Update();
    EXPECT_EQ(g->railDirection, c.turnsTo);
    EXPECT_EQ(g->dirX, kStepX[c.turnsTo]);
    EXPECT_EQ(g->speedZ, kStepZ[c.turnsTo]);
    EXPECT_EQ(g->x, kCx * 32 + 16);  // on the cell's centre
    EXPECT_EQ(g->z, kCz * 24 + 12);
    EXPECT_EQ(g->cartState, 10);
    // Then it runs the new way, carrying a rider by the difference.
    g->Update();
    EXPECT_EQ(g->x - g->previousX, 2 * kStepX[c.turnsTo]);
    EXPECT_EQ(g->z - g->previousZ, 2 * kStepZ[c.turnsTo]);
    g->lifeState = 2;
  }
}

TEST_F(BlocksWaterRails, EachDeadEndActionGoesBackWaitsFallsOrStops) {
  const struct Case {
    int action;
    int stateAfter;
    int framesToMoveAgain;  // -1: never
  } cases[] = {{0, 10, 1}, {1, 20, 61}, {2, 30, -1}, {3, 999, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    Room(40, 30, 8);
    g_map.StoreCell(kCx, kRailRow, kCz, kRail);
    g_map.StoreCell(kCx - 1, kRailRow, kCz, kRail);
    auto* g = Gimmick(18, 1, 0, 0, kCx * 32 + 16, kRailY, kCz * 24 + 12);
    g->railEndAction = c.action;
    g->Update();
    EXPECT_EQ(g->railDirection, 3);
    EXPECT_EQ(g->cartState, c.stateAfter);
    const double x0 = g->x, y0 = g->y;
    int moved = -1;
    for (int frame = 1; frame <= 200 && moved < 0; ++frame) {
      g->Update();
      if (g->x != x0) moved = frame;
    }
    EXPECT_EQ(moved, c.framesToMoveAgain);
    if (c.action == 2) {
      EXPECT_GT(g->y, y0 + 1000);  // falls without landing
    }
    if (c.action == 3) {
      EXPECT_EQ(g->y, y0);
    }
    g->lifeState = 2;
  }
}

// ---- How the platforms start -----------------------------------------------------

// A straight rail along x through row 5 of level 3, from column 4 to 20.
void StraightRail() {
  for (int x = 4; x <= 20; ++x) g_map.StoreCell(x, kRailRow, kCz, kRail);
}

TEST_F(BlocksWaterRails, EachPlatformStartsAsItsKindSays) {
  const struct Case {
    const char* what;
    int type, subtype, param, extra;
    bool needsRider;
    double speed;
  } cases[] = {
      {"rail platform: at once", 17, 1, 0, 0, false, 2},
      {"rail lift: at once", 18, 1, 0, 0, false, 2},
      {"rail lift with param 1: once ridden", 18, 1, 1, 0, true, 2},
      {"fast rail lift", 18, 1, 0, 4, false, 4},
      {"ridden horse: once ridden", 25, 0, 0, 0, true, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Room(40, 30, 8);
    StraightRail();
    auto* g = Gimmick(c.type, c.subtype, c.param, c.extra, 8 * 32 + 16, kRailY, kCz * 24 + 12);
    g->y = kRailY;  // the horse snaps to its row; keep every kind on the rail row
    const double x0 = g->x;
    Frames(g, 10);
    if (c.needsRider) {
      EXPECT_EQ(g->x, x0);
      EXPECT_EQ(g->cartState, 0);
      g->standsOn = 1;
      g->Update();
      g->standsOn = 0;  // runs for good once started
      Frames(g, 9);
    }
    EXPECT_EQ(g->x, x0 + 10 * c.speed);
    EXPECT_EQ(g->cartState, 10);
    g->lifeState = 2;
  }
}

TEST_F(BlocksWaterRails, TheHorseMovesItsLegsOnlyWhileItRunsAndStopsAtTheEnd) {
  StraightRail();
  auto* g = Gimmick(25, 0, 0, 0, 17 * 32 + 16, kRailY, kCz * 24 + 12);
  g->y = kRailY;
  Frames(g, 12);
  EXPECT_EQ(g->image, SheetCell(Sheet::EnemySmall, 450));
  g->standsOn = 1;
  std::vector<int> cells;
  for (int i = 0; i < 12; ++i) {
    g->Update();
    cells.push_back(g->image);
  }
  EXPECT_NE(std::find(cells.begin(), cells.end(), SheetCell(Sheet::EnemySmall, 451)), cells.end());
  Frames(g, 100);
  EXPECT_EQ(g->cartState, 999);
  EXPECT_EQ(g->x, 20 * 32 + 16);
  Frames(g, 30);
  EXPECT_EQ(g->image, SheetCell(Sheet::EnemySmall, 450));
}

TEST_F(BlocksWaterRails, AttackDrivenLiftsStartOnTheirAttackAndThePoweredOneStopsWithIt) {
  StraightRail();
  // The electric field powers type 19 only while it touches it.
  auto* powered = Gimmick(19, 1, 0, 0, 8 * 32 + 16, kRailY, kCz * 24 + 12);
  auto* spin = Spawn(new C_fAtack(nullptr, 5, powered->x, kRailY, powered->z));
  Frames(powered, 5);
  EXPECT_EQ(powered->state, 0);
  spin->lifeState = 2;
  auto* field = Spawn(new C_fAtack(nullptr, 10, powered->x, kRailY, powered->z));
  field->ClearHitBoxes();
  field->AddHitBox(-200, -20, -20, 200, 20, 20);
  powered->Update();
  EXPECT_EQ(powered->state, 10);
  EXPECT_EQ(powered->image, SheetCell(Sheet::EnemySmall, 435));
  const double x0 = powered->x;
  Frames(powered, 5);
  EXPECT_EQ(powered->x, x0 + 10);
  field->lifeState = 2;
  powered->Update();
  EXPECT_EQ(powered->state, 0);
  EXPECT_EQ(powered->previousX, powered->x);  // the rider is left where he is
  EXPECT_EQ(powered->image, SheetCell(Sheet::EnemySmall, 434));

  // The spin burst starts type 21 for good.
  auto* lift = Gimmick(21, 1, 0, 0, 12 * 32 + 16, kRailY, kCz * 24 + 12);
  Frames(lift, 3);
  EXPECT_EQ(lift->state, 0);
  auto* ring = Spawn(new C_fAtack(nullptr, 5, lift->x, kRailY, lift->z));
  lift->Update();
  EXPECT_EQ(lift->state, 10);
  ring->lifeState = 2;
  const double x1 = lift->x;
  Frames(lift, 6);
  EXPECT_EQ(lift->x, x1 + 12);
  const int cell = lift->image;
  EXPECT_TRUE(cell == SheetCell(Sheet::EnemySmall, 439) || cell == SheetCell(Sheet::EnemySmall, 440));
}

TEST_F(BlocksWaterRails, TheElevatorTurnsAtTheRailCellOfItsShaftEndAndPauses) {
  // A shaft with rail cells at rows 4 and 14 of column 10.
  g_map.StoreCell(kCx, 4, kCz, kRail);
  g_map.StoreCell(kCx, 14, kCz, kRail);
  auto* g = Gimmick(36, 5, 0, 0, kCx * 32 + 16, 150, kCz * 24 + 12);
  EXPECT_EQ(g->speedY, 1);
  EXPECT_EQ(g->dirX, 0);
  EXPECT_EQ(g->speedZ, 0);
  int frames = 0;
  while (g->cartState == 0 || (g->cartState == 10 && frames < 200)) {
    g->Update();
    ++frames;
  }
  // Down at 2 pixels a frame until 8 pixels above row 14, then the middle
  // of its own row.
  EXPECT_EQ(g->cartState, 20);
  EXPECT_EQ(g->y, 13 * 16 + 8);
  EXPECT_EQ(g->railDirection, 4);
  EXPECT_EQ(g->speedY, -1);
  const double bottom = g->y;
  Frames(g, 59);
  EXPECT_EQ(g->y, bottom);
  Frames(g, 2);
  EXPECT_EQ(g->y, bottom - 2);
}

TEST_F(BlocksWaterRails, MoversStopShortOfTheMapsEdgeSinkAndGo) {
  Room(40, 30, 8);
  auto* spawner = Gimmick(50, 1, 3, 0, 200, 150, kCz * 24 + 12);
  spawner->Update();  // the first mover comes at once, at the back of the list
  ASSERT_EQ(g_liveObjectList.back()->name, "evSikake");
  auto* mover = static_cast<C_evSikake*>(g_liveObjectList.back());
  ASSERT_NE(mover, spawner);
  EXPECT_EQ(mover->GimmickType, 49);
  EXPECT_EQ(mover->walkSpeed, 3);
  Frames(spawner, 119);
  EXPECT_EQ(g_liveObjectList.back(), mover);
  spawner->Update();  // the next one 120 frames after the first
  EXPECT_NE(g_liveObjectList.back(), mover);
  spawner->lifeState = 2;

  const double homeY = mover->homeY;
  int frames = 0;
  while (mover->state == 0 && frames < 1000) {
    mover->Update();
    ++frames;
  }
  EXPECT_EQ(mover->x, 1280 - 48 - 50);
  EXPECT_EQ(mover->depthBias, -24);
  int sinking = 0;
  while (mover->lifeState == 1 && sinking < 100) {
    const double y = mover->y;
    mover->Update();
    if (mover->lifeState == 1) {
      EXPECT_EQ(mover->y, y + 4);
    }
    ++sinking;
  }
  EXPECT_EQ(mover->lifeState, 2);
  EXPECT_GT(mover->y - mover->halfY, homeY + 64);
  EXPECT_LE(mover->y - mover->halfY - 4, homeY + 64);
}

}  // namespace
