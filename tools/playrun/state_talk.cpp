// The state log's talk field: the dialogue key whose window a talk queue has
// open on screen, or null.
#include "core/obj.h"
#include "tools/playrun.h"
#include "ui/serihu.h"

namespace {

// The queue waits on the window of its current entry (talk state 100).
constexpr int kTalkWaiting = 100;

nlohmann::ordered_json TalkOnScreen() {
  for (C_obj* o : g_liveObjectList) {
    auto* speaker = dynamic_cast<C_Rchara*>(o);
    if (speaker == nullptr || speaker->lifeState != 1 || speaker->talkState != kTalkWaiting)
      continue;
    const int cursor = speaker->talkCursor;
    if (cursor < 0 || cursor >= speaker->talkCount || cursor >= kTalkQueueSize) continue;
    const TalkEntry& entry = speaker->talkEntries[cursor];
    if (entry.windowSlot != WindowSlotUpper && entry.windowSlot != WindowSlotLower) continue;
    const C_serihu* window = speaker->talkWindows[entry.windowSlot].Get();
    if (window != nullptr && window->lifeState == 1 && window->visible == 1) return entry.dialogueKey;
  }
  return nullptr;
}

const PlayrunStateFieldRow kTalkField{"talk", &TalkOnScreen};

}  // namespace
