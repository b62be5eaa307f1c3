// The field player on small hand-made maps: jumping and springs, the three
// equipment input modes, pushing blocks, the box of a new character in a
// narrow corridor, the camera, water and the fall out of a one-level map.
#include <cmath>
#include <initializer_list>

#include "actors/kikuo.h"
#include "core/input.h"
#include "core/sound_names.h"
#include "field/collision.h"
#include "core/master_records.h"
#include "core/sound_files.h"
#include "field/room_fixture.h"
#include "screens/pause_menu.h"

namespace {

using namespace GameButton;

constexpr int kFloorRow = 10;  // the floor's top is at y 160
constexpr double kFloorTop = kFloorRow * 16.0;
const MapCell kSolid{2, 0};

class Kikuo : public RoomTest {
 protected:
  void SetUp() override {
    RoomTest::SetUp();
    g_controlledMember = 0;
    g_leaderVariant = 0;
    g_arrivalExit = ExitRecord{};
    for (PartyRecord& p : g_partyRecords)
      for (int slot = 0; slot < 6; ++slot) p.equipped[slot] = 100 + slot;
    g_updateMode = ModePlay;
  }
  void TearDown() override {
    std::fill(std::begin(g_padHold), std::end(g_padHold), 0);
    g_controlledMember = 0;
    RoomTest::TearDown();
  }

  // A map of free cells with a solid floor filling rows kFloorRow and below.
  void FloorMap(int sx, int sy, int sz) {
    g_currentMap = kRoomMap;
    g_flatMap = sz == 1 ? 1 : 0;
    MapInfoRecord& r = Shape(kRoomMap, "room", sx, sy, sz);
    r.cameraRow = -1;
    r.waterKind = 0;
    r.waterColourKind = 0;
    for (int z = 0; z < sz; ++z) {
      for (int y = 0; y < sy; ++y)
        for (int x = 0; x < sx; ++x) g_map.StoreCell(x, y, z, y >= kFloorRow ? kSolid : MapCell{-1, -1});
      for (int x = 0; x < sx; ++x) g_map.StoreMarker(x, z, {-1, -1});
    }
  }

  // The player of the controlled character made, like the room's player, at
  // the centre of the row its feet stand on, after its first frame (which puts
  // the feet on the row's bottom and applies its box).
  C_kikuo* Player(double x, double feet, double z) {
    auto* p = Spawn(new C_kikuo(x, feet - 8, z));
    g_fieldPlayer = p;
    Frame(p);
    return p;
  }

  // Holds exactly the given buttons for one frame of the player.
  void Hold(const std::vector<int>& held) {
    for (int b = 0; b < kGameButtonCount; ++b) {
      const bool down = std::find(held.begin(), held.end(), b) != held.end();
      counts_[b] = down ? counts_[b] + 1 : 0;
      g_padHold[g_buttonPadMap[b]] = counts_[b];
    }
  }
  void Frame(C_kikuo* p, const std::vector<int>& held = {}) {
    Hold(held);
    p->Update();
    if (p->countdown > 0) --p->countdown;
  }

  C_Rchara* SolidObject(double x, double y, double z, double hx, double hy, double hz) {
    auto* o = new C_Rchara();
    o->x = x;
    o->y = y;
    o->z = z;
    o->halfX = hx;
    o->halfY = hy;
    o->halfZ = hz;
    o->solid = 1;
    g_liveObjectList.push_back(o);
    return o;
  }

