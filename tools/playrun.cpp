// playrun's core: the tables of starts, bots and state fields, the command
// line, the button script, the private data folder and the run itself, which
// is the game's own start-up and frame loop on the headless back end.
#include "tools/playrun.h"

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "core/game_state.h"
#include "core/obj.h"
#include "core/party_table.h"
#include "core/scene.h"
#include "events/event_scripts.h"
#include "field/map.h"
#include "platform/headless.h"
#include "platform/platform.h"

namespace fs = std::filesystem;
using nlohmann::ordered_json;

namespace {

// --- The tables --------------------------------------------------------------

struct StartEntry {
  std::string name;
  std::string usage;
  // Called once, after the platform has started, with the start's argument, seed and party; false
  // ends the run as bad arguments.
  PlayrunStartFn begin;
  // Only a row with PlayrunTakesParty accepts --party; RunPlayrun refuses the option for any other
  // row.
  PlayrunPartyUse party;
};

struct BotEntry {
  std::string name;
  std::string usage;
  // Called once for each --bot given, so the same bot named twice runs as two instances.
  PlayrunBotMaker make;
  // Tells FindBot whether this row serves the bare name or NAME:ARGUMENT.
  PlayrunBotArgumentUse use;
};

struct StateFieldEntry {
  std::string name;
  PlayrunStateFn provide;
};

// Function-local, so rows registered from other files' static objects find
// them built whatever the order of initialisation.
std::vector<StartEntry>& Starts() {
  // Built on first use, so a registration row constructed during static initialisation in another
  // file still finds the table ready.
  static std::vector<StartEntry> rows;
  return rows;
}
std::vector<BotEntry>& Bots() {
  static std::vector<BotEntry> rows;
  return rows;
}
std::vector<StateFieldEntry>& StateFields() {
  static std::vector<StateFieldEntry> rows;
  return rows;
}
struct WaitEntry {
  std::string name;
  PlayrunWaitFn waits;
};
std::vector<WaitEntry>& DecideWaits() {
  // Each row is asked by PlayrunMenuWaits; one that answers true is enough.
  static std::vector<WaitEntry> rows;
  return rows;
}
// A table mistake (a name twice) is reported by every run rather than picked
// one way or the other by the link order.
std::string& TableError() {
  // Holds only the first table error; RunPlayrun refuses every run while it is set.
  static std::string error;
  return error;
}

void NoteTableError(const std::string& error) {
  // Later errors are dropped, so the message always names the first duplicate that was registered.
  if (TableError().empty()) TableError() = error;
}

// Starts of the command line whose subsystem has no row yet: named here so a
// run says what is missing instead of "unknown start". A registered row of the
// same name takes over.
struct PendingStart {
  const char* name;
  const char* needs;
};
// Consulted only when no registered row has the name, both in the usage text and in RunPlayrun's
// refusal.
constexpr PendingStart kPendingStarts[] = {
    {"new-game", "the title screen's new game"},
    {"map", "the field map and the field player"},
    {"battle", "the battle system"},
    {"load", "the title screen and the save files"},
};

// The fields every line carries, in order; the open ones are null until a row
// provides them.
constexpr const char* kFixedFields[] = {"frame", "scene", "map", "progress", "mode",
                                        "player", "battle", "event", "talk", "money"};
// Fixed names that a registered row may still fill. Any other fixed name is refused by
// PlayrunStateFieldRow, because FixedFieldValue provides it.
constexpr const char* kOpenFields[] = {"player", "battle", "talk"};

bool IsFixedField(const std::string& name) {
  for (const char* f : kFixedFields)
    if (name == f) return true;
  return false;
}
bool IsOpenField(const std::string& name) {
  for (const char* f : kOpenFields)
    if (name == f) return true;
  return false;
}

// Returns the first row of the name; a duplicate row is still stored but never found.
const StartEntry* FindStart(const std::string& name) {
  for (const StartEntry& e : Starts())
    if (e.name == name) return &e;
  return nullptr;
}
// The row for --bot NAME (withArgument false) or NAME:ARGUMENT: a row kept
// for the bare name wins over the name's other row.
const BotEntry* FindBot(const std::string& name, bool withArgument) {
  const BotEntry* found = nullptr;
  for (const BotEntry& e : Bots()) {
    if (e.name != name) continue;
    // With an argument, the first row that takes one is returned; without one, the first
    // no-argument row. A name with one row of each kind, for example, gets its no-argument row for
    // "--bot NAME" and the other for "NAME:3". When no row of the wanted kind exists, the last row
    // of the name is used.
    if ((e.use == PlayrunBotNoArgument) != withArgument) return &e;
    found = &e;
  }
  return found;
}
PlayrunStateFn FindStateField(const std::string& name) {
  for (const StateFieldEntry& e : StateFields())
    if (e.name == name) return e.provide;
  // Null tells StateLayout to fall back to FixedFieldValue, which gives null for the open fields.
  return nullptr;
}

// --- Buttons -----------------------------------------------------------------

struct ButtonName {
  const char* name;
  int button;
};
constexpr ButtonName kButtonNames[] = {
    {"up", GameButton::Up},         {"down", GameButton::Down},
    {"left", GameButton::Left},     {"right", GameButton::Right},
    {"action", GameButton::Action}, {"jump", GameButton::Jump},
    {"pause", GameButton::Pause},   {"select", GameButton::Select},
};

// "action+left" or "-" as a mask; -1 for an unknown name (*bad set to it).
int ParseButtons(const std::string& text, std::string* bad) {
  // "-" is the script's way of holding nothing.
  if (text == "-") return 0;
  int mask = 0;
  size_t pos = 0;
  // The condition is <= so that the last name, which has no + after it, is still read. For
  // "action+left" the first pass reads "action", and the second reads "left" with plus set to 11;
  // pos then becomes 12 and the loop stops. An empty name, as in "" or "action+", is an unknown
  // button.
  while (pos <= text.size()) {
    size_t plus = text.find('+', pos);
    if (plus == std::string::npos) plus = text.size();
    const std::string name = text.substr(pos, plus - pos);
    int bit = -1;
    for (const ButtonName& b : kButtonNames)
      if (name == b.name) bit = PlayrunButton(b.button);
    if (bit < 0) {
      *bad = name;
      return -1;
    }
    mask |= bit;
    pos = plus + 1;
  }
  return mask;
}

// Holds the buttons of mask for the next frame through the button map, as a
// player pressing the assigned keys would; a button whose key code is out of
// range (a damaged options file) is pressed on its pad button instead.
void HoldButtons(int mask) {
  // Every key is released first, so a button held in one frame and not in the next is really let
  // go.
  HeadlessReleaseAllKeys();
  int pad = 0;
  for (int b = 0; b < kGameButtonCount; ++b) {
    if ((mask & PlayrunButton(b)) == 0) continue;
    const int key = g_buttonKeyMap[b];
    const int padIndex = g_buttonPadMap[b];
    // Out-of-range key codes would index past the headless key table, so such a button falls back
    // to its pad index, and is dropped when that is out of range too.
    if (key >= 0 && key < kKeyHoldCount)
      HeadlessSetKey(key, true);
    else if (padIndex >= 0 && padIndex < kPadHoldCount)
      pad |= 1 << padIndex;
  }
  // The pad mask is set on every frame, including 0, so pad buttons from the previous frame never
  // linger.
  HeadlessSetPad(pad);
}

// The button script: from each line's frame on, its buttons are held.
struct ScriptLine {
  int frame;
  int mask;
};

// Accepts only a whole decimal number within lo..hi inclusive. Trailing text such as "12x", a
// leading '+', and an empty string all fail.
bool ParseInt(const std::string& text, long long lo, long long hi, long long* out) {
  if (text.empty()) return false;
  long long v = 0;
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, v);
  if (ec != std::errc() || p != end || v < lo || v > hi) return false;
  *out = v;
  return true;
}

