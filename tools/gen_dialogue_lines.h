// The words of the sample dialogue: for each key a speaker (name and face)
// and a line in Japanese and in full-width English, laid out in the dialogue
// window's rows and pages, and the record of the dialogue master file.
#pragma once
#include <string>
#include <vector>

#include "tools/gen_dialogue_sources.h"
#include "tools/gen_dialogue_story.h"

// The window the lines are laid out for (size 100): 21 characters a row, 19
// beside a portrait; four rows a page. A longer text waits for the decide
// button (B) and starts the next page on a cleared window (I).
inline constexpr int kRowChars = 21;
inline constexpr int kRowCharsBesidePortrait = 19;
inline constexpr int kRowsPerPage = 4;
// A choice's width in the choice window (its text runs 156 pixels).
inline constexpr int kChoiceChars = 8;

// Typing speed of the sample lines: frames between two characters.
inline constexpr int kSampleCharDelay = 2;

// One line before its layout: UTF-8 texts whose rows may be forced with '\n'
// and pages with '\f'; the English words are parted by full-width spaces.
struct DialogueLine {
  std::string nameJa, nameEn;  // empty: no name row
  int portrait = -1;           // face-sheet cell, -1 none
  std::string ja, en;
  int choiceCount = 0;
  std::string choiceJa[4], choiceEn[4];
};

// The text of a line as the window types it: the name row, the rows of the
// text at most `width` characters each, pages of four rows (UTF-8, with the
// control codes @, B and I).
std::string LayOutLine(const std::string& name, const std::string& text, int width, bool english);

// Every record of the sample master file, header first (UTF-8).
std::string MakeDialogueMaster(const std::vector<KeySource>& keys, const AdviceFacts& advice);

// The line of one key (for the tests and the master file).
DialogueLine LineFor(const KeySource& key, const std::vector<KeySource>& all, const AdviceFacts& advice);
