// The pause menu object: opening and closing, the top row of seven entries,
// the member cursor and the leader swap, and the values it derives again at
// every opening (the empty-slot counts and the key items).
#include "screens/pause_menu.h"

#include <algorithm>

#include "actors/kikuo.h"
#include "core/assets.h"
#include "core/event_flags.h"
#include "core/game_state.h"
#include "core/helpers.h"
#include "core/input.h"
#include "core/master_access.h"
#include "core/numeric.h"
#include "core/scene.h"
#include "core/sound_names.h"
#include "core/ui_messages.h"
#include "ui/popups.h"

namespace {

// Blink counters toggle their flag once the count exceeds 10, which is every 11 frames; the jewel
// counter wraps after 150.
enum { kBlinkFrames = 10, kJewelCycle = 150, kJewelsFromProgress = 50, kCountMax = 999 };

// Help texts (UI messages): entry n's is 24 + n; 86 for the swap with a party of one.
enum { kTopHelpFirst = 24, kSoloSwapHelp = 86, kChooseMemberHelp = 38 };

// Six picture cells and both names for each top entry; the constructor copies them into entries.
struct EntryRow {
  int pictures[6];
  const char* nameJp;
  const char* nameEn;
};
constexpr EntryRow kEntries[kPauseEntryCount] = {
    {{168, 175, 182, 192, 199, 206}, "こうたいせつめい", "ＫＯＵＴＡＩＳＥＴＵＭＥＩ"},
    {{169, 176, 183, 193, 200, 207}, "どうぐせつめい", "ＤＯＵＧＵＳＥＴＵＭＥＩ"},
    {{170, 177, 184, 194, 201, 208}, "そうびせつめい", "ＳＯＵＢＩＳＥＴＵＭＥＩ"},
    {{171, 178, 185, 195, 202, 209}, "じょうほうせつめい", "ＪＯＵＨＯＵＳＥＴＵＭＥＩ"},
    {{172, 179, 186, 196, 203, 210}, "きちょうせつめい", "ＫＩＴＹＯＵＳＥＴＵＭＥＩ"},
    {{173, 180, 187, 197, 204, 211}, "ほうせきせつめい", "ＨＯＵＳＥＫＩＳＥＴＵＭＥＩ"},
    {{174, 181, 188, 198, 205, 212}, "いけんせつめい", "ＩＫＥＮＳＥＴＵＭＥＩ"},
};
// Entry 0's pictures with a party of one: the swap shows the field actions only.
constexpr int kSoloSwapPictures[6] = {162, 163, 164, 165, 166, 167};

// The take-off entries 100..105: always four of the first three; the pot,
// miso and chest-of-drawers slots once the kind marker has reached 1, 2, 3.
constexpr int kTakeOffCount = 4;
// A take-off id and the equipment kind marker it needs before its count is filled.
struct TakeOffRow {
  int id;
  int markerNeeded;
};
// With the marker at 2, ids 100..104 get 4 each and 105 gets 0.
constexpr TakeOffRow kTakeOffRows[] = {{100, 0}, {101, 0}, {102, 0}, {103, 1}, {104, 2}, {105, 3}};

// Key items owned by story progress p and the event flags.
int CountFlags(int first, int last) {
  // Counts flags in the inclusive range whose value is exactly 1.
  int n = 0;
  for (int i = first; i <= last; ++i) n += g_eventFlags[i] == 1 ? 1 : 0;
  return n;
}
using OwnedFn = int (*)(int p);
// One function per key item maps story progress and flags to the count held; most give 0 or 1,
// while entry 8 gives a count clamped to 0..999.
constexpr OwnedFn kKeyItemOwnership[kKeyItemCount] = {
    [](int p) { return p >= 100 ? 1 : 0; },                       // 0 carpet
    [](int p) { return p == 90 ? 1 : 0; },                        // 1 glasses
    [](int p) { return p == 190 ? 1 : 0; },                       // 2 herbs
    [](int p) { return p >= 280 ? 1 : 0; },                       // 3 compass
    [](int) { return CountFlags(kFlagTablet1, kFlagTablet7) > 0 ? 1 : 0; },           // 4 stone-tablet note
    [](int p) { return p == 320 ? 1 : 0; },                       // 5 lamp
    [](int p) { return p == 430 ? 1 : 0; },                       // 6 box of 1000 ryo
    [](int p) { return p == 440 ? 1 : 0; },                       // 7 orange
    [](int) { return std::clamp(CountFlags(kFlagCraneKeyPrize, kFlagMagicStatue7), 0, static_cast<int>(kCountMax)); },  // 8 statues
    [](int p) { return p >= 670 && p <= 729 ? 1 : 2; },           // 9 tape
    [](int) { return g_eventFlags[kFlagPhoneGot] == 1 ? 1 : 0; },            // 10 phone
    [](int) { return g_testPlayMode == 1 ? 1 : 0; },              // 11 test machine
};

// Closing is requested through the next-mode globals rather than by changing g_updateMode
// directly.
void RequestPlayMode() {
  g_nextUpdateMode = ModePlay;
  g_nextUpdateModeFrames = 0;
}

}  // namespace

