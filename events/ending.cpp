/*
 * Runs the ending as one event-mode object stepped by its state field. A 60-frame wait starts the
 * first ending track, then credit panels scroll in one after another from the right edge. Once all
 * panels have finished, a thank-you scene walks four party members in, has them cheer and pose,
 * and drops a caption. The clear grade is then recorded; after a pause, the Action button pushes a
 * map-change transition. EndingEntry is the animated sprite-and-label unit that both the panels
 * and the closing group use.
 */
#include "events/ending.h"

#include "actors/save_records.h"
#include "core/assets.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/scene.h"
#include "core/sound_names.h"
#include "platform/platform.h"
#include "ui/bitmap_font.h"
#include "ui/seni_feedio.h"

namespace {

enum {
  kWaitFrames = 60,
  kPanelFrameCap = 3600,  // a panel that has not scrolled out by then is done anyway
  kThanksFrames = 450,
  kShownFrames = 300,
};

// The thank-you scene's steps.
enum {
  // The steps are spaced by 100 and stay in order; DrawThankYou relies on that order when it tests
  // for ThanksTextDropping or later.
  ThanksStart = 0,
  ThanksPause = 100,
  ThanksWalkIn = 200,
  ThanksArrived = 300,
  ThanksCheering = 400,
  ThanksPosing = 500,
  ThanksTextDropping = 600,
  ThanksDone = 9999,
};

constexpr char kThankYou[] = "ＴＨＡＮＫ　ＹＯＵ　ＦＯＲ　ＰＬＡＹＩＮＧ！！";

// The party of the thank-you scene: where each stands in the group, its
// walk-in cells (10 frames each), its cheer (2 frames each) and its last pose.
struct ClosingMember {
  Sheet sheet;
  double x, y;
  int walk[4];
  int cheer[4];
  int pose;
};
constexpr ClosingMember kClosingGroup[kClosingGroupSize] = {
    {Sheet::Vizov, -97, 9, {192, 193, 194, 193}, {293, 294, 295, 296}, 268},
    {Sheet::Onna, -42, 9, {192, 193, 194, 193}, {262, 263, 264, 265}, 295},
    {Sheet::Mazin, 29, 0, {192, 193, 194, 193}, {257, 258, 259, 260}, 292},
    {Sheet::Panya, 93, 3, {192, 193, 194, 193}, {257, 258, 259, 260}, 303},
};

// Loads four sheet cells as a loop, shows the first at once and resets the counters, so the new
// cycle starts from cell 0 and not partway through the previous one.
void SetCycle(EndingEntry& e, Sheet sheet, const int (&cells)[4], int ticks) {
  for (int i = 0; i < 4; ++i) e.cells[i] = SheetCell(sheet, cells[i]);
  e.image = e.cells[0];
  e.cellCount = 4;
  e.ticksPerCell = ticks;
  e.tickCounter = 0;
  e.cellCursor = 0;
}

// Centres by byte count: an 8-byte label is 4 characters and 80 pixels wide, so it starts 40
// pixels left of centreX.
void DrawLabelLine(const std::string& line, double centreX, double y) {
  if (line.empty()) return;
  // A full-width character is two bytes and takes 20 pixels.
  DrawFontText(line, 1, -1, -1, centreX - 10 * static_cast<int>(line.size() / 2), y, 100);
}

}  // namespace

EndingEntry::EndingEntry() : image(g_blankImage) {
  for (int& c : cells) c = g_blankImage;
}

// Advances one tick per call. With ticksPerCell 10 and cellCount 4, the image changes every tenth
// call and returns to cells[0] after the fortieth. The bounds test keeps the index inside the
// four-slot array.
void EndingEntry::Animate() {
  if (++tickCounter < ticksPerCell) return;
  if (++cellCursor >= cellCount) cellCursor = 0;
  if (cellCursor >= 0 && cellCursor < 4) image = cells[cellCursor];
  tickCounter = 0;
}

