// The controller's enemy turn and turn end: the enemies' poison, starting the
// enemies one by one with the guard input window, then the members' poison,
// the ailment recovery rolls and the guts rolls.
#include "battle/b_enemy.h"
#include "battle/b_player.h"
#include "battle/batoru_master.h"
#include "battle/battle_globals.h"
#include "core/assets.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/numeric.h"
#include "core/scene.h"
#include "core/sound_names.h"
#include "platform/platform.h"

namespace {

constexpr int kEnemyGapFrames = 60;      // pause before each enemy acts
constexpr int kGuardLockoutFrames = 60;  // a press blocks further presses this long
// Frames of state 4 before listening resumes.
constexpr int kGuardCooldownFrames = 4;

// Turn ends spent with an ailment from which recovery is 33 %, 50 %, certain.
struct RecoveryThresholds {
  int third, half, certain;
};
// Indexed by ailment 0 to 3. For sleep, 3 turns give 33 %, 5 give 50 % and 6 give certain
// recovery.
constexpr RecoveryThresholds kRecovery[4] = {
    {8, 9, 10},  // poison
    {3, 4, 5},   // weakness
    {3, 5, 6},   // sleep
    {2, 4, 5},   // faint
};
// Sleep or faint of a member while at most one member is alive.
constexpr RecoveryThresholds kRecoveryLastMember = {1, 1, 2};

// The guard buttons: the input they give and how long it guards.
struct GuardButton {
  int button, input, window;
};
// The first button in this order that is pressed wins. Up and Down guard for 20 frames, the others
// for 10.
constexpr GuardButton kGuardButtons[5] = {
    {GameButton::Left, 1, 10},  {GameButton::Up, 2, 20},     {GameButton::Right, 3, 10},
    {GameButton::Down, 4, 20}, {GameButton::Action, 5, 10},
};

}  // namespace

// Poison damage of an enemy: 1 % of max HP, 3 % when that is below 5, at least 1.
int EnemyPoisonDamage(int maxHp) {
  // maxHp 1000 gives 10. 300 gives 3, under 5, so 9. 20 gives 0 and then 0, raised to 1.
  int d = TruncToInt(maxHp * 0.01);
  if (d < 5) d = TruncToInt(maxHp * 0.03);
  return d < 1 ? 1 : d;
}

// Poison damage of a member at the turn end: 5 % of max HP, none below 20.
int MemberPoisonDamage(int maxHp) { return maxHp < 20 ? 0 : TruncToInt(maxHp * 0.05); }

// Whether a guts roll brings a fallen member back.
bool GutsRollSucceeds(int guts, int counter) {
  if (guts <= 0) return false;
  // 150 / guts uses integer division: guts 30 needs counter 4, guts 151 or more always succeeds.
  // Otherwise a random draw below guts decides.
  return counter + 1 >= 150 / guts || RandomUpTo(99) < guts;
}

void C_batoruMaster::PhaseEnemyPoisonStep() {
  switch (enemyPoisonStep) {
    case 0: {
      enemyPoisonTimer = 0;
      enemyPoisonRan = 0;
      enemyPoisonDone = 1;
      for (int s = 0; s < 9; ++s) {
        C_bEnemy* e = GetBattleEnemy(s);
        // Only ailment 0 takes poison damage, and only on a living enemy in the battle.
        if (InBattle(e) && e->GetStatus(StatHp) > 0 && e->ailment == 0) enemyPoisonRan = 1;
      }
      // With no poisoned enemy, the enemy turn starts this frame, skipping the 60-frame wait and
      // the action wait.
      if (!enemyPoisonRan) {
        phaseTimer = 0;
        phase = PhaseEnemyStart;
        return;
      }
      enemyPoisonStep = 1;
      break;
    }
    case 1:
      if (++enemyPoisonTimer >= 60) enemyPoisonStep = 2;
      break;
    case 2:
      for (int s = 0; s < 9; ++s) {
        C_bEnemy* e = GetBattleEnemy(s);
        if (!InBattle(e) || e->GetStatus(StatHp) <= 0 || e->ailment != 0) continue;
        ApplyEnemyDamage(EnemyHitRecord{90, 0, 8, 90, 1, 90}, -1,
                         EnemyPoisonDamage(e->GetStatus(StatMaxHp)), e);
      }
      // Poison goes through the same action wait and defeat check as a member's action. That path
      // ends in PhaseNextMember.
      waitStep = 0;
      phase = PhaseActionWait;
      break;
  }
}

