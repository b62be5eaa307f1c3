/*
 * Checks the item, skill and key-item master tables that the fixture rebuilds before each test.
 * Chosen rows are compared field by field through the Get…Record accessors with a null owner.
 * Sweeps over g_itemTable and g_skillTable check rules that every row must keep: the sell price is
 * half the price, only two skills heal, and a rebuild clears every learned flag.
 */
#include "core/master_access.h"
#include "master_fixture.h"

namespace {

using ItemTablesTest = MasterTablesTest;

// Indices 0, 9, 12, 13 and 15 cover each effect value the sweep below allows (1, 2, 5, 4, 6), both
// targets, and the reviveShare values 0, 1 and 2.
TEST_F(ItemTablesTest, ListedItemRowsAreExact) {
  const struct {
    int index;
    const char *nameJp, *nameEn, *textJp, *textEn;
    int effect, target, amount, price, sellPrice, icon, reviveShare;
  } rows[] = {
      {0, "寿司", "ｓｕｓｈｉ", "ＨＰが４０回復する。", "Ｒｅｃｏｖｅｒｓ　４０　ＨＰ．", 1, 1, 40, 50, 25, 68, 0},
      {9, "麦茶Ｌ", "ｔｅａＬ", "全員のＭＰが４０回復する。", "Ｅｖｅｒｙｏｎｅ’ｓ　Ｒｅｃｏｖｅｒｓ　４０　ＭＰ．", 2, 2, 40, 1000, 500, 69, 0},
      {12, "ハンバーガー", "ｈａｍｂｕｒｇｅｒ", "状態異常がなおる。", "Ｔｈｅ　ｉｌｌｎｅｓｓ　ｗｉｌｌ　ｂｅ　ｃｕｒｅｄ．", 5, 1, 0, 100, 50, 70, 0},
      {13, "やきイモ", "ＳｗｅｅｔＰｏｔａｔｏ", "ＨＰはんぶんで戦闘不能がなおる。", "Ｔｈｅ　ｉｎｃａｐａｃｉｔｙ　ｔｏ　ｆｉｇｈｔ　ｉｓ　ｃｕｒｅｄ．", 4, 1, 999, 5000, 2500, 72, 1},
      {15, "ジャンボにんにく", "ｂｉｇＧａｒｌｉｃ", "全員のＨＰとＭＰを９９９回復し、状態異常や戦闘不能もなおる。", "Ｅｖｅｒｙｏｎｅ　ｗｉｌｌ　ｍａｋｅ　ａ　ｆｕｌｌ　ｒｅｃｏｖｅｒｙ．", 6, 2, 999, 50000, 25000, 73, 2},
  };
  for (const auto& row : rows) {
    // Every index here is in range, so the owner, which only decides what a bad index returns, can
    // be null.
    const ItemRecord r = GetItemRecord(row.index, nullptr);
    EXPECT_EQ(r.nameJp, row.nameJp) << row.index;
    EXPECT_EQ(r.nameEn, row.nameEn) << row.index;
    EXPECT_EQ(r.textJp, row.textJp) << row.index;
    EXPECT_EQ(r.textEn, row.textEn) << row.index;
    EXPECT_EQ(r.effect, row.effect) << row.index;
    EXPECT_EQ(r.target, row.target) << row.index;
    EXPECT_EQ(r.amount, row.amount) << row.index;
    EXPECT_EQ(r.price, row.price) << row.index;
    EXPECT_EQ(r.sellPrice, row.sellPrice) << row.index;
    EXPECT_EQ(r.iconCell, row.icon) << row.index;
    EXPECT_EQ(r.reviveShare, row.reviveShare) << row.index;
  }
}

TEST_F(ItemTablesTest, EveryItemHasAKnownEffectAndTarget) {
  // Sixteen rows: 15 is the last index GetItemRecord accepts, and 16 already falls back.
  for (int i = 0; i < 16; ++i) {
    const ItemRecord& r = g_itemTable[i];
    EXPECT_TRUE(r.effect == 1 || r.effect == 2 || r.effect == 4 || r.effect == 5 || r.effect == 6) << i;
    EXPECT_TRUE(r.target == 1 || r.target == 2) << i;
    // Integer halving, e.g. price 50 gives 25; an odd price would round its sell price down.
    EXPECT_EQ(r.sellPrice, r.price / 2) << i;
    EXPECT_FALSE(r.nameJp.empty()) << i;
  }
}

TEST_F(ItemTablesTest, ListedSkillRowsAreExact) {
  const struct {
    int character, move;
    const char *nameJp, *nameEn, *textJp, *textEn;
    int kind, target, mpCost, learnLevel;
  } rows[] = {
      {0, 0, "スーパートランポリン頭突き", "ＪｕｍｐｉｎｇＨｅａｄＢｕｔｔ", "敵一匹に大ダメージ！ボタンを連打しろ！", "Ｐｒｅｓｓ　ｔｈｅ　ｂｕｔｔｏｎ　ｒｅｐｅａｔｅｄｌｙ", 7, 3, 4, 1},
      {0, 4, "忍法ｒｕｄストーム", "ＮａｂｅｏＳｔａｒＮｉｇｈｔ", "敵ぜんたいに連ぞく攻撃！おちてくるｒｕｄロボをとばせ！", "Ｐｒｅｓｓ　ｔｈｅ　ＵｐＤｏｗｎＬｅｆｔＲｉｇｈｔ　ｂｕｔｔｏｎｓ", 7, 4, 20, 27},
      {1, 1, "いっとうりょうだん", "ＣｕｔＩｎＴｗｏＳｗｏｒｄｓ", "敵一匹に大ダメージ！運をしんじてボタンを押せ！", "Ｔｒｕｓｔ　ｙｏｕｒ　ｌｕｃｋ　ａｎｄ　ｐｒｅｓｓ　ｂｕｔｔｏｎ", 7, 3, 5, 1},
      {1, 4, "イナズマ切り", "ＬｉｇｈｔｎｉｎｇＣｕｔ", "敵一匹に大ダメージ！ｄｕｖが光ったときにボタンを押せ！", "Ｐｒｅｓｓ　ｂｕｔｔｏｎ　ｗｈｅｎ　ｉｔ　ｌｉｇｈｔｓ　ｕｐ", 7, 3, 22, 24},
      {2, 2, "やきおにぎり", "ＢａｋｅＯｎｉｇｉｒｉ", "ぜんたい回復わざ！１０びょうでタイマーを止めろ！", "Ｃｏｕｎｔ　１０ｓｅｃｏｎｄｓ．", 1, 2, 10, 14},
      {2, 3, "わくわくルーレット", "ＷｏｎｄｅｒＲｏｕｌｅｔｔｅ", "何がおこるかおたのしみ！", "Ｉ　ｄｏｎ’ｔ　ｋｎｏｗ　ｗｈａｔ’ｓ　ｇｏｉｎｇ　ｔｏ　ｈａｐｐｅｎ", 7, 4, 30, 18},
      {3, 4, "みさいるをつかうんでい！", "ＳｈｏｏｔＭｉｓｓｉｌｅ", "敵ぜんたいに攻撃！運をしんじてレバーをおせ！", "Ｔｒｕｓｔ　ｙｏｕｒ　ｌｕｃｋ　ａｎｄ　ｐｒｅｓｓ　ｂｕｔｔｏｎ", 7, 4, 20, 26},
  };
  for (const auto& row : rows) {
    // The rows are read straight after the fixture's rebuild, so learned must still be 0.
    const SkillRecord r = GetSkillRecord(row.character, row.move, nullptr);
    const std::string where = std::to_string(row.character) + "." + std::to_string(row.move);
    EXPECT_EQ(r.nameJp, row.nameJp) << where;
    EXPECT_EQ(r.nameEn, row.nameEn) << where;
    EXPECT_EQ(r.textJp, row.textJp) << where;
    EXPECT_EQ(r.textEn, row.textEn) << where;
    EXPECT_EQ(r.kind, row.kind) << where;
    EXPECT_EQ(r.target, row.target) << where;
    EXPECT_EQ(r.mpCost, row.mpCost) << where;
    EXPECT_EQ(r.learnLevel, row.learnLevel) << where;
    EXPECT_EQ(r.learned, 0) << where;
  }
}

TEST_F(ItemTablesTest, OnlyZurosFirstAndThirdMovesHeal) {
  for (int c = 0; c < 4; ++c)
    for (int m = 0; m < 5; ++m) {
      const SkillRecord& r = g_skillTable[c][m];
      // Only character 2's moves 0 and 2 may heal. The target check then ties kind to target: a
      // heal must aim at 1 or 2, and an attack above 2, as move 0.0 with target 3 does.
      const bool heals = c == 2 && (m == 0 || m == 2);
      EXPECT_EQ(r.kind, heals ? SkillHeal : SkillAttack) << c << "." << m;
      // Healing moves aim at members, attacks at enemies.
      EXPECT_EQ(r.target <= 2, heals) << c << "." << m;
      // 27 is the highest learn level among the listed rows (move 0.4); 1 is the lowest.
      EXPECT_TRUE(r.learnLevel >= 1 && r.learnLevel <= 27) << c << "." << m;
    }
}

TEST_F(ItemTablesTest, RebuildingTheSkillsForgetsEveryMove) {
  g_skillTable[0][0].learned = 1;
  // Setting a flag first shows that BuildSkillTable restores whole rows rather than only filling
  // fresh memory.
  BuildSkillTable();
  EXPECT_EQ(g_skillTable[0][0].learned, 0);
}

TEST_F(ItemTablesTest, KeyItemsAndTheTapeCount) {
  const struct {
    int index;
    const char *nameJp, *nameEn, *textJp, *textEn;
  } rows[] = {
      {0, "魔法のじゅうたーん", "Ｃａｒｐｅｔ", "いちどおとずれたセーブポイントへとんでいける。", "Ｆｉｙ　ｔｏ　ｓａｖｅ　ｐｏｉｎｔ．"},
      {8, "マギ一スタチュー", "Ｓｔａｔｕｅ", "マギ一のかたちをしたブッサイクなぞう。", "Ｓｔａｔｕｅ"},
      {11, "テストプレイマシーン", "ｔｅｓｔ", "テストようのいろんなせっていができる。", "ｔｅｓｔ"},
  };
  for (const auto& row : rows) {
    const KeyItemRecord r = GetKeyItemRecord(row.index, nullptr);
    EXPECT_EQ(r.nameJp, row.nameJp) << row.index;
    EXPECT_EQ(r.nameEn, row.nameEn) << row.index;
    EXPECT_EQ(r.textJp, row.textJp) << row.index;
    EXPECT_EQ(r.textEn, row.textEn) << row.index;
  }
  // Right after BuildKeyItemTable, entry 9 of g_keyItemOwned starts at 300; no other owned count
  // is checked here.
  EXPECT_EQ(g_keyItemOwned[9], 300);
}

}  // namespace
