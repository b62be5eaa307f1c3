// The lookup of the room-object names: the rows, which make the objects of
// every folder, stand above field/ (game/field_object_names.cpp) and are
// registered when the program starts.
#include "field/field_object_names.h"

#include <algorithm>

namespace {

// Both are empty until RegisterFieldObjectNames runs, so every lookup before that finds nothing.
std::span<const FieldObjectNameRow> s_names;
std::span<const FieldObjectFamilyRow> s_families;

}  // namespace

// Keeps views only: the caller's row arrays must stay alive for as long as lookups run.
void RegisterFieldObjectNames(std::span<const FieldObjectNameRow> names,
                              std::span<const FieldObjectFamilyRow> families) {
  s_names = names;
  s_families = families;
}

const FieldObjectNameRow* FindFieldObjectName(std::string_view name) {
  const auto end = s_names.end();
  // Binary search by byte order through string_view comparison, which finds a name only when the
  // rows were registered sorted that way.
  const auto row = std::lower_bound(s_names.begin(), end, name,
                                    [](const FieldObjectNameRow& r, std::string_view n) {
                                      return std::string_view(r.name) < n;
                                    });
  if (row == end || std::string_view(row->name) != name) return nullptr;
  return &*row;
}

// At most three characters arrive from the family lookup, so the value stays below 1000.
int ReadFamilyNumber(std::string_view text) {
  size_t i = 0;
  auto blank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  while (i < text.size() && blank(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  int value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) value = value * 10 + (text[i] - '0');
  return negative ? -value : value;
}

// The first family whose length and prefix both match wins; a family with prefix "ab" and length 5
// takes "ab042" and reads "042" as 42.
const FieldObjectFamilyRow* FindFieldObjectFamily(std::string_view name, int* number) {
  for (const FieldObjectFamilyRow& family : s_families) {
    const std::string_view prefix = family.prefix;
    if (static_cast<int>(name.size()) != family.length || !name.starts_with(prefix)) continue;
    if (number != nullptr) *number = ReadFamilyNumber(name.substr(prefix.size(), 3));
    return &family;
  }
  return nullptr;
}

std::span<const FieldObjectNameRow> FieldObjectNameRows() { return s_names; }
std::span<const FieldObjectFamilyRow> FieldObjectFamilyRows() { return s_families; }
