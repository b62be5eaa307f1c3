/*
 * Checks the 106 records of g_equipTable that the MasterTablesTest fixture provides. Ids 0-51 are
 * weapons and armour for a single character, ids 52-99 fit all four characters, and ids 100-105
 * are one unequip entry per slot. The tests cover who can wear a piece, its stat bonuses, its sell
 * price, its effect codes and the counts owned at start. They also compare exact rows read through
 * GetEquipRecord, and the slots of the pieces tested by id.
 */
#include <set>

#include "core/master_access.h"
#include "master_fixture.h"

namespace {

using EquipTableTest = MasterTablesTest;

// The sum counts the characters who can wear the piece, as long as each of the four flags is 0 or
// 1, which is what the tests compare against (1 or 4).
int Wearers(const EquipRecord& r) { return r.wearable[0] + r.wearable[1] + r.wearable[2] + r.wearable[3]; }

TEST_F(EquipTableTest, WeaponsAndArmourFitOneCharacterAndTheRestFitAll) {
  for (int id = 0; id < 106; ++id) {
    const EquipRecord& r = g_equipTable[id];
    // For ids below 52 the slot must be weapon or armour, with exactly one wearer. Only bonus
    // index 2 (weapons) or 3 (armour) may be positive.
    if (id < 52) {
      EXPECT_TRUE(r.slot == SlotWeapon || r.slot == SlotArmor) << id;
      EXPECT_EQ(Wearers(r), 1) << id;
      // Weapons add attack, armour defence, and nothing else.
      const int stat = r.slot == SlotWeapon ? 2 : 3;
      for (int s = 0; s < 5; ++s) EXPECT_EQ(r.bonus[s] > 0, s == stat) << id;
    } else {
      EXPECT_EQ(Wearers(r), 4) << id;
    }
  }
  // Whose each run of weapons and armour is.
  const struct {
    int first, last, character;
  } runs[] = {{0, 17, 0}, {18, 31, 1}, {32, 43, 2}, {44, 51, 3}};
  // The runs cover ids 0-51 with no gap, so each weapon or armour piece is tied to the one
  // character in its run.
  for (const auto& run : runs)
    for (int id = run.first; id <= run.last; ++id) EXPECT_EQ(g_equipTable[id].wearable[run.character], 1) << id;
}

// The sell price is price / 2 in integer division. Id 85 sells for 401, so its price is 802 or
// 803, and an odd price drops the half. Id 100 is an unequip entry priced 0, so it sells for 0.
TEST_F(EquipTableTest, ShopsPayHalfThePriceTruncated) {
  for (int id = 0; id < 106; ++id) EXPECT_EQ(g_equipTable[id].sellPrice, g_equipTable[id].price / 2) << id;
  EXPECT_EQ(g_equipTable[85].sellPrice, 401);
  EXPECT_EQ(g_equipTable[8].sellPrice, 10000);
  EXPECT_EQ(g_equipTable[81].sellPrice, 10000);
  EXPECT_EQ(g_equipTable[100].sellPrice, 0);
}

TEST_F(EquipTableTest, SpecialEffectsSitOnTheirPiecesOnly) {
  const struct {
    int first, last, effect;
  } withEffect[] = {{52, 55, 9}, {56, 59, 10}, {64, 67, 4}, {90, 90, 1}, {91, 91, 2},
                    {93, 93, 6}, {95, 95, 3}, {97, 97, 8}, {98, 98, 7}};
  // Every id named in a run goes into seen, so the second loop can require effect 0 on every other
  // piece.
  std::set<int> seen;
  for (const auto& run : withEffect)
    for (int id = run.first; id <= run.last; ++id) {
      EXPECT_EQ(g_equipTable[id].effect, run.effect) << id;
      seen.insert(id);
    }
  for (int id = 0; id < 106; ++id)
    if (!seen.count(id)) {
      EXPECT_EQ(g_equipTable[id].effect, 0) << id;
    }
}

// Ids 100-105 are the unequip entries for slots 0-5 in order. Each is priced 0 and flagged with
// unequipEntry 1, and its English text is its English name.
TEST_F(EquipTableTest, UnequipEntriesStandForEachSlot) {
  const char* const namesJp[6] = {"ぶきをはずす", "ぼうぐをはずす", "鉢巻をはずす", "壺をはずす", "味噌をはずす", "タンスをはずす"};
  const char* const namesEn[6] = {"ｒｅｍｏｖｅＷｅａｐｏｎ", "ｒｅｍｏｖｅＡｒｍｏｒ", "ｒｅｍｏｖｅＢａｎｄ",
                                  "ｒｅｍｏｖｅＰｏｔ", "ｒｅｍｏｖｅＭｉｓｏ", "ｒｅｍｏｖｅＣｈｅｓｔ"};
  const char* const textsJp[6] = {"ぶきをはずします。", "ぼうぐをはずします。", "鉢巻をはずします。",
                                  "壺をはずします。", "味噌をはずします。", "タンスをはずします。"};
  for (int slot = 0; slot < 6; ++slot) {
    const EquipRecord& r = g_equipTable[100 + slot];
    EXPECT_EQ(r.nameJp, namesJp[slot]);
    EXPECT_EQ(r.nameEn, namesEn[slot]);
    EXPECT_EQ(r.textJp, textsJp[slot]);
    EXPECT_EQ(r.textEn, namesEn[slot]);
    EXPECT_EQ(r.slot, slot);
    EXPECT_EQ(r.unequipEntry, 1);
    EXPECT_EQ(r.price, 0);
  }
  // No id below 100 may carry the unequip flag.
  for (int id = 0; id < 100; ++id) EXPECT_EQ(g_equipTable[id].unequipEntry, 0) << id;
}

TEST_F(EquipTableTest, OnlyTheUnequipEntriesAreOwnedAtStart) {
  // The stale count of 9 shows that BuildEquipmentTable clears earlier counts instead of keeping
  // them.
  g_equipCounts[3] = 9;  // left over from an earlier game
  BuildEquipmentTable();
  // After the build only the unequip entries are owned, at 4 each.
  for (int id = 0; id < 106; ++id) EXPECT_EQ(g_equipCounts[id], id >= 100 ? 4 : 0) << id;
}

TEST_F(EquipTableTest, ListedRowsAreExact) {
  const struct {
    int id;
    const char *nameJp, *nameEn, *textJp, *textEn;
    int slot, bonus[5], effect, price;
  } rows[] = {
      {0, "ゴボウ", "ｂｕｒｄｏｃｋ", "パワーが２あがる。", "Ｐｏｗｅｒ　ｉｎｃｒｅａｓｅｓ　ｂｙ　２．", 0, {0, 0, 2, 0, 0}, 0, 100},
      {9, "ブルマ", "ｐａｎｔｓ", "ぼうぎょが２あがる。", "Ｄｅｆｅｎｓｅ　ｉｎｃｒｅａｓｅｓ　ｂｙ　２．", 1, {0, 0, 0, 2, 0}, 0, 80},
      {23, "漆黒のナイフ", "ＪｅｔＢｌａｃＫｎｉｆｅ", "パワーが５４あがる。", "Ｐｏｗｅｒ　ｉｎｃｒｅａｓｅｓ　ｂｙ　５４．", 0, {0, 0, 54, 0, 0}, 0, 9000},
      {36, "そらのうでわ", "ＥｍｐｔｙＲｉｎｇ", "パワーが１０８あがる。", "Ｐｏｗｅｒ　ｉｎｃｒｅａｓｅｓ　ｂｙ　１０８．", 0, {0, 0, 108, 0, 0}, 0, 10000},
      {51, "タイのステテコ", "ＴｈａｉＳｈｏ", "ぼうぎょが８５あがる。", "Ｄｅｆｅｎｓｅ　ｉｎｃｒｅａｓｅｓ　ｂｙ　８５．", 1, {0, 0, 0, 85, 0}, 0, 20000},
      {61, "根性の壺", "ＧｕｔｓＰｏｔ", "根性が５あがる。", "Ｉｎｃｒｅａｓｅｓ　ｇｕｔｓ　ｂｙ　５．", 3, {0, 0, 0, 0, 5}, 0, 2500},
      {67, "いわいのタンス", "ＨａｐｐｙＣｈｅｓｔ", "魔法をつかうのに必要なＭＰが１０％へる。", "Ｒｅｄｕｃｅｓ　ＭＰ　ｕｓａｇｅ　ｂｙ　１０％", 5, {0, 0, 0, 0, 0}, 4, 15000},
      {79, "ラッキー７の味噌", "ＳｅｖｅｎＭｉｓｏ", "ＨＰが７だとパワー１００％増量。", "Ｗｈｅｎ　ＨＰ　ｉｓ　７、ｔｈｅ　ｐｏｗｅｒ　ｉｓ　ｄｏｕｂｌｅｄ．", 4, {0, 0, 0, 0, 0}, 0, 10000},
      {84, "骨菫品", "Ａｍｔｉｑｕｅｓ", "高いねだんで売れるかも？", "Ｃａｎ　ｉｔ　ｂｅ　ｓｏｌｄ　ａｔ　ａ　ｈｉｇｈ　ｐｒｉｃｅ？", 3, {0, 0, 0, 0, 0}, 0, 200},
      {88, "ギャンブルのタンス", "ＧａｍｂＣｈｅｓｔ", "もらえるお金がはんぶんか２倍になる。", "Ｇｅｔ　ｍｏｎｅｙ　×２　ｏｒ　÷２", 5, {0, 0, 0, 0, 0}, 0, 10000},
      {89, "もろはの鉢巻", "ＤｏｕｂｌｅＢａｎｄ", "受けるダメージが倍になるかわりにあたえるダメージがはんぶんになる。", "Ｄａｍａｇｅ×２", 2, {0, 0, 0, 0, 0}, 0, 10000},
      {99, "つるつるタンス", "ｓｌｉｄｅＣｈｅｓｔ", "すいへい移動するリフトにのったとき置いてかれる。", "ｂｅｈｉｎｄ　ｂｙ　ｔｈｅ　ｍｏｖｉｎｇ　ｌｉｆｔ．", 5, {0, 0, 0, 0, 0}, 0, 2000},
  };
  for (const auto& row : rows) {
    // The record is copied out through GetEquipRecord, so this test checks the accessor as well as
    // the table behind it.
    const EquipRecord r = GetEquipRecord(row.id, nullptr);
    EXPECT_EQ(r.nameJp, row.nameJp) << row.id;
    EXPECT_EQ(r.nameEn, row.nameEn) << row.id;
    EXPECT_EQ(r.textJp, row.textJp) << row.id;
    EXPECT_EQ(r.textEn, row.textEn) << row.id;
    EXPECT_EQ(r.slot, row.slot) << row.id;
    for (int s = 0; s < 5; ++s) EXPECT_EQ(r.bonus[s], row.bonus[s]) << row.id << " bonus " << s;
    EXPECT_EQ(r.effect, row.effect) << row.id;
    EXPECT_EQ(r.price, row.price) << row.id;
  }
}

// Slots 2-5 hold the accessory kinds. Each listed piece must sit in exactly that slot.
TEST_F(EquipTableTest, AccessorySlotsHoldTheirKinds) {
  // Pieces tested by id in one slot must be wearable only there.
  const struct {
    int id, slot;
  } pieces[] = {{68, 2}, {72, 2}, {82, 2}, {89, 2}, {69, 3}, {73, 3}, {86, 3}, {70, 4}, {74, 4},
                {76, 4}, {77, 4}, {78, 4}, {79, 4}, {80, 4}, {94, 4}, {71, 5}, {75, 5}, {87, 5},
                {88, 5}, {96, 5}, {99, 5}};
  for (const auto& p : pieces) EXPECT_EQ(g_equipTable[p.id].slot, p.slot) << p.id;
}

}  // namespace
