// The feedback objects: damage and recovery numbers (cap, centring, rise, fade,
// draw order, pause-menu lifetime), the found-item banner (texts, replacement,
// lifetime), the life gauge following its owner, the flash in transition mode
// and the three ways debris lands.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/equipment_table.h"
#include "core/helpers.h"
#include "core/item_tables.h"
#include "core/master_records.h"
#include "core/obj.h"
#include "core/scene.h"
#include "core/ui_messages.h"
#include "field/map.h"
#include "field/map_info.h"
#include "support/game_fixture.h"
#include "text_fixture.h"
#include "ui/popups.h"

namespace {

class PopupsTest : public TextTest {
 protected:
  void SetUp() override {
    TextTest::SetUp();
    // Enemy-large handles start at kEnemyLargeBase, so a gauge frame draw can be recognised by its
    // cell.
    for (int i = 0; i < 170; ++i) g_sheetEnemyLarge[i] = kEnemyLargeBase + i;
    ResetSceneForTest();
    // Each test starts popup draw order at 1000 and with no newest banner, because constructors
    // read and change both globals.
    g_popupDrawOrder = 1000;
    g_newestItemBanner = -1;
  }
  void TearDown() override {
    ResetSceneForTest();
    TextTest::TearDown();
  }
  template <class T>
  T* Spawn(T* object) {
    // Pushing to the front keeps the newest object first in the live list, as SceneUpdate and
    // SceneDraw see it.
    g_liveObjectList.push_front(object);
    return object;
  }
  static constexpr int kEnemyLargeBase = 35000;
};

// Handle of one cell of the small sheet. Damage digits start at cell 96 and recovery digits at
// cell 80.
int Small(int cell) { return kSmallHandleBase + cell; }

std::vector<RecordedCall> DrawsOf(int handle) {
  std::vector<RecordedCall> out;
  for (const RecordedCall& c : HeadlessDrawLog())
    if (c.op == "DrawImageRotatedScaled" && c.handle == handle) out.push_back(c);
  return out;
}

void Updates(C_obj& o, int n) {
  for (int i = 0; i < n; ++i) o.Update();
}

// --- Damage and recovery numbers ------------------------------------------------

struct NumberCase {
  int value;
  int wantValue, wantDigits;
  double wantOffset;
};

TEST_F(PopupsTest, NumberIsCappedAt9999AndCentredOnItsPosition) {
  // digitCount counts the shown digits. digitOffset is (digits - 1) x 7.5, half the span of
  // 15-pixel digit steps: 4 digits give 22.5, 2 give 7.5.
  const NumberCase cases[] = {
      {12345, 9999, 4, 22.5}, {7, 7, 1, 0}, {10, 10, 2, 7.5}, {999, 999, 3, 15}, {1000, 1000, 4, 22.5},
  };
  for (const NumberCase& c : cases) {
    SCOPED_TRACE(c.value);
    C_heelDamage popup(100, 200, 0, PopupDamage, c.value);
    EXPECT_EQ(popup.value, c.wantValue);
    EXPECT_EQ(popup.digitCount, c.wantDigits);
    EXPECT_DOUBLE_EQ(popup.digitOffset, c.wantOffset);
  }

  // 12345 shows four nines of the damage digits, starting half its width left of x.
  g_cameraX = 10;
  C_heelDamage damage(100, 200, 0, PopupDamage, 12345);
  HeadlessClearLogs();
  damage.Draw();
  // The damage label is enemy-small cell 12; the MP recovery label is cell 13, and the HP recovery
  // label is cell 11.
  EXPECT_EQ(DrawsOf(kEnemySmallHandleBase + 12).size(), 1u);  // the label
  const std::vector<RecordedCall> nines = DrawsOf(Small(96 + 9));
  ASSERT_EQ(nines.size(), 4u);
  std::vector<double> xs;
  for (const RecordedCall& c : nines) xs.push_back(c.a);
  std::sort(xs.begin(), xs.end());
  EXPECT_EQ(xs, (std::vector<double>{67.5, 82.5, 97.5, 112.5}));
  EXPECT_DOUBLE_EQ(nines[0].b, 199);

  // A recovery number uses the recovery digits and label.
  C_heelDamage heal(100, 200, 0, PopupMpRecovery, 7);
  HeadlessClearLogs();
  heal.Draw();
  EXPECT_EQ(DrawsOf(kEnemySmallHandleBase + 13).size(), 1u);
  const std::vector<RecordedCall> seven = DrawsOf(Small(80 + 7));
  ASSERT_EQ(seven.size(), 1u);
  // A single digit has offset 0, so it sits at 100 - 10 = 90.
  EXPECT_DOUBLE_EQ(seven[0].a, 90);
}

TEST_F(PopupsTest, PopupsMadeInOneFrameAreDrawnNewestOnTop) {
  // Each labelled popup takes g_popupDrawOrder as its depth key and lowers it by one: 1000, 999,
  // 998, leaving 997.
  C_heelDamage* first = Spawn(new C_heelDamage(10, 100, 0, PopupDamage, 1));
  C_heelDamage* second = Spawn(new C_heelDamage(20, 100, 0, PopupDamage, 2));
  C_heelDamage* third = Spawn(new C_heelDamage(30, 100, 0, PopupHpRecovery, 3));
  EXPECT_EQ(first->depthKey, 1000);
  EXPECT_EQ(second->depthKey, 999);
  EXPECT_EQ(third->depthKey, 998);
  EXPECT_EQ(g_popupDrawOrder, 997);
  // A kind without a label keeps the fixed key 200 and takes no draw order.
  C_heelDamage unlabelled(0, 0, 0, 0, 5);
  EXPECT_EQ(unlabelled.depthKey, 200);
  EXPECT_EQ(g_popupDrawOrder, 997);

  HeadlessClearLogs();
  // The labels come out in creation order (x 10, 20, 30), so a lower key is drawn later, over the
  // older popups.
  SceneDraw();
  std::vector<double> labelXs;
  for (const RecordedCall& c : HeadlessDrawLog())
    if (c.op == "DrawImageRotatedScaled" &&
        (c.handle == kEnemySmallHandleBase + 12 || c.handle == kEnemySmallHandleBase + 11))
      labelXs.push_back(c.a);
  EXPECT_EQ(labelXs, (std::vector<double>{10, 20, 30}));
}

struct LifetimeCase {
  int kind;
  int endsOnUpdate;
};

TEST_F(PopupsTest, NumbersRiseThirtyNinePixelsThenFadeOrVanish) {
  // Recovery fades by 8 from its 90th update: 255 - 8 x 32 < 1 on update 121.
  const LifetimeCase cases[] = {{PopupHpRecovery, 121}, {PopupMpRecovery, 121}, {PopupDamage, 90}};
  for (const LifetimeCase& c : cases) {
    SCOPED_TRACE(c.kind);
    C_heelDamage popup(0, 300, 0, c.kind, 5);
    // By its 12th update the number has risen its full 39 pixels, and 30 more updates leave it
    // there.
    Updates(popup, 12);
    EXPECT_DOUBLE_EQ(popup.y, 300 - 39);
    Updates(popup, 30);
    EXPECT_DOUBLE_EQ(popup.y, 300 - 39);
    // 42 updates have already run; this stops one update short of the case's end, so the next
    // Update must be the one that ends it.
    Updates(popup, c.endsOnUpdate - 1 - 42);
    EXPECT_EQ(popup.lifeState, 1);
    popup.Update();
    EXPECT_EQ(popup.lifeState, 2);
  }
  C_heelDamage fading(0, 300, 0, PopupHpRecovery, 5);
  Updates(fading, 90);
  EXPECT_EQ(fading.alpha, 247);
}

TEST_F(PopupsTest, NumberMadeInThePauseMenuGoesWhenTheMenuCloses) {
  // A popup built in the pause menu is enabled in that mode. Once play resumes, it ends on its
  // next update, while one built during play lives on.
  g_updateMode = ModePauseMenu;
  C_heelDamage fromMenu(0, 0, 0, PopupHpRecovery, 30);
  EXPECT_EQ(fromMenu.modeEnabled[ModePauseMenu], 1);
  fromMenu.Update();
  EXPECT_EQ(fromMenu.lifeState, 1);
  g_updateMode = ModePlay;
  C_heelDamage inPlay(0, 0, 0, PopupHpRecovery, 30);
  fromMenu.Update();
  inPlay.Update();
  EXPECT_EQ(fromMenu.lifeState, 2);
  EXPECT_EQ(inPlay.lifeState, 1);
}

// --- Found-item banner ------------------------------------------------------------

class BannerTest : public PopupsTest {
 protected:
  void SetUp() override {
    PopupsTest::SetUp();
    // The item, equipment and message tables must be built before a banner can look up its names.
    BuildItemTable();
    BuildEquipmentTable();
    BuildMessageTable();
  }
  void TearDown() override {
    // Restores language 0, since the banner cases switch to 1.
    g_language = 0;
    PopupsTest::TearDown();
  }
  // The first chest holding that kind of thing.
  static int ChestOfKind(int kind) {
    // Searches chests 1 to 99 and returns -1 when no chest holds that kind. Kind 0 is an item and
    // kind 1 equipment.
    for (int chest = 1; chest <= 99; ++chest)
      if (ChestContents(chest).kind == kind) return chest;
    return -1;
  }
};

TEST_F(BannerTest, BannerNamesTheChestContentsInTheCurrentLanguage) {
  const int itemChest = ChestOfKind(0);
  const int equipChest = ChestOfKind(1);
  ASSERT_GT(itemChest, 0);
  ASSERT_GT(equipChest, 0);
  const ItemRecord item = g_itemTable[ChestContents(itemChest).index];
  const EquipRecord equip = g_equipTable[ChestContents(equipChest).index];
  struct Case {
    int language, chest;
    std::string want;
  } cases[] = {
      {0, itemChest, "アイテムゲット！　" + item.nameJp},
      {0, equipChest, "そうびゲット！　" + equip.nameJp},
      {1, itemChest, "ＧｅｔＩｔｅｍ！　" + item.nameEn},
      {1, equipChest, "ＧｅｔＥｑｕｉｐ！　" + equip.nameEn},
      {0, 0, "アイテムゲット！　" + g_itemTable[0].nameJp},  // number 0: item 0
      {0, 100, "何もないぞ。"},
      {0, -1, "何もないぞ。"},
      {1, 100, "Ｎｏｔｈｉｎｇ"},
  };
  // Chest 0 still names item 0, while 100 and -1 give the nothing message. Every case, even those,
  // records its number as the newest banner.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chest);
    g_language = c.language;
    C_getItemView banner(c.chest);
    EXPECT_EQ(banner.bannerText, c.want);
    EXPECT_EQ(g_newestItemBanner, c.chest);
  }
}