// Recomputed from g_storyProgress at each Reset, so the counts follow progress made since the last
// opening.
void RecomputeKeyItemOwnership() {
  for (int i = 0; i < kKeyItemCount; ++i) g_keyItemOwned[i] = kKeyItemOwnership[i](g_storyProgress);
}

// Every entry starts choosable and reachable. Blank pictures in fallbackEntry make an out-of-range
// GetEntry draw nothing visible.
C_pauseMenu::C_pauseMenu(C_kikuo* player) {
  x = y = z = 0;
  name = "pauseMenu";
  depthKey = 2000;
  keepDepthKeys = 1;
  updatePriority = 51;
  castsShadow = 0;
  image = g_blankImage;
  // The object is enabled only in the pause-menu update mode.
  modeEnabled[ModePauseMenu] = 1;
  owner.Set(player);
  for (int i = 0; i < kPauseEntryCount; ++i) {
    std::copy(std::begin(kEntries[i].pictures), std::end(kEntries[i].pictures), entries[i].pictures);
    entries[i].mayChoose = 1;
    entries[i].reachable = 1;
    entries[i].nameJp = kEntries[i].nameJp;
    entries[i].nameEn = kEntries[i].nameEn;
  }
  for (int& p : fallbackEntry.pictures) p = g_blankImage;
  Reset();
}

void C_pauseMenu::Reset() {
  state = PauseOpening;
  topCursor = 0;
  topBlinkFlag = topBlinkCounter = 0;
  memberCursor = FirstActiveMember();
  memberBlinkFlag = memberBlinkCounter = 0;
  memberCursorShown = allMembersTargeted = closing = 0;
  itemList = ItemListView{0, 0, 16, 0, 0, 0, 204, 0};
  equipList = EquipListView{0, 0, 16, 0, 0, 207, 0, 1};
  statusMember = 0;
  keyItemList = KeyItemListView{0, 0, 16, 0, 204};
  hasItems = hasEquipment = hasKeyItems = 0;
  usedUpCounter = adviceStep = emptyListCounter = 0;
  indicatorBlinkCounter = indicatorBlinkFlag = 0;
  indicatorCell = 316;
  warpStep = warpFrames = warpPlace = carpetAlpha = carpetX = scrollOffset = 0;
  placeName.clear();
  phoneChapter = -1;
  busy = 0;
  phoneAccepted = 0;
  jewelCounter = 0;
  testCharacter = testPage = 0;
  descriptionText.clear();

  // partyCount counts memberships that are exactly 1. Entry 0's pictures are rewritten in both
  // branches, because entries persist between openings while party size can change.
  partyCount = 0;
  for (int m : g_partyMembership) partyCount += m == 1 ? 1 : 0;
  if (partyCount == 1)
    std::copy(std::begin(kSoloSwapPictures), std::end(kSoloSwapPictures), entries[0].pictures);
  else
    std::copy(std::begin(kEntries[0].pictures), std::end(kEntries[0].pictures), entries[0].pictures);

  // A save may hold any value here; the marker only ever counts 0..3.
  equipKindMarker = std::clamp(g_eventFlags[kFlagEquipKindMarker], 0, 3);
  // This must follow the partyCount count, because the help text for entry 0 depends on it.
  SetTopHelpText();
  // The take-off counts are overwritten at every opening, whatever value they held before.
  for (const TakeOffRow& row : kTakeOffRows)
    g_equipCounts[row.id] = equipKindMarker >= row.markerNeeded ? kTakeOffCount : 0;
  // Below progress 50 the jewels entry is unreachable, and left/right movement skips over it.
  entries[EntryJewels].reachable = g_storyProgress >= kJewelsFromProgress ? 1 : 0;
  RecomputeKeyItemOwnership();
}