bool ReadScript(const std::string& path, std::vector<ScriptLine>* script, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    *error = "cannot read the input file " + path;
    return false;
  }
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    // Whatever follows '#' on a line is a comment and is cut off before the fields are read.
    const size_t hash = line.find('#');
    if (hash != std::string::npos) line.erase(hash);
    std::istringstream fields(line);
    std::string frameText, buttonsText, extra;
    // A line with no field left, whether blank or comment only, is skipped and does not count as a
    // script line.
    if (!(fields >> frameText)) continue;  // blank or comment only
    const std::string where = path + ":" + std::to_string(number) + ": ";
    long long frame = 0;
    if (!ParseInt(frameText, 0, 0x7FFFFFFF, &frame)) {
      *error = where + "bad frame number '" + frameText + "'";
      return false;
    }
    // Exactly two fields: a missing button field or a third field is an error.
    if (!(fields >> buttonsText) || (fields >> extra)) {
      *error = where + "expected FRAME BUTTONS";
      return false;
    }
    std::string bad;
    const int mask = ParseButtons(buttonsText, &bad);
    if (mask < 0) {
      *error = where + "unknown button '" + bad + "'";
      return false;
    }
    // Frames must rise strictly, because ScriptButtons stops at the first line that lies in the
    // future.
    if (!script->empty() && frame <= script->back().frame) {
      *error = where + "frame " + frameText + " does not come after the line before";
      return false;
    }
    script->push_back({static_cast<int>(frame), mask});
  }
  return true;
}

