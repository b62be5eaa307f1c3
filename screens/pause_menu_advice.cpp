// The pause menu's advice: the party speaks the lines of the map it stands
// on, else of the story's progress, else one fallback line.
#include <algorithm>
#include <cstring>

#include "actors/kikuo.h"
#include "core/chapters.h"
#include "core/event_flags.h"
#include "core/game_state.h"
#include "core/map_ids.h"
#include "screens/pause_menu.h"
#include "ui/serihu.h"

namespace {

using Keys = std::vector<const char*>;

// A snapshot built once per request in ChooseAdvice and handed to every pick function; the picks
// read only this and the event flags, so the player's position is the one taken when the advice
// was opened.
struct AdviceContext {
  int p;        // story progress
  int map;
  // kMapSnowRoadStart is given kNoChapter instead of ChapterOfMap's answer, so InChapter is false
  // there for every chapter number tested below.
  int chapter;  // of the map; kNoChapter on kMapSnowRoadStart
  double x, y, z;
};
// None of the chapter numbers that InChapter is called with (0, 4, 5, 10, 11, 12, 13, 20, 21)
// equals this value, so it never counts as being in a chapter.
constexpr int kNoChapter = -99;

// Maps whose lines depend on nothing.
struct PlaceRow {
  int map;
  // Unused slots stay null and PlaceKeys skips them; seven is the longest row (map 281).
  const char* keys[7];
};
// Searched before kConditionalPlaceRows, first map match wins; no map appears in both tables, so
// each map has exactly one source of place lines, and a map in neither falls through to the
// progress lines.
constexpr PlaceRow kPlaceRows[] = {
    {13, {"IK0100000"}}, {14, {"IK0100010"}}, {15, {"IK0100020"}}, {22, {"IK0101020"}},
    {23, {"IK0101030"}}, {24, {"IK0101040"}}, {25, {"IK0101050"}}, {27, {"IK0201020"}},
    {35, {"IK0202010"}}, {38, {"IK0202040"}}, {41, {"IK0202070"}}, {42, {"IK0202080"}},
    {45, {"IK0202110"}}, {46, {"IK0203010"}}, {47, {"IK0203020"}},
    {48, {"IK0203030", "IK0203031"}}, {50, {"IK0203050", "IK0203051"}},
    {53, {"IK0203080"}}, {55, {"IK0203100"}}, {56, {"IK0203110"}}, {62, {"IK0300010"}},
    {63, {"IK0300020"}}, {64, {"IK0300030"}}, {65, {"IK0300040"}}, {66, {"IK0300050"}},
    {72, {"IK0301010"}}, {73, {"IK0301020"}}, {74, {"IK0301030"}}, {75, {"IK0301040"}},
    {76, {"IK0301050"}}, {77, {"IK0301060", "IK0301061"}}, {78, {"IK0301070"}},
    {79, {"IK0301080"}}, {80, {"IK0301090"}}, {84, {"IK0302030"}}, {86, {"IK0302050"}},
    {88, {"IK0302070"}}, {89, {"IK0302080"}}, {90, {"IK0302090"}}, {92, {"IK0302110"}},
    {99, {"IK0400010"}}, {100, {"IK0400020", "IK0400021"}}, {103, {"IK0400050"}},
    {104, {"IK0400060"}}, {108, {"IK0400100"}}, {109, {"IK0400110"}}, {110, {"IK0400120"}},
    {118, {"IK0401000"}}, {119, {"IK0401010"}},
    {122, {"IK0401040", "IK0401041", "IK0401042", "IK0401043", "IK0401044"}},
    {124, {"IK0401070"}}, {127, {"IK0401100"}}, {131, {"IK0402010"}}, {132, {"IK0402020"}},
    {134, {"IK0402040", "IK0402041", "IK0402042"}}, {135, {"IK0402050", "IK0402051"}},
    {136, {"IK0402060"}}, {137, {"IK0402070"}}, {139, {"IK0402090"}}, {140, {"IK0402100"}},
    {141, {"IK0402110"}}, {146, {"IK0500020"}}, {148, {"IK0500040", "IK0500041", "IK0500042"}},
    {149, {"IK0500050"}}, {163, {"IK0501000"}}, {166, {"IK0501030"}},
    {169, {"IK0501060", "IK0501061"}}, {172, {"IK0501090"}},
    {175, {"IK0501120", "IK0501121", "IK0501122"}}, {178, {"IK0501150", "IK0501151"}},
    {181, {"IK0501180"}}, {186, {"IK0502010"}}, {187, {"IK0502020"}}, {188, {"IK0502030"}},
    {189, {"IK0502040"}}, {190, {"IK0502050"}},
    {191, {"IK0502060", "IK0502061", "IK0502062", "IK0502063"}},
    {192, {"IK0502070", "IK0502071", "IK0502072", "IK0502073", "IK0502074"}},
    {193, {"IK0502080", "IK0502081"}}, {197, {"IK0502120"}}, {199, {"IK0502140"}},
    {231, {"IK0601010"}}, {232, {"IK0601020"}}, {233, {"IK0601040"}}, {234, {"IK0601080"}},
    {247, {"IK0602030"}}, {249, {"IK0602060", "IK0602061"}},
    {251, {"IK0602080", "IK0602081", "IK0602082"}}, {253, {"IK0602100"}},
    {255, {"IK0602120", "IK0602121"}}, {257, {"IK0602140"}}, {258, {"IK0602150"}},
    {259, {"IK0602160"}}, {262, {"IK0602190"}}, {264, {"IK0700000"}}, {265, {"IK0700010"}},
    {266, {"IK0700020", "IK0700021"}}, {267, {"IK0700030"}},
    {268, {"IK0700040", "IK0700041", "IK0700042", "IK0700043", "IK0700044"}},
    {269, {"IK0700050", "IK0700051"}}, {274, {"IK0701020"}}, {275, {"IK0701030"}},
    {276, {"IK0701040"}}, {279, {"IK0701070"}},
    {281, {"IK0701090", "IK0701091", "IK0701092", "IK0701093", "IK0701094", "IK0701095", "IK0701096"}},
    {295, {"IK0702000"}}, {297, {"IK0702010"}}, {298, {"IK0702020"}}, {300, {"IK0702040"}},
    {302, {"IK0702060"}}, {303, {"IK0702070"}}, {306, {"IK0702100"}},
    {307, {"IK0702110", "IK0702111"}}, {309, {"IK0702130", "IK0702131"}}, {318, {"IK0703060"}},
    {320, {"IK0703080"}}, {321, {"IK0703090"}}, {322, {"IK0703100", "IK0703101"}},
    {323, {"IK0703110"}}, {324, {"IK0800000"}}, {327, {"IK0800030"}}, {331, {"IK0800070"}},
    {335, {"IK0801000", "IK0801001"}}, {338, {"IK0801030"}},
    {339, {"IK0801040", "IK0801041", "IK0801042"}}, {340, {"IK0801050"}}, {341, {"IK0801060"}},
    {342, {"IK0801070"}}, {343, {"IK0801080", "IK0801081"}}, {344, {"IK0801090"}},
    {348, {"IK0801130", "IK0801131", "IK0801132", "IK0801133"}}, {349, {"IK0801140"}},
    {350, {"IK0801150", "IK0801151"}}, {351, {"IK0801160"}}, {352, {"IK0801170"}},
    {355, {"IK0801200"}}, {356, {"IK0801210", "IK0801211"}}, {357, {"IK0801220"}},
    {358, {"IK0801230"}},
    {359, {"IK0801240", "IK0801241", "IK0801242", "IK0801243", "IK0801244", "IK0801245"}},
    {360, {"IK0801260"}}, {361, {"IK0801270"}}, {364, {"IK0801300"}}, {365, {"IK0801310"}},
    {366, {"IK0801320"}}, {367, {"IK0801330"}}, {368, {"IK0801340"}},
    {369, {"IK0801350", "IK0801351", "IK0801352"}}, {372, {"IK0801380"}}, {373, {"IK0801390"}},
    {374, {"IK0801400", "IK0801401"}}, {376, {"IK0801420"}}, {377, {"IK0801430"}},
    {378, {"IK0801440", "IK0801441"}}, {379, {"IK0801450"}},
};

// Maps whose lines depend on the progress or where the player stands; an
// empty answer counts as no line for the map.
struct ConditionalPlaceRow {
  int map;
  // An empty vector makes PlaceKeys answer empty, so ChooseAdvice goes on to the progress lines
  // for that map instead of staying silent.
  Keys (*pick)(const AdviceContext&);
};
const ConditionalPlaceRow kConditionalPlaceRows[] = {
    {4, [](const AdviceContext& c) { return c.p >= 330 ? Keys{"IK0400000"} : Keys{}; }},
    {5, [](const AdviceContext& c) {
       // Map 5: progress 100 gives IK0200010, 500 gives IK0200011, and 810 gives nothing, so the
       // progress row 810 (IKS090300) is spoken there.
       if (c.p < 120) return Keys{"IK0200010"};
       return c.p <= 809 ? Keys{"IK0200011"} : Keys{};
     }},
    {81, [](const AdviceContext& c) {
       // Map 81 has two progress bands of two lines each; from 290 on it has no place line and the
       // progress table answers.
       if (c.p < 280) return Keys{"IK0302000", "IK0302001"};
       return c.p <= 289 ? Keys{"IK0302002", "IK0302003"} : Keys{};
     }},
    {93, [](const AdviceContext& c) { return Keys{c.p < 310 ? "IK0302120" : "IK0302121"}; }},
    {94, [](const AdviceContext& c) { return Keys{c.p < 310 ? "IK0302130" : "IK0302140"}; }},
    {105, [](const AdviceContext& c) { return c.x >= 480 ? Keys{"IK0400071", "IK0400072"} : Keys{}; }},
    {121, [](const AdviceContext& c) { return Keys{c.y > 48 ? "IK0401030" : "IK0401031"}; }},
    {125, [](const AdviceContext& c) { return Keys{c.y > 48 || c.x < 192 ? "IK0401080" : "IK0401081"}; }},
    {154, [](const AdviceContext& c) { return c.p != 420 ? Keys{"IK0500100"} : Keys{}; }},
    {155, [](const AdviceContext& c) { return c.p != 420 ? Keys{"IK0500110", "IK0500111"} : Keys{}; }},
    {195, [](const AdviceContext& c) { return Keys{c.z >= 156 ? "IK0502101" : "IK0502100"}; }},
    {237, [](const AdviceContext& c) { return c.x >= 1376 && c.x <= 2080 ? Keys{"IK0601030"} : Keys{}; }},
    {238, [](const AdviceContext& c) { return c.x >= 2784 ? Keys{"IK0601050"} : Keys{}; }},
    {239, [](const AdviceContext& c) {
       // Two x bands, 672..1344 and 1376..2080; a player between them (for example x = 1360) or
       // outside both gets no place line.
       if (c.x >= 672 && c.x <= 1344) return Keys{"IK0601060"};
       return c.x >= 1376 && c.x <= 2080 ? Keys{"IK0601070"} : Keys{};
     }},
    {288, [](const AdviceContext& c) { return c.p >= 690 ? Keys{"IK0703000"} : Keys{}; }},
    {289, [](const AdviceContext& c) { return c.p >= 690 ? Keys{"IK0703010"} : Keys{}; }},
    {291, [](const AdviceContext& c) { return c.p < 690 || c.p > 700 ? Keys{"IK0702180"} : Keys{}; }},
    {294, [](const AdviceContext& c) { return c.p == 660 ? Keys{"IK0702190", "IK0702191"} : Keys{}; }},
    {299, [](const AdviceContext& c) { return Keys{c.p < 680 ? "IK0702030" : "IK0702031"}; }},
    {301, [](const AdviceContext& c) {
       // From progress 680 on, the pair is spoken wherever the player stands; before that the
       // height y picks one of two lines.
       if (c.p >= 680) return Keys{"IK0702052", "IK0702053"};
       return Keys{c.y > 176 ? "IK0702050" : "IK0702051"};
     }},
    {317, [](const AdviceContext& c) { return c.p < 700 ? Keys{"IK0703050"} : Keys{"IK0703051", "IK0703052"}; }},
};

// Progress lines: rows over from..to, tested in order; pick (when given)
// chooses among the variants, else the keys are the row's.
struct ProgressRow {
  // Both bounds are inclusive; a row with from == to matches a single progress value.
  int from, to;
  // Used only when pick is null; rows with a pick leave this empty.
  const char* keys[4];
  Keys (*pick)(const AdviceContext&);
};
bool InChapter(const AdviceContext& c, int chapter) { return c.chapter == chapter; }
// Tested in order and the first row whose range holds the progress wins; the ranges do not
// overlap. Progress below 10 or above 810 matches no row, and ChooseAdvice then speaks the
// fallback line.
const ProgressRow kProgressRows[] = {
    {10, 10, {}, [](const AdviceContext& c) { return Keys{c.map == kMapCastleInside ? "IKS000101" : "IKS000100"}; }},
    {20, 20, {"IKS000200"}, nullptr},
    {30, 30, {"IKS000300"}, nullptr},
    {40, 40, {"IKS000400"}, nullptr},
    {50, 50, {"IKS010000"}, nullptr},
    {60, 60, {}, [](const AdviceContext& c) {
       // The snowy road start is tested by map because its chapter is kNoChapter and could never
       // pass InChapter(c, 0).
       if (c.map == kMapSnowRoadStart || InChapter(c, 0)) return Keys{"IKS010001"};
       const bool inVillage = c.map >= kMapSnowVillageFirst && c.map <= kMapSnowVillageLast;
       return Keys{inVillage ? "IKS010100" : "IKS010000"};
     }},
    {70, 70, {"IKS010200"}, nullptr},
    {80, 80, {"IKS010300"}, nullptr},
    {90, 90, {"IKS010400"}, nullptr},
    {100, 110, {"IKS010500"}, nullptr},
    {120, 120, {}, [](const AdviceContext&) { return Keys{g_eventFlags[kFlagSavePointsReached] >= 3 ? "IKS020100" : "IKS020000"}; }},
    {130, 130, {"IKS020200"}, nullptr},
    {140, 140, {"IKS020300"}, nullptr},
    {150, 180, {"IKS020400"}, nullptr},
    {190, 190, {"IKS020500"}, nullptr},
    {200, 200, {"IKS020600"}, nullptr},
    {210, 210, {"IKS020700"}, nullptr},
    {220, 230, {}, [](const AdviceContext& c) { return Keys{InChapter(c, 4) ? "IKS020801" : "IKS020800"}; }},
    {240, 250, {}, [](const AdviceContext& c) { return Keys{InChapter(c, 5) ? "IKS030001" : "IKS030000"}; }},
    {260, 260, {}, [](const AdviceContext&) { return Keys{g_eventFlags[kFlagSavePointsReached] >= 7 ? "IKS030200" : "IKS030100"}; }},
    {270, 270, {"IKS030300"}, nullptr},
    {280, 280, {"IKS030400"}, nullptr},
    {290, 310, {"IKS030500"}, nullptr},
    {320, 320, {"IKS030600"}, nullptr},
    {330, 330, {}, [](const AdviceContext&) {
       if (g_eventFlags[kFlagSavePointsReached] >= 9) return Keys{"IKS040300", "IKS040301"};
       return Keys{g_eventFlags[kFlagIronBarsOpen] == 0 ? "IKS040100" : "IKS040200"};
     }},
    {340, 350, {"IKS040400"}, nullptr},
    {360, 360, {"IKS040500"}, nullptr},
    {370, 370, {}, [](const AdviceContext& c) { return Keys{InChapter(c, 10) ? "IKS040601" : "IKS040600"}; }},
    {380, 380, {}, [](const AdviceContext& c) {
       if (g_eventFlags[kFlagSavePointsReached] >= 12) return Keys{"IKS050200"};
       return Keys{InChapter(c, 11) ? "IKS050101" : "IKS050100"};
     }},
    {390, 390, {"IKS050300", "IKS050301"}, nullptr},
    {400, 400, {"IKS050400", "IKS050401"}, nullptr},
    {410, 410, {"IKS050500", "IKS050501"}, nullptr},
    {420, 420, {}, [](const AdviceContext& c) {
       return c.map == kMapAtagoL ? Keys{"IKS050600", "IKS050601"} : Keys{"IKS050602"};
     }},
    {430, 430, {"IKS050700"}, nullptr},
    {440, 440, {"IKS050800"}, nullptr},
    {450, 450, {}, [](const AdviceContext& c) { return Keys{InChapter(c, 12) ? "IKS051000" : "IKS050900"}; }},
    {460, 460, {"IKS051000"}, nullptr},
    {470, 470, {}, [](const AdviceContext& c) { return Keys{InChapter(c, 13) ? "IKS051101" : "IKS051100"}; }},
    {480, 480, {"IKS060000"}, nullptr},
    {490, 500, {}, [](const AdviceContext&) {
       if (g_eventFlags[kFlagQuizProgress] >= 1) return Keys{"IKS060200", "IKS060201", "IKS060202", "IKS060203"};
       return Keys{"IKS060100", "IKS060101"};
     }},
    {510, 510, {"IKS060500"}, nullptr},
    {520, 550, {}, [](const AdviceContext& c) {
       constexpr const char* kSecond[4] = {"IKS060601", "IKS060602", "IKS060603", "IKS060604"};
       // The second line steps every 10 of progress: 520 gives IKS060601, 540 gives (540 - 520) /
       // 10 = 2, so IKS060603, and 550 gives IKS060604; the clamp keeps the index in 0..3.
       return Keys{"IKS060600", kSecond[std::clamp((c.p - 520) / 10, 0, 3)]};
     }},
    {560, 560, {"IKS060600"}, nullptr},
    {570, 570, {"IKS060700"}, nullptr},
    {580, 580, {}, [](const AdviceContext& c) {
       // Off the train maps one line is spoken; on them the front part (x below 640) gets four
       // lines and the rest one.
       if (c.map < kMapTrainFirstCar || c.map > kMapTrainLastInside) return Keys{"IKS060805"};
       if (c.x < 640) return Keys{"IKS060800", "IKS060801", "IKS060802", "IKS060803"};
       return Keys{"IKS060804"};
     }},
    {590, 590, {"IKS060900"}, nullptr},
    {600, 600, {"IKS061000"}, nullptr},
    {610, 610, {"IKS061100"}, nullptr},
    {620, 620, {}, [](const AdviceContext&) { return Keys{g_eventFlags[kFlagAreaReached] >= 17 ? "IKS070001" : "IKS070000"}; }},
    {630, 630, {"IKS070100"}, nullptr},
    {640, 640, {"IKS070200", "IKS070201"}, nullptr},
    {650, 650, {"IKS070300"}, nullptr},
    {660, 660, {"IKS070400"}, nullptr},
    {670, 680, {"IKS070500"}, nullptr},
    {690, 700, {"IKS070600"}, nullptr},
    {710, 710, {"IKS070700"}, nullptr},
    {720, 720, {"IKS070800"}, nullptr},
    {730, 740, {"IKS080000", "IKS080001", "IKS080002"}, nullptr},
    {750, 750, {}, [](const AdviceContext& c) {
       return InChapter(c, 20) ? Keys{"IKS080102"} : Keys{"IKS080100", "IKS080101"};
     }},
    {760, 760, {}, [](const AdviceContext& c) { return Keys{InChapter(c, 21) ? "IKS080201" : "IKS080200"}; }},
    {770, 800, {"IKS080202"}, nullptr},
    {810, 810, {"IKS090300"}, nullptr},
};

// Spoken when neither the place tables nor the progress table give a line, so ChooseAdvice never
// returns an empty list.
constexpr const char* kFallbackKey = "IKS000000";

// Lines spoken in the lower window; the first stays, the others hide when done.
constexpr const char* kLowerStays = "IK0502072";
// Each of these keys is shown in the lower window and hidden once spoken; any key not listed here
// or in kLowerStays goes to the upper window and stays.
constexpr const char* kLowerHidden[] = {"IK0502074", "IK0700044", "IK0801001", "IK0801245",
                                        "IKS060203", "IKS060803"};

// Compares the text with strcmp, so a key matches by content even when its pointer comes from a
// different table entry (IKS060203 is reached from the progress table).
AdviceLine LineFor(const char* key) {
  if (std::strcmp(key, kLowerStays) == 0) return {key, WindowSlotLower, 0};
  for (const char* k : kLowerHidden)
    if (std::strcmp(key, k) == 0) return {key, WindowSlotLower, 1};
  return {key, WindowSlotUpper, 0};
}

// Place lines come from the fixed table first, skipping its null slots; only a map absent there is
// looked up in the conditional table, whose pick decides the lines.
Keys PlaceKeys(const AdviceContext& c) {
  for (const PlaceRow& row : kPlaceRows) {
    if (row.map != c.map) continue;
    Keys keys;
    for (const char* k : row.keys)
      if (k != nullptr) keys.push_back(k);
    return keys;
  }
  for (const ConditionalPlaceRow& row : kConditionalPlaceRows)
    if (row.map == c.map) return row.pick(c);
  return {};
}

// Progress advances in steps of 10: a value between two rows has no line.
Keys ProgressKeys(const AdviceContext& c) {
  // Progress that is not a multiple of 10, such as 125, falls between rows, so no row is even
  // tested.
  if (c.p % 10 != 0) return {};
  for (const ProgressRow& row : kProgressRows) {
    if (c.p < row.from || c.p > row.to) continue;
    if (row.pick != nullptr) return row.pick(c);
    Keys keys;
    for (const char* k : row.keys)
      if (k != nullptr) keys.push_back(k);
    return keys;
  }
  return {};
}

}  // namespace

