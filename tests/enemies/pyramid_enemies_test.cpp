// The enemies of the pyramid (kinds 23 to 26): their rows, and one traced
// action per class: the snake that bites a whole row, the mummy's dance and
// dash, the mural among its decoys, and the jump that hangs where it hit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "battle/battle_setup.h"
#include "core/assets.h"
#include "core/scene.h"
#include "enemies/be_hekiga.h"
#include "enemies/be_kobura.h"
#include "enemies/be_miira.h"
#include "enemies/be_patora.h"
#include "enemies/enemy_kinds.h"
#include "formation_fixture.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "ui/efect.h"

namespace {

const std::string kEfectName = "noname";
constexpr int kSnake = 6;

using PyramidEnemies = FormationEnemies;

TEST_F(PyramidEnemies, ClassesBuiltFromTheKindTableCarryTheirRows) {
  const KindRowCase cases[] = {
      {23, "beKobura", "コブラつかい", "ＣｏｂｒａＭａｓｔｅｒ", 3, 30, 22, 9, 16, 160, 10, 29, 10, 12, 6, 211},
      {24, "beMiira", "ミイラおかま", "Ｍｕｍｍｙ", 3, 45, 30, 9, 23, 190, 16, 38, 16, 20, 10, 230},
      {25, "beHekiga", "へきが", "Ｍｕｒａｌ", 3, 40, 28, 10, 22, 180, 20, 34, 8, 40, 4, 238},
      {26, "bePatora", "パトラたん", "Ｐａｔｒａ", 3, 40, 26, 9, 21, 170, 12, 32, 12, 14, 6, 252},
  };
  for (const KindRowCase& c : cases) {
    SCOPED_TRACE(c.kind);
    C_bEnemy* e = ExpectKindRow(c);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->shadowKind, c.kind == 25 ? 2 : 1);
    EXPECT_EQ(e->allowsFirstStrike, 1);
  }
}

// The snake leaves on the 119th frame of the flute, with no target of its
// own, and bites every member standing in the charmer's row.
TEST_F(PyramidEnemies, CobraCharmersSnakeBitesTheWholeRow) {
  for (int character = 0; character < 4; ++character) {
    for (int guardInput : {GuardInputNone, GuardInputRight}) {
      SCOPED_TRACE(::testing::Message() << "character " << character << " guard " << guardInput);
      Settle();
      OnlyTarget(character);
      auto* charmer = Place(new C_beKobura(), 4);
      const double homeX = charmer->x, homeZ = charmer->z;
      const EnemyTrace t = RunTurn(*charmer, guardInput);
      ASSERT_TRUE(t.finished);
      EXPECT_EQ(t.StepSequence(), (std::vector<int>{10, 20, 30, 60}));
      EXPECT_EQ(t.FramesIn(20), Spans(120));
      ASSERT_EQ(t.CountCreated("beTama", kSnake), 1);
      const auto snake = std::find_if(t.created.begin(), t.created.end(),
                                      [](const TraceObject& o) { return o.name == "beTama"; });
      EXPECT_EQ(snake->frame - EntryFrame(t, 20), 118);
      EXPECT_EQ(snake->direction, FromRight);
      EXPECT_EQ(snake->target, 99);
      EXPECT_EQ(t.SoundsAmong({2}), (std::vector<int>{2}));
      // The members of the target's row: the target and whoever shares its depth.
      std::set<int> row;
      for (int m = 0; m < 4; ++m)
        if (std::abs(GetBattleMember(m)->z - GetBattleMember(character)->z) < 8) row.insert(m);
      const std::vector<int> hit = MembersHit(t);
      EXPECT_EQ(std::set<int>(hit.begin(), hit.end()), row);
      EXPECT_EQ(hit.size(), row.size());
      for (const TraceContact& c : t.contacts) {
        EXPECT_EQ(c.object, "beTama");
        EXPECT_EQ(c.ailment, AilmentPoison);
        EXPECT_EQ(c.ailmentChance, 50);
      }
      for (int m : row) EXPECT_EQ(Hp(m) < 200, guardInput == GuardInputNone) << m;
      EXPECT_EQ(charmer->x, homeX);
      EXPECT_EQ(charmer->z, homeZ);
      Remove(charmer);
    }
  }
}

