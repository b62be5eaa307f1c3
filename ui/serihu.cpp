/*
 * Sets up and draws the dialogue window whose typing engine lives in C_serihu::Update. The
 * constructor and Reopen both call ResetWindow for defaults and then ApplyDialogueRecord, which
 * fills text, choices, portrait and flags from a DialogueRecord in the current language. A
 * portrait is either a face cell of the medium object sheet or a numbered sprite portrait looked
 * up in kSpritePortraits, and either one narrows the text area. Draw reads the state the text
 * engine leaves behind: the typed lines with their rows and start positions, the waiting cursor's
 * blink counter, and the choice cursor.
 */
#include "ui/serihu.h"

#include <algorithm>

#include "core/assets.h"
#include "core/game_state.h"
#include "core/numeric.h"
#include "platform/platform.h"
#include "ui/bitmap_font.h"

namespace {

// Chooses the sheet a sprite portrait's cell comes from; PortraitBlank always yields the blank
// image, as entry 21 of the table uses.
enum PortraitSheet {
  PortraitVillager,    // 村人, 64 x 96 cells
  PortraitMobEnemy,    // ザコ敵, 128 x 128
  PortraitMobEnemy2,   // ザコ敵2
  PortraitEnemySmall,  // 敵小
  PortraitBlank,
};

// A sprite portrait: a character cell shown in the portrait frame. An offset
// that a row does not set keeps the value an earlier portrait of the window gave.
struct SpritePortrait {
  PortraitSheet sheet;
  int cell;
  bool setsOffsetX;
  double offsetX;
  bool setsOffsetY;
  double offsetY;
};

// Portrait numbers 1..89, in order.
constexpr SpritePortrait kSpritePortraits[] = {
    {PortraitVillager, 37, false, 0, false, 0},  // 1
    {PortraitVillager, 13, false, 0, false, 0},  // 2
    {PortraitVillager, 73, false, 0, false, 0},  // 3
    {PortraitVillager, 61, false, 0, false, 0},  // 4
    {PortraitVillager, 25, false, 0, false, 0},  // 5
    {PortraitVillager, 49, false, 0, false, 0},  // 6
    {PortraitVillager, 392, false, 0, false, 0},  // 7
    {PortraitVillager, 384, false, 0, true, -3},  // 8
    {PortraitVillager, 394, false, 0, true, -8},  // 9
    {PortraitVillager, 396, false, 0, false, 0},  // 10
    {PortraitVillager, 494, false, 0, true, -6},  // 11
    {PortraitVillager, 85, false, 0, false, 0},  // 12
    {PortraitVillager, 97, false, 0, true, 5},  // 13
    {PortraitVillager, 505, false, 0, true, -4},  // 14
    {PortraitVillager, 496, false, 0, true, -5},  // 15
    {PortraitVillager, 121, false, 0, false, 0},  // 16
    {PortraitVillager, 109, false, 0, false, 0},  // 17
    {PortraitVillager, 420, false, 0, true, -6},  // 18
    {PortraitVillager, 408, false, 0, true, -6},  // 19
    {PortraitVillager, 400, false, 0, true, -6},  // 20
    {PortraitBlank, 0, false, 0, false, 0},  // 21
    {PortraitVillager, 398, false, 0, false, 0},  // 22
    {PortraitVillager, 133, false, 0, false, 0},  // 23
    {PortraitVillager, 416, false, 0, false, 0},  // 24
    {PortraitVillager, 145, false, 0, false, 0},  // 25
    {PortraitVillager, 157, false, 0, true, 4},  // 26
    {PortraitVillager, 427, false, 0, false, 0},  // 27
    {PortraitVillager, 169, false, 0, false, 0},  // 28
    {PortraitVillager, 181, false, 0, false, 0},  // 29
    {PortraitVillager, 193, false, 0, false, 0},  // 30
    {PortraitVillager, 205, false, 0, false, 0},  // 31
    {PortraitVillager, 229, false, 0, false, 0},  // 32
    {PortraitVillager, 241, false, 0, false, 0},  // 33
    {PortraitVillager, 253, false, 0, false, 0},  // 34
    {PortraitVillager, 265, false, 0, false, 0},  // 35
    {PortraitVillager, 277, false, 0, false, 0},  // 36
    {PortraitVillager, 289, false, 0, false, 0},  // 37
    {PortraitVillager, 313, false, 0, false, 0},  // 38
    {PortraitVillager, 337, false, 0, false, 0},  // 39
    {PortraitVillager, 433, false, 0, true, -4},  // 40
    {PortraitVillager, 440, false, 0, false, 0},  // 41
    {PortraitVillager, 361, false, 0, false, 0},  // 42
    {PortraitVillager, 373, false, 0, false, 0},  // 43
    {PortraitVillager, 430, false, 0, false, 0},  // 44
    {PortraitEnemySmall, 161, false, 0, true, -16},  // 45
    {PortraitMobEnemy, 0, false, 0, false, 0},  // 46
    {PortraitMobEnemy2, 363, false, 0, true, -10},  // 47
    {PortraitMobEnemy, 15, false, 0, true, -10},  // 48
    {PortraitVillager, 422, false, 0, true, -10},  // 49
    {PortraitMobEnemy2, 518, false, 0, false, 0},  // 50
    {PortraitMobEnemy, 45, true, 7, false, 0},  // 51
    {PortraitVillager, 423, false, 0, false, 0},  // 52
    {PortraitMobEnemy, 75, false, 0, true, -10},  // 53
    {PortraitMobEnemy, 81, false, 0, false, 0},  // 54
    {PortraitVillager, 455, false, 0, false, 0},  // 55
    {PortraitMobEnemy, 163, false, 0, true, -3},  // 56
    {PortraitMobEnemy, 177, false, 0, true, -3},  // 57
    {PortraitVillager, 424, true, 2, true, -4},  // 58
    {PortraitVillager, 429, false, 0, true, -4},  // 59
    {PortraitVillager, 483, false, 0, true, -4},  // 60
    {PortraitVillager, 217, false, 0, true, -2},  // 61
    {PortraitMobEnemy, 339, true, -1, true, -24},  // 62
    {PortraitMobEnemy, 350, true, -1, true, -24},  // 63
    {PortraitMobEnemy, 361, true, -1, true, -24},  // 64
    {PortraitMobEnemy, 372, true, -1, true, -24},  // 65
    {PortraitVillager, 519, false, 0, false, 0},  // 66
    {PortraitMobEnemy2, 487, false, 0, true, -12},  // 67
    {PortraitVillager, 301, false, 0, false, 0},  // 68
    {PortraitVillager, 1, false, 0, false, 0},  // 69
    {PortraitMobEnemy2, 389, false, 0, false, 0},  // 70
    {PortraitMobEnemy2, 44, false, 0, false, 0},  // 71
    {PortraitVillager, 325, false, 0, false, 0},  // 72
    {PortraitVillager, 453, false, 0, false, 0},  // 73
    {PortraitMobEnemy2, 73, false, 0, true, -7},  // 74
    {PortraitMobEnemy2, 270, false, 0, true, -8},  // 75
    {PortraitVillager, 449, false, 0, false, 0},  // 76
    {PortraitVillager, 517, false, 0, false, 0},  // 77
    {PortraitMobEnemy2, 461, false, 0, true, -8},  // 78
    {PortraitVillager, 349, false, 0, false, 0},  // 79
    {PortraitVillager, 485, false, 0, false, 0},  // 80
    {PortraitVillager, 492, false, 0, true, -18},  // 81
    {PortraitVillager, 493, false, 0, true, -18},  // 82
    {PortraitVillager, 522, false, 0, true, -8},  // 83
    {PortraitVillager, 457, false, 0, true, -13},  // 84
    {PortraitVillager, 462, false, 0, true, -13},  // 85
    {PortraitVillager, 463, false, 0, true, -13},  // 86
    {PortraitVillager, 473, false, 0, false, 0},  // 87
    {PortraitVillager, 479, false, 0, true, -5},  // 88
    {PortraitVillager, 528, false, 0, true, -5},  // 89
};
// Counts the table's rows (89); SetSpritePortrait ignores any number outside 1..this count.
constexpr int kSpritePortraitCount = sizeof(kSpritePortraits) / sizeof(kSpritePortraits[0]);

// Emotion mark m (1..7) is cell 231 + m of the 小物 sheet, placed beside the face.
struct EmotionMark {
  // Offsets from the face position (x + kPortraitX, y - 23) that Draw uses, for sprite portraits
  // as well.
  int dx, dy;
};
// Indexed by mark - 1: mark 5 draws at dx -14, dy -14.
constexpr EmotionMark kEmotionMarks[7] = {
    {0, -16}, {10, -10}, {9, -8}, {12, -10}, {-14, -14}, {13, -12}, {10, -10},
};

// Face numbers 0..95 are valid; FaceImage and the F control code both fall back to the blank image
// outside that range.
constexpr int kFaceCells = 96;            // the 中物 sheet
constexpr int kPortraitFrameCell = 567;   // of the 敵小 sheet
// With the window centred at x 256, the portrait centre lands at x 49.
constexpr int kPortraitX = -207;          // from the window centre
// A choice box is 24 * choiceCount pixels high, plus a 4-pixel border.
constexpr double kChoiceLineHeight = 24;  // a choice's lines, in pixels

// For example, cell 95 reads the sheet and cells 96 or -1 give g_blankImage.
int FaceImage(int cell) {
  return cell >= 0 && cell < kFaceCells ? g_sheetObjectMedium[cell] : g_blankImage;
}

// PortraitBlank, and any value not listed in the switch, falls through to the blank image.
int PortraitCell(PortraitSheet sheet, int cell) {
  switch (sheet) {
    case PortraitVillager: return SheetCell(Sheet::Villager, cell);
    case PortraitMobEnemy: return SheetCell(Sheet::MobEnemy, cell);
    case PortraitMobEnemy2: return SheetCell(Sheet::MobEnemy2, cell);
    case PortraitEnemySmall: return SheetCell(Sheet::EnemySmall, cell);
    case PortraitBlank: break;
  }
  return g_blankImage;
}

// Draws the image at scale 1.0 with angle 0, converting the double coordinates to float.
void DrawScreenImage(double x, double y, int handle) {
  DrawImageRotatedScaled(static_cast<float>(x), static_cast<float>(y), 1.0, 0, handle, 1, 0);
}

}  // namespace

