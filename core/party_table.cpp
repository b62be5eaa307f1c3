/*
 * Builds each party character's per-level stat rows from sparse listed rows and gives every
 * character level 1 state. It also derives levels, learned skills and party membership.
 * BuildPartyTable writes g_partyRecords from the tables below. RecomputeLevelsAndSkills reads each
 * record's exp and the skill records to set levels and learned flags. SetPartyByStory maps
 * g_storyProgress through the band table into g_partyMembership.
 */
#include "core/party_table.h"

#include <climits>

#include "core/game_state.h"
#include "core/master_access.h"
#include "core/master_records.h"

namespace {

// The level rows were designed by hand; only every fifth level (and 1 and 99)
// is kept here. BuildPartyTable fills the levels between by one rule: linear
// between the two listed neighbours, truncated. That keeps every stat
// non-decreasing and each per-level step within the growth the designers gave
// (fast up to level 40, slow after it).
struct ListedRow {
  // Listed levels must rise strictly from row to row, since equal neighbours would make the span
  // zero. A table that does not start at 1 and end at 99 leaves the levels outside it at 0.
  int level;
  // Indexed by character, so value[c] goes to g_partyRecords[c].
  int value[kPartySize];  // rud, duv, zuro, vodez
};

const ListedRow kListedMaxHp[] = {
    { 1, { 30,  25,  75,  15}},
    { 5, { 46,  37,  98,  26}},
    {10, { 68,  55, 126,  39}},
    {15, { 90,  72, 157,  53}},
    {20, {112,  90, 188,  67}},
    {25, {136, 106, 217,  78}},
    {30, {158, 122, 247,  88}},
    {35, {181, 138, 275,  97}},
    {40, {202, 152, 303, 105}},
    {45, {216, 164, 321, 112}},
    {50, {228, 174, 338, 119}},
    {55, {240, 182, 356, 126}},
    {60, {252, 190, 374, 133}},
    {65, {263, 198, 390, 139}},
    {70, {273, 204, 404, 144}},
    {75, {282, 211, 418, 147}},
    {80, {290, 216, 431, 150}},
    {85, {296, 219, 440, 151}},
    {90, {301, 222, 448, 152}},
    {95, {303, 224, 453, 152}},
    {99, {306, 227, 456, 153}},
};

const ListedRow kListedMaxMp[] = {
    { 1, { 12,  20,   6,  52}},
    { 5, { 23,  33,  12,  78}},
    {10, { 36,  50,  23, 109}},
    {15, { 48,  67,  32, 140}},
    {20, { 59,  85,  40, 172}},
    {25, { 71, 102,  45, 205}},
    {30, { 84, 119,  51, 237}},
    {35, { 97, 135,  57, 268}},
    {40, {106, 151,  64, 301}},
    {45, {112, 159,  70, 328}},
    {50, {119, 167,  73, 354}},
    {55, {126, 174,  78, 376}},
    {60, {130, 181,  82, 393}},
    {65, {133, 188,  84, 405}},
    {70, {138, 194,  86, 415}},
    {75, {141, 200,  88, 425}},
    {80, {144, 205,  91, 432}},
    {85, {147, 211,  92, 439}},
    {90, {150, 215,  93, 443}},
    {95, {152, 220,  94, 448}},
    {99, {155, 224,  95, 453}},
};

const ListedRow kListedAttack[] = {
    { 1, {  9,   6,  18,   4}},
    { 5, { 14,  10,  28,   8}},
    {10, { 22,  15,  43,  13}},
    {15, { 29,  20,  56,  18}},
    {20, { 36,  25,  70,  22}},
    {25, { 42,  30,  82,  25}},
    {30, { 49,  35,  96,  27}},
    {35, { 56,  40, 109,  29}},
    {40, { 62,  44, 121,  32}},
    {45, { 64,  47, 128,  33}},
    {50, { 66,  49, 135,  34}},
    {55, { 69,  52, 140,  36}},
    {60, { 71,  54, 145,  37}},
    {65, { 73,  56, 148,  39}},
    {70, { 75,  58, 151,  40}},
    {75, { 76,  59, 153,  40}},
    {80, { 78,  61, 155,  41}},
    {85, { 79,  63, 158,  41}},
    {90, { 80,  64, 159,  42}},
    {95, { 81,  65, 161,  42}},
    {99, { 82,  66, 164,  43}},
};

const ListedRow kListedDefence[] = {
    { 1, {  2,   2,   3,   2}},
    { 5, {  6,   5,   7,   5}},
    {10, { 10,  10,  12,  10}},
    {15, { 15,  15,  18,  15}},
    {20, { 19,  20,  21,  23}},
    {25, { 24,  23,  27,  27}},
    {30, { 31,  30,  31,  31}},
    {35, { 35,  37,  36,  38}},
    {40, { 39,  40,  41,  40}},
    {45, { 40,  41,  41,  41}},
    {50, { 41,  42,  42,  42}},
    {55, { 42,  43,  43,  43}},
    {60, { 43,  43,  43,  44}},
    {65, { 43,  45,  45,  45}},
    {70, { 44,  45,  45,  46}},
    {75, { 45,  46,  46,  46}},
    {80, { 47,  48,  47,  48}},
    {85, { 48,  49,  49,  49}},
    {90, { 49,  50,  50,  49}},
    {95, { 50,  51,  51,  50}},
    {99, { 51,  52,  52,  51}},
};

// Guts does not grow: one value for every level.
const int kGuts[kPartySize] = {10, 15, 5, 30};

struct PartyName {
  const char* nameJp;
  const char* nameEn;
};
const PartyName kPartyNames[kPartySize] = {
    {"ｒｕｄ", "ＮＡＢＥＯ"},
    {"ｄｕｖ", "ＯＮＮＡ"},
    {"ｚｕｒｏ", "ＭＡＺＩＮ"},
    {"ｖｏｄｅｚ", "ＰＡＮＹＡ"},
};

// Cumulative experience for levels 1..99 (entry 0 unused). From level 40 on
// each step is 2500 larger than the one before.
const int kExpTable[kMaxLevel + 1] = {
    // +0       +1       +2       +3       +4       +5       +6       +7       +8       +9
    0,       0,       10,      30,      80,      270,     530,     860,     1250,    1820,     // 0..9
    2740,    3820,    4910,    6320,    7920,    9720,    12520,   15670,   19070,   22570,    // 10..19
    26170,   30370,   34870,   39910,   45580,   51440,   57320,   63220,   69130,   75180,    // 20..29
    82740,   91240,   101960,  114260,  126860,  139560,  154560,  172060,  190520,  210500,   // 30..39
    232020,  256040,  282560,  311580,  343100,  377120,  413640,  452660,  494180,  538200,   // 40..49
    584720,  633740,  685260,  739280,  795800,  854820,  916340,  980360,  1046880, 1115900,  // 50..59
    1187420, 1261440, 1337960, 1416980, 1498500, 1582520, 1669040, 1758060, 1849580, 1943600,  // 60..69
    2040120, 2139140, 2240660, 2344680, 2451200, 2560220, 2671740, 2785760, 2902280, 3021300,  // 70..79
    3142820, 3266840, 3393360, 3522380, 3653900, 3787920, 3924440, 4063460, 4204980, 4349000,  // 80..89
    4495520, 4644540, 4796060, 4950080, 5106600, 5265620, 5427140, 5591160, 5757680, 5926700,  // 90..99
};

// Who is in the party from a story progress on, until the next band starts.
struct PartyBand {
  int fromProgress;
  // 1 when that character index is in the party and 0 when not; the flags are copied as they are
  // into g_partyMembership.
  int members[kPartySize];
};
// Bands must stay in ascending fromProgress order, because SetPartyByStory keeps the last band
// reached. The first band's INT_MIN start means some band matches any progress.
const PartyBand kPartyBands[] = {
    {INT_MIN, {1, 0, 0, 0}},
    {220, {1, 1, 0, 0}},  // duv joins
    {310, {1, 1, 1, 0}},  // zuro joins
    {450, {1, 1, 1, 1}},  // vodez joins
    {660, {0, 1, 0, 0}},
    {680, {1, 1, 0, 0}},
    {690, {0, 0, 1, 0}},
    {700, {0, 0, 1, 1}},
    {710, {1, 1, 1, 1}},
    {770, {1, 1, 1, 0}},
    {780, {1, 1, 0, 0}},
    {790, {1, 0, 0, 0}},
};

template <int N>
void FillStatColumn(const ListedRow (&rows)[N], int stat) {
  // Each neighbour pair fills its levels inclusively, so a shared listed level is written twice
  // with the same value. For rud's max HP between level 1 (30) and level 5 (46), the span is 4:
  // level 2 gets 30 + 16*1/4 = 34 and level 3 gets 30 + 16*2/4 = 38.
  for (int r = 0; r + 1 < N; ++r) {
    const ListedRow& lo = rows[r];
    const ListedRow& hi = rows[r + 1];
    const int span = hi.level - lo.level;
    for (int level = lo.level; level <= hi.level; ++level)
      for (int c = 0; c < kPartySize; ++c)
        g_partyRecords[c].levelRows[level][stat] =
            lo.value[c] + (hi.value[c] - lo.value[c]) * (level - lo.level) / span;
  }
}

}  // namespace

