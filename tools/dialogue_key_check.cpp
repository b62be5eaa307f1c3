#include "tools/dialogue_key_check.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <map>
#include <set>
// GCC 12 warns falsely inside its own <regex> at -O1 with the sanitizers.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <regex>
#pragma GCC diagnostic pop

#include "core/event_ids.h"
#include "tools/gen_dialogue_sources.h"

namespace {

// Keys the game's own scripts speak in more than one place on purpose.
struct SharedKey {
  const char* key;
  const char* why;
};
const SharedKey kSharedOnPurpose[] = {
    {"HIT031000", "villager types 118 and 119 wear one figure and say one line"},
    {"HIT061213", "the prize stand's first win ends on the line the switch villager repeats after it"},
    {"KBN080200", "three signboards of the castle (maps 364, 375, 380) read alike"},
    {"MEV000119", "the new graduate's battle opens with the line of the opening call (event 29) that led into it"},
    {"MEV010300", "the clay figure's battle opens with the line of event 37 that led into it"},
    {"MEV040102", "villager type 81 says, until 360, its line of the scene of event 59"},
    {"MEV060000", "the villager and the story script of event 76 both open with it"},
    {"MEV060620", "the crane's first prize line is said again when the prize stand hands that prize over"},
    {"MEV070320", "villager type 98 says its line of the scene of event 100"},
};

// Tables that name keys to say something about their lines (which window a
// line keeps), not to speak them.
const char* const kKeyNotes[] = {
    "kLowerStays",   // screens/pause_menu_advice.cpp: advice lines after which the lower window stays
    "kLowerHidden",  // screens/pause_menu_advice.cpp: advice lines that hide the lower window
};

bool StartsWithAny(const std::string& line, std::initializer_list<const char*> words) {
  for (const char* w : words)
    if (line.rfind(w, 0) == 0) return true;
  return false;
}

// The name a line at the left margin defines (a function or a table), or ""
// for a line that defines no script (a declaration of a type, a namespace, a
// brace, a comment).
std::string DefinedName(const std::string& line, bool* isTable) {
  if (line.empty() || !(std::isalpha(static_cast<unsigned char>(line[0])) || line[0] == '_')) return "";
  if (StartsWithAny(line, {"namespace", "using", "struct", "enum", "class", "template", "static_assert",
                           "extern", "typedef", "union"}))
    return "";
  static const std::regex kName(R"(\b([A-Za-z_]\w*)\s*(\(|\[|=|\{))");
  std::smatch m;
  if (!std::regex_search(line, m, kName)) return "";
  *isTable = m[2] != "(";
  return m[1];
}

// The dialogue keys of a line outside its comment.
std::vector<std::string> KeysOf(const std::string& line) {
  std::vector<std::string> keys;
  const size_t comment = line.find("//");
  for (size_t open = line.find('"'); open != std::string::npos && open < comment;) {
    const size_t close = line.find('"', open + 1);
    if (close == std::string::npos) break;
    const std::string literal = line.substr(open + 1, close - open - 1);
    if (IsDialogueKey(literal)) {
      keys.push_back(literal);
      open = line.find('"', close + 1);
    } else {
      open = close;  // the closing quote may open the next literal after all
    }
  }
  return keys;
}

bool IsKeyNote(const std::string& table) {
  return std::any_of(std::begin(kKeyNotes), std::end(kKeyNotes),
                     [&](const char* note) { return table == note; });
}

bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The line names `word` whole.
bool NamesWord(const std::string& line, const std::string& word) {
  for (size_t at = line.find(word); at != std::string::npos; at = line.find(word, at + 1)) {
    const size_t end = at + word.size();
    if ((at == 0 || !IsWordChar(line[at - 1])) && (end == line.size() || !IsWordChar(line[end]))) return true;
  }
  return false;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t from = 0;
  while (from <= text.size()) {
    const size_t end = text.find('\n', from);
    lines.push_back(text.substr(from, end == std::string::npos ? std::string::npos : end - from));
    if (end == std::string::npos) break;
    from = end + 1;
  }
  return lines;
}

void ScanFile(const SourceText& file, std::vector<KeyMention>& out) {
  const std::vector<std::string> lines = Lines(file.text);
  // The definition each line stands in.
  std::vector<std::string> owner(lines.size());
  std::map<std::string, bool> tables;
  std::string current;
  for (size_t i = 0; i < lines.size(); ++i) {
    bool isTable = false;
    const std::string name = DefinedName(lines[i], &isTable);
    if (!name.empty()) {
      current = name;
      if (isTable) tables[name] = true;
    }
    owner[i] = current;
  }
  // A table read by one function alone is that function's.
  std::map<std::string, std::string> readBy;
  for (const auto& [table, unused] : tables) {
    std::set<std::string> readers;
    for (size_t i = 0; i < lines.size(); ++i)
      if (owner[i] != table && !owner[i].empty() && !tables.count(owner[i]) && NamesWord(lines[i], table))
        readers.insert(owner[i]);
    if (readers.size() == 1) readBy[table] = *readers.begin();
  }
  static const std::regex kTalkRow(R"(\bT\((\d+),)");
  static const std::regex kTriggerRow(R"(^\s*\{(\d+), EventOf\(\d+\), )");
  const bool triggerRows = file.path == "core/event_trigger_data.cpp";
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::vector<std::string> keys = KeysOf(lines[i]);
    if (keys.empty() || IsKeyNote(owner[i])) continue;
    std::string speaker = owner[i];
    std::smatch m;
    if (triggerRows && std::regex_search(lines[i], m, kTriggerRow)) {
      speaker += ", the trigger of map " + m[1].str() + " at line " + std::to_string(i + 1);
    } else if (std::regex_search(lines[i], m, kTalkRow)) {
      speaker += ", villager type " + m[1].str();
    } else if (auto r = readBy.find(speaker); r != readBy.end()) {
      speaker = r->second;
    }
    for (const std::string& key : keys) out.push_back({key, file.path, static_cast<int>(i + 1), speaker});
  }
}

