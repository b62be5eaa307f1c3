#include "core/ui_messages.h"

#include "core/game_state.h"
#include "core/master_records.h"

namespace {

struct MessageRow {
  int number;
  const char* jp;
  const char* en;
};

// Grouped by the screen that shows them; 98 and 99 have no text.
const MessageRow kMessageRows[] = {
    // Instructions of the timed-button mini games, shown when an attack or skill starts.
    {0, "敵のめのまえでボタンを押せ！", "Ｐｒｅｓｓ　ｂｕｔｔｏｎ　ｉｎ　ｆｒｏｎｔ　ｅｎｅｍｙ"},  // attack of character 0
    {1, "カーソルがまるの中にはいったらボタンを押せ！", "ｉｎ　ｃｉｒｃｌｅ、　ｐｒｅｓｓ　ｔｈｅ　ｂｕｔｔｏｎ．"},  // attack of character 1
    {2, "ボタンを押しつづけ、なるべくパワーがたまってからボタンをはなせ！", "Ｃｈａｒｇｅ　ｐｏｗｅｒ　ａｎｄ　ｒｅｌｅａｓｅ　ｂｕｔｔｏｎ"},  // attack of character 2
    {3, "めんぼうがでてきたらボタンを押せ！", "ｒｏｌｌｉｎｇ　ｐｉｎ、ｐｒｅｓｓ　ｔｈｅ　ｂｕｔｔｏｎ．"},  // attack of character 3
    {4, "ボタンを連打しろ！", "Ｐｒｅｓｓ　ｔｈｅ　ｂｕｔｔｏｎ　ｒｅｐｅａｔｅｄｌｙ"},  // skill 0 of character 0
    {5, "タイミングよくボタンを押してボールを打ちつづけろ！", "Ｐｒｅｓｓ　ｂｕｔｔｏｎ　ａｔ　ｔｈｅ　ｒｉｇｈｔ　ｔｉｍｅ"},  // skill 2 of character 0
    {6, "ボタンを押しつづけたあとはなしてちょうどいいところで止めろ！", "Ｐｒｅｓｓ　ａｎｄ　ｒｅｌｅａｓｅ　ｔｈｅ　ｂｕｔｔｏｎ"},  // skill 1 of character 0
    {7, "ｒｕｄが光ったときにボタンを押せ！", "Ｐｒｅｓｓ　ｂｕｔｔｏｎ　ｗｈｅｎ　ｉｔ　ｌｉｇｈｔｓ　ｕｐ"},  // skill 3 of character 0
    {8, "上下左右ボタンをガチャガチャ押しまくれ！", "Ｐｒｅｓｓ　ｔｈｅ　ＵｐＤｏｗｎＬｅｆｔＲｉｇｈｔ　ｂｕｔｔｏｎｓ"},  // skill 2 of character 1
    {9, "あいずがでたらすばやくボタンを押せ！", "ｇｅｔ　ｔｈｅ　ｓｉｇｎａｌ、ｐｒｅｓｓ　ｔｈｅ　ｂｕｔｔｏｎ"},  // skill 0 of character 1
    {10, "運をしんじてボタンを押せ！しっぱいしてもダメージ倍率くりこし！", "Ｔｒｕｓｔ　ｙｏｕｒ　ｌｕｃｋ　ａｎｄ　ｐｒｅｓｓ　ｂｕｔｔｏｎ"},  // skill 1 of character 1
    {11, "ちょうどいいコマンド数を決めてから上下左右のコマンドを押せ！", "Ｐｒｅｓｓ　ｔｈｅ　ＵｐＤｏｗｎＬｅｆｔＲｉｇｈｔ　ｂｕｔｔｏｎｓ"},  // skill 3 of character 1
    {12, "レタスはアクションボタン！ハンマーはジャンプボタン！", "Ｌｅｔｔｕｃｅ　ｉｓ　ａｃｔｉｏｎ、ｈａｍｍｅｒ　ｉｓ　ｊｕｍｐ"},  // skill 0 of character 2
    {13, "上下左右ボタンでカーソルを動かしてらっかちてんを決めろ！", "Ｐｒｅｓｓ　ｔｈｅ　ＵｐＤｏｗｎＬｅｆｔＲｉｇｈｔ　ｂｕｔｔｏｎｓ"},  // skill 1 of character 2
    {14, "１０びょうでタイマーを止めろ！", "Ｃｏｕｎｔ　１０　ｓｅｃｏｎｄｓ．"},  // skill 2 of character 2
    {15, "ひたすらボタンを連打しろ！", "Ｐｒｅｓｓ　ｔｈｅ　ｂｕｔｔｏｎ　ｒｅｐｅａｔｅｄｌｙ"},  // skill 4 of character 2
    {16, "ボタンを連打しろ！", "Ｐｒｅｓｓ　ｔｈｅ　ｂｕｔｔｏｎ　ｒｅｐｅａｔｅｄｌｙ"},  // skill 0 of character 3
    {17, "ボタンを連打しろ！", "ＰＰｒｅｓｓ　ｔｈｅ　ｂｕｔｔｏｎ　ｒｅｐｅａｔｅｄｌｙ"},  // skill 1 of character 3
    {18, "上下ボタンで火力を決めてからカーソルをまるの中で止めろ！", "Ｐｒｅｓｓ　ｔｈｅ　ＵｐＤｏｗｎ、ａｃｔｉｏｎ　ｂｕｔｔｏｎｓ"},  // skill 3 of character 3
    {19, "運をしんじてレバーを選べ！ハズレのレバーは次回にもちこし！", "Ｔｒｕｓｔ　ｙｏｕｒ　ｌｕｃｋ　ａｎｄ　ｐｒｅｓｓ　ｂｕｔｔｏｎ"},  // skill 4 of character 3
    {45, "上下左右ボタンでトランポリンを動かしてｒｕｄロボをとばせ！", "ＵｐＤｏｗｎＬｅｆｔＲｉｇｈｔ　ｔｏ　ｍｏｖｅ　ｔｒａｍｐｏｌｉｎｅ．"},  // skill 4 of character 0
    {46, "ちょうどいい位置でボタンを押せ！", "Ｐｒｅｓｓ　ｔｈｅ　ｂｕｔｔｏｎ"},  // skill 2 of character 3
    {47, "ｄｕｖが光ったときにボタンを押せ！", "Ｐｒｅｓｓ　ｔｈｅ　ｂｕｔｔｏｎ　ｗｈｅｎ　ｉｔ　ｌｉｇｈｔｓ　ｕｐ"},  // skill 4 of character 1
    {48, "何がおこるかおたのしみ！", "Ｉ　ｄｏｎ’ｔ　ｋｎｏｗ　ｗｈａｔ’ｓ　ｇｏｉｎｇ　ｔｏ　ｈａｐｐｅｎ"},  // skill 3 of character 2
    {49, "？？？", "？？？"},  // skill 3 of character 2, while its target (all enemies) is being confirmed; 48 follows when the mini game starts
    // Other battle texts; 50..52 are drawn by the mini-game guide.
    {20, "クズども", "Ａｌｌ　Ｅｎｅｍｙ"},  // target label of a skill that acts on all enemies
    {21, "アイテムもってないぜ！", "Ｎｏ　ｉｔｅｍｓ"},  // the item command with no items; also the pause menu's item list and the shop's item sell list when empty
    {22, "だれに使うんだぜ？", "Ｗｈｏ　ｗｏｕｌｄ　ｙｏｕ　ｕｓｅ　ｉｔ　ｆｏｒ？"},  // choice of one party member as the target
    {23, "ぜんいんに使うぜ？", "Ｉ　ｕｓｅ　ｉｔ　ｆｏｒ　ｅｖｅｒｙｏｎｅ．"},  // confirmation when the target is the whole party
    {50, "もらえるけいけんちが２倍になるよ。", "ｇｅｔ　ｄｏｕｂｌｅ　ｔｈｅ　ｅｘｐｅｒｉｅｎｃｅ　ｐｏｉｎｔｓ"},  // prize of character 2's roulette: double experience; drawn by the mini-game guide
    {51, "もう一回ルーレットができるよ。", "Ｙｏｕ　ｃａｎ　ｐｌａｙ　ｒｏｕｌｅｔｔｅ　ａｇａｉｎ"},  // prize of that roulette: another spin; drawn by the mini-game guide
    {52, "もらえるお金が２倍になるよ。", "ｇｅｔ　ｄｏｕｂｌｅ　ｔｈｅ　ｍｏｎｅｙ"},  // prize of that roulette: double money; drawn by the mini-game guide
    {53, "じぶん", "ｍｙｓｅｌｆ"},  // target label: the acting member (also shown for a whole-party target while the party has one member)
    {54, "ぜんいん", "Ａｌｌ"},  // target label: the whole party
    {84, "あたり", "Ｗｉｎ"},  // result of the money gamble at victory: won (money reward doubled)
    {85, "はずれ", "Ｌｏｓｅ"},  // result of the money gamble at victory: lost (money reward halved)
    {87, "魔法おぼえてないぜ！", "Ｔｈｅｒｅ　ｉｓ　ｎｏ　ｍａｇｉｃ"},  // the magic command while the member has learned no skill
    {88, "あたらしい魔法をおぼえたよ。", "Ｉ　ｌｅａｒｎｅｄ　ａ　ｎｅｗ　ｍａｇｉｃ"},  // level-up notice: a new skill was learned
    // Pause menu.
    {24, "そうさするキャラを選べるぜ！フィールドアクションのかくにんもココ！", "ｃｈｏｏｓｅ　ｔｈｅ　ｃｈａｒａｃｔｅｒ．"},  // description of menu entry 0 (leader choice) while the party has two or more members
    {86, "フィールドアクションをかくにんできるぜ！", "Ｃｈｅｃｋｉｎｇ　ｆｉｅｌｄ　ａｃｔｉｏｎｓ"},  // description of menu entry 0 while the party has one member
    {25, "アイテムを選んで使えるぜ！", "Ｙｏｕ　ｃａｎ　ｕｓｅ　ｉｔｅｍｓ"},  // description of menu entry 1 (items)
    {26, "そうびを変えられるぜ！", "Ｙｏｕ　ｃａｎ　ｃｈａｎｇｅ　ｅｑｕｉｐｍｅｎｔ．"},  // description of menu entry 2 (equipment)
    {27, "ステータスが見られるぜ！", "Ｙｏｕ　ｃａｎ　ｓｅｅ　ｔｈｅ　ｓｔａｔｕｓ．"},  // description of menu entry 3 (status)
    {28, "だいじなものを見られるぜ！中には使えるものもあるぜ！", "Ｙｏｕ　ｃａｎ　ｓｅｅ　ｖａｌｕａｂｌｅｓ．"},  // description of menu entry 4 (key items)
    {29, "いままであつめたシズカニーダイヤだぜ！", "Ｔｈｉｓ　ｉｓ　ａ　ｌｉｓｔ　ｏｆ　ｄｉａｍｏｎｄｓ．"},  // description of menu entry 5 (collected diamonds)
    {30, "キャラが「ひとりごと」や「うわごと」をしゃべるぜ！", "Ｔｈｅ　ｃｈａｒａｃｔｅｒ　ｓａｙｓ　ｓｏｍｅｔｈｉｎｇ．"},  // description of menu entry 6 (the characters' remarks)
    {31, "そうびもってないぜ！", "Ｉ　ｄｏｎ’ｔ　ｈａｖｅ　ｔｈｅ　ｅｑｕｉｐｍｅｎｔ．"},  // the equipment list is empty; also the shop's equipment sell list when empty
    {32, "雪平　ｒｕｄ", "Ｎａｂｅｏ"},  // full name of character 0
    {33, "死村　ｄｕｖ", "Ｋｉｒｅｍｉ"},  // full name of character 1
    {34, "どびんのｚｕｒｏ", "Ｚｉｎｐａｔｉ"},  // full name of character 2
    {35, "中谷　ｖｏｄｅｚ", "Ｐｉｅｒｒｅ"},  // full name of character 3
    {36, "数がたりないぜ！", "Ｔｈｅｒｅ　ａｒｅ　ｎｏｔ　ｅｎｏｕｇｈ"},  // equipment change refused: every piece owned is already worn
    {37, "きちょうひん無いぜ！", "Ｔｈｅｒｅ　ａｒｅ　ｎｏ　ｖａｌｕａｂｌｅｓ"},  // the key-item list is empty
    {38, "キャラを選べ！", ""},  // choice of a character (leader swap, equipment)
    {80, "はい", "Ｙｅｓ"},  // yes choice of the warp confirmation
    {81, "いいえ", "Ｎｏ"},  // no choice of the warp confirmation
    {82, "よろしいか？", "Ｏｋ？"},  // question of the warp confirmation
    {83, "いきさきをえらんでね", "Ｐｌｅａｓｅ　ｃｈｏｏｓｅ　ｙｏｕｒ　ｄｅｓｔｉｎａｔｉｏｎ"},  // heading of the warp destination list
    // Shop.
    {39, "買うのかい？売るのかい？", "Ｂｕｙ　ｏｒ　Ｂｅｔｒａｙ"},  // prompt of the top menu (buy or sell)
    {40, "しょうひんが無いぜ！", "Ｎｏ　ｐｒｏｄｕｃｔｓ　ｆｏｕｎｄ"},  // the list of goods to buy is empty
    {41, "お金がたりないよ。", "Ｉ　ｄｏｎ’ｔ　ｈａｖｅ　ｅｎｏｕｇｈ　ｍｏｎｅｙ"},  // purchase refused: not enough money
    {42, "これいじょう買えないよ。", "Ｉ　ｃａｎ’ｔ　ｂｕｙ　ａｎｙ　ｍｏｒｅ"},  // purchase refused: 999 pieces are already held
    {43, "そうび中のそうびは売れないよ。", "Ｙｏｕ　ｃａｎ’ｔ　ｓｅｌｌ　ｅｑｕｉｐｐｅｄ　ｅｑｕｉｐｍｅｎｔ．"},  // sale refused: every piece owned is being worn
    {55, "こすうをせっていしてね", "Ｐｌｅａｓｅ　ｄｅｃｉｄｅ　ｔｈｅ　ｎｕｍｂｅｒ"},  // prompt of the quantity selector
    {93, "買値", "Ｐｒ"},  // column label: buying price
    {94, "売値", "Ｐｒ"},  // column label: selling price
    {95, "持数", "Ｎｍ"},  // column label: count held
    {96, "なんこ買うの？", "Ｐｉｅｃｅｓ？"},  // quantity question when buying
    {97, "なんこ売るの？", "Ｐｉｅｃｅｓ？"},  // quantity question when selling
    // Place names: the warp destinations and the unopened-treasure hint.
    {56, "シズカニー城下町", "ｃａｓｔｌｅＴｏｗｎ"},  // warp list
    {57, "イチバン村", "Ｎｏ１Ｖｉｌ"},  // warp list
    {58, "ゴウゴウ山", "ＳｎｏｗＭｏｕｎｔ"},  // warp list, treasure hint
    {59, "ノイジー村", "ＮｏｉｓｙＶｉｌ"},  // warp list
    {60, "まよいのもり", "Ｆｏｒｅｓｔ"},  // warp list, treasure hint
    {61, "ゆうれい屋敷", "Ｍａｎｓｉｏｎ"},  // warp list, treasure hint
    {62, "アンポン炭鉱", "ＣｏａｌＭｉｎｅ"},  // warp list, treasure hint
    {63, "サラサラタウン", "ＤｅｓｅｒｔＴｏｗｎ"},  // warp list
    {64, "ピラミッド", "ｐｙｒａｍｉｄ"},  // warp list, treasure hint
    {65, "なん国の村ちかく", "Ｔｒｏｐｉｃａｌ"},  // warp list, treasure hint
    {66, "スーダラかいがん", "Ｃｏａｓｔ"},  // warp list, treasure hint
    {67, "ウルサ遺跡", "Ｒｕｉｎｓ"},  // warp list, treasure hint
    {68, "ちりとて町", "ｔｉｒｉＴｏｗｎ"},  // warp list
    {69, "バンブー竹やぶ", "Ｂｕｓｈ"},  // warp list, treasure hint
    {70, "ドンチャン砦", "ｆｏｒｔ"},  // warp list, treasure hint
    {71, "栃木県日光市", "Ｎｉｋｋｏ"},  // warp list
    {72, "宇都宮線", "ｔｒａｉｎ"},  // warp list, treasure hint
    {73, "小山大ゆうえんち", "Ｐａｒｋ"},  // warp list, treasure hint
    {74, "時計塔", "Ｔｏｗｅｒ"},  // warp list, treasure hint
    {75, "スカイタウン", "ＳｋｙＴｏｗｎ"},  // warp list
    {76, "カマビス神殿", "ｔｅｍｐｌｅ"},  // warp list, treasure hint
    {77, "カマビスろうごく", "Ｐｒｉｓｏｎ"},  // warp list
    {78, "ようがんどうくつ", "ＬａｖａＣａｖｅ"},  // warp list
    {79, "魔王城", "ＤｅｍｏｎＣａｓｔｌｅ"},  // warp list
    {89, "ワンダフルそうげん", "Ｇｒａｓｓｌａｎｄ"},  // treasure hint
    {90, "ダマレさばく", "Ｄｅｓｅｒｔ"},  // treasure hint
    {91, "あたごマウンテン", "ＭｏｕｎｔＡｔａｇｏ"},  // treasure hint
    {92, "ぼくじょう", "Ｒａｎｃｈ"},  // treasure hint
    // Field.
    {44, "何もないぞ。", "Ｎｏｔｈｉｎｇ"},  // C_getItemView for a treasure-box number outside 0..99
};

}  // namespace

void BuildMessageTable() {
  for (auto& block : g_uiMessages)
    for (std::string& text : block) text.clear();
  for (const MessageRow& row : kMessageRows) {
    g_uiMessages[0][row.number] = row.jp;
    g_uiMessages[1][row.number] = row.en;
  }
}

std::string UiText(unsigned index) {
  if (static_cast<unsigned>(g_language) > 1 || index > 99) return std::string();
  return g_uiMessages[g_language][index];
}
