// The controller's opening and command input: battle start, intro wait, the
// intro talk of two event battles, the first strike, choosing who acts next,
// the command ring and the formation rotation.
#include <cmath>

#include "battle/b_enemy.h"
#include "battle/b_player.h"
#include "battle/batoru_master.h"
#include "battle/battle_globals.h"
#include "core/assets.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/master_access.h"
#include "core/sound_names.h"
#include "ui/seni_feedio.h"

namespace {

// Encounters with an intro talk, and their dialogue keys.
constexpr int kTalkEncounterA = 7;
constexpr int kTalkEncounterB = 11;

// The first strike aims at the front column from the middle row outwards,
// then the middle column, then the back column.
constexpr int kFirstStrikeOrder[9] = {3, 0, 6, 4, 1, 7, 5, 2, 8};

constexpr int kRingTurnFrames = 6;  // 10 degrees a frame, one entry is 60

}  // namespace

// Runs once per battle. The front member's paused flag equal to 1 stands for an empty party.
// Otherwise the phase picks the intro wait. A g_firstStrikeMember above 3 gets 100 frames. Any
// other value gets 60 frames, unless an enemy in battle forbids a first strike; that clears the
// member to -1 and lengthens the wait to 100.
void C_batoruMaster::PhaseStartStep() {
  C_bPlayer* front = GetBattleMember(MemberAtPosition(0));
  if (front->paused == 1) {
    // No member at all: the battle is over before it starts.
    phase = PhaseReward;
    g_battleResult = 1;
    LeaveBattle();
    // battleLeft keeps LevelUpStep from calling LeaveBattle a second time. rewardStep 2 enters
    // PhaseRewardStep at its paying step, so whatever winnings are held are paid before the
    // level-up check.
    battleLeft = 1;
    rewardStep = 2;
    return;
  }
  z = front->z;
  phaseTimer = 0;
  if (g_firstStrikeMember > 3) {
    introWait = 100;
  } else {
    introWait = 60;
    for (int s = 0; s < 9; ++s) {
      C_bEnemy* e = GetBattleEnemy(s);
      if (InBattle(e) && e->allowsFirstStrike == 0) {
        g_firstStrikeMember = -1;
        introWait = 100;
        break;
      }
    }
  }
  // g_enemyInitiative doubles as a member index here. Only 0, 2 and 3 daze that member for two
  // turns; 1 or a negative value dazes nobody.
  if (g_enemyInitiative == 0 || g_enemyInitiative == 2 || g_enemyInitiative == 3)
    GetBattleMember(g_enemyInitiative)->dazedTurns = 2;
  phase = PhaseIntroWait;
}

void C_batoruMaster::PhaseIntroWaitStep() {
  // phaseTimer was zeroed in PhaseStartStep, so with a 60-frame wait the phase moves on at the
  // 60th call.
  if (++phaseTimer < introWait) return;
  // The two talk encounters go to PhaseIntroTalk, which ends in PhaseNextMember. They therefore
  // skip both the initiative handling below and the first strike.
  if (g_encounterId == kTalkEncounterA || g_encounterId == kTalkEncounterB) {
    introTalkStep = 0;
    phase = PhaseIntroTalk;
    return;
  }
  if (g_enemyInitiative >= 0) {
    // The enemies caught the party: the first turn is theirs.
    for (int c = 0; c < 4; ++c) {
      C_bPlayer* m = GetBattleMember(c);
      if (InBattle(m)) m->hasActed = 1;
    }
    // Clearing both globals makes PhaseFirstStrikeStep take its early exit at once.
    g_firstStrikeMember = -1;
    g_enemyInitiative = -1;
  }
  phase = PhaseFirstStrike;
}

// Step 0 queues the lines after zeroing talkCount, so only these lines are queued. Step 10 runs
// the queue until RunTalkQueue reports true. Step 20 holds for 60 frames. Step 99999 starts the
// rounds.
void C_batoruMaster::PhaseIntroTalkStep() {
  switch (introTalkStep) {
    case 0:
      talkCount = 0;
      if (g_encounterId == kTalkEncounterA) {
        PushTalk(0, "MEV010408", 0);
      } else {
        PushTalk(0, "MEV020813", 0);
        PushTalk(0, "MEV020814", 0);
        PushTalk(0, "MEV020815", 0);
      }
      talkState = 0;
      talkCursor = 0;
      introTalkStep = 10;
      break;
    case 10:
      if (RunTalkQueue()) {
        CloseTalkWindows();
        introTalkTimer = 0;
        introTalkStep = 20;
      }
      break;
    case 20:
      if (++introTalkTimer >= 60) introTalkStep = 99999;
      break;
    case 99999:
      g_battleRoundsStarted = 1;
      phase = PhaseNextMember;
      break;
  }
}

