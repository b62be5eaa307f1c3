// The options of the title (state 6000): volumes, language, noodles and the
// key and pad assignment. Every change applies at once; leaving writes the
// options file.
#include <algorithm>
#include <iterator>

#include "core/assets.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/numeric.h"
#include "core/sound_names.h"
#include "platform/platform.h"
#include "screens/key_names.h"
#include "screens/title.h"
#include "ui/bitmap_font.h"

// The eleven volume levels, indexed by slider step 0 to 10; each entry is 255 × step / 10 with
// halves rounded up, so step 5 gives 127.5 → 128 and step 7 gives 178.5 → 179.
const int kVolumeSteps[11] = {0, 26, 51, 77, 102, 128, 153, 179, 204, 230, 255};

namespace {

// Sub-states of the options screen, held in subState; StepOptions runs one handler per frame
// according to it, and DrawOptions draws the key screen only for OptionsKeys.
enum OptionsSubState {
  OptionsTop = 6100,
  OptionsMusic = 6200,
  OptionsEffects = 6300,
  OptionsLanguage = 6400,
  OptionsDevice = 6500,
  OptionsKeys = 6600,
  OptionsNoodles = 6700,
};

// Values of step while subState is OptionsKeys; EnterOptions sets step to 0, which is neither, so
// StepKeyConfig does nothing until StepDeviceChoice sets KeyMenu.
enum KeyConfigStep { KeyMenu = 6610, KeyAssigning = 6620 };

// The assignment screen's order, which is also the order of its rows.
constexpr int kAssignOrder[8] = {GameButton::Up,     GameButton::Right, GameButton::Down,
                                 GameButton::Left,   GameButton::Action, GameButton::Jump,
                                 GameButton::Pause,  GameButton::Select};

// One row of the assignment screen, at the same index as kAssignOrder; the name numbers run 33 to
// 40, which is why StepKeyConfig can prompt for row i with MenuText(33 + i).
struct ButtonRowTexts {
  int name, usage1, usage2;  // title text numbers; -1 a full-width space
};
constexpr ButtonRowTexts kButtonRows[8] = {
    {33, 44, 45}, {34, 49, -1}, {35, 46, 47}, {36, 48, -1},
    {37, 50, 51}, {38, 52, 53}, {39, 54, 55}, {40, 56, 57},
};

// Maps a stored volume back to its slider step; 128 gives step 5, and a volume not in the table,
// such as 100, falls back to step 10.
int StepOfVolume(int volume) {
  const int* found = std::find(std::begin(kVolumeSteps), std::end(kVolumeSteps), volume);
  return found == std::end(kVolumeSteps) ? 10 : static_cast<int>(found - kVolumeSteps);
}

// Only the 16 pad counters can drive a game button.
bool IsAssignablePadBit(int bit) { return bit >= 0 && bit < kPadHoldCount; }

}  // namespace

// Resets every cursor and row flag to the top row, so it must run before the first StepOptions or
// DrawOptions; the language and noodles cursors are set only from values 0 or 1 and otherwise keep
// what they held.
void C_title::EnterOptions() {
  optionCursor = 0;
  subState = OptionsTop;
  optionCursorActive = 1;
  musicStep = StepOfVolume(g_bgmVolume);
  musicRowActive = 0;
  effectStep = StepOfVolume(g_seVolume);
  effectRowActive = 0;
  if (g_language == 0 || g_language == 1) languageCursor = g_language;
  languageRowActive = 0;
  device = 0;
  deviceCursor = 0;
  step = 0;
  keyMenuCursor = 0;
  assignIndex = 0;
  keyMenuCursorActive = 1;
  lastKeyName.clear();
  // Starts at 1, so a key still held from opening the screen is not taken as an assignment.
  waitForRelease = 1;
  if (g_noodlesOption == 0 || g_noodlesOption == 1) noodlesCursor = g_noodlesOption;
  noodlesRowActive = 0;
  // Called last so the help lines match optionCursor 0.
  UpdateOptionHelp();
}

// Fills the message box for the top-row cursor; each kHelp pair is the row's label text, the same
// number DrawOptions draws for that row, and a help line. The messages are cleared first, so a
// cursor outside 0 to 5 leaves the box empty.
void C_title::UpdateOptionHelp() {
  constexpr int kHelp[6][2] = {{17, 63}, {20, 64}, {21, 65}, {24, 66}, {26, 67}, {15, 68}};
  ClearMessages();
  if (optionCursor < 0 || optionCursor > 5) return;
  messages[0] = MenuText(kHelp[optionCursor][0]);
  messages[1] = MenuText(kHelp[optionCursor][1]);
}