TEST_F(BannerTest, SecondBannerReplacesTheFirstAtOnceAndABannerLasts180Updates) {
  // Building the second banner makes chest 6 the newest, so the first banner's next update sees it
  // is no longer newest and ends at once.
  C_getItemView first(5);
  C_getItemView second(6);
  first.Update();
  second.Update();
  EXPECT_EQ(first.lifeState, 2);
  EXPECT_EQ(second.lifeState, 1);
  // With the update above, 179 updates leave the banner alive; the 180th ends it.
  Updates(second, 178);
  EXPECT_EQ(second.lifeState, 1);
  second.Update();
  EXPECT_EQ(second.lifeState, 2);

  HeadlessClearLogs();
  second.Draw();
  // The banner frame is wide-sheet cell 1, centred at 256, 368.
  const std::vector<RecordedCall> frame = DrawsOf(kWideHandleBase + 1);
  ASSERT_EQ(frame.size(), 1u);
  EXPECT_DOUBLE_EQ(frame[0].a, 256);
  EXPECT_DOUBLE_EQ(frame[0].b, 368);
  // Banners use depth key 2000 + 500 = 2500 and the object name "getItemView".
  EXPECT_EQ(first.depthKey, 2500);
  EXPECT_EQ(first.name, "getItemView");
}

