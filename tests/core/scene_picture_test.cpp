// A small field scene drawn through the real frame loop with the sample
// pictures: a party character and a villager on a stone ledge, an enemy wading
// in a basin of water beside it, their drop shadows, the water strips and the
// water body in front. The checks read the drawn pixels and the recorded draw
// calls. Every frame a test renders is written next to the test when it fails
// (or always when KEEP_SCENE_FRAMES is set), so a person can look.
//
// The room (camera at 0, so world x is screen x and screen y is y - z):
//   16 columns x 24 rows x 10 levels; water of kind 1 with its surface at row
//   20 (y 320), so the strips run from depth 240 (screen row 80) to depth 0
//   (row 320).
//   Left half: a ledge, solid from row 15 (top at y 240) to the bottom.
//   Right half: a basin whose floor is row 23 (top at y 368), water 48 deep.
// The stand-in map draws no blocks, so the test adds the faces of the ledge and
// the basin floor as plain boxes that take part in the depth sort like the
// map's strips would.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/assets.h"
#include "core/game_state.h"
#include "core/mizu_draw.h"
#include "core/obj.h"
#include "core/scene.h"
#include "field/map.h"
#include "field/map_info.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "support/game_fixture.h"

namespace fs = std::filesystem;

namespace {

constexpr int kRoomMap = 2;
constexpr double kLedgeTop = 240;    // y of the ledge's top face
constexpr double kBasinFloor = 368;  // y of the basin floor's top face
constexpr double kWaterSurface = 320;
constexpr int kRoomLevels = 10;
constexpr int kWaterStripAlpha = 100;  // translucent water

// A face of the room: an opaque screen box, sorted among the sprites by the
// key of its (x, y, z).
class RoomFace : public C_chara {
 public:
  RoomFace(int left, int top, int right, int bottom, int colour, double px, double py, double pz)
      : left_(left), top_(top), right_(right), bottom_(bottom), colour_(colour) {
    name = "roomFace";
    x = px;
    y = py;
    z = pz;
    castsShadow = 0;
  }
  void Draw() override { DrawRectangle(left_, top_, right_, bottom_, colour_, 1); }

 private:
  int left_, top_, right_, bottom_, colour_;
};

// Stands for the overlays every field scene has (the life gauge and the like):
// the first key below 10000 is where the water body in front is drawn.
class GaugeOverlay : public C_chara {
 public:
  GaugeOverlay() {
    name = "gauge";
    keepDepthKeys = 1;
    depthKey = cornerKeyA = cornerKeyB = 2500;
    castsShadow = 0;
  }
  void Draw() override { DrawRectangle(8, 8, 108, 16, PackColor(250, 250, 250), 1); }
};

// The sheets' colour families in the sample pictures, by hue.
enum class Family { None, Vizov, Villager, MobEnemy };

const char* FamilyName(Family f) {
  switch (f) {
    case Family::Vizov: return "Vizov";
    case Family::Villager: return "villager";
    case Family::MobEnemy: return "mob enemy";
    default: return "none";
  }
}

// Cells whose clothes or skin carry the family colour plainly: Vizov cell 0
// (hue 340), villager cell 0 (hue 45, apart from the sand of hue 38 and the
// paler straw hat), mob enemy cell 120 (hue 255 to 315). Outlines, skin, hair
// and number labels are too dark or too grey to count.
Family FamilyOf(uint32_t pixel) {
  const double r = (pixel >> 16 & 0xFF) / 255.0, g = (pixel >> 8 & 0xFF) / 255.0,
               b = (pixel & 0xFF) / 255.0;
  const double hi = std::max({r, g, b}), lo = std::min({r, g, b});
  if (hi < 0.4 || hi - lo < 0.4 * hi) return Family::None;
  double hue;
  if (hi == r)
    hue = 60 * std::fmod((g - b) / (hi - lo) + 6, 6.0);
  else if (hi == g)
    hue = 60 * ((b - r) / (hi - lo) + 2);
  else
    hue = 60 * ((r - g) / (hi - lo) + 4);
  if (hue >= 320 || hue < 5) return Family::Vizov;
  if (hue >= 41 && hue < 65 && hi - lo >= 0.55 * hi) return Family::Villager;  // not its straw hat
  if (hue >= 250 && hue < 318) return Family::MobEnemy;
  return Family::None;
}

struct Box {
  int left, top, right, bottom;  // right and bottom excluded
};

Box Shrunk(Box b, int by) { return {b.left + by, b.top + by, b.right - by, b.bottom - by}; }

Box Intersection(Box a, Box b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
          std::min(a.bottom, b.bottom)};
}

