// Characters against the block grid and solid objects: ramp surfaces, the
// ground search and its standing tolerance, walls, ramps climbed into a
// platform, solid objects' tops and sides, ceilings and the water surface.
#include <cfloat>
#include <cmath>

#include "field/collision.h"
#include "field/room_fixture.h"

namespace {

class Collision : public RoomTest {
 protected:
  // An empty map of the given size (every cell free).
  void Empty(int sx, int sy, int sz) {
    g_currentMap = kRoomMap;
    Shape(kRoomMap, "room", sx, sy, sz);
    for (int z = 0; z < sz; ++z)
      for (int y = 0; y < sy; ++y)
        for (int x = 0; x < sx; ++x) g_map.StoreCell(x, y, z, {-1, -1});
  }
  // A character of half sizes (hx, hy, hz) whose feet are at `feet`.
  C_chara* Character(double x, double feet, double z, double hx = 8, double hy = 8, double hz = 4) {
    auto* c = Spawn(new C_chara());
    c->halfX = hx;
    c->halfY = hy;
    c->halfZ = hz;
    c->x = x;
    c->y = feet - hy;
    c->z = z;
    return c;
  }
  C_obj* SolidBox(double x, double y, double z, double hx, double hy, double hz) {
    auto* o = new C_chara();
    o->x = x;
    o->y = y;
    o->z = z;
    o->halfX = hx;
    o->halfY = hy;
    o->halfZ = hz;
    o->solid = 1;
    g_liveObjectList.push_back(o);  // list order = making order
    return o;
  }
};

// Block ids of variant 1 that make each ramp class: class = 2 + id / 100.
MapCell RampCell(int cellClass) { return {(cellClass - 2) * 100, 1}; }

TEST_F(Collision, EveryRampClassGivesItsSurfaceSlopeAndKindUnderTheCharacter) {
  // The character's centre is 10 px into its column (x ramps) and 12 px into
  // its level (z ramps); the probe at its feet lies in row 6 (top 96).
  const struct {
    int cellClass;
    double height;
    int degrees, kind;
  } cases[] = {
      {2, 107, 26, 1}, {6, 102, 45, 2}, {7, 118, 45, 2}, {3, 101, 26, 3},
      {8, 90, 45, 4},  {9, 106, 45, 4}, {4, 104, 33, 5}, {10, 96, 53, 6},
      {11, 112, 53, 6}, {5, 104, 33, 7}, {12, 96, 53, 8}, {13, 112, 53, 8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "class " << c.cellClass);
    Empty(4, 10, 3);
    g_map.StoreCell(1, 6, 1, RampCell(c.cellClass));
    C_chara* ch = Character(32 + 10, 100, 24 + 12);
    FindGround(ch);
    // The 45-degree angle is stored a hair short of a quarter turn.
    EXPECT_NEAR(ch->groundHeight, c.height, 1e-5);
    EXPECT_EQ(ch->slopeDegrees, c.degrees);
    EXPECT_EQ(ch->groundKind, c.kind);
    const RampSurface s = RampSurfaceAt(c.cellClass, 42, 100, 36);
    EXPECT_EQ(ch->groundHeight, s.height);
    EXPECT_EQ(ch->slopeAngle, s.radians);
  }
  // Class 2 at dx 10 is the tangent of the stored angle times 10, exactly.
  EXPECT_EQ(RampSurfaceAt(2, 42, 100, 36).height, 96 + 16 - std::tan(0.4636476011428293) * 10);
  EXPECT_EQ(RampSurfaceAt(1, 42, 100, 36).height, 96);
}

TEST_F(Collision, ACharacterStandsWithinItsWalkSpeedAboveTheGround) {
  const struct {
    double feetAbove, walkSpeed, extraSpeed;
    int countdown, standingSlope;
    int stands;
  } cases[] = {
      {0, 3, 0, 0, 0, 1},  {5, 3, 0, 0, 0, 1},   {6, 3, 0, 0, 0, 1},  {7, 3, 0, 0, 0, 0},
      {7, 3, 1.5, 0, 0, 1}, {7, 3, -1.5, 0, 0, 1}, {0, 3, 0, 1, 0, 0}, {-4, 3, 0, 0, 0, 1},
      {5, 1, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "feet " << c.feetAbove << " above, walk " << c.walkSpeed
                                    << ", extra " << c.extraSpeed << ", countdown " << c.countdown);
    Empty(4, 10, 3);
    for (int x = 0; x < 4; ++x) g_map.StoreCell(x, 6, 1, {0, 0});
    C_chara* ch = Character(48, 96 - c.feetAbove, 36);
    ch->walkSpeed = c.walkSpeed;
    ch->extraSpeed = c.extraSpeed;
    ch->countdown = c.countdown;
    EXPECT_EQ(FindGround(ch), c.stands);
    EXPECT_EQ(ch->groundHeight, 96);
    EXPECT_EQ(ch->groundKind, 0);
  }
}

TEST_F(Collision, SolidCellsUnderTheEdgesAreLevelGroundOnlyOffARamp) {
  Empty(4, 10, 3);
  g_map.StoreCell(1, 6, 1, {0, 0});
  // The centre column is empty; only the back edge is over the solid cell.
  C_chara* ch = Character(48, 96, 24 + 2, 8, 8, 4);
  g_map.StoreCell(1, 6, 0, {-1, -1});
  EXPECT_EQ(IsSolidBelowFree(ch, 48, 100, 36), 1);
  g_map.StoreCell(1, 5, 1, RampCell(2));
  EXPECT_EQ(IsSolidBelowFree(ch, 48, 100, 36), 0);  // a ramp stands on it
  g_map.StoreCell(1, 5, 1, {-1, -1});
  ch->standingSlopeDeg = 26;
  EXPECT_EQ(IsSolidBelowFree(ch, 48, 100, 36), 0);
  EXPECT_EQ(IsSolidBelowFree(ch, 48, 80, 36), 0);  // a free cell
}

TEST_F(Collision, ASolidObjectsTopIsGroundUpTo16PixelsBelowTheFeet) {
  const struct {
    double topBelowFeet;
    int solid, lifeState;
    unsigned char meetsSolids;
    double groundHeight;  // DBL_MAX: nothing found
  } cases[] = {
      {16, 1, 1, 1, 116}, {17, 1, 1, 1, DBL_MAX}, {-16, 1, 1, 1, 84}, {-17, 1, 1, 1, DBL_MAX},
      {0, 1, 1, 1, 100},  {0, 0, 1, 1, DBL_MAX},  {0, 1, 2, 1, DBL_MAX}, {0, 1, 1, 0, DBL_MAX},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "top " << c.topBelowFeet << " below, solid " << c.solid
                                    << ", life " << c.lifeState);
    Empty(8, 20, 3);
    C_chara* ch = Character(100, 100, 36);
    ch->collideWithObjects = c.meetsSolids;
    C_obj* box = SolidBox(100, 100 + c.topBelowFeet + 16, 36, 16, 16, 12);
    box->solid = c.solid;
    box->lifeState = c.lifeState;
    FindGround(ch);
    EXPECT_EQ(ch->groundHeight, c.groundHeight);
    ResetSceneForTest();
  }
}

