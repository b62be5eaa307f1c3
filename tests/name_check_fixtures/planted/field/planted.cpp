// A field source that tells maps apart by number in every form the event and
// map check reads, and keeps names of its own for events: a name of its own
// (a number and an EventOf), an assignment, comparisons either way round, and
// the case of a switch on a map.
constexpr int kWalkerEvent = 82;
constexpr EventId kRaceEvent = EventOf(124);

void Planted(int map) {
  g_currentMap = 47;
  if (map == 47 || 13 == map) return;
  switch (map) {
    case 29: break;
    default: break;
  }
}