C_ending::C_ending() {
  x = y = z = 0;
  halfX = 16;
  halfY = 16;
  halfZ = 10;
  name = "ending";
  depthKey = 2000;
  keepDepthKeys = 1;
  castsShadow = 0;
  image = g_blankImage;
  modeEnabled[ModeEvent] = 1;

  FillEndingCast(panels);
  for (int p = 0; p < kEndingPanelCount; ++p) {
    EndingPanel& panel = panels[p];
    panel.x = panel.halfWidth + kFrameWidth;  // the left edge at the screen's right edge
    // A non-positive speed becomes 1, so every scrolling panel moves left and eventually finishes.
    if (panel.speed <= 0) panel.speed = 1.0;
    for (EndingEntry& e : panel.entries)
      if (e.cellCount > 4) e.cellCount = 4;
    // Start frames accumulate: panel 0 keeps its own, and if it starts at 0 with gaps of 120 and
    // 90, panels 1 and 2 start at 120 and 210.
    if (p > 0) panel.startFrame = panels[p - 1].startFrame + panel.gap;
  }
  for (int i = 0; i < kClosingGroupSize; ++i) {
    EndingEntry& e = closingGroup[i];
    e.x = kClosingGroup[i].x;
    e.y = kClosingGroup[i].y;
    SetCycle(e, kClosingGroup[i].sheet, kClosingGroup[i].walk, 10);
    e.inUse = 1;
  }
}

// The state blocks are separate ifs, so a state entered in one block is handled by the next block
// in the same frame. Leaving has no block, which is why the transition is pushed only once.
void C_ending::Update() {
  if (state == EndingWaiting) {
    if (++frameCounter == kWaitFrames) {
      PlayBgmOnce(kBgmEndingA);
      state = EndingRolling;
    }
  }
  if (state == EndingRolling) Roll();
  if (state == EndingThanks) {
    ++frameCounter;
    StepThankYou();
    // Roll reset frameCounter to 0, so the grade is recorded 450 frames after the last panel
    // finished.
    if (frameCounter == kThanksFrames) {
      RecordClear();
      frameCounter = 0;
      state = EndingShown;
    }
  }
  if (state == EndingShown) {
    if (++frameCounter == kShownFrames) state = EndingTakingInput;
  }
  if (state == EndingTakingInput) {
    if (ButtonPressed(GameButton::Action)) {
      g_liveObjectList.push_front(new C_SeniFeedio(TransitionMapChange, 120, 5, 0, kBgmMainTheme));
      state = EndingLeaving;
    }
  }
}

void C_ending::Roll() {
  if (++rollFrameCounter == kEndingSecondTrackFrame) PlayBgmOnce(kBgmEndingB);
  // The flag reflects the panel states as the frame began, so a panel that finishes during this
  // frame delays the thank-you scene by one frame.
  allPanelsFinished = 1;
  for (EndingPanel& panel : panels) {
    if (panel.state != PanelFinished) allPanelsFinished = 0;  // as the frame began
    if (panel.state == PanelWaiting && rollFrameCounter >= panel.startFrame)
      panel.state = PanelScrolling;
    if (panel.state != PanelScrolling) continue;
    panel.x -= panel.speed;
    if (panel.x + panel.halfWidth <= 0) panel.state = PanelFinished;
    for (EndingEntry& e : panel.entries) {
      // Entries are packed from the front; the first unused one ends the list.
      if (!e.inUse) break;
      if (e.hasSprite == 1 && e.animated == 1) e.Animate();
    }
    if (++panel.frameCounter == kPanelFrameCap) panel.state = PanelFinished;
  }
  if (allPanelsFinished == 1) {
    frameCounter = 0;
    state = EndingThanks;
  }
}

