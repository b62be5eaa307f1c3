// The field player's event mode calls the story's scripts through these.
#include "actors/event_mode_scripts.h"
#include "events/event_scripts.h"
#include "events/unscripted_events.h"

namespace {

[[maybe_unused]] const bool kEventModeScriptsSet =
    (g_eventModeScripts = {RunEventScripts, EndUnscriptedEvent}, true);

}  // namespace
