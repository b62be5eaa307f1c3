/*
 * Bounds-checked access to the global master tables and the party records. Every index is compared
 * as unsigned, so negatives fail the same test as values past the end. Reads then return a copy of
 * the owner's fallback record, or of one shared static set of empty records when the owner is
 * null. Writers clamp their results: HP and MP to the current level row's maximum, EXP and level
 * to fixed caps, and the equipment marker only upward.
 */
#include "core/master_access.h"

#include "core/event_flags.h"
#include "core/game_state.h"
#include "core/numeric.h"
#include "core/obj.h"
#include "core/party_table.h"

namespace {

// Test play's option byte 6: every skill costs 0 MP.
constexpr int kTestOptionFreeSkills = 6;

// The empty records for a null owner; the same contents a C_chara carries.
struct NullOwnerRecords {
  ItemRecord item;
  SkillRecord skill;
  EquipRecord equip;
  KeyItemRecord keyItem;
  LeverRecord lever;
  // These defaults read as unusable: an MP cost of 999, a learn level of -1 (never) and an
  // equipment slot of -1 (none).
  NullOwnerRecords() {
    item.iconCell = 68;
    skill.kind = SkillAttack;
    skill.target = TargetOneMember;
    skill.mpCost = 999;
    skill.learnLevel = -1;
    equip.slot = -1;
  }
};
// Built once, on first use, and shared by every read that has a null owner.
const NullOwnerRecords& NullOwner() {
  static const NullOwnerRecords records;
  return records;
}

// Casting to unsigned turns -1 into a huge value, so one comparison rejects both ends.
bool InRange(int index, int count) { return static_cast<unsigned>(index) < static_cast<unsigned>(count); }

// Column stat of the character's level row; 0 when the level is outside 0..99.
int LevelRowStat(const PartyRecord& record, int stat) {
  // A level outside 0..99 reads 0, which AddPartyStatus and FullRecover then use as the HP or MP
  // maximum.
  if (!InRange(record.level, kMaxLevel + 1)) return 0;
  return record.levelRows[record.level][stat];
}

}  // namespace

ItemRecord GetItemRecord(int index, const C_chara* owner) {
  if (InRange(index, kItemCount)) return g_itemTable[index];
  return owner ? owner->fallbackItem : NullOwner().item;
}

SkillRecord GetSkillRecord(int character, int move, const C_chara* owner) {
  if (InRange(character, kPartySize) && InRange(move, kSkillMoves)) return g_skillTable[character][move];
  return owner ? owner->fallbackSkill : NullOwner().skill;
}

EquipRecord GetEquipRecord(int id, const C_chara* owner) {
  if (InRange(id, kEquipCount)) return g_equipTable[id];
  return owner ? owner->fallbackEquip : NullOwner().equip;
}

KeyItemRecord GetKeyItemRecord(int index, const C_chara* owner) {
  if (InRange(index, kKeyItemCount)) return g_keyItemTable[index];
  return owner ? owner->fallbackKeyItem : NullOwner().keyItem;
}

LeverRecord GetLeverRecord(int index, const C_chara* owner) {
  if (InRange(index, kLeverCount)) return g_leverRecords[index];
  return owner ? owner->fallbackLever : NullOwner().lever;
}

PartyRecord GetPartyRecord(int character) {
  if (InRange(character, kPartySize)) return g_partyRecords[character];
  return g_partyRecordFallback;
}

void SetSkillLearned(int character, int move, unsigned char value) {
  if (!InRange(character, kPartySize) || !InRange(move, kSkillMoves)) return;
  g_skillTable[character][move].learned = value;
}

int GetSkillMpCost(int character, int move, int percent) {
  if (g_testPlayMode && g_testPlayOptions[kTestOptionFreeSkills]) return 0;
  if (!InRange(character, kPartySize) || !InRange(move, kSkillMoves)) return 0;
  const int cost = g_skillTable[character][move].mpCost;
  if (percent < 0) return cost;
  // Example: a cost of 20 at percent 70 gives 14; a percent of 0 gives 0.
  return TruncToInt(cost * (percent / 100.0));
}

void RaiseEquipKindMarker(int id, const C_chara* owner) {
  int& marker = g_eventFlags[kFlagEquipKindMarker];
  // Negative ids fail the unsigned test too; once the marker is 3, no piece can raise it further.
  if (static_cast<unsigned>(id) >= kUnequipBase || marker >= 3) return;
  int kind = 0;
  switch (GetEquipRecord(id, owner).slot) {
    case SlotPot: kind = 1; break;
    case SlotMiso: kind = 2; break;
    case SlotChest: kind = 3; break;
    default: break;
  }
  if (kind > marker) marker = kind;
}

int GetLevelStat(int character, int stat) {
  if (!InRange(character, kPartySize) || !InRange(stat, 5)) return 0;
  return LevelRowStat(g_partyRecords[character], stat);
}

void AddPartyStatus(int character, int what, int delta) {
  if (!InRange(character, kPartySize)) return;
  PartyRecord& record = g_partyRecords[character];
  switch (what) {
    case PartyHp:
      record.hp = AddClamped(record.hp, delta, 0, INT_MAX);
      // The cap is applied after the clamp, so healing past the maximum stops there; e.g. hp 90,
      // max 100 and delta 30 give 100.
      if (record.hp > LevelRowStat(record, 0)) record.hp = LevelRowStat(record, 0);
      break;
    case PartyMp:
      record.mp = AddClamped(record.mp, delta, 0, INT_MAX);
      if (record.mp > LevelRowStat(record, 1)) record.mp = LevelRowStat(record, 1);
      break;
    case PartyExp:
      record.exp = AddClamped(record.exp, delta, 0, kMaxExp);
      break;
    case PartyLevel:
      // Level stays within 1..kMaxLevel, so it never drops to 0 here.
      record.level = AddClamped(record.level, delta, 1, kMaxLevel);
      break;
    default:
      break;
  }
}

void FullRecover(int character) {
  for (int c = 0; c < kPartySize; ++c) {
    // AllCharacters matches every c; any other value outside 0..3 matches none and changes
    // nothing.
    if (character != c && character != AllCharacters) continue;
    PartyRecord& record = g_partyRecords[c];
    record.hp = LevelRowStat(record, 0);
    record.mp = LevelRowStat(record, 1);
  }
}

int MemberAtPosition(int position) {
  // 0 is also returned when character 0 holds the position, so callers cannot tell that case from
  // nobody.
  for (int c = 0; c < kPartySize; ++c)
    if (g_battlePosition[c] == position) return c;
  return 0;
}