// The dance: position 3 cells 234..237, position 1 the frame list, any other
// 230..231; only a target at position 0 opens the dash to the whole line.
TEST_F(PyramidEnemies, MummyDancesByTheTargetsPositionAndDashes) {
  for (int position = 0; position < 4; ++position) {
    const int character = AtPosition(position);
    SCOPED_TRACE(::testing::Message() << "position " << position);
    Settle();
    OnlyTarget(character);
    auto* mummy = Place(new C_beMiira(), 4);
    ASSERT_TRUE(RunUntilStep(*mummy, 30));
    EXPECT_EQ(mummy->positionClass, position);
    EXPECT_EQ(mummy->danceTicks, 10);
    const int first = position == 3 ? 234 : position == 1 ? 0 : 230;
    EXPECT_EQ(mummy->animFirst, first);
    EXPECT_EQ(mummy->animUseList, position == 1 ? 1 : 0);
    EXPECT_EQ(mummy->depthBias, -24);
    Remove(mummy);
    Settle();
    OnlyTarget(character);
    mummy = Place(new C_beMiira(), 4);
    const EnemyTrace t = RunTurn(*mummy, GuardInputNone);
    ASSERT_TRUE(t.finished);
    EXPECT_EQ(t.StepSequence(), (std::vector<int>{10, 20, 30, 40, 50, 60, 70, 80}));
    EXPECT_EQ(t.FramesIn(30), Spans(180));
    EXPECT_EQ(mummy->danceTicks, 2);
    EXPECT_EQ(t.SoundsAmong({32, 6}), (std::vector<int>{32, 6}));
    // Dust on every 8th frame of the dash, 5 pixels a frame.
    std::vector<TraceObject> dust;
    for (const TraceObject& o : t.created)
      if (o.name == kEfectName && o.kind == static_cast<int>(kEfectDust)) dust.push_back(o);
    EXPECT_GE(dust.size(), 5u);
    for (size_t i = 1; i < dust.size(); ++i)
      EXPECT_NEAR(std::hypot(dust[i].x - dust[i - 1].x, dust[i].z - dust[i - 1].z), 40, 1e-6);
    ASSERT_FALSE(t.contacts.empty());
    bool targetHit = false;
    for (const TraceContact& c : t.contacts) {
      EXPECT_EQ(c.direction, FromRight);
      EXPECT_EQ(c.target, position == 0 ? 99 : character);
      targetHit |= c.member == character;
    }
    EXPECT_TRUE(targetHit);
    if (position != 0) {
      EXPECT_EQ(t.contacts.size(), 1u);
    }
    EXPECT_EQ(mummy->depthBias, 0);
    Remove(mummy);
  }
}

