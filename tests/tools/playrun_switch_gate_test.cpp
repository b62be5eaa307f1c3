// A switch gate of the sample world in the running game: stepping on the
// pressure pad of the ruins opens the one-lantern gate beside it, whose scene
// holds the game in event mode until it is over and then gives play back.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tools/playrun.h"

namespace fs = std::filesystem;

namespace {

struct Cell {
  int x = -1, y = -1, z = -1;
};

// The cell of the room file where an object is named.
Cell FindNamed(const fs::path& room, const std::string& name) {
  std::ifstream in(room, std::ios::binary);
  int y = 0;
  for (std::string line; std::getline(in, line); ++y) {
    std::stringstream cells(line);
    int x = 0;
    for (std::string cell; std::getline(cells, cell, ','); ++x) {
      std::stringstream levels(cell);
      int z = 0;
      for (std::string level; std::getline(levels, level, '|'); ++z)
        if (level.rfind(name + ":", 0) == 0) return {x, y, z};
    }
  }
  return {};
}

TEST(PlayrunSwitchGate, ThePadOpensTheLanternGateWhoseSceneEndsInPlay) {
  const char* dir = std::getenv("SAMPLE_DATA_DIR");
  if (dir == nullptr || !fs::is_directory(fs::path(dir) / "csv")) GTEST_SKIP() << "no sample data";
  const fs::path room = fs::path(dir) / "csv" / "44iseki_e.csv";  // map 134
  const Cell pad = FindNamed(room, "zabuten");
  ASSERT_GE(pad.x, 0) << "no pressure pad on map 134";
  ASSERT_GE(FindNamed(room, "tyoutinz").x, 0) << "no lantern gate on map 134";

  const fs::path scratch = fs::temp_directory_path() / ("playrun_switch_gate_" + std::to_string(::getpid()));
  fs::create_directories(scratch);
  PlayrunOptions o;
  o.dataDir = dir;
  // Tiles count from 1; the player stands on the row under the pad's cell.
  o.start = "map:134:" + std::to_string(pad.x + 1) + ":" + std::to_string(pad.y + 1) + ":" +
            std::to_string(pad.z + 1);
  o.frames = 900;
  o.stateFile = (scratch / "state.jsonl").string();
  std::string message;
  ASSERT_EQ(RunPlayrun(o, &message), PlayrunFramesRan) << message;

  int started = -1, ended = -1;
  std::ifstream in(o.stateFile);
  for (std::string line; std::getline(in, line);) {
    const nlohmann::json s = nlohmann::json::parse(line);
    const int frame = s["frame"], event = s["event"], mode = s["mode"];
    if (started < 0 && event == 17) started = frame;
    if (started >= 0 && ended < 0 && event == 0 && mode == 1) ended = frame;
    if (started >= 0 && ended < 0) {
      EXPECT_EQ(mode, 6) << "frame " << frame;
    }
  }
  fs::remove_all(scratch);
  EXPECT_GE(started, 0);
  EXPECT_LT(started, 10);
  // Pans, a shake, the rise and the way back take some 600 frames.
  EXPECT_GT(ended - started, 500);
  EXPECT_LT(ended, 900);
}

}  // namespace