  int counts_[kGameButtonCount] = {};
};

TEST_F(Kikuo, AJumpRisesAtMinusNineAndAHalfLosingHalfAPixelAFrameUnlessCutOrSprung) {
  const struct {
    const char* what;
    MapCell under;         // the cell the player stands on
    bool pressJump;        // Jump pressed in the first frame
    bool keepHolding;      // held in the second
    double speedAfterFirst, speedAfterSecond;
  } cases[] = {
      {"held", kSolid, true, true, -9.0, -8.5},
      {"released at once", kSolid, true, false, -9.0, 1.0},
      {"spring, no button", {422, 3}, false, false, -14.5, -14.0},
      {"spring, Jump released", {1078, 3}, true, false, -14.5, -14.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ResetSceneForTest();
    FloorMap(10, 20, 3);
    C_kikuo* p = Player(3 * 32 + 16, kFloorTop, 36);
    g_map.StoreCell(3, kFloorRow, 1, c.under);
    ASSERT_EQ(p->speedY, 0);
    ASSERT_EQ(p->y + p->halfY, kFloorTop);
    const double startY = p->y;
    Frame(p, c.pressJump ? std::vector<int>{Jump} : std::vector<int>{});
    EXPECT_DOUBLE_EQ(p->speedY, c.speedAfterFirst);
    EXPECT_LT(p->y, startY);
    Frame(p, c.keepHolding ? std::vector<int>{Jump} : std::vector<int>{});
    EXPECT_DOUBLE_EQ(p->speedY, c.speedAfterSecond);
  }
}

TEST_F(Kikuo, EquipmentInputModesFilterTheDirections) {
  using Held = std::vector<int>;
  struct Step {
    Held held;
    bool left, right, up, down;  // direction fields non-zero after reading
  };
  const struct {
    int mode;
    std::vector<Step> steps;
  } cases[] = {
      {-1, {{{Left, Right}, true, true, false, false}}},
      // One direction at a time: the first keeps it; when it is let go
      // neither counts for a frame.
      {1, {{{Right}, false, true, false, false},
           {{Right, Left}, false, true, false, false},
           {{Left}, false, false, false, false},
           {{Left}, true, false, false, false},
           {{Left, Up}, true, false, false, false}}},
      // Diagonals only, the first pair of the list winning.
      {2, {{{Left}, false, false, false, false},
           {{Left, Up}, true, false, true, false},
           {{Right, Down}, false, true, false, true},
           {{Left, Right, Up, Down}, true, false, true, false}}},
      // Reversed.
      {3, {{{Left}, false, true, false, false}, {{Up}, false, false, false, true},
           {{Right, Down}, true, false, true, false}}},
  };
  FloorMap(10, 20, 3);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    C_kikuo p(100, 100, 36);
    p.inputMode = c.mode;
    std::fill(std::begin(counts_), std::end(counts_), 0);
    int frame = 0;
    for (const Step& s : c.steps) {
      SCOPED_TRACE(frame++);
      Hold(s.held);
      p.ReadInput();
      EXPECT_EQ(p.buttons[Left] != 0, s.left);
      EXPECT_EQ(p.buttons[Right] != 0, s.right);
      EXPECT_EQ(p.buttons[Up] != 0, s.up);
      EXPECT_EQ(p.buttons[Down] != 0, s.down);
    }
  }
}

TEST_F(Kikuo, RightAndLeftTogetherWalkNowhereFacingRight) {
  FloorMap(10, 20, 3);
  C_kikuo* p = Player(150, kFloorTop, 36);
  const double x = p->x;
  for (int i = 0; i < 5; ++i) Frame(p, {Left, Right});
  EXPECT_EQ(p->x, x);
  EXPECT_EQ(p->facing, kFacingRight);
}

TEST_F(Kikuo, EquipmentModesComeFromTheControlledCharactersSlotsTheLaterWinning) {
  g_controlledMember = 1;
  int reversed = -1, axis = -1, hover = -1;
  for (int id = 0; id < kEquipCount; ++id) {
    if (g_equipTable[id].effect == EquipEffectReversedMove) reversed = id;
    if (g_equipTable[id].effect == EquipEffectAxisMove) axis = id;
    if (g_equipTable[id].effect == EquipEffectHoverMove) hover = id;
  }
  ASSERT_GE(reversed, 0);
  ASSERT_GE(axis, 0);
  ASSERT_GE(hover, 0);
  g_partyRecords[1].equipped[1] = reversed;
  g_partyRecords[1].equipped[4] = axis;
  g_partyRecords[1].equipped[5] = hover;
  C_kikuo p(100, 100, 36);
  EXPECT_EQ(p.inputMode, 1);
  EXPECT_EQ(p.walkLook, 6);
  EXPECT_EQ(p.jumpLook, -1);
  g_controlledMember = 0;
  p.RefreshEquipmentEffects();
  EXPECT_EQ(p.inputMode, -1);
  EXPECT_EQ(p.walkLook, -1);
}

TEST_F(Kikuo, PauseOpensTheMenuAndTheMenusRequestSwitchesOrClosesIt) {
  const struct {
    int request;
    int controlledAfter;
    bool closes;
    double pendingHalfX;
  } cases[] = {
      {-1, 0, false, 12},  // no answer yet: the menu stays
      {0, 0, true, 12},    // the same character: closes without a switch
      {2, 2, true, 23},    // another: it takes over with its own box to come
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.request);
    ResetSceneForTest();
    FloorMap(10, 20, 3);
    g_controlledMember = 0;
    g_leaderVariant = 1;
    g_updateMode = ModePlay;
    C_kikuo* p = Player(150, kFloorTop, 36);
    Frame(p, {Pause});
    ASSERT_EQ(g_updateMode, ModePauseMenu);
    EXPECT_EQ(p->memberSwitchRequest, -1);
    p->memberSwitchRequest = c.request;
    Frame(p);
    EXPECT_EQ(g_controlledMember, c.controlledAfter);
    EXPECT_EQ(g_nextUpdateMode, c.closes ? ModePlay : 0);
    EXPECT_EQ(p->pendingHalfX, c.pendingHalfX);
    EXPECT_EQ(g_leaderVariant, c.controlledAfter != 0 ? 0 : 1);
    g_nextUpdateMode = 0;
  }
  g_updateMode = ModePlay;
}

