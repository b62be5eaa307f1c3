// The pause menu's valuables: the key-item list and the five key items that
// can be used (the carpet's flight to an unlocked place, the compass line,
// the stone-tablet note, the phone's paid return to the chapter start, and
// the test machine).
#include <algorithm>
#include <cmath>

#include "actors/kikuo.h"
#include "core/assets.h"
#include "core/chapters.h"
#include "core/event_flags.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/map_ids.h"
#include "core/master_access.h"
#include "core/sheet_draw.h"
#include "core/sound_names.h"
#include "core/story_progress.h"
#include "core/ui_messages.h"
#include "field/gimmick_state.h"
#include "platform/platform.h"
#include "screens/pause_menu.h"
#include "ui/bitmap_font.h"
#include "ui/map_change.h"
#include "ui/serihu.h"

namespace {

// Positions in the key-item list that have a use. Any other key item only plays the miss sound.
enum KeyItem { KeyCarpet = 0, KeyCompass = 3, KeyTabletNote = 4, KeyPhone = 10, KeyTestMachine = 11 };
enum {
  kNoValuablesText = 37,
  kYesText = 80,
  kNoText = 81,
  kOkText = 82,
  kChooseDestinationText = 83,
  kPlaceNameText = 56,     // + place
  kCarpetPlaces = 24,
  // warpStep takes this value when a use sequence has finished.
  kStepDone = 9999,
  kMoneyMax = 99999999,
};

// Map for each carpet destination, indexed like the place names at kPlaceNameText + place.
constexpr int kCarpetMaps[kCarpetPlaces] = {1,   17,  25,  30,  43,  59,  67,  70,
                                            97,  111, 128, 142, 159, 182, 200, 202,
                                            235, 242, 270, 283, 291, 295, 333, 391};

// Goal cells of the compass: (column, depth) by map.
struct CompassGoal {
  // Goal given in cells. StepCompass takes each cell's centre as cx * 32 - 16 and cz * 24 - 12.
  int map, cx, cz;
};
constexpr CompassGoal kCompassGoals[] = {{72, 37, 17}, {74, 24, 44}, {75, 21, 19}, {77, 47, 40},
                                         {78, 4, 10},  {79, 21, 28}, {80, 56, 19}};

// Keys by octant from 0 degrees (+x) counting toward +z.
constexpr const char* kCompassKeys[8] = {"OUK000004", "OUK000003", "OUK000002", "OUK000001",
                                         "OUK000008", "OUK000007", "OUK000006", "OUK000005"};

// The phone's chapter starts: story floor (0 none), extra changes, map, tile.
struct ChapterStart {
  // A nonzero floor is passed to StoryFloor, and extra, when present, runs before the map change
  // to the given map and tile.
  int floor;
  void (*extra)();
  int map, x, y, z;
};
void SetFlags(int first, int last) {
  for (int i = first; i <= last; ++i) g_eventFlags[i] = 1;
}
// Does nothing unless character 2 is absent. It gives one copy each of the weapon and the clothes,
// raises their kind markers, and puts both on.
void JoinCharacter2() {
  enum { kCharacter = 2, kWeapon = 32, kClothes = 38 };
  if (g_partyMembership[kCharacter] != 0) return;
  g_partyMembership[kCharacter] = 1;
  FullRecover(kCharacter);
  for (int id : {kWeapon, kClothes}) {
    g_equipCounts[id] = 1;
    RaiseEquipKindMarker(id, nullptr);
  }
  g_partyRecords[kCharacter].equipped[SlotWeapon] = kWeapon;
  g_partyRecords[kCharacter].equipped[SlotArmor] = kClothes;
}
// Indexed by the chapter that PhoneChapterIndex returns.
constexpr ChapterStart kChapterStarts[] = {
    {0, nullptr, 16, 77, 9, 6},
    {110, nullptr, 25, 11, 1, 13},
    {0, nullptr, 29, 125, 26, 1},
    {170, nullptr, 43, 8, 2, 6},
    {0, [] { SetFlags(1, 4); }, 59, 8, 7, 6},
    {250, nullptr, 67, 8, 2, 6},
    // The push blocks of the chapter's rooms take their start layout again.
    {280, [] { g_pushBlockReset = 1; }, 81, 20, 8, 10},
    {310, JoinCharacter2, 97, 12, 8, 9},
    {0, [] { SetFlags(12, 13); }, 111, 9, 6, 7},
    {360, nullptr, 128, 8, 13, 14},
    {0, nullptr, 142, 9, 15, 6},
    {0, nullptr, 158, 12, 77, 5},
    {0, [] { SetFlags(18, 18); }, 182, 9, 12, 4},
    {0, [] { SetFlags(19, 21); }, 200, 8, 15, 7},
    {560, nullptr, 206, 23, 8, 13},
    {0, [] { SetFlags(24, 27); }, 235, 8, 4, 5},
    {610, nullptr, 243, 16, 1, 8},
    {0, nullptr, 270, 8, 16, 10},
    {0, nullptr, 282, 8, 2, 26},
    {710, [] { std::fill(std::begin(g_partyMembership), std::end(g_partyMembership), 1); }, 290, 10, 15, 6},
    {0, nullptr, 333, 8, 1, 8},
    {0, [] { SetFlags(38, 47); }, 391, 9, 16, 5},
};
static_assert(std::size(kChapterStarts) == kChapterCount);  // one start for each chapter

// The phone's chapter where the map alone does not tell: (map, progress from, chapter).
struct PhoneOverride {
  // The entries are scanned in order, and the last one that matches sets the chapter; -1 means the
  // phone offers no return.
  int map, progressFrom, chapter;
};
// Example: on map 5, from progress 120 onward the chapter is 2; map 242 always gives -1.
constexpr PhoneOverride kPhoneOverrides[] = {
    {5, 120, 2},  {7, 240, 5},   {81, 0, 6},   {4, 330, 8},  {112, 0, 9},
    {8, 380, 11}, {160, 470, 13}, {205, 0, 14}, {242, 0, -1}, {334, 0, 21},
};

// A clue is listed once its event flag is 1.
struct TabletClue {
  int flag;
  const char* jp;
  const char* en;
};
constexpr TabletClue kTabletClues[] = {
    {5, "アカはいちばん右である", "Ｒｅｄ　ｉｓ　ｔｈｅ　ｒｉｇｈｔｍｏｓｔ"},
    {6, "ミドリとオレンジのあいだには「すいしょう」が５つある",
     "Ｂｅｔｗｅｅｎ　ｔｈｅ　ｇｒｅｅｎ　ａｎｄ　ｏｒａｎｇｅ　ｔｈｅｒｅ　ａｒｅ　ｆｉｖｅ　ｃｒｙｓｔａｌｓ．"},
    {7, "ピンクはキイロとミズイロのあいだにある", "Ｐｉｎｋ　ｂｅｔｗｅｅｎ　ｙｅｌｌｏｗ　ａｎｄ　ｌｉｇｈｔ　ｂｌｕｅ"},
    {8, "ミズイロのとなりはミドリである", "Ｎｅｘｔ　ｔｏ　ｌｉｇｈｔ　ｂｌｕｅ　ｉｓ　ｇｒｅｅｎ"},
    {9, "キイロはミドリとシロのあいだにある", "Ｙｅｌｌｏｗ　ｂｅｔｗｅｅｎ　ｇｒｅｅｎ　ａｎｄ　ｗｈｉｔｅ"},
    {10, "オレンジのとなりはアカである", "Ｏｒａｎｇｅ　ｉｓ　ｎｅｘｔ　ｔｏ　ｒｅｄ"},
    {11, "シロとミズイロのあいだにムラサキはない",
     "Ｔｈｅｒｅ　ｉｓ　ｎｏ　ｐｕｒｐｌｅ　ｂｅｔｗｅｅｎ　ｗｈｉｔｅ　ａｎｄ　ｌｉｇｈｔ　ｂｌｕｅ"},
};
constexpr TabletClue kNoClue = {-1, "なにもかかれていない", "ＮＵＬＬ"};

std::string MakeWarpMessage(const std::string& place) { return place + "にとびます。"; }

// The carpet is refused at progress 220 and in IsCarpetBlocked's ranges.
bool CarpetRefused() { return g_storyProgress == 220 || IsCarpetBlocked(); }

}  // namespace

