// The headless play runner: the same seed and buttons give the same frames and
// state log, scripted buttons reach the game through the button map, bots press
// for dialogue, a run never touches the saves of its data folder, and bad
// arguments, starts not built yet and a game that ends itself give their exit
// status with one line saying why.
//
// Rows the tests register here (starts named "test-...", the state field
// "test_parity") also show that a file of its own can extend the tables.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "core/input.h"
#include "core/obj.h"
#include "core/scene.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "tools/playrun.h"

namespace fs = std::filesystem;

namespace {

// --- Rows of the tests' own --------------------------------------------------

// A character that shows two lines of its talk queue, one after the other,
// and closes its window after the last.
class TalkingVillager : public C_Rchara {
 public:
  // The two lines are queued at construction, so the decide test's state log shows them in this
  // order: first "PLAYTEST01", then "PLAYTEST02".
  TalkingVillager() {
    name = "testTalker";
    PushTalk(1, "PLAYTEST01", 0);
    PushTalk(1, "PLAYTEST02", 0);
  }
  void Update() override {
    // The windows close only once RunTalkQueue reports true; that is what brings the log's talk
    // field back to null after the second line when the decide bot answers both.
    if (RunTalkQueue()) CloseTalkWindows();
  }
};

// The "test-talk" start puts the villager at the front of the live object list; returning true
// lets the run go on into its frames.
bool BeginTalk(const PlayrunStartArgs&, std::string*) {
  g_liveObjectList.push_front(new TalkingVillager);
  return true;
}

// Scene state 6 is set before frame 0 runs, so the run stops in that frame with PlayrunGameEnded,
// and its message names "scene state 6".
bool BeginEnded(const PlayrunStartArgs&, std::string*) {
  g_sceneState = 6;  // as a transition with a bad state would leave it
  return true;
}

// Holds what the "test-save" start found in slot 0, so the data-folder test can tell whether the
// run read the folder's own saves.
std::string s_dataSeen;
bool BeginSave(const PlayrunStartArgs&, std::string*) {
  // One byte short of the buffer is read, so at most 15 bytes come back; a read of zero or less
  // leaves s_dataSeen empty.
  char bytes[16] = {};
  // The path is relative: it reaches the run's data folder or its private copy through the working
  // directory the run sets, which the data-folder test checks is restored afterwards.
  const int n = ReadDataFile("./data/savedata000.dat", bytes, sizeof bytes - 1);
  s_dataSeen = n > 0 ? std::string(bytes, n) : std::string();
  // Writes 7 bytes over slot 0; with keepSaves the folder's own file then reads "written", and
  // without it the folder still reads "before".
  WriteDataFile("./data/savedata000.dat", "written", 7);
  return true;
}

// The party list as parsed from --party, kept so the order test can check each member's character
// and level.
std::vector<PlayrunPartyMember> s_partySeen;
bool BeginParty(const PlayrunStartArgs& args, std::string*) {
  s_partySeen = args.party;
  return true;
}

// Gives the money's parity only while the scene state is SceneStateRun, and null otherwise; as the
// "test_parity" row it comes last among the log's keys.
nlohmann::ordered_json FrameParity() {
  return g_sceneState == SceneStateRun ? nlohmann::ordered_json(g_money % 2) : nullptr;
}

// A menu of the tests' own that waits while the flag is set.
bool s_testMenuOpen = false;
// While this returns true the decide bot treats the test menu as waiting and presses Action for
// it.
bool TestMenuWaits() { return s_testMenuOpen; }

// Each start row pairs the name given to --start with its help line and the function run when that
// start begins.
const PlayrunStartRow kTalkStart{"test-talk", "test-talk  a villager with two lines", &BeginTalk};
const PlayrunStartRow kEndedStart{"test-end", "test-end  the game ends at once", &BeginEnded};
const PlayrunStartRow kSaveStart{"test-save", "test-save  reads and writes slot 0", &BeginSave};
// PlayrunTakesParty is what lets --party through for this start; the title start lacks it and
// rejects --party.
const PlayrunStartRow kPartyStart{"test-party", "test-party  takes --party", &BeginParty,
                                  PlayrunTakesParty};
const PlayrunStateFieldRow kParityField{"test_parity", &FrameParity};
const PlayrunDecideWaitRow kTestMenu{"test menu", &TestMenuWaits};

// --- Helpers -------------------------------------------------------------------

std::string ReadAll(const fs::path& path) {
  // A file that cannot be opened gives an empty string, because the two stream iterators are then
  // equal from the start.
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The state log holds one JSON object per line; ordered_json keeps the fields in written order,
// which the determinism test checks key by key. A line that is not valid JSON makes parse throw.
std::vector<nlohmann::ordered_json> ReadStateLog(const fs::path& path) {
  std::vector<nlohmann::ordered_json> lines;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) lines.push_back(nlohmann::ordered_json::parse(line));
  return lines;
}

// A scratch folder per test, removed afterwards, with a data folder whose
// pictures, sounds and rooms are empty: the game starts on it quickly, missing
// them. Tests of what is drawn use the generated sample data.
class PlayrunTest : public ::testing::Test {
 protected:
  // The process id and test name keep scratch folders of parallel runs apart; removing first
  // clears anything a crashed earlier run left behind.
  void SetUp() override {
    scratch_ = fs::temp_directory_path() /
               ("playrun_test_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(scratch_);
    data_ = scratch_ / "data-folder";
    // The four subfolders must exist even when empty; a --data folder without gazo is refused with
    // "has no gazo folder".
    for (const char* sub : {"gazo", "oto", "csv", "data"}) fs::create_directories(data_ / sub);
  }
  void TearDown() override { fs::remove_all(scratch_); }

  // An empty path means SAMPLE_DATA_DIR is unset; the tests that need the sample data skip then.
  static fs::path SampleData() {
    const char* dir = std::getenv("SAMPLE_DATA_DIR");
    return dir ? fs::path(dir) : fs::path();
  }

  // Only the data folder and frame count are set; every other option keeps PlayrunOptions'
  // defaults, such as the title start.
  PlayrunOptions Options(int frames) const {
    PlayrunOptions o;
    o.dataDir = data_.string();
    o.frames = frames;
    return o;
  }

  // Runs in-process; the exit status, with the message line in message_.
  int Run(const PlayrunOptions& o) { return RunPlayrun(o, &message_); }

  void WriteFile(const fs::path& path, const std::string& text) {
    // The temporary stream is flushed and closed at the end of this statement, so the file is
    // complete before the next line reads it.
    std::ofstream(path, std::ios::binary) << text;
  }

  fs::path scratch_;
  fs::path data_;
  std::string message_;
};

// --- Determinism ------------------------------------------------------------------

TEST_F(PlayrunTest, SameSeedAndButtonsGiveByteIdenticalFramesAndStateLogs) {
  const fs::path sample = SampleData();
  if (sample.empty() || !fs::is_directory(sample / "gazo")) GTEST_SKIP() << "no sample data";
  const fs::path input = scratch_ / "input.txt";
  // Right and Action are held from frame 10, everything is let go at 30, and Down is held from 50.
  WriteFile(input, "10 right+action\n30 -\n50 down\n");

  // Two fresh programs, then two runs in this process: all four show the same
  // frames; the logs of the tests' program carry its extra field.
  auto programRun = [&](const std::string& tag) {
    const fs::path out = scratch_ / tag;
    // Builds the program's command line from the same seed, input, shot and state options that the
    // in-process run gets.
    const std::string command = std::string(PLAYRUN_PROGRAM) + " --data '" + sample.string() +
                                "' --frames 120 --seed 7 --input '" + input.string() +
                                "' --shots '" + out.string() + "' --shot-every 60 --state '" +
                                (out / "state.jsonl").string() + "'";
    // std::system returns 0 here only when the program exited with status 0.
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return out;
  };
  auto inProcessRun = [&](const std::string& tag) {
    const fs::path out = scratch_ / tag;
    PlayrunOptions o = Options(120);
    o.dataDir = sample.string();
    o.seed = 7;
    o.inputFile = input.string();
    o.shotsDir = out.string();
    o.shotEvery = 60;
    o.stateFile = (out / "state.jsonl").string();
    EXPECT_EQ(Run(o), PlayrunFramesRan) << message_;
    return out;
  };
  const fs::path runs[] = {programRun("a"), programRun("b"), inProcessRun("c"), inProcessRun("d")};

  // With shots every 60 frames over 120 frames, the pictures are frames 0 and 60 plus the last
  // one, 119.
  const char* files[] = {"000000.png", "000060.png", "000119.png", "state.jsonl"};
  for (int r = 0; r < 4; ++r) {
    const fs::path& run = runs[r];
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(run)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, std::vector<std::string>(std::begin(files), std::end(files))) << run;
    for (const char* file : files) {
      // r & 2 maps runs 0 and 1 to run 0 and runs 2 and 3 to run 2: pictures all match run 0,
      // while state logs match only within their own kind, since the in-process logs carry
      // test_parity.
      const fs::path& same = std::string(file) == "state.jsonl" ? runs[r & 2] : runs[0];
      EXPECT_EQ(ReadAll(run / file), ReadAll(same / file)) << run / file;
    }
  }

