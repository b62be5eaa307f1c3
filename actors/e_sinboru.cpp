/*
 * Builds a roaming enemy symbol from its symbol record and its kind row, then runs it each frame
 * through Update's state switch. While it roams on screen, it either steps its kind or plays a
 * 120-frame shake in place. Stepping its kind picks animation cells and then runs the motion the
 * kind row names. Knocked away, it flies sideways and up until it leaves the frame. In battle it
 * waits on g_battleResult: a 1 records it in the defeated list, which keeps the factory from
 * making it again. The constructor's kind-specific speeds, margins, sheets and shadows are read by
 * the later steps.
 */
#include "actors/e_sinboru.h"

#include <cmath>

#include "actors/defeated_symbols.h"
#include "core/anim_window.h"
#include "core/assets.h"
#include "core/game_state.h"
#include "core/map_ids.h"
#include "core/scene.h"
#include "core/sound_names.h"
#include "core/tile_box.h"
#include "platform/platform.h"
#include "ui/seni_feedio.h"

namespace {

// Length of the shake; the offset flips every third frame, so x alternates by one pixel around
// stunOriginX.
constexpr int kStunFrames = 120;
constexpr double kKnockSpeedX = 20, kKnockRiseY = 15;
constexpr int kRoundShadowCell = 24;
constexpr int kDropInHeight = 256;

bool KindIn(int kind, std::initializer_list<int> kinds) {
  for (int k : kinds)
    if (k == kind) return true;
  return false;
}

}  // namespace

C_eSinboru::C_eSinboru(int id, double px, double py, double pz) : symbolId(id) {
  const SymbolRecord record = SymbolRecordFor(id);
  kind = record.kind;
  encounterId = record.encounterId;
  weightClass = record.weightClass;
  battleBackground = record.battleBackground;
  floorType = record.floorType;
  level = record.level;
  const SymbolKindRow& row = SymbolKind(kind);

  name = "eSinboru";
  x = px;
  y = py;
  z = pz;
  halfX = row.halfX;
  halfY = row.halfY;
  halfZ = row.halfZ;
  walkSpeed = row.speed;
  noticeRadius = row.noticeRadius;
  wanderMode = row.wanderMode;
  pauseLookMode = row.pauseLookMode;
  pauseFrames = row.pauseFrames;
  legFrames = row.legFrames;
  // Stopping at ledges clears ledgeFree; flying or no-gravity kinds get no gravity.
  ledgeFree = (row.flags & KindStopsAtLedges) ? 0 : 1;
  gravity = (row.flags & (KindNoGravity | KindFlies)) ? 0 : 1;
  flies = (row.flags & KindFlies) ? 1 : 0;
  if (row.flags & KindAlwaysActive) activeHorizontally = activeVertically = 1;
  // Kinds flagged for water on the flooded hall are afloat only on that map.
  if ((row.flags & KindInWater) || ((row.flags & KindInWaterOn385) && g_currentMap == kMapFloodedHall)) inWater = 1;
  circleStep = row.circleStep;
  if (KindIn(kind, {1, 5, 9, 18, 76})) screenMargin = 8;
  // 12 animation ticks per cell for kinds 55 to 64 and 66, otherwise 10; a few kinds also get a
  // chase tick count.
  ticksPerCell = (kind >= 55 && kind <= 64) || kind == 66 ? 12 : 10;
  if (KindIn(kind, {10, 14, 21}))
    chaseTicksPerCell = 3;
  else if (kind == 20)
    chaseTicksPerCell = 4;
  else if (KindIn(kind, {15, 16}))
    chaseTicksPerCell = 6;
  else if (KindIn(kind, {7, 8, 52}))
    chaseTicksPerCell = 10;
  if (KindIn(kind, {4, 24, 27})) direction = SymbolFacesRight;
  // A sentry row overrides the direction set above and copies its eight-entry rotation and sight
  // box.
  if (const SentryRow* sentry = SentryFor(kind)) {
    direction = sentry->startDirection;
    for (int i = 0; i < 8; ++i) rotation[i] = sentry->rotation[i];
    sightHalfWidth = sentry->sightHalfWidth;
    sightLength = sentry->sightLength;
  }
  if (kind == 20) {
    idlePeriod = 30;
    stepSpeed = 6.0;
  } else if (kind == 25) {
    idlePeriod = 10;
    stepSpeed = 4.0;
  }

  // Kind 0 uses the small enemy sheet; kind 20 and kinds from 44 up (except 76) use the second mob
  // sheet; the rest use the first.
  sheet_ = kind == 0 ? Sheet::EnemySmall
           : (kind == 20 || kind >= 44) && kind != 76 ? Sheet::MobEnemy2
                                                      : Sheet::MobEnemy;
  shadowKind = KindIn(kind, {1, 9, 15, 16, 51, 60, 61, 62, 63, 64, 68}) ? 2 : 1;
  // Shadow kind 2 spans the full body width; kind 1 uses the fixed round size.
  shadowSize = shadowKind == 2 ? halfX * 2 : kRoundShadowCell;
  shadowDepth = halfZ * 2;
  if (kind == 15) castsShadow = 0;
  solid = 0;
  shadowSurface = 1;
  collideWithObjects = 1;

  // Home is taken before the kind offsets below, so those shifts do not move it.
  homeX = x;
  homeZ = z;
  // Puts the box's bottom edge (y + halfY) on the floor of its row; kinds 53 and 54 keep the given
  // y.
  if (kind != 53 && kind != 54) y = RowFloor(py) - halfY;
  if (kind == 15) {
    x += 16;
    z += 8;
    y -= 5;
    depthBias = -12;
  } else if (kind == 33) {
    // Kind 33 starts 256 pixels up, blank and shadowless, and stays active vertically so
    // IsOnScreen lets it update while above the view.
    y -= kDropInHeight;
    castsShadow = 0;
    activeVertically = 1;
  } else if (kind == 52) {
    y -= 12;
    // bobBaseY is the height StepKind's bobbing swings around.
    bobBaseY = y;
    bobSpeed = 1.0;
  }
  if (row.motion == MotionSentryWalker || row.motion == MotionSentryTurner ||
      row.motion == MotionSentryFixed || kind == 50)
    activeHorizontally = activeVertically = 1;
  image = kind == 33 ? g_blankImage : SheetCell(sheet_, 0);
  ResetHitBox();
}

