// Rizori in battle: the rolling pin's press frames, the pistol's split
// damage, the dynamite deck, the bazooka's circle and power, and the lever
// lottery kept from battle to battle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <vector>

#include "battle/b_kodogu.h"
#include "battle/b_panya.h"
#include "battle/tobidogu.h"
#include "bases_fixture.h"
#include "core/assets.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/master_records.h"
#include "core/scene.h"
#include "platform/headless.h"

namespace {

class Rizori : public BasesFixture {
 protected:
  // Spawns the object and puts it in battle member slot 3, whose party record `g_partyRecords[3]`
  // the tests read for `powerPercent`.
  C_bPanya* MakeRizori() {
    auto* p = Spawn(new C_bPanya());
    g_battleMembers[3] = p;
    return p;
  }
  // The command is `state` (normal attack or skill) and `skill` chooses among skills; the member
  // acts on these on a later update pass, once its `battleState` reads `MemberTakeCommand`.
  static void Start(C_bPlayer* m, int state, int skill = 0) {
    m->skillIndex = skill;
    m->nextState = state;
    m->battleState = MemberTakeCommand;
  }
  // One update pass with the game button pressed this frame (or nothing).
  static void Frame(int pressed = -1, int alsoPressed = -1) {
    // Clearing before holding stops a button from an earlier call carrying over, and clearing
    // after the pass keeps it from leaking into the next one. Both buttons go through
    // `g_buttonPadMap`, so Up and Down can be held in the same pass.
    for (int& c : g_padHold) c = 0;
    for (int button : {pressed, alsoPressed})
      if (button >= 0) g_padHold[g_buttonPadMap[button]] = 1;
    UpdatePasses(1);
    for (int& c : g_padHold) c = 0;
  }
  // The step is checked before each frame, so if it has already been reached no frame runs; the
  // result tells the caller whether the step came within the limit.
  static bool RunUntilStep(const C_bPlayer* m, int step, int limit = 2000) {
    for (int i = 0; i < limit && m->actionStep != step; ++i) Frame();
    return m->actionStep == step;
  }
  static bool RunUntilDone(const C_bPlayer* m, int limit = 5000) {
    // `MemberWaiting` is taken as the end of the whole action, after the member has walked back.
    for (int i = 0; i < limit && m->battleState != MemberWaiting; ++i) Frame();
    return m->battleState == MemberWaiting;
  }
  template <class T>
  static std::vector<T*> Live() {
    std::vector<T*> found;
    // Objects already marked with `lifeState` 2 but not yet reaped are left out, so only live
    // props and projectiles are counted.
    for (C_obj* o : g_liveObjectList)
      if (auto* t = dynamic_cast<T*>(o); t != nullptr && o->lifeState == 1) found.push_back(t);
    return found;
  }
};

TEST_F(Rizori, TheRollingPinScoresByTheFrameItIsShown) {
  // Level 10, attack 20 against defence 10: 30 at power 150, 20 at 100.
  struct Case {
    const char* what;
    int pressFrame;   // frame of the shown item on which Action is pressed
    int item;         // the item shown first
    bool accepted;
    int power, damage;
  } cases[] = {
      {"first frame", 1, 0, true, 150, 30},
      {"frame 15", 15, 0, true, 150, 30},
      {"frame 16", 16, 0, true, 100, 20},
      {"frame 29", 29, 0, true, 100, 20},
      {"frame 30 is the next item's rummage", 30, 0, false, 100, 0},
      {"the wrong item wastes the blow", 5, 2, true, 100, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    C_bPanya* p = MakeRizori();
    C_testEnemy* e = MakeEnemy(0);
    p->targetEnemy = 0;
    Start(p, MemberNormalAttack);
    // The draw without repeats: the first pick is the item shown first.
    ForceRandomResults({c.item, 0, 0, 0});
    ASSERT_TRUE(RunUntilStep(p, 4));
    // Clears the forced draws so later random calls in the action are not pinned.
    ForceRandomResults({});
    ASSERT_EQ(p->shownItem, c.item);
    // Every frame before the press frame is idle, so the press lands on exactly frame `pressFrame`
    // of the shown item.
    for (int f = 1; f <= c.pressFrame; ++f) Frame(f == c.pressFrame ? GameButton::Action : -1);
    // An accepted press moves on to step 5; a press on frame 30 falls into the next rummage, so
    // the member is back at step 3 and `itemRound` reads 1.
    EXPECT_EQ(p->actionStep, c.accepted ? 5 : 3);
    if (c.accepted) {
      EXPECT_EQ(g_partyRecords[3].powerPercent, c.power);
      ASSERT_TRUE(RunUntilDone(p));
      EXPECT_EQ(e->GetStatus(StatHp), 100 - c.damage);
      EXPECT_EQ(p->x, p->homeX);
    } else {
      EXPECT_EQ(p->itemRound, 1);
    }
    // The loop runs every case inside one test, so the scene is reset and the fixture set up again
    // to give each case a fresh member and enemy.
    ResetSceneForTest();
    SetUp();
  }
}

TEST_F(Rizori, AfterFourItemsTheBagIsShuffledAgain) {
  C_bPanya* p = MakeRizori();
  MakeEnemy(0);
  Start(p, MemberNormalAttack);
  ASSERT_TRUE(RunUntilStep(p, 2));
  std::vector<int> shown;
  for (int i = 0; i < 700 && shown.size() < 8; ++i) {
    const int step = p->actionStep;
    Frame();
    // `step` is read before the frame so the 3-to-4 change can be caught; each such change marks a
    // newly shown item, and each run of four must hold 0 to 3 once each.
    if (step == 3 && p->actionStep == 4) shown.push_back(p->shownItem);
  }
  ASSERT_EQ(shown.size(), 8u);
  for (int round : {0, 4}) {
    std::vector<int> four(shown.begin() + round, shown.begin() + round + 4);
    std::sort(four.begin(), four.end());
    EXPECT_EQ(four, (std::vector<int>{0, 1, 2, 3}));
  }
}

// The bullet columns add to half the hit. Attack 45 gives 22: base 2 on all ten, plus 1 on the
// first and sixth bullet for tenths 2. Attack 10 gives 5: base 0, plus 1 on every other bullet for
// tenths 5.
TEST_F(Rizori, PistolBulletsSplitTheHitIntoTwentieths) {
  struct Case {
    int attack;  // level 10 against defence 10: D = attack
    int base, tenths;
    std::vector<int> bullets;  // ten presses
  } cases[] = {
      {45, 2, 2, {3, 2, 2, 2, 2, 3, 2, 2, 2, 2}},
      {10, 0, 5, {1, 0, 1, 0, 1, 0, 1, 0, 1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attack);
    SetLevelStat(3, StatAttack, c.attack);
    C_bPanya* p = MakeRizori();
    C_testEnemy* e = MakeEnemy(0, 1000);
    p->targetEnemy = 0;
    Start(p, MemberSkill, 0);
    ASSERT_TRUE(RunUntilStep(p, 30));
    EXPECT_EQ(p->splitDamageBase, c.base);
    EXPECT_EQ(p->splitDamageTenths, c.tenths);
    std::vector<int> bullets;
    std::set<std::uint64_t> seen;  // serials: a bullet may be made where a spent one lay
    for (int i = 0; i < 20; ++i) {
      // Action is held only on even frames, so the twenty frames hold ten presses, each after a
      // frame with nothing held.
      Frame(i % 2 == 0 ? GameButton::Action : -1);
      for (C_tobidogu* t : Live<C_tobidogu>())
        if (seen.insert(t->Serial()).second) bullets.push_back(t->variant);
    }
    EXPECT_EQ(bullets, c.bullets);
    // Sixty idle frames let the bullets still in flight reach the enemy before its hp is read.
    for (int i = 0; i < 60; ++i) Frame();
    int total = 0;
    for (int b : c.bullets) total += b;
    EXPECT_EQ(e->GetStatus(StatHp), 1000 - total) << "every bullet lands";
    ResetSceneForTest();
    SetUp();
  }
}

TEST_F(Rizori, ThePistolStopsWhenTheTargetFalls) {
  C_bPanya* p = MakeRizori();
  // With 3 hp the enemy falls after a few bullets, and the action must leave step 30 well before
  // the presses would run out.
  C_testEnemy* e = MakeEnemy(0, 3);
  p->targetEnemy = 0;
  Start(p, MemberSkill, 0);
  ASSERT_TRUE(RunUntilStep(p, 30));
  int frames = 0;
  while (p->actionStep == 30 && frames < 600) Frame(frames++ % 2 == 0 ? GameButton::Action : -1);
  EXPECT_LT(frames, 100);
  EXPECT_LT(e->GetStatus(StatHp), 1);
}

TEST_F(Rizori, DynamiteGoesToEveryCellOnceBeforeTheDeckIsShuffledAgain) {
  C_bPanya* p = MakeRizori();
  // The enemy's 100000 hp keeps it standing through eighteen sticks, so the skill never ends
  // early.
  MakeEnemy(4, 100000);
  Start(p, MemberSkill, 1);
  ASSERT_TRUE(RunUntilStep(p, 30));
  EXPECT_EQ(g_partyRecords[3].powerPercent, 50);
  std::vector<int> slots;
  std::set<std::uint64_t> seen;  // serials: a stick may be made where a spent one lay
  // 36 frames with Action on every other one give 18 presses; each stick's `parameter` is its
  // cell, and each run of nine must cover cells 0 to 8.
  for (int i = 0; i < 36; ++i) {
    Frame(i % 2 == 0 ? GameButton::Action : -1);
    for (C_bKodogu* k : Live<C_bKodogu>())
      if (seen.insert(k->Serial()).second) slots.push_back(k->parameter);
  }
  ASSERT_EQ(slots.size(), 18u);
  for (int deck : {0, 9}) {
    std::vector<int> nine(slots.begin() + deck, slots.begin() + deck + 9);
    std::sort(nine.begin(), nine.end());
    EXPECT_EQ(nine, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8})) << deck;
  }
}

TEST_F(Rizori, TheSightHitsInsideTheCircleEdgeIncluded) {
  struct Case {
    double dx, dy;
    bool hit;
  } cases[] = {{32, 0, true}, {0, -32, true}, {32.0001, 0, false}, {0, 0, true}, {23, 23, false}};
  for (const Case& c : cases)
    EXPECT_EQ(SightInCircle(384 + c.dx, 224 + c.dy, 384, 224), c.hit) << c.dx << "," << c.dy;
}

TEST_F(Rizori, TheBazookaPowerFollowsTheFirepower) {
  struct Case {
    int ups;
    int level, speed, power, rocket;
    bool inCircle;  // pressed with the sight in the circle, else outside
    bool sureHit = false;  // test play's sure-hit switch on
  } cases[] = {
      {0, 0, 1, 67, 4, true},    {1, 16, 2, 134, 4, true}, {3, 48, 4, 268, 8, true},
      {7, 96, 12, 804, 16, true}, {6, 96, 12, 100, 0, false}, {3, 48, 4, 268, 8, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.ups << (c.sureHit ? " sure hit" : ""));
    g_testPlayMode = c.sureHit ? 1 : 0;
    g_testPlayOptions[12] = c.sureHit ? 1 : 0;
    C_bPanya* p = MakeRizori();
    MakeEnemy(4, 10000);
    Start(p, MemberSkill, 3);
    ASSERT_TRUE(RunUntilStep(p, 30));
    for (int i = 0; i < c.ups; ++i) {
      // The idle frame after each Up lets the next Up count as a new press.
      Frame(GameButton::Up);
      Frame();
    }
    EXPECT_EQ(p->bazookaLevel, c.level);
    // Press when the next frame's sight lies in (or out of) the circle.
    bool pressed = false;
    for (int i = 0; i < 800 && !pressed; ++i) {
      // The angle advances by the speed and wraps to 0 after 359. The sight traces a figure eight
      // around the circle: at angle 90 both cos 90 and sin 180 are 0, so the sight sits on the
      // centre.
      int next = p->sightAngle + c.speed;
      if (next > 359) next = 0;
      const double sx = std::cos(next * 3.1415926 / 180) * 120 + p->circleX;
      const double sy = std::sin(2 * next * 3.1415926 / 180) * 60 + p->circleY;
      if (SightInCircle(sx, sy, p->circleX, p->circleY) == c.inCircle) {
        Frame(GameButton::Action);
        pressed = true;
      } else {
        Frame();
      }
    }
    ASSERT_TRUE(pressed);
    // With the sure-hit switch on in test play, a press outside the circle still reaches step 40,
    // just as a press inside does.
    if (c.inCircle || c.sureHit) {
      EXPECT_EQ(p->actionStep, 40);
      Frame();
      EXPECT_EQ(g_partyRecords[3].powerPercent, c.power);
      const auto rockets = Live<C_tobidogu>();
      ASSERT_EQ(rockets.size(), 1u);
      EXPECT_EQ(rockets[0]->variant, c.rocket);
    } else {
      EXPECT_EQ(p->actionStep, 100) << "a miss";
    }
    ASSERT_TRUE(RunUntilDone(p));
    EXPECT_EQ(p->x, p->homeX);
    // Test-play globals outlive the scene reset, so they are cleared here before the next case.
    g_testPlayMode = 0;
    g_testPlayOptions[12] = 0;
    ResetSceneForTest();
    SetUp();
  }
}

TEST_F(Rizori, UpAndDownOnOneFrameAreTwoPressesOfTheFirepower) {
  for (int ups : {0, 1, 6}) {
    SCOPED_TRACE(ups);
    C_bPanya* p = MakeRizori();
    MakeEnemy(4, 10000);
    Start(p, MemberSkill, 3);
    ASSERT_TRUE(RunUntilStep(p, 30));
    for (int i = 0; i < ups; ++i) {
      Frame(GameButton::Up);
      Frame();
    }
    const int before = p->bazookaLevel;
    // Each sound effect gets its own handle, so the log can tell them apart; 5056 is effect index
    // 56.
    for (int i = 0; i < kSeCount; ++i) g_seHandles[i] = 5000 + i;  // effects told apart
    HeadlessClearLogs();
    Frame(GameButton::Up, GameButton::Down);
    // +16 then -16, each clamped to 0..96, with the sound twice.
    EXPECT_EQ(p->bazookaLevel, std::max(0, std::min(96, before + 16) - 16));
    int presses = 0;
    for (const RecordedCall& call : HeadlessSoundLog())
      presses += call.op == "StartSoundPlayback" && call.handle == 5056;
    EXPECT_EQ(presses, 2);
    ResetSceneForTest();
    SetUp();
  }
}

// The missile lottery ---------------------------------------------------------------

class Lottery : public Rizori {
 protected:
  // Plays the missile skill: the cursor is moved by the presses, then Action.
  void PlayMissile(const std::vector<int>& moves) {
    MakeMembers();
    Start(panya, MemberSkill, 4);
    ASSERT_TRUE(RunUntilStep(panya, 40));
    for (int button : moves) {
      Frame(button);
      Frame();
    }
    // The cursor is read just before Action, so `chosen` is the lever under the cursor when it is
    // pulled.
    chosen = panya->leverCursor;
    Frame(GameButton::Action);
    ASSERT_TRUE(RunUntilDone(panya));
  }
  int chosen = -1;
};

TEST_F(Lottery, ALosingLeverIsStillPulledInTheNextBattle) {
  // A new game: every lever pulled, none the winner; the first use starts a cycle.
  for (int i = 0; i < 5; ++i) g_leverRecords[i].pulled = 1, g_leverRecords[i].winner = 0;
  ForceRandomResults({2});
  MakeEnemy(4, 1000);
  PlayMissile({});
  ForceRandomResults({});
  EXPECT_EQ(chosen, 0);
  EXPECT_EQ(panya->leverWon, 0);
  EXPECT_EQ(g_leverRecords[0].pulled, 1);
  EXPECT_EQ(g_leverRecords[2].winner, 1);
  for (int i = 1; i < 5; ++i) EXPECT_EQ(g_leverRecords[i].pulled, 0) << i;
  // The others stand at their formation places again; Rizori, whose place
  // lies left of the lever stage's 40, stays at 40.
  EXPECT_EQ(panya->x, 40);
  // `PlaceAtFormation` must leave each x unchanged, which shows the other members already stand at
  // their formation places.
  for (C_bPlayer* m : {static_cast<C_bPlayer*>(vizov), static_cast<C_bPlayer*>(onna),
                       static_cast<C_bPlayer*>(mazin)}) {
    const double homeX = m->x;
    m->PlaceAtFormation();
    EXPECT_EQ(homeX, m->x) << m->characterIndex;
  }

  // The next battle: the scene goes, the records stay.
  ResetSceneForTest();
  C_testEnemy* e = MakeEnemy(4, 1000);
  C_testEnemy* f = MakeEnemy(0, 1000);
  // Up from lever 1 passes the pulled lever 0 to lever 4; Down goes back to 1, then 2.
  PlayMissile({GameButton::Up, GameButton::Down, GameButton::Down});
  // Lever 2 was made the winner in the earlier battle and the lever records outlived the scene
  // reset, so this pull wins and the missile deals 255 to each enemy.
  EXPECT_EQ(chosen, 2);
  EXPECT_EQ(panya->leverWon, 1);
  EXPECT_EQ(e->GetStatus(StatHp), 1000 - 255) << "the missile hits every enemy";
  EXPECT_EQ(f->GetStatus(StatHp), 1000 - 255);
  EXPECT_EQ(g_leverRecords[2].pulled, 1);

  // The winner is found: the next use starts a new cycle with five levers.
  ResetSceneForTest();
  // The forced draw picks lever 4 as the winner for the new cycle.
  ForceRandomResults({4});
  MakeEnemy(4, 1000);
  PlayMissile({});
  ForceRandomResults({});
  EXPECT_EQ(panya->leversLeft, 5);
  EXPECT_EQ(g_leverRecords[4].winner, 1);
}

TEST_F(Lottery, TheLastLeverAlwaysWinsAndTheCursorStaysOnIt) {
  // Only lever 2 is unpulled, so the cursor cannot leave it, and it wins even though no record is
  // marked as the winner.
  const int pulled[5] = {1, 1, 0, 1, 1};
  for (int i = 0; i < 5; ++i) g_leverRecords[i].pulled = pulled[i], g_leverRecords[i].winner = 0;
  C_testEnemy* e = MakeEnemy(4, 1000);
  PlayMissile({GameButton::Up, GameButton::Down});
  EXPECT_EQ(chosen, 2);
  EXPECT_EQ(panya->leverWon, 1);
  EXPECT_EQ(e->GetStatus(StatHp), 1000 - 255);
}

TEST_F(Lottery, TestPlaysMissileOptionPutsTheCursorOnTheWinnerOnlyInTestPlay) {
  struct Case {
    unsigned char mode, option;
    int expectedCursor;
  } cases[] = {{1, 1, 3}, {0, 1, 0}, {1, 0, 0}};
  for (const Case& c : cases) {
    // The unary plus prints each `unsigned char` as a number rather than as a character.
    SCOPED_TRACE(testing::Message() << "mode " << +c.mode << " option " << +c.option);
    // Lever 3 is the only winner, so the cursor lands on it only when both test-play mode and
    // option 1 are on; otherwise it stays on lever 0.
    for (int i = 0; i < 5; ++i) g_leverRecords[i].pulled = 0, g_leverRecords[i].winner = i == 3;
    g_testPlayMode = c.mode;
    g_testPlayOptions[1] = c.option;
    MakeEnemy(4, 1000);
    PlayMissile({});
    EXPECT_EQ(chosen, c.expectedCursor);
    EXPECT_EQ(panya->leverWon, c.expectedCursor == 3 ? 1 : 0);
    g_testPlayMode = 0;
    g_testPlayOptions[1] = 0;
    ResetSceneForTest();
  }
}

}  // namespace