// The fields set here are ones that ResetWindow leaves alone, so Reopen keeps the window's place,
// size and colours.
C_serihu::C_serihu(DialogueRecord record, int windowSlot, int hideWhenDone) {
  name = "serihu";
  x = 256;
  // Slot 1 puts the window at y 326; any other slot puts it at y 58.
  y = windowSlot == WindowSlotLower ? 326 : 58;
  z = 0;
  halfX = 190;
  halfY = 50;
  halfZ = 1;
  updatePriority = 100;
  depthKey = 100;
  keepDepthKeys = 1;
  modeEnabled[2] = 1;  // pause menu
  modeEnabled[6] = 1;  // event
  image = g_sheetWide[0];
  scrollLimit = 96;
  textOffsetY = -48;
  frameDarkColour = PackColor(20, 20, 20);
  frameMidColour = PackColor(120, 120, 120);
  frameLightColour = PackColor(150, 150, 150);
  this->hideWhenDone = hideWhenDone;
  // Reset must come first, because the record only overrides the defaults that ResetWindow has
  // just put back.
  ResetWindow();
  ApplyDialogueRecord(std::move(record));
}

void C_serihu::ClearLines() {
  for (int i = 0; i < kDialogueLineCount; ++i) lines[i] = DialogueLine{i, std::string(), 0};
  currentLine = 0;
}

