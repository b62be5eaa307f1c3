// The pause menu of the field: one object per field map, made with the field
// player and living as long as it. In play mode it draws the field-action
// indicator in the top right corner; in pause-menu mode it is the full-screen
// menu with its seven entries (swap leader, items, equipment, status,
// valuables, jewels, advice).
//
// The sources are grouped by screen: pause_menu.cpp (the object, opening,
// top row, member cursor, leader swap), pause_menu_draw.cpp (layout and the
// indicator), pause_menu_items.cpp (consumables and equipment),
// pause_menu_valuables.cpp (key items, carpet, compass, tablet note, phone),
// pause_menu_advice.cpp, pause_menu_status.cpp (field-action cards, status,
// jewels) and test_menu.cpp (the developer test menu of key item 11).
#pragma once
#include <string>
#include <vector>

#include "core/obj_ref.h"
#include "ui/list_windows.h"
#include "ui/menu_ui.h"

class C_kikuo;

// The menu's state int: screens count in hundreds.
enum PauseMenuState {
  PauseOpening = 0,
  PauseNotice = 1,        // only the notice picture (cart ride, field action under way)
  PauseTopMenu = 100,
  PauseLeaderSwap = 200,
  PauseItemList = 300,
  PauseItemTarget = 400,
  PauseItemBack = 500,    // EnterState target only: back to the list
  PauseItemUsedUp = 600,
  PauseEquipMember = 700,
  PauseEquipList = 800,
  PauseEquipBack = 900,   // EnterState target only: back to the member choice
  PauseStatus = 1000,
  PauseKeyItemList = 1100,
  PauseKeyItemUse = 1200,
  PauseKeyItemBack = 1300,  // EnterState target only: back to the key-item list
  PauseAdvice = 1500,
};

enum PauseEntry {
  EntrySwapLeader = 0,
  EntryItems = 1,
  EntryEquipment = 2,
  EntryStatus = 3,
  EntryValuables = 4,
  EntryJewels = 5,
  EntryAdvice = 6,
  kPauseEntryCount = 7,
};

struct PauseMenuEntry {
  // Cells of the 敵小 sheet: icon, label Japanese, label English, and the
  // three greyed versions.
  int pictures[6] = {};
  unsigned char mayChoose = 0;
  unsigned char reachable = 0;
  std::string nameJp, nameEn;
};


// One use of consumable slot on character 0..3: HP and/or MP within the
// level row's maxima, and the recovery numbers beside the member's row.
void ApplyItemToMember(int character, int slot);

// The key-item owned values the menu derives at every opening from the story
// progress, the event flags and test-play mode.
void RecomputeKeyItemOwnership();

// Carpet places 0..23: map of the place; any other index gives map 1.
int CarpetPlaceMap(int place);
// Places offered: 0..n with n = event flag 0 clamped to 1..23 (all 24 with
// test play's carpet option).
int CarpetPlaceCount();
bool IsCarpetBlocked();  // progress 660..719 or above 769

// The compass line for an angle in degrees (0 along +x, 90 along +z).
const char* CompassKey(double degrees);
// The phone's chapter index for the current map and progress; -1 none.
int PhoneChapterIndex();

// A line the advice queues: dialogue key and window.
struct AdviceLine {
  const char* key;
  int windowSlot;
  int hideWhenDone;
};
// The advice lines for the current map, progress and the player's position.
std::vector<AdviceLine> ChooseAdvice(double x, double y, double z);

// Whether the status screen shows the EXP still needed (false at level 99).
std::string ExpToNextText(int level, int exp);
// Jewels drawn for the progress: a bit per jewel 0..6.
int VisibleJewels(int progress);

class C_pauseMenu : public C_menuUI {
 public:
  explicit C_pauseMenu(C_kikuo* owner);
  ~C_pauseMenu() override = default;

  void Update() override;
  void Draw() override;

