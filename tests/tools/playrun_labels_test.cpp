// What the screen tells about where the player is: the labels field of the
// state log reads the map's number and the exits' destinations off the floor
// (or off the signs hanging where the floor cannot show them) and the number
// over each villager figure; the figures show one number in every cell.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "actors/murabito.h"
#include "actors/murabito_types.h"
#include "core/obj.h"
#include "enemies/enemy_stats.h"
#include "field/room_fixture.h"
#include "support/sample_run_fixture.h"
#include "tools/gen_field_art.h"
#include "tools/playrun.h"
#include "tools/playrun/floor_labels.h"
#include "tools/playrun/screen_sight.h"

namespace {

using SheetCellSet = std::set<std::pair<Sheet, int>>;

// Every cell a villager type is drawn with, on whatever sheet: its standing
// cells, its walk and its own animation.
SheetCellSet VillagerCells(const VillagerTypeRow& row) {
  SheetCellSet cells;
  const int b = row.base;
  const auto villager = [&](int cell) { cells.insert({Sheet::Villager, cell}); };
  switch (row.kind) {
    case SpriteWalk3: for (int k = 0; k < 12; ++k) villager(b + k); break;
    case SpriteWalk2: for (int k = 0; k < 8; ++k) villager(b + k); break;
    case SpriteLoop2: villager(b), villager(b + 1); break;
    case SpriteStill: villager(b); break;
    default:
      for (int image : row.images)
        if (image >= 0) cells.insert({row.sheet, image});
      break;
  }
  if (const VillagerAnimationRow* a = VillagerAnimationFor(row.type); a != nullptr) {
    if (a->frames[0] >= 0) {
      for (int cell : a->frames) cells.insert({a->sheet, cell});
    } else {
      for (int c = a->first; c <= a->last; ++c) cells.insert({a->sheet, c});
    }
    if (a->splitProgress > 0)
      for (int c = a->laterFirst; c <= a->laterLast; ++c) cells.insert({a->sheet, c});
  }
  return cells;
}

// The cell the dialogue names a type's figure by: its first standing cell.
std::pair<Sheet, int> NamedCell(const VillagerTypeRow& row) {
  return row.kind == SpriteCustom ? std::pair{row.sheet, row.images[0]} : std::pair{Sheet::Villager, row.base};
}

// Cells of villager figures that an enemy is drawn with too (in battle or as
// its walking symbol on the field) or a gimmick: they carry no number.
const SheetCellSet kSharedCells = {
    {Sheet::MobEnemy2, 47}, {Sheet::MobEnemy2, 273}, {Sheet::MobEnemy2, 366}, {Sheet::MobEnemy2, 562}};
// The types drawn with no number at all: the save point, and the people
// whose figure is an enemy's (Oda in battle; walking symbols).
const std::set<int> kUnnumberedTypes = {0, 77, 91, 92, 113, 116};
// The party's figures (the scenes' stand-ins for its members) carry none,
// but for VODEZ waiting in the prison's hall (type 102), whom the story
// sends the party to: his cells there are no pose of the party's.
bool PartySheet(Sheet s) { return s == Sheet::Onna || s == Sheet::Mazin || s == Sheet::Panya; }
constexpr int kWaitingVodez = 102;

TEST(FigureLabels, AVillagerShowsOneNumberInEveryCellItIsDrawnWith) {
  for (const auto& [sheet, cell] : kSharedCells)
    EXPECT_EQ(FigureLabel(sheet, cell), -1) << "cell " << cell << " is an enemy's";
  int checked = 0, otherSheets = 0;
  for (const VillagerTypeRow& row : VillagerTypeRows()) {
    SCOPED_TRACE("type " + std::to_string(row.type));
    const SheetCellSet cells = VillagerCells(row);
    if (cells.empty()) continue;
    std::set<int> labels;
    for (const auto& [sheet, cell] : cells)
      if (!kSharedCells.count({sheet, cell})) labels.insert(FigureLabel(sheet, cell));
    if (row.hidden) {
      EXPECT_EQ(labels, std::set<int>{-1}) << "the hidden villager gives itself away";
      continue;
    }
    if ((PartySheet(NamedCell(row).first) && row.type != kWaitingVodez) || kUnnumberedTypes.count(row.type)) {
      EXPECT_EQ(labels, std::set<int>{-1}) << "shows a number of no villager";
      continue;
    }
    ASSERT_EQ(labels.size(), 1u) << "changes its number as it moves";
    const int number = *labels.begin();
    // The number is what its first standing cell shows, the cell the
    // dialogue's "figure N" is read from, and a cell of that run.
    EXPECT_EQ(FigureLabel(NamedCell(row).first, NamedCell(row).second), number);
    EXPECT_GE(number, 0);
    const Sheet sheet = NamedCell(row).first;
    EXPECT_EQ(cells.count({sheet, number}), 1u) << "shows " << number;
    ++checked;
    if (sheet != Sheet::Villager) ++otherSheets;
  }
  EXPECT_GT(checked, 100);
  EXPECT_GE(otherSheets, 7) << "the figures of the other sheets";
  EXPECT_EQ(FigureLabel(Sheet::Villager, 85), 84);
  EXPECT_EQ(FigureLabel(Sheet::Villager, 497), 496);
  EXPECT_EQ(FigureLabel(Sheet::MobEnemy2, 271), 270) << "the collection grader's step";
  EXPECT_EQ(FigureLabel(Sheet::Onna, 1), -1) << "the party's sheets carry none";
  EXPECT_EQ(FigureLabel(Sheet::Panya, 7), -1) << "the party's sheets carry none";
  EXPECT_EQ(FigureLabel(Sheet::Panya, 264), 263) << "VODEZ waiting in the prison";
}

// No enemy's own cell (the one it stands in when a battle starts) carries a
// villager's number.
TEST(FigureLabels, NoEnemyWearsAVillagersNumber) {
  for (const EnemyStatsRow& row : EnemyStatsRows())
    EXPECT_EQ(FigureLabel(row.sheet, row.cell), -1) << row.nameEn;
}

// What the screen shows, in a small room of a floor (row 10) over 4 columns
// and 8 levels: a plate on the floor at column 1, level 5, and a figure 60
// pixels tall standing on it. A wall drawn in front of them (a nearer level)
// hides what its picture reaches: both behind a tall wall, the plate alone
// behind a low one (the figure's middle shows over it); a wall beside or
// behind them, or a block the field does not draw, hides nothing, and off the
// screen nothing shows.
class PlayrunScreenSight : public RoomTest {
 protected:
  static constexpr int kFloorRow = 10, kBlock = 310, kUndrawn = 6;