// Returns everything the text engine changes to its starting values, including the full-width text
// area (-218, 436) that a portrait later narrows.
void C_serihu::ResetWindow() {
  text.clear();
  portraitOffsetX = 0;
  portraitOffsetY = 0;
  voiceBlip = 0;
  portraitShown = 0;
  choiceCount = 0;
  charDelay = kDefaultCharDelay;
  sizePercent = 100;
  portraitImage = g_blankImage;
  for (std::string& c : choices) c.clear();
  highlightStart = -1;
  highlightEnd = -1;
  portraitKind = 0;
  lineStart = textPos = buttonWait = charWaitCounter = blinkCounter = 0;
  choiceActive = choiceCursor = 0;
  frameWaitCounter = frameWaitActive = frameWaitLength = 0;
  ClearLines();
  // Captures the camera as it is now; Reopen puts back a shaken camera before calling this, so no
  // displaced position is saved.
  savedCameraY = g_cameraY;
  finished = autoClose = noSkip = emotionMark = charWaitActive = voiceMode = 0;
  screenEffect = screenEffectState = screenEffectFrames = 0;
  textOffsetX = -218;
  textWidth = 436;
  visible = 1;
  typingPaused = 0;
}

// A g_language of 0 picks the Japanese text and choices; any other value picks English.
void C_serihu::ApplyDialogueRecord(DialogueRecord r) {
  portraitKind = r.portraitKind;
  sizePercent = r.sizePercent;
  voiceBlip = r.voiceBlip;
  charDelay = r.charDelay;
  choiceCount = r.choiceCount;
  const bool japanese = g_language == 0;
  text = japanese ? r.textJa : r.textEn;
  // All four choice slots are copied whatever choiceCount says; only the first choiceCount of them
  // are offered.
  for (int i = 0; i < 4; ++i) choices[i] = japanese ? r.choiceJa[i] : r.choiceEn[i];
  // A negative portrait leaves the full-width text. Otherwise kind 1 looks up a sprite portrait
  // number and any other kind a face cell, and the text area shifts 42 px right and shrinks by 42
  // px.
  if (r.portrait >= 0) {
    if (portraitKind == 1)
      SetSpritePortrait(r.portrait);
    else
      portraitImage = FaceImage(r.portrait);
    portraitShown = 1;
    textOffsetX = -176;
    textWidth = 394;
  }
  // Highlight positions count bytes of the Japanese text, so they are dropped (-1) for English.
  highlightStart = japanese ? r.highlightStart : -1;
  highlightEnd = japanese ? r.highlightEnd : -1;
  autoClose = r.autoClose;
  noSkip = r.noSkip;
  emotionMark = r.emotionMark;
  voiceMode = r.voiceMode;
}

