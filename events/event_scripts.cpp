// The event-script table: one row per event whose script the field player
// calls, in the order of the calls. Events 10 and 119 keep their place in the
// order but are handled by the player itself.
#include "events/event_scripts.h"

#include "actors/kikuo.h"
#include "core/game_state.h"
#include "core/kind_table.h"
#include "events/story_mev08.h"
#include "events/written_scripts.h"

namespace {

// S builds one row; leaving out the script gives a null run, which RunEventScriptOfRow treats as a
// row without a script and answers 0.
constexpr EventScriptRow S(EventId eventId, EventScript run = nullptr) { return {eventId, run}; }

// The rows run top to bottom once per pass, so a script that starts an event can hand over within
// the same frame only to a row further down. The rows are not sorted by id: 8 stands before 6, 14
// after 53 and 18 last. FindEventScript searches the whole table, so the order does not change its
// answer.
constexpr EventScriptRow kScripts[] = {
    S(EventOf(2), RunEvent002), S(EventOf(4), RunEvent004PayFee), S(EventOf(8), RunEvent008Shopkeeper),
    S(EventOf(6), RunEvent006KnockedOut), S(EventOf(7), RunEvent007SameMapExit),
    S(EventOf(10), RunEvent010PlayerWaits),  // run by the player itself
    S(EventOf(11), RunEvent011FellOffMap), S(EventOf(12), RunEvent012ReadSignboard),
    S(EventOf(15), RunEvent015HazardBlock), S(EventOf(21), RunEvent021), S(EventOf(22), RunEvent022),
    S(EventOf(23), RunEvent023SymbolBattle), S(EventOf(24), RunEvent024), S(EventOf(27), RunEvent027),
    S(EventOf(28), RunEvent028), S(EventOf(29), RunEvent029), S(EventOf(31), RunEvent031),
    S(EventOf(33), RunEvent033), S(EventOf(34), RunEvent034), S(EventOf(35), RunEvent035),
    S(EventOf(37), RunEvent037), S(EventOf(38), RunEvent038), S(EventOf(39), RunEvent039),
    S(EventOf(40), RunEvent040), S(EventOf(41), RunEvent041), S(EventOf(42), RunEvent042),
    S(EventOf(45), RunEvent045), S(EventOf(46), RunEvent046), S(EventOf(48), RunEvent048),
    S(EventOf(49), RunEvent049), S(EventOf(50), RunEvent050), S(EventOf(51), RunEvent051),
    S(EventOf(52), RunEvent052), S(EventOf(53), RunEvent053StoneTablet), S(EventOf(14), RunEvent014),
    S(EventOf(54), RunEvent054), S(EventOf(55), RunEvent055), S(EventOf(56), RunEvent056),
    S(EventOf(57), RunEvent057), S(EventOf(58), RunEvent058), S(EventOf(59), RunEvent059),
    S(EventOf(61), RunEvent061), S(EventOf(62), RunEvent062), S(EventOf(63), RunEvent063),
    S(EventOf(64), RunEvent064), S(EventOf(65), RunEvent065), S(EventOf(66), RunEvent066),
    S(EventOf(67), RunEvent067), S(EventOf(68), RunEvent068), S(EventOf(69), RunEvent069),
    S(EventOf(72), RunEvent072), S(EventOf(73), RunEvent073), S(EventOf(74), RunEvent074),
    S(EventOf(75), RunEvent075), S(EventOf(76), RunEvent076), S(EventOf(77), RunEvent077),
    S(EventOf(78), RunEvent078), S(EventOf(80), RunEvent080), S(EventOf(81), RunEvent081),
    S(EventOf(83), RunEvent083), S(EventOf(84), RunEvent084), S(EventOf(85), RunEvent085),
    S(EventOf(86), RunEvent086), S(EventOf(87), RunEvent087), S(EventOf(89), RunEvent089),
    S(EventOf(91), RunEvent091CraneGameFee), S(EventOf(92), RunEvent092), S(EventOf(95), RunEvent095),
    S(EventOf(97), RunEvent097), S(EventOf(98), RunEvent098), S(EventOf(99), RunEvent099),
    S(EventOf(100), RunEvent100), S(EventOf(101), RunEvent101), S(EventOf(102), RunEvent102),
    S(EventOf(105), RunEvent105), S(EventOf(106), RunEvent106), S(EventOf(107), RunEvent107),
    S(EventOf(108), RunEvent108), S(EventOf(109), RunEvent109), S(EventOf(110), RunEvent110),
    S(EventOf(111), RunEvent111), S(EventOf(112), RunEvent112), S(EventOf(113), RunEvent113),
    S(EventOf(114), RunEvent114), S(EventOf(116), RunEvent116), S(EventOf(117), RunEvent117),
    S(EventOf(118), RunEvent118),
    S(EventOf(119), RunEvent119),  // run by the player itself
    S(EventOf(120), RunEvent120), S(EventOf(121), RunEvent121), S(EventOf(124), RunEvent124),
    S(EventOf(125), RunEvent125), S(EventOf(127), RunEvent127), S(EventOf(18), RunEvent018SavePoint),
};

// Each event has one place in the order: a second row would run its script
// twice a frame.
static_assert(CheckKindTable<kEventIdLimit>(std::span<const EventScriptRow>(kScripts),
                                            [](const EventScriptRow& r) { return EventNumber(r.eventId); })
                  .Unique(),
              "every event id stands in the order at most once");

// At most 8 different ids are held between two TakeEventsSeen calls; a ninth new id is dropped
// without notice.
constexpr int kSeenLimit = 8;
// Only the first g_eventsSeenCount entries are valid; entries past the count are never read.
EventId g_eventsSeen[kSeenLimit];
int g_eventsSeenCount = 0;

// Each id is recorded once, by a linear scan, and ids at or below kNoEvent are ignored. For
// example, notes of 5, 5 and 7 leave the record as {5, 7}.
void NoteEventSeen(EventId eventId) {
  if (eventId <= kNoEvent) return;
  for (int i = 0; i < g_eventsSeenCount; ++i)
    if (g_eventsSeen[i] == eventId) return;
  if (g_eventsSeenCount < kSeenLimit) g_eventsSeen[g_eventsSeenCount++] = eventId;
}

}  // namespace