// The three key-menu rows show help texts 60, 61 and 62; any other cursor leaves the box empty.
void C_title::UpdateKeyConfigHelp() {
  ClearMessages();
  if (keyMenuCursor >= 0 && keyMenuCursor <= 2) messages[0] = MenuText(60 + keyMenuCursor);
}

void C_title::StepOptions() {
  switch (subState) {
    case OptionsTop: StepOptionsTop(); break;
    case OptionsMusic: StepMusicVolume(); break;
    case OptionsEffects: StepEffectVolume(); break;
    case OptionsLanguage: StepLanguage(); break;
    case OptionsDevice: StepDeviceChoice(); break;
    case OptionsKeys: StepKeyConfig(); break;
    case OptionsNoodles: StepNoodles(); break;
    default: break;
  }
}

// Writes the options file and returns to the title's top menu with its cursor on the first row;
// this is reached by Action on row 5 or by Jump on any row.
void C_title::StepOptionsTop() {
  const auto leave = [this] {
    WriteOptions();
    topCursor = 0;
    state = TitleTopMenu;
  };
  if (ButtonPressed(GameButton::Up) || ButtonPressed(GameButton::Down)) {
    // If Up and Down are both pressed, Up wins and the cursor moves by -1.
    optionCursor = WrapIndex(optionCursor + (ButtonPressed(GameButton::Up) ? -1 : 1), 6);
    UpdateOptionHelp();
    PlaySe(kSeCursor);
  } else if (ButtonPressed(GameButton::Action)) {
    switch (optionCursor) {
      case 0:
        musicRowActive = 1;
        subState = OptionsMusic;
        break;
      case 1:
        effectRowActive = 1;
        subState = OptionsEffects;
        break;
      case 2:
        languageRowActive = 1;
        subState = OptionsLanguage;
        break;
      case 3:
        deviceCursor = 0;
        subState = OptionsDevice;
        break;
      case 4:
        noodlesRowActive = 1;
        subState = OptionsNoodles;
        break;
      default: leave(); break;
    }
    // Cleared for every choice, so the top cursor is drawn inactive while a row is being edited;
    // each row handler sets it back to 1 when it returns to OptionsTop.
    optionCursorActive = 0;
    PlaySe(kSeDecide);
  } else if (ButtonPressed(GameButton::Jump)) {
    PlaySe(kSeDecide);
    leave();
  }
}

// Stores the new level and, if the current music is a track, changes that track's volume at once,
// so the player hears each step.
void C_title::ApplyMusicVolume() {
  g_bgmVolume = kVolumeSteps[musicStep];
  if (IsTrack(g_currentBgm)) SetSoundVolume(g_bgmVolume, BgmHandle(g_currentBgm));
}

// Only stores the level; it is heard from the next PlaySe on.
void C_title::ApplyEffectVolume() { g_seVolume = kVolumeSteps[effectStep]; }

// The step stops at 0 and 10 rather than wrapping, and at either end a press does nothing, not
// even the cursor sound.
void C_title::StepMusicVolume() {
  if (ButtonPressed(GameButton::Left)) {
    if (musicStep > 0) {
      --musicStep;
      ApplyMusicVolume();
      PlaySe(kSeCursor);
    }
  } else if (ButtonPressed(GameButton::Right)) {
    if (musicStep < 10) {
      ++musicStep;
      ApplyMusicVolume();
      PlaySe(kSeCursor);
    }
  } else if (ButtonPressed(GameButton::Action)) {
    optionCursorActive = 1;
    musicRowActive = 0;
    subState = OptionsTop;
    PlaySe(kSeDecide);
  }
}

void C_title::StepEffectVolume() {
  // The cursor sound plays at the new volume, so the player hears the step.
  if (ButtonPressed(GameButton::Left)) {
    if (effectStep > 0) {
      --effectStep;
      ApplyEffectVolume();
      PlaySe(kSeCursor);
    }
  } else if (ButtonPressed(GameButton::Right)) {
    if (effectStep < 10) {
      ++effectStep;
      ApplyEffectVolume();
      PlaySe(kSeCursor);
    }
  } else if (ButtonPressed(GameButton::Action)) {
    optionCursorActive = 1;
    effectRowActive = 0;
    subState = OptionsTop;
    PlaySe(kSeDecide);
  }
}

