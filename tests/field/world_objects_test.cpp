// Lifts, solid blocks and treasure chests.
#include <cmath>
#include <cstring>

#include "core/assets.h"
#include "core/game_state.h"
#include "field/block.h"
#include "field/lift.h"
#include "field/room_fixture.h"
#include "field/takara.h"
#include "ui/popups.h"

namespace {

// Fixture for the lift, block and chest tests; Floor builds the room map that the falling tests
// land on.
class WorldObjects : public RoomTest {
 protected:
  // Makes the room the current map, then fills every cell on row floorRow and below with block 0
  // variant 0 and every cell above it with {-1, -1}. With 16-pixel rows, Floor(8, 20, 3, 15) puts
  // the ground's top at 15 * 16 = 240, the height the falling tests expect a bottom to reach.
  void Floor(int sx, int sy, int sz, int floorRow) {
    g_currentMap = kRoomMap;
    Shape(kRoomMap, "room", sx, sy, sz);
    for (int z = 0; z < sz; ++z)
      for (int y = 0; y < sy; ++y)
        for (int x = 0; x < sx; ++x) g_map.StoreCell(x, y, z, {y >= floorRow ? 0 : -1, y >= floorRow ? 0 : -1});
  }
};

// A shuttle lift with an x speed of 2 goes from 100 to 228 in 64 updates (100 + 64 * 2). Its phase
// turns to 1 on the update it arrives, and it stays there until update 122. Update 123 sets the
// phase back to 0 without moving it, so the way back starts at 124 (226). It reaches 100 at update
// 187 and rests again until 246. Update 247 starts the next trip at 102. Its y never changes.
TEST_F(WorldObjects, AShuttleLiftMovesRestsAndComesBack) {
  auto* lift = Spawn(new C_lift(100, 200, 36, 2, 0, 0, LiftShuttle));
  EXPECT_EQ(lift->solid, 1);
  EXPECT_EQ(lift->touchKind, 4);
  EXPECT_EQ(lift->name, "lift");
  const struct {
    int frames;  // updates so far
    double x;
    int phase;
  } checkpoints[] = {{1, 102, 0}, {63, 226, 0}, {64, 228, 1}, {122, 228, 1}, {123, 228, 0},
                     {124, 226, 0}, {187, 100, 1}, {246, 100, 0}, {247, 102, 0}};
  int done = 0;
  for (const auto& c : checkpoints) {
    // before is taken again before each update, so after the loop it holds x from just before the
    // last update, the value previousX must equal.
    double before = lift->x;
    while (done < c.frames) {
      before = lift->x;
      lift->Update();
      ++done;
    }
    SCOPED_TRACE(testing::Message() << "after " << c.frames << " updates");
    EXPECT_EQ(lift->x, c.x);
    EXPECT_EQ(lift->liftPhase, c.phase);
    EXPECT_EQ(lift->previousX, before);
    EXPECT_EQ(lift->y, 200);
  }
}

// For both circling kinds, the first update moves the angle one degree, forward or back. This
// places the lift at 300 + 96 sin(a), 200 + 96 cos(a), which is y close to 296. After 90 updates x
// is 396 or 204 and y is 200. After 360 updates the angle wraps to 0, and z never changes.
TEST_F(WorldObjects, ACirclingLiftStartsAtTheBottomOfItsCircle) {
  for (int kind : {LiftCircle, LiftCircleBack}) {
    SCOPED_TRACE(kind);
    auto* lift = Spawn(new C_lift(300, 200, 36, 0, 0, 0, kind));
    lift->Update();
    const double a = (kind == LiftCircle ? 1 : -1) * 3.1415926 / 180;
    EXPECT_EQ(lift->x, 300 + 96 * std::sin(a));
    EXPECT_EQ(lift->y, 200 + 96 * std::cos(a));
    EXPECT_NEAR(lift->y, 296, 0.02);
    for (int i = 1; i < 90; ++i) lift->Update();
    EXPECT_NEAR(lift->x, kind == LiftCircle ? 396 : 204, 1e-5);
    EXPECT_NEAR(lift->y, 200, 1e-5);
    for (int i = 90; i < 360; ++i) lift->Update();
    EXPECT_EQ(lift->liftAngle, 0);  // a full turn starts over
    EXPECT_EQ(lift->z, 36);
  }
  // Kind 7 is no moving kind: even with speeds of 2 on every axis, an update leaves the lift where
  // it was made.
  auto* still = Spawn(new C_lift(300, 200, 36, 2, 2, 2, 7));
  still->Update();
  EXPECT_EQ(still->x, 300);
  EXPECT_EQ(still->y, 200);
}

// Each type sets the weight and half sizes. Types 0 and 10 fall back to 16, 16, 12, a weight of
// 999 and the blank image. Every block has its bottom at 112, the bottom of the 16-pixel row 6
// that y = 100 falls in, so taller types sit higher.
TEST_F(WorldObjects, BlocksTakeTheirTypesSizeAndWeightAndSitOnTheirRow) {
  const struct {
    int type, weight;
    double hx, hy, hz;
  } cases[] = {{1, 1, 16, 16, 12}, {2, 2, 16, 16, 12}, {3, 3, 32, 32, 24}, {4, 4, 32, 32, 24},
               {5, 2, 16, 32, 12}, {6, 4, 32, 32, 24}, {7, 2, 48, 16, 36}, {8, 4, 32, 32, 24},
               {9, 4, 30, 64, 24}, {0, 999, 16, 16, 12}, {10, 999, 16, 16, 12}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    C_block block(c.type, 48, 100, 36);
    EXPECT_EQ(block.weight, c.weight);
    EXPECT_EQ(block.halfX, c.hx);
    EXPECT_EQ(block.halfZ, c.hz);
    EXPECT_EQ(block.y + block.halfY, 112);  // the bottom of row 6
    EXPECT_EQ(block.halfY, c.hy);
    EXPECT_EQ(block.solid, 1);
    EXPECT_EQ(block.collideWithObjects, 1);
    EXPECT_EQ(block.touchKind, 5);
    if (c.weight == 999) {
      EXPECT_EQ(block.image, g_blankImage);
    }
  }
}

// Sixty updates are enough for the block to fall onto the ground at 240 and stop. Block 69 under
// it then carries it +2 on the next update. previousX keeps the x from before that update, and the
// block stays on the ground.
TEST_F(WorldObjects, ABlockFallsLandsAndRidesAConveyor) {
  Floor(8, 20, 3, 15);  // ground at 240
  auto* block = Spawn(new C_block(1, 112, 100, 36));
  for (int i = 0; i < 60; ++i) block->Update();
  EXPECT_EQ(block->y + block->halfY, 240);
  EXPECT_EQ(block->speedY, 0);
  for (int x = 0; x < 8; ++x) g_map.StoreCell(x, 15, 1, {69, 0});  // +x belt, 2 a frame
  block->Update();
  EXPECT_EQ(block->x, 114);
  EXPECT_EQ(block->previousX, 112);
  EXPECT_EQ(block->y + block->halfY, 240);
}

// Opened-chest marks and item and equipment counts are process-wide, so they are cleared both
// before and after each test. This stops one case's chest from arriving already opened in another.
class Chests : public WorldObjects {
 protected:
  void SetUp() override {
    WorldObjects::SetUp();
    std::memset(g_openedChests, 0, sizeof g_openedChests);
    std::fill(std::begin(g_itemCounts), std::end(g_itemCounts), 0);
    std::fill(std::begin(g_equipCounts), std::end(g_equipCounts), 0);
  }
  void TearDown() override {
    std::memset(g_openedChests, 0, sizeof g_openedChests);
    std::fill(std::begin(g_itemCounts), std::end(g_itemCounts), 0);
    std::fill(std::begin(g_equipCounts), std::end(g_equipCounts), 0);
    WorldObjects::TearDown();
  }
  // Takes the front of the live object list as the newest banner. It returns -999 when that object
  // is not a C_getItemView, so a missing banner fails the comparisons.
  static int Banner() {
    auto* banner = dynamic_cast<C_getItemView*>(g_liveObjectList.front());
    return banner ? banner->treasureNumber : -999;
  }
};

// The first Open adds one of the contents, shows a banner with the chest's own number, clears
// touchKind, switches to cell 126, marks the chest and plays a sound. A second Open gives nothing
// and shows banner -1. The mark also makes any later chest with that number start open.
TEST_F(Chests, AChestGivesItsContentsOnceThenShowsTheEmptyBanner) {
  // Chest 1 holds item 3; chest 12 equipment 85; chest 0 item 0 without asking.
  const struct {
    int chest;
    int* count;
  } cases[] = {{1, &g_itemCounts[3]}, {12, &g_equipCounts[85]}, {0, &g_itemCounts[0]}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.chest);
    auto* chest = Spawn(new C_takara(48, 100, 36, c.chest));
    EXPECT_EQ(chest->touchKind, 3);
    EXPECT_EQ(chest->image, SheetCell(Sheet::ObjectSmall, 127));
    HeadlessSoundLog().clear();
    chest->Open();
    EXPECT_EQ(*c.count, 1);
    EXPECT_EQ(Banner(), c.chest);
    EXPECT_EQ(chest->touchKind, 0);
    EXPECT_EQ(chest->image, SheetCell(Sheet::ObjectSmall, 126));
    EXPECT_EQ(g_openedChests[c.chest], 1);
    EXPECT_FALSE(HeadlessSoundLog().empty());
    chest->Open();
    EXPECT_EQ(*c.count, 1);
    EXPECT_EQ(Banner(), -1);
    // Made again on a later visit, it is open from the start.
    C_takara again(48, 100, 36, c.chest);
    EXPECT_EQ(again.touchKind, 0);
    EXPECT_EQ(again.image, SheetCell(Sheet::ObjectSmall, 126));
  }
}

