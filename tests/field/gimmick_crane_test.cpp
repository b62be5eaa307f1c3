// The crane game: the grip a prize gets from where the claws close on it,
// the frame a badly held prize slips out on the way back, free play and
// credits, the buttons that steer the arm once per play, the arm stopping at
// a wall, an empty drop, and a prize let go over the chute that slides out
// along the conveyor and is won on touch.
#include <cmath>
#include <string>
#include <vector>

#include "actors/kikuo.h"
#include "core/assets.h"
#include "core/event_flags.h"
#include "core/game_state.h"
#include "core/scene.h"
#include "field/ev_sikake.h"
#include "field/gimmick_state.h"
#include "field/room_fixture.h"
#include "field/ufo_arm.h"
#include "ui/serihu.h"

namespace {

enum { kCredits = 0, kMotion = 1, kDepthUsed = 2, kRightUsed = 3, kLights = 4 };

class CraneGame : public RoomTest {
 protected:
  void SetUp() override {
    RoomTest::SetUp();
    Room(40, 40, 40);
    ResetGimmickSceneState();
    g_updateMode = 1;
    g_storyProgress = 600;
    g_eventFlags[kFlagCraneKeyPrize] = 0;
    player_ = Spawn(new C_kikuo(2000, 100, 2000));  // far from everything
    player_->halfX = 12;
    player_->halfY = 30;
    player_->halfZ = 12;
    player_->ClearHitBoxes();
    player_->AddHitBox(-12, -30, -12, 12, 30, 12);
    g_fieldPlayer.Set(player_);
  }
  void TearDown() override {
    g_fieldPlayer.Set(nullptr);
    ResetGimmickSceneState();
    g_updateMode = 1;
    g_eventId = kNoEvent;
    g_eventParam = 0;
    g_eventFlags[kFlagCraneKeyPrize] = 0;
    g_storyProgress = 0;
    RoomTest::TearDown();
  }
  // An open room with a floor on row 30.
  void Room(int sx, int sy, int sz) {
    g_currentMap = kRoomMap;
    Shape(kRoomMap, "room", sx, sy, sz);
    for (int z = 0; z < sz; ++z)
      for (int y = 0; y < sy; ++y)
        for (int x = 0; x < sx; ++x) g_map.StoreCell(x, y, z, {y >= 30 ? 0 : -1, y >= 30 ? 0 : -1});
  }
  C_evSikake* Gimmick(int type, int subtype, int param, double x, double y, double z) {
    auto* g = Spawn(new C_evSikake(type, subtype, param, 0, x, y, z));
    g->Update();  // binds the player (and runs its first play frame)
    return g;
  }
  void PlayerAt(double x, double y, double z) {
    player_->x = x;
    player_->y = y;
    player_->z = z;
  }
  void PlayerOn(const C_evSikake* g) { PlayerAt(g->x, g->y + g->halfY - 30, g->z); }
  void PlayerAway() { PlayerAt(2000, 100, 2000); }
  // An arm in its drop cycle, one frame before it closes on whatever lies
  // under the grip.
  C_ufoArm* ArmAboutToGrab(double x, double y, double z) {
    auto* arm = Spawn(new C_ufoArm(x, y, z));
    arm->firstUpdate = 0;
    arm->state = UfoDropCycle;
    arm->step = 30;
    arm->counter = 29;
    return arm;
  }
  static void Frames(C_obj* o, int n) {
    for (int i = 0; i < n; ++i) o->Update();
  }
  // Lets every open dialogue window finish, as the player's button would.
  static void FinishWindows() {
    for (C_obj* o : g_liveObjectList)
      if (auto* w = dynamic_cast<C_serihu*>(o)) w->finished = 1;
  }
  C_kikuo* player_ = nullptr;
};

TEST_F(CraneGame, ThePrizesGripDrainsAndTiltsByHowFarFromTheClawsCentreItIsHeld) {
  const struct Case {
    double dx, dz;   // prize position relative to the arm
    int subtype;     // weight 2 for subtypes 0 and 2, 1 for subtype 1
    int drain;
    double angle;
  } cases[] = {
      {0, 0, 0, 0, 0},        // dead centre never slips
      {1, 1, 0, 0, 0},        // 1.41 px
      {0, 3, 1, 2, -12},      // 3 px, weight 1; level in x counts as the arm on its left
      {3, 0, 1, 2, -12},      // the arm lies left of the prize
      {-3, 0, 2, 4, 12},      // right of it, weight 2
      {-3, -4, 2, 8, 22},     // 5 px: the next band
      {4, 6, 1, 4, -22},      // 7.2 px
      {-6, 8, 0, 16, 45},     // 10 px, weight 2
      {0, 20, 1, 8, -45},     // the depth offset counts, the height not
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dz << " sub " << c.subtype);
    auto* prize = Gimmick(31, c.subtype, 0, 500 + c.dx, 0, 500 + c.dz);
    prize->y = 300 + 24;  // under the grip, whatever its height
    auto* arm = ArmAboutToGrab(500, 300, 500);
    arm->Update();
    EXPECT_EQ(arm->heldPrize.Get(), prize);
    EXPECT_EQ(prize->state, 10);
    EXPECT_EQ(arm->drain, c.drain);
    EXPECT_EQ(prize->angle, c.angle);
    EXPECT_GE(arm->holdBudget, 300);
    EXPECT_LE(arm->holdBudget, 480);
    EXPECT_EQ(arm->prizeOffsetY, 24);
    EXPECT_EQ(arm->prizeOffsetZ, c.dz);
    EXPECT_EQ(arm->step, 40);
    prize->lifeState = 2;
    arm->lifeState = 2;
  }
}

