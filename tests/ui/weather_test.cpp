// Snow that comes back from the top or the right, waves over open water and
// the open sea behind a map, and fire that spreads only into flammable blocks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/assets.h"
#include "core/game_state.h"
#include "core/scene.h"
#include "field/map.h"
#include "field/map_info.h"
#include "platform/headless.h"
#include "support/game_fixture.h"
#include "ui/efect.h"
#include "ui/weather.h"

namespace {

class WeatherTest : public GameFixture {
 protected:
  // A small room of 6 columns, 5 rows and 3 levels as the current map.
  void UseRoom() {
    // The room is described only through map 5's info record; the cells themselves are placed with
    // Put.
    g_currentMap = 5;
    MapInfoRecord& r = g_mapInfoTable[5];
    r.sizeX = 6;
    r.sizeY = 5;
    r.sizeZ = 3;
  }
  static void Put(int x, int y, int z, int variant, int block) {
    // Converts cell indices to the pixel centre of the cell, for example (2,2,1) becomes
    // (80,40,36).
    g_map.SetCellAt(x * 32 + 16, y * 16 + 8, z * 24 + 12, variant, block);
  }
  static MapCell At(int x, int y, int z) { return g_map.CellAtIndex(x, y, z); }
};

TEST_F(WeatherTest, ASnowflakeLeavingTheScreenComesBackOnTheTopOrTheRightEdge) {
  struct Case {
    double x, y;
    int draw;  // the random number of its new place, 0..896
    double newX, newY;
  };
  // Draws up to 512 land on the top edge at x = draw. Larger draws land on the right edge at y =
  // draw − 512, for example 700 gives (512,188) and 896 gives (512,384). The last case leaves by
  // the bottom, since 382 + 4.33 is past 384.
  const Case cases[] = {{2, 100, 0, 0, 0},     {2, 100, 511, 511, 0}, {2, 100, 512, 512, 0},
                        {2, 100, 896, 512, 384}, {300, 382, 700, 512, 188}};
  for (const Case& c : cases) {
    C_ame snow;
    EXPECT_EQ(snow.depthKey, 3000);
    EXPECT_EQ(snow.alpha, 225);
    // Every flake starts alike, so the untouched ones show a step of length 5: 2.5 left and
    // 4.330127 down.
    for (C_ame::Particle& p : snow.particles) p = {256, 192, 5, 120};
    snow.particles[0].x = c.x;
    snow.particles[0].y = c.y;
    ForceRandomResults({c.draw});
    snow.Update();
    EXPECT_EQ(snow.particles[0].x, c.newX) << "from (" << c.x << ", " << c.y << ")";
    EXPECT_EQ(snow.particles[0].y, c.newY);
    EXPECT_NEAR(snow.particles[1].x, 256 - 2.5, 1e-6) << "the others drift down and left";
    EXPECT_NEAR(snow.particles[1].y, 192 + 4.330127, 1e-6);
  }
}

TEST_F(WeatherTest, OneOpenPlaceInEightGetsAWaveAndTheSeaBehindTheMapCountsAlways) {
  UseRoom();
  struct Case {
    const char* what;
    bool blockSurface;  // every cell of the surface row holds a block
    int waves;
    int nearestLevel;   // the smallest level with a wave
  };
  // Open water gives 6 columns × 3 levels plus 6 × 8 behind the map, 66 places, and 66 / 8 is 8
  // waves. A covered surface leaves only the 48 places behind the map, 6 waves, the nearest at
  // level 3, the first past the room's 3 levels.
  const Case cases[] = {{"open water", false, (6 * (3 + 8)) / 8, 0},
                        {"a covered surface", true, (6 * 8) / 8, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (int x = 0; x < 6; ++x)
      for (int z = 0; z < 3; ++z) Put(x, 2, z, c.blockSurface ? 0 : -1, c.blockSurface ? 7 : -1);
    // 36 is a pixel y inside row 2 (32..47).
    C_namisei waves(2 * 16 + 4);  // surface row 2
    waves.Update();
    EXPECT_EQ(waves.rebuildWaves, 0);
    EXPECT_EQ(waves.waveCount, c.waves);
    int nearest = 99;
    for (int i = 0; i < waves.waveCount; ++i) {
      const C_namisei::Wave& w = waves.waves[i];
      EXPECT_EQ(w.active, 1);
      EXPECT_GE(w.cell, 222);
      EXPECT_LE(w.cell, 225);
      // Each wave sits at a column centre, so x − 16 is a multiple of 32.
      EXPECT_EQ(static_cast<int>(w.x - 16) % 32, 0);
      nearest = std::min(nearest, static_cast<int>(w.depth / 24));
    }
    if (c.blockSurface) {
      EXPECT_EQ(nearest, c.nearestLevel);
    }
  }
}

TEST_F(WeatherTest, AWavePassingTheRightEndComesBackFromTheLeftAtANewDepth) {
  UseRoom();
  C_namisei waves(40);
  waves.Update();
  ASSERT_GT(waves.waveCount, 0);
  C_namisei::Wave& w = waves.waves[0];
  // The map ends at 6 × 32 = 192. A wave moving 0.1 a step reaches 207.95 after one update and
  // passes 208 after the next, wrapping to −16 at depth 4 × 24 = 96 from the forced draw of 4.
  w.x = 6 * 32 + 16 - 0.15;  // its left edge 0.15 pixels before the map's end
  w.frameCounter = 0;
  ForceRandomResults({4});
  waves.Update();
  EXPECT_NEAR(w.x, 6 * 32 + 15.95, 1e-9) << "not yet past";
  waves.Update();
  EXPECT_EQ(w.x, -16);
  EXPECT_EQ(w.depth, 96);
  EXPECT_EQ(w.frameCounter, 2);
}

TEST_F(WeatherTest, FireBurnsItsFuseThenSpreadsOnlyIntoFlammableBlocks) {
  UseRoom();
  g_seVolume = 255;
  struct Case {
    const char* what;
    int block;            // variant 0 block beside the fire, at column - 1
    int becomes;          // what is left of it
    int newFires;
    int hiddenNewFires;
  };
  // Expected: 736 turns to 737 and passes the fire on; 786 turns to 787 and passes on a hidden
  // fire; 310 stops the fire.
  const Case cases[] = {{"a flammable block", 736, 737, 1, 0},
                        {"a tall flammable block", 786, 787, 1, 1},
                        {"an ordinary block", 310, 310, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetSceneForTest();
    UseRoom();
    Put(2, 2, 1, 0, 736);  // the burning cell
    Put(2, 3, 1, 0, 310);  // the cell below it
    Put(1, 2, 1, 0, c.block);
    Put(3, 2, 1, 0, 310);  // not flammable: the fire stops there
    C_bakuhiba* fire = Spawn(new C_bakuhiba(2, 2, 1, 0, 0));
    EXPECT_EQ(fire->x, 80);
    EXPECT_EQ(fire->y, 24);
    EXPECT_EQ(fire->z, 36);
    int explodedOn = 0;
    // The fire is updated directly, at most 100 times; the fuse runs out on update 90.
    for (int update = 1; update <= 100 && explodedOn == 0; ++update) {
      fire->Update();
      if (fire->lifeState == 2) explodedOn = update;
    }
    EXPECT_EQ(explodedOn, 90);
    EXPECT_EQ(At(2, 2, 1).blockId, -1);
    EXPECT_EQ(At(2, 3, 1).blockId, -1) << "the cell below burns away too";
    EXPECT_EQ(At(3, 2, 1).blockId, 310);
    EXPECT_EQ(At(1, 2, 1).blockId, c.becomes);
    EXPECT_EQ(At(1, 2, 1).variant, 0);
    int fires = 0, hidden = 0, blasts = 0;
    for (C_obj* o : g_liveObjectList) {
      if (auto* f = dynamic_cast<C_bakuhiba*>(o); f != nullptr && f != fire) {
        ++fires;
        EXPECT_EQ(f->cellColumn, 1);
        EXPECT_EQ(f->fuseFrames, 10) << "a passed-on fire burns quickly";
        if (f->hidden == 1) ++hidden;
      }
      if (auto* e = dynamic_cast<C_efect*>(o); e != nullptr && e->kind == kEfectFirecracker) {
        ++blasts;
        EXPECT_EQ(e->y, 48);
      }
    }
    EXPECT_EQ(fires, c.newFires);
    EXPECT_EQ(hidden, c.hiddenNewFires);
    EXPECT_EQ(blasts, 1);
    // New fires and the blast are appended, so the original fire stays first.
    EXPECT_EQ(g_liveObjectList.front(), fire) << "new fires and the blast join at the back";
  }
}

TEST_F(WeatherTest, AFireAtTheEdgeOfTheMapBurnsWithoutLookingOutside) {
  UseRoom();
  Put(0, 0, 0, 0, 736);
  // At cell (0,0,0), with the last two arguments 1: a blank image and a fuse of 10. The list
  // afterwards holds no fire except this one, since no neighbour outside the map is spread into.
  C_bakuhiba* fire = Spawn(new C_bakuhiba(0, 0, 0, 1, 1));
  EXPECT_EQ(fire->image, g_blankImage);
  for (int i = 0; i < 10; ++i) fire->Update();
  EXPECT_EQ(fire->lifeState, 2) << "a quick fuse is 10 updates";
  EXPECT_EQ(At(0, 0, 0).blockId, -1);
  for (C_obj* o : g_liveObjectList) EXPECT_EQ(dynamic_cast<C_bakuhiba*>(o) == nullptr, o != fire);
}

}  // namespace