TEST_F(Kikuo, ThePauseMenuOpensOnPauseAndJumpAtItsTopRowCloses) {
  FloorMap(10, 20, 3);
  C_kikuo* p = Player(150, kFloorTop, 36);
  auto* menu = Spawn(new C_pauseMenu(p));
  Frame(p, {Pause});
  ASSERT_EQ(g_updateMode, ModePauseMenu);
  menu->Update();  // the opening reset
  EXPECT_EQ(menu->state, PauseTopMenu);
  Hold({Jump});
  menu->Update();
  p->Update();
  EXPECT_EQ(g_nextUpdateMode, ModePlay);
  EXPECT_EQ(g_controlledMember, 0);
  g_nextUpdateMode = 0;
  g_updateMode = ModePlay;
}

class KikuoPush : public Kikuo {
 protected:
  // A pushable block right of the player on the floor; the player holds Right
  // for `frames` frames. The frames until it first moved and its move then.
  struct Result {
    int firstMove = -1;
    double step = 0;
  };
  Result Push(int character, int weight, bool secondBlock, int frames) {
    ResetSceneForTest();
    FloorMap(20, 20, 3);
    g_controlledMember = character;
    C_kikuo* p = Player(200, kFloorTop, 36);
    // With a second block the two stand side by side in depth, both against
    // the player's right side.
    const double blockZ = secondBlock ? 24 : 36;
    C_Rchara* block = SolidObject(200 + p->halfX + 1 + 16, kFloorTop - 16, blockZ, 16, 16, 12);
    block->touchKind = TouchPushable;
    block->weight = weight;
    if (secondBlock) {
      C_Rchara* other = SolidObject(200 + p->halfX + 1 + 16, kFloorTop - 16, 48, 16, 16, 12);
      other->touchKind = TouchPushable;
      other->weight = weight;
    }
    Result r;
    double lastX = block->x;
    for (int i = 1; i <= frames; ++i) {
      Frame(p, {Right});
      if (block->x != lastX && r.firstMove < 0) {
        r.firstMove = i;
        r.step = block->x - lastX;
      }
      lastX = block->x;
    }
    return r;
  }
};

TEST_F(KikuoPush, StrengthLessWeightGivesTheFramesOfStrainingAndThePixelsAFrame) {
  const struct {
    int character, weight;
    int firstMove;   // the frame it first moves, -1 never
    double step;
  } cases[] = {
      {1, 3, -1, 0},  // strains for ever
      {0, 3, 31, 1},
      {2, 3, 16, 2},
      {2, 2, 2, 3},
      {3, 1, 2, 3},   // effective strength capped at 3
      {0, 9, -1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "character " << c.character << " weight " << c.weight);
    const Result r = Push(c.character, c.weight, false, 60);
    EXPECT_EQ(r.firstMove, c.firstMove);
    EXPECT_EQ(r.step, c.step);
  }
}