// Copies the valid prefix and then resets the count. The array itself is left as it is, but its
// old entries are overwritten before they can be read again. If nothing was noted, the result is
// empty.
std::vector<EventId> TakeEventsSeen() {
  std::vector<EventId> seen(g_eventsSeen, g_eventsSeen + g_eventsSeenCount);
  g_eventsSeenCount = 0;
  return seen;
}

// A row whose event is not current answers 0 before its script pointer is checked. Otherwise the
// script's own return value is passed back unchanged.
int RunEventScriptOfRow(const EventScriptRow& row, C_kikuo& player) {
  if (row.eventId != g_eventId || row.run == nullptr) return 0;
  return row.run(player);
}

// Only the id current at the start of the pass is noted. An event that a script starts during the
// pass is recorded on a later call, and only if it is still current then.
bool RunEventScripts(C_kikuo& player) {
  NoteEventSeen(g_eventId);
  bool ran = false;
  // g_eventId is read again for every row: a script that starts another event
  // hands over within the same frame to a script later in the order.
  for (const EventScriptRow& row : kScripts)
    if (RunEventScriptOfRow(row, player) == 1) ran = true;
  // True only when some script returned exactly 1; any other return value does not count as having
  // run.
  return ran;
}

// Returns the first matching row, and the static_assert allows at most one. A row with a null
// script is still found.
const EventScriptRow* FindEventScript(EventId eventId) {
  for (const EventScriptRow& row : kScripts)
    if (row.eventId == eventId) return &row;
  return nullptr;
}

// A view of the static table, valid for the whole program.
std::span<const EventScriptRow> EventScriptRows() { return kScripts; }