// Gives the mask of the last line whose frame has been reached, or 0 before the first line. For
// lines "0 -", "30 action" and "40 -", frame 35 holds action and frame 40 holds nothing.
int ScriptButtons(const std::vector<ScriptLine>& script, int frame) {
  int mask = 0;
  for (const ScriptLine& s : script) {
    if (s.frame > frame) break;
    mask = s.mask;
  }
  return mask;
}

// --- Party -------------------------------------------------------------------

bool ParseParty(const std::string& text, std::vector<PlayrunPartyMember>* party,
                std::string* error) {
  std::stringstream list(text);
  std::string item;
  // A comma-separated list of CHARACTER:LEVEL. "0:12,1:10" gives two members, and a character
  // given twice is refused.
  while (std::getline(list, item, ',')) {
    const size_t colon = item.find(':');
    long long character = 0, level = 0;
    if (colon == std::string::npos || !ParseInt(item.substr(0, colon), 0, 3, &character) ||
        !ParseInt(item.substr(colon + 1), 1, kMaxLevel, &level)) {
      *error = "--party: '" + item + "' is not CHARACTER:LEVEL (character 0..3, level 1..99)";
      return false;
    }
    for (const PlayrunPartyMember& m : *party)
      if (m.character == character) {
        *error = "--party: character " + std::to_string(character) + " given twice";
        return false;
      }
    party->push_back({static_cast<int>(character), static_cast<int>(level)});
  }
  // Reached with an empty list only when the text holds no item at all.
  if (party->empty()) {
    *error = "--party: no member given";
    return false;
  }
  return true;
}

// --- The data folder ---------------------------------------------------------

std::string Lower(std::string s) {
  // Only ASCII letters are folded, to match the game's case-blind folder lookup; other bytes stay
  // as they are.
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

// The game matches folder names without regard to ASCII case.
bool HasFolder(const fs::path& dir, const std::string& name) {
  std::error_code ec;
  // When the folder cannot be listed, the error code leaves the loop empty and the answer is
  // false.
  for (const fs::directory_entry& e : fs::directory_iterator(dir, ec))
    if (Lower(e.path().filename().string()) == name && e.is_directory(ec)) return true;
  return false;
}

bool CheckDataFolder(const std::string& dir, std::string* error) {
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) {
    *error = "the data folder " + dir + " does not exist";
    return false;
  }
  // Only these three are required. A missing data folder is created empty in the private folder.
  for (const char* needed : {"gazo", "oto", "csv"}) {
    if (!HasFolder(dir, needed)) {
      *error = "the data folder " + dir + " has no " + needed + " folder";
      return false;
    }
  }
  return true;
}

