// The shop screen's construction, its hand-over with the shopkeeper's event,
// the fades in and out and the top menu.
#include "screens/omise.h"

#include "core/assets.h"
#include "core/event_ids.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/scene.h"
#include "core/shop_state.h"
#include "core/sound_names.h"
#include "core/ui_messages.h"
#include "platform/platform.h"
#include "ui/feedio.h"
#include "ui/list_windows.h"

namespace {

// The fade gets speed 10 and hold 20. Each screen change waits 30 frames after spawning it, and
// the menu cursor blinks every 8 frames.
enum { kFadeFrames = 30, kFadeSpeed = 10, kFadeHold = 20, kBlinkFrames = 8 };
enum { kTopMenuPrompt = 39 };

// Icon (小物) and the label cells (敵小) in Japanese and English of each entry.
struct EntryLook {
  int icon;
  int labelJp;
  int labelEn;
};
// Indexed by menu entry, in the same order as entries; the buying entries share one label pair and
// the selling entries another.
constexpr EntryLook kEntryLooks[kOmiseMenuEntries] = {
    {139, 257, 260},  // buy consumables
    {140, 257, 260},  // buy equipment
    {141, 258, 261},  // sell consumables
    {143, 258, 261},  // sell equipment
    {142, 259, 262},  // leave
};

// The fade object is put at the front of the object list.
void InsertBlackFade() {
  SpawnObject(new C_feedio(kFadeSpeed, kFadeHold, PackColor(0, 0, 0)), ListEnd::Front);
}

}  // namespace

// Enables updates in event mode and lays out the menu for the current shop kind; the layout runs
// again at each opening.
C_omise::C_omise() {
  name = "omise";
  depthKey = 2000;
  keepDepthKeys = 1;
  castsShadow = 0;
  halfX = 16;
  halfY = 16;
  halfZ = 10;
  image = g_blankImage;
  modeEnabled[ModeEvent] = 1;
  frameColour = PackColor(20, 20, 20);
  windowColour = PackColor(120, 120, 120);
  innerColour = PackColor(150, 150, 150);
  for (int i = 0; i < kOmiseMenuEntries; ++i) {
    entries[i].iconCell = kEntryLooks[i].icon;
    entries[i].labelCell = g_language == 0 ? kEntryLooks[i].labelJp : kEntryLooks[i].labelEn;
  }
  ClearHitBoxes();
  state = OmiseEnter;
  LayoutForShopKind();
}

const ShopMenuEntry& C_omise::Entry(int index) const {
  // Out-of-range indexes read fallbackEntry rather than past the array.
  return index >= 0 && index < kOmiseMenuEntries ? entries[index] : fallbackEntry;
}

void C_omise::Update() {
  // Outside event mode the screen is closed; the next opening starts afresh.
  if (g_updateMode != ModeEvent) {
    if (state != OmiseEnter) state = OmiseEnter;
    return;
  }
  // The screen only runs for the shop event. A request becomes open on the first such frame, and
  // any other shop state leaves the screen idle.
  if (g_eventId != kEventShop) return;
  if (g_shopState == ShopRequested)
    g_shopState = ShopOpen;
  else if (g_shopState != ShopOpen)
    return;

  switch (state) {
    case OmiseEnter:
      LayoutForShopKind();
      fadeInStep = 0;
      state = OmiseFadeIn;
      break;
    case OmiseFadeIn: StepFadeIn(); break;
    case OmiseTopMenu: StepTopMenu(); break;
    case OmiseItemList: StepItemList(); break;
    case OmiseEquipList: StepEquipList(); break;
    case OmiseLeaving: StepLeave(); break;
    default: break;
  }

  // Pause leaves from the menu, from both lists and from the quantity window.
  if (ButtonPressed(GameButton::Pause) && state != OmiseEnter && state != OmiseFadeIn &&
      state != OmiseLeaving && state != OmiseDone) {
    // Tested after the step, so it uses the state that step left. StartLeaving records that state
    // in shownState.
    StartLeaving(state);
    PlaySe(kSeCancel);
  }
}