using Frame = std::vector<uint32_t>;

uint32_t PixelAt(const Frame& f, int x, int y) { return f[y * kFrameWidth + x]; }

int Channel(uint32_t pixel, int shift) { return pixel >> shift & 0xFF; }

int Brightness(uint32_t pixel) {
  return Channel(pixel, 16) + Channel(pixel, 8) + Channel(pixel, 0);
}

int CountFamily(const Frame& f, Box box, Family family) {
  int n = 0;
  for (int y = box.top; y < box.bottom; ++y)
    for (int x = box.left; x < box.right; ++x) n += FamilyOf(PixelAt(f, x, y)) == family;
  return n;
}

// One sprite of the scene: where it stands and the box its body covers on the
// screen in the sample picture.
struct Actor {
  const char* name;
  Family family;
  double x, footY, z;         // footY: the height it stands on
  double feetBelowCentre;     // the picture's feet lie this far below its centre
  double bodyDy, bodyHalfW, bodyHalfH;  // body box around centre + bodyDy
  double shadowSize;

  double Y() const { return footY - 1 - feetBelowCentre; }
  double ScreenY() const { return Y() - z; }
  Box Body() const {
    const double cy = ScreenY() + bodyDy;
    return {static_cast<int>(x - bodyHalfW), static_cast<int>(cy - bodyHalfH),
            static_cast<int>(x + bodyHalfW), static_cast<int>(cy + bodyHalfH)};
  }
  // The sprite's whole picture on the screen.
  Box Extent() const {
    return {static_cast<int>(x - bodyHalfW - 4), static_cast<int>(ScreenY() - feetBelowCentre - 2),
            static_cast<int>(x + bodyHalfW + 4), static_cast<int>(ScreenY() + feetBelowCentre + 2)};
  }
};

// Body sizes follow the sample sheets: party cells are 160 pixels with a figure
// of 80, villager cells 64 x 96 with a figure of 67, mob enemies 128 pixels with
// a body 77 wide and 61 high.
Actor VizovActor() { return {"Vizov", Family::Vizov, 96, kLedgeTop, 108, 40, 5, 16, 16.8, 24}; }
Actor VillagerActor(double z) {
  return {"villager", Family::Villager, 108, kLedgeTop, z, 33.6, 4.5, 13.4, 14.1, 20};
}
Actor EnemyActor() { return {"mob enemy", Family::MobEnemy, 384, kBasinFloor, 120, 36, 0, 38, 30.7, 32}; }

struct SceneSetup {
  bool water = true;
  bool shadows = true;
  bool villager = true;
  double villagerZ = 96;  // in front of Vizov (108)
};

struct Rendered {
  Frame pixels;
  std::vector<RecordedCall> calls;  // the last frame's draw calls
  int vizovHandle = 0, villagerHandle = 0, enemyHandle = 0;
};

class ScenePictureTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    const char* dir = std::getenv("SAMPLE_DATA_DIR");
    if (dir == nullptr || !fs::is_directory(fs::path(dir) / "gazo")) GTEST_SKIP() << "no sample data";
    // The game loads ./gazo from the working directory, as the real program does.
    const fs::path here = fs::current_path();
    fs::current_path(dir);
    LoadImages();
    fs::current_path(here);
    ASSERT_GT(g_sheetVizov[0], 0);
    ASSERT_GT(g_sheetVillager[0], 0);
    ASSERT_GT(g_sheetMobEnemy[120], 0);
    ASSERT_GT(g_sheetShadow[24], 0);
    savedRecord_ = g_mapInfoTable[kRoomMap];
    restoreRecord_ = true;
  }
  void TearDown() override {
    if (HasFailure() || std::getenv("KEEP_SCENE_FRAMES") != nullptr) {
      const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
      for (const auto& [label, pixels] : kept_)
        WriteFramePng("scene_picture." + test + "." + label + ".png", pixels.data());
    }
    if (restoreRecord_) g_mapInfoTable[kRoomMap] = savedRecord_;
    GameFixture::TearDown();
  }

  static void BuildRoom() {
    MapInfoRecord& r = g_mapInfoTable[kRoomMap];
    r.sizeX = 16;
    r.sizeY = 24;
    r.sizeZ = kRoomLevels;
    r.waterKind = 1;
    r.waterRow = 20;
    r.waterColourKind = 0;  // cyan, translucent
    r.topSolid = 0;
    for (int z = 0; z < kRoomLevels; ++z)
      for (int x = 0; x < 16; ++x)
        for (int y = x < 8 ? 15 : 23; y < 24; ++y)
          g_map.SetCellAt(x * 32 + 16, y * 16 + 8, z * 24 + 12, 0, 0);
  }

  void AddRoomFaces() {
    const int stone = PackColor(132, 124, 108), stoneFront = PackColor(92, 84, 74);
    const int sand = PackColor(150, 120, 70), sandFront = PackColor(110, 86, 50);
    for (int k = 0; k < kRoomLevels; ++k) {
      const int back = 24 * k + 24, front = 24 * k;
      Spawn(new RoomFace(0, static_cast<int>(kLedgeTop) - back, 256, static_cast<int>(kLedgeTop) - front,
                       stone, 128, kLedgeTop + 8, front + 12));
      Spawn(new RoomFace(256, static_cast<int>(kBasinFloor) - back, 512,
                       static_cast<int>(kBasinFloor) - front, sand, 384, kBasinFloor + 8, front + 12));
    }
    // The front faces come after every strip of water behind them.
    Spawn(new RoomFace(0, static_cast<int>(kLedgeTop), 256, 384, stoneFront, 128, 312, 0));
    Spawn(new RoomFace(256, static_cast<int>(kBasinFloor), 512, 384, sandFront, 384, 376, 0));
  }

  C_chara* AddActor(const Actor& a, int handle) {
    auto* c = Spawn(new C_chara);
    c->name = a.name;
    c->image = handle;
    c->x = a.x;
    c->y = a.Y();
    c->z = a.z;
    c->shadowSize = a.shadowSize;
    c->shadowKind = 1;
    return c;
  }

  Rendered Render(const SceneSetup& s, const std::string& label) {
    ResetSceneForTest();
    g_currentMap = kRoomMap;
    BuildRoom();
    g_flatMap = s.shadows ? 0 : 1;
    g_waterShown = s.water ? 1 : 0;
    SetWaterColours();
    AddRoomFaces();
    Rendered out;
    out.vizovHandle = g_sheetVizov[0];
    out.villagerHandle = g_sheetVillager[0];
    out.enemyHandle = g_sheetMobEnemy[120];
    AddActor(VizovActor(), out.vizovHandle);
    if (s.villager) AddActor(VillagerActor(s.villagerZ), out.villagerHandle);
    AddActor(EnemyActor(), out.enemyHandle);
    Spawn(new GaugeOverlay);

    HeadlessRecordDraws(true);
    EXPECT_TRUE(RunFrames(1));
    HeadlessClearLogs();
    EXPECT_TRUE(RunFrames(1));
    HeadlessRecordDraws(false);
    out.calls = HeadlessDrawLog();
    out.pixels = HeadlessPresentedFrame();
    kept_.emplace_back(label, out.pixels);
    return out;
  }

  std::vector<std::pair<std::string, Frame>> kept_;
  MapInfoRecord savedRecord_;
  bool restoreRecord_ = false;
};

