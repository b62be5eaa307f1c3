// Field enemies: what a touch does for each of the seven rules and each way
// the player meets an enemy, the hit reaction (thrown back or blinking), the
// death effects, the surprise house's charges, leaps and ring of bullets, the
// prizes a beaten house leaves, and an enemy that falls without end.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "actors/bikuri_house.h"
#include "actors/enemy.h"
#include "actors/f_atack.h"
#include "actors/titoseame.h"
#include "actors/yk_dekahan.h"
#include "actors/yk_enemies.h"
#include "core/assets.h"
#include "core/event_flags.h"
#include "core/scene.h"
#include "field/ev_sikake.h"
#include "player_room.h"
#include "ui/efect.h"

namespace {

// Fixture for the enemy tests: PlayerRoom's room and player helpers, plus builders for a bare
// enemy and wall columns, and lookups of live objects by name.
class FieldEnemies : public PlayerRoom {
 protected:
  void SetUp() override {
    PlayerRoom::SetUp();
    g_flatMap = 1;
  }

  // A bare enemy, 16 x 16 x 8, standing on the floor at x with 100 HP.
  C_enemy* Enemy(double x) {
    auto* e = Spawn(new C_enemy());
    e->x = x;
    e->halfX = 16;
    e->halfY = 16;
    e->halfZ = 8;
    // Putting the centre halfY above kFloorTop rests the box's bottom on the floor top: with halfY
    // 16, the centre sits 16 above kFloorTop and the top edge 32 above.
    e->y = kFloorTop - e->halfY;
    e->hp = 100;
    // Facing left means a player spawned at a larger x stands behind its back on the right. The
    // case table's facing column is measured against this starting -1.
    e->dirX = -1;
    e->ResetHitBox();
    return e;
  }
  // Solid columns from the top down to the floor, on every level.
  static void Wall(int column) {
    const MapExtent e = CurrentMapExtent();
    // Only rows 0 to kFloorRow-1 are filled, so the wall stands on the floor row without replacing
    // it. Cells are 32 wide, so Wall(8) covers x 256..288.
    for (int z = 0; z < e.sizeZ; ++z)
      for (int y = 0; y < kFloorRow; ++y) g_map.StoreCell(column, y, z, MapCell{10, 0});
  }
  // Collects, in list order, the objects whose name matches and whose lifeState is 1 and that also
  // cast to T. Dead objects (lifeState 2) are left out.
  template <class T>
  static std::vector<T*> All(const char* name) {
    std::vector<T*> out;
    for (C_obj* o : g_liveObjectList)
      if (o->name == name && o->lifeState == 1)
        if (auto* t = dynamic_cast<T*>(o)) out.push_back(t);
    return out;
  }
  // Returns the first live "edie" object, or nullptr. The tests treat nullptr as "no death effect
  // was spawned".
  static C_edie* DeathEffect() {
    auto all = All<C_edie>("edie");
    return all.empty() ? nullptr : all.front();
  }
};

// The ways the player meets the enemy in the touch table. Their numeric values appear in the trace
// messages.
enum Meeting { Falling, Rising, Pounding, Charging, Hurt };
// Each rule changes exactly one flag of the default enemy, applied in the switch inside the test
// loop.
enum Rule { Defaults, NotStompable, DiesOnHurtTouch, DiesOnContact, NotHittable, Harmless, NoKnockback, StopsCharge };

TEST_F(FieldEnemies, ATouchFollowsTheEnemysRulesAndWhatThePlayerIsDoing) {
  const struct Case {
    Rule rule;
    Meeting meeting;
    int playerLoss;    // field HP
    int enemyLoss;     // HP
    bool dies, bounced, bumped;
    // The enemy's dirX after the touch; 1 means it turned toward the player on its right.
    double facing;     // the enemy faced -1; the player is to its right
  } cases[] = {
      // A fall onto its top stomps it (10); everything else it does it does from the side.
      {Defaults, Falling, 0, 10, false, true, false, -1},
      {Defaults, Rising, 24, 0, false, false, false, -1},
      {Defaults, Pounding, 0, 20, false, false, false, 1},
      {Defaults, Charging, 0, 20, false, false, false, 1},
      {Defaults, Hurt, 0, 0, false, false, false, -1},
      {NotStompable, Falling, 24, 0, false, false, false, -1},
      {NotStompable, Rising, 24, 0, false, false, false, -1},
      {NotStompable, Pounding, 0, 20, false, false, false, 1},
      {NotStompable, Charging, 0, 20, false, false, false, 1},
      {NotStompable, Hurt, 0, 0, false, false, false, -1},
      {DiesOnHurtTouch, Falling, 0, 10, false, true, false, -1},
      {DiesOnHurtTouch, Rising, 24, 0, false, false, false, -1},
      {DiesOnHurtTouch, Pounding, 0, 20, false, false, false, 1},
      {DiesOnHurtTouch, Charging, 0, 20, false, false, false, 1},
      {DiesOnHurtTouch, Hurt, 0, 0, true, false, false, -1},
      {DiesOnContact, Falling, 0, 10, false, true, false, -1},
      {DiesOnContact, Rising, 24, 0, true, false, false, -1},
      {DiesOnContact, Pounding, 0, 20, false, false, false, 1},
      {DiesOnContact, Charging, 0, 20, false, false, false, 1},
      {DiesOnContact, Hurt, 0, 0, false, false, false, -1},
      // Nothing the player does hurts it: every touch hurts the player.
      {NotHittable, Falling, 24, 0, false, false, false, -1},
      {NotHittable, Rising, 24, 0, false, false, false, -1},
      {NotHittable, Pounding, 24, 0, false, false, false, -1},
      {NotHittable, Charging, 24, 0, false, false, false, -1},
      {NotHittable, Hurt, 0, 0, false, false, false, -1},
      {Harmless, Falling, 0, 10, false, true, false, -1},
      {Harmless, Rising, 0, 0, false, false, false, -1},
      {Harmless, Pounding, 0, 20, false, false, false, 1},
      {Harmless, Charging, 0, 20, false, false, false, 1},
      {Harmless, Hurt, 0, 0, false, false, false, -1},
      // Without knockback it turns to its hitter only for a killing hit.
      {NoKnockback, Falling, 0, 10, false, true, false, -1},
      {NoKnockback, Rising, 24, 0, false, false, false, -1},
      {NoKnockback, Pounding, 0, 20, false, false, false, -1},
      {NoKnockback, Charging, 0, 20, false, false, false, -1},
      {NoKnockback, Hurt, 0, 0, false, false, false, -1},
      {StopsCharge, Falling, 0, 10, false, true, false, -1},
      {StopsCharge, Rising, 24, 0, false, false, false, -1},
      {StopsCharge, Pounding, 0, 20, false, false, false, 1},
      {StopsCharge, Charging, 0, 20, false, false, true, 1},
      {StopsCharge, Hurt, 0, 0, false, false, false, -1},
  };
  // Each case starts from an empty list, with the player at x 110 and the enemy at x 100: 10
  // apart, inside the enemy's 16-pixel half width, so the bodies overlap.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "rule " << c.rule << ", meeting " << c.meeting);
    g_liveObjectList.clear();
    C_kikuo* p = Player(110, kEnemyZ);
    C_enemy* e = Enemy(100);
    switch (c.rule) {
      case Defaults: break;
      case NotStompable: e->stompable = 0; break;
      case DiesOnHurtTouch: e->diesOnHurtTouch = 1; break;
      case DiesOnContact: e->diesOnContact = 1; break;
      case NotHittable: e->hittable = 0; break;
      case Harmless: e->hurtsOnContact = 0; break;
      case NoKnockback: e->knockback = 0; break;
      case StopsCharge: e->stopsCharge = 1; break;
    }
    switch (c.meeting) {
      // The enemy's top is kFloorTop - 32, so the player's centre goes to kFloorTop - 42. A
      // positive speedY means falling and a negative one rising.
      case Falling: p->y = e->y - e->halfY - 10, p->speedY = 3; break;  // centre above its top
      case Rising: p->y = e->y - e->halfY - 10, p->speedY = -3; break;
      case Pounding: p->y = e->y - e->halfY - 10, p->speedY = 3, p->poundState = 3; break;
      // Charging and Hurt keep the player at the height Player gave it, so the touch comes from
      // the side.
      case Charging: p->chargeState = 3; break;
      case Hurt: p->hurtTimer = 50; break;
    }
    const int life = p->fieldLife;
    // A single call resolves the whole touch. Every loss, bounce, bump and turn checked below
    // comes from it.
    e->CheckContacts();
    EXPECT_EQ(life - p->fieldLife, c.playerLoss);
    EXPECT_EQ(100 - e->hp, c.enemyLoss);
    EXPECT_EQ(e->lifeState >= 2, c.dies);
    EXPECT_EQ(DeathEffect() != nullptr, c.dies);
    // A stomp bounce is recognised by speedY being set to exactly -10.
    EXPECT_EQ(p->speedY == -10, c.bounced);
    EXPECT_EQ(p->chargeHit == 1, c.bumped);
    EXPECT_EQ(e->dirX, c.facing);
    // The hit timer is checked only when damage was dealt. A damaging touch leaves it at 1.
    if (c.enemyLoss > 0) {
      EXPECT_EQ(e->hitTimer, 1);
    }
    // The objects were made with new, so each case deletes them all before the list is emptied.
    for (C_obj* o : g_liveObjectList) delete o;
    g_liveObjectList.clear();
  }
}

