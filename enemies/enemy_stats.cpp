// The statistics rows, one per enemy class.
#include "enemies/enemy_stats.h"

#include "battle/b_enemy.h"
#include "core/assets.h"
#include "core/game_state.h"
#include "core/test_play.h"

namespace {

// Fluent builder for one EnemyStatsRow. Each setter writes its fields into r and returns the
// builder, so a row is one chained expression in any order, and a later call to the same setter
// overwrites an earlier one. Everything is constexpr, so the table is built at compile time.
struct RowBuilder {
  EnemyStatsRow r;
  // The positional order is max HP, attack, defence, exp, money. All five are ints, so swapping
  // two still compiles. Example: Stats(10, 4, 4, 2, 10) gives max HP 10, attack 4, defence 4, 2
  // exp and 10 money.
  constexpr RowBuilder& Stats(int maxHp, int attack, int defence, int exp, int money) {
    r.maxHp = maxHp;
    r.attack = attack;
    r.defence = defence;
    r.exp = exp;
    r.money = money;
    return *this;
  }
  // A row that skips Level keeps level 1 from the struct default.
  constexpr RowBuilder& Level(int v) { r.level = v; return *this; }
  // Variant forms the lookup key together with objectName, so rows of one class need distinct
  // variants.
  constexpr RowBuilder& Variant(int v) { r.variant = v; return *this; }
  // Mp and Guts feed StatMaxMp and StatGuts; rows that skip them get 0.
  constexpr RowBuilder& Mp(int v) { r.maxMp = v; return *this; }
  constexpr RowBuilder& Guts(int v) { r.guts = v; return *this; }
  // Copied to actionsPerTurn; the default is one action a turn.
  constexpr RowBuilder& Actions(int v) { r.actionsPerTurn = v; return *this; }
  // Half extents along x, y and z, which ApplyEnemyStats writes before InitDefaults runs.
  constexpr RowBuilder& Half(double x, double y, double z) {
    r.halfX = x;
    r.halfY = y;
    r.halfZ = z;
    return *this;
  }
  // Shadow width, depth and kind, stored by ApplyEnemyStats as shadowSize, shadowDepth and
  // shadowKind.
  constexpr RowBuilder& Shadow(double x, double z, int kind) {
    r.shadowX = x;
    r.shadowZ = z;
    r.shadowKind = kind;
    return *this;
  }
  // A row without Sprite keeps cell -1, which ApplyEnemyStats turns into the blank image.
  constexpr RowBuilder& Sprite(Sheet sheet, int cell) {
    r.sheet = sheet;
    r.cell = cell;
    return *this;
  }
  // The argument order fixes the ailment index: poison 0, weakness 1, sleep 2, faint 3, as
  // percentages. Rows without Resist keep all four at zero.
  constexpr RowBuilder& Resist(int poison, int weak, int sleep, int faint) {
    r.resistance[0] = poison;
    r.resistance[1] = weak;
    r.resistance[2] = sleep;
    r.resistance[3] = faint;
    return *this;
  }
  // The flag setters take no value. Each only moves its flag away from the struct default, so a
  // row drops a flag by leaving the call out.
  constexpr RowBuilder& Boss() { r.deferDefeat = 1; return *this; }
  constexpr RowBuilder& MultiHitNumbers() { r.showMultiHitNumbers = 1; return *this; }
  // allowFirstStrike is the one flag that defaults to 1, so this setter clears it instead of
  // setting it.
  constexpr RowBuilder& NoFirstStrike() { r.allowFirstStrike = 0; return *this; }
  constexpr RowBuilder& RollCertain() { r.rollCertainAilments = 1; return *this; }
  constexpr RowBuilder& NoHpLoss() { r.noHpLoss = 1; return *this; }
  // The implicit conversion lets each chained builder expression initialise an element of the
  // EnemyStatsRow array directly.
  constexpr operator EnemyStatsRow() const { return r; }
};

// Starts from a value-initialised builder, so every field not set here or by later calls keeps the
// EnemyStatsRow member default. The three name pointers are stored as given.
constexpr RowBuilder Row(const char* objectName, const char* jp, const char* en) {
  RowBuilder b{};
  b.r.objectName = objectName;
  b.r.nameJp = jp;
  b.r.nameEn = en;
  return b;
}

// The lookup key is the pair (objectName, variant). A class with several variants has one row per
// variant, numbered from 0 (beToreja 0–1, beZutoruta 0–3, beDenko and beMao 0–1). Each pair
// appears once, because FindEnemyStats would reach only the first match. Every row that calls
// RollCertain also calls Resist(60, 100, 70, 98). Only beMao variant 0 has NoHpLoss, and
// beTaketyan is the one row with three actions a turn.
constexpr EnemyStatsRow kRows[] = {
    // The test enemy of kind 0 (its constructor puts HP back to 1 afterwards).
    Row("beTest", "テストよう", "ＴＥＳＴ").Stats(999, 1, 1, 1, 1).Mp(999).Guts(1)
        .Half(16, 16, 12).Shadow(12, 6, 1).Sprite(Sheet::EnemySmall, 1),
    Row("beTokei", "めざまし時計", "Ａｌａｒｍ　Ｃｌｏｃｋ").Stats(10, 4, 4, 2, 10)
        .Half(24, 20, 10).Shadow(24, 12, 1).Sprite(Sheet::EnemySmall, 154),
    Row("beSinsotu", "新卒", "ＮｅｗＧｒａｄｕａｔｅ").Stats(8, 4, 4, 1, 10)
        .Half(8, 30, 8).Shadow(10, 5, 1).Sprite(Sheet::MobEnemy, 2),
    Row("beSanta", "ダークサンタ", "ＤａｒｋＳａｎｔａ").Stats(6, 4, 5, 1, 10)
        .Half(12, 30, 12).Shadow(16, 8, 1).Sprite(Sheet::EnemySmall, 381),
    Row("beSorry", "アイムソーリー", "Ｉ’ｍＳｏｒｒｙ").Stats(6, 5, 5, 1, 10)
        .Half(28, 18, 8).Shadow(56, 16, 2).Sprite(Sheet::MobEnemy, 9),
    Row("beHaniwa", "はにわっぽい何か", "Ｈａｎｉｗａ").Stats(10, 7, 6, 2, 25)
        .Half(10, 28, 10).Shadow(12, 6, 1).Sprite(Sheet::MobEnemy, 18),
    Row("beManmosu", "マンモス", "Ｍａｍｍｏｔｈ").Stats(11, 12, 5, 2, 35)
        .Half(32, 18, 12).Shadow(32, 16, 1).Sprite(Sheet::MobEnemy, 34),
    Row("beOda", "スナックまみこのママと常連の小田さん", "Ｍｒ．Ｏｄａ").Stats(40, 15, 5, 10, 300)
        .Half(12, 34, 12).Shadow(14, 7, 1).Sprite(Sheet::MobEnemy, 44)
        .Boss().MultiHitNumbers().NoFirstStrike().RollCertain().Resist(60, 100, 70, 98),
    Row("beSitake", "しいたけ", "Ｓｈｉｉｔａｋｅ").Level(2).Stats(20, 12, 7, 5, 50)
        .Half(16, 24, 16).Shadow(16, 8, 1).Sprite(Sheet::MobEnemy, 55),
    Row("beTankoro", "たんころりん", "Ｐｅｒｓｉｍｍｏｎ").Level(2).Stats(18, 18, 8, 7, 70)
        .Half(18, 24, 18).Shadow(20, 10, 1).Sprite(Sheet::MobEnemy, 64),
    Row("beBaramu", "バラム", "Ｂａｌａｍ").Level(2).Stats(70, 20, 8, 20, 600)
        .Half(20, 16, 15).Shadow(20, 10, 1).Sprite(Sheet::MobEnemy, 76)
        .NoFirstStrike().MultiHitNumbers(),
    Row("beMakenai", "おじさんマン", "ＵｎｃｌｅＭａｎ").Stats(20, 1, 30, 1, 1)
        .Half(18, 32, 18).Shadow(18, 9, 1).Sprite(Sheet::MobEnemy, 81).NoFirstStrike(),
    Row("beObake", "おばけ", "Ｇｈｏｓｔ").Level(2).Stats(20, 18, 8, 10, 110)
        .Half(22, 18, 8).Shadow(22, 11, 1).Sprite(Sheet::MobEnemy, 92),
    Row("beMahosyo", "まほうしょうじょ", "Ｗｉｚａｒｄ").Level(2).Stats(16, 15, 8, 8, 100)
        .Half(16, 44, 16).Shadow(20, 10, 1).Sprite(Sheet::MobEnemy, 98),
    Row("beSukaru", "スカルたろう", "ＳｋｕｌｌＢｏｂ").Level(2).Stats(20, 1, 13, 6, 60)
        .Half(12, 30, 12).Shadow(16, 8, 1).Sprite(Sheet::MobEnemy, 115),
    Row("beKabotya", "ゴーストキング", "ＧｈｏｓｔＫｉｎｇ").Level(2).Stats(190, 18, 9, 60, 900)
        .Half(40, 40, 40).Shadow(48, 24, 1).Sprite(Sheet::MobEnemy, 128)
        .Boss().MultiHitNumbers().NoFirstStrike().RollCertain().Resist(60, 100, 70, 98),
    Row("beDaina", "ダイナマイトくん", "Ｄｙｎａｍｉｔｅ").Level(3).Stats(18, 22, 9, 12, 110)
        .Half(16, 23, 16).Shadow(18, 9, 1).Sprite(Sheet::MobEnemy, 138),
    Row("beNoratoro", "のらトロッコ", "ＭｉｎｅＣａｒｔ").Level(3).Stats(21, 16, 9, 12, 130)
        .Half(24, 18, 12).Shadow(48, 24, 2).Sprite(Sheet::MobEnemy, 154),
    // The two halves of one treasure chest: one name split in two.
    Row("beToreja", "トレジ", "Ｔｒｅａｓｕ").Level(3).Stats(100, 16, 9, 50, 500)
        .Half(12, 32, 12).Shadow(14, 7, 1).Sprite(Sheet::MobEnemy, 166),
    Row("beToreja", "ャー", "ｒｅ").Variant(1).Level(3).Stats(100, 16, 9, 50, 500)
        .Half(12, 32, 12).Shadow(14, 7, 1).Sprite(Sheet::MobEnemy, 180),
    // The object name lacks the second "o" of the class name.
    Row("beMonrisu", "モノリス", "Ｍｏｎｏｌｉｔｈ").Level(3).Stats(12, 18, 30, 14, 140)
        .Half(27, 32, 14).Shadow(27, 13, 1).Sprite(Sheet::MobEnemy, 205),
    Row("beKobura", "コブラつかい", "ＣｏｂｒａＭａｓｔｅｒ").Level(3).Stats(30, 22, 9, 16, 160)
        .Half(10, 29, 10).Shadow(12, 6, 1).Sprite(Sheet::MobEnemy, 211),
    Row("beMiira", "ミイラおかま", "Ｍｕｍｍｙ").Level(3).Stats(45, 30, 9, 23, 190)
        .Half(16, 38, 16).Shadow(20, 10, 1).Sprite(Sheet::MobEnemy, 230),
    Row("beHekiga", "へきが", "Ｍｕｒａｌ").Level(3).Stats(40, 28, 10, 22, 180)
        .Half(20, 34, 8).Shadow(40, 4, 2).Sprite(Sheet::MobEnemy, 238),
    Row("bePatora", "パトラたん", "Ｐａｔｒａ").Level(3).Stats(40, 26, 9, 21, 170)
        .Half(12, 32, 12).Shadow(14, 6, 1).Sprite(Sheet::MobEnemy, 252),
    Row("beRanpu", "まじんタイタン", "Ｔｉｔａｎ").Level(4).Stats(760, 32, 10, 200, 1800)
        .Half(16, 42, 16).Shadow(28, 14, 1).Sprite(Sheet::MobEnemy, 262)
        .Boss().MultiHitNumbers().NoFirstStrike().RollCertain().Resist(60, 100, 70, 98),
    Row("beGuppy", "ひとくいグッピー", "Ｇｕｐｐｙ").Level(4).Stats(50, 28, 10, 28, 220)
        .Half(12, 16, 10).Shadow(16, 8, 1).Sprite(Sheet::MobEnemy, 299),
    // The same string for both names.
    Row("beUni", "ＵＮＩ", "ＵＮＩ").Level(4).Stats(48, 25, 12, 28, 200)
        .Half(16, 16, 16).Shadow(12, 6, 1).Sprite(Sheet::MobEnemy, 308),
    // No picture until its first cell update, on the second sheet.
    Row("beSazae", "サザエを密漁している人", "Ｐｏａｃｈｉｎｇ").Level(4).Stats(80, 28, 10, 30, 280)
        .Half(12, 30, 12).Shadow(12, 6, 1),
    Row("beMosan", "みずぎのおっさん", "ＳｅｘｙＵｎｃｌｅ").Level(4).Stats(100, 1, 10, 26, 200)
        .Half(12, 28, 12).Shadow(12, 8, 1).Sprite(Sheet::MobEnemy, 327),
    Row("beZutoruta", "カメーズ　みどり", "Ｋａｍｅ’ｓＧ").Level(4).Stats(50, 25, 30, 45, 300)
        .Half(16, 16, 12).Shadow(20, 10, 1).Sprite(Sheet::MobEnemy, 341),
    Row("beZutoruta", "カメーズ　あお", "Ｋａｍｅ’ｓＢ").Variant(1).Level(4).Stats(50, 25, 30, 45, 300)
        .Half(16, 16, 12).Shadow(20, 10, 1).Sprite(Sheet::MobEnemy, 352),
    Row("beZutoruta", "カメーズ　あか", "Ｋａｍｅ’ｓＲ").Variant(2).Level(4).Stats(50, 25, 30, 45, 300)
        .Half(16, 16, 12).Shadow(20, 10, 1).Sprite(Sheet::MobEnemy, 363),
    Row("beZutoruta", "カメーズ　おうどいろ", "Ｋａｍｅ’ｓＴ").Variant(3).Level(4)
        .Stats(50, 25, 30, 45, 300).Half(16, 16, 12).Shadow(20, 10, 1).Sprite(Sheet::MobEnemy, 374),
    Row("beMameido", "マーメイド", "Ｍｅｒｍａｉｄｏ").Level(4).Stats(100, 40, 10, 45, 260)
        .Half(16, 28, 16).Shadow(20, 10, 1).Sprite(Sheet::MobEnemy, 389),
    // Far above the other sea enemies, so that its one strike is very heavy.
    Row("beWakame", "わかめ", "Ｋｅｌｐ").Level(198).Stats(110, 999, 10, 30, 270)
        .Half(10, 25, 10).Shadow(12, 6, 1).Sprite(Sheet::MobEnemy, 397),
    Row("beSensui", "ミニせんすいかん", "Ｓｕｂｍａｒｉｎｅ").Level(4).Stats(105, 50, 10, 45, 280)
        .Half(22, 16, 8).Shadow(22, 11, 1).Sprite(Sheet::MobEnemy, 401),
    Row("beHaikan", "ナノネン", "Ｎａｎｏｎｅｎ").Level(4).Stats(1200, 75, 15, 500, 3000).Actions(2)
        .Half(32, 45, 24).Shadow(32, 16, 1).Sprite(Sheet::MobEnemy, 409)
        .Boss().MultiHitNumbers().NoFirstStrike().RollCertain().Resist(60, 100, 70, 98),
    Row("beTengu", "てんぐ", "Ｔｅｎｇｕ").Level(5).Stats(120, 50, 18, 60, 280)
        .Half(16, 24, 16).Shadow(14, 7, 1).Sprite(Sheet::MobEnemy, 430),
    Row("beSyuten", "酒呑童子", "Ｏｇｒｅ").Level(5).Stats(125, 60, 15, 70, 320)
        .Half(16, 32, 16).Shadow(16, 8, 1).Sprite(Sheet::MobEnemy, 446),
    Row("beTakenoko", "たけのこぞく", "Ｄａｎｃｅｒ").Level(5).Stats(130, 55, 18, 72, 320)
        .Half(16, 30, 8).Shadow(16, 8, 1).Sprite(Sheet::MobEnemy, 460),
    Row("beKaguya", "かぐやひめ", "ＭｏｏｎＰｒｉｎｃｅｓｓ").Level(5).Stats(125, 65, 20, 78, 340)
        .Half(16, 36, 16).Shadow(16, 8, 1).Sprite(Sheet::MobEnemy, 470),
    // Three actions a turn, but not a boss: it goes at the killing blow.
    Row("beTaketyan",
        "ちくりんちくりんハチクのいきおいウメにウグイス竹にトラめでたいものはショウチクバイ",
        "Ｂａｍｂｏｏ").Level(5).Stats(1500, 66, 22, 700, 1800).Actions(3)
        .Half(28, 32, 20).Shadow(30, 15, 1).Sprite(Sheet::MobEnemy, 483)
        .MultiHitNumbers().NoFirstStrike().RollCertain().Resist(60, 100, 70, 98),
    Row("beNinja", "ニンジャ", "Ｎｉｎｊａ").Level(5).Stats(135, 80, 21, 115, 370)
        .Half(10, 27, 10).Shadow(12, 6, 1).Sprite(Sheet::MobEnemy, 494),
    Row("beSamurai", "サムライ", "Ｓａｍｕｒａｉ").Level(5).Stats(105, 60, 20, 80, 360)
        .Half(16, 28, 16).Shadow(20, 10, 1).Sprite(Sheet::MobEnemy, 521),
    Row("beRakugo", "ラクゴカ", "Ｒａｋｕｇｏｋａ").Level(5).Stats(120, 50, 18, 105, 350)
        .Half(12, 27, 12).Shadow(12, 6, 1).Sprite(Sheet::MobEnemy, 538),
    Row("beSumou", "得川ゲキ安", "Ｙｏｋｏｄｕｎａ").Level(5).Stats(1600, 100, 28, 1000, 3600)
        .Actions(2).Half(20, 38, 20).Shadow(28, 10, 1).Sprite(Sheet::EnemyLarge, 53)
        .Boss().MultiHitNumbers().NoFirstStrike().RollCertain().Resist(60, 100, 70, 98),
    Row("beTotigi", "栃木県民", "ＴｏｃｈｉｇｉＰｅｏｐｌｅ").Level(6).Stats(145, 83, 25, 140, 390)
        .Half(12, 30, 12).Shadow(14, 7, 1).Sprite(Sheet::MobEnemy, 551),
    Row("beTotemu", "トーテムポール", "ＴｏｔｅｍＰｏｌｅ").Level(6).Stats(140, 76, 30, 160, 390)
        .Half(16, 37, 16).Shadow(20, 10, 1).Sprite(Sheet::MobEnemy, 567),
    Row("beBumeran", "ブーメランマン", "ＢｏｏｍｅｒａｎｇＭａｎ").Level(6)
        .Stats(150, 90, 30, 170, 400).Half(12, 25, 12).Shadow(16, 8, 1)
        .Sprite(Sheet::MobEnemy2, 32),
    Row("beGanman", "ガンマン", "Ｇｕｎｍａｎ").Level(6).Stats(145, 115, 28, 190, 420)
        .Half(12, 34, 12).Shadow(16, 8, 1).Sprite(Sheet::MobEnemy2, 47),
    Row("beNasuno", "なすの", "Ｎａｓｕｎｏ").Level(6).Stats(1600, 120, 30, 1800, 2500).Actions(2)
        .Half(16, 25, 12).Shadow(18, 9, 1).Sprite(Sheet::MobEnemy2, 76)
        .MultiHitNumbers().NoFirstStrike().RollCertain().Resist(60, 100, 70, 98),
    Row("beKohi", "コーヒー（４５０円）", "Ｃｏｆｆｅｅ").Level(7).Stats(150, 80, 30, 235, 400)
        .Half(14, 16, 14).Shadow(16, 8, 1).Sprite(Sheet::MobEnemy2, 88),
    Row("beKigurumi", "きぐるみちゃん", "Ｃｏｓｔｕｍｅ").Level(7).Stats(155, 90, 30, 240, 420)
        .Half(16, 34, 16).Shadow(18, 9, 1).Sprite(Sheet::MobEnemy2, 112),
    Row("beTaihouman", "大砲マン", "ＣａｎｎｏｎＭａｎ").Level(7).Stats(150, 100, 35, 245, 440)
        .Half(14, 30, 14).Shadow(16, 8, 1).Sprite(Sheet::MobEnemy2, 123),
    Row("beSensya", "サーカス戦車", "Ｔａｎｋ").Level(7).Stats(1800, 120, 50, 2400, 5000).Actions(2)
        .Half(40, 32, 30).Shadow(48, 24, 1).Sprite(Sheet::MobEnemy2, 133)
        .Boss().MultiHitNumbers().NoFirstStrike().RollCertain().Resist(60, 100, 70, 98),
    Row("beMetoro", "メトロノームくん", "Ｍｅｔｒｏｎｏｍｅ").Level(8).Stats(200, 90, 38, 260, 450)
        .Half(18, 24, 12).Shadow(48, 24, 2).Sprite(Sheet::MobEnemy2, 156),
    Row("beTokitome", "時止めおじさん", "ＴｉｍｅＵｎｃｌｅ").Level(8).Stats(190, 85, 40, 260, 430)
        .Half(20, 32, 20).Shadow(20, 10, 1).Sprite(Sheet::MobEnemy2, 165),
    // Twice the HP of a boss, but it falls at the killing blow like any enemy.
    Row("beSarada", "サラダちゃん", "Ｓａｌａｄａ").Level(8).Stats(2000, 95, 40, 2000, 3000)
        .Half(14, 32, 14).Shadow(18, 9, 1).Sprite(Sheet::MobEnemy2, 463)
        .MultiHitNumbers().NoFirstStrike().RollCertain().Resist(60, 100, 70, 98),
    Row("beMegane", "そらとぶメガネ", "ＦｌｙｉｎｇＧｌａｓｓｅｓ").Level(8)
        .Stats(190, 85, 42, 265, 460).Half(24, 24, 12).Shadow(30, 15, 1)
        .Sprite(Sheet::MobEnemy2, 181),
    Row("beKurafan", "クラウドファイティング", "ＣｌｏｕｄＦｉｇｈｔｉｎｇ").Level(8)
        .Stats(180, 100, 40, 275, 480).Half(16, 32, 16).Shadow(22, 11, 1)
        .Sprite(Sheet::MobEnemy2, 185),
    Row("beGadian", "ガーディアン", "Ｇｕａｒｄｉａｎ").Level(8).Stats(150, 86, 48, 270, 500)
        .Half(16, 38, 16).Shadow(16, 8, 1).Sprite(Sheet::MobEnemy2, 201),
    Row("beKeb", "ハイテクけいびロボ", "ＳｅｃｕｒｉｔｙＲｏｂｏｔ").Level(8)
        .Stats(145, 100, 42, 285, 510).Half(12, 28, 12).Shadow(30, 15, 2)
        .Sprite(Sheet::MobEnemy2, 216),
    Row("bePorisu", "セクシーポリス", "Ｐｏｌｉｃｅ").Level(8).Stats(140, 85, 40, 270, 490)
        .Half(16, 35, 16).Shadow(20, 10, 1).Sprite(Sheet::MobEnemy2, 228),
    Row("beGekikara", "げきからカレー", "ＳｐｉｃｙＣｕｒｒｙ").Level(9)
        .Stats(160, 102, 50, 350, 530).Half(16, 16, 16).Shadow(16, 8, 1)
        .Sprite(Sheet::MobEnemy2, 259),
    Row("beTetumo", "鉄モアイ", "ＩｒｏｎＭｏａｉ").Level(9).Stats(155, 95, 100, 350, 510)
        .Half(15, 23, 10).Shadow(44, 32, 2).Sprite(Sheet::MobEnemy2, 262),
    Row("beSukopu", "スコップ社員", "Ｓｃｏｏｐ").Level(10).Stats(150, 120, 80, 380, 540)
        .Half(12, 30, 12).Shadow(12, 6, 1).Sprite(Sheet::MobEnemy2, 273),
    Row("beSupana", "スパナ社員", "Ｓｐａｎｎｅｒ").Level(10).Stats(170, 100, 90, 360, 530)
        .Half(12, 30, 12).Shadow(12, 6, 1).Sprite(Sheet::MobEnemy2, 292),
    Row("beTuruhasi", "つるはし社員", "Ｐｉｃｋａｘｅ").Level(10).Stats(135, 115, 75, 370, 550)
        .Half(12, 30, 12).Shadow(14, 7, 1).Sprite(Sheet::MobEnemy2, 316),
    Row("beTobi", "とびしょく社員", "Ｓｔｅｅｐｌｅｊａｃｋ").Level(10)
        .Stats(145, 130, 76, 390, 560).Half(12, 31, 12).Shadow(12, 6, 1)
        .Sprite(Sheet::MobEnemy2, 340),
    Row("beTekkotu", "てっこつ社員", "ＳｔｅｅｌＦｒａｍｅ").Level(10)
        .Stats(140, 150, 78, 400, 570).Half(16, 32, 12).Shadow(18, 9, 1)
        .Sprite(Sheet::MobEnemy2, 353),
    // The electric boss and its revenge, which hits far harder.
    Row("beDenko", "サンだゆう", "Ｅｌｅｃｔｒｉｃｉｔｙ").Level(9).Stats(3500, 105, 50, 3000, 6000)
        .Actions(2).Half(24, 50, 24).Shadow(32, 16, 1).Sprite(Sheet::MobEnemy2, 246)
        .Resist(60, 100, 70, 98).RollCertain().Boss().MultiHitNumbers().NoFirstStrike(),
    Row("beDenko", "サンだゆう　リベンジ", "Ｒｅ　Ｅｌｅｃｔｒｉｃｉｔｙ").Variant(1).Level(9)
        .Stats(3500, 800, 50, 10000, 12000).Actions(2).Half(24, 50, 24).Shadow(32, 16, 1)
        .Sprite(Sheet::MobEnemy2, 246).Resist(60, 100, 70, 98).RollCertain().Boss()
        .MultiHitNumbers().NoFirstStrike(),
    // The clown's last character is the kanji for one, not the long-vowel sign.
    Row("bePieta", "マギ一", "Ｃｌｏｗｎ").Level(10).Stats(500, 90, 75, 4000, 0)
        .Half(16, 26, 16).Shadow(20, 10, 1).Sprite(Sheet::MobEnemy2, 366)
        .Resist(60, 100, 70, 98).RollCertain().Boss().MultiHitNumbers().NoFirstStrike(),
    Row("beRanpuB", "まじんタイタン", "Ｔｉｔａｎ").Level(10).Stats(1800, 160, 80, 4100, 0)
        .Half(16, 42, 16).Shadow(28, 14, 1).Sprite(Sheet::MobEnemy, 262)
        .Resist(60, 100, 70, 98).RollCertain().Boss().MultiHitNumbers().NoFirstStrike(),
    Row("beHisyo", "加東ソレイユ", "Ｋａｔｏｕ").Level(10).Stats(900, 110, 60, 4050, 0)
        .Half(10, 30, 10).Shadow(10, 5, 1).Sprite(Sheet::MobEnemy2, 420)
        .Resist(60, 100, 70, 98).RollCertain().Boss().MultiHitNumbers().NoFirstStrike(),
    // The final boss. Its first form cannot be beaten in its first battle.
    Row("beMao", "大魔王", "Ｓａｔａｎ").Level(10).Stats(2500, 160, 90, 0, 0)
        .Half(16, 50, 16).Shadow(22, 11, 1).Sprite(Sheet::EnemyLarge, 80)
        .Resist(60, 100, 70, 98).RollCertain().Boss().MultiHitNumbers().NoFirstStrike()
        .NoHpLoss(),
    Row("beMao", "大魔王", "Ｓａｔａｎ").Variant(1).Level(10).Stats(2500, 160, 90, 0, 0)
        .Actions(2).Half(16, 50, 16).Shadow(22, 11, 1).Sprite(Sheet::EnemyLarge, 80)
        .Resist(60, 100, 70, 98).RollCertain().Boss().MultiHitNumbers().NoFirstStrike(),
    Row("beRasubosu", "大魔王", "Ｓａｔａｎ").Level(10).Stats(5000, 180, 110, 0, 0).Actions(2)
        .Half(32, 50, 24).Shadow(40, 20, 1).Sprite(Sheet::EnemyLarge, 94)
        .Resist(60, 100, 70, 98).RollCertain().Boss().MultiHitNumbers().NoFirstStrike(),
};

}  // namespace

