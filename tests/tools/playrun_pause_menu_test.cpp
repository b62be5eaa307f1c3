// The pause menu in the sample world, played through playrun with scripted
// buttons: on map 1 the player opens the menu, feeds a hurt member sushi,
// puts on a weapon, hands the lead to the second member, asks for advice and
// flies on the carpet to the next town; the menu opened again on the frame
// right after a closing; and a long run of random buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "core/game_state.h"
#include "core/map_info_record.h"
#include "core/master_records.h"
#include "core/obj.h"
#include "core/scene.h"
#include "screens/pause_menu.h"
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
  // An input script of single-frame presses; a press on the very next frame
  // follows without a release in between.
  std::string WritePresses(const std::vector<std::pair<int, const char*>>& presses) {
    const std::string path = (scratch_ / "input.txt").string();
    std::ofstream out(path);
    for (size_t i = 0; i < presses.size(); ++i) {
      out << presses[i].first << " " << presses[i].second << "\n";
      if (i + 1 == presses.size() || presses[i + 1].first != presses[i].first + 1)
        out << presses[i].first + 1 << " -\n";
    }
    return path;
  }
  static const C_pauseMenu* LiveMenu() {
    for (C_obj* o : g_liveObjectList)
      if (auto* m = dynamic_cast<const C_pauseMenu*>(o); m != nullptr && m->lifeState == 1) return m;
    return nullptr;
  }
};

