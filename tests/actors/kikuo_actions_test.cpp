// The field actions: what Select offers each character at each stage of the
// story, what Action starts on the ground and in the air, the basic attacks'
// hits, and the moving actions: the dash's turns, skid, brake and bump, the
// charge's band of broken blocks, the ground pound and the float's meter.
#include <gtest/gtest.h>

#include "actors/f_atack.h"
#include "actors/murabito.h"
#include "player_room.h"

namespace {

// Fixture for the action tests: Leader picks the character and its selected action, CountAttacks
// counts live attack boxes of one kind, and DashFrame steps a moving action.
class Actions : public PlayerRoom {
 protected:
  C_kikuo* Leader(int character, int selection, double x = 144, double z = 108,
                  Facing facing = kFacingRight) {
    // Both globals are set before Player builds the player, as the cases depend on them.
    g_controlledMember = character;
    g_leaderVariant = selection;
    C_kikuo* p = Player(x, z, facing);
    return p;
  }
  static int CountAttacks(int kind) {
    int n = 0;
    for (const C_obj* o : g_liveObjectList)
      if (auto* a = dynamic_cast<const C_fAtack*>(o); a != nullptr && a->lifeState == 1)
        n += a->attackKind == kind;
    return n;
  }
  // One play frame of the moving actions: their own motion, then their step.
  static void DashFrame(C_kikuo& p) {
    // The action's own X and Z motion is applied before Dash runs its step, in that order, every
    // frame.
    p.AddActionMotionX();
    p.AddActionMotionZ();
    p.Dash();
  }
};

TEST_F(Actions, SelectCyclesTheActionsTheStoryHasUnlocked) {
  const struct {
    int character, from, progress, to;
    bool sound;
  } cases[] = {
      {0, 0, 110, 0, false}, {0, 0, 120, 1, true}, {0, 1, 350, 0, true}, {0, 1, 360, 2, true},
      {0, 2, 810, 0, true},  {1, 0, 610, 0, false}, {1, 0, 620, 1, true}, {1, 1, 0, 0, true},
      {2, 0, 370, 0, false}, {2, 0, 380, 1, true}, {2, 1, 380, 0, true}, {3, 0, 0, 1, true},
      {3, 1, 460, 0, true},  {3, 1, 470, 2, true}, {3, 2, 0, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "character " << c.character << " from " << c.from
                                    << " at " << c.progress);
    C_kikuo* p = Leader(c.character, c.from);
    g_storyProgress = c.progress;
    Buttons(*p, {GameButton::Select});
    p->SwitchFieldAction();
    EXPECT_EQ(g_leaderVariant, c.to);
    EXPECT_EQ(p->selectionChanged, c.sound ? 1 : 0);
    // The player is marked dead and reaped so the next case builds a fresh one.
    p->lifeState = 2;
    ReapDeadObjects();
  }
}

TEST_F(Actions, ActionStartsTheActionOfTheCharacterAndSelection) {
  // The order of these names must match the order of the states array below, since each is used as
  // an index into it.
  enum Which { Attack, DashA, Float, Charge, Throw, Spring, Spin, Pound, Nothing };
  const struct {
    int character, selection, progress;
    bool inAir;
    Which started;
  } cases[] = {
      {0, 0, 0, false, Attack},  {0, 1, 0, false, DashA},   {0, 2, 0, false, Float},
      {1, 0, 0, false, Attack},  {1, 1, 0, false, Nothing}, {2, 1, 0, false, Charge},
      {3, 1, 0, false, Throw},   {3, 2, 0, false, Spring},  {0, 2, 0, true, Float},
      {0, 0, 810, true, Nothing}, {1, 0, 240, true, Spin},  {1, 0, 230, true, Nothing},
      {2, 1, 330, true, Pound},  {2, 0, 320, true, Nothing}, {3, 1, 0, true, Throw},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "character " << c.character << " selection " << c.selection
                                    << (c.inAir ? " in the air" : " on the ground"));
    C_kikuo* p = Leader(c.character, c.selection);
    g_storyProgress = c.progress;
    if (c.inAir) {
      // Raising the player 40 and giving it a downward speed of 2 makes it airborne for the case.
      p->y -= 40;
      p->speedY = 2;
    }
    Buttons(*p, {GameButton::Action});
    p->HandleAction();
    const int states[] = {p->attackState, p->dashState,  p->floatState, p->chargeState,
                          p->throwState,  p->springState, p->spinState, p->poundState};
    // Exactly one state, the expected one, must be 1; the rest stay 0. Nothing leaves all of them
    // at 0.
    for (int w = Attack; w <= Pound; ++w) EXPECT_EQ(states[w], w == c.started ? 1 : 0) << w;
    p->lifeState = 2;
    ReapDeadObjects();
  }
}

