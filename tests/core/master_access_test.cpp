/*
 * Checks the bounded accessors for the master tables and the clamped changes to party records. A
 * bad index returns the owner's fallback record, or the standard empty one when the owner is null.
 * Returned records are copies, so editing them leaves the tables alone. HP, MP, experience and
 * level are clamped to their ranges. Full recovery, position lookup and the equipment-kind event
 * flag are driven on the fixture's fresh tables.
 */
#include <climits>

#include "core/event_flags.h"
#include "core/master_access.h"
#include "core/obj.h"
#include "master_fixture.h"

namespace {

using MasterAccessTest = MasterTablesTest;

// Every bad index, negative ones included, gives the owner's own empty record.
TEST_F(MasterAccessTest, BadIndicesGiveTheOwnersEmptyRecord) {
  // Each fallback gets a marker so a returned fallback can be told apart from a table row.
  C_chara owner;
  owner.fallbackItem.nameJp = "空";
  owner.fallbackSkill.nameJp = "空";
  owner.fallbackEquip.nameJp = "空";
  owner.fallbackKeyItem.nameJp = "空";
  owner.fallbackLever.position = -7.0;
  // INT_MIN joins -1 so that the most negative index is covered as well.
  for (int bad : {-1, INT_MIN}) {
    EXPECT_EQ(GetItemRecord(bad, &owner).nameJp, "空");
    EXPECT_EQ(GetSkillRecord(bad, 0, &owner).nameJp, "空");
    EXPECT_EQ(GetSkillRecord(0, bad, &owner).nameJp, "空");
    EXPECT_EQ(GetEquipRecord(bad, &owner).nameJp, "空");
    EXPECT_EQ(GetKeyItemRecord(bad, &owner).nameJp, "空");
    EXPECT_EQ(GetLeverRecord(bad, &owner).position, -7.0);
  }
  // One past the end.
  EXPECT_EQ(GetItemRecord(16, &owner).nameJp, "空");
  // The bounds are 4 characters by 5 moves, 106 equipment ids, 12 key items and 5 levers, so each
  // of these first indices past the end falls back.
  EXPECT_EQ(GetSkillRecord(4, 0, &owner).nameJp, "空");
  EXPECT_EQ(GetSkillRecord(0, 5, &owner).nameJp, "空");
  EXPECT_EQ(GetEquipRecord(106, &owner).nameJp, "空");
  EXPECT_EQ(GetKeyItemRecord(12, &owner).nameJp, "空");
  EXPECT_EQ(GetLeverRecord(5, &owner).position, -7.0);
  // The last valid index is still the table's.
  EXPECT_EQ(GetItemRecord(15, &owner).nameJp, "ジャンボにんにく");
  EXPECT_EQ(GetEquipRecord(105, &owner).nameJp, "タンスをはずす");
  EXPECT_EQ(GetKeyItemRecord(11, &owner).nameJp, "テストプレイマシーン");
  EXPECT_EQ(GetSkillRecord(3, 4, &owner).nameJp, "みさいるをつかうんでい！");
}

TEST_F(MasterAccessTest, AFreshCharacterLendsTheStandardEmptyRecords) {
  const C_chara owner;
  // A default-built C_chara lends the same values as the null-owner case below: MP cost 999, learn
  // level -1, icon cell 68, an empty name and slot -1.
  EXPECT_EQ(GetSkillRecord(4, 0, &owner).mpCost, 999);
  EXPECT_EQ(GetSkillRecord(4, 0, &owner).learnLevel, -1);
  EXPECT_EQ(GetItemRecord(-1, &owner).iconCell, 68);
  const EquipRecord equip = GetEquipRecord(106, &owner);
  EXPECT_EQ(equip.nameJp, "");
  EXPECT_EQ(equip.slot, -1);
}

TEST_F(MasterAccessTest, WithoutAnOwnerTheEmptyRecordsAreTheStandardOnes) {
  const ItemRecord item = GetItemRecord(16, nullptr);
  EXPECT_EQ(item.nameJp, "");
  EXPECT_EQ(item.iconCell, 68);
  EXPECT_EQ(item.price, 0);
  const SkillRecord skill = GetSkillRecord(4, 0, nullptr);
  EXPECT_EQ(skill.kind, 7);
  EXPECT_EQ(skill.target, 1);
  EXPECT_EQ(skill.mpCost, 999);
  EXPECT_EQ(skill.learned, 0);
  EXPECT_EQ(skill.learnLevel, -1);
  const EquipRecord equip = GetEquipRecord(-1, nullptr);
  EXPECT_EQ(equip.nameEn, "");
  EXPECT_EQ(equip.slot, -1);
  EXPECT_EQ(equip.price, 0);
  EXPECT_EQ(GetKeyItemRecord(12, nullptr).textJp, "");
  EXPECT_EQ(GetLeverRecord(-1, nullptr).pulled, 0);
}

TEST_F(MasterAccessTest, CopiesNeverChangeTheTables) {
  EquipRecord copy = GetEquipRecord(0, nullptr);
  copy.nameJp += "改";
  copy.bonus[2] = 999;
  EXPECT_EQ(GetEquipRecord(0, nullptr).nameJp, "ゴボウ");
  EXPECT_EQ(g_equipTable[0].bonus[2], 2);

  // GetPartyRecord takes no owner, and a bad character index returns the global
  // g_partyRecordFallback. The global is reset first so the level 0 and empty-name checks start
  // from known values.
  g_partyRecordFallback = PartyRecord{};
  g_partyRecordFallback.nameJp = "";
  PartyRecord party = GetPartyRecord(2);
  // Changing the returned copy's hp leaves the table row at its built value of 1.
  party.hp = 12345;
  EXPECT_EQ(g_partyRecords[2].hp, 1);
  EXPECT_EQ(party.nameJp, "ｚｕｒｏ");
  EXPECT_EQ(GetPartyRecord(4).level, 0);
  EXPECT_EQ(GetPartyRecord(-1).nameEn, "");
}

TEST_F(MasterAccessTest, SkillCostScalesByPercentAndTruncates) {
  const struct {
    int character, move, percent, cost;
  } cases[] = {
      {0, 0, 100, 4}, {0, 0, 90, 3},   {0, 0, -1, 4},   {0, 0, 0, 0},    {2, 3, 70, 21},
      {2, 3, 100, 30}, {1, 4, 60, 13}, {0, 5, -1, 0},   {4, 0, 100, 0},  {-1, 0, 100, 0},
      {3, -1, 100, 0}, {0, 0, 200, 8},
  };
  // Cost is mpCost × percent / 100 in integers. For example, 4 at 90 gives 3.6, truncated to 3; 30
  // at 70 gives 21; 22 at 60 gives 13. Percent -1 keeps the full cost, and any bad character or
  // move costs 0.
  for (const auto& c : cases)
    EXPECT_EQ(GetSkillMpCost(c.character, c.move, c.percent), c.cost)
        << c.character << "." << c.move << " at " << c.percent;

  // Test play's free-skills option counts only while test play is on.
  g_testPlayOptions[6] = 1;
  // Option 6 alone leaves the cost at 4; only once g_testPlayMode is also set does the same call
  // return 0.
  EXPECT_EQ(GetSkillMpCost(0, 0, -1), 4);
  g_testPlayMode = 1;
  EXPECT_EQ(GetSkillMpCost(0, 0, -1), 0);
}

TEST_F(MasterAccessTest, SkillLearnedFlagIsSetOnlyForRealMoves) {
  SetSkillLearned(3, 4, 1);
  EXPECT_EQ(g_skillTable[3][4].learned, 1);
  SetSkillLearned(3, 4, 0);
  EXPECT_EQ(g_skillTable[3][4].learned, 0);
  // Character 4, character -1 and move 5 are outside the 4 × 5 table; the loop below confirms that
  // none of the 20 flags changed.
  SetSkillLearned(4, 0, 1);   // nothing to write: must not touch memory
  SetSkillLearned(-1, 0, 1);
  SetSkillLearned(0, 5, 1);
  for (int c = 0; c < 4; ++c)
    for (int m = 0; m < 5; ++m) EXPECT_EQ(g_skillTable[c][m].learned, 0);
}

TEST_F(MasterAccessTest, HpAndMpStayWithinTheLevelRow) {
  PartyRecord& vizov = g_partyRecords[0];
  vizov.level = 10;  // max HP 68, max MP 36
  vizov.hp = 50;
  vizov.mp = 20;
  const struct {
    int what, delta, expected;
  } cases[] = {
      {PartyHp, 10, 60},       {PartyHp, 100, 68},     {PartyHp, -1000, 0},
      {PartyHp, INT_MAX, 68},  {PartyHp, INT_MIN, 0},  {PartyMp, 5, 25},
      {PartyMp, 1000, 36},     {PartyMp, -37, 0},      {PartyMp, INT_MAX, 36},
  };
  // The cases run in order on one record: HP goes 50, 60, 68, 0, 68, 0 and MP goes 20, 25, 36, 0,
  // 36.
  for (const auto& c : cases) {
    AddPartyStatus(0, c.what, c.delta);
    EXPECT_EQ(c.what == PartyHp ? vizov.hp : vizov.mp, c.expected) << "what " << c.what << " delta " << c.delta;
  }

  // A level outside the table has a max of 0.
  vizov.level = 150;
  vizov.hp = 40;
  AddPartyStatus(0, PartyHp, 1);
  EXPECT_EQ(vizov.hp, 0);
}

TEST_F(MasterAccessTest, ExperienceAndLevelAreClamped) {
  PartyRecord& onna = g_partyRecords[1];
  // Experience tops out at 99999999: 99999990 + 100 stops there, INT_MAX cannot pass it, and
  // INT_MIN takes it to 0.
  onna.exp = 99999990;
  AddPartyStatus(1, PartyExp, 100);
  EXPECT_EQ(onna.exp, 99999999);
  AddPartyStatus(1, PartyExp, INT_MAX);
  EXPECT_EQ(onna.exp, 99999999);
  AddPartyStatus(1, PartyExp, INT_MIN);
  EXPECT_EQ(onna.exp, 0);

  onna.level = 3;
  onna.hp = 5;
  // Level is kept within 1 to 99 whatever the delta.
  AddPartyStatus(1, PartyLevel, -5);
  EXPECT_EQ(onna.level, 1);
  AddPartyStatus(1, PartyLevel, 200);
  EXPECT_EQ(onna.level, 99);
  AddPartyStatus(1, PartyLevel, INT_MAX);
  EXPECT_EQ(onna.level, 99);
  EXPECT_EQ(onna.hp, 5);  // a level change leaves HP alone
}

TEST_F(MasterAccessTest, StatusChangesIgnoreBadCharactersAndFields) {
  const PartyRecord before = g_partyRecords[0];
  // Field ids 0 and 5, and characters 4 and -1, are all ignored, so record 0 compares equal to its
  // snapshot.
  AddPartyStatus(0, 0, 50);
  AddPartyStatus(0, 5, 50);
  AddPartyStatus(4, PartyHp, 50);
  AddPartyStatus(-1, PartyExp, 50);
  EXPECT_EQ(g_partyRecords[0].hp, before.hp);
  EXPECT_EQ(g_partyRecords[0].exp, before.exp);
  EXPECT_EQ(g_partyRecords[0].level, before.level);
  // GetLevelStat answers 0 when its first argument is 4 or its second is 5.
  EXPECT_EQ(GetLevelStat(0, 5), 0);
  EXPECT_EQ(GetLevelStat(4, 0), 0);
  EXPECT_EQ(GetLevelStat(2, 0), 75);
  EXPECT_EQ(GetLevelStat(3, 4), 30);
}

TEST_F(MasterAccessTest, FullRecoveryReachesEveryoneOrOneCharacter) {
  for (PartyRecord& r : g_partyRecords) {
    r.level = 5;
    r.hp = 0;
    r.mp = 0;
  }
  // Only character 2 is refilled, to its level-5 maximum of 98 HP and 12 MP; character 1 stays at
  // 0.
  FullRecover(2);
  EXPECT_EQ(g_partyRecords[2].hp, 98);
  EXPECT_EQ(g_partyRecords[2].mp, 12);
  EXPECT_EQ(g_partyRecords[1].hp, 0);

  FullRecover(4);
  FullRecover(-1);
  EXPECT_EQ(g_partyRecords[0].hp, 0);

  // Members of the party or not, fainted or not.
  FullRecover(AllCharacters);
  // These are the level-5 maxima of each character, reached whether or not the character is in the
  // party.
  const int maxHp[4] = {46, 37, 98, 26};
  const int maxMp[4] = {23, 33, 12, 78};
  for (int c = 0; c < 4; ++c) {
    EXPECT_EQ(g_partyRecords[c].hp, maxHp[c]);
    EXPECT_EQ(g_partyRecords[c].mp, maxMp[c]);
  }
}

TEST_F(MasterAccessTest, MemberAtPositionFindsTheCharacterOrZero) {
  // Start-up positions: rud 0, duv 1, zuro 3, vodez 2.
  const struct {
    int position, character;
  } cases[] = {{0, 0}, {1, 1}, {2, 3}, {3, 2}, {4, 0}, {-1, 0}};
  // The fixture's positions are {0, 1, 3, 2}, so position 2 holds character 3. Empty positions 4
  // and -1 return 0, the same answer as character 0 at position 0.
  for (const auto& c : cases) EXPECT_EQ(MemberAtPosition(c.position), c.character) << c.position;
  // With characters 1 and 3 both at position 2, the lower index, 1, is returned.
  g_battlePosition[1] = 2;  // two characters on one spot: the first wins
  EXPECT_EQ(MemberAtPosition(2), 1);
}

TEST_F(MasterAccessTest, AccessoryMarkerOnlyRises) {
  const struct {
    int id, marker;  // marker after obtaining the piece
  } steps[] = {
      {0, 0},    // weapon
      {52, 0},   // band
      {103, 0},  // the pot's unequip entry does not count
      {-1, 0},
      {53, 1},   // pot
      {54, 2},   // miso
      {53, 2},   // a pot again does not lower it
      {55, 3},   // chest of drawers
      {97, 3},
  };
  // The flag follows the highest of ids 53, 54 and 55, giving 1, 2 and 3. Other ids leave it
  // unchanged, and a lower id never pulls it back down.
  for (const auto& s : steps) {
    RaiseEquipKindMarker(s.id, nullptr);
    EXPECT_EQ(g_eventFlags[kFlagEquipKindMarker], s.marker) << "after id " << s.id;
  }

  g_eventFlags[kFlagEquipKindMarker] = 0;
  // Id 99 lifts the flag from 0 straight to 3.
  RaiseEquipKindMarker(99, nullptr);  // a chest first opens every accessory slot
  EXPECT_EQ(g_eventFlags[kFlagEquipKindMarker], 3);
}

}  // namespace
