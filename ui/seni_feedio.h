// Stand-in until the screen transitions land: the transition object that
// survives every scene clear (found by its name "SeniFeedio"), and the
// encounter parameters a battle request writes.
#pragma once
#include "core/obj.h"

class C_SeniFeedio : public C_chara {
 public:
  C_SeniFeedio(int mode, int holdFrames, int fadeSpeed, int destinationMap, int music);

  int mode = 0;  // 0 map change, then battle start and leave battle
  int holdFrames = 0;
  int fadeSpeed = 0;
  int destinationMap = 0;
  int music = -1;
};

extern int g_fadeRelease;          // 1 lets a held fade go
extern int g_encounterCanEscape;
extern int g_firstStrikeMember;
extern int g_enemyInitiative;
extern int g_encounterId;
extern int g_battleBackground;
extern int g_battleFloor;
extern int g_musicAfterBattle;
extern int g_battleMusic;