TEST_F(Actions, ActionTalksToAFacedVillagerInsteadOfAttacking) {
  C_kikuo* p = Leader(0, 0, 144, 108, kFacingRight);
  // The villager stands at 170: 144 plus two 12-pixel half widths plus a 2-pixel gap, just in
  // front of the player.
  auto* villager = Spawn(new C_murabito(3, 144 + 12 + 12 + 2, kFloorTop - 32, 108));
  villager->talkParam = 4;
  p->ScanContacts();
  p->UpdatePrompt();
  EXPECT_EQ(p->objectInFront.Get(), villager);
  EXPECT_EQ(p->promptKind, 2);
  Buttons(*p, {GameButton::Action});
  // With a villager in front, Action starts the villager-talk event: talkParam 4 becomes the event
  // parameter, id 3 the talk target, and no attack begins.
  p->HandleAction();
  EXPECT_EQ(p->attackState, 0);
  EXPECT_EQ(g_updateMode, ModeEvent);
  EXPECT_EQ(g_eventId, kEventVillagerTalk);
  EXPECT_EQ(g_eventParam, 4);
  EXPECT_EQ(g_talkTargetId, 3);
  EXPECT_EQ(villager->talkSide, 1);  // the player stood on its left
}

TEST_F(Actions, EachBasicAttackHitsOnItsFrameAndEndsOnItsOwn) {
  const struct {
    int character;
    int hitFrame, kind, boxes, endFrame;
  } cases[] = {
      {0, 14, 1, 1, 40},  // 10 frames of wind-up first
      {1, 5, 2, 3, 24},
      {2, 16, 3, 1, 40},
      {3, 11, 4, 1, 30},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "character " << c.character);
    C_kikuo* p = Leader(c.character, 0);
    p->attackState = 1;
    int hitAt = -1, endAt = -1;
    // The frame counted is the first one with an attack box of that kind. Character 1 spawns three
    // boxes on frame 5, while the others spawn one each.
    for (int frame = 1; frame <= 60 && endAt < 0; ++frame) {
      p->BasicAttack();
      if (hitAt < 0 && CountAttacks(c.kind) > 0) {
        hitAt = frame;
        EXPECT_EQ(CountAttacks(c.kind), c.boxes);
      }
      if (p->attackState == 0) endAt = frame;
    }
    EXPECT_EQ(hitAt, c.hitFrame);
    EXPECT_EQ(endAt, c.endFrame);
    EXPECT_EQ(p->canAct, 1);
    // Every object is killed and reaped so no attack box carries into the next case.
    for (C_obj* o : g_liveObjectList) o->lifeState = 2;
    ReapDeadObjects();
  }
}

TEST_F(Actions, ADashTurnsByOneStepButSkidsRoundALargerTurn) {
  C_kikuo* p = Leader(0, 1, 300, 60, kFacingRight);
  p->dashState = 1;
  // Nine frames of start and wind-up reach state 3, where the dash moves 7 pixels a frame.
  for (int i = 0; i < 9; ++i) DashFrame(*p);  // start and wind-up
  ASSERT_EQ(p->dashState, 3);
  const double x0 = p->x;
  DashFrame(*p);
  EXPECT_DOUBLE_EQ(p->x - x0, 7);

  Buttons(*p, {}, {GameButton::Right, GameButton::Up});  // 45 degrees
  DashFrame(*p);
  EXPECT_EQ(p->facing, kFacingUpRight);
  EXPECT_EQ(p->dashState, 3);
  // A 45-degree turn is taken at once and starts a 15-frame turn cooldown.
  EXPECT_EQ(p->turnCooldown, 15);

  for (int i = 0; i < 15; ++i) DashFrame(*p);  // the cooldown runs out
  // Up-right to left is 135 degrees, so after the cooldown this input starts a skid (state 4)
  // instead of a turn.
  Buttons(*p, {}, {GameButton::Left});  // 135 degrees: a skid
  DashFrame(*p);
  ASSERT_EQ(p->dashState, 4);
  int frames = 0;
  while (p->dashState == 4 && frames < 100) {
    DashFrame(*p);
    ++frames;
  }
  // The skid loses 0.25 a frame from 7, and 7 / 0.25 = 28. It then dashes on to the left at full
  // speed.
  EXPECT_EQ(frames, 28);  // 7 pixels a frame, 0.25 less each frame
  EXPECT_EQ(p->dashState, 3);
  EXPECT_EQ(p->facing, kFacingLeft);
  EXPECT_DOUBLE_EQ(p->walkSpeed, 7);
}