// Out-of-range places fall back to map 1, the same map as place 0.
int CarpetPlaceMap(int place) { return place >= 0 && place < kCarpetPlaces ? kCarpetMaps[place] : 1; }

// The flag is clamped to 1..23 before adding one, so between 2 and 24 places are offered. Example:
// a flag of 0 gives 2 places, and a flag of 5 gives 6.
int CarpetPlaceCount() { return std::clamp(g_eventFlags[kFlagSavePointsReached], 1, kCarpetPlaces - 1) + 1; }

bool IsCarpetBlocked() {
  return (g_storyProgress >= 660 && g_storyProgress <= 719) || g_storyProgress > 769;
}

// Splits the circle into eight 45-degree octants, with octant 0 spanning 337.5 to 22.5. Example:
// 100 degrees gives (100 - 22.5) / 45 = 1.72, which becomes 1 and then index 2. Values outside
// 0..360, and NaN, fall to the fallback key.
const char* CompassKey(double degrees) {
  if (!(degrees >= 0 && degrees < 360)) return "DUMMY";
  if (degrees < 22.5 || degrees >= 337.5) return kCompassKeys[0];
  return kCompassKeys[static_cast<int>((degrees - 22.5) / 45) + 1];
}

// Starts from the map's chapter, or 0 on the snow-road start map, before the override table is
// applied.
int PhoneChapterIndex() {
  int chapter = g_currentMap == kMapSnowRoadStart ? 0 : ChapterOfMap(g_currentMap);
  for (const PhoneOverride& o : kPhoneOverrides)
    if (g_currentMap == o.map && g_storyProgress >= o.progressFrom) chapter = o.chapter;
  return chapter;
}

