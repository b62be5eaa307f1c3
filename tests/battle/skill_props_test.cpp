// The skill props: how each kind moves, what it tells its owner and when, the
// hit boxes and projectiles it leaves, and how it ends (its own end, and the
// frame after its owner has gone).
#include <gtest/gtest.h>

#include <cmath>

#include "battle/atack.h"
#include "battle/b_kodogu.h"
#include "battle/tobidogu.h"
#include "bases_fixture.h"
#include "core/assets.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/master_records.h"
#include "core/scene.h"
#include "platform/platform.h"
#include "ui/efect.h"

namespace {

class SkillProps : public BasesFixture {
 protected:
  void SetUp() override {
    BasesFixture::SetUp();
    MakeMembers();
    g_cameraX = g_cameraY = g_cameraZ = 0;
  }
  C_bKodogu* Make(int kind, C_bChara* owner, int parameter, double x, double y, double z) {
    return Spawn(new C_bKodogu(kind, owner, parameter, x, y, z));
  }
  // Updates the prop alone until the condition holds; false after the limit.
  template <class Condition>
  static bool UpdateUntil(C_bKodogu* p, Condition done, int limit = 2000) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      p->Update();
    }
    return done();
  }
  template <class T>
  static T* Newest() {
    for (C_obj* o : g_liveObjectList)
      if (auto* t = dynamic_cast<T*>(o); t != nullptr && o->lifeState == 1) return t;
    return nullptr;
  }
  template <class T>
  static int Count() {
    int n = 0;
    for (C_obj* o : g_liveObjectList)
      if (dynamic_cast<T*>(o) != nullptr && o->lifeState == 1) ++n;
    return n;
  }
};

