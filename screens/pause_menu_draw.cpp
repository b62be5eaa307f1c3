// Drawing the pause menu: the field-action indicator in play mode, the
// notice picture, and the menu's layout (top row, member column, the screen
// of the state, money, help window, key items, the phone's colour box).
#include <algorithm>

#include "actors/kikuo.h"
#include "core/assets.h"
#include "core/game_state.h"
#include "core/master_access.h"
#include "core/scene.h"
#include "core/sheet_draw.h"
#include "platform/platform.h"
#include "screens/pause_menu.h"
#include "ui/bitmap_font.h"

namespace {

// Cells of the 敵小 sheet.
enum {
  kTopCursorCell = 189,    // 190 while blinking
  kNoticeCell = 392,       // 393 in English
  kMemberFrameCell = 3,    // + character; 230 + character on the equipment screens
  kEquipMemberFrameCell = 230,
  kHpMpFrameCell = 216,    // + character
  kItemPointerCell = 220,  // + blink
  kEquipPointerCell = 234,
  kPointerCell = 9,
  kCartIndicatorCell = 329,
  kBlankAbove = 575,
};
// 小物 cells.
enum { kWearerMarkerCell = 95, kDigitCell = 48 };
constexpr int kFaceCells[kPartySize] = {4, 6, 8, 10};
// 敵巨大 cells of the money label, よこなが cell of the help window.
enum { kMoneyLabelCell = 24, kMoneyLabelCellEn = 25, kHelpWindowCell = 1 };

// The indicator by field action (row) and controlled character (column).
constexpr int kIndicatorCells[3][kPartySize] = {
    {316, 318, 320, 322},
    {317, 319, 321, 323},
    {330, 316, 316, 324},
};

}  // namespace

void C_pauseMenu::Draw() {
  // Noted before the owner check, so the flag follows every frame, even one where nothing is
  // drawn.
  pausedLastFrame = g_updateMode == ModePauseMenu ? 1 : 0;
  C_kikuo* player = owner.Get();
  if (player == nullptr) return;
  if (g_updateMode == ModePlay) {
    DrawIndicator();
    return;
  }
  // Play mode shows only the indicator and pause-menu mode the menu; any other update mode draws
  // nothing.
  if (g_updateMode != ModePauseMenu) return;
  if (player->menuRestricted == 1) {
    // Any language other than 0 takes the next cell, 393; the notice hides the whole menu.
    DrawSheetCell(Sheet::EnemySmall, kNoticeCell + (g_language != 0 ? 1 : 0), 256, 192);
    return;
  }
  if (state == PauseOpening) return;
  DrawScreens();
}

void C_pauseMenu::DrawIndicator() {
  const C_kikuo* player = owner.Get();
  // Both values are clamped so the table lookup stays inside its 3 by 4 cells.
  const int action = std::clamp(g_leaderVariant, 0, 2);
  const int c = std::clamp(g_controlledMember, 0, kPartySize - 1);
  indicatorCell = kIndicatorCells[action][c];
  // Character 0's charge: 1 while it fills, 2 once it is full.
  const int charge = player->chargeMeter <= 0 ? 0 : player->chargeMeter >= kChargeMeterFull ? 2 : 1;
  if (charge == 1) indicatorCell = 325 + indicatorBlinkFlag;
  if (charge == 2) indicatorCell = 327 + indicatorBlinkFlag;
  if (player->rideState > 0) indicatorCell = kCartIndicatorCell;
  // A cell number above kBlankAbove is drawn as the blank image instead of a sheet cell.
  DrawImageRotatedScaled(480, 32, 1.0, 0,
                         indicatorCell > kBlankAbove ? g_blankImage : SheetCell(Sheet::EnemySmall, indicatorCell),
                         1, 0);
}

// Entries that are not reachable take no slot, so the icons pack left: the third reachable entry
// sits at x 32 + 40 * 2 = 112 whatever its index.
void C_pauseMenu::DrawTopRow() {
  int k = 0;
  for (int i = 0; i < kPauseEntryCount; ++i) {
    const PauseMenuEntry e = GetEntry(i);
    if (e.reachable != 1) continue;
    const double ex = 32 + 40 * k, ey = 24;
    // Pictures 0..2 are the normal icon and labels, 3..5 the greyed ones when the entry may not be
    // chosen.
    DrawSheetCell(Sheet::EnemySmall, e.pictures[e.mayChoose == 1 ? 0 : 3], ex, ey);
    if (i == topCursor) DrawSheetCell(Sheet::EnemySmall, kTopCursorCell + topBlinkFlag, ex, ey);
    // Labels exist only for languages 0 and 1, chosen by adding the language to the label cell.
    if (g_language <= 1)
      DrawSheetCell(Sheet::EnemySmall, e.pictures[(e.mayChoose == 1 ? 1 : 4) + g_language], ex, ey);
    ++k;
  }
}

