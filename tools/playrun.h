// playrun: runs the real game headless from a chosen start, holds scripted
// buttons (or lets bots press them), and writes the presented frames and a
// per-frame state log. The program tools/playrun_main.cpp is a thin shell over
// PlayrunMain; tests call the same entry points in-process.
//
// Starts, bots and state-log fields are rows registered from files of their
// own under tools/playrun/, so a new one never edits this file or playrun.cpp:
//
//   // tools/playrun/start_battle.cpp
//   #include "tools/playrun.h"
//   namespace {
//   bool BeginBattle(const PlayrunStartArgs& args, std::string* error) { ... }
//   const PlayrunStartRow kBattleStart{"battle", "battle:E  a battle of encounter E ...",
//                                      &BeginBattle, PlayrunTakesParty};
//   }  // namespace
//
// The same shape holds for PlayrunBotRow, PlayrunDecideWaitRow and
// PlayrunStateFieldRow below.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/input.h"

// ---------------------------------------------------------------------------
// Game buttons as playrun holds them: bit GameButton::X of a mask.
constexpr int PlayrunButton(int gameButton) { return 1 << gameButton; }

// ---------------------------------------------------------------------------
// Starts. A start is named by the text before the first ':' of --start; the
// rest is its argument ("map:3:4:5:1" gives name "map", argument "3:4:5:1").

struct PlayrunPartyMember {
  int character = 0;  // 0..3
  int level = 1;      // 1..99
};

struct PlayrunStartArgs {
  std::string argument;                    // after "name:"; empty without one
  std::vector<PlayrunPartyMember> party;   // from --party; empty when not given
  uint32_t seed = 1;                       // --seed, already given to the generator
};

// Runs after GameInit and before frame 0, with the game in its start-up state
// (map 0, scene state 0). It sets the game state the start stands for, the way
// the game itself would reach it; the frame loop then runs from there. False
// with *error set for an argument it cannot use: playrun prints the error and
// exits with 2.
using PlayrunStartFn = bool (*)(const PlayrunStartArgs& args, std::string* error);

enum PlayrunPartyUse { PlayrunNoParty = 0, PlayrunTakesParty = 1 };

// usage: the form of --start, then what the start is, for --help
// ("map:M:X:Y:Z[:P]  a field entry of map M ..."); the first 18 columns hold
// the form.
struct PlayrunStartRow {
  // Registers the row; a name registered twice stops playrun with exit 2.
  PlayrunStartRow(const char* name, const char* usage, PlayrunStartFn begin,
                  PlayrunPartyUse party = PlayrunNoParty);
};

// ---------------------------------------------------------------------------
// Bots. A bot only presses buttons: it reads the game state before each frame
// and answers the buttons it holds in that frame; it never writes game state.
// Every run makes a fresh bot, so a bot may keep its own memory in members.

class PlayrunBot {
 public:
  virtual ~PlayrunBot() = default;
  // The buttons (PlayrunButton bits) to hold during frame number frame.
  virtual int Buttons(int frame) = 0;
  // The text after "name:" of --bot, before the run; false with *error set
  // for one the bot cannot use. Bots that take none refuse any.
  virtual bool Configure(const std::string& argument, std::string* error) {
    if (argument.empty()) return true;
    *error = "this bot takes no argument";
    return false;
  }
};

using PlayrunBotMaker = std::unique_ptr<PlayrunBot> (*)();

template <class Bot>
std::unique_ptr<PlayrunBot> MakePlayrunBot() {
  return std::make_unique<Bot>();
}

// A name may have two rows: one for the bare --bot NAME (PlayrunBotNoArgument)
// and one for NAME:ARGUMENT, each a bot of its own.
enum PlayrunBotArgumentUse { PlayrunBotAnyArgument = 0, PlayrunBotNoArgument = 1 };

struct PlayrunBotRow {
  PlayrunBotRow(const char* name, const char* usage, PlayrunBotMaker make,
                PlayrunBotArgumentUse use = PlayrunBotAnyArgument);
};

// The decide bot presses Action whenever a dialogue window waits for it or one
// of these rows says that a menu on screen does (the title's, the pause
// menu's, a shop's: each menu's owner knows when it waits). The answer reads
// the game state before the frame.
using PlayrunWaitFn = bool (*)();

struct PlayrunDecideWaitRow {
  PlayrunDecideWaitRow(const char* name, PlayrunWaitFn waits);
};

// True when any PlayrunDecideWaitRow says its menu waits.
bool PlayrunMenuWaits();
// The choice (0 the first) the decide bot gives a question: --choice of the run.
int PlayrunChoice();

// ---------------------------------------------------------------------------
// State-log fields. Every frame's line holds, in this order: frame, scene, map,
// progress, mode, player, battle, event, talk, money, then any other registered
// field by name. player, battle and talk are null unless a row provides them;
// a row of a new name adds a field. A provider reads the game state after the
// frame and answers null when it has nothing to say.

using PlayrunStateFn = nlohmann::ordered_json (*)();

struct PlayrunStateFieldRow {
  PlayrunStateFieldRow(const char* name, PlayrunStateFn provide);
};

// ---------------------------------------------------------------------------
// Running.

struct PlayrunOptions {
  std::string dataDir;                // --data
  uint32_t seed = 1;                  // --seed
  int frames = 600;                   // --frames
  std::string start = "title";        // --start
  std::string inputFile;              // --input
  std::vector<std::string> bots;      // --bot, in the order given
  std::string shotsDir;               // --shots
  int shotEvery = 0;                  // --shot-every; 0 = the last frame only
  std::string stateFile;              // --state
  std::string party;                  // --party, as given
  bool keepSaves = false;             // --keep-saves
  int choice = 0;                     // --choice: the decide bot's answer to a question
  bool testPlay = false;              // --test-play
  // In-process callers only: called after every frame that ran, with its number,
  // while the game state is that frame's.
  std::function<void(int frame)> afterFrame;
  // In-process callers only: asked after afterFrame; true ends the run there,
  // as if the frames had run out (the frames are then a budget, not a length).
  std::function<bool()> stopWhen;
};

enum PlayrunExit {
  PlayrunFramesRan = 0,   // every frame ran
  PlayrunGameEnded = 1,   // the game ended itself before the frames ran out
  PlayrunBadArguments = 2 // bad arguments, a missing data folder, a start not built yet
};

// Parses the arguments after the program name. False with *error set (one line).
bool ParsePlayrunArgs(const std::vector<std::string>& args, PlayrunOptions* options,
                      std::string* error);

// One whole run: 0, 1 or 2 as above; the line saying why (for 1 and 2) in *message.
// Afterwards the working directory is restored, the platform is shut down and
// the scene's objects are deleted; the global game state stays as the last
// frame left it. Look at objects from afterFrame.
int RunPlayrun(const PlayrunOptions& options, std::string* message);

// The command line: parse, run, print the message line to stderr; the exit status.
int PlayrunMain(int argc, char** argv);

// The usage text, with every registered start and bot.
std::string PlayrunUsage();
