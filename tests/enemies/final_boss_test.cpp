// The final boss: its first form (kinds 77 and 78) with its charge box, iron
// ball and wave, and its last form (kind 79) with bullet kinds 32 to 34. Both
// forms leave the battle themselves: once, as won, with no music after it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>

#include "battle/battle_globals.h"
#include "core/game_state.h"
#include "core/scene.h"
#include "core/sound_names.h"
#include "enemies/be_hadou.h"
#include "enemies/be_mao.h"
#include "enemies/be_mao_tekkyu.h"
#include "enemies/be_rasubosu.h"
#include "enemies/be_tama.h"
#include "enemies/enemy_moves.h"
#include "field/haikei.h"
#include "later_enemies_fixture.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "ui/efect.h"
#include "ui/popups.h"
#include "ui/seni_feedio.h"

namespace {

using FinalBoss = LaterEnemiesFixture;

// Bullet kinds of the last form; the ailment shot and the thunder share kind 34.
constexpr int kCircling = 32, kDrop = 33, kAilmentShot = 34, kThunder = 34;

// Clears the whole deck to -1, then writes the given cards from the front in order; the list must
// hold at most N cards.
template <int N>
void SetDeck(int (&deck)[N], std::initializer_list<int> cards) {
  std::fill(std::begin(deck), std::end(deck), -1);
  int i = 0;
  for (int c : cards) deck[i++] = c;
}

// Counts live transitions in leave-battle mode; the defeat tests use it to show the battle is left
// exactly once.
int LeaveTransitions() {
  int n = 0;
  for (const C_obj* o : g_liveObjectList)
    if (const auto* t = dynamic_cast<const C_SeniFeedio*>(o); t && t->mode == TransitionLeaveBattle)
      ++n;
  return n;
}

// Returns the first object of type T in live-list order that is still alive, or null when there is
// none.
template <class T>
T* FirstLive() {
  for (C_obj* o : g_liveObjectList)
    if (auto* t = dynamic_cast<T*>(o); t && t->lifeState == 1) return t;
  return nullptr;
}

// One game frame: update the scene, then reap, so objects killed this frame are gone before the
// next one.
void Frame() {
  SceneUpdate();
  ReapDeadObjects();
}

TEST_F(FinalBoss, BothFormsCarryTheirRows) {
  // Kinds 77 and 78 share one row; kind 79 has a row of its own.
  const RowCase cases[] = {
      {77, "beMao", "大魔王", 10, 2500, 160, 90, 0, 0, 16, 50, 16, 22, 11, Sheet::EnemyLarge, 80, 1},
      {78, "beMao", "大魔王", 10, 2500, 160, 90, 0, 0, 16, 50, 16, 22, 11, Sheet::EnemyLarge, 80, 1},
      {79, "beRasubosu", "大魔王", 10, 5000, 180, 110, 0, 0, 32, 50, 24, 40, 20, Sheet::EnemyLarge,
       94, 1},
  };
  for (const RowCase& c : cases) ExpectRow(c);
  // The two battles of the first form differ in the HP loss and the actions only.
  struct Difference {
    int kind, actions, noHpLoss;
  };
  // Per kind: 77 acts once a turn and loses no HP, while 78 and 79 act twice and take HP loss.
  for (const Difference& d : {Difference{77, 1, 1}, Difference{78, 2, 0}, Difference{79, 2, 0}}) {
    SCOPED_TRACE(d.kind);
    C_bEnemy* e = Spawn(MakeKind(d.kind));
    EXPECT_EQ(e->stats.nameEn, "Ｓａｔａｎ");
    EXPECT_EQ(e->actionsPerTurn, d.actions);
    EXPECT_EQ(e->noHpLoss, d.noHpLoss);
    ExpectToughSettings(*e);
    Remove(e);
  }
}

// Variant 1 acts twice a turn, except on turns 5, 15, 25.., which hold only
// the wave; variant 0 brings its scripted wave on its fifth turn.
TEST_F(FinalBoss, FirstFormSpendsEveryTenthTurnFromTheFifthOnItsWave) {
  // Three seeds show that the wave turns follow the turn count and not the random draws.
  for (uint32_t seed = 1; seed <= 3; ++seed) {
    SeedRandom(seed);
    auto* boss = Spawn(new C_beMao(1));
    std::vector<int> waveTurns;
    for (int turn = 1; turn <= 30; ++turn) {
      // Each simulated turn clears actionsDone and resets the action before BeginTurn; a wave turn
      // spends all its actions at once and aims at member 0.
      boss->actionsDone = 0;
      boss->ResetForAction();
      boss->BeginTurn();
      if (boss->actionVariant == C_beMao::kVariantWave) {
        waveTurns.push_back(turn);
        EXPECT_EQ(boss->actionsDone, boss->actionsPerTurn);
        EXPECT_EQ(boss->attackTarget, 0);
        continue;
      }
      // The second action of an ordinary turn must draw a variant other than the wave.
      boss->actionsDone = 1;
      boss->ResetForAction();
      boss->BeginTurn();
      EXPECT_LT(boss->actionVariant, C_beMao::kVariantWave) << "turn " << turn;
    }
    EXPECT_EQ(waveTurns, (std::vector<int>{5, 15, 25}));
    Remove(boss);
  }
  // Variant 0 brings its scripted wave on the fifth turn and on no earlier one.
  auto* unbeatable = Spawn(new C_beMao(0));
  for (int turn = 1; turn <= 5; ++turn) {
    unbeatable->actionsDone = 0;
    unbeatable->ResetForAction();
    unbeatable->BeginTurn();
    EXPECT_EQ(unbeatable->actionVariant == C_beMao::kVariantScriptedWave, turn == 5) << turn;
  }
  Remove(unbeatable);
}

// Encounter 146: the boss cannot be hurt; on its fifth turn its two lines
// come in the upper window, then the wave; unguarded, the wave's burst leaves
// its target at 1 HP, and 300 frames after the wave the battle is left once,
// as won, with no music after it.
TEST_F(FinalBoss, UnbeatableFormTalksWavesAndLeavesTheBattleOnce) {
  auto* boss = Place(new C_beMao(0), 4);
  EnemyHitRecord hit;
  // 700 damage leaves the HP at 2500: this form takes no loss.
  ApplyEnemyDamage(hit, 0, 700, boss);
  EXPECT_EQ(boss->GetStatus(StatHp), 2500);
  Settle();
  boss->battleState = EnemyIdle;
  // The counter is preset so that the traced turn is the wave turn, which every check below relies
  // on.
  boss->specialCounter = 9;
  // Music is set before the turn, so the final check shows the win clearing it.
  g_musicAfterBattle = kBgmNoisyVillage;
  int frame = 0, wonFrame = -1, mostTransitions = 0;
  const EnemyTrace t = RunTurn(
      *boss,
      [&](const C_bEnemy&) {
        ++frame;
        // The policy runs before each frame's update, so a result first seen on call n was set
        // during frame n-1.
        if (g_battleResult == 1 && wonFrame < 0) wonFrame = frame - 1;
        // Keeps the highest number of leave transitions live at once, which must never exceed one.
        mostTransitions = std::max(mostTransitions, LeaveTransitions());
        return GuardInputNone;
      },
      800);
  EXPECT_EQ(t.talkKeys, (std::vector<std::string>{"MEV080812", "MEV080813"}));
  ASSERT_EQ(t.CountCreated("beHadou", 0), 1);
  // The wave is made only after the talk.
  EXPECT_GT(CreatedOf(t, "beHadou", 0)[0].frame, FirstFrameOf(t, 20));
  EXPECT_GT(FirstFrameOf(t, 20), FirstFrameOf(t, 10));
  const int target = 0;  // the first member who stands
  EXPECT_EQ(Hp(target), 1);
  const int waveGone = FirstFrameOf(t, C_beMao::kStepAttackOver);
  ASSERT_NE(waveGone, -1);
  // Exactly 300 frames pass between the attack-over step and the win, and the boss enters its hold
  // step on that same frame.
  EXPECT_EQ(wonFrame - waveGone, 300);
  EXPECT_EQ(FirstFrameOf(t, C_beMao::kStepHold), wonFrame);
  EXPECT_EQ(mostTransitions, 1);
  EXPECT_EQ(g_musicAfterBattle, kBgmNone);
  EXPECT_EQ(boss->actionStep, C_beMao::kStepHold);
  EXPECT_EQ(boss->GetStatus(StatHp), 2500);
}

TEST_F(FinalBoss, WaveGuardedFourTimesFliesBackAndFellsTheBossForTheTurn) {
  auto* boss = Place(new C_beMao(1), 4);
  Settle();
  boss->battleState = EnemyIdle;
  boss->specialCounter = 9;
  double lowestSpeed = 0;
  std::vector<int> targets;
  const EnemyTrace t = RunTurn(*boss, [&](const C_bEnemy& e) {
    // lowestSpeed starts at 0 and keeps the most negative vertical speed, which must reach -15.
    lowestSpeed = std::min(lowestSpeed, e.speedY);
    // A wave target is recorded only when it differs from the last one, giving the handoff order
    // 0, 1, 2, 3 and back to 0.
    if (const auto* wave = FirstLive<C_beHadou>(); wave != nullptr &&
        (targets.empty() || targets.back() != wave->attackTarget))
      targets.push_back(wave->attackTarget);
    return GuardInputAction;
  });
  ASSERT_TRUE(t.finished);
  EXPECT_EQ(t.CountCreated("beHadou", 0), 1);
  // Passed on member by member, then back at the boss, harming nobody.
  EXPECT_EQ(targets, (std::vector<int>{0, 1, 2, 3, 0}));
  EXPECT_EQ(t.contacts.size(), 4u);
  // Each of the four guarded contacts carries power 400, yet no member loses HP.
  for (const TraceContact& c : t.contacts) EXPECT_EQ(c.powerPercent, 400);
  for (int m = 0; m < 4; ++m) EXPECT_EQ(Hp(m), 200);
  EXPECT_EQ(boss->waveState, C_beMao::kWaveStruckBoss);
  EXPECT_EQ(lowestSpeed, -15);
  EXPECT_EQ(boss->ailment, AilmentFaint);
  // One action only: its second is lost.
  const std::vector<int> steps = t.StepSequence();
  // Step 20 is entered only once, so the boss's second action of the turn never starts.
  EXPECT_EQ(std::count(steps.begin(), steps.end(), 20), 1);
}

TEST_F(FinalBoss, IronBallIsThrownFourToEightTimesAtOneMemberAndTheBossWaitsForItToLeave) {
  // Bounce limits are collected over eight seeds; more than one distinct value must appear.
  std::set<int> limits;
  for (uint32_t seed = 1; seed <= 8; ++seed) {
    SCOPED_TRACE(seed);
    Settle();
    SeedRandom(seed);
    auto* boss = Place(new C_beMao(1), 4);
    boss->actionsPerTurn = 1;
    // Card 2 goes first, so the traced action draws it.
    SetDeck(boss->patternDeck, {2, 3, 4, 0, 1});
    const double homeX = boss->x;
    int limit = 0, swings = 0, lastStep = -1, target = -1;
    double ballXWhenSentHome = 0, lastBallX = 0;
    const EnemyTrace t = RunTurn(*boss, [&](const C_bEnemy& e) {
      // While the ball lives, its target, bounce limit and latest x are kept; lastBallX holds the
      // last x seen before the ball ends.
      if (const auto* ball = FirstLive<C_beMaoTekkyu>()) {
        target = e.attackTarget;
        limit = ball->bounceLimit;
        lastBallX = ball->x;
      }
      // Each entry into the swing step counts once, so the swing count equals the bounce limit.
      if (e.actionStep == C_beMao::kStepSwing && lastStep != C_beMao::kStepSwing) ++swings;
      // On entering the attack-over step, the ball's last x is saved for the view check below.
      if (e.actionStep == C_beMao::kStepAttackOver && lastStep != e.actionStep)
        ballXWhenSentHome = lastBallX;
      lastStep = e.actionStep;
      return GuardInputNone;
    });
    ASSERT_TRUE(t.finished);
    limits.insert(limit);
    EXPECT_GE(limit, 4);
    EXPECT_LE(limit, 8);
    EXPECT_EQ(swings, limit);
    EXPECT_EQ(t.CountCreated("beMaoTekkyu", 0), 1);
    EXPECT_GE(t.contacts.size(), 1u);
    for (const TraceContact& c : t.contacts) {
      EXPECT_EQ(c.object, "beMaoTekkyu");
      EXPECT_EQ(c.member, target);
      EXPECT_EQ(c.powerPercent, 50);
      EXPECT_EQ(c.direction, FromAbove);
    }
    // Home only once the ball has left the view on the right.
    EXPECT_GE(ballXWhenSentHome - 64, g_cameraX + 512);
    EXPECT_EQ(boss->x, homeX);
    Remove(boss);
  }
  EXPECT_GT(limits.size(), 1u);
}

TEST_F(FinalBoss, ChargeBoxHurtsEveryMemberOnItsPathUnlessGuardedWithRight) {
  // An unguarded run and one guarded with Right; the box comes from the right.
  for (int guardInput : {GuardInputNone, GuardInputRight}) {
    SCOPED_TRACE(guardInput);
    Settle();
    auto* boss = Place(new C_beMao(1), 4);
    boss->actionsPerTurn = 1;
    // Card 4 goes first, so the traced action draws it.
    SetDeck(boss->patternDeck, {4, 0, 1, 2, 3});
    const EnemyTrace t = RunTurn(*boss, guardInput);
    ASSERT_TRUE(t.finished);
    EXPECT_EQ(t.CountCreated("beMaoAtari", 0), 1);
    std::set<int> hit;
    for (const TraceContact& c : t.contacts) {
      EXPECT_EQ(c.object, "beMaoAtari");
      EXPECT_EQ(c.direction, FromRight);
      hit.insert(c.member);
    }
    // The box's path crosses at least two members, and each of them is hurt only when unguarded.
    EXPECT_GE(hit.size(), 2u);
    for (int m : hit) {
      EXPECT_EQ(Hp(m) < 200, guardInput == GuardInputNone);
    }
    Remove(boss);
  }
}

TEST_F(FinalBoss, FirstFormDefeatShakesBurstsAndLeavesTheBattleOnce) {
  auto* boss = Place(new C_beMao(1), 4);
  // Zero HP plus the defeat-check state starts the defeat sequence on the first frame.
  boss->stats.hp = 0;
  boss->battleState = EnemyDefeatCheck;
  const double x = boss->x;
  int frame = 0, burstFrame = -1, debris = 0, afterimages = 0;
  // Serials already live are marked as seen, so only debris and afterimages made by the defeat are
  // counted.
  std::set<std::uint64_t> seen;  // serials
  for (const C_obj* o : g_liveObjectList) seen.insert(o->Serial());
  // Runs until a leave transition appears, with 1000 frames as the cap.
  while (LeaveTransitions() == 0 && frame < 1000) {
    Frame();
    ++frame;
    // Through the first defeat steps the shaking keeps the boss within 2 of its starting x.
    if (boss->defeatStep <= 1) {
      EXPECT_LE(std::abs(boss->x - x), 2.0);
    }
    for (const C_obj* o : g_liveObjectList) {
      if (!seen.insert(o->Serial()).second) continue;
      if (dynamic_cast<const C_hahen*>(o)) ++debris;
      if (const auto* e = dynamic_cast<const C_efect*>(o); e && e->kind == kEfectDefeatedEnemy) {
        ++afterimages;
        burstFrame = frame;
      }
    }
  }
  // The defeat check's frame starts the sequence; 60 frames of shaking follow.
  EXPECT_EQ(burstFrame, 62);
  // One afterimage and 16 pieces of debris, with the transition 240 frames after the burst.
  EXPECT_EQ(afterimages, 1);
  EXPECT_EQ(debris, 16);
  EXPECT_EQ(frame - burstFrame, 240);
  EXPECT_EQ(boss->image, g_blankImage);
  EXPECT_EQ(g_battleResult, 1);
  EXPECT_EQ(g_musicAfterBattle, kBgmNone);
  // Sixty more frames still show exactly one transition, so it is never made twice.
  for (int i = 0; i < 60; ++i) Frame();
  EXPECT_EQ(LeaveTransitions(), 1);
  // Never back to idle: the controller waits until the way out takes the party.
  EXPECT_EQ(boss->battleState, EnemyDefeat);
}

// Each attack object ends on the first update that finds its boss gone or
// beaten, and writes nothing into a beaten boss.
TEST_F(FinalBoss, AttackObjectsEndTheFrameAfterTheBossIsGone) {
  enum class Object { Ball, Wave, Box };
  for (Object which : {Object::Ball, Object::Wave, Object::Box}) {
    for (bool removed : {true, false}) {
      SCOPED_TRACE(::testing::Message() << static_cast<int>(which) << " removed " << removed);
      auto* boss = Place(new C_beMao(1), 4);
      boss->attackTarget = 1;
      boss->battleState = EnemyActing;
      // Every object except the ball runs under the wave variant; each is set at the step at which
      // it waits.
      boss->actionVariant = which == Object::Ball ? C_beMao::kVariantBall : C_beMao::kVariantWave;
      // The box goes by itself once the charge reaches step 40.
      const int step = which == Object::Box ? 30 : C_beMao::kStepBallWait;
      boss->actionStep = step;
      C_bChara* object = nullptr;
      if (which == Object::Ball) object = Spawn(new C_beMaoTekkyu(boss, boss->x, boss->y, boss->z));
      if (which == Object::Wave) object = Spawn(new C_beHadou(boss, boss->x, boss->y, boss->z));
      if (which == Object::Box) object = Spawn(new C_beMaoAtari(boss, boss->x, boss->y, boss->z));
      // The reference shows after reaping whether the object is really destroyed.
      const ObjRef<C_obj> link(object);
      // An update with the boss present and alive keeps the object live.
      object->Update();
      ASSERT_EQ(object->lifeState, 1);
      // The step is set again in case that update moved it, so the check below shows that the
      // object wrote nothing.
      boss->actionStep = step;
      if (removed) {
        // Either the boss leaves the scene and its grid slot is cleared, or it stays with zero HP
        // in the idle state.
        Remove(boss);
        g_enemySlots[4].Reset();
      } else {
        boss->stats.hp = 0;
        boss->battleState = EnemyIdle;
      }
      object->Update();
      EXPECT_EQ(object->lifeState, 2);
      if (!removed) {
        // A beaten boss keeps its step, its wave state and a vertical speed of 0.
        EXPECT_EQ(boss->actionStep, step);
        EXPECT_EQ(boss->waveState, C_beMao::kWaveAtParty);
        EXPECT_EQ(boss->speedY, 0);
      }
      // After two reaps the reference no longer resolves.
      ReapDeadObjects();
      ReapDeadObjects();
      EXPECT_FALSE(link);
      if (!removed) Remove(boss);
    }
  }
}

using LastForm = LaterEnemiesFixture;

TEST_F(LastForm, VanishingStrikesAreAtMostFivePerActionAndEndAtHome) {
  for (uint32_t seed = 1; seed <= 3; ++seed) {
    SCOPED_TRACE(seed);
    Settle();
    SeedRandom(seed);
    auto* boss = Place(new C_beRasubosu(), 4);
    boss->actionsPerTurn = 1;
    SetDeck(boss->patternDeck, {0, 1, 2, 3, 4, 5, 6, 7});
    const double homeX = boss->x, homeZ = boss->z;
    std::set<int> sides;
    const EnemyTrace t = RunTurn(*boss, [&](const C_bEnemy& e) {
      // Records the side of every frame on which the boss's hostile boxes are active; at least
      // three sides must appear.
      if (e.hostileBoxesActive) sides.insert(e.attackDirection);
      return GuardInputNone;
    });
    ASSERT_TRUE(t.finished);
    // strikeCount reaches 5 even when fewer strikes connect, and between one and five contacts are
    // taken.
    EXPECT_EQ(boss->strikeCount, 5);
    EXPECT_LE(t.contacts.size(), 5u);
    EXPECT_GE(t.contacts.size(), 1u);
    for (const TraceContact& c : t.contacts) EXPECT_EQ(c.object, "beRasubosu");
    EXPECT_GE(sides.size(), 3u);
    EXPECT_EQ(boss->x, homeX);
    EXPECT_EQ(boss->z, homeZ);
    // The boss ends at home and fully opaque.
    EXPECT_EQ(boss->alpha, 255);
    Remove(boss);
  }
}

// The circling shot turns its guard as it comes round the party: a guard
// that follows it blocks every touch, one that stands still does not.
TEST_F(LastForm, CirclingShotsGuardFollowsItsAngle) {
  for (bool follow : {true, false}) {
    for (uint32_t seed = 1; seed <= 2; ++seed) {
      SCOPED_TRACE(::testing::Message() << "follow " << follow << " seed " << seed);
      Settle();
      SeedRandom(seed);
      auto* boss = Place(new C_beRasubosu(), 4);
      boss->actionsPerTurn = 1;
      SetDeck(boss->patternDeck, {2, 0, 1, 3, 4, 5, 6, 7});
      std::set<int> directions;
      // While the shot's boxes are active, the guard either blocks the shot's current direction or
      // holds Up whatever the direction.
      const EnemyTrace t = RunTurn(*boss, [&](const C_bEnemy&) -> int {
        const C_beTama* shot = FirstLive<C_beTama>();
        if (shot == nullptr || !shot->hostileBoxesActive) return GuardInputNone;
        directions.insert(shot->attackDirection);
        return follow ? BlockingInput(shot->attackDirection) : GuardInputUp;
      });
      ASSERT_TRUE(t.finished);
      EXPECT_EQ(t.CountCreated("beTama", kCircling), 1);
      // The shot comes from all four sides on its way round the party.
      EXPECT_EQ(directions, (std::set<int>{FromRight, FromFront, FromLeft, FromBehind}));
      ASSERT_GE(t.contacts.size(), 2u);
      int hurt = 0;
      for (int m = 0; m < 4; ++m) hurt += Hp(m) < 200;
      // Nobody is hurt exactly when the guard follows the shot.
      EXPECT_EQ(hurt == 0, follow);
      for (const TraceContact& c : t.contacts) EXPECT_EQ(c.powerPercent, 50);
      Remove(boss);
    }
  }
}

TEST_F(LastForm, FourShotsEachCarryAnAilmentDrawnFromAllFour) {
  std::set<int> ailments;
  for (uint32_t seed = 1; seed <= 6; ++seed) {
    SCOPED_TRACE(seed);
    Settle();
    SeedRandom(seed);
    auto* boss = Place(new C_beRasubosu(), 4);
    boss->actionsPerTurn = 1;
    SetDeck(boss->patternDeck, {5, 0, 1, 2, 3, 4, 6, 7});
    const EnemyTrace t = RunTurn(*boss, GuardInputNone);
    ASSERT_TRUE(t.finished);
    // The ailment shots are bullets of kind 34; each one's param is its p1, read here as its
    // ailment.
    const std::vector<TraceObject> shots = CreatedOf(t, "beTama", kAilmentShot);
    ASSERT_EQ(shots.size(), 4u);
    for (const TraceObject& s : shots) {
      ailments.insert(s.param);
      // Each shot's direction is the side direction for its target's battle position.
      EXPECT_EQ(s.direction, SideAttackDirection(g_battlePosition[s.target]));
    }
    // The first leaves at once, the others about a second apart.
    for (size_t i = 1; i < shots.size(); ++i)
      EXPECT_NEAR(shots[i].frame - shots[i - 1].frame, 60, 1);
    for (const TraceContact& c : t.contacts) {
      // Every contact carries a 75 percent ailment chance at power 50.
      EXPECT_EQ(c.ailmentChance, 75);
      EXPECT_EQ(c.powerPercent, 50);
    }
    Remove(boss);
  }
  // Over six seeds all four ailments turn up among the shots.
  EXPECT_EQ(ailments, (std::set<int>{AilmentPoison, AilmentWeak, AilmentSleep, AilmentFaint}));
}

TEST_F(LastForm, DropFallsOnItsMemberAfterOneOrTwoSeconds) {
  Settle();
  auto* boss = Place(new C_beRasubosu(), 4);
  boss->actionsPerTurn = 1;
  SetDeck(boss->patternDeck, {3, 0, 1, 2, 4, 5, 6, 7});
  // With OnlyTarget(2) the single contact is expected on member 2.
  OnlyTarget(2);
  const EnemyTrace t = RunTurn(*boss, GuardInputNone);
  ASSERT_TRUE(t.finished);
  ASSERT_EQ(t.CountCreated("beTama", kDrop), 1);
  ASSERT_EQ(t.contacts.size(), 1u);
  EXPECT_EQ(t.contacts[0].member, 2);
  EXPECT_EQ(t.contacts[0].direction, FromAbove);
  // The drop hits from above at power 150.
  EXPECT_EQ(t.contacts[0].powerPercent, 150);
  EXPECT_LT(Hp(2), 200);
  Remove(boss);
}

// The shadow stops under the members in battle-position order and the boss
// falls on its target; at position 3 the shadow has visited all four.
TEST_F(LastForm, ShadowVisitsMembersInPositionOrderAndStopsAtTheTarget) {
  for (int position = 0; position < 4; ++position) {
    SCOPED_TRACE(position);
    Settle();
    const int target = AtPosition(position);
    OnlyTarget(target);
    auto* boss = Place(new C_beRasubosu(), 4);
    boss->actionsPerTurn = 1;
    SetDeck(boss->patternDeck, {6, 0, 1, 2, 3, 4, 5, 7});
    const double homeX = boss->x, homeY = boss->y;
    std::vector<int> visited;
    int lastProbe = -1;
    const EnemyTrace t = RunTurn(*boss, [&](const C_bEnemy& e) {
      // The probe is sampled on frame 1 of step 50; a member is recorded each time the probe
      // position changes.
      if (e.actionStep == 50 && e.frameTimer == 1) {
        const auto& r = static_cast<const C_beRasubosu&>(e);
        if (r.probePosition != lastProbe) visited.push_back(r.probeMember);
        lastProbe = r.probePosition;
      }
      return GuardInputNone;
    });
    ASSERT_TRUE(t.finished);
    std::vector<int> expected;
    // Expected: the members at positions 0 through the target's position, in position order.
    for (int p = 0; p <= position; ++p) expected.push_back(AtPosition(p));
    EXPECT_EQ(visited, expected);
    ASSERT_EQ(t.contacts.size(), 1u);
    EXPECT_EQ(t.contacts[0].member, target);
    EXPECT_EQ(t.contacts[0].direction, FromAbove);
    EXPECT_EQ(boss->x, homeX);
    EXPECT_EQ(boss->y, homeY);
    EXPECT_EQ(boss->castsShadow, 1);
    Remove(boss);
  }
}

TEST_F(LastForm, DefeatThundersFiveTimesInSilenceAndLeavesTheBattleOnce) {
  auto* boss = Place(new C_beRasubosu(), 4);
  // Music is playing and the difficulty is 1 before the defeat, so both the silence and the
  // untouched assist flag are shown.
  PlayBgm(kBgmLastBattle);
  g_difficulty = 1;
  boss->stats.hp = 0;
  boss->battleState = EnemyDefeatCheck;
  std::vector<int> flashes;
  int frame = 0, wasOn = 0, burstFrame = -1;
  while (LeaveTransitions() == 0 && frame < 2000) {
    // Logs are cleared every frame so they do not pile up over the long sequence.
    HeadlessClearLogs();
    Frame();
    ++frame;
    // No music plays on any frame of the defeat.
    EXPECT_EQ(g_currentBgm, kBgmNone) << frame;
    // Each rising edge of the overlay is one white flash, shown at speed 255 and on top.
    if (g_bgColourOverlay == 1 && wasOn == 0) {
      flashes.push_back(frame);
      EXPECT_EQ(g_bgOverlaySpeed, 255);
      EXPECT_EQ(g_bgOverlayOnTop, 1);
      EXPECT_EQ(g_bgOverlayColour, PackColor(255, 255, 255));
    }
    wasOn = g_bgColourOverlay;
    // The burst is taken as the first frame on which defeatStep reaches 300.
    if (burstFrame < 0 && boss->defeatStep >= 300) burstFrame = frame;
  }
  ASSERT_EQ(flashes.size(), 5u);
  // Five flashes 60 frames apart, about 880 frames in all, and the transition 300 frames after the
  // burst.
  for (size_t i = 1; i < flashes.size(); ++i) EXPECT_EQ(flashes[i] - flashes[i - 1], 60);
  EXPECT_NEAR(frame, 880, 15);
  EXPECT_EQ(frame - burstFrame, 300);
  EXPECT_EQ(boss->image, g_blankImage);
  EXPECT_EQ(g_bgColourOverlay, 0);
  EXPECT_EQ(g_battleResult, 1);
  EXPECT_EQ(g_musicAfterBattle, kBgmNone);
  EXPECT_EQ(g_assistUsed, 0);
  for (int i = 0; i < 60; ++i) Frame();
  EXPECT_EQ(LeaveTransitions(), 1);
}

// Beating the last form in easy mode counts as help on a slot not yet cleared
// in full.
TEST_F(LastForm, DefeatInEasyModeBelowFullClearMarksTheAssist) {
  struct Case {
    int difficulty, clearRate, assist;
  };
  // Difficulty 0 at 99 percent marks the assist; 100 percent or difficulty 1 does not.
  for (const Case& c : {Case{0, 99, 1}, Case{0, 100, 0}, Case{1, 50, 0}}) {
    SCOPED_TRACE(::testing::Message() << c.difficulty << " " << c.clearRate);
    auto* boss = Place(new C_beRasubosu(), 4);
    g_difficulty = c.difficulty;
    g_slotClearRate = c.clearRate;
    g_assistUsed = 0;
    boss->stats.hp = 0;
    boss->battleState = EnemyDefeatCheck;
    // One frame of the defeat check is enough to set or leave the mark.
    Frame();
    EXPECT_EQ(g_assistUsed, c.assist);
    Remove(boss);
  }
}

}  // namespace
