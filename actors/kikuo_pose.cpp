// The field player's poses (animation windows of the controlled character's
// sheet), the animation step with character 2's footsteps, and the draw with
// the water bob, the spin effect and the charge overlay.
//
// Sheets hold 16 cells a row; on maps with depth each facing has a block of
// 32 cells (FacingCells, actors/kikuo.h). One-level maps use fixed cells: the
// first value for the facings Down to UpRight, the second for Up to DownLeft
// (FacingHalf).
#include <cmath>

#include "actors/kikuo.h"
#include "core/anim_window.h"
#include "core/assets.h"
#include "core/event_ids.h"
#include "core/game_state.h"
#include "core/scene.h"
#include "core/screen_coords.h"
#include "core/sound_names.h"
#include "platform/platform.h"

namespace {

// Where a pose's cells count from.
enum CellBase : unsigned char {
  ByFacing,    // the facing's first cell + offset
  ByPush,      // the push direction's first cell + offset
  Absolute,    // the cell numbers themselves
  HoldCurrent, // the cell shown now
  Unchanged,   // the animation goes on as it is
};

// first and last are offsets from the facing's or push direction's first cell, or plain cell
// numbers for Absolute; ticks and mode go to the window as they are.
struct PoseCells {
  CellBase base;
  int first, last, ticks, mode;
};

constexpr PoseCells F(int first, int last, int ticks, int mode) { return {ByFacing, first, last, ticks, mode}; }
constexpr PoseCells D(int first, int last, int ticks, int mode) { return {ByPush, first, last, ticks, mode}; }
constexpr PoseCells A(int first, int last, int ticks, int mode) { return {Absolute, first, last, ticks, mode}; }
// Freezes on whatever cell is showing, so pose 10 stops a climb on its current frame.
constexpr PoseCells kHold{HoldCurrent, 0, 0, 60, AnimOnce};
// Leaves the running animation alone; column 1 uses it at battle start with the initiative.
constexpr PoseCells kKeep{Unchanged, 0, 0, 0, 0};

constexpr int kPoseCount = 14;
constexpr int kColumns = 5;  // characters 0..3, then character 0 with field action 2
constexpr int kCharacter0Charged = 4;

// Rows are poses 0..13 (KikuoPose).
constexpr PoseCells kPoses[kPoseCount][kColumns] = {
    // 0 standing
    {F(1, 1, 20, AnimOnce), F(1, 1, 20, AnimOnce), F(1, 1, 20, AnimOnce), F(7, 7, 20, AnimOnce), F(7, 7, 20, AnimOnce)},
    // 1 rising
    {F(3, 3, 20, AnimOnce), F(3, 3, 20, AnimOnce), F(3, 3, 20, AnimOnce), F(3, 3, 20, AnimOnce), F(27, 27, 20, AnimOnce)},
    // 2 falling
    {F(3, 3, 20, AnimOnce), F(4, 4, 20, AnimOnce), F(3, 3, 20, AnimOnce), F(3, 3, 20, AnimOnce), F(27, 27, 20, AnimOnce)},
    // 3 walking
    {F(0, 2, 10, AnimPingPong), F(0, 2, 10, AnimPingPong), F(0, 2, 10, AnimPingPong), F(0, 2, 10, AnimPingPong), F(6, 8, 10, AnimPingPong)},
    // 4 straining at a push
    {D(4, 4, 10, AnimOnce), D(6, 6, 10, AnimOnce), D(5, 5, 10, AnimOnce), A(257, 260, 3, AnimLoop), D(36, 36, 10, AnimOnce)},
    // 5 pushing
    {D(4, 5, 2, AnimLoop), D(5, 6, 10, AnimLoop), D(4, 6, 10, AnimPingPong), A(257, 260, 3, AnimLoop), D(36, 37, 2, AnimLoop)},
    // 6 swim stroke
    {A(269, 271, 1, AnimPingPong), F(8, 10, 10, AnimPingPong), F(3, 3, 20, AnimOnce), F(8, 10, 3, AnimPingPong), A(423, 425, 1, AnimPingPong)},
    // 7 swimming while moving
    {A(269, 271, 1, AnimPingPong), F(8, 10, 10, AnimPingPong), F(3, 3, 20, AnimOnce), F(13, 16, 2, AnimLoop), A(423, 425, 1, AnimPingPong)},
    // 8 floating still
    {A(269, 271, 1, AnimPingPong), F(11, 11, 20, AnimOnce), F(3, 3, 20, AnimOnce), F(9, 9, 20, AnimOnce), A(423, 425, 1, AnimPingPong)},
    // 9 still under water
    {A(269, 271, 1, AnimPingPong), F(3, 3, 20, AnimOnce), F(3, 3, 20, AnimOnce), F(9, 9, 20, AnimOnce), A(423, 425, 1, AnimPingPong)},
    // 10 climbing, still
    {kHold, kHold, kHold, kHold, kHold},
    // 11 climbing, moving
    {A(361, 363, 10, AnimPingPong), A(333, 335, 10, AnimPingPong), A(310, 312, 10, AnimPingPong), A(316, 318, 10, AnimPingPong), A(343, 345, 10, AnimPingPong)},
    // 12 battle start, the controlled character has the initiative
    {A(51, 51, 20, AnimOnce), kKeep, A(256, 256, 20, AnimOnce), A(361, 361, 20, AnimOnce), A(347, 347, 20, AnimOnce)},
    // 13 battle start, another initiative
    {A(263, 263, 20, AnimOnce), A(274, 274, 20, AnimOnce), A(272, 272, 20, AnimOnce), A(270, 270, 20, AnimOnce), A(346, 346, 20, AnimOnce)},
};

// One-level maps, poses 0..3: first and last cell for facings 0..3, then 4..7.
struct FlatCells {
  int firstA, lastA, firstB, lastB;
};
// Example: walking character 0 shows 368 to 370 in the first facing half and 376 to 378 in the
// second.
constexpr FlatCells kFlatPoses[4][kColumns] = {
    {{369, 369, 377, 377}, {369, 369, 378, 378}, {321, 321, 329, 329}, {336, 336, 344, 344}, {436, 436, 440, 440}},
    {{371, 371, 379, 379}, {371, 371, 380, 380}, {323, 323, 331, 331}, {339, 339, 347, 347}, {438, 438, 442, 442}},
    {{371, 371, 379, 379}, {372, 372, 381, 381}, {323, 323, 331, 331}, {339, 339, 347, 347}, {438, 438, 442, 442}},
    {{368, 370, 376, 378}, {368, 370, 377, 379}, {320, 322, 328, 330}, {337, 339, 345, 347}, {435, 437, 439, 441}},
};

// The spinning jump of equipment effect 8, by column.
constexpr int kSpinJumpFirst[kColumns] = {293, 262, 257, 257, 259};

// Push side (1 -x, 2 +x, 3 +z, 4 -z) to the facing the push poses show.
constexpr Facing kPushFacing[5] = {kFacingDown, kFacingLeft, kFacingRight, kFacingUp, kFacingDown};

// Character 0 with g_leaderVariant 2 uses column 4; any member outside the party falls back to
// column 0.
int Column(int member) {
  if (member == 0 && g_leaderVariant == 2) return kCharacter0Charged;
  return (member >= 0 && member < kPartySize) ? member : 0;
}

constexpr Sheet kMemberSheets[kPartySize] = {Sheet::Vizov, Sheet::Onna, Sheet::Mazin, Sheet::Panya};

// Takes the sheet-relative cell. On one-level maps 320, 322, 328 and 330, character 2's walking
// ends there, count; otherwise cells 0..255 whose offset in a 32 cell block is 2, 4 or 6, e.g. 70
// (offset 6).
bool IsFootstepCell(int cell) {
  if (g_flatMap == 1 && (cell == 320 || cell == 322 || cell == 328 || cell == 330)) return true;
  const int offset = cell % 32;
  return cell >= 0 && cell <= 255 && (offset == 2 || offset == 4 || offset == 6);
}

}  // namespace

