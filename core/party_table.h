// The four party characters: level rows, names, the experience table, and the
// party state rebuilt from experience and story progress after a new game or a
// load.
#pragma once

class C_chara;

enum { kMaxLevel = 99 };

void BuildPartyTable();

// Cumulative experience needed to stand at a level 1..99; 0 for any other level.
int ExpForLevel(int level);

// Sets every character's level from its experience and every move's learned
// flag from that level. owner lends its empty records to the skill lookups.
void RecomputeLevelsAndSkills(const C_chara* owner);

// Sets g_partyMembership from g_storyProgress (a save does not keep it).
void SetPartyByStory();
