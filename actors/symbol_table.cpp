/*
 * Maps each symbol id 0..416 to the record a symbol is built from, and each kind 0..77 to its size
 * and motion row. SymbolRecordFor joins three tables: the run holding the id gives kind and
 * encounter, the class row gives weight class, background, floor and level, and kSymbolLevels then
 * overrides the level for some id ranges. SymbolKind indexes kKinds directly, which works because
 * compile-time checks prove the kind rows are complete and in order and that the runs and classes
 * tile every id. SentryFor adds the turning order and sight box that sentry kinds need on top of
 * their kind row.
 */
#include "actors/symbol_table.h"

#include <iterator>
#include <span>

#include "core/kind_table.h"

namespace {

// Runs of ids that share their weight class, battle background, floor and
// level.
struct SymbolClassRow {
  // Inclusive bounds; each row must start one past the previous row's last, as the coverage check
  // further down enforces.
  int first, last;
  // In every row level equals weightClass, and class 2 is never used; a level that differs from
  // the class only comes from kSymbolLevels.
  int weightClass, battleBackground, floorType, level;
};

// The lookup stops at the first row whose last reaches the id, so row order matters. For example,
// id 141 passes every row up to 112..132 and stops at 133..150, which gives class 11, background
// 109, floor 14 and level 11.
constexpr SymbolClassRow kSymbolClasses[] = {
    {0, 7, 0, 0, 4, 0},
    {8, 18, 1, 0, 4, 1},
    {19, 27, 3, 7, 5, 3},
    {28, 39, 4, 103, 7, 4},
    {40, 50, 5, 104, 8, 5},
    {51, 74, 6, 3, 9, 6},
    {75, 87, 7, 105, 10, 7},
    {88, 98, 8, 106, 11, 8},
    {99, 111, 9, 107, 12, 9},
    {112, 132, 10, 108, 13, 10},
    {133, 150, 11, 109, 14, 11},
    {151, 173, 12, 5, 15, 12},
    {174, 208, 13, 110, 16, 13},
    {209, 222, 14, 111, 17, 14},
    {223, 239, 15, 112, 18, 15},
    {240, 260, 16, 113, 19, 16},
    {261, 273, 17, 115, 21, 17},
    {274, 290, 18, 116, 22, 18},
    {291, 318, 19, 117, 23, 19},
    {319, 331, 20, 118, 24, 20},
    {332, 416, 21, 10, 25, 21},
};

// Ids that belong to another area than their class: the old acquaintances met
// again in the later areas keep the level of the area they come from.
struct SymbolLevelRow {
  // Inclusive range of ids and the level that replaces the one from their class row.
  int first, last, level;
};

// These ranges don't overlap, and the coverage check doesn't test them. SymbolRecordFor scans
// every row without stopping, so if two ranges ever overlapped, the later row would win. Id 141
// falls in 140..144, which turns its class level 11 into 7; ids 366..411 all sit in class 21 but
// get levels 0..20 again here.
constexpr SymbolLevelRow kSymbolLevels[] = {
    {140, 144, 7}, {145, 145, 10},
    {194, 195, 10}, {196, 196, 8}, {197, 198, 10},
    {366, 367, 0}, {368, 369, 1}, {370, 371, 3}, {372, 374, 4}, {375, 376, 5},
    {377, 378, 6}, {379, 381, 7}, {382, 383, 8}, {384, 385, 9}, {386, 388, 10},
    {389, 390, 11}, {391, 392, 12}, {393, 395, 13}, {396, 397, 14}, {398, 399, 15},
    {400, 402, 16}, {403, 404, 17}, {405, 406, 18}, {407, 409, 19}, {410, 411, 20},
};

// Kind and encounter of every id, as runs of ids.
struct SymbolRun {
  // kind indexes kKinds (0..77); encounterId is copied into the record unchanged.
  int first, last, kind, encounterId;
};

// One kind can appear in several runs with different encounters: kind 6 gives encounter 12 at id
// 28 but 15 at id 29. Ids 366..416 reuse earlier kind and encounter pairs; id 366 repeats kind 0
// and encounter 3 of ids 0..1. Kinds 76 and 77 appear only at ids 371 and 400.
constexpr SymbolRun kSymbolRuns[] = {
    {0, 1, 0, 3}, {2, 3, 1, 4}, {4, 5, 0, 3}, {6, 7, 1, 4},
    {8, 9, 2, 5}, {10, 11, 3, 6}, {12, 13, 2, 5}, {14, 16, 3, 6}, {17, 17, 2, 5}, {18, 18, 3, 6},
    {19, 20, 4, 9}, {21, 23, 5, 8}, {24, 24, 4, 9}, {25, 25, 5, 8}, {26, 27, 4, 9},
    {28, 28, 6, 12}, {29, 29, 6, 15}, {30, 31, 7, 14}, {32, 32, 8, 13}, {33, 33, 8, 16},
    {34, 34, 8, 17}, {35, 35, 6, 13}, {36, 36, 8, 13}, {37, 37, 6, 13}, {38, 38, 8, 16},
    {39, 39, 7, 17},
    {40, 42, 9, 19}, {43, 46, 10, 20}, {47, 48, 9, 21}, {49, 49, 10, 21}, {50, 50, 9, 21},
    {51, 51, 11, 23}, {52, 53, 12, 24}, {54, 54, 12, 25}, {55, 55, 11, 23}, {56, 56, 11, 25},
    {57, 57, 12, 24}, {58, 58, 12, 25}, {59, 59, 11, 25}, {60, 61, 11, 23}, {62, 62, 12, 24},
    {63, 63, 11, 25}, {64, 64, 11, 23}, {65, 66, 12, 25}, {67, 67, 12, 24}, {68, 68, 11, 23},
    {69, 69, 11, 25}, {70, 70, 11, 23}, {71, 72, 12, 24}, {73, 73, 12, 25}, {74, 74, 11, 25},
    {75, 75, 13, 26}, {76, 76, 13, 29}, {77, 78, 14, 27}, {79, 79, 13, 29}, {80, 80, 14, 29},
    {81, 82, 15, 28}, {83, 83, 13, 26}, {84, 84, 16, 31}, {85, 85, 13, 26}, {86, 86, 14, 29},
    {87, 87, 16, 31},
    {88, 89, 17, 33}, {90, 91, 18, 34}, {92, 93, 17, 33}, {94, 95, 18, 34}, {96, 97, 17, 33},
    {98, 98, 18, 34},
    {99, 101, 19, 35}, {102, 102, 20, 36}, {103, 103, 20, 37}, {104, 104, 19, 37},
    {105, 106, 20, 38}, {107, 107, 20, 36}, {108, 108, 20, 37}, {109, 109, 19, 38},
    {110, 110, 20, 36}, {111, 111, 20, 37},
    {112, 113, 21, 40}, {114, 115, 22, 47}, {116, 117, 23, 42}, {118, 118, 21, 44},
    {119, 119, 23, 45}, {120, 120, 22, 41}, {121, 121, 22, 43}, {122, 122, 22, 46},
    {123, 123, 23, 45}, {124, 124, 21, 40}, {125, 125, 21, 41}, {126, 126, 23, 42},
    {127, 127, 22, 41}, {128, 128, 21, 44}, {129, 130, 23, 45}, {131, 132, 22, 46},
    {133, 134, 24, 50}, {135, 135, 25, 49}, {136, 136, 24, 52}, {137, 137, 25, 52},
    {138, 138, 25, 51}, {139, 139, 25, 53}, {140, 144, 26, 56}, {145, 145, 22, 57},
    {146, 146, 24, 55}, {147, 147, 24, 54}, {148, 149, 25, 55}, {150, 150, 24, 54},
    {151, 151, 27, 59}, {152, 153, 28, 58}, {154, 154, 27, 59}, {155, 155, 29, 58},
    {156, 156, 29, 62}, {157, 157, 27, 64}, {158, 158, 30, 60}, {159, 159, 31, 64},
    {160, 160, 30, 60}, {161, 161, 27, 61}, {162, 162, 27, 64}, {163, 163, 31, 58},
    {164, 164, 27, 63}, {165, 165, 28, 62}, {166, 166, 27, 59}, {167, 167, 27, 63},
    {168, 168, 27, 61}, {169, 169, 27, 63}, {170, 170, 27, 59}, {171, 171, 27, 64},
    {172, 172, 27, 59}, {173, 173, 27, 63},
    {174, 175, 32, 67}, {176, 176, 32, 78}, {177, 177, 32, 67}, {178, 178, 32, 78},
    {179, 179, 33, 66}, {180, 180, 33, 72}, {181, 181, 33, 71}, {182, 182, 34, 71},
    {183, 183, 34, 66}, {184, 184, 34, 69}, {185, 185, 35, 67}, {186, 186, 35, 77},
    {187, 187, 32, 69}, {188, 188, 36, 70}, {189, 189, 36, 71}, {190, 190, 36, 68},
    {191, 191, 36, 74}, {192, 192, 32, 78}, {193, 193, 32, 75}, {194, 194, 21, 40},
    {195, 195, 22, 47}, {196, 196, 17, 33}, {197, 197, 23, 42}, {198, 198, 22, 47},
    {199, 199, 41, 68}, {200, 200, 40, 73}, {201, 201, 40, 70}, {202, 202, 41, 75},
    {203, 203, 41, 71}, {204, 204, 40, 68}, {205, 205, 33, 72}, {206, 206, 33, 69},
    {207, 207, 33, 75}, {208, 208, 33, 76},
    {209, 209, 42, 82}, {210, 210, 43, 80}, {211, 211, 42, 84}, {212, 212, 43, 80},
    {213, 213, 43, 81}, {214, 214, 42, 81}, {215, 216, 43, 83}, {217, 217, 42, 83},
    {218, 218, 42, 82}, {219, 219, 43, 81}, {220, 220, 42, 83}, {221, 221, 42, 84},
    {222, 222, 43, 83},
    {223, 224, 45, 85}, {225, 225, 44, 86}, {226, 226, 44, 87}, {227, 227, 44, 88},
    {228, 228, 45, 85}, {229, 229, 45, 87}, {230, 230, 44, 86}, {231, 231, 44, 87},
    {232, 232, 44, 88}, {233, 233, 45, 85}, {234, 234, 44, 88}, {235, 235, 44, 87},
    {236, 236, 45, 85}, {237, 237, 45, 87}, {238, 238, 45, 85}, {239, 239, 45, 87},
    {240, 240, 46, 90}, {241, 241, 47, 90}, {242, 242, 46, 90}, {243, 243, 49, 99},
    {244, 244, 48, 96}, {245, 245, 49, 99}, {246, 247, 49, 92}, {248, 248, 49, 97},
    {249, 249, 49, 95}, {250, 250, 48, 96}, {251, 251, 46, 100}, {252, 252, 48, 94},
    {253, 253, 48, 99}, {254, 254, 46, 100}, {255, 255, 47, 93}, {256, 256, 46, 98},
    {257, 257, 49, 97}, {258, 259, 48, 91}, {260, 260, 48, 96},
    {261, 262, 50, 103}, {263, 264, 51, 102}, {265, 265, 51, 106}, {266, 266, 50, 105},
    {267, 267, 50, 103}, {268, 269, 51, 104}, {270, 270, 50, 103}, {271, 271, 51, 104},
    {272, 272, 50, 105}, {273, 273, 51, 106},
    {274, 275, 52, 109}, {276, 276, 53, 108}, {277, 277, 53, 113}, {278, 278, 54, 109},
    {279, 279, 54, 113}, {280, 281, 54, 112}, {282, 282, 52, 109}, {283, 283, 52, 111},
    {284, 284, 52, 114}, {285, 285, 52, 111}, {286, 286, 52, 114}, {287, 287, 52, 112},
    {288, 288, 54, 110}, {289, 289, 54, 111}, {290, 290, 52, 114},
    {291, 291, 56, 115}, {292, 292, 57, 115}, {293, 293, 56, 115}, {294, 294, 58, 115},
    {295, 295, 59, 115}, {296, 297, 61, 116}, {298, 298, 62, 116}, {299, 299, 63, 116},
    {300, 300, 61, 116}, {301, 304, 65, 117}, {305, 307, 64, 116}, {308, 308, 66, 115},
    {309, 310, 67, 117}, {311, 312, 55, 115}, {313, 314, 65, 117}, {315, 316, 60, 116},
    {317, 318, 65, 117},
    {319, 320, 68, 120}, {321, 322, 69, 119}, {323, 323, 68, 120}, {324, 324, 69, 122},
    {325, 325, 69, 119}, {326, 326, 68, 120}, {327, 327, 69, 121}, {328, 328, 68, 120},
    {329, 329, 69, 119}, {330, 330, 68, 122}, {331, 331, 69, 122},
    {332, 333, 70, 124}, {334, 334, 70, 129}, {335, 335, 70, 124}, {336, 336, 70, 134},
    {337, 338, 71, 125}, {339, 339, 71, 130}, {340, 340, 71, 135}, {341, 342, 72, 126},
    {343, 343, 72, 131}, {344, 344, 72, 136}, {345, 345, 75, 126}, {346, 347, 75, 136},
    {348, 349, 74, 127}, {350, 350, 74, 132}, {351, 352, 74, 137}, {353, 353, 74, 132},
    {354, 354, 74, 127}, {355, 355, 74, 137}, {356, 357, 73, 128}, {358, 358, 73, 133},
    {359, 359, 73, 138}, {360, 360, 73, 139}, {361, 362, 73, 138}, {363, 363, 73, 139},
    {364, 364, 73, 133}, {365, 365, 73, 139}, {366, 366, 0, 3}, {367, 367, 1, 4},
    {368, 368, 2, 5}, {369, 369, 3, 6}, {370, 370, 4, 9}, {371, 371, 76, 8},
    {372, 372, 6, 12}, {373, 373, 7, 14}, {374, 374, 8, 13}, {375, 375, 9, 19},
    {376, 376, 10, 20}, {377, 377, 11, 23}, {378, 378, 12, 24}, {379, 379, 13, 26},
    {380, 380, 14, 27}, {381, 381, 16, 28}, {382, 382, 17, 33}, {383, 383, 18, 34},
    {384, 384, 19, 35}, {385, 385, 20, 36}, {386, 386, 21, 40}, {387, 387, 23, 42},
    {388, 388, 22, 47}, {389, 389, 24, 50}, {390, 390, 25, 49}, {391, 391, 27, 59},
    {392, 392, 29, 58}, {393, 393, 32, 67}, {394, 394, 33, 66}, {395, 395, 36, 68},
    {396, 396, 42, 82}, {397, 397, 43, 123}, {398, 398, 45, 85}, {399, 399, 44, 86},
    {400, 400, 77, 90}, {401, 401, 49, 92}, {402, 402, 48, 91}, {403, 403, 50, 103},
    {404, 404, 51, 102}, {405, 405, 54, 108}, {406, 406, 52, 109}, {407, 407, 55, 115},
    {408, 408, 60, 116}, {409, 409, 65, 117}, {410, 410, 68, 120}, {411, 411, 69, 119},
    {412, 412, 70, 134}, {413, 413, 71, 135}, {414, 414, 75, 136}, {415, 415, 74, 137},
    {416, 416, 73, 140},
};

// The runs and the classes each cover 0..416 once, in order, without gaps.
template <class Row>
constexpr bool CoversEveryIdInOrder(std::span<const Row> rows) {
  // next is the id the following row must start at. A row starting elsewhere means a gap or an
  // overlap, and last below first means an empty or reversed run.
  int next = 0;
  for (const Row& row : rows) {
    if (row.first != next || row.last < row.first) return false;
    next = row.last + 1;
  }
  // Rows that stop short of 416 leave the top ids unmapped, and rows that run past it cover ids
  // SymbolRecordFor already rejects; either way the check fails.
  return next == kSymbolIdCount;
}
// Without these checks, an id in a gap would silently take the next row's values, and ids past the
// last row would keep the record's defaults.
static_assert(CoversEveryIdInOrder<SymbolRun>(kSymbolRuns));
static_assert(CoversEveryIdInOrder<SymbolClassRow>(kSymbolClasses));

// ---- The kinds ----

constexpr int kLedge = KindStopsAtLedges, kNoGravity = KindNoGravity, kFlies = KindFlies,
              kActive = KindAlwaysActive, kWater = KindInWater, kWater385 = KindInWaterOn385;

// wander, look, pause and leg fill wanderMode, pauseLookMode, pauseFrames and legFrames in that
// order. turnAtHome and circleStep stay 0 in every row built here.
constexpr SymbolKindRow Chase(int kind, double hx, double hy, double hz, double speed, double notice,
                              int wander, int look, int pause, int leg, int flags = 0,
                              SymbolMotion motion = MotionChaseLegs) {
  return {kind, hx, hy, hz, motion, speed, notice, wander, look, pause, leg, flags, 0, 0};
}
// Takes the same arguments as Chase; only the motion differs.
constexpr SymbolKindRow Direct(int kind, double hx, double hy, double hz, double speed, double notice,
                               int wander, int look, int pause, int leg, int flags = 0) {
  return Chase(kind, hx, hy, hz, speed, notice, wander, look, pause, leg, flags, MotionChaseDirect);
}
// Patrols, circles and the rest never notice the player.
constexpr SymbolKindRow Move(int kind, double hx, double hy, double hz, SymbolMotion motion,
                             double speed, int flags = 0, int turnAtHome = 0, int circleStep = 0) {
  // The notice radius, wander mode, look mode and frame counts are fixed at 128, 1, 0, 120 and
  // 120, so these rows still hold a value in every field. circleStep is signed: kinds 30 and 31
  // use +5 and -5 for the two circling directions.
  return {kind, hx, hy, hz, motion, speed, 128, 1, 0, 120, 120, flags, turnAtHome, circleStep};
}

// Row i must describe kind i, because SymbolKind indexes this array by kind. Kind 50 is a plain
// initializer in field order: kind, half sizes, motion, speed, notice radius 96, wander, look,
// pause, leg, flags, turnAtHome, circleStep.
constexpr SymbolKindRow kKinds[] = {
    Chase(0, 12, 30, 12, 2, 128, 1, 0, 120, 120),
    Move(1, 28, 18, 8, MotionPatrolX, 2),
    Chase(2, 10, 28, 10, 2, 128, 1, 0, 120, 120, kLedge),
    Chase(3, 32, 18, 12, 2, 128, 1, 0, 120, 120, kLedge),
    Chase(4, 18, 24, 18, 2, 160, 1, 0, 120, 120, kLedge),
    Move(5, 16, 24, 16, MotionPatrolX, 3),
    Chase(6, 22, 18, 8, 2, 128, 1, 0, 120, 120),
    Direct(7, 12, 30, 12, 2.5, 160, 2, 1, 120, 120),
    Chase(8, 16, 44, 16, 2, 160, 1, 1, 120, 120, kNoGravity),
    Move(9, 24, 18, 12, MotionPatrolX, 4, kActive),
    Chase(10, 16, 23, 16, 4, 128, 0, 1, 90, 240),
    Chase(11, 27, 32, 14, 3, 128, 1, 0, 120, 120),
    Chase(12, 10, 29, 10, 3, 128, 1, 0, 120, 120),
    Chase(13, 16, 38, 16, 4, 128, 1, 0, 90, 180),
    Chase(14, 12, 32, 12, 3, 128, 1, 0, 120, 120),
    Chase(15, 20, 34, 2, 4, 96, 0, 1, 120, 120, kNoGravity),
    Chase(16, 20, 34, 2, 3, 128, 0, 1, 120, 120),
    Chase(17, 12, 16, 10, 2, 128, 1, 1, 120, 120, kFlies | kWater),
    Move(18, 16, 16, 16, MotionPatrolZ, 3, kWater385),
    Chase(19, 12, 28, 12, 5, 160, 1, 1, 60, 120, kWater385),
    Chase(20, 12, 30, 12, 4, 128, 1, 1, 60, 120, kWater385),
    Direct(21, 16, 28, 16, 2, 160, 1, 1, 90, 90, kFlies | kWater),
    Move(22, 10, 25, 10, MotionStill, 1, kNoGravity | kWater),
    Chase(23, 22, 16, 8, 3, 160, 1, 1, 90, 90, kFlies | kWater),
    Chase(24, 16, 32, 16, 5, 160, 1, 0, 120, 120, kLedge),
    Chase(25, 16, 24, 16, 4, 160, 1, 0, 120, 120, kFlies),
    Move(26, 16, 38, 16, MotionStill, 1),
    Chase(27, 16, 36, 16, 5, 256, 1, 0, 60, 120, kLedge),
    Move(28, 16, 30, 8, MotionPatrolZ, 5, kActive),
    Move(29, 16, 30, 8, MotionPatrolX, 5, kActive),
    Move(30, 16, 30, 8, MotionCircle, 5, kActive, 0, 5),
    Move(31, 16, 30, 8, MotionCircle, 5, kActive, 0, -5),
    Chase(32, 16, 28, 16, 5, 160, 1, 1, 60, 120),
    Chase(33, 10, 27, 10, 5, 128, 1, 1, 60, 120, 0, MotionDropIn),
    Chase(34, 10, 27, 10, 5, 128, 1, 1, 60, 120, kLedge),
    Chase(35, 16, 28, 16, 5, 160, 2, 1, 60, 120),
    Move(36, 12, 27, 12, MotionPatrolZ, 5, kNoGravity | kActive),
    Move(37, 12, 27, 12, MotionPatrolX, 5, kNoGravity | kActive),
    Move(38, 12, 27, 12, MotionCircle, 5, kNoGravity | kActive, 0, 5),
    Move(39, 12, 27, 12, MotionCircle, 5, kNoGravity | kActive, 0, -5),
    Move(40, 12, 27, 12, MotionPatrolZ, 5, kNoGravity | kActive, 60),
    Move(41, 12, 27, 12, MotionPatrolX, 5, kNoGravity | kActive, 80),
    Chase(42, 16, 37, 16, 5, 160, 1, 0, 60, 120),
    Chase(43, 12, 30, 12, 5, 160, 1, 0, 60, 120),
    Chase(44, 12, 34, 12, 5, 160, 1, 0, 60, 120, kLedge),
    Direct(45, 12, 25, 12, 5, 160, 2, 1, 60, 120),
    Move(46, 14, 16, 14, MotionCircle, 5, kActive, 0, 5),
    Move(47, 14, 16, 14, MotionCircle, 5, kActive, 0, -5),
    Chase(48, 16, 34, 16, 5, 160, 1, 0, 60, 120),
    Chase(49, 14, 30, 14, 5, 160, 0, 1, 60, 120),
    {50, 16, 32, 12, MotionAmbush, 5, 96, 1, 0, 120, 120, kNoGravity | kActive, 0, 0},
    Chase(51, 18, 24, 12, 5, 160, 1, 0, 60, 120, kLedge),
    Chase(52, 16, 32, 16, 5, 160, 1, 1, 60, 120, kNoGravity),
    Move(53, 16, 16, 16, MotionPatrolZ, 4, kNoGravity | kActive, 72),
    Move(54, 16, 16, 16, MotionPatrolX, 4, kNoGravity | kActive, 96),
    Chase(55, 16, 38, 16, 6, 160, 1, 1, 60, 120),
    Move(56, 16, 38, 16, MotionSentryWalker, 1, kActive),
    Move(57, 16, 38, 16, MotionSentryWalker, 1, kActive),
    Move(58, 16, 38, 16, MotionSentryWalker, 1, kActive),
    Move(59, 16, 38, 16, MotionSentryWalker, 1, kActive),
    Chase(60, 12, 28, 12, 6, 160, 1, 1, 60, 120),
    Move(61, 12, 28, 12, MotionSentryTurner, 6, kActive),
    Move(62, 12, 28, 12, MotionSentryTurner, 6, kActive),
    Move(63, 12, 28, 12, MotionSentryTurner, 6, kActive),
    Move(64, 12, 28, 12, MotionSentryFixed, 6, kActive),
    Chase(65, 16, 35, 16, 6, 160, 1, 1, 60, 120),
    Move(66, 16, 38, 16, MotionSentryWalker, 1, kActive),
    Chase(67, 16, 35, 16, 6, 160, 0, 1, 60, 120),
    Chase(68, 15, 23, 10, 6, 160, 1, 0, 30, 180, kLedge),
    Chase(69, 16, 16, 16, 6, 160, 1, 1, 30, 180, kLedge),
    Chase(70, 12, 30, 12, 6, 160, 1, 0, 30, 120, kLedge),
    Chase(71, 12, 30, 12, 6, 160, 1, 0, 30, 120, kLedge),
    Chase(72, 12, 30, 12, 6, 160, 1, 0, 30, 120, kLedge),
    Chase(73, 16, 32, 12, 6, 160, 1, 0, 30, 120, kLedge),
    Chase(74, 12, 31, 12, 6, 160, 1, 0, 30, 120, kLedge),
    Chase(75, 12, 30, 12, 6, 160, 1, 0, 30, 120, kLedge | kWater),
    Move(76, 16, 24, 16, MotionPatrolZ, 3),
    Move(77, 14, 16, 14, MotionSmallCircle, 5, kActive, 0, 5),
};
static_assert(CheckKindTable<kSymbolKindCount, SymbolKindRow>(kKinds).Complete());
// Together with the order check below, this lets SymbolKind index any kind 0..77 with no search.
static_assert(std::size(kKinds) == kSymbolKindCount);

// Checks kKinds[i].kind == i for every i. A row inserted or dropped in the middle then fails the
// build instead of shifting every later kind.
constexpr bool KindsInOrder() {
  for (int i = 0; i < kSymbolKindCount; ++i)
    if (kKinds[i].kind != i) return false;
  return true;
}
static_assert(KindsInOrder());

// Holds one row for each sentry kind in kKinds: 56..59, 61..64 and 66. rotation is ended by -1,
// but kind 66 fills all eight slots, so it has no -1 and a reader must also stop at eight. The
// last two numbers are the sight box's half width and length.
constexpr SentryRow kSentries[] = {
    {56, 0, {3, 2, 1, 0, -1, -1, -1, -1}, 48, 192},
    {57, 0, {1, 2, 3, 0, -1, -1, -1, -1}, 48, 192},
    {58, 2, {1, 0, 3, 2, -1, -1, -1, -1}, 48, 192},
    {59, 1, {3, 1, -1, -1, -1, -1, -1, -1}, 72, 192},
    {61, 0, {1, 2, 3, 0, -1, -1, -1, -1}, 80, 240},
    {62, 0, {2, 1, 3, 0, -1, -1, -1, -1}, 80, 240},
    {63, 0, {1, 0, 3, 0, -1, -1, -1, -1}, 80, 240},
    {64, 0, {0, -1, -1, -1, -1, -1, -1, -1}, 80, 240},
    {66, 2, {3, 0, 1, 0, 3, 2, 1, 2}, 48, 192},
};

}  // namespace

