// The talk queue of a character: up to 30 dialogue keys shown one after
// another in the upper and lower dialogue windows.
#include "core/game_state.h"
#include "core/obj.h"
#include "ui/dialogue_table.h"
#include "ui/serihu.h"
#include "ui/talk_queue.h"

namespace {

constexpr int kTalkReady = 0;     // open the window of the current entry
constexpr int kTalkWaiting = 100; // wait until that window is done

bool IsWindowSlot(int slot) { return slot == WindowSlotUpper || slot == WindowSlotLower; }

}  // namespace

void C_Rchara::PushTalk(int windowSlot, std::string dialogueKey, int hideWhenDone) {
  if (talkCount < 0 || talkCount >= kTalkQueueSize) return;
  TalkEntry& e = talkEntries[talkCount];
  e.windowSlot = windowSlot;
  e.dialogueKey = std::move(dialogueKey);
  e.hideWhenDone = hideWhenDone;
  ++talkCount;
}

bool C_Rchara::RunTalkQueue() {
  if (talkCursor < 0 || talkCursor >= kTalkQueueSize) return true;
  const TalkEntry& e = talkEntries[talkCursor];
  if (talkState == kTalkReady) {
    if (talkCursor >= talkCount) return true;
    if (!IsWindowSlot(e.windowSlot)) return true;
    OpenTalkWindow(LookupDialogue(e.dialogueKey), e.windowSlot, e.hideWhenDone);
    talkState = kTalkWaiting;
  }
  if (talkState == kTalkWaiting && IsTalkWindowDone(e.windowSlot)) {
    // The next line opens on the following call; a finished queue stays
    // finished until its owner resets it.
    if (++talkCursor >= talkCount) return true;
    talkState = kTalkReady;
  }
  return false;
}

void C_Rchara::OpenTalkWindow(DialogueRecord record, int windowSlot, int hideWhenDone) {
  if (!IsWindowSlot(windowSlot)) return;
  ObjRef<C_serihu>& slot = talkWindows[windowSlot];
  if (C_serihu* window = slot.Get()) {
    window->Reopen(std::move(record), hideWhenDone);
    return;
  }
  auto* window = new C_serihu(std::move(record), windowSlot, hideWhenDone);
  SpawnObject(window, ListEnd::Front);
  slot.Set(window);
}

bool C_Rchara::IsTalkWindowDone(int windowSlot) {
  if (!IsWindowSlot(windowSlot)) return true;
  const C_serihu* window = talkWindows[windowSlot].Get();
  return window == nullptr || window->lifeState != 1 || window->finished != 0;
}

int C_Rchara::GetTalkChoice(int windowSlot) {
  if (!IsWindowSlot(windowSlot)) return -1;
  const C_serihu* window = talkWindows[windowSlot].Get();
  return window ? window->choiceCursor : -1;
}

void C_Rchara::CloseTalkWindows() {
  for (ObjRef<C_serihu>& slot : talkWindows) {
    C_serihu* window = slot.Get();
    if (window == nullptr) continue;
    if (window->screenEffect == 1) g_cameraY = window->savedCameraY;
    window->screenEffect = 0;
    window->lifeState = 2;
    slot.Reset();
  }
}

void StartTalk(C_Rchara& c, std::initializer_list<const char*> keys) {
  c.talkCount = 0;
  for (const char* key : keys) c.PushTalk(0, key, 0);
  c.talkCursor = 0;
  c.talkState = 0;
}