// A character out of range uses character 0's sheet.
int KikuoSheetCell(int character, int cell) {
  if (character < 0 || character >= kPartySize) character = 0;
  return SheetCell(kMemberSheets[character], cell);
}

// Poses outside 0..13 are ignored. Straining and pushing record the facing for side 1..4; any
// other side keeps the last push direction.
void C_kikuo::SetPose(int pose, int side) {
  if (pose < 0 || pose >= kPoseCount) return;
  this->pose = pose;
  if ((pose == PoseStraining || pose == PosePushing) && side >= 1 && side <= 4)
    pushDirection = kPushFacing[side];
  const int member = g_controlledMember;
  const int column = Column(member);
  const bool airborne = pose == PoseRising || pose == PoseFalling;
  const bool springJump = member == 3 && restoreSpeedOnLanding[1] != 0;

  // One-level maps take poses 0..3 from kFlatPoses and return; higher poses use the depth table.
  if (g_flatMap == 1 && pose <= PoseWalking) {
    const FlatCells& c = kFlatPoses[pose][column];
    const bool away = FacingHalf(facing) == 1;
    int first = away ? c.firstB : c.firstA, last = away ? c.lastB : c.lastA;
    int ticks = pose == PoseWalking ? 10 : 20;
    int mode = pose == PoseWalking ? AnimPingPong : AnimOnce;
    // Holds the middle walking cell, e.g. 368..370 becomes 369 alone.
    if (pose == PoseWalking && walkLook == 6) {
      first = last = first + 1;  // the middle walking cell, held
      ticks = 20;
      mode = AnimOnce;
    } else if (pose == PoseWalking && walkLook == 7) {
      ticks = 2;
    }
    // Character 3's spring jump (restoreSpeedOnLanding[1] set) loops 374..376 in the first facing
    // half and 377..379 in the second.
    if (airborne && springJump) {
      first = away ? 377 : 374;
      last = first + 2;
      ticks = 2;
      mode = AnimPingPong;
    }
    SetAnimWindow(*this, first, last, ticks, mode);
    return;
  }

  PoseCells p = kPoses[pose][column];
  if (pose == PoseWalking && walkLook == 6) p = F(column == kCharacter0Charged ? 7 : 1, 0, 20, AnimOnce);
  if (pose == PoseWalking && walkLook == 6) p.last = p.first;
  if (pose == PoseWalking && walkLook == 7) p.ticks = 2;
  // Later lines override earlier ones, so the spin of jumpLook 8 beats the spring jump; column 0
  // loops 293 to 296 every 2 ticks. The one-level path returns before this, so it never shows the
  // spin.
  if (airborne && springJump) p = F(8, 10, 2, AnimPingPong);
  if (airborne && jumpLook == 8) p = A(kSpinJumpFirst[column], kSpinJumpFirst[column] + 3, 2, AnimLoop);

  // HoldCurrent pins the window on currentCell but still sets 60 ticks and AnimOnce; Unchanged
  // returns before any field, animUseList included, is touched.
  switch (p.base) {
    case Unchanged: return;
    case HoldCurrent:
      animFirst = animLast = currentCell;
      break;
    case ByFacing:
      animFirst = FacingCells(facing) + p.first;
      animLast = FacingCells(facing) + p.last;
      break;
    case ByPush:
      animFirst = FacingCells(pushDirection) + p.first;
      animLast = FacingCells(pushDirection) + p.last;
      break;
    case Absolute:
      animFirst = p.first;
      animLast = p.last;
      break;
  }
  animTicks = p.ticks;
  animMode = p.mode;
  animUseList = 0;
}