// A fresh folder that shows DIR's pictures, sounds and rooms through links and
// holds a copy of its ./data, so the run's saves land in the copy.
bool MakePrivateFolder(const fs::path& dataDir, fs::path* work, std::string* error) {
  std::error_code ec;
  // mkdtemp replaces the XXXXXX in place, so the buffer of pattern becomes the folder's name.
  std::string pattern = (fs::temp_directory_path(ec) / "playrun-XXXXXX").string();
  if (ec || ::mkdtemp(pattern.data()) == nullptr) {
    *error = "cannot make a private working folder";
    return false;
  }
  *work = pattern;
  const fs::path source = fs::absolute(dataDir, ec);
  bool copiedData = false;
  for (const fs::directory_entry& e : fs::directory_iterator(source, ec)) {
    const std::string name = e.path().filename().string();
    const std::string lower = Lower(name);
    // Neither linked nor copied, so a log written in the private folder cannot write through a
    // link into DIR's own file.
    if (lower == "log.txt") continue;  // the platform's log of that folder
    // Only data is copied, so saves the run writes change the copy. Every other entry is linked,
    // so large folders are not duplicated.
    if (lower == "data" && e.is_directory(ec)) {
      fs::copy(e.path(), *work / name, fs::copy_options::recursive, ec);
      copiedData = true;
    } else {
      fs::create_directory_symlink(e.path(), *work / name, ec);
      // When the directory link fails, a plain symbolic link is tried, and ec then holds that
      // attempt's result.
      if (ec) fs::create_symlink(e.path(), *work / name, ec);
    }
    if (ec) {
      *error = "cannot prepare " + name + " in the private working folder: " + ec.message();
      return false;
    }
  }
  // Gives the run a data folder even when DIR has none; an error here is not reported.
  if (!copiedData) fs::create_directory(*work / "data", ec);
  return true;
}

// Puts the working directory back and removes the private folder, whatever
// way the run ends.
class WorkFolder {
 public:
  // The working directory is restored before the folder is removed, so the process never stands in
  // a directory that no longer exists.
  ~WorkFolder() {
    std::error_code ec;
    if (!home_.empty()) fs::current_path(home_, ec);
    // remove_all does not follow the links, so DIR itself is never touched.
    if (!privateFolder_.empty()) fs::remove_all(privateFolder_, ec);
  }

  bool Enter(const PlayrunOptions& o, std::string* error) {
    std::error_code ec;
    home_ = fs::current_path(ec);
    fs::path work = o.dataDir;
    if (!o.keepSaves) {
      fs::path made;
      const bool ok = MakePrivateFolder(o.dataDir, &made, error);
      privateFolder_ = made;  // empty unless the folder was made: never DIR itself
      if (!ok) return false;
      work = made;
    }
    // With --keep-saves, work is DIR itself, so the run's saves land in DIR.
    fs::current_path(work, ec);
    if (ec) {
      *error = "cannot enter " + work.string() + ": " + ec.message();
      return false;
    }
    return true;
  }

 private:
  fs::path home_;
  fs::path privateFolder_;
};

// --- The game between runs ---------------------------------------------------

// Every run starts where a fresh program would, and leaves nothing behind but
// the globals: nothing in the lists, scene state 0, no saved map slots.
void ResetSceneForRun() {
  DiscardSetAsideField();
  g_backupObjectList.clear();  // links only: what it borrowed is in the live list
  // Each object is taken off the list before it is deleted, so the list never holds a freed
  // pointer.
  while (!g_liveObjectList.empty()) {
    C_obj* o = g_liveObjectList.front();
    g_liveObjectList.pop_front();
    delete o;
  }
  g_sceneState = SceneStateEnter;
  g_inBattle = 0;
  g_fieldPlayer = nullptr;
  // Every slot is emptied and the next-slot index reset, so a later run in the same process starts
  // with no saved maps.
  for (SavedMapState& slot : g_map.savedMaps) slot = SavedMapState{};
  g_map.nextSavedSlot = 0;
}

// The --choice of the run under way.
int g_playrunChoice = 0;

// --- The state log -----------------------------------------------------------

struct FieldSource {
  std::string name;
  PlayrunStateFn provide;  // null: the field is null
};