// A stomp deals 10 for character 0 and 20 for character 2. Two overlapping attack boxes together
// still take only 20. A blast takes 10 and a shot takes nothing.
TEST_F(FieldEnemies, StompsAttacksAndBlastsDealTheirDamageOnceAReaction) {
  const struct {
    const char* what;
    int member;
    int damage;
  } cases[] = {{"stomp by character 0", 0, 10}, {"stomp by character 2", 2, 20},
               {"two attacks at once", 0, 20}, {"a blast", 0, 10}, {"a shot", 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    g_liveObjectList.clear();
    // The global controlled member decides whose stomp strength applies. It is reset after the
    // loop because it outlives the test.
    g_controlledMember = c.member;
    // The player starts at x 300, far from the enemy at 100. Only the stomp cases move it onto the
    // enemy, so the other cases hit with spawned objects alone.
    C_kikuo* p = Player(300, kEnemyZ);
    C_enemy* e = Enemy(100);
    const std::string what = c.what;
    // rfind with position 0 is a prefix test, matching both stomp cases.
    if (what.rfind("stomp", 0) == 0) {
      p->x = 100;
      p->y = e->y - e->halfY - 10;
      p->speedY = 3;
    } else if (what == "two attacks at once") {
      // Both attack boxes sit on the enemy's centre at x 100. If each counted, the damage would be
      // twice that of one box, and the case expects 20.
      Spawn(new C_fAtack(p, 3, 100, e->y, kEnemyZ));
      Spawn(new C_fAtack(p, 3, 100, e->y, kEnemyZ));
    } else {
      Spawn(new C_ftobiDogu(kFacingRight, what == "a blast" ? ProjectileBlast : ProjectileShot, 100, e->y,
                            kEnemyZ));
    }
    e->CheckContacts();
    EXPECT_EQ(100 - e->hp, c.damage);
    if (what == "a shot") {
      // A shot takes no HP and leaves exactly one live projectile behind.
      EXPECT_EQ(All<C_ftobiDogu>("ftobiDogu").size(), 1u) << "the shot burst into a blast";
    }
    for (C_obj* o : g_liveObjectList) delete o;
    g_liveObjectList.clear();
  }
  g_controlledMember = 0;
}

TEST_F(FieldEnemies, AHitThrowsItBackUntilItLandsAndBlinksAWhile) {
  // The camera sits at 0 so the walker at x 200 stays close enough to update. The far-off test
  // shows that distant enemies freeze.
  g_cameraX = 0;
  auto* walker = Spawn(new C_ykHitotume(200, kFloorTop - 31));
  walker->Update();  // settles on the floor
  ASSERT_DOUBLE_EQ(walker->y, kFloorTop - 31);
  // The walker starts with 10 HP: this hit takes 3, and the final check expects 7.
  walker->TakeHit(3, DieStruck);
  const double startX = walker->x;
  int frames = 0;
  bool blinked = false, rose = false;
  while (walker->hitTimer != 0 && frames < 100) {
    walker->Update();
    ++frames;
    // A frame with alpha 0 counts as a blink. The next line counts rising more than 8 pixels above
    // the resting height as being thrown.
    blinked = blinked || walker->alpha == 0;
    rose = rose || walker->y < kFloorTop - 31 - 8;
    // A hit is sent on every reacting frame. All of them must be ignored, or hp would fall below
    // 7.
    if (walker->hitTimer != 0) walker->TakeHit(3, DieStruck);  // ignored while it reacts
  }
  EXPECT_TRUE(rose);
  EXPECT_TRUE(blinked);
  EXPECT_GT(frames, 10);
  EXPECT_LE(frames, 50);
  EXPECT_EQ(walker->hp, 7) << "hits during the reaction are ignored";
  EXPECT_EQ(walker->alpha, 255);
  EXPECT_GT(walker->x, startX) << "facing left, it is thrown to the right";
  EXPECT_DOUBLE_EQ(walker->y, kFloorTop - 31);

  // Against a wall it stays put but blinks until it lands.
  Wall(8);  // x 256..288
  // With the 15-pixel half width this arithmetic assumes, the right edge ends at x 255, one pixel
  // short of the wall. Facing left, the walker is thrown right, into the wall.
  walker->x = 256 - 15 - 1;
  walker->dirX = -1;
  walker->TakeHit(3, DieStruck);
  for (int i = 0; i < 60 && walker->hitTimer != 0; ++i) {
    walker->Update();
    EXPECT_LE(walker->x + walker->halfX, 256);
  }

  // Without knockback it only blinks, 60 frames, and keeps moving.
  auto* fish = Spawn(new C_ykGyozan(100, 100));
  fish->TakeHit(3, DieStruck);
  int blinkFrames = 0;
  const double fishY = fish->y;
  while (fish->hitTimer != 0 && blinkFrames < 100) {
    fish->Update();
    ++blinkFrames;
  }
  EXPECT_EQ(blinkFrames, 60);
  EXPECT_DOUBLE_EQ(fish->x, 100);
  EXPECT_NE(fish->y, fishY);
}

TEST_F(FieldEnemies, ABeatenEnemyFliesOffAsItsDeathEffect) {
  const struct {
    int dieKind;
    double facing;
    int cell;  // of the small-enemy sheet
    double stepX;
    double angle;
  } cases[] = {
      {DieStruck, 1, 243, -9, 0},   // facing right (its hitter there): flies left in an arc
      {DieStruck, -1, 239, 9, 0},
      {DieTouched, 1, 243, 0, 180}, // drops straight down, upside down
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "die kind " << c.dieKind << " facing " << c.facing);
    g_liveObjectList.clear();
    auto* walker = Spawn(new C_ykHitotume(200, 100));
    walker->dirX = c.facing;
    // With 1 HP, the 5-point hit below is always a killing one.
    walker->hp = 1;
    walker->TakeHit(5, c.dieKind);
    EXPECT_EQ(walker->lifeState, 2);
    C_edie* d = DeathEffect();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->image, SheetCell(Sheet::EnemySmall, c.cell));
    EXPECT_EQ(d->angle, c.angle);
    d->Update();
    EXPECT_DOUBLE_EQ(d->x, 200 + c.stepX);
    EXPECT_DOUBLE_EQ(d->y, c.dieKind == DieStruck ? 100 - 14 : 101);
    // The first update already ran, so counting starts at 1. The loop waits, up to 200 frames, for
    // the effect to leave the screen and die.
    int frames = 1;
    while (d->lifeState == 1 && frames < 200) d->Update(), ++frames;
    EXPECT_EQ(d->lifeState, 2) << "gone once off the screen";
    // Both objects are deleted by hand before the list is cleared, since clearing does not free
    // them.
    delete walker;
    delete d;
    g_liveObjectList.clear();
  }
}