void C_batoruMaster::PhaseEnemyStartStep() {
  for (int c = 0; c < 4; ++c) {
    C_bPlayer* m = GetBattleMember(c);
    m->battleState = 10100;
    // Only living members get another guts try. Members already fallen keep gutsTried.
    if (InBattle(m) && m->GetStatus(StatHp) > 0) m->gutsTried = 0;
  }
  for (int s = 0; s < 9; ++s) {
    C_bEnemy* e = GetBattleEnemy(s);
    e->hasActed = 0;
    e->actionsDone = 0;
  }
  // This also stops the icon blink in Update.
  messageBarShown = 0;
  phase = PhaseNextEnemy;
}

void C_batoruMaster::PhaseNextEnemyStep() {
  actingEnemy = -1;
  // The lowest matching slot acts first. Ailments 2 and 3 and pauses skip an enemy's turn.
  for (int s = 0; s < 9; ++s) {
    C_bEnemy* e = GetBattleEnemy(s);
    if (e->GetStatus(StatHp) > 0 && e->hasActed == 0 && e->ailment != 2 && e->ailment != 3 &&
        e->paused == 0) {
      actingEnemy = s;
      break;
    }
  }
  phaseTimer = 0;
  if (actingEnemy >= 0) {
    phase = PhaseEnemyPause;
    return;
  }
  // With no one left to act, every enemy slot is set to 100 and the turn end begins.
  for (int s = 0; s < 9; ++s) GetBattleEnemy(s)->battleState = 100;
  turnEndStep = 0;
  phase = PhaseTurnEnd;
}

void C_batoruMaster::PhaseEnemyPauseStep() {
  if (++phaseTimer < kEnemyGapFrames) return;
  // The guard globals and window are reset just as the enemy starts, so a press from before cannot
  // carry over.
  GetBattleEnemy(actingEnemy)->battleState = 200;
  g_guardInput = 0;
  g_guardInputState = 0;
  g_guardInputFrames = 0;
  guardTimer = 0;
  guardWindow = 10;
  phaseTimer = 0;
  phase = PhaseEnemyActs;
}

void C_batoruMaster::PhaseEnemyActsStep() {
  const bool counting = g_updateMode == ModePlay;  // the hit freeze stops the clocks
  // State 0 listens, and a press moves to state 2. State 2 clears the input after the window and
  // listens again only at 60 frames, so one press per 60 frames. State 1 restarts the count. State
  // 3 starts a 4-frame cooldown, after which g_guardInputFrames is cleared.
  switch (g_guardInputState) {
    case 0:
      g_guardInput = 0;
      for (const GuardButton& b : kGuardButtons) {
        if (!ButtonPressed(b.button)) continue;
        g_guardInput = b.input;
        guardWindow = b.window;
        guardTimer = 0;
        g_guardInputState = 2;
        break;
      }
      break;
    case 1:
      guardTimer = 0;
      g_guardInputState = 2;
      break;
    case 2:
      if (counting) ++guardTimer;
      if (guardTimer >= guardWindow) g_guardInput = 0;
      if (guardTimer >= kGuardLockoutFrames) {
        g_guardInput = 0;
        g_guardInputState = 0;
      }
      break;
    case 3:
      guardCooldown = 0;
      g_guardInputState = 4;
      break;
    case 4:
      if (counting) ++guardCooldown;
      if (guardCooldown >= kGuardCooldownFrames) {
        g_guardInputFrames = 0;
        g_guardInputState = 0;
      }
      break;
  }
  // The enemy's action ends once it reports 10200.
  if (GetBattleEnemy(actingEnemy)->battleState == 10200) {
    enemyTurnStep = 0;
    phase = PhaseAfterEnemy;
  }
}

void C_batoruMaster::PhaseAfterEnemyStep() {
  membersSettled = 1;
  for (int c = 0; c < 4; ++c) {
    C_bPlayer* m = GetBattleMember(c);
    if (InBattle(m) && m->hitReacting == 1) membersSettled = 0;
  }
  if (!membersSettled) return;
  // With the whole party down, every enemy is marked acted, so the next search finds no one and
  // the turn ends.
  if (CountLivingMembers() == 0)
    for (int s = 0; s < 9; ++s) GetBattleEnemy(s)->hasActed = 1;
  phase = PhaseNextEnemy;
}

