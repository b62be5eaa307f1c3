#include "tools/gen_dialogue_sources.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
// GCC 12 warns falsely inside its own <regex> at -O1 with the sanitizers.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <regex>
#pragma GCC diagnostic pop

namespace fs = std::filesystem;

namespace {

// Keys whose answer a script reads: their lines offer yes / no, the first
// choice being yes.
const char* const kYesNoKeys[] = {
    "SAVEPOIN0",  // save here?
    "HIT001002",  // hear the explanation?
    "HIT002404",  // first of the two questions
    "HIT002410",  // second of the two questions (the second choice is right)
    "HIT002505", "HIT020500", "MEV000100", "MEV040016", "MEV060031",
    // The services' offers: inns, the home bed, the paid rest, shop 1's late stock.
    "HIT00080A", "HIT000802", "HIT010200", "HIT020000", "HIT030000", "HIT040100", "HIT050200",
    "HIT060700", "HIT070000", "CKE000002", "HIT051400", "HIT000604",
};

// Keys the code builds at run time or names outside a literal of the usual
// shape; written whether or not the scan finds them.
const char* const kExtraKeys[] = {
    "DUMMY",
    "KABOTYAAL",  // the pumpkins' line after their quake
    // The stone tablets' closing lines and the line of a shop or board with no row.
    "SEKIBANHK", "SEKIBANON", "SEKIBANTW", "dummy",
};

// Further questions: yes / no like the keys above (0), or numbered choices
// (quizzes, three ways, a difficulty, a yes that is not the first choice).
struct QuestionKey {
  const char* key;
  int choices;
};
const QuestionKey kQuestionKeys[] = {
    {"MEV040106", 0}, {"MEV040118", 2}, {"MEV040428", 0}, {"MEV040429", 0}, {"MEV060122", 0},
    {"MEV060123", 3}, {"MEV060124", 3}, {"MEV060126", 3}, {"MEV060314", 0}, {"MEV060315", 0},
    {"MEV060316", 0}, {"MEV060318", 0}, {"MEV060520", 0}, {"MEV060632", 0}, {"MEV060633", 0},
    {"MEV070213", 0}, {"MEV070214", 0}, {"MEV070420", 2}, {"HIT061206", 0}, {"HIT061211", 0},
    {"HIT061215", 0}, {"HIT071400", 0}, {"HIT002203", 0}, {"HIT071606", 0}, {"HIT071607", 0},
    {"HIT010502", 0}, {"HIT010503", 0}, {"HIT002802", 0}, {"HIT060002", 4}, {"HIT060003", 4},
    {"HIT060004", 4}, {"HIT060005", 4}, {"HIT002808", 4}, {"HIT002809", 4}, {"HIT002810", 4},
    {"HIT002811", 4}, {"HIT002812", 4}, {"HIT002813", 4}, {"HIT002814", 4}, {"HIT002815", 4},
    {"HIT002816", 4}, {"HIT002817", 4},
    {"MEV060623", 3},  // the crane: no play, one play, six plays
    // The phone of the pause menu: its two offers go on with the second choice.
    {"TANUDEN04", 2}, {"TANUDEN05", 2},
};

// What the text before a mention says about its place: the last event script
// opened (RunEventNNN, a villager script named in a row {event, talk,
// participant} of its file, or a test of g_eventId), the last villager type named
// (a talk row T(type, ...) or a test of villagerType).
struct Context {
  int eventId = -1;
  int villagerType = -1;
  int map = -1;
};

void ScanFile(const SourceText& file, int fileIndex, std::map<std::string, KeySource>& keys, int& order) {
  const std::string& relative = file.path;
  const std::string& text = file.text;
  static const std::regex kMarks(
      R"(int RunEvent0*(\d+)\(C_kikuo|g_eventId != EventOf\((\d+)\)|\bT\((\d+),|villagerType [!=]= (\d+)|\n    \{(\d+), (?:\d+|EventOf\(\d+\)), \d+, |switch \((?:\w+\.)?(villagerType)\)|(switch) \(|case (\d+):|\n(?:int|void|bool) (\w+)\()");
  // What a function raises the story to: the story floors of the event scripts
  // (events/) and of the villagers' scripts (actors/). The field's story props
  // raise it too, but their lines are not told as a scene's way to a goal.
  static const std::regex kRaise(
      R"(StoryFloor\((\d+)\)|FinishScene\(p, [^,]+, (\d+)|CloseWithMapMusic\(p, [^,]+, [^,]+, (\d+)\)|CloseScene\(p, [^,]+, [^,]+, (\d+))");
  // The progress a function plays at: a scene that tests for one value of
  // the story (a villager's scene that shares a floor plays only there).
  static const std::regex kPlaysAt(R"(g_storyProgress [!=]= (\d+))");
  // Every context mark with its place, in order.
  struct Mark {
    size_t at;
    int event, type, map;
    bool typeSwitch = false, otherSwitch = false, function = false;
    int raise = -1;  // a function's story raise
    int playsAt = -1;  // the story value a function tests for
  };
  // The villager scripts' events, from their families' rows.
  std::map<std::string, int> villagerScriptEvents;
  if (relative.starts_with("actors/murabito_")) {
    static const std::regex kRow(R"(\{EventOf\((\d+)\), ([A-Za-z_]\w*), ([A-Za-z_]\w*)\})");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), kRow); it != std::sregex_iterator(); ++it)
      for (int g = 2; g <= 3; ++g)
        if ((*it)[g] != "nullptr") villagerScriptEvents[(*it)[g]] = std::stoi((*it)[1]);
  }
  std::vector<Mark> marks;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), kMarks); it != std::sregex_iterator(); ++it) {
    const std::smatch& m = *it;
    Mark mark{static_cast<size_t>(m.position(0)), -1, -1, -1};
    // A row of the trigger table starts with its map.
    if (m[5].matched && relative == "core/event_trigger_data.cpp") mark.map = std::stoi(m[5]);
    if (m[1].matched) mark.event = std::stoi(m[1]);
    if (m[2].matched) mark.event = std::stoi(m[2]);
    if (m[3].matched || m[4].matched) mark.type = std::stoi(m[3].matched ? m[3].str() : m[4].str());
    if (m[6].matched) mark.typeSwitch = true;
    else if (m[7].matched) mark.otherSwitch = true;
    if (m[8].matched) mark.type = -2 - std::stoi(m[8]);  // a case: a type only in a switch on the type
    if (m[9].matched) {
      mark.function = true;
      // A script names its event (RunEventNNN...), or its row does; the
      // dispatch, not the script, tests g_eventId.
      static const std::regex kScriptName(R"(RunEvent0*(\d+)\w*)");
      std::smatch name;
      const std::string fnName = m[9].str();
      if (std::regex_match(fnName, name, kScriptName)) mark.event = std::stoi(name[1]);
      if (auto row = villagerScriptEvents.find(fnName); row != villagerScriptEvents.end())
        mark.event = row->second;
    }
    marks.push_back(mark);
  }
  // Each function's raise, from its start to the next function's.
  const bool scripts = relative.starts_with("events/") || relative.starts_with("actors/");
  for (size_t i = 0; i < marks.size(); ++i) {
    if (!scripts || !marks[i].function) continue;
    size_t end = text.size();
    for (size_t j = i + 1; j < marks.size(); ++j)
      if (marks[j].function) {
        end = marks[j].at;
        break;
      }
    const std::string body = text.substr(marks[i].at, end - marks[i].at);
    for (auto it = std::sregex_iterator(body.begin(), body.end(), kRaise); it != std::sregex_iterator(); ++it)
      for (int g = 1; g <= 4; ++g)
        if ((*it)[g].matched) marks[i].raise = std::max(marks[i].raise, std::stoi((*it)[g]));
    if (std::smatch at; std::regex_search(body, at, kPlaysAt)) marks[i].playsAt = std::stoi(at[1]);
  }
  const bool header = relative.ends_with(".h");
  // The context at a place of the text: the marks before it, replayed.
  struct State {
    Context context;
    bool inTypeSwitch = false;
    int function = -1, raise = -1, playsAt = -1;
  };
  const auto stateAt = [&](size_t place) {
    State s;
    for (size_t i = 0; i < marks.size() && marks[i].at < place; ++i) {
      const Mark& m = marks[i];
      // A new script forgets the type of the one before; a type test inside
      // a script keeps its event.
      if (m.function) {
        s.context = Context{};
        s.inTypeSwitch = false;
        s.function = fileIndex * 100000 + static_cast<int>(i + 1);
        s.raise = m.raise;
        s.playsAt = m.playsAt;
      }
      if (m.event >= 0) {
        s.context.eventId = m.event;
        s.context.villagerType = -1;
      }
      if (m.typeSwitch) s.inTypeSwitch = true;
      if (m.otherSwitch) s.inTypeSwitch = false;
      if (m.type >= 0) s.context.villagerType = m.type;
      if (m.type <= -2 && s.inTypeSwitch) s.context.villagerType = -2 - m.type;
      if (m.map >= 0) s.context.map = m.map;
    }
    return s;
  };
  // The keys of a table at namespace scope with no context of its own belong
  // to the script that reads the table: the first reading in a script that names its event or
  // villager type, else the first reading at all.
  static const std::regex kTable(R"(\n(?:static )?(?:constexpr|const) [^=;(\n]*?\b(k\w+)(?:\[\w*\])+ =)");
  struct Table {
    size_t from, to, readAt;
  };
  std::vector<Table> tables;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), kTable); it != std::sregex_iterator(); ++it) {
    const size_t from = static_cast<size_t>(it->position(0));
    const size_t to = text.find(';', from);
    if (to == std::string::npos) continue;
    // A table whose rows name their own villager types or maps keeps them.
    if (std::any_of(marks.begin(), marks.end(), [&](const Mark& m) { return m.at > from && m.at < to; }))
      continue;
    const std::regex use("\\b" + (*it)[1].str() + "\\b");
    size_t readAt = std::string::npos;
    for (auto u = std::sregex_iterator(text.begin() + static_cast<std::ptrdiff_t>(to), text.end(), use);
         u != std::sregex_iterator(); ++u) {
      const size_t at = to + static_cast<size_t>(u->position(0));
      // A reading at namespace scope (a static_assert, another table) stands in no script.
      if (text[text.rfind('\n', at) + 1] != ' ') continue;
      if (readAt == std::string::npos) readAt = at;
      const State s = stateAt(at);
      if (s.function >= 0 && (s.context.eventId >= 0 || s.context.villagerType >= 0)) {
        readAt = at;
        break;
      }
    }
    if (readAt != std::string::npos) tables.push_back({from, to, readAt});
  }
  for (size_t open = text.find('"'); open != std::string::npos;) {
    const size_t close = text.find('"', open + 1);
    if (close == std::string::npos) break;
    const std::string literal = text.substr(open + 1, close - open - 1);
    // A key a comment speaks of is no mention.
    const size_t lineStart = text.rfind('\n', open) + 1;
    const bool inComment = text.substr(lineStart, open - lineStart).find("//") != std::string::npos;
    if (IsDialogueKey(literal) && inComment) {
      open = text.find('"', close + 1);
    } else if (IsDialogueKey(literal)) {
      size_t place = open;
      for (const Table& t : tables)
        if (open > t.from && open < t.to) place = t.readAt;
      const State s = stateAt(place);
      auto [entry, added] = keys.try_emplace(literal);
      if (added || (entry->second.file.empty() || entry->second.file.ends_with(".h"))) {
        KeySource& k = entry->second;
        k.key = literal;
        k.file = relative;
        k.eventId = header ? -1 : s.context.eventId;
        k.villagerType = header ? -1 : s.context.villagerType;
        k.map = header ? -1 : s.context.map;
        k.function = header ? -1 : s.function;
        k.raisesTo = header ? -1 : s.raise;
        k.playsAt = header ? -1 : s.playsAt;
        if (added) k.order = order++;
      }
      open = text.find('"', close + 1);
    } else {
      // The closing quote may open the next literal after all (a quote inside
      // a comment, a character literal); try again from it.
      open = close;
    }
  }
}

}  // namespace

