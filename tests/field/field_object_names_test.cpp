// The room-object names: exact names are found byte for byte by the binary
// search, families by length and prefix with the number atoi would read, and a
// family maker builds its object at the front of the live list.
#include <gtest/gtest.h>

#include <string>

#include "actors/murabito.h"
#include "core/event_flags.h"
#include "core/game_state.h"
#include "core/kind_table.h"
#include "field/field_object_names.h"
#include "support/game_fixture.h"

namespace {

// The binary search needs the table sorted; FirstUnsortedName returns -1 when it is.
TEST(FieldObjectNames, EveryRowIsFoundByItsNameAndNearMissesAreNot) {
  const auto rows = FieldObjectNameRows();
  EXPECT_EQ(FirstUnsortedName(rows), -1);
  // The lookup must return the row itself, so pointers are compared, not names.
  for (const FieldObjectNameRow& row : rows) EXPECT_EQ(FindFieldObjectName(row.name), &row) << row.name;
  // Near misses: empty, a bare prefix, a changed case, a leading or trailing space, an extra digit
  // and a changed digit.
  for (const char* miss : {"", "dmmrbt", "Dmmrbt1", "dmmrbt1 ", " dmmrbt1", "dmmrbt19", "dmmrbt0",
                           "zzzz", "a"})
    EXPECT_EQ(FindFieldObjectName(miss), nullptr) << '"' << miss << '"';
}

TEST(FieldObjectNames, FamiliesMatchByLengthAndPrefixAndReadTheNumberLikeAtoi) {
  struct Case {
    const char* name;
    const char* prefix;  // null: no family
    int number;
  };
  // A family name has a fixed length: the prefix plus three characters. So "mrbt12", "mrbt0012"
  // and "takara42" match nothing. The tail is read as atoi reads it: "1x5" gives 1, " 12" gives
  // 12, "+7a" gives 7 and "abc" gives 0.
  const Case cases[] = {
      {"mrbt005", "mrbt", 5},    {"mrbt-05", "mrbt", -5},    {"mrbt1x5", "mrbt", 1},
      {"mrbtabc", "mrbt", 0},    {"mrbt 12", "mrbt", 12},    {"mrbt+7a", "mrbt", 7},
      {"mrbt12", nullptr, 0},    {"mrbt0012", nullptr, 0},   {"Mrbt005", nullptr, 0},
      {"takara042", "takara", 42}, {"takara42", nullptr, 0}, {"teki416", "teki", 416},
      {"teki-01", "teki", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Preset so that a match which leaves the number unwritten shows up as 12345.
    int number = 12345;
    const FieldObjectFamilyRow* family = FindFieldObjectFamily(c.name, &number);
    if (c.prefix == nullptr) {
      EXPECT_EQ(family, nullptr);
      continue;
    }
    ASSERT_NE(family, nullptr);
    EXPECT_EQ(std::string(family->prefix), c.prefix);
    EXPECT_EQ(number, c.number);
  }
}

TEST(FieldObjectNames, VillagersFollowTheirStoryWindows) {
  int number = 0;
  // The villager filter decides from the villager number, the story progress and the two flags set
  // below whether a villager appears.
  const FieldObjectFamilyRow* villagers = FindFieldObjectFamily("mrbt000", &number);
  ASSERT_NE(villagers, nullptr);
  ASSERT_NE(villagers->filter, nullptr);
  struct Case {
    int villager, progress, flag18, flag37;
    bool made;
  };
  // Each window is checked at its edges. Villager 10 appears from 50 and is gone at 810, 18 only
  // before 30, and 60 needs the flag at 2, not 1.
  const Case cases[] = {
      {0, 0, 0, 0, true},      {9, 809, 0, 0, true},     {9, 810, 0, 0, false},
      {10, 49, 0, 0, false},   {10, 50, 0, 0, true},     {10, 810, 0, 0, false},
      {18, 29, 0, 0, true},    {18, 30, 0, 0, false},    {60, 0, 1, 0, false},
      {60, 0, 2, 0, true},     {71, 669, 0, 0, true},    {71, 700, 0, 0, false},
      {71, 740, 0, 0, true},   {92, 580, 0, 0, true},    {92, 590, 0, 0, false},
      {99, 0, 0, 1, false},    {109, 809, 0, 0, false},  {115, 810, 0, 0, true},
      {120, 749, 0, 0, false}, {123, 750, 0, 0, true},   {126, 740, 0, 0, true},
      {127, 0, 0, 0, true},    {-5, 0, 0, 0, true},
  };
  // The progress is saved and restored, and the two flags are zeroed afterwards, so this test
  // leaves the globals as it found them.
  const int savedProgress = g_storyProgress;
  for (const Case& c : cases) {
    g_storyProgress = c.progress;
    g_eventFlags[kFlagBambooCut] = c.flag18;
    g_eventFlags[kFlagPhoneGot] = c.flag37;
    EXPECT_EQ(villagers->filter(c.villager), c.made) << c.villager << " at " << c.progress;
  }
  g_storyProgress = savedProgress;
  g_eventFlags[kFlagBambooCut] = g_eventFlags[kFlagPhoneGot] = 0;
}

using FieldObjectMakers = GameFixture;

TEST_F(FieldObjectMakers, AVillagerGoesToTheFrontWithItsNumberAndPosition) {
  int number = 0;
  const FieldObjectFamilyRow* villagers = FindFieldObjectFamily("mrbt042", &number);
  ASSERT_NE(villagers, nullptr);
  auto* first = Spawn(new C_chara());
  // The number 42 came from "mrbt042". y is left unchecked, since the factory test shows villagers
  // placed off the given y.
  villagers->make(number, 48, 40, 60);
  ASSERT_EQ(g_liveObjectList.size(), 2u);
  EXPECT_EQ(g_liveObjectList.back(), first);
  auto* villager = dynamic_cast<C_murabito*>(g_liveObjectList.front());
  ASSERT_NE(villager, nullptr);
  EXPECT_EQ(villager->villagerType, 42);
  EXPECT_EQ(villager->x, 48);
  EXPECT_EQ(villager->z, 60);
}

}  // namespace
