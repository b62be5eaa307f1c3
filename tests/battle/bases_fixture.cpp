#include "bases_fixture.h"

#include <algorithm>
#include <cmath>

#include "battle/atack.h"
#include "battle/battle_setup.h"
#include "battle/tobidogu.h"
#include "core/assets.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/master_records.h"
#include "core/scene.h"
#include "ui/seni_feedio.h"

// --- Members ----------------------------------------------------------------------

template <class Member>
void RecordingMember<Member>::NormalAttack() {
  // Step 0 spawns the attack once and starts the timer; every later call counts one frame and
  // reports ActionDone on the 20th.
  if (this->actionStep == 0) {
    const C_bEnemy* e = GetBattleEnemy(this->targetEnemy);
    // Indexed by characterIndex & 3, so the index stays in 0..3: character 0 gets box kind 1, 2
    // gets kind 2, 3 gets kind 3; character 1 takes the other branch and throws projectile kind 1
    // from 30 left of the enemy.
    static constexpr int kAttackKindOf[4] = {1, 0, 2, 3};
    if (this->characterIndex == 1)
      g_liveObjectList.push_front(new C_tobidogu(1, 0, 0, 0, e->x - 30, e->y, e->z, 0, 0));
    else
      g_liveObjectList.push_front(
          new C_atack(kAttackKindOf[this->characterIndex & 3], 0, e->x, e->y, e->z));
    this->frameTimer = 0;
    this->actionStep = 1;
  } else if (++this->frameTimer >= 20) {
    this->battleState = ActionDone;
  }
}

// Explicit instantiations, so the NormalAttack defined in this file exists for the four member
// classes the fixture spawns.
template class RecordingMember<C_bVizov>;
template class RecordingMember<C_bOnna>;
template class RecordingMember<C_bMazin>;
template class RecordingMember<C_bPanya>;

// --- The test enemy -----------------------------------------------------------------

C_testEnemy::C_testEnemy(int maxHp, int defence, int attack, int level) {
  halfX = 24;
  halfY = 24;
  halfZ = 16;
  InitDefaults();
  name = "testEnemy";
  image = SheetCell(Sheet::EnemySmall, 1);
  // HP starts full at the given maximum; each defeat is worth 10 experience and 20 money.
  stats.statValues[StatMaxHp] = maxHp;
  stats.statValues[StatAttack] = attack;
  stats.statValues[StatDefence] = defence;
  stats.level = level;
  stats.hp = maxHp;
  stats.expReward = 10;
  stats.moneyReward = 20;
  hitScanEnabled = 1;
}

void C_testEnemy::Act() {
  switch (actionStep) {
    // Remembers its start as home and aims at a point 30 to the right of its attack target, at the
    // member's z.
    case 0: {
      homeX = x;
      homeZ = z;
      const C_bPlayer* m = GetBattleMember(attackTarget);
      panTargetX = m->x + 30;
      panTargetZ = m->z;
      heading = std::atan2(panTargetZ - z, panTargetX - x);
      walkSteps = 0;
      actionStep = 10;
      break;
    }
    case 10:
      // On arrival the prepared attack settings become the live ones and the hostile boxes switch
      // on for step 20.
      if (WalkTo(panTargetX, panTargetZ, 12)) {
        attackDirection = attackDirectionToUse;
        attackEffect = attackEffectToUse;
        attackAilment = attackAilmentToUse;
        attackAilmentChance = ailmentChanceToUse;
        attackHealAmount = 7;
        hostileBoxesActive = 1;
        frameTimer = 0;
        actionStep = 20;
      }
      break;
    case 20:
      // After 30 frames with boxes on, it turns back toward home; step 30 reports ActionDone once
      // WalkTo reaches it.
      if (++frameTimer >= 30) {
        hostileBoxesActive = 0;
        heading = std::atan2(homeZ - z, homeX - x);
        walkSteps = 0;
        actionStep = 30;
      }
      break;
    case 30:
      if (WalkTo(homeX, homeZ, 12)) battleState = ActionDone;
      break;
    default:
      break;
  }
}

