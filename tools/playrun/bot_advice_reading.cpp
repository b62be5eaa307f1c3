// The advice bot's reading of the guidance sentences (see bot_advice_reading.h).
#include "tools/playrun/bot_advice_reading.h"

#include <cctype>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tools/code_page.h"

namespace {

// One sentence form that names a goal: its words as NormalisedShownText
// leaves them, with slots: {X} the word that starts a goal ("Next", or
// "Then" for one that follows the goal before), {M} a map ("マップ１２" /
// "map 12"), {F} a figure number, {N} a name, {P} where on the map (one of
// kPlaces, or nothing), {C} of {T} the prizes a goal needs, {A} the answer
// to give and {D} the map a ride goes to.
struct GoalSentence {
  const char8_t* form;
  AdviceGoalKind kind;
};

using enum AdviceGoalKind;
constexpr GoalSentence kGoalSentences[] = {
    {u8"{X}{M}の{P}{N}(え{F})にはなしかけ{A}をえらんで{D}へわたろう", Ride},
    {u8"{X}talkto{N}(figure{F})on{M}{P}andanswer{A}torideto{D}", Ride},
    {u8"{X}けいひん{T}このうち{C}こをもって{M}の{P}{N}(え{F})にはなしかけよう", Talk},
    {u8"{X}with{C}ofthe{T}prizestalkto{N}(figure{F})on{M}{P}", Talk},
    {u8"{X}{M}の{P}{N}(え{F})にはなしかけよう", Talk},
    {u8"{X}talkto{N}(figure{F})on{M}{P}", Talk},
    {u8"{X}{M}でしらべよう", Examine},
    {u8"{X}examinethespoton{M}", Examine},
    {u8"{X}{M}でおくへすすもう", GoInto},
    {u8"{X}gooninto{M}", GoInto},
    {u8"{X}{M}をすすもう", WalkAcross},
    {u8"{X}walkonacross{M}", WalkAcross},
    {u8"{X}{M}へいこう", GoTo},
    {u8"{X}goto{M}", GoTo},
    {u8"{X}{M}でおちているものをひろおう", PickUp},
    {u8"{X}pickupthethinglyingon{M}", PickUp},
    {u8"{X}pickupthethingon{M}", PickUp},
    {u8"{X}{M}でけいひんをひろおう", PickUp},
    {u8"{X}pickuptheprizeon{M}", PickUp},
    {u8"{X}{M}のブロックをばんごうのだいへおそう", PushBlocks},
    {u8"{X}pushtheblockson{M}ontotheirpedestals", PushBlocks},
    {u8"{X}{M}のクレーンでけいひんをとろう", Crane},
    {u8"{X}winaprizeatthecraneon{M}", Crane},
    {u8"{X}{M}のクレーンでだいじなけいひんをとろう", Crane},
    {u8"{X}winthekeyprizeatthecraneon{M}", Crane},
};

// The words of {X}: a goal's start, and whether it follows the goal before.
struct StartWords {
  const char8_t* words;
  bool then;
};
constexpr StartWords kStarts[] = {{u8"つぎは", false}, {u8"next", false}, {u8"それから", true}, {u8"then", true}};

// Where on the map a villager stands, in both languages ({Q}: a map).
constexpr const char8_t* kPlaces[] = {
    u8"セーブクリスタルのそばの", u8"{Q}へのでぐちのそばの", u8"まんなかの", u8"ひだりがわの",
    u8"みぎがわの", u8"ひだりおくの", u8"みぎおくの", u8"ひだりてまえの", u8"みぎてまえの",
    u8"おくの", u8"てまえの",
    u8"bythesavecrystal", u8"bytheexitto{Q}", u8"inthemiddle", u8"ontheleftside",
    u8"ontherightside", u8"onthefarside", u8"onthenearside", u8"inthefarleftcorner",
    u8"inthefarrightcorner", u8"inthenearleftcorner", u8"inthenearrightcorner",
};

// Where on its map a place of kPlaces puts a villager: the middle of that
// third of the map's width (0 the left edge, 1 the right) and of its depth (0
// the near edge, 1 the far), as the lines tell the thirds apart.
struct PlaceThird {
  const char8_t* place;
  double across, deep;
};
constexpr double kLeft = 1.0 / 6, kMiddle = 0.5, kRight = 5.0 / 6, kNear = 1.0 / 6, kFar = 5.0 / 6;
constexpr PlaceThird kPlaceThirds[] = {
    {u8"まんなかの", kMiddle, kMiddle},         {u8"inthemiddle", kMiddle, kMiddle},
    {u8"ひだりがわの", kLeft, kMiddle},         {u8"ontheleftside", kLeft, kMiddle},
    {u8"みぎがわの", kRight, kMiddle},          {u8"ontherightside", kRight, kMiddle},
    {u8"おくの", kMiddle, kFar},                {u8"onthefarside", kMiddle, kFar},
    {u8"てまえの", kMiddle, kNear},             {u8"onthenearside", kMiddle, kNear},
    {u8"ひだりおくの", kLeft, kFar},            {u8"inthefarleftcorner", kLeft, kFar},
    {u8"みぎおくの", kRight, kFar},             {u8"inthefarrightcorner", kRight, kFar},
    {u8"ひだりてまえの", kLeft, kNear},         {u8"inthenearleftcorner", kLeft, kNear},
    {u8"みぎてまえの", kRight, kNear},          {u8"inthenearrightcorner", kRight, kNear},
};

// The label of the blocks of an advice that serves several floors, after its
// number: "(2) After (1)." / "（２）（１）の　あとで。".
constexpr const char8_t* kAfterForms[] = {u8"after({A})", u8"({A})のあとで"};

// When a part of a location advice is current, and the scene a story scene's
// line says it is: "After the scene on map 76." / "マップ７６の　ばめんの
// あとで。"; "A scene on map 60." / "マップ６０の　ばめん。".
constexpr const char8_t* kAfterSceneForms[] = {u8"afterthesceneon{M}", u8"{M}のばめんのあとで"};
constexpr const char8_t* kSceneForms[] = {u8"asceneon{M}", u8"{M}のばめん"};

// The advice of a place: "This is map 13." / "ここは　マップ１３。".
constexpr const char8_t* kHereForms[] = {u8"thisis{M}", u8"ここは{M}"};

// The words that start a way, each side's words, and the count that tells
// one label of a side from the others ("(1 right)": the first to the right
// of where the party came in).
struct SideWords {
  const char8_t* words;
  AdviceSide side;
};
constexpr SideWords kSides[] = {
    {u8"↑", AdviceSide::Far},          {u8"↓", AdviceSide::Near},
    {u8"←", AdviceSide::Left},         {u8"→", AdviceSide::Right},
    {u8"ゆかのあな", AdviceSide::Hole}, {u8"うえのあな", AdviceSide::Opening},
    {u8"holeabove", AdviceSide::Opening}, {u8"hole", AdviceSide::Hole},
};
constexpr const char8_t* kWayStarts[] = {u8"みち", u8"way"};
constexpr const char8_t* kMapWords[] = {u8"マップ", u8"map"};
struct RankWords {
  const char8_t* before;  // the words before the number
  const char8_t* after;   // and after it
  AdviceCount from;       // where it counts from
};
constexpr RankWords kRanks[] = {
    {u8"(みぎへ", u8")", AdviceCount::Right},         {u8"(ひだりへ", u8")", AdviceCount::Left},
    {u8"(うえへ", u8")", AdviceCount::Up},            {u8"(したへ", u8")", AdviceCount::Down},
    {u8"(", u8"right)", AdviceCount::Right},          {u8"(", u8"left)", AdviceCount::Left},
    {u8"(", u8"up)", AdviceCount::Up},                {u8"(", u8"down)", AdviceCount::Down},
};

// Scanning a normalised sentence: each step moves `at` past what it took,
// and leaves it where it was when it takes nothing.
bool Take(const std::string& s, size_t& at, const std::string& words) {
  if (s.compare(at, words.size(), words) != 0) return false;
  at += words.size();
  return true;
}

bool TakeNumber(const std::string& s, size_t& at, int* n) {
  size_t end = at;
  while (end < s.size() && end - at < 9 && std::isdigit(static_cast<unsigned char>(s[end]))) ++end;
  if (end == at) return false;
  *n = std::stoi(s.substr(at, end - at));
  at = end;
  return true;
}

bool TakeMap(const std::string& s, size_t& at, int* map) {
  for (const char8_t* words : kMapWords) {
    size_t i = at;
    if (Take(s, i, U8(words)) && TakeNumber(s, i, map)) {
      at = i;
      return true;
    }
  }
  return false;
}

bool TakeRank(const std::string& s, size_t& at, AdviceWayStep* step) {
  for (const RankWords& r : kRanks) {
    size_t i = at;
    if (Take(s, i, U8(r.before)) && TakeNumber(s, i, &step->rank) && Take(s, i, U8(r.after))) {
      at = i;
      step->from = r.from;
      return true;
    }
  }
  step->rank = 0;
  return false;
}

// Whether the sentence from `at` on is the form from `f` on; the slots read
// go into the goal.
bool Matches(const std::string& s, size_t at, const std::string& form, size_t f, AdviceGoal* goal) {
  if (f == form.size()) return at == s.size();
  if (form[f] == '{' && f + 2 < form.size() && form[f + 2] == '}') {
    const char slot = form[f + 1];
    const std::string rest = form.substr(f + 3);
    size_t i = at;
    int unused = 0;
    switch (slot) {
      case 'M': return TakeMap(s, i, &goal->map) && Matches(s, i, rest, 0, goal);
      case 'D': return TakeMap(s, i, &goal->rideTo) && Matches(s, i, rest, 0, goal);
      case 'Q': return TakeMap(s, i, &unused) && Matches(s, i, rest, 0, goal);
      case 'F': return TakeNumber(s, i, &goal->figure) && Matches(s, i, rest, 0, goal);
      case 'A': return TakeNumber(s, i, &goal->answer) && Matches(s, i, rest, 0, goal);
      case 'C': return TakeNumber(s, i, &goal->count) && Matches(s, i, rest, 0, goal);
      case 'T': return TakeNumber(s, i, &goal->total) && Matches(s, i, rest, 0, goal);
      case 'X':
        for (const StartWords& w : kStarts) {
          i = at;
          if (Take(s, i, U8(w.words)) && Matches(s, i, rest, 0, goal)) {
            goal->then = w.then;
            return true;
          }
        }
        return false;
      case 'P':  // a place as written (tried before none, which a name would swallow)
        for (const char8_t* place : kPlaces) {
          if (Matches(s, at, U8(place) + rest, 0, goal)) {
            goal->place = U8(place);
            return true;
          }
        }
        return Matches(s, at, rest, 0, goal);
      default:  // {N}: the shortest name that fits
        for (size_t end = at + 1; end <= s.size(); ++end) {
          if (Matches(s, end, rest, 0, goal)) {
            goal->name = s.substr(at, end - at);
            return true;
          }
        }
        return false;
    }
  }
  return at < s.size() && s[at] == form[f] && Matches(s, at + 1, form, f + 1, goal);
}

// Splits after each full stop, question mark or exclamation mark.
std::vector<std::string> Sentences(const std::string& text) {
  const std::string stop = U8(u8"。");
  std::vector<std::string> out;
  std::string now;
  for (size_t i = 0; i < text.size(); ++i) {
    const bool jaStop = text.compare(i, stop.size(), stop) == 0;
    if (jaStop || text[i] == '.' || text[i] == '?' || text[i] == '!') {
      if (!now.empty()) out.push_back(now);
      now.clear();
      if (jaStop) i += stop.size() - 1;
      continue;
    }
    now += text[i];
  }
  if (!now.empty()) out.push_back(now);
  return out;
}

bool ReadGoal(const std::string& sentence, int option, AdviceGoal* goal) {
  for (const GoalSentence& form : kGoalSentences) {
    AdviceGoal g;
    if (!Matches(sentence, 0, U8(form.form), 0, &g)) continue;
    g.kind = form.kind;
    g.option = option;
    *goal = g;
    return true;
  }
  return false;
}

bool ReadWay(const std::string& s, AdviceWay* way) {
  size_t at = 0;
  bool started = false;
  for (const char8_t* words : kWayStarts) started = started || Take(s, at, U8(words));
  if (!started || !TakeMap(s, at, &way->from)) return false;
  while (at < s.size()) {
    AdviceWayStep step;
    bool sided = false;
    for (const SideWords& w : kSides) {
      if (!Take(s, at, U8(w.words))) continue;
      step.side = w.side;
      sided = true;
      break;
    }
    if (!sided) return false;
    TakeRank(s, at, &step);
    if (!TakeMap(s, at, &step.map) && !TakeNumber(s, at, &step.map)) return false;  // "↑ 245": the map's number
    way->steps.push_back(step);
  }
  return true;  // "Way map 12." alone: the goal is on the map the way starts on
}

// Appends code point cp as UTF-8.
void Append(std::string& out, uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

}  // namespace

std::string NormalisedShownText(const std::string& utf8) {
  std::string out;
  bool inNameRow = false;
  for (size_t i = 0; i < utf8.size();) {
    const unsigned char c = static_cast<unsigned char>(utf8[i]);
    const size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    uint32_t cp = n == 1 ? c : n == 2 ? c & 0x1F : n == 3 ? c & 0x0F : c & 0x07;
    for (size_t k = 1; k < n && i + k < utf8.size(); ++k)
      cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    i += n;
    if (cp == 0x3010) inNameRow = true;  // 【
    if (inNameRow) {
      inNameRow = cp != 0x3011;  // 】
      continue;
    }
    if (cp >= 0xFF01 && cp <= 0xFF5E) cp -= 0xFEE0;  // full-width ASCII
    if (cp == 0x2212) cp = '-';
    if (cp <= 0x20 || cp == 0x3000) continue;
    if (cp < 0x80) cp = static_cast<uint32_t>(std::tolower(static_cast<int>(cp)));
    Append(out, cp);
  }
  return out;
}

AdviceReading ReadGuidance(const std::string& utf8) {
  AdviceReading r;
  int option = 0;         // the block the sentences stand in
  int afterScene = -1;    // and the scene after which it is current
  for (const std::string& s : Sentences(NormalisedShownText(utf8))) {
    size_t at = 0;
    int label = 0;
    if (Take(s, at, "(") && TakeNumber(s, at, &label) && Take(s, at, ")")) {
      option = label;
      afterScene = -1;
    } else {
      at = 0;
    }
    const std::string rest = s.substr(at);
    AdviceGoal goal, after;
    AdviceWay way;
    bool labelOnly = false;
    for (const char8_t* form : kAfterForms) labelOnly = labelOnly || Matches(rest, 0, U8(form), 0, &after);
    if (labelOnly) continue;
    bool condition = false;
    for (const char8_t* form : kAfterSceneForms) {
      if (condition || !Matches(rest, 0, U8(form), 0, &after)) continue;
      afterScene = after.map;
      condition = true;
    }
    if (condition) continue;
    for (const char8_t* form : kSceneForms)
      if (Matches(rest, 0, U8(form), 0, &after)) r.sceneSeen = after.map;
    for (const char8_t* form : kHereForms)
      if (Matches(rest, 0, U8(form), 0, &after)) r.here = after.map;
    if (ReadGoal(rest, option, &goal)) {
      goal.afterScene = afterScene;
      r.goals.push_back(goal);
    } else if (ReadWay(rest, &way)) {
      r.ways.push_back(way);
    }
  }
  return r;
}

AdviceReading CurrentParts(AdviceReading reading, int lastScene) {
  const bool ownWays = reading.ways.size() == reading.goals.size();
  AdviceReading kept = reading;
  kept.goals.clear();
  if (ownWays) kept.ways.clear();
  for (size_t i = 0; i < reading.goals.size(); ++i) {
    const int after = reading.goals[i].afterScene;
    if (after >= 0 && after != lastScene) continue;
    kept.goals.push_back(reading.goals[i]);
    if (ownWays) kept.ways.push_back(reading.ways[i]);
  }
  return kept;
}

std::optional<std::pair<double, double>> PlaceOnMap(const std::string& place) {
  for (const PlaceThird& t : kPlaceThirds)
    if (place == U8(t.place)) return std::pair{t.across, t.deep};
  return std::nullopt;
}

int SumAsked(const std::string& utf8) {
  const std::string text = NormalisedShownText(utf8);
  for (size_t start = 0; start < text.size(); ++start) {
    if (!std::isdigit(static_cast<unsigned char>(text[start])) ||
        (start > 0 && std::isdigit(static_cast<unsigned char>(text[start - 1]))))
      continue;
    size_t at = start;
    int sum = 0, terms = 0, n = 0;
    TakeNumber(text, at, &sum);
    for (;;) {
      size_t i = at;
      const char sign = i < text.size() ? text[i++] : '\0';
      if ((sign != '+' && sign != '-') || !TakeNumber(text, i, &n)) break;
      sum += sign == '+' ? n : -n;
      ++terms;
      at = i;
    }
    if (terms > 0) return sum;
  }
  return -1;
}

int ChoiceFor(const std::string& question, const std::vector<std::string>& choices,
              const std::vector<int>& wantMaps) {
  const int sum = SumAsked(question);
  if (sum >= 0) {
    for (size_t i = 0; i < choices.size(); ++i)
      if (NormalisedShownText(choices[i]) == std::to_string(sum)) return static_cast<int>(i);
  }
  for (const int wantMap : wantMaps) {
    for (size_t i = 0; i < choices.size(); ++i) {
      const std::string c = NormalisedShownText(choices[i]);
      for (size_t at = 0; at < c.size(); ++at) {
        size_t from = at;
        int map = -1;
        if (TakeMap(c, from, &map) && map == wantMap) return static_cast<int>(i);
      }
    }
  }
  return 0;
}
