// The ending of map 410: the cast and staff roll on sixteen panels scrolling
// from right to left over the two ending tracks, the thank-you scene, the
// clear written to the slot's side record, and Action back to the title.
// Nothing in it can be skipped: Action is read only once all is shown.
#pragma once
#include <string>

#include "core/obj.h"

enum { kEndingPanelCount = 16, kEndingEntryCount = 16, kClosingGroupSize = 4 };

enum EndingState {
  EndingWaiting = 0,        // 60 frames of the bare map
  EndingRolling = 100,      // the panels scroll
  EndingThanks = 200,       // the thank-you scene, 450 frames
  EndingShown = 300,        // 300 frames more before Action counts
  EndingTakingInput = 400,
  EndingLeaving = 99999,    // the transition to the title runs
};

enum EndingPanelState { PanelWaiting = 0, PanelScrolling = 1, PanelFinished = 2 };

// One sprite of a panel (or of the thank-you group) with its two label lines
// per language; an empty line is not drawn.
struct EndingEntry {
  double x = 0, y = 0;     // offset of the sprite's centre from the panel's
  double labelOffset = 0;  // label line 1 below the sprite's y
  int image;               // the cell shown now
  std::string japanese1, japanese2, english1, english2;
  int tickCounter = 0;
  int ticksPerCell = 1;
  int cellCursor = 0;
  int cellCount = 1;       // 1..4
  unsigned char animated = 1;
  int cells[4];
  unsigned char hasSprite = 1;  // 0: text only
  unsigned char inUse = 0;      // a panel's entries end at the first unused one

  EndingEntry();
  // One tick: the next cell every ticksPerCell frames, round the cellCount.
  void Animate();
};

struct EndingPanel {
  double x = 0;            // screen x of the centre
  double yCentre = 192;
  double halfWidth = 1.0;
  int frameCounter = 0;    // frames spent scrolling
  double speed = 0.75;     // pixels a frame to the left
  int startFrame = 0;      // the roll frame it starts scrolling at
  int gap = 0;             // frames after the previous panel's start
  int state = PanelWaiting;
  EndingEntry entries[kEndingEntryCount];
};

// Fills the panels' widths, gaps and entries from the cast table.
void FillEndingCast(EndingPanel (&panels)[kEndingPanelCount]);

// The roll frame at which the second ending track takes over from the first.
inline constexpr int kEndingSecondTrackFrame = 11430;

class C_ending : public C_Rchara {
 public:
  C_ending();

  void Update() override;
  void Draw() override;

  int frameCounter = 0;
  int state = EndingWaiting;
  EndingPanel panels[kEndingPanelCount];
  EndingEntry closingGroup[kClosingGroupSize];  // the party of the thank-you scene
  int rollFrameCounter = 0;                     // frames spent rolling
  unsigned char allPanelsFinished = 0;
  int clearRecorded = 0;  // 1 once the side record has been dealt with
  int clearGrade = 1;
  double closingShift = 0;  // x offset of the thank-you group
  double thankYouTextY = 0;
  int thankYouCounter = 0;
  int thankYouSubState = 0;

 private:
  void Roll();
  void StepThankYou();
  void RecordClear();
  void DrawRoll();
  void DrawThankYou();
};
