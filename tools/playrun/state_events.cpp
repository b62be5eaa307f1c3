// The state log's event fields beside "event": the field player's script step
// and the scene's cue, and every event the dispatch ran for during the frame
// (one may start and end within it). The membership flags are the "in" of
// each member of the party field.
#include "actors/kikuo.h"
#include "core/game_state.h"
#include "events/event_scripts.h"
#include "tools/playrun.h"

namespace {

nlohmann::ordered_json EventStep() {
  const auto* p = dynamic_cast<const C_kikuo*>(g_fieldPlayer.Get());
  if (p == nullptr || p->lifeState != 1) return nullptr;
  return p->eventStep;
}

nlohmann::ordered_json EventPhase() { return g_eventPhase; }

nlohmann::ordered_json EventsSeen() {
  nlohmann::ordered_json ids = nlohmann::ordered_json::array();
  for (EventId id : TakeEventsSeen()) ids.push_back(EventNumber(id));
  return ids;
}

const PlayrunStateFieldRow kEventStepField{"eventStep", &EventStep};
const PlayrunStateFieldRow kEventPhaseField{"eventPhase", &EventPhase};
const PlayrunStateFieldRow kEventsSeenField{"eventsSeen", &EventsSeen};

}  // namespace