// Every line carries the same key order: the fixed fields in kFixedFields order, then the other
// registered fields sorted by name. A registered provider of a fixed name replaces FixedFieldValue
// for that field.
std::vector<FieldSource> StateLayout() {
  std::vector<FieldSource> layout;
  for (const char* f : kFixedFields) layout.push_back({f, FindStateField(f)});
  std::vector<FieldSource> extra;
  for (const StateFieldEntry& e : StateFields())
    if (!IsFixedField(e.name)) extra.push_back({e.name, e.provide});
  std::sort(extra.begin(), extra.end(),
            [](const FieldSource& a, const FieldSource& b) { return a.name < b.name; });
  layout.insert(layout.end(), extra.begin(), extra.end());
  return layout;
}

// For the open fields player, battle and talk this gives null, since no row provides them.
ordered_json FixedFieldValue(const std::string& name, int frame) {
  if (name == "frame") return frame;
  if (name == "scene") return g_sceneState;
  if (name == "map") return g_currentMap;
  if (name == "progress") return g_storyProgress;
  if (name == "mode") return g_updateMode;
  if (name == "event") return EventNumber(g_eventId);
  if (name == "money") return g_money;
  return nullptr;
}

// ordered_json keeps insertion order, so the keys come out in the layout's order on every line.
std::string StateLine(const std::vector<FieldSource>& layout, int frame) {
  ordered_json line = ordered_json::object();
  for (const FieldSource& f : layout)
    line[f.name] = f.provide ? f.provide() : FixedFieldValue(f.name, frame);
  // Dialogue keys are code page 932 bytes; anything not UTF-8 is replaced
  // rather than stopping the run.
  return line.dump(-1, ' ', false, ordered_json::error_handler_t::replace);
}

// Zero-padded to six digits, so frame 42 is 000042.png; frames past 999999 simply get more digits.
std::string ShotName(int frame) {
  char name[32];
  std::snprintf(name, sizeof name, "%06d.png", frame);
  return name;
}

// A name in the usage's first column.
std::string Padded(const std::string& name) {
  // Pads to 18 columns; a name of 18 or more characters gets a single space. "walk" becomes "walk"
  // followed by 14 spaces.
  return name + std::string(name.size() < 18 ? 18 - name.size() : 1, ' ');
}

// Returns false so that callers can fail and return in a single statement.
bool Fail(std::string* message, const std::string& line) {
  *message = "playrun: " + line;
  return false;
}

}  // namespace

// --- Registration --------------------------------------------------------------

PlayrunStartRow::PlayrunStartRow(const char* name, const char* usage, PlayrunStartFn begin,
                                 PlayrunPartyUse party) {
  // The duplicate is still appended, and FindStart keeps returning the first row.
  if (FindStart(name)) NoteTableError("two starts are named '" + std::string(name) + "'");
  Starts().push_back({name, usage, begin, party});
}

PlayrunBotRow::PlayrunBotRow(const char* name, const char* usage, PlayrunBotMaker make,
                             PlayrunBotArgumentUse use) {
  // Only the same name with the same argument use is a clash, so one name may have a bare row and
  // a row that takes an argument.
  for (const BotEntry& e : Bots())
    if (e.name == name && e.use == use) NoteTableError("two bots are named '" + std::string(name) + "'");
  Bots().push_back({name, usage, make, use});
}

PlayrunDecideWaitRow::PlayrunDecideWaitRow(const char* name, PlayrunWaitFn waits) {
  for (const WaitEntry& e : DecideWaits())
    if (e.name == name) NoteTableError("two menus wait as '" + std::string(name) + "'");
  DecideWaits().push_back({name, waits});
}

// True as soon as any registered menu reports that it is waiting; with no rows it is false.
bool PlayrunMenuWaits() {
  for (const WaitEntry& e : DecideWaits())
    if (e.waits()) return true;
  return false;
}

PlayrunStateFieldRow::PlayrunStateFieldRow(const char* name, PlayrunStateFn provide) {
  const std::string n = name;
  if (FindStateField(n)) NoteTableError("two providers fill the state field '" + n + "'");
  // Fixed fields other than the open ones always come from FixedFieldValue, so a row for one of
  // them is a table error.
  if (IsFixedField(n) && !IsOpenField(n))
    NoteTableError("the state field '" + n + "' is playrun's own");
  StateFields().push_back({n, provide});
}

