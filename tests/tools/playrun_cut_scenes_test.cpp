// The cut-scene maps of the sample world in the running game: each of maps
// 400..409, entered as its story scene hands over to it (no player, no
// arrival), plays its lines with the decide bot reading them and changes back
// to its story map, where the party stands on the tile the director chose.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/sample_run_fixture.h"
#include "tools/playrun.h"
#include "ui/dialogue_table.h"

namespace {

struct CutSceneRun {
  int map, progress;  // the progress the story scene leading here leaves
  int director;       // its kind
  int frames;         // enough for the lines as the sample dialogue types them
  const char* stem;   // the keys shown: stem + first .. stem + last, in order
  int first, last;
  int backMap, x, y, z, facing;
};

const CutSceneRun kRuns[] = {
    {400, 120, 0, 2400, "MEV0106", 0, 21, 25, 11, 1, 17, 0},
    {401, 240, 2, 1800, "MEV0211", 0, 14, 31, 10, 18, 25, 0},
    {402, 330, 4, 1400, "MEV0312", 0, 9, 70, 24, 7, 52, 0},
    {403, 360, 5, 700, "", 0, -1, 130, 5, 15, 5, 0},
    {404, 380, 6, 1500, "MEV0407", 0, 10, 129, 8, 2, 7, 0},
    {405, 480, 10, 2000, "MEV0507", 0, 16, 160, 12, 8, 6, 0},
    {406, 490, 12, 2600, "MEV0601", 0, 7, 204, 15, 7, 9, 0},  // and the morning after on 204
    {407, 590, 13, 2600, "MEV0605", 11, 19, 240, 11, 7, 3, 0},
    {408, 620, 17, 2700, "MEV0609", 0, 24, 243, 16, 1, 7, 0},
    {409, 760, 20, 1000, "MEV0801", 1, 6, 334, 8, 16, 12, 4},
};

class PlayrunCutScene : public SampleRunTest, public ::testing::WithParamInterface<CutSceneRun> {};

TEST_P(PlayrunCutScene, PlaysItsLinesAndChangesBackToTheStoryMapWithThePartyOnTheTile) {
  const CutSceneRun& run = GetParam();
  PlayrunOptions o;
  o.dataDir = sample_.string();
  o.start = "map:" + std::to_string(run.map) + ":" + std::to_string(run.progress);
  o.frames = run.frames;
  o.bots = {"decide"};
  o.stateFile = (scratch_ / "state.jsonl").string();
  std::string message;
  ASSERT_EQ(RunPlayrun(o, &message), PlayrunFramesRan) << message;

  std::vector<std::string> expected;
  for (int i = run.first; i <= run.last; ++i) {
    char key[16];
    std::snprintf(key, sizeof key, "%s%02d", run.stem, i);
    expected.push_back(key);
  }
  std::vector<std::string> shown;  // each key once, in the order first shown
  int changedAt = -1;
  nlohmann::json arrived;
  std::ifstream in(o.stateFile);
  for (std::string line; std::getline(in, line);) {
    const nlohmann::json s = nlohmann::json::parse(line);
    const int frame = s["frame"], map = s["map"];
    if (frame == 0) {
      const std::string director = "moveKodogu:" + std::to_string(run.director);
      const nlohmann::json& made = s["roomObjects"];
      EXPECT_NE(std::find(made.begin(), made.end(), director), made.end()) << made.dump();
    }
    if (changedAt < 0) {
      if (map != run.map) {
        changedAt = frame;
        EXPECT_EQ(map, run.backMap);
      } else {
        EXPECT_TRUE(s["player"].is_null()) << "frame " << frame;
      }
      if (s["talk"].is_string()) {
        const std::string key = s["talk"];
        if (std::find(shown.begin(), shown.end(), key) == shown.end()) shown.push_back(key);
      }
    } else if (arrived.is_null() && frame > changedAt + 30 && s["player"].is_object() &&
               s["mode"] == 1 && s["eventsSeen"].empty()) {
      // In play, with no scene running in the frame (one that the arrival
      // starts has played out).
      arrived = s["player"];
    }
  }
  ASSERT_GT(changedAt, 0) << "no map change within " << run.frames << " frames";
  EXPECT_EQ(shown, expected);
  // The sample dialogue master the run read holds every line.
  for (const std::string& key : expected) EXPECT_EQ(g_dialogueTable.count(key), 1u) << key;
  ASSERT_TRUE(arrived.is_object()) << "no player on map " << run.backMap;
  EXPECT_EQ(arrived["x"], run.x * 32 - 16);
  EXPECT_EQ(arrived["z"], run.z * 24 - 12);
  EXPECT_EQ(arrived["feet"], run.y * 16);
  EXPECT_EQ(arrived["facing"], run.facing);
  EXPECT_EQ(arrived["motion"], "stand");
}

INSTANTIATE_TEST_SUITE_P(Maps400To409, PlayrunCutScene, ::testing::ValuesIn(kRuns),
                         [](const ::testing::TestParamInfo<CutSceneRun>& info) {
                           return "Map" + std::to_string(info.param.map);
                         });

}  // namespace