void C_batoruMaster::RollAilmentRecovery(C_bPlayer* member, C_bEnemy* enemy) {
  // When both are given, the member is used.
  C_bChara* c = member != nullptr ? static_cast<C_bChara*>(member) : enemy;
  if (c == nullptr || c->ailment < 0 || c->ailment > 3 || !InBattle(c) ||
      c->GetStatus(StatHp) <= 0)
    return;
  RecoveryThresholds t = kRecovery[c->ailment];
  // For a member's sleep or faint with at most one member alive, the short table applies: 1 turn
  // gives 33 %, 2 give certain recovery.
  if (member != nullptr && (c->ailment == 2 || c->ailment == 3) && CountLivingMembers() <= 1)
    t = kRecoveryLastMember;
  const int turns = c->ailmentTurns;
  bool recovered = false;
  if (turns >= t.certain)
    recovered = true;
  else if (turns >= t.half)
    recovered = RandomUpTo(99) < 50;
  else if (turns >= t.third)
    recovered = RandomUpTo(99) < 33;
  if (recovered) {
    c->ailment = -1;
    c->ailmentTurns = 0;
  } else {
    // Each failed roll adds a turn, so the chance rises. For poison, 8 turns give 33 % and 10 give
    // certain recovery.
    ++c->ailmentTurns;
  }
}

void C_batoruMaster::PhaseTurnEndStep() {
  switch (turnEndStep) {
    case 0:
      phaseTimer = 0;
      turnEndStep = 1;
      break;
    case 1:
      if (++phaseTimer >= 60) turnEndStep = 2;
      break;
    case 2: {
      bool poisoned = false;
      for (int c = 0; c < 4; ++c) {
        C_bPlayer* m = GetBattleMember(c);
        if (InBattle(m) && m->GetStatus(StatHp) > 0 && m->ailment == 0) {
          m->ClearIncomingAttack();
          // Damage is set up before the recovery roll, so a member who recovers now still takes
          // this turn's poison.
          m->incomingFixedDamage = MemberPoisonDamage(m->GetStatus(StatMaxHp));
          m->hurtPose = 4;
          m->hurtStep = 1;
          m->hitReacting = 1;
          poisoned = true;
        }
        RollAilmentRecovery(m, nullptr);
      }
      for (int s = 0; s < 9; ++s) RollAilmentRecovery(nullptr, GetBattleEnemy(s));
      phaseTimer = 0;
      // The 120-frame wait happens only if someone was poisoned.
      turnEndStep = poisoned ? 3 : 4;
      break;
    }
    case 3:
      if (++phaseTimer >= 120) turnEndStep = 4;
      break;
    case 4:
      for (int& g : gutsSaved) g = 0;
      gutsAnySaved = 0;
      for (int c = 0; c < 4; ++c) {
        C_bPlayer* m = GetBattleMember(c);
        // Only fallen members in the battle who have not tried since the enemy turn began get a
        // roll.
        if (!InBattle(m) || m->GetStatus(StatHp) > 0 || m->gutsTried != 0) continue;
        const int guts = m->GetStatus(StatGuts);
        if (guts > 0 && GutsRollSucceeds(guts, g_gutsRollCounters[c])) {
          g_gutsRollCounters[c] = 0;
          m->AddHp(1);
          gutsSaved[c] = 1;
          gutsAnySaved = 1;
        } else {
          // A failed roll raises the counter, making the threshold in GutsRollSucceeds easier to
          // reach next time.
          if (guts > 0) ++g_gutsRollCounters[c];
          m->gutsTried = 1;
        }
      }
      if (gutsAnySaved) {
        phaseTimer = 0;
        PlaySe(kSeMemberSwitch);
        turnEndStep = 5;
      } else {
        turnEndStep = 6;
      }
      break;
    case 5:
      if (++phaseTimer >= 120) turnEndStep = 6;
      break;
    case 6:
      // Defeat happens only if no one came back through guts.
      if (CountLivingMembers() == 0) {
        defeatTimer = defeatStep = 0;
        phase = PhaseDefeat;
      } else {
        phase = PhaseNewTurn;
      }
      break;
  }
}

void C_batoruMaster::PhaseNewTurnStep() {
  // Clearing these lets the next enemy poison check start fresh and drops the 90-frame hold in the
  // action wait.
  enemyPoisonDone = 0;
  enemyPoisonRan = 0;
  // The count stops at 0 and never goes negative.
  if (g_powerOutageRounds > 0) --g_powerOutageRounds;
  for (int c = 0; c < 4; ++c) GetBattleMember(c)->battleState = 100;
  phase = PhaseNextMember;
}
