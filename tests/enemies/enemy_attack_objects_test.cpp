// The objects enemies strike and hint with: the hit object's three updates,
// and guides and props that follow their owner and go the frame after it.
#include <gtest/gtest.h>

#include "battle/battle_globals.h"
#include "core/assets.h"
#include "core/scene.h"
#include "enemies/b_guide_e.h"
#include "enemies/b_kodogu_e.h"
#include "enemies/be_atari.h"
#include "enemies/be_santa.h"
#include "support/game_fixture.h"

namespace {

class EnemyAttackObjects : public GameFixture {};

TEST_F(EnemyAttackObjects, HitObjectCarriesTheStrikeAndGoesOnItsThirdUpdate) {
  StatsBlock attacker;
  attacker.statValues[StatAttack] = 7;
  attacker.level = 3;
  attacker.powerPercent = 150;
  attacker.fixedDamage = -1;
  // Of the three sizes passed after the position, the test checks only hitBoxes[0][1], against 8.
  // The stats block supplies attack, level and power.
  auto* a = Spawn(new C_beAtari(FromLeft, 2, 100, 200, 50, 8, 9, 10, attacker));
  EXPECT_EQ(a->name, "beAtari");
  EXPECT_EQ(a->hostileBoxesActive, 1);
  EXPECT_EQ(a->attackDirection, FromLeft);
  EXPECT_EQ(a->attackTarget, 2);
  EXPECT_EQ(a->attackAilment, AilmentNone);
  EXPECT_EQ(a->GetStatus(StatAttack), 7);
  EXPECT_EQ(a->GetStatus(StatLevel), 3);
  EXPECT_EQ(a->GetStatus(StatPowerPercent), 150);
  EXPECT_EQ(a->hitBoxCount, 1);
  EXPECT_EQ(a->hitBoxes[0][1], 8);
  EXPECT_EQ(a->keepDepthKeys, 1);
  EXPECT_EQ(a->castsShadow, 0);
  // lifeState is 1 before each of updates 1 to 3 and 2 after the third, so the hit object lasts
  // exactly three updates.
  for (int update = 1; update <= 3; ++update) {
    EXPECT_EQ(a->lifeState, 1) << update;
    a->Update();
  }
  EXPECT_EQ(a->lifeState, 2);
}

TEST_F(EnemyAttackObjects, GuideEndsPastItsStepsOrTheFrameAfterItsOwner) {
  struct Case {
    int type;
    int lastStep;  // the owner's last step with the guide
  };
  // Guide type 1 lives through owner step 69, type 2 through 39 and type 3 through 59. Each ends
  // on the update after the owner steps past that.
  const Case cases[] = {{1, 69}, {2, 39}, {3, 59}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    auto* owner = Spawn(new C_beSanta());
    auto* g = Spawn(new C_bGuideE(c.type, owner, 0, 0));
    owner->actionStep = c.lastStep;
    g->Update();
    EXPECT_EQ(g->lifeState, 1);
    owner->actionStep = c.lastStep + 1;
    g->Update();
    EXPECT_EQ(g->lifeState, 2);

    // The owner goes: the guide goes on its next update, never reading it after.
    g = Spawn(new C_bGuideE(c.type, owner, 0, 0));
    owner->actionStep = 0;
    owner->lifeState = 2;
    g->Update();
    EXPECT_EQ(g->lifeState, 2);

    g = Spawn(new C_bGuideE(c.type, owner, 0, 0));
    // Two reaps delete the dead owner, and the guide's owner handle then reads null. Update and
    // Draw must still run without it.
    ReapDeadObjects();
    ReapDeadObjects();  // deletes the owner
    ASSERT_EQ(g->owner.Get(), nullptr);
    g->Update();
    EXPECT_EQ(g->lifeState, 2);
    g->Draw();
  }
  // A type without a row does nothing and goes.
  auto* owner = Spawn(new C_beSanta());
  // Type 99 has no row, so the guide ends on its first update.
  auto* g = Spawn(new C_bGuideE(99, owner, 0, 0));
  g->Update();
  EXPECT_EQ(g->lifeState, 2);
}

TEST_F(EnemyAttackObjects, GuideBlinksOnlyWhileNoGuardIsJudged) {
  auto* owner = Spawn(new C_beSanta());
  auto* g = Spawn(new C_bGuideE(1, owner, 0, 0));
  EXPECT_EQ(g->image, SheetCell(Sheet::EnemySmall, 93));
  // While g_guardInputState is 2 the image holds at cell 93. At 0 it flips to 94 on the 30th
  // update and back to 93 after 30 more.
  g_guardInputState = 2;
  for (int i = 0; i < 60; ++i) g->Update();
  EXPECT_EQ(g->image, SheetCell(Sheet::EnemySmall, 93));
  g_guardInputState = 0;
  for (int i = 0; i < 29; ++i) g->Update();
  EXPECT_EQ(g->image, SheetCell(Sheet::EnemySmall, 93));
  g->Update();
  EXPECT_EQ(g->image, SheetCell(Sheet::EnemySmall, 94));
  for (int i = 0; i < 30; ++i) g->Update();
  EXPECT_EQ(g->image, SheetCell(Sheet::EnemySmall, 93));
  // Resets the shared guard state so later tests start from 0.
  g_guardInputState = 0;
}

TEST_F(EnemyAttackObjects, PropFollowsItsOwnerAndGoesTheFrameAfterIt) {
  auto* owner = Spawn(new C_beSanta());
  // A type 2 prop takes cell 42 of MobEnemy2 and ends the update after its owner reaches step 60.
  auto* prop = Spawn(new C_bKodoguE(10, 20, 30, 2, owner, 0));
  EXPECT_EQ(prop->name, "bKodoguE");
  EXPECT_EQ(prop->image, SheetCell(Sheet::MobEnemy2, 42));
  owner->actionStep = 59;
  prop->Update();
  EXPECT_EQ(prop->lifeState, 1);
  owner->actionStep = 60;
  prop->Update();
  EXPECT_EQ(prop->lifeState, 2);

  prop = Spawn(new C_bKodoguE(10, 20, 30, 2, owner, 0));
  owner->actionStep = 0;
  owner->lifeState = 2;
  ReapDeadObjects();
  ReapDeadObjects();
  ASSERT_EQ(prop->owner.Get(), nullptr);
  prop->Update();
  EXPECT_EQ(prop->lifeState, 2);

  // A prop made with no owner ends on its first update.
  auto* orphan = Spawn(new C_bKodoguE(0, 0, 0, 2, nullptr, 0));
  orphan->Update();
  EXPECT_EQ(orphan->lifeState, 2);
}

}  // namespace