// Place lines take priority over progress lines, and the fallback key is added only when both are
// empty; each key is then given its window and hide setting by LineFor.
std::vector<AdviceLine> ChooseAdvice(double x, double y, double z) {
  const AdviceContext c{g_storyProgress, g_currentMap,
                        g_currentMap == kMapSnowRoadStart ? kNoChapter : ChapterOfMap(g_currentMap),
                        x, y, z};
  Keys keys = PlaceKeys(c);
  if (keys.empty()) keys = ProgressKeys(c);
  if (keys.empty()) keys.push_back(kFallbackKey);
  std::vector<AdviceLine> lines;
  for (const char* k : keys) lines.push_back(LineFor(k));
  return lines;
}

// Runs in two steps across frames: step 0 fills the talk queue and moves to 100 at once; step 100
// feeds the queue each call until RunTalkQueue reports it finished.
void C_pauseMenu::StepAdvice() {
  if (adviceStep == 0) {
    talkCount = 0;
    // With no owner the position is taken as the origin, so the position-based picks answer as for
    // x, y and z of 0.
    const C_kikuo* player = owner.Get();
    const double px = player ? player->x : 0, py = player ? player->y : 0, pz = player ? player->z : 0;
    for (const AdviceLine& line : ChooseAdvice(px, py, pz))
      PushTalk(line.windowSlot, line.key, line.hideWhenDone);
    // The talk state and cursor are reset only after all lines are pushed, so the queue starts
    // from its first line.
    talkState = talkCursor = 0;
    adviceStep = 100;
    return;
  }
  if (adviceStep == 100 && RunTalkQueue()) {
    CloseTalkWindows();
    // Clearing busy lets the Pause button close the menu again once the talk is over.
    busy = 0;
    EnterState(PauseTopMenu);
  }
}