TEST_F(FieldEnemies, AFarOffScreenSmallEnemyStandsStill) {
  auto* walker = Spawn(new C_ykHitotume(100, 50));  // in the air
  C_kikuo* p = Player(100, kEnemyZ);
  // The camera sits at 123.5, one pixel past 1.5 times the 15-pixel half width from x 100. There,
  // the airborne walker neither falls nor touches the player.
  g_cameraX = 100 + 1.5 * 15 + 1;
  walker->Update();
  EXPECT_DOUBLE_EQ(walker->y, 50);
  EXPECT_EQ(p->fieldLife, kKikuoFullLife);
  // At exactly 122.5 the walker updates again, and gravity pulls it down.
  g_cameraX = 100 + 1.5 * 15;
  walker->Update();
  EXPECT_GT(walker->y, 50);
}

TEST_F(FieldEnemies, TheWalkersTurnAtWallsAndTheLedgeWaryOneAtEdges) {
  Wall(10);  // x 320..352
  // Facing right from x 300, it reaches the wall at 320 within 20 frames and turns back.
  auto* walker = Spawn(new C_ykHitotume(300, kFloorTop - 31));
  walker->dirX = 1;
  for (int i = 0; i < 20; ++i) walker->Update();
  EXPECT_EQ(walker->dirX, -1);
  EXPECT_LE(walker->x + walker->halfX, 320);

  // A gap in the floor at column 4 (x 128..160).
  g_map.StoreCell(4, kFloorRow, kEnemyZ / 24, MapCell{-1, -1});
  auto* careful = Spawn(new C_ykItibo(180, kFloorTop - 14));
  for (int i = 0; i < 60; ++i) careful->Update();
  // Its left edge may reach x 159 at most, one pixel over the gap's edge at 160. The unchanged y
  // confirms that it never fell.
  EXPECT_GE(careful->x - careful->halfX, 160 - 1) << "it never steps into the gap";
  EXPECT_DOUBLE_EQ(careful->y, kFloorTop - 14);
}

