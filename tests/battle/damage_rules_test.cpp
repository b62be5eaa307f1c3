// The damage formulas both ways, criticals with their pity counter, the split
// damage of multi-hit skills, the guard matrix with its hit freeze, and the
// ailment roll with the equipment that wards it off.
#include <gtest/gtest.h>

#include <string>

#include "battle/b_enemy.h"
#include "battle/b_player.h"
#include "battle/battle_globals.h"
#include "bases_fixture.h"
#include "core/game_state.h"
#include "core/master_records.h"
#include "core/scene.h"
#include "platform/headless.h"
#include "ui/popups.h"

namespace {

// MakeMembers provides vizov and onna. Equip and Nothing set what each slot holds.
class DamageRules : public BasesFixture {};

// Base: 10 × 20 × 100 % / 10 = 20. Defence 0 counts as 1, giving 200. The modifiers multiply: id
// 89 or a weak member halves, both together quarter to 5, a weak enemy doubles to 40, and easy
// mode gives ×8 = 160. Defence 1000 gives 200/1000 = 0, which is raised to the floor of 1.
TEST_F(DamageRules, PartyDamageOnAnEnemy) {
  MakeMembers();
  C_testEnemy* enemy = MakeEnemy(0);
  struct Case {
    const char* what;
    int defence;
    bool halfDamageBand;   // id 89 in slot 2
    bool memberWeak, enemyWeak, easy;
    int expected;          // level 10 x attack 20 x power 100 % / defence, then x m / 100
  } cases[] = {
      {"plain", 10, false, false, false, false, 20},
      {"defence 0 counts as 1", 0, false, false, false, false, 200},
      {"id 89 deals half", 10, true, false, false, false, 10},
      {"weak member deals half", 10, false, true, false, false, 10},
      {"id 89 and weak: a quarter", 10, true, true, false, false, 5},
      {"weak enemy takes double", 10, false, false, true, false, 40},
      {"easy mode x8", 10, false, false, false, true, 160},
      {"at least 1", 1000, false, false, false, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Every input is set in each case, so nothing carries over from the previous case.
    enemy->stats.statValues[StatDefence] = c.defence;
    Equip(0, SlotBand, c.halfDamageBand ? 89 : Nothing(SlotBand));
    vizov->ailment = c.memberWeak ? AilmentWeak : AilmentNone;
    enemy->ailment = c.enemyWeak ? AilmentWeak : AilmentNone;
    g_difficulty = c.easy ? 0 : 1;
    vizov->targetEnemy = 0;
    EXPECT_EQ(vizov->CalcDamageToTarget(), c.expected);
  }
}

// Pieces 102, 103 and 104 add nothing, and 52 and 53 together add 20. Id 79 adds 100 only at
// exactly 7 HP.
TEST_F(DamageRules, AttackBonusOfPowerPiecesAndTheLuckySeven) {
  MakeMembers();
  C_testEnemy* enemy = MakeEnemy(0, 1000);
  struct Case {
    const char* what;
    int band, pot, miso;
    int hp;
    int expectedBonus;
  } cases[] = {
      {"nothing worn", 102, 103, 104, 200, 0},
      {"two power pieces", 52, 53, 104, 200, 20},
      {"id 79 at exactly 7 HP", 102, 103, 79, 7, 100},
      {"id 79 at 8 HP", 102, 103, 79, 8, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Equip(0, SlotBand, c.band);
    Equip(0, SlotPot, c.pot);
    Equip(0, SlotMiso, c.miso);
    g_partyRecords[0].hp = c.hp;
    EXPECT_EQ(vizov->EquipAttackBonus(), c.expectedBonus);
    // Through the hit: attack 20 x (100 + bonus) %, level 10, defence 10.
    enemy->stats.hp = 1000;
    DamageEnemyByMember(0, enemy, 90, 0, 8, 90, 0);
    EXPECT_EQ(1000 - enemy->stats.hp, 20 * (100 + c.expectedBonus) / 100);
  }
}

// Base: 5 × 30 / 10 = 15. Id 89 doubles to 30, and with weakness reaches 60. A weak attacker
// halves to 7. Easy mode gives 15 × 12 / 100 = 1, while attack 16 gives 8 × 12 / 100 = 0.
// Defending gives 150/20 = 7, with id 80 150/30 = 5, and piece 57 gives 150/11 = 13. A fixed
// damage, 0 included, replaces the formula.
TEST_F(DamageRules, EnemyHitOnAMember) {
  MakeMembers();
  struct Case {
    const char* what;
    int fixedDamage;
    bool halfDamageBand, memberWeak, attackerWeak, easy, defending, guardPlus, guardUp;
    int attack;
    int expectedLoss;  // level 5, power 100 %, member defence 10
  } cases[] = {
      {"plain: 5 x 30 / 10", -1, false, false, false, false, false, false, false, 30, 15},
      {"id 89 takes double", -1, true, false, false, false, false, false, false, 30, 30},
      {"id 89 and weak: four times", -1, true, true, false, false, false, false, false, 30, 60},
      {"weak attacker: half", -1, false, false, true, false, false, false, false, 30, 7},
      {"easy mode: x 12 / 100", -1, false, false, false, true, false, false, false, 30, 1},
      {"easy mode: a hit below 9 does 0", -1, false, false, false, true, false, false, false, 16, 0},
      {"defending doubles the defence", -1, false, false, false, false, true, false, false, 30, 7},
      {"defending with id 80: triple", -1, false, false, false, false, true, true, false, 30, 5},
      {"a guard piece: +10 %", -1, false, false, false, false, false, false, true, 30, 13},
      {"fixed damage 0", 0, false, false, false, false, false, false, false, 30, 0},
      {"fixed damage 7", 7, false, false, false, false, false, false, false, 30, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g_partyRecords[0].hp = 200;
    Equip(0, SlotBand, c.halfDamageBand ? 89 : Nothing(SlotBand));
    Equip(0, SlotMiso, c.guardPlus ? 80 : Nothing(SlotMiso));
    Equip(0, SlotPot, c.guardUp ? 57 : Nothing(SlotPot));
    vizov->ailment = c.memberWeak ? AilmentWeak : AilmentNone;
    vizov->defending = c.defending;
    g_difficulty = c.easy ? 0 : 1;
    // The incoming fields are cleared first, so anything this case does not set starts fresh.
    vizov->ClearIncomingAttack();
    vizov->incomingLevel = 5;
    vizov->incomingAttack = c.attack;
    vizov->incomingPower = 100;
    vizov->incomingFixedDamage = c.fixedDamage;
    vizov->incomingAttackerAilment = c.attackerWeak ? AilmentWeak : AilmentNone;
    vizov->hurtStep = 1;
    vizov->hitReacting = 1;
    HeadlessClearLogs();
    vizov->TakeEnemyHit();
    EXPECT_EQ(200 - g_partyRecords[0].hp, c.expectedLoss);
    EXPECT_EQ(vizov->incomingFixedDamage, -1);
    // A popup shows the damage, 0 included.
    bool popupShown = false;
    for (C_obj* o : g_liveObjectList) {
      auto* p = dynamic_cast<C_heelDamage*>(o);
      if (p && p->lifeState == 1) {
        popupShown = popupShown || (p->value == c.expectedLoss && p->popupKind == PopupDamage);
        // Marking the popup with lifeState 2 lets ReapDeadObjects remove it, so the next case sees
        // only its own popup.
        p->lifeState = 2;
      }
    }
    EXPECT_TRUE(popupShown);
    ReapDeadObjects();
  }
}

// Guts 1 is described as a 1 in 200 draw. g_critCounters[0] counts hits without a critical.
TEST_F(DamageRules, CriticalsByGutsWithThePityCounter) {
  MakeMembers();
  struct Case {
    const char* what;
    int guts;
    const char* expected;  // one letter per eligible hit: C critical, . none
  } cases[] = {
      {"guts 0 never", 0, ".........."},
      {"guts 150: every second hit at the latest", 150, "CCCCCCCCCC"},
      {"guts 300 every hit", 300, "CCCCCCCCCC"},
      {"guts 1: only the draw, 1 in 200", 1, ".........."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The same seed is used for each case, so the strings are repeatable.
    SeedRandom(7);
    SetLevelStat(0, StatGuts, c.guts);
    g_critCounters[0] = 0;
    std::string got;
    for (int i = 0; i < 10; ++i) got += RollCritical(0) ? 'C' : '.';
    // For guts 150 only the pattern is checked: no two non-criticals in a row.
    if (c.guts == 150) {
      // Whatever the draws, no two hits in a row without a critical.
      EXPECT_EQ(got.find(".."), std::string::npos) << got;
    } else {
      EXPECT_EQ(got, c.expected);
    }
  }
  // The pity counter: guts 30 makes the 10th hit certain however the draws fall.
  SetLevelStat(0, StatGuts, 30);
  g_critCounters[0] = 0;
  // Nine draws of 199 all miss guts 30 and raise the counter to 9. The tenth call is then critical
  // with no forced value left and resets the counter.
  ForceRandomResults({199, 199, 199, 199, 199, 199, 199, 199, 199});
  for (int i = 0; i < 9; ++i) EXPECT_FALSE(RollCritical(0)) << i;
  EXPECT_EQ(g_critCounters[0], 9);
  EXPECT_TRUE(RollCritical(0));
  EXPECT_EQ(g_critCounters[0], 0);
  // A draw below the guts is a critical and restarts the count.
  g_critCounters[0] = 3;
  // Draw 29 is below guts 30, so the hit is critical from count 3 and the count restarts.
  ForceRandomResults({29});
  EXPECT_TRUE(RollCritical(0));
  EXPECT_EQ(g_critCounters[0], 0);
  // Indices 4 and −1 never roll a critical.
  EXPECT_FALSE(RollCritical(4));
  EXPECT_FALSE(RollCritical(-1));
}

// With base 3 and pattern p, ten hits total 30 + p for p from 1 to 9. Bonus hits are 4, and such a
// pattern opens with one. Patterns 0 and 10 both total 30. The step returns to 0 after each ten
// hits.
TEST_F(DamageRules, SplitHitsAddUpOverTenHits) {
  MakeMembers();
  for (int pattern = 0; pattern <= 10; ++pattern) {
    SCOPED_TRACE(pattern);
    vizov->splitDamageBase = 3;
    vizov->splitDamageTenths = pattern;
    vizov->splitDamageStep = 0;
    int total = 0, bonusHits = 0;
    for (int hit = 0; hit < 10; ++hit) {
      const int d = vizov->NextSplitHitDamage();
      total += d;
      bonusHits += d == 4;
    }
    const int expectedBonus = pattern >= 1 && pattern <= 9 ? pattern : 0;
    EXPECT_EQ(total, 30 + expectedBonus);
    EXPECT_EQ(vizov->splitDamageStep, 0);  // back at the start after ten
    if (pattern >= 1 && pattern <= 9) {
      vizov->splitDamageStep = 0;
      EXPECT_EQ(vizov->NextSplitHitDamage(), 4) << "every pattern starts with a bonus hit";
    }
  }
  // A total over 50 hits: 137 is 2 a hit with 7 tenths left over.
  vizov->ResetSplitDamage(137);
  EXPECT_EQ(vizov->splitDamageBase, 2);
  EXPECT_EQ(vizov->splitDamageTenths, 7);
}

// A block needs exactly the matching input: direction 1 needs Right, 2 Down, 3 Left, 4 Up and 6
// Action. Directions 0, 5 and 99 are never blocked by any input, None included.
TEST_F(DamageRules, GuardMatrixWithOneHitFreezePerAttack) {
  MakeMembers();
  const int directions[] = {0, 1, 2, 3, 4, 5, 6, 99};
  const int inputs[] = {GuardInputNone, GuardInputLeft, GuardInputUp, GuardInputRight,
                        GuardInputDown, GuardInputAction};
  auto blockingInput = [](int direction) {
    switch (direction) {
      case 1: return static_cast<int>(GuardInputRight);
      case 2: return static_cast<int>(GuardInputDown);
      case 3: return static_cast<int>(GuardInputLeft);
      case 4: return static_cast<int>(GuardInputUp);
      case 6: return static_cast<int>(GuardInputAction);
      default: return -1;
    }
  };
  for (int direction : directions) {
    for (int input : inputs) {
      SCOPED_TRACE("direction " + std::to_string(direction) + " input " + std::to_string(input));
      EXPECT_EQ(GuardBlocks(direction, input), input == blockingInput(direction));
    }
  }

  // Through the member: contact records the hit and freezes once; the judgement
  // comes one update later.
  auto* hostile = Spawn(new C_testHostile(vizov->x, vizov->y, vizov->z, FromRight));
  // The contact below records one guard input frame and asks for a 5-frame hit freeze.
  g_guardInputFrames = 0;
  vizov->battleState = MemberEnemyPhase;
  vizov->GuardCheck();
  EXPECT_EQ(vizov->guardPending, 1);
  EXPECT_EQ(hostile->attackLanded, 1);
  EXPECT_EQ(g_nextUpdateMode, ModeHitFreeze);
  EXPECT_EQ(g_nextUpdateModeFrames, 5);
  EXPECT_EQ(g_guardInputFrames, 1);
  // A second contact of the same attack (another member) asks for no second freeze.
  g_nextUpdateMode = 0;
  // Onna is moved onto Vizov's x and z so that the same hostile reaches her.
  onna->x = vizov->x;
  onna->z = vizov->z;
  onna->GuardCheck();
  EXPECT_EQ(onna->guardPending, 1);
  EXPECT_EQ(g_nextUpdateMode, 0);
  // Right answers an attack from the right: result 1, guard step 1, input state 3. Left on Onna
  // gives result 2 and the wrong-guard pose.
  g_guardInput = GuardInputRight;
  vizov->GuardCheck();
  EXPECT_EQ(vizov->guardResult, 1);
  EXPECT_EQ(vizov->guardStep, 1);
  EXPECT_EQ(g_guardInputState, 3);
  g_guardInput = GuardInputLeft;
  onna->GuardCheck();
  EXPECT_EQ(onna->guardResult, 2);
  EXPECT_EQ(onna->hurtPose, AnimHurtWrongGuard);
}

// The chance is compared with RandomUpTo(99) + 1. With 50, draw 49 gives 50 and succeeds; draw 50
// gives 51 and fails. Immunity pieces are 73, 75, 72 and 74, and 76 covers every ailment. Halving
// pieces are 69, 71, 68 and 70. Halving 200 gives 100, which still needs no draw. Ailment 7 is
// never given.
TEST_F(DamageRules, AilmentRollAfterTheWards) {
  MakeMembers();
  struct Case {
    const char* what;
    int ailment, chance;
    int slot, id;        // a worn piece, or -1
    int forcedDraw;      // RandomUpTo(99) result, -1 when no draw is expected
    int startAilment;
    int expectedAilment;
  } cases[] = {
      {"100 always", AilmentPoison, 100, -1, 0, -1, AilmentNone, AilmentPoison},
      {"50: draw 49 (+1 = 50) gives", AilmentWeak, 50, -1, 0, 49, AilmentNone, AilmentWeak},
      {"50: draw 50 fails", AilmentWeak, 50, -1, 0, 50, AilmentNone, AilmentNone},
      {"poison immunity", AilmentPoison, 100, SlotPot, 73, -1, AilmentNone, AilmentNone},
      {"poison halving: 50 -> 25, draw 24 gives", AilmentPoison, 50, SlotPot, 69, 24, AilmentNone, AilmentPoison},
      {"poison halving: 50 -> 25, draw 25 fails", AilmentPoison, 50, SlotPot, 69, 25, AilmentNone, AilmentNone},
      {"weakness immunity", AilmentWeak, 100, SlotChest, 75, -1, AilmentNone, AilmentNone},
      {"weakness halving 200 -> 100", AilmentWeak, 200, SlotChest, 71, -1, AilmentNone, AilmentWeak},
      {"sleep immunity", AilmentSleep, 100, SlotBand, 72, -1, AilmentNone, AilmentNone},
      {"sleep halving", AilmentSleep, 50, SlotBand, 68, 25, AilmentNone, AilmentNone},
      {"faint immunity", AilmentFaint, 100, SlotMiso, 74, -1, AilmentNone, AilmentNone},
      {"faint halving", AilmentFaint, 50, SlotMiso, 70, 24, AilmentNone, AilmentFaint},
      {"id 76 blocks all, even 100", AilmentFaint, 100, SlotMiso, 76, -1, AilmentNone, AilmentNone},
      {"a ward of another ailment does nothing", AilmentSleep, 100, SlotPot, 73, -1, AilmentNone, AilmentSleep},
      {"an unknown ailment is not given", 7, 100, -1, 0, -1, AilmentNone, AilmentNone},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Every slot is emptied each case, so only the listed piece is worn.
    for (int slot = 0; slot < kEquipSlots; ++slot) Equip(0, slot, Nothing(slot));
    if (c.slot >= 0) Equip(0, c.slot, c.id);
    vizov->ailment = c.startAilment;
    vizov->ClearIncomingAttack();
    vizov->incomingAilment = c.ailment;
    vizov->incomingAilmentChance = c.chance;
    vizov->hurtStep = 3;
    vizov->hitReacting = 1;
    // A draw is forced only where the case expects one.
    if (c.forcedDraw >= 0) ForceRandomResults({c.forcedDraw});
    vizov->TakeEnemyHit();
    EXPECT_EQ(vizov->ailment, c.expectedAilment);
    EXPECT_EQ(vizov->hitReacting, 0);
  }

  // A member poisoned again keeps its turns; a sleeper made to faint starts again.
  vizov->ailment = AilmentPoison;
  vizov->ailmentTurns = 3;
  for (int slot = 0; slot < kEquipSlots; ++slot) Equip(0, slot, Nothing(slot));
  vizov->incomingAilment = AilmentPoison;
  vizov->incomingAilmentChance = 100;
  vizov->hurtStep = 3;
  vizov->hitReacting = 1;
  vizov->TakeEnemyHit();
  EXPECT_EQ(vizov->ailmentTurns, 3);
  vizov->ailment = AilmentSleep;
  vizov->incomingAilment = AilmentFaint;
  vizov->hurtStep = 3;
  vizov->hitReacting = 1;
  vizov->TakeEnemyHit();
  EXPECT_EQ(vizov->ailment, AilmentFaint);
  EXPECT_EQ(vizov->ailmentTurns, 0);
}

}  // namespace