// A 10-unit cube whose hostile boxes are on from construction, with level 5, attack 30 and 100%
// power, striking from the given direction.
C_testHostile::C_testHostile(double px, double py, double pz, int direction) {
  x = px;
  y = py;
  z = pz;
  halfX = halfY = halfZ = 10;
  ResetHitBox();
  name = "testHostile";
  image = g_blankImage;
  castsShadow = 0;
  stats.level = 5;
  stats.statValues[StatAttack] = 30;
  stats.powerPercent = 100;
  stats.fixedDamage = -1;
  attackDirection = direction;
  hostileBoxesActive = 1;
}

// --- The controller stand-in -------------------------------------------------------

C_testMaster::C_testMaster() {
  name = "testMaster";
  image = g_blankImage;
  castsShadow = 0;
  modeEnabled[ModeHitFreeze] = 1;
  // Every occupied slot sits on a three-wide grid: x = 324 + 60*(slot%3), z = 168 - 60*(slot/3),
  // feet on y 384. Slot 4 gives x 384, z 108. MakeEnemy uses the same formula.
  for (int slot = 0; slot < kEnemySlotCount; ++slot) {
    C_bEnemy* e = g_enemySlots[slot].Get();
    if (e == nullptr) continue;
    e->gridSlot = slot;
    e->x = 324 + 60 * (slot % 3);
    e->z = 168 - 60 * (slot / 3);
    e->y = 384 - e->halfY;
  }
}

namespace {

bool CanAct(const C_bChara* c) {
  // Sleeping or fainted characters are skipped when the controller picks who acts next.
  return c->ailment != AilmentSleep && c->ailment != AilmentFaint;
}

// Guard presses: the button, the guard input it gives, frames it stays valid.
struct GuardPress {
  int button, input, window;
};
// Checked in this order and the first press wins; Up and Down stay valid 20 frames, the others 10.
constexpr GuardPress kGuardPresses[] = {
    {GameButton::Left, GuardInputLeft, 10},   {GameButton::Up, GuardInputUp, 20},
    {GameButton::Right, GuardInputRight, 10}, {GameButton::Down, GuardInputDown, 20},
    {GameButton::Action, GuardInputAction, 10},
};

}  // namespace

bool C_testMaster::EnemiesSettled() const {
  for (int slot = 0; slot < kEnemySlotCount; ++slot) {
    const C_bEnemy* e = g_enemySlots[slot].Get();
    // A targetable, unpaused enemy that is still hit-reacting or in a knock-up holds the round
    // back.
    if (e && e->targetable && !e->paused && (e->hitReacting || e->knockUpStep > 0)) return false;
  }
  return true;
}

void C_testMaster::ReadGuardInput() {
  // State 0 waits for a press; 2 counts play-mode frames, clearing the input when the window ends
  // and rearming at 60. Up pressed: input cleared at frame 20, state 0 again at 60. States 3 and 4
  // wait more than 3 play frames, then clear the frame count; any other state, 1 included, drops
  // to 0.
  switch (g_guardInputState) {
    case 0:
      g_guardInput = GuardInputNone;
      for (const GuardPress& p : kGuardPresses) {
        if (CheckPad(g_buttonPadMap[p.button], g_padHold) == 1) {
          g_guardInput = p.input;
          guardWindow = p.window;
          guardCount = 0;
          g_guardInputState = 2;
          break;
        }
      }
      break;
    case 2:
      if (g_updateMode != ModePlay) break;
      ++guardCount;
      if (guardCount == guardWindow) g_guardInput = GuardInputNone;
      if (guardCount >= 60) {
        g_guardInput = GuardInputNone;
        g_guardInputState = 0;
      }
      break;
    case 3:
      guardCooldown = 0;
      g_guardInputState = 4;
      break;
    case 4:
      if (g_updateMode == ModePlay && ++guardCooldown > 3) {
        g_guardInputFrames = 0;
        g_guardInputState = 0;
      }
      break;
    default:
      g_guardInputState = 0;
      break;
  }
}