// Resets every sub-step, cursor and both lists, then shows the entries the shop kind allows.
void C_omise::LayoutForShopKind() {
  shownState = 0;
  fadeInStep = fadeInFrames = 0;
  menuStep = cursorBlink = blinkFrames = menuCursor = 0;
  leaveStep = leaveFrames = 0;

  itemFirstRow = itemCursor = 0;
  itemRows = 15;
  itemFlags[0] = itemFlags[1] = itemFlags[2] = 1;
  itemHighlightWidth = 268;
  itemMode = ListModeBuy;
  equipFirstRow = equipCursor = 0;
  equipRows = 15;
  equipWearer = -1;
  equipHighlight = 1;
  equipHighlightWidth = 268;
  equipMode = ListModeBuy;
  equipIncludeEmpty = 0;
  hasItemEntry = hasEquipEntry = 0;

  // Selling is open in every shop; buying follows the shop's kind.
  for (ShopMenuEntry& entry : entries) entry.enabled = 1;
  if (g_shopKind == ShopConsumables) entries[EntryBuyEquipment].enabled = 0;
  if (g_shopKind == ShopEquipment) entries[EntryBuyItems].enabled = 0;

  firstEntryY = 80;
  entrySpacing = 56;
  // Five entries fill 80..304 at 56 apart, and the four entries of a one-kind shop spread over
  // 90..294 at 68 apart.
  if (g_shopKind == ShopConsumables || g_shopKind == ShopEquipment) {
    firstEntryY = 90;
    entrySpacing = 68;
  }
  PlaceMenuEntries();
}

// Enabled entries take consecutive slots: with buy equipment hidden, the other four sit at 90,
// 158, 226 and 294.
void C_omise::PlaceMenuEntries() {
  int shown = 0;
  for (ShopMenuEntry& entry : entries) {
    if (entry.enabled != 1) continue;  // a hidden entry keeps its old place
    entry.y = firstEntryY + shown * entrySpacing;
    ++shown;
  }
}

// Leaves the cursor at 0 if no entry is enabled.
void C_omise::SelectFirstMenuEntry() {
  menuCursor = 0;
  for (int i = 0; i < kOmiseMenuEntries; ++i) {
    if (entries[i].enabled == 1) {
      menuCursor = i;
      return;
    }
  }
}

void C_omise::StepFadeIn() {
  if (fadeInStep == 0) {
    fadeInFrames = 0;
    InsertBlackFade();
    fadeInStep = 1;
  } else if (fadeInStep == 1 && ++fadeInFrames >= kFadeFrames) {
    menuStep = 0;
    SelectFirstMenuEntry();
    state = OmiseTopMenu;
    fadeInStep = 2;
  }
}

void C_omise::StepTopMenu() {
  if (menuStep == 0) {
    descriptionText = UiText(kTopMenuPrompt);
    cursorBlink = 0;
    blinkFrames = 0;
    menuStep = 1;
  } else if (menuStep == 1) {
    if (ButtonPressed(GameButton::Up) || ButtonPressed(GameButton::Down)) {
      const int step = ButtonPressed(GameButton::Up) ? -1 : 1;
      // Makes at most five moves, skipping disabled entries: Down from entry 0 in a consumables
      // shop passes entry 1 and stops at 2.
      for (int i = 0; i < kOmiseMenuEntries; ++i) {
        menuCursor = (menuCursor + step + kOmiseMenuEntries) % kOmiseMenuEntries;
        if (Entry(menuCursor).enabled == 1) break;
      }
      PlaySe(kSeCursor);
    } else if (ButtonPressed(GameButton::Action)) {
      switch (menuCursor) {
        case EntryBuyItems:
        case EntrySellItems:
          itemMode = menuCursor == EntryBuyItems ? ListModeBuy : ListModeSell;
          ResetItemList();
          state = OmiseItemList;
          break;
        case EntryBuyEquipment:
        case EntrySellEquipment:
          ResetEquipList(menuCursor == EntryBuyEquipment ? ListModeBuy : ListModeSell);
          state = OmiseEquipList;
          break;
        case EntryLeave: StartLeaving(OmiseTopMenu); break;
        default: break;
      }
      PlaySe(kSeDecide);
      // menuStep 2 ignores further input until BackToTopMenu sets it back to 0, which also sets
      // the prompt again.
      menuStep = 2;
    } else if (ButtonPressed(GameButton::Jump)) {
      StartLeaving(OmiseTopMenu);
      menuStep = 2;
      PlaySe(kSeCancel);
    }
  }
  if (++blinkFrames >= kBlinkFrames) {
    blinkFrames = 0;
    cursorBlink = 1 - cursorBlink;
  }
}

void C_omise::BackToTopMenu() {
  menuStep = 0;
  state = OmiseTopMenu;
}

void C_omise::StartLeaving(int fromState) {
  shownState = fromState;
  leaveStep = 0;
  state = OmiseLeaving;
}

// After its 30 frames the shop is closed and the screen rests in OmiseDone. Update then returns
// early until event mode ends and resets the state to OmiseEnter.
void C_omise::StepLeave() {
  if (leaveStep == 0) {
    leaveFrames = 0;
    InsertBlackFade();
    leaveStep = 1;
  } else if (leaveStep == 1 && ++leaveFrames >= kFadeFrames) {
    g_shopState = ShopClosed;
    state = OmiseDone;
    leaveStep = 2;
  }
}
