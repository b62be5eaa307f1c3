// The villager types, the custom animations, the save-point numbers and the
// story windows of the villagers who come and go.
#include "actors/murabito_types.h"

#include <climits>
#include <iterator>

#include "core/event_flags.h"
#include "core/game_state.h"
#include "core/kind_table.h"

namespace {

using enum Sheet;

// Starts a row with only the type set; all other fields take the VillagerTypeRow defaults, and
// each builder call returns a changed copy. For example, R(3).W3(72).Box(12, 28, 12).Wander()
// gives type 3 the walk-3 layout from cell 72, half-sizes 12/28/12 and wandering, with everything
// else at its default.
constexpr VillagerTypeRow R(int type) {
  VillagerTypeRow r;
  r.type = type;
  return r;
}

// Blank cells and columns mean the defaults: villager sheet, box 12/32/12, no
// shift, ordinary talk (event 1), parameter 0, sets the talk target, stands
// still, animates at 20 ticks a cell.
constexpr VillagerTypeRow kTypes[] = {
    // The save point: examined, not talked to.
    R(0).C(EnemySmall, 455).Box(16, 24, 12).Event(EventOf(18)).NoTarget().Still().Prompt().BoxShadow(40, 34),
    R(1).W3(36).Wander(),
    R(2).W3(12).Wander(),
    R(3).W3(72).Box(12, 28, 12).Wander(),
    R(4).W3(60).Wander(),
    R(5).W3(24).Shift(16),
    R(6).W3(48).Shift(16),
    R(7).L2(394).Box(12, 28, 12).Shift(16).Event(EventOf(126)),
    R(8).W2(384).Box(12, 28, 12),
    R(9).W3(84).Shift(16).Event(EventOf(29)),
    R(10).L2(494).Box(12, 28, 12).Event(EventOf(26)).Ticks(40),
    R(11).L2(396).Box(12, 28, 12).Event(EventOf(25)).Ticks(30),
    R(12).W3(96),
    R(13).W3(24).Box(12, 32, 11),
    R(14).W3(36),
    R(15).C(Villager, 73, 76, 79, 82).Box(12, 28, 12).Rule(RuleMovedFrom40),
    R(16).W3(12),
    R(17).W3(504).Event(EventOf(32)),
    R(18).W2(496).Event(EventOf(30)).Ticks(40),
    R(19).W3(120).Wander(),
    R(20).W3(108).Shift(16),
    R(21).L2(420).Box(12, 28, 12).Shift(16).Event(EventOf(35)).Wander().Rule(RuleStandsAt90),
    R(22).W3(108).Wander(),
    R(23).W2(400).Box(12, 28, 12).Wander(),
    R(24).W2(408).Wander(),
    R(25).W2(408).Shift(16).Event(EventOf(30)),
    R(26).W2(408).Event(EventOf(30)),
    R(27).W3(132).Wander(),
    R(28).W2(400).Box(12, 28, 12),
    R(29).W3(132),
    R(30).L2(416).Event(EventOf(44)),
    R(31).Hidden(),  // shown only to the reveal form
    R(32).W2(408).Wander(),
    R(33).C(Villager, 427).Box(12, 36, 12).Shift(16).Ticks(10),
    R(34).W3(144).Wander(),
    R(35).W3(156).Box(12, 34, 12).Wander(),
    R(36).W3(144).Shift(16).Event(EventOf(8)).Param(4).NoTarget(),  // shopkeepers
    R(37).W3(156).Box(12, 34, 12).Shift(16).Event(EventOf(8)).Param(3).NoTarget(),
    R(38).W3(144).Shift(16),
    R(39).W3(156).Box(12, 34, 12).Shift(16),
    R(40).C(Villager, 427).Box(12, 36, 12).Shift(16).Ticks(10),
    R(41).C(Villager, 427).Box(12, 36, 12).Shift(16).Event(EventOf(4)).Param(3).NoTarget().Ticks(10),
    R(42).W3(168).Box(16, 36, 16),
    R(43).W3(180).Box(16, 36, 16).Wander(),
    R(44).W3(204).Box(16, 36, 16).Shift(16).Event(EventOf(4)).Param(4).NoTarget(),  // fee collector
    R(45).W3(192).Box(16, 36, 16).Shift(16).Event(EventOf(8)).Param(5).NoTarget(),
    R(46).W3(204).Box(16, 36, 16).Shift(16),
    R(47).W3(180).Box(16, 36, 16).Shift(16),
    R(48).W3(192).Box(16, 36, 16).Shift(16),
    R(49).W3(228).Box(12, 30, 12).Wander(),
    R(50).W3(240).Shift(16),
    R(51).W3(240).Event(EventOf(69)),
    R(52).L2(430).Box(12, 30, 12).Shift(16).Ticks(40),
    R(53).W3(252).Box(12, 30, 12).Wander(),
    R(54).W3(252).Box(12, 30, 12).Shift(16),
    R(55).W3(264).Box(12, 30, 12).Wander(),
    R(56).W3(228).Box(12, 30, 12).Shift(16),
    R(57).W3(264).Box(12, 30, 12).Shift(16),
    R(58).W3(276).Wander(),
    R(59).W3(288).Box(12, 34, 12).Wander(),
    R(60).W3(0),
    R(61).W3(324).Box(12, 38, 12).Shift(16).Event(EventOf(30)),
    R(62).W2(440).Shift(16).Event(EventOf(30)),
    R(63).W3(312).Box(12, 36, 12),
    R(64).W3(336).Box(12, 38, 12).Wander(),
    R(65).W3(312).Box(12, 36, 12).Wander(),
    R(66).W2(432).Wander(),
    R(67).W3(372).Box(12, 34, 12).Wander(),
    R(68).W3(360).Box(12, 34, 12).Shift(16),
    R(69).W3(372).Box(12, 34, 12).Shift(16),
    R(70).W3(360).Box(12, 34, 12).Wander(),
    R(71).W2(484).Box(12, 30, 12).Rule(RuleOlderFrom740),
    R(72).W2(484).Box(12, 30, 12).Wander(),
    R(73).W2(484).Box(12, 30, 12).Wander(),
    R(74).W2(484).Box(12, 30, 12),
    R(75).W2(484).Box(12, 30, 12),
    R(76).S(516).Box(12, 20, 12).Still().Prompt().BoxShadow(32, 8),
    R(77).C(MobEnemy, 44).Box(12, 34, 12),
    R(78).L2(424).Shift(16).Ticks(30),
    R(79).S(429).Box(12, 25, 12).Event(EventOf(52)),
    R(80).W3(180).Box(16, 36, 16).Event(EventOf(60)),
    R(81).W3(192).Box(16, 36, 16),
    R(82).S(483).Box(16, 36, 16).Shift(16).Event(EventOf(62)),
    R(83).C(Villager, 217, 220, 223, 226).Box(16, 26, 16).Shift(16).Event(EventOf(64)),
    R(84).W3(216).Box(16, 26, 16).Event(EventOf(65)),
    R(85).C(Panya, 277).Box(15, 36, 15).Shift(16),
    R(86).W3(300).Event(EventOf(70)),
    R(87).W3(12).Event(EventOf(76)),
    R(88).W3(12).Event(EventOf(78)),
    R(89).C(MobEnemy2, 44, 50, 47, 53).Box(12, 34, 12).Event(EventOf(79)),
    R(90).W3(336).Box(12, 38, 12),
    R(91).C(MobEnemy2, 546).Box(12, 20, 12).Event(EventOf(84)).Rule(RuleWalksFrom590),
    R(92).C(MobEnemy2, 546).Box(12, 20, 12).Event(EventOf(85)),
    R(93).W3(12).Event(EventOf(87)),
    R(94).C(MobEnemy2, 270, 276, 273, 279).Box(12, 30, 12).Event(EventOf(88)),
    R(95).C(MobEnemy2, 270, 276, 273, 279).Box(12, 30, 12).Event(EventOf(94)),
    R(96).W2(408).Shift(16).Event(EventOf(96)),
    R(97).W3(348).Box(12, 30, 12).Shift(16).Event(EventOf(99)),
    R(98).C(Panya, 277).Box(10, 36, 10),
    R(99).C(ObjectSmall, 253).Box(15, 8, 10).Event(EventOf(103)).Still().Prompt().BoxShadow(30, 20),
    R(100).S(492).Box(22, 20, 12),
    R(101).C(Villager, 520).Box(16, 16, 10).Event(EventOf(104)).Still().Prompt(),
    R(102).C(Panya, 263).Box(15, 36, 15).Event(EventOf(108)),
    R(103).C(Villager, 522),
    R(104).C(Villager, 457, 460, 457, 457).Box(16, 30, 16),
    R(105).C(Villager, 465, 468, 465, 465).Box(16, 35, 16),
    R(106).C(Villager, 473, 476, 473, 473),
    R(107).S(516).Box(12, 20, 12).Still().Prompt().BoxShadow(32, 8),
    R(108).S(493).Box(22, 20, 12),
    R(109).C(EnemyLarge, 17).Box(30, 50, 14).Shift(16).Event(EventOf(30)),
    R(110).C(Onna, 1, 129, 193, 65).Box(12, 30, 12).Event(EventOf(30)),
    R(111).C(Panya, 7, 135, 199, 71).Box(15, 36, 15).Event(EventOf(30)),
    R(112).C(MobEnemy2, 363, 369, 366, 372).Box(15, 26, 11).Event(EventOf(30)),
    R(113).C(MobEnemy2, 518, 524, 521, 527).Box(15, 30, 11).Event(EventOf(30)),
    R(114).C(Mazin, 1, 129, 193, 65).Box(23, 39, 23).Event(EventOf(122)),
    R(115).W3(84).Shift(-16).Event(EventOf(121)),
    R(116).C(MobEnemy2, 546).Box(12, 20, 10).Event(EventOf(123)),
    R(117).W3(360).Box(12, 34, 12).Wander(),
    R(118).C(Villager, 427).Box(12, 36, 12).Ticks(10),
    R(119).C(Villager, 427).Box(12, 36, 12).Ticks(10),
    R(120).C(Villager, 519).Shift(-16).Event(EventOf(128)).Still(),
    R(121).C(MobEnemy2, 245).Box(32, 56, 24).Shift(16).Event(EventOf(129)),
    R(122).W3(240).Event(EventOf(130)),
    R(123).W3(48).Event(EventOf(131)),
    R(124).W3(24),
    R(125).W3(12),
    R(126).W3(36),
};

// Compile-time check, keyed on the type field, that the table has a row for every type
// 0..kVillagerTypeCount-1; a missing row stops the build.
static_assert(CheckKindTable<kVillagerTypeCount>(std::span<const VillagerTypeRow>(kTypes),
                                                 [](const VillagerTypeRow& r) { return r.type; })
                  .Complete(),
              "one row for every villager type 0..126");
// Checks that row i holds type i, which is what lets VillagerTypeFor index kTypes by type with no
// search. A row moved or removed fails the build here, rather than handing one type another type's
// set-up.
static_assert([] {
  for (int i = 0; i < kVillagerTypeCount; ++i)
    if (kTypes[i].type != i) return false;
  return true;
}(), "the rows stand in type order, so a type is its own index");

// A type outside the table keeps the villager's own defaults: it wanders,
// shows the blank image and starts the ordinary talk, which has no lines for it.
constexpr VillagerTypeRow kUnknownType = R(-1).Wander();

// Builds a row that plays cells first..last of sheet. A ticks value of kOwnTicks defers to the
// villager's own rate, and mode takes an AnimationMode value such as AnimPingPong. The conditional
// fields stay at 0, so the row plays at any progress.
constexpr VillagerAnimationRow A(int type, Sheet sheet, int first, int last, int ticks, int mode) {
  VillagerAnimationRow r;
  r.type = type;
  r.sheet = sheet;
  r.first = first;
  r.last = last;
  r.ticks = ticks;
  r.mode = mode;
  return r;
}

// Adds a switch at progress from: type 15 plays cells 75..77 below 40 and 72..74 from 40 on, the
// same progress at which its type rule moves it.
constexpr VillagerAnimationRow Later(VillagerAnimationRow r, int from, int first, int last) {
  r.splitProgress = from;
  r.laterFirst = first;
  r.laterLast = last;
  return r;
}
// Type 83 runs at 3 ticks a cell below progress 370 and at its own rate from then on.
constexpr VillagerAnimationRow FastBelow(VillagerAnimationRow r, int progress) {
  r.fastTicksBelow = progress;
  return r;
}
// Type 91 animates only below progress 590; its type row carries RuleWalksFrom590, under which it
// takes a walk layout from that progress.
constexpr VillagerAnimationRow OnlyBelow(VillagerAnimationRow r, int progress) {
  r.activeBelow = progress;
  return r;
}
// Type 31 plays cells 517..518 only while the reveal form is on; this matches its Hidden type row
// and its reveal-only talk row.
constexpr VillagerAnimationRow OnlyRevealed(VillagerAnimationRow r) {
  r.revealOnly = 1;
  return r;
}
// Fills the two frame entries, so a type can alternate between cells that are not adjacent, as
// type 121 does with 245 and 562.
constexpr VillagerAnimationRow FrameList(VillagerAnimationRow r, int a, int b) {
  r.frames[0] = a;
  r.frames[1] = b;
  return r;
}

constexpr int kOwnTicks = 0;  // the villager's ticksPerCell

// Searched linearly by VillagerAnimationFor; the row order carries no meaning, because each type
// appears at most once. A type absent here, such as 1, gets null.
constexpr VillagerAnimationRow kAnimations[] = {
    Later(A(15, Villager, 75, 77, kOwnTicks, AnimPingPong), 40, 72, 74),
    OnlyRevealed(A(31, Villager, 517, 518, 20, AnimLoop)),
    A(33, Villager, 426, 428, kOwnTicks, AnimPingPong),
    A(40, Villager, 426, 428, kOwnTicks, AnimPingPong),
    A(41, Villager, 426, 428, kOwnTicks, AnimPingPong),
    A(77, MobEnemy, 44, 45, 10, AnimLoop),
    FastBelow(A(83, Villager, 216, 218, kOwnTicks, AnimPingPong), 370),
    A(85, Panya, 277, 278, 20, AnimLoop),
    A(89, MobEnemy2, 43, 45, 20, AnimPingPong),
    OnlyBelow(A(91, MobEnemy2, 546, 547, 10, AnimPingPong), 590),
    A(92, MobEnemy2, 546, 547, 10, AnimPingPong),
    A(94, MobEnemy2, 269, 271, 20, AnimPingPong),
    A(95, MobEnemy2, 269, 271, 20, AnimPingPong),
    A(98, Panya, 277, 278, 20, AnimLoop),
    A(102, Panya, 263, 264, 30, AnimLoop),
    A(103, Villager, 521, 523, 30, AnimPingPong),
    A(104, Villager, 456, 458, 20, AnimPingPong),
    A(105, Villager, 464, 466, 20, AnimPingPong),
    A(106, Villager, 472, 474, 20, AnimPingPong),
    A(110, Onna, 1, 1, 20, AnimOnce),
    A(111, Panya, 277, 278, 30, AnimLoop),
    A(112, MobEnemy2, 362, 364, 20, AnimPingPong),
    A(113, MobEnemy2, 523, 525, 20, AnimPingPong),
    A(114, Mazin, 0, 2, 20, AnimPingPong),
    A(118, Villager, 426, 428, kOwnTicks, AnimPingPong),
    A(119, Villager, 426, 428, kOwnTicks, AnimPingPong),
    FrameList(A(121, MobEnemy2, 0, 1, 30, AnimLoop), 245, 562),
};

// Checks that no type has two animation rows, so the first match VillagerAnimationFor finds is the
// only one.
static_assert(CheckKindTable<kVillagerTypeCount>(std::span<const VillagerAnimationRow>(kAnimations),
                                                 [](const VillagerAnimationRow& r) { return r.type; })
                  .Unique(),
              "a type has at most one custom animation");

// Pairs a map id with its save-point number; the numbers run 0..23 in table order.
struct SavePointRow {
  int mapId, number;
};

// Searched linearly by map id; each listed map id appears only once.
constexpr SavePointRow kSavePoints[] = {
    {1, 0},    {17, 1},   {25, 2},   {30, 3},   {43, 4},   {59, 5},   {67, 6},   {70, 7},
    {97, 8},   {111, 9},  {128, 10}, {142, 11}, {159, 12}, {182, 13}, {200, 14}, {202, 15},
    {235, 16}, {242, 17}, {270, 18}, {283, 19}, {291, 20}, {295, 21}, {333, 22}, {391, 23},
};

// Returned for a map absent from kSavePoints, such as map 18; it lies outside the 0..23 range of
// real numbers.
constexpr int kNoSavePoint = -999;

// A villager who comes and goes: there while the story progress is within
// first..last (or, away, while it is outside), or while an event flag is not 1.
struct VillagerPresenceRow {
  int type;
  // Inclusive story bounds, ignored when flag is 0 or more.
  int first, last;
  // Inverts the window: the villager is there while the progress is outside first..last.
  bool away = false;
  // -1 means no flag. Any value of 0 or more indexes g_eventFlags and decides presence by itself.
  int flag = -1;
};

// Open ends for windows: kStart..809 covers any progress up to 809, and 620..kEnd covers any
// progress from 620.
constexpr int kStart = INT_MIN, kEnd = INT_MAX;

// Present only inside the window; Within(92, 580, 580) is there at progress 580 alone.
constexpr VillagerPresenceRow Within(int type, int first, int last) { return {type, first, last}; }
// Absent only inside the window: types 71..73 are gone at 670..739 and back from 740, where their
// talk rows switch lines.
constexpr VillagerPresenceRow AwayWithin(int type, int first, int last) {
  return {type, first, last, true};
}
// The window spans every int, but VillagerPresent tests the flag first and returns at once, so
// presence follows the flag alone: absent when it is 1, present at 0 or any other value.
constexpr VillagerPresenceRow UnlessFlag(int type, int flag) { return {type, kStart, kEnd, false, flag}; }

// Types not listed here, such as 1, are always present.
constexpr VillagerPresenceRow kPresence[] = {
    Within(9, kStart, 809),    Within(10, 50, 809),       Within(11, 330, 809),
    Within(12, kStart, 809),   Within(13, kStart, 809),   Within(18, kStart, 29),
    Within(26, 130, kEnd),     Within(27, 620, kEnd),     UnlessFlag(60, kFlagBambooCut),
    AwayWithin(71, 670, 739),  AwayWithin(72, 670, 739),  AwayWithin(73, 670, 739),
    Within(74, kStart, 669),   Within(75, kStart, 669),   Within(76, kStart, 49),
    Within(77, 120, kEnd),     Within(85, kStart, 449),   Within(92, 580, 580),
    Within(97, kStart, 659),   Within(98, kStart, 669),   UnlessFlag(99, kFlagPhoneGot),
    Within(102, kStart, 699),  Within(103, 720, 720),     Within(104, 740, kEnd),
    Within(105, 740, kEnd),    Within(106, 740, kEnd),    Within(109, 810, kEnd),
    Within(110, 810, kEnd),    Within(111, 810, kEnd),    Within(112, 810, kEnd),
    Within(113, 810, kEnd),    Within(114, 810, kEnd),    Within(115, 810, kEnd),
    Within(116, 620, kEnd),    Within(117, 740, kEnd),    Within(118, 740, kEnd),
    Within(119, 740, kEnd),    Within(120, 750, kEnd),    Within(121, 750, kEnd),
    Within(122, 750, kEnd),    Within(123, 750, kEnd),    Within(124, 740, kEnd),
    Within(125, 740, kEnd),    Within(126, 740, kEnd),
};

// At most one row per type. VillagerPresent returns on the first row it finds, so a second row for
// a type would never be read.
static_assert(CheckKindTable<kVillagerTypeCount>(std::span<const VillagerPresenceRow>(kPresence),
                                                 [](const VillagerPresenceRow& r) { return r.type; })
                  .Unique(),
              "a villager type has at most one presence row");

}  // namespace

