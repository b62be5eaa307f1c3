// The people who speak in the sample dialogue and the face each has on the
// face sheet (中物, 64 x 64 cells, the dialogue window's portrait). The party
// has cells 0..3; every villager figure that talks has a cell of its own,
// named here and painted in the colour its figure wears on the field, so the
// face in the window and the figure on the map go together. Several villager
// types that share a figure share its face and name.
//
// Read by the picture generator (tools/gen_portraits.cpp) and the dialogue
// generator (tools/gen_dialogue_lines.cpp). Names are UTF-8, in the letters
// both bitmap fonts have.
#pragma once
#include "core/sheet_manifest.h"

struct PortraitRow {
  int cell;          // of the face sheet
  const char* name;  // the name row of a line in both languages and the portrait's label
  double hue;        // the figure's colour
  Sheet sheet;         // the figure's sheet and cell on the field (-1: unseen)
  int figure;
};

// The faces that stand for no villager type: the keepers of the counters
// (by the map of their counter) and the ranch's walkers.
enum SpeakerFace : int {
  kFaceHome = 75, kFaceShop2Items, kFaceShop2Gear, kFaceInn2, kFaceInn18, kFaceInn34, kFaceShop34,
  kFaceInn162, kFaceRest162, kFaceShop162Items, kFaceShop162Gear, kFaceInn203, kFaceShop203Items,
  kFaceShop203Gear, kFaceInn284, kFaceShop284Items, kFaceShop284Gear, kFaceRanchWalker, kFaceCraneKeeper,
};

