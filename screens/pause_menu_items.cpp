// The pause menu's consumable screens (choose, choose who, use) and
// equipment screens (choose a member, choose a piece, put it on).
#include <algorithm>

#include "core/assets.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/master_access.h"
#include "core/scene.h"
#include "core/sound_names.h"
#include "core/ui_messages.h"
#include "platform/platform.h"
#include "screens/pause_menu.h"
#include "ui/bitmap_font.h"
#include "ui/popups.h"

namespace {

enum {
  kEmptyListFrames = 90,   // the "no items" text stays this long
  kUsedUpFrames = 90,
  kCountMax = 999,
  kNoItemsText = 21,
  kNoEquipmentText = 31,
  kNameText = 32,          // + character: the full name
  kNotEnoughText = 36,
  kChooseMemberText = 38,
};

// Cells of the 敵巨大 sheet and the 小物 sheet.
enum {
  kListWindowCell = 21,
  kEquipPanelCell = 20,    // 22 in English
  kEquipPanelCellEn = 22,
  kSlotFrameCell = 12,     // 敵大
  kAccessoryLabelCell = 500,  // ザコ敵2, + step 1..3; 503 + step in English
  kAccessoryLabelCellEn = 503,
  kUpMarkerCell = 34,      // 小物: the list's scroll arrows serve as the stat markers
  kDownMarkerCell = 33,
  kDigitCell = 48,
};
constexpr int kFaceCells[kPartySize] = {4, 6, 8, 10};

std::string Description(const MasterRecord& r) { return g_language == 0 ? r.textJp : r.textEn; }

// A character's stat with the level row and the six pieces' bonuses; the
// piece in slot `slot` is replaced by `tryId` when slot is 0..5.
int StatWithEquipment(int character, int stat, int slot, int tryId) {
  const PartyRecord record = GetPartyRecord(character);
  int total = GetLevelStat(character, stat);
  for (int s = 0; s < kEquipSlots; ++s) {
    const int id = s == slot ? tryId : record.equipped[s];
    total += GetEquipRecord(id, nullptr).bonus[stat];
  }
  return total;
}

// Row y of character c in the member column: members are listed in character order.
int MemberRowY(int character) {
  // Counts the party members with a lower character index, so the row skips absent characters. The
  // character's own membership is not checked. Example: with characters 0, 2 and 3 in the party,
  // character 3 is on row 2, so y = 48 * 2 + 76 = 172.
  int row = 0;
  for (int i = 0; i < character && i < kPartySize; ++i) row += g_partyMembership[i] == 1 ? 1 : 0;
  return 48 * row + 76;
}

// The popup is placed relative to the camera, 8 pixels below the member's row, and is added at the
// front of the object list.
void SpawnPopup(double dx, double rowY, int kind, int value) {
  SpawnObject(new C_heelDamage(g_cameraX + dx, g_cameraY + rowY + 8, g_cameraZ, kind, value),
              ListEnd::Front);
}

}  // namespace

// Character indices outside the party range do nothing. Effect 3, like full recovery, counts as
// both a heal and a refresh, and both use the item's single amount. Effects in neither set change
// nothing here and show no popup. A double effect shows its HP and MP popups side by side at x 48
// and 96. A single effect shows one popup centred at 72.
void ApplyItemToMember(int character, int slot) {
  if (character < 0 || character >= kPartySize) return;
  const ItemRecord item = GetItemRecord(slot, nullptr);
  const int kind = item.effect;
  const bool heals = kind == ItemHealHp || kind == 3 || kind == ItemFullRecovery;
  const bool refreshes = kind == ItemHealMp || kind == 3 || kind == ItemFullRecovery;
  // AddPartyStatus keeps HP and MP within 0..the level row's maxima.
  if (heals) AddPartyStatus(character, PartyHp, item.amount);
  if (refreshes) AddPartyStatus(character, PartyMp, item.amount);
  const int rowY = MemberRowY(character);
  if (heals && refreshes) {
    SpawnPopup(48, rowY, PopupHpRecovery, item.amount);
    SpawnPopup(96, rowY, PopupMpRecovery, item.amount);
  } else if (heals) {
    SpawnPopup(72, rowY, PopupHpRecovery, item.amount);
  } else if (refreshes) {
    SpawnPopup(72, rowY, PopupMpRecovery, item.amount);
  }
}

