// The advice bot's eyes (see bot_advice_screen.h).
#include "tools/playrun/bot_advice_screen.h"

#include "core/game_state.h"
#include "core/obj.h"
#include "platform/platform_internal.h"
#include "ui/serihu.h"

std::vector<ShownDialogue> DialoguesShown() {
  std::vector<ShownDialogue> shown;
  for (C_obj* o : g_liveObjectList) {
    auto* w = dynamic_cast<C_serihu*>(o);
    // Only windows that are alive (lifeState 1) and visible count; any other live object is
    // skipped.
    if (w == nullptr || w->lifeState != 1 || w->visible != 1) continue;
    ShownDialogue d;
    d.window = w;
    // Joins the lines up to the one being typed, capped at kDialogueLineCount, each turned from
    // CP932 into UTF-8.
    for (int i = 0; i <= w->currentLine && i < kDialogueLineCount; ++i)
      d.text += (i > 0 ? "\n" : "") + platform_detail::Cp932ToUtf8(w->lines[i].text);
    d.waits = w->finished == 0 && w->buttonWait != 0;
    d.asks = w->finished == 0 && w->choiceActive == 1;
    d.cursor = w->choiceCursor;
    // Choices are read only while a question waits, and at most four of them whatever choiceCount
    // says.
    if (d.asks)
      for (int i = 0; i < w->choiceCount && i < 4; ++i) d.choices.push_back(platform_detail::Cp932ToUtf8(w->choices[i]));
    shown.push_back(d);
  }
  return shown;
}
