// The title and the starts of play it leads to, driven end to end through
// playrun: scripted game buttons on the real frame loop, saves kept in a
// scratch data folder so each run sees what the one before wrote.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "actors/save_records.h"
#include "core/assets.h"
#include "core/exit_table.h"
#include "core/game_state.h"
#include "core/input.h"
#include "screens/title.h"
#include "tools/playrun.h"

namespace fs = std::filesystem;

namespace {

class PlayrunTitle : public ::testing::Test {
 protected:
  void SetUp() override {
    scratch_ = fs::temp_directory_path() /
               ("playrun_title_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(scratch_);
    data_ = scratch_ / "data-folder";
    for (const char* sub : {"gazo", "oto", "csv", "data"}) fs::create_directories(data_ / sub);
    // The title map's room names the title screen, as the sample world's does.
    std::ofstream(data_ / "csv" / "zzz_title.csv", std::ios::binary)
        << "title:-1,0,0,0\n0,0,0,0\n0,0,0,0\n0,0,0,0\n";
  }
  void TearDown() override { fs::remove_all(scratch_); }

  // A run on the scratch folder itself (its saves stay), with the buttons
  // pressed one at a time: each held for one frame, then a frame released,
  // then two frames of nothing.
  int Run(const std::string& start, const std::vector<std::string>& presses, int frames,
          std::function<void(int)> afterFrame = {}) {
    const fs::path input = scratch_ / "input.txt";
    std::ofstream script(input);
    int frame = 2;
    for (const std::string& p : presses) {
      script << frame << " " << p << "\n" << frame + 1 << " -\n";
      frame += 4;
    }
    script.close();
    PlayrunOptions o;
    o.dataDir = data_.string();
    o.frames = std::max(frames, frame + 2);
    o.start = start;
    o.inputFile = input.string();
    o.keepSaves = true;
    o.afterFrame = std::move(afterFrame);
    return RunPlayrun(o, &message_);
  }

  std::vector<unsigned char> Bytes(const std::string& name) {
    std::ifstream in(data_ / "data" / name, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
  }

  static const C_title* Title() {
    for (const C_obj* o : g_liveObjectList)
      if (const auto* t = dynamic_cast<const C_title*>(o)) return t;
    return nullptr;
  }

  fs::path scratch_, data_;
  std::string message_;
};

TEST_F(PlayrunTitle, ActionActionDownActionDownActionStartsAnEasyNewGameOnFileTwo) {
  int firstFrameOnMapTwo = -1;
  ASSERT_EQ(Run("title", {"action", "action", "down", "action", "down", "action"}, 150,
                [&](int frame) {
                  if (g_currentMap == 2 && firstFrameOnMapTwo < 0) firstFrameOnMapTwo = frame;
                }),
            PlayrunFramesRan)
      << message_;
  EXPECT_GT(firstFrameOnMapTwo, 0);
  EXPECT_EQ(g_currentMap, 2);
  EXPECT_EQ(g_saveSlot, 1);
  EXPECT_EQ(g_difficulty, 0);
  EXPECT_EQ(g_money, 500);
  EXPECT_EQ(g_itemCounts[0], 5);
  EXPECT_EQ(g_partyRecords[0].equipped[0], 0);
  EXPECT_EQ(g_partyRecords[0].equipped[1], 9);
  EXPECT_EQ(g_arrivalExit.x, 27);
  const SlotSideRecordBytes side = PackSlotSideRecord({g_saveId, 0, 0});
  EXPECT_EQ(Bytes("subdata001.dat"), std::vector<unsigned char>(side.begin(), side.end()));
  EXPECT_GE(g_saveId, 1);
}

TEST_F(PlayrunTitle, OptionsAreSavedOnLeavingAndTakenByTheNextRun) {
  // Options; music down seven steps to step 3; English; keyboard assignment.
  std::vector<std::string> presses = {"action", "down", "action", "action"};
  for (int i = 0; i < 7; ++i) presses.push_back("left");
  for (const char* p : {"action", "down", "down", "action", "right", "action", "down", "action",
                        "action", "action"})
    presses.push_back(p);
  // Up, Right, Down, Left, Action, Jump, Pause, Select in turn get the key the
  // pressed button has at that moment.
  for (const char* p : {"pause", "select", "jump", "action", "up", "right", "down", "left"})
    presses.push_back(p);
  // Jump is now A: out of the key menu, then out of the options (writing them).
  presses.push_back("jump");
  presses.push_back("jump");
  int state = -1;
  ASSERT_EQ(Run("title", presses, 0, [&](int) { state = Title() ? Title()->state : -1; }),
            PlayrunFramesRan)
      << message_;
  EXPECT_EQ(state, TitleTopMenu);
  const int keys[8] = {44, 30, 46, 45, 46, 30, 45, 44};  // Left, Right, Up, Down, Action, ...
  OptionsRecord expected;
  expected.bgmVolume = 77;
  expected.seVolume = 255;
  expected.language = 1;
  expected.noodles = 0;
  std::copy(std::begin(keys), std::end(keys), expected.keyMap);
  const int pads[8] = {1, 2, 3, 0, 7, 6, 4, 8};
  std::copy(std::begin(pads), std::end(pads), expected.padMap);
  const OptionsRecordBytes bytes = PackOptionsRecord(expected);
  EXPECT_EQ(Bytes("opsave.dat"), std::vector<unsigned char>(bytes.begin(), bytes.end()));

  // A new run starts with the defaults and takes the file at the first title:
  // the action button is C now.
  state = -1;
  ASSERT_EQ(Run("title", {"action"}, 0, [&](int) { state = Title() ? Title()->state : -1; }),
            PlayrunFramesRan)
      << message_;
  EXPECT_EQ(g_bgmVolume, 77);
  EXPECT_EQ(g_language, 1);
  EXPECT_TRUE(std::equal(std::begin(keys), std::end(keys), g_buttonKeyMap));
  EXPECT_EQ(state, TitleTopMenu);
}

TEST_F(PlayrunTitle, NewGameAndLoadStartsEnterTheirMapsAtOnce) {
  ASSERT_EQ(Run("new-game", {}, 3), PlayrunFramesRan) << message_;
  EXPECT_EQ(g_currentMap, 2);
  EXPECT_EQ(g_money, 500);
  EXPECT_EQ(g_difficulty, 1);
  EXPECT_EQ(g_arrivalExit.arrivalPending, 1);

  SaveRecord r;
  r.saveId = 5150;
  r.money = 777;
  r.startMap = 30;
  r.startMusic = 4;
  r.storyProgress = 220;
  r.arrival = ExitRecord{-1, -1, 3, 4, 5, 0, 0, 0, 0, 1, 0};
  for (auto& m : r.members)
    for (int s = 0; s < 6; ++s) m.equipped[s] = 100 + s;
  const SaveRecordBytes bytes = PackSaveRecord(r);
  std::ofstream(data_ / "data" / "savedata001.dat", std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  ASSERT_EQ(Run("load:1", {}, 3), PlayrunFramesRan) << message_;
  EXPECT_EQ(g_currentMap, 30);
  EXPECT_EQ(g_money, 777);
  EXPECT_EQ(g_saveSlot, 1);
  EXPECT_EQ(g_partyMembership[1], 1);
  EXPECT_EQ(g_currentBgm, kBgmHappening);

  // Continuing from the empty automatic save starts a new game in the same game.
  ASSERT_EQ(Run("load:1:auto", {}, 3), PlayrunFramesRan) << message_;
  EXPECT_EQ(g_currentMap, 2);
  EXPECT_EQ(g_saveId, 5150);
  EXPECT_EQ(g_money, 500);

  // A save that names no field map cannot start play.
  r.startMap = 411;
  const SaveRecordBytes gameover = PackSaveRecord(r);
  std::ofstream(data_ / "data" / "savedata002.dat", std::ios::binary)
      .write(reinterpret_cast<const char*>(gameover.data()), gameover.size());
  for (const char* bad : {"load:2", "load:3", "load:x", "load:1:point", "new-game:hard"}) {
    EXPECT_EQ(Run(bad, {}, 3), PlayrunBadArguments) << bad;
    EXPECT_FALSE(message_.empty()) << bad;
  }
}

}  // namespace
