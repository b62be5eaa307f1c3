// The battle overlays: the combo total under an enemy (its lifetime, the cap
// of what it shows, and its enemy going first), the falling stars, the fish
// school and the test-play read-out that this game never shows.
#include <gtest/gtest.h>

#include "battle/b_vizov.h"
#include "battle/final_star.h"
#include "battle/gyogun.h"
#include "battle/total_damage.h"
#include "battle/tstply_guide.h"
#include "bases_fixture.h"
#include "core/assets.h"
#include "core/game_state.h"
#include "core/scene.h"
#include "ui/efect.h"
#include "ui/popups.h"

namespace {

class BattleOverlays : public BasesFixture {
 protected:
  void SetUp() override {
    BasesFixture::SetUp();
    g_cameraX = g_cameraY = g_cameraZ = 0;
  }
  template <class T>
  static int Count() {
    int n = 0;
    for (C_obj* o : g_liveObjectList)
      if (dynamic_cast<T*>(o) != nullptr && o->lifeState == 1) ++n;
    return n;
  }
};

TEST_F(BattleOverlays, ComboTotalLivesWhileTheTotalKeepsRising) {
  C_testEnemy* enemy = MakeEnemy(4);
  enemy->comboTotalShown = 1;
  auto* total = Spawn(new C_totalDamage(enemy->x, enemy->y + enemy->halfY + 8, enemy->z, enemy, 90));
  EXPECT_EQ(total->depthKey, 200);
  EXPECT_EQ(total->keepDepthKeys, 1);
  EXPECT_EQ(total->castsShadow, 0);
  // Frame by frame: the enemy's running combo damage, then what the label shows
  // and its timer after the update.
  const struct {
    int frames;      // updates at this combo damage
    int combo;
    int shown;
    int timer;
    int lifeState;
  } steps[] = {
      {1, 12, 12, 1, 1},
      {80, 12, 12, 81, 1},
      {1, 30, 30, 1, 1},   // a rise restarts the lifetime
      {50, 30, 30, 51, 1},
      {1, 20, 30, 52, 1},  // a lower total (a new combo) does not
      {37, 20, 30, 89, 1},
      {1, 20, 30, 90, 2},  // 90 frames without a rise: gone
  };
  int row = 0;
  for (const auto& s : steps) {
    SCOPED_TRACE(row++);
    enemy->comboDamage = s.combo;
    for (int i = 0; i < s.frames; ++i) total->Update();
    EXPECT_EQ(total->shownTotal, s.shown);
    EXPECT_EQ(total->timer, s.timer);
    EXPECT_EQ(total->lifeState, s.lifeState);
  }
  // Only its timed end frees the enemy for the next label.
  EXPECT_EQ(enemy->comboTotalShown, 0);
}

TEST_F(BattleOverlays, ComboTotalGoesWithoutTouchingAnEnemyThatIsGoingOrGone) {
  C_testEnemy* dying = MakeEnemy(0);
  C_testEnemy* deleted = MakeEnemy(1);
  for (C_testEnemy* e : {dying, deleted}) {
    e->comboTotalShown = 1;
    e->comboDamage = 40;
  }
  auto* onDying = Spawn(new C_totalDamage(0, 0, 0, dying, 240));
  auto* onDeleted = Spawn(new C_totalDamage(0, 0, 0, deleted, 240));
  deleted->lifeState = 2;
  ReapDeadObjects();
  ReapDeadObjects();  // deleted
  dying->lifeState = 2;
  onDying->Update();
  onDeleted->Update();
  EXPECT_EQ(onDying->lifeState, 2);
  EXPECT_EQ(onDeleted->lifeState, 2);
  EXPECT_EQ(onDying->shownTotal, 0);  // nothing read
  EXPECT_EQ(dying->comboTotalShown, 1);
  // Made without an enemy it goes at once too.
  auto* orphan = Spawn(new C_totalDamage(0, 0, 0, nullptr, 90));
  orphan->Update();
  EXPECT_EQ(orphan->lifeState, 2);
}

TEST_F(BattleOverlays, ComboTotalShowsAtMost9999) {
  C_testEnemy* enemy = MakeEnemy(4);
  auto* total = Spawn(new C_totalDamage(enemy->x, enemy->y, enemy->z, enemy, 90));
  const struct {
    int combo, drawn;
  } cases[] = {{0, 0}, {9998, 9998}, {9999, 9999}, {10000, 9999}, {2000000000, 9999}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.combo);
    enemy->comboDamage = c.combo;
    total->Update();
    total->Draw();
    EXPECT_EQ(total->drawnTotal, c.drawn);
  }
}

