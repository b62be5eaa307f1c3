#include "tools/guidance_check.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

#include "actors/kikuo.h"
#include "actors/murabito_types.h"
#include "core/exit_table.h"
#include "core/game_state.h"
#include "tools/code_page.h"
#include "tools/gen_dialogue_story.h"
#include "tools/gen_portraits_roster.h"

namespace {

std::vector<std::string> Split(const std::string& s, char by) {
  std::vector<std::string> out;
  std::string part;
  std::istringstream in(s);
  while (std::getline(in, part, by)) out.push_back(part);
  return out;
}

std::string Trim(std::string s) {
  s.erase(0, s.find_first_not_of(' '));
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

bool IsNumber(const std::string& s) {
  return !s.empty() && s.size() < 6 && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// ---- What a text names ----

enum class Named { Talk, Ride, Crane, Prize, Thing, Examine, View, Line, Go, Push };

struct WayStep {
  int kind;       // 0, 2, 4, 6; 8 a hole; 12 an opening above
  int count;      // from where the party comes in; 0: not given
  int direction;  // of the count: 1 right or up, -1 left or down
  int map;
};

struct Item {
  std::string sentence;
  Named kind = Named::Go;
  int map = -1;
  int figure = -1;
  std::string name;
  int need = -1, of = -1;       // "with N of the T prizes"
  int answer = -1, toMap = -1;  // a ride
  bool hasWay = false;
  int wayFrom = -1;
  std::vector<WayStep> way;
};

struct Block {
  int label = 0;
  int afterScene = -1;  // "After the scene on map M.": current once that scene is read; -1 none
  std::vector<Item> items;
};

struct Parsed {
  std::vector<Block> blocks;
  std::vector<std::string> faults;
};

const std::set<std::string>& Places() {
  static const std::set<std::string> places = {
      "by the save crystal",     "in the middle",           "on the left side",       "on the right side",
      "on the far side",         "on the near side",        "in the far left corner", "in the far right corner",
      "in the near left corner", "in the near right corner"};
  return places;
}

// "talk to NAME (figure F) on map M PLACE", the whole of t (a party
// member's figure has no number; the place may be missing).
bool ReadTalk(const std::vector<std::string>& t, Item& item) {
  if (t.size() < 6 || t[0] != "talk" || t[1] != "to") return false;
  item.kind = Named::Talk;
  item.name = t[2];
  size_t at = 3;
  if (t[at] == "(figure" && t[at + 1].ends_with(")")) {
    const std::string f = t[at + 1].substr(0, t[at + 1].size() - 1);
    if (!IsNumber(f)) return false;
    item.figure = std::stoi(f);
    at += 2;
  }
  if (at + 2 >= t.size() || t[at] != "on" || t[at + 1] != "map" || !IsNumber(t[at + 2])) return false;
  item.map = std::stoi(t[at + 2]);
  std::string place;
  for (at += 3; at < t.size(); ++at) place += (place.empty() ? "" : " ") + t[at];
  return place.empty() || Places().count(place) > 0 ||
         (place.starts_with("by the exit to map ") && IsNumber(place.substr(19)));
}

// One goal sentence, its first word (Next or Then) dropped.
bool ReadGoal(const std::vector<std::string>& t, Item& item) {
  // The goals whose sentence is fixed but for the map.
  struct Fixed {
    Named kind;
    std::vector<std::string> before, after;  // the words round "M"
  };
  static const Fixed kFixed[] = {
      {Named::Crane, {"win", "the", "key", "prize", "at", "the", "crane", "on", "map"}, {}},
      {Named::Prize, {"pick", "up", "the", "prize", "on", "map"}, {}},
      {Named::Thing, {"pick", "up", "the", "thing", "on", "map"}, {}},
      {Named::Examine, {"examine", "the", "spot", "on", "map"}, {}},
      {Named::View, {"go", "on", "into", "map"}, {}},
      {Named::Line, {"walk", "on", "across", "map"}, {}},
      {Named::Go, {"go", "to", "map"}, {}},
      {Named::Push, {"push", "the", "blocks", "on", "map"}, {"onto", "their", "pedestals"}},
  };
  for (const Fixed& f : kFixed) {
    const size_t m = f.before.size();
    if (t.size() != m + 1 + f.after.size() || !std::equal(f.before.begin(), f.before.end(), t.begin()) ||
        !IsNumber(t[m]) || !std::equal(f.after.begin(), f.after.end(), t.begin() + static_cast<long>(m) + 1))
      continue;
    item.kind = f.kind;
    item.map = std::stoi(t[m]);
    return true;
  }
  // [with N of the T prizes] talk to ... [and answer K to ride to map D]
  size_t at = 0;
  if (t.size() > 6 && t[0] == "with" && IsNumber(t[1]) && t[2] == "of" && t[3] == "the" && IsNumber(t[4]) &&
      t[5] == "prizes") {
    item.need = std::stoi(t[1]);
    item.of = std::stoi(t[4]);
    at = 6;
  }
  std::vector<std::string> talk(t.begin() + static_cast<long>(at), t.end());
  const auto and_ = std::find(talk.begin(), talk.end(), "and");
  const std::vector<std::string> ride(and_, talk.end());
  talk.erase(and_, talk.end());
  if (!ReadTalk(talk, item)) return false;
  if (ride.empty()) return true;
  if (ride.size() != 8 || ride[1] != "answer" || !IsNumber(ride[2]) || ride[3] != "to" || ride[4] != "ride" ||
      ride[5] != "to" || ride[6] != "map" || !IsNumber(ride[7]) || item.need >= 0)
    return false;
  item.kind = Named::Ride;
  item.answer = std::stoi(ride[2]);
  item.toMap = std::stoi(ride[7]);
  return true;
}

// "Way map A STEP B STEP C": STEP an arrow (with a count after it, "(K
// right)" or "(K left)" on the far and near sides, "(K up)" or "(K down)" on
// the others, where the side has several labels), "hole" or "hole above".
bool ReadWay(const std::vector<std::string>& t, Item& item) {
  if (t.size() < 3 || t[0] != "Way" || t[1] != "map" || !IsNumber(t[2])) return false;
  item.hasWay = true;
  item.wayFrom = std::stoi(t[2]);
  static const std::pair<std::string, int> kArrows[] = {{U8(u8"↑"), 0}, {U8(u8"←"), 2}, {U8(u8"↓"), 4}, {U8(u8"→"), 6}};
  for (size_t at = 3; at < t.size();) {
    WayStep step{-1, 0, 0, -1};
    if (t[at] == "hole") {
      step.kind = 8;
      ++at;
      if (at < t.size() && t[at] == "above") step.kind = 12, ++at;
    } else {
      for (const auto& [arrow, kind] : kArrows) {
        if (!t[at].starts_with(arrow)) continue;
        step.kind = kind;
        const std::string rest = t[at].substr(arrow.size());
        ++at;
        if (rest.empty()) break;
        // (K right) / (K left) / (K up) / (K down)
        const bool sideways = kind == 2 || kind == 6;
        if (rest[0] != '(' || !IsNumber(rest.substr(1)) || at >= t.size()) return false;
        step.count = std::stoi(rest.substr(1));
        if (t[at] == (sideways ? "up)" : "right)")) step.direction = 1;
        else if (t[at] == (sideways ? "down)" : "left)")) step.direction = -1;
        else return false;
        ++at;
        break;
      }
    }
    if (step.kind < 0 || at >= t.size() || !IsNumber(t[at])) return false;
    step.map = std::stoi(t[at++]);
    item.way.push_back(step);
  }
  return true;
}

// The blocks of a text: "(K)" starts block K; "After (K-1)" says when it is
// current. What a line says before its guidance (the scene's own words, which
// may end in "!" or "?" as well as ".") is passed over; from the first block,
// goal or way on, every sentence must be guidance.
Parsed Parse(const std::string& text) {
  Parsed out;
  std::string plain = text;
  std::replace(plain.begin(), plain.end(), '!', '.');
  std::replace(plain.begin(), plain.end(), '?', '.');
  bool guidance = false;
  for (std::string sentence : Split(plain, '.')) {
    sentence = Trim(sentence);
    if (sentence.empty()) continue;
    std::vector<std::string> t;
    for (const std::string& w : Split(sentence, ' '))
      if (!w.empty()) t.push_back(w);
    const bool label = t.size() >= 1 && t[0].size() >= 3 && t[0].front() == '(' && t[0].back() == ')' &&
                       IsNumber(t[0].substr(1, t[0].size() - 2));
    if (!guidance && !label && (t.empty() || (t[0] != "Next" && t[0] != "Then" && t[0] != "Way" && t[0] != "After")))
      continue;
    guidance = true;
    if (label) {
      Block b;
      b.label = std::stoi(t[0].substr(1, t[0].size() - 2));
      out.blocks.push_back(b);
      t.erase(t.begin());
      if (t.empty()) continue;
      if (t.size() == 2 && t[0] == "After" && t[1] == "(" + std::to_string(b.label - 1) + ")") continue;
    }
    // A part of a location advice: "After the scene on map M." starts it.
    if (t.size() == 6 && t[0] == "After" && t[1] == "the" && t[2] == "scene" && t[3] == "on" && t[4] == "map" &&
        IsNumber(t[5])) {
      Block b;
      b.afterScene = std::stoi(t[5]);
      out.blocks.push_back(b);
      guidance = true;
      continue;
    }
    if ((t.size() == 5 && t[0] == "A" && t[1] == "scene" && t[3] == "map" && IsNumber(t[4])) ||
        (t.size() == 2 && t[0] == "The" && t[1] == "end"))
      continue;
    if (!t.empty() && (t[0] == "Next" || t[0] == "Then")) {
      Item item;
      item.sentence = sentence;
      const bool first = out.blocks.empty() || out.blocks.back().items.empty();
      if (first != (t[0] == "Next"))
        out.faults.push_back("'" + sentence + "': the first goal says Next, the others Then");
      if (!ReadGoal(std::vector<std::string>(t.begin() + 1, t.end()), item)) {
        out.faults.push_back("unreadable goal '" + sentence + "'");
        continue;
      }
      if (out.blocks.empty()) out.blocks.emplace_back();
      out.blocks.back().items.push_back(item);
      continue;
    }
    if (!t.empty() && t[0] == "Way") {
      if (out.blocks.empty() || out.blocks.back().items.empty() || out.blocks.back().items.back().hasWay) {
        out.faults.push_back("a way with no goal before it: '" + sentence + "'");
        continue;
      }
      if (!ReadWay(t, out.blocks.back().items.back())) out.faults.push_back("unreadable way '" + sentence + "'");
      continue;
    }
    out.faults.push_back("unreadable sentence '" + sentence + "'");
  }
  return out;
}

// ---- What the story needs ----

std::string Describe(const StoryGoal& g) {
  static const char* const kKinds[] = {"enter", "trigger", "talk", "pick-up", "tile", "push", "play"};
  return std::string(kKinds[static_cast<int>(g.kind)]) + " " + std::to_string(g.id) + " on map " +
         std::to_string(g.map);
}

bool Matches(const Item& item, const StoryGoal& g) {
  if (item.map != g.map) return false;
  switch (g.kind) {
    case StoryGoalKind::Talk: {
      if (item.kind != Named::Talk) return false;
      const bool grader = EventOfGoal(g) == Scripts().graderEvent;
      if (grader != (item.need >= 0)) return false;
      if (grader && (item.need != Scripts().prizesNeeded || item.of != static_cast<int>(Scripts().prizeFlags.size())))
        return false;
      if (item.figure >= 0) return item.figure == FigureOfVillagerType(g.id);
      // A party member's figure: named, not numbered.
      for (const PortraitRow& row : kPortraitRoster)
        if (row.cell == PortraitOfVillagerType(g.id)) return row.cell < 4 && PlainEnglish(row.name) == item.name;
      return false;
    }
    case StoryGoalKind::Trigger:
      switch (TriggerKind(g.map, g.id)) {
        case 1: return item.kind == Named::Examine;
        case 3: return item.kind == Named::View;
        case 5: return item.kind == Named::Line;
        default: return item.kind == Named::Go;
      }
    case StoryGoalKind::PickUp: return item.kind == (IsPrize(g) ? Named::Prize : Named::Thing);
    case StoryGoalKind::PushHome: return item.kind == Named::Push;
    case StoryGoalKind::Play: return item.kind == Named::Crane && IsPrize(g);
    case StoryGoalKind::Enter:
    case StoryGoalKind::Tile: return item.kind == Named::Go;
  }
  return false;
}

// Whether map `map` has an exit of the step's kind to its map that the story
// lets the party take at `progress`, and the step's count (if any) counts
// to that exit's label as the room draws the labels: from where the party
// came in (`cameIn`, null where that is not known), along the side toward
// the count's direction. *door becomes the doorway the step names where
// that is known (the one the count reaches, or where every doorway it may
// mean brings the party in at one place), else null.
std::string ExitFault(int map, const WayStep& step, int progress, const ExitRow* cameIn, const ExitRow** door) {
  *door = nullptr;
  const std::string what = "map " + std::to_string(map) + " has no such exit to map " + std::to_string(step.map);
  if (DoorsTo(map, step.kind, step.map, -1).empty()) return what;
  const std::vector<const ExitRow*> doors = DoorsTo(map, step.kind, step.map, progress);
  if (doors.empty()) return "the exit of map " + std::to_string(map) + " to map " + std::to_string(step.map) + " is shut then";
  const std::vector<const ExitLabel*> side = step.kind <= 6 ? SideLabels(map, step.kind, cameIn) : std::vector<const ExitLabel*>{};
  if (step.count == 0) {
    if (cameIn != nullptr && side.size() >= 2)
      return "map " + std::to_string(map) + " has " + std::to_string(side.size()) +
             " labels on that side: the way to map " + std::to_string(step.map) +
             " needs a count from where the party comes in";
    const bool onePlace = std::all_of(doors.begin(), doors.end(), [&](const ExitRow* d) {
      return d->destinationExit == doors[0]->destinationExit;
    });
    if (onePlace) *door = doors[0];
    return {};
  }
  if (cameIn == nullptr)
    return "the count to map " + std::to_string(step.map) + " on map " + std::to_string(map) +
           " has no place to count from (the way's first step, or several doorways before it)";
  // The labels from where the party came in toward the direction, nearest first.
  const double at = AlongSide(*cameIn, step.kind);
  std::vector<std::pair<double, const ExitLabel*>> ahead;
  for (const ExitLabel* l : side) {
    const double along = (AlongSide(*l, step.kind) - at) * step.direction;
    if (along > 0 || (along == 0 && step.direction > 0)) ahead.push_back({std::abs(along), l});
  }
  std::stable_sort(ahead.begin(), ahead.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  if (step.count > static_cast<int>(ahead.size()))
    return "map " + std::to_string(map) + " has " + std::to_string(ahead.size()) +
           " labels that way from where the party comes in, fewer than the count to map " + std::to_string(step.map);
  const ExitLabel* counted = ahead[static_cast<size_t>(step.count) - 1].second;
  for (const ExitRow* d : doors)
    if (LabelOfExit(*d) == counted) *door = d;
  if (*door == nullptr)
    return "counted from where the party comes onto map " + std::to_string(map) + ", label " +
           std::to_string(step.count) + " that way reads " + std::to_string(counted->number) +
           ", not an open way to map " + std::to_string(step.map);
  return {};
}

std::vector<std::string> CheckBlock(int progress, const Block& block) {
  std::vector<std::string> faults;
  const std::string at = "progress " + std::to_string(progress) + ": ";
  const std::vector<const StoryGoal*> needed = GoalsAt(progress);
  int from = StandingMap(progress);
  size_t next = 0;  // the needed goal the next item should name
  for (const Item& item : block.items) {
    const int to = item.map;
    if (!item.hasWay) {
      faults.push_back(at + "'" + item.sentence + "' has no way");
    } else if (item.wayFrom != from) {
      faults.push_back(at + "the way to map " + std::to_string(to) + " starts on map " + std::to_string(item.wayFrom) +
                       ", but the party stands on map " + std::to_string(from));
    } else {
      int on = from;
      const ExitRow* cameIn = nullptr;  // the way starts anywhere on its first map
      for (const WayStep& step : item.way) {
        const ExitRow* door = nullptr;
        const std::string fault = ExitFault(on, step, progress, cameIn, &door);
        if (!fault.empty()) faults.push_back(at + "the way to map " + std::to_string(to) + ": " + fault);
        cameIn = door != nullptr ? ArrivalOf(*door) : nullptr;
        on = step.map;
      }
      if (on != to)
        faults.push_back(at + "the way to map " + std::to_string(to) + " ends on map " + std::to_string(on));
    }
    if (item.kind == Named::Ride) {
      const bool known = std::any_of(Scripts().rides.begin(), Scripts().rides.end(), [&](const RideFacts& r) {
        const std::vector<VillagerSpot> spots = SpotsOfVillager(r.villagerType);
        return FigureOfVillagerType(r.villagerType) == item.figure && r.answer == item.answer &&
               r.toMap == item.toMap &&
               std::any_of(spots.begin(), spots.end(), [&](const VillagerSpot& s) { return s.map == item.map; });
      });
      if (!known)
        faults.push_back(at + "no villager of map " + std::to_string(item.map) + " gives that ride: '" + item.sentence +
                         "'");
      from = item.toMap;
      continue;
    }
    size_t match = next;
    while (match < needed.size() && !Matches(item, *needed[match])) ++match;
    if (match == needed.size()) {
      faults.push_back(at + "the story does not need '" + item.sentence + "'");
      from = to;
      continue;
    }
    for (; next < match; ++next) faults.push_back(at + "misses the goal " + Describe(*needed[next]));
    from = MapAfter(*needed[next]);
    ++next;
  }
  for (; next < needed.size(); ++next) faults.push_back(at + "misses the goal " + Describe(*needed[next]));
  return faults;
}

}  // namespace

std::string PlainEnglish(const std::string& laidOut) {
  std::string s = laidOut;
  if (s.starts_with(U8(u8"【"))) {
    const size_t end = s.find(U8(u8"】"));
    s = end == std::string::npos ? "" : s.substr(end + U8(u8"】").size());
  }
  // The window's codes (ASCII; the English itself is full-width): its rows
  // and pages, joined by spaces.
  s = ShownText(s);
  std::replace(s.begin(), s.end(), '\n', ' ');
  static const std::pair<std::string, char> kSigns[] = {{U8(u8"．"), '.'}, {U8(u8"（"), '('}, {U8(u8"）"), ')'},
                                                        {U8(u8"　"), ' '}, {U8(u8"？"), '?'}, {U8(u8"！"), '!'},
                                                        {U8(u8"－"), '-'}, {U8(u8"＋"), '+'}, {U8(u8"’"), '\''}};
  std::string out;
  for (size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    const size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    const std::string ch = s.substr(i, n);
    i += n;
    if (n == 3) {
      const unsigned cp = ((c & 0x0F) << 12) | ((static_cast<unsigned char>(ch[1]) & 0x3F) << 6) |
                          (static_cast<unsigned char>(ch[2]) & 0x3F);
      if (cp >= 0xFF21 && cp <= 0xFF3A) {
        out += static_cast<char>('A' + cp - 0xFF21);
        continue;
      }
      if (cp >= 0xFF41 && cp <= 0xFF5A) {
        out += static_cast<char>('a' + cp - 0xFF41);
        continue;
      }
      if (cp >= 0xFF10 && cp <= 0xFF19) {
        out += static_cast<char>('0' + cp - 0xFF10);
        continue;
      }
    }
    const auto sign = std::find_if(std::begin(kSigns), std::end(kSigns), [&](const auto& k) { return k.first == ch; });
    out += sign != std::end(kSigns) ? std::string(1, sign->second) : ch;
  }
  std::string squeezed;
  for (char c : out)
    if (c != ' ' || (!squeezed.empty() && squeezed.back() != ' ')) squeezed += c;
  return Trim(squeezed);
}

std::vector<MasterLine> ReadMasterLines(const std::string& dataDir) {
  std::vector<MasterLine> lines;
  const std::filesystem::path file = std::filesystem::path(dataDir) / "csv" / U8(u8"セリフマスタ.csv");
  std::ifstream in(file, std::ios::binary);
  if (!in) return lines;
  const std::string text = ConvertText(
      std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()), "CP932", "UTF-8");
  bool header = true;
  for (const std::string& record : Split(text, '\n')) {
    if (header) {
      header = false;
      continue;
    }
    const std::vector<std::string> fields = Split(record, ',');
    if (fields.size() > 18) lines.push_back({fields[0], fields[3], fields[18]});
  }
  return lines;
}

std::map<std::string, std::string> EnglishLines(const std::vector<MasterLine>& master) {
  std::map<std::string, std::string> lines;
  for (const MasterLine& line : master) lines[line.key] = PlainEnglish(line.en);
  return lines;
}

std::map<std::string, std::string> ReadEnglishLines(const std::string& dataDir) {
  return EnglishLines(ReadMasterLines(dataDir));
}

std::vector<std::string> CheckGuidance(int progress, const std::string& text) {
  const Parsed parsed = Parse(text);
  std::vector<std::string> faults = parsed.faults;
  if (parsed.blocks.size() != 1 || parsed.blocks[0].label != 0 || parsed.blocks[0].afterScene >= 0) {
    faults.push_back("progress " + std::to_string(progress) + ": not one unnumbered guidance: '" + text + "'");
    return faults;
  }
  for (const std::string& f : CheckBlock(progress, parsed.blocks[0])) faults.push_back(f);
  return faults;
}

std::vector<std::string> CheckAllGuidance(const std::map<std::string, std::string>& english,
                                          const AdviceFacts& advice) {
  std::vector<std::string> faults;
  const auto textOf = [&](const std::string& key) {
    const auto it = english.find(key);
    if (it == english.end()) faults.push_back(key + ": no line");
    return it != english.end() ? it->second : std::string();
  };
  const auto add = [&](const std::string& key, const std::vector<std::string>& found) {
    for (const std::string& f : found) faults.push_back(key + ": " + f);
  };
  // The guidance of a key for the progress values it is spoken at: one
  // unnumbered block, or a numbered block for each in story order; a
  // location advice (`afterScenes`) instead gives each value a part that
  // starts with the last story scene the player has read by then. Nothing
  // when none of them needs a goal.
  std::set<int> sceneMaps;  // the maps whose scenes show a line naming them
  for (const auto& [key, text] : english)
    if (text.starts_with("A scene on map ")) sceneMaps.insert(std::atoi(text.c_str() + 15));
  const auto sceneBefore = [&](int progress) {
    return SceneMapBefore(progress, [&](int map) { return sceneMaps.count(map) > 0; });
  };
  std::set<std::string> guiding;  // the keys checked so
  const auto checkParts = [&](const std::string& key, const std::vector<int>& spokenAt, bool afterScenes) {
    std::vector<int> values;
    for (int p : spokenAt) {
      const std::vector<const StoryGoal*> goals = GoalsAt(p);
      if (!goals.empty() && std::find(values.begin(), values.end(), goals.front()->progress) == values.end())
        values.push_back(goals.front()->progress);
    }
    if (values.empty()) return;
    guiding.insert(key);
    const std::string text = textOf(key);
    if (values.size() == 1 && !afterScenes) {
      add(key, CheckGuidance(values[0], text));
      return;
    }
    const Parsed parsed = Parse(text);
    add(key, parsed.faults);
    if (parsed.blocks.size() != values.size()) {
      faults.push_back(key + ": " + std::to_string(parsed.blocks.size()) + " parts for " +
                       std::to_string(values.size()) + " progress values");
      return;
    }
    for (size_t i = 0; i < values.size(); ++i) {
      const Block& b = parsed.blocks[i];
      const std::string part = key + ": part " + std::to_string(i + 1);
      if (afterScenes) {
        const int scene = sceneBefore(values[i]);
        if (b.label != 0 || b.afterScene != scene)
          faults.push_back(part + " (progress " + std::to_string(values[i]) + ") does not start with After the scene on map " +
                           std::to_string(scene));
      } else if (b.label != static_cast<int>(i) + 1 || b.afterScene >= 0) {
        faults.push_back(part + " is not numbered so");
      }
      add(key, CheckBlock(values[i], b));
    }
  };
  // The advice: every key the pause menu leads with, for the progress values it is spoken at.
  std::set<int> told;
  for (const auto& [key, spokenAt] : advice.progressOfKey) {
    if (!advice.leading.count(key) || key == "IKS000000") continue;
    checkParts(key, spokenAt, false);
    if (guiding.count(key)) told.insert(spokenAt.begin(), spokenAt.end());
  }
  for (int p = 10; p <= 810; p += 10)
    if (!told.count(p)) faults.push_back("progress " + std::to_string(p) + ": the advice gives no guidance");
  // On the map where the party stands, the pause menu may lead with the
  // map's location advice instead: it guides for the progress values at which
  // it is heard there.
  std::set<std::string> located;
  for (const auto& [p, keys] : advice.leadingWhereStanding)
    for (const std::string& key : keys)
      if (!key.starts_with("IKS")) located.insert(key);
  for (const std::string& key : located) checkParts(key, ProgressLedWhereStanding(advice, key), true);
  for (int p = 10; p <= 810; p += 10) {
    const auto heard = advice.leadingWhereStanding.find(p);
    if (heard == advice.leadingWhereStanding.end() || GoalsAt(p).empty()) continue;
    for (const std::string& key : heard->second)
      if (!guiding.count(key))
        faults.push_back(key + ": progress " + std::to_string(p) + ": the advice on map " +
                         std::to_string(StandingMap(p)) + ", where the party stands, gives no guidance");
  }
  // The last line of each cut scene a story scene hands over to.
  for (const auto& [event, cutMap] : Scripts().cutSceneOfEvent) {
    const StoryGoal* goal = nullptr;
    for (const StoryGoal& g : StoryGoals())
      if (EventOfGoal(g) == event) goal = &g;
    const StoryGoal* after = goal != nullptr ? GoalAfter(goal->progress) : nullptr;
    const auto last = Scripts().cutSceneLastKey.find(cutMap);
    if (after == nullptr || last == Scripts().cutSceneLastKey.end()) continue;
    add(last->second, CheckGuidance(after->progress, textOf(last->second)));
  }
  // Every other line that guides: right for some progress value.
  for (const auto& [key, text] : english) {
    if (key.starts_with("IKS") || guiding.count(key) || text.find("Way map ") == std::string::npos) continue;
    const Parsed parsed = Parse(text);
    if (!parsed.faults.empty() || parsed.blocks.size() != 1) {
      add(key, parsed.faults.empty() ? std::vector<std::string>{"not one guidance"} : parsed.faults);
      continue;
    }
    std::vector<std::string> best;
    bool right = false;
    const Block& block = parsed.blocks[0];
    for (const StoryGoal& g : StoryGoals()) {
      // Only the progress values whose first goal and standing map it could be for.
      if (block.items.empty() || &g != GoalsAt(g.progress).front() || block.items[0].wayFrom != StandingMap(g.progress))
        continue;
      const std::vector<std::string> found = CheckBlock(g.progress, block);
      if (found.empty()) right = true;
      if (best.empty() || found.size() < best.size()) best = found;
    }
    if (!right)
      add(key,
          best.empty() ? std::vector<std::string>{"its way starts where the party stands at no progress value"} : best);
  }
  return faults;
}