TEST_F(CraneGame, AHeldPrizeSlipsOutOnTheFrameItsBudgetRunsOutOnlyFarRightOfHome) {
  const struct Case {
    double dx;         // grab offset: 10 px drains 16 a frame for weight 2, 0 drains nothing
    double reachedX;   // how far right of home the arm went
    int budget;
    int slipFrame;     // frame of the return along x; 0: it never slips
  } cases[] = {
      {10, 200, 300, 20},
      {10, 200, 480, 31},
      {10, 32, 300, 0},    // never more than 32 px right of home
      {10, 50, 300, 0},    // the return is over before the budget runs out
      {0, 200, 300, 0},    // held dead centre
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "dx " << c.dx << " right " << c.reachedX << " budget " << c.budget);
    const double homeX = 300, homeY = 200, homeZ = 400;
    auto* arm = Spawn(new C_ufoArm(homeX, homeY, homeZ));
    arm->firstUpdate = 0;
    arm->x = homeX + c.reachedX;
    arm->z = homeZ + 50;
    arm->y = homeY + 80;
    auto* prize = Gimmick(31, 0, 0, arm->x - c.dx, arm->y + 24, arm->z);
    arm->state = UfoDropCycle;
    arm->step = 30;
    arm->counter = 29;
    arm->Update();  // closes on it
    ASSERT_EQ(arm->heldPrize.Get(), prize);
    arm->holdBudget = c.budget;
    int slipFrame = 0, returnFrame = 0;
    for (int frame = 0; frame < 2000 && arm->state == UfoDropCycle && arm->step <= 90; ++frame) {
      const bool returning = arm->step == 70;
      arm->Update();
      if (returning) ++returnFrame;
      if (prize->state == 20 && slipFrame == 0) {
        slipFrame = returnFrame;
        EXPECT_TRUE(returning);
        prize->state = 30;  // falling: the arm lets it go
      }
    }
    EXPECT_EQ(slipFrame, c.slipFrame);
    arm->Update();  // the prize follows the arm before each frame's move
    if (c.slipFrame == 0) {
      EXPECT_EQ(prize->x, homeX);  // carried all the way home
      EXPECT_EQ(prize->z, homeZ);
    }
    prize->lifeState = 2;
    arm->lifeState = 2;
  }
}

TEST_F(CraneGame, PlaysAreFreeBeforeTheKeyPrizeAndProgress610AndEachOtherPlayUsesACredit) {
  const struct Case {
    int progress, keyPrizeWon, creditsAtEntry;
    int creditsAfterEntry, creditsAfterPlay;
  } cases[] = {
      {600, 0, 0, -1, -1},   // free play
      {600, 1, 0, 0, 0},     // the key prize is won: no play without the operator
      {610, 0, 0, 0, 0},
      {610, 0, 6, 6, 5},     // bought six
      {620, 1, 1, 1, 0},     // bought one
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "progress " << c.progress << " flag 28 " << c.keyPrizeWon
                                    << " credits " << c.creditsAtEntry);
    g_storyProgress = c.progress;
    g_eventFlags[kFlagCraneKeyPrize] = c.keyPrizeWon;
    g_gimmickSwitches[kCredits] = c.creditsAtEntry;
    auto* arm = Spawn(new C_ufoArm(300, 200, 400));
    arm->Update();
    EXPECT_EQ(g_gimmickSwitches[kCredits], c.creditsAfterEntry);
    arm->state = UfoEndOfPlay;
    arm->Update();
    EXPECT_EQ(g_gimmickSwitches[kCredits], c.creditsAfterPlay);
    EXPECT_EQ(g_gimmickSwitches[kDepthUsed], 2);
    EXPECT_EQ(g_gimmickSwitches[kRightUsed], 2);
    EXPECT_EQ(arm->state, UfoSteered);
    arm->lifeState = 2;
    ResetGimmickSceneState();
  }
}