TEST_F(FieldEnemies, TheHoppersHopAtTheirOwnPaceAndTheUmbrellaFacesThePlayer) {
  // The player at x 400 is to the umbrella's right, so the umbrella must end up facing +1.
  Player(400, kEnemyZ);
  auto* umbrella = Spawn(new C_ykKarakasa(100, kFloorTop - 35));
  auto* crab = Spawn(new C_ykKani(1, 200, kFloorTop - 23));
  int umbrellaHop = -1, crabHop = -1;
  for (int f = 1; f <= 60; ++f) {
    umbrella->Update();
    crab->Update();
    // A hop is first seen on the frame speedY turns negative. The umbrella first hops on frame 40
    // and the crab on frame 30.
    if (umbrellaHop < 0 && umbrella->speedY < 0) umbrellaHop = f;
    if (crabHop < 0 && crab->speedY < 0) crabHop = f;
  }
  EXPECT_EQ(umbrellaHop, 40);
  EXPECT_EQ(crabHop, 30);
  EXPECT_EQ(umbrella->dirX, 1);
  EXPECT_DOUBLE_EQ(umbrella->x, 100) << "it hops in place";
  EXPECT_EQ(umbrella->image, SheetCell(Sheet::MobEnemy, 309 + 3)) << "the air cell, facing right";
}