// The base step's cell is kept in currentCell and turned into the member's image. Character 2's
// footstep sounds once on entering a footstep cell: footstepPlayed stays 1 while such a cell shows
// and clears on any other.
void C_kikuo::StepAnimation() {
  const int cell = C_chara::StepAnimation();
  currentCell = cell;
  image = KikuoSheetCell(g_controlledMember, cell);
  if (g_controlledMember == 2 && IsFootstepCell(cell)) {
    if (footstepPlayed == 0) PlaySe(kSeFootstep);
    footstepPlayed = 1;
  } else {
    footstepPlayed = 0;
  }
}

// Advances like StepAnimation but keeps currentCell as it was and plays no footstep.
void C_kikuo::StepAnimationSilent() {
  const int kept = currentCell;
  image = KikuoSheetCell(g_controlledMember, C_chara::StepAnimation());
  currentCell = kept;
}

void C_kikuo::Draw() {
  spriteAngleRad = angle * 3.1415926 / 180;
  drawY = y;
  // Floating at the surface moves only the drawn position, up to 2 pixels either way, by the
  // cosine of bobAngle.
  if (inWater == 1 && atSurface == 1) drawY = y + 2 * std::cos(bobAngle * 3.1415926 / 180);
  const float sx = ScreenFloat(ScreenX(x));
  const float sy = ScreenFloat(ScreenY(drawY, z));
  // Spin effects show only for character 1 on maps with depth, outside events.
  const bool spinShown = g_controlledMember == 1 && spinState != 0 && g_flatMap == 0 &&
                         g_updateMode != ModeEvent;
  // Cell 312 is drawn before the player, beneath him, and 313 to 315 after, over him; both at
  // scale 1, unrotated and outside his blend state.
  if (spinShown && spinEffectCell == 312)
    DrawImageRotatedScaled(sx, sy, 1, 0, SheetCell(Sheet::EnemySmall, 312), 1, 0);
  SetBlendState(1, alpha);
  DrawImageRotatedScaled(sx, sy, scale, spriteAngleRad, image, 1, 0);
  // During events the overlay is drawn only in the bamboo-cut event.
  if (g_updateMode != ModeEvent || g_eventId == kEventBambooCut) DrawChargeOverlay();
  SetBlendState(0, 0);
  if (spinShown && spinEffectCell >= 313 && spinEffectCell <= 315)
    DrawImageRotatedScaled(sx, sy, 1, 0, SheetCell(Sheet::EnemySmall, spinEffectCell), 1, 0);
}

