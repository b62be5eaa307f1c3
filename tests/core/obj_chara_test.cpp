// The object bases: animation stepping, hit boxes, status values and sprites.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "core/anim_window.h"
#include "core/game_state.h"
#include "core/obj.h"
#include "platform/headless.h"
#include "support/game_fixture.h"

namespace {

// Collects the cell returned by each of n steps; list picks StepAnimationList, which maps each
// cell through animFrames.
std::vector<int> Steps(C_chara& c, int n, bool list = false) {
  std::vector<int> cells;
  for (int i = 0; i < n; ++i) cells.push_back(list ? c.StepAnimationList() : c.StepAnimation());
  return cells;
}

TEST(CharaAnimation, WindowsStepByMode) {
  struct Case {
    const char* what;
    int first, last, ticks, mode;
    std::vector<int> cells;
  } cases[] = {
      {"single cell", 3, 3, 5, AnimLoop, {3, 3, 3, 3}},
      {"once holds the last", 0, 3, 2, AnimOnce, {0, 0, 1, 1, 2, 2, 3, 3, 3, 3}},
      {"ping-pong", 0, 2, 1, AnimPingPong, {0, 1, 2, 1, 0, 1, 2, 1}},
      {"loop", 4, 6, 2, AnimLoop, {4, 4, 5, 5, 6, 6, 4, 4}},
      {"ticks below 1 count as 1", 0, 2, 0, AnimLoop, {0, 1, 2, 0}},
      {"inverted window holds its first", 5, 2, 1, AnimLoop, {5, 5, 5}},
  };
  // Cell = first + counter / ticks. With ticks 2 over cells 4 to 6, counters 0 to 5 give 4, 4, 5,
  // 5, 6, 6, and the loop then starts again at 4. Once holds the last cell, and ping-pong turns at
  // each end without repeating it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    C_chara chara;
    chara.animFirst = c.first;
    chara.animLast = c.last;
    chara.animTicks = c.ticks;
    chara.animMode = c.mode;
    EXPECT_EQ(Steps(chara, static_cast<int>(c.cells.size())), c.cells);
  }
}

TEST(CharaAnimation, AChangedWindowRestartsButNewTicksDoNot) {
  C_chara c;
  c.animFirst = 0;
  c.animLast = 3;
  c.animTicks = 1;
  c.animMode = AnimLoop;
  EXPECT_EQ(Steps(c, 3), (std::vector<int>{0, 1, 2}));
  c.animTicks = 2;  // counter 3 goes on: 3 / 2 = cell 1
  EXPECT_EQ(Steps(c, 2), (std::vector<int>{1, 2}));
  // A new first cell restarts the counter, so the window begins again at cell 1, held for the 2
  // ticks.
  c.animFirst = 1;
  EXPECT_EQ(Steps(c, 3), (std::vector<int>{1, 1, 2}));
  // A negative counter still gives the window's first cell, which is also stored in currentCell.
  c.animCounter = -1;
  EXPECT_EQ(Steps(c, 1), std::vector<int>{1});
  EXPECT_EQ(c.currentCell, 1);
}

TEST(CharaAnimation, TheCounterWrapsAfterADayOfFrames) {
  C_chara c;
  c.animFirst = 0;
  c.animLast = 1;
  c.animTicks = 1;
  c.animMode = AnimLoop;
  c.StepAnimation();
  // Set to 5184000, the counter reads 0 after one more step, so it wraps at that count.
  c.animCounter = 5184000;
  c.StepAnimation();
  EXPECT_EQ(c.animCounter, 0);
}

