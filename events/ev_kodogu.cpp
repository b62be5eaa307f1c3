/*
 * Defines the props that scripted events use: each type's row gives its body box and shadow, its
 * sprite, how it is placed, the event it belongs to and optional story-progress gates. The
 * constructor reads the row once to size, draw and place the prop, using kFixedPlaces for fixed
 * ones. Each frame Update first finds the field player and removes the prop if there is none or
 * the player is gone. In play mode it only runs the row's looping animation. In event mode it runs
 * the type's script, but only during the row's event, which FindEvKodoguScript looks up from four
 * script families. FindType and FindEvKodoguScript each build a type-indexed array on first use.
 */
#include "events/ev_kodogu.h"

#include <array>
#include <climits>
#include <cmath>

#include "actors/kikuo.h"
#include "core/anim_window.h"
#include "core/assets.h"
#include "core/game_state.h"
#include "core/kind_table.h"
#include "core/scene.h"
#include "core/sheet_manifest.h"
#include "core/tile_box.h"

namespace {

// Half sizes and the shadow of a body; shadow kind 1 a circle, 2 a black box.
struct Body {
  // Half sizes of the box along x, y and z, copied to halfX, halfY and halfZ; halfY also sets how
  // far above the row floor a kOnRow prop stands.
  double hx, hy, hz;
  int shadowKind;
  double shadowW, shadowD;
};

// Shared bodies picked by index through K() and SetBodySize. Kind 1, for example, is a 12×30×12
// box with a circle shadow 12 wide and 6 deep; kinds 1 and 2 are the same.
constexpr Body kBodyKinds[7] = {
    {16, 50, 16, 1, 22, 11}, {12, 30, 12, 1, 12, 6}, {12, 30, 12, 1, 12, 6},
    {23, 39, 23, 1, 24, 12}, {15, 36, 15, 1, 12, 6}, {16, 26, 16, 1, 20, 10},
    {10, 30, 10, 1, 10, 5},
};

// kTypes is constexpr, so an index outside the seven kinds stops the build instead of reading past
// the array.
constexpr Body K(int kind) { return kBodyKinds[kind]; }
// C gives a circle shadow (kind 1) and Bx gives a black-box shadow (kind 2); the arguments are the
// half sizes followed by the shadow's width and depth.
constexpr Body C(double hx, double hy, double hz, double w, double d) { return {hx, hy, hz, 1, w, d}; }
constexpr Body Bx(double hx, double hy, double hz, double w, double d) { return {hx, hy, hz, 2, w, d}; }

// The constructor uses this field as follows: kOnRow stands the prop on the floor of its row,
// kBelowRow does the same 16 pixels lower, kFixed takes the position from kFixedPlaces, and kSpawn
// keeps the spawn position.
enum Place { kOnRow, kSpawn, kFixed, kBelowRow };
// The constructor only tests cell >= 0, so kBlank and kNoSprite both give g_blankImage there.
// kNoKey is INT_MIN and means no fixed depth key.
enum { kBlank = -1, kNoSprite = -2, kNoKey = INT_MIN };

// Used only in play mode, where Update hands the sheet, the cell range first to last, ticks and
// mode to AnimateOnSheet.
struct PlayAnimation {
  Sheet sheet;
  int first, last, ticks, mode;  // ticks 0: none
};

// One row per prop type; the fields with defaults can be left off, so most rows give only the
// first seven.
struct TypeRow {
  int type;
  EventId eventId;
  Body body;
  Sheet sheet;
  int cell;              // kBlank: the blank image
  bool shadow;
  Place place;
  // Setting it also sets keepDepthKeys and clears castsShadow, whatever the shadow column says.
  int fixedKey = kNoKey; // fixed depth key from construction
  // Copied to depthBias; type 1 uses -50.
  int bias = 0;
  int exactProgress = -1;  // the script runs only at this story progress
  int showFrom = -1;       // visible only from this story progress on, else blank
  // A ticks value of 0 means the prop stays still in play mode.
  PlayAnimation play = {Sheet::MobEnemy, 0, 0, 0, 0};
};

constexpr Sheet kSm = Sheet::EnemySmall, kLg = Sheet::EnemyLarge, kHg = Sheet::EnemyHuge,
                kMb = Sheet::MobEnemy, kMb2 = Sheet::MobEnemy2, kVl = Sheet::Villager,
                kIt = Sheet::ObjectSmall, kRud = Sheet::Vizov, kOnna = Sheet::Onna,
                kMazin = Sheet::Mazin, kPanya = Sheet::Panya;
// Values for the shadow column of kTypes.
constexpr bool kOn = true, kOff = false;

// The optional columns come in this order: fixedKey, bias, exactProgress, showFrom, play. For
// example, type 10's trailing {kNoKey, 0, -1, 70} means no key, no bias and no progress gate for
// its script, but it is built blank and without a shadow before story progress 70. Type 13's 90 in
// the third optional column lets its script run only at progress 90.
constexpr TypeRow kTypes[] = {
    {0, EventOf(28), C(16, 16, 12, 16, 12), kSm, 161, kOn, kOnRow},
    {1, EventOf(28), C(16, 16, 12, 0, 0), kSm, 142, kOn, kFixed, kNoKey, -50},
    {2, EventOf(29), K(0), kSm, kBlank, kOff, kOnRow},
    {3, EventOf(29), Bx(16, 16, 16, 128, 72), kSm, kBlank, kOff, kSpawn},
    {4, EventOf(29), C(8, 32, 8, 10, 5), kSm, kBlank, kOff, kSpawn},
    {5, EventOf(31), K(0), kLg, 83, kOn, kOnRow},
    {6, EventOf(31), K(1), kMb2, 272, kOn, kOnRow},
    {7, EventOf(31), C(12, 30, 12, 14, 7), kMb2, 321, kOn, kOnRow},
    {8, EventOf(31), C(16, 32, 12, 18, 9), kMb2, 352, kOn, kOnRow},
    {9, EventOf(31), K(5), kMb2, 363, kOn, kOnRow},
    {10, EventOf(34), Bx(128, 80, 64, 256, 136), kHg, 0, kOn, kFixed, kNoKey, 0, -1, 70},
    {11, EventOf(34), K(0), kSm, kBlank, kOff, kOnRow},
    {12, EventOf(34), C(16, 16, 16, 0, 0), kSm, kBlank, kOff, kFixed},
    {13, EventOf(35), C(40, 40, 40, 40, 20), kSm, kBlank, kOff, kOnRow, kNoKey, 0, 90},
    {14, EventOf(37), C(10, 28, 10, 12, 6), kMb, 15, kOn, kOnRow},
    {15, EventOf(37), C(16, 32, 16, 12, 6), kSm, kBlank, kOff, kOnRow},
    {16, EventOf(38), C(10, 34, 10, 16, 8), kSm, kBlank, kOff, kOnRow},
    {17, EventOf(38), C(12, 34, 12, 14, 7), kSm, kBlank, kOff, kOnRow},
    {18, EventOf(38), C(16, 16, 16, 0, 0), kSm, kBlank, kOff, kSpawn},
    {19, EventOf(39), K(1), kSm, kBlank, kOff, kSpawn},
    {20, EventOf(41), C(18, 24, 18, 20, 10), kMb, 61, kOn, kOnRow},
    {21, EventOf(41), C(16, 38, 16, 16, 8), kSm, kBlank, kOff, kOnRow},
    {22, EventOf(42), C(20, 16, 15, 20, 10), kSm, kBlank, kOff, kSpawn},
    {23, EventOf(45), K(1), kOnna, 129, kOn, kOnRow, kNoKey, 0, -1, 210},
    {24, EventOf(46), C(18, 32, 18, 18, 9), kSm, kBlank, kOff, kSpawn},
    {25, EventOf(48), C(40, 40, 40, 48, 24), kSm, kBlank, kOff, kSpawn},
    {26, EventOf(48), C(16, 32, 16, 16, 8), kSm, kBlank, kOff, kSpawn},
    {27, EventOf(48), K(1), kSm, kBlank, kOff, kOnRow},
    {28, EventOf(48), C(16, 16, 16, 0, 0), kSm, kBlank, kOff, kSpawn},
    {49, EventOf(48), C(16, 16, 16, 0, 0), kSm, kBlank, kOff, kSpawn},
    {50, EventOf(49), C(12, 32, 12, 14, 7), kMb, 169, kOn, kOnRow},
    {51, EventOf(49), C(12, 32, 12, 14, 7), kMb, 183, kOn, kOnRow},
    {52, EventOf(50), C(12, 32, 12, 14, 7), kMb, 169, kOn, kOnRow},
    {53, EventOf(50), C(12, 32, 12, 14, 7), kMb, 183, kOn, kOnRow},
    {54, EventOf(14), C(12, 32, 12, 14, 7), kSm, kBlank, kOff, kOnRow},
    {55, EventOf(14), C(12, 32, 12, 14, 7), kSm, kBlank, kOff, kOnRow},
    {56, EventOf(14), K(1), kSm, kBlank, kOff, kOnRow},
    {57, EventOf(55), K(3), kSm, kBlank, kOff, kOnRow},
    {58, EventOf(55), K(1), kSm, kBlank, kOff, kOnRow},
    {59, EventOf(56), C(12, 32, 12, 14, 7), kMb, 172, kOn, kOnRow},
    {60, EventOf(56), C(12, 32, 12, 14, 7), kMb, 180, kOn, kOnRow},
    {61, EventOf(56), C(16, 42, 16, 28, 14), kSm, kBlank, kOff, kOnRow},
    {62, EventOf(56), K(3), kSm, kBlank, kOff, kOnRow},
    {63, EventOf(56), K(1), kSm, kBlank, kOff, kOnRow},
    {64, EventOf(57), K(3), kSm, kBlank, kOff, kOnRow},
    {65, EventOf(57), K(1), kSm, kBlank, kOff, kOnRow},
    // The four tortoises animate in play mode.
    {66, EventOf(63), C(16, 16, 12, 20, 10), kMb, 345, kOn, kOnRow, kNoKey, 0, -1, -1, {kMb, 345, 346, 5, AnimLoop}},
    {67, EventOf(63), C(16, 16, 12, 20, 10), kMb, 354, kOn, kOnRow, kNoKey, 0, -1, -1, {kMb, 354, 355, 5, AnimLoop}},
    {68, EventOf(63), C(16, 16, 12, 20, 10), kMb, 361, kOn, kOnRow, kNoKey, 0, -1, -1, {kMb, 361, 362, 5, AnimLoop}},
    {69, EventOf(63), C(16, 16, 12, 20, 10), kMb, 374, kOn, kOnRow, kNoKey, 0, -1, -1, {kMb, 374, 375, 5, AnimLoop}},
    {70, EventOf(66), C(16, 16, 16, 16, 0), kIt, 258, kOn, kOnRow},
    {71, EventOf(66), C(32, 45, 24, 32, 16), kSm, kBlank, kOff, kOnRow},
    {72, EventOf(66), K(0), kSm, kBlank, kOff, kOnRow},
    {73, EventOf(66), K(3), kSm, kBlank, kOff, kOnRow},
    {74, EventOf(66), K(1), kSm, kBlank, kOff, kOnRow},
    {75, EventOf(66), C(16, 16, 16, 0, 0), kSm, kBlank, kOff, kSpawn, 2003},
    {76, EventOf(66), C(16, 32, 16, 16, 8), kSm, kBlank, kOff, kSpawn},
    // No sprite of their own until their event's first frame: blank, shadow kept.
    {77, EventOf(68), K(3), kSm, kNoSprite, kOn, kOnRow},
    {78, EventOf(68), K(1), kSm, kNoSprite, kOn, kOnRow},
    {79, EventOf(73), C(16, 16, 16, 0, 0), kSm, kBlank, kOff, kSpawn},
    {80, EventOf(74), C(16, 20, 16, 20, 10), kMb2, 536, kOn, kOnRow},
    {81, EventOf(75), C(20, 38, 20, 28, 10), kLg, 52, kOn, kOnRow},
    {82, EventOf(75), K(6), kSm, kBlank, kOff, kOnRow},
    {83, EventOf(75), K(3), kSm, kBlank, kOff, kOnRow},
    {84, EventOf(75), K(1), kSm, kBlank, kOff, kOnRow},
    {85, EventOf(75), K(4), kSm, kBlank, kOff, kOnRow},
    {86, EventOf(75), C(16, 16, 16, 16, 0), kSm, kBlank, kOff, kSpawn},
    {87, EventOf(76), K(3), kSm, kBlank, kOff, kOnRow, kNoKey, 0, 480},
    {88, EventOf(76), K(1), kSm, kBlank, kOff, kOnRow, kNoKey, 0, 480},
    {89, EventOf(76), K(4), kSm, kBlank, kOff, kOnRow, kNoKey, 0, 480},
    {90, EventOf(81), C(16, 25, 12, 18, 9), kMb2, 79, kOn, kOnRow},
    {91, EventOf(86), K(3), kSm, kBlank, kOff, kOnRow},
    {92, EventOf(86), K(1), kSm, kBlank, kOff, kOnRow},
    {93, EventOf(86), K(4), kSm, kBlank, kOff, kOnRow},
    {94, EventOf(86), C(16, 25, 12, 18, 9), kMb2, 82, kOn, kOnRow, kNoKey, 0, -1, -1, {kMb2, 81, 83, 3, AnimLoop}},
    {95, EventOf(95), K(3), kSm, kBlank, kOff, kOnRow},
    {96, EventOf(95), K(1), kSm, kBlank, kOff, kOnRow},
    {97, EventOf(95), K(4), kSm, kBlank, kOff, kOnRow},
    {98, EventOf(95), K(5), kMb2, 369, kOn, kOnRow},
    {99, EventOf(95), C(16, 16, 16, 16, 0), kSm, kBlank, kOff, kSpawn},
    {100, EventOf(95), C(16, 32, 16, 40, 0), kMb2, 552, kOn, kSpawn},
    {101, EventOf(95), C(16, 16, 16, 0, 0), kSm, kBlank, kOff, kSpawn, 2003},
    {102, EventOf(97), C(14, 32, 14, 18, 9), kSm, kBlank, kOff, kSpawn},
    {103, EventOf(98), C(16, 30, 16, 16, 8), kVl, 349, kOn, kOnRow},
    {104, EventOf(98), C(16, 30, 16, 16, 8), kVl, 485, kOn, kOnRow},
    {105, EventOf(100), K(3), kMazin, 1, kOn, kOnRow},
    {106, EventOf(100), K(1), kRud, 1, kOn, kOnRow},
    {107, EventOf(100), C(16, 34, 16, 16, 8), kVl, 485, kOn, kOnRow},
    {108, EventOf(105), K(1), kRud, 115, kOn, kOnRow},
    {109, EventOf(109), K(1), kSm, kBlank, kOff, kOnRow},
    {110, EventOf(109), K(3), kSm, kBlank, kOff, kSpawn},
    {111, EventOf(109), K(4), kSm, kBlank, kOff, kSpawn},
    {112, EventOf(110), C(16, 30, 16, 16, 8), kSm, kBlank, kOff, kOnRow},
    {113, EventOf(111), K(3), kSm, kBlank, kOff, kOnRow},
    {114, EventOf(111), K(1), kSm, kBlank, kOff, kOnRow},
    {115, EventOf(111), K(4), kSm, kBlank, kOff, kOnRow},
    {116, EventOf(111), C(24, 50, 24, 32, 16), kSm, kBlank, kOff, kSpawn},
    {117, EventOf(111), C(16, 16, 16, 16, 0), kSm, kBlank, kOff, kSpawn},
    {118, EventOf(111), C(16, 60, 16, 48, 24), kSm, kBlank, kOff, kSpawn},
    {119, EventOf(111), C(16, 30, 16, 16, 8), kSm, kBlank, kOff, kOnRow},
    {120, EventOf(112), C(16, 16, 16, 0, 0), kSm, kBlank, kOff, kSpawn, 110},
    {121, EventOf(113), K(3), kSm, kBlank, kOff, kOnRow},
    {122, EventOf(113), K(1), kSm, kBlank, kOff, kOnRow},
    {123, EventOf(113), K(4), kSm, kBlank, kOff, kOnRow},
    {124, EventOf(113), C(16, 30, 16, 16, 8), kSm, kBlank, kOff, kOnRow},
    {125, EventOf(113), C(16, 35, 16, 16, 8), kSm, kBlank, kOff, kOnRow},
    {126, EventOf(113), C(16, 30, 16, 12, 6), kSm, kBlank, kOff, kOnRow},
    {127, EventOf(116), K(3), kSm, kBlank, kOff, kOnRow},
    {128, EventOf(116), K(1), kSm, kBlank, kOff, kOnRow},
    {129, EventOf(116), K(4), kSm, kBlank, kOff, kOnRow},
    {130, EventOf(116), K(5), kMb2, 363, kOn, kOnRow},
    {131, EventOf(117), K(3), kSm, kBlank, kOff, kOnRow},
    {132, EventOf(117), K(1), kSm, kBlank, kOff, kOnRow},
    {133, EventOf(117), C(16, 42, 16, 28, 14), kMb, 265, kOn, kOnRow},
    {134, EventOf(118), K(2), kSm, kBlank, kOff, kOnRow},
    {135, EventOf(118), K(6), kMb2, 389, kOn, kOnRow},
    {136, EventOf(119), K(3), kSm, kBlank, kOff, kOnRow},
    {137, EventOf(119), K(2), kSm, kBlank, kOff, kOnRow},
    {138, EventOf(119), K(4), kSm, kBlank, kOff, kOnRow},
    {139, EventOf(119), K(0), kLg, 46, kOff, kBelowRow},
    {140, EventOf(120), K(2), kSm, kBlank, kOff, kOnRow},
    {141, EventOf(121), C(12, 32, 12, 12, 6), kSm, kBlank, kOff, kOnRow},
};

// Types 29 to 48 are not used; every other type below the limit has its row
// (a new prop takes the next type and raises the limit).
constexpr bool EveryUsedTypeHasARow() {
  // For each type below the limit, having a row must match being outside 29 to 48. A row added for
  // type 30, or the row for type 50 removed, makes this false.
  for (int type = 0; type < kEvKodoguTypeLimit; ++type) {
    bool found = false;
    for (const TypeRow& r : kTypes) found = found || r.type == type;
    if (found != (type < 29 || type > 48)) return false;
  }
  return true;
}
static_assert(EveryUsedTypeHasARow(), "an event prop type below the limit has no row");
static_assert(CheckKindTable<kEvKodoguTypeLimit>(std::span<const TypeRow>(kTypes),
                                                 [](const TypeRow& r) { return r.type; })
                  .Unique());

// The row of a type; null for a type that does not exist.
const TypeRow* FindType(int type) {
  // Built once, on the first call. Types without a row stay null because built{} starts every slot
  // as nullptr.
  static const std::array<const TypeRow*, kEvKodoguTypeLimit> index = [] {
    std::array<const TypeRow*, kEvKodoguTypeLimit> built{};
    // The slot is set from the row's type with no range test, and a second row for the same type
    // would replace the first.
    for (const TypeRow& r : kTypes) built[static_cast<size_t>(r.type)] = &r;
    return built;
  }();
  // Negative or too-large types are turned away before indexing, so FindType(-1) and
  // FindType(kEvKodoguTypeLimit) both give null.
  if (type < 0 || type >= kEvKodoguTypeLimit) return nullptr;
  return index[static_cast<size_t>(type)];
}

// The actors whose constructor puts them at a place of their own.
struct FixedPlace {
  // A kFixed prop is matched on type and variant. If no pair matches, it keeps its spawn position.
  int type, variant;
  double x, y, z;
};
// The y values here are final, because kFixed skips the row-floor step. Type 12's variant 4, for
// example, stands at z 1152, halfway between variants 0 and 1.
constexpr FixedPlace kFixedPlaces[] = {
    {1, 0, 860, 68, 228},
    {10, 0, 256, 64, 780},
    // The six small ones of the giant's scene stand in two rows of three.
    {12, 0, 113, -424, 1202}, {12, 1, 113, -424, 1102}, {12, 2, 399, -424, 1202},
    {12, 3, 399, -424, 1102}, {12, 4, 113, -424, 1152}, {12, 5, 399, -424, 1152},
};

}  // namespace