  // Without shots no pixel is written; the game runs the same, and the
  // pixels are back on after the run.
  PlayrunOptions o = Options(120);
  o.dataDir = sample.string();
  o.seed = 7;
  o.inputFile = input.string();
  o.stateFile = (scratch_ / "unseen.jsonl").string();
  EXPECT_EQ(Run(o), PlayrunFramesRan) << message_;
  // With no shots folder the state log is still byte for byte that of in-process run c.
  EXPECT_EQ(ReadAll(o.stateFile), ReadAll(runs[2] / "state.jsonl"));
  EXPECT_TRUE(HeadlessDrawsPixels());

  // The title start enters map 0 in frame 0 and runs it.
  const auto log = ReadStateLog(runs[2] / "state.jsonl");
  // One log line per frame: 120 frames give 120 lines.
  ASSERT_EQ(log.size(), 120u);
  std::vector<std::string> keys;
  for (const auto& [key, value] : log[0].items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"frame", "scene", "map", "progress", "mode", "player",
                                            "battle", "event", "talk", "money", "boat", "cartRide",
                                            "ending", "eventPhase", "eventStep", "eventsSeen",
                                            "fieldEnemies", "labels", "party", "pause", "rhythm",
                                            "roomObjects", "shop", "shown",
                                            "test_parity"}));
  // Each line's frame is its index, and the title start stays in the run state on map 0 for all of
  // them.
  for (size_t i = 0; i < log.size(); ++i) {
    EXPECT_EQ(log[i]["frame"], i);
    EXPECT_EQ(log[i]["scene"], SceneStateRun);
    EXPECT_EQ(log[i]["map"], 0);
  }
}