namespace {

// The glow of a charged character 0 over the cell shown: overlay cell and
// its offset from the player.
struct Overlay {
  // cell -1 means no overlay.
  int cell = -1;
  int dx = 0, dy = 0;
};

struct OverlayRow {
  int shown, overlay, dx, dy;
};
constexpr OverlayRow kOverlays[] = {
    {343, 156, 0, 2},  {345, 156, 0, 2},  {344, 156, 0, 0},  {346, 92, -3, 1},
    {435, 446, 0, 2},  {437, 446, 0, 2},  {436, 446, 0, 0},  {438, 446, 0, 0},
    {439, 447, 0, 2},  {441, 447, 0, 2},  {440, 447, 0, 0},  {442, 447, 0, 0},
    {36, 28, -1, 19},  {37, 28, 1, 19},   {100, 92, 1, 21},  {101, 92, 3, 21},
    {164, 156, -1, 10}, {165, 156, 1, 10}, {228, 220, -1, 21}, {229, 220, -3, 21},
    {259, 28, 0, 0},   {260, 92, 0, 0},   {261, 156, 0, 0},  {262, 220, 0, 0},
};

// The loop covers 32 cell blocks below 256: offsets 6, 7, 8 and 27 map to that block's cell 28,
// with dy 2 for 6 and 8; e.g. cell 70 is block 2, offset 6, giving 92 with dy 2. Other cells are
// looked up in kOverlays, and no match returns cell -1.
Overlay OverlayFor(int c) {
  for (int b = 0; b < 8; ++b) {
    const int o = c - b * 32;
    if (o == 6 || o == 7 || o == 8 || o == 27) return {b * 32 + 28, 0, (o == 6 || o == 8) ? 2 : 0};
  }
  for (const OverlayRow& row : kOverlays)
    if (row.shown == c) return {row.overlay, row.dx, row.dy};
  return {};
}

constexpr int kLastOverlayCell = 447;

}  // namespace

// Only for character 0 with leader variant 2. Floating, the glow shows only when chargeMeter
// exceeds 599 on the floating cell (433, or 444 on one-level maps); otherwise it follows
// chargeBlink, shifted by the overlay's dx and dy.
void C_kikuo::DrawChargeOverlay() {
  if (g_controlledMember != 0 || g_leaderVariant != 2) return;
  if (floatState != 0) {
    const int floatCell = g_flatMap == 1 ? 444 : 433;
    if (chargeMeter > 599 && currentCell == floatCell)
      DrawImageRotatedScaled(ScreenFloat(ScreenX(x)), ScreenFloat(ScreenY(drawY, z)), scale,
                             spriteAngleRad, KikuoSheetCell(0, g_flatMap == 1 ? 348 : 335), 1, 0);
    return;
  }
  if (chargeBlink != 1) return;
  const Overlay o = OverlayFor(currentCell);
  if (o.cell < 0) return;
  const int handle = o.cell > kLastOverlayCell ? g_blankImage : KikuoSheetCell(0, o.cell);
  DrawImageRotatedScaled(ScreenFloat(ScreenX(x + o.dx)), ScreenFloat(ScreenY(drawY + o.dy, z)),
                         scale, spriteAngleRad, handle, 1, 0);
}

// Kind 0 sets a standing cell, 2 the drop cell and 3 a three cell walk; other kinds change
// nothing. Offsets 7 for member 3 and 4 for member 1 match their columns in kPoses rows 0 and 2.
void C_kikuo::SetDirectionPose(Facing direction, int kind) {
  const int d = FacingCells(direction);
  const int member = g_controlledMember;
  const int standing = d + (member == 3 ? 7 : 1);
  const int dropping = d + (member == 1 ? 4 : 3);
  switch (kind) {
    case 0: SetAnimWindow(*this, standing, standing, 20, AnimOnce); break;
    case 2: SetAnimWindow(*this, dropping, dropping, 20, AnimOnce); break;
    case 3: SetAnimWindow(*this, d, d + 2, 10, AnimPingPong); break;
    default: break;
  }
}
