// The story played by buttons alone: the route bot walks from scene to scene
// (no route file), the decide, attack and guard bots play the scenes and the
// battles. Long runs, so a test program of its own with the label whole_game
// (ctest -L whole_game; -LE whole_game leaves them out):
// - a new game from the title through the hand-over to map 400 (120) to the
//   second village's first talk (130);
// - a save at progress 380, continued, to the fort's battle and home (480);
// - the whole game from the title on file two at the easy difficulty (label
//   full_game of its own), saving at three save points on the way (the route
//   bot talks to them), through every story floor to the ending and back to
//   the title (the floors and their frames are printed), each save loaded
//   again; what its windows showed is recorded, and guidance_check --run
//   holds the last line of every scene that moved the story on to name the
//   next step.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "actors/kikuo.h"
#include "actors/save_records.h"
#include "core/chapters.h"
#include "core/game_state.h"
#include "core/master_records.h"
#include "core/party_table.h"
#include "core/scene.h"
#include "support/sample_run_fixture.h"
#include "support/shown_log.h"
#include "support/story_chain.h"
#include "tools/playrun.h"

namespace fs = std::filesystem;

namespace {

const std::vector<std::string>& kPlayers = kStoryPlayers;

// What a run saw: every story floor in order, every map, the membership at
// each floor, frames at each floor.
struct Watch {
  std::vector<int> floors, maps, framesAtFloor;
  bool partyOfTheStory = true;
  int progress = -1;
  void See(int frame) {
    if (maps.empty() || maps.back() != g_currentMap) maps.push_back(g_currentMap);
    if (g_storyProgress != progress) {
      if (progress >= 0) {
        floors.push_back(g_storyProgress);
        framesAtFloor.push_back(frame);
      }
      progress = g_storyProgress;
      if (!MembershipIsTheStorys()) partyOfTheStory = false;
    }
  }
  bool Visited(int map) const { return std::find(maps.begin(), maps.end(), map) != maps.end(); }
};

class WholeGameRun : public StoryChainTest {
 protected:
  // A data folder of the scratch's own whose saves the runs keep.
  fs::path OwnData() {
    const fs::path data = scratch_ / "data";
    fs::create_directories(data / "data");
    for (const char* part : {"gazo", "oto", "csv"})
      if (!fs::exists(data / part)) fs::create_directory_symlink(fs::absolute(sample_ / part), data / part);
    return data;
  }
  // A run played by the route and battle bots, watched frame by frame.
  PlayrunOptions Played(const fs::path& data, const std::string& start, int frames, Watch* watch) {
    PlayrunOptions o;
    o.dataDir = data.string();
    o.start = start;
    o.keepSaves = data != sample_;
    o.bots = kPlayers;
    o.frames = frames;
    o.afterFrame = [watch](int frame) { watch->See(frame); };
    return o;
  }
  std::string TitleInput(const std::string& presses) {
    const std::string path = (scratch_ / "title.txt").string();
    std::ofstream(path) << presses;
    return path;
  }
};

// The title's new game on file one at the normal difficulty.
constexpr char kNewGame[] = "2 action\n3 -\n6 action\n7 -\n10 action\n11 -\n14 action\n15 -\n";
// File two at the easy difficulty.
constexpr char kNewEasyGameOnFileTwo[] =
    "2 action\n3 -\n6 action\n7 -\n10 down\n11 -\n14 action\n15 -\n18 down\n19 -\n22 action\n23 -\n";

// Through the hand-over to map 400 and down the hole of the mountain top to
// the second village's first talk.
TEST_F(WholeGameRun, ANewGameIsPlayedFromTheTitleToTheSecondVillage) {
  Watch w;
  // A budget of frames; the run ends when the story reaches 130.
  PlayrunOptions o = Played(sample_, "title", 90000, &w);
  o.stopWhen = [] { return g_storyProgress >= 130; };
  o.inputFile = TitleInput(kNewGame);
  std::string message;
  ASSERT_EQ(RunPlayrun(o, &message), PlayrunFramesRan) << message;
  EXPECT_EQ(w.floors, StoryFloors(0, 130));
  EXPECT_TRUE(w.partyOfTheStory);
  EXPECT_TRUE(w.Visited(400));  // the cut-scene of the mountain top
  EXPECT_TRUE(w.Visited(24));   // down the hole beside it
  EXPECT_TRUE(w.Visited(32));   // the second village
  EXPECT_EQ(g_storyProgress, 130);
}

// Saved at the save point of map 128, the first one on the way from the
// beach where the chapter before hands the party over, loaded as the title's
// continue loads it, and played on by buttons.
TEST_F(WholeGameRun, ASaveAt380IsContinuedAndPlayedTo480) {
  const fs::path data = OwnData();
  ChainScene save;
  save.start = "map:128:12:13:12:380";  // on the carpet before the save point
  save.party = "0:50,1:50,2:50";
  save.keepSaves = true;
  save.frames = 30;
  bool saved = false;
  save.eachFrame = [&](int frame) {
    if (frame == 0) {
      g_saveId = 380;  // a game under way has its save id
      SetPartyByStory();
    }
    if (!saved && frame > 10 && g_updateMode == ModePlay) saved = SaveGame(SaveKindSavePoint);
  };
  const ChainResult first = PlayScene(data, scratch_, save);
  ASSERT_EQ(first.exit, PlayrunFramesRan) << first.message;
  ASSERT_TRUE(saved);

  Watch w;
  const PlayrunOptions o = Played(data, "load:0", 84000, &w);
  std::string message;
  ASSERT_EQ(RunPlayrun(o, &message), PlayrunFramesRan) << message;
  // It may walk on past 480 in the frames left.
  const std::vector<int> floors = StoryFloors(380, 480);
  ASSERT_GE(w.floors.size(), floors.size());
  EXPECT_EQ(std::vector<int>(w.floors.begin(), w.floors.begin() + floors.size()), floors);
  EXPECT_TRUE(w.partyOfTheStory);
  EXPECT_TRUE(w.Visited(159));  // the fall from the house
  EXPECT_TRUE(w.Visited(183));  // the bamboo wood's battle
  EXPECT_TRUE(w.Visited(405));  // the cut-scene after the fort
  EXPECT_GE(g_storyProgress, 480);  // home on map 160, and on to the next village
}

// One save on the way: where the story stood and what a load must give back.
struct Saved {
  int floor;  // the floor it was saved on
  int progress, map, money;
  int membership[4];
  fs::path copy;
};

TEST_F(WholeGameRun, TheWholeGameFromTheTitleOnFileTwoAtEasy) {
  const fs::path data = OwnData();
  Watch w;
  // The title comes back some 660,000 frames in; WHOLE_GAME_FRAMES sets
  // another length.
  const char* frames = std::getenv("WHOLE_GAME_FRAMES");
  PlayrunOptions o = Played(data, "title", frames != nullptr ? std::atoi(frames) : 800000, &w);
  o.inputFile = TitleInput(kNewEasyGameOnFileTwo);
  o.bots.push_back("rhythm:0");  // the rhythm game of event 58
  // The route bot talks to the first save point on the way from each of
  // three floors and the decide bot says yes; each file is copied aside when
  // the talk is over, before the next save overwrites it.
  const int saveAt[] = {20, 130, 200};
  std::replace(o.bots.begin(), o.bots.end(), std::string("route"), std::string("route-saving:20,130,200"));
  std::vector<Saved> saves;
  const fs::path saveFile = data / SaveFileName(SaveKindSavePoint, 1).substr(2);
  bool talking = false;
  fs::file_time_type written{};
  int slot = -1, difficulty = -1;  // the game's, at the first story floor (the title clears them)
  ShownLog shown(scratch_ / "shown.jsonl");  // what the windows show, for guidance_check --run
  o.afterFrame = [&](int frame) {
    w.See(frame);
    shown.See(frame);
    if (slot < 0 && g_storyProgress > 0) {
      slot = g_saveSlot;
      difficulty = g_difficulty;
    }
    if (g_eventId == kEventSavePoint) talking = true;
    if (!talking || g_eventId == kEventSavePoint) return;
    talking = false;
    if (!fs::exists(saveFile) || fs::last_write_time(saveFile) == written) return;  // said no, or it failed
    written = fs::last_write_time(saveFile);
    Saved s{g_storyProgress, g_storyProgress, g_currentMap, g_money, {}, scratch_ / ("save" + std::to_string(saves.size()))};
    for (int m = 0; m < 4; ++m) s.membership[m] = g_partyMembership[m];
    fs::create_directories(s.copy);
    fs::copy_file(saveFile, s.copy / "save.dat", fs::copy_options::overwrite_existing);
    saves.push_back(s);
  };
  std::string message;
  ASSERT_EQ(RunPlayrun(o, &message), PlayrunFramesRan) << message;
  const int endMap = g_currentMap;  // before the saves are loaded below
  const int lastFrame = w.framesAtFloor.empty() ? 0 : w.framesAtFloor.back();
  std::printf("whole game: progress %d on map %d, last floor at frame %d of %d\n", g_storyProgress,
              g_currentMap, lastFrame, o.frames);
  for (size_t i = 0; i < w.floors.size(); ++i) std::printf("  floor %d at frame %d\n", w.floors[i], w.framesAtFloor[i]);
  for (const Saved& s : saves) std::printf("  saved at the save point of map %d at %d\n", s.map, s.progress);
  EXPECT_TRUE(w.partyOfTheStory);
  EXPECT_EQ(slot, 1);
  EXPECT_EQ(difficulty, 0);
  // Every scene that moved the story on ends on a line that tells the next step.
  std::string guidance;
  EXPECT_TRUE(shown.GuidanceOfRun(sample_.string(), &guidance)) << guidance;
  std::printf("guidance_check --run: %s", guidance.c_str());

  // Each save loads to where it was taken.
  for (const Saved& s : saves) {
    SCOPED_TRACE("the save at " + std::to_string(s.progress));
    fs::copy_file(s.copy / "save.dat", data / SaveFileName(SaveKindSavePoint, 1).substr(2),
                  fs::copy_options::overwrite_existing);
    ChainScene load;
    load.start = "load:1";
    load.keepSaves = true;
    load.frames = 2;
    const ChainResult r = PlayScene(data, scratch_, load);
    ASSERT_EQ(r.exit, PlayrunFramesRan) << r.message;
    EXPECT_EQ(r.progress, s.progress);
    EXPECT_EQ(r.map, s.map);
    EXPECT_EQ(r.money, s.money);
    for (int m = 0; m < 4; ++m) EXPECT_EQ(r.party[m], s.membership[m]);
  }
  ASSERT_EQ(saves.size(), std::size(saveAt));
  for (size_t i = 0; i < saves.size(); ++i) EXPECT_GE(saves[i].floor, saveAt[i]);
  // Every story floor, the ending, and the title (which clears the story to 0).
  std::vector<int> story = StoryFloors(0, LastStoryFloor());
  story.push_back(0);
  EXPECT_EQ(w.floors, story);
  EXPECT_TRUE(w.Visited(410));
  EXPECT_EQ(endMap, 0);
}

}  // namespace
