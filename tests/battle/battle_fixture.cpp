/*
 * Builds the battles for the controller tests. SetUp clears the member and enemy slots, the held
 * pad buttons and the encounter globals, and gives each sound effect its own handle. MakeBattle
 * creates all four test members, the listed enemies and finally the controller, and puts each into
 * its slot and the live list. Step runs one controller update with the chosen buttons held only
 * for that update. Played searches the headless sound log, which MakeBattle clears, for a start of
 * one effect's handle.
 */
#include "battle_fixture.h"

#include "battle/battle_globals.h"
#include "battle/battle_setup.h"
#include "core/assets.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/numeric.h"
#include "platform/headless.h"
#include "ui/seni_feedio.h"

TestMember::TestMember(int character) {
  characterIndex = character;
  name = "testMember";
  halfX = 12;
  halfY = 30;
  halfZ = 8;
  stats.statValues[StatMaxHp] = 100;
  stats.statValues[StatMaxMp] = 50;
  stats.statValues[StatGuts] = 0;
  stats.hp = 100;
  stats.mp = 50;
  stats.level = 5;
  // Members stand 20 pixels apart by character index: character 0 at x 100, character 3 at x 160.
  x = 100 + 20 * character;
  y = 354;
  z = 108;
}

void TestMember::AddHp(int delta) {
  // The bounds are 0 and the member's own max HP stat, not a party record's.
  stats.hp = AddClamped(stats.hp, delta, 0, stats.statValues[StatMaxHp]);
}

TestEnemy::TestEnemy(int maxHp) {
  name = "testEnemy";
  halfX = halfY = 24;
  halfZ = 16;
  stats.statValues[StatMaxHp] = maxHp;
  stats.hp = maxHp;
  stats.nameJp = "テスト";
  stats.nameEn = "ＴＥＳＴ";
}

void BattleFixture::SetUp() {
  GameFixture::SetUp();
  for (auto& m : g_battleMembers) m.Reset();
  for (auto& e : g_enemySlots) e.Reset();
  for (int& p : g_padHold) p = 0;
  // Distinct effect handles, so the sound log tells the effects apart.
  for (int i = 0; i < kSeCount; ++i) g_seHandles[i] = 5000 + i;
  g_encounterId = 3;
  g_encounterCanEscape = 1;
  g_firstStrikeMember = -1;
  g_enemyInitiative = -1;
  g_language = 0;
}

C_batoruMaster* BattleFixture::MakeBattle(std::initializer_list<int> party,
                                          std::initializer_list<int> enemySlots) {
  // Every character's membership is cleared first, so a party from an earlier MakeBattle in the
  // same test does not carry over into AssignBattlePositions.
  for (int c = 0; c < 4; ++c) g_partyMembership[c] = 0;
  for (int c : party) g_partyMembership[c] = 1;
  AssignBattlePositions();
  for (int c = 0; c < 4; ++c) {
    // All four members are made even outside the party, so member[c] is never null; those outside
    // stay paused and untargetable.
    member[c] = new TestMember(c);
    const bool inParty = g_partyMembership[c] == 1;
    member[c]->paused = inParty ? 0 : 1;
    member[c]->targetable = inParty ? 1 : 0;
    member[c]->battleState = 200;
    g_battleMembers[c].Set(member[c]);
    g_liveObjectList.push_front(member[c]);
  }
  for (int s : enemySlots) {
    enemy[s] = new TestEnemy();
    g_enemySlots[s].Set(enemy[s]);
    g_liveObjectList.push_front(enemy[s]);
  }
  master = new C_batoruMaster();
  g_liveObjectList.push_front(master);
  HeadlessClearLogs();
  return master;
}

void BattleFixture::Step(std::initializer_list<int> buttons) {
  // Buttons go through the game-to-pad map and are all released after the one update, so a press
  // lasts a single frame.
  for (int b : buttons) g_padHold[g_buttonPadMap[b]] = 1;
  master->Update();
  for (int& p : g_padHold) p = 0;
}

void BattleFixture::StepFrames(int n) {
  for (int i = 0; i < n; ++i) Step();
}

bool BattleFixture::StepUntilPhase(int phase, int limit) {
  for (int i = 0; i < limit; ++i) {
    // The phase is checked before each step, so a phase already reached costs no step, and the
    // final check also counts the phase the last step reached.
    if (master->phase == phase) return true;
    Step();
  }
  return master->phase == phase;
}

void BattleFixture::OpenCommandRing() {
  master->phase = PhaseNextMember;
  Step();
}

bool BattleFixture::Played(int effect) const {
  for (const RecordedCall& call : HeadlessSoundLog())
    if (call.op == "StartSoundPlayback" && call.handle == g_seHandles[effect]) return true;
  return false;
}
