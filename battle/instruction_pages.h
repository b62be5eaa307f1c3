// The battle instruction pages: one per normal attack and skill of the party
// characters, in both languages.
#pragma once
#include <string>
#include <vector>

enum { kInstructionPages = 24 };

// One line of a page's text, relative to the page centre.
struct InstructionLine {
  int dx, dy;
  std::string text;
};

// The title in the current language ("" outside 0..23): fixed for the attack
// pages, the skill's name in brackets for the skill pages.
std::string InstructionPageTitle(int page);
// The target line of a skill page in the current language; "" for attack pages.
std::string InstructionPageTarget(int page);
// The text lines of a page in a language 0 or 1, in drawing order.
std::vector<InstructionLine> InstructionPageLines(int page, int language);
int InstructionPagePictureCount(int page);
// Draws a page centred on (x, y); pages outside 0..23 draw nothing.
void DrawInstructionPage(int page, double x, double y);