void C_testMaster::Update() {
  // Guard input is read only while an enemy acts (phase 320), and before the mode check, so states
  // 0 and 3 still advance outside play mode.
  if (phase == 320) ReadGuardInput();
  if (g_updateMode != ModePlay) return;
  switch (phase) {
    case 0:
      // Ten play frames pass before the first round starts.
      if (++timer >= 10) {
        g_battleRoundsStarted = 1;
        phase = 100;
      }
      break;
    case 100: {
      // Victory is checked before defeat, so a round that empties both sides counts as a win.
      if (CountLivingEnemies() == 0) {
        phase = 900;
        break;
      }
      if (CountLivingMembers() == 0) {
        phase = 990;
        break;
      }
      actingMember = -1;
      // The first member in slot order that is alive, targetable, waiting, able to act and has not
      // acted takes the turn. When none qualifies, the enemy phase begins.
      for (int c = 0; c < kBattleMemberCount; ++c) {
        C_bPlayer* m = GetBattleMember(c);
        if (m != g_fallbackPlayer && m->targetable && m->GetStatus(StatHp) > 0 && !m->hasActed &&
            m->battleState == MemberWaiting && CanAct(m)) {
          actingMember = c;
          break;
        }
      }
      if (actingMember < 0) {
        phase = 300;
        break;
      }
      C_bPlayer* m = GetBattleMember(actingMember);
      // With no living enemy, the pick is negative and the member targets slot 0. Defend is the
      // default unless a chooseCommand callback overrides it.
      const int target = PickRandomLivingEnemy();
      m->targetEnemy = target < 0 ? 0 : target;
      m->nextState = MemberDefend;
      if (chooseCommand) chooseCommand(*m);
      m->battleState = MemberTakeCommand;
      phase = 200;
      break;
    }
    case 200:
      // Once the member is back to waiting, each enemy's combo display and critical flag are
      // cleared before the defeat checks.
      if (GetBattleMember(actingMember)->battleState == MemberWaiting) {
        for (int slot = 0; slot < kEnemySlotCount; ++slot) {
          if (C_bEnemy* e = g_enemySlots[slot].Get()) {
            e->comboTotalShown = 0;
            e->comboDamage = 0;
            e->criticalHit = 0;
          }
        }
        phase = 210;
      }
      break;
    case 210:
      if (!EnemiesSettled()) break;
      for (int slot = 0; slot < kEnemySlotCount; ++slot) {
        C_bEnemy* e = g_enemySlots[slot].Get();
        // Only enemies whose targetable equals exactly 1 are sent to the defeat check; phase 220
        // waits until every unpaused enemy is idle again.
        if (e && e->targetable == 1 && !e->paused) e->battleState = EnemyDefeatCheck;
      }
      g_enemyTurnActive = 1;
      phase = 220;
      break;
    case 220: {
      bool settled = true;
      for (int slot = 0; slot < kEnemySlotCount; ++slot) {
        const C_bEnemy* e = g_enemySlots[slot].Get();
        if (e && !e->paused && e->battleState != EnemyIdle) settled = false;
      }
      if (settled) {
        g_enemyTurnActive = 0;
        phase = 100;
      }
      break;
    }
    case 300:
      for (int c = 0; c < kBattleMemberCount; ++c) {
        C_bPlayer* m = GetBattleMember(c);
        if (m == g_fallbackPlayer) continue;
        m->battleState = MemberEnemyPhaseStart;
        // Living members get a fresh guts try; every enemy's acted flags are reset before the
        // first enemy is chosen.
        if (m->GetStatus(StatHp) > 0) m->gutsTried = 0;
      }
      for (int slot = 0; slot < kEnemySlotCount; ++slot) {
        if (C_bEnemy* e = g_enemySlots[slot].Get()) {
          e->hasActed = 0;
          e->actionsDone = 0;
        }
      }
      g_enemyTurnActive = 1;
      actingEnemy = 0;
      timer = 0;
      phase = 310;
      break;
    case 310: {
      // Skips empty slots and enemies that are untargetable, paused, out of HP, asleep or fainted.
      while (actingEnemy < kEnemySlotCount) {
        C_bEnemy* e = g_enemySlots[actingEnemy].Get();
        if (e && e->targetable && !e->paused && e->GetStatus(StatHp) > 0 && CanAct(e)) break;
        ++actingEnemy;
      }
      if (actingEnemy >= kEnemySlotCount || CountLivingMembers() == 0) {
        timer = 0;
        phase = 400;
        break;
      }
      // Each enemy's turn starts after a 60-frame pause, with the guard input reset so an earlier
      // press cannot carry over.
      if (++timer >= 60) {
        GetBattleEnemy(actingEnemy)->battleState = EnemyTurnStart;
        g_guardInput = 0;
        g_guardInputState = 0;
        g_guardInputFrames = 0;
        phase = 320;
      }
      break;
    }
    case 320: {
      const C_bEnemy* e = GetBattleEnemy(actingEnemy);
      // An enemy that becomes paused or untargetable mid-turn also ends its turn.
      if (e->battleState == EnemyTurnOver || e->paused || !e->targetable) {
        ++actingEnemy;
        timer = 0;
        phase = 310;
      }
      break;
    }
    case 400:
      if (++timer < 60) break;
      for (int c = 0; c < kBattleMemberCount; ++c) {
        C_bPlayer* m = GetBattleMember(c);
        if (m == g_fallbackPlayer || !m->targetable) continue;
        if (m->GetStatus(StatHp) > 0 && m->ailment == AilmentPoison) {
          m->ClearIncomingAttack();
          // Poison takes 5% of max HP, truncated: a 200 max HP member loses 10.
          m->incomingFixedDamage = static_cast<int>(m->GetStatus(StatMaxHp) * 0.05);
          m->hurtPose = AnimHurt;
          m->hurtStep = 1;
          m->hitReacting = 1;
        }
      }
      timer = 0;
      phase = 410;
      break;
    case 410:
      // After 120 more frames every member starts a new turn; the battle goes back to member
      // turns, or to defeat when no member lives.
      if (++timer < 120) break;
      for (int c = 0; c < kBattleMemberCount; ++c) {
        C_bPlayer* m = GetBattleMember(c);
        if (m != g_fallbackPlayer) m->battleState = MemberNewTurn;
      }
      g_enemyTurnActive = 0;
      phase = CountLivingMembers() == 0 ? 990 : 100;
      break;
    case 900:
      for (int c = 0; c < kBattleMemberCount; ++c) {
        C_bPlayer* m = GetBattleMember(c);
        if (m != g_fallbackPlayer) m->battleState = MemberVictoryStart;
      }
      g_battleOver = 1;
      ++victories;
      timer = 0;
      phase = 910;
      break;
    case 910:
      // Victory waits 120 frames before setting the result and leaving the battle; phase 999 then
      // does nothing.
      if (++timer >= 120) {
        g_battleResult = 1;
        LeaveBattle();
        phase = 999;
      }
      break;
    case 990:
      ++defeats;
      g_battleOver = 1;
      phase = 999;
      break;
    default:
      break;
  }
}