std::string Place(const KeyMention& m) { return m.path + ":" + std::to_string(m.line) + " (" + m.speaker + ")"; }

// Each key's speakers, a speaker's first mention standing for it.
std::map<std::string, std::vector<KeyMention>> Speakers(const std::vector<KeyMention>& mentions) {
  std::map<std::string, std::vector<KeyMention>> speakers;
  for (const KeyMention& m : mentions) {
    std::vector<KeyMention>& list = speakers[m.key];
    if (std::none_of(list.begin(), list.end(),
                     [&](const KeyMention& s) { return s.path == m.path && s.speaker == m.speaker; }))
      list.push_back(m);
  }
  return speakers;
}

}  // namespace

std::vector<KeyMention> ScanKeyMentions(const std::vector<SourceText>& files) {
  std::vector<KeyMention> mentions;
  for (const SourceText& file : files) ScanFile(file, mentions);
  return mentions;
}

std::vector<std::string> KeysSpokenTwice(const std::vector<KeyMention>& mentions) {
  std::vector<std::string> faults;
  const auto speakers = Speakers(mentions);
  for (const auto& [key, list] : speakers) {
    const bool listed = std::any_of(std::begin(kSharedOnPurpose), std::end(kSharedOnPurpose),
                                    [&](const SharedKey& s) { return key == s.key; });
    if (list.size() > 1 && !listed)
      faults.push_back(key + " is spoken by two scripts: " + Place(list[0]) + " and " + Place(list[1]) +
                       (list.size() > 2 ? " (and " + std::to_string(list.size() - 2) + " more)" : ""));
  }
  for (const SharedKey& s : kSharedOnPurpose) {
    const auto it = speakers.find(s.key);
    if (it == speakers.end() || it->second.size() < 2)
      faults.push_back(std::string(s.key) + " is listed as shared on purpose but " +
                       (it == speakers.end() ? std::string("no script speaks it")
                                             : "only " + Place(it->second[0]) + " speaks it") +
                       ": drop it from the list (tools/dialogue_key_check.cpp)");
  }
  return faults;
}

std::vector<std::string> KeysInUse(const std::vector<KeyMention>& mentions, const std::string& prefix) {
  std::vector<std::string> out;
  for (const auto& [key, list] : Speakers(mentions)) {
    if (key.rfind(prefix, 0) != 0) continue;
    std::string line = key;
    for (const KeyMention& m : list) line += "  " + Place(m);
    out.push_back(line);
  }
  return out;
}

std::vector<int> FreeEventIds(const std::vector<SourceText>& files) {
  // Where a source names an event: its script, a name, and an id written as
  // a number, which every row of the tables that start or run events does
  // (EventOf(n), core/event_ids.h).
  static const std::regex kAnywhere(R"(RunEvent0*(\d+)|\b(?:k\w*Event|kEvent\w*) = (\d+)|\bEventOf\((\d+)\))");
  std::set<int> named;
  for (const SourceText& file : files) {
    for (auto it = std::sregex_iterator(file.text.begin(), file.text.end(), kAnywhere); it != std::sregex_iterator(); ++it) {
      const std::string name = it->str();
      if (name.rfind("kEventIdLimit", 0) == 0 || name.rfind("kEventFlagCount", 0) == 0 ||
          name.rfind("kFlag", 0) == 0)
        continue;
      for (size_t g = 1; g < it->size(); ++g)
        if ((*it)[g].matched) named.insert(std::stoi((*it)[g]));
    }
  }
  std::vector<int> free;
  for (int id = 1; id < kEventIdLimit; ++id)
    if (!named.count(id)) free.push_back(id);
  return free;
}