// The language changes at once. UpdateOptionHelp fetches the help lines again after g_language
// changes, and the cursor sound plays even when the cursor is already at the end it was pushed
// toward.
void C_title::StepLanguage() {
  const bool left = ButtonPressed(GameButton::Left);
  if (left || ButtonPressed(GameButton::Right)) {
    if (left && languageCursor > 0) --languageCursor;
    if (!left && languageCursor < 1) ++languageCursor;
    g_language = languageCursor;
    UpdateOptionHelp();
    PlaySe(kSeCursor);
  } else if (ButtonPressed(GameButton::Action)) {
    optionCursorActive = 1;
    languageRowActive = 0;
    subState = OptionsTop;
    PlaySe(kSeDecide);
  }
}

// The cursor and g_noodlesOption are set together to the end pressed toward; as with language, the
// sound plays even when nothing changed.
void C_title::StepNoodles() {
  const bool left = ButtonPressed(GameButton::Left);
  if (left || ButtonPressed(GameButton::Right)) {
    if (left && noodlesCursor > 0) noodlesCursor = g_noodlesOption = 0;
    if (!left && noodlesCursor < 1) noodlesCursor = g_noodlesOption = 1;
    PlaySe(kSeCursor);
  } else if (ButtonPressed(GameButton::Action)) {
    optionCursorActive = 1;
    noodlesRowActive = 0;
    subState = OptionsTop;
    PlaySe(kSeDecide);
  }
}

// Runs the small picker drawn over the options: row 0 opens the keyboard map, row 1 the pad map,
// and row 2 or Jump goes back to the top rows.
void C_title::StepDeviceChoice() {
  if (ButtonPressed(GameButton::Up) || ButtonPressed(GameButton::Down)) {
    deviceCursor = WrapIndex(deviceCursor + (ButtonPressed(GameButton::Up) ? -1 : 1), 3);
    PlaySe(kSeCursor);
  } else if (ButtonPressed(GameButton::Action)) {
    if (deviceCursor == 2) {
      optionCursorActive = 1;
      subState = OptionsTop;
    } else {
      // Also decides which map StepKeyConfig writes and DrawButtonRow shows: 1 means
      // g_buttonPadMap, and any other value means g_buttonKeyMap.
      device = deviceCursor;
      keyMenuCursorActive = 1;
      keyMenuCursor = 0;
      step = KeyMenu;
      UpdateKeyConfigHelp();
      subState = OptionsKeys;
    }
    PlaySe(kSeDecide);
  } else if (ButtonPressed(GameButton::Jump)) {
    optionCursorActive = 1;
    subState = OptionsTop;
    PlaySe(kSeCancel);
  }
}

// Returns the lowest key code held this frame, or -1 if none; the buffer is zeroed first.
int C_title::ReadPressedKey() {
  char keys[kKeyHoldCount] = {};
  ReadKeyboardState(keys);
  for (int code = 0; code < kKeyHoldCount; ++code)
    if (keys[code] != 0) return code;
  return -1;
}

// Returns the lowest set bit of all 32 pad bits, or -1; bits at or above kPadHoldCount come back
// too, and the assignment step rejects them.
int C_title::ReadPressedPadBit() {
  const unsigned mask = static_cast<unsigned>(ReadPadState(1));
  for (int bit = 0; bit < 32; ++bit)
    if ((mask >> bit) & 1u) return bit;
  return -1;
}