// --- Buttons -----------------------------------------------------------------------

TEST_F(PlayrunTest, ScriptedButtonsAreHeldFromTheirFrameThroughTheButtonMap) {
  const fs::path input = scratch_ / "input.txt";
  // The input file allows '#' comment lines, blank lines and trailing comments; "-" lets every
  // button go.
  WriteFile(input,
            "# frame buttons\n"
            "2 action+left\n"
            "\n"
            "4 -   # let go\n"
            "6 jump\n");
  PlayrunOptions o = Options(8);
  o.inputFile = input.string();
  std::vector<std::vector<int>> seen;
  // After each frame, the hold count of four buttons is sampled through the button map, in the
  // order Action, Left, Jump, Down.
  o.afterFrame = [&](int) {
    seen.push_back({CheckPad(g_buttonPadMap[GameButton::Action], g_padHold),
                    CheckPad(g_buttonPadMap[GameButton::Left], g_padHold),
                    CheckPad(g_buttonPadMap[GameButton::Jump], g_padHold),
                    CheckPad(g_buttonPadMap[GameButton::Down], g_padHold)});
  };
  ASSERT_EQ(Run(o), PlayrunFramesRan) << message_;
  // A button reads 1 in the first frame it is held and 2 in the next: Action and Left are held in
  // frames 2 and 3, and Jump in frames 6 and 7.
  const std::vector<std::vector<int>> expected = {
      {0, 0, 0, 0}, {0, 0, 0, 0}, {1, 1, 0, 0}, {2, 2, 0, 0},
      {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 1, 0}, {0, 0, 2, 0}};
  EXPECT_EQ(seen, expected);
}

TEST_F(PlayrunTest, DecideBotAnswersEveryDialogueLineAndTheTalkFieldShowsIt) {
  struct Case {
    std::vector<std::string> bots;
    bool finishes;  // both lines answered
  };
  // With no bot or only "none", nothing answers, so the talk stays on the first line; any list
  // that includes "decide" answers both lines.
  const Case cases[] = {{{}, false}, {{"none"}, false}, {{"decide"}, true},
                        {{"none", "decide"}, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.bots));
    PlayrunOptions o = Options(200);
    o.start = "test-talk";
    o.bots = c.bots;
    o.stateFile = (scratch_ / "state.jsonl").string();
    ASSERT_EQ(Run(o), PlayrunFramesRan) << message_;
    std::vector<nlohmann::ordered_json> talks;
    for (const auto& line : ReadStateLog(o.stateFile))
      if (talks.empty() || line["talk"] != talks.back()) talks.push_back(line["talk"]);
    if (c.finishes)
      EXPECT_EQ(talks,
                (std::vector<nlohmann::ordered_json>{nullptr, "PLAYTEST01", "PLAYTEST02", nullptr}));
    else
      EXPECT_EQ(talks, (std::vector<nlohmann::ordered_json>{nullptr, "PLAYTEST01"}));
  }
}