void BuildPartyTable() {
  for (PartyRecord& record : g_partyRecords)
    for (auto& row : record.levelRows)
      for (int& stat : row) stat = 0;

  // The second argument is the stat position, matching StatusId 0 to 3. Level 0 of each row is
  // never written and keeps the zero set above.
  FillStatColumn(kListedMaxHp, 0);
  FillStatColumn(kListedMaxMp, 1);
  FillStatColumn(kListedAttack, 2);
  FillStatColumn(kListedDefence, 3);
  // Guts is written from level 1 on, so level 0 keeps its zero here too.
  for (int c = 0; c < kPartySize; ++c)
    for (int level = 1; level <= kMaxLevel; ++level) g_partyRecords[c].levelRows[level][4] = kGuts[c];

  for (int c = 0; c < kPartySize; ++c) {
    PartyRecord& record = g_partyRecords[c];
    record.nameJp = kPartyNames[c].nameJp;
    record.nameEn = kPartyNames[c].nameEn;
    // A fresh character starts at level 1 with 1 HP, 1 MP and no experience, whatever its level 1
    // row holds.
    record.level = 1;
    record.hp = 1;
    record.mp = 1;
    // Each slot holds its own empty-equipment id, kUnequipBase plus the slot number.
    for (int slot = 0; slot < kEquipSlots; ++slot) record.equipped[slot] = kUnequipBase + slot;
    record.exp = 0;
    record.powerPercent = 0;
  }
}

