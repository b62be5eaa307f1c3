// The item lists of the battle command menu, the shop and the pause menu.
// Every C_Rchara can draw four of them (consumables, a member's special moves,
// equipment and key items); the owner keeps the list state in a view record
// and moves its cursor with the free functions below. The drawers keep their
// working values in the C_Rchara list fields, and the scroll-arrow blink there
// from frame to frame.
#pragma once
#include <string>

class C_chara;

enum ListMode {
  ListModePlain = 0,    // owned entries with their counts
  ListModeBuy = 1,      // the shop's stock with buy prices
  ListModeSell = 2,     // owned entries with sell prices
  ListModeCompact = 3,  // consumables only: owned entries, counts further left
};

struct ItemListView {
  int firstRow = 0;     // first consumable slot looked at, 0..15
  int cursor = 0;       // selected slot
  int visibleRows = 0;
  unsigned char reviveUsable = 0;
  unsigned char cureUsable = 0;
  unsigned char cursorShown = 0;
  int highlightWidth = 0;  // pixels
  int mode = ListModePlain;
};

struct EquipListView {
  int firstRow = 0;     // first equipment id looked at, 0..105
  int cursor = 0;
  int visibleRows = 0;
  int wearer = 0;       // character 0..3 whose wearable pieces are listed; any other value lists all
  int cursorShown = 0;
  int highlightWidth = 0;
  int mode = ListModePlain;
  int includeEmpty = 0; // 1 also lists the six empty-slot entries
};

struct KeyItemListView {
  int firstRow = 0;     // 0..11
  int cursor = 0;
  int visibleRows = 0;
  int cursorShown = 0;
  int highlightWidth = 0;
};

// The flags argument of C_Rchara::DrawSkillList: three bytes in one int, in
// the order revive usable, cure usable, cursor shown (lowest byte first).
inline int SkillListFlags(unsigned char reviveUsable, unsigned char cureUsable,
                          unsigned char cursorShown) {
  return reviveUsable | (cureUsable << 8) | (cursorShown << 16);
}

// Cursor movers: step +1 or -1 to the next listed entry with wrap-around, then
// the first visible row follows the cursor. A null pointer makes them do nothing.
void MoveItemCursor(int step, int* firstRow, int mode, int visibleRows, int* cursor);
void MoveEquipCursor(int* cursor, C_chara* owner, int step, int visibleRows, int wearer,
                     unsigned char includeEmpty, int mode, int* firstRow);
void MoveKeyItemCursor(int step, int* cursor, int* firstRow);

// Whether equipment id belongs in a list of that wearer, empty-slot choice and mode.
bool IsEquipListed(int id, int wearer, unsigned char includeEmpty, int mode);
// The name in the current language; "" for another language value or an id outside 0..105.
std::string EquipName(int index);
void ClearShopItemStock();