// Resets the list for a fresh visit. The cursor and the first visible row both go to the lowest
// owned item index. While reviveUsable and cureUsable are 0, StepItemList refuses revive and cure
// items. If nothing is owned, the cursor keeps its old value and the description shows the
// no-items text instead.
void C_pauseMenu::EnterItemList() {
  allMembersTargeted = 0;
  itemList.reviveUsable = itemList.cureUsable = 0;
  itemList.cursorShown = 1;
  listArrowBlink = listArrowCounter = listItemSlot = 0;
  emptyListCounter = 0;
  hasItems = CountOwnedItems() >= 1 ? 1 : 0;
  if (hasItems == 1) {
    for (int i = 0; i < kItemCount; ++i) {
      if (g_itemCounts[i] > 0) {
        itemList.cursor = itemList.firstRow = i;
        break;
      }
    }
    descriptionText = Description(GetItemRecord(itemList.cursor, this));
  } else {
    descriptionText = UiText(kNoItemsText);
  }
}

// Runs once per frame. When Up and Down are both pressed, Up wins. A refused revive or cure item
// plays the miss sound and stays in the list. With an empty list, the counter is raised before it
// is compared, so the screen closes by itself on the 90th frame unless Jump closes it sooner.
void C_pauseMenu::StepItemList() {
  bool leave = false;
  if (hasItems == 1) {
    if (ButtonPressed(GameButton::Up) || ButtonPressed(GameButton::Down)) {
      MoveItemCursor(ButtonPressed(GameButton::Up) ? -1 : 1, &itemList.firstRow, itemList.mode,
                     itemList.visibleRows, &itemList.cursor);
      LoadItemDescription(itemList.cursor);
      PlaySe(kSeCursor);
    } else if (ButtonPressed(GameButton::Action)) {
      const ItemRecord item = GetItemRecord(itemList.cursor, this);
      if ((item.effect == ItemRevive && itemList.reviveUsable == 0) ||
          (item.effect == ItemCure && itemList.cureUsable == 0)) {
        PlaySe(kSeGourdMiss);
      } else {
        PlaySe(kSeDecide);
        EnterState(PauseItemTarget);
      }
    } else if (ButtonPressed(GameButton::Jump)) {
      leave = true;
    }
  } else {
    ++emptyListCounter;
    leave = ButtonPressed(GameButton::Jump) || emptyListCounter >= kEmptyListFrames;
  }
  if (leave) {
    PlaySe(kSeCancel);
    // Calling EnterItemList before returning to the top row resets the cursor, so the next visit
    // reopens at the first owned item.
    EnterItemList();
    ReturnToTop();
  }
}

// Does nothing until StepMemberSelect returns true. When everyone is targeted, only characters
// whose membership is 1 receive the item. The recovery sound plays before the stock is checked.
void C_pauseMenu::StepItemTarget() {
  if (!StepMemberSelect(PauseItemBack)) return;
  const int slot = itemList.cursor;
  if (allMembersTargeted == 1) {
    for (int c = 0; c < kPartySize; ++c)
      if (g_partyMembership[c] == 1) ApplyItemToMember(c, slot);
  } else {
    ApplyItemToMember(memberCursor, slot);
  }
  PlaySe(kSeRecover);
  if (slot < 0 || slot >= kItemCount) return;
  // The count is clamped to 0..kCountMax. Example: a count of 1 becomes 0 and opens the used-up
  // state, and a count of 0 stays at 0.
  g_itemCounts[slot] = std::clamp(g_itemCounts[slot] - 1, 0, static_cast<int>(kCountMax));
  if (g_itemCounts[slot] < 1) EnterState(PauseItemUsedUp);
}