// A member index outside 0 to 3 skips the strike entirely. Otherwise the member runs to the
// target, hits on frame 30 of the pose and holds until frame 120. The member then runs home,
// pauses 60 frames and hands over to PhaseNextMember.
void C_batoruMaster::PhaseFirstStrikeStep() {
  if (g_firstStrikeMember < 0 || g_firstStrikeMember > 3) {
    phase = PhaseNextMember;
    g_battleRoundsStarted = 1;
    return;
  }
  C_bPlayer* m = GetBattleMember(g_firstStrikeMember);
  switch (firstStrikeStep) {
    case 0: {
      m->SetPowerPercent(100);
      g_enemyInitiative = -1;
      firstStrikeTarget = 0;
      // The first slot in kFirstStrikeOrder that is in battle wins. If slot 3 is empty and slot 0
      // is not, the target is 0. With no enemy in battle the target stays 0.
      for (int s : kFirstStrikeOrder) {
        if (InBattle(GetBattleEnemy(s))) {
          firstStrikeTarget = s;
          break;
        }
      }
      C_bEnemy* e = GetBattleEnemy(firstStrikeTarget);
      firstStrikeHomeX = m->x;
      firstStrikeHomeZ = m->z;
      // The member stops 20 units short of touching the enemy's near side. With enemy x 200, enemy
      // halfX 16 and member halfX 12, the goal is 200-16-12-20 = 152.
      firstStrikeGoalX = e->x - e->halfX - m->halfX - 20;
      firstStrikeGoalZ = e->z;
      firstStrikeHeading =
          std::atan2(firstStrikeGoalZ - firstStrikeHomeZ, firstStrikeGoalX - firstStrikeHomeX);
      firstStrikeTimer = 0;
      m->strikeRunPose = 1;
      firstStrikeStep = 10;
      break;
    }
    case 10:
      ++firstStrikeTimer;
      m->x += 8 * std::cos(firstStrikeHeading);
      m->z += 8 * std::sin(firstStrikeHeading);
      // The member moves 8 units a frame, so once within 8 units the position snaps to the goal
      // instead of overshooting. The 300-frame cap also snaps there if the goal is never reached.
      if (std::hypot(firstStrikeGoalX - m->x, firstStrikeGoalZ - m->z) <= 8 ||
          firstStrikeTimer > 300) {
        m->x = firstStrikeGoalX;
        m->z = firstStrikeGoalZ;
        m->strikeRunPose = 0;
        m->strikePose = 1;
        firstStrikeStep = 20;
      }
      break;
    case 20:
      ++firstStrikeHitTimer;
      if (firstStrikeHitTimer == 30)
        DamageEnemyByMember(m->characterIndex, GetBattleEnemy(firstStrikeTarget), 90, 0, 8, 90, 0);
      if (firstStrikeHitTimer >= 120) {
        m->strikePose = 0;
        // Clears the combo figures on all nine slots so the strike's hit is not still shown when
        // the rounds begin.
        for (int s = 0; s < 9; ++s) {
          C_bEnemy* e = GetBattleEnemy(s);
          e->comboTotalShown = 0;
          e->comboDamage = 0;
          e->criticalHit = 0;
        }
        firstStrikeStep = 30;
      }
      break;
    case 30:
      firstStrikeTimer = 0;
      // The heading is taken from where the member now stands, which is the goal, back to the
      // saved home position.
      firstStrikeHeading =
          std::atan2(firstStrikeHomeZ - m->z, firstStrikeHomeX - m->x);
      m->strikeRunPose = 1;
      firstStrikeStep = 40;
      break;
    case 40:
      ++firstStrikeTimer;
      m->x += 8 * std::cos(firstStrikeHeading);
      m->z += 8 * std::sin(firstStrikeHeading);
      if (std::hypot(firstStrikeHomeX - m->x, firstStrikeHomeZ - m->z) <= 8 ||
          firstStrikeTimer > 300) {
        m->x = firstStrikeHomeX;
        m->z = firstStrikeHomeZ;
        m->strikeRunPose = 0;
        // firstStrikeHitTimer is reused as the counter for the 60-frame pause in step 50.
        firstStrikeHitTimer = 0;
        firstStrikeStep = 50;
      }
      break;
    case 50:
      if (++firstStrikeHitTimer >= 60) firstStrikeStep = 60;
      break;
    case 60:
      m->strikePose = 0;
      m->strikeRunPose = 0;
      m->SetPowerPercent(100);
      // Clearing the member makes any later call to this phase take the early exit.
      g_firstStrikeMember = -1;
      firstStrikeStep = 99999;
      phase = PhaseNextMember;
      g_battleRoundsStarted = 1;
      break;
  }
}

void C_batoruMaster::PhaseNextMemberStep() {
  // Victory is checked before anyone is offered a command, so the last enemy falling ends the
  // battle here.
  if (CountLivingEnemies() == 0) {
    victoryStep = 0;
    phase = PhaseVictory;
    return;
  }
  actableCount = CountActableMembers();
  // When nobody can act, the enemy poison phase runs first. Once enemyPoisonDone is set, control
  // goes straight to the enemy turn.
  if (actableCount == 0) {
    if (enemyPoisonDone) {
      phaseTimer = 0;
      phase = PhaseEnemyStart;
    } else {
      enemyPoisonStep = 0;
      phase = PhaseEnemyPoison;
    }
    return;
  }
  ResetCommandRing();
  // If the front member cannot act, the formation turns one place and PhaseFormationWait leads
  // into PhaseCommandHelp.
  if (CanMemberAct(GetBattleMember(MemberAtPosition(0)))) {
    phase = PhaseCommandHelp;
  } else {
    RotateFormation(+1);
    phase = PhaseFormationWait;
  }
}