// A type counts only if it has a row in kTypes, so 29 to 48 and anything out of range do not.
bool IsEvKodoguType(int type) { return FindType(type) != nullptr; }

// An unknown type gives kNoEvent instead of failing.
EventId EvKodoguEventId(int type) {
  const TypeRow* r = FindType(type);
  return r ? r->eventId : kNoEvent;
}

EvKodoguScript FindEvKodoguScript(int type) {
  // Each family returns rows of type and run, and rows outside the range are skipped. A later
  // family's row for a type replaces an earlier one, and types with no script row stay null.
  static const std::array<EvKodoguScript, kEvKodoguTypeLimit> index = [] {
    std::array<EvKodoguScript, kEvKodoguTypeLimit> built{};
    for (auto family : {EvKodoguScripts28To48, EvKodoguScripts49To75, EvKodoguScripts76To100,
                        EvKodoguScripts105To121})
      for (const EvKodoguScriptRow& row : family())
        if (row.type >= 0 && row.type < kEvKodoguTypeLimit)
          built[static_cast<size_t>(row.type)] = row.run;
    return built;
  }();
  // A script row for a type with no kTypes row, such as 30, is never returned.
  if (!IsEvKodoguType(type)) return nullptr;
  return index[static_cast<size_t>(type)];
}

