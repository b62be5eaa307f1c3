#include "tools/gen_dialogue_lines.h"

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>

#include "core/chapters.h"
#include "core/exit_table.h"
#include "tools/gen_portraits_roster.h"
#include "ui/glyph_order.h"

namespace {

std::string U8(const char8_t* s) { return reinterpret_cast<const char*>(s); }

// Appends code point cp as UTF-8.
void PutCodePoint(std::string& out, unsigned cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// English is written here in ASCII and shown in the game's full-width
// letters; the few signs both fonts have keep their meaning, and a space
// parts the words. Non-ASCII text passes as it is.
std::string Wide(const std::string& ascii) {
  std::string out;
  for (unsigned char c : ascii) {
    if (c >= 0x80) { out += static_cast<char>(c); continue; }
    if (c == ' ') out += U8(u8"　");
    else if (c == '\n' || c == '\f') out += static_cast<char>(c);
    else if (c == '.') out += U8(u8"．");
    else if (c == '\'') out += U8(u8"’");
    else if (c == '-') out += U8(u8"－");
    else if (c == '!') out += U8(u8"！");
    else if (c == '?') out += U8(u8"？");
    else if (c == '(') out += U8(u8"（");
    else if (c == ')') out += U8(u8"）");
    else if (c == '+') out += U8(u8"＋");
    else if (c >= 'A' && c <= 'Z') PutCodePoint(out, 0xFF21 + (c - 'A'));
    else if (c >= 'a' && c <= 'z') PutCodePoint(out, 0xFF41 + (c - 'a'));
    else if (c >= '0' && c <= '9') PutCodePoint(out, 0xFF10 + (c - '0'));
    else throw std::runtime_error(std::string("no full-width form for '") + static_cast<char>(c) + "'");
  }
  return out;
}

std::string Num(int n) { return Wide(std::to_string(n)); }

// The characters of a UTF-8 text, one string each.
std::vector<std::string> Characters(const std::string& s) {
  std::vector<std::string> out;
  for (size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    const size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    out.push_back(s.substr(i, n));
    i += n;
  }
  return out;
}

// Every character both bitmap fonts draw: the lines may be shown by either.
const std::set<std::string>& DrawableCharacters() {
  static const std::set<std::string> both = [] {
    std::set<std::string> large, out;
    for (const char* row : kLargeGlyphRows)
      for (const std::string& c : Characters(row)) large.insert(c);
    for (const char* row : kMiniGlyphRows)
      for (const std::string& c : Characters(row))
        if (large.count(c)) out.insert(c);
    out.insert(U8(u8"　"));
    return out;
  }();
  return both;
}

void CheckDrawable(const std::string& key, const std::string& text) {
  for (const std::string& c : Characters(text))
    if (c.size() < 2 || !DrawableCharacters().count(c))
      throw std::runtime_error("the line of " + key + " has '" + c + "', which a font lacks");
}

const PortraitRow* Portrait(int cell) {
  for (const PortraitRow& row : kPortraitRoster)
    if (row.cell == cell) return &row;
  return nullptr;
}

// ---- The story's words ----

struct Words {
  std::string ja, en;  // en in ASCII, made wide at the end
};

Words MapName(int map) { return {U8(u8"マップ") + Num(map), "map " + std::to_string(map)}; }

// The side of the screen an exit's EXIT mat lies on.
Words ExitWords(const ExitStep& s) {
  Words w;
  switch (s.facingKind) {
    case 0: w = {U8(u8"↑"), U8(u8"↑")}; break;
    case 2: w = {U8(u8"←"), U8(u8"←")}; break;
    case 4: w = {U8(u8"↓"), U8(u8"↓")}; break;
    case 6: w = {U8(u8"→"), U8(u8"→")}; break;
    case 12: w = {U8(u8"うえのあな"), "hole above"}; break;
    default: w = {U8(u8"ゆかのあな"), "hole"}; break;
  }
  if (s.ofKind > 1 && s.facingKind <= 6) {
    const bool sideways = s.facingKind == 2 || s.facingKind == 6;
    w.ja += (sideways ? U8(u8"（うえから") : U8(u8"（ひだりから")) + Num(s.rank) + U8(u8"）");
    w.en += (sideways ? "(" + std::to_string(s.rank) + " from top)" : "(" + std::to_string(s.rank) + " from left)");
  }
  return w;
}

// "みち　マップ２　↓１　↑４。": the way from its first map, exit by exit, each
// with the number of the map it leads to; "みち　マップ２。" alone when the goal
// is on the map the party is on.
Words WayWords(int from, const std::vector<ExitStep>& way) {
  Words w{U8(u8"みち　") + MapName(from).ja, "Way " + MapName(from).en};
  for (const ExitStep& s : way) {
    const Words e = ExitWords(s);
    w.ja += U8(u8"　") + e.ja + Num(s.destination);
    w.en += " " + e.en + " " + std::to_string(s.destination);
  }
  w.ja += U8(u8"。");
  w.en += ".";
  return w;
}

Words VillagerWords(int type) {
  const PortraitRow* face = Portrait(PortraitOfVillagerType(type));
  const int figure = FigureOfVillagerType(type);
  Words w{face ? face->nameJa : U8(u8"むらびと"), face ? std::string(face->nameEn) : std::string("VILLAGER")};
  if (face != nullptr && face->cell < 4) return w;  // a member of the party
  if (figure >= 0) {
    w.ja += U8(u8"（え") + Num(figure) + U8(u8"）");
    w.en += " (figure " + std::to_string(figure) + ")";
  }
  return w;
}

// Where on its map a villager stands, as the world model placed it: by the
// save crystal, by an exit's mat, else the part of the map (far is the top
// of the screen). Japanese ends in "の" before the name; empty when the
// place is not known.
Words SpotWords(int type, int map) {
  constexpr int kNear = 4;  // cells from the crystal or an exit's box that count as beside it
  for (const VillagerSpot& spot : SpotsOfVillager(type)) {
    if (spot.map != map) continue;
    const MapInfoRecord info = GetMapInfo(map);
    const auto distance = [&](int x0, int x1, int z0, int z1) {
      const int dx = spot.x < x0 ? x0 - spot.x : spot.x > x1 ? spot.x - x1 : 0;
      const int dz = spot.z < z0 ? z0 - spot.z : spot.z > z1 ? spot.z - z1 : 0;
      return std::max(dx, dz);
    };
    if (info.savePointX > 0 &&
        distance(info.savePointX - 1, info.savePointX - 1, info.savePointZ - 1, info.savePointZ - 1) <= kNear)
      return {U8(u8"セーブクリスタルの　そばの"), "by the save crystal"};
    int bestDistance = kNear + 1, bestMap = -1;
    for (int i = 0; i < kWorldExitRowCount; ++i) {
      const ExitRow& r = kWorldExitRows[i];
      if (r.map != map || r.destinationMap < 0 || r.destinationMap >= kMapCount) continue;
      const int d = distance(r.x - 1, r.x + r.width - 2, r.z - 1, r.z + r.depth - 2);
      if (d < bestDistance) bestDistance = d, bestMap = r.destinationMap;
    }
    if (bestMap >= 0)
      return {MapName(bestMap).ja + U8(u8"への　でぐちの　そばの"), "by the exit to " + MapName(bestMap).en};
    const int across = info.sizeX > 1 ? spot.x * 3 / info.sizeX : 1;  // 0 left, 1 middle, 2 right
    const int deep = info.sizeZ > 1 ? spot.z * 3 / info.sizeZ : 1;    // 0 near, 1 middle, 2 far
    static const char* const kEn[3][3] = {{"in the near left corner", "on the near side", "in the near right corner"},
                                          {"on the left side", "in the middle", "on the right side"},
                                          {"in the far left corner", "on the far side", "in the far right corner"}};
    static const char8_t* const kJa[3][3] = {{u8"ひだりてまえの", u8"てまえの", u8"みぎてまえの"},
                                             {u8"ひだりがわの", u8"まんなかの", u8"みぎがわの"},
                                             {u8"ひだりおくの", u8"おくの", u8"みぎおくの"}};
    return {U8(kJa[deep][across]), kEn[deep][across]};
  }
  return {};
}

// One thing to do: "Next talk to ..." for the first of a progress value's
// goals, "Then ..." for the ones after it.
Words StepWords(const GuidanceStep& step, bool first) {
  const Words lead = first ? Words{U8(u8"つぎは　"), "Next "} : Words{U8(u8"それから　"), "Then "};
  const auto talk = [&](int type, int map) {
    const Words v = VillagerWords(type), place = SpotWords(type, map), m = MapName(map);
    return Words{m.ja + U8(u8"の　") + (place.ja.empty() ? "" : place.ja + U8(u8"　")) + v.ja + U8(u8"に　はなしかけ"),
                 "talk to " + v.en + " on " + m.en + (place.en.empty() ? "" : " " + place.en)};
  };
  if (step.goal == nullptr) {
    const Words t = talk(step.ride.villagerType, step.rideMap), d = MapName(step.ride.toMap);
    return {lead.ja + t.ja + U8(u8"　") + Num(step.ride.answer) + U8(u8"を　えらんで　") + d.ja + U8(u8"へ　わたろう。"),
            lead.en + t.en + " and answer " + std::to_string(step.ride.answer) + " to ride to " + d.en + "."};
  }
  const StoryGoal& g = *step.goal;
  const Words m = MapName(g.map);
  switch (g.kind) {
    case StoryGoalKind::Talk: {
      const Words t = talk(g.id, g.map);
      if (step.prizesNeeded > 0)
        return {lead.ja + U8(u8"けいひん　") + Num(step.prizesCounted) + U8(u8"この　うち　") + Num(step.prizesNeeded) +
                    U8(u8"こを　もって　") + t.ja + U8(u8"よう。"),
                lead.en + "with " + std::to_string(step.prizesNeeded) + " of the " + std::to_string(step.prizesCounted) +
                    " prizes " + t.en + "."};
      return {lead.ja + t.ja + U8(u8"よう。"), lead.en + t.en + "."};
    }
    case StoryGoalKind::Trigger:
      switch (TriggerKind(g.map, g.id)) {
        case 1: return {lead.ja + m.ja + U8(u8"で　しらべよう。"), lead.en + "examine the spot on " + m.en + "."};
        case 3: return {lead.ja + m.ja + U8(u8"で　おくへ　すすもう。"), lead.en + "go on into " + m.en + "."};
        case 5: return {lead.ja + m.ja + U8(u8"を　すすもう。"), lead.en + "walk on across " + m.en + "."};
        default: return {lead.ja + m.ja + U8(u8"へ　いこう。"), lead.en + "go to " + m.en + "."};
      }
    case StoryGoalKind::PickUp:
      if (IsPrize(g))
        return {lead.ja + m.ja + U8(u8"で　けいひんを　ひろおう。"), lead.en + "pick up the prize on " + m.en + "."};
      return {lead.ja + m.ja + U8(u8"で　おちている　ものを　ひろおう。"), lead.en + "pick up the thing on " + m.en + "."};
    case StoryGoalKind::PushHome:
      return {lead.ja + m.ja + U8(u8"の　ブロックを　ばんごうの　だいへ　おそう。"),
              lead.en + "push the blocks on " + m.en + " onto their pedestals."};
    case StoryGoalKind::Play:
      return {lead.ja + m.ja + U8(u8"の　クレーンで　だいじな　けいひんを　とろう。"),
              lead.en + "win the key prize at the crane on " + m.en + "."};
    case StoryGoalKind::Enter:
    case StoryGoalKind::Tile:
      break;
  }
  return {lead.ja + m.ja + U8(u8"へ　いこう。"), lead.en + "go to " + m.en + "."};
}

// Everything the story needs at a progress value, each with its way from
// where the party stands then: goal, way, goal, way ..., a page each.
Words GuidanceWords(int progress) {
  Words w;
  bool first = true;
  for (const GuidanceStep& step : GuidanceFor(progress)) {
    const Words s = StepWords(step, first), way = WayWords(step.from, step.way);
    w.ja += (first ? "" : "\f") + s.ja + "\n" + way.ja;
    w.en += (first ? "" : "\f") + s.en + "\n" + way.en;
    first = false;
  }
  return w;
}

// The advice for the progress values one key is spoken at: the guidance of
// each, numbered in story order where there are several, each after the
// first saying it comes once the one before is done.
Words AdviceWords(const std::vector<int>& progressValues) {
  std::vector<int> values;  // the progress values of distinct goals
  for (int p : progressValues) {
    const std::vector<const StoryGoal*> goals = GoalsAt(p);
    if (!goals.empty() && std::find(values.begin(), values.end(), goals.front()->progress) == values.end())
      values.push_back(goals.front()->progress);
  }
  if (values.size() == 1) return GuidanceWords(values.front());
  Words w;
  for (size_t i = 0; i < values.size(); ++i) {
    const Words g = GuidanceWords(values[i]);
    const int n = static_cast<int>(i) + 1;
    if (i > 0) {
      w.ja += U8(u8"\f（") + Num(n) + U8(u8"）（") + Num(n - 1) + U8(u8"）の　あとで。　");
      w.en += "\f(" + std::to_string(n) + ") After (" + std::to_string(n - 1) + "). ";
    } else {
      w.ja += U8(u8"（１）");
      w.en += "(1) ";
    }
    w.ja += g.ja;
    w.en += g.en;
  }
  return w;
}

// The cut-scene map whose last line a key is; -1 for none.
int CutSceneEndingOn(const std::string& key) {
  for (const auto& [map, last] : Scripts().cutSceneLastKey)
    if (last == key) return map;
  return -1;
}

// The progress value a cut scene's story scene raised the story to (the one
// after its goal's); -1 for a cut scene no story goal hands over to.
int ProgressAfterCutScene(int cutMap) {
  for (const auto& [event, map] : Scripts().cutSceneOfEvent) {
    if (map != cutMap) continue;
    const StoryGoal* goal = GoalOfEvent(event);
    const StoryGoal* next = goal != nullptr ? GoalAfter(goal->progress) : nullptr;
    if (next != nullptr) return next->progress;
  }
  return -1;
}

Words HeroName() { return {kPortraitRoster[0].nameJa, kPortraitRoster[0].nameEn}; }

// The number of a key among the keys of the same scene (1-based) and whether
// it is the scene's last.
struct Place {
  int number = 1;
  bool last = true;
};
Place PlaceInScene(const KeySource& key, const std::vector<KeySource>& all) {
  Place p{0, true};
  for (const KeySource& k : all) {
    if (k.function != key.function || k.file != key.file || k.villagerType != key.villagerType) continue;
    if (k.key <= key.key) ++p.number;
    if (k.key > key.key && !k.key.starts_with("IK")) p.last = false;
  }
  return p;
}

// The story goal a key's scene belongs to: the goal before the progress its
// function raises the story to, else the goal of the villager or the event
// whose script it stands in.
const StoryGoal* SceneGoal(const KeySource& k) {
  if (k.raisesTo > 0) {
    const StoryGoal* before = nullptr;
    for (const StoryGoal& g : StoryGoals())
      if (g.progress < k.raisesTo) before = &g;
    if (before != nullptr) return before;
  }
  if (k.villagerType >= 0 && k.file.starts_with("actors/murabito")) {
    if (const StoryGoal* g = GoalOfVillagerType(k.villagerType)) return g;
  }
  if (k.eventId > 1) {
    if (const StoryGoal* g = GoalOfEvent(k.eventId)) return g;
  }
  return nullptr;
}

// The speaker of a key: the villager whose talk or script names it, else the
// party's leader for the player's scenes and the party's advice.
void SetSpeaker(const KeySource& k, DialogueLine& line) {
  int type = k.villagerType;
  const bool villagerFile = k.file.starts_with("actors/murabito");
  if (type < 0 && villagerFile) {
    const std::vector<int> types = VillagerTypesOfEvent(k.eventId);
    if (!types.empty()) type = types.front();
  }
  // A scene of its own in a villager's script: the villager whose talk starts it.
  if (type < 0 && villagerFile) {
    const StoryGoal* scene = SceneGoal(k);
    if (scene != nullptr && scene->kind == StoryGoalKind::Talk) type = scene->id;
  }
  if (villagerFile && type >= 0) {
    line.portrait = PortraitOfVillagerType(type);
    const PortraitRow* face = Portrait(line.portrait);
    line.nameJa = face ? face->nameJa : U8(u8"むらびと");
    line.nameEn = face ? Wide(face->nameEn) : Wide("VILLAGER");
    return;
  }
  if (villagerFile) {
    line.nameJa = U8(u8"むらびと");
    line.nameEn = Wide("VILLAGER");
    return;
  }
  if (k.key.starts_with("IK") || k.file.starts_with("events/")) {
    line.portrait = kHeroPortrait;
    line.nameJa = HeroName().ja;
    line.nameEn = HeroName().en;
  }
}

// The four-question quiz of map 202 and the ten-question quiz: the right
// choice of each question, as their scripts (actors/murabito_quest_scripts.cpp)
// check them. Each question asks for a sum whose value is the number on the
// right choice, so reading the question gives the answer.
struct QuizQuestion {
  const char* key;
  int right;
};
constexpr QuizQuestion kQuizQuestions[] = {
    {"HIT060002", 2}, {"HIT060003", 3}, {"HIT060004", 0}, {"HIT060005", 2},
    {"HIT002808", 0}, {"HIT002809", 3}, {"HIT002810", 1}, {"HIT002811", 1}, {"HIT002812", 0},
    {"HIT002813", 3}, {"HIT002814", 2}, {"HIT002815", 3}, {"HIT002816", 1}, {"HIT002817", 2},
};

bool QuizText(const std::string& key, Words& w) {
  for (size_t i = 0; i < std::size(kQuizQuestions); ++i) {
    const QuizQuestion& q = kQuizQuestions[i];
    if (key != q.key) continue;
    const int value = q.right + 1;  // the choices read 1 2 3 4
    const int a = static_cast<int>(i % 2) == 0 ? value / 2 : (value + 1) / 2, b = value - a;
    w.ja = U8(u8"もんだい。　") + Num(a) + U8(u8"＋") + Num(b) + U8(u8"は　いくつ？");
    w.en = "Question. What is " + std::to_string(a) + "+" + std::to_string(b) + "?";
    return true;
  }
  if (key == "HIT060000" || key == "HIT002803") {
    w = {U8(u8"いまから　もんだいを　だすよ。　たしざんの　こたえの　ばんごうを　えらんでね。"),
         "Here come my questions. Pick the number that is the sum."};
    return true;
  }
  if (key == "HIT060001") {
    w = {U8(u8"４もん　ぜんぶ　あたれば　とびらが　ひらくよ。"), "Get all four right and the door opens."};
    return true;
  }
  if (key == "HIT060007") {
    w = {U8(u8"ぜんもん　せいかい！　とびらが　ひらいた。"), "All right! The door is open."};
    return true;
  }
  if (key == "HIT060006") {
    w = {U8(u8"ざんねん。　まちがいが　あったよ。　もういちど　はなしかけてね。"),
         "Too bad. One was wrong. Talk to me again."};
    return true;
  }
  return false;
}

// The map a location-advice key or a signboard is about: its name and ways out.
Words PlaceWords(int map) {
  Words w{U8(u8"ここは　") + MapName(map).ja + U8(u8"。"), "This is " + MapName(map).en + "."};
  std::string ja, en;
  for (int i = 0; i < kWorldExitRowCount; ++i) {
    const ExitRow& r = kWorldExitRows[i];
    if (r.map != map || r.destinationMap < 0 || r.destinationMap >= kMapCount) continue;
    ExitStep s{r.map, r.facingKind, r.destinationMap, 1, 1};
    // Doors into houses are many; the sides of the map are what the way needs.
    if (r.facingKind > 6 && r.facingKind != 12) continue;
    const Words e = ExitWords(s), m = MapName(r.destinationMap);
    const std::string one = e.ja + m.ja;
    if (ja.find(one) != std::string::npos) continue;
    ja += U8(u8"　") + one;
    en += " " + e.en + " " + m.en;
  }
  if (!ja.empty()) {
    w.ja += U8(u8"\nでぐち") + ja + U8(u8"。");
    w.en += "\nExits" + en + ".";
  }
  return w;
}

// The game reads a field of the master file up to this many bytes (code
// page 932: one byte an ASCII character, two any other).
constexpr size_t kFieldBytes = 1279;
size_t Cp932Bytes(const std::string& utf8) {
  size_t bytes = 0;
  for (const std::string& c : Characters(utf8)) bytes += c.size() == 1 ? 1 : 2;
  return bytes;
}

std::string FamilyOf(const std::string& key) {
  size_t n = 0;
  while (n < key.size() && key[n] >= 'A' && key[n] <= 'Z') ++n;
  return key.substr(0, n);
}

}  // namespace

std::string LayOutLine(const std::string& name, const std::string& text, int width, bool english) {
  (void)english;
  const std::string space = U8(u8"　");
  std::vector<std::vector<std::string>> pages(1);
  auto newRow = [&] {
    if (pages.back().size() >= static_cast<size_t>(kRowsPerPage)) pages.emplace_back();
    pages.back().emplace_back();
  };
  auto rowLength = [](const std::string& row) { return static_cast<int>(Characters(row).size()); };
  if (!name.empty()) {
    newRow();
    pages.back().back() = U8(u8"【") + name + U8(u8"】");
  }
  // Paragraphs: '\f' starts a page, '\n' a row; words part at full-width spaces.
  size_t start = 0;
  bool first = true;
  while (start <= text.size()) {
    size_t end = text.find_first_of("\n\f", start);
    if (end == std::string::npos) end = text.size();
    const std::string paragraph = text.substr(start, end - start);
    const char breakBefore = start == 0 ? '\n' : text[start - 1];
    if (breakBefore == '\f' && !first) {
      pages.emplace_back();
    }
    first = false;
    newRow();
    std::vector<std::string> words;
    for (size_t at = 0; at <= paragraph.size();) {
      size_t next = paragraph.find(space, at);
      if (next == std::string::npos) next = paragraph.size();
      words.push_back(paragraph.substr(at, next - at));
      at = next + space.size();
    }
    for (const std::string& word : words) {
      if (word.empty()) continue;
      std::string& row = pages.back().back();
      const int need = rowLength(word) + (row.empty() ? 0 : 1);
      if (rowLength(row) + need <= width) {
        if (!row.empty()) row += space;
        row += word;
        continue;
      }
      // A word longer than a row is cut where the row ends.
      std::vector<std::string> chars = Characters(word);
      if (!row.empty()) newRow();
      for (const std::string& c : chars) {
        if (rowLength(pages.back().back()) >= width) newRow();
        pages.back().back() += c;
      }
    }
    if (end >= text.size()) break;
    start = end + 1;
  }
  std::string out;
  for (size_t p = 0; p < pages.size(); ++p) {
    if (pages[p].empty()) continue;
    if (!out.empty()) out += "BI";  // wait for the decide button, then a clean window
    for (size_t r = 0; r < pages[p].size(); ++r) out += (r > 0 ? "@" : "") + pages[p][r];
  }
  return out;
}

DialogueLine LineFor(const KeySource& k, const std::vector<KeySource>& all, const AdviceFacts& advice) {
  DialogueLine line;
  SetSpeaker(k, line);
  Words w;
  const std::string family = FamilyOf(k.key);
  const StoryGoal* scene = SceneGoal(k);
  if (QuizText(k.key, w)) {
    // the quiz's own words
  } else if (family == "IKS") {
    const auto at = advice.progressOfKey.find(k.key);
    // The fallback, or a key the game does not speak any more.
    if (k.key == "IKS000000" || at == advice.progressOfKey.end()) {
      w = {U8(u8"いまは　まわりの　ひとに　はなしを　きいてみよう。"), "For now ask the people around."};
    } else {
      // The first line the party speaks carries the way on; the others cheer.
      if (!advice.leading.count(k.key)) {
        w = {U8(u8"がんばろう！"), "Let's go!"};
      } else {
        w = AdviceWords(at->second);
      }
    }
  } else if (family == "IK") {
    const auto at = advice.mapOfKey.find(k.key);
    if (at != advice.mapOfKey.end() && advice.leading.count(k.key)) w = PlaceWords(at->second);
    else w = {U8(u8"あわてず　いこう。"), "Take it easy."};
  } else if (family == "KBN") {
    line.portrait = -1;
    line.nameJa = U8(u8"かんばん");
    line.nameEn = Wide("SIGN");
    if (k.map >= 0) w = PlaceWords(k.map);
    else w = {U8(u8"かんばんが　たっている。"), "A signboard stands here."};
  } else if (family == "SAVEPOIN") {
    if (k.key == "SAVEPOIN0") w = {U8(u8"セーブポイント。　ここで　セーブしますか？"), "A save point. Save here?"};
    else w = {U8(u8"セーブポイント。"), "A save point."};
  } else if (scene != nullptr) {
    const Place place = PlaceInScene(k, all);
    const Words m = MapName(scene->map);
    w = {m.ja + U8(u8"の　ばめん。　その") + Num(place.number) + U8(u8"。"),
         "A scene on " + m.en + ". Line " + std::to_string(place.number) + "."};
    const StoryGoal* next = k.raisesTo > 0 ? GoalFrom(k.raisesTo) : GoalAfter(scene->progress);
    if (place.last && next != nullptr) {
      const Words n = GuidanceWords(next->progress);
      w.ja += "\n" + n.ja;
      w.en += "\n" + n.en;
    }
  } else if (const int cut = CutSceneEndingOn(k.key); cut >= 0) {
    // The last line of a cut scene a story scene hands over to: what the
    // story needs next, from where the cut scene sends the party.
    w = {MapName(cut).ja + U8(u8"の　ばめん。　おわり。"), "A scene on " + MapName(cut).en + ". The end."};
    if (const int progress = ProgressAfterCutScene(cut); progress >= 0) {
      const Words n = GuidanceWords(progress);
      w.ja += "\n" + n.ja;
      w.en += "\n" + n.en;
    }
  } else if (k.file.starts_with("actors/murabito")) {
    w = {U8(u8"こんにちは。　つぎに　いく　ところは　ポーズメニューの　いけんせつめいで　きけるよ。"),
         "Hello. Where to go next? Ask IKENSETUMEI in the pause menu."};
  } else {
    // Battles, shops, the phone, the tablets: the family and the number.
    const Words m = k.map >= 0 ? MapName(k.map) : Words{};
    w = {U8(u8"・・・"), "..."};
    if (k.file.starts_with("battle/") || k.file.starts_with("enemies/"))
      w = {U8(u8"たたかいの　ことば。"), "A word in battle."};
    else if (family == "TANUDEN")
      w = {U8(u8"でんわの　こえ。"), "A voice on the phone."};
    else if (family == "SEKIBAN")
      w = {U8(u8"せきばんの　もじ。"), "Words on a stone tablet."};
    else if (family == "CKE" || family == "HIT")
      w = {U8(u8"おみせの　ひとの　ことば。"), "The keeper speaks."};
    else if (family == "MEV")
      w = {U8(u8"ものがたりの　ことば。"), "A word of the story."};
  }
  line.ja = w.ja;
  line.en = Wide(w.en);
  const int choices = QuestionChoices(k.key);
  if (choices == 0) {
    line.choiceCount = 2;
    line.choiceJa[0] = U8(u8"はい");
    line.choiceJa[1] = U8(u8"いいえ");
    line.choiceEn[0] = Wide("YES");
    line.choiceEn[1] = Wide("NO");
  } else if (choices > 0) {
    line.choiceCount = choices;
    for (int i = 0; i < choices && i < 4; ++i) line.choiceJa[i] = line.choiceEn[i] = Num(i + 1);
  }
  return line;
}

std::string MakeDialogueMaster(const std::vector<KeySource>& keys, const AdviceFacts& advice) {
  std::string out =
      "key,portrait,portraitKind,textJa,voiceBlip,emotionMark,charDelay,sizePercent,noSkip,"
      "autoClose,voiceMode,highlightStart,highlightEnd,choiceCount,choiceJa1,choiceJa2,"
      "choiceJa3,choiceJa4,textEn,choiceEn1,choiceEn2,choiceEn3,choiceEn4,end\n";
  for (const KeySource& k : keys) {
    const DialogueLine line = LineFor(k, keys, advice);
    const int width = line.portrait >= 0 ? kRowCharsBesidePortrait : kRowChars;
    std::string f[24];
    f[0] = k.key;
    if (line.portrait >= 0) f[1] = std::to_string(line.portrait);
    f[3] = LayOutLine(line.nameJa, line.ja, width, false);
    f[6] = std::to_string(kSampleCharDelay);
    f[18] = LayOutLine(line.nameEn, line.en, width, true);
    for (int i : {3, 18})
      if (Cp932Bytes(f[i]) > kFieldBytes)
        throw std::runtime_error("the line of " + k.key + " is " + std::to_string(Cp932Bytes(f[i])) +
                                 " bytes, more than a field of the master file holds");
    for (const std::string* text : {&line.ja, &line.en, &line.nameJa, &line.nameEn}) {
      std::string plain = *text;
      std::erase_if(plain, [](char c) { return c == '\n' || c == '\f'; });
      CheckDrawable(k.key, plain);
    }
    if (line.choiceCount > 0) {
      f[13] = std::to_string(line.choiceCount);
      for (int i = 0; i < 4; ++i) {
        f[14 + i] = line.choiceJa[i];
        f[19 + i] = line.choiceEn[i];
        CheckDrawable(k.key, line.choiceJa[i] + line.choiceEn[i]);
      }
    }
    for (int i = 0; i < 24; ++i) out += f[i] + (i < 23 ? "," : "\n");
  }
  return out;
}