void C_pauseMenu::EnterKeyItemList() {
  keyItemList.cursorShown = 1;
  listArrowBlink = listArrowCounter = listKeyItemIndex = 0;
  hasKeyItems = CountOwnedKeyItems() >= 1 ? 1 : 0;
  if (hasKeyItems == 1) {
    for (int i = 0; i < kKeyItemCount; ++i) {
      if (g_keyItemOwned[i] > 0) {
        keyItemList.cursor = keyItemList.firstRow = i;
        break;
      }
    }
    LoadKeyItemDescription(keyItemList.cursor);
  } else {
    descriptionText = UiText(kNoValuablesText);
  }
}

void C_pauseMenu::BuildWarpOptions() {
  for (int place = 0; place < CarpetPlaceCount(); ++place) SetOption(place, UiText(kPlaceNameText + place));
}

// Counts the non-empty options. Up to 8 options use layout (1, count), 9 to 16 use (2, 8), and
// more use (3, 8). Example: 12 options give (2, 8).
void C_pauseMenu::LayoutWarpMenu() {
  int count = 0;
  for (const std::string& o : options) count += o.empty() ? 0 : 1;
  if (count <= 8)
    LayoutMenu(1, count);
  else
    LayoutMenu(count <= 16 ? 2 : 3, 8);
}