// The mural shows the picture of the track it comes back in; decoys come only
// in the other tracks that have a member to target, and never strike.
TEST_F(PyramidEnemies, MuralComesBackInItsTargetsTrackAmongDecoys) {
  struct Case {
    bool everyoneTargetable;
    int decoys;
  };
  for (const Case& c : {Case{true, 2}, Case{false, 0}}) {
    for (int position = 0; position < 4; ++position) {
      const int character = AtPosition(position);
      SCOPED_TRACE(::testing::Message() << "position " << position << " all " << c.everyoneTargetable);
      Settle();
      OnlyTarget(character);
      SeedRandom(7 + position);
      auto* mural = Place(new C_beHekiga(), 4);
      ASSERT_TRUE(RunUntilStep(*mural, 50));
      ASSERT_EQ(mural->attackTarget, character);
      const std::set<int> pictures(std::begin(mural->pictures), std::end(mural->pictures));
      EXPECT_EQ(pictures.size(), 3u);
      for (int p : pictures) EXPECT_TRUE(p >= 0 && p < 6) << p;
      const int track = position == 3 ? 0 : position == 1 ? 2 : 1;
      EXPECT_EQ(mural->track, track);
      EXPECT_EQ(mural->animFirst, 241 + mural->pictures[track]);
      if (c.everyoneTargetable)
        for (int m = 0; m < 4; ++m) GetBattleMember(m)->targetable = 1;
      ASSERT_TRUE(RunOnUntilStep(*mural, 70));
      const double trackZ[3] = {48, 0, -48};
      EXPECT_EQ(mural->z, g_formationCenter[1] + trackZ[track]);
      int decoys = 0;
      for (const C_obj* o : g_liveObjectList)
        if (const auto* e = dynamic_cast<const C_efect*>(o); e && e->kind == kEfectMuralDecoy) {
          ++decoys;
          EXPECT_NE(e->z, mural->z);
        }
      EXPECT_EQ(decoys, c.decoys);
      // The mural alone strikes, and only its target.
      std::vector<int> hit;
      for (int f = 0; f < 1000 && mural->battleState == EnemyActing; ++f) {
        g_guardInput = GuardInputNone;
        SceneUpdate();
        ReapDeadObjects();
        for (int m = 0; m < 4; ++m)
          if (GetBattleMember(m)->guardPending && GetBattleMember(m)->incomingAttacker.Get()) {
            EXPECT_EQ(GetBattleMember(m)->incomingAttacker.Get()->name, "beHekiga");
            hit.push_back(m);
          }
        if (mural->actionStep >= 80) break;
      }
      ASSERT_FALSE(hit.empty());
      for (int m : hit) EXPECT_EQ(m, character);
      ASSERT_TRUE(RunToEnd(*mural));
      Remove(mural);
    }
  }
}

TEST_F(PyramidEnemies, MuralShowsItselfBeforeItLeaves) {
  auto* mural = Place(new C_beHekiga(), 4);
  const EnemyTrace t = RunTurn(*mural, GuardInputRight);
  ASSERT_TRUE(t.finished);
  EXPECT_EQ(t.CountCreated(kEfectName, kEfectMuralPicture), 1);
  EXPECT_EQ(t.FramesIn(30), Spans(180));
  ASSERT_EQ(t.contacts.size(), 1u);
  EXPECT_EQ(t.contacts[0].direction, FromRight);
  EXPECT_EQ(Hp(t.contacts[0].member), 200);
}

// The jump strikes from above and leaves Patra hanging where the hit met it
// for 60 frames before it falls and walks home.
TEST_F(PyramidEnemies, PatraJumpsFromAboveAndHangsWhereItHit) {
  for (int guardInput : {GuardInputNone, GuardInputAction}) {
    SCOPED_TRACE(guardInput);
    Settle();
    OnlyTarget(1);
    auto* patra = Place(new C_bePatora(), 4);
    const double homeX = patra->x, homeY = patra->y, homeZ = patra->z;
    ASSERT_TRUE(RunUntilStep(*patra, 60, guardInput));
    EXPECT_LT(patra->speedY, -12);
    EXPECT_EQ(patra->gravity, 0.5);
    ASSERT_TRUE(RunOnUntilStep(*patra, 80, guardInput));
    EXPECT_EQ(patra->attackDirection, FromAbove);
    EXPECT_EQ(patra->gravityOn, 0);
    EXPECT_EQ(g_screenShakeFrames, 5);
    const double hangY = patra->y, hangX = patra->x;
    EXPECT_LT(hangY, homeY);  // met in the air, over the member's head
    for (int f = 0; f < 58; ++f) {
      g_guardInput = guardInput;
      SceneUpdate();
    }
    EXPECT_EQ(patra->actionStep, 80);
    EXPECT_EQ(patra->y, hangY);
    EXPECT_EQ(patra->x, hangX);
    ASSERT_TRUE(RunToEnd(*patra, guardInput));
    EXPECT_EQ(Hp(1) < 200, guardInput == GuardInputNone);
    EXPECT_EQ(patra->x, homeX);
    EXPECT_EQ(patra->z, homeZ);
    EXPECT_EQ(patra->y, homeY);
    EXPECT_EQ(patra->depthBias, 0);
    Remove(patra);
  }
}

}  // namespace