// With the menu waiting, the decide bot alternates press and release (1, 0, 1, ...), so each press
// arrives as a fresh one; with nothing waiting it never presses.
TEST_F(PlayrunTest, DecideBotPressesForAWaitingMenuOnlyAndLetsGoInBetween) {
  for (bool open : {false, true}) {
    SCOPED_TRACE(open ? "menu waits" : "nothing waits");
    s_testMenuOpen = open;
    PlayrunOptions o = Options(6);
    o.bots = {"decide"};
    std::vector<int> action;
    o.afterFrame = [&](int) {
      action.push_back(CheckPad(g_buttonPadMap[GameButton::Action], g_padHold));
    };
    const int status = Run(o);
    // The flag is reset before the ASSERT, which would return early and leave the menu waiting for
    // later tests.
    s_testMenuOpen = false;
    ASSERT_EQ(status, PlayrunFramesRan) << message_;
    const std::vector<int> expected =
        open ? std::vector<int>{1, 0, 1, 0, 1, 0} : std::vector<int>(6, 0);
    EXPECT_EQ(action, expected);
  }
}

// --- Data folder ---------------------------------------------------------------------

TEST_F(PlayrunTest, RunsWriteSavesIntoAPrivateCopyUnlessKeepSavesIsGiven) {
  const fs::path save = data_ / "data" / "savedata000.dat";
  WriteFile(save, "before");
  const fs::path home = fs::current_path();

  PlayrunOptions o = Options(2);
  o.start = "test-save";
  ASSERT_EQ(Run(o), PlayrunFramesRan) << message_;
  // "before" seen at the start proves the private copy carries the folder's saves; the unchanged
  // file proves the write "written" stayed in the copy.
  EXPECT_EQ(s_dataSeen, "before");  // the copy holds the folder's saves
  EXPECT_EQ(ReadAll(save), "before");
  EXPECT_EQ(fs::current_path(), home);

  o.keepSaves = true;
  // With keepSaves the run works on the folder itself, so the start's write lands in the folder's
  // own slot 0.
  ASSERT_EQ(Run(o), PlayrunFramesRan) << message_;
  EXPECT_EQ(ReadAll(save), "written");
  EXPECT_EQ(fs::current_path(), home);
}

// --- Exit status ----------------------------------------------------------------------

TEST_F(PlayrunTest, AGameThatEndsItselfGivesOneAfterLoggingThatFrame) {
  PlayrunOptions o = Options(10);
  o.start = "test-end";
  o.stateFile = (scratch_ / "state.jsonl").string();
  // Ten frames are asked for, but the run stops in frame 0 once the game has ended itself.
  EXPECT_EQ(Run(o), PlayrunGameEnded);
  EXPECT_EQ(message_, "playrun: the game ended itself in frame 0 (scene state 6)");
  const auto log = ReadStateLog(o.stateFile);
  // The frame in which the game ended is still logged, so the log has exactly that one line.
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0]["scene"], 6);
}