  void SetUp() override {
    RoomTest::SetUp();
    Shape(kRoomMap, "sight", 4, 12, 8);
    g_revealMode = 0;
    Build({});
  }

  struct WallCell {
    int x, y, z, block;
  };
  static void Build(const std::vector<WallCell>& wall) {
    for (int z = 0; z < 8; ++z)
      for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 4; ++x) g_map.StoreCell(x, y, z, {y == kFloorRow ? kBlock : -1, y == kFloorRow ? 0 : -1});
    for (const WallCell& c : wall) g_map.StoreCell(c.x, c.y, c.z, {c.block, 0});
  }
  // A wall of rows `top` to the floor at column x, level z.
  static std::vector<WallCell> Wall(int x, int z, int top, int block = kBlock) {
    std::vector<WallCell> cells;
    for (int y = top; y < kFloorRow; ++y) cells.push_back({x, y, z, block});
    return cells;
  }
};

TEST_F(PlayrunScreenSight, AWallDrawnInFrontHidesWhatStandsBehindIt) {
  C_obj figure;
  figure.x = 48, figure.halfY = 30, figure.y = kFloorRow * 16 - figure.halfY, figure.z = 5 * 24 + 12;
  const struct {
    const char* what;
    std::vector<WallCell> wall;
    bool plate, figure;
  } cases[] = {
      {"no wall", {}, true, true},
      {"a low wall two levels in front", Wall(1, 3, 7), false, true},
      {"a tall wall two levels in front", Wall(1, 3, 2), false, false},
      {"the tall wall in the next column", Wall(2, 3, 2), true, true},
      {"the tall wall behind", Wall(1, 7, 2), true, true},
      {"a tall wall the field does not draw", Wall(1, 3, 2, kUndrawn), true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Build(c.wall);
    g_cameraX = -100, g_cameraY = -100, g_cameraZ = 0;
    const PictureArea plate = TopFaceOf(1, kFloorRow, 5);
    ASSERT_TRUE(OnScreen(plate));
    EXPECT_EQ(!CoveredByBlocks(plate), c.plate);
    EXPECT_EQ(ThingShown(figure), c.figure);
    g_cameraX = 200;  // the camera far to the right: both off the screen
    EXPECT_FALSE(OnScreen(plate));
    EXPECT_FALSE(ThingShown(figure));
  }
}

class PlayrunLabels : public SampleRunTest {
 protected:
  // The labels field of every frame of a run from the start.
  std::vector<nlohmann::json> Run(const std::string& start, int frames,
                                  std::function<void(int)> afterFrame = nullptr) {
    const std::filesystem::path log = scratch_ / "labels.jsonl";
    PlayrunOptions options;
    options.dataDir = sample_.string();
    options.start = start;
    options.frames = frames;
    options.stateFile = log.string();
    options.afterFrame = std::move(afterFrame);
    std::string message;
    EXPECT_EQ(RunPlayrun(options, &message), PlayrunFramesRan) << message;
    std::vector<nlohmann::json> labels;
    std::ifstream in(log);
    for (std::string line; std::getline(in, line);) labels.push_back(nlohmann::json::parse(line)["labels"]);
    return labels;
  }

  static std::set<int> Numbers(const nlohmann::json& labels, const char* kind) {
    std::set<int> out;
    for (const auto& l : labels[kind]) out.insert(l["number"].get<int>());
    return out;
  }
};

struct ArrivalCase {
  const char* start;
  int map;
  std::vector<int> exits;  // destinations whose labels the arriving player sees
};

// Where the player comes onto a map it sees the map's number and, by the way
// it came in, where that way leads back: a village's side exit, a side-view
// map (the labels hang over the head), a doorway on the near side whose mat
// the wall in front hides, a narrow room with ways out at both ends.
TEST_F(PlayrunLabels, AnArrivingPlayerSeesTheMapAndWhereItsExitsLead) {
  const ArrivalCase cases[] = {
      {"map:1", 1, {7, 2}},
      {"map:372", 372, {371}},
      {"map:224", 224, {219}},
      {"map:43", 43, {42, 44}},
  };
  for (const ArrivalCase& c : cases) {
    SCOPED_TRACE(c.start);
    const auto lines = Run(c.start, 30);
    ASSERT_FALSE(lines.empty());
    const nlohmann::json& labels = lines.back();
    ASSERT_TRUE(labels.is_object());
    EXPECT_EQ(Numbers(labels, "map"), std::set<int>{c.map});
    EXPECT_EQ(Numbers(labels, "exits"), std::set<int>(c.exits.begin(), c.exits.end()));
    for (const auto& l : labels["exits"]) {
      const int x = l["screen"][0], y = l["screen"][1];
      EXPECT_TRUE(x > 0 && x < 512 && y > 0 && y < 384) << l.dump();
      // The way to take: the EXIT mat beside the digits.
      ASSERT_TRUE(l.contains("mat")) << l.dump();
      EXPECT_LE(std::abs(l["mat"][0].get<int>() - l["tile"][0].get<int>()), 4 + l["cells"].get<int>()) << l.dump();
      EXPECT_LE(std::abs(l["mat"][1].get<int>() - l["tile"][1].get<int>()), 4) << l.dump();
    }
  }
}

struct OwnMatCase {
  const char* what;
  const char* start;
  int number, matX, matZ;  // the label, and its mat as the field reports it
};

// An exit label's mat is the EXIT mat of its own exit, on its own floor: on
// map 94 the plate reading 95 lies in front of its doorway's mat, 38 rows
// under the landing whose mat lies under the opening to 93; on map 155 the sign
// reading 156 hangs over its hole's mat, and 23 rows below it lies the doorway
// to 159; on map 380 the plate reading 381 has the mats under its opening in
// its columns a level nearer, and as near beside its end the ring of the hole
// back to 379. Every mat the field reports lies on the row of its label's
// plate, or under its sign.
TEST_F(PlayrunLabels, AnExitsMatIsItsOwnExitsOnItsOwnFloor) {
  const OwnMatCase cases[] = {{"a plate", "map:94:9:46:19", 95, 12, 20},
                              {"a sign", "map:155:12:60:10", 156, 13, 10},
                              {"two ways' mats meeting", "map:380:12:12:9:760", 381, 11, 7}};
  for (const OwnMatCase& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> offFloor;
    const auto lines = Run(c.start, 40, [&](int) {
      const std::optional<LabelsInView> now = LabelsInViewNow();
      if (!now) return;
      for (const FloorLabel& l : now->exits) {
        const bool sign = g_map.grid[GridIndex(l.tileX - 1, l.row, l.tileZ - 1)].variant == 1;
        bool onFloor = false;
        for (int y = l.row; y <= l.row + (sign ? 8 : 0); ++y)
          onFloor = onFloor || g_map.grid[GridIndex(l.matX - 1, y, l.matZ - 1)].blockId == kExitMatBlock;
        if (!onFloor) offFloor.push_back(std::to_string(l.number) + " at " + std::to_string(l.matX) + ", " +
                                         std::to_string(l.matZ));
      }
    });
    EXPECT_TRUE(offFloor.empty()) << offFloor.front();
    ASSERT_FALSE(lines.empty());
    bool seen = false;
    for (const auto& l : lines.back()["exits"]) {
      if (l["number"] != c.number) continue;
      seen = true;
      EXPECT_EQ(l["mat"], nlohmann::json::array({c.matX, c.matZ})) << l.dump();
    }
    EXPECT_TRUE(seen) << lines.back().dump();
  }
}

struct WalkerCase {
  const char* start;
  int type, number, frames;
};

// A villager steps through its cells and the number over it stays: map 4's
// walker (type 4, figure 60) on the villager sheet; the collection grader on
// map 238 (type 94, figure 270), drawn from the second mob-enemy sheet. No labels
// are read off a screen that is not the field.
TEST_F(PlayrunLabels, AMovingVillagerKeepsItsNumberAndTheTitleShowsNone) {
  const WalkerCase cases[] = {{"map:4", 4, 60, 400}, {"map:238:600", 94, 270, 100}};
  for (const WalkerCase& c : cases) {
    SCOPED_TRACE(c.start);
    std::set<int> images;
    const auto lines = Run(c.start, c.frames, [&](int) {
      for (const C_obj* o : g_liveObjectList)
        if (const auto* v = dynamic_cast<const C_murabito*>(o); v != nullptr && v->villagerType == c.type)
          images.insert(v->image);
    });
    std::set<int> numbers;
    int seen = 0;
    for (const auto& labels : lines) {
      if (!labels.is_object()) continue;
      for (const auto& f : labels["figures"])
        if (f["type"] == c.type) numbers.insert(f["number"].get<int>()), ++seen;
    }
    EXPECT_GE(images.size(), 2u) << "the villager did not step";
    EXPECT_GT(seen, 0);
    EXPECT_EQ(numbers, std::set<int>{c.number});
  }

  const auto title = Run("title", 30);
  ASSERT_FALSE(title.empty());
  EXPECT_TRUE(title.back().is_null());
}

// KETE on map 204 (type 91) is drawn with an enemy's cells and wears no
// number: the state log reads the number the dialogue names it by off the
// green plates on the floor beside it, and no other list takes them for a
// map's or an exit's number.
TEST_F(PlayrunLabels, ANumberlessVillagerIsReadOffThePlatesBesideIt) {
  constexpr int kType = 91;
  const auto lines = Run("map:204:23:11:16:500", 30);
  ASSERT_FALSE(lines.empty());
  const nlohmann::json& labels = lines.back();
  ASSERT_TRUE(labels.is_object());
  std::vector<nlohmann::json> kete;
  for (const auto& f : labels["figures"])
    if (f["type"] == kType) kete.push_back(f);
  ASSERT_EQ(kete.size(), 1u) << labels.dump();
  const nlohmann::json& f = kete[0];
  // The dialogue's "figure N" of a figure that wears no number is its named cell.
  const auto [sheet, cell] = NamedCell(VillagerTypeFor(kType));
  ASSERT_EQ(FigureLabel(sheet, cell), -1);
  EXPECT_EQ(f["number"].get<int>(), cell) << f.dump();
  EXPECT_EQ(f["plate"], true);
  // The plates lie beside the cell the villager stands on.
  const int x = f["tile"][0], z = f["tile"][1], px = f["plateTile"][0], pz = f["plateTile"][1];
  EXPECT_LE(std::abs(pz - z), 1) << f.dump();
  EXPECT_TRUE(px <= x + 1 && px + 4 >= x - 1) << f.dump();  // the mark and three digits
  EXPECT_EQ(Numbers(labels, "map").count(546), 0u);
  EXPECT_EQ(Numbers(labels, "exits").count(546), 0u);
  for (const auto& other : labels["figures"])
    EXPECT_TRUE(other["type"] == kType || !other.contains("plate")) << other.dump();
}

struct SignCase {
  const char* what;
  const char* start;
  std::function<void(const nlohmann::json&)> check;
};

bool HasTile(const nlohmann::json& list, int x, int z) {
  for (const auto& l : list)
    if (l["tile"][0] == x && l["tile"][1] == z) return true;
  return false;
}

// The plates that read words are reported as what they say: the doors between
// the train's cars on map 239 as ways to the same map (no longer as exits to
// map 239); map 363's seal doorway as shut beside the open way to 371; the
// fair's prize on map 251 by the PRIZE sign beside it; the crane's board and
// key prize on map 247 from its buttons; and a label under the field's badge
// (map 243's second MAP label, seen from the way to 250) is not read at all.
TEST_F(PlayrunLabels, SignsReadAsWhatTheySay) {
  const SignCase cases[] = {
      {"same map", "map:239:20:9:10:600",
       [](const nlohmann::json& l) {
         ASSERT_TRUE(l.contains("sameMap")) << l.dump();
         EXPECT_EQ(l["sameMap"].size(), 2u) << l.dump();
         for (const auto& s : l["sameMap"]) EXPECT_FALSE(s.contains("number")) << s.dump();
         EXPECT_EQ(Numbers(l, "exits").count(239), 0u) << l.dump();
       }},
      {"shut", "map:363:12:16:15:760",
       [](const nlohmann::json& l) {
         ASSERT_TRUE(l.contains("shut")) << l.dump();
         ASSERT_EQ(l["shut"].size(), 1u) << l.dump();
         EXPECT_TRUE(HasTile(l["shut"], 11, 16)) << l.dump();
         EXPECT_EQ(Numbers(l, "exits"), (std::set<int>{364, 370, 371})) << l.dump();
         EXPECT_TRUE(HasTile(l["exits"], 15, 15)) << "the open way to 371: " << l.dump();
       }},
      {"a fair prize", "map:251:65:22:60:600",
       [](const nlohmann::json& l) {
         ASSERT_TRUE(l.contains("prizes")) << l.dump();
         ASSERT_EQ(l["prizes"].size(), 1u) << l.dump();
         const auto& p = l["prizes"][0];
         EXPECT_LE(std::abs(p["signTile"][0].get<int>() - p["tile"][0].get<int>()), 1) << p.dump();
         EXPECT_EQ(p["signTile"][1].get<int>(), p["tile"][1].get<int>() - 1) << "in the level in front";
         EXPECT_FALSE(l.contains("crane"));
       }},
      {"the crane", "map:247:5:30:13:600",
       [](const nlohmann::json& l) {
         ASSERT_TRUE(l.contains("crane")) << l.dump();
         EXPECT_EQ(l["crane"]["lines"].size(), std::size(kCraneBoardLines)) << l.dump();
         EXPECT_EQ(l["crane"]["lines"][1], reinterpret_cast<const char*>(u8"\u2191 ON THE SIGN"));
         ASSERT_TRUE(l.contains("prizes")) << "the key prize, seen from the buttons: " << l.dump();
       }},
      {"under the badge", "map:243:30:1:9:600",
       [](const nlohmann::json& l) {
         EXPECT_TRUE(HasTile(l["map"], 29, 7)) << l.dump();
         EXPECT_FALSE(HasTile(l["map"], 29, 16)) << "read under the badge: " << l.dump();
         EXPECT_EQ(Numbers(l, "exits").count(252), 1u) << "the way to 252 shows left of it: " << l.dump();
       }},
  };
  for (const SignCase& c : cases) {
    SCOPED_TRACE(c.what);
    const auto lines = Run(c.start, 40);
    ASSERT_FALSE(lines.empty());
    ASSERT_TRUE(lines.back().is_object());
    c.check(lines.back());
  }
}

}  // namespace