// The sub-steps are sequential ifs, so one step can fall through into the next within a single
// call. The walk-in moves closingShift from 768 to 256 at 2 per frame, which takes 256 frames. The
// caption falls from -20 at 8 per frame and is clamped to 90 on its fourteenth frame.
void C_ending::StepThankYou() {
  if (thankYouSubState == ThanksStart) {
    thankYouCounter = 0;
    thankYouTextY = -20;
    closingShift = 768;
    thankYouSubState = ThanksPause;
  }
  if (thankYouSubState == ThanksPause) {
    if (++thankYouCounter == 60) thankYouSubState = ThanksWalkIn;
  }
  if (thankYouSubState == ThanksWalkIn) {
    closingShift -= 2;
    if (closingShift <= 256) {
      closingShift = 256;
      thankYouSubState = ThanksArrived;
    }
  }
  if (thankYouSubState == ThanksArrived) {
    for (int i = 0; i < kClosingGroupSize; ++i)
      SetCycle(closingGroup[i], kClosingGroup[i].sheet, kClosingGroup[i].cheer, 2);
    thankYouCounter = 0;
    thankYouSubState = ThanksCheering;
  }
  if (thankYouSubState == ThanksCheering) {
    if (++thankYouCounter == 90) thankYouSubState = ThanksPosing;
  }
  if (thankYouSubState == ThanksPosing) {
    for (int i = 0; i < kClosingGroupSize; ++i) {
      closingGroup[i].image = SheetCell(kClosingGroup[i].sheet, kClosingGroup[i].pose);
      // Clearing animated keeps the Animate loop below from replacing the pose.
      closingGroup[i].animated = 0;
    }
    thankYouSubState = ThanksTextDropping;
  }
  if (thankYouSubState == ThanksTextDropping) {
    thankYouTextY += 8;
    if (thankYouTextY >= 90) {
      thankYouTextY = 90;
      thankYouSubState = ThanksDone;
    }
  }
  for (EndingEntry& e : closingGroup)
    if (e.animated == 1) e.Animate();
}

// A clear without assistance is grade 2, any other 1. Only a better grade than
// the slot's is written; the save record itself is left alone.
void C_ending::RecordClear() {
  if (clearRecorded) return;
  clearGrade = g_assistUsed == 0 ? 2 : 1;
  // A failed write keeps the old side file and says so on the debug text;
  // the ending goes on either way.
  if (clearGrade > g_clearGrade) WriteSubdataFile(g_saveId, clearGrade, g_difficulty);
  clearRecorded = 1;
}

void C_ending::Draw() {
  if (state == EndingRolling) DrawRoll();
  // Every state at or above EndingThanks draws the thank-you scene, so it stays on screen while
  // the ending waits for input.
  if (state >= EndingThanks) DrawThankYou();
}

void C_ending::DrawRoll() {
  for (const EndingPanel& panel : panels) {
    if (panel.state != PanelScrolling) continue;
    for (const EndingEntry& e : panel.entries) {
      if (!e.inUse) break;
      const double cx = panel.x + e.x;
      const double cy = panel.yCentre + e.y;
      if (e.hasSprite == 1)
        DrawImageRotatedScaled(static_cast<float>(cx), static_cast<float>(cy), 1.0, 0.0, e.image, 1,
                               0);
      const bool japanese = g_language == 0;
      DrawLabelLine(japanese ? e.japanese1 : e.english1, cx, cy + e.labelOffset);
      DrawLabelLine(japanese ? e.japanese2 : e.english2, cx, cy + e.labelOffset + 20);
    }
  }
}

void C_ending::DrawThankYou() {
  if (thankYouSubState >= ThanksTextDropping) DrawFontText(kThankYou, 1, -1, -1, 18, thankYouTextY, 100);
  // The whole group is shifted horizontally by closingShift and drawn 192 pixels below each
  // member's y.
  for (const EndingEntry& e : closingGroup)
    DrawImageRotatedScaled(static_cast<float>(e.x + closingShift), static_cast<float>(e.y + 192), 1.0,
                           0.0, e.image, 1, 0);
}
