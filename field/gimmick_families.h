// The gimmick families: each source answers for the types it handles with the
// play handler, the event handler and the set-up of that type (any may be
// null), and leaves every other type to the next family.
#pragma once

class C_evSikake;

using GimmickHandler = void (*)(C_evSikake& g);

struct GimmickHandlers {
  GimmickHandler play = nullptr;   // run in play mode
  GimmickHandler event = nullptr;  // run while an event runs
  // Run last in the constructor, after the type table: what depends on the
  // arguments, the story or the language.
  GimmickHandler setUp = nullptr;
};

// One lookup per family, each in the family's own source.
GimmickHandlers ShutterHandlers(int type);      // shutters and the timer switch
GimmickHandlers SwitchHandlers(int type);       // switches
GimmickHandlers GateHandlers(int type);         // switch gates and their opening scenes
GimmickHandlers PushBlockHandlers(int type);    // push blocks and letter blocks
GimmickHandlers WaterBoxHandlers(int type);     // water-level crystal and floating box
GimmickHandlers RailHandlers(int type);         // rail carts, rail lifts and movers
GimmickHandlers HazardHandlers(int type);       // hazards, breakables and small pick-ups
GimmickHandlers StoryPropHandlers(int type);    // story props, pick-ups and followers
GimmickHandlers PrizeHandlers(int type);        // prizes, floor buttons and the race goal
GimmickHandlers CraneHandlers(int type);        // the crane game's buttons and prizes

// Shutters and the timer switch.
void PlayCartGateShutter(C_evSikake& g);   // type 1
void PlayTimedShutter(C_evSikake& g);      // type 2
void EventTimedShutter(C_evSikake& g);     // type 2, event 13
void PlayTimerSwitch(C_evSikake& g);       // type 6
