// The room-object name tables. Rows stand in byte order of their names (checked
// at compile time); the families follow.
#include "field/field_object_names.h"

#include <algorithm>

#include "actors/murabito.h"
#include "core/game_state.h"
#include "core/kind_table.h"
#include "core/obj.h"
#include "screens/gameover.h"
#include "screens/title.h"
#include "ui/efect.h"
#include "ui/hanyo_draw.h"
#include "ui/weather.h"

namespace {

// ---- Makers ----

// Still villager pictures "dmmrbt1".."dmmrbt18": effect kind 137 showing
// picture N - 1; some stand on the cell's right edge.
template <int N, int Dx>
void MakeVillagerPicture(double x, double y, double z) {
  SpawnEfect(ListEnd::Front, 137, x + Dx, y, z, N - 1);
}

// Snow over the whole screen; waves at the height of the naming cell, the
// row of the water surface.
void MakeSnow(double, double, double) { SpawnObject(new C_ame(), ListEnd::Front); }
void MakeWaves(double, double y, double) { SpawnObject(new C_namisei(y), ListEnd::Front); }

// The picture of a cut-scene room. Its actors (C_moveKodogu) join the entry,
// after the picture, when they are written.
template <int Kind>
void MakeCutScenePicture(double, double, double) {
  SpawnObject(new C_hanyoDraw(Kind), ListEnd::Front);
}

// The title of map 0 and the game-over screen of map 411 place themselves.
void MakeTitle(double, double, double) { SpawnObject(new C_title(), ListEnd::Front); }
void MakeGameover(double, double, double) { SpawnObject(new C_gameover(), ListEnd::Front); }

void MakeVillager(int number, double x, double y, double z) {
  SpawnObject(new C_murabito(number, x, y, z), ListEnd::Front);
}

// ---- Filters ----

// The story windows of the villagers whose presence depends on the story.
bool VillagerPresent(int number) {
  const int p = g_storyProgress;
  switch (number) {
    case 9: case 12: case 13: return p < 810;
    case 10: return p >= 50 && p <= 809;
    case 11: return p >= 330 && p <= 809;
    case 18: return p < 30;
    case 26: return p >= 130;
    case 27: case 116: return p >= 620;
    case 60: return g_eventFlags[18] != 1;
    case 71: case 72: case 73: return p < 670 || p > 739;
    case 74: case 75: case 98: return p < 670;
    case 76: return p < 50;
    case 77: return p >= 120;
    case 85: return p < 450;
    case 92: return p == 580;
    case 97: return p < 660;
    case 99: return g_eventFlags[37] != 1;
    case 102: return p < 700;
    case 103: return p == 720;
    case 104: case 105: case 106: case 117: case 118: case 119: case 124: case 125: case 126:
      return p >= 740;
    default: break;
  }
  if (number >= 109 && number <= 115) return p >= 810;
  if (number >= 120 && number <= 123) return p >= 750;
  return true;
}

// ---- The tables ----

constexpr FieldObjectNameRow N(const char* name, FieldObjectMaker make,
                               FieldObjectFilter filter = nullptr) {
  return {name, filter, make};
}

constexpr FieldObjectNameRow kNames[] = {
    N("dmmrbt1", MakeVillagerPicture<1, 0>),
    N("dmmrbt10", MakeVillagerPicture<10, 16>),
    N("dmmrbt11", MakeVillagerPicture<11, 16>),
    N("dmmrbt12", MakeVillagerPicture<12, 16>),
    N("dmmrbt13", MakeVillagerPicture<13, 16>),
    N("dmmrbt14", MakeVillagerPicture<14, 16>),
    N("dmmrbt15", MakeVillagerPicture<15, 0>),
    N("dmmrbt16", MakeVillagerPicture<16, 0>),
    N("dmmrbt17", MakeVillagerPicture<17, 16>),
    N("dmmrbt18", MakeVillagerPicture<18, 16>),
    N("dmmrbt2", MakeVillagerPicture<2, 16>),
    N("dmmrbt3", MakeVillagerPicture<3, 16>),
    N("dmmrbt4", MakeVillagerPicture<4, 0>),
    N("dmmrbt5", MakeVillagerPicture<5, 0>),
    N("dmmrbt6", MakeVillagerPicture<6, 16>),
    N("dmmrbt7", MakeVillagerPicture<7, 0>),
    N("dmmrbt8", MakeVillagerPicture<8, 16>),
    N("dmmrbt9", MakeVillagerPicture<9, 16>),
    N("ending", nullptr),    // C_ending
    N("gameover", MakeGameover),
    N("maomv1", nullptr),    // the cut-scene actors (C_moveKodogu)
    N("maomv2", nullptr),
    N("maomv3", nullptr),
    N("maomv4", nullptr),
    N("maomv5", nullptr),
    N("maomv6", nullptr),
    N("maomv7", nullptr),
    N("minibr", nullptr),    // C_miniBoat
    N("namisei", MakeWaves),
    N("resmv1", MakeCutScenePicture<1>),
    N("resmv2", MakeCutScenePicture<2>),
    N("rzgame", nullptr),    // C_rizumuGame
    N("title", MakeTitle),
    N("umimv", MakeCutScenePicture<0>),
    N("vizov", nullptr),     // C_kikuo, its pause menu and gauge
    N("yuki", MakeSnow),
};

constexpr FieldObjectFamilyRow kFamilies[] = {
    {"mrbt", 7, VillagerPresent, MakeVillager},
    {"takara", 9, nullptr, nullptr},  // C_takara
    {"teki", 7, nullptr, nullptr},    // C_eSinboru, when not defeated and 0..416
};

static_assert(FirstUnsortedName(std::span<const FieldObjectNameRow>(kNames)) < 0,
              "the names stand in byte order, each once");

// At most one row fires for a name: no exact name has a family's length and prefix.
constexpr bool FamiliesApart() {
  for (const FieldObjectNameRow& row : kNames)
    for (const FieldObjectFamilyRow& family : kFamilies) {
      const std::string_view name = row.name;
      if (static_cast<int>(name.size()) == family.length && name.starts_with(family.prefix))
        return false;
    }
  return true;
}
static_assert(FamiliesApart());

}  // namespace

const FieldObjectNameRow* FindFieldObjectName(std::string_view name) {
  const auto* end = std::end(kNames);
  const auto* row = std::lower_bound(std::begin(kNames), end, name,
                                     [](const FieldObjectNameRow& r, std::string_view n) {
                                       return std::string_view(r.name) < n;
                                     });
  if (row == end || std::string_view(row->name) != name) return nullptr;
  return row;
}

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

const FieldObjectFamilyRow* FindFieldObjectFamily(std::string_view name, int* number) {
  for (const FieldObjectFamilyRow& family : kFamilies) {
    const std::string_view prefix = family.prefix;
    if (static_cast<int>(name.size()) != family.length || !name.starts_with(prefix)) continue;
    if (number != nullptr) *number = ReadFamilyNumber(name.substr(prefix.size(), 3));
    return &family;
  }
  return nullptr;
}

std::span<const FieldObjectNameRow> FieldObjectNameRows() { return kNames; }
std::span<const FieldObjectFamilyRow> FieldObjectFamilyRows() { return kFamilies; }