void C_batoruMaster::PhaseCommandHelpStep() {
  SetBattleMessage(GetCommandHelp(commandIndex));
  ringShown = 1;
  // Every command is re-enabled each time the ring opens. Then Run Away alone is disabled for
  // encounters that forbid escape.
  for (CommandEntry& c : commands) c.disabled = 0;
  if (g_encounterCanEscape == 0) commands[CommandRunAway].disabled = 1;
  messageBarShown = 1;
  phase = PhaseCommandRing;
}

void C_batoruMaster::PhaseCommandRingStep() {
  // While the help page is open, only Select or Jump is read. They close the page; every other
  // button is ignored.
  if (helpShown) {
    if (ButtonPressed(GameButton::Select) || ButtonPressed(GameButton::Jump)) {
      helpShown = 0;
      PlaySe(kSeCancel);
    }
    return;
  }
  if (ButtonPressed(GameButton::Right) || ButtonPressed(GameButton::Left)) {
    // Right wins if both are pressed. The added kCommandCount keeps the index non-negative: going
    // left from 0 gives kCommandCount-1.
    const int dir = ButtonPressed(GameButton::Right) ? +1 : -1;
    commandIndex = (commandIndex + dir + kCommandCount) % kCommandCount;
    ringTurnDir = dir;
    ringTurnStep = 0;
    PlaySe(kSeCommand);
    phase = PhaseRingTurn;
  } else if (ButtonPressed(GameButton::Down) || ButtonPressed(GameButton::Up)) {
    // Turning the formation needs at least two members able to act. Down turns it by -1 and Up by
    // +1.
    if (actableCount > 1) {
      RotateFormation(ButtonPressed(GameButton::Down) ? -1 : +1);
      ringShown = 0;
      PlaySe(kSeSpin);
      phase = PhaseFormationWait;
    }
  } else if (ButtonPressed(GameButton::Action)) {
    if (commands[commandIndex].disabled) {
      PlaySe(kSeDodge);
      return;
    }
    PlaySe(kSeDecide);
    // The entries must stay in the order of the command indices, since commandIndex picks the
    // phase directly.
    static constexpr int kFirstPhase[kCommandCount] = {
        PhaseAttackBegin, PhaseSkillOpen, PhaseItemOpen, PhaseRunBegin, PhaseStiffBegin,
        PhaseNoMeaningBegin};
    phase = kFirstPhase[commandIndex];
  } else if (ButtonPressed(GameButton::Select)) {
    // Select opens help only for a valid page. helpUsed later sets the help-seen flag in
    // PhaseRewardStep.
    if (helpPage >= 0 && helpPage < kInstructionPageCount) {
      PlaySe(kSeDecide);
      helpShown = 1;
      helpUsed = 1;
    }
  }
}

void C_batoruMaster::PhaseRingTurnStep() {
  // Step 0 clears the selection and falls through, so the first frame of turning happens in the
  // same call. Six frames of 10 degrees give one 60-degree entry.
  switch (ringTurnStep) {
    case 0:
      ringTurnFrames = 0;
      for (CommandEntry& c : commands) c.selected = 0;
      ringTurnStep = 1;
      [[fallthrough]];
    case 1:
      for (int& a : ringAngle) a += ringTurnDir * 10;
      if (++ringTurnFrames >= kRingTurnFrames) ringTurnStep = 2;
      break;
    case 2:
      // The angles are set exactly from ringBaseAngle, so the chosen entry always sits at base
      // slot 0. With commandIndex 1, entry 1 gets base 0 and entry 0 gets base kCommandCount-1.
      for (int k = 0; k < kCommandCount; ++k)
        ringAngle[k] = ringBaseAngle[(k - commandIndex + kCommandCount) % kCommandCount];
      ringTurnStep = 3;
      ringTurnDir = 0;
      commands[commandIndex].selected = 1;
      SetBattleMessage(GetCommandHelp(commandIndex));
      phase = PhaseCommandHelp;
      break;
  }
}

void C_batoruMaster::PhaseFormationWaitStep() {
  // The phase waits until no unpaused member still has battleState 300. It then sets all four
  // members to 200 and reopens the ring.
  formationSettled = 1;
  for (int c = 0; c < 4; ++c) {
    C_bPlayer* m = GetBattleMember(c);
    if (m->paused == 0 && m->battleState == 300) formationSettled = 0;
  }
  if (!formationSettled) return;
  ringShown = 1;
  for (int c = 0; c < 4; ++c) GetBattleMember(c)->battleState = 200;
  phase = PhaseCommandHelp;
}