void C_title::StepKeyConfig() {
  if (step == KeyMenu) {
    if (ButtonPressed(GameButton::Up) || ButtonPressed(GameButton::Down)) {
      keyMenuCursor = WrapIndex(keyMenuCursor + (ButtonPressed(GameButton::Up) ? -1 : 1), 3);
      UpdateKeyConfigHelp();
      PlaySe(kSeCursor);
    } else if (ButtonPressed(GameButton::Action)) {
      // Row 0 starts assigning from the first button, row 1 resets the current device's map, and
      // row 2 returns to the top rows.
      if (keyMenuCursor == 0) {
        assignIndex = 0;
        keyMenuCursorActive = 0;
        waitForRelease = 1;
        ClearMessages();
        // The first prompt uses the name of row 0 plus text 59 for the pad or 58 for the keyboard.
        messages[0] = MenuText(33) + MenuText(device == 1 ? 59 : 58);
        step = KeyAssigning;
      } else if (keyMenuCursor == 1) {
        if (device == 1)
          ResetPadMap();
        else
          ResetKeyMap();
      } else {
        optionCursorActive = 1;
        subState = OptionsTop;
      }
      PlaySe(kSeDecide);
    } else if (ButtonPressed(GameButton::Jump)) {
      optionCursorActive = 1;
      subState = OptionsTop;
      PlaySe(kSeCancel);
    }
    return;
  }
  // Any step other than the two menu values, such as the 0 set on entry, does nothing.
  if (step != KeyAssigning) return;

  // Every press is the next button's assignment; a key held when the
  // assignment starts, or after a press, must be let go first. Keys without a
  // name and pad bits beyond the 16 counters count as not held.
  int accepted = -1;
  if (device == 1) {
    const int bit = ReadPressedPadBit();
    // While waiting, the frame always ends here, so letting go and the next press can never fall
    // in the same frame.
    if (waitForRelease == 1) {
      if (!IsAssignablePadBit(bit)) waitForRelease = 0;
      return;
    }
    if (IsAssignablePadBit(bit)) accepted = bit;
  } else {
    const int code = ReadPressedKey();
    lastKeyName = KeyName(code);
    if (waitForRelease == 1) {
      if (code < 0 || lastKeyName.empty()) waitForRelease = 0;
      return;
    }
    if (code >= 0 && !lastKeyName.empty()) accepted = code;
  }
  if (accepted < 0) return;

  // assignIndex runs 0 to 7 while assigning, and the GameButton value it selects is the index into
  // the map.
  const int button = kAssignOrder[assignIndex];
  if (device == 1)
    g_buttonPadMap[button] = accepted;
  else
    g_buttonKeyMap[button] = accepted;
  PlaySe(kSeDecide);
  ++assignIndex;
  waitForRelease = 1;
  // After a press the prompt moves to the next row; after the first assignment assignIndex is 1
  // and the prompt uses name text 34.
  if (assignIndex >= 1 && assignIndex <= 7)
    messages[0] = MenuText(33 + assignIndex) + MenuText(device == 1 ? 59 : 58);
  // After the eighth assignment assignIndex is 8: the menu returns and a second decide sound
  // plays, and no row stays pink because step is no longer KeyAssigning.
  if (assignIndex > 7) {
    step = KeyMenu;
    keyMenuCursorActive = 1;
    UpdateKeyConfigHelp();
    PlaySe(kSeDecide);
  }
}

// --- Drawing ---

void C_title::DrawVolumeSlider(int sliderStep, int active, double sx, double sy) {
  // A track 150 px long with eleven ticks 15 px apart, so tick k marks step k; at step 5 the knob
  // spans sx + 72 to sx + 80.
  DrawRectangle(TruncToInt(sx), TruncToInt(sy - 1), TruncToInt(sx + 150), TruncToInt(sy + 1), darkColour, 1);
  for (int k = 0; k <= 10; ++k)
    DrawRectangle(TruncToInt(sx + 15 * k), TruncToInt(sy - 8),
                  TruncToInt(sx + 15 * k + 2), TruncToInt(sy + 8), darkColour, 1);
  const double knob = sx + 15 * sliderStep;
  // The knob is red while its row is being edited and grey otherwise, then drawn again in
  // darkColour with the last argument 0.
  DrawRectangle(TruncToInt(knob - 3), TruncToInt(sy - 10), TruncToInt(knob + 5), TruncToInt(sy + 10),
                active ? redColour : greyColour, 1);
  DrawRectangle(TruncToInt(knob - 3), TruncToInt(sy - 10),
                TruncToInt(knob + 5), TruncToInt(sy + 10), darkColour, 0);
  DrawMiniFontText(MenuText(18), 0, sx - 64, sy - 6);
  DrawMiniFontText(MenuText(19), 0, sx + 165, sy - 6);
}

void C_title::DrawButtonRow(int index, double bx, double by) {
  if (index < 0 || index > 7) return;
  // Rows 4 to 7 form the right column, where the binding box sits 50 px further right.
  const int shift = index < 4 ? 0 : 50;
  const ButtonRowTexts& row = kButtonRows[index];
  DrawMiniFontText(MenuText(row.name), 0, bx, by);
  // Marks pink only the row now waiting for a press.
  const bool assigning = step == KeyAssigning && assignIndex == index;
  DrawRectangle(TruncToInt(bx + 21 + shift), TruncToInt(by - 3),
                TruncToInt(bx + 85 + shift), TruncToInt(by + 15), assigning ? pinkColour : whiteColour, 1);
  DrawRectangle(TruncToInt(bx + 21 + shift), TruncToInt(by - 3),
                TruncToInt(bx + 85 + shift), TruncToInt(by + 15), darkColour, 0);
  const int button = kAssignOrder[index];
  // Shows the binding of whichever device was chosen in the picker.
  const std::string current =
      device == 1 ? PadButtonName(g_buttonPadMap[button]) : KeyName(g_buttonKeyMap[button]);
  DrawMiniFontText(current, 0, bx + 25 + shift, by);
  DrawMiniFontText(row.usage1 < 0 ? "　" : MenuText(row.usage1), 0, bx + 5, by + 18);
  DrawMiniFontText(row.usage2 < 0 ? "　" : MenuText(row.usage2), 0, bx + 5, by + 36);
}

