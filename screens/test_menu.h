// The developer test menu's effects that tests and the pause menu reach from
// outside its step machine (C_pauseMenu::StepTestMenu, test_menu.cpp).
#pragma once

class C_pauseMenu;

enum { kTestMenuEntryCount = 30, kTestPresetCount = 25 };

// Stage preset 0..24: every equipment count 4, the case's party, level and
// weapon and clothes, then every character's level synced.
void ApplyTestPreset(int preset);
// What deciding option of main-menu entry 0..29 changes, as on its screen
// (the character of entries 1..3 is menu.testCharacter). Entries handled by
// their own steps (chest warp, flags, back to the title) change nothing here.
void ApplyTestMenuChoice(C_pauseMenu& menu, int entry, int option);
