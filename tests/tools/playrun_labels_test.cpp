// What the screen tells about where the player is: the labels field of the
// state log reads the map's number and the exits' destinations off the floor
// (or off the signs hanging where the floor cannot show them) and the number
// over each villager figure; the figures show one number in every cell.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "actors/murabito.h"
#include "actors/murabito_types.h"
#include "core/obj.h"
#include "support/sample_run_fixture.h"
#include "tools/gen_field_art.h"
#include "tools/playrun.h"

namespace {

// Every cell a villager type is drawn with from the villager sheet: its
// standing cells, its walk and its own animation.
std::set<int> VillagerCells(const VillagerTypeRow& row) {
  std::set<int> cells;
  const int b = row.base;
  switch (row.kind) {
    case SpriteWalk3: for (int k = 0; k < 12; ++k) cells.insert(b + k); break;
    case SpriteWalk2: for (int k = 0; k < 8; ++k) cells.insert(b + k); break;
    case SpriteLoop2: cells.insert({b, b + 1}); break;
    case SpriteStill: cells.insert(b); break;
    default:
      if (row.sheet == Sheet::Villager)
        for (int image : row.images)
          if (image >= 0) cells.insert(image);
      break;
  }
  if (const VillagerAnimationRow* a = VillagerAnimationFor(row.type); a != nullptr && a->sheet == Sheet::Villager) {
    for (int c = a->first; c <= a->last; ++c) cells.insert(c);
    if (a->splitProgress > 0)
      for (int c = a->laterFirst; c <= a->laterLast; ++c) cells.insert(c);
  }
  return cells;
}

TEST(FigureLabels, AVillagerShowsOneNumberInEveryCellItIsDrawnWith) {
  int checked = 0;
  for (const VillagerTypeRow& row : VillagerTypeRows()) {
    const std::set<int> cells = VillagerCells(row);
    if (cells.empty()) continue;  // drawn from another sheet
    std::set<int> labels;
    for (int cell : cells) labels.insert(FigureLabel(Sheet::Villager, cell));
    if (row.hidden) {
      EXPECT_EQ(labels, std::set<int>{-1}) << "the hidden villager (type " << row.type << ") gives itself away";
      continue;
    }
    ASSERT_EQ(labels.size(), 1u) << "type " << row.type << " changes its number as it walks";
    // The number is a cell the figure is drawn with, so the dialogue's
    // "figure N" and the screen agree.
    EXPECT_EQ(cells.count(*labels.begin()), 1u) << "type " << row.type << " shows " << *labels.begin();
    ++checked;
  }
  EXPECT_GT(checked, 90);
  EXPECT_EQ(FigureLabel(Sheet::Villager, 85), 84);
  EXPECT_EQ(FigureLabel(Sheet::Villager, 497), 496);
  EXPECT_EQ(FigureLabel(Sheet::Onna, 1), -1) << "only the villager sheet carries the numbers";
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

// Map 4's villager (type 4, figure 60) walks and steps through its cells;
// the number over it stays 60. No labels are read off a screen that is not
// the field.
TEST_F(PlayrunLabels, AWalkingVillagerKeepsItsNumberAndTheTitleShowsNone) {
  std::set<int> images;
  const auto lines = Run("map:4", 400, [&](int) {
    for (const C_obj* o : g_liveObjectList)
      if (const auto* v = dynamic_cast<const C_murabito*>(o); v != nullptr && v->villagerType == 4)
        images.insert(v->image);
  });
  std::set<int> numbers;
  int seen = 0;
  for (const auto& labels : lines) {
    if (!labels.is_object()) continue;
    for (const auto& f : labels["figures"])
      if (f["type"] == 4) numbers.insert(f["number"].get<int>()), ++seen;
  }
  EXPECT_GE(images.size(), 2u) << "the villager did not step";
  EXPECT_GT(seen, 0);
  EXPECT_EQ(numbers, std::set<int>{60});

  const auto title = Run("title", 30);
  ASSERT_FALSE(title.empty());
  EXPECT_TRUE(title.back().is_null());
}

}  // namespace
