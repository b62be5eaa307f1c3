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

constexpr EventScriptRow S(int eventId, EventScript run = nullptr) { return {eventId, run}; }

constexpr EventScriptRow kScripts[] = {
    S(2, RunEvent002), S(4, RunEvent004PayFee), S(8, RunEvent008Shopkeeper),
    S(6, RunEvent006KnockedOut), S(7, RunEvent007SameMapExit),
    S(10, RunEvent010PlayerWaits),  // run by the player itself
    S(11, RunEvent011FellOffMap), S(12, RunEvent012ReadSignboard), S(15, RunEvent015HazardBlock),
    S(21, RunEvent021), S(22, RunEvent022), S(23, RunEvent023SymbolBattle), S(24, RunEvent024),
    S(27, RunEvent027),
    S(28, RunEvent028), S(29, RunEvent029), S(31, RunEvent031), S(33, RunEvent033),
    S(34, RunEvent034), S(35, RunEvent035), S(37, RunEvent037), S(38, RunEvent038),
    S(39, RunEvent039), S(40, RunEvent040), S(41, RunEvent041), S(42, RunEvent042),
    S(45, RunEvent045), S(46, RunEvent046), S(48, RunEvent048), S(49, RunEvent049),
    S(50, RunEvent050), S(51, RunEvent051), S(52, RunEvent052), S(53, RunEvent053StoneTablet),
    S(14, RunEvent014), S(54, RunEvent054), S(55, RunEvent055), S(56, RunEvent056),
    S(57, RunEvent057), S(58, RunEvent058), S(59, RunEvent059), S(61, RunEvent061), S(62, RunEvent062),
    S(63, RunEvent063), S(64, RunEvent064), S(65, RunEvent065),
    S(66, RunEvent066), S(67, RunEvent067), S(68, RunEvent068), S(69, RunEvent069),
    S(72, RunEvent072), S(73, RunEvent073), S(74, RunEvent074), S(75, RunEvent075),
    S(76, RunEvent076), S(77, RunEvent077), S(78, RunEvent078), S(80, RunEvent080),
    S(81, RunEvent081), S(83, RunEvent083), S(84, RunEvent084),
    S(85, RunEvent085),
    S(86, RunEvent086), S(87, RunEvent087), S(89, RunEvent089),
    S(91, RunEvent091CraneGameFee), S(92, RunEvent092), S(95, RunEvent095),
    S(97, RunEvent097), S(98, RunEvent098),
    S(99, RunEvent099), S(100, RunEvent100), S(101, RunEvent101), S(102, RunEvent102),
    S(105, RunEvent105), S(106, RunEvent106), S(107, RunEvent107), S(108, RunEvent108),
    S(109, RunEvent109), S(110, RunEvent110), S(111, RunEvent111), S(112, RunEvent112),
    S(113, RunEvent113), S(114, RunEvent114), S(116, RunEvent116), S(117, RunEvent117),
    S(118, RunEvent118),
    S(119, RunEvent119),  // run by the player itself
    S(120, RunEvent120), S(121, RunEvent121), S(124, RunEvent124), S(125, RunEvent125), S(127, RunEvent127),
    S(18, RunEvent018SavePoint),
};

// Each event has one place in the order: a second row would run its script
// twice a frame.
static_assert(CheckKindTable<kEventIdLimit>(std::span<const EventScriptRow>(kScripts),
                                            [](const EventScriptRow& r) { return r.eventId; })
                  .Unique(),
              "every event id stands in the order at most once");

constexpr int kSeenLimit = 8;
int g_eventsSeen[kSeenLimit];
int g_eventsSeenCount = 0;

void NoteEventSeen(int eventId) {
  if (eventId <= 0) return;
  for (int i = 0; i < g_eventsSeenCount; ++i)
    if (g_eventsSeen[i] == eventId) return;
  if (g_eventsSeenCount < kSeenLimit) g_eventsSeen[g_eventsSeenCount++] = eventId;
}

}  // namespace

std::vector<int> TakeEventsSeen() {
  std::vector<int> seen(g_eventsSeen, g_eventsSeen + g_eventsSeenCount);
  g_eventsSeenCount = 0;
  return seen;
}

int RunEventScriptOfRow(const EventScriptRow& row, C_kikuo& player) {
  if (row.eventId != g_eventId || row.run == nullptr) return 0;
  return row.run(player);
}

bool RunEventScripts(C_kikuo& player) {
  NoteEventSeen(g_eventId);
  bool ran = false;
  // g_eventId is read again for every row: a script that starts another event
  // hands over within the same frame to a script later in the order.
  for (const EventScriptRow& row : kScripts)
    if (RunEventScriptOfRow(row, player) == 1) ran = true;
  return ran;
}

const EventScriptRow* FindEventScript(int eventId) {
  for (const EventScriptRow& row : kScripts)
    if (row.eventId == eventId) return &row;
  return nullptr;
}

std::span<const EventScriptRow> EventScriptRows() { return kScripts; }