// The party (the names the Japanese status screens show) and the villager
// figures; then the keepers of the counters, who stand on no map (their
// sheet is the face sheet itself), and the ranch's walkers (drawn from the
// enemy sheet, not villagers).
inline constexpr PortraitRow kPortraitRoster[] = {
    {0, "ｒｕｄ", 0, Sheet::Vizov, 0},
    {1, "ｄｕｖ", 330, Sheet::Onna, 1},
    {2, "ｚｕｒｏ", 265, Sheet::Mazin, 1},
    {3, "ｖｏｄｅｚ", 35, Sheet::Panya, 7},
    {4, "ＨＡＳＯ", 170, Sheet::Villager, 36},  // types 1, 14, 126
    {5, "ＭＡＫＥ", 200, Sheet::Villager, 12},  // types 2, 16, 87, 88, 93, 125
    {6, "ＫＯＲＩ", 250, Sheet::Villager, 72},  // type 3
    {7, "ＳＨＩＨＥ", 25, Sheet::Villager, 60},  // type 4
    {8, "ＲＯＫＥ", 275, Sheet::Villager, 24},  // types 5, 13, 124
    {9, "ＹＯＴＥ", 230, Sheet::Villager, 48},  // types 6, 123
    {10, "ＫＵＳＡ", 45, Sheet::Villager, 394},  // type 7
    {11, "ＭＵＭＩ", 45, Sheet::Villager, 384},  // type 8
    {12, "ＫＯＮＡ", 185, Sheet::Villager, 84},  // types 9, 115
    {13, "ＳＡＲＵ", 200, Sheet::Villager, 494},  // type 10
    {14, "ＭＵＫＥ", 200, Sheet::Villager, 396},  // type 11
    {15, "ＲＥＳＵ", 45, Sheet::Villager, 96},  // type 12
    {16, "ＴＯＲＯ", 250, Sheet::Villager, 73},  // type 15
    {17, "ＫＥＲＥ", 275, Sheet::Villager, 504},  // type 17
    {18, "ＲＯＭＡ", 200, Sheet::Villager, 496},  // type 18
    {19, "ＫＥＴＯ", 275, Sheet::Villager, 120},  // type 19
    {20, "ＫＵＲＵ", 200, Sheet::Villager, 108},  // types 20, 22
    {21, "ＳＥＮＥ", 170, Sheet::Villager, 420},  // type 21
    {22, "ＭＩＳＯ", 200, Sheet::Villager, 400},  // types 23, 28
    {23, "ＲＩＳＵ", 275, Sheet::Villager, 408},  // types 24, 25, 26, 32, 96
    {24, "ＲＥＮＯ", 170, Sheet::Villager, 132},  // types 27, 29
    {25, "ＲＵＣＨＩ", 275, Sheet::Villager, 416},  // type 30
    {26, "？？？", 0, Sheet::Villager, -1},  // type 31
    {27, "ＲＥＴＳＵ", 170, Sheet::Villager, 427},  // types 33, 40, 41, 118, 119
    {28, "ＨＥＳＨＩ", 230, Sheet::Villager, 144},  // types 34, 36, 38
    {29, "ＲＵＫＯ", 25, Sheet::Villager, 156},  // types 35, 37, 39
    {30, "ＲＥＫＥ", 250, Sheet::Villager, 168},  // type 42
    {31, "ＴＥＹＵ", 185, Sheet::Villager, 180},  // types 43, 47, 80
    {32, "ＲＩＭＵ", 200, Sheet::Villager, 204},  // types 44, 46
    {33, "ＨＡＭＯ", 45, Sheet::Villager, 192},  // types 45, 48, 81
    {34, "ＲＯＭＯ", 170, Sheet::Villager, 228},  // types 49, 56
    {35, "ＨＥＮＯ", 230, Sheet::Villager, 240},  // types 50, 51, 122
    {36, "ＮＡＣＨＩ", 170, Sheet::Villager, 430},  // type 52
    {37, "ＮＡＳＡ", 25, Sheet::Villager, 252},  // types 53, 54
    {38, "ＲＡＹＵ", 250, Sheet::Villager, 264},  // types 55, 57
    {39, "ＨＩＭＥ", 185, Sheet::Villager, 276},  // type 58
    {40, "ＮＥＷＡ", 45, Sheet::Villager, 288},  // type 59
    {41, "ＫＯＳＵ", 45, Sheet::Villager, 0},  // type 60
    {42, "ＹＯＭＩ", 170, Sheet::Villager, 324},  // type 61
    {43, "ＴＡＨＩ", 230, Sheet::Villager, 440},  // type 62
    {44, "ＳＯＹＵ", 275, Sheet::Villager, 312},  // types 63, 65
    {45, "ＭＩＫＵ", 230, Sheet::Villager, 336},  // types 64, 90
    {46, "ＫＯＲＵ", 230, Sheet::Villager, 432},  // type 66
    {47, "ＲＥＨＡ", 185, Sheet::Villager, 372},  // types 67, 69
    {48, "ＨＩＦＵ", 250, Sheet::Villager, 360},  // types 68, 70, 117
    {49, "ＷＡＹＵ", 45, Sheet::Villager, 484},  // types 71, 72, 73, 74, 75
    {50, "ＫＯＳＡ", 170, Sheet::Villager, 516},  // types 76, 107
    {51, "ＮＵＹＡ", 285, Sheet::MobEnemy, 44},  // type 77
    {52, "ＫＯＫＥ", 170, Sheet::Villager, 424},  // type 78
    {53, "ＮＯＲＥ", 170, Sheet::Villager, 429},  // type 79
    {54, "ＭＥＮＥ", 45, Sheet::Villager, 483},  // type 82
    {55, "ＨＯＦＵ", 275, Sheet::Villager, 217},  // type 83
    {56, "ＫＩＭＯ", 275, Sheet::Villager, 216},  // type 84
    {57, "ＦＵＴＡ", 200, Sheet::Villager, 300},  // type 86
    {58, "ＳＵＹＵ", 15, Sheet::MobEnemy2, 44},  // type 89
    {59, "ＫＥＴＥ", 15, Sheet::MobEnemy2, 546},  // types 91, 92, 116
    {60, "ＮＥＳＥ", 15, Sheet::MobEnemy2, 270},  // types 94, 95
    {61, "ＮＡＭＡ", 25, Sheet::Villager, 348},  // type 97
    {62, "ＭＡＹＵ", 50, Sheet::ObjectSmall, 253},  // type 99
    {63, "ＳＡＴＡ", 200, Sheet::Villager, 492},  // type 100
    {64, "ＭＥＭＡ", 170, Sheet::Villager, 520},  // type 101
    {65, "ＲＵＮＵ", 170, Sheet::Villager, 522},  // type 103
    {66, "ＳＥＭＵ", 250, Sheet::Villager, 457},  // type 104
    {67, "ＭＩＦＵ", 250, Sheet::Villager, 465},  // type 105
    {68, "ＨＯＴＯ", 185, Sheet::Villager, 473},  // type 106
    {69, "ＳＯＳＡ", 200, Sheet::Villager, 493},  // type 108
    {70, "ＣＨＩＳＯ", 10, Sheet::EnemyLarge, 17},  // type 109
    {71, "ＫＡＹＵ", 15, Sheet::MobEnemy2, 363},  // type 112
    {72, "ＲＯＣＨＩ", 15, Sheet::MobEnemy2, 518},  // type 113
    {73, "ＮＩＮＥ", 170, Sheet::Villager, 519},  // type 120
    {74, "ＫＡＳＯ", 15, Sheet::MobEnemy2, 245},  // type 121
    {kFaceHome, "ＭＡＭＡ", 340, Sheet::ObjectMedium, -1},
    {kFaceShop2Items, "ＴＯＭＩ", 120, Sheet::ObjectMedium, -1},
    {kFaceShop2Gear, "ＧＯＲＯ", 20, Sheet::ObjectMedium, -1},
    {kFaceInn2, "ＹＵＫＯ", 300, Sheet::ObjectMedium, -1},
    {kFaceInn18, "ＳＡＫＩ", 320, Sheet::ObjectMedium, -1},
    {kFaceInn34, "ＨＡＮＡ", 310, Sheet::ObjectMedium, -1},
    {kFaceShop34, "ＴＡＫＥ", 90, Sheet::ObjectMedium, -1},
    {kFaceInn162, "ＭＩＮＯ", 290, Sheet::ObjectMedium, -1},
    {kFaceRest162, "ＫＯＵ", 60, Sheet::ObjectMedium, -1},
    {kFaceShop162Items, "ＪＵＮ", 140, Sheet::ObjectMedium, -1},
    {kFaceShop162Gear, "ＲＹＵ", 10, Sheet::ObjectMedium, -1},
    {kFaceInn203, "ＮＡＯ", 280, Sheet::ObjectMedium, -1},
    {kFaceShop203Items, "ＫＡＩ", 130, Sheet::ObjectMedium, -1},
    {kFaceShop203Gear, "ＳＯＲＡ", 210, Sheet::ObjectMedium, -1},
    {kFaceInn284, "ＥＭＩ", 330, Sheet::ObjectMedium, -1},
    {kFaceShop284Items, "ＲＩＮ", 110, Sheet::ObjectMedium, -1},
    {kFaceShop284Gear, "ＤＡＩ", 30, Sheet::ObjectMedium, -1},
    {kFaceRanchWalker, "ＭＯＯ", 100, Sheet::MobEnemy2, 72},
    {kFaceCraneKeeper, "ＰＯＰＯ", 50, Sheet::ObjectMedium, -1},
};

// The row of a face cell; null for a cell nobody has.
inline const PortraitRow* Portrait(int cell) {
  for (const PortraitRow& row : kPortraitRoster)
    if (row.cell == cell) return &row;
  return nullptr;
}

// Villager figures drawn from a party member's sheet are that member.
struct PartyFigure {
  Sheet sheet;
  int figure;
  int cell;
};
inline constexpr PartyFigure kPartyFigures[] = {
    {Sheet::Onna, 1, 1}, {Sheet::Mazin, 1, 2}, {Sheet::Panya, 7, 3},
    {Sheet::Panya, 277, 3}, {Sheet::Panya, 263, 3},
};

inline constexpr int kHeroPortrait = 0;