TEST_F(PlayrunPauseMenu, OnMapOneThePartyHealsEquipsSwapsAsksAndFlies) {
  // The save point of map 1 is a tile the player stands on.
  PlayrunOptions probe;
  probe.dataDir = sample_.string();
  probe.start = "map:1";
  probe.frames = 1;
  std::string message;
  ASSERT_EQ(RunPlayrun(probe, &message), PlayrunFramesRan) << message;
  const MapInfoRecord home = GetMapInfo(1);
  ASSERT_GE(home.savePointX, 0);

  // One press a line, released the next frame: pause, items, use on the
  // leader, back, equipment, put on the first piece, back, swap to member 1,
  // pause again, advice (the decide bot reads the lines: the sample advice
  // at progress 100 names two goals and their ways, some 600 frames of
  // typing), valuables, carpet, the second place, yes.
  const std::vector<std::pair<int, const char*>> presses = {
      {40, "pause"},  {45, "right"},  {50, "action"}, {55, "action"}, {60, "action"},
      {65, "jump"},   {70, "jump"},   {75, "right"},  {80, "action"}, {85, "action"},
      {90, "action"}, {95, "jump"},   {100, "jump"},  {105, "left"},  {110, "left"},
      {115, "action"}, {120, "down"}, {125, "action"}, {150, "pause"}, {155, "left"},
      {160, "action"}, {900, "left"}, {905, "left"},  {910, "action"}, {915, "action"},
      {920, "down"},  {925, "action"}, {930, "action"},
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
  o.frames = 1200;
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
  ASSERT_EQ(log.size(), 1200u);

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
  const int flown = FirstFrame(log, 930, [](const Json& l) { return l["map"] == 17; });
  EXPECT_GE(flown, 930) << "the carpet did not reach map 17";
}

// The field player switches to the pause mode before the menu updates, so a
// Pause on the frame right after a closing finds the menu without a frame in
// play mode in between. It must open afresh (on entry 0) and close again on
// Jump, whether the closing was Jump on the top row or the leader swap.
TEST_F(PlayrunPauseMenu, PauseRightAfterAClosingOpensTheMenuAfresh) {
  struct Case {
    const char* name;
    std::string party;
    std::vector<std::pair<int, const char*>> presses;
    int closed;    // the frame the first closing has taken effect
    int reopened;  // the frame of the Pause that opens the menu again
    int leader;    // the controlled member afterwards
  };
  const Case cases[] = {
      // Right moves the top cursor off entry 0 before the closing Jump.
      {"jump", "", {{10, "pause"}, {20, "right"}, {30, "jump"}, {31, "pause"}, {40, "jump"}}, 30, 31, 0},
      // Swap, member 1, decided at 30: the field player takes it and closes at 31.
      {"swap", "0:10,1:10",
       {{10, "pause"}, {20, "action"}, {25, "down"}, {30, "action"}, {32, "pause"}, {40, "jump"}}, 31, 32, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayrunOptions o;
    o.dataDir = sample_.string();
    o.start = "map:1";
    o.party = c.party;
    o.inputFile = WritePresses(c.presses);
    o.frames = 60;
    o.stateFile = (scratch_ / "state.jsonl").string();
    std::string message;
    ASSERT_EQ(RunPlayrun(o, &message), PlayrunFramesRan) << message;
    const std::vector<Json> log = ReadLog(o.stateFile);
    ASSERT_EQ(log.size(), 60u);
    ASSERT_FALSE(log[c.closed - 1]["pause"].is_null());
    EXPECT_TRUE(log[c.closed]["pause"].is_null()) << "the first closing did not close";
    EXPECT_EQ(log[c.closed]["player"]["member"], c.leader);
    ASSERT_FALSE(log[c.reopened]["pause"].is_null()) << "Pause did not open the menu again";
    EXPECT_EQ(log[c.reopened]["pause"]["state"], PauseTopMenu);
    EXPECT_EQ(log[c.reopened]["pause"]["entry"], 0);
    EXPECT_FALSE(log[39]["pause"].is_null());
    for (int f = 40; f < 60; ++f) EXPECT_TRUE(log[f]["pause"].is_null()) << "frame " << f;
  }
}

// Random buttons, Pause and Jump among them, on every frame: the menu opens and
// closes thousands of times and always answers. In the pause mode its state or
// top cursor never stays the same for three seconds (the advice, which ignores
// Pause, speaks for under two). The whole 100,000 frames take two minutes in
// the test build; this is their first tenth, with the same kind of input.
TEST_F(PlayrunPauseMenu, RandomButtonsNeverLeaveTheMenuDeaf) {
  constexpr int kFrames = 10000;
  constexpr int kSilentLimit = 180;
  const char* const kButtons[] = {"up", "down", "left", "right", "action", "jump", "pause", "select"};
  const std::string input = (scratch_ / "input.txt").string();
  {
    std::ofstream out(input);
    std::mt19937 rng(7);
    std::string last;
    for (int f = 0; f < kFrames; ++f) {
      std::string held;
      for (const char* b : kButtons)
        if (rng() % 10 == 0) held += (held.empty() ? "" : "+") + std::string(b);
      if (held.empty()) held = "-";
      if (held != last) out << f << " " << held << "\n";
      last = held;
    }
  }
  int openings = 0, unchanged = 0, longestUnchanged = 0, longestAt = -1;
  int lastState = -1, lastEntry = -1;
  bool wasPaused = false;
  PlayrunOptions o;
  o.dataDir = sample_.string();
  o.start = "map:1";
  o.inputFile = input;
  o.frames = kFrames;
  o.afterFrame = [&](int frame) {
    const C_pauseMenu* menu = LiveMenu();
    const bool paused = g_updateMode == ModePauseMenu && menu != nullptr;
    if (!paused) {
      unchanged = 0;
    } else {
      openings += wasPaused ? 0 : 1;
      const bool same = wasPaused && menu->state == lastState && menu->topCursor == lastEntry;
      unchanged = same ? unchanged + 1 : 1;
      if (unchanged > longestUnchanged) {
        longestUnchanged = unchanged;
        longestAt = frame;
      }
      lastState = menu->state;
      lastEntry = menu->topCursor;
    }
    wasPaused = paused;
  };
  std::string message;
  ASSERT_EQ(RunPlayrun(o, &message), PlayrunFramesRan) << message;
  EXPECT_GT(openings, 300);
  EXPECT_LT(longestUnchanged, kSilentLimit) << "the menu stopped answering, up to frame " << longestAt;
}

}  // namespace
