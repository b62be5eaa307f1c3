// Building a battle scene: members, the enemy grid from the encounter table,
// the scenery and the controller, in the list order the battle relies on.
#include <algorithm>

#include "battle/b_enemy.h"
#include "battle/b_player.h"
#include "battle/batoru_master.h"
#include "battle/battle_globals.h"
#include "battle/battle_members.h"
#include "battle/battle_setup.h"
#include "battle/be_dummy.h"
#include "battle/encounter_table.h"
#include "battle/enemy_kinds.h"
#include "core/game_state.h"
#include "core/test_play.h"
#include "ui/efect.h"
#include "ui/seni_feedio.h"

double g_formationCenter[2] = {32, 108};

namespace {

// The enemy of a kind; null for a kind outside the kind table.
C_bEnemy* MakeBattleEnemy(int kind) {
  const EnemyKindRow* row = FindEnemyKind(kind);
  return row == nullptr ? nullptr : row->make(row->variant);
}

}  // namespace

void CreateBattleEnemy(int kind, int slot) {
  if (slot < 0 || slot >= kEnemySlotCount) return;
  C_bEnemy* old = g_enemySlots[slot].Get();
  g_enemySlots[slot].Reset();
  if (old != nullptr) {
    // Set-up deletes the dummy it made; an object already in the scene
    // is left to the list walk.
    if (std::find(g_liveObjectList.begin(), g_liveObjectList.end(), old) == g_liveObjectList.end())
      delete old;
    else
      old->lifeState = 2;
  }
  g_enemySlots[slot].Set(MakeBattleEnemy(kind));
}

void FillEnemySlots(int k1, int k2, int k3, int k4, int k5, int k6, int k7, int k8, int k9) {
  const int kinds[9] = {k1, k2, k3, k4, k5, k6, k7, k8, k9};
  int n = 0;
  for (int i = 0; i < 9; ++i)
    if (kinds[i] != -1) n = i + 1;
  const auto layout = GroupLayout(std::max(n, 2));
  for (int i = 0; i < static_cast<int>(layout.size()); ++i) CreateBattleEnemy(kinds[i], layout[i]);
}

void SetupEncounter() {
  const EncounterRow* row = FindEncounter(g_encounterId);
  if (row == nullptr) return;
  if (row->count == 1 || g_encounterId == kSlotBySlotEncounter) {
    for (int i = 0; i < row->count; ++i)
      CreateBattleEnemy(row->enemies[i].kind, row->enemies[i].slot);
  } else {
    int kinds[9];
    std::fill(std::begin(kinds), std::end(kinds), -1);
    for (int i = 0; i < row->count && i < 9; ++i) kinds[i] = row->enemies[i].kind;
    FillEnemySlots(kinds[0], kinds[1], kinds[2], kinds[3], kinds[4], kinds[5], kinds[6], kinds[7],
                   kinds[8]);
  }
  for (const EncounterScenery& s : EncounterSceneryRows()) {
    if (s.encounter != g_encounterId) continue;
    g_liveObjectList.push_front(new C_efect(s.effectKind, 0, 0, 0, 0, s.x, s.y, s.z, 0, 0, 0, 0, 0));
  }
}

void BuildBattle() {
  for (auto& m : g_battleMembers) m.Reset();
  for (auto& e : g_enemySlots) e.Reset();
  C_bPlayer* members[4];
  for (int c = 0; c < 4; ++c) {
    members[c] = MakeBattleMember(c);
    g_battleMembers[c].Set(members[c]);
  }
  // Test play: every member of the party starts with the chosen ailment.
  const int allyAilment = g_testPlayValues[TestAllyAilmentKind];
  if (TestPlayOptionOn(TestAllyAilment) && allyAilment >= 0 && allyAilment < kAilmentCount)
    for (int c = 0; c < 4; ++c)
      if (g_partyMembership[c] == 1) members[c]->ailment = allyAilment;
  for (int s = 0; s < kEnemySlotCount; ++s) g_enemySlots[s].Set(new C_beDummy());
  SetupEncounter();
  auto* controller = new C_batoruMaster();

  g_liveObjectList.push_front(controller);
  for (C_bPlayer* m : members) g_liveObjectList.push_front(m);
  for (int s = 0; s < kEnemySlotCount; ++s)
    if (C_bEnemy* e = g_enemySlots[s].Get()) g_liveObjectList.push_front(e);
}