// Leaves once the counter, raised before the test, passes kUsedUpFrames - 1. The list is then
// rebuilt and `state` is set directly rather than through EnterState.
void C_pauseMenu::StepItemUsedUp() {
  if (++usedUpCounter > kUsedUpFrames - 1) {
    PlaySe(kSeCancel);
    EnterItemList();
    state = PauseItemList;
  }
}

// Picks the first equipment id that IsEquipListed accepts for the current wearer, filter and mode.
// If no id qualifies, the cursor goes to the last id and firstRow is left as it was. Callers pass
// false when only the list should follow the member cursor, so the description text is kept.
void C_pauseMenu::EnterEquipList(bool loadDescription) {
  hasEquipment = 0;
  for (int id = 0; id < kEquipCount; ++id) {
    if (IsEquipListed(id, equipList.wearer, equipList.includeEmpty,
                      static_cast<unsigned char>(equipList.mode))) {
      equipList.cursor = equipList.firstRow = id;
      hasEquipment = 1;
      break;
    }
  }
  if (hasEquipment == 1) {
    if (loadDescription) descriptionText = Description(GetEquipRecord(equipList.cursor, this));
  } else {
    equipList.cursor = kEquipCount - 1;
    if (loadDescription) descriptionText = UiText(kNoEquipmentText);
  }
}

// On a decision, the chosen member becomes the wearer and the list opens. On every other frame
// that stays in this state, the list is rebuilt for the member under the cursor, so the shown list
// follows the cursor.
void C_pauseMenu::StepEquipMember() {
  if (StepMemberSelect(PauseTopMenu)) {
    PlaySe(kSeDecide);
    equipList.wearer = memberCursor;
    EnterState(PauseEquipList);
    return;
  }
  if (state != PauseEquipMember) return;  // Jump went back to the top row
  equipList.wearer = memberCursor;
  EnterEquipList(false);
}

// Refuses with the miss sound in three cases, checked in this order: the member or slot is out of
// range, the member already wears this piece in that slot, or every owned copy is already worn.
// Only a shortage also shows the not-enough text. On success the new id simply replaces the slot's
// previous piece.
bool C_pauseMenu::TryEquip() {
  const int id = equipList.cursor;
  const int slot = GetEquipRecord(id, this).slot;
  const int member = memberCursor;
  if (member < 0 || member >= kPartySize || slot < 0 || slot >= kEquipSlots) {
    PlaySe(kSeGourdMiss);
    return false;
  }
  if (g_partyRecords[member].equipped[slot] == id) {
    PlaySe(kSeGourdMiss);
    return false;
  }
  int wearers = 0;
  // Counts every party record, members or not, because a copy counts as taken by whoever wears it.
  // Example: with 2 owned copies worn by two records, wearers is 2, which is not below 2, so the
  // piece is refused; with 3 owned it is allowed.
  for (const PartyRecord& r : g_partyRecords) wearers += r.equipped[slot] == id ? 1 : 0;
  if (id < 0 || id >= kEquipCount || wearers >= g_equipCounts[id]) {
    PlaySe(kSeGourdMiss);
    descriptionText = UiText(kNotEnoughText);
    return false;
  }
  g_partyRecords[member].equipped[slot] = id;
  PlaySe(kSeTrumpet2);
  return true;
}

// Moving the cursor uses memberCursor as the wearer. Action tries to equip and stays in the list
// whatever the outcome. Jump still works when the list is empty.
void C_pauseMenu::StepEquipList() {
  if (hasEquipment == 1) {
    if (ButtonPressed(GameButton::Up) || ButtonPressed(GameButton::Down)) {
      MoveEquipCursor(&equipList.cursor, this, ButtonPressed(GameButton::Up) ? -1 : 1,
                      equipList.visibleRows, memberCursor, equipList.includeEmpty, equipList.mode,
                      &equipList.firstRow);
      LoadEquipDescription(equipList.cursor);
      PlaySe(kSeCursor);
      return;
    }
    if (ButtonPressed(GameButton::Action)) {
      TryEquip();
      return;
    }
  }
  if (ButtonPressed(GameButton::Jump)) {
    PlaySe(kSeCancel);
    EnterState(PauseEquipBack);
  }
}

