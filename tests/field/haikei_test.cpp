// The background: overlays, battle backdrops and floors, and the field layouts,
// checked on the recorded draws.
#include "battle/battle_globals.h"
#include "core/assets.h"
#include "core/scene.h"
#include "field/haikei.h"
#include "field/room_fixture.h"
#include "ui/seni_feedio.h"

namespace {

// Each variant and block pair gets its own handle, 10000 times (variant + 1) plus the block, so
// variant 3, block 1383 becomes 41383 and a recorded draw can be matched to the table entry it
// came from.
int FakeBlock(int variant, int block) { return 10000 * (variant + 1) + block; }
// Background pictures 0 to 14 become handles 700 to 714, so picture 5 is drawn as 705.
int FakePicture(int i) { return 700 + i; }

class Background : public GameFixture {
 protected:
  // Every block image and the fifteen background pictures are filled with fake handles before any
  // draw, so tile and picture lookups come back as numbers the tests can predict.
  void SetUp() override {
    GameFixture::SetUp();
    for (int v = 0; v < kBlockVariants; ++v)
      for (int b = 0; b < kBlockSheetCells; ++b) g_map.blockImages[v][b] = FakeBlock(v, b);
    for (int i = 0; i < 15; ++i) g_background.pictures[i] = FakePicture(i);
    // The colours are reset and battleColoursSet is cleared, so the first Update in battle in each
    // test chooses the colours afresh.
    g_background.ResetBattleColours();
    g_background.battleColoursSet = 0;
    g_bgFadePicture = g_bgWhiteFlash = g_bgColourOverlay = g_bgOverlayOnTop = 0;
    g_bgOverlaySpeed = 5;
    // A backdrop of -1 leaves the floor to draw the battle ground, as the ring test relies on.
    g_battleBackground = -1;
    g_battleFloor = 0;
    HeadlessRecordDraws(true);
  }
  // TearDown puts back every global the tests change, so the order in which tests run does not
  // matter.
  void TearDown() override {
    g_inBattle = 0;
    g_battleBackground = -1;
    g_battleFloor = 0;
    g_bgFadePicture = g_bgWhiteFlash = g_bgColourOverlay = g_bgOverlayOnTop = 0;
    g_bgOverlaySpeed = 5;
    g_background.ResetBattleColours();
    g_background.battleColoursSet = 0;
    GameFixture::TearDown();
  }