bool IsDialogueKey(const std::string& s) {
  if (s.size() != 9) return false;
  size_t letters = 0;
  while (letters < s.size() && s[letters] >= 'A' && s[letters] <= 'Z') ++letters;
  if (letters < 2 || letters > 8) return false;
  // A scene's key may end in a capital after five digits or more (MEV00050A).
  size_t end = s.size();
  if (s[end - 1] >= 'A' && s[end - 1] <= 'Z' && end - 1 - letters >= 5) --end;
  for (size_t i = letters; i < end; ++i)
    if (s[i] < '0' || s[i] > '9') return false;
  return true;
}

int QuestionChoices(const std::string& key) {
  for (const QuestionKey& k : kQuestionKeys)
    if (key == k.key) return k.choices;
  for (const char* k : kYesNoKeys)
    if (key == k) return 0;
  return -1;
}

std::vector<SourceText> ReadGameSources(const std::string& sourceDir) {
  static const char* const kGameFolders[] = {"core",  "ui",     "battle", "enemies", "field",
                                             "actors", "events", "screens", "game"};
  std::vector<SourceText> files;
  for (const char* folder : kGameFolders) {
    std::error_code ec;
    std::vector<fs::path> paths;
    for (const auto& entry : fs::directory_iterator(fs::path(sourceDir) / folder, ec)) {
      const fs::path& p = entry.path();
      if (entry.is_regular_file() && (p.extension() == ".cpp" || p.extension() == ".h")) paths.push_back(p);
    }
    std::sort(paths.begin(), paths.end());  // the same order on every file system
    for (const fs::path& p : paths) {
      std::ifstream in(p, std::ios::binary);
      files.push_back({std::string(folder) + "/" + p.filename().string(),
                       std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>())});
    }
  }
  return files;
}

std::vector<KeySource> ScanDialogueKeys(const std::string& sourceDir) {
  return ScanDialogueKeys(ReadGameSources(sourceDir));
}

std::vector<KeySource> ScanDialogueKeys(const std::vector<SourceText>& sources) {
  std::map<std::string, KeySource> keys;
  int order = 0, fileIndex = 0;
  for (const SourceText& file : sources) ScanFile(file, fileIndex++, keys, order);
  for (const char* k : kYesNoKeys)
    if (keys.try_emplace(k).second) keys[k] = KeySource{k, "", -1, -1, -1, -1, -1, -1, order++};
  for (const char* k : kExtraKeys)
    if (keys.try_emplace(k).second) keys[k] = KeySource{k, "", -1, -1, -1, -1, -1, -1, order++};
  std::vector<KeySource> out;
  for (auto& [key, source] : keys) out.push_back(source);
  return out;
}