void C_pauseMenu::DrawItemScreen() {
  DrawImageRotatedScaled(268, 200, 1.0, 0, SheetCell(Sheet::EnemyHuge, kListWindowCell), 1, 0);
  DrawItemList(163, 76, itemList);
}

void C_pauseMenu::DrawEquipScreen() {
  const double ox = 156, oy = 200;
  // The member index is clamped so that indexing the face table and the name text stays within the
  // four characters.
  const int m = std::clamp(memberCursor, 0, kPartySize - 1);
  DrawImageRotatedScaled(static_cast<float>(ox), static_cast<float>(oy), 1.0, 0,
                         SheetCell(Sheet::EnemyHuge, g_language == 0 ? kEquipPanelCell : kEquipPanelCellEn),
                         1, 0);
  // The face and the name head the panel as they head the status panel: the
  // face at its top left, the name beside it, below the top row and right of
  // the member column's faces.
  DrawImageRotatedScaled(static_cast<float>(ox - 88), static_cast<float>(oy - 124), 1.0, 0,
                         SheetCell(Sheet::ObjectSmall, kFaceCells[m]), 1, 0);
  DrawMiniFontText(UiText(kNameText + m), 0, ox - 67, oy - 130);
  // Draws one label and slot frame per row for k from 1 up to equipKindMarker, at most 3 rows.
  // Example: a marker of 2 draws rows at y 273 and 300.
  for (int k = 1; k <= 3; ++k) {
    if (equipKindMarker < k) break;
    DrawImageRotatedScaled(64, static_cast<float>(246 + 27 * k), 1.0, 0,
                           SheetCell(Sheet::MobEnemy2, (g_language == 0 ? kAccessoryLabelCell
                                                                        : kAccessoryLabelCellEn) + k),
                           1, 0);
    DrawImageRotatedScaled(181, static_cast<float>(246 + 27 * k), 1.0, 0,
                           SheetCell(Sheet::EnemyLarge, kSlotFrameCell), 1, 0);
  }
  // Stat changes are previewed only while the piece list is active; a slot of -1 draws the current
  // totals alone.
  const int previewSlot = state == PauseEquipList ? GetEquipRecord(equipList.cursor, this).slot : -1;
  for (int stat = 0; stat < 5; ++stat) {
    // The five stat rows sit 18 pixels apart, from y 99 to y 171.
    const double rowY = oy - 101 + 18 * stat;
    const int total = StatWithEquipment(m, stat, -1, 0);
    DrawNumber(total, 4, kDigitCell, 0, ox - 30, rowY, 8);
    if (previewSlot < 0 || previewSlot >= kEquipSlots) continue;
    const int preview = StatWithEquipment(m, stat, previewSlot, equipList.cursor);
    // A stat that the previewed piece would not change gets neither a marker nor a second number.
    // A higher value shows the up marker and a lower value the down marker.
    if (preview == total) continue;
    DrawImageRotatedScaled(static_cast<float>(ox + 14), static_cast<float>(rowY), 1.0, 0,
                           SheetCell(Sheet::ObjectSmall, preview > total ? kUpMarkerCell : kDownMarkerCell),
                           1, 0);
    DrawNumber(preview, 4, kDigitCell, 0, ox + 30, rowY, 8);
  }
  const PartyRecord record = GetPartyRecord(m);
  for (int slot = 0; slot < kEquipSlots; ++slot) {
    const int id = record.equipped[slot];
    // Pieces whose record has unequipEntry set to 1 leave their slot row blank.
    if (GetEquipRecord(id, this).unequipEntry == 1) continue;
    DrawMiniFontText(EquipName(id), 0, ox - 60, oy - 14 + 27 * slot);
  }
  DrawImageRotatedScaled(268 + 100, 200, 1.0, 0, SheetCell(Sheet::EnemyHuge, kListWindowCell), 1, 0);
  // The list is drawn from a copy, so setting the wearer for drawing does not change equipList.
  EquipListView view = equipList;
  view.wearer = m;
  DrawEquipList(263, 76, view);
}