// ---- Frame step ----

void C_eSinboru::Update() {
  switch (symbolState) {
    case SymbolRoaming:
      // Off screen nothing steps, so the symbol waits where it is until seen again.
      if (IsOnScreen()) {
        seenOnScreen = 1;
        if (shakePhase == ShakeNone) {
          StepKind();
        } else {
          // On the ShakeStart frame, x moves 1 right and the fall sound plays; after 120 frames x
          // returns to the origin and stepping resumes.
          if (shakePhase == ShakeStart) {
            stunOriginX = x;
            stunCounter = 0;
            stunOffset = 1;
            x = stunOriginX + 1;
            PlaySe(kSeFall);
            shakePhase = ShakeRunning;
          }
          ++stunCounter;
          if (stunCounter % 3 == 0) {
            stunOffset = -stunOffset;
            x = stunOriginX + stunOffset;
          }
          if (stunCounter >= kStunFrames) {
            x = stunOriginX;
            shakePhase = ShakeNone;
          }
        }
      } else {
        seenOnScreen = 0;
      }
      // SinkToWater runs even off screen, but not during the shake.
      if (shakePhase == ShakeNone) SinkToWater();
      break;
    case SymbolKnockedAway:
      x += knockDirection * kKnockSpeedX;
      y -= kKnockRiseY;
      // Removed once its box is wholly outside the frame's horizontal span.
      if (x + halfX < g_cameraX || x - halfX > g_cameraX + kFrameWidth) lifeState = 2;
      break;
    case SymbolInBattle:
      // A result of 1 records the symbol id before removal; a result of 2 sends it back to
      // roaming.
      if (g_battleResult == 1) {
        RecordDefeatedSymbol(symbolId);
        lifeState = 2;
      } else if (g_battleResult == 2) {
        symbolState = SymbolRoaming;
      }
      break;
    default:
      break;
  }
}

bool C_eSinboru::IsOnScreen() const {
  // Active horizontally skips the X test; active vertically skips the Y test. Otherwise the box
  // plus screenMargin must overlap the frame, with s the projected screen y and h the half height
  // there (depth plus height).
  if (!activeHorizontally && (g_cameraX > x + halfX + screenMargin || g_cameraX + kFrameWidth < x - halfX - screenMargin))
    return false;
  if (activeVertically) return true;
  const double s = y - z - g_cameraY + g_cameraZ;
  const double h = halfZ + halfY;
  return !(s + h + screenMargin < 0 || s - h - screenMargin > kFrameHeight);
}

