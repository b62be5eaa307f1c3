// A mine-cart ride of the sample world, run through playrun as a player
// would: the cart bot walks into the cart beside the start tile, and the
// cart carries the player along the track, round its corner and to the
// rail's end, where he jumps off and the cart is left facing back.
#include <gtest/gtest.h>
#include <unistd.h>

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

constexpr int kCartMap = 61;               // 31dokutu_a
constexpr const char* kCartRoom = "31dokutu_a";

struct Cell {
  int x = -1, y = -1, z = -1;
};

class PlayrunCartRide : public SampleRunTest {
 protected:

  // The first cell of the room whose level begins with `text`.
  Cell Find(const std::string& text) const {
    std::ifstream in(sample_ / "csv" / (std::string(kCartRoom) + ".csv"), std::ios::binary);
    int y = 0;
    for (std::string line; std::getline(in, line); ++y) {
      std::stringstream cells(line);
      int x = 0;
      for (std::string cell; std::getline(cells, cell, ','); ++x) {
        std::stringstream levels(cell);
        int z = 0;
        for (std::string level; std::getline(levels, level, '|'); ++z)
          if (level.rfind(text, 0) == 0) return {x, y, z};
      }
    }
    return {};
  }

};

TEST_F(PlayrunCartRide, TheCartCarriesThePlayerRoundTheCornerToTheRailsEnd) {
  const Cell cart = Find("torokor:");
  const Cell turn = Find("3#450");
  const Cell end = Find("3#200");
  ASSERT_GE(cart.x, 1) << "no cart in " << kCartRoom;
  ASSERT_GE(turn.x, 0);
  ASSERT_GE(end.x, 0);

  // The player starts on the cell left of the cart (tiles count from 1).
  PlayrunOptions o;
  o.dataDir = sample_.string();
  o.start = "map:" + std::to_string(kCartMap) + ":" + std::to_string(cart.x) + ":" +
            std::to_string(cart.y + 1) + ":" + std::to_string(cart.z + 1);
  o.bots = {"cart"};
  o.frames = 240;
  o.stateFile = (scratch_ / "state.jsonl").string();
  std::string message;
  ASSERT_EQ(RunPlayrun(o, &message), PlayrunFramesRan) << message;

  std::vector<nlohmann::json> log;
  std::ifstream in(o.stateFile);
  for (std::string line; std::getline(in, line);) log.push_back(nlohmann::json::parse(line));
  ASSERT_EQ(log.size(), 240u);

  int boarded = -1, turned = -1, ended = -1, landed = -1;
  for (size_t f = 0; f < log.size(); ++f) {
    const auto& ride = log[f]["cartRide"];
    if (ride.is_null()) continue;
    const int state = ride["ride"];
    if (boarded < 0 && state == 20) boarded = static_cast<int>(f);
    if (boarded >= 0 && turned < 0 && ride["direction"] == 2) turned = static_cast<int>(f);
    if (ended < 0 && state == 40) ended = static_cast<int>(f);
    if (ended >= 0 && landed < 0 && state == 0) landed = static_cast<int>(f);
  }
  ASSERT_GE(boarded, 0) << "never boarded";
  ASSERT_GT(turned, boarded) << "never turned at the corner";
  ASSERT_GT(ended, turned) << "never reached the rail's end";
  ASSERT_GT(landed, ended) << "never landed";
  EXPECT_EQ(log[ended]["map"], kCartMap);

  // Along +x on the cart's row, then along +z on the corner's column.
  const auto& atTurn = log[turned]["player"];
  EXPECT_EQ(atTurn["x"].get<double>(), turn.x * 32 + 16);
  EXPECT_EQ(log[turned]["cartRide"]["cart"]["state"], 20);  // hidden while ridden
  // The rail ends on its end block: the cart is left there facing back (-z).
  const auto& left = log[ended]["cartRide"]["cart"];
  EXPECT_EQ(left["type"], 0);
  EXPECT_EQ(left["x"].get<double>(), end.x * 32 + 16);
  EXPECT_EQ(static_cast<int>(left["z"].get<double>()) / 24, end.z);
  EXPECT_EQ(log[landed]["cartRide"]["cart"]["state"], 0);  // ready again
  // 6 pixels a frame from the cart's cell to the corner, then to the end block.
  const double path = (turn.x - cart.x) * 32.0 + (end.z - turn.z) * 24.0;
  EXPECT_NEAR(ended - boarded, path / 6, 4);
}

}  // namespace
