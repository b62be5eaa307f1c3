// The developer test menu of key item 11, "テストプレイマシーン" (owned only in
// test-play mode): 30 entries that change the party, levels, HP and MP, the
// inventory and money, the test-play switches, the language and stage
// presets, warp to the chest areas, or go back to the title. It runs as steps
// of the pause menu's key-item use (the warp step is its step).
//
// Every screen is a pair of steps: build (the options, the headers, the
// layout) and input. A decision applies its effect and rebuilds the headers,
// so the screen stays open; a cancel returns to the parent screen.
#include <algorithm>
#include <string>

#include "core/assets.h"
#include "core/game_state.h"
#include "core/helpers.h"
#include "core/map_info_record.h"
#include "core/master_access.h"
#include "core/obj.h"
#include "core/party_table.h"
#include "core/sound_names.h"
#include "platform/platform.h"
#include "screens/pause_menu.h"
#include "screens/test_menu.h"
#include "ui/map_change.h"
#include "ui/seni_feedio.h"

namespace {

// Entry k builds at BuildStep(k), reads input at +10, and builds and reads a second level at +20
// and +30. The highest such step, 2910, stays below both wait steps, which freeze the menu until
// the map change or title fade takes over.
enum {
  kStepMain = 0,
  kStepMainInput = 1,
  kStepWaitMapChange = 2699,
  kStepWaitTitle = 2999,
};
constexpr int kMoneyMax = 99999999;
constexpr int kCountMax = 999;

using Menu = C_pauseMenu;

// These accessors act only in test-play mode. Outside it, options read as off, values read as 0,
// and the setters do nothing.
bool TestPlay() { return g_testPlayMode == 1; }
bool OptionOn(int byte) { return TestPlay() && g_testPlayOptions[byte] == 1; }
void SetOptionByte(int byte, int on) {
  if (TestPlay()) g_testPlayOptions[byte] = static_cast<unsigned char>(on);
}
int Value(int which) { return TestPlay() ? g_testPlayValues[which] : 0; }
void SetValue(int which, int v) {
  if (TestPlay()) g_testPlayValues[which] = v;
}
const char* OnOffText(int byte) { return OptionOn(byte) ? "ＯＮです。" : "ＯＦＦです。"; }

// Options of the character screen. kCharacterNames holds the names the value headers show, which
// differ in the last entry.
constexpr const char* kCharacterOptions[4] = {"rud", "duv", "まじん", "パンや"};
constexpr const char* kCharacterNames[4] = {"rud", "duv", "まじん", "パン屋"};

// After a level change: EXP, HP and MP of the level, and every move whose
// learn level lies in 0..99 learned from that level on.
void SyncLevel(int c) {
  if (c < 0 || c >= kPartySize) return;
  PartyRecord& r = g_partyRecords[c];
  r.exp = ExpForLevel(r.level);
  FullRecover(c);
  for (int move = 0; move < kSkillMoves; ++move) {
    const int learn = GetSkillRecord(c, move, nullptr).learnLevel;
    // Moves whose learn level lies outside 0..99 keep their flag. At level 5, a move learned at 7
    // becomes unlearned and one learned at 5 becomes learned.
    if (learn >= 0 && learn <= 99) SetSkillLearned(c, move, r.level >= learn ? 1 : 0);
  }
}

// The value screens of entries 1..3 by the character chosen.
void ChangeLevel(int c, int delta) {
  if (c < 0 || c >= kPartySize) return;
  // Level 95 raised by 10 becomes 99, and SyncLevel then refills EXP, HP, MP and moves for that
  // level.
  g_partyRecords[c].level = std::clamp(g_partyRecords[c].level + delta, 1, 99);
  SyncLevel(c);
}
void ChangeHp(int c, int delta) {
  if (c < 0 || c >= kPartySize) return;
  // The floor of 1 keeps the range valid when the level's stat 0 is 0. ChangeMp works the same way
  // from 0.
  g_partyRecords[c].hp = std::clamp(g_partyRecords[c].hp + delta, 1, std::max(1, GetLevelStat(c, 0)));
}
void ChangeMp(int c, int delta) {
  if (c < 0 || c >= kPartySize) return;
  g_partyRecords[c].mp = std::clamp(g_partyRecords[c].mp + delta, 0, std::max(0, GetLevelStat(c, 1)));
}

void SetEquipmentCounts(int count) {
  for (int id = 0; id < kEquipCount; ++id) {
    int worn = 0;
    for (const PartyRecord& r : g_partyRecords)
      for (int e : r.equipped) worn += e == id ? 1 : 0;
    // Counts 0 and 1 never drop below the number of members wearing the item: asking 0 for an item
    // two members wear leaves 2. Counts 4 and 999 are set as given.
    g_equipCounts[id] = count <= 1 ? std::max(count, worn) : count;
  }
}

// The stage presets: party, level and the weapon / clothes of each member.
struct Preset {
  const char* name;
  int members;  // characters 0 .. members - 1 are in the party
  int level;
  // Weapon and armour of members 0..3. Rows past members stay zero and are not read.
  int gear[4][2];
};
// The order gives the preset index that ApplyTestPreset takes, and each name is also that preset's
// option text.
constexpr Preset kPresets[kTestPresetCount] = {
    {"はじめから", 1, 1, {{0, 9}}},
    {"ポカポカそうげん", 1, 1, {{1, 10}}},
    {"ゴウゴウ山", 1, 2, {{1, 10}}},
    {"まよいのもり", 1, 3, {{2, 11}}},
    {"ゆうれいやしき", 2, 4, {{2, 11}, {18, 25}}},
    {"アンポンたんこう", 2, 5, {{2, 11}, {18, 25}}},
    {"ダマレさばく", 2, 6, {{3, 12}, {19, 26}}},
    {"ピラミッド", 3, 8, {{3, 12}, {19, 26}, {32, 38}}},
    {"すいすいすいろ", 3, 9, {{3, 12}, {19, 26}, {32, 38}}},
    {"スーダラかいがん", 3, 10, {{4, 13}, {20, 27}, {33, 39}}},
    {"ウルサいせき", 3, 11, {{4, 13}, {20, 27}, {33, 39}}},
    {"あたごやま", 3, 13, {{4, 13}, {20, 27}, {33, 39}}},
    {"たけやぶ", 4, 15, {{5, 14}, {21, 28}, {34, 40}, {44, 48}}},
    {"ドンチャンとりで", 4, 17, {{5, 14}, {21, 28}, {34, 40}, {44, 48}}},
    {"オッケイぼくじょう", 4, 20, {{6, 15}, {22, 29}, {35, 41}, {45, 49}}},
    {"れっしゃ", 4, 22, {{6, 15}, {22, 29}, {35, 41}, {45, 49}}},
    {"おやまゆうえんち", 4, 24, {{6, 15}, {22, 29}, {35, 41}, {45, 49}}},
    {"とけいとう", 4, 27, {{6, 15}, {22, 29}, {35, 41}, {45, 49}}},
    {"そらのうえ", 4, 29, {{6, 15}, {22, 29}, {35, 41}, {45, 49}}},
    {"カマビスしんでん", 4, 31, {{7, 16}, {23, 30}, {36, 42}, {46, 50}}},
    {"ようがんどうくつ", 4, 33, {{7, 16}, {23, 30}, {36, 42}, {46, 50}}},
    {"まおうじょう", 4, 35, {{7, 16}, {23, 30}, {36, 42}, {46, 50}}},
    {"さいしゅうレベル", 4, 40, {{7, 16}, {23, 30}, {36, 42}, {46, 50}}},
    {"さいしゅうレベル＋そうび", 4, 40, {{8, 17}, {24, 31}, {37, 43}, {47, 51}}},
    {"レベルＭＡＸ", 4, 99, {{8, 17}, {24, 31}, {37, 43}, {47, 51}}},
};

// The chest areas, 25 a page.
struct ChestWarp {
  const char* name;
  // The field order differs from RequestMapChange, which takes x and map first and y and z last.
  int map, x, y, z;
};
// Three pages of exactly 25 entries, matching the 25 options built for a page.
constexpr ChestWarp kChestWarps[3][25] = {
    {{"ゆきみちエリアＡ", 13, 75, 8, 6},      {"ゆきみちエリアＢ", 14, 75, 8, 5},
     {"ゆきみちエリアＣ", 15, 33, 8, 7},      {"ゴウゴウエリアＢ", 21, 2, 12, 20},
     {"ゴウゴウエリアＣ", 22, 3, 68, 11},     {"まよいエリアＥ", 39, 4, 14, 49},
     {"まよいエリアＦ", 40, 6, 6, 56},        {"まよいエリアＩ", 43, 13, 2, 5},
     {"ゆうれいエリアＡ", 46, 13, 18, 20},    {"ゆうれいエリアＤ", 53, 37, 13, 25},
     {"ゆうれいエリアＥ２", 56, 63, 7, 10},   {"ゆうれいエリアＦ２", 59, 11, 7, 4},
     {"どうくつエリアＣ", 63, 34, 19, 25},    {"どうくつエリアＥ", 65, 32, 20, 17},
     {"どうくつエリアＧ", 67, 11, 2, 7},      {"さばくエリアＢ", 73, 22, 1, 30},
     {"さばくエリアＣ", 74, 62, 1, 44},       {"さばくエリアＧ", 78, 36, 1, 6},
     {"ピラミッドエリアＦ", 86, 34, 11, 10},  {"ピラミッドエリアＫ", 91, 15, 8, 13},
     {"ピラミッドエリアＯ", 97, 17, 8, 9},    {"すいろエリアＢ２", 101, 8, 15, 3},
     {"すいろエリアＦ", 105, 7, 15, 8},       {"かいがんエリアＦ", 123, 30, 2, 19},
     {"かいがんエリアＩ", 126, 8, 2, 21}},
    {{"かいがんエリアＫ", 128, 4, 13, 13},    {"いせきエリアＦ", 135, 20, 3, 10},
     {"いせきエリアＦ２", 136, 29, 16, 3},    {"いせきエリアＫ", 142, 11, 15, 7},
     {"あたごエリアＣ", 146, 4, 13, 2},       {"あたごエリアＦ", 149, 5, 1, 4},
     {"あたごエリアＧ", 150, 27, 10, 19},     {"たけやぶエリアＥ", 169, 3, 12, 3},
     {"たけやぶエリアＨ", 174, 9, 12, 15},    {"たけやぶエリアＧ２", 173, 22, 12, 4},
     {"たけやぶエリアＮ", 182, 11, 12, 7},    {"とりでエリアＤ", 188, 3, 4, 20},
     {"とりでエリアＥ", 189, 7, 13, 28},      {"とりでエリアＫ", 195, 70, 16, 9},
     {"とりでエリアＮ", 198, 4, 1, 3},        {"とりでエリアＰ", 200, 11, 15, 7},
     {"ぼくじょう１１", 206, 24, 8, 26},      {"ぼくじょう２２", 212, 9, 4, 25},
     {"ぼくじょう４２", 222, 16, 4, 5},       {"ぼくじょう４４", 224, 22, 12, 16},
     {"ぼくじょう５１", 226, 5, 4, 3},        {"ぼくじょう５５", 230, 17, 4, 8},
     {"れっしゃＡ１", 231, 7, 1, 5},          {"れっしゃＡＮ", 236, 78, 9, 5},
     {"れっしゃＢＮ", 237, 102, 9, 6}},
    {{"れっしゃＤＮ", 239, 99, 9, 5},         {"おやまエリアＢＡ１", 245, 2, 1, 13},
     {"おやまエリアＢＡ２", 246, 16, 15, 5},  {"おやまエリアＢＦ１", 256, 39, 6, 10},
     {"おやまエリアＢＢ２", 249, 4, 6, 3},    {"おやまエリアＢＣ２", 251, 52, 22, 107},
     {"おやまエリアＢＥ１", 254, 12, 8, 41},  {"おやまエリアＢＧ３", 262, 55, 13, 13},
     {"とけいエリアＡ", 264, 17, 14, 12},     {"とけいエリアＢ", 265, 3, 30, 21},
     {"とけいエリアＣ", 266, 2, 79, 5},       {"とけいエリアＤ２", 268, 8, 24, 9},
     {"とけいエリアＦ", 270, 8, 16, 9},       {"くもエリアＡ", 272, 8, 2, 17},
     {"くもエリアＥ", 276, 22, 1, 60},        {"くもエリアＧ", 278, 22, 1, 26},
     {"くもエリアＩ", 280, 12, 39, 6},        {"くもエリアＪ", 281, 76, 1, 76},
     {"しんでんエリアＦ", 294, 11, 9, 9},     {"ろうごくエリアＡ", 295, 35, 10, 12},
     {"ろうごくエリアＧ", 302, 6, 10, 25},    {"ろうごくエリアＪ", 305, 26, 10, 13},
     {"ろうごくまＤ", 317, 6, 10, 18},        {"ろうごくまＧ", 320, 1, 18, 9},
     {"ろうごくまＪ", 323, 24, 10, 23}},
};

// One screen: options (at most 25 of them here), columns, the headers that
// show current values, and what a decision does.
struct TestScreen {
  const char* label;                  // the main-menu entry
  // Empty for the preset screen, whose options come from kPresets, and for the flag screen, which
  // never builds.
  std::vector<const char*> options;
  int columns;
  // Writes the header lines from current values, both at build time and again after each decision.
  void (*headers)(Menu&);
  void (*decide)(Menu&, int option);  // null: the screen is handled by its own steps
};

// Always writes all three lines, so a short call clears what an earlier screen left.
void Headers(Menu& m, const char* a, const std::string& b = "", const std::string& c = "") {
  m.SetHeader(0, a);
  m.SetHeader(1, b);
  m.SetHeader(2, c);
}
void OnOffScreen(Menu& m, const char* line1, const char* line2, int byte) {
  if (line2 == nullptr)
    Headers(m, line1, OnOffText(byte));
  else
    Headers(m, line1, line2, OnOffText(byte));
}
std::string OnOrOffSpace(int byte) {
  // Both texts have the same character count, so switching between them keeps the header width.
  return OptionOn(byte) ? "げんざいのせっていはＯＮ　" : "げんざいのせっていはＯＦＦ";
}
constexpr const char* kAilmentHeaders[4] = {"げんざいのびょうきはどく　　　", "げんざいのびょうきはきょじゃく",
                                             "げんざいのびょうきはねる　　　", "げんざいのびょうきはきぜつ　　"};
void AilmentHeaders(Menu& m, int byte, int value) {
  // Clamped so that any stored value still picks one of the four headers.
  const int kind = std::clamp(Value(value), 0, 3);
  Headers(m, OnOrOffSpace(byte).c_str(), kAilmentHeaders[kind]);
}
// Options 0 and 1 turn the byte on and off; options 2..5 store ailment kind 0..3.
void AilmentDecide(int byte, int value, int option) {
  if (option <= 1)
    SetOptionByte(byte, option == 0 ? 1 : 0);
  else
    SetValue(value, option - 2);
}
void ValueHeader(Menu& m, const char* name, int value) {
  Headers(m, kCharacterNames[std::clamp(m.testCharacter, 0, 3)], name + m.ToFullWidthDigits(value));
}
// Reads one PartyRecord member through a member pointer, or 0 for a character outside the party
// table.
int PartyValue(int c, int PartyRecord::*field) { return c >= 0 && c < kPartySize ? g_partyRecords[c].*field : 0; }

const std::vector<const char*> kOnOff = {"ＯＮ", "ＯＦＦ"};
const std::vector<const char*> kOnOffValue = {"ＯＮにする", "ＯＦＦにする", "１さげる", "１あげる"};
const std::vector<const char*> kAilmentOptions = {"ＯＮにする", "ＯＦＦにする", "どく", "きょじゃく", "ねむり", "きぜつ"};
const std::vector<const char*> kCountOptions = {"０にする", "１にする", "４にする", "ＭＡＸにする"};
const std::vector<const char*> kStepOptions = {"１さげる", "１あげる", "１０さげる", "１０あげる", "１００さげる", "１００あげる"};
// Indexed by option: all six entries for kStepOptions, and only the first four for the level
// screen.
constexpr int kSteps[6] = {-1, 1, -10, 10, -100, 100};
constexpr int kCounts[4] = {0, 1, 4, kCountMax};

// A row's index is its entry number: its main-menu position, the k of BuildStep, and the values of
// Entry below.
const TestScreen kScreens[kTestMenuEntryCount] = {
    {"なかまのＯＮＯＦＦ", {"rud", "duv", "まじん", "パンや"}, 1,
     [](Menu& m) { Headers(m, "そうさちゅうのキャラは", "ＯＦＦにできません。"); },
     [](Menu&, int c) {
       // The controlled member can be neither removed nor added, and the miss sound marks the
       // refusal.
       if (c == g_controlledMember) {
         PlaySe(kSeGourdMiss);
         return;
       }
       g_partyMembership[c] = g_partyMembership[c] == 1 ? 0 : 1;
     }},
    {"レベルせってい", {"１さげる", "１あげる", "１０さげる", "１０あげる"}, 1,
     [](Menu& m) { ValueHeader(m, "レベル　", PartyValue(m.testCharacter, &PartyRecord::level)); },
     [](Menu& m, int o) { ChangeLevel(m.testCharacter, kSteps[o]); }},
    {"ＨＰせってい", kStepOptions, 1,
     [](Menu& m) { ValueHeader(m, "ＨＰ　", PartyValue(m.testCharacter, &PartyRecord::hp)); },
     [](Menu& m, int o) { ChangeHp(m.testCharacter, kSteps[o]); }},
    {"ＭＰせってい", kStepOptions, 1,
     [](Menu& m) { ValueHeader(m, "ＭＰ　", PartyValue(m.testCharacter, &PartyRecord::mp)); },
     [](Menu& m, int o) { ChangeMp(m.testCharacter, kSteps[o]); }},
    {"てきエンカむこう", kOnOff, 1, [](Menu& m) { OnOffScreen(m, "げんざいのせっていは", nullptr, 0); },
     [](Menu&, int o) { SetOptionByte(0, o == 0 ? 1 : 0); }},
    {"アイテムせってい", kCountOptions, 1, [](Menu& m) { Headers(m, "アイテムぜんぶを"); },
     [](Menu&, int o) { std::fill(std::begin(g_itemCounts), std::end(g_itemCounts), kCounts[o]); }},
    {"そうびせってい", kCountOptions, 1,
     [](Menu& m) { Headers(m, "そうびぜんぶを", "（！）そうびちゅうのはへらせない"); },
     [](Menu&, int o) { SetEquipmentCounts(kCounts[o]); }},
    {"わくわくルーレット", kOnOff, 1,
     [](Menu& m) { OnOffScreen(m, "こうもくをにんいせっていできる", "ようにします。げんざいのせっていは", 2); },
     [](Menu&, int o) { SetOptionByte(2, o == 0 ? 1 : 0); }},
    {"くうちゅうふゆう", kOnOff, 1,
     [](Menu& m) { OnOffScreen(m, "セレクトボタンでふゆうします。", "げんざいのせっていは", 4); },
     [](Menu&, int o) { SetOptionByte(4, o == 0 ? 1 : 0); }},
    {"やきおにぎりにんい", kOnOff, 1,
     [](Menu& m) { OnOffScreen(m, "やきおにぎりのびょうすうをせってい", "できます。げんざいのせっていは", 3); },
     [](Menu&, int o) { SetOptionByte(3, o == 0 ? 1 : 0); }},
    {"ミサイルあたりわかる", kOnOff, 1,
     [](Menu& m) { OnOffScreen(m, "カーソルのデフォルトいちが当たりの", "ばしょになります。げんざいのせっていは", 1); },
     [](Menu&, int o) { SetOptionByte(1, o == 0 ? 1 : 0); }},
    {"いっとうりょうだんばいりつ", {"しょきかする", "１だんさげる", "１だんあげる", "ＭＡＸにする"}, 1,
     [](Menu& m) { Headers(m, ("げんざいのばいりつは" + m.ToFullWidthDigits(g_growingSkillPower)).c_str()); },
     [](Menu&, int o) {
       constexpr int kChange[4] = {-1000, -50, 50, 1000};  // reset, a step down, a step up, the top
       // Option 0 resets to 150, and options 1 and 2 step by 50 within 150..400, so 380 plus 50
       // gives 400. Option 3 adds 1000 and so always lands on 400.
       g_growingSkillPower = o == 0 ? 150 : std::clamp(g_growingSkillPower + kChange[o], 150, 400);
     }},
    {"ふくすうかいこうどう", kOnOffValue, 1,
     [](Menu& m) {
       Headers(m, OnOrOffSpace(5).c_str(), "げんざいのかいすうは" + m.ToFullWidthDigits(Value(TestActionCount)));
     },
     [](Menu&, int o) {
       // Options 2 and 3 step the count by one within 2..999.
       if (o <= 1)
         SetOptionByte(5, o == 0 ? 1 : 0);
       else
         SetValue(TestActionCount, std::clamp(Value(TestActionCount) + (o == 2 ? -1 : 1), 2, kCountMax));
     }},
    {"しようＭＰ０", kOnOff, 1,
     [](Menu& m) {
       Headers(m, "しようＭＰが０になります。",
               OptionOn(6) ? "げんざいのせっていはＯＮです。　" : "げんざいのせっていはＯＦＦです。");
     },
     [](Menu&, int o) { SetOptionByte(6, o == 0 ? 1 : 0); }},
    {"おかねそうさ",
     {"０にする", "１さげる", "１あげる", "１０さげる", "１０あげる", "１００さげる", "１００あげる",
      "１０００さげる", "１０００あげる", "ＭＡＸにする"},
     1, [](Menu& m) { Headers(m, ""); },
     [](Menu&, int o) {
       // Options 1..8 pass kMoney[o - 1] to AddMoney; option 0 zeroes the money and option 9 sets
       // kMoneyMax.
       constexpr int kMoney[8] = {-1, 1, -10, 10, -100, 100, -1000, 1000};
       if (o == 0)
         g_money = 0;
       else if (o == 9)
         g_money = kMoneyMax;
       else
         AddMoney(kMoney[o - 1]);
     }},
    {"びょうき（みかた）", kAilmentOptions, 1, [](Menu& m) { AilmentHeaders(m, 7, TestAllyAilmentKind); },
     [](Menu&, int o) { AilmentDecide(7, TestAllyAilmentKind, o); }},
    {"びょうき（てき）", kAilmentOptions, 1, [](Menu& m) { AilmentHeaders(m, 8, TestEnemyAilmentKind); },
     [](Menu&, int o) { AilmentDecide(8, TestEnemyAilmentKind, o); }},
    {"ケースべつステせってい", {}, 2,
     [](Menu& m) { Headers(m, "ケースべつでのすいしょうレベル", "およびそうび、なかまをせっていする。"); },
     [](Menu&, int o) { ApplyTestPreset(o); }},
    {"にげるせってい", {"ＯＮにする", "ＯＦＦにする", "かくていせいこう", "かくていしっぱい"}, 1,
     [](Menu& m) {
       // A stored value of 1 reads as failure and any other as success, matching options 2 and 3,
       // which store 0 and 1.
       Headers(m, OptionOn(9) ? "げんざいのせっていはＯＮです。　" : "げんざいのせっていはＯＦＦです。",
               Value(TestEscapeOutcome) == 1 ? "にげのせっていはしっぱいです。" : "にげのせっていはせいこうです。");
     },
     [](Menu&, int o) {
       if (o <= 1)
         SetOptionByte(9, o == 0 ? 1 : 0);
       else
         SetValue(TestEscapeOutcome, o - 2);
     }},
    {"しっぷうぎりかんたん", kOnOff, 1, [](Menu& m) { OnOffScreen(m, "げんざいのせっていは", nullptr, 10); },
     [](Menu&, int o) { SetOptionByte(10, o == 0 ? 1 : 0); }},
    {"たいあたりれんだすう", {"ひょうじ　", "ひひょうじ"}, 1,
     [](Menu& m) { Headers(m, "げんざいのせっていは", OptionOn(11) ? "ひょうじです。　" : "ひひょうじです。"); },
     [](Menu&, int o) { SetOptionByte(11, o == 0 ? 1 : 0); }},
    {"おきにいりせってい",
     {"スターターパック", "ひっさつわざほじょ", "ーーーーーーーー", "ーーーーーーーー", "ーーーーーーーー",
      "ーーーーーーーー", "ーーーーーーーー", "ーーーーーーーー", "ーーーーーーーー", "ーーーーーーーー"},
     1, [](Menu& m) { Headers(m, ""); },
     [](Menu&, int o) {
       // The starter pack turns on bytes 9, 5 and 6, sets escape success and an action count of
       // 20. The second favourite turns on eight bytes and sets the growing power to 400, the top
       // of its range.
       if (o == 0) {
         for (int b : {9, 5, 6}) SetOptionByte(b, 1);
         SetValue(TestEscapeOutcome, 0);
         g_testPlayValues[TestActionCount] = 20;
       } else if (o == 1) {
         for (int b : {1, 2, 3, 10, 11, 12, 13, 14}) SetOptionByte(b, 1);
         g_growingSkillPower = 400;
       }
     }},
    {"バズーカせってい", {"ひょうじする　", "ひょうじしない", "ひっちゅうＯＮ　", "ひっちゅうＯＦＦ"}, 1,
     [](Menu& m) {
       // Options 0 and 1 turn byte 13 on and off, and options 2 and 3 do the same for byte 12.
       Headers(m, OptionOn(13) ? "げんざいのせっていはひょうじする　" : "げんざいのせっていはひょうじしない",
               OptionOn(12) ? "ひっちゅうＯＮです。　" : "ひっちゅうＯＦＦです。");
     },
     [](Menu&, int o) { SetOptionByte(o <= 1 ? 13 : 12, o % 2 == 0 ? 1 : 0); }},
    {"むげんけいカウント", {"ひょうじ　", "ひひょうじ"}, 1,
     [](Menu& m) { Headers(m, "げんざいのせっていは", OptionOn(14) ? "ひょうじです。　" : "ひひょうじです。"); },
     [](Menu&, int o) { SetOptionByte(14, o == 0 ? 1 : 0); }},
    {"ないぶバージョン", {"だす", "けす"}, 1, [](Menu& m) { Headers(m, "ないぶバージョンひょうじ"); },
     [](Menu&, int o) {
       // Option 0 prints the version line as debug text, and option 1 clears it.
       if (o == 0)
         PrintDebugText("%s", "内部バージョン：----------");
       else
         ClearDebugText();
     }},
    {"げんごせんたく", {"にほんご", "アメリカ"}, 1,
     [](Menu& m) { Headers(m, "げんざいのせっていは", g_language == 1 ? "アメリカです。" : "にほんごです。"); },
     [](Menu&, int o) { g_language = o; }},
    {"たからばこワープ", {"ページ１", "ページ２", "ページ３"}, 1, [](Menu& m) { Headers(m, "ページせんたく"); },
     nullptr},
    {"フラグこうしん", {}, 1, nullptr, nullptr},
    {"はんようテストスイッチ", kOnOffValue, 1,
     [](Menu& m) {
       // The value stays within 0..9. When the general switch is on, the rhythm game's Leave turns
       // a value of 1 into result 3 and any other value into 1.
       Headers(m, OnOrOffSpace(15).c_str(), "げんざいのあたいは" + m.ToFullWidthDigits(Value(TestSwitchValue)));
     },
     [](Menu&, int o) {
       if (o <= 1)
         SetOptionByte(15, o == 0 ? 1 : 0);
       else
         SetValue(TestSwitchValue, std::clamp(Value(TestSwitchValue) + (o == 2 ? -1 : 1), 0, 9));
     }},
    {"タイトルにもどる", {"はい", "いいえ"}, 1, [](Menu& m) { Headers(m, "タイトルにもどるか？"); }, nullptr},
};

// Entry numbers that StepTestMenu tests by name, each the index of its row in kScreens.
enum Entry {
  EntryLevel = 1,
  EntryMp = 3,
  EntryActionCount = 12,
  EntryPreset = 17,
  EntryChestWarp = 26,
  EntryFlags = 27,
  EntryTitle = 29,
};

// The build step of entry k and its input step.
int BuildStep(int k) { return k == 0 ? 10 : 100 * k; }

}  // namespace