// --- Life gauge -------------------------------------------------------------------

struct FakePlayer : C_chara {
  // The life value the gauge watches; the gauge copies it as its starting shownLife.
  int fieldLife = 128;
};

TEST_F(PopupsTest, GaugeShrinksOnePixelAFrameTowardTheOwnersLife) {
  FakePlayer* player = Spawn(new FakePlayer);
  C_life* gauge = Spawn(new C_life(player, &player->fieldLife));
  EXPECT_EQ(gauge->shownLife, 128);
  EXPECT_EQ(gauge->modeEnabled[ModeEvent], 1);
  // A 20-point drop is followed one point per update, so shownLife reaches 108 after 20 updates
  // and then stops.
  player->fieldLife = 108;
  for (int frame = 1; frame <= 20; ++frame) {
    gauge->Update();
    ASSERT_EQ(gauge->shownLife, 128 - frame);
  }
  Updates(*gauge, 5);
  EXPECT_EQ(gauge->shownLife, 108);
  // The gauge also follows a rise, reaching 110 within five updates and stopping there.
  player->fieldLife = 110;
  Updates(*gauge, 5);
  EXPECT_EQ(gauge->shownLife, 110);

  HeadlessClearLogs();
  gauge->Draw();
  bool bar = false;
  for (const RecordedCall& c : HeadlessDrawLog())
    if (c.op == "DrawRectangle" && c.a == 24 && c.b == 15 && c.c == 24 + 110 && c.d == 32 && c.f == 1)
      bar = true;
  EXPECT_TRUE(bar);
  // The gauge frame is drawn once as enemy-large cell 10.
  EXPECT_EQ(DrawsOf(kEnemyLargeBase + 10).size(), 1u);
}

