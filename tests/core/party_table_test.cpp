/*
 * Checks the party master data that the MasterTablesTest fixture loads, and the code that derives
 * party state from it. The per-level stat rows are compared against listed values and against
 * bounds on growth per level, and the start records are checked field by field. ExpForLevel
 * thresholds are tested on their own, then through RecomputeLevelsAndSkills, which sets level and
 * learned moves from experience alone. SetPartyByStory is checked at each edge of the
 * story-progress bands. Several tests write into g_partyRecords, g_skillTable and
 * g_partyMembership, so they rely on the fixture to restore those globals.
 */
#include <climits>

#include "core/master_access.h"
#include "master_fixture.h"

namespace {

using PartyTableTest = MasterTablesTest;

// One expected row: the stat index, the level, and the value for each of characters 0 to 3. It is
// checked against g_partyRecords[c].levelRows[level][stat].
struct ListedStat {
  int stat;  // 0 max HP, 1 max MP, 2 attack, 3 defence
  int level;
  int value[4];
};

// The designers' rows at every fifth level and at 1 and 99.
const ListedStat kListed[] = {
    // Max HP
    {0,  1, { 30,  25,  75,  15}},
    {0,  5, { 46,  37,  98,  26}},
    {0, 10, { 68,  55, 126,  39}},
    {0, 15, { 90,  72, 157,  53}},
    {0, 20, {112,  90, 188,  67}},
    {0, 25, {136, 106, 217,  78}},
    {0, 30, {158, 122, 247,  88}},
    {0, 35, {181, 138, 275,  97}},
    {0, 40, {202, 152, 303, 105}},
    {0, 45, {216, 164, 321, 112}},
    {0, 50, {228, 174, 338, 119}},
    {0, 55, {240, 182, 356, 126}},
    {0, 60, {252, 190, 374, 133}},
    {0, 65, {263, 198, 390, 139}},
    {0, 70, {273, 204, 404, 144}},
    {0, 75, {282, 211, 418, 147}},
    {0, 80, {290, 216, 431, 150}},
    {0, 85, {296, 219, 440, 151}},
    {0, 90, {301, 222, 448, 152}},
    {0, 95, {303, 224, 453, 152}},
    {0, 99, {306, 227, 456, 153}},
    // Max MP
    {1,  1, { 12,  20,   6,  52}},
    {1,  5, { 23,  33,  12,  78}},
    {1, 10, { 36,  50,  23, 109}},
    {1, 15, { 48,  67,  32, 140}},
    {1, 20, { 59,  85,  40, 172}},
    {1, 25, { 71, 102,  45, 205}},
    {1, 30, { 84, 119,  51, 237}},
    {1, 35, { 97, 135,  57, 268}},
    {1, 40, {106, 151,  64, 301}},
    {1, 45, {112, 159,  70, 328}},
    {1, 50, {119, 167,  73, 354}},
    {1, 55, {126, 174,  78, 376}},
    {1, 60, {130, 181,  82, 393}},
    {1, 65, {133, 188,  84, 405}},
    {1, 70, {138, 194,  86, 415}},
    {1, 75, {141, 200,  88, 425}},
    {1, 80, {144, 205,  91, 432}},
    {1, 85, {147, 211,  92, 439}},
    {1, 90, {150, 215,  93, 443}},
    {1, 95, {152, 220,  94, 448}},
    {1, 99, {155, 224,  95, 453}},
    // Attack
    {2,  1, {  9,   6,  18,   4}},
    {2,  5, { 14,  10,  28,   8}},
    {2, 10, { 22,  15,  43,  13}},
    {2, 15, { 29,  20,  56,  18}},
    {2, 20, { 36,  25,  70,  22}},
    {2, 25, { 42,  30,  82,  25}},
    {2, 30, { 49,  35,  96,  27}},
    {2, 35, { 56,  40, 109,  29}},
    {2, 40, { 62,  44, 121,  32}},
    {2, 45, { 64,  47, 128,  33}},
    {2, 50, { 66,  49, 135,  34}},
    {2, 55, { 69,  52, 140,  36}},
    {2, 60, { 71,  54, 145,  37}},
    {2, 65, { 73,  56, 148,  39}},
    {2, 70, { 75,  58, 151,  40}},
    {2, 75, { 76,  59, 153,  40}},
    {2, 80, { 78,  61, 155,  41}},
    {2, 85, { 79,  63, 158,  41}},
    {2, 90, { 80,  64, 159,  42}},
    {2, 95, { 81,  65, 161,  42}},
    {2, 99, { 82,  66, 164,  43}},
    // Defence
    {3,  1, {  2,   2,   3,   2}},
    {3,  5, {  6,   5,   7,   5}},
    {3, 10, { 10,  10,  12,  10}},
    {3, 15, { 15,  15,  18,  15}},
    {3, 20, { 19,  20,  21,  23}},
    {3, 25, { 24,  23,  27,  27}},
    {3, 30, { 31,  30,  31,  31}},
    {3, 35, { 35,  37,  36,  38}},
    {3, 40, { 39,  40,  41,  40}},
    {3, 45, { 40,  41,  41,  41}},
    {3, 50, { 41,  42,  42,  42}},
    {3, 55, { 42,  43,  43,  43}},
    {3, 60, { 43,  43,  43,  44}},
    {3, 65, { 43,  45,  45,  45}},
    {3, 70, { 44,  45,  45,  46}},
    {3, 75, { 45,  46,  46,  46}},
    {3, 80, { 47,  48,  47,  48}},
    {3, 85, { 48,  49,  49,  49}},
    {3, 90, { 49,  50,  50,  49}},
    {3, 95, { 50,  51,  51,  50}},
    {3, 99, { 51,  52,  52,  51}},
};

// Each row is checked for all four characters, for example {0, 10, {68, ...}} requires
// g_partyRecords[0].levelRows[10][0] == 68.
TEST_F(PartyTableTest, ListedLevelRowsAreExact) {
  for (const ListedStat& row : kListed)
    for (int c = 0; c < 4; ++c)
      EXPECT_EQ(g_partyRecords[c].levelRows[row.level][row.stat], row.value[c])
          << "character " << c << " stat " << row.stat << " level " << row.level;
}

// Per-level growth: up to level 40 and after it, per character and stat.
struct Growth {
  // The low pair bounds the step into levels 2 to 40 and the high pair bounds the step into levels
  // 41 to 99. Every highMin is 0, so a stat may stay flat from one level to the next after 40.
  int lowMin, lowMax, highMin, highMax;
};
// Indexed [character][stat], with stats in the same order as ListedStat.
const Growth kGrowth[4][4] = {
    {{3, 6, 0, 3}, {1, 3, 0, 2}, {1, 2, 0, 1}, {0, 2, 0, 1}},
    {{2, 4, 0, 3}, {3, 4, 0, 2}, {0, 1, 0, 1}, {0, 2, 0, 1}},
    {{5, 7, 0, 4}, {0, 3, 0, 2}, {2, 4, 0, 2}, {0, 2, 0, 1}},
    {{1, 3, 0, 2}, {6, 7, 0, 6}, {0, 1, 0, 1}, {0, 2, 0, 1}},
};

TEST_F(PartyTableTest, FilledLevelsGrowWithinTheDesignedSteps) {
  // Column 4 of every row from level 1 to 99 holds one constant per character.
  const int guts[4] = {10, 15, 5, 30};
  for (int c = 0; c < 4; ++c) {
    const PartyRecord& record = g_partyRecords[c];
    // The level 0 row is all zero in all five columns.
    for (int stat = 0; stat < 5; ++stat) EXPECT_EQ(record.levelRows[0][stat], 0);
    for (int level = 1; level <= 99; ++level) EXPECT_EQ(record.levelRows[level][4], guts[c]);
    for (int stat = 0; stat < 4; ++stat)
      for (int level = 2; level <= 99; ++level) {
        // For example, character 0 has 68 max HP at level 10, so its level 11 value must lie
        // between 71 and 74 (steps of 3 to 6).
        const int step = record.levelRows[level][stat] - record.levelRows[level - 1][stat];
        const Growth& g = kGrowth[c][stat];
        // A step that lands on level 40 still uses the low bounds, so 41 is the first level
        // checked against the high ones.
        const int lo = level <= 40 ? g.lowMin : g.highMin;
        const int hi = level <= 40 ? g.lowMax : g.highMax;
        EXPECT_TRUE(step >= lo && step <= hi)
            << "character " << c << " stat " << stat << " level " << level << " step " << step;
      }
  }
}

TEST_F(PartyTableTest, CharactersStartAtLevelOneWithNothingWorn) {
  // Expected names per character index, compared exactly with the record fields.
  const char* const namesJp[4] = {"ｒｕｄ", "ｄｕｖ", "ｚｕｒｏ", "ｖｏｄｅｚ"};
  const char* const namesEn[4] = {"ＮＡＢＥＯ", "ＯＮＮＡ", "ＭＡＺＩＮ", "ＰＡＮＹＡ"};
  for (int c = 0; c < 4; ++c) {
    const PartyRecord& record = g_partyRecords[c];
    EXPECT_EQ(record.nameJp, namesJp[c]);
    EXPECT_EQ(record.nameEn, namesEn[c]);
    EXPECT_EQ(record.level, 1);
    // HP and MP start at 1, not at the level 1 maximum from levelRows.
    EXPECT_EQ(record.hp, 1);
    EXPECT_EQ(record.mp, 1);
    EXPECT_EQ(record.exp, 0);
    EXPECT_EQ(record.powerPercent, 0);
    // Slot s holds 100 + s in every character's record.
    for (int slot = 0; slot < 6; ++slot) EXPECT_EQ(record.equipped[slot], 100 + slot);
  }
}

// Thresholds exist only for levels 1 to 99. Level 0, level 100, negatives and both int extremes
// give 0.
TEST(ExperienceTable, GivesTheThresholdOfEachLevelAndZeroOutside) {
  const struct {
    int level, exp;
  } cases[] = {{1, 0}, {2, 10}, {39, 210500}, {40, 232020}, {41, 256040}, {99, 5926700},
               {0, 0}, {100, 0}, {-1, 0}, {INT_MIN, 0}, {INT_MAX, 0}};
  for (const auto& c : cases) EXPECT_EQ(ExpForLevel(c.level), c.exp) << "level " << c.level;
}

// The step between thresholds grows by exactly 2500 each level. With the values above, 256040 -
// 232020 = 24020 and 232020 - 210500 = 21520, which differ by 2500.
TEST(ExperienceTable, StepsGrowBy2500FromLevel40) {
  for (int level = 41; level < 99; ++level)
    EXPECT_EQ((ExpForLevel(level + 1) - ExpForLevel(level)) - (ExpForLevel(level) - ExpForLevel(level - 1)),
              2500)
        << "level " << level;
  // Thresholds rise strictly, so each experience total maps to one level.
  for (int level = 2; level <= 99; ++level) EXPECT_GT(ExpForLevel(level), ExpForLevel(level - 1));
}

// The level is the highest one whose threshold does not exceed the experience. For example, 9
// gives 1, 10 gives 2, 5926699 gives 98, and anything from 5926700 upward stays at 99.
TEST_F(PartyTableTest, LevelComesFromExperienceAlone) {
  const struct {
    int exp, level;
  } cases[] = {{0, 1}, {9, 1}, {10, 2}, {29, 2}, {232020, 40}, {5926699, 98}, {5926700, 99}, {99999999, 99}};
  for (const auto& c : cases) {
    g_partyRecords[0].exp = c.exp;
    g_partyRecords[0].level = 60;  // rebuilt from scratch, so a higher level is lowered
    RecomputeLevelsAndSkills(nullptr);
    EXPECT_EQ(g_partyRecords[0].level, c.level) << "exp " << c.exp;
  }
}

// Learned flags in g_skillTable[1] follow character 1's level after each recompute.
TEST_F(PartyTableTest, MovesAreLearnedAndForgottenByLevel) {
  g_partyRecords[1].exp = 0;
  RecomputeLevelsAndSkills(nullptr);
  EXPECT_EQ(g_skillTable[1][0].learned, 1);
  EXPECT_EQ(g_skillTable[1][1].learned, 1);
  EXPECT_EQ(g_skillTable[1][2].learned, 0);  // learned at level 10

  // Exactly the level 10 threshold, which makes the level 10 move learned.
  g_partyRecords[1].exp = ExpForLevel(10);
  RecomputeLevelsAndSkills(nullptr);
  EXPECT_EQ(g_skillTable[1][2].learned, 1);
  EXPECT_EQ(g_skillTable[1][3].learned, 0);

  // A save with less experience takes the move away again.
  g_partyRecords[1].exp = ExpForLevel(9);
  RecomputeLevelsAndSkills(nullptr);
  EXPECT_EQ(g_skillTable[1][2].learned, 0);
}

// Each case gives the expected flag for characters 0 to 3. Progress below 0 acts like 0, and 660
// to 679 leaves only character 1, for example.
TEST_F(PartyTableTest, PartyFollowsTheStoryAtEveryBandEdge) {
  const struct {
    int progress;
    int members[4];
  } cases[] = {
      {-10, {1, 0, 0, 0}}, {0, {1, 0, 0, 0}},   {219, {1, 0, 0, 0}}, {220, {1, 1, 0, 0}},
      {309, {1, 1, 0, 0}}, {310, {1, 1, 1, 0}}, {449, {1, 1, 1, 0}}, {450, {1, 1, 1, 1}},
      {659, {1, 1, 1, 1}}, {660, {0, 1, 0, 0}}, {665, {0, 1, 0, 0}}, {679, {0, 1, 0, 0}},
      {680, {1, 1, 0, 0}}, {689, {1, 1, 0, 0}}, {690, {0, 0, 1, 0}}, {699, {0, 0, 1, 0}},
      {700, {0, 0, 1, 1}}, {709, {0, 0, 1, 1}}, {710, {1, 1, 1, 1}}, {769, {1, 1, 1, 1}},
      {770, {1, 1, 1, 0}}, {779, {1, 1, 1, 0}}, {780, {1, 1, 0, 0}}, {789, {1, 1, 0, 0}},
      {790, {1, 0, 0, 0}}, {800, {1, 0, 0, 0}}, {810, {1, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    g_storyProgress = c.progress;
    for (int& m : g_partyMembership) m = 7;  // stale values must not survive
    // Every entry must be rewritten, because each one starts at 7.
    SetPartyByStory();
    for (int ch = 0; ch < 4; ++ch)
      EXPECT_EQ(g_partyMembership[ch], c.members[ch]) << "progress " << c.progress << " character " << ch;
  }
}

}  // namespace
