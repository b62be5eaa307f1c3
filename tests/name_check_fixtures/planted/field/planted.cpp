// A field source that tells events and maps apart by number in every form the
// event and map check reads: a name of its own, an assignment, comparisons
// either way round, and the case of a switch on an event.
constexpr int kWalkerEvent = 82;

void Planted(int eventId, int map) {
  g_eventId = 47;
  if (eventId == 47 || 13 == map) return;
  switch (eventId) {
    case 29: break;
    default: break;
  }
}