TEST_F(Collision, WallsStopASideAndResolvePutsTheEdgeOnTheWall) {
  Empty(8, 10, 3);
  for (int y = 0; y < 10; ++y) {
    g_map.StoreCell(5, y, 1, {0, 0});
    g_map.StoreCell(0, y, 1, {0, 0});
  }
  // +x: the right edge reaches column 5 (x 160).
  C_chara* ch = Character(160 - 8 + 2, 96, 36);
  EXPECT_EQ(HitMapSide(ch, SidePlusX), 1);
  EXPECT_EQ(ch->touchedObject, 0);
  EXPECT_EQ(HitMapSide(ch, SideMinusX), 0);
  ResolveX(ch);
  EXPECT_EQ(ch->x + ch->halfX, 160);
  EXPECT_EQ(HitMapSide(ch, SidePlusX), 1);  // on the wall's first pixel column
  ch->x -= 1;
  EXPECT_EQ(HitMapSide(ch, SidePlusX), 0);
  // -x: the left edge reaches column 0, and lands on its last pixel column.
  ch->x = 31 + 8 - 3;
  EXPECT_EQ(HitMapSide(ch, SideMinusX), 1);
  ResolveX(ch);
  EXPECT_EQ(ch->x - ch->halfX, 31);
  // Directions outside 1..4 touch nothing.
  for (int direction : {0, 5, -1, 99}) EXPECT_EQ(HitMapSide(ch, direction), 0) << direction;
  // The front and back of the map are walls too.
  ch->x = 80;
  ch->z = 72 - 2;
  EXPECT_EQ(HitMapSide(ch, SidePlusZ), 1);
  ResolveZ(ch);
  EXPECT_EQ(ch->z + ch->halfZ, 72);
}