TEST_F(CraneGame, TheCreditDigitsShowTheCreditsLeftAndZeroForFreePlay) {
  auto* tens = Gimmick(32, 0, 0, 100, 100, 100);
  auto* ones = Gimmick(32, 1, 0, 100, 100, 120);
  for (int credits : {-1, 0, 1, 6, 7}) {
    g_gimmickSwitches[kCredits] = credits;
    tens->Update();
    ones->Update();
    const int shown = credits >= 0 && credits <= 6 ? credits : 0;
    EXPECT_EQ(tens->image, SheetCell(Sheet::EnemySmall, 490 + shown)) << credits;
    EXPECT_EQ(ones->image, SheetCell(Sheet::EnemySmall, 497 + shown)) << credits;
  }
}

TEST_F(CraneGame, EachButtonSteersTheArmWhileHeldOncePerPlayAndOnlyWithCredits) {
  auto* depth = Gimmick(30, 2, 0, 200, 470, 100);
  auto* right = Gimmick(30, 3, 0, 300, 470, 100);
  // No credits: the buttons neither react nor change their look.
  const int depthLook = depth->image;
  PlayerOn(depth);
  Frames(depth, 5);
  EXPECT_EQ(g_gimmickSwitches[kMotion], 0);
  EXPECT_EQ(depth->image, depthLook);
  // Free play.
  g_gimmickSwitches[kCredits] = -1;
  g_gimmickSwitches[kLights] = 1;
  PlayerAway();
  depth->Update();
  EXPECT_EQ(depth->image, SheetCell(Sheet::EnemySmall, 475));  // lit
  PlayerOn(depth);
  depth->Update();
  EXPECT_EQ(g_gimmickSwitches[kMotion], 1);
  EXPECT_EQ(depth->image, SheetCell(Sheet::EnemySmall, 476));
  PlayerOn(right);
  right->Update();
  EXPECT_EQ(g_gimmickSwitches[kMotion], 1);  // the arm moves one way at a time
  PlayerAway();
  Frames(depth, 2);  // let go
  EXPECT_EQ(g_gimmickSwitches[kMotion], 0);
  EXPECT_EQ(g_gimmickSwitches[kDepthUsed], 1);
  PlayerOn(depth);
  Frames(depth, 3);  // spent for this play
  EXPECT_EQ(g_gimmickSwitches[kMotion], 0);
  PlayerOn(right);
  right->Update();
  EXPECT_EQ(g_gimmickSwitches[kMotion], 2);
  EXPECT_EQ(right->image, SheetCell(Sheet::EnemySmall, 479));
  PlayerAway();
  Frames(right, 2);
  EXPECT_EQ(g_gimmickSwitches[kRightUsed], 1);
  // The play is over: both re-arm.
  g_gimmickSwitches[kDepthUsed] = g_gimmickSwitches[kRightUsed] = 2;
  depth->Update();
  right->Update();
  EXPECT_EQ(g_gimmickSwitches[kDepthUsed], 0);
  EXPECT_EQ(g_gimmickSwitches[kRightUsed], 0);
  PlayerOn(depth);
  Frames(depth, 2);
  EXPECT_EQ(g_gimmickSwitches[kMotion], 1);
}

TEST_F(CraneGame, HoldingRightUntilTheArmMeetsAWallStopsItAndSpendsTheButton) {
  for (int y = 0; y < 30; ++y) g_map.StoreCell(20, y, 12, {0, 0});  // a wall in column 20
  g_gimmickSwitches[kCredits] = -1;
  auto* arm = Spawn(new C_ufoArm(15 * 32 + 16, 200, 12 * 24 + 12));
  auto* right = Gimmick(30, 3, 0, 300, 470, 100);
  PlayerOn(right);
  for (int frame = 0; frame < 400; ++frame) {
    arm->Update();
    right->Update();
  }
  // The probe 48 px to the right of the arm found column 20 (x 640).
  EXPECT_EQ(arm->x, 640 - 48);
  EXPECT_EQ(g_gimmickSwitches[kMotion], 0);
  EXPECT_EQ(g_gimmickSwitches[kRightUsed], 1);  // spent though the player still stands on it
  EXPECT_EQ(right->state, 30);
}