namespace {

TEST_F(Rizori, ThePillFallsOnWhatIsBelowItWhenDropped) {
  // Power 200: 40 against defence 10; the pill lands about 124 pixels ahead.
  struct Case {
    double offset;  // Rizori's x at the press, from the enemy's x
    int damage;
  } cases[] = {{-124, 40}, {-300, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.offset);
    C_bPanya* p = MakeRizori();
    C_testEnemy* e = MakeEnemy(0);
    // With faint resistance 100 the pill's hit can leave no ailment, so only the damage differs
    // between the cases.
    e->ailmentResistance[AilmentFaint] = 100;
    p->targetEnemy = 0;
    Start(p, MemberSkill, 2);
    ASSERT_TRUE(RunUntilStep(p, 40));
    EXPECT_EQ(p->z, e->z);
    bool pressed = false;
    for (int i = 0; i < 5000 && !pressed; ++i) {
      // The press comes on the first frame where Rizori is within 3 pixels of the enemy's x plus
      // the offset. At -124 the pill lands on the enemy for 40 damage; at -300 it lands on
      // nothing.
      pressed = std::fabs(p->x - (e->x + c.offset)) <= 3;
      Frame(pressed ? GameButton::Action : -1);
    }
    ASSERT_TRUE(pressed);
    ASSERT_TRUE(RunUntilDone(p));
    EXPECT_EQ(e->GetStatus(StatHp), 100 - c.damage);
    EXPECT_EQ(e->ailment, AilmentNone) << "faint resistance 100";
    EXPECT_EQ(p->x, p->homeX);
    ResetSceneForTest();
    SetUp();
  }
}

}  // namespace