// --- Fixture ------------------------------------------------------------------------

void SetLevelStat(int character, int stat, int value) {
  PartyRecord& r = g_partyRecords[character];
  // Writes into the row of the member's current level, so changing the level afterwards reads
  // another row.
  r.levelRows[r.level][stat] = value;
}

void Equip(int character, int slot, int id) { g_partyRecords[character].equipped[slot] = id; }

void UpdatePasses(int n) {
  for (int i = 0; i < n; ++i) {
    // Each pass is one scene update followed by one reaping of dead objects.
    SceneUpdate();
    ReapDeadObjects();
  }
}

void HoldButton(int gameButton, int counter) {
  // Stores the counter at the pad index the game button maps to, the array CheckPad reads for
  // guard presses.
  g_padHold[g_buttonPadMap[gameButton]] = counter;
}

int CountObjectsNamed(const char* name) {
  int count = 0;
  for (const C_obj* o : g_liveObjectList)
    if (o->name == name && o->lifeState == 1) ++count;
  return count;
}

void BasesFixture::SetUp() {
  GameFixture::SetUp();
  g_inBattle = 1;
  // Equipment bonuses are zeroed so battle stats come from the level rows alone; the pad is
  // cleared so no hold carries over between tests.
  for (EquipRecord& e : g_equipTable) std::fill(std::begin(e.bonus), std::end(e.bonus), 0);
  SetUpParty();
  g_battleRoundsStarted = 0;
  g_battleOver = 0;
  g_enemyTurnActive = 0;
  g_battleResult = 0;
  g_battleExpWon = g_battleMoneyWon = 0;
  g_escapeAttempts = 0;
  g_guardInput = g_guardInputState = g_guardInputFrames = 0;
  std::fill(std::begin(g_padHold), std::end(g_padHold), 0);
}