// Span over the whole table in declaration order. It stays valid for the program's lifetime
// because kRows is a namespace-scope constexpr array.
std::span<const EnemyStatsRow> EnemyStatsRows() { return kRows; }

// Linear scan that compares the name by content (string_view against the row's C string) and the
// variant exactly; the first match wins. Example: ("beZutoruta", 2) yields the Variant(2) row,
// while ("beZutoruta", 4) or a misspelt name yields null.
const EnemyStatsRow* FindEnemyStats(std::string_view objectName, int variant) {
  for (const EnemyStatsRow& r : kRows)
    if (objectName == r.objectName && variant == r.variant) return &r;
  return nullptr;
}

// Example: "beTokei" gives half sizes 24/20/10, a 24×12 shadow of kind 1, cell 154 of the small
// enemy sheet, HP 10 of 10, attack 4, defence 4, 2 exp and 10 money.
void ApplyEnemyStats(C_bEnemy& e, std::string_view objectName, int variant) {
  const EnemyStatsRow* r = FindEnemyStats(objectName, variant);
  // The early return also skips the test-play ailment at the end, so only enemies found in the
  // table receive it.
  if (r == nullptr) {
    e.InitDefaults();
    return;
  }
  // Half sizes go in before InitDefaults and every other field after it, so the row overwrites
  // whatever InitDefaults sets for those later fields.
  e.halfX = r->halfX;
  e.halfY = r->halfY;
  e.halfZ = r->halfZ;
  e.InitDefaults();
  e.name = r->objectName;
  e.shadowSize = r->shadowX;
  e.shadowDepth = r->shadowZ;
  e.shadowKind = r->shadowKind;
  // A negative cell (the -1 default when Sprite was not called, as for beSazae) selects
  // g_blankImage instead of a sheet lookup.
  e.image = r->cell < 0 ? g_blankImage : SheetCell(r->sheet, r->cell);
  e.stats.nameJp = r->nameJp;
  e.stats.nameEn = r->nameEn;
  e.stats.level = r->level;
  // Stats fill the statValues slots by enum index; max MP and guts stay 0 unless the row set them.
  e.stats.statValues[StatMaxHp] = r->maxHp;
  e.stats.statValues[StatMaxMp] = r->maxMp;
  e.stats.statValues[StatAttack] = r->attack;
  e.stats.statValues[StatDefence] = r->defence;
  e.stats.statValues[StatGuts] = r->guts;
  e.stats.expReward = r->exp;
  e.stats.moneyReward = r->money;
  // Current HP and MP start at their maxima, e.g. 1200 HP for beHaikan.
  e.stats.hp = r->maxHp;
  e.stats.mp = r->maxMp;
  e.actionsPerTurn = r->actionsPerTurn;
  // Copies the resistances entry by entry, in the same index order as the arguments of Resist.
  for (int a = 0; a < kAilmentCount; ++a) e.ailmentResistance[a] = r->resistance[a];
  // The row flags map to enemy fields with different names: rollCertainAilments becomes
  // rollsCertainAilments, and showMultiHitNumbers becomes showsFixedHitPopup.
  e.rollsCertainAilments = r->rollCertainAilments;
  e.deferDefeat = r->deferDefeat;
  e.showsFixedHitPopup = r->showMultiHitNumbers;
  e.allowsFirstStrike = r->allowFirstStrike;
  e.noHpLoss = r->noHpLoss;
  // Runs last, so the test-play ailment, whose kind comes from g_testPlayValues, lands on an enemy
  // whose stats, HP and flags already match its row.
  if (TestPlayOptionOn(TestEnemyAilment))
    e.InflictAilment(g_testPlayValues[TestEnemyAilmentKind], kSureAilmentChance);
}