// Sets every equipment count to 4 and gives characters 0..members-1 party membership, the preset
// level and gear; character 0 is always in. All records are then clamped and resynced. Preset 4
// puts characters 0 and 1 in at level 4, while 2 and 3 are out and keep their own levels.
void ApplyTestPreset(int preset) {
  if (preset < 0 || preset >= kTestPresetCount) return;
  const Preset& p = kPresets[preset];
  std::fill(std::begin(g_equipCounts), std::end(g_equipCounts), 4);
  for (int c = 0; c < kPartySize; ++c) g_partyMembership[c] = c == 0 || c < p.members ? 1 : 0;
  for (int c = 0; c < p.members && c < kPartySize; ++c) {
    g_partyRecords[c].level = p.level;
    g_partyRecords[c].equipped[SlotWeapon] = p.gear[c][0];
    g_partyRecords[c].equipped[SlotArmor] = p.gear[c][1];
  }
  for (int c = 0; c < kPartySize; ++c) {
    g_partyRecords[c].level = std::clamp(g_partyRecords[c].level, 1, 99);
    SyncLevel(c);
  }
  PlaySe(kSeDecide);
}

void ApplyTestMenuChoice(C_pauseMenu& menu, int entry, int option) {
  // Screens without decide are handled by StepTestMenu's own steps. The preset screen's options
  // vector is empty, so its option count comes from kTestPresetCount.
  if (entry < 0 || entry >= kTestMenuEntryCount || kScreens[entry].decide == nullptr) return;
  const auto& options = kScreens[entry].options;
  const int count = entry == EntryPreset ? kTestPresetCount : static_cast<int>(options.size());
  if (option < 0 || option >= count) return;
  kScreens[entry].decide(menu, option);
}

