// playrun's roomObjects field: entering a map of the sample world lists the
// objects its room file names, in list order, in the frame of the entry only.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "support/sample_run_fixture.h"
#include "tools/playrun.h"

namespace fs = std::filesystem;

namespace {

class PlayrunRoomObjects : public SampleRunTest {
 protected:

  // The object names of a room file in the order the loader hands them on:
  // row by row, column by column, level by level.
  std::vector<std::string> RoomNames(const std::string& room) const {
    std::ifstream in(sample_ / "csv" / (room + ".csv"), std::ios::binary);
    std::vector<std::string> names;
    for (std::string line; std::getline(in, line);) {
      std::stringstream cells(line);
      for (std::string cell; std::getline(cells, cell, ',');) {
        std::stringstream levels(cell);
        for (std::string level; std::getline(levels, level, '|');) {
          const size_t colon = level.find(':');
          if (colon != std::string::npos) names.push_back(level.substr(0, colon));
        }
      }
    }
    return names;
  }

  std::vector<nlohmann::json> Run(const std::string& start, int frames) {
    PlayrunOptions o;
    o.dataDir = sample_.string();
    o.start = start;
    o.frames = frames;
    o.stateFile = (scratch_ / "state.jsonl").string();
    std::string message;
    EXPECT_EQ(RunPlayrun(o, &message), PlayrunFramesRan) << message;
    std::vector<nlohmann::json> lines;
    std::ifstream in(scratch_ / "state.jsonl");
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
  }

};

TEST_F(PlayrunRoomObjects, EnteringAMapListsWhatItsRoomNamesInListOrder) {
  // Map 43: the player, a chest, a villager, an enemy symbol, and the map's
  // save point.
  const std::vector<std::string> names = RoomNames("22mayoi_i");
  ASSERT_NE(std::find(names.begin(), names.end(), "takara007"), names.end());
  ASSERT_TRUE(std::any_of(names.begin(), names.end(), [](const std::string& n) { return n.rfind("teki", 0) == 0; }));

  // Each object enters at the front of the list: the last made comes first.
  std::vector<std::string> made;
  for (const std::string& n : names) {
    if (n == "vizov") {
      made.push_back("kikuo");
      made.push_back("pauseMenu");
    } else if (n.rfind("teki", 0) == 0) {
      made.push_back("eSinboru:" + std::to_string(std::stoi(n.substr(4))));
    } else if (n.rfind("mrbt", 0) == 0) {
      made.push_back("murabito:" + std::to_string(std::stoi(n.substr(4))));
    } else if (n.rfind("takara", 0) == 0) {
      made.push_back("takara:" + std::to_string(std::stoi(n.substr(6))));
    } else {
      made.push_back(n);
    }
  }
  made.push_back("murabito:0");  // the save point comes after the room
  std::reverse(made.begin(), made.end());

  const auto log = Run("map:43:13:2:5", 3);
  ASSERT_EQ(log.size(), 3u);
  std::vector<std::string> listed;
  for (const auto& name : log[0]["roomObjects"]) listed.push_back(name.get<std::string>());
  EXPECT_EQ(listed, made);
  EXPECT_TRUE(log[1]["roomObjects"].is_null());
  EXPECT_TRUE(log[2]["roomObjects"].is_null());
}

// The event actors a map's room names, with their types, only while the
// story has not passed their event.
TEST_F(PlayrunRoomObjects, EventActorsAreListedWithTheirTypesInsideTheirStoryWindows) {
  struct Case {
    const char* start;
    std::vector<int> types;  // in the order made
  };
  const Case cases[] = {
      {"map:129:2:2:2:360", {66, 67, 68, 69}},  // the four tortoises of event 63
      {"map:129:2:2:2:370", {}},
      {"map:2:2:2:2:0", {0, 1}},                // event 28
      {"map:1:2:2:2:20", {2, 3, 4}},            // event 29, where its villager lives
      {"map:2:2:2:2:800", {140}},               // event 120, at exactly 800
      {"map:143:2:2:2:370", {70, 71, 72, 73, 74, 75, 75, 76}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.start);
    const auto log = Run(c.start, 1);
    ASSERT_EQ(log.size(), 1u);
    std::vector<int> listed;
    for (const auto& name : log[0]["roomObjects"]) {
      const std::string n = name.get<std::string>();
      if (n.rfind("evKodogu:", 0) == 0) listed.push_back(std::stoi(n.substr(9)));
    }
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, c.types);
  }
}

}  // namespace