// ---- Looks ----

void C_eSinboru::SetWalkWindow(int ticks) {
  // Three cells per direction, back and forth; kind 0 keeps its cells in the
  // order toward, left, away, right at 371, 380, 377, 374.
  static constexpr int kKind0First[4] = {371, 380, 377, 374};
  // Other kinds take 12 cells each from cell 14. For kind 5 facing direction 2: 14 + 36 + 6 = 56,
  // so it shows cells 56 to 58.
  const int first = kind == 0 ? kKind0First[direction & 3] : 14 + (kind - 2) * 12 + (direction & 3) * 3;
  SetAnimWindow(*this, first, first + 2, ticks, AnimPingPong);
}

void C_eSinboru::StepKind() {
  const SymbolKindRow& row = SymbolKind(kind);
  const int ticks = ticksPerCell;
  switch (kind) {
    case 13: case 26: case 36: case 37: case 38: case 39: case 40: case 41: {
      static constexpr int kList13[4] = {234, 237, 236, 235};
      static constexpr int kList36[4] = {535, 538, 541, 544};
      // Kinds 13 and 26 share one four-cell list and the rest here share another; animUseList
      // makes StepAnimationList step through animFrames instead of a range.
      const int* list = kind == 13 || kind == 26 ? kList13 : kList36;
      for (int i = 0; i < 4; ++i) animFrames[i] = list[i];
      animFirst = 0;
      animLast = 3;
      animTicks = ticks;
      animMode = AnimLoop;
      animUseList = 1;
      image = SheetCell(sheet_, StepAnimationList());
      break;
    }
    case 45:
      // Once chaseState reaches 10, kind 45 switches to a three-tick list.
      if (chaseState >= 10) {
        static constexpr int kChaseList[4] = {29, 32, 35, 459};
        for (int i = 0; i < 4; ++i) animFrames[i] = kChaseList[i];
        animFirst = 0;
        animLast = 3;
        animTicks = 3;
        animMode = AnimLoop;
        animUseList = 1;
        image = SheetCell(sheet_, StepAnimationList());
        break;
      }
      SetWalkWindow(ticks);
      image = SheetCell(sheet_, StepAnimation());
      break;
    case 1:
      image = SheetCell(sheet_, patrolSign < 0 ? 9 : 11);
      break;
    case 9:
      animFirst = patrolSign < 0 ? 154 : 158;
      animLast = animFirst + 1;
      animTicks = 8;
      animMode = AnimLoop;
      animUseList = 0;
      image = SheetCell(sheet_, StepAnimation());
      break;
    case 33:
      if (specialState == 20) {
        SetWalkWindow(ticks);
        image = SheetCell(sheet_, StepAnimation());
      }
      break;
    case 34:
      SetWalkWindow(ticks);
      image = SheetCell(sheet_, StepAnimation());
      // Kind 34 is drawn only while g_darkMapVisible is nonzero; its animation still advances.
      if (g_darkMapVisible == 0) image = g_blankImage;
      break;
    default:
      SetWalkWindow(ticks);
      image = SheetCell(sheet_, StepAnimation());
      break;
  }

  switch (row.motion) {
    case MotionChaseLegs:
      StepChase();
      if (kind == 52) {
        // bobSpeed loses 0.1 each frame y is at or past bobBaseY and gains 0.1 otherwise, so y
        // swings back and forth around bobBaseY.
        y += bobSpeed;
        bobSpeed += y >= bobBaseY ? -0.1 : 0.1;
      }
      break;
    case MotionChaseDirect: StepChaseDirect(); break;
    case MotionPatrolX: StepPatrolX(); break;
    case MotionPatrolZ: StepPatrolZ(); break;
    case MotionCircle: StepCircle(128, 96); break;
    case MotionSmallCircle: StepCircle(64, 48); break;
    case MotionStill: break;
    case MotionDropIn: StepDropIn(); break;
    case MotionAmbush: StepAmbush(); break;
    case MotionSentryWalker:
    case MotionSentryTurner:
    case MotionSentryFixed: StepSentry(); break;
  }
}
