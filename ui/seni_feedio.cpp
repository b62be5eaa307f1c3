// The transition object and the battle requests.
#include "ui/seni_feedio.h"

#include <cmath>

#include "core/assets.h"
#include "core/game_state.h"
#include "core/map_info_record.h"
#include "core/scene.h"
#include "platform/platform.h"

unsigned char g_encounterCanEscape = 1;
int g_firstStrikeMember = -1;
int g_enemyInitiative = -1;
int g_encounterId = 0;
int g_battleBackground = -1;
int g_battleFloor = 0;
MusicTrack g_musicAfterBattle = kBgmNone;
MusicTrack g_battleMusic = kBgmNone;
int g_battleResult = 0;

C_SeniFeedio::C_SeniFeedio(int transitionMode, int hold, int speed, int map, MusicTrack track)
    : targetMap(MapInTable(map) ? map : 0),
      holdFrames(hold),
      fadeSpeed(speed > 0 ? speed : 5),
      mode(transitionMode),
      music(track) {
  name = "SeniFeedio";
  survivesSceneClear = 1;
  depthKey = 0;
  keepDepthKeys = 1;
  castsShadow = 0;
  alpha = 0;
  if (mode == TransitionBattleStart) scale = 0.01;
  modeEnabled[ModePauseMenu] = 1;
  modeEnabled[ModeTransition] = 1;
  modeEnabled[ModeEvent] = 1;
}

void C_SeniFeedio::Update() {
  if (mode == TransitionMapChange || mode == TransitionLeaveBattle)
    UpdateFade();
  else if (mode == TransitionBattleStart)
    UpdateBattleStart();
}

void C_SeniFeedio::UpdateFade() {
  // A phase that ends hands over to the next within the same update.
  if (fadePhase == 0) {
    alpha += fadeSpeed;
    if (alpha < 255) return;
    alpha = 255;
    fadeCounter = 0;
    fadePhase = 1;
  }
  if (fadePhase == 1) {
    if (++fadeCounter < holdFrames) return;
    g_inBattle = 0;
    if (mode == TransitionMapChange) {
      g_currentMap = targetMap;
      g_sceneState = SceneStateLeave;
    } else {
      g_sceneState = SceneStateBattleEnd;
    }
    fadeCounter = 0;
    fadePhase = 2;
  }
  // The frame loop has cleared or restored the scene by the next update; from
  // then on a later clear may delete this object like any other.
  if (fadeCounter == 1) {
    name = "SeniFeedin";
    survivesSceneClear = 0;
  }
  if (fadeCounter > 3) {
    if (musicChanged == 0) {
      if (music == kBgmNone)
        StopBgm();
      else if (music != g_currentBgm)
        PlayBgm(music);
      musicChanged = 1;
    }
    alpha -= fadeSpeed;
    if (alpha <= 0) {
      alpha = 0;
      lifeState = 2;
    }
  }
  ++fadeCounter;
}

void C_SeniFeedio::UpdateBattleStart() {
  if (battlePhase == 0) {
    if (g_enemyInitiative >= 0 && g_enemyInitiative <= 99) {
      // Caught by the enemies: a moment of silence before the battle music.
      if (musicWait == 0) StopBgm();
      if (++musicWait < 45) return;
      alpha = 255;
      PlayBgm(g_battleMusic);
    } else {
      alpha = 255;
      if (g_battleMusic != g_currentBgm) PlayBgm(g_battleMusic);
    }
    battlePhase = 10;
  }
  scale += 0.0375;
  ++fadeCounter;
  if (fadeCounter == 91) {
    g_inBattle = 1;
    g_sceneState = SceneStateBattleStart;
  }
  if (fadeCounter > 92) {
    alpha -= 10;
    if (alpha <= 0) {
      alpha = 0;
      lifeState = 2;
    }
  }
  ringAngle += 5;
  if (ringAngle >= 360) ringAngle = 0;
}

void C_SeniFeedio::Draw() {
  if (mode != TransitionBattleStart) {
    DrawFadeBox(PackColor(0, 0, 0), alpha);
    return;
  }
  SetBlendState(1, alpha);
  const int cell = SheetCell(Sheet::EnemyHuge, 16);
  DrawImageRotatedScaled(static_cast<float>(centreX), static_cast<float>(centreY), scale, 0, cell,
                         1, 0);
  // Eight small copies on a ring; at angle 0 the first stands straight below
  // the centre and the ring turns towards the right.
  for (ringIndex = 0; ringIndex < 8; ++ringIndex) {
    const double a = (45 * ringIndex + ringAngle) * 3.1415926 / 180;
    DrawImageRotatedScaled(static_cast<float>(centreX + std::sin(a) * 160 * scale),
                           static_cast<float>(centreY + std::cos(a) * 160 * scale), scale / 4, 0,
                           cell, 1, 0);
  }
  SetBlendState(0, 0);
}

namespace {

// A transition of the mode that has not yet handed over its scene change.
bool TransitionPending(int mode) {
  for (const C_obj* o : g_liveObjectList) {
    const auto* t = dynamic_cast<const C_SeniFeedio*>(o);
    if (t == nullptr || t->lifeState != 1 || t->mode != mode) continue;
    if (mode == TransitionBattleStart ? t->fadeCounter < 91 : t->fadePhase < 2) return true;
  }
  return false;
}

}  // namespace

void StartBattle(int firstStrikeMember, int enemyInitiative, unsigned char canEscape,
                 int encounterId, int battleBackground, int battleFloor, MusicTrack battleMusic,
                 MusicTrack musicAfterBattle) {
  // One battle at a time: a symbol and a field attack touching in one frame
  // start one battle, and nothing starts another while it runs.
  if (g_inBattle == 1 || FieldSetAside() || TransitionPending(TransitionBattleStart)) return;
  g_encounterCanEscape = canEscape;
  g_firstStrikeMember = firstStrikeMember;
  g_enemyInitiative = enemyInitiative;
  g_encounterId = encounterId;
  g_battleBackground = battleBackground;
  g_battleFloor = battleFloor;
  g_musicAfterBattle = musicAfterBattle;
  g_battleMusic = battleMusic;
  // An event keeps running under the transition; anything else freezes.
  if (g_updateMode != ModeEvent) g_updateMode = ModeTransition;
  g_battleResult = 0;
  // Appended, not put in front: the walk of this very update reaches it.
  SpawnObject(new C_SeniFeedio(TransitionBattleStart, 0, 0, 0, kBgmNone), ListEnd::Back);
}

void LeaveBattle() {
  // The way back is taken once, whoever asks for it (victory, escape, a boss).
  if (TransitionPending(TransitionLeaveBattle)) return;
  StopBgm();
  SpawnObject(new C_SeniFeedio(TransitionLeaveBattle, 60, 5, 0, g_musicAfterBattle), ListEnd::Back);
}