TEST_F(KikuoPush, TwoBlocksAgainstThePlayerAreNotPushed) {
  const Result r = Push(2, 2, true, 30);
  EXPECT_EQ(r.firstMove, -1);
}

TEST_F(Kikuo, ABiggerCharacterKeepsTheOldWidthInA40PixelCorridorUntilThereIsRoom) {
  FloorMap(20, 20, 3);
  C_kikuo* p = Player(120, kFloorTop, 36);
  // Walls 40 pixels apart around the player.
  C_Rchara* left = SolidObject(100 - 16, kFloorTop - 40, 36, 16, 40, 24);
  C_Rchara* right = SolidObject(140 + 16, kFloorTop - 40, 36, 16, 40, 24);
  g_controlledMember = 2;
  p->previousHalfX = p->halfX;
  p->previousHalfZ = p->halfZ;
  p->PrepareBoxForMember();
  for (int i = 0; i < 3; ++i) {
    p->ApplyPendingBox();
    EXPECT_EQ(p->halfX, 12);
    EXPECT_EQ(p->pendingWidth, 1);
  }
  EXPECT_EQ(p->halfY, 39);  // the height had room
  EXPECT_EQ(p->y + p->halfY, kFloorTop);
  left->x -= 20;
  right->x += 20;
  p->ApplyPendingBox();
  EXPECT_EQ(p->halfX, 23);
  EXPECT_EQ(p->halfZ, 23);
  EXPECT_EQ(p->pendingWidth, 0);
  EXPECT_EQ(p->hitBoxes[0][1], 23);
}

class KikuoCamera : public Kikuo {
 protected:
  // Kind-5 markers on columns 0 and lastColumn + 1 of every level: the region
  // is columns 1..lastColumn.
  void Region(int lastColumn) {
    FloorMap(40, 30, 12);
    for (int z = 0; z < 12; ++z) {
      g_map.StoreMarker(0, z, {0, 5});
      g_map.StoreMarker(lastColumn + 1, z, {0, 5});
    }
  }
};

TEST_F(KikuoCamera, ARegionNarrowerThanTheScreenIsCentredAndStillAWiderOneScrolls) {
  const struct {
    int lastColumn;
    double x;
    double cameraX;
  } cases[] = {
      {15, 48, 16},  {15, 300, 16},  {15, 500, 16},   // 15 columns: centred, still
      {16, 48, 32},  {16, 288, 32},  {16, 520, 32},   // 16: the scroll rule, one screen wide
      {24, 48, 32},  {24, 400, 144}, {24, 600, 288},  // wider: follows between the ends
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.lastColumn << " columns, x " << c.x);
    ResetSceneForTest();
    Region(c.lastColumn);
    C_kikuo* p = Player(c.x, kFloorTop, 60);
    p->ComputeCameraBounds();
    EXPECT_EQ(p->cameraMinColumn, 1);
    EXPECT_EQ(p->cameraMaxColumn, c.lastColumn);
    EXPECT_DOUBLE_EQ(g_cameraX, c.cameraX);
  }
}

TEST_F(KikuoCamera, AJumpLeavesTheCameraAHigherLandingRaisesItFourPixelsAFrame) {
  Region(30);
  // A ledge two rows higher at columns 10 and 11.
  for (int z = 0; z < 12; ++z)
    for (int x = 10; x <= 11; ++x)
      for (int y = kFloorRow - 2; y < kFloorRow; ++y) g_map.StoreCell(x, y, z, kSolid);
  C_kikuo* p = Player(5 * 32 + 16, kFloorTop, 60);
  const double resting = g_cameraY;
  EXPECT_DOUBLE_EQ(resting, kFloorTop - 30 - 192);
  Frame(p, {Jump});
  double highest = p->y;
  for (int i = 0; i < 40; ++i) {
    Frame(p, {Jump});
    highest = std::min(highest, p->y);
    EXPECT_DOUBLE_EQ(g_cameraY, resting);
  }
  EXPECT_LT(highest, kFloorTop - 30 - 60);
  ASSERT_EQ(p->speedY, 0);  // landed again

  // Onto the ledge 32 pixels higher.
  p->x = 10 * 32 + 16;
  p->y = kFloorTop - 32 - p->halfY;
  double camera = g_cameraY;
  for (int i = 0; i < 8; ++i) {
    Frame(p);
    EXPECT_DOUBLE_EQ(g_cameraY, camera - 4) << i;
    camera = g_cameraY;
  }
  Frame(p);
  EXPECT_DOUBLE_EQ(g_cameraY, resting - 32);
  Frame(p);
  EXPECT_DOUBLE_EQ(g_cameraY, resting - 32);

  // Off the ledge: falling below follows at once (pulled back at most 4
  // pixels toward the last landing).
  p->x = 20 * 32 + 16;
  for (int i = 0; i < 30; ++i) {
    Frame(p);
    EXPECT_GE(g_cameraY, p->y - 192 - 4) << i;
  }
  EXPECT_DOUBLE_EQ(g_cameraY, resting);
}

