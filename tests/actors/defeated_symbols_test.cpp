// The defeated-symbol list: its weight budget of 15000 and its 60 entries,
// oldest first, packed from entry 0.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <vector>

#include "actors/defeated_symbols.h"
#include "core/game_state.h"

namespace {

class DefeatedSymbols : public ::testing::Test {
 protected:
  void SetUp() override { std::fill(std::begin(g_defeatedSymbols), std::end(g_defeatedSymbols), -1); }
  void TearDown() override { SetUp(); }

  // The entries in use; everything after them must be empty.
  static std::vector<int> Entries() {
    std::vector<int> out;
    int i = 0;
    for (; i < 60 && g_defeatedSymbols[i] != -1; ++i) out.push_back(g_defeatedSymbols[i]);
    for (; i < 60; ++i) EXPECT_EQ(g_defeatedSymbols[i], -1) << "entry " << i << " after the first empty one";
    return out;
  }
  static std::vector<int> Repeat(int id, int n) { return std::vector<int>(n, id); }
};

TEST_F(DefeatedSymbols, TheBudgetKeepsAsManyAsItsWeightAllows) {
  // (a symbol of the class, its weight, how many stay)
  const struct {
    int id, weight, stay;
  } cases[] = {
      {0, 1250, 12},   // class 0: twelve weigh exactly 15000 and stay
      {75, 769, 19},   // class 7: a twentieth would pass 15000
      {332, 256, 58},  // class 21, the lightest
      {174, 285, 52},  // class 13
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "id " << c.id);
    SetUp();
    EXPECT_EQ(SymbolWeight(c.id), c.weight);
    for (int i = 0; i < c.stay; ++i) RecordDefeatedSymbol(c.id);
    EXPECT_EQ(Entries().size(), static_cast<size_t>(c.stay));
    RecordDefeatedSymbol(c.id);  // one more drops the oldest
    EXPECT_EQ(Entries().size(), static_cast<size_t>(c.stay));
  }
}

TEST_F(DefeatedSymbols, TheThirteenthOfClassZeroDropsTheOldest) {
  for (int id : {0, 1, 2, 3, 4, 5, 6, 7, 0, 1, 2, 3}) RecordDefeatedSymbol(id);
  EXPECT_EQ(Entries(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 0, 1, 2, 3}));
  RecordDefeatedSymbol(366);  // class 21, light: nothing goes
  RecordDefeatedSymbol(4);
  EXPECT_EQ(Entries(), (std::vector<int>{2, 3, 4, 5, 6, 7, 0, 1, 2, 3, 366, 4}));
  EXPECT_EQ(IsSymbolDefeated(0), 1);
  EXPECT_EQ(IsSymbolDefeated(366), 1);
  EXPECT_EQ(IsSymbolDefeated(8), 0);
}

TEST_F(DefeatedSymbols, AHeavyNewcomerDropsSeveralLightOnesAtOnce) {
  for (int i = 0; i < 58; ++i) RecordDefeatedSymbol(332 + i % 30);  // 58 x 256 = 14848
  const std::vector<int> before = Entries();
  ASSERT_EQ(before.size(), 58u);
  RecordDefeatedSymbol(5);  // 1250: counted first, it pushes the five oldest out
  std::vector<int> expected(before.begin() + 5, before.end());
  expected.push_back(5);
  EXPECT_EQ(Entries(), expected);
}

TEST_F(DefeatedSymbols, AFullListLoadedFromASaveDropsItsOldestBeforeTheNewId) {
  for (int i = 0; i < 60; ++i) g_defeatedSymbols[i] = 340 + i % 20;  // class 21, 60 x 256
  RecordDefeatedSymbol(350);
  const std::vector<int> after = Entries();
  // The oldest goes for the slot, then the weight bound keeps 58 of 256.
  ASSERT_EQ(after.size(), 58u);
  EXPECT_EQ(after.back(), 350);
  EXPECT_EQ(after.front(), 343);
}

TEST_F(DefeatedSymbols, DroppingKeepsTheListPacked) {
  for (int id : {10, 11, 12, 13}) RecordDefeatedSymbol(id);
  DropOldestDefeatedSymbols(3);
  EXPECT_EQ(Entries(), (std::vector<int>{13}));
  DropOldestDefeatedSymbols(5);
  EXPECT_EQ(Entries(), (std::vector<int>{}));
  DropOldestDefeatedSymbols(0);
  DropOldestDefeatedSymbols(-3);
  EXPECT_EQ(Entries(), (std::vector<int>{}));
  // A symbol beaten again after it was dropped is the newest once more.
  for (int id : {20, 21, 20}) RecordDefeatedSymbol(id);
  EXPECT_EQ(Entries(), (std::vector<int>{20, 21, 20}));
}

}  // namespace