TEST_F(BattleOverlays, FallingStarSpinsGlowsAndBurstsOnTheFloor) {
  int smallest = 99, largest = 0;
  for (int i = 0; i < 200; ++i) {
    C_finalStar star(0, 0, 0);
    smallest = std::min<int>(smallest, static_cast<int>(star.fallSpeed));
    largest = std::max<int>(largest, static_cast<int>(star.fallSpeed));
  }
  EXPECT_EQ(smallest, 8);
  EXPECT_EQ(largest, 16);

  auto* star = Spawn(new C_finalStar(0, 384 - 32 * 16, 12 + 24 * 3));
  EXPECT_EQ(star->image, SheetCell(Sheet::MobEnemy2, 472));
  EXPECT_EQ(star->halfY, 32);
  star->fallSpeed = 8;  // the slowest
  const struct {
    int frame;
    double angle;
    int glow;
  } frames[] = {{1, 0, 158}, {2, 0, 159}, {4, 0, 158}, {5, 90, 158}, {6, 180, 159}, {8, 0, 158}, {9, 90, 158}};
  int frame = 0;
  for (const auto& f : frames) {
    SCOPED_TRACE(f.frame);
    while (frame < f.frame) {
      star->Update();
      ++frame;
    }
    EXPECT_EQ(star->angle, f.angle);
    EXPECT_EQ(star->glowCell, f.glow);
    EXPECT_EQ(star->x, 8.0 * frame);
    EXPECT_EQ(star->y, 384 - 32 * 16 + 8.0 * frame);
  }
  g_screenShakeFrames = 0;
  while (star->lifeState == 1 && frame < 100) {
    star->Update();
    ++frame;
  }
  EXPECT_EQ(star->lifeState, 2);
  EXPECT_GE(star->y, 384 - 32 - 1);
  EXPECT_EQ(g_screenShakeFrames, 5);
  EXPECT_EQ(Count<C_efect>(), 1);
  // Four fragments, one in each direction, that fall off the screen.
  int directions = 0;
  for (C_obj* o : g_liveObjectList)
    if (auto* h = dynamic_cast<C_hahen*>(o)) {
      directions |= 1 << h->args.direction;
      EXPECT_EQ(h->args.landingMode, HahenFallsOffScreen);
      EXPECT_EQ(h->args.floorLine, 416);
      EXPECT_EQ(h->args.shadowKind, 2);
    }
  EXPECT_EQ(directions, (1 << 0) | (1 << 2) | (1 << 4) | (1 << 6));
}

TEST_F(BattleOverlays, FishSchoolReleasesFor480FramesAndEndsWithTheLastFish) {
  auto* school = Spawn(new C_gyogun());
  EXPECT_EQ(school->name, "gyogun");
  EXPECT_EQ(school->depthKey, 1200);
  auto activeFish = [&] {
    int n = 0;
    for (const C_gyogun::Fish& f : school->fish) n += f.active;
    return n;
  };
  school->Update();
  ASSERT_EQ(activeFish(), 1);
  const C_gyogun::Fish& first = school->fish[0];
  EXPECT_GE(first.x, 544 - 5.0);
  EXPECT_LE(first.x, 576 - 3.0);
  EXPECT_GE(first.speed, 3.0);
  EXPECT_LE(first.speed, 5.0);
  EXPECT_EQ(static_cast<int>(first.y) % 12, 0);
  EXPECT_TRUE(first.image == SheetCell(Sheet::MobEnemy, 383) || first.image == SheetCell(Sheet::MobEnemy, 384));
  // The slowest fish crosses the 608 pixels in 203 frames, so well under 300
  // swim at once.
  int most = 0, frame = 1;
  while (frame < 479) {
    school->Update();
    ++frame;
    most = std::max(most, activeFish());
  }
  EXPECT_LE(most, 203);
  school->Update();  // frame 480: no more births
  const int left = activeFish();
  school->Update();
  EXPECT_LE(activeFish(), left);
  while (school->lifeState == 1 && frame < 1000) {
    school->Update();
    ++frame;
  }
  EXPECT_EQ(school->lifeState, 2);
  EXPECT_EQ(activeFish(), 0);
  EXPECT_LT(frame, 480 + 210);
}

TEST_F(BattleOverlays, FishSchoolWithNoFreeRecordSkipsTheBirth) {
  auto* school = Spawn(new C_gyogun());
  for (C_gyogun::Fish& f : school->fish) {
    f.active = 1;
    f.x = 2000;  // far off, still swimming in
    f.speed = 1;
  }
  school->Update();
  for (const C_gyogun::Fish& f : school->fish) EXPECT_EQ(f.x, 1999);
}

TEST_F(BattleOverlays, TimingReadOutExistsOnlyInTestPlay) {
  MakeMembers();
  g_testPlayMode = 0;
  C_tstplyGuide off(0, vizov);
  EXPECT_FALSE(off.watchedMember);
  EXPECT_EQ(off.depthKey, 1050);
  off.Update();
  EXPECT_EQ(off.lifeState, 2);

  g_testPlayMode = 1;
  vizov->battleState = MemberSkill;
  C_tstplyGuide on(0, vizov);
  EXPECT_TRUE(on.watchedMember);
  on.Update();
  EXPECT_EQ(on.lifeState, 1);
  vizov->battleState = MemberWaiting;
  on.Update();
  EXPECT_EQ(on.lifeState, 2);
  g_testPlayMode = 0;
}

}  // namespace