// A count at 999 stays at 999 when the chest gives one more. Ids 100, -1 and 1000 fall outside the
// marks: two Opens each give nothing and both show the id's own banner.
TEST_F(Chests, CountsStayWithin999AndIdsBeyondTheMarksAreNeverMarked) {
  g_itemCounts[3] = 999;
  auto* chest = Spawn(new C_takara(48, 100, 36, 1));
  chest->Open();
  EXPECT_EQ(g_itemCounts[3], 999);

  for (int id : {100, -1, 1000}) {
    SCOPED_TRACE(id);
    auto* odd = Spawn(new C_takara(48, 100, 36, id));
    const int itemsBefore = g_itemCounts[0];
    odd->Open();
    odd->Open();
    EXPECT_EQ(odd->touchKind, 0);
    EXPECT_EQ(g_itemCounts[0], itemsBefore);  // nothing to give
    EXPECT_EQ(Banner(), id);                  // never the "already opened" banner
  }
  // Across both parts, only chest 1 was marked, and no mark went past 1.
  for (unsigned char mark : g_openedChests) EXPECT_LE(mark, 1);
  EXPECT_EQ(g_openedChests[1], 1);
  EXPECT_EQ(std::count(std::begin(g_openedChests), std::end(g_openedChests), 1), 1);
}

