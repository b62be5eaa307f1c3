// The dialogue window's text engine: typing, control codes, wrapping,
// scrolling, waits, choices, voice blips and the camera shake.
#include <algorithm>
#include <string>

#include "core/assets.h"
#include "core/game_state.h"
#include "core/helpers.h"
#include "core/input.h"
#include "core/sound_names.h"
#include "platform/platform.h"
#include "ui/serihu.h"

namespace {

constexpr int kBlinkCycle = 40;    // frames; the cursor shows in the second half
// StepScreenEffect ends a shake after this many frames even if shakesLeft has not yet reached 0.
constexpr int kShakeMaxFrames = 120;

// The numeric argument of a control code: exactly length bytes at pos read
// like atoi, "0" when they run past the end of the text.
int CodeArgument(const std::string& text, int pos, int length) {
  return ParseLeadingInt(SubstrOrDefault(length, text, pos, "0"));
}

// Blip sounds per set: two to pick from at random, or one (second kSeNone).
struct VoiceBlipSet {
  SoundEffect first, second;
};
// Indexed by voiceBlip; PlayVoiceBlip plays nothing for a set outside 0..7.
constexpr VoiceBlipSet kVoiceBlips[8] = {
    {kSeGongQuiet, kSeGong2Quiet},
    {kSeVoiceHigh1, kSeVoiceHigh2},
    {kSeVoiceLow1, kSeVoiceLow2},
    {kSeVoiceB1, kSeVoiceB2},
    {kSeVoiceBHigh1, kSeVoiceBHigh2},
    {kSeVoiceBLow1, kSeVoiceBLow2},
    {kSeLineLoud, kSeNone},
    {kSeVoiceVillainLow1, kSeVoiceVillainLow2},
};

}  // namespace

