// The trigger boxes laid on the maps that start events: signboards and
// counters examined with the action button, and story scenes that start on
// entry, on crossing a line or when a spot comes into view.
#pragma once
#include <string>

#include "core/event_ids.h"

// How many triggers the game holds at once: the world's rows (their table
// asserts that they fit, and tools/world/generate.py reads this line).
enum { kTriggerCapacity = 120 };

// Kinds: 1 examine, 2 touch, 3 on screen, 4 on entry, 5 crossing a line.
struct EventTrigger {
  EventId eventId = kNoEvent;
  int x = 0, y = 0, z = 0;   // tile, counted from 1, as in an exit
  int width = 0, height = 0, depth = 0;
  int kind = 0;
  unsigned char fired = 0;   // kinds 3, 4, 5: 1 once started, until re-armed
  std::string dialogueKeys[4];  // read by the signboard event 12
  int hintKind = 1;          // HUD hint while the player faces an examine trigger
  int eventParam = 0;        // shop number, fee, tablet number...
  int lineMode = -1;         // kind 5: see LineCrossed
  int map = -1;              // -1 for a record not in use
};

extern EventTrigger g_eventTriggers[kTriggerCapacity];
extern int g_eventTriggerCount;

// One row of the world's trigger data, in the order the build adds them.
struct TriggerRow {
  int map;
  EventId eventId;
  int kind;
  int x, y, z, width, depth;
  int hintKind, eventParam, lineMode;
  const char* dialogueKeys[4];
};
extern const TriggerRow kWorldTriggerRows[];
extern const int kWorldTriggerRowCount;

void BuildEventTriggerTable();
// Ignored, with a warning in the debug text, once kTriggerCapacity triggers
// are in use.
void AddEventTrigger(int map, EventId eventId, int kind, int x, int y, int z, int width, int depth,
                     int hintKind, int eventParam, int lineMode, std::string key1,
                     std::string key2, std::string key3, std::string key4);
