// The ordinary talk: what each villager type says, by story progress, the
// controlled member and a few flags. The first row of a type whose conditions
// hold gives its lines.
#include <climits>
#include <iterator>

#include "actors/murabito.h"
#include "actors/murabito_scripts.h"
#include "core/event_flags.h"
#include "core/game_state.h"
#include "ui/efect_decorations.h"

namespace {

// Marks a member or reveal condition as unchecked: when the row field equals this, Holds accepts
// any value of g_controlledMember or g_revealMode.
constexpr int kAny = -1;
// Used as the second field of a VillagerLine, after the key; the rows of types 42, 58 and 63 set
// it on their last line only.
constexpr int kLower = 1;  // the lower window

// One set of conditions for one villager type. Every condition field defaults to letting all
// values through, so a row made by T alone matches its type whatever the member, reveal mode or
// quiz flag, for any non-negative progress.
struct TalkRow {
  int type;
  // The defaults are 0..INT_MAX, so a T-only row needs a progress of 0 or more; Below moves the
  // lower end to INT_MIN.
  int storyMin = 0, storyMax = INT_MAX;  // inclusive
  int member = kAny;                     // the controlled member it needs
  int reveal = kAny;                     // g_revealMode it needs
  // Bounds on g_eventFlags[kFlagQuizProgress]; the defaults span every int value, so only rows
  // built with Flag22 actually test the flag.
  int flag22Min = INT_MIN, flag22Max = INT_MAX;
  // The {} initialiser leaves the unused entries with a null key, which QueueVillagerTalk skips; T
  // fills the array from index 0, so at most five lines fit in a row.
  VillagerLine lines[5] = {};            // up to the first null key
};

// Starts a row with only the type set; every other field keeps its TalkRow default. The lines are
// copied in the order given, which is the order they are queued in.
constexpr TalkRow T(int type, std::initializer_list<VillagerLine> lines) {
  TalkRow r{type};
  int i = 0;
  for (const VillagerLine& l : lines) r.lines[i++] = l;
  return r;
}
// Sets both story bounds; with max left out the row holds from min onward, so Story(T(1, ...),
// 810) matches any progress of 810 or more.
constexpr TalkRow Story(TalkRow r, int min, int max = INT_MAX) {
  r.storyMin = min;
  r.storyMax = max;
  return r;
}
// Holds for every progress below limit: Below(..., 810) gives storyMin INT_MIN and storyMax 809,
// so a Below/Story pair with the same limit splits the progress with no gap or overlap.
constexpr TalkRow Below(TalkRow r, int limit) { return Story(r, INT_MIN, limit - 1); }
// Restricts the row to one value of g_controlledMember; type 42 has only Member rows, so it queues
// nothing for any member value other than 0 to 3.
constexpr TalkRow Member(TalkRow r, int member) {
  r.member = member;
  return r;
}
// Restricts the row to one exact value of g_revealMode.
constexpr TalkRow Reveal(TalkRow r, int on) {
  r.reveal = on;
  return r;
}
// Bounds the quiz-progress flag; with max left out, Flag22(r, 1) holds for any flag value of 1 or
// more.
constexpr TalkRow Flag22(TalkRow r, int min, int max = INT_MAX) {
  r.flag22Min = min;
  r.flag22Max = max;
  return r;
}

// Scanned front to back, so where a type has several rows their order decides: a narrower row must
// come before a wider one that also matches. Type 31's Reveal row stands first; if the two were
// swapped, the plain row would match every time. Type 63 at progress 400 with the quiz flag at 2
// takes the Flag22 row, and with the flag at 0 it falls through to the next Below row.
constexpr TalkRow kTalk[] = {
    Below(T(1, {{"HIT000000"}}), 810), Story(T(1, {{"HIT000003"}}), 810),
    T(2, {{"HIT000100"}}),
    Below(T(3, {{"HIT000200"}}), 810), Story(T(3, {{"HIT000201"}}), 810),
    Below(T(4, {{"HIT000300"}}), 810), Story(T(4, {{"HIT000301"}}), 810),
    Below(T(5, {{"HIT000400"}, {"HIT000401"}}), 810), Story(T(5, {{"HIT000402"}}), 810),
    Below(T(6, {{"HIT000500"}}), 810), Story(T(6, {{"HIT000501"}}), 810),
    Below(T(8, {{"HIT000900"}}), 60),
    Story(T(8, {{"HIT000901"}}), 60, 119),
    Story(T(8, {{"HIT000902"}}), 120, 219),
    Story(T(8, {{"HIT000903"}, {"HIT000904"}}), 220, 309),
    Story(T(8, {{"HIT000902"}}), 310, 809),
    Story(T(8, {{"HIT000905"}}), 810),
    T(12, {{"HIT001700"}, {"HIT001701"}, {"HIT001702"}}),
    Below(T(13, {{"HIT001300"}}), 30), Story(T(13, {{"HIT001301"}}), 30),
    Below(T(14, {{"HIT001600"}}), 30), Story(T(14, {{"HIT001601"}}), 30, 809),
    Story(T(14, {{"HIT001602"}}), 810),
    Below(T(15, {{"HIT001500"}}), 30), Story(T(15, {{"HIT001501"}}), 30, 809),
    Story(T(15, {{"HIT001502"}}), 810),
    Below(T(16, {{"HIT001400"}}), 30), Story(T(16, {{"HIT001401"}}), 30),
    T(19, {{"HIT010000"}}),
    T(20, {{"HIT010100"}}),
    T(22, {{"HIT010400"}}),
    T(23, {{"HIT020700"}}),
    T(24, {{"HIT020800"}}),
    T(27, {{"HIT021200"}}),
    T(28, {{"HIT020200"}}),
    T(29, {{"HIT020400"}}),
    Reveal(T(31, {{"HIT020901"}}), 1), T(31, {{"HIT020900"}}),  // heard only by the reveal form
    T(32, {{"HIT020600"}}),
    T(33, {{"HIT030300"}}),
    T(34, {{"HIT030400"}}),
    T(35, {{"HIT030500"}}),
    T(38, {{"HIT030600"}}),
    T(39, {{"HIT030700"}}),
    T(40, {{"HIT030800"}}),
    Member(T(42, {{"HIT040000"}, {"HIT040002"}, {"HIT040004", kLower}}), 1),
    Member(T(42, {{"HIT040000"}, {"HIT040001"}, {"HIT040003"}}), 0),
    Member(T(42, {{"HIT040000"}, {"HIT040001"}, {"HIT040005"}}), 2),
    Member(T(42, {{"HIT040000"}, {"HIT040001"}, {"HIT040006"}}), 3),
    T(43, {{"HIT040200"}}),
    T(46, {{"HIT040300"}}),
    T(47, {{"HIT040400"}}),
    T(48, {{"HIT040500"}}),
    Below(T(49, {{"HIT050500"}}), 390), Story(T(49, {{"HIT050501"}}), 390),
    T(50, {{"HIT050600"}}),
    T(52, {{"HIT050800"}}),
    T(53, {{"HIT050900"}}),
    T(54, {{"HIT051100"}}),
    T(55, {{"HIT051000"}}),
    T(56, {{"HIT051200"}}),
    T(57, {{"HIT051300"}, {"HIT051301"}}),
    Below(T(58, {{"HIT050000"}}), 450),
    Story(T(58, {{"HIT050001"}, {"HIT050002"}, {"HIT050003"}, {"HIT050004", kLower}}), 450),
    Below(T(59, {{"HIT050100"}}), 450), Story(T(59, {{"HIT050101"}}), 450),
    T(60, {{"HIT051600"}, {"HIT051601"}}),
    Flag22(Below(T(63, {{"HIT060402"}, {"HIT060403"}, {"HIT060404", kLower, 1}}), 510), 1),
    Below(T(63, {{"HIT060400"}, {"HIT060401"}}), 510),
    Story(T(63, {{"HIT060405"}}), 510),
    T(64, {{"HIT060300"}}),
    T(65, {{"HIT060600"}}),
    T(66, {{"HIT060500"}}),
    T(67, {{"HIT070300"}}),
    T(68, {{"HIT070400"}}),
    T(69, {{"HIT070500"}}),
    T(70, {{"HIT070600"}}),
    Below(T(71, {{"HIT070700"}}), 740), Story(T(71, {{"HIT071200"}}), 740),
    Below(T(72, {{"HIT070800"}}), 740), Story(T(72, {{"HIT070801"}}), 740),
    Below(T(73, {{"HIT070900"}}), 740), Story(T(73, {{"HIT070901"}}), 740),
    T(74, {{"HIT071000"}}),
    T(75, {{"HIT071100"}}),
    T(76, {{"HIT002600"}}),
    T(77, {{"MEV010538"}, {"MEV010539"}, {"MEV010540"}}),
    Below(T(78, {{"HIT030900"}}), 330), Story(T(78, {{"HIT030901"}, {"HIT030902"}}), 330),
    Below(T(81, {{"MEV040102"}}), 360), Story(T(81, {{"MEV040105"}}), 360),
    T(85, {{"MEV050133"}}),
    T(90, {{"HIT061100"}, {"HIT061101"}}),
    T(98, {{"MEV070320"}}),
    Member(T(100, {{"HIT071300"}, {"HIT071305"}, {"HIT071306"}, {"HIT071307"}}), 0),
    T(100, {{"HIT071300"}, {"HIT071301"}, {"HIT071302"}, {"HIT071303"}, {"HIT071304"}}),
    T(103, {{"MEV070905"}, {"MEV070906"}, {"MEV070907"}, {"MEV070908"}}),
    T(104, {{"HIT002900"}}),
    T(105, {{"HIT003000"}}),
    T(106, {{"HIT003100"}, {"HIT003101"}}),
    T(107, {{"KBN080100"}}),
    T(108, {{"HIT080100"}, {"HIT080101"}, {"HIT080102"}, {"HIT080103"}}),
    T(117, {{"HIT071500"}}),
    T(118, {{"HIT031000"}}),
    T(119, {{"HIT031000"}}),
    T(124, {{"HIT003200"}, {"HIT003201"}}),
    T(125, {{"HIT003300"}}),
    T(126, {{"HIT003400"}, {"HIT003401"}}),
};

// True when g_storyProgress lies within the inclusive story bounds, the member and reveal fields
// are kAny or equal the current values, and the quiz-progress flag lies within its bounds.
// Example: for type 8 at progress 150, the 60..119 row fails and the 120..219 row passes.
bool Holds(const TalkRow& row) {
  return g_storyProgress >= row.storyMin && g_storyProgress <= row.storyMax &&
         (row.member == kAny || row.member == g_controlledMember) &&
         (row.reveal == kAny || row.reveal == g_revealMode) && g_eventFlags[kFlagQuizProgress] >= row.flag22Min &&
         g_eventFlags[kFlagQuizProgress] <= row.flag22Max;
}

}  // namespace

// Queues the lines of the first row whose type equals v.villagerType and whose conditions hold,
// then stops. A type with no matching row, such as 0 or 7, queues nothing.
void QueueVillagerTalk(C_murabito& v) {
  for (const TalkRow& row : kTalk) {
    if (row.type != v.villagerType || !Holds(row)) continue;
    // Every non-null key is pushed in array order.
    for (const VillagerLine& line : row.lines)
      if (line.key != nullptr) PushLine(v, line);
    return;
  }
}
