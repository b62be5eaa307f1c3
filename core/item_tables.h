// Consumables, skills and key items: their names, texts and numbers.
#pragma once

void BuildItemTable();
void BuildSkillTable();
// Also starts the tape count, key item 9, at 300.
void BuildKeyItemTable();