// The wet chest at 48, 100, 36 lies in column 1, row 6, level 1, which is exactly the water cell.
// The dry chest at x 144 is in column 4. Water is then put in the dry chest's column at its
// current row after its first update. It still reads 0 later, because the check runs only once,
// and the chest then lands on the ground like a block.
TEST_F(Chests, AChestFallsIntoPlaceAndNotesWaterOnlyInItsFirstUpdate) {
  Floor(8, 20, 3, 15);
  g_map.StoreCell(1, 6, 1, {1200, 1});  // a water cell
  auto* wet = Spawn(new C_takara(48, 100, 36, 5));
  auto* dry = Spawn(new C_takara(144, 100, 36, 6));
  wet->Update();
  dry->Update();
  EXPECT_EQ(wet->shadowThroughWater, 1);
  EXPECT_EQ(dry->shadowThroughWater, 0);
  g_map.StoreCell(4, dry->y > 0 ? static_cast<int>(dry->y) / 16 : 0, 1, {1200, 1});
  for (int i = 0; i < 60; ++i) {
    wet->Update();
    dry->Update();
  }
  EXPECT_EQ(dry->shadowThroughWater, 0);
  EXPECT_EQ(dry->y + dry->halfY, 240);
  EXPECT_EQ(dry->speedY, 0);
}

}  // namespace