TEST_F(KikuoCamera, AShakeAlternatesEveryTwoFramesAndDiesDownToNothing) {
  Region(30);
  C_kikuo* p = Player(200, kFloorTop, 60);
  p->ComputeCameraBounds();
  const double rest = g_cameraY;
  g_screenShakeFrames = 10;
  std::vector<int> shown;
  for (int i = 0; i < 60 && g_screenShakeFrames != 0; ++i) {
    p->UpdateCamera();
    shown.push_back(static_cast<int>(g_cameraY - rest));
    EXPECT_EQ(g_cameraY - rest, g_screenShakeFrames);
  }
  EXPECT_EQ(g_screenShakeFrames, 0);
  ASSERT_GE(shown.size(), 8u);
  EXPECT_EQ((std::vector<int>(shown.begin(), shown.begin() + 8)),
            (std::vector<int>{10, -10, -10, 9, 9, -9, -9, 8}));
  for (size_t i = 1; i < shown.size(); ++i) EXPECT_LE(std::abs(shown[i]), std::abs(shown[i - 1]));
  p->UpdateCamera();
  EXPECT_EQ(g_cameraY, rest);
}

class KikuoWater : public Kikuo {
 protected:
  // Map water below row 5 (surface y 80) over a floor at row 10.
  void WaterMap(int colourKind) {
    FloorMap(20, 30, 3);
    MapInfoRecord& r = g_mapInfoTable[kRoomMap];
    r.waterKind = 1;
    r.waterRow = 5;
    r.waterColourKind = colourKind;
  }
};

TEST_F(KikuoWater, GreenWaterCostsTenHpEveryHundredFramesAndThirteenHitsKnockOut) {
  WaterMap(3);
  C_kikuo* p = Player(200, kFloorTop, 36);
  struct Check {
    int frame, life;
  };
  const Check checks[] = {{1, 118}, {100, 118}, {101, 108}, {200, 108}, {201, 98}, {1201, 0}};
  int frame = 1;  // the player's first frame, in the water
  for (const Check& c : checks) {
    while (frame < c.frame && p->fieldLife > 0) {
      Frame(p);
      ++frame;
    }
    EXPECT_EQ(p->fieldLife, c.life) << "frame " << c.frame;
  }
  EXPECT_EQ(frame, 1201);  // the thirteenth hit, 1,200 frames after the first
}

TEST_F(KikuoWater, JumpAtTheSurfaceLeavesWithMinusNineAndAHalfUnderWaterItStrokes) {
  WaterMap(0);
  C_kikuo* p = Player(200, kFloorTop, 36);
  ASSERT_EQ(p->inWater, 1);
  EXPECT_EQ(p->atSurface, 0);  // made under water: diving
  // Float up to the surface.
  p->atSurface = 1;
  for (int i = 0; i < 60 && !(p->atSurface == 1 && p->y == 82); ++i) Frame(p);
  ASSERT_EQ(p->atSurface, 1);
  ASSERT_EQ(p->y, 82);
  // Dive with Action: sinking speed grows by 0.05 a frame.
  Frame(p, {Action});
  EXPECT_EQ(p->atSurface, 0);
  const double sinking = p->speedY;
  Frame(p);
  EXPECT_NEAR(p->speedY, sinking + 0.05, 1e-9);
  // Under water (the head too) Jump is a stroke.
  for (int i = 0; i < 120 && p->y - (p->halfY - 4) <= 90; ++i) Frame(p);
  Frame(p, {Jump});
  EXPECT_EQ(p->speedY, -2);
  EXPECT_EQ(p->inWater, 1);
  // Back at the surface, Jump leaves the water.
  p->atSurface = 1;
  for (int i = 0; i < 60 && !(p->atSurface == 1 && p->y == 82); ++i) Frame(p);
  ASSERT_EQ(p->y, 82);
  Frame(p, {Jump});
  EXPECT_EQ(p->inWater, 0);
  EXPECT_EQ(p->speedY, -9.5);
}