TEST(CharaAnimation, TheFrameListMapsCellsAndGuardsItsRange) {
  C_chara c;
  for (int i = 0; i < 12; ++i) c.animFrames[i] = 100 + i;
  c.animUseList = 1;
  c.animFirst = 10;
  c.animLast = 12;
  c.animTicks = 1;
  c.animMode = AnimLoop;
  // With the list on, cells 10 and 11 read animFrames entries 110 and 111, while cell 12 lies past
  // the 12 entries and reads 0.
  EXPECT_EQ(Steps(c, 3, true), (std::vector<int>{110, 111, 0}));
  c.animFirst = c.animLast = 2;
  EXPECT_EQ(Steps(c, 1, true), std::vector<int>{102});
  c.animUseList = 0;  // a change of the flag alone restarts too
  EXPECT_EQ(Steps(c, 1, true), std::vector<int>{2});
  // SetAnimWindow also sets the mode and turns the list flag off.
  SetAnimWindow(c, 4, 5, 3, AnimOnce);
  EXPECT_EQ(c.animMode, AnimOnce);
  EXPECT_EQ(c.animUseList, 0);
}

TEST(CharaAnimation, OnlyTheListStepRemembersTheListFlag) {
  C_chara c;
  for (int i = 0; i < 12; ++i) c.animFrames[i] = 100 + i;
  c.animFirst = 0;
  c.animLast = 3;
  c.animTicks = 1;
  c.animMode = AnimLoop;
  c.animUseList = 1;
  EXPECT_EQ(Steps(c, 2), (std::vector<int>{0, 1}));  // the plain step gives cells
  // The list step has not seen the flag yet, so it starts the window again.
  EXPECT_EQ(Steps(c, 2, true), (std::vector<int>{100, 101}));
}

TEST(CharaHitBoxes, BoxesOverlapOnClosedIntervals) {
  struct Case {
    const char* what;
    double otherX;
    int expected;
  } cases[] = {
      {"inside", 5, 1}, {"faces touch", 20, 1}, {"a hair apart", 20.001, 0}, {"far", 100, 0}};
  // Each box spans centre ± 10 on every axis. At 20 the other box starts at 10, exactly where the
  // first ends, which counts as overlap; at 20.001 there is a gap.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    C_chara a, b;
    a.x = a.y = a.z = 0;
    b.x = c.otherX;
    b.y = b.z = 0;
    a.halfX = a.halfY = a.halfZ = 10;
    b.halfX = b.halfY = b.halfZ = 10;
    a.ResetHitBox();
    b.ResetHitBox();
    EXPECT_EQ(a.HitBoxesOverlap(&b), c.expected);
  }
  C_chara a;
  a.ResetHitBox();
  // A null partner never overlaps.
  EXPECT_EQ(a.HitBoxesOverlap(nullptr), 0);
}

TEST(CharaHitBoxes, AtMostFiveBoxesAndClearEmptiesThem) {
  C_chara c;
  // Of the seven adds only the first five are kept. Each box stores a min and a max per axis in
  // turn, so box 4 holds -4 and 4 for x, and its z starts with -2.
  for (int i = 0; i < 7; ++i) c.AddHitBox(-i, -1, -2, i, 1, 2);
  EXPECT_EQ(c.hitBoxCount, 5);
  EXPECT_EQ(c.hitBoxes[4][0], -4);
  EXPECT_EQ(c.hitBoxes[4][1], 4);
  EXPECT_EQ(c.hitBoxes[4][4], -2);
  c.hitBoxCount = -3;  // damaged: treated as no room
  c.AddHitBox(0, 0, 0, 1, 1, 1);
  EXPECT_EQ(c.hitBoxCount, -3);
  C_chara other;
  other.ResetHitBox();
  // The damaged negative count also leaves nothing to compare, even against a reset box.
  EXPECT_EQ(c.HitBoxesOverlap(&other), 0);
  c.ClearHitBoxes();
  EXPECT_EQ(c.hitBoxCount, 0);
  // Clearing zeroes the stored coordinates as well as the count.
  EXPECT_EQ(c.hitBoxes[4][1], 0);
}