// For the carpet, a refusal sets busy and lets the use state run the refusal talk; otherwise the
// destination menu is built. The tablet lists the clues whose flags are set, in table order, in an
// inactive menu. Jump leaves even when nothing is owned.
void C_pauseMenu::StepKeyItemList() {
  if (hasKeyItems == 1) {
    if (ButtonPressed(GameButton::Up) || ButtonPressed(GameButton::Down)) {
      MoveKeyItemCursor(ButtonPressed(GameButton::Up) ? -1 : 1, &keyItemList.cursor, &keyItemList.firstRow);
      LoadKeyItemDescription(keyItemList.cursor);
      PlaySe(kSeCursor);
      return;
    }
    if (ButtonPressed(GameButton::Action)) {
      switch (keyItemList.cursor) {
        case KeyCarpet:
          if (CarpetRefused()) {
            busy = 1;
          } else {
            ResetMenu();
            BuildWarpOptions();
            SetHeader(0, UiText(kChooseDestinationText));
            LayoutWarpMenu();
          }
          PlaySe(kSeDecide);
          EnterState(PauseKeyItemUse);
          break;
        case KeyCompass:
        case KeyPhone:
          busy = 1;
          EnterState(PauseKeyItemUse);
          break;
        case KeyTabletNote: {
          ResetMenu();
          int n = 0;
          for (const TabletClue& clue : kTabletClues)
            if (g_eventFlags[clue.flag] == 1) SetOption(n++, g_language == 0 ? clue.jp : clue.en);
          if (n == 0) SetOption(0, g_language == 0 ? kNoClue.jp : kNoClue.en);
          active = 0;
          LayoutMenu(1, 7);
          PlaySe(kSeDecide);
          EnterState(PauseKeyItemUse);
          break;
        }
        case KeyTestMachine:
          PlaySe(kSeDecide);
          EnterState(PauseKeyItemUse);
          break;
        default: PlaySe(kSeGourdMiss); break;
      }
      return;
    }
  }
  if (ButtonPressed(GameButton::Jump)) {
    PlaySe(kSeCancel);
    EnterKeyItemList();
    ReturnToTop();
  }
}

void C_pauseMenu::StepKeyItemUse() {
  switch (keyItemList.cursor) {
    case KeyCarpet:
      if (CarpetRefused())
        StepCarpetRefusal();
      else
        StepCarpetWarp();
      break;
    case KeyCompass: StepCompass(); break;
    case KeyTabletNote: {
      const int result = HandleMenuInput();
      // Setting warpStep to 99999 keeps the closed note from being handled again.
      if (warpStep == 0 && (result == MenuDecided || result == MenuCancelled)) {
        warpStep = 99999;
        state = PauseKeyItemList;
      }
      break;
    }
    case KeyPhone: StepPhone(); break;
    case KeyTestMachine: StepTestMenu(); break;
    default: state = PauseKeyItemList; break;
  }
}

void C_pauseMenu::QueueLine(const char* key) { PushTalk(WindowSlotUpper, key, 0); }

// Ends any talk-based use: it closes the windows, marks the step done, clears busy and goes back
// to the key-item list.
void C_pauseMenu::FinishTalk() {
  CloseTalkWindows();
  warpStep = kStepDone;
  busy = 0;
  state = PauseKeyItemList;
}

// Picks the lines by story progress. Given CarpetRefused, the last branch covers progress from 810
// onward. talkCount is reset before queueing, and the talk cursor after it. Step 100 then waits
// until the queue has run.
void C_pauseMenu::StepCarpetRefusal() {
  if (warpStep == 0) {
    talkCount = 0;
    const int p = g_storyProgress;
    if (p == 220) {
      QueueLine("MEV020734");
      QueueLine("MEV020735");
    } else if (p >= 660 && p <= 719) {
      QueueLine("MEV070323");
    } else if (p >= 770 && p <= 809) {
      QueueLine("HIT080200");
    } else {
      QueueLine("HIT080201");
    }
    talkState = talkCursor = 0;
    warpStep = 100;
  }
  if (warpStep == 100 && RunTalkQueue()) FinishTalk();
}

