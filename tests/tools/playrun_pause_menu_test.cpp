// The pause menu in the sample world, played through playrun with scripted
// buttons: on map 1 the player opens the menu, feeds a hurt member sushi,
// puts on a weapon, hands the lead to the second member, asks for advice and
// flies on the carpet to the next town.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/chapters.h"
#include "core/game_state.h"
#include "core/master_records.h"
#include "support/sample_run_fixture.h"
#include "tools/playrun.h"

namespace {

using Json = nlohmann::json;

class PlayrunPauseMenu : public SampleRunTest {
 protected:
  std::vector<Json> ReadLog(const std::string& path) {
    std::vector<Json> log;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) log.push_back(Json::parse(line));
    return log;
  }
  // The first frame at or after `from` whose line satisfies the test; -1 none.
  template <class Test>
  static int FirstFrame(const std::vector<Json>& log, int from, Test test) {
    for (int f = from; f < static_cast<int>(log.size()); ++f)
      if (test(log[f])) return f;
    return -1;
  }
};

TEST_F(PlayrunPauseMenu, OnMapOneThePartyHealsEquipsSwapsAsksAndFlies) {
  // The save point of map 1 is a tile the player stands on.
  PlayrunOptions probe;
  probe.dataDir = sample_.string();
  probe.start = "map:1:1:1:1";
  probe.frames = 1;
  std::string message;
  ASSERT_EQ(RunPlayrun(probe, &message), PlayrunFramesRan) << message;
  const MapInfoRecord home = GetMapInfo(1);
  ASSERT_GE(home.savePointX, 0);

  // One press a line, released the next frame: pause, items, use on the
  // leader, back, equipment, put on the first piece, back, swap to member 1,
  // pause again, advice (the decide bot reads the lines), valuables, carpet,
  // the second place, yes.
  const std::vector<std::pair<int, const char*>> presses = {
      {40, "pause"},  {45, "right"},  {50, "action"}, {55, "action"}, {60, "action"},
      {65, "jump"},   {70, "jump"},   {75, "right"},  {80, "action"}, {85, "action"},
      {90, "action"}, {95, "jump"},   {100, "jump"},  {105, "left"},  {110, "left"},
      {115, "action"}, {120, "down"}, {125, "action"}, {150, "pause"}, {155, "left"},
      {160, "action"}, {400, "left"}, {405, "left"},  {410, "action"}, {415, "action"},
      {420, "down"},  {425, "action"}, {430, "action"},
  };
  const std::string input = (scratch_ / "input.txt").string();
  {
    std::ofstream out(input);
    for (const auto& [frame, button] : presses) out << frame << " " << button << "\n" << frame + 1 << " -\n";
  }
  PlayrunOptions o;
  o.dataDir = sample_.string();
  o.start = "map:1:" + std::to_string(home.savePointX) + ":" + std::to_string(home.savePointY) + ":" +
            std::to_string(home.savePointZ) + ":100";
  o.party = "0:10,1:10";
  o.inputFile = input;
  o.bots = {"decide"};
  o.frames = 700;
  o.stateFile = (scratch_ / "state.jsonl").string();
  // A hurt leader with three sushi, and one weapon it is not wearing as the
  // only piece of equipment (listed first for member 0).
  o.afterFrame = [](int frame) {
    if (frame != 1) return;
    g_partyRecords[0].hp = 5;
    for (int& n : g_itemCounts) n = 0;
    g_itemCounts[0] = 3;
    for (int id = 0; id < 100; ++id) g_equipCounts[id] = 0;
    g_equipCounts[1] = 1;
  };
  ASSERT_EQ(RunPlayrun(o, &message), PlayrunFramesRan) << message;
  const std::vector<Json> log = ReadLog(o.stateFile);
  ASSERT_EQ(log.size(), 700u);

  const int opened = FirstFrame(log, 40, [](const Json& l) { return !l["pause"].is_null(); });
  ASSERT_GE(opened, 40);
  EXPECT_LE(opened, 42);
  const int healed = FirstFrame(log, opened, [](const Json& l) { return l["party"][0]["hp"] > 5; });
  ASSERT_GE(healed, 60) << "the sushi was not used";
  EXPECT_EQ(log[healed]["party"][0]["hp"], 45);
  const int equipped = FirstFrame(log, healed, [](const Json& l) { return l["party"][0]["equip"][0] == 1; });
  EXPECT_GE(equipped, 90) << "the weapon was not put on";
  const int swapped = FirstFrame(log, 125, [](const Json& l) { return l["player"].is_object() && l["player"]["member"] == 1; });
  EXPECT_GE(swapped, 125) << "the lead did not pass to member 1";
  EXPECT_TRUE(log[swapped + 2]["pause"].is_null());
  const int advice = FirstFrame(log, 160, [](const Json& l) {
    return l["talk"].is_string() && l["talk"].get<std::string>().rfind("IK", 0) == 0;
  });
  EXPECT_GE(advice, 160) << "no advice was spoken";
  const int flown = FirstFrame(log, 430, [](const Json& l) { return l["map"] == 17; });
  EXPECT_GE(flown, 430) << "the carpet did not reach map 17";
}

}  // namespace