void BasesFixture::TearDown() {
  GameFixture::TearDown();
  g_inBattle = 0;
  // Resets g_battleUiHidden as well, which SetUp leaves alone.
  g_battleRoundsStarted = g_battleOver = g_enemyTurnActive = g_battleUiHidden = 0;
  g_battleResult = 0;
  g_battleExpWon = g_battleMoneyWon = 0;
  g_escapeAttempts = 0;
  g_guardInput = g_guardInputState = g_guardInputFrames = 0;
}

void BasesFixture::SetUpParty() {
  for (int c = 0; c < kPartySize; ++c) {
    g_partyMembership[c] = 1;
    PartyRecord& r = g_partyRecords[c];
    r.level = 10;
    // Every member gets this row at level 10, with HP 200 and MP 50 equal to its first two
    // entries, and Nothing in each equip slot.
    const int row[5] = {200, 50, 20, 10, 0};
    std::copy(std::begin(row), std::end(row), r.levelRows[10]);
    r.hp = 200;
    r.mp = 50;
    r.powerPercent = 100;
    for (int slot = 0; slot < kEquipSlots; ++slot) r.equipped[slot] = Nothing(slot);
  }
  AssignBattlePositions();
  // The formation centre is set after AssignBattlePositions runs.
  g_formationCenter[0] = 112;
  g_formationCenter[1] = 108;
}

void BasesFixture::MakeMembers() {
  vizov = Spawn(new RecordingMember<C_bVizov>());
  onna = Spawn(new RecordingMember<C_bOnna>());
  mazin = Spawn(new RecordingMember<C_bMazin>());
  panya = Spawn(new RecordingMember<C_bPanya>());
  g_battleMembers[0] = vizov;
  g_battleMembers[1] = onna;
  g_battleMembers[2] = mazin;
  g_battleMembers[3] = panya;
}

C_testEnemy* BasesFixture::MakeEnemy(int slot, int maxHp, int defence, int attack, int level) {
  auto* e = Spawn(new C_testEnemy(maxHp, defence, attack, level));
  g_enemySlots[slot] = e;
  e->gridSlot = slot;
  // Same grid as the controller's constructor, so a controller made later leaves these positions
  // as they are.
  e->x = 324 + 60 * (slot % 3);
  e->z = 168 - 60 * (slot / 3);
  e->y = 384 - e->halfY;
  return e;
}

C_testMaster* BasesFixture::MakeMaster() { return Spawn(new C_testMaster()); }