TEST_F(PopupsTest, GaugeEndsWithItsOwnerAndWithoutOneDoesNothing) {
  FakePlayer* player = Spawn(new FakePlayer);
  C_life* gauge = Spawn(new C_life(player, &player->fieldLife));
  // An owner marked ended (lifeState 2) ends the gauge on the gauge's next update.
  player->lifeState = 2;
  gauge->Update();
  EXPECT_EQ(gauge->lifeState, 2);

  // The owner deleted outright: the checked link answers "gone".
  FakePlayer* other = new FakePlayer;
  C_life* orphan = Spawn(new C_life(other, &other->fieldLife));
  delete other;
  orphan->Update();
  EXPECT_EQ(orphan->lifeState, 2);

  // With no owner and no life pointer, an update keeps the gauge alive at its default 128, and it
  // draws nothing.
  C_life unowned(nullptr, nullptr);
  unowned.Update();
  EXPECT_EQ(unowned.lifeState, 1);
  EXPECT_EQ(unowned.shownLife, 128);
  HeadlessClearLogs();
  unowned.Draw();
  EXPECT_TRUE(HeadlessDrawLog().empty());
}

// --- Flash ------------------------------------------------------------------------

TEST_F(PopupsTest, OnlyKindTwoFlashesWhileATransitionFreezesTheGame) {
  C_frashEfect* white = Spawn(new C_frashEfect(1));
  C_frashEfect* transition = Spawn(new C_frashEfect(2));
  C_frashEfect* red = Spawn(new C_frashEfect(3));
  g_updateMode = ModeTransition;
  // In transition mode only kind 2 runs, and three updates end it. Kinds 1 and 3 are frozen with
  // frameCounter 0.
  for (int pass = 0; pass < 3; ++pass) SceneUpdate();
  EXPECT_EQ(transition->lifeState, 2);
  EXPECT_EQ(white->frameCounter, 0);
  EXPECT_EQ(red->frameCounter, 0);

  g_updateMode = ModePlay;
  // In play, the white flash lives through two updates and ends on the third, as does the red one.
  SceneUpdate();
  SceneUpdate();
  EXPECT_EQ(white->lifeState, 1);
  SceneUpdate();
  EXPECT_EQ(white->lifeState, 2);
  EXPECT_EQ(red->lifeState, 2);

  HeadlessClearLogs();
  red->Draw();
  ASSERT_EQ(HeadlessDrawLog().size(), 1u);
  const RecordedCall& box = HeadlessDrawLog()[0];
  EXPECT_EQ(box.op, "DrawRectangle");
  // The red flash is one rectangle from -1, -1 to 513, 385 in pure red.
  EXPECT_EQ((std::vector<double>{box.a, box.b, box.c, box.d}), (std::vector<double>{-1, -1, 513, 385}));
  EXPECT_EQ(box.e, PackColor(255, 0, 0));
  EXPECT_EQ(white->colour, PackColor(255, 255, 255));
}

