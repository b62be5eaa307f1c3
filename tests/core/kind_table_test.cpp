// The table checks catch a row left out, a row given twice, a kind out of
// range and names out of byte order, on small tables made to fail.
#include <gtest/gtest.h>

#include <span>
#include <vector>

#include "core/kind_table.h"

namespace {

struct KindRow {
  int kind;
};

struct NameRow {
  const char* name;
};

// Each expected field is the first offending kind, or -1 when there is none.
struct KindCase {
  const char* what;
  std::vector<KindRow> rows;
  int missing, duplicate, outOfRange;
};

// CheckKindTable<4> expects each kind 0 to 3 exactly once. For {0,0,2,3} it reports 1 as missing
// and 0 as duplicated. An empty table reports 0 as its first missing kind.
TEST(KindTableCheck, FindsTheFirstMissingDuplicateAndStrayKind) {
  const KindCase cases[] = {
      {"complete, any order", {{2}, {0}, {3}, {1}}, -1, -1, -1},
      {"one left out", {{0}, {1}, {3}}, 2, -1, -1},
      {"one given twice", {{0}, {1}, {1}, {2}, {3}}, -1, 1, -1},
      {"twice instead of another", {{0}, {0}, {2}, {3}}, 1, 0, -1},
      {"beyond the range", {{0}, {1}, {2}, {3}, {4}}, -1, -1, 4},
      {"negative", {{0}, {-2}, {1}, {2}, {3}}, -1, -1, -2},
      {"empty", {}, 0, -1, -1},
  };
  for (const KindCase& c : cases) {
    SCOPED_TRACE(c.what);
    const KindTableCheck check = CheckKindTable<4>(std::span<const KindRow>(c.rows));
    EXPECT_EQ(check.missing, c.missing);
    EXPECT_EQ(check.duplicate, c.duplicate);
    EXPECT_EQ(check.outOfRange, c.outOfRange);
    EXPECT_EQ(check.Complete(), c.missing < 0 && c.duplicate < 0 && c.outOfRange < 0);
  }
}

// The order is by bytes, not by number: "dmmrbt10" sorts before "dmmrbt2" because '1' < '2', so
// the unsorted list fails at index 2. An equal neighbour also counts as out of order, so the
// repeated "b" fails at 2.
TEST(KindTableCheck, FindsNamesOutOfByteOrderOrGivenTwice) {
  const NameRow sorted[] = {{"a"}, {"ab"}, {"b"}, {"dmmrbt1"}, {"dmmrbt10"}, {"dmmrbt2"}};
  const NameRow unsorted[] = {{"a"}, {"dmmrbt2"}, {"dmmrbt10"}};
  const NameRow twice[] = {{"a"}, {"b"}, {"b"}, {"c"}};
  EXPECT_EQ(FirstUnsortedName(std::span<const NameRow>(sorted)), -1);
  EXPECT_EQ(FirstUnsortedName(std::span<const NameRow>(unsorted)), 2);
  EXPECT_EQ(FirstUnsortedName(std::span<const NameRow>(twice)), 2);
}

}  // namespace
