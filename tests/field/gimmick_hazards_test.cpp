// Hazards, breakables and small pick-ups: the chaser's break front and the
// event it starts, stacks knocked out from the bottom, the flame jet's beam,
// the fan lift's charge and rise, and the small things the player touches.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "actors/f_atack.h"
#include "core/event_flags.h"
#include "core/sound_names.h"
#include "field/gimmick_fixture.h"
#include "ui/efect.h"
#include "ui/popups.h"

namespace {

using Hazards = GimmickRoom;

// ---- Chaser ----

// A breakable wall in column 8: blocks 56 over 57 in rows 8..13, levels 3..7.
void BreakableWall() {
  // Fills column 8 at rows 8 to 13 and levels 3 to 7, with 56 on even rows and 57 on odd ones.
  // Rows 8–9, 10–11 and 12–13 each hold 56 over 57.
  for (int z = 3; z <= 7; ++z)
    for (int y = 8; y <= 13; ++y) g_map.StoreCell(8, y, z, {y % 2 == 0 ? 56 : 57, 0});
}

TEST_F(Hazards, TheChaserBreaksAThreeByThreeFrontOfBlocks64PixelsAheadOfItsCentre) {
  EmptyMap(40, 20, 10);
  BreakableWall();
  // Centre row 10, level 5; the front x + 64 lies in column 8 after the first step.
  auto* g = Bound(20, 0, 200, 168, 132);
  // With the camera at 400, the first Update puts the chaser in state 10 at speed 12. The second
  // moves it to x 212, and 212 + 64 = 276 lies in column 8, since 276 / 32 = 8.6.
  g_cameraX = 400;  // the view has passed it
  g->Update();
  EXPECT_EQ(g->state, 10);
  EXPECT_EQ(g->walkSpeed, 12);
  Sounds();
  g->Update();
  EXPECT_EQ(g->x, 212);
  for (int z = 3; z <= 7; ++z)
    for (int y = 8; y <= 13; ++y) {
      SCOPED_TRACE(testing::Message() << "row " << y << " level " << z);
      // The points at rows 9, 10, 11 break their pairs: rows 8 to 11.
      const bool broken = z >= 4 && z <= 6 && y <= 11;
      const MapCell c = g_map.CellAtIndex(8, y, z);
      EXPECT_EQ(c.blockId, broken ? -1 : (y % 2 == 0 ? 56 : 57));
      EXPECT_EQ(c.variant, broken ? -1 : 0);
    }
  // Centre y 168 is row 10 (168 / 16) and z 132 is level 5 (132 / 24), so the front covers rows
  // 9–11 and levels 4–6. Two row pairs on three levels make six breaks, each with one break sound.
  EXPECT_EQ(Live<C_hahen>().size(), 12u);  // two fragments a block
  EXPECT_EQ(Sounds(), std::vector<int>(6, kSeBoxBreak));
  EXPECT_EQ(g->state, 10);
}

TEST_F(Hazards, TheChaserSlowsFrom12OnceInViewAndStopsAtTheFirstWallItCannotBreak) {
  EmptyMap(120, 20, 10);
  // A plain block, 300, in row 10 at level 5, the chaser's own row and level, so it lies straight
  // in its path.
  g_map.StoreCell(60, 10, 5, {300, 0});  // a plain block in its path
  auto* g = Bound(20, 0, 200, 168, 132);
  g_cameraX = 400;
  g->Update();
  std::vector<double> speeds;
  while (g->state == 10 && speeds.size() < 400) {
    const double before = g->x;
    g->Update();
    speeds.push_back(g->x - before);
  }
  ASSERT_EQ(g->state, 20);
  // Full speed until its right edge comes into the view, then 0.1 a frame
  // less until it is no longer above 7.
  ASSERT_GT(speeds.size(), 60u);
  for (size_t i = 0; i < 9; ++i) EXPECT_EQ(speeds[i], 12) << i;
  // After nine frames at 12, the step drops by 0.1 each frame: index 9 is 11.9, and index 29 is 12
  // − 0.1 × 21 = 9.9.
  EXPECT_NEAR(speeds[9], 11.9, 1e-9);
  EXPECT_NEAR(speeds[29], 9.9, 1e-9);
  EXPECT_LE(g->walkSpeed, 7);
  EXPECT_GT(g->walkSpeed, 6.85);
  // Stopped once its front edge reached column 60.
  EXPECT_EQ(static_cast<int>((g->x + g->halfX) / 32), 60);
  const double stoppedAt = g->x;
  for (int frame = 0; frame < 10; ++frame) g->Update();
  EXPECT_EQ(g->x, stoppedAt);
}

TEST_F(Hazards, TouchingTheChaserStartsTheHazardEventAndFreezesIt) {
  EmptyMap(40, 20, 10);
  auto* g = Bound(20, 0, 200, 168, 132);
  g_cameraX = 400;
  g->Update();
  // The next Update moves the chaser 12 right. Its box then reaches 80 past its centre, and the
  // player's half width is 8, so the two boxes meet exactly at their edges.
  PutPlayer(g->x + 12 + 80 + 8, 168, 132);  // its box reaches 80 right of its centre
  Sounds();
  g->Update();
  EXPECT_EQ(g_eventId, kEventHazard);
  EXPECT_EQ(g_updateMode, ModeEvent);
  EXPECT_EQ(g->state, 20);
  EXPECT_EQ(Sounds(), std::vector<int>{kSeCaught});
  const double x = g->x;
  // Back in play mode the chaser still does not move, so state 20 alone keeps it still.
  g_updateMode = ModePlay;
  g->Update();
  EXPECT_EQ(g->x, x);
}

// ---- Stack blocks ----

class Stacks : public GimmickRoom {
 protected:
  void SetUp() override {
    GimmickRoom::SetUp();
    EmptyMap(30, 20, 20);
    Floor(30, 20, 20, 15);  // ground at y 240
  }
  // Two stack blocks on the floor, the lower at (400, 224, 300).
  void Stack() {
    bottom_ = Bound(23, 0, 400, 224, 300);
    top_ = Bound(23, 1, 400, 192, 300);
    for (int frame = 0; frame < 3; ++frame) {
      bottom_->Update();
      top_->Update();
    }
  }
  C_ftobiDogu* Impact(Facing direction, const C_evSikake& at) {
    return Spawn(new C_ftobiDogu(direction, ProjectileSmallBox, at.x, at.y + 6, at.z));
  }
  C_evSikake* bottom_ = nullptr;
  C_evSikake* top_ = nullptr;
};

TEST_F(Stacks, AnImpactKnocksTheBottomBlockOutInTheProjectilesDirection) {
  const struct {
    Facing direction;
    double dx, dz;  // first step of its flight
  } cases[] = {{kFacingDown, 10, 0},
               {kFacingDownRight, 7.0710678, -7.0710678},
               {kFacingRight, 0, -10},
               {kFacingUp, -10, 0},
               {kFacingLeft, 0, 10}};
  for (const auto& c : cases) {
    SCOPED_TRACE(FacingIndex(c.direction));
    Stack();
    ASSERT_EQ(bottom_->y, 224);
    ASSERT_EQ(top_->y, 192);
    C_ftobiDogu* shot = Impact(c.direction, *bottom_);
    Sounds();
    bottom_->Update();
    EXPECT_EQ(bottom_->state, 10);
    EXPECT_EQ(bottom_->solid, 0);
    // The knock angle is 45 degrees per facing index, and the first flight step is 10 long.
    // Down-right gives 10 × cos 45° ≈ 7.071 on both x and z.
    EXPECT_EQ(bottom_->moveAngle, 45.0 * FacingIndex(c.direction));
    EXPECT_EQ(g_screenShakeFrames, 5);
    EXPECT_EQ(Sounds(), std::vector<int>{kSeQuake});
    shot->lifeState = 2;
    bottom_->Update();
    EXPECT_NEAR(bottom_->x - 400, c.dx, 1e-6);
    EXPECT_NEAR(bottom_->z - 300, c.dz, 1e-6);
    bottom_->lifeState = 2;
    top_->lifeState = 2;
  }
}

// Only the lower block, standing on the floor, responds to a hit. After it is knocked out and 30
// frames pass, the upper block has fallen to y 224, and a hit then knocks it out too.
TEST_F(Stacks, OnlyTheBlockOnTheFloorCanBeKnockedOutAndTheNextOneLandsInItsPlace) {
  Stack();
  C_ftobiDogu* atTop = Impact(kFacingRight, *top_);
  top_->Update();
  EXPECT_EQ(top_->state, 0);  // it stands on a block
  EXPECT_EQ(top_->solid, 1);
  atTop->lifeState = 2;

  C_ftobiDogu* atBottom = Impact(kFacingRight, *bottom_);
  bottom_->Update();
  atBottom->lifeState = 2;
  ASSERT_EQ(bottom_->state, 10);
  for (int frame = 0; frame < 30; ++frame) {
    bottom_->Update();
    top_->Update();
  }
  EXPECT_EQ(top_->y, 224);  // on the floor now
  C_ftobiDogu* next = Impact(kFacingUp, *top_);
  top_->Update();
  next->lifeState = 2;
  EXPECT_EQ(top_->state, 10);
}

TEST_F(Stacks, AHitOfAnotherKindLeavesTheBottomBlockAlone) {
  Stack();
  // A blast projectile and a C_fAtack both overlap the bottom block, yet neither knocks it out of
  // state 0.
  Spawn(new C_ftobiDogu(kFacingRight, ProjectileBlast, bottom_->x, bottom_->y, bottom_->z));
  Spawn(new C_fAtack(player_, 10, bottom_->x, bottom_->y, bottom_->z));
  bottom_->Update();
  EXPECT_EQ(bottom_->state, 0);
}

// ---- Flame jet ----

TEST_F(Hazards, TheFlameJetsBeamCatchesThePlayerUpToItsEndInEachDirection) {
  // Each catch limit is the beam length, plus the jet's face at 8, plus the player's half size.
  // Along z that is 192 + 8 + 6 = 206, along x 256 + 8 + 8 = 272, along y 256 + 8 + 16 = 280. One
  // more misses.
  EmptyMap(40, 40, 40);
  // The player's box is 8 / 16 / 6 half; the beams run 192 or 256 past the jet's face.
  const struct {
    int sub;
    double dx, dy, dz;
    bool caught;
  } cases[] = {
      {0, 0, 0, 206, true},   {0, 0, 0, 207, false},  {1, 272, 0, 0, true},  {1, 273, 0, 0, false},
      {2, 0, 0, -206, true},  {2, 0, 0, -207, false}, {3, -272, 0, 0, true}, {3, -273, 0, 0, false},
      {4, 0, -280, 0, true},  {4, 0, -281, 0, false}, {5, 0, 280, 0, true},  {5, 0, 281, 0, false},
      {1, -17, 0, 0, false},  // behind the jet
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "sub " << c.sub << " at " << c.dx << ", " << c.dy << ", " << c.dz);
    g_updateMode = ModePlay;
    g_eventId = kNoEvent;
    auto* g = Bound(29, c.sub, 500, 400, 500);
    PutPlayer(500 + c.dx, 400 + c.dy, 500 + c.dz);
    Sounds();
    g->Update();
    EXPECT_EQ(g_eventId, c.caught ? kEventHazard : kNoEvent);
    EXPECT_EQ(g->state, c.caught ? 10 : 0);
    EXPECT_EQ(Sounds(), c.caught ? std::vector<int>{kSeCaught} : std::vector<int>{});
    g->lifeState = 2;
  }
}