TEST_F(FieldEnemies, AFallWithoutEndStaysInRangeAndTheEnemyLivesOn) {
  // No floor at all: it falls with no speed limit.
  for (int z = 0; z < 12; ++z)
    for (int x = 0; x < 30; ++x) g_map.StoreCell(x, kFloorRow, z, MapCell{-1, -1});
  auto* walker = Spawn(new C_ykHitotume(200, 100));
  for (int i = 0; i < 20000; ++i) {
    // Keeping the camera 256 pixels left of the walker stops the off-screen freeze, so every frame
    // applies gravity.
    g_cameraX = walker->x - 256;  // the camera keeps it in view, so it never freezes
    walker->Update();
  }
  EXPECT_TRUE(std::isfinite(walker->y));
  // After 20000 frames the speed is far past 9000, which shows there is no speed cap. The walker
  // must still be alive and at a finite height.
  EXPECT_GT(walker->speedY, 9000);
  EXPECT_EQ(walker->lifeState, 1);
  // From the largest heights a double holds, too.
  for (double start : {1e300, DBL_MAX, -DBL_MAX}) {
    walker->y = start;
    walker->speedY = 0;
    for (int i = 0; i < 10; ++i) {
      g_cameraX = walker->x - 256;
      walker->Update();
    }
    // Only NaN is rejected here. Starting at DBL_MAX, a position that overflows to infinity still
    // passes.
    EXPECT_FALSE(std::isnan(walker->y)) << start;
  }
}

