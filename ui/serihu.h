// The dialogue window: a text box across the screen, in the upper or the lower
// slot, that types one dialogue line out with its portrait, emotion mark,
// voice blips and control codes, waits for the player and offers up to four
// choices. Windows are created, refilled and ended by a character's talk queue.
#pragma once
#include <string>

#include "core/obj.h"
#include "ui/dialogue_table.h"

enum { WindowSlotUpper = 0, WindowSlotLower = 1 };
enum { kDialogueLineCount = 15 };

// One-letter codes inside dialogue text, at a position where a character would
// start, each followed by a fixed number of argument bytes.
enum TextControlCode : char {
  CodeButtonWait = 'B',   // wait for the decide button
  CodeNewLine = '@',
  CodeClearLines = 'I',
  CodeFrameWait = 'W',    // Wnnn: wait nnn frames
  CodeSound = 'S',        // Snnn: sound effect nnn
  CodeCharDelay = 'H',    // Hnnn: frames per character
  CodePause = 'K',        // one character delay
  CodeScreenEffect = 'T', // Tnn: 1 shakes the camera vertically
  CodePortrait = 'F',     // Fknnnee: portrait kind, number, emotion mark
};

struct DialogueLine {
  int row = 0;          // display row, 0 at the top
  std::string text;     // the characters typed into this line
  int startPos = 0;     // byte position in the window's text of its first character
};

class C_serihu : public C_chara {
 public:
  // Slot 1 is the lower window; any other slot the upper one.
  C_serihu(DialogueRecord record, int windowSlot, int hideWhenDone);
  ~C_serihu() override = default;

  void Update() override;
  void Draw() override;

  // Starts the window over with a new line, in the same place.
  void Reopen(DialogueRecord record, int hideWhenDone);
  void ApplyDialogueRecord(DialogueRecord record);
  void ResetWindow();
  void ClearLines();
  void SetSpritePortrait(int number);
  // A copy of line 0..14; an empty line for any other index.
  DialogueLine GetLine(int index);

  // Steps of the text engine.
  void NewLine();
  void AppendCharacter();
  int MeasureLine(int textPos, int lineStart);
  void PlayVoiceBlip(int set);
  void StepScreenEffect();
  void StopScreenEffect();

  DialogueLine lines[kDialogueLineCount];
  std::string text;             // in the current language
  int blinkCounter = 0;         // 0..39; the waiting cursor shows from 20 on
  int charDelay = kDefaultCharDelay;  // frames between typed characters
  int lineStart = 0;            // text position where the current line began
  int textPos = 0;              // next byte of text to process
  int buttonWait = 0;           // 1 code B; 2 end of text
  int currentLine = 0;          // 0..14
  int sizePercent = 100;
  int portraitImage = 0;
  int textWidth = 436;          // pixels; 394 beside a portrait
  int scrollLimit = 96;         // height of the text area in pixels
  int textOffsetX = -218;       // left edge of the text from the window centre
  int textOffsetY = -48;
  int voiceBlip = 0;
  int choiceActive = 0;
  int choiceCursor = 0;         // the answer
  int choiceCount = 0;
  std::string choices[4];
  int frameWaitCounter = 0;
  int frameWaitActive = 0;
  int frameWaitLength = 0;
  int highlightStart = -1;      // byte positions in text, Japanese only
  int highlightEnd = -1;
  int portraitKind = 0;         // 0 face, 1 sprite
  unsigned char portraitShown = 0;
  double portraitOffsetX = 0;   // of a sprite portrait
  double portraitOffsetY = 0;
  int finished = 0;             // the text was accepted or a choice decided
  int hideWhenDone = 0;
  unsigned char visible = 1;
  int autoClose = 0;
  int noSkip = 0;
  int emotionMark = 0;          // 1..7
  unsigned char typingPaused = 0;
  int charWaitCounter = 0;
  int charWaitActive = 0;
  int voiceMode = 0;
  int frameDarkColour = 0;      // outlines of the choice box
  int frameMidColour = 0;       // outer filled box
  int frameLightColour = 0;     // inner filled box
  int screenEffect = 0;         // 1 vertical camera shake
  int screenEffectState = 0;    // 0 not yet started, 10 running
  int screenEffectFrames = 0;
  double savedCameraY = 0;      // the camera to put back after a shake
};