TEST_F(Hazards, TheFlameJetSendsAFlameEveryTenFramesOnlyNearTheView) {
  EmptyMap(40, 40, 40);
  for (bool inView : {true, false}) {
    SCOPED_TRACE(inView);
    for (C_efect* e : Live<C_efect>()) e->lifeState = 2;
    // Camera x 300 keeps the jet at 500 near the view, while 1200 puts it far off. Thirty frames
    // at one flame every 10 make three flames near the view and none when far.
    g_cameraX = inView ? 300 : 1200;
    g_cameraY = 0;
    g_cameraZ = 0;
    auto* g = Bound(29, 1, 500, 300, 100);  // screen y 200
    for (int frame = 0; frame < 30; ++frame) g->Update();
    const std::vector<C_efect*> flames = Live<C_efect>();
    ASSERT_EQ(flames.size(), inView ? 3u : 0u);
    for (C_efect* e : flames) {
      EXPECT_EQ(e->kind, kEfectFlameJet);
      EXPECT_EQ(e->intParam1, 1);
      EXPECT_EQ(e->intParam2, 256);
      EXPECT_EQ(e->x, 508);  // its right face
    }
    g->lifeState = 2;
  }
}

// ---- Fan lift ----

class FanLift : public GimmickRoom {
 protected:
  void SetUp() override {
    GimmickRoom::SetUp();
    EmptyMap(40, 40, 40);
    fan_ = Bound(5, 0, 400, 200, 300);
  }
  // The electric field on the small box at the fan's lower left.
  void Charge(bool on) {
    // Spawns the field only when turning on with none present, and retires it only when turning
    // off with one present, so repeating a call with the same value changes nothing.
    if (on && field_ == nullptr) field_ = Spawn(new C_fAtack(player_, 10, fan_->x - 40, fan_->y + 40, fan_->z - 10));
    if (!on && field_ != nullptr) {
      field_->lifeState = 2;
      field_ = nullptr;
    }
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) fan_->Update();
  }
  C_evSikake* fan_ = nullptr;
  C_fAtack* field_ = nullptr;
};