void C_serihu::Update() {
  // Waits are resolved before the typing step, so typing resumes in the same frame a wait ends.
  // The screen effect below still steps after the window has finished.
  if (finished == 0) {
    if (charWaitActive == 1) {
      ++charWaitCounter;
      // Holding Jump ends a character delay at once unless noSkip is 1.
      if (ButtonHeld(GameButton::Jump) && noSkip != 1) charWaitCounter = charDelay;
      if (charWaitCounter >= charDelay) {
        charWaitActive = 0;
        typingPaused = 0;
      }
    }
    if (frameWaitActive == 1) {
      ++frameWaitCounter;
      // Held Jump adds 4 frames per update, so W060 takes 15 updates instead of 60.
      if (ButtonHeld(GameButton::Jump) && noSkip != 1) frameWaitCounter += 3;
      if (frameWaitCounter >= frameWaitLength) {
        frameWaitActive = 0;
        typingPaused = 0;
      }
    }
    if (buttonWait != 0) {
      if (++blinkCounter >= kBlinkCycle) blinkCounter = 0;
      // autoClose ends the text without a press, but only for the end-of-text wait (2); a B code
      // always waits for Action.
      if (ButtonPressed(GameButton::Action) || (buttonWait == 2 && autoClose == 1)) {
        blinkCounter = 0;
        if (buttonWait == 1) {
          buttonWait = 0;
          typingPaused = 0;
        } else if (buttonWait == 2) {
          if (hideWhenDone == 1) visible = 0;
          finished = 1;
        }
      }
    }
    if (choiceActive == 1) {
      if (ButtonPressed(GameButton::Down)) {
        PlaySe(kSeCursor);
        // Both directions wrap: with 3 choices, Down from 2 goes to 0 and Up from 0 goes to 2.
        if (++choiceCursor >= choiceCount) choiceCursor = 0;
      }
      if (ButtonPressed(GameButton::Up)) {
        PlaySe(kSeCursor);
        if (--choiceCursor < 0) choiceCursor = choiceCount - 1;
      }
      if (ButtonPressed(GameButton::Action)) finished = 1;
    }
    if (typingPaused != 1) {
      const int length = static_cast<int>(text.size());
      const double h = sizePercent * 20.0 / 100;
      // typingPaused set here stops this branch from running again, so the choice box or final
      // wait is entered once.
      if (textPos >= length) {
        if (choiceCount > 0)
          choiceActive = 1;
        else
          buttonWait = 2;
        typingPaused = 1;
      } else {
        // Codes that do not wait are consumed in the same update. The loop stops at B, W, K, or a
        // typed character when charDelay is above 0, so with a delay of 0 all text up to the next
        // waiting code appears in one frame.
        while (textPos < length) {
          const int p = textPos;
          const char code = text[p];
          bool stop = false;
          switch (code) {
            case CodeButtonWait:
              textPos = p + 1;
              buttonWait = 1;
              typingPaused = 1;
              stop = true;
              break;
            case CodeNewLine:
              textPos = p + 1;
              NewLine();
              break;
            case CodeClearLines:
              ClearLines();
              textPos = p + 1;
              // The next wrap measures from the first byte after the clear.
              lineStart = textPos;
              break;
            case CodeFrameWait:
              frameWaitLength = CodeArgument(text, p + 1, 3);
              textPos = p + 4;
              frameWaitCounter = 0;
              frameWaitActive = 1;
              typingPaused = 1;
              stop = true;
              break;
            case CodeSound:
              PlaySe(static_cast<SoundEffect>(CodeArgument(text, p + 1, 3)));
              textPos = p + 4;
              break;
            case CodeCharDelay:
              // A negative argument becomes 0, which types without per-character waits.
              charDelay = std::max(CodeArgument(text, p + 1, 3), 0);
              textPos = p + 4;
              break;
            case CodePause:
              textPos = p + 1;
              charWaitCounter = 0;
              charWaitActive = 1;
              typingPaused = 1;
              stop = true;
              break;
            case CodeScreenEffect:
              // A running shake puts its camera back first. With state 0 the next StepScreenEffect
              // starts afresh, and only an argument of 1 does anything there.
              StopScreenEffect();
              textPos = p + 3;
              screenEffectState = 0;
              screenEffect = CodeArgument(text, p + 1, 2);
              break;
            case CodePortrait: {
              // The layout is F, a kind digit, a 3-digit number, and a 2-digit mark. Seven bytes
              // are skipped even for kind 9, which only removes the portrait.
              const int kind = CodeArgument(text, p + 1, 1);
              if (kind == 9) {
                if (portraitShown == 1) {
                  textOffsetX = -218;
                  textWidth = 436;
                  emotionMark = 0;
                  portraitShown = 0;
                }
              } else {
                const int number = CodeArgument(text, p + 2, 3);
                if (kind == 1) {
                  portraitKind = 1;
                  SetSpritePortrait(number);
                } else {
                  portraitKind = 0;
                  portraitImage =
                      number >= 0 && number < 96 ? g_sheetObjectMedium[number] : g_blankImage;
                }
                emotionMark = CodeArgument(text, p + 5, 2);
                if (portraitShown == 0) {
                  textOffsetX = -176;
                  textWidth = 394;
                  portraitShown = 1;
                }
              }
              textPos = p + 7;
              break;
            }
            default: {
              const int n = MeasureLine(textPos, lineStart);
              // At 100% and full width (436), a line that already holds 42 bytes gives 22 * 20 =
              // 440, so the next character wraps, leaving 21 per line. Beside a portrait (394) the
              // limit is 19.
              if (textWidth < h * (n / 2 + 1)) NewLine();
              AppendCharacter();
              if (charDelay > 0) {
                charWaitCounter = 0;
                charWaitActive = 1;
                typingPaused = 1;
                stop = true;
              }
              break;
            }
          }
          if (stop) break;
        }
      }
    }
  }
  StepScreenEffect();
}

