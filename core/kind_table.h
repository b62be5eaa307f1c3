// Checks shared by the tables keyed by a number (effect kinds, enemy kinds,
// story events) or by a name (room objects). They run at compile time in the
// tables' static_asserts and at run time in the tests, so a row added twice,
// left out or put out of order is caught before the game runs.
#pragma once
#include <array>
#include <span>
#include <string_view>

// The first kind of 0..Count-1 that has no row, the first kind that has two
// rows and the first row kind outside 0..Count-1; -1 when there is none.
struct KindTableCheck {
  int missing = -1;
  int duplicate = -1;
  int outOfRange = -1;
  constexpr bool Complete() const { return missing < 0 && duplicate < 0 && outOfRange < 0; }
  constexpr bool Unique() const { return duplicate < 0 && outOfRange < 0; }
};

// keyOf gives a row's kind; without it, the row's .kind (a number or an enum
// of numbered kinds).
template <int Count, class Row, class KeyOf>
constexpr KindTableCheck CheckKindTable(std::span<const Row> rows, KeyOf keyOf) {
  std::array<int, Count> seen{};
  KindTableCheck check;
  for (const Row& row : rows) {
    const int kind = keyOf(row);
    if (kind < 0 || kind >= Count) {
      if (check.outOfRange < 0) check.outOfRange = kind;
      continue;
    }
    if (++seen[kind] == 2 && check.duplicate < 0) check.duplicate = kind;
  }
  for (int kind = 0; kind < Count; ++kind)
    if (seen[kind] == 0) {
      check.missing = kind;
      break;
    }
  return check;
}

template <int Count, class Row>
constexpr KindTableCheck CheckKindTable(std::span<const Row> rows) {
  return CheckKindTable<Count>(rows, [](const Row& row) { return static_cast<int>(row.kind); });
}

// The row of `kind` in a table of rows with a .kind; null when it has none.
template <class Row, size_t N>
constexpr const Row* FindKindRow(const Row (&rows)[N], int kind) {
  for (const Row& row : rows)
    if (row.kind == kind) return &row;
  return nullptr;
}

// The index of the first row whose name is not strictly greater than the one
// before (out of order or a duplicate); -1 when the names are sorted and
// unique, as a binary search needs them.
template <class Row>
constexpr int FirstUnsortedName(std::span<const Row> rows) {
  for (size_t i = 1; i < rows.size(); ++i)
    if (!(std::string_view(rows[i - 1].name) < std::string_view(rows[i].name)))
      return static_cast<int>(i);
  return -1;
}