// The counter climbs one a frame while charged and falls one a frame without, never below 0. 150
// on then 10 off leaves 140; 39 more make 179, while 40 make 180, the count at which state 10
// starts.
TEST_F(FanLift, ItRisesOnlyAfter180FramesOfChargeAndWindsDownOneAFrameWithout) {
  const struct {
    const char* what;
    std::vector<int> runs;  // frames on, off, on, ...
    int counter;
    int state;
  } cases[] = {
      {"179 frames", {179}, 179, 0},
      {"180 frames", {180}, 180, 10},
      {"150 then 10 off", {150, 10}, 140, 0},
      {"150, 10 off, 39", {150, 10, 39}, 179, 0},
      {"150, 10 off, 40", {150, 10, 40}, 180, 10},
      {"off at once", {0, 20}, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fan_->counter = 0;
    fan_->state = 0;
    bool on = true;
    for (int n : c.runs) {
      Charge(on);
      Frames(n);
      on = !on;
    }
    Charge(false);
    EXPECT_EQ(fan_->counter, c.counter);
    EXPECT_EQ(fan_->state, c.state);
  }
}

TEST_F(FanLift, ItSpinsUpThenRises96PixelsGainingASixteenthAFrameUpTo3) {
  EXPECT_EQ(fan_->y, 160);  // stands on its row
  EXPECT_EQ(fan_->restY, 160);
  Charge(true);
  Frames(60);
  EXPECT_EQ(fan_->animTicks, 5);
  Frames(60);
  EXPECT_EQ(fan_->animTicks, 2);
  Frames(60);
  ASSERT_EQ(fan_->state, 10);
  Charge(false);
  // Gaining 1/16 a frame, the rise reaches speed 3 after 48 frames, having covered 73.5. Eight
  // more frames at 3 pass 96, so the rise ends on the 56th frame, in state 20.
  Frames(55);
  EXPECT_EQ(fan_->state, 10);
  EXPECT_EQ(fan_->homeX, 3);  // the top speed
  Frames(1);
  EXPECT_EQ(fan_->state, 20);
  EXPECT_EQ(fan_->y, 160 - 96);
  Frames(30);
  EXPECT_EQ(fan_->y, 160 - 96);
}

TEST_F(FanLift, ItBecomesSolidOnlyOnceThePlayerIsClearOfIt) {
  fan_->Update();
  EXPECT_EQ(fan_->solid, 1);  // the player is far away
  // A second fan, bound where the player then stands, stays passable while he overlaps it and
  // turns solid once he is 60 to the right.
  auto* g = Bound(5, 0, 800, 200, 300);
  PutPlayer(g->x, g->y, g->z);
  g->Update();
  EXPECT_EQ(g->solid, 0);
  PutPlayer(g->x + 60, g->y, g->z);
  g->Update();
  EXPECT_EQ(g->solid, 1);
}

// ---- Boulder, gatekeeper, sensor line ----

TEST_F(Hazards, OnlyTheFirstCharacterHeavesTheBoulderAndTheEventEndsWhenTheScriptCues) {
  EmptyMap(40, 40, 40);
  for (int member : {0, 1, 2, 3}) {
    SCOPED_TRACE(member);
    g_controlledMember = member;
    g_updateMode = ModePlay;
    g_eventId = kNoEvent;
    auto* g = Bound(45, 0, 400, 200, 300);
    // The player stands 30 to the boulder's right and 10 in front. Only member 0 starts the heave;
    // the other members leave it in state 0.
    PutPlayer(g->x + 30, g->y, g->z - 10);
    g->Update();
    if (member != 0) {
      EXPECT_EQ(g_eventId, kNoEvent);
      EXPECT_EQ(g->state, 0);
      g->lifeState = 2;
      continue;
    }
    EXPECT_EQ(g_eventId, kEventHeave);
    EXPECT_EQ(g_updateMode, ModeEvent);
    // The heave snaps the player 20 left of and 12 in front of the boulder, with the bottoms of
    // their boxes level, facing up.
    EXPECT_EQ(player_->x, g->x - 20);
    EXPECT_EQ(player_->y + player_->halfY, g->y + g->halfY);
    EXPECT_EQ(player_->z, g->z - 12);
    EXPECT_EQ(player_->facing, kFacingUp);
    g->Update();
    EXPECT_EQ(g->lifeState, 1);
    // The boulder waits until g_eventPhase is 100. Then it ends the event, sets the next mode to
    // play and the phase to 0, and is removed.
    g_eventPhase = 100;
    g->Update();
    EXPECT_EQ(g->lifeState, 2);
    EXPECT_EQ(g_eventId, kNoEvent);
    EXPECT_EQ(g_nextUpdateMode, ModePlay);
    EXPECT_EQ(g_eventPhase, 0);
  }
}

TEST_F(Hazards, AnImpactKnocksTheBoulderAwayAtTwiceTheSpeedOfAStackBlock) {
  EmptyMap(40, 40, 40);
  g_controlledMember = 2;
  auto* g = Bound(45, 0, 400, 200, 300);
  auto* shot = Spawn(new C_ftobiDogu(kFacingUp, ProjectileSmallBox, g->x, g->y, g->z));
  g->Update();
  shot->lifeState = 2;
  ASSERT_EQ(g->state, 10);
  const double x = g->x;
  g->Update();
  // Facing up sends it 20 toward −x in one frame, where a stack block's first step was 10.
  EXPECT_NEAR(g->x, x - 20, 1e-9);
}

// Sub 0 sees a player less than 40 off in x, up to 191 toward −z. Sub 1 sees wider, at 120 and 300
// away. Being seen sets g_eventVarA to 4 and plays the spotted sound; springState 2 hides the
// player.
TEST_F(Hazards, TheGatekeeperSendsBackAPlayerInItsSightUnlessHeCrouches) {
  EmptyMap(40, 40, 40);
  const struct {
    const char* what;
    int sub;
    double dx, dz;
    int crouch;
    bool seen;
  } cases[] = {
      {"in front", 0, 0, -100, 0, true},      {"crouching", 0, 0, -100, 2, false},
      {"at the x edge", 0, 40, -100, 0, false}, {"just inside", 0, 39, -191, 0, true},
      {"beyond the z reach", 0, 0, -192, 0, false}, {"wide sight", 1, 120, -300, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    g_updateMode = ModePlay;
    g_eventId = kNoEvent;
    g_eventVarA = 0;
    auto* g = Bound(46, c.sub, 400, 200, 400);
    PutPlayer(g->x + c.dx, g->y, g->z + c.dz);
    player_->springState = c.crouch;
    Sounds();
    g->Update();
    EXPECT_EQ(g_eventId, c.seen ? kEventSentBack : kNoEvent);
    EXPECT_EQ(g_eventVarA, c.seen ? 4 : 0);
    EXPECT_EQ(Sounds(), c.seen ? std::vector<int>{kSeEnemySpotted} : std::vector<int>{});
    player_->springState = 0;
    g->lifeState = 2;
  }
}

// The line shows only in reveal mode until it is tripped, but trips either way. A player 8 to its
// left gives g_eventVarA 2 and 8 to its right gives 6; after that the line shows.
TEST_F(Hazards, TheSensorLineShowsInRevealModeAndCatchesThePlayerEitherWay) {
  EmptyMap(40, 40, 40);
  for (int reveal : {0, 1}) {
    for (int side : {-1, 1}) {
      SCOPED_TRACE(testing::Message() << "reveal " << reveal << " side " << side);
      g_updateMode = ModePlay;
      g_eventId = kNoEvent;
      g_revealMode = static_cast<unsigned char>(reveal);
      auto* g = Bound(47, 0, 400, 200, 400);
      g->Update();
      EXPECT_EQ(g->image, reveal ? SheetCell(Sheet::EnemyLarge, 138) : g_blankImage);
      PutPlayer(g->x + 8 * side, g->y, g->z + 50);
      Sounds();
      g->Update();
      EXPECT_EQ(g_eventId, kEventSentBack);
      EXPECT_EQ(g_eventVarA, side < 0 ? 2 : 6);
      EXPECT_EQ(g->image, SheetCell(Sheet::EnemyLarge, 138));
      EXPECT_EQ(Sounds(), std::vector<int>{kSeHazard});
      PutPlayer(3000, 100, 3000);
      g->lifeState = 2;
    }
  }
}

// ---- Watcher, rising jet, refill, fake floor ----

TEST_F(Hazards, TheBlockWatcherRecordsItsBrokenBlockOnceAndGoesOnLaterVisits) {
  EmptyMap(20, 20, 20);
  g_map.StoreCell(6, 10, 8, {1088, 0});
  // Taking cells as 32 by 16 by 24, the centre of cell (6, 10, 8) is the watcher's position.
  auto* g = Bound(44, 2, 6 * 32 + 16, 10 * 16 + 8, 8 * 24 + 12);
  for (int frame = 0; frame < 5; ++frame) g->Update();
  EXPECT_EQ(g_eventFlags[kFlagBlockWatch3], 0);
  // Once the block is gone, the watcher writes its flag within one frame and moves to state 20. A
  // watcher bound there later finds the flag and is removed in its first frame.
  g_map.StoreCell(6, 10, 8, {-1, -1});
  g->Update();
  EXPECT_EQ(g_eventFlags[kFlagBlockWatch3], 1);
  EXPECT_EQ(g->state, 20);
  auto* again = Bound(44, 2, 6 * 32 + 16, 10 * 16 + 8, 8 * 24 + 12);
  again->Update();
  EXPECT_EQ(again->lifeState, 2);
  // A watcher whose number has no flag writes none.
  auto* odd = Bound(44, 4, 6 * 32 + 16, 10 * 16 + 8, 8 * 24 + 12);
  odd->Update();
  odd->Update();
  EXPECT_EQ(odd->state, 20);
  EXPECT_EQ(g_eventFlags[kFlagCraneKeyPrize], 0);
}

TEST_F(Hazards, TheRisingJetRisesFor240FramesPuffingSmokeEverySixth) {
  EmptyMap(40, 40, 40);
  auto* g = Bound(51, 0, 400, 300, 400);
  const double y0 = g->y;
  // A point 100 above its centre still lies in its box, so the first frame starts the rise with
  // the wind sound.
  PutPlayer(g->x, g->y - 100, g->z);  // inside its tall box
  g->Update();
  EXPECT_EQ(g->state, 10);
  EXPECT_EQ(Sounds(), std::vector<int>{kSeWind});
  PutPlayer(3000, 100, 3000);
  for (int frame = 0; frame < 239; ++frame) g->Update();
  EXPECT_EQ(g->lifeState, 1);
  // It climbs 3 a frame, 717 after 239 frames, and puffs smoke every sixth frame, 39 puffs by
  // then. The 240th frame removes it.
  EXPECT_EQ(g->y, y0 - 3 * 239);
  EXPECT_EQ(Live<C_efect>().size(), 39u);
  g->Update();
  EXPECT_EQ(g->lifeState, 2);
}

TEST_F(Hazards, TheRefillRestoresFullFieldLifeAndTheFakeFloorVanishes) {
  EmptyMap(40, 40, 40);
  player_->fieldLife = 20;
  auto* refill = Bound(52, 0, 400, 300, 400);
  auto* floor = Bound(57, 0, 600, 300, 400);
  refill->Update();
  floor->Update();
  EXPECT_EQ(player_->fieldLife, 20);
  PutPlayer(refill->x, refill->y, refill->z);
  // Touching the refill sets fieldLife to kKikuoFullLife, plays the recover sound and removes the
  // refill.
  refill->Update();
  EXPECT_EQ(player_->fieldLife, kKikuoFullLife);
  EXPECT_EQ(refill->lifeState, 2);
  EXPECT_EQ(Sounds(), std::vector<int>{kSeRecover});
  // Standing 60 above the fake floor's centre triggers it: the image blanks, it enters state 10
  // and it stops being solid.
  PutPlayer(floor->x, floor->y - 60, floor->z);
  floor->Update();
  EXPECT_EQ(floor->image, g_blankImage);
  EXPECT_EQ(floor->state, 10);
  EXPECT_EQ(floor->solid, 0);
}

}  // namespace
