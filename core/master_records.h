// Record types of the compiled-in master tables (items, skills, equipment, key
// items, party characters, levers) and the tables themselves. Every text is a
// code page 932 byte string; every copy of a record is a deep copy.
#pragma once
#include <string>

struct MasterRecord {
  std::string nameJp;
  std::string nameEn;
  std::string textJp;
  std::string textEn;  // for a skill: the instruction for its timed-button game
};

enum ItemEffect { ItemHealHp = 1, ItemHealMp = 2, ItemRevive = 4, ItemCure = 5, ItemFullRecovery = 6 };
enum TargetKind { TargetOneMember = 1, TargetAllMembers = 2, TargetOneEnemy = 3, TargetAllEnemies = 4 };
enum SkillKind { SkillHeal = 1, SkillAttack = 7 };
enum EquipSlot { SlotWeapon = 0, SlotArmor = 1, SlotBand = 2, SlotPot = 3, SlotMiso = 4, SlotChest = 5 };
enum EquipEffect {
  EquipEffectNone = 0,
  EquipEffectAxisMove = 1,       // field: no diagonal movement
  EquipEffectDiagonalMove = 2,   // field: diagonal movement only
  EquipEffectReversedMove = 3,   // field: directions swapped
  EquipEffectMpSaving = 4,       // each piece takes 10 off the percent of a skill's MP cost
  EquipEffectHoverMove = 6,      // field: hovering walk pose
  EquipEffectFastLook = 7,       // field: walk animation looks faster
  EquipEffectSpinJump = 8,       // field: spins while jumping
  EquipEffectPowerUp = 9,        // battle: +10 attack bonus percent per piece
  EquipEffectGuardUp = 10,       // battle: +10 defence percent per piece
};

struct ItemRecord : MasterRecord {
  int effect = 0;       // ItemEffect
  int target = 0;       // TargetKind
  int amount = 0;
  int price = 0;
  int sellPrice = 0;    // price / 2
  int iconCell = 0;     // cell of the 小物 sheet
  int reviveShare = 0;  // 1: a revive in battle restores half the max HP
};

struct SkillRecord : MasterRecord {
  int kind = 0;  // SkillKind
  int target = 0;
  int mpCost = 0;
  unsigned char learned = 0;
  int learnLevel = 0;  // -1 never
};

struct EquipRecord : MasterRecord {
  int slot = 0;            // EquipSlot, -1 none
  int wearable[4] = {};    // per party character
  int bonus[5] = {};       // max HP, max MP, attack, defence, guts
  int effect = 0;          // EquipEffect
  int price = 0;
  int sellPrice = 0;
  int unequipEntry = 0;    // 1 for ids 100..105
};

struct KeyItemRecord : MasterRecord {};

struct PartyRecord {
  int levelRows[100][5] = {};  // per level: max HP, max MP, attack, defence, guts
  std::string nameJp;
  std::string nameEn;
  int level = 0;
  int hp = 0;
  int mp = 0;
  int equipped[6] = {};        // equipment id per slot; 100 + slot = nothing worn
  int exp = 0;
  int powerPercent = 0;
};

struct LeverRecord {
  double position = 0;
  int pulled = 0;
  unsigned char winner = 0;
};

enum { kItemCount = 16, kEquipCount = 106, kKeyItemCount = 12, kPartySize = 4 };
enum {
  kSkillMoves = 5,     // moves per character in g_skillTable
  kEquipSlots = 6,     // EquipSlot values
  kUnequipBase = 100,  // id 100 + slot: the slot's unequip entry, "nothing worn"
  kLeverCount = 5,
};

extern ItemRecord g_itemTable[kItemCount];
extern SkillRecord g_skillTable[4][5];
extern std::string g_uiMessages[2][100];
extern PartyRecord g_partyRecords[kPartySize];
extern PartyRecord g_partyRecordFallback;
extern EquipRecord g_equipTable[kEquipCount];
extern KeyItemRecord g_keyItemTable[kKeyItemCount];
extern LeverRecord g_leverRecords[5];