// Step 0 chooses a place, step 10 builds the yes/no confirmation, and step 20 waits for it; only
// option 0 (yes) starts the flight. Step 30 raises the sky's alpha by 10 per frame, so it reaches
// 255 on the 26th frame. Step 40 holds for 100 frames. Step 50 asks for the map change.
void C_pauseMenu::StepCarpetWarp() {
  if (warpStep == 0) {
    const int result = HandleMenuInput();
    if (result == MenuDecided) {
      warpPlace = chosenIndex;
      placeName = GetOption(chosenIndex);
      warpStep = 10;
    } else if (result == MenuCancelled) {
      state = PauseKeyItemList;
      return;
    }
  }
  if (warpStep == 10) {
    ResetMenu();
    SetOption(0, UiText(kYesText));
    SetOption(1, UiText(kNoText));
    SetHeader(0, g_language == 0 ? MakeWarpMessage(placeName)
                                 : "Ｆｌｙｉｎｇ　Ｔｏ　" + placeName + "。");
    SetHeader(1, UiText(kOkText));
    LayoutMenu(1, 0);
    warpStep = 20;
    return;
  }
  if (warpStep == 20) {
    const int result = HandleMenuInput();
    if (result == MenuDecided && chosenIndex == 0) {
      carpetAlpha = 0;
      carpetX = -160;
      scrollOffset = 0;
      busy = 1;
      StopBgm();
      PlaySe(kSeCarpet);
      warpStep = 30;
    } else if (result != MenuNothing) {
      state = PauseKeyItemList;
    }
    return;
  }
  if (warpStep == 30 && (carpetAlpha += 10) > 254) {
    carpetAlpha = 255;
    warpFrames = 0;
    warpStep = 40;
  }
  // The sky scrolls 16 pixels per frame and wraps after passing 511, matching the two sky copies
  // drawn 512 apart.
  if (warpStep >= 30 && (scrollOffset += 16) > 511) scrollOffset = 0;
  if (warpStep == 40 && ++warpFrames > 99) warpStep = 50;
  if (warpStep >= 40 && carpetX < 1024) carpetX += 12;
  if (warpStep == 50) {
    const int map = CarpetPlaceMap(warpPlace);
    const MapInfoRecord info = GetMapInfo(map);
    if (MapInTable(map))
      RequestMapChange(info.savePointX, map, info.bgm, 10, 5, kFacingDown, info.savePointY, info.savePointZ - 2);
    warpStep = kStepDone;
  }
}

// Without a player the use ends at once. The fallback key is queued when the current map has no
// goal. Otherwise the angle from the player to the goal is wrapped into 0..360 degrees. Example: a
// goal straight along +z gives 90 degrees, which is key index 2.
void C_pauseMenu::StepCompass() {
  const C_kikuo* player = owner.Get();
  if (player == nullptr) {
    busy = 0;
    state = PauseKeyItemList;
    return;
  }
  if (warpStep == 0) {
    const char* key = "OUK000009";
    for (const CompassGoal& goal : kCompassGoals) {
      if (goal.map != g_currentMap) continue;
      const double dz = goal.cz * 24 - 12 - player->z;
      const double dx = goal.cx * 32 - 16 - player->x;
      double a = std::atan2(dz, dx);
      if (a < 0) a += 6.283184;
      heading = a * 180 / 3.1415926;
      key = CompassKey(heading);
    }
    talkCount = 0;
    QueueLine(key);
    talkState = talkCursor = 0;
    warpStep = 10;
    return;
  }
  if (warpStep == 10 && RunTalkQueue()) FinishTalk();
}

// Chapters out of range return false. Otherwise StoryFloor runs before extra, and both run before
// the map change is requested.
bool C_pauseMenu::StartChapterWarp() {
  if (phoneChapter < 0 || phoneChapter >= kChapterCount) return false;
  const ChapterStart& c = kChapterStarts[phoneChapter];
  if (c.floor > 0) StoryFloor(c.floor);
  if (c.extra != nullptr) c.extra();
  RequestMapChange(c.x, c.map, GetMapInfo(c.map).bgm, 60, 5, kFacingDown, c.y, c.z);
  return true;
}