TEST_F(Collision, ClimbingATwoRowRampIntoAPlatformIsNoWall) {
  const struct {
    bool ramp;
    int contact;
  } cases[] = {{true, 0}, {false, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ramp ? "on the ramp" : "no ramp");
    Empty(6, 10, 3);
    for (int y = 5; y < 10; ++y) g_map.StoreCell(3, y, 1, {0, 0});
    for (int y = 7; y < 10; ++y)
      for (int x = 0; x < 3; ++x) g_map.StoreCell(x, y, 1, {0, 0});
    if (c.ramp) {
      g_map.StoreCell(2, 6, 1, RampCell(6));  // lower
      g_map.StoreCell(2, 5, 1, RampCell(7));  // upper
    }
    // Centre 24 px into the ramp's column; the right edge is in the platform.
    C_chara* ch = Character(64 + 24, 88, 36);
    EXPECT_EQ(HitMapSide(ch, SidePlusX), c.contact);
    if (c.ramp) {
      EXPECT_EQ(FindGround(ch), 1);
      EXPECT_NEAR(ch->groundHeight, 88, 1e-5);
      EXPECT_EQ(ch->slopeDegrees, 45);
      // Walking down the ramp the other way meets it as no wall either.
      EXPECT_EQ(HitMapSide(ch, SideMinusX), 0);
    }
  }
}

TEST_F(Collision, ASolidObjectStopsASideWithinFivePixels) {
  const struct {
    double rightPastLeftEdge;
    int contact;
  } cases[] = {{-1, 0}, {0, 1}, {3, 1}, {5, 1}, {6, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "right edge " << c.rightPastLeftEdge << " past");
    Empty(16, 20, 4);
    C_obj* box = SolidBox(200, 100, 48, 16, 16, 12);  // left edge 184
    C_chara* ch = Character(184 - 8 + c.rightPastLeftEdge, 110, 48);
    ch->collideWithObjects = 1;
    EXPECT_EQ(HitMapSide(ch, SidePlusX), c.contact);
    EXPECT_EQ(ch->touchedObject, c.contact);
    if (c.contact) {
      EXPECT_EQ(ch->solidEdgeX, 184);
      EXPECT_EQ(ch->nearestSolid.Get(), box);
      ResolveX(ch);
      EXPECT_EQ(ch->x + ch->halfX, 183);
      EXPECT_EQ(HitMapSide(ch, SidePlusX), 0);
    }
    ResetSceneForTest();
  }
}

TEST_F(Collision, OnlyTheFirstTwoSolidObjectsInListOrderCompete) {
  Empty(16, 20, 8);
  C_chara* ch = Character(100, 110, 90, 8, 8, 5);
  ch->collideWithObjects = 1;
  // Objects whose front is within 10 px of the back edge (95) are taken.
  SolidBox(100, 100, 104 + 12, 16, 16, 12);                  // front 104
  C_obj* second = SolidBox(100, 100, 102 + 12, 16, 16, 12);  // front 102
  SolidBox(100, 100, 98 + 12, 16, 16, 12);                   // front 98, the nearest, but third
  SolidBox(100, 100, 105 + 12, 16, 16, 12);                  // too far to be taken
  EXPECT_EQ(FindSolidObjectEdge(ch, SidePlusZ, DBL_MAX), 102);
  EXPECT_EQ(ch->nearestSolid.Get(), second);
  EXPECT_EQ(HitMapSide(ch, SidePlusZ), 0);
  // Standing exactly on an object's top is no side contact.
  ResetSceneForTest();
  C_chara* rider = Character(100, 84, 90, 8, 8, 5);
  rider->collideWithObjects = 1;
  SolidBox(120, 100, 90, 16, 16, 12);  // top 84
  EXPECT_EQ(FindSolidObjectEdge(rider, SidePlusX, DBL_MAX), DBL_MAX);
  EXPECT_EQ(rider->nearestSolid.Get(), nullptr);
}