PauseMenuEntry C_pauseMenu::GetEntry(int index) const {
  // Out-of-range indices read fallbackEntry, and the result is returned as a copy.
  if (index < 0 || index >= kPauseEntryCount) return fallbackEntry;
  return entries[index];
}

void C_pauseMenu::SetTopHelpText() {
  // Help id is 24 + topCursor, so cursor 3 gives 27; the swap entry with a party of one uses 86
  // instead.
  if (topCursor == EntrySwapLeader && partyCount == 1)
    descriptionText = UiText(kSoloSwapHelp);
  else
    descriptionText = UiText(kTopHelpFirst + topCursor);
}

void C_pauseMenu::MemberCursorToFirst() {
  memberBlinkCounter = 0;
  memberCursor = FirstActiveMember();
}

void C_pauseMenu::ReturnToTop() {
  // The equipment wearer and the status member follow the reset member cursor, so the next
  // sub-screen starts from the same member.
  memberCursor = FirstActiveMember();
  equipList.wearer = memberCursor;
  statusMember = memberCursor;
  itemList.cursorShown = 0;
  memberCursorShown = 0;
  keyItemList.cursorShown = 0;
  SetTopHelpText();
  state = PauseTopMenu;
}

void C_pauseMenu::EnterState(int target) {
  // Most targets are prepared and then stored as state at the end. The back targets return early
  // onto a different state (ItemBack to ItemList, EquipBack to EquipMember, KeyItemBack to
  // KeyItemList), and unknown targets fall to PauseOpening, which makes the next Update reset the
  // menu.
  switch (target) {
    case PauseTopMenu: ReturnToTop(); return;
    case PauseLeaderSwap:
    case PauseStatus:
      MemberCursorToFirst();
      memberCursorShown = 1;
      break;
    case PauseItemList: EnterItemList(); break;
    case PauseItemTarget:
      memberBlinkCounter = 0;
      allMembersTargeted = 0;
      // When the item targets all members, memberCursor is left alone and StepMemberSelect ignores
      // up and down.
      if (GetItemRecord(itemList.cursor, this).target == TargetAllMembers)
        allMembersTargeted = 1;
      else
        memberCursor = FirstActiveMember();
      g_popupDrawOrder = 1000;
      memberCursorShown = 1;
      break;
    case PauseItemBack:
      MemberCursorToFirst();
      memberCursorShown = 0;
      state = PauseItemList;
      return;
    case PauseItemUsedUp:
      usedUpCounter = 0;
      memberCursorShown = 0;
      break;
    case PauseEquipMember:
      MemberCursorToFirst();
      memberCursorShown = 1;
      descriptionText = UiText(kChooseMemberHelp);
      break;
    case PauseEquipList:
      equipList.cursorShown = 1;
      memberBlinkFlag = memberBlinkCounter = 0;
      listArrowBlink = listArrowCounter = 0;
      EnterEquipList(true);
      break;
    case PauseEquipBack:
      equipList.cursorShown = 0;
      descriptionText = UiText(kChooseMemberHelp);
      state = PauseEquipMember;
      return;
    case PauseKeyItemList: EnterKeyItemList(); break;
    case PauseKeyItemUse: warpStep = warpFrames = 0; break;
    case PauseKeyItemBack: state = PauseKeyItemList; return;
    case PauseAdvice:
      adviceStep = 0;
      // While busy is 1, the Pause key in Update does not close the menu.
      busy = 1;
      break;
    default: state = PauseOpening; return;
  }
  state = target;
}

