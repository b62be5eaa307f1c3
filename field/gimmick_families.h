// The play and event handlers of the gimmick families, one source per family.
#pragma once

class C_evSikake;

// Shutters and the timer switch.
void PlayCartGateShutter(C_evSikake& g);   // type 1
void PlayTimedShutter(C_evSikake& g);      // type 2
void EventTimedShutter(C_evSikake& g);     // type 2, event 13
void PlayTimerSwitch(C_evSikake& g);       // type 6
