// The grid menu window: up to 32 options in columns (column-major), up to 3
// header lines, a cursor that wraps around, and a decide or cancel result. It
// has no update or draw of its own: an owner (the pause menu derives from it)
// fills the texts, lays the window out once, then each frame calls
// HandleMenuInput and, from its own draw, DrawMenu.
#pragma once
#include <string>

#include "core/obj.h"

enum { kMenuOptionCount = 32, kMenuHeaderCount = 3 };

// Results of C_menuUI::HandleMenuInput.
enum MenuResult { MenuNothing = 0, MenuDecided = 1, MenuCancelled = 2 };

class C_menuUI : public C_Rchara {
 public:
  C_menuUI();
  ~C_menuUI() override = default;

  void ResetMenu();
  // Indexes outside 0..31 (options) or 0..2 (headers) are ignored.
  void SetOption(int index, std::string text);
  std::string GetOption(int index);
  void SetHeader(int index, std::string text);
  // Rows 0 or less: derived from the option count.
  void LayoutMenu(int columns, int rows);
  int HandleMenuInput();
  void DrawMenu();

  int frameDarkColour = 0;   // the two outline boxes
  int frameMidColour = 0;    // the outer filled box
  int frameLightColour = 0;  // the inner filled box
  int drawIndex = 0;
  int rows = 1;
  int columns = 1;
  int columnWidth = 0;       // pixels from one column to the next
  int headerHeight = 0;      // pixels taken by the header lines
  int optionShiftX = 0;      // options drawn this much further left (a menu laid out inactive)
  std::string options[kMenuOptionCount];  // code page 932
  std::string headers[kMenuHeaderCount];
  int halfWidth = 0;         // of the inner box
  int halfHeight = 0;
  int optionCount = 0;       // one past the last non-empty option; gaps count
  int headerCount = 0;
  int centreX = 0;
  int centreY = 0;
  int cursorColumn = 0;
  int cursorRow = 0;
  unsigned char active = 1;  // 1: takes input and shows the cursor
  int chosenIndex = 0;       // option taken by the last decide
  int menuResult = 0;        // free for the owner: the last HandleMenuInput result
};