// Steps 1000 and 1100 each wait for a yes with choice 1; anything else ends the call. The second
// yes sets phoneAccepted. Step 1200 closes the windows, and step 1300 warps. A chapter that is
// already reached, or chapter 0 with StoryReached true, gets the refusal line instead.
void C_pauseMenu::StepPhone() {
  const int p = g_storyProgress;
  switch (warpStep) {
    case 0: {
      phoneChapter = PhoneChapterIndex();
      talkCount = 0;
      QueueLine("TANUDEN01");
      bool offered = false;
      if (p >= 810) {
        QueueLine("TANUDEN07");
        QueueLine("TANUDEN08");
      } else if (p >= 770) {
        QueueLine("TANUDEN09");
      } else if (phoneChapter == -1) {
        QueueLine("TANUDEN03");
      } else if (phoneChapter != 0 && StoryReached(phoneChapter)) {
        QueueLine("TANUDEN02");
      } else {
        QueueLine("TANUDEN04");
        offered = true;
      }
      talkState = talkCursor = 0;
      warpStep = offered ? 1000 : 100;
      break;
    }
    case 100:
      if (RunTalkQueue()) FinishTalk();
      break;
    case 1000:
    case 1100:
      if (!RunTalkQueue()) break;
      if (g_debugMode == 1 && warpStep == 1000) ClearDebugText();
      if (GetTalkChoice(WindowSlotUpper) != 1) {
        FinishTalk();
        break;
      }
      talkCount = 0;
      QueueLine(warpStep == 1000 ? "TANUDEN05" : "TANUDEN06");
      talkState = talkCursor = 0;
      if (warpStep == 1100) phoneAccepted = 1;
      warpStep += 100;
      break;
    case 1200:
      if (RunTalkQueue()) {
        CloseTalkWindows();
        warpStep = 1300;
      }
      break;
    case 1300:
      if (StartChapterWarp()) {
        // A tenth of the money, worked in 64 bits.
        g_money = static_cast<int>(std::clamp<long long>(static_cast<long long>(g_money) * 9 / 10, 0, kMoneyMax));
        if (g_slotClearRate < 100) g_assistUsed = 1;
        StopBgm();
      } else {
        CloseTalkWindows();
        busy = 0;
        state = PauseKeyItemList;
      }
      warpStep = kStepDone;
      break;
    default: break;
  }
}

void C_pauseMenu::DrawKeyItemScreen() {
  DrawSheetCell(Sheet::EnemyHuge, 21, 268, 200);
  DrawKeyItemList(keyItemList, 163, 76);
  if (state != PauseKeyItemUse) return;
  const int item = keyItemList.cursor;
  // Below step 30 only the confirmation menu is drawn. After that the sky fades in with blending
  // until its alpha reaches 255.
  if (item == KeyCarpet && !CarpetRefused()) {
    if (warpStep < 30) {
      DrawMenu();
      return;
    }
    const int sky = SheetCell(Sheet::ExtraLarge, 27);
    if (carpetAlpha < 255) SetBlendState(1, carpetAlpha);
    DrawImageRotatedScaled(static_cast<float>(256 - scrollOffset), 192, 1.0, 0, sky, 1, 0);
    DrawImageRotatedScaled(static_cast<float>(768 - scrollOffset), 192, 1.0, 0, sky, 1, 0);
    if (carpetAlpha < 255) SetBlendState(0, 0);
    const double x = carpetX;
    DrawSheetCell(Sheet::MobEnemy2, 481, x, 256);
    const int* m = g_partyMembership;
    // The sprites depend on party membership: one set for all four characters, one for the first
    // three, one for only the first two, and a single sprite otherwise.
    if (m[0] == 1 && m[1] == 1 && m[2] == 1 && m[3] == 1) {
      DrawSheetCell(Sheet::MobEnemy2, 480, x, 256);
      DrawSheetCell(Sheet::MobEnemy2, 477, x - 78, 256);
      DrawSheetCell(Sheet::MobEnemy2, 478, x - 127, 257);
      DrawSheetCell(Sheet::MobEnemy2, 479, x - 190, 257);
    } else if (m[0] == 1 && m[1] == 1 && m[2] == 1) {
      DrawSheetCell(Sheet::Mazin, 292, x - 30, 208);
      DrawSheetCell(Sheet::Onna, 257, x + 35, 231);
      DrawSheetCell(Sheet::Vizov, 287, x, 246);
    } else if (m[0] == 1 && m[1] == 1 && m[2] != 1 && m[3] != 1) {
      DrawSheetCell(Sheet::Vizov, 258, x + 24, 228);
      DrawSheetCell(Sheet::Onna, 400, x - 24, 231);
    } else {
      DrawSheetCell(Sheet::Vizov, 292, x, 228);
    }
  } else if (item == KeyTabletNote || (item == KeyTestMachine && warpStep != 0)) {
    DrawMenu();
  }
}
