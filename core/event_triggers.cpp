/*
 * Fills the global trigger array from the world's trigger rows. BuildEventTriggerTable resets
 * every slot to its defaults and the count to 0. It then passes each row, in table order, to
 * AddEventTrigger, which writes the next free slot and advances g_eventTriggerCount. Slots below
 * the count are in use, and the rest keep map -1, so a rebuild starts from empty rather than
 * adding rows twice.
 */
#include "core/event_triggers.h"

#include <utility>

#include "platform/platform.h"

// Built last of the global objects, so destroyed first at exit.
EventTrigger g_eventTriggers[kTriggerCapacity];
int g_eventTriggerCount = 0;

void BuildEventTriggerTable() {
  for (EventTrigger& trigger : g_eventTriggers) trigger = EventTrigger{};
  g_eventTriggerCount = 0;
  for (int i = 0; i < kWorldTriggerRowCount; ++i) {
    const TriggerRow& row = kWorldTriggerRows[i];
    AddEventTrigger(row.map, row.eventId, row.kind, row.x, row.y, row.z, row.width, row.depth,
                    row.hintKind, row.eventParam, row.lineMode, row.dialogueKeys[0],
                    row.dialogueKeys[1], row.dialogueKeys[2], row.dialogueKeys[3]);
  }
}

void AddEventTrigger(int map, EventId eventId, int kind, int x, int y, int z, int width, int depth,
                     int hintKind, int eventParam, int lineMode, std::string key1,
                     std::string key2, std::string key3, std::string key4) {
  // The world's own rows always fit (the generated table's static_assert);
  // a row added past the capacity is dropped with a warning.
  if (g_eventTriggerCount < 0 || g_eventTriggerCount >= kTriggerCapacity) {
    PrintDebugText("警告：トリガーは%d個までです。マップ%dのイベント%dは置けません。\n", kTriggerCapacity,
                   map, EventNumber(eventId));
    return;
  }
  EventTrigger& trigger = g_eventTriggers[g_eventTriggerCount];
  trigger.map = map;
  trigger.eventId = eventId;
  trigger.kind = kind;
  trigger.x = x;
  trigger.y = y;
  trigger.z = z;
  trigger.width = width;
  // Every trigger box is one tile high, since the rows carry no height.
  trigger.height = 1;
  trigger.depth = depth;
  trigger.hintKind = hintKind;
  trigger.eventParam = eventParam;
  trigger.lineMode = lineMode;
  trigger.dialogueKeys[0] = std::move(key1);
  trigger.dialogueKeys[1] = std::move(key2);
  trigger.dialogueKeys[2] = std::move(key3);
  trigger.dialogueKeys[3] = std::move(key4);
  // The count rises only after the slot is written, so a row dropped at capacity leaves the count
  // unchanged.
  ++g_eventTriggerCount;
}