TEST_F(Actions, ActionBrakesTheDashToAStop) {
  C_kikuo* p = Leader(0, 1, 200, 140, kFacingRight);
  p->dashState = 1;
  for (int i = 0; i < 10; ++i) DashFrame(*p);
  Buttons(*p, {GameButton::Action});
  // Action during the dash starts the brake, state 5. It stops in 28 frames and gives control
  // back.
  DashFrame(*p);
  ASSERT_EQ(p->dashState, 5);
  Buttons(*p, {});
  int frames = 0;
  while (p->dashState != 0 && frames < 100) {
    DashFrame(*p);
    ++frames;
  }
  EXPECT_EQ(frames, 28);
  EXPECT_EQ(p->canAct, 1);
}

TEST_F(Actions, ADashIntoAWallBouncesBackAndSlowsToAStop) {
  // A wall in column 12 (x 384..416) on the player's rows.
  for (int y = 8; y < kFloorRow; ++y)
    for (int z = 0; z < 12; ++z) g_map.StoreCell(12, y, z, {10, 0});
  // The player starts at x 362, its right edge 10 short of the wall at 384 given a 12-pixel half
  // width.
  C_kikuo* p = Leader(0, 1, 384 - 12 - 10, 140, kFacingRight);
  p->dashState = 1;
  int frames = 0;
  while (p->dashState != 100 && frames < 30) {
    DashFrame(*p);
    ++frames;
  }
  // State 100 is the bounce off the wall: an upward speed of 5, plus a recoil of -6 that shrinks
  // by 0.4 a frame.
  ASSERT_EQ(p->dashState, 100);
  EXPECT_DOUBLE_EQ(p->speedY, -5);
  EXPECT_DOUBLE_EQ(p->recoilSpeedX, -6);
  EXPECT_DOUBLE_EQ(p->recoilDecelX, 0.4);
  const double atWall = p->x;
  frames = 0;
  while (p->dashState == 100 && frames < 60) {
    DashFrame(*p);
    ++frames;
  }
  // -6 + 0.4 a frame: in doubles the 15th step lands a hair above zero.
  EXPECT_EQ(frames, 15);
  // The recoil speeds 6, 5.6, ... 0.4 add up to 48 pixels, which is more than the 40 checked.
  EXPECT_LT(p->x, atWall - 40);
}

TEST_F(Actions, TheChargeBreaksABandOfFourRowsAndThreeLevelsAhead) {
  // Breakable pairs (156 over 157) in columns 6..8 on rows 2..11 and levels 3..7.
  for (int x = 6; x <= 8; ++x)
    for (int z = 3; z <= 7; ++z)
      for (int y = 2; y < kFloorRow; y += 2) {
        g_map.StoreCell(x, y, z, {156, 0});
        g_map.StoreCell(x, y + 1, z, {157, 0});
      }
  // Character 2's box is 23 x 39 x 23; his front edge at x 190 is in column 5.
  C_kikuo* p = Leader(2, 1, 167, 5 * 24 + 12, kFacingRight);
  p->halfX = p->halfZ = 23;
  p->halfY = 39;
  p->y = kFloorTop - 39;  // 153: rows 7..10 lie in the band
  p->chargeState = 3;
  // A single call breaks everything the charge reaches this frame, with no update in between.
  p->BreakBlocksAhead();
  for (int x = 6; x <= 8; ++x)
    for (int z = 3; z <= 7; ++z)
      for (int y = 2; y < kFloorRow; ++y) {
        // Column 5 and 6 are hit, levels 4..6, and the pairs with a cell in rows 7..10.
        const bool band = x == 6 && z >= 4 && z <= 6 && y >= 6;
        SCOPED_TRACE(testing::Message() << "cell " << x << "," << y << "," << z);
        EXPECT_EQ(g_map.CellAtIndex(x, y, z).blockId == -1, band);
      }
}

