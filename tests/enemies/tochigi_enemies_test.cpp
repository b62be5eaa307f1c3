// The enemies of kinds 49 to 52: their rows, the quiz's signs, the totem
// pole's three totems and their turns to run, the boomerang man's flight with
// its arrow at the edge of the view, and the gunman's four passes.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/game_state.h"
#include "core/scene.h"
#include "enemies/b_guide_e.h"
#include "enemies/be_bumeran.h"
#include "enemies/be_ganman.h"
#include "enemies/be_tama.h"
#include "enemies/be_totemu.h"
#include "enemies/be_totigi.h"
#include "later_enemies_fixture.h"
#include "platform/headless.h"

namespace {

using TochigiEnemies = LaterEnemiesFixture;
constexpr int kTotem = 18;

int SideOf(int position) {
  const int sides[4] = {FromLeft, FromBehind, FromRight, FromFront};
  return sides[position];
}

TEST_F(TochigiEnemies, ClassesBuiltFromTheKindTableCarryTheirRows) {
  const RowCase cases[] = {
      {49, "beTotigi", "栃木県民", 6, 145, 83, 25, 140, 390, 12, 30, 12, 14, 7, Sheet::MobEnemy,
       551, 0},
      {50, "beTotemu", "トーテムポール", 6, 140, 76, 30, 160, 390, 16, 37, 16, 20, 10,
       Sheet::MobEnemy, 567, 0},
      {51, "beBumeran", "ブーメランマン", 6, 150, 90, 30, 170, 400, 12, 25, 12, 16, 8,
       Sheet::MobEnemy2, 32, 0},
      {52, "beGanman", "ガンマン", 6, 145, 115, 28, 190, 420, 12, 34, 12, 16, 8, Sheet::MobEnemy2,
       47, 0},
  };
  for (const RowCase& c : cases) ExpectRow(c);
}

// Every character gets a sign, the target sign 0; in Japanese four actions
// show the four sets, in English always set 1. The strike comes from the
// centre toward the target's side.
TEST_F(TochigiEnemies, QuizShowsEverySignSetInFourActionsAndSetOneInEnglish) {
  for (int language : {0, 1}) {
    SCOPED_TRACE(language);
    g_language = language;
    auto* quiz = Place(new C_beTotigi(), 4);
    std::multiset<int> sets;
    for (int action = 0; action < 4; ++action) {
      const int character = (action + 1) % 4;
      Settle();
      OnlyTarget(character);
      quiz->battleState = EnemyIdle;
      const EnemyTrace t = RunTurn(*quiz, GuardInputNone);
      ASSERT_TRUE(t.finished);
      const std::vector<TraceObject> signs = CreatedOf(t, kEfectName, kEfectQuizSign);
      ASSERT_EQ(signs.size(), 4u);
      // Objects made in one frame stand in the trace newest first: each sign
      // is known by the character it stands over.
      std::set<int> values;
      int signOfTarget = -1;
      for (const TraceObject& sign : signs) {
        values.insert(sign.param);
        EXPECT_EQ(sign.param2, signs[0].param2);
        int over = -1;
        for (int c = 0; c < 4; ++c)
          if (GetBattleMember(c)->x == sign.x && GetBattleMember(c)->z == sign.z) over = c;
        EXPECT_GE(over, 0);
        if (over == character) signOfTarget = sign.param;
      }
      EXPECT_EQ(values, (std::set<int>{0, 1, 2, 3}));
      EXPECT_EQ(signOfTarget, 0);
      sets.insert(signs[0].param2);
      ASSERT_EQ(t.contacts.size(), 1u);
      EXPECT_EQ(t.contacts[0].member, character);
      EXPECT_EQ(t.contacts[0].direction, SideOf(g_battlePosition[character]));
      EXPECT_LT(Hp(character), 200);
      EXPECT_EQ(t.SoundsAmong({24, 6}), (std::vector<int>{24, 24, 6}));
    }
    EXPECT_EQ(sets, language == 0 ? (std::multiset<int>{0, 1, 2, 3})
                                   : (std::multiset<int>{1, 1, 1, 1}));
    Remove(quiz);
  }
  g_language = 0;
}

// Three totems beside three characters, the target always among them; each
// comes from the side of its character's battle position, and that side's
// guard blocks it.
TEST_F(TochigiEnemies, TotemPoleDropsThreeTotemsOneBesideItsTarget) {
  for (uint32_t seed = 1; seed <= 8; ++seed) {
    SCOPED_TRACE(seed);
    SeedRandom(seed);
    const int character = seed % 4;
    for (bool guarded : {false, true}) {
      Settle();
      OnlyTarget(character);
      SeedRandom(seed);
      auto* pole = Place(new C_beTotemu(), 4);
      const double homeY = pole->y;
      const int side = SideOf(g_battlePosition[character]);
      const EnemyTrace t = RunTurn(*pole, guarded ? BlockingInput(side) : GuardInputNone);
      ASSERT_TRUE(t.finished);
      const std::vector<TraceObject> totems = CreatedOf(t, "beTama", kTotem);
      ASSERT_EQ(totems.size(), 3u);
      std::set<int> characters, places;
      for (const TraceObject& totem : totems) {
        characters.insert(totem.target);
        places.insert(totem.param);
        // It falls on its character's side and runs in through it.
        EXPECT_EQ(totem.direction, SideOf(g_battlePosition[totem.target]));
      }
      EXPECT_EQ(characters.size(), 3u);
      EXPECT_TRUE(characters.count(character));
      EXPECT_EQ(places, (std::set<int>{0, 1, 2}));
      bool targetTouched = false;
      for (const TraceContact& hit : t.contacts) targetTouched |= hit.member == character;
      EXPECT_TRUE(targetTouched);
      EXPECT_EQ(Hp(character) < 200, !guarded);
      EXPECT_EQ(pole->y, homeY);
      EXPECT_EQ(pole->castsShadow, 1);
      EXPECT_EQ(pole->gravityOn, 1);
      Remove(pole);
    }
  }
}

// The three places run 0, 30 and 60 frames after the hops, in their order.
TEST_F(TochigiEnemies, TotemsRunInTheOrderOfTheirPlaces) {
  std::vector<C_beTama*> totems;
  for (int place = 0; place < 3; ++place)
    totems.push_back(Spawn(new C_beTama(kTotem, FromRight, 0, place, 0, 0, 0, 0, 300, 200, 100,
                                        StatsBlock{}, 0, 0, 0, 0, 0)));
  int runFrame[3] = {-1, -1, -1};
  int lastHopFrame = -1;
  for (int frame = 1; frame <= 400; ++frame) {
    for (int i = 0; i < 3; ++i) {
      C_beTama* b = totems[i];
      const int before = b->battleState;
      b->Update();
      if (before == 2 && b->battleState == 3 && i == 0) lastHopFrame = frame;
      if (before == 3 && b->battleState == 4) runFrame[i] = frame;
    }
  }
  ASSERT_GT(lastHopFrame, 0);
  EXPECT_EQ(runFrame[0] - lastHopFrame, 1);
  EXPECT_EQ(runFrame[1] - lastHopFrame, 31);
  EXPECT_EQ(runFrame[2] - lastHopFrame, 61);
}

// Out with direction 1, back with 3, turning about 256 pixels left of where
// he set off; the arrow at the left edge shows only while he is off the view.
TEST_F(TochigiEnemies, BoomerangFliesOutAndBackWithAnArrowWhileOffTheView) {
  HeadlessRecordDraws(true);
  // The leftmost character, so that the flight leaves the view.
  int character = 0;
  for (int c = 1; c < 4; ++c)
    if (GetBattleMember(c)->x < GetBattleMember(character)->x) character = c;
  Settle();
  OnlyTarget(character);
  auto* boomerang = Place(new C_beBumeran(), 4);
  for (int c = 0; c < 4; ++c) GetBattleMember(c)->battleState = MemberEnemyPhaseStart;
  boomerang->battleState = EnemyTurnStart;
  double minX = 1e9;
  std::set<int> outward, back;
  int arrowFrames = 0, standInFrames = 0;
  for (int frame = 0; frame < 3000 && boomerang->battleState != EnemyTurnOver; ++frame) {
    SceneUpdate();
    if (boomerang->actionStep == 50) {
      // Slowing on the way out, speeding up on the way back.
      (boomerang->flightSpeed < 0 ? outward : back).insert(boomerang->attackDirection);
      minX = std::min(minX, boomerang->x);
    }
    for (C_obj* o : g_liveObjectList) {
      if (o->lifeState != 1) continue;
      if (o->name == "bKodoguE") ++standInFrames;
      auto* guide = dynamic_cast<C_bGuideE*>(o);
      if (guide == nullptr) continue;
      HeadlessClearLogs();
      guide->Draw();
      const bool drawn = !HeadlessDrawLog().empty();
      EXPECT_EQ(drawn, boomerang->x + 32 < 0) << boomerang->x;
      if (drawn) {
        ++arrowFrames;
        EXPECT_GE(HeadlessDrawLog()[0].c, 1.0);
        EXPECT_LE(HeadlessDrawLog()[0].c, 2.0);
      }
    }
    ReapDeadObjects();
  }
  HeadlessRecordDraws(false);
  EXPECT_EQ(boomerang->battleState, EnemyTurnOver);
  EXPECT_EQ(outward, (std::set<int>{FromRight}));
  EXPECT_EQ(back, (std::set<int>{FromLeft}));
  const double throwX = boomerang->throwX;
  EXPECT_NEAR(throwX - minX, 256, 8);
  EXPECT_GT(arrowFrames, 0);
  EXPECT_GT(standInFrames, 0);
  EXPECT_LT(Hp(character), 200);
  EXPECT_EQ(boomerang->angle, 0);
  EXPECT_EQ(boomerang->depthBias, 0);
}

// Sound 85 aims at the target's position, 94 at the others; only the pass at
// the target's position fires, from the centre toward that side.
TEST_F(TochigiEnemies, GunmanFiresOnlyAtItsTargetsPosition) {
  for (int character = 0; character < 4; ++character) {
    const int position = g_battlePosition[character];
    SCOPED_TRACE(position);
    Settle();
    OnlyTarget(character);
    auto* gunman = Place(new C_beGanman(), 4);
    const EnemyTrace t = RunTurn(*gunman, GuardInputNone);
    ASSERT_TRUE(t.finished);
    std::vector<int> aims(4, 94), shots(4, 110);
    aims[position] = 85;
    shots[position] = 4;
    EXPECT_EQ(t.SoundsAmong({85, 94}), aims);
    EXPECT_EQ(t.SoundsAmong({4, 110}), shots);
    const std::vector<TraceObject> flashes = CreatedOf(t, kEfectName, kEfectGunShot);
    ASSERT_EQ(flashes.size(), 1u);
    EXPECT_EQ(flashes[0].param, position);
    ASSERT_EQ(t.contacts.size(), 1u);
    EXPECT_EQ(t.contacts[0].member, character);
    EXPECT_EQ(t.contacts[0].direction, SideOf(position));
    EXPECT_LT(Hp(character), 200);
    EXPECT_EQ(gunman->depthBias, -24);
    Remove(gunman);
  }
}

}  // namespace
