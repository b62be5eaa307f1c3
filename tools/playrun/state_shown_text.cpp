// The state log's shown field: what the dialogue windows on screen show, in
// UTF-8 (the lines typed so far, and a question's choices while it waits for
// its answer), newest window first; null while none is shown.
#include "tools/playrun.h"
#include "tools/playrun/bot_advice_screen.h"

namespace {

nlohmann::ordered_json TextShown() {
  const std::vector<ShownDialogue> shown = DialoguesShown();
  if (shown.empty()) return nullptr;
  nlohmann::ordered_json all = nlohmann::ordered_json::array();
  for (const ShownDialogue& d : shown) {
    nlohmann::ordered_json j;
    j["text"] = d.text;
    if (d.asks) {
      j["choices"] = d.choices;
      j["cursor"] = d.cursor;
    }
    all.push_back(j);
  }
  return all;
}

const PlayrunStateFieldRow kShownField{"shown", &TextShown};

}  // namespace
