#include "tools/gen_dialogue_lines.h"

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>

#include "core/chapters.h"
#include "core/exit_table.h"
#include "enemies/enemy_stats.h"
#include "tools/code_page.h"
#include "tools/gen_portraits_roster.h"
#include "ui/glyph_order.h"

namespace {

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

// ---- The story's words ----

struct Words {
  std::string ja, en;  // en in ASCII, made wide at the end
};

// A line of the story that tells no way on: a scene that shares its floor.
const Words kStoryWords = {U8(u8"ものがたりの　ことば。"), "A word of the story."};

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
  // The count from where the party came in: "↑（みぎへ２）" / "↑(2 right)",
  // up and down on the left and right sides.
  if (s.count > 0 && s.facingKind <= 6) {
    const bool sideways = s.facingKind == 2 || s.facingKind == 6;
    static const char8_t* const kJa[2][2] = {{u8"（ひだりへ", u8"（みぎへ"}, {u8"（したへ", u8"（うえへ"}};
    static const char* const kEn[2][2] = {{" left)", " right)"}, {" down)", " up)"}};
    w.ja += U8(kJa[sideways][s.direction > 0]) + Num(s.count) + U8(u8"）");
    w.en += "(" + std::to_string(s.count) + kEn[sideways][s.direction > 0];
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
  Words w{face ? face->name : U8(u8"むらびと"), face ? std::string(face->name) : std::string("VILLAGER")};
  // A member of the party drawn with the party's own cells wears no number;
  // one waiting where the story sends the party (VODEZ in the prison) does.
  if (face != nullptr && face->cell < 4 && !FigureWearsNumber(type)) return w;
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

// Whether a key is the last of its scene's keys in key order: where the key
// order does not show the line a scene ends on, kSceneEnds does.
bool LastInScene(const KeySource& key, const std::vector<KeySource>& all) {
  for (const KeySource& k : all) {
    if (k.function != key.function || k.file != key.file || k.villagerType != key.villagerType) continue;
    if (k.key > key.key && !k.key.starts_with("IK")) return false;
  }
  return true;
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

// ---- Who speaks ----

// A face of the roster: its name row, the same in both languages.
void SpeakWithFace(DialogueLine& line, int cell) {
  const PortraitRow* face = Portrait(cell);
  line.portrait = face != nullptr ? cell : -1;
  line.nameJa = line.nameEn = face != nullptr ? face->name : U8(u8"？？？");
}

// Code page 932's full-width letters and digits (the game's enemy names) in UTF-8.
std::string FullWidthFromCp932(const std::string& cp932) {
  std::string out;
  for (size_t i = 0; i + 1 < cp932.size(); i += 2) {
    const unsigned char lead = static_cast<unsigned char>(cp932[i]), b = static_cast<unsigned char>(cp932[i + 1]);
    if (lead != 0x82) return {};
    if (b >= 0x4F && b <= 0x58) PutCodePoint(out, 0xFF10 + (b - 0x4F));
    else if (b >= 0x60 && b <= 0x79) PutCodePoint(out, 0xFF21 + (b - 0x60));
    else if (b >= 0x81 && b <= 0x9A) PutCodePoint(out, 0xFF41 + (b - 0x81));
    else return {};
  }
  return cp932.size() % 2 == 0 ? out : std::string();
}

// An enemy that talks in its own battle script (enemies/be_name.cpp): the
// name the game gives it in English, full-width letters both languages read.
std::string EnemyName(const std::string& file) {
  std::string object;
  const std::string stem = file.substr(8, file.size() - 8 - 4);  // "enemies/" ... ".cpp"
  for (size_t i = 0; i < stem.size(); ++i) {
    if (stem[i] == '_' && i + 1 < stem.size()) object += static_cast<char>(stem[++i] - 'a' + 'A');
    else object += stem[i];
  }
  const EnemyStatsRow* row = FindEnemyStats(object);
  const std::string name = row != nullptr ? FullWidthFromCp932(row->nameEn) : "";
  return name.empty() ? U8(u8"？？？") : name;
}

// The speaker of a key: the villager whose talk or script names it, the
// enemy whose battle script names it, else the party's leader, who speaks
// the player's scenes, the party's advice and what the party finds, reads
// or is told in battle.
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
    SpeakWithFace(line, PortraitOfVillagerType(type));
  } else if (villagerFile) {
    line.nameJa = line.nameEn = U8(u8"？？？");
  } else if (k.file.starts_with("enemies/be_")) {
    line.nameJa = line.nameEn = EnemyName(k.file);
  } else {
    SpeakWithFace(line, kHeroPortrait);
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

// ---- Lines of their own ----

// Who says a line of its own: a face of the roster, a villager type's face,
// or (both -1) the speaker its script gives it.
struct OwnLine {
  const char* key;
  int face, villagerType;
  const char8_t* ja;
  const char* en;
};

// The keepers of the counters (events/inn_events.cpp, events/shopkeeper_event.cpp,
// events/fee_and_gift_events.cpp) speak with their faces, the villagers who
// keep a shop or an inn with their own; the inns' offers name their fees
// (inn_events.cpp's kInns, the rest's kFee).
constexpr OwnLine kOwnLines[] = {
    {"CKE000000", kFaceHome, -1, u8"おかえり。", "Welcome home."},
    {"CKE000001", kFaceHome, -1, u8"まだ　ねる　じかんじゃ　ないよ。", "It is not bedtime yet."},
    {"CKE000002", kFaceHome, -1, u8"おかえり。　ベッドで　やすんでいく？", "Welcome home. Rest in your bed?"},
    {"HIT000600", kFaceShop2Gear, -1, u8"まだ　みせを　あけて　いないんだ。", "The shop is not open yet."},
    {"HIT000601", kFaceShop2Gear, -1, u8"いらっしゃい！　ぶきと　ぼうぐの　みせだよ。", "Welcome! Weapons and armour here."},
    {"HIT000602", kFaceShop2Gear, -1, u8"また　きたね。　ぶきと　ぼうぐ　あるよ。", "Back again? Weapons and armour here."},
    {"HIT000603", kFaceShop2Gear, -1, u8"きょうは　もう　みせじまいだ。", "The shop is closed now."},
    {"HIT000604", kFaceShop2Gear, -1, u8"あたらしい　しなも　みていく？", "See my new stock too?"},
    {"HIT000700", kFaceShop2Items, -1, u8"まだ　じゅんびちゅうだよ。", "Not open yet."},
    {"HIT000701", kFaceShop2Items, -1, u8"いらっしゃい！　どうぐの　みせだよ。", "Welcome! Items here."},
    {"HIT000702", kFaceShop2Items, -1, u8"また　きたね。　どうぐ　あるよ。", "Back again? Items here."},
    {"HIT000703", kFaceShop2Items, -1, u8"きょうは　もう　おしまい。", "We are closed now."},
    {"HIT000800", kFaceInn2, -1, u8"やどは　まだ　あいて　いないよ。", "The inn is not open yet."},
    {"HIT000801", kFaceInn2, -1, u8"やどやです。　ひとばん　５０。", "This is the inn. A night is 50."},
    {"HIT00080A", kFaceInn2, -1, u8"とまって　いきますか？", "Will you stay?"},
    {"HIT000802", kFaceInn2, -1, u8"やどやです。　ひとばん　５０。　とまって　いきますか？", "The inn. A night is 50. Will you stay?"},
    {"HIT000803", kFaceInn2, -1, u8"おかねが　たりないよ。", "You have too little money."},
    {"HIT000804", kFaceInn2, -1, u8"やどは　もう　しめたよ。", "The inn is closed now."},
    {"HIT010200", kFaceInn18, -1, u8"やどやです。　ひとばん　１００。　とまって　いきますか？", "The inn. A night is 100. Will you stay?"},
    {"HIT010201", kFaceInn18, -1, u8"おかねが　たりないよ。", "You have too little money."},
    {"HIT020000", kFaceInn34, -1, u8"やどやです。　ひとばん　３００。　とまって　いきますか？", "The inn. A night is 300. Will you stay?"},
    {"HIT020001", kFaceInn34, -1, u8"おかねが　たりないよ。", "You have too little money."},
    {"HIT020100", kFaceShop34, -1, u8"いらっしゃい！　どうぐも　ぶきも　あるよ。", "Welcome! Items and weapons here."},
    {"HIT030000", -1, 41, u8"やどやです。　ひとばん　６００。　とまって　いきますか？", "The inn. A night is 600. Will you stay?"},
    {"HIT030001", -1, 41, u8"おかねが　たりないよ。", "You have too little money."},
    {"HIT030100", -1, 37, u8"いらっしゃい！　どうぐの　みせだよ。", "Welcome! Items here."},
    {"HIT030200", -1, 36, u8"いらっしゃい！　ぶきと　ぼうぐの　みせだよ。", "Welcome! Weapons and armour here."},
    {"HIT040100", -1, 44, u8"やどやです。　ひとばん　１０００。　とまって　いきますか？", "The inn. A night is 1000. Will you stay?"},
    {"HIT040101", -1, 44, u8"おかねが　たりないよ。", "You have too little money."},
    {"HIT040600", -1, 45, u8"いらっしゃい！　どうぐも　ぶきも　あるよ。", "Welcome! Items and weapons here."},
    {"HIT050200", kFaceInn162, -1, u8"やどやです。　ひとばん　１５００。　とまって　いきますか？", "The inn. A night is 1500. Will you stay?"},
    {"HIT050201", kFaceInn162, -1, u8"おかねが　たりないよ。", "You have too little money."},
    {"HIT050300", kFaceShop162Gear, -1, u8"いらっしゃい！　ぶきと　ぼうぐの　みせだよ。", "Welcome! Weapons and armour here."},
    {"HIT050400", kFaceShop162Items, -1, u8"いらっしゃい！　どうぐの　みせだよ。", "Welcome! Items here."},
    {"HIT051400", kFaceRest162, -1, u8"ひとやすみ　３０００。　やすんでいく？", "A rest is 3000. Will you rest?"},
    {"HIT051401", kFaceRest162, -1, u8"おかねが　たりないよ。", "You have too little money."},
    {"HIT051402", kFaceRest162, -1, u8"よく　やすめたかな？", "Did you rest well?"},
    {"HIT060700", kFaceInn203, -1, u8"やどやです。　ひとばん　２０００。　とまって　いきますか？", "The inn. A night is 2000. Will you stay?"},
    {"HIT060701", kFaceInn203, -1, u8"おかねが　たりないよ。", "You have too little money."},
    {"HIT060800", kFaceShop203Items, -1, u8"いらっしゃい！　どうぐの　みせだよ。", "Welcome! Items here."},
    {"HIT060900", kFaceShop203Gear, -1, u8"いらっしゃい！　ぶきと　ぼうぐの　みせだよ。", "Welcome! Weapons and armour here."},
    {"HIT070000", kFaceInn284, -1, u8"やどやです。　ひとばん　３０００。　とまって　いきますか？", "The inn. A night is 3000. Will you stay?"},
    {"HIT070001", kFaceInn284, -1, u8"おかねが　たりないよ。", "You have too little money."},
    {"HIT070100", kFaceShop284Items, -1, u8"いらっしゃい！　どうぐの　みせだよ。", "Welcome! Items here."},
    {"HIT070200", kFaceShop284Gear, -1, u8"いらっしゃい！　ぶきと　ぼうぐの　みせだよ。", "Welcome! Weapons and armour here."},
    // The crane of map 247 (event 91): no play, one play for 100, six for 500.
    {"MEV060623", kFaceCraneKeeper, -1, u8"クレーンは　１かい　１００　６かい　５００。　なんかい　あそぶ？",
     "The crane. 1 play 100 or 6 plays 500. How many?"},
    {"MEV060624", kFaceCraneKeeper, -1, u8"おかねが　たりないよ。", "You have too little money."},
    {"MEV060625", kFaceCraneKeeper, -1, u8"いまは　うけつけて　いないよ。", "No plays on sale now."},
    {"MEV060626", kFaceCraneKeeper, -1, u8"まだ　あそべる　かいすうが　のこってるよ。", "You still have plays left."},
    // The crane's prizes and the gift for breaking the blocks of map 249 (event 92).
    {"MEV060620", kHeroPortrait, -1, u8"けいひんを　てにいれた！", "Got a prize!"},
    {"MEV060621", kHeroPortrait, -1, u8"けいひんを　てにいれた！", "Got a prize!"},
    {"MEV060622", kHeroPortrait, -1, u8"けいひんを　てにいれた！", "Got a prize!"},
    {"MEV060627", kHeroPortrait, -1, u8"ブロックを　こわした！", "The blocks are broken!"},
    {"MEV060628", kHeroPortrait, -1, u8"なかから　なにか　でてきた。", "Something came out."},
    {"MEV060629", kHeroPortrait, -1, u8"ひろった！", "Got it!"},
    {"MEV060630", kHeroPortrait, -1, u8"だいじに　しよう。", "Let's keep it safe."},
    // The race of the starter (villager type 116): the goal and the wins,
    // counted 1 2 3 (field/gimmick_prizes.cpp); the third gives the race's gear.
    {"HIT061207", -1, 116, u8"レースは　おわり！", "The race is over!"},
    {"HIT061208", -1, 116, u8"ゴール！", "Goal!"},
    {"HIT061209", -1, 116, u8"かったね！　これで　１かい。", "You won! That is one win."},
    {"HIT061210", -1, 116, u8"３かい　かてば　ごほうびだよ。", "Three wins earn a prize."},
    {"HIT061212", -1, 116, u8"かったね！　これで　２かい。", "You won! That is two wins."},
    {"HIT061213", -1, 116, u8"よく　はしったね。", "Well run."},
    {"HIT061216", -1, 116, u8"かったね！　これで　３かい。", "You won! That is three wins."},
    {"HIT061217", -1, 116, u8"ごほうびの　そうびを　あげる。", "Here is your prize gear."},
    {"HIT061218", -1, 116, u8"また　はしってね。", "Race again soon."},
    // The notice board of map 203 (event 80), with its hint for the quiz of map 202.
    {"HIT061000", kHeroPortrait, -1, u8"けいじばんだ。", "A notice board."},
    {"HIT061001", kHeroPortrait, -1, u8"クイズの　こたえは　たしざんで　わかる。", "The quiz answers are sums."},
    {"HIT061002", kHeroPortrait, -1, u8"マップ２０２の　クイズに　また　いどもう。", "Let's try the quiz of map 202 again."},
    // The carpet of the pause menu, where it cannot fly.
    {"MEV020734", kHeroPortrait, -1, u8"いまは　じゅうたんで　とべない。", "The carpet cannot fly now."},
    {"MEV020735", kHeroPortrait, -1, u8"さきに　すすもう。", "Let's go on first."},
    {"MEV070323", kHeroPortrait, -1, u8"いまは　じゅうたんで　とべない。", "The carpet cannot fly now."},
    {"HIT080200", kHeroPortrait, -1, u8"いまは　じゅうたんで　とべない。", "The carpet cannot fly now."},
    {"HIT080201", kHeroPortrait, -1, u8"ここからは　じゅうたんで　とべない。", "The carpet cannot fly from here."},
    // The first battle: the line before it (and at the foe's first turn)
    // tells how to attack, the one before its charge how to guard
    // (battle/b_vizov.cpp, battle/batoru_master_enemy.cpp).
    {"MEV000119", kHeroPortrait, -1, u8"こうげきは　てきの　すぐ　てまえで　けってい（Ｚ）！",
     "To attack press Action (Z) just before the foe!"},
    {"MEV000200", -1, -1, u8"ここは　とおさないぞ！", "You shall not pass!"},
    {"MEV000201", -1, -1, u8"しょうぶだ！", "Fight me!"},
    {"MEV000202", kHeroPortrait, -1, u8"ガードは　ぶつかる　まえに　くる　ほうの　やじるし。　いまは　→！",
     "To guard press the arrow of its side just before it hits. Now Right!"},
    {"MEV000203", -1, -1, u8"いたた・・・　ふせがれた！", "Ouch... Blocked!"},
    {"MEV000204", -1, -1, u8"つぎは　まけないぞ！", "Next time you lose!"},
    // KONA's request at progress 20: a yes starts the scene of event 29.
    {"MEV000100", -1, -1, u8"おねがい。　いっしょに　きてくれる？", "Please. Will you come with me?"},
    // The villagers' other questions (actors/murabito_*_scripts.cpp,
    // events/story_mev04.cpp): what a yes starts, and where a ride goes
    // (the rides' destinations in events/travel_events.cpp).
    {"HIT001002", -1, -1, u8"せつめいを　きいていく？", "Will you hear my explanation?"},
    {"HIT002203", -1, -1, u8"はなしの　つづきを　きく？", "Will you hear the rest?"},
    {"HIT002404", -1, -1, u8"わたしの　もんだいに　こたえてみる？", "Will you try my question?"},
    {"HIT002410", -1, -1, u8"もんだい。　２＋２は　５？", "Question. Is 2+2 five?"},  // right: no
    {"HIT002505", -1, -1, u8"みんなの　ところへ　いっしょに　いく？", "Shall we go to the others together?"},
    {"HIT010502", -1, -1, u8"わたしと　しょうぶ　する？", "Will you fight me?"},
    {"HIT010503", -1, -1, u8"てかげん　しないよ。　ほんとうに　いい？", "I will not hold back. Ready?"},
    {"HIT020500", -1, -1, u8"はなしを　きいていく？", "Will you hear me out?"},
    {"HIT061206", -1, -1, u8"レースを　はじめる？", "Shall I start the race?"},
    {"HIT061211", -1, -1, u8"レースを　はじめる？", "Shall I start the race?"},
    {"HIT061215", -1, -1, u8"レースを　はじめる？", "Shall I start the race?"},
    {"HIT071400", -1, -1, u8"みんなの　げんきを　かいふく　しようか？", "Shall I heal your whole party?"},
    {"HIT071606", -1, -1, u8"いちじかん　まって　くれる？", "Will you wait an hour for me?"},
    {"HIT071607", -1, -1, u8"ほんとうに　まつの？", "Really wait?"},
    {"MEV040016", -1, -1, u8"リズムゲームに　ちょうせん　する？", "Will you take on the rhythm game?"},
    {"MEV040106", -1, -1, u8"リズムゲームは　１かい　１００。　あそぶ？", "The rhythm game is 100. Play?"},
    {"MEV040118", -1, -1, u8"どちらの　むずかしさに　する？", "Which level?"},
    {"MEV040428", -1, -1, u8"うみの　むこうへ　つれていこうか？", "Shall I take you across the sea?"},
    {"MEV040429", -1, -1, u8"マップ１２９へ　つれていこうか？", "Shall I take you to map 129?"},
    {"MEV060031", -1, -1, u8"マップ２０４へ　つれていこうか？", "Shall I take you to map 204?"},
    {"MEV060314", -1, -1, u8"ふねで　マップ２０４へ　いこうか？", "Take my boat to map 204?"},
    {"MEV060315", -1, -1, u8"ふねで　マップ２０４へ　いこうか？", "Take my boat to map 204?"},
    {"MEV060316", -1, -1, u8"マップ２３６へ　つれていこうか？", "Shall I take you to map 236?"},
    {"MEV060318", -1, -1, u8"ふねで　マップ２４０へ　いこうか？", "Take my boat to map 240?"},
    {"MEV060520", -1, -1, u8"マップ２０４へ　つれていこうか？", "Shall I take you to map 204?"},
    {"MEV060632", -1, -1, u8"マップ２６３へ　いこうか？", "Shall we go to map 263?"},
    {"MEV060633", -1, -1, u8"マップ２６３へ　いこうか？", "Shall we go to map 263?"},
    {"MEV070213", -1, -1, u8"マップ２８７へ　いきたい？", "Do you want to go to map 287?"},
    {"MEV070214", -1, -1, u8"ほんとうに　いく？", "Really go?"},
    {"MEV070420", -1, -1, u8"わたしは　もう　いくね。　いっても　いい？", "I must go now. May I?"},
    // The ferry of map 205 (villager type 88, event 78): where each answer
    // goes is the cue's destination in events/travel_events.cpp.
    {"MEV060122", -1, -1, u8"ふねで　マップ６へ　わたる？", "Take my ferry to map 6?"},
    {"MEV060123", -1, -1, u8"ふねで　どこへ　いく？", "Where shall my ferry go?"},
    {"MEV060124", -1, -1, u8"ふねは　ほかに　この　ふたつへ　でるよ。　どちらへ　いく？",
     "My ferry goes to two more places. Which one?"},
    {"MEV060125", -1, -1, u8"ふねを　だせるよ。", "My ferry can take you."},
    {"MEV060126", -1, -1, u8"ふねは　マップ６と　マップ２３６へ　でるよ。　どちらへ　いく？",
     "My ferry goes to map 6 or map 236. Which one?"},
    {"MEV060127", -1, -1, u8"では　マップ２３６へ　だすよ。", "Off to map 236 then."},
    // What the party picks up (field/gimmick_story_props.cpp's kPickUps).
    {"MEV010110", kHeroPortrait, -1, u8"なにか　おちている。　ひろった！", "Something lies here. Got it!"},
    {"MEV020505", kHeroPortrait, -1, u8"なにか　おちている。　ひろった！", "Something lies here. Got it!"},
    {"HIT051509", kHeroPortrait, -1, u8"なにか　おちている。　ひろった！", "Something lies here. Got it!"},
    // The ranch's walkers (the same file): four walk home one by one, the
    // last talks, walks off and talks again.
    {"MEV060215", kFaceRanchWalker, -1, u8"モー！　ぼくは　かえるね。", "Moo! I am off home."},
    {"MEV060216", kFaceRanchWalker, -1, u8"モー！　ぼくも　かえるね。", "Moo! I am off home too."},
    {"MEV060217", kFaceRanchWalker, -1, u8"モー！　さきに　かえるね。", "Moo! Home I go."},
    {"MEV060218", kFaceRanchWalker, -1, u8"モー！　あと　ひとり　いるよ。", "Moo! One more is left."},
    {"MEV060219", kFaceRanchWalker, -1, u8"モー。", "Moo."},
    {"MEV060220", kFaceRanchWalker, -1, u8"ぼくが　さいごの　ひとり。", "I am the last one."},
    {"MEV060221", kFaceRanchWalker, -1, u8"みんな　さきに　かえったんだね。", "All the others went home."},
    {"MEV060222", kFaceRanchWalker, -1, u8"ぼくも　かえる！　ついてきて。", "I go home too! Follow me."},
    {"MEV060223", kFaceRanchWalker, -1, u8"モー！　ついた！", "Moo! Home at last!"},
    {"MEV060224", kFaceRanchWalker, -1, u8"おくってくれて　ありがとう。", "Thank you for the walk."},
    // The ten-question quiz of map 5 (villager type 123, event 131).
    {"HIT002800", -1, -1, u8"１０もんの　たしざん　クイズだよ。", "This is my ten-question sum quiz."},
    {"HIT002801", -1, -1, u8"ぜんもん　せいかいなら　ごほうびを　あげる。", "All ten right wins a prize."},
    {"HIT002802", -1, -1, u8"クイズに　ちょうせん　する？", "Will you take the quiz?"},
    {"HIT002804", -1, -1, u8"もんだいは　ぜんぶで　１０もん。", "There are ten questions."},
    {"HIT002805", -1, -1, u8"こたえは　１から　４の　ばんごう。", "The answers are numbers 1 to 4."},
    {"HIT002806", -1, -1, u8"よく　かんがえてね。", "Think well."},
    {"HIT002807", -1, -1, u8"では　はじめ！", "Here we go!"},
    {"HIT002818", -1, -1, u8"１０もん　おわり！　けっかは・・・", "That is all ten! Your score..."},
    {"HIT002829", -1, -1, u8"１０もんちゅう　１０もん　せいかい！", "You got all ten of ten right!"},
    {"HIT002830", -1, -1, u8"ぜんもん　せいかいを　めざして　また　きてね。", "Come again for all ten."},
    {"HIT002831", -1, -1, u8"おみごと！", "Well done!"},
    {"HIT002832", -1, -1, u8"ごほうびを　あげよう。", "Here is your prize."},
    {"HIT002833", -1, -1, u8"たいせつに　つかってね。", "Use it well."},
    {"HIT002834", -1, -1, u8"ごほうびは　もう　わたしたよ。", "You already have my prize."},
    // The four-question quiz of map 202 (villager type 89, event 79).
    {"HIT060008", -1, -1, u8"こたえは　たしざんで　わかるよ。", "The sums give the answers."},
    {"HIT060009", -1, -1, u8"もういちど　はなしかけてね。", "Talk to me again."},
    {"HIT060010", -1, -1, u8"いまは　もんだいを　だせないよ。", "No questions for now."},
    // The save point (events/save_point_event.cpp).
    {"SAVEPOIN0", -1, -1, u8"ここで　セーブしますか？", "Save the game here?"},
    {"SAVEPOIN1", -1, -1, u8"セーブしました。", "The game is saved."},
    {"SAVEPOIN2", -1, -1, u8"ここでは　もう　セーブできない。", "You can no longer save here."},
    {"SAVEPOIN3", -1, -1, u8"セーブできませんでした。", "Saving failed."},
    // The phone of the pause menu (screens/pause_menu_valuables.cpp): it
    // sends the party to the start of the chapter of the map on two yeses.
    {"TANUDEN01", -1, -1, u8"もしもし。", "Hello. Hello."},
    {"TANUDEN02", -1, -1, u8"この　しょうの　はじめは　もう　すぎたよ。", "You are past this chapter's start."},
    {"TANUDEN03", -1, -1, u8"ここからは　とばせないよ。", "I cannot send you from here."},
    {"TANUDEN04", -1, -1, u8"この　しょうの　はじめへ　とばそうか？", "Shall I send you to this chapter's start?"},
    {"TANUDEN05", -1, -1, u8"ほんとうに　とぶ？", "Really go?"},
    {"TANUDEN06", -1, -1, u8"では　とばすよ！", "Off you go!"},
    {"TANUDEN07", -1, -1, u8"もうすぐ　おわりだね。", "The end is near."},
    {"TANUDEN08", -1, -1, u8"さいごまで　がんばって。", "Good luck to the end."},
    {"TANUDEN09", -1, -1, u8"いまは　とばせないよ。", "I cannot send you now."},
    // The compass of the pause menu: the side of the screen its goal lies
    // on, by the octant of the heading from +x toward +z (the far side).
    {"OUK000001", -1, -1, u8"はりは　ひだりうえを　さしている。", "The needle points up left."},
    {"OUK000002", -1, -1, u8"はりは　うえを　さしている。", "The needle points up."},
    {"OUK000003", -1, -1, u8"はりは　みぎうえを　さしている。", "The needle points up right."},
    {"OUK000004", -1, -1, u8"はりは　みぎを　さしている。", "The needle points right."},
    {"OUK000005", -1, -1, u8"はりは　みぎしたを　さしている。", "The needle points down right."},
    {"OUK000006", -1, -1, u8"はりは　したを　さしている。", "The needle points down."},
    {"OUK000007", -1, -1, u8"はりは　ひだりしたを　さしている。", "The needle points down left."},
    {"OUK000008", -1, -1, u8"はりは　ひだりを　さしている。", "The needle points left."},
    {"OUK000009", -1, -1, u8"はりが　くるくる　まわっている。", "The needle spins round."},
    {"DUMMY", -1, -1, u8"はりが　くるくる　まわっている。", "The needle spins round."},
    // The stone tablets' closing lines (events/notice_events.cpp).
    {"SEKIBANHK", kHeroPortrait, -1, u8"せきばんの　もじは　まだ　よめない。", "The tablet's words cannot be read yet."},
    {"SEKIBANON", kHeroPortrait, -1, u8"ほかの　せきばんも　さがそう。", "Let's look for the other tablets."},
    {"SEKIBANTW", kHeroPortrait, -1, u8"また　ひとつ　せきばんを　よんだ。", "One more tablet read."},
};

const OwnLine* OwnLineOf(const std::string& key) {
  for (const OwnLine& row : kOwnLines)
    if (key == row.key) return &row;
  return nullptr;
}

// Choices that are not yes / no or plain numbers, in the order the script
// reads the answer.
struct ChoiceWords {
  const char* key;
  const char8_t* ja[4];
  const char* en[4];
};
constexpr ChoiceWords kChoiceWords[] = {
    {"MEV060123", {u8"マップ６", u8"ほかへ", u8"のらない"}, {"MAP 6", "MORE", "STAY"}},
    {"MEV060124", {u8"マップ２３６", u8"マップ２４０", u8"のらない"}, {"MAP 236", "MAP 240", "STAY"}},
    {"MEV060126", {u8"マップ６", u8"マップ２３６", u8"のらない"}, {"MAP 6", "MAP 236", "STAY"}},
    {"MEV060623", {u8"やめる", u8"１かい", u8"６かい"}, {"NO", "1 PLAY", "6 PLAYS"}},
    {"MEV040118", {u8"ふつう", u8"むずかしい"}, {"NORMAL", "HARD"}},
    // The phone and the leaving villager go on with the second choice.
    {"MEV070420", {u8"いいえ", u8"はい"}, {"NO", "YES"}},
    {"TANUDEN04", {u8"いいえ", u8"はい"}, {"NO", "YES"}},
    {"TANUDEN05", {u8"いいえ", u8"はい"}, {"NO", "YES"}},
};

// The line a scene ends on (the last the player reads before he walks
// again), where the key order does not show it, and the progress whose goal
// it tells next; -1: a line said away from the scene's moment, or one the
// scene goes on after, which tells no next step. guidance_check --run holds
// the lines a recorded run shows last to it.
struct SceneEnd {
  const char* key;
  int nextFrom;
};
constexpr SceneEnd kSceneEnds[] = {
    {"MEV000100", -1},   // the question; event 29's scene goes on
    {"HIT021001", 130},  // the scene of map 32 at 120
    {"HIT021002", -1},   // said before 120 and after 159
    {"HIT060007", 510},  // the quiz of map 202 passed
    {"MEV010110", 90},  {"MEV020505", 190}, {"HIT051509", 430},  // the pick-ups
    {"MEV060215", 530}, {"MEV060216", 540}, {"MEV060217", 550}, {"MEV060218", 560},
    {"MEV060224", 570},  // the ranch's walkers
    {"MEV060648", 610},  // the grader's last line once the story is on
    {"MEV060649", -1},   // the grader after 620
    // Villagers' scenes whose last line comes before keys they say at other
    // progress values (actors/murabito_*_scripts.cpp).
    {"MEV020602", 200},  // RUCHI at 190
    {"MEV040214", 360},  // MENE at 350
    {"HIT050707", 410},  // HENO at 400, and again at 410
    {"HIT051507", 420},  // FUTA at 410
    {"MEV070212", 650},  // NAMA's reward at 640
    // The scene of map 34 at 220 goes on into a battle whose opening talk
    // (battle/batoru_master_opening.cpp) is the last the party hears.
    {"MEV020812", -1},
    {"MEV020815", 230},
    // The scene of map 295 at 690: the second window's line (MEV070723)
    // hides when read, the first window's stays until the scene ends.
    {"MEV070722", 700},
    {"MEV070723", -1},
};

const SceneEnd* SceneEndOf(const std::string& key) {
  for (const SceneEnd& row : kSceneEnds)
    if (key == row.key) return &row;
  return nullptr;
}

// Lines that tell a count: the grader's verdicts by how many of the fair's
// seven things the party holds (actors/murabito_quest_scripts.cpp's
// kGraderRows; five pass), the ten-question quiz's verdicts by the score.
bool CountedText(const std::string& key, Words& w) {
  if (key >= "MEV060634" && key <= "MEV060641") {
    const int held = std::stoi(key.substr(7)) - 34;
    const Words count{U8(u8"ななつの　けいひんの　うち　") + Num(held) + U8(u8"こ　あるね。"),
                      "You hold " + std::to_string(held) + " of the seven prizes."};
    if (held < 5)
      w = {count.ja + U8(u8"　５こ　あつめたら　また　きてね。"), count.en + " Bring five and come back."};
    else if (held < 7)
      w = {count.ja + U8(u8"　ごうかく！"), count.en + " You pass!"};
    else
      w = {count.ja + U8(u8"　ぜんぶ　そろった！"), count.en + " All of them!"};
    return true;
  }
  if (key >= "HIT002819" && key <= "HIT002828") {
    const int score = std::stoi(key.substr(7)) - 19;
    w = {U8(u8"１０もんちゅう　") + Num(score) + U8(u8"もん　せいかい。"),
         "You got " + std::to_string(score) + " of ten right."};
    return true;
  }
  return false;
}

// The next step from a progress value, as the scenes' last lines tell it.
Words NextStepFrom(int progress) {
  const StoryGoal* next = GoalFrom(progress);
  return next != nullptr ? GuidanceWords(next->progress) : Words{};
}

// How to work a map's crane, told by what the screen shows: which floor
// button's pad moves the claw which way, that the claw moves from the moment
// the pad lights (the player's feet on its front edge) till he steps back
// off it, the claw's shadow as the cue for stepping off (on the word PRIZE
// of the sign beside the key prize, which the world lays across the claw's
// way back from home on the prize's level; then on the prize itself), and
// where the prize comes out. The claw goes on a pixel or two while the
// player steps off; from the pad's front edge that keeps it within the grip
// that carries the prize home (field/ufo_arm.cpp). Empty for a map without a
// crane.
Words CraneWords(int map) {
  CraneLayout c;
  if (!CraneOf(map, &c)) return {};
  const bool backOnLeft = c.backButton.x < c.rightButton.x;
  const Words backSide = backOnLeft ? Words{U8(u8"ひだり"), "left"} : Words{U8(u8"みぎ"), "right"};
  const Words rightSide = backOnLeft ? Words{U8(u8"みぎ"), "right"} : Words{U8(u8"ひだり"), "left"};
  // A row naming the crane, then a page each for standing on the depth
  // button's pad, what it does, its cue, the other button, its cue, the
  // prize and the fee.
  return {U8(u8"クレーン。\f") + backSide.ja +
              U8(u8"の　ゆかの　ボタン（↑）の　マットの　てまえの　はしに　のろう。\fマットが　みどりに　ひかり　"
                 u8"てまえへ　おりるまで　アームが　おくへ　うごく。\fアームの　かげが　だいじな　けいひんの　よこの　"
                 u8"ＰＲＩＺＥの　もじに　のったら　おりよう。\f") +
              rightSide.ja +
              U8(u8"の　ボタン（→）も　おなじ。　マットが　あおく　ひかり　アームが　みぎへ　うごく。\fかげが　"
                 u8"だいじな　けいひんの　まんなかに　のったら　おりよう。\fけいひんは　ひだりてまえに　すべりでるので　"
                 u8"ふれて　とろう。\fだいじな　けいひんを　とるまで　ただで　あそべる。"),
          "The crane.\fStand on the front edge of the " + backSide.en +
              " floor button's pad (↑).\fIt lights green and the claw goes back till you step back off it.\fStep "
              "off when the claw's shadow lies on the word PRIZE by the key prize.\fThen the " +
              rightSide.en +
              " pad (→) the same way. It lights blue. The claw goes right.\fStep off when the shadow lies on the "
              "middle of the key prize.\fThe prize slides out at the front left. Walk into it.\fPlays are free "
              "till you win the key prize."};
}

// The map a location-advice key or a signboard is about: its name and ways out.
Words PlaceWords(int map) {
  Words w{U8(u8"ここは　") + MapName(map).ja + U8(u8"。"), "This is " + MapName(map).en + "."};
  std::string ja, en;
  for (int i = 0; i < kWorldExitRowCount; ++i) {
    const ExitRow& r = kWorldExitRows[i];
    // An exit to another place of the same map is no way out of it.
    if (r.map != map || r.destinationMap < 0 || r.destinationMap >= kMapCount || r.destinationMap == map) continue;
    const ExitStep s{r.map, r.facingKind, r.destinationMap};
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
  if (const Words crane = CraneWords(map); !crane.ja.empty()) {
    w.ja += "\n" + crane.ja;
    w.en += "\n" + crane.en;
  }
  return w;
}

std::string FamilyOf(const std::string& key) {
  size_t n = 0;
  while (n < key.size() && key[n] >= 'A' && key[n] <= 'Z') ++n;
  return key.substr(0, n);
}

// The maps whose story scenes show a line that names them ("A scene on map
// M."): the scenes' own lines and the last lines of the cut scenes.
std::set<int> MapsOfSceneLines(const std::vector<KeySource>& all) {
  std::set<int> maps;
  for (const KeySource& k : all) {
    const std::string family = FamilyOf(k.key);
    Words unused;
    if (OwnLineOf(k.key) != nullptr || QuizText(k.key, unused) || CountedText(k.key, unused) || family == "IKS" ||
        family == "IK" || family == "KBN" || (k.file == "core/event_trigger_data.cpp" && k.map >= 0))
      continue;
    if (const StoryGoal* scene = SceneGoal(k)) maps.insert(scene->map);
    else if (const int cut = CutSceneEndingOn(k.key); cut >= 0) maps.insert(cut);
  }
  return maps;
}

// A location-advice key the pause menu leads with on its map: the map and its
// ways out, then, where the party stands on that map when the story reaches
// some progress values, their guidance, each part saying when it is current:
// after the last story scene the player has read then ("After the scene on
// map 293."), since the key is shown on that map at every progress value.
Words LocationAdviceWords(int map, const AdviceFacts& advice, const std::string& key,
                          const std::vector<KeySource>& all) {
  Words w = PlaceWords(map);
  std::vector<int> values;  // the progress values of distinct goals
  for (int p : ProgressLedWhereStanding(advice, key)) {
    const std::vector<const StoryGoal*> goals = GoalsAt(p);
    if (!goals.empty() && std::find(values.begin(), values.end(), goals.front()->progress) == values.end())
      values.push_back(goals.front()->progress);
  }
  if (values.empty()) return w;
  const std::set<int> sceneMaps = MapsOfSceneLines(all);
  for (size_t i = 0; i < values.size(); ++i) {
    const int scene = SceneMapBefore(values[i], [&](int m) { return sceneMaps.count(m) > 0; });
    const Words g = GuidanceWords(values[i]), m = MapName(scene);
    w.ja += (i == 0 ? "\n" : "\f") + m.ja + U8(u8"の　ばめんの　あとで。　") + g.ja;
    w.en += (i == 0 ? "\n" : "\f") + ("After the scene on " + m.en + ". ") + g.en;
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
  const SceneEnd* end = SceneEndOf(k.key);
  const OwnLine* own = OwnLineOf(k.key);
  if (own != nullptr) {
    if (own->face >= 0) SpeakWithFace(line, own->face);
    if (own->villagerType >= 0) SpeakWithFace(line, PortraitOfVillagerType(own->villagerType));
  }
  // The phone's caller and a shop or board with no row speak unseen.
  if (family == "TANUDEN" || k.key == "dummy") {
    line.portrait = -1;
    line.nameJa = line.nameEn = U8(u8"？？？");
  }
  if (own != nullptr) {
    w = {U8(own->ja), own->en};
  } else if (QuizText(k.key, w) || CountedText(k.key, w)) {
    // the quizzes' and the grader's own words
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
    if (at != advice.mapOfKey.end() && advice.leading.count(k.key)) w = LocationAdviceWords(at->second, advice, k.key, all);
    else w = {U8(u8"あわてず　いこう。"), "Take it easy."};
  } else if (family == "KBN" || (k.file == "core/event_trigger_data.cpp" && k.map >= 0)) {
    line.portrait = -1;
    line.nameJa = U8(u8"かんばん");
    line.nameEn = Wide("SIGN");
    if (k.map >= 0) w = PlaceWords(k.map);
    else w = {U8(u8"かんばんが　たっている。"), "A signboard stands here."};
  } else if (scene != nullptr) {
    // The lines of a scene are not numbered: the order they are shown in
    // is the scripts', which branch.
    const Words m = MapName(scene->map);
    w = {m.ja + U8(u8"の　ばめん。"), "A scene on " + m.en + "."};
    const StoryGoal* next = k.raisesTo > 0 ? GoalFrom(k.raisesTo) : GoalAfter(scene->progress);
    if (LastInScene(k, all) && next != nullptr && end == nullptr) {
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
  } else if (k.file.starts_with("actors/murabito") && k.playsAt >= 0) {
    // A villager's scene at one value of the story that no goal knows (it
    // shares a floor): the story's words, told apart from the villager's
    // ordinary talk, which its script says when the scene does not play.
    w = kStoryWords;
  } else if (k.file.starts_with("actors/murabito")) {
    w = {U8(u8"こんにちは。　つぎに　いく　ところは　ポーズメニューの　いけんせつめいで　きけるよ。"),
         "Hello. Where to go next? Ask IKENSETUMEI in the pause menu."};
  } else {
    // Battles, the phone, the tablets, the story's other words.
    const Words m = k.map >= 0 ? MapName(k.map) : Words{};
    w = {U8(u8"・・・"), "..."};
    if (k.file.starts_with("battle/") || k.file.starts_with("enemies/"))
      w = {U8(u8"たたかいの　ことば。"), "A word in battle."};
    else if (family == "TANUDEN")
      w = {U8(u8"でんわの　こえ。"), "A voice on the phone."};
    else if (family == "SEKIBAN")
      w = {U8(u8"せきばんの　もじ。"), "Words on a stone tablet."};
    else if (family == "MEV")
      w = kStoryWords;
  }
  if (end != nullptr && end->nextFrom >= 0) {
    const Words n = NextStepFrom(end->nextFrom);
    w.ja += "\n" + n.ja;
    w.en += "\n" + n.en;
  }
  // A question the words above do not ask yet: a scene that goes on with a
  // yes, or a pick of several.
  const int asks = QuestionChoices(k.key);
  if (asks >= 0 && !w.ja.ends_with(U8(u8"？"))) {
    w.ja += asks == 0 ? U8(u8"\nさきへ　すすむ？") : U8(u8"\nどれに　する？");
    w.en += asks == 0 ? "\nShall we go on?" : "\nWhich one?";
  }
  // The save point is a thing: named in each language, no face.
  if (family == "SAVEPOIN") {
    line.portrait = -1;
    line.nameJa = U8(u8"セーブポイント");
    line.nameEn = Wide("SAVE POINT");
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
  for (const ChoiceWords& c : kChoiceWords) {
    if (k.key != c.key) continue;
    for (int i = 0; i < line.choiceCount; ++i) {
      line.choiceJa[i] = c.ja[i] != nullptr ? U8(c.ja[i]) : "";
      line.choiceEn[i] = c.en[i] != nullptr ? Wide(c.en[i]) : "";
    }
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
        for (const std::string* choice : {&line.choiceJa[i], &line.choiceEn[i]})
          if (Characters(*choice).size() > static_cast<size_t>(kChoiceChars))
            throw std::runtime_error("a choice of " + k.key + " is wider than the choice window");
      }
    }
    for (int i = 0; i < 24; ++i) out += f[i] + (i < 23 ? "," : "\n");
  }
  return out;
}