TEST(RcharaStatus, StatusIdsReadTheirValues) {
  C_Rchara r;
  for (int i = 0; i < 5; ++i) r.stats.statValues[i] = 10 + i;
  r.stats.level = 7;
  r.stats.hp = 8;
  r.stats.mp = 9;
  r.SetPowerPercent(150);
  r.SetFixedDamage(33);
  r.stats.expReward = 44;
  r.stats.moneyReward = 55;
  // statValues 0 to 4 hold 10 to 14, so StatMaxHp reads slot 0 and StatGuts reads slot 4. The
  // remaining ids read their own fields, and the unknown ids 5, -1 and 97 give 0.
  const std::pair<int, int> cases[] = {{StatMaxHp, 10}, {StatGuts, 14},         {StatLevel, 7},
                                       {StatHp, 8},     {StatMp, 9},            {StatPowerPercent, 150},
                                       {StatFixedDamage, 33}, {StatExpReward, 44}, {StatMoneyReward, 55},
                                       {5, 0},          {-1, 0},                {97, 0}};
  for (auto [id, value] : cases) EXPECT_EQ(r.GetStatus(id), value) << id;
  // A fresh C_Rchara starts at level 1 with fixed damage -1.
  C_Rchara fresh;
  EXPECT_EQ(fresh.GetStatus(StatLevel), 1);
  EXPECT_EQ(fresh.GetStatus(StatFixedDamage), -1);
}

TEST(RcharaStatus, HpAndMpStayWithinZeroAndTheirMaximum) {
  struct Case {
    int start, delta, max, expected;
  } cases[] = {{50, -10, 100, 40},       {50, INT_MIN, 100, 0}, {50, INT_MAX, 100, 100},
               {50, 60, 100, 100},       {0, -1, 100, 0},       {INT_MAX, INT_MAX, INT_MAX, INT_MAX},
               {10, 5, -3, -3}};
  // Results are clamped to 0 and the maximum: INT_MAX plus INT_MAX stays at INT_MAX. With a
  // maximum of -3, 10 + 5 ends at -3, so the upper clamp wins when the maximum is negative.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.delta);
    C_Rchara r;
    r.stats.statValues[StatMaxHp] = c.max;
    r.stats.statValues[StatMaxMp] = c.max;
    r.stats.hp = r.stats.mp = c.start;
    r.AddHp(c.delta);
    r.AddMp(c.delta);
    EXPECT_EQ(r.stats.hp, c.expected);
    EXPECT_EQ(r.stats.mp, c.expected);
  }
}

class SpriteTest : public GameFixture {};

TEST_F(SpriteTest, SpritesDrawAtTheirScreenPointAndBlendOnlyWhenTranslucent) {
  g_cameraX = 10;
  g_cameraY = 20;
  g_cameraZ = 5;
  C_chara c;
  c.x = 100;
  c.y = 200;
  c.z = 30;
  c.angle = 90;
  c.scale = 2;
  c.image = 42;
  HeadlessRecordDraws(true);
  for (int alpha : {255, 128}) {
    SCOPED_TRACE(alpha);
    HeadlessClearLogs();
    c.alpha = alpha;
    c.Draw();
    const auto& log = HeadlessDrawLog();
    // A translucent sprite puts a SetBlendState call with alpha 128 before its draw and a third
    // call whose first value is 0 after it. An opaque sprite makes the draw call alone.
    const size_t expected = alpha < 255 ? 3 : 1;
    ASSERT_EQ(log.size(), expected);
    const RecordedCall& draw = log[alpha < 255 ? 1 : 0];
    EXPECT_EQ(draw.op, "DrawImageRotatedScaled");
    EXPECT_EQ(draw.handle, 42);
    EXPECT_EQ(draw.a, 90);   // 100 - 10
    EXPECT_EQ(draw.b, 155);  // 200 - 30 - 20 + 5
    EXPECT_EQ(draw.c, 2);
    // The angle of 90 degrees is passed in radians, converted with 3.1415926.
    EXPECT_FLOAT_EQ(static_cast<float>(draw.d), static_cast<float>(90 * 3.1415926 / 180));
    if (alpha < 255) {
      EXPECT_EQ(log[0].op, "SetBlendState");
      EXPECT_EQ(log[0].b, 128);
      EXPECT_EQ(log[2].a, 0);
    }
  }
  // Draw also leaves the converted angle in spriteAngleRad.
  EXPECT_DOUBLE_EQ(c.spriteAngleRad, 90 * 3.1415926 / 180);
  HeadlessRecordDraws(false);
}

}  // namespace