void C_pauseMenu::CloseMenu() {
  PlaySe(kSeCancel);
  // Equipment effects are refreshed before play resumes, so changes made in the menu apply.
  if (C_kikuo* player = owner.Get()) player->RefreshEquipmentEffects();
  RequestPlayMode();
}

void C_pauseMenu::Update() {
  C_kikuo* player = owner.Get();
  // With no owner, or an owner at lifeState 2 or higher, this object marks itself with lifeState 2
  // and does nothing else.
  if (player == nullptr || player->lifeState >= 2) {
    lifeState = 2;
    return;
  }
  // During play only the charge indicator blinks, and only while chargeMeter is positive.
  // Resetting pausedLastFrame makes the next pause start from PauseOpening.
  if (g_updateMode == ModePlay) {
    if (player->chargeMeter > 0 && ++indicatorBlinkCounter > kBlinkFrames) {
      indicatorBlinkCounter = 0;
      indicatorBlinkFlag ^= 1;
    }
    state = PauseOpening;
    pausedLastFrame = 0;
    return;
  }
  if (g_updateMode != ModePauseMenu) {
    state = PauseOpening;
    pausedLastFrame = 0;
    return;
  }
  // The first paused frame forces PauseOpening, so every opening runs Reset whatever state the
  // menu was left in.
  if (pausedLastFrame == 0) state = PauseOpening;
  pausedLastFrame = 1;
  // On a restricted menu the first frame shows the notice, and Pause, Action or Jump returns to
  // play without any Reset.
  if (player->menuRestricted == 1) {
    if (state == PauseOpening) {
      state = PauseNotice;
      return;
    }
    if (ButtonPressed(GameButton::Pause) || ButtonPressed(GameButton::Action) || ButtonPressed(GameButton::Jump)) {
      PlaySe(kSeCancel);
      RequestPlayMode();
    }
    return;
  }
  // The opening frame only resets and shows the top menu; input is read from the next frame.
  if (state == PauseOpening) {
    Reset();
    ReturnToTop();
    return;
  }
  // Once closing is set, no step runs until the mode changes and the opening path runs again.
  if (closing == 1) return;

  switch (state) {
    case PauseTopMenu: StepTopMenu(); break;
    case PauseLeaderSwap:
      // Confirming a member hands the choice to the player object and sets closing, which stops
      // further input.
      if (StepMemberSelect(PauseTopMenu)) {
        player->memberSwitchRequest = memberCursor;
        closing = 1;
      }
      break;
    case PauseItemList: StepItemList(); break;
    case PauseItemTarget: StepItemTarget(); break;
    case PauseItemUsedUp: StepItemUsedUp(); break;
    case PauseEquipMember: StepEquipMember(); break;
    case PauseEquipList: StepEquipList(); break;
    case PauseStatus:
      StepMemberSelect(PauseTopMenu);
      statusMember = memberCursor;
      break;
    case PauseKeyItemList: StepKeyItemList(); break;
    case PauseKeyItemUse: StepKeyItemUse(); break;
    case PauseAdvice: StepAdvice(); break;
    default: break;
  }
  // Pause closes the menu from any state unless it is already closing or busy.
  if (ButtonPressed(GameButton::Pause) && closing == 0 && busy == 0) CloseMenu();
}

