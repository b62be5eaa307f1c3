// Reading and changing the master tables. Every read returns a copy; an index
// out of range (tested unsigned, so negatives too) gives the owner's empty
// record, 0, or no change, never a failure. The owner is the C_chara whose
// embedded empty records stand in for a bad index; a null owner gets the same
// empty records from here.
#pragma once
#include "core/master_records.h"

class C_chara;

enum { AllCharacters = 99 };  // FullRecover: every character

// What AddPartyStatus changes.
enum PartyStatusField { PartyHp = 1, PartyMp = 2, PartyExp = 3, PartyLevel = 4 };

enum { kMaxExp = 99999999 };

ItemRecord GetItemRecord(int index, const C_chara* owner);
SkillRecord GetSkillRecord(int character, int move, const C_chara* owner);
EquipRecord GetEquipRecord(int id, const C_chara* owner);
KeyItemRecord GetKeyItemRecord(int index, const C_chara* owner);
LeverRecord GetLeverRecord(int index, const C_chara* owner);
PartyRecord GetPartyRecord(int character);  // g_partyRecordFallback out of range

void SetSkillLearned(int character, int move, unsigned char value);

// The move's MP cost scaled by percent, truncated; a negative percent leaves it
// unchanged. 0 for a bad character or move, and while test play's
// "skills cost 0 MP" option is on.
int GetSkillMpCost(int character, int move, int percent);

// Remembers that piece id has been obtained: the accessory-slot marker
// (g_eventFlags[kFlagEquipKindMarker]) rises to 1 for a pot, 2 for miso, 3 for a chest of drawers
// and never falls.
void RaiseEquipKindMarker(int id, const C_chara* owner);

// Column stat 0..4 of the character's current level row; equipment not included.
int GetLevelStat(int character, int stat);

// Changes HP or MP (clamped to 0..the level row's max), EXP (0..99,999,999) or
// level (1..99) of a character by delta.
void AddPartyStatus(int character, int what, int delta);

// HP and MP to the level row's max, for character 0..3 or AllCharacters.
void FullRecover(int character);

// The first character whose battle position is position; 0 when nobody has it.
int MemberAtPosition(int position);