C_evKodogu* SpawnEvKodogu(int type, int variant, double x, double y, double z) {
  // Unknown types are refused before anything is allocated, so the constructor's no-row path is
  // reached only by constructing directly.
  if (!IsEvKodoguType(type)) return nullptr;
  return SpawnObject(new C_evKodogu(type, variant, x, y, z), ListEnd::Front);
}

C_evKodogu::C_evKodogu(int type, int v, double px, double py, double pz) : variant(v) {
  x = px;
  y = py;
  z = pz;
  // A 16-pixel half cube is used until the row is known, and it stays for an unknown type.
  halfX = halfY = halfZ = 16;
  name = "evKodogu";
  modeEnabled[ModeEvent] = 1;
  ClearHitBoxes();
  const TypeRow* r = FindType(type);
  // actorType is left unset on this path.
  if (r == nullptr) {  // no such actor: it goes at once and never runs a script
    lifeState = 2;
    image = g_blankImage;
    castsShadow = 0;
    return;
  }
  actorType = type;

  halfX = r->body.hx;
  halfY = r->body.hy;
  halfZ = r->body.hz;
  shadowKind = r->body.shadowKind;
  shadowSize = r->body.shadowW;
  shadowDepth = r->body.shadowD;
  // Negative cells, kBlank and kNoSprite alike, show the blank image.
  image = r->cell >= 0 ? SheetCell(r->sheet, r->cell) : g_blankImage;
  castsShadow = r->shadow ? 1 : 0;
  // Checked only here, at construction. Type 23 built at progress 150 stays blank and without a
  // shadow even after progress reaches 210, until the prop is built again.
  if (r->showFrom >= 0 && g_storyProgress < r->showFrom) {
    image = g_blankImage;
    castsShadow = 0;
  }
  // The loop does not stop at the first match, so a later matching pair would win.
  if (r->place == kFixed)
    for (const FixedPlace& f : kFixedPlaces)
      if (f.type == type && f.variant == variant) {
        x = f.x;
        y = f.y;
        z = f.z;
      }
  // halfY has already been set from the row, so the prop's bottom edge lands on the floor: with
  // halfY 30 and a floor of 200, y becomes 170.
  if (r->place == kOnRow) y = RowFloor(y) - halfY;
  if (r->place == kBelowRow) y = RowFloor(y) + 16 - halfY;
  // This runs after the shadow and showFrom steps, so a fixed key always turns the shadow off.
  if (r->fixedKey != kNoKey) {
    depthKey = r->fixedKey;
    keepDepthKeys = 1;
    castsShadow = 0;
  }
  depthBias = r->bias;
}