TEST_F(Collision, CeilingsOfCellsAndObjectsStopTheHead) {
  Empty(8, 10, 3);
  g_map.StoreCell(2, 3, 1, {0, 0});  // rows 48..63
  C_chara* ch = Character(80, 80 + 4, 36);  // top at 68... moved up below
  ch->y = 60 + ch->halfY;                  // top 60: inside the ceiling cell
  ch->speedY = -3;
  EXPECT_EQ(HitCeiling(ch), 1);
  EXPECT_EQ(ch->touchedObject, 0);
  ResolveY(ch);
  EXPECT_EQ(ch->y - ch->halfY, 63);
  EXPECT_EQ(ch->speedY, -3);  // left to the caller
  EXPECT_EQ(HitCeiling(ch), 1);
  ch->y += 1;
  EXPECT_EQ(HitCeiling(ch), 0);

  // An object's bottom, for characters that meet solids.
  ResetSceneForTest();
  Empty(8, 10, 3);
  C_chara* head = Character(80, 140, 36);  // top 124
  SolidBox(80, 100, 36, 16, 16, 12);       // bottom 116
  head->collideWithObjects = 1;
  EXPECT_EQ(HitCeiling(head), 0);          // 8 px below: near, not touching
  head->y -= 9;                            // top 115
  EXPECT_EQ(HitCeiling(head), 1);
  EXPECT_EQ(head->touchedObject, 1);
  EXPECT_EQ(head->solidCeilingY, 116);
  ResolveY(head);
  EXPECT_EQ(head->y - head->halfY, 117);
  head->collideWithObjects = 0;
  head->y -= 2;
  EXPECT_EQ(HitCeiling(head), 0);
}

TEST_F(Collision, TheWaterSurfaceDependsOnTheMapsWaterKind) {
  const struct {
    int waterKind, waterRow;
    double waterLevel, height;
    bool below;
  } cases[] = {
      {1, 20, 0, 320, true},  {1, 20, 0, 400, true}, {1, 20, 0, 319, false},
      {2, 20, 100, 100, true}, {2, 20, 100, 99.5, false}, {0, 20, 0, 10000, false},
      {3, 20, 0, 10000, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.waterKind << " at " << c.height);
    MapInfoRecord& r = Shape(kRoomMap, "room", 4, 4, 1);
    r.waterKind = c.waterKind;
    r.waterRow = c.waterRow;
    g_waterLevel = c.waterLevel;
    EXPECT_EQ(BelowWaterLevel(c.height), c.below);
  }
  g_waterLevel = -1;
}

TEST_F(Collision, AFallingObjectGainsHalfAPixelAFrameUpTo15AndLands) {
  Empty(4, 40, 3);
  for (int x = 0; x < 4; ++x) g_map.StoreCell(x, 30, 1, {0, 0});  // floor at 480
  C_chara* box = Character(48, 100, 36);
  FallAndLand(box);
  EXPECT_EQ(box->speedY, 0.5);
  EXPECT_EQ(box->y + box->halfY, 100);  // the floor of 0.5
  FallAndLand(box);
  EXPECT_EQ(box->speedY, 1);
  EXPECT_EQ(box->y + box->halfY, 101);
  int frames = 0;
  double topSpeed = 0;
  while (box->y + box->halfY < 480 && frames < 200) {
    FallAndLand(box);
    topSpeed = std::max(topSpeed, box->speedY);
    ++frames;
  }
  EXPECT_EQ(box->y + box->halfY, 480);
  EXPECT_EQ(box->speedY, 0);
  EXPECT_EQ(topSpeed, 15);
  FallAndLand(box);
  EXPECT_EQ(box->y + box->halfY, 480);
}

}  // namespace
