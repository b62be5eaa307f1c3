// The state log's ending field: null unless the ending runs; otherwise its
// state, the roll frame, the panels scrolling across the screen and the
// thank-you scene's step.
#include "core/obj.h"
#include "events/ending.h"
#include "tools/playrun.h"

namespace {

nlohmann::ordered_json EndingState() {
  for (const C_obj* o : g_liveObjectList) {
    const auto* ending = dynamic_cast<const C_ending*>(o);
    if (ending == nullptr || ending->lifeState != 1) continue;
    nlohmann::ordered_json j;
    j["state"] = ending->state;
    j["roll"] = ending->rollFrameCounter;
    nlohmann::ordered_json panels = nlohmann::ordered_json::array();
    for (int p = 0; p < kEndingPanelCount; ++p)
      if (ending->panels[p].state == PanelScrolling) panels.push_back(p);
    j["panels"] = panels;
    j["thanks"] = ending->thankYouSubState;
    return j;
  }
  return nullptr;
}

const PlayrunStateFieldRow kEndingField{"ending", &EndingState};

}  // namespace