  // The log is cleared first, so only the calls of this one Draw are returned.
  static std::vector<RecordedCall> DrawOnce() {
    HeadlessDrawLog().clear();
    g_background.Draw();
    return HeadlessDrawLog();
  }
};

// A speed of zero is raised to one and kept there. The first Update only starts the fade at alpha
// 0, and each later Update adds 1.
TEST_F(Background, AColourFadeOfSpeedZeroRisesByOne) {
  g_bgColourOverlay = 1;
  g_bgOverlaySpeed = 0;
  const int expected[] = {0, 1, 2, 3};
  for (int alpha : expected) {
    g_background.Update();
    EXPECT_EQ(g_background.colourFadeAlpha, alpha);
  }
  EXPECT_EQ(g_bgOverlaySpeed, 1);
}

// With speed 100 the alpha goes 0, 100, 200, then stops at 255 as state 2 holds. Once the overlay
// is off, state 3 keeps 255 for one frame, then falls to 155 and 55. 55 minus 100 ends at 0 with
// state 0.
TEST_F(Background, TheColourFadeRisesHoldsAndFalls) {
  g_bgColourOverlay = 1;
  g_bgOverlaySpeed = 100;
  const struct {
    int on, state, alpha;
  } frames[] = {{1, 1, 0}, {1, 1, 100}, {1, 1, 200}, {1, 2, 255}, {1, 2, 255},
                {0, 3, 255}, {0, 3, 155}, {0, 3, 55}, {0, 0, 0}};
  int n = 0;
  for (const auto& f : frames) {
    SCOPED_TRACE(n++);
    g_bgColourOverlay = f.on;
    g_background.Update();
    EXPECT_EQ(g_background.colourFadeState, f.state);
    EXPECT_EQ(g_background.colourFadeAlpha, f.alpha);
  }
}

TEST_F(Background, TheWhiteFlashIsOpaqueAtOnceAndFadesByFive) {
  g_inBattle = 1;
  g_bgWhiteFlash = 1;
  g_background.Update();
  EXPECT_EQ(g_background.flashOverlayAlpha, 255);
  auto calls = DrawOnce();
  ASSERT_GE(calls.size(), 3u);
  // The white rectangle is the second-to-last call, and the blend call just before it carries the
  // alpha in b.
  const RecordedCall& box = calls[calls.size() - 2];
  EXPECT_EQ(box.op, "DrawRectangle");
  EXPECT_EQ(box.e, PackColor(255, 255, 255));
  EXPECT_EQ(calls[calls.size() - 3].b, 255);  // the blend alpha
  g_background.Update();
  EXPECT_EQ(g_background.flashOverlayAlpha, 255);  // held while on
  // After the flash is turned off, the first Update still shows 255, and only then does it lose 5
  // a frame.
  g_bgWhiteFlash = 0;
  const int expected[] = {255, 250, 245};
  for (int alpha : expected) {
    g_background.Update();
    EXPECT_EQ(g_background.flashOverlayAlpha, alpha);
  }
  // From 245 it takes 49 more steps of 5 to reach 0, so 60 updates are enough to end the flash.
  // After that no white shape is drawn.
  for (int i = 0; i < 60; ++i) g_background.Update();
  EXPECT_EQ(g_background.flashOverlayState, 0);
  calls = DrawOnce();
  for (const RecordedCall& c : calls) EXPECT_NE(c.e, PackColor(255, 255, 255));
}

// With the camera at the origin, the fill runs from y -1 down to 385 and the red band from 144 to
// 528.
TEST_F(Background, Backdrop102WithFloor1IsAColourAndARedBand) {
  g_inBattle = 1;
  g_battleBackground = 102;
  g_battleFloor = 1;
  g_cameraY = g_cameraZ = 0;
  g_background.Update();
  const auto calls = DrawOnce();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].op, "DrawRectangle");
  EXPECT_EQ(calls[0].e, PackColor(191, 240, 239));
  EXPECT_EQ(calls[0].a, -1);
  EXPECT_EQ(calls[0].d, 385);
  EXPECT_EQ(calls[1].op, "DrawRectangle");
  EXPECT_EQ(calls[1].e, PackColor(255, 0, 0));
  EXPECT_EQ(calls[1].b, 144);
  EXPECT_EQ(calls[1].d, 528);
}

TEST_F(Background, BattleColoursAreChosenOncePerBattle) {
  g_inBattle = 1;
  g_battleBackground = 110;
  g_background.Update();
  EXPECT_EQ(g_background.pillarColour, PackColor(70, 70, 70));
  EXPECT_EQ(g_background.backColourSet, 1);
  // The colours chosen for backdrop 110 stay chosen for the rest of the battle. The picture
  // backdrop is still drawn alone, as one call with picture 5's handle.
  g_battleBackground = 5;  // a picture backdrop: no colour fill, whatever the colours say
  g_background.Update();
  EXPECT_EQ(g_background.backColourSet, 1);
  const auto calls = DrawOnce();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].handle, FakePicture(5));
  g_inBattle = 0;
  g_background.Update();
  // Leaving battle clears battleColoursSet. The next battle chooses again, and with backdrop 5
  // still set this time no back colour is set.
  EXPECT_EQ(g_background.battleColoursSet, 0);
  g_inBattle = 1;
  g_background.Update();  // the next battle chooses again
  EXPECT_EQ(g_background.backColourSet, 0);
}