// The camera is restored before ResetWindow recaptures savedCameraY. The reverse order would save
// the shaken position as the camera to return to.
void C_serihu::Reopen(DialogueRecord record, int hideWhenDone) {
  if (screenEffect == 1) g_cameraY = savedCameraY;
  screenEffect = 0;
  ResetWindow();
  ApplyDialogueRecord(std::move(record));
  // Set last, because ApplyDialogueRecord leaves it alone and the caller's value replaces the
  // earlier one.
  this->hideWhenDone = hideWhenDone;
}

// An out-of-range number keeps the previous image and offsets. Within one window, portrait 62 sets
// the offsets to (-1, -24); a later 61 sets only Y to -2, so X stays -1 until ResetWindow zeroes
// both.
void C_serihu::SetSpritePortrait(int number) {
  if (number < 1 || number > kSpritePortraitCount) return;
  const SpritePortrait& p = kSpritePortraits[number - 1];
  portraitImage = PortraitCell(p.sheet, p.cell);
  if (p.setsOffsetX) portraitOffsetX = p.offsetX;
  if (p.setsOffsetY) portraitOffsetY = p.offsetY;
}

DialogueLine C_serihu::GetLine(int index) {
  // The default line has row 0, empty text and startPos 0.
  if (index < 0 || index >= kDialogueLineCount) return DialogueLine{};
  return lines[index];
}