// Only members with membership 1 get a row, stacked 48 apart from y 76, so the rows close up
// around absent members just like the top row.
void C_pauseMenu::DrawMemberColumn() {
  const bool itemScreen = IsItemScreen();
  const bool equipScreen = IsEquipScreen();
  int wornBy = -1;
  // On the equipment list the cursor's piece is marked on every member who wears it, unless the
  // cursor is on the unequip entry.
  if (state == PauseEquipList && GetEquipRecord(equipList.cursor, this).unequipEntry != 1)
    wornBy = equipList.cursor;
  int k = 0;
  for (int c = 0; c < kPartySize; ++c) {
    if (g_partyMembership[c] != 1) continue;
    const double mx = 48, my = 76 + 48 * k;
    DrawSheetCell(Sheet::EnemySmall, (equipScreen ? kEquipMemberFrameCell : kMemberFrameCell) + c, mx, my);
    DrawSheetCell(Sheet::ObjectSmall, kFaceCells[c], mx - 16, my);
    if (itemScreen) DrawSheetCell(Sheet::EnemySmall, kHpMpFrameCell + c, mx, my);
    const PartyRecord r = GetPartyRecord(c);
    if (!equipScreen) {
      DrawNumber(r.hp, 4, kDigitCell, 0, mx + 4, my - 8, 8);
      DrawNumber(r.mp, 4, kDigitCell, 0, mx + 4, my + 8, 8);
      if (itemScreen) {
        DrawNumber(GetLevelStat(c, 0), 4, kDigitCell, 0, mx + 44, my - 8, 8);
        DrawNumber(GetLevelStat(c, 1), 4, kDigitCell, 0, mx + 44, my + 8, 8);
      }
    }
    if (wornBy >= 0) {
      bool wears = false;
      for (int id : r.equipped) wears = wears || id == wornBy;
      if (wears) DrawSheetCell(Sheet::ObjectSmall, kWearerMarkerCell, mx + 24, my - 16);
    }
    // With allMembersTargeted set, the pointer is drawn on every shown member instead of only the
    // one under the cursor.
    if (memberCursorShown == 1 && (allMembersTargeted == 1 || c == memberCursor)) {
      const int pointer = itemScreen ? kItemPointerCell : equipScreen ? kEquipPointerCell : kPointerCell;
      DrawSheetCell(Sheet::EnemySmall, pointer + memberBlinkFlag, mx - 40, my);
    }
    ++k;
  }
}

// Later draws land on top: the help window and its text come after the screens, and the phone's
// colour box, drawn last and reaching one pixel past each edge, covers everything.
void C_pauseMenu::DrawScreens() {
  DrawTopRow();
  DrawMemberColumn();
  if (state == PauseLeaderSwap || (state == PauseTopMenu && topCursor == EntrySwapLeader))
    DrawFieldActionPanel(300, 200);
  if (IsItemScreen()) DrawItemScreen();
  if (IsEquipScreen()) DrawEquipScreen();
  if (state == PauseStatus || (state == PauseTopMenu && topCursor == EntryStatus)) DrawStatus();
  if (state == PauseTopMenu && topCursor == EntryJewels) DrawJewels();
  DrawSheetCell(Sheet::EnemyHuge, g_language == 0 ? kMoneyLabelCell : kMoneyLabelCellEn, 404, 28);
  DrawNumber(g_money, 8, kDigitCell, 0, 400, 28, 8);
  DrawSheetCell(Sheet::Wide, kHelpWindowCell, 256, 368);
  DrawMiniFontText(descriptionText, 0, 24, 360);
  if (state == PauseKeyItemList || state == PauseKeyItemUse ||
      (state == PauseTopMenu && topCursor == EntryValuables))
    DrawKeyItemScreen();
  if (phoneAccepted == 1) DrawRectangle(-1, -1, 513, 385, PackColor(180, 90, 0), 1);
}