// Index of the first draw call of a handle at a screen point, or -1.
int FindImageCall(const std::vector<RecordedCall>& calls, int handle, double sx, double sy) {
  for (size_t i = 0; i < calls.size(); ++i) {
    const RecordedCall& c = calls[i];
    if (c.op == "DrawImageRotatedScaled" && c.handle == handle && std::fabs(c.a - sx) < 0.5 &&
        std::fabs(c.b - sy) < 0.5)
      return static_cast<int>(i);
  }
  return -1;
}

TEST_F(ScenePictureTest, EverySheetsSpriteShowsAtItsScreenPoint) {
  const Rendered scene = Render({}, "scene");
  struct Case {
    Actor actor;
    Box box;
  };
  // The enemy wades in the water: only its top, above the water line at its
  // depth (row 320 - 120), keeps its own colours.
  const Actor enemy = EnemyActor();
  const Case cases[] = {
      {VizovActor(), VizovActor().Body()},
      {VillagerActor(96), VillagerActor(96).Body()},
      {enemy, {static_cast<int>(enemy.x) - 30, static_cast<int>(enemy.ScreenY() - enemy.bodyHalfH),
               static_cast<int>(enemy.x) + 30, static_cast<int>(kWaterSurface - enemy.z) - 8}},
  };
  for (const Case& c : cases) {
    const int own = CountFamily(scene.pixels, c.box, c.actor.family);
    EXPECT_GE(own, 100) << c.actor.name;
    for (Family other : {Family::Vizov, Family::Villager, Family::MobEnemy}) {
      if (other == c.actor.family) continue;
      EXPECT_LT(CountFamily(scene.pixels, c.box, other), own)
          << c.actor.name << "'s box shows more of " << FamilyName(other);
    }
  }
}

TEST_F(ScenePictureTest, EachCasterHasItsShadowUnderItsFeetDrawnBeforeIt) {
  const Rendered lit = Render({}, "scene");
  const Rendered flat = Render({.shadows = false}, "no_shadows");
  struct Case {
    Actor actor;
    int handle;
    double shadowRow;  // the surface under it, less 1, seen from the front
  };
  const Case cases[] = {
      {VizovActor(), lit.vizovHandle, kLedgeTop - 1 - 108},
      {VillagerActor(96), lit.villagerHandle, kLedgeTop - 1 - 96},
      // Wading: the shadow lies on the water surface, not on the basin floor.
      {EnemyActor(), lit.enemyHandle, kWaterSurface - 1 - 120},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.actor.name);
    const int shadow = FindImageCall(lit.calls, g_sheetShadow[static_cast<int>(c.actor.shadowSize)],
                                     c.actor.x, c.shadowRow);
    const int caster = FindImageCall(lit.calls, c.handle, c.actor.x, c.actor.ScreenY());
    ASSERT_GE(shadow, 0);
    ASSERT_GE(caster, 0);
    EXPECT_LT(shadow, caster);
    EXPECT_EQ(FindImageCall(flat.calls, g_sheetShadow[static_cast<int>(c.actor.shadowSize)],
                            c.actor.x, c.shadowRow),
              -1);
  }
  // On the ledge, the ground beside the feet darkens under the shadow (left of
  // the legs, inside the ellipse).
  for (const Actor& a : {VizovActor(), VillagerActor(96)}) {
    const int px = static_cast<int>(a.x - a.shadowSize * 0.6);
    const int py = static_cast<int>(kLedgeTop - 1 - a.z) + 1;
    const int withShadow = Brightness(PixelAt(lit.pixels, px, py));
    const int without = Brightness(PixelAt(flat.pixels, px, py));
    EXPECT_LT(withShadow * 100, without * 85) << a.name << " at (" << px << ", " << py << ")";
    EXPECT_GT(withShadow, 0) << a.name;
  }
}