void C_serihu::Draw() {
  // A window hidden by hideWhenDone draws nothing, not even its frame.
  if (visible == 0) return;
  DrawScreenImage(x, y, image);
  if (portraitShown == 1) {
    if (portraitKind == 1) {
      // The sprite is shifted 3 px up and by its offsets, and the frame is drawn over it at the
      // unshifted portrait position. A face is drawn 23 px up and ignores the offsets.
      DrawScreenImage(x + kPortraitX + portraitOffsetX, y - 3 + portraitOffsetY, portraitImage);
      DrawScreenImage(x + kPortraitX, y, g_sheetEnemySmall[kPortraitFrameCell]);
    } else {
      DrawScreenImage(x + kPortraitX, y - 23, portraitImage);
    }
    // Marks outside 1..7, including 0, draw nothing.
    if (emotionMark >= 1 && emotionMark <= 7) {
      const EmotionMark& m = kEmotionMarks[emotionMark - 1];
      DrawScreenImage(x + kPortraitX + m.dx, y - 23 + m.dy, g_sheetObjectSmall[231 + emotionMark]);
    }
  }
  // blinkCounter runs 0..39 while a button wait is active, so the cursor at the lower right shows
  // for every second half of the cycle.
  if (blinkCounter >= 20) DrawScreenImage(x + 216, y + 38, g_sheetObjectSmall[0]);

  // Row height in pixels: 20 at 100%, 30 at 150%.
  const double h = sizePercent * 20.0 / 100;
  // Lines are placed by their row, not by their array index, so scrolled lines keep their order on
  // screen.
  for (const DialogueLine& line : lines) {
    if (line.text.empty()) continue;
    // The window's highlight is in bytes of the whole text; each line draws its share.
    const int p = line.startPos;
    const int n = static_cast<int>(line.text.size());
    int from = -1, to = -1;
    // The line covers bytes p..p+n-1 and the highlight covers start..end. For p 10, n 6 and a
    // highlight of 12..30, from is 2 and to is 20. A highlight of -1..-1 fails the second test for
    // any p of 0 or more.
    if (p + n - 1 >= highlightStart && highlightEnd >= p) {
      // max(start - p, 0), without the subtraction overflowing for a start
      // from the file far below the line's first byte.
      from = highlightStart > p ? highlightStart - p : 0;
      // to is passed as computed and can lie past the line's last byte.
      to = highlightEnd - p;
    }
    // Row 2 at 100% is drawn at y - 48 + 40, that is y - 8.
    DrawFontText(line.text, 1, from, to, x + textOffsetX, y + textOffsetY + h * line.row,
                 sizePercent);
  }

  // The box is centred on x + 144 with its top at y + 60. Two filled rectangles (mid, then light
  // inset by 4) come first, and the two dark outlines go on top. With 3 choices the outer box
  // spans by - 4 to by + 76.
  if (choiceActive == 1) {
    const double n = kChoiceLineHeight * choiceCount;
    const double bx = x + 144, by = y + 60;
    DrawRectangle(TruncToInt(bx - 96), TruncToInt(by - 4), TruncToInt(bx + 96),
                  TruncToInt(by + n + 4), frameMidColour, 1);
    DrawRectangle(TruncToInt(bx - 92), TruncToInt(by), TruncToInt(bx + 92), TruncToInt(by + n),
                  frameLightColour, 1);
    DrawRectangle(TruncToInt(bx - 96), TruncToInt(by - 4), TruncToInt(bx + 96),
                  TruncToInt(by + n + 4), frameDarkColour, 0);
    DrawRectangle(TruncToInt(bx - 93), TruncToInt(by - 1), TruncToInt(bx + 93),
                  TruncToInt(by + n + 1), frameDarkColour, 0);
    // The pointer sits 80 px left of the box centre, 12 px down into the row of the current
    // answer.
    DrawScreenImage(bx - 80, by + kChoiceLineHeight * choiceCursor + 12, g_sheetObjectSmall[1]);
    // The bound of 4 keeps the index inside choices even if choiceCount is larger.
    for (int i = 0; i < std::min(choiceCount, 4); ++i)
      DrawFontText(choices[i], 1, -1, -1, bx - 64, by + kChoiceLineHeight * i + 1, 100);
  }
}