TEST_F(FieldEnemies, AChargingPlayerBumpsOffTheHouseUnhurtAndHurtsIt) {
  C_kikuo* p = Player(200, 144);
  // Variant 0 starts with 200 HP. The charge takes 20, leaving 180, and the player takes no damage
  // but gets chargeHit set.
  auto* house = Spawn(new C_bikuriHouse(0, 250, kFloorTop - 48, 144));
  p->chargeState = 3;
  house->Update();
  EXPECT_EQ(house->hp, 180);
  EXPECT_EQ(p->fieldLife, kKikuoFullLife);
  EXPECT_EQ(p->chargeHit, 1);
  // Jumping on it is a touch like any other.
  house->hitTimer = 0;
  p->chargeState = 0;
  p->chargeHit = 0;
  p->x = 250;
  // The player falls onto the house's top, 10 above it and moving down at 4. The house loses
  // nothing, while the player loses the usual 24 field HP.
  p->y = house->y - house->halfY - 10;
  p->speedY = 4;
  house->CheckContacts();
  EXPECT_EQ(house->hp, 180);
  EXPECT_EQ(p->fieldLife, kKikuoFullLife - 24);
}

TEST_F(FieldEnemies, TheHouseShakesAimsAndChargesFiveTimesIntoTheWall) {
  // Column 16 spans x 512..544, so the house's charges stop at x 512.
  Wall(16);  // the arena's right wall at x 512
  C_kikuo* p = Player(400, 144);
  auto* house = Spawn(new C_bikuriHouse(0, 120, kFloorTop - 48, 144));
  // The pattern deck is set by hand so the charge is drawn first and the frame counts below are
  // fixed.
  house->patternDeck[0] = 0;  // the charge comes first
  house->patternDeck[1] = 1;
  int frame = 0;
  while (house->pattern == HouseResting && frame < 200) house->Update(), ++frame;
  EXPECT_EQ(frame, 80);
  EXPECT_EQ(house->pattern, HouseCharging);
  while (house->subState != 40 && frame < 400) house->Update(), ++frame;
  // The charge starts after 80 resting frames. Sub-state 40 is reached 63 frames later, and from
  // then on the house moves 8 pixels a frame along its heading.
  EXPECT_EQ(frame, 80 + 63) << "three set-ups and sixty frames of shaking";
  EXPECT_DOUBLE_EQ(house->heading, 0) << "straight at the player";
  const double x0 = house->x;
  house->Update();
  EXPECT_DOUBLE_EQ(house->x, x0 + 8);

  // Without a player it aims where it stands, which runs it along +x every time.
  g_fieldPlayer = nullptr;
  delete p;
  g_liveObjectList.remove(p);
  int quakes = 0;
  for (; frame < 3000 && house->pattern == HouseCharging; ++frame) {
    const int before = house->subState;
    g_screenShakeFrames = 0;
    house->Update();
    // Moving from sub-state 40 to 50 marks the impact. Each impact sets 10 frames of screen shake
    // and leaves the right edge at 504, 8 pixels back from the wall.
    if (before == 40 && house->subState == 50) {
      ++quakes;
      EXPECT_EQ(g_screenShakeFrames, 10);
      EXPECT_DOUBLE_EQ(house->x + house->halfX, 512 - 8) << "a step back from the wall";
    }
  }
  // After five impacts the house returns to resting with its counter reset to 0.
  EXPECT_EQ(quakes, 5);
  EXPECT_EQ(house->pattern, HouseResting);
  EXPECT_EQ(house->counter, 0);
}