TEST_F(ScenePictureTest, WaterTintsWhatLiesBelowItsSurfaceAndNothingOnTheLedge) {
  const Rendered wet = Render({}, "scene");
  const Rendered dry = Render({.water = false}, "no_water");
  const uint32_t strip = static_cast<uint32_t>(g_waterStrips.stripColour);

  // The sprites on the ledge stand above and in front of the water: not one of
  // their pixels changes.
  for (const Actor& a : {VizovActor(), VillagerActor(96)}) {
    const Box e = a.Extent();
    int changed = 0;
    for (int y = e.top; y < e.bottom; ++y)
      for (int x = e.left; x < e.right; ++x) changed += PixelAt(wet.pixels, x, y) != PixelAt(dry.pixels, x, y);
    EXPECT_EQ(changed, 0) << a.name;
  }

  // The enemy's picture above the water line at its depth keeps its colours;
  // below it, every pixel is the dry one seen through one translucent strip.
  const Actor enemy = EnemyActor();
  const Box e = enemy.Extent();
  const int waterLine = static_cast<int>(kWaterSurface - enemy.z);
  int above = 0, aboveChanged = 0;
  for (int y = e.top; y < waterLine - 10; ++y)
    for (int x = e.left; x < e.right; ++x) {
      if (FamilyOf(PixelAt(dry.pixels, x, y)) != Family::MobEnemy) continue;
      ++above;
      aboveChanged += PixelAt(wet.pixels, x, y) != PixelAt(dry.pixels, x, y);
    }
  EXPECT_GE(above, 100);
  EXPECT_EQ(aboveChanged, 0);

  int below = 0, notTinted = 0;
  for (int y = waterLine + 4; y < e.bottom; ++y)
    for (int x = e.left; x < e.right; ++x) {
      const uint32_t d = PixelAt(dry.pixels, x, y), w = PixelAt(wet.pixels, x, y);
      below += FamilyOf(d) == Family::MobEnemy;
      for (int shift : {16, 8, 0}) {
        const int expected = (Channel(strip, shift) * kWaterStripAlpha +
                              Channel(d, shift) * (255 - kWaterStripAlpha) + 127) / 255;
        if (std::abs(Channel(w, shift) - expected) > 2) {
          ++notTinted;
          break;
        }
      }
    }
  EXPECT_GE(below, 300);
  EXPECT_EQ(notTinted, 0);

  // The water body in front is one box in the surface colour, from the surface
  // down, drawn once: after every sprite and before the first overlay.
  int bodies = 0, bodyIndex = -1, lastSprite = -1, gauge = -1;
  for (size_t i = 0; i < wet.calls.size(); ++i) {
    const RecordedCall& c = wet.calls[i];
    if (c.op == "DrawRectangle" && c.e == g_waterStrips.surfaceColour) {
      ++bodies;
      bodyIndex = static_cast<int>(i);
      EXPECT_EQ(c.b, kWaterSurface);
    }
    if (c.op == "DrawImageRotatedScaled") lastSprite = static_cast<int>(i);
    if (c.op == "DrawRectangle" && c.e == PackColor(250, 250, 250)) gauge = static_cast<int>(i);
  }
  EXPECT_EQ(bodies, 1);
  EXPECT_GT(bodyIndex, lastSprite);
  EXPECT_LT(bodyIndex, gauge);
}

TEST_F(ScenePictureTest, TheNearerOfTwoOverlappingSpritesCoversTheOther) {
  struct Case {
    const char* what;
    double villagerZ;
    Family nearer, further;
  };
  const Case cases[] = {
      {"villager in front", 96, Family::Villager, Family::Vizov},
      {"villager behind", 118, Family::Vizov, Family::Villager},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Rendered scene =
        Render({.villagerZ = c.villagerZ}, c.villagerZ < 108 ? "villager_in_front" : "villager_behind");
    const Box both = Shrunk(Intersection(VizovActor().Body(), VillagerActor(c.villagerZ).Body()), 2);
    ASSERT_GT(both.right - both.left, 8);
    ASSERT_GT(both.bottom - both.top, 8);
    const int nearer = CountFamily(scene.pixels, both, c.nearer);
    const int further = CountFamily(scene.pixels, both, c.further);
    EXPECT_GE(nearer, 40);
    EXPECT_LE(further * 10, nearer);
  }
}

}  // namespace