// Returns 0 unless lineStart <= textPos <= text size. A lead byte counts 2 and skips its trail
// byte, and with no lead byte found the byte length is returned.
int C_serihu::MeasureLine(int textPos, int lineStart) {
  const int size = static_cast<int>(text.size());
  const int length = lineStart >= 0 && lineStart <= textPos && textPos <= size ? textPos - lineStart : 0;
  int count = 0;
  for (int i = lineStart; i < lineStart + length;) {
    if (IsDBCSLeadByte(static_cast<unsigned char>(text[i]))) {
      count += 2;
      // A lead byte in the last position of the range steps 1, so the loop cannot pass the end.
      i += lineStart + length - i >= 2 ? 2 : 1;
    } else {
      ++i;
    }
  }
  return count == 0 || count > length ? length : count;
}

void C_serihu::AppendCharacter() {
  // Characters are taken two bytes at a time; with fewer than two bytes left, an empty string is
  // appended and textPos still moves past the end, ending typing.
  const std::string c = textPos + 2 <= static_cast<int>(text.size()) ? text.substr(textPos, 2)
                                                                      : std::string();
  DialogueLine& line = lines[currentLine];
  // Recording the first character's position lets Draw map the window's highlight onto this line.
  if (line.text.empty()) line.startPos = textPos;
  line.text += c;
  // voiceMode 1 blips for every character and 2 never does; any other mode skips the listed
  // punctuation.
  if (voiceMode == 1 ||
      (voiceMode != 2 && c != "、" && c != "。" && c != "　" && c != "？" && c != "！"))
    PlayVoiceBlip(voiceBlip);
  textPos += 2;
}

void C_serihu::NewLine() {
  if (++currentLine >= kDialogueLineCount) currentLine = 0;
  const double h = sizePercent * 20.0 / 100;
  // At 100% with scrollLimit 96, rows 0..3 fit (80 px) and row 4 (100 px) scrolls. Each row drops
  // by one, the row that goes below 0 becomes 14 and is emptied, and the new current line ends up
  // on row 3.
  if (h * (lines[currentLine].row + 1) > scrollLimit) {
    for (DialogueLine& line : lines) {
      if (--line.row < 0) {
        line.row = kDialogueLineCount - 1;
        line.text.clear();
      }
    }
    lines[currentLine].text.clear();
  } else if (!lines[currentLine].text.empty()) {
    // Text small enough for all fifteen rows never scrolls: the line counter
    // comes round to a line still holding text, so start from a clean window
    // rather than writing over it.
    ClearLines();
  }
  lineStart = textPos;
}

void C_serihu::PlayVoiceBlip(int set) {
  if (set < 0 || set > 7) return;
  const VoiceBlipSet& s = kVoiceBlips[set];
  // A set with no second sound, as set 6 has, always plays its first.
  if (s.second < 0) {
    PlaySe(s.first);
    return;
  }
  // Drawn even when effects are silent.
  PlaySe(RandomUpTo(1) == 0 ? s.first : s.second);
}

void C_serihu::StepScreenEffect() {
  if (screenEffect != 1) return;
  if (screenEffectState == 0) {
    screenEffectFrames = 0;
    savedCameraY = g_cameraY;
    // Fields that StepShake then advances; the shake lasts until shakesLeft reaches 0.
    shakesLeft = 10;
    shakeOffset = 1;
    shakePhase = 0;
    screenEffectState = 10;
  }
  if (screenEffectState == 10) {
    ++screenEffectFrames;
    StepShake();
    // With offset 1 and 10 shakes left, the camera sits 10 from the saved position, and the offset
    // shrinks as shakesLeft counts down.
    g_cameraY = savedCameraY + (shakesLeft > 0 ? shakeOffset * shakesLeft : 0);
    if (shakesLeft == 0 || screenEffectFrames > kShakeMaxFrames) {
      screenEffectState = 0;
      g_cameraY = savedCameraY;
      screenEffect = 0;
    }
  }
}

// Only puts the camera back and turns the effect off; the T code also sets screenEffectState to 0
// so a new shake starts cleanly.
void C_serihu::StopScreenEffect() {
  if (screenEffect == 1) g_cameraY = savedCameraY;
  screenEffect = 0;
}