// --- Debris -----------------------------------------------------------------------

struct DirectionCase {
  int direction;
  double wantDirX, wantSpeedZ;
};

TEST_F(PopupsTest, DebrisFliesOutByItsDirection) {
  // Every random draw forced to its maximum: x speeds 3 + 3, depth 4 + 4 or -2 - 2.
  const DirectionCase cases[] = {
      {0, 1.0, 8}, {1, 6, 8}, {2, 6, 0}, {3, 6, -4}, {4, 1.0, -4}, {5, -6, -4}, {6, -6, 0}, {7, -6, 8},
  };
  for (const DirectionCase& c : cases) {
    SCOPED_TRACE(c.direction);
    // Eight forced results of 40 cover every random draw the constructor can make.
    ForceRandomResults(std::vector<int>(8, 40));  // clamped to each draw's maximum
    HahenArgs args;
    args.direction = c.direction;
    args.landingMode = HahenFallsOffScreen;
    C_hahen piece(args);
    // The upward speed -7 and gravity 1.1 do not depend on the direction.
    EXPECT_DOUBLE_EQ(piece.speedY, -7);
    EXPECT_DOUBLE_EQ(piece.gravity, 1.1);
    EXPECT_DOUBLE_EQ(piece.dirX, c.wantDirX);
    EXPECT_DOUBLE_EQ(piece.speedZ, c.wantSpeedZ);
    piece.Update();
    // One update turns directions 0 to 3 by 5 degrees and 4 to 7 by -5.
    EXPECT_DOUBLE_EQ(piece.angle, c.direction <= 3 ? 5 : -5);
  }
  // An empty list clears the forced results before the next test.
  ForceRandomResults({});
}

// A map of 16 x 24 x 2 cells with a floor at row 20 under columns 0..7 only;
// columns 8..15 are a hole to the bottom of the map.
class DebrisLandingTest : public PopupsTest {
 protected:
  static constexpr int kMap = 411;
  static constexpr int kFloorRow = 20;
  void SetUp() override {
    PopupsTest::SetUp();
    // Map 411's record and its cells are saved here and put back in TearDown, so the test map does
    // not leak into other tests.
    savedRecord_ = g_mapInfoTable[kMap];
    savedMap_ = g_currentMap;
    g_currentMap = kMap;
    MapInfoRecord& r = g_mapInfoTable[kMap];
    r.sizeX = 16;
    r.sizeY = 24;
    r.sizeZ = 2;
    r.topSolid = 0;
    for (int level = 0; level < 2; ++level)
      for (int row = 0; row < 24; ++row)
        for (int column = 0; column < 16; ++column) {
          MapCell& cell = Cell(column, row, level);
          saved_.push_back(cell);
          const bool floor = row == kFloorRow && column < 8;
          cell = floor ? MapCell{1, 0} : MapCell{-1, -1};
        }
  }
  void TearDown() override {
    size_t i = 0;
    for (int level = 0; level < 2; ++level)
      for (int row = 0; row < 24; ++row)
        for (int column = 0; column < 16; ++column) Cell(column, row, level) = saved_[i++];
    g_mapInfoTable[kMap] = savedRecord_;
    g_currentMap = savedMap_;
    PopupsTest::TearDown();
  }
  static MapCell& Cell(int column, int row, int level) {
    // Cells are stored column-first within a row, rows within a level, using the full grid sizes
    // rather than the 16 x 24 test map.
    return g_map.grid[column + kGridColumns * row + kGridColumns * kGridRows * level];
  }
  // Updates until the fragment ends; the number of updates, or -1 after 1000.
  static int UpdatesToEnd(C_hahen& piece) {
    // Returns the number of the update that ended the fragment.
    for (int n = 1; n <= 1000; ++n) {
      piece.Update();
      if (piece.lifeState == 2) return n;
    }
    return -1;
  }