// Out-of-range types, negative ones included, get kUnknownType; for the rest, this bounds check
// and the type-order assertion make the direct index valid.
const VillagerTypeRow& VillagerTypeFor(int type) {
  if (type < 0 || type >= kVillagerTypeCount) return kUnknownType;
  return kTypes[type];
}

// The whole table in type order, with each row's index equal to its type.
std::span<const VillagerTypeRow> VillagerTypeRows() { return kTypes; }

// Linear scan for the type's row. It returns a pointer into the static table, which lives as long
// as the program, or null for a type without a custom animation.
const VillagerAnimationRow* VillagerAnimationFor(int type) {
  for (const VillagerAnimationRow& row : kAnimations)
    if (row.type == type) return &row;
  return nullptr;
}

// Linear scan by map id: map 17 gives 1, and a map not listed gives kNoSavePoint.
int SavePointNumberOf(int mapId) {
  for (const SavePointRow& row : kSavePoints)
    if (row.mapId == mapId) return row.number;
  return kNoSavePoint;
}

bool VillagerPresent(int type) {
  for (const VillagerPresenceRow& row : kPresence) {
    if (row.type != type) continue;
    // A flag row decides by the flag alone and ignores its window.
    if (row.flag >= 0) return g_eventFlags[row.flag] != 1;
    const bool within = g_storyProgress >= row.first && g_storyProgress <= row.last;
    // Presence is within XOR away. Type 71 at progress 700: within and away are both true, so it
    // is absent; at 740 within is false and it is present again. Type 9 is present at 809 and
    // absent at 810.
    return within != row.away;
  }
  // A type with no presence row is always in its room.
  return true;
}
