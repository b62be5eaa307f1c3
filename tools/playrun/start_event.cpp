// The event start: map M entered as the map start does, and event E started
// once the player stands there in play, as a gimmick of the map would start
// it (parameter 0). For the events that a gimmick, a symbol or the rail car
// starts, and for the player's own mishaps.
#include <string>

#include "actors/kikuo.h"
#include "core/game_state.h"
#include "core/obj.h"
#include "core/scene.h"
#include "events/event_scripts.h"
#include "tools/playrun.h"
#include "tools/playrun/start_map.h"

namespace {

// Waits for the field player in play mode, starts the event on it and goes.
class EventStarter : public C_obj {
 public:
  explicit EventStarter(EventId eventId) : eventId_(eventId) {
    name = "playrunEventStarter";
    castsShadow = 0;
    for (int& on : modeEnabled) on = 1;
  }
  void Update() override {
    auto* p = dynamic_cast<C_kikuo*>(g_fieldPlayer.Get());
    if (p == nullptr || p->lifeState != 1 || g_updateMode != ModePlay ||
        g_sceneState != SceneStateRun || !p->OnGround())
      return;
    p->StartEvent(eventId_, 0);
    lifeState = 2;
  }

 private:
  EventId eventId_;
};

bool BeginEvent(const PlayrunStartArgs& args, std::string* error) {
  const std::string& a = args.argument;
  const size_t colon = a.find(':');
  int eventId = -1;
  if (colon != std::string::npos && colon > 0 && colon <= 3 &&
      a.find_first_not_of("0123456789") == colon)
    eventId = std::stoi(a.substr(0, colon));
  if (eventId < 1 || eventId >= kEventIdLimit) {
    *error = "event start: expected event:E:M:X:Y:Z[:P] with an event E of 1.." +
             std::to_string(kEventIdLimit - 1);
    return false;
  }
  PlayrunStartArgs mapArgs = args;
  mapArgs.argument = a.substr(colon + 1);
  if (!BeginMap(mapArgs, error)) {
    *error = "event start: " + *error;
    return false;
  }
  g_liveObjectList.push_back(new EventStarter(EventOf(eventId)));
  return true;
}

const PlayrunStartRow kEventStart{
    "event", "event:E:M:X:Y:Z[:P]  map M as the map start enters it, then event E started there",
    &BeginEvent, PlayrunTakesParty};

}  // namespace