TEST_F(Actions, TheGroundPoundFallsShakesTheScreenAndSinksAPress) {
  // A press group under the landing: far-left (4, 12, 5) .. near-right (5, 12, 4),
  // over block 1179 under the far-left piece.
  g_map.StoreCell(4, kFloorRow, 5, {1079, 0});
  g_map.StoreCell(5, kFloorRow, 5, {1080, 0});
  g_map.StoreCell(4, kFloorRow, 4, {1129, 0});
  g_map.StoreCell(5, kFloorRow, 4, {1130, 0});
  g_map.StoreCell(4, kFloorRow + 1, 5, {1179, 0});
  // x 144 is column 4's centre and z 132 is level 5, over the far-left press piece. The player
  // starts 60 above resting height.
  C_kikuo* p = Leader(2, 0, 4 * 32 + 16, 5 * 24 + 12);
  p->halfX = p->halfZ = 23;
  p->halfY = 39;
  p->y = kFloorTop - 39 - 60;
  p->poundState = 1;
  int frames = 0;
  while (p->poundState != 4 && frames < 60) {
    p->GroundPound();
    // No physics runs here, so the test itself applies the fall speed while falling (state 3) and
    // stops it at the floor.
    if (p->poundState == 3) p->y = std::min(p->y + p->speedY, kFloorTop - 39);
    ++frames;
  }
  ASSERT_EQ(p->poundState, 4);
  // Landing sets 10 frames of shake and spawns one projectile. The press group sinks a row, and
  // its pieces replace the block under it.
  EXPECT_EQ(g_screenShakeFrames, 10);
  EXPECT_EQ(CountNamed("ftobiDogu"), 1);
  EXPECT_EQ(g_map.CellAtIndex(4, kFloorRow, 5).blockId, -1);
  EXPECT_EQ(g_map.CellAtIndex(4, kFloorRow + 1, 5).blockId, 1079);
  EXPECT_EQ(g_map.CellAtIndex(5, kFloorRow + 1, 5).blockId, 1080);
  EXPECT_EQ(g_map.CellAtIndex(4, kFloorRow + 1, 4).blockId, 1129);
  EXPECT_EQ(g_map.CellAtIndex(5, kFloorRow + 1, 4).blockId, 1130);
  // Thirty more pound frames end the action.
  for (int i = 0; i < 30; ++i) p->GroundPound();
  EXPECT_EQ(p->poundState, 0);
}

TEST_F(Actions, TheFloatFillsTheMeterWhichThenRunsDownBlinking) {
  C_kikuo* p = Leader(0, 2);
  p->floatState = 1;
  Buttons(*p, {}, {GameButton::Action});
  // Holding Action for 151 frames fills the meter to 600 and keeps one kind-10 attack box alive.
  for (int i = 0; i < 151; ++i) p->ElectricFloat();
  EXPECT_EQ(p->chargeMeter, 600);
  EXPECT_EQ(CountAttacks(10), 1);
  Buttons(*p, {});
  // Releasing Action ends the float at once.
  p->ElectricFloat();
  EXPECT_EQ(p->floatState, 0);
  int blinks = 0, frames = 0;
  unsigned char last = p->chargeBlink;
  while (p->chargeMeter > 0 && frames < 1000) {
    p->StepChargeMeter();
    if (p->chargeBlink != last) ++blinks;
    last = p->chargeBlink;
    ++frames;
  }
  // The meter drains by one a frame, taking 600 frames. It blinks every 5 frames over the last
  // 180, which is 36 changes, and ends unblinking.
  EXPECT_EQ(frames, 600);
  EXPECT_GE(blinks, 30);  // every 5 frames in the last 180
  EXPECT_EQ(p->chargeBlink, 0);
}

}  // namespace
