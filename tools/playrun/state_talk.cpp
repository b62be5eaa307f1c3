// The state log's talk field: the dialogue key of the line a talk queue shows
// in a dialogue window on screen, or null.
#include "core/obj.h"
#include "tools/playrun.h"
#include "ui/serihu.h"

namespace {

// The queue waits on the window of its current entry (talk state 100); before
// it opens the next one, the window still shows the entry before.
constexpr int kTalkWaiting = 100;

// The newest entry the queue has opened in a window that is still shown.
const TalkEntry* LineOnScreen(C_Rchara& speaker) {
  int newest = speaker.talkState == kTalkWaiting ? speaker.talkCursor : speaker.talkCursor - 1;
  if (newest >= speaker.talkCount) newest = speaker.talkCount - 1;
  if (newest >= kTalkQueueSize) newest = kTalkQueueSize - 1;
  for (int i = newest; i >= 0; --i) {
    const TalkEntry& entry = speaker.talkEntries[i];
    if (entry.windowSlot != WindowSlotUpper && entry.windowSlot != WindowSlotLower) continue;
    const C_serihu* window = speaker.talkWindows[entry.windowSlot].Get();
    if (window != nullptr && window->lifeState == 1 && window->visible == 1) return &entry;
  }
  return nullptr;
}

nlohmann::ordered_json TalkOnScreen() {
  for (C_obj* o : g_liveObjectList) {
    auto* speaker = dynamic_cast<C_Rchara*>(o);
    if (speaker == nullptr || speaker->lifeState != 1) continue;
    if (const TalkEntry* line = LineOnScreen(*speaker)) return line->dialogueKey;
  }
  return nullptr;
}

const PlayrunStateFieldRow kTalkField{"talk", &TalkOnScreen};

}  // namespace