int ExpForLevel(int level) {
  // Levels outside 1..99 give 0 instead of reading past the table.
  if (level < 1 || level > kMaxLevel) return 0;
  return kExpTable[level];
}

void RecomputeLevelsAndSkills(const C_chara* owner) {
  for (int c = 0; c < kPartySize; ++c) {
    PartyRecord& record = g_partyRecords[c];
    // From scratch: a level above what the experience supports is lowered.
    record.level = 1;
    // Climbs while the experience reaches the next level's threshold; the thresholds rise, so the
    // first miss ends the climb. With exp 300, level 5 needs 270 and level 6 needs 530, so the
    // result is level 5. Level 1 needs nothing, so it is the floor.
    for (int level = 2; level <= kMaxLevel && record.exp >= ExpForLevel(level); ++level)
      record.level = level;

    for (int move = 0; move < kSkillMoves; ++move) {
      const SkillRecord skill = GetSkillRecord(c, move, owner);
      // A move never learned by level keeps whatever flag it has.
      if (skill.learnLevel < 0 || skill.learnLevel > kMaxLevel) continue;
      // A move whose learnLevel lies in 0..99 is marked learned at or above that level and
      // unlearned below it, so a lowered level also unlearns it.
      SetSkillLearned(c, move, record.level >= skill.learnLevel ? 1 : 0);
    }
  }
}

void SetPartyByStory() {
  const PartyBand* band = &kPartyBands[0];
  // Keeps the last band whose start is reached. With progress 695 the 690 band wins, and only
  // index 2 is in the party.
  for (const PartyBand& candidate : kPartyBands)
    if (g_storyProgress >= candidate.fromProgress) band = &candidate;
  for (int c = 0; c < kPartySize; ++c) g_partyMembership[c] = band->members[c];
}
