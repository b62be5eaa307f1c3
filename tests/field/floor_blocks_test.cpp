// Floor blocks that move what stands on them, and blocks that break under the
// right attacks.
#include <algorithm>
#include <cmath>
#include <vector>

#include "core/assets.h"
#include "core/scene.h"
#include "field/collision.h"
#include "field/floor_blocks.h"
#include "field/room_fixture.h"
#include "ui/popups.h"
#include "ui/weather.h"

namespace {

// The room helpers for these tests: an empty room of a chosen size, and a character of fixed size
// standing at a given feet height.
class FloorBlocks : public RoomTest {
 protected:
  // Every cell gets block -1, which the tests read as empty, so only cells stored afterwards are
  // solid.
  void Empty(int sx, int sy, int sz) {
    g_currentMap = kRoomMap;
    Shape(kRoomMap, "room", sx, sy, sz);
    for (int z = 0; z < sz; ++z)
      for (int y = 0; y < sy; ++y)
        for (int x = 0; x < sx; ++x) g_map.StoreCell(x, y, z, {-1, -1});
  }
  // Half sizes are 8, 8 and 4. y is the centre, so y = feet - 8 puts the character's bottom at the
  // given feet height.
  C_chara* Character(double x, double feet, double z) {
    auto* c = Spawn(new C_chara());
    c->halfX = 8;
    c->halfY = 8;
    c->halfZ = 4;
    c->x = x;
    c->y = feet - 8;
    c->z = z;
    return c;
  }
};

// Effects get handles 1000 + index, so the log names the effect played.
constexpr int kSeHandleBase = 1000;
void NumberTheSoundEffects() {
  for (int i = 0; i < kSeCount; ++i) g_seHandles[i] = kSeHandleBase + i;
  HeadlessSoundLog().clear();
}

// Keeps only playback starts, mapped back to effect indices, and clears the log so the next call
// sees only newer sounds.
std::vector<int> SoundsPlayed() {
  std::vector<int> out;
  for (const RecordedCall& c : HeadlessSoundLog())
    if (c.op == "StartSoundPlayback") out.push_back(c.handle - kSeHandleBase);
  HeadlessSoundLog().clear();
  return out;
}

// Column 0 is a wall on every row, and row 6 of level 1 is floor. Cells are 32 wide and 16 tall,
// and levels are 24 deep, so feet at 96 rest on row 6 and z 36 lies in level 1. Block 20 moves x
// by -4 (80 to 76), 19 by -2 and 70 by +4.
TEST_F(FloorBlocks, AConveyorPushesUnderTheCentreOnlyAndNeverIntoAWall) {
  const struct {
    const char* what;
    int block;
    double x;          // left edge at x - 8
    int beltColumn;    // -1: the belt lies under an edge foot point only
    double expectedX;
  } cases[] = {
      {"against the wall", 20, 39, 2, 39},     {"3 px from the wall", 20, 42, 2, 42},
      {"free", 20, 80, 2, 76},                  {"slow belt", 19, 80, 2, 78},
      {"+x belt", 70, 80, 2, 84},               {"under an edge only", 20, 88, 3, 88},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Empty(6, 10, 3);
    for (int y = 0; y < 10; ++y) g_map.StoreCell(0, y, 1, {0, 0});
    for (int x = 1; x < 6; ++x) g_map.StoreCell(x, 6, 1, {0, 0});
    // Either the whole floor row from column 1 becomes belt, or only one column does. At x 88 the
    // centre lies in column 2 while the belt is only under the right edge in column 3, so nothing
    // moves.
    if (c.beltColumn == 2)
      for (int x = 1; x < 6; ++x) g_map.StoreCell(x, 6, 1, {c.block, 0});
    else
      g_map.StoreCell(c.beltColumn, 6, 1, {c.block, 0});
    C_chara* ch = Character(c.x, 96, 36);
    ApplyFloorBlockEffects(ch);
    // For the case 3 px from the wall, a -4 push would put the left edge at 30, inside column 0,
    // which ends at 32. x stays at 42 instead of moving part way.
    EXPECT_EQ(ch->x, c.expectedX);
    EXPECT_EQ(ch->z, 36);
  }
}

TEST_F(FloorBlocks, ATurntableTurnsAboutTheCornerInTheMiddleOfItsSquare) {
  // The square's centre is at (96, 72): block (column c, row k) lies at map
  // column 1 + c and level 4 - k. Every one of its 16 blocks turns about it.
  const struct {
    // Variant 0 turns by +0.0698 rad (about 4 degrees) per call and variant 3 by the same amount
    // the other way. Block ids rise by 1 per column and by 50 per row.
    int variant, firstId;
    double step;
  } kinds[] = {{0, 27, 0.06981316888888889}, {3, 1046, -0.06981316888888889}};
  for (const auto& kind : kinds)
    for (int k = 0; k < 4; ++k)
      for (int c = 0; c < 4; ++c) {
        SCOPED_TRACE(testing::Message() << "block " << kind.firstId + 50 * k + c);
        Empty(7, 10, 7);
        g_map.StoreCell(1 + c, 6, 4 - k, {kind.firstId + 50 * k + c, kind.variant});
        // Stands at the centre of its block: column 1 + c spans (1 + c) * 32 to 32 more, and level
        // 4 - k spans (4 - k) * 24 to 24 more.
        C_chara* ch = Character((1 + c) * 32 + 16, 96, (4 - k) * 24 + 12);
        const double before = std::atan2(ch->z - 72, ch->x - 96);
        const double radius = std::hypot(ch->z - 72, ch->x - 96);
        ApplyFloorBlockEffects(ch);
        EXPECT_NEAR(std::atan2(ch->z - 72, ch->x - 96), before + kind.step, 1e-9);
        // The radius is unchanged, so each block turns the character about the square's centre
        // instead of shifting it.
        EXPECT_NEAR(std::hypot(ch->z - 72, ch->x - 96), radius, 1e-9);
      }
}

// The ramp block in row 6 sits on floor in row 7, and FindGround takes groundHeight from it. Block
// 12 pushes by -2, and 13 and 113 by +2. A non-zero countdown stops the push.
TEST_F(FloorBlocks, AMovingRampPushesOnlyWhileTheCharacterStands) {
  const struct {
    int block, countdown;
    double dx;
  } cases[] = {{12, 0, -2}, {12, 1, 0}, {13, 0, 2}, {113, 0, 2}, {112, 1, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "block " << c.block << " countdown " << c.countdown);
    Empty(6, 10, 3);
    for (int x = 0; x < 6; ++x) g_map.StoreCell(x, 7, 1, {0, 0});
    g_map.StoreCell(2, 6, 1, {c.block, 1});
    C_chara* ch = Character(80, 96, 36);
    FindGround(ch);
    ch->y = ch->groundHeight - ch->halfY;  // on the ramp's surface
    ch->countdown = c.countdown;
    const double x = ch->x;
    ApplyFloorBlockEffects(ch);
    EXPECT_EQ(ch->x - x, c.dx);
  }
}

// Each case lists the cells stored, the hit cell, the attack kind and what must follow: rows
// cleared, fragment count, sounds by index, shake frames and the attacker's broken-block count. A
// crate (56 over 57) breaks under kinds 1 and 8 but not 2. A rock pot breaks under 12 but not 1.
// Only hard rock raises the count, to 1.
TEST_F(FloorBlocks, EachBreakableBlockBreaksOnlyUnderItsAttacks) {
  struct Cell {
    int x, y;
    MapCell cell;
  };
  const struct {
    const char* what;
    std::vector<Cell> cells;  // level 1
    int hitX, hitY;           // the hit cell
    int attackKind;
    std::vector<int> clearedRows;  // of the hit column (wall: three columns)
    int fragments;
    std::vector<int> sounds;
    int shake, brokenBlocks;
  } cases[] = {
      {"crate upper", {{2, 4, {56, 0}}, {2, 5, {57, 0}}}, 2, 4, 1, {4, 5}, 8, {44}, 0, 0},
      {"crate lower, kind 8", {{2, 4, {56, 0}}, {2, 5, {57, 0}}}, 2, 5, 8, {4, 5}, 8, {44}, 0, 0},
      {"crate, kind 2", {{2, 4, {56, 0}}, {2, 5, {57, 0}}}, 2, 4, 2, {}, 0, {}, 0, 0},
      {"jar, kind 12", {{2, 4, {206, 0}}, {2, 5, {207, 0}}}, 2, 5, 12, {4, 5}, 4, {44}, 0, 0},
      {"rock pot", {{2, 4, {826, 3}}, {2, 5, {876, 3}}}, 2, 4, 12, {4, 5}, 4, {28}, 0, 0},
      {"rock pot, kind 1", {{2, 4, {826, 3}}, {2, 5, {876, 3}}}, 2, 4, 1, {}, 0, {}, 0, 0},
      {"boulder", {{2, 4, {106, 0}}, {2, 5, {107, 0}}}, 2, 5, 6, {4, 5}, 8, {28}, 5, 0},
      {"bamboo column", {{2, 1, {105, 0}}, {2, 2, {155, 0}}, {2, 3, {205, 0}}, {2, 4, {255, 0}},
                         {2, 5, {305, 0}}}, 2, 3, 2, {1, 2, 3, 4, 5}, 2, {7}, 0, 0},
      {"bamboo column from the top", {{2, 1, {105, 0}}, {2, 2, {155, 0}}, {2, 3, {205, 0}},
                                      {2, 4, {255, 0}}, {2, 5, {305, 0}}}, 2, 1, 5, {1, 2, 3, 4, 5}, 2, {7}, 0, 0},
      {"bamboo column, kind 1", {{2, 3, {205, 0}}}, 2, 3, 1, {}, 0, {}, 0, 0},
      {"short column", {{2, 2, {504, 0}}, {2, 3, {554, 0}}, {2, 4, {604, 0}}, {2, 5, {654, 0}}},
       2, 5, 2, {2, 3, 4, 5}, 2, {7}, 0, 0},
      {"reeds", {{2, 4, {1203, 1}}, {2, 5, {1204, 1}}}, 2, 4, 5, {4, 5}, 2, {7}, 0, 0},
      {"hard rock", {{2, 4, {156, 0}}, {2, 5, {157, 0}}}, 2, 5, 6, {4, 5}, 8, {28}, 5, 1},
      {"hard rock, kind 3", {{2, 4, {156, 0}}, {2, 5, {157, 0}}}, 2, 5, 3, {}, 0, {}, 0, 0},
      {"ice", {{2, 4, {153, 0}}, {2, 5, {154, 0}}}, 2, 4, 8, {4, 5}, 8, {91}, 0, 0},
      {"wall middle 48", {{2, 4, {48, 3}}, {2, 5, {49, 3}}}, 2, 4, 3, {2, 3, 4, 5, 6, 7}, 72, {28}, 5, 0},
      {"wall middle 49", {{2, 4, {48, 3}}, {2, 5, {49, 3}}}, 2, 5, 6, {2, 3, 4, 5, 6, 7}, 72, {28}, 5, 0},
      {"wrong variant", {{2, 4, {56, 3}}, {2, 5, {57, 3}}}, 2, 4, 1, {}, 0, {}, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ResetSceneForTest();
    Empty(6, 10, 3);
    // Fill columns 1..3 of rows 0..9 with a marker block so every cleared cell shows.
    for (int x = 1; x <= 3; ++x)
      for (int y = 0; y < 10; ++y) g_map.StoreCell(x, y, 1, {999, 0});
    for (const Cell& cell : c.cells) g_map.StoreCell(cell.x, cell.y, 1, cell.cell);
    // 72 fragments marks the wall cases. These fill the rest of columns 1 to 3, rows 2 to 7, with
    // block 47 variant 3 so the whole wall clears.
    const bool wall = c.fragments == 72;
    if (wall)
      for (int y = 2; y <= 7; ++y)
        for (int x = 1; x <= 3; ++x)
          if (g_map.CellAtIndex(x, y, 1).blockId == 999) g_map.StoreCell(x, y, 1, {47, 3});
    g_screenShakeFrames = 0;
    NumberTheSoundEffects();
    auto* attacker = Spawn(new C_chara());
    // The hit point is the cell centre: cell (2, 4) gives x 80 and y 72, and z 36 lies in level 1.
    BreakMapBlock(attacker, c.attackKind, c.hitX * 32 + 16, c.hitY * 16 + 8, 36);
    for (int x = 1; x <= 3; ++x)
      for (int y = 0; y < 10; ++y) {
        // In the wall cases all three columns must show the cleared rows; otherwise only the hit
        // column.
        const bool inColumn = x == c.hitX || wall;
        const bool cleared = inColumn && std::count(c.clearedRows.begin(), c.clearedRows.end(), y) > 0;
        EXPECT_EQ(g_map.CellAtIndex(x, y, 1).blockId == -1, cleared) << "cell " << x << ", " << y;
      }
    int fragments = 0;
    // Only the reeds' fragments carry 20 as their second value; the rest 14.
    const int secondValue = c.cells[0].cell.blockId == 1203 ? 20 : 14;
    for (C_obj* o : g_liveObjectList)
      if (auto* h = dynamic_cast<C_hahen*>(o)) {
        ++fragments;
        EXPECT_EQ(h->args.secondValue, secondValue);
      }
    EXPECT_EQ(fragments, c.fragments);
    if (c.fragments > 0) {
      EXPECT_NE(dynamic_cast<C_hahen*>(g_liveObjectList.back()), nullptr);  // appended
    }
    EXPECT_EQ(SoundsPlayed(), c.sounds);
    EXPECT_EQ(g_screenShakeFrames, c.shake);
    EXPECT_EQ(attacker->brokenBlocks, c.brokenBlocks);
  }
}

// Kind 8 turns straw 736 into its burnt form 737 and starts one fire; kind 3 changes nothing and
// makes nothing. The hit at (80, 72, 36) falls in column 2, row 4, level 1, which the fire must
// record.
TEST_F(FloorBlocks, FireBurnsAStrawBlockIntoItsBurntFormAndSpreadsToItsNeighbour) {
  for (int kind : {8, 3}) {
    SCOPED_TRACE(kind);
    ResetSceneForTest();
    Empty(6, 10, 3);
    g_map.StoreCell(2, 4, 1, {736, 0});
    g_map.StoreCell(3, 4, 1, {736, 0});  // the straw next to it
    NumberTheSoundEffects();
    BreakMapBlock(nullptr, kind, 80, 72, 36);
    if (kind == 8) {
      EXPECT_EQ(g_map.CellAtIndex(2, 4, 1), (MapCell{737, 0}));
      ASSERT_EQ(g_liveObjectList.size(), 1u);
      auto* fire = dynamic_cast<C_bakuhiba*>(g_liveObjectList.back());
      ASSERT_NE(fire, nullptr);
      EXPECT_EQ((std::vector<int>{fire->cellRow, fire->cellColumn, fire->cellLevel, fire->quick,
                                  fire->hidden}),
                (std::vector<int>{4, 2, 1, 0, 0}));
      EXPECT_TRUE(SoundsPlayed().empty());
      // After its fuse it empties its cell and the neighbour catches fire.
      for (int frame = 0; frame < 90; ++frame) fire->Update();
      EXPECT_EQ(g_map.CellAtIndex(2, 4, 1).blockId, -1);
      EXPECT_EQ(g_map.CellAtIndex(3, 4, 1), (MapCell{737, 0}));
      int fires = 0;
      for (C_obj* o : g_liveObjectList)
        if (auto* f = dynamic_cast<C_bakuhiba*>(o); f != nullptr && f != fire) {
          ++fires;
          EXPECT_EQ(f->cellColumn, 3);
          // The fire that spreads is quick, unlike the first.
          EXPECT_EQ(f->quick, 1);
        }
      EXPECT_EQ(fires, 1);
      // Skips the sound check below, which for kind 8 already ran before the fuse burned down.
      continue;
    } else {
      EXPECT_EQ(g_map.CellAtIndex(2, 4, 1), (MapCell{736, 0}));
      EXPECT_TRUE(g_liveObjectList.empty());
    }
    EXPECT_TRUE(SoundsPlayed().empty());
  }
  // Outside the map nothing breaks.
  BreakMapBlock(nullptr, 8, -50, 72, 36);
  // Neither call asserts anything. They pass as long as BreakMapBlock returns for x -50 and z
  // 9999, both outside the room's 192 by 72 extent in x and z.
  BreakMapBlock(nullptr, 8, 80, 72, 9999);
}

}  // namespace