// --- The command line ----------------------------------------------------------

int PlayrunChoice() { return g_playrunChoice; }

std::string PlayrunUsage() {
  std::string text =
      "usage: playrun --data DIR [--seed N] [--frames N] [--start WHAT] [--input FILE]\n"
      "               [--bot NAME[:ARG]]... [--shots DIR] [--shot-every K] [--state FILE]\n"
      "               [--party LIST] [--choice K] [--keep-saves] [--test-play]\n"
      "\n"
      "  --data DIR       the data folder (gazo, oto, csv, data); the run works on a\n"
      "                   private copy of its data folder unless --keep-saves\n"
      "  --seed N         random seed (default 1)\n"
      "  --frames N       frames to run (default 600)\n"
      "  --input FILE     lines 'FRAME BUTTONS': buttons held from that frame on;\n"
      "                   up down left right action jump pause select joined by +,\n"
      "                   - for none, # starts a comment\n"
      "  --shots DIR      the presented frame as DIR/NNNNNN.png every K frames\n"
      "  --shot-every K   (and on the last frame); without --shots every draw is\n"
      "                   made and checked but no pixel is written\n"
      "  --state FILE     one JSON object per frame\n"
      "  --party LIST     members and levels for the starts that take them, 0:12,1:10\n"
      "  --choice K       the choice (0 the first) the decide bot gives a question\n"
      "  --test-play      the developers' test-play mode (the pause menu's test machine)\n"
      "\n"
      "starts (--start, default title):\n";
  // Sorted by name, so the usage does not depend on registration or link order. Each start's own
  // usage text is printed as given, without Padded.
  std::vector<const StartEntry*> starts;
  for (const StartEntry& e : Starts()) starts.push_back(&e);
  std::sort(starts.begin(), starts.end(),
            [](const StartEntry* a, const StartEntry* b) { return a->name < b->name; });
  for (const StartEntry* e : starts) text += "  " + e->usage + "\n";
  // A pending start appears only while no row has claimed its name.
  for (const PendingStart& p : kPendingStarts)
    if (!FindStart(p.name))
      text += "  " + Padded(p.name) + "not built yet: needs " + p.needs + "\n";
  text += "\nbots (--bot, may be given more than once):\n";
  std::vector<const BotEntry*> bots;
  for (const BotEntry& e : Bots()) bots.push_back(&e);
  std::sort(bots.begin(), bots.end(),
            [](const BotEntry* a, const BotEntry* b) { return a->name < b->name; });
  for (const BotEntry* e : bots) text += "  " + Padded(e->name) + e->usage + "\n";
  return text;
}

bool ParsePlayrunArgs(const std::vector<std::string>& args, PlayrunOptions* o,
                      std::string* error) {
  bool haveData = false, haveShotEvery = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--keep-saves") {
      o->keepSaves = true;
      continue;
    }
    if (a == "--test-play") {
      o->testPlay = true;
      continue;
    }
    static const char* const kWithValue[] = {"--data",  "--seed",  "--frames",     "--start",
                                             "--input", "--bot",   "--shots",      "--shot-every",
                                             "--state", "--party", "--choice"};
    bool known = false;
    // The two flags without values were handled above, so anything else must be a known option
    // that takes a value.
    for (const char* k : kWithValue) known = known || a == k;
    if (!known) {
      *error = "unknown argument '" + a + "' (--help lists them)";
      return false;
    }
    if (i + 1 >= args.size()) {
      *error = a + " needs a value";
      return false;
    }
    // The next argument is always taken as the value, even when it begins with "--".
    const std::string& v = args[++i];
    long long n = 0;
    if (a == "--data") {
      o->dataDir = v;
      haveData = true;
    } else if (a == "--seed") {
      if (!ParseInt(v, 0, 0xFFFFFFFFll, &n)) {
        *error = "--seed: '" + v + "' is not a number 0..4294967295";
        return false;
      }
      o->seed = static_cast<uint32_t>(n);
    } else if (a == "--frames") {
      if (!ParseInt(v, 0, 0x7FFFFFFF, &n)) {
        *error = "--frames: '" + v + "' is not a frame count";
        return false;
      }
      o->frames = static_cast<int>(n);
    } else if (a == "--start") {
      o->start = v;
    } else if (a == "--input") {
      o->inputFile = v;
    } else if (a == "--bot") {
      // --bot may repeat; each occurrence is kept in order for RunPlayrun.
      o->bots.push_back(v);
    } else if (a == "--shots") {
      o->shotsDir = v;
    } else if (a == "--shot-every") {
      if (!ParseInt(v, 1, 0x7FFFFFFF, &n)) {
        *error = "--shot-every: '" + v + "' is not a frame count of 1 or more";
        return false;
      }
      o->shotEvery = static_cast<int>(n);
      haveShotEvery = true;
    } else if (a == "--state") {
      o->stateFile = v;
    } else if (a == "--party") {
      o->party = v;
    } else if (a == "--choice") {
      if (!ParseInt(v, 0, 3, &n)) {
        *error = "--choice: '" + v + "' is not a choice 0..3";
        return false;
      }
      o->choice = static_cast<int>(n);
    }
  }
  if (!haveData) {
    *error = "--data DIR is required";
    return false;
  }
  // --shot-every alone would have nothing to write into, so it is refused rather than ignored.
  if (haveShotEvery && o->shotsDir.empty()) {
    *error = "--shot-every needs --shots DIR";
    return false;
  }
  return true;
}

