// The decide bot's wait on the ending: once all of it is shown, it waits for
// Action to lead back to the title.
#include "core/obj.h"
#include "events/ending.h"
#include "tools/playrun.h"

namespace {

bool EndingWaits() {
  for (const C_obj* o : g_liveObjectList) {
    const auto* ending = dynamic_cast<const C_ending*>(o);
    if (ending != nullptr && ending->lifeState == 1 && ending->state == EndingTakingInput) return true;
  }
  return false;
}

const PlayrunDecideWaitRow kEndingWait{"ending", &EndingWaits};

}  // namespace