SymbolRecord SymbolRecordFor(int symbolId) {
  // Rejecting the id first keeps the loops below from running off the tables. The default record
  // returned here has level -1, which no in-range id gets, because every class row sets a level.
  if (symbolId < 0 || symbolId >= kSymbolIdCount) return SymbolRecord{};
  SymbolRecord record;
  // Because the runs tile 0..416 in order, the first run whose last reaches the id is the one
  // holding it. Id 141 skips every run up to 139 and stops at 140..144, giving kind 26 and
  // encounter 56.
  for (const SymbolRun& run : kSymbolRuns)
    if (symbolId <= run.last) {
      record.kind = run.kind;
      record.encounterId = run.encounterId;
      break;
    }
  for (const SymbolClassRow& c : kSymbolClasses)
    if (symbolId <= c.last) {
      record.weightClass = c.weightClass;
      record.battleBackground = c.battleBackground;
      record.floorType = c.floorType;
      record.level = c.level;
      break;
    }
  // Both ends are tested because these ranges are scattered across the id space; any matching row
  // replaces the level set from the class row above.
  for (const SymbolLevelRow& l : kSymbolLevels)
    if (symbolId >= l.first && symbolId <= l.last) record.level = l.level;
  return record;
}

const SymbolKindRow& SymbolKind(int kind) {
  // An out-of-range kind falls back to row 0 instead of failing, so SymbolKind(78) returns the
  // kind 0 chaser.
  return kKinds[kind >= 0 && kind < kSymbolKindCount ? kind : 0];
}

const SentryRow* SentryFor(int kind) {
  // Linear search over the nine rows; the first row with the kind is returned.
  for (const SentryRow& row : kSentries)
    if (row.kind == kind) return &row;
  // Kinds without a sentry row land here, so callers must check for nullptr before reading
  // rotation or the sight box.
  return nullptr;
}