TEST_F(FieldEnemies, TheHouseLeapsOntoThePlayerFourTimesThenShowersARingOfBullets) {
  C_kikuo* p = Player(100, 60);
  auto* house = Spawn(new C_bikuriHouse(0, 300, kFloorTop - 48, 144));
  house->patternDeck[0] = 1;  // the leap comes first
  house->patternDeck[1] = 0;
  std::vector<std::pair<double, double>> landings;
  int frame = 0;
  for (; frame < 4000 && house->subState != 1020; ++frame) {
    const int before = house->subState;
    house->Update();
    // The player's hurt timer and life are restored every frame, so landing hits never change what
    // the house aims at.
    p->hurtTimer = 0;
    p->fieldLife = kKikuoFullLife;
    // Four leaps end on the 40 to 50 change and the fifth on the 1010 to 1020 change. The loop
    // stops at 1020.
    if ((before == 40 && house->subState == 50) || (before == 1010 && house->subState == 1020))
      landings.push_back({house->x, house->z});
  }
  ASSERT_EQ(landings.size(), 5u);
  for (int i = 0; i < 4; ++i) {
    // Onto the player, kept inside the arena: x 68..444, z 52..236.
    EXPECT_DOUBLE_EQ(landings[i].first, 100);
    EXPECT_DOUBLE_EQ(landings[i].second, 60);
  }
  EXPECT_DOUBLE_EQ(landings[4].first, 256) << "the fifth into the arena's middle";
  EXPECT_DOUBLE_EQ(landings[4].second, 144);
  auto bullets = All<C_ptama3d>("ptama3d");
  // Exactly 32 bullets spawn, with indexes 0..31 all different.
  ASSERT_EQ(bullets.size(), 32u);
  std::set<int> indexes;
  for (C_ptama3d* b : bullets) {
    indexes.insert(b->index);
    const double bx = b->x, bz = b->z;
    b->Update();
    // Each step is 11.25 degrees, and 32 of them make 360. Index 8, for example, is 90 degrees, so
    // that bullet moves 6 in +z and 0 in x per update.
    const double a = 11.25 * b->index * 3.1415926 / 180;
    EXPECT_NEAR(b->x - bx, std::cos(a) * 6, 1e-9);
    EXPECT_NEAR(b->z - bz, std::sin(a) * 6, 1e-9);
    // Every bullet flies at the height of the house's bottom edge minus 8.
    EXPECT_DOUBLE_EQ(b->y, house->y + house->halfY - 8);
  }
  EXPECT_EQ(indexes.size(), 32u);
  EXPECT_EQ(*indexes.rbegin(), 31);
}

TEST_F(FieldEnemies, ABeatenHouseBurstsAndLeavesItsArenasPrizeWhileTheStoryWantsIt) {
  const struct {
    int variant, progress, flag32, flag43;
    int type, subtype;  // the gimmick left, 0 none
  } cases[] = {
      {0, 600, 0, 0, 63, 32},
      {0, 610, 0, 0, 0, 0},
      {0, 0, 1, 0, 0, 0},
      {1, 900, 1, 0, 66, 43},
      {1, 0, 0, 1, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "variant " << c.variant << " progress " << c.progress);
    g_liveObjectList.clear();
    g_storyProgress = c.progress;
    g_eventFlags[kFlagMagicStatue5] = c.flag32;
    g_eventFlags[kFlagCastleButton6] = c.flag43;
    auto* house = Spawn(new C_bikuriHouse(c.variant, 256, 144, 144));
    EXPECT_EQ(house->hp, c.variant == 1 ? 100 : 200);
    // Setting hp to 20 lets one 20-point hit kill it whatever its starting HP.
    house->hp = 20;
    house->TakeHit(20, DieStruck);
    EXPECT_EQ(house->lifeState, 2);
    // A beaten house spawns no "edie" effect; instead exactly one surprise-burst effect appears.
    EXPECT_EQ(DeathEffect(), nullptr);
    int burst = 0;
    for (C_obj* o : g_liveObjectList)
      if (auto* e = dynamic_cast<C_efect*>(o)) burst += e->kind == kEfectSurpriseBurst;
    EXPECT_EQ(burst, 1);
    auto prizes = All<C_evSikake>("evSikake");
    if (c.type == 0) {
      EXPECT_TRUE(prizes.empty());
    } else {
      ASSERT_EQ(prizes.size(), 1u);
      EXPECT_EQ(prizes[0]->GimmickType, c.type);
      EXPECT_EQ(prizes[0]->subtype, c.subtype);
    }
    for (C_obj* o : g_liveObjectList) delete o;
    g_liveObjectList.clear();
  }
  // Both event flags are global and are cleared so later tests start without them.
  g_eventFlags[kFlagMagicStatue5] = g_eventFlags[kFlagCastleButton6] = 0;
}

