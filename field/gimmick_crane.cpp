// The crane game's buttons, prizes and credit digits. The depth button and
// the right button each steer the arm (field/ufo_arm.*) once per play while
// the player stands on it; a prize lies in the pit until the arm grabs it,
// falls when let go, slides along the conveyor under the chute and is won on
// touch; the two digits show the credits left.
#include <cmath>

#include "core/assets.h"
#include "core/event_flags.h"
#include "core/event_ids.h"
#include "core/game_state.h"
#include "core/helpers.h"
#include "core/numeric.h"
#include "core/sound_names.h"
#include "core/tile_box.h"
#include "field/collision.h"
#include "field/ev_sikake.h"
#include "field/frame_waits.h"
#include "field/gimmick_families.h"
#include "field/gimmick_state.h"
#include "field/gimmick_touch.h"
#include "field/map.h"
#include "field/player_view.h"

namespace {
// Gimmick switches of the machine.
enum { kCredits = 0, kMotion = 1, kLights = 4 };
enum { MotionNone = 0, MotionDepth = 1, MotionRight = 2 };
enum { ButtonUsed = 1, PlayOver = 2 };
constexpr int kDepthButton = 2;

// A crane button's states: ready, stood on while the arm moves, let go, used up in this play.
enum { ButtonReady = 0, ButtonMovingArm = 10, ButtonReleased = 20, ButtonSpent = 30 };
enum { PrizeResting = 0, PrizeHeld = 10, PrizeLetGo = 20, PrizeFalling = 30, PrizeTaken = 999 };

// Cells of the buttons: unlit, lit, pressed.
struct ButtonLook {
  int unlit, lit, pressed;
  int motion;
};
constexpr ButtonLook kDepthLook = {474, 475, 476, MotionDepth};
constexpr ButtonLook kRightLook = {477, 478, 479, MotionRight};

bool IsDepthButton(const C_evSikake& g) { return g.subtype == kDepthButton; }
const ButtonLook& LookOf(const C_evSikake& g) { return IsDepthButton(g) ? kDepthLook : kRightLook; }
// The switch that records the button's use in this play (2 depth, 3 right).
int UseSwitch(const C_evSikake& g) { return IsDepthButton(g) ? 2 : 3; }

// The conveyor under the chute: variant 3, blocks 1355 and 1356.
bool OnConveyor(const C_evSikake& g) {
  const MapCell c = g_map.CellAt(g.x, g.y + g.halfY + 4, g.z);
  return c.variant == 3 && (c.blockId == 1355 || c.blockId == 1356);
}

constexpr double kMaxFall = 15;

// The won prize's line and what it gives, by subtype.
const char* const kPrizeLines[3] = {"MEV060620", "MEV060621", "MEV060622"};
constexpr int kMaxItemCount = 999;

void PlayCraneButton(C_evSikake& g) {
  const ButtonLook& look = LookOf(g);
  const int used = UseSwitch(g);
  switch (g.state) {
    case ButtonReady:
      if (g_gimmickSwitches[kCredits] == 0) return;  // no play: keeps its last look
      g.image = SheetCell(Sheet::EnemySmall, g_gimmickSwitches[kLights] == 1 ? look.lit : look.unlit);
      if (g_gimmickSwitches[kMotion] == MotionNone && TouchingPlayer(g)) {
        PlaySe(kSeSwitch);
        g.image = SheetCell(Sheet::EnemySmall, look.pressed);
        g_gimmickSwitches[kMotion] = look.motion;
        g.state = ButtonMovingArm;
      }
      break;
    case ButtonMovingArm:
      if (g_gimmickSwitches[kMotion] == MotionNone) {
        g.state = ButtonReleased;  // the arm met a wall
      } else if (!TouchingPlayer(g)) {
        PlaySe(kSeSwitch);
        g_gimmickSwitches[kMotion] = MotionNone;
        g.state = ButtonReleased;
      }
      break;
    case ButtonReleased:
      g.image = SheetCell(Sheet::EnemySmall, look.unlit);
      g_gimmickSwitches[used] = ButtonUsed;
      g.state = ButtonSpent;
      break;
    case ButtonSpent:
      if (g_gimmickSwitches[used] == PlayOver) {
        g_gimmickSwitches[used] = 0;
        g.state = ButtonReady;
      }
      break;
    default:
      break;
  }
}

void PlayCreditDigit(C_evSikake& g) {
  const int c = g_gimmickSwitches[kCredits];
  const int first = g.subtype == 0 ? 490 : 497;
  g.image = SheetCell(Sheet::EnemySmall, first + ((c >= 0 && c <= 6) ? c : 0));
}

void PlayCranePrize(C_evSikake& g) {
  switch (g.state) {
    case PrizeResting:
      if (OnConveyor(g)) g.z -= 4;
      if (TouchingPlayer(g)) {
        g_eventParam = g.param;
        StartGimmickEvent(kEventCranePrize);
        g.state = PrizeTaken;
      }
      break;
    case PrizeLetGo:
      // Let go against the machine's front: it drops just behind it.
      if (HitMapSide(&g, SideMinusZ)) g.z = std::floor((g.z - g.halfZ) / 24) * 24 + g.halfZ + 23;
      g.state = PrizeFalling;
      break;
    case PrizeFalling:
      if (!FindGround(&g) && g.speedY < kMaxFall) g.speedY += 0.5;
      g.y += std::floor(g.speedY);
      if (FindGround(&g) && g.speedY >= 0) {
        g.y = g.groundHeight - g.halfY;
        g.speedY = 0;
        g.angle = 0;
        g.state = PrizeResting;
      }
      break;
    default:
      break;  // held by the arm, or won
  }
}

void EventCranePrize(C_evSikake& g) {
  if (g_eventId != kEventCranePrize || g.param != g_eventParam) return;
  switch (g.eventStep) {
    case 0:
      if (g.subtype >= 0 && g.subtype < 3) g.QueueLine(kPrizeLines[g.subtype]);
      PlaySe(kSeItemGet);
      g.eventStep = 10;
      break;
    case 10:
      if (g.LinesRead()) g.eventStep = 20;
      break;
    case 20:
      if (!FramesPassed(g.eventCounter, 10)) break;
      if (g.subtype == 0) g_eventFlags[kFlagCraneKeyPrize] = 1;
      if (g.subtype == 1) g_itemCounts[0] = AddClamped(g_itemCounts[0], 1, 0, kMaxItemCount);
      if (g.subtype == 2) g_itemCounts[1] = AddClamped(g_itemCounts[1], 1, 0, kMaxItemCount);
      EndEvent();
      g.Remove();
      g.eventStep = 998;
      break;
    default:
      break;
  }
}

// ---- Set-ups ----

// Type 30: the depth button shows its own unlit face.
void SetUpCraneButton(C_evSikake& g) {
  if (IsDepthButton(g)) g.image = SheetCell(Sheet::EnemySmall, kDepthLook.unlit);
}

// Type 31: the prize shows its subtype's face and stands on its row; the tall
// prize (2) grows its hit box with it, and the two boxed prizes (1, 2) cast a
// box shadow. The small prize weighs 1, the others 2.
void SetUpCranePrize(C_evSikake& g) {
  const int sub = g.subtype;
  g.image = SheetCell(Sheet::MobEnemy2, 548 + sub);
  if (sub == 2) {
    g.halfY = 24;
    g.ClearHitBoxes();
    g.AddHitBox(-g.halfX, -g.halfY, -g.halfZ, g.halfX, g.halfY, g.halfZ);
  }
  g.y = RowFloor(g.y) - g.halfY;
  if (sub == 1 || sub == 2) {
    g.shadowKind = 2;
    g.shadowSize = 34;
    g.shadowDepth = 26;
  }
  g.weightOrLength = sub == 1 ? 1 : 2;
}

// Type 32: the credit digit is drawn behind; the second shows its own face.
void SetUpCreditDigit(C_evSikake& g) {
  g.depthBias = -8;
  if (g.subtype == 1) g.image = SheetCell(Sheet::EnemySmall, 497);
}

}  // namespace

GimmickHandlers CraneHandlers(int type) {
  switch (type) {
    case 30: return {PlayCraneButton, nullptr, SetUpCraneButton};
    case 31: return {PlayCranePrize, EventCranePrize, SetUpCranePrize};
    case 32: return {PlayCreditDigit, nullptr, SetUpCreditDigit};
    default: return {};
  }
}