// Floors 30 and 1 have no tile table, so they give the blank image. Column 16 and row 11 lie
// outside the 16 by 11 grid that the ring floor draws, so they give the blank image too.
TEST_F(Background, FloorTilesComeFromTheirTables) {
  const struct {
    int floor, column, row;
    int variant, block;  // variant -1: the blank image
  } cases[] = {
      {20, 0, 0, 3, 1383},  {20, 4, 0, 3, 1330},  {20, 5, 3, 3, 1290},  {20, 6, 4, 3, 1396},
      {20, 2, 8, 3, 1486},  {20, 15, 10, 3, 1383}, {20, 12, 9, 3, 1381},
      {2, 7, 0, 0, 379},    {2, 7, 6, 0, 161},     {3, 3, 1, 0, 663},   {3, 2, 1, 0, 564},
      {12, 5, 1, 2, 41},    {12, 10, 1, 2, 42},    {14, 5, 0, 0, 236},  {14, 6, 0, 0, 235},
      {19, 4, 1, 3, 26},    {19, 4, 3, 3, 69},     {19, 4, 4, 3, 67},   {24, 15, 1, 0, 1286},
      {30, 0, 0, -1, 0},    {1, 3, 3, -1, 0},      {20, 16, 0, -1, 0},  {20, 0, 11, -1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "floor " << c.floor << " at " << c.column << "," << c.row);
    g_battleFloor = c.floor;
    EXPECT_EQ(BattleFloorTile(c.column, c.row), c.variant < 0 ? g_blankImage : FakeBlock(c.variant, c.block));
  }
}

TEST_F(Background, TheRingFloorIsTiledAndLined) {
  g_inBattle = 1;
  g_battleBackground = -1;
  g_battleFloor = 20;
  g_cameraX = g_cameraY = g_cameraZ = 0;
  g_background.Update();
  const auto calls = DrawOnce();
  // The ring floor draws one image per tile, 11 rows of 16, and ends with one dark line at y 144.
  // The first tile sits at (16, 164) with the camera at the origin.
  ASSERT_EQ(calls.size(), 11u * 16 + 1);
  EXPECT_EQ(calls[0].handle, FakeBlock(3, 1383));
  EXPECT_EQ(calls[0].a, 16);
  EXPECT_EQ(calls[0].b, 164);
  EXPECT_EQ(calls.back().op, "DrawLineSegment");
  EXPECT_EQ(calls.back().b, 144);
  EXPECT_EQ(calls.back().e, PackColor(20, 20, 20));
}

TEST_F(Background, FieldMapsShowTheirColourAndPicture) {
  BuildMapInfoTable();
  g_inBattle = 0;
  g_currentMap = 1;
  g_flatMap = 0;
  const MapInfoRecord& r = g_mapInfoTable[1];
  // The picture index is written after r is bound, so r sees it through the reference. The fill is
  // drawn first and the picture second, at (256, 192).
  g_mapInfoTable[1].backgroundPicture = 3;
  auto calls = DrawOnce();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].e, r.fillColour);
  EXPECT_EQ(calls[1].handle, FakePicture(3));
  EXPECT_EQ(calls[1].a, 256);
  EXPECT_EQ(calls[1].b, 192);

  // A side-on map: the picture three times, at half the camera's speed.
  g_flatMap = 1;
  g_cameraX = 1100;  // half 550, modulo 512: 38
  calls = DrawOnce();
  ASSERT_EQ(calls.size(), 4u);
  EXPECT_EQ(calls[1].a, -256 - 38);
  EXPECT_EQ(calls[2].a, 256 - 38);
  EXPECT_EQ(calls[3].a, 768 - 38);
  g_flatMap = 0;
  g_cameraX = 0;
}

// On map 233, scrollNear moves by -4 on each Draw in play mode. In event mode it moves only while
// event 83 runs, so the third frame stays at -8.
TEST_F(Background, TheTrainPictureScrollsInPlayOnly) {
  BuildMapInfoTable();
  g_currentMap = 233;
  g_flatMap = 0;
  g_background.scrollNear = 0;
  const struct {
    int mode, eventId, scroll;
  } frames[] = {{ModePlay, 0, -4}, {ModePlay, 0, -8}, {ModeEvent, 0, -8}, {ModeEvent, 83, -12}, {ModePlay, 0, -16}};
  for (const auto& f : frames) {
    g_updateMode = f.mode;
    g_eventId = EventOf(f.eventId);
    DrawOnce();
    EXPECT_EQ(g_background.scrollNear, f.scroll);
  }
  // Here -508 minus 4 reaches -512, which wraps back to 0.
  g_background.scrollNear = -508;
  g_updateMode = ModePlay;
  g_eventId = kNoEvent;
  DrawOnce();
  EXPECT_EQ(g_background.scrollNear, 0);  // repeats every 512 pixels
}

}  // namespace
