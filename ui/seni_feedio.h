// Scene changes: the transition object C_SeniFeedio, the battle request
// StartBattle with the encounter parameters it writes, and LeaveBattle.
//
// The transition darkens (or, for a battle, zooms a ring of sprites), writes
// the new scene state for the frame loop once, survives the scene clear that
// follows (survivesSceneClear), changes the music and fades the new scene in.
#pragma once
#include "core/obj.h"
#include "core/sound_names.h"
#include "ui/feedio.h"

enum TransitionMode {
  TransitionMapChange = 0,
  TransitionBattleStart = 1,
  TransitionLeaveBattle = 2,
};

class C_SeniFeedio : public C_chara {
 public:
  // A target map outside 0..411 becomes 0, a fade speed of 0 or less 5.
  // music kBgmNone stops the music when the new scene fades in.
  C_SeniFeedio(int mode, int holdFrames, int fadeSpeed, int targetMap, MusicTrack music);

  void Update() override;
  void Draw() override;

  int targetMap;
  int fadeCounter = 0;
  int holdFrames;
  int fadeSpeed;
  int mode;
  int ringAngle = 0;          // degrees
  int ringIndex = 0;
  int fadePhase = 0;          // map change, leave battle: 0 darkening, 1 holding, 2 brightening
  double centreX = 256.0, centreY = 192.0;
  int battlePhase = 0;        // battle start: 0 music start, 10 zoom
  int musicWait = 0;
  MusicTrack music;
  unsigned char musicChanged = 0;

 private:
  void UpdateFade();
  void UpdateBattleStart();
};

// Encounter parameters: written by StartBattle, read by the battle scene; not saved.
extern unsigned char g_encounterCanEscape;  // 0: no Run Away
extern int g_firstStrikeMember;   // character whose field attack started the battle, -1 none
extern int g_enemyInitiative;     // -1 normal; 0..99 the enemies act first; 999 some story battles
extern int g_encounterId;         // 0..149
extern int g_battleBackground;
extern int g_battleFloor;
extern MusicTrack g_musicAfterBattle;  // played when the battle is left; kBgmNone silence
extern MusicTrack g_battleMusic;
// What the battle hands back to the field that asked for it: 0 running,
// 1 won, 2 escaped. The battle sets it; field entry forgets it.
extern int g_battleResult;

// The one way to request a battle: stores the encounter and appends a
// battle-start transition at the end of the live list.
void StartBattle(int firstStrikeMember, int enemyInitiative, unsigned char canEscape,
                 int encounterId, int battleBackground, int battleFloor, MusicTrack battleMusic,
                 MusicTrack musicAfterBattle);
// The way back to the field after a won, escaped or boss-ended battle.
void LeaveBattle();
