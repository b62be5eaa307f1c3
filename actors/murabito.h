// Stand-in until the villagers land: enough of C_murabito for scene entry to
// place the save point and for the field player to talk to a villager (the
// talk fields below are the villager's own; its scripts are not written).
#pragma once
#include "core/obj.h"

class C_murabito : public C_Rchara {
 public:
  // Type 0 is the save point.
  C_murabito(int villagerType, double x, double y, double z);

  int talkSide = 0;            // where the player stood: 1 left, 2 right, 3 far side, 4 near side
  int villagerType = 0;
  int talkEventId = 1;         // the event talking starts; 1 is the ordinary talk
  int talkParam = 0;           // becomes g_eventParam
  unsigned char setsTalkTarget = 1;  // 1: the talk also sets g_talkTargetId to the type
  int promptKind = 0;          // 1: shown as a thing to examine rather than a person
};
