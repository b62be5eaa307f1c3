// Numbered interface messages (mini-game instructions, target labels, menu and
// shop texts, place names) in both languages.
#pragma once
#include <string>

void BuildMessageTable();

// A copy of message index in the current language; empty for an index above
// 99 or a language other than 0 and 1 (both tested unsigned).
std::string UiText(unsigned index);