TEST_F(CraneGame, ADropOverNothingGoesTheFullDepthReturnsEmptyAndStillUsesACredit) {
  g_storyProgress = 620;
  g_gimmickSwitches[kCredits] = 2;
  auto* arm = Spawn(new C_ufoArm(300, 200, 400));
  arm->Update();
  g_gimmickSwitches[kDepthUsed] = g_gimmickSwitches[kRightUsed] = 1;
  double lowest = 0;
  int frames = 0;
  for (; frames < 2000 && !(arm->state == UfoSteered && g_gimmickSwitches[kDepthUsed] == 2); ++frames) {
    arm->Update();
    lowest = std::max(lowest, arm->y);
  }
  EXPECT_EQ(lowest, 304);
  EXPECT_EQ(arm->heldPrize.Get(), nullptr);
  EXPECT_EQ(g_gimmickSwitches[kCredits], 1);
  EXPECT_EQ(arm->x, 300);
  EXPECT_EQ(arm->y, 200);
  // Seeing both buttons used, opening 60, claws 30, down 104, closing 30, holding 60, up 104, resting 60,
  // and the 30, 30 and 90 frames of letting go (no way to go back along x or z).
  EXPECT_EQ(frames, 1 + 60 + 30 + 104 + 30 + 60 + 104 + 60 + 1 + 30 + 1 + 30 + 1 + 90 + 1);
}

TEST_F(CraneGame, APrizeLetGoOverTheChuteSlidesOutAlongTheConveyorAndIsWonOnTouch) {
  const struct Case {
    int subtype;
    int flag28, item0, item1;
  } cases[] = {
      {0, 1, 0, 0},  // the key prize
      {1, 0, 1, 0},
      {2, 0, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.subtype);
    g_eventFlags[kFlagCraneKeyPrize] = 0;
    g_itemCounts[0] = g_itemCounts[1] = 0;
    PlayerAway();
    // A conveyor on the floor of column 5, levels 2 to 8.
    for (int z = 2; z <= 8; ++z) g_map.StoreCell(5, 30, z, {1355 + (z & 1), 3});
    const double chuteX = 5 * 32 + 16, chuteZ = 8 * 24 + 12;
    auto* other = Gimmick(31, 1, 4, 600, 0, 600);  // another prize of the pit
    auto* prize = Gimmick(31, c.subtype, 3, chuteX, 0, chuteZ);
    prize->y = 300;
    prize->state = 20;  // let go
    int landedAt = -1;
    for (int frame = 0; frame < 200 && landedAt < 0; ++frame) {
      prize->Update();
      if (prize->state == 0) landedAt = frame;
    }
    ASSERT_GE(landedAt, 0);
    EXPECT_EQ(prize->y + prize->halfY, 480);
    // It slides 4 px a frame while the cell under its centre is the conveyor.
    Frames(prize, 60);
    EXPECT_LT(prize->z, 2 * 24);
    EXPECT_GE(prize->z, 2 * 24 - 4);
    EXPECT_EQ(prize->state, 0);
    PlayerAt(prize->x, prize->y + prize->halfY - 30, prize->z - 20);
    prize->Update();
    EXPECT_EQ(g_eventId, kEventCranePrize);
    EXPECT_EQ(g_eventParam, 3);
    EXPECT_EQ(prize->state, 999);
    g_updateMode = 6;
    other->Update();
    prize->Update();
    EXPECT_EQ(other->eventStep, 0);  // only the prize of this param answers
    EXPECT_EQ(prize->eventStep, 10);
    prize->Update();  // opens the line's window
    FinishWindows();
    Frames(prize, 11);
    Frames(other, 11);
    EXPECT_EQ(prize->lifeState, 2);
    EXPECT_EQ(other->lifeState, 1);
    EXPECT_EQ(g_eventFlags[kFlagCraneKeyPrize], c.flag28);
    EXPECT_EQ(g_itemCounts[0], c.item0);
    EXPECT_EQ(g_itemCounts[1], c.item1);
    EXPECT_EQ(g_eventId, kNoEvent);
    other->lifeState = 2;
    g_updateMode = 1;
  }
}

}  // namespace