void C_pauseMenu::StepTopMenu() {
  if (++topBlinkCounter > kBlinkFrames) {
    topBlinkCounter = 0;
    topBlinkFlag ^= 1;
  }
  const int before = state;
  if (ButtonPressed(GameButton::Left) || ButtonPressed(GameButton::Right)) {
    const int step = ButtonPressed(GameButton::Left) ? -1 : 1;
    // Movement wraps around, and unreachable entries are skipped: from 6, Right gives (6+1+7)%7 =
    // 0, and from 0, Left gives 6. The tries bound stops the loop after seven moves.
    for (int tries = 0; tries < kPauseEntryCount; ++tries) {
      topCursor = (topCursor + step + kPauseEntryCount) % kPauseEntryCount;
      if (GetEntry(topCursor).reachable == 1) break;
    }
    SetTopHelpText();
    PlaySe(kSeCursor);
  } else if (ButtonPressed(GameButton::Action)) {
    // An entry whose mayChoose is not 1 only plays the miss sound.
    if (GetEntry(topCursor).mayChoose != 1) {
      PlaySe(kSeGourdMiss);
    } else {
      switch (topCursor) {
        case EntrySwapLeader:
        case EntryStatus:
          // Swapping the leader and viewing status are both refused with a party of one.
          if (partyCount == 1)
            PlaySe(kSeGourdMiss);
          else
            EnterState(topCursor == EntrySwapLeader ? PauseLeaderSwap : PauseStatus);
          break;
        case EntryItems: EnterState(PauseItemList); break;
        case EntryEquipment: EnterState(PauseEquipMember); break;
        case EntryValuables: EnterState(PauseKeyItemList); break;
        case EntryJewels: PlaySe(kSeGourdMiss); break;
        case EntryAdvice: EnterState(PauseAdvice); break;
        default: break;
      }
      // The decide sound and the blink reset happen only when the chosen entry actually changed
      // state; the jewels entry and the refused cases leave state unchanged.
      if (state != before) {
        topBlinkCounter = topBlinkFlag = 0;
        PlaySe(kSeDecide);
      }
    }
  } else if (ButtonPressed(GameButton::Jump)) {
    CloseMenu();
    closing = 1;
  }
  // The jewel counter advances only while the cursor rests on the jewels entry.
  if (topCursor == EntryJewels && ++jewelCounter > kJewelCycle) jewelCounter = 0;
}

bool C_pauseMenu::StepMemberSelect(int backState) {
  const bool up = ButtonPressed(GameButton::Up);
  if (up || ButtonPressed(GameButton::Down)) {
    // Up and down do nothing with one member, or when the item targets all members; otherwise the
    // cursor cycles over kPartySize slots, skipping non-members.
    if (partyCount > 1 && allMembersTargeted == 0) {
      const int step = up ? -1 : 1;
      for (int tries = 0; tries < kPartySize; ++tries) {
        memberCursor = (memberCursor + step + kPartySize) % kPartySize;
        if (g_partyMembership[memberCursor] == 1) break;
      }
      PlaySe(kSeCursor);
    }
  } else if (ButtonPressed(GameButton::Action)) {
    // Action returns true before the blink update, leaving the caller to act on memberCursor.
    return true;
  } else if (ButtonPressed(GameButton::Jump)) {
    PlaySe(kSeCancel);
    EnterState(backState);
  }
  // The blink advances on every frame the selection runs without a confirm.
  if (++memberBlinkCounter > kBlinkFrames) {
    memberBlinkCounter = 0;
    memberBlinkFlag ^= 1;
  }
  return false;
}

bool C_pauseMenu::IsItemScreen() const {
  // The top menu with its cursor on the items entry also counts as the item screen, not only the
  // item states themselves.
  return state == PauseItemList || state == PauseItemTarget || state == PauseItemUsedUp ||
         (state == PauseTopMenu && topCursor == EntryItems);
}

bool C_pauseMenu::IsEquipScreen() const {
  // Likewise, the top menu with its cursor on the equipment entry counts as the equipment screen.
  return state == PauseEquipMember || state == PauseEquipList ||
         (state == PauseTopMenu && topCursor == EntryEquipment);
}
