// The battle the benchmarks time: the game started on the headless back end
// with a fixed seed, all four members in the party at the level given, and the
// encounter entered and played past its intro until the command ring is up.
#pragma once
#include "core/game_state.h"
#include "core/master_records.h"
#include "core/scene.h"
#include "platform/headless.h"
#include "ui/seni_feedio.h"

inline void EnterBenchBattle(int encounter, int level = 30) {
  HeadlessEnable(true);
  SeedRandom(1);
  StartUp();
  for (int c = 0; c < 4; ++c) {
    g_partyMembership[c] = 1;
    g_partyRecords[c].level = level;
    g_partyRecords[c].hp = g_partyRecords[c].levelRows[level][0];
  }
  g_encounterId = encounter;
  g_inBattle = 1;
  g_sceneState = SceneStateEnter;
  RunOneFrame();
  for (int i = 0; i < 80; ++i) RunOneFrame();
}