TEST_F(PlayrunTest, BadArgumentsGiveTwoWithOneLineSayingWhich) {
  const std::string d = data_.string();
  // Each input file breaks one rule of the input grammar; the expected message names the file and
  // the offending line, e.g. "same-frame:2", where frame 5 is repeated.
  WriteFile(scratch_ / "unknown-button", "3 fly\n");
  WriteFile(scratch_ / "same-frame", "5 up\n5 down\n");
  WriteFile(scratch_ / "bad-frame", "x up\n");
  WriteFile(scratch_ / "no-buttons", "4\n");
  WriteFile(scratch_ / "two-fields", "4 up down\n");
  auto in = [&](const char* name) { return (scratch_ / name).string(); };
  struct Case {
    std::vector<std::string> args;
    std::string says;
  };
  const Case cases[] = {
      {{}, "--data DIR is required"},
      {{"--data", d, "--frobnicate"}, "unknown argument '--frobnicate'"},
      {{"--data", d, "--seed"}, "--seed needs a value"},
      {{"--data", d, "--frames", "-3"}, "--frames: '-3'"},
      {{"--data", d, "--seed", "12x"}, "--seed: '12x'"},
      {{"--data", d, "--shot-every", "0", "--shots", d}, "--shot-every: '0'"},
      {{"--data", d, "--shot-every", "5"}, "--shot-every needs --shots DIR"},
      {{"--data", (scratch_ / "nowhere").string()}, "does not exist"},
      {{"--data", (data_ / "gazo").string()}, "has no gazo folder"},
      {{"--data", d, "--start", "moon"}, "unknown start 'moon'"},
      {{"--data", d, "--start", "title:3"}, "the title start takes no argument"},
      {{"--data", d, "--bot", "genius"}, "unknown bot 'genius'"},
      {{"--data", d, "--bot", "none:3"}, "bot 'none:3': this bot takes no argument"},
      {{"--data", d, "--bot", "rhythm:soon"}, "bot 'rhythm:soon': expected rhythm:OFFSET"},
      {{"--data", d, "--bot", "boat:5:100"}, "bot 'boat:5:100': expected boat:B[:BET]"},
      {{"--data", d, "--bot", "boat:1:150"}, "bot 'boat:1:150': expected boat:B[:BET]"},
      {{"--data", d, "--start", "rhythm:3"}, "rhythm start: expected rhythm:D[:P]"},
      {{"--data", d, "--start", "boat:-5"}, "boat start: expected boat:MONEY[:P]"},
      {{"--data", d, "--party", "0:5"}, "--party does not apply to the start 'title'"},
      {{"--data", d, "--start", "test-party", "--party", "0:100"}, "--party: '0:100'"},
      {{"--data", d, "--start", "test-party", "--party", "4:10"}, "--party: '4:10'"},
      {{"--data", d, "--start", "test-party", "--party", "1:5,1:6"}, "character 1 given twice"},
      {{"--data", d, "--input", in("missing")}, "cannot read the input file"},
      {{"--data", d, "--input", in("unknown-button")}, "unknown-button:1: unknown button 'fly'"},
      {{"--data", d, "--input", in("same-frame")}, "same-frame:2: frame 5 does not come after"},
      {{"--data", d, "--input", in("bad-frame")}, "bad-frame:1: bad frame number 'x'"},
      {{"--data", d, "--input", in("no-buttons")}, "expected FRAME BUTTONS"},
      {{"--data", d, "--input", in("two-fields")}, "expected FRAME BUTTONS"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    PlayrunOptions o;
    std::string error;
    // The status starts at bad arguments so a parse failure counts as exit status 2. Arguments
    // that parse are run for one frame, where RunPlayrun's own checks, such as of the data folder
    // or the start, must refuse them.
    int status = PlayrunBadArguments;
    if (!ParsePlayrunArgs(c.args, &o, &error)) {
      // The "playrun: " prefix makes a parse error's message read like RunPlayrun's own message
      // line.
      message_ = "playrun: " + error;
    } else {
      o.frames = 1;
      status = Run(o);
    }
    EXPECT_EQ(status, PlayrunBadArguments);
    EXPECT_NE(message_.find(c.says), std::string::npos) << message_;
    // However it fails, the reason must fit on one line.
    EXPECT_EQ(message_.find('\n'), std::string::npos) << message_;
  }
}

TEST_F(PlayrunTest, StartsOfTheCommandLineEitherRunOrSayTheyAreNotBuiltYet) {
  // For each start, the run either lasts its one frame or refuses the start with "not built yet";
  // the test accepts both.
  for (const char* start : {"title", "new-game", "map:1:2:3:1", "battle:1", "load:0"}) {
    SCOPED_TRACE(start);
    PlayrunOptions o = Options(1);
    o.start = start;
    const int status = Run(o);
    if (message_.find("not built yet") != std::string::npos) {
      EXPECT_EQ(status, PlayrunBadArguments);
      // An rfind at position 0 tests that the message begins with "playrun: start '<start>' needs
      // ".
      EXPECT_EQ(message_.rfind("playrun: start '" + std::string(start) + "' needs ", 0), 0u)
          << message_;
    } else {
      EXPECT_EQ(status, PlayrunFramesRan) << message_;
    }
  }
}

TEST_F(PlayrunTest, PartyListReachesTheStartInTheOrderGiven) {
  PlayrunOptions o = Options(1);
  o.start = "test-party";
  // The members are given as CHARACTER:LEVEL pairs; level 99 is accepted here, while the
  // bad-argument cases refuse level 100, character 4 and a character given twice.
  o.party = "2:10,0:12,3:99";
  ASSERT_EQ(Run(o), PlayrunFramesRan) << message_;
  ASSERT_EQ(s_partySeen.size(), 3u);
  EXPECT_EQ(s_partySeen[0].character, 2);
  EXPECT_EQ(s_partySeen[0].level, 10);
  EXPECT_EQ(s_partySeen[1].character, 0);
  EXPECT_EQ(s_partySeen[2].level, 99);
}

}  // namespace