// --- The run -------------------------------------------------------------------

int RunPlayrun(const PlayrunOptions& o, std::string* message) {
  message->clear();
  // Every check that fails before the frames run returns PlayrunBadArguments with its message.
  auto bad = [&](const std::string& line) {
    Fail(message, line);
    return static_cast<int>(PlayrunBadArguments);
  };
  if (!TableError().empty()) return bad(TableError());

  // Everything that can be checked without the game is checked first.
  const size_t colon = o.start.find(':');
  // With no colon, substr to npos keeps the whole text, and the start gets no argument.
  const std::string startName = o.start.substr(0, colon);
  PlayrunStartArgs startArgs;
  if (colon != std::string::npos) startArgs.argument = o.start.substr(colon + 1);
  startArgs.seed = o.seed;
  const StartEntry* start = FindStart(startName);
  if (start == nullptr) {
    for (const PendingStart& p : kPendingStarts)
      if (startName == p.name)
        return bad("start '" + o.start + "' needs " + p.needs + ", which is not built yet");
    return bad("unknown start '" + o.start + "' (--help lists them)");
  }
  std::string error;
  // --party is parsed only when given; a start that takes a party then gets an empty list.
  if (!o.party.empty()) {
    if (start->party != PlayrunTakesParty)
      return bad("--party does not apply to the start '" + startName + "'");
    if (!ParseParty(o.party, &startArgs.party, &error)) return bad(error);
  }
  g_playrunChoice = o.choice;
  std::vector<std::unique_ptr<PlayrunBot>> bots;
  for (const std::string& given : o.bots) {
    const size_t botColon = given.find(':');
    const std::string name = given.substr(0, botColon);
    // A colon counts even with nothing after it, so "NAME:" looks up the argument-taking row and
    // configures it with "".
    const BotEntry* bot = FindBot(name, botColon != std::string::npos);
    if (bot == nullptr) return bad("unknown bot '" + name + "' (--help lists them)");
    bots.push_back(bot->make());
    std::string botError;
    if (!bots.back()->Configure(botColon == std::string::npos ? "" : given.substr(botColon + 1), &botError))
      return bad("bot '" + given + "': " + botError);
  }
  std::vector<ScriptLine> script;
  if (!o.inputFile.empty() && !ReadScript(o.inputFile, &script, &error)) return bad(error);
  // The data folder is checked last among the inputs, still before any output file is created.
  if (!CheckDataFolder(o.dataDir, &error)) return bad(error);

  // Output paths are taken from where playrun was started, before it moves.
  std::error_code ec;
  fs::path shotsDir, statePath;
  if (!o.shotsDir.empty()) {
    // Both paths are made absolute now, because folder.Enter changes the working directory below.
    shotsDir = fs::absolute(o.shotsDir, ec);
    fs::create_directories(shotsDir, ec);
    if (!fs::is_directory(shotsDir, ec)) return bad("cannot make the shots folder " + o.shotsDir);
  }
  std::ofstream state;
  if (!o.stateFile.empty()) {
    statePath = fs::absolute(o.stateFile, ec);
    // An existing state file is truncated, even when the run fails later.
    state.open(statePath, std::ios::binary | std::ios::trunc);
    if (!state) return bad("cannot write the state file " + o.stateFile);
  }

  // Declared before the game starts, so every return after this point restores the working
  // directory and removes the private folder.
  WorkFolder folder;
  if (!folder.Enter(o, &error)) return bad(error);

  // The windowed game's own start-up, on the headless back end. A run that
  // saves no frame writes no pixel: compositing is most of a frame's time,
  // and the game's state does not depend on it.
  HeadlessEnable(true);
  // Declared after folder, so pixel drawing is switched back on before the folder is removed.
  struct PixelsBackOn {
    ~PixelsBackOn() { HeadlessDrawPixels(true); }
  } pixelsBackOn;
  HeadlessDrawPixels(!shotsDir.empty());
  SeedRandom(o.seed);
  ResetSceneForRun();
  g_testPlayAtStart = o.testPlay ? 1 : 0;
  // A failed start-up returns without ShutdownLibrary or ResetSceneForRun.
  if (StartUp() != 0) {
    Fail(message, "the platform did not start");
    return PlayrunGameEnded;
  }
  if (!start->begin(startArgs, &error)) {
    ShutdownLibrary();
    ResetSceneForRun();
    return bad("start '" + o.start + "': " + error);
  }

  // Drains the record of events seen, so what this run reports holds only its own events.
  TakeEventsSeen();  // nothing left over from an earlier run in this process
  const std::vector<FieldSource> layout = StateLayout();
  const int lastFrame = o.frames - 1;
  for (int frame = 0; frame < o.frames; ++frame) {
    // The script's buttons and every bot's buttons are combined, so each can press without
    // releasing the others.
    int held = ScriptButtons(script, frame);
    for (auto& bot : bots) held |= bot->Buttons(frame);
    HoldButtons(held);

    const bool running = RunOneFrame();
    // The state line is written before the end check, so the log also holds the frame in which the
    // game ended.
    if (state) state << StateLine(layout, frame) << '\n';
    if (!running) {
      Fail(message, "the game ended itself in frame " + std::to_string(frame) +
                        " (scene state " + std::to_string(g_sceneState) + ")");
      ResetSceneForRun();
      return PlayrunGameEnded;
    }
    if (!shotsDir.empty() &&
        (frame == lastFrame || (o.shotEvery > 0 && frame % o.shotEvery == 0))) {
      const fs::path shot = shotsDir / ShotName(frame);
      if (!WriteFramePng(shot.string(), HeadlessPresentedFrame().data())) {
        ShutdownLibrary();
        ResetSceneForRun();
        return bad("cannot write " + shot.string());
      }
    }
    // The hooks run after the frame's state and shot are written, so stopWhen sees the frame that
    // was just logged.
    if (o.afterFrame) o.afterFrame(frame);
    if (o.stopWhen && o.stopWhen()) break;
  }
  ShutdownLibrary();
  ResetSceneForRun();
  state.flush();
  // Without --state the stream was never opened and always tests false, hence the check on
  // stateFile first.
  if (!o.stateFile.empty() && !state) return bad("cannot write the state file " + o.stateFile);
  return PlayrunFramesRan;
}

int PlayrunMain(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  // --help anywhere on the line prints the usage before any other argument is parsed.
  for (const std::string& a : args)
    if (a == "--help" || a == "-h") {
      std::fputs(PlayrunUsage().c_str(), stdout);
      return 0;
    }
  PlayrunOptions options;
  std::string error;
  if (!ParsePlayrunArgs(args, &options, &error)) {
    std::fprintf(stderr, "playrun: %s\n", error.c_str());
    return PlayrunBadArguments;
  }
  std::string message;
  const int status = RunPlayrun(options, &message);
  if (!message.empty()) std::fprintf(stderr, "%s\n", message.c_str());
  return status;
}