// Out-of-range kinds are ignored. The shadow is always a circle with a depth of half its width,
// which gives the same values as each kind's own shadowD, since every kind's depth is half its
// width.
void C_evKodogu::SetBodySize(int kind) {
  if (kind < 0 || kind >= static_cast<int>(std::size(kBodyKinds))) return;
  const Body& b = kBodyKinds[kind];
  halfX = b.hx;
  halfY = b.hy;
  halfZ = b.hz;
  shadowKind = 1;
  shadowSize = b.shadowW;
  shadowDepth = b.shadowW / 2;
}

// Like the other removal paths in this file, this only sets lifeState to 2.
void C_evKodogu::Remove() { lifeState = 2; }

// This dereferences the handle without checking it, so call it only after Update has found the
// player and seen that it is still alive this frame.
C_kikuo& C_evKodogu::Player() const { return *player.Get(); }

void C_evKodogu::Update() {
  // The field player is looked up only once, and later frames use the stored handle.
  if (!playerFound) {
    // If the field player is missing or is not a C_kikuo, the cast gives null and the prop removes
    // itself.
    auto* found = dynamic_cast<C_kikuo*>(g_fieldPlayer.Get());
    if (found == nullptr) {  // a map without a player: nothing to play for
      lifeState = 2;
      return;
    }
    player.Set(found);
    playerFound = 1;
  }
  const C_kikuo* p = player.Get();
  // The prop goes away with the player, here when the handle is empty or its lifeState is 2 or
  // more.
  if (p == nullptr || p->lifeState >= 2) {
    lifeState = 2;
    return;
  }
  const TypeRow* r = FindType(actorType);
  if (r == nullptr) return;
  // Scripts never run in play mode; only the row's animation does, and rows with ticks 0 do
  // nothing at all.
  if (g_updateMode == ModePlay) {
    if (r->play.ticks == 0) return;
    AnimateOnSheet(*this, r->play.sheet, r->play.first, r->play.last, r->play.ticks, r->play.mode);
    return;
  }
  if (g_updateMode != ModeEvent) return;
  if (g_eventId != r->eventId) return;
  // The script runs only during its row's event, and only at the exact story progress if the row
  // sets one.
  if (r->exactProgress >= 0 && g_storyProgress != r->exactProgress) return;
  EvKodoguScript script = FindEvKodoguScript(actorType);
  if (script == nullptr) return;
  // While a script stays at step 0, frameCounter and toggle are cleared every frame before it
  // runs, so its counting starts only once it moves past step 0.
  if (eventStep == 0) {
    frameCounter = 0;
    toggle = 0;
  }
  script(*this);
}