// A second pass runs only when the first pass moved warpStep forward, so a new screen builds in
// the frame its choice was made. For example, deciding entry 3 at step 1 sets step 300, and the
// second pass builds the character list.
void C_pauseMenu::StepTestMenu() {
  // A decision that opens a later screen builds it in the same frame.
  for (int pass = 0; pass < 2; ++pass) {
    const int before = warpStep;
    if (warpStep == kStepWaitMapChange || warpStep == kStepWaitTitle) return;
    if (warpStep == kStepMain) {
      ResetMenu();
      for (int k = 0; k < kTestMenuEntryCount; ++k) SetOption(k, kScreens[k].label);
      SetHeader(0, "テストプレイマシーン");
      LayoutMenu(2, 15);
      // Step 1 keeps reading this list until a choice or a cancel.
      warpStep = kStepMainInput;
      return;
    }
    if (warpStep == kStepMainInput) {
      const int r = HandleMenuInput();
      // Choosing entry 5 gives step 500, and entry 0 gives step 10.
      if (r == MenuDecided) warpStep = BuildStep(chosenIndex);
      if (r == MenuCancelled) {
        // Cancel hands control back to the pause menu's key-item state.
        EnterState(PauseKeyItemBack);
        return;
      }
    } else {
      // Steps 10 and 20 belong to entry 0. From 100 on, the hundreds give the entry, so 2630 is
      // entry 26 at sub-step 30.
      const int k = warpStep < 100 ? 0 : warpStep / 100;
      const int sub = warpStep - BuildStep(k);
      const TestScreen& s = kScreens[k];
      const bool perCharacter = k >= EntryLevel && k <= EntryMp;
      // The flag entry has no screen: it plays the cancel sound and reopens the main list.
      if (k == EntryFlags) {
        PlaySe(kSeCancel);
        warpStep = kStepMain;
        return;
      }
      // Screens with a second level (the character's values, the page's
      // chests) build it at sub-step 20, in the frame its choice was made.
      const bool secondLevel = perCharacter || k == EntryChestWarp;
      // Each build ends by moving warpStep 10 forward onto its input step.
      if (sub == 0 || (secondLevel && sub == 20)) {
        ResetMenu();
        if (perCharacter && sub == 0) {
          for (int c = 0; c < 4; ++c) SetOption(c, kCharacterOptions[c]);
          SetHeader(0, "キャラせんたく");
        } else if (k == EntryChestWarp && sub == 20) {
          for (int d = 0; d < 25; ++d) SetOption(d, kChestWarps[std::clamp(testPage, 0, 2)][d].name);
          SetHeader(0, "いきさきせんたく");
        } else {
          // The count is raised before its header shows it.
          if (k == EntryActionCount && g_testPlayMode == 1 && g_testPlayValues[TestActionCount] < 2)
            g_testPlayValues[TestActionCount] = 2;
          if (k == EntryPreset) {
            for (int i = 0; i < kTestPresetCount; ++i) SetOption(i, kPresets[i].name);
          } else {
            for (size_t i = 0; i < s.options.size(); ++i) SetOption(static_cast<int>(i), s.options[i]);
          }
          if (s.headers != nullptr) s.headers(*this);
        }
        // A chest page lays out in 3 columns and the preset list in 2; every other screen uses 1.
        LayoutMenu(k == EntryChestWarp && sub == 20 ? 3 : s.columns, 0);
        warpStep += 10;
        return;
      }
      const int r = HandleMenuInput();
      if (r == MenuCancelled) {
        // Cancel in a second level returns to its first-level build; every other cancel returns to
        // the main list.
        if (secondLevel && sub == 30)
          warpStep = BuildStep(k);
        else
          warpStep = kStepMain;
        menuResult = 0;
        return;
      }
      if (r != MenuDecided) return;
      const int o = chosenIndex;
      if (perCharacter && sub == 10) {
        testCharacter = o;
        // The value screens read testCharacter, and the raised step lets the second pass build
        // them this frame.
        warpStep = BuildStep(k) + 20;
      } else if (k == EntryChestWarp && sub == 10) {
        testPage = o;
        warpStep = BuildStep(k) + 20;
      } else if (k == EntryChestWarp) {
        const ChestWarp& w = kChestWarps[std::clamp(testPage, 0, 2)][std::clamp(o, 0, 24)];
        // Arrival plays the destination map's own music.
        RequestMapChange(w.x, w.map, GetMapInfo(w.map).bgm, 10, 20, kFacingDown, w.y, w.z);
        warpStep = kStepWaitMapChange;
        return;
      } else if (k == EntryTitle) {
        if (o == 0) {
          StopBgm();
          // Yes stops the music and adds a fade object toward the title, and the menu then waits.
          SpawnObject(new C_SeniFeedio(0, 10, 10, 0, kBgmMainTheme), ListEnd::Front);
          warpStep = kStepWaitTitle;
        } else {
          PlaySe(kSeCancel);
          warpStep = kStepMain;
        }
        return;
      } else {
        // warpStep stays on the input step, so the screen remains open for another choice with its
        // headers refreshed.
        ApplyTestMenuChoice(*this, k, o);
        if (s.headers != nullptr) s.headers(*this);
        menuResult = 0;
        return;
      }
    }
    // Stops unless this pass moved warpStep forward; steps that move back, such as a cancel, have
    // already returned.
    if (warpStep <= before) return;
  }
}