  // ---- Object, opening, top row, member cursor (pause_menu.cpp) ----
  void Reset();
  void EnterState(int target);
  PauseMenuEntry GetEntry(int index) const;
  void SetTopHelpText();
  bool StepMemberSelect(int backState);
  void StepTopMenu();
  bool IsItemScreen() const;
  bool IsEquipScreen() const;
  void MemberCursorToFirst();
  void ReturnToTop();  // what EnterState (100) sets up
  void CloseMenu();    // refresh the owner's equipment effects, request play mode

  // ---- Drawing (pause_menu_draw.cpp) ----
  void DrawIndicator();
  void DrawScreens();
  void DrawTopRow();
  void DrawMemberColumn();

  // ---- Consumables and equipment (pause_menu_items.cpp) ----
  void EnterItemList();
  void StepItemList();
  void StepItemTarget();
  void StepItemUsedUp();
  void EnterEquipList(bool loadDescription);
  void StepEquipMember();
  void StepEquipList();
  // Puts the cursor's piece on the member under the member cursor: false
  // (with the refusal, and text 36 when copies are short) when it cannot.
  bool TryEquip();
  void DrawItemScreen();
  void DrawEquipScreen();

  // ---- Key items and warps (pause_menu_valuables.cpp) ----
  void EnterKeyItemList();
  void StepKeyItemList();
  void StepKeyItemUse();
  void BuildWarpOptions();
  void LayoutWarpMenu();
  void StepCarpetWarp();
  void StepCarpetRefusal();
  void StepCompass();
  void StepPhone();
  bool StartChapterWarp();
  void QueueLine(const char* key);
  void FinishTalk();  // close the windows, not busy, back to the list
  void DrawKeyItemScreen();

  // ---- Advice (pause_menu_advice.cpp) ----
  void StepAdvice();

  // ---- Status, field-action cards, jewels (pause_menu_status.cpp) ----
  void DrawFieldActionPanel(double x, double y);
  void DrawFieldActionCard(int page, double x, double y);
  void DrawStatus();
  void DrawJewels();
  void DrawJewelSparkle(double x, double y);

  // ---- Developer test menu (test_menu.cpp) ----
  void StepTestMenu();

  // ===== Fields =====
  int state = PauseOpening;
  int topCursor = 0;
  int topBlinkFlag = 0, topBlinkCounter = 0;
  PauseMenuEntry entries[kPauseEntryCount];
  PauseMenuEntry fallbackEntry;
  int memberCursor = 0;
  int memberBlinkFlag = 0, memberBlinkCounter = 0;
  int partyCount = 0;
  unsigned char memberCursorShown = 0;
  unsigned char allMembersTargeted = 0;
  unsigned char closing = 0;
  // 1 when the last frame ended in the pause mode, noted by the draw (which
  // follows every update pass) and by the update. The field player updates
  // before the menu and switches to the pause mode itself, so the menu can find
  // the pause mode on the frame right after a closing without having run in
  // play mode in between; that frame is an opening all the same.
  unsigned char pausedLastFrame = 0;
  ObjRef<C_kikuo> owner;

  ItemListView itemList;
  EquipListView equipList;
  int statusMember = 0;
  KeyItemListView keyItemList;
  unsigned char hasItems = 0, hasEquipment = 0, hasKeyItems = 0;
  int usedUpCounter = 0;
  int adviceStep = 0;
  int indicatorBlinkCounter = 0, indicatorBlinkFlag = 0;
  int emptyListCounter = 0;
  int indicatorCell = 316;

  // Key-item use: the step, its frame counter, the carpet's flight.
  int warpStep = 0, warpFrames = 0, warpPlace = 0;
  int carpetAlpha = 0, carpetX = 0, scrollOffset = 0;
  std::string placeName;
  int phoneChapter = -1;
  unsigned char busy = 0;           // 1: Pause does not close the menu
  int equipKindMarker = 0;          // event flag 74, clamped to 0..3
  int jewelCounter = 0;             // 0..150 while the cursor rests on the jewels
  unsigned char phoneAccepted = 0;  // 1: the screen is the phone's colour box
  // The developer test menu: chosen character and chest page.
  int testCharacter = 0, testPage = 0;
};