void C_title::DrawOptions() {
  const double cx = centreX, cy = centreY;
  // The key screen replaces the options window entirely rather than drawing over it.
  if (subState == OptionsKeys) {
    DrawWindow(168, 176, cx, cy);
    DrawMiniFontText(MenuText(device == 1 ? 30 : 29), 0, cx - 164, cy - 172);
    DrawMiniFontText(MenuText(25), 0, cx - 145, cy - 154);
    DrawMiniFontText(MenuText(31), 0, cx - 145, cy - 138);
    DrawMiniFontText(MenuText(15), 0, cx - 145, cy - 122);
    DrawCursor(keyMenuCursorActive, cx - 159, cy - 147 + 16 * keyMenuCursor);
    DrawMiniFontText(MenuText(32), 0, cx - 164, cy - 106);
    // Rows 0 to 3 form the left column and rows 4 to 7 the right one, each 53 px below the one
    // before, so they follow the order of kAssignOrder.
    for (int k = 0; k < 4; ++k) DrawButtonRow(k, cx - 148, cy - 87 + 53 * k);
    for (int k = 4; k < 8; ++k) DrawButtonRow(k, cx - 15, cy - 87 + 53 * (k - 4));
    DrawOutline(cx - 160, cy + 125, cx + 160, cy + 174, darkColour);
    for (int i = 0; i < 3; ++i) DrawMiniFontText(messages[i], 0, cx - 156, cy + 128 + 16 * i);
    return;
  }

  DrawWindow(192, 136, cx, cy);
  DrawMiniFontText(MenuText(16), 0, cx - 188, cy - 132);
  DrawMiniFontText(MenuText(17), 0, cx - 177, cy - 102);
  DrawVolumeSlider(musicStep, musicRowActive, cx - 20, cy - 96);
  DrawMiniFontText(MenuText(20), 0, cx - 177, cy - 72);
  DrawVolumeSlider(effectStep, effectRowActive, cx - 20, cy - 66);
  DrawMiniFontText(MenuText(21), 0, cx - 177, cy - 42);
  DrawMiniFontText(MenuText(22), 0, cx - 84, cy - 42);
  DrawMiniFontText(MenuText(23), 0, cx + 8, cy - 42);
  DrawCursor(languageRowActive, languageCursor == 0 ? cx - 96 : cx - 4, cy - 36);
  DrawMiniFontText(MenuText(24), 0, cx - 177, cy - 12);
  DrawMiniFontText(MenuText(26), 0, cx - 177, cy + 18);
  // The noodles choices move with the language, since the labels' widths differ.
  if (g_language == 0) {
    DrawMiniFontText(MenuText(27), 0, cx - 84, cy + 18);
    DrawMiniFontText(MenuText(28), 0, cx - 20, cy + 18);
    DrawCursor(noodlesRowActive, noodlesCursor == 0 ? cx - 96 : cx - 32, cy + 24);
  } else {
    DrawMiniFontText(MenuText(27), 0, cx - 34, cy + 18);
    DrawMiniFontText(MenuText(28), 0, cx + 60, cy + 18);
    DrawCursor(noodlesRowActive, noodlesCursor == 0 ? cx - 46 : cx + 48, cy + 24);
  }
  DrawMiniFontText(MenuText(15), 0, cx - 169, cy + 48);
  DrawOutline(cx - 184, cy + 74, cx + 189, cy + 128, darkColour);
  for (int i = 0; i < 3; ++i) DrawMiniFontText(messages[i], 0, cx - 180, cy + 77 + 18 * i);
  // The top rows are 30 px apart from cy - 96, so optionCursor 2 lands at cy - 36, the language
  // row's cursor height.
  DrawCursor(optionCursorActive, cx - 182, cy - 96 + 30 * optionCursor);

  // The device picker is drawn over the dimmed options window, and its cursor is always drawn as
  // active.
  if (subState == OptionsDevice) {
    DimScreen();
    DrawWindow(95, 34, cx, cy);
    DrawMiniFontText(MenuText(41), 0, cx - 90, cy - 31);
    DrawMiniFontText(MenuText(42), 0, cx - 74, cy - 15);
    DrawMiniFontText(MenuText(43), 0, cx - 74, cy + 1);
    DrawMiniFontText(MenuText(15), 0, cx - 74, cy + 17);
    DrawCursor(1, cx - 86, cy - 10 + 16 * deviceCursor);
  }
}
