/*
 * Checks C_chara::DrawNumber by recording its draws in headless mode. The fixture swaps the
 * small-object sheet for handles 7000 + cell, so each recorded handle names the cell drawn, and it
 * puts back the sheet and the blank image afterwards. With base cell 48, digit d draws handle 7048
 * + d. Slots start at the given left x and step by the given spacing, and digits fill them from
 * the rightmost slot leftward.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <vector>

#include "core/assets.h"
#include "core/obj.h"
#include "platform/headless.h"
#include "platform/platform.h"

namespace {

constexpr int kCellHandleBase = 7000;  // cell n of the 小物 sheet gets handle 7000 + n
constexpr int kBlank = 6999;

class DrawNumberTest : public ::testing::Test {
 protected:
  void SetUp() override {
    HeadlessEnable(true);
    ASSERT_EQ(InitLibrary(), 0);
    std::copy(std::begin(g_sheetObjectSmall), std::end(g_sheetObjectSmall), savedSheet);
    savedBlank = g_blankImage;
    // 304 is the sheet's cell count; cells from 304 up fall to the blank image.
    for (int cell = 0; cell < 304; ++cell) g_sheetObjectSmall[cell] = kCellHandleBase + cell;
    g_blankImage = kBlank;
    HeadlessRecordDraws(true);
    HeadlessClearLogs();
  }
  void TearDown() override {
    HeadlessRecordDraws(false);
    std::copy(std::begin(savedSheet), std::end(savedSheet), g_sheetObjectSmall);
    g_blankImage = savedBlank;
    ShutdownLibrary();
  }

  struct Slot {
    double x;
    int handle;
  };
  // Every call must be an upright, unscaled, transparent, unmirrored draw at y 50, so only x and
  // the handle vary between slots.
  static std::vector<Slot> Drawn() {
    std::vector<Slot> slots;
    for (const RecordedCall& call : HeadlessDrawLog()) {
      EXPECT_EQ(call.op, "DrawImageRotatedScaled");
      EXPECT_EQ(call.b, 50.0);  // y
      EXPECT_EQ(call.c, 1.0);   // scale
      EXPECT_EQ(call.d, 0.0);   // angle
      EXPECT_EQ(call.e, 1);     // transparent
      EXPECT_EQ(call.f, 0);     // not mirrored
      slots.push_back({call.a, call.handle});
    }
    return slots;
  }
  C_chara drawer;
  int savedSheet[304] = {};
  int savedBlank = 0;
};

TEST_F(DrawNumberTest, DigitsStandRightAlignedInTheirSlots) {
  const struct {
    int value, digits;
    unsigned char zeroPad;
    std::vector<Slot> expected;  // x 100 is the leftmost slot, 10 pixels apart
  } cases[] = {
      {7, 3, 0, {{120, 7055}}},
      {7, 3, 1, {{120, 7055}, {110, 7048}, {100, 7048}}},
      {0, 3, 0, {{120, 7048}}},  // the units digit is always drawn
      {105, 3, 0, {{120, 7053}, {110, 7048}, {100, 7049}}},  // inner zeros are not leading
      {12345, 3, 0, {{120, 7053}, {110, 7052}, {100, 7051}}},  // digits beyond the slots drop
      {42, 1, 0, {{100, 7050}}},
      {2147483647, 12, 0,
       {{210, 7055}, {200, 7052}, {190, 7054}, {180, 7051}, {170, 7056}, {160, 7052}, {150, 7055},
        {140, 7052}, {130, 7049}, {120, 7050}}},  // ten digits, two empty slots on the left
  };
  for (const auto& c : cases) {
    HeadlessClearLogs();
    // For example, value 7 in 3 slots puts the units digit at 100 + 2 × 10 = 120 with handle 7055.
    // With zeroPad, the two slots to its left also draw 7048, the zero cell.
    drawer.DrawNumber(c.value, c.digits, 48, c.zeroPad, 100.0, 50.0, 10.0);
    const std::vector<Slot> drawn = Drawn();
    ASSERT_EQ(drawn.size(), c.expected.size()) << "value " << c.value;
    for (size_t i = 0; i < drawn.size(); ++i) {
      EXPECT_EQ(drawn[i].x, c.expected[i].x) << "value " << c.value << " slot " << i;
      EXPECT_EQ(drawn[i].handle, c.expected[i].handle) << "value " << c.value << " slot " << i;
    }
  }
}

TEST_F(DrawNumberTest, NothingIsDrawnForNoSlotsOrANegativeValue) {
  drawer.DrawNumber(5, 0, 48, 1, 100.0, 50.0, 10.0);
  drawer.DrawNumber(5, -3, 48, 1, 100.0, 50.0, 10.0);
  // Zero or negative slot counts and negative values all produce no draw call.
  drawer.DrawNumber(-1, 3, 48, 1, 100.0, 50.0, 10.0);  // would show cells of the previous digit run
  EXPECT_TRUE(HeadlessDrawLog().empty());
}

TEST_F(DrawNumberTest, DigitCellsPastTheSheetDrawTheBlankImage) {
  // Base 300 plus digit 9 is cell 309, past the 304-cell sheet, so the blank handle 6999 is drawn
  // instead.
  drawer.DrawNumber(9, 1, 300, 0, 100.0, 50.0, 10.0);  // cell 309 does not exist
  const std::vector<Slot> drawn = Drawn();
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].handle, kBlank);
}

}  // namespace