TEST_F(FieldEnemies, ACrossingWalkerGoesOverAtTheEndOfItsTrackAndFallsOffTheLast) {
  Shape(kRoomMap, "room", 30, 16, 22);
  Floor(kFloorRow);
  auto* walker = Spawn(new C_titoseame(0, 1, 90, kFloorTop - 12, 0));
  // Track 0 puts the walker at the centre of level 19: 20 * 24 - 12 = 468.
  EXPECT_DOUBLE_EQ(walker->z, 20 * 24 - 12);
  EXPECT_EQ(walker->dirX, -1);
  for (int i = 0; i < 10 && walker->crossing == 0; ++i) walker->Update();
  ASSERT_EQ(walker->crossing, 1);
  // It crosses once it reaches x 80, moving to track index 1. The crossing ends on level 16's
  // centre, 17 * 24 - 12 = 396, facing the other way.
  EXPECT_DOUBLE_EQ(walker->x, 80);
  EXPECT_EQ(walker->trackIndex, 1);
  for (int i = 0; i < 40 && walker->crossing == 1; ++i) walker->Update();
  EXPECT_EQ(walker->crossing, 0);
  EXPECT_DOUBLE_EQ(walker->z, 17 * 24 - 12);
  EXPECT_EQ(walker->dirX, 1);
  // Landing from the crossing spawns one live bullet object as its hit area.
  EXPECT_EQ(All<C_ptama3d>("ptama3d").size(), 1u) << "a hit area where it lands";

  // On the last track it never crosses, walks off the floor and goes once it has fallen far.
  for (int z = 0; z < 22; ++z)
    for (int x = 0; x < 26; ++x) g_map.StoreCell(x, kFloorRow, z, MapCell{-1, -1});
  // Track 4 is the last track: the walker never crosses and, with the floor gone, falls. It dies
  // only after its top edge is more than 1600 down.
  auto* last = Spawn(new C_titoseame(4, 1, 900, kFloorTop - 12, 0));
  int frames = 0;
  while (last->lifeState == 1 && frames < 2000) {
    last->Update();
    EXPECT_EQ(last->crossing, 0);
    ++frames;
  }
  EXPECT_EQ(last->lifeState, 2);
  EXPECT_GT(last->y - last->halfY, 1600);
}

TEST_F(FieldEnemies, TheHandFollowsThenSlamsBreakingBlocksAndStopsAtTheBottom) {
  for (int z = 0; z < 12; ++z)
    for (int x = 0; x < 30; ++x) g_map.StoreCell(x, kFloorRow, z, MapCell{-1, -1});
  C_kikuo* p = Player(300, kEnemyZ);
  p->y = 100;
  // The hand first sorts with a depth key above 11000 and follows the player's x until it locks on
  // at 300.
  auto* hand = Spawn(new C_ykDekahan(768));
  EXPECT_GT(hand->depthKey, 11000);
  int frame = 0;
  while (hand->locked == 0 && frame < 200) hand->Update(), ++frame;
  EXPECT_DOUBLE_EQ(hand->x, 300);
  while (hand->subState != 30 && frame < 1000) hand->Update(), ++frame;
  // When it slams, it snaps to x 304, the centre of column 9 (x 288..320), and its depth key
  // becomes 3060.
  EXPECT_DOUBLE_EQ(hand->x, 304) << "onto the middle of its column";
  EXPECT_EQ(hand->depthKey, 3060);
  while (hand->subState == 30 && frame < 1500) hand->Update(), ++frame;
  EXPECT_EQ(hand->subState, 40);
  // The slam stops at 16 * 16 + 112 + 16 = 384. The player standing under it at y 100 has lost
  // field life.
  EXPECT_DOUBLE_EQ(hand->y, 16 * 16 + 112 + 16) << "stopped at the map's bottom";
  EXPECT_LT(p->fieldLife, kKikuoFullLife) << "the slam went through the player";
}

}  // namespace