TEST_F(SkillProps, KindsTakeTheirLookAndOwnerClass) {
  struct Case {
    int kind;
    C_bChara* owner;
    double halfX, halfY, halfZ;
    int shadowKind;
    double shadowSize, shadowDepth;
    unsigned char castsShadow;
    int image;
  };
  g_leverRecords[1].pulled = 1;
  g_leverRecords[2].pulled = 0;
  const Case cases[] = {
      {1, vizov, 40, 10, 25, 1, 40, 25, 1, SheetCell(Sheet::EnemySmall, 20)},
      {2, panya, 11, 8, 8, 2, 22, 16, 1, SheetCell(Sheet::EnemySmall, 91)},
      {3, panya, 16, 60, 16, 1, 16, 8, 1, SheetCell(Sheet::EnemyHuge, 8)},
      {4, panya, 16, 16, 16, 1, 10, 5, 1, g_blankImage},
      {5, vizov, 40, 10, 25, 1, 40, 25, 1, SheetCell(Sheet::EnemySmall, 20)},
      {6, mazin, 1, 1, 1, 1, 1, 1, 0, g_blankImage},
      {7, mazin, 26, 39, 26, 1, 24, 12, 1, SheetCell(Sheet::Mazin, 225)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    C_bKodogu p(c.kind, c.owner, 2, 10, 20, 30);
    EXPECT_EQ(p.name, "bKodogu");
    EXPECT_EQ(p.halfX, c.halfX);
    EXPECT_EQ(p.halfY, c.halfY);
    EXPECT_EQ(p.halfZ, c.halfZ);
    EXPECT_EQ(p.shadowKind, c.shadowKind);
    EXPECT_EQ(p.shadowSize, c.shadowSize);
    EXPECT_EQ(p.shadowDepth, c.shadowDepth);
    EXPECT_EQ(p.castsShadow, c.castsShadow);
    EXPECT_EQ(p.image, c.image);
    // Only the owner link of the kind's class is filled.
    EXPECT_EQ(static_cast<bool>(p.vizovOwner), c.owner == vizov);
    EXPECT_EQ(static_cast<bool>(p.panyaOwner), c.owner == panya);
    EXPECT_EQ(static_cast<bool>(p.mazinOwner), c.owner == mazin);
  }
  // A lever pulled in an earlier battle shows pulled from the start.
  EXPECT_EQ(C_bKodogu(2, panya, 1, 0, 0, 0).image, SheetCell(Sheet::EnemySmall, 92));
  // The lever is drawn over the floor things; the picture keeps its fixed key.
  const C_bKodogu lever(2, panya, 0, 0, 0, 0);
  EXPECT_EQ(lever.updatePriority, 210);
  EXPECT_EQ(lever.depthBias, -24);
  const C_bKodogu principal(6, mazin, 0, 0, 0, 0);
  EXPECT_EQ(principal.depthKey, 1150);
  EXPECT_EQ(principal.keepDepthKeys, 1);
  EXPECT_EQ(principal.scale, 0.001);
  EXPECT_EQ(principal.alpha, 128);
}

TEST_F(SkillProps, TrampolineHopsLandsAndFollowsTheHeadButt) {
  auto* t = Make(1, vizov, 0, vizov->x, vizov->y - 37, vizov->z);
  const double startX = t->x;
  ASSERT_TRUE(UpdateUntil(t, [&] { return t->battleState == 2; }));
  EXPECT_EQ(t->y, 384 - 10);  // on its floor line
  EXPECT_GT(t->x, startX);
  // Four frames after landing it tells Vizov where it stands.
  const double landedX = t->x;
  for (int i = 0; i < 3; ++i) t->Update();
  EXPECT_NE(vizov->actionStep, 70);
  t->Update();
  EXPECT_EQ(vizov->actionStep, 70);
  EXPECT_EQ(vizov->jumpTargetX, landedX);
  // Hidden while he bounces on it, back when he leaves, gone after he is done.
  const struct {
    int ownerStep;
    int image;
    int state;
  } steps[] = {{99, SheetCell(Sheet::EnemySmall, 20), 3},
               {100, g_blankImage, 4},
               {109, g_blankImage, 4},
               {110, SheetCell(Sheet::EnemySmall, 20), 5},
               {149, SheetCell(Sheet::EnemySmall, 20), 5},
               {150, SheetCell(Sheet::EnemySmall, 20), 6}};
  for (const auto& s : steps) {
    SCOPED_TRACE(s.ownerStep);
    vizov->actionStep = s.ownerStep;
    t->Update();
    EXPECT_EQ(t->image, s.image);
    EXPECT_EQ(t->battleState, s.state);
  }
  // It slides off by 10 a frame and ends once its x + 48 is left of the camera.
  const double x = t->x;
  t->Update();
  EXPECT_EQ(t->x, x - 10);
  ASSERT_TRUE(UpdateUntil(t, [&] { return t->lifeState == 2; }));
  EXPECT_LT(t->x + 48, 0);
  EXPECT_GE(t->x + 58, 0);
}

TEST_F(SkillProps, TrampolineThatNeverLandsIsPutDownAfter300Steps) {
  auto* t = Make(1, vizov, 0, vizov->x, vizov->y - 37, vizov->z);
  t->groundY = 1e9;  // nothing to land on
  ASSERT_TRUE(UpdateUntil(t, [&] { return t->battleState == 2; }));
  EXPECT_EQ(t->walkSteps, 301);
  EXPECT_EQ(t->x, vizov->x + 56);
  EXPECT_EQ(t->y, 1e9 - 10);
  EXPECT_EQ(t->speedY, 0);
}

TEST_F(SkillProps, LeversShowTheChosenPullAndLeaveTogether) {
  for (int i = 0; i < 5; ++i) g_leverRecords[i].pulled = 0;
  C_bKodogu* levers[5];
  for (int i = 0; i < 5; ++i) levers[i] = Make(2, panya, i, 104, -20, 12.0 * i);
  for (C_bKodogu* l : levers) ASSERT_TRUE(UpdateUntil(l, [&] { return l->actionStep == 1; }));
  for (C_bKodogu* l : levers) EXPECT_EQ(l->y, 384 - 8);
  panya->leverCursor = 3;
  const struct {
    int ownerStep;
    int chosenImage;
  } steps[] = {{60, SheetCell(Sheet::EnemySmall, 91)},
               {70, g_blankImage},       // in Rizori's hand
               {75, g_blankImage},
               {80, SheetCell(Sheet::EnemySmall, 92)}};  // pulled
  for (const auto& s : steps) {
    SCOPED_TRACE(s.ownerStep);
    panya->actionStep = s.ownerStep;
    for (C_bKodogu* l : levers) l->Update();
    for (int i = 0; i < 5; ++i)
      EXPECT_EQ(levers[i]->image, i == 3 ? s.chosenImage : SheetCell(Sheet::EnemySmall, 91)) << i;
  }
  panya->actionStep = 980;
  for (C_bKodogu* l : levers) {
    l->Update();
    EXPECT_EQ(l->battleState, 1);
    ASSERT_TRUE(UpdateUntil(l, [&] { return l->lifeState == 2; }));
    EXPECT_LT(l->x + 64, 0);
  }
}

TEST_F(SkillProps, MissileFliesOnlyForTheWinningLever) {
  struct Case {
    const char* what;
    unsigned char won;
  } cases[] = {{"winning lever", 1}, {"losing lever", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    panya->actionStep = 30;
    panya->leverWon = 0;
    auto* m = Make(3, panya, 0, panya->x + 160, -60, 120);
    ASSERT_TRUE(UpdateUntil(m, [&] { return m->actionStep == 1; }));
    EXPECT_EQ(m->y, 384 - 60);
    m->Update();
    EXPECT_EQ(m->actionStep, 1);  // waits for the pull
    panya->actionStep = 80;
    panya->leverWon = c.won;
    if (c.won == 0) {
      panya->actionStep = 980;
      m->Update();
      EXPECT_EQ(m->battleState, 1);
      ASSERT_TRUE(UpdateUntil(m, [&] { return m->lifeState == 2; }));
      EXPECT_EQ(Count<C_atack>(), 0);
      EXPECT_EQ(panya->actionStep, 980);
      continue;
    }
    m->Update();
    EXPECT_EQ(m->actionStep, 2);
    // It rises 48 a frame until it is 128 above the top, with no shadow there.
    ASSERT_TRUE(UpdateUntil(m, [&] { return m->actionStep == 3; }));
    EXPECT_LT(m->y - m->z, -128);
    EXPECT_EQ(m->castsShadow, 0);
    for (int i = 0; i < 59; ++i) m->Update();
    EXPECT_EQ(m->actionStep, 3);
    m->Update();
    EXPECT_EQ(m->actionStep, 4);
    EXPECT_EQ(m->x, 384);
    EXPECT_EQ(m->z, 108);
    EXPECT_EQ(m->castsShadow, 1);
    g_screenShakeFrames = 0;
    ASSERT_TRUE(UpdateUntil(m, [&] { return m->lifeState == 2; }));
    EXPECT_EQ(panya->actionStep, 100);
    EXPECT_EQ(g_screenShakeFrames, 10);
    // One blow over the whole enemy side, on the floor under the middle slot.
    C_atack* blow = Newest<C_atack>();
    ASSERT_NE(blow, nullptr);
    EXPECT_EQ(blow->attackKind, 8);
    EXPECT_EQ(blow->x, 384);
    EXPECT_EQ(blow->y, 384);
    EXPECT_EQ(blow->z, 108);
    blow->lifeState = 2;
  }
}

TEST_F(SkillProps, DynamiteAimsAtItsSlotAndBlowsUpWhereItLands) {
  struct Case {
    int slot;
    double aimX, aimZ;
  } cases[] = {{0, 324, 168}, {4, 384, 108}, {8, 444, 48}, {9, 576, 108}, {-1, 576, 108}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slot);
    for (C_obj* o : g_liveObjectList)
      if (dynamic_cast<C_atack*>(o) != nullptr) o->lifeState = 2;
    // No owner needed: it flies on its own.
    auto* d = Make(4, nullptr, c.slot, 140, 330, 108);
    d->Update();
    EXPECT_EQ(d->battleState, 1);
    EXPECT_LE(std::fabs(d->panTargetX - c.aimX), 4);
    EXPECT_LE(std::fabs(d->panTargetZ - c.aimZ), 4);
    EXPECT_EQ(d->panTargetY, 384);
    EXPECT_GE(d->speedY, -12);
    EXPECT_LE(d->speedY, -9);
    EXPECT_TRUE(d->spinSpeed == 10 || d->spinSpeed == 20 || d->spinSpeed == 30 || d->spinSpeed == 40);
    const double spin = d->spinSpeed;
    d->Update();
    EXPECT_EQ(d->angle, spin);
    ASSERT_TRUE(UpdateUntil(d, [&] { return d->lifeState == 2; }, 300));
    EXPECT_EQ(d->y, 384 - 16);
    C_atack* blast = Newest<C_atack>();
    ASSERT_NE(blast, nullptr);
    EXPECT_EQ(blast->attackKind, 9);
    EXPECT_EQ(blast->x, d->x);
    EXPECT_EQ(blast->z, d->z);
    // It comes down near the slot's point (the arc is aimed at the floor
    // below the stick's own floor line, so it lands a little short).
    EXPECT_LE(std::fabs(d->x - d->panTargetX), 40);
    EXPECT_LE(std::fabs(d->z - d->panTargetZ), 40);
  }
}

TEST_F(SkillProps, MovingTrampolineStandsWhereVizovPoints) {
  vizov->actionStep = 80;
  vizov->chosenDirection = -1;
  auto* t = Make(5, vizov, 0, -200, vizov->y + vizov->halfY - 10, 0);
  t->Update();
  EXPECT_EQ(t->x, -200);  // off screen until a direction is chosen
  EXPECT_EQ(t->z, 0);
  const struct {
    int direction;
    double dx, dz;
  } cases[] = {{0, 0, -36}, {2, 58, 0}, {4, 0, 58}, {6, -58, 0}, {-1, -58, 0}, {5, -58, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.direction);
    vizov->chosenDirection = c.direction;
    t->Update();
    EXPECT_EQ(t->x, vizov->x + c.dx);
    EXPECT_EQ(t->z, vizov->z + c.dz);
    EXPECT_EQ(t->lifeState, 1);
  }
  vizov->actionStep = 300;  // a robot landed unanswered
  t->Update();
  EXPECT_EQ(t->lifeState, 2);
}

TEST_F(SkillProps, PrincipalPictureGrowsWithDivarovsScale) {
  auto* p = Make(6, mazin, 0, 384, 380, 108);
  const struct {
    int timer;
    double ownerScale;
    int image;
    double scale;
    int lifeState;
  } frames[] = {{139, 0.5, g_blankImage, 0.001, 1},
                {140, 0.006, SheetCell(Sheet::ExtraLarge, 13), 0.006, 1},
                {250, 0.5, SheetCell(Sheet::ExtraLarge, 13), 0.5, 1},
                {320, 0.84, SheetCell(Sheet::ExtraLarge, 13), 0.84, 1},
                {321, 0.9, SheetCell(Sheet::ExtraLarge, 13), 0.84, 2}};
  for (const auto& f : frames) {
    SCOPED_TRACE(f.timer);
    mazin->frameTimer = f.timer;
    mazin->principalScale = f.ownerScale;
    p->Update();
    EXPECT_EQ(p->image, f.image);
    EXPECT_EQ(p->scale, f.scale);
    EXPECT_EQ(p->lifeState, f.lifeState);
  }
}

class LettuceThrower : public SkillProps {
 protected:
  // Walks the thrower out and through its 30-frame wait into the throwing state.
  C_bKodogu* ReadyThrower(int target) {
    mazin->itemTarget = target;
    mazin->actionStep = 9;
    auto* t = Make(7, mazin, 0, mazin->x, mazin->y, mazin->z);
    EXPECT_TRUE(UpdateUntil(t, [&] { return t->battleState == 10; }));
    EXPECT_EQ(t->x, mazin->x + 96);
    EXPECT_TRUE(UpdateUntil(t, [&] { return t->battleState == 20; }));
    return t;
  }
  void Press(C_bKodogu* t, int button) {
    HoldButton(button, 1);
    t->Update();
    HoldButton(button, 0);
  }
};

TEST_F(LettuceThrower, ThrowsFoodOrHammerAtMostOnceInTenFrames) {
  auto* t = ReadyThrower(1);
  EXPECT_EQ(t->castsShadow, 1);
  Press(t, GameButton::Action);
  C_tobidogu* food = Newest<C_tobidogu>();
  ASSERT_NE(food, nullptr);
  EXPECT_EQ(food->projectileKind, 5);
  EXPECT_EQ(food->variant, 1);  // to the member the skill was aimed at
  EXPECT_EQ(food->x, t->x);
  EXPECT_EQ(food->y, t->y - 32);
  // Presses during the recoil are not read.
  for (int i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(t->actionStep, 3);
    Press(t, GameButton::Jump);
    EXPECT_EQ(Count<C_tobidogu>(), 1);
  }
  EXPECT_EQ(t->image, SheetCell(Sheet::Mazin, 309));  // after a throw
  t->Update();  // the next throw is offered
  Press(t, GameButton::Jump);
  EXPECT_EQ(Count<C_tobidogu>(), 2);
  EXPECT_EQ(Newest<C_tobidogu>()->projectileKind, 6);
}

TEST_F(LettuceThrower, EverySetOfTenHoldsExactlyOneSpecialThrow) {
  auto* t = ReadyThrower(0);
  for (int set = 0; set < 3; ++set) {
    SCOPED_TRACE(set);
    int specials = 0;
    for (int throwNumber = 0; throwNumber < 10; ++throwNumber) {
      t->Update();  // the throw is offered
      EXPECT_EQ(t->image, SheetCell(Sheet::Mazin, t->specialFlag == 1 ? 308 : 307));
      Press(t, GameButton::Action);
      specials += Newest<C_tobidogu>()->pictureIndex;
      EXPECT_EQ(Newest<C_tobidogu>()->pictureIndex, t->specialFlag);
      for (int i = 0; i < 10; ++i) t->Update();
      for (C_obj* o : g_liveObjectList)
        if (dynamic_cast<C_tobidogu*>(o) != nullptr) o->lifeState = 2;
    }
    EXPECT_EQ(specials, 1);
  }
}

TEST_F(LettuceThrower, FeedingDivarovHimselfUsesTheOtherPicturesAndNoShadow) {
  auto* t = ReadyThrower(2);
  EXPECT_EQ(t->castsShadow, 0);
  t->Update();
  EXPECT_TRUE(t->image == SheetCell(Sheet::EnemySmall, 131) ||
              t->image == SheetCell(Sheet::EnemySmall, 132));
}

TEST_F(LettuceThrower, AfterTenSecondsItWaitsWalksBackAndHandsOver) {
  auto* t = ReadyThrower(1);
  for (int i = 0; i < 599; ++i) t->Update();
  EXPECT_EQ(t->battleState, 20);
  t->Update();
  EXPECT_EQ(t->battleState, 30);
  // A press while it waits throws nothing.
  Press(t, GameButton::Action);
  EXPECT_EQ(Count<C_tobidogu>(), 0);
  EXPECT_EQ(t->image, SheetCell(Sheet::Mazin, 225));
  for (int i = 0; i < 179; ++i) t->Update();
  EXPECT_EQ(t->battleState, 40);
  ASSERT_TRUE(UpdateUntil(t, [&] { return t->lifeState == 2; }));
  EXPECT_EQ(mazin->actionStep, 20);
  EXPECT_LE(t->x, mazin->x);
}

TEST_F(SkillProps, PropsEndTheFrameAfterTheirOwnerIsGone) {
  struct Case {
    int kind;
    int owner;  // character index
  } cases[] = {{1, 0}, {2, 3}, {3, 3}, {5, 0}, {6, 2}, {7, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    ResetSceneForTest();
    MakeMembers();
    C_bPlayer* owner = GetBattleMember(c.owner);
    owner->actionStep = 80;  // the moving trampoline's skill step; the others wait
    auto* p = Make(c.kind, owner, 0, owner->x, owner->y - 37, owner->z);
    const ObjRef<C_obj> watched(p);
    p->Update();
    EXPECT_EQ(p->lifeState, 1);
    owner->lifeState = 2;
    ReapDeadObjects();
    ReapDeadObjects();
    ASSERT_TRUE(watched);
    p->Update();
    EXPECT_EQ(p->lifeState, 2);
  }
  // Made with a member of the wrong class, a prop does nothing and goes.
  ResetSceneForTest();
  MakeMembers();
  auto* wrong = Make(1, panya, 0, 0, 0, 0);
  wrong->Update();
  EXPECT_EQ(wrong->lifeState, 2);
  EXPECT_NE(vizov->actionStep, 70);
  // An unknown kind goes at once.
  auto* unknown = Make(8, vizov, 0, 0, 0, 0);
  unknown->Update();
  EXPECT_EQ(unknown->lifeState, 2);
}

}  // namespace