  MapInfoRecord savedRecord_;
  int savedMap_ = 0;
  std::vector<MapCell> saved_;
};

TEST_F(DebrisLandingTest, EachLandingModeEndsTheFragmentWhereItShould) {
  // A fixed seed keeps the fragments' random speeds the same on every run.
  SeedRandom(7);
  HahenArgs args;
  args.z = 12;
  args.direction = 2;

  // Mode 0 over the floor: lands on it while falling, with a drop shadow.
  args.x = 40;
  // Starts 40 pixels above the top of floor row 20 (20 x 16 = 320).
  args.y = kFloorRow * 16 - 40;
  args.landingMode = HahenLandsOnMap;
  C_hahen onFloor(args);
  // Zero sideways and depth speed keep the piece over the same column, so only the fall decides
  // where it lands.
  onFloor.dirX = 0;  // fall straight down
  onFloor.speedZ = 0;
  EXPECT_EQ(onFloor.castsShadow, 1);
  // Mode 0 casts a drop shadow of size 14.
  EXPECT_DOUBLE_EQ(onFloor.shadowSize, 14);
  ASSERT_GT(UpdatesToEnd(onFloor), 0);
  // It must land while falling, between y 300 and 352, around the floor's top at 320.
  EXPECT_GE(onFloor.speedY, 0);
  EXPECT_GT(onFloor.y, kFloorRow * 16 - 20);
  EXPECT_LT(onFloor.y, kFloorRow * 16 + 32);

  // Mode 0 over the hole: no ground ever; it ends once below the screen.
  args.x = 12 * 32;
  C_hahen overHole(args);
  overHole.dirX = 0;
  overHole.speedZ = 0;
  ASSERT_GT(UpdatesToEnd(overHole), 0);
  EXPECT_GT(overHole.y - overHole.z, 512);
  // It ends on the first update that takes y - z past 512; the position one step earlier was not
  // yet past it.
  EXPECT_LE(overHole.y - overHole.z - overHole.speedY + overHole.gravity, 512 + 1e-9);

  // Mode 1 ends as soon as y passes the floor line, without a shadow.
  args.x = 40;
  args.y = 100;
  args.landingMode = HahenLandsAtFloorLine;
  args.floorLine = 150;
  C_hahen atLine(args);
  EXPECT_EQ(atLine.castsShadow, 0);
  ASSERT_GT(UpdatesToEnd(atLine), 0);
  EXPECT_GT(atLine.y, 150);
  // Mode 1 ends on the update that carries y past floorLine 150; the step before had not crossed
  // it.
  EXPECT_LE(atLine.y - (atLine.speedY - atLine.gravity), 150);

  // Mode 2 ends once its screen y passes 512, whatever the map holds.
  args.landingMode = HahenFallsOffScreen;
  // A fixed key of 1001 becomes the depth key, and keepDepthKeys is set so that key stays.
  args.fixedKey = 1001;
  g_cameraY = 50;
  C_hahen offScreen(args);
  EXPECT_EQ(offScreen.depthKey, 1001);
  EXPECT_EQ(offScreen.keepDepthKeys, 1);
  ASSERT_GT(UpdatesToEnd(offScreen), 0);
  // The screen y test subtracts cameraY, so with camera 50 the piece must reach y - z > 562.
  EXPECT_GT(offScreen.y - offScreen.z - g_cameraY, 512);
  EXPECT_LE(offScreen.y - (offScreen.speedY - offScreen.gravity) - offScreen.z - g_cameraY, 512);
  // Restores the camera so later tests draw from 0.
  g_cameraY = 0;
}

}  // namespace