TEST_F(KikuoWater, TheSurfaceOfAPoolIsTheTopOfItsHighestWaterCell) {
  const struct {
    int topRow;       // water cells from this row down to row 9 in column 3
    double fromY;
    double surface;
  } cases[] = {
      {5, 150, 80},
      {8, 150, 128},
      {9, 150, 144},
      {0, 150, 0},    // water up to the top row: surface 0
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.topRow);
    ResetSceneForTest();
    FloorMap(10, 20, 3);
    for (int y = c.topRow; y < kFloorRow; ++y) g_map.StoreCell(3, y, 1, {kWaterBlockId, 1});
    C_kikuo p(3 * 32 + 16, 100, 36);
    ASSERT_TRUE(p.InWaterAt(p.x, c.fromY, p.z));
    EXPECT_EQ(p.waterKindFound, 1);
    p.FindSurface(c.fromY);
    EXPECT_EQ(p.surfaceY, c.surface);
  }
}

TEST_F(Kikuo, FallingOutOfAOneLevelMapKnocksOutElsewhereNot) {
  const struct {
    unsigned char flat;
    double y;
    int life;
  } cases[] = {
      {1, 20 * 16 + 30 + 1, 0},
      {1, 20 * 16 + 30, 128},
      {0, 20 * 16 + 30 + 1, 128},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "flat " << int(c.flat) << " y " << c.y);
    ResetSceneForTest();
    FloorMap(10, 20, c.flat == 1 ? 1 : 3);
    C_kikuo* p = Player(100, kFloorTop, 12);
    p->y = c.y;
    p->CheckFallOut();
    EXPECT_EQ(p->fieldLife, c.life);
  }
}

}  // namespace

namespace {

TEST(KikuoSounds, EachNamedSoundIsItsFile) {
  const struct {
    int sound;
    const char* file;
  } cases[] = {
      {kSeJump, "janp.ogg"},          {kSeQuake, "zisinm.ogg"},         {kSeExplosion, "nbaku.ogg"},
      {kSeHammer, "hanm.ogg"},        {kSeHomeRun, "SE_ホムーラン.ogg"}, {kSeStroke, "sityu.ogg"},
      {kSeSplash, "SE_入水.ogg"},     {kSeHeave, "tosin.ogg"},           {kSeCaught, "simu.ogg"},
      {kSeSelect, "erab.ogg"},        {kSeThrow, "nnage.ogg"},          {kSePunch, "jkot.ogg"},
      {kSeSlashDamage, "dametk.ogg"},       {kSeKnockAway, "tdamage.ogg"},    {kSeBump, "buuk.ogg"},
      {kSeSpin, "mawa.ogg"},          {kSeBoing, "SE_boyon.ogg"},      {kSeCrouch, "tarid.ogg"},
      {kSeMemberSwitch, "nato.ogg"},  {kSeTurn, "SE_ターン.ogg"},       {kSeSticky, "buya.ogg"},
      {kSeCartRide, "SE_トロッコ改.ogg"}, {kSeElectricCap, "SE_電撃キャップ.ogg"}, {kSeDodge, "yoke.ogg"},
      {kSeFootstep, "SE_足音.ogg"},   {kSeHazard, "dametd.ogg"},        {kSeSwim, "buya_泳ぐ用.ogg"},
      {kSeDashStep, "car_なダ用.ogg"}, {kSeChargeStep, "maszu_まタ用.ogg"},
      {kSeFieldDamage, "damet_横ス用.ogg"}, {kSeFanfare, "SE_ファンファーレ.ogg"},
  };
  for (const auto& c : cases) EXPECT_STREQ(kSeFiles[c.sound], c.file) << c.sound;
}

}  // namespace
