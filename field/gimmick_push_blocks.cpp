// Push blocks and letter blocks. A numbered push block snaps onto any
// pedestal it is pushed onto and pauses there for half a second; only the
// pedestal of its own number turns its switch on, and leaving it turns the
// switch off. A letter block locks onto the first target it reaches; three
// letters on their own targets turn switches 0, 1 and 2 on. Between pushes a
// loose letter block settles on a multiple of 32 in x.
#include <cmath>

#include "core/assets.h"
#include "core/game_state.h"
#include "core/sound_names.h"
#include "field/ev_sikake.h"
#include "field/gimmick_families.h"
#include "field/gimmick_state.h"
#include "field/map.h"
#include "field/player_view.h"

namespace {

constexpr int kSettleFrames = 30;
constexpr int kFreezeProgress = 290;  // the push-block puzzle is solved for good
constexpr int kFloorVariant = 3;
constexpr int kFirstPedestal = 9, kLastPedestal = 16;  // block 9 + n matches push block n
constexpr int kFirstTarget = 255, kLastTarget = 257;
constexpr int kPushable = 2, kNotPushable = 0;

enum PushBlockState { Loose = 0, Settling = 1, Resting = 2, Frozen = 999 };
enum LetterBlockState { LetterLoose = 0, LetterLocked = 10 };
enum { NotPushed = 0, BeingPushed = 10 };

// The letters that open something, each on its own target.
struct LetterSwitch {
  int letter;
  int target;
  int gimmickSwitch;
};
constexpr LetterSwitch kLetterSwitches[] = {{0, 255, 0}, {3, 256, 1}, {4, 257, 2}};

bool IsFloor(MapCell c, int first, int last) {
  return c.variant == kFloorVariant && c.blockId >= first && c.blockId <= last;
}

void PlayPushBlock(C_evSikake& g) {
  if (g_storyProgress >= kFreezeProgress && g.state < Frozen) {
    g.touchKind = kNotPushable;
    g.state = Frozen;
  }
  const MapCell under = g_map.CellAt(g.x, g.y + g.halfY + 4, g.z);
  const bool onPedestal = IsFloor(under, kFirstPedestal, kLastPedestal);
  switch (g.state) {
    case Loose:
      if (!onPedestal) break;
      SetSwitch(g.subtype, under.blockId == g.subtype + kFirstPedestal ? 1 : 0);
      g.x = std::floor(g.x / 32) * 32 + 16;
      g.z = std::floor(g.z / 24) * 24 + 12;
      // A block put there by the start layout lands without a sound.
      if (g.placementFlag == 1)
        g.placementFlag = 0;
      else
        PlaySe(kSeFly);
      g.counter = 0;
      g.touchKind = kNotPushable;
      g.state = Settling;
      break;
    case Settling:
      if (++g.counter >= kSettleFrames) {
        g.touchKind = kPushable;
        g.state = Resting;
      }
      break;
    case Resting:
      if (!onPedestal) {
        SetSwitch(g.subtype, 0);
        g.state = Loose;
      }
      break;
    default:
      break;
  }
}

void LockOnTarget(C_evSikake& g) {
  g.placementFlag = 0;
  const MapCell under = g_map.CellAt(g.x, g.y + g.halfY + 4, g.z - 8);
  g.cellUnderBlock = under.blockId;
  g.cellUnderVariant = under.variant;
  if (!IsFloor(under, kFirstTarget, kLastTarget)) return;
  g.z = std::floor((g.z - 8) / 24) * 24 + 10;
  PlaySe(kSeFly);
  g.touchKind = kNotPushable;
  for (const LetterSwitch& s : kLetterSwitches)
    if (g.subtype == s.letter && under.blockId == s.target) SetSwitch(s.gimmickSwitch, 1);
  g.state = LetterLocked;
  g.castsShadow = 0;
  g.placementFlag = 1;
}

// After a push ends the block goes on to the next multiple of 32 in the
// direction it was pushed once past the middle of its span, else back.
void TidyAfterPush(C_evSikake& g) {
  const C_playerView* p = g.player.Get();
  if (p == nullptr) return;
  if (g.subState == NotPushed) {
    if (p->pushing == 1 && g.beingPushed == 1) g.subState = BeingPushed;
    return;
  }
  if (g.subState != BeingPushed || p->pushing != 0) return;
  const double d = std::floor(g.x / 32) * 32;
  if (g.x > p->x && g.x >= d + 16)
    g.x = d + 32;
  else if (g.x <= p->x && g.x <= d + 16)
    g.x = d;
  g.beingPushed = 0;
  g.subState = NotPushed;
}

void PlayLetterBlock(C_evSikake& g) {
  if (g.state == LetterLoose) LockOnTarget(g);
  if (g.placementFlag == 0) TidyAfterPush(g);
}

// Type 10: block n shows its own number. Once the puzzle is solved the blocks
// stay where they are; a chapter warp puts them back in the start layout, a
// row along x with block 7 further forward.
void SetUpPushBlock(C_evSikake& g) {
  const int sub = g.subtype;
  g.image = SheetCell(Sheet::EnemySmall, 417 + sub);
  if (g_storyProgress >= kFreezeProgress) {
    g.touchKind = kNotPushable;
    g.state = Frozen;
  } else if (g_pushBlockReset == 1) {
    g.x = 64.0 * sub + 176;
    g.z = sub == 7 ? 300 : 324;
    if (sub != 7) g.placementFlag = 1;
  }
}

// Type 28: the letter blocks have a face for each language.
void SetUpLetterBlock(C_evSikake& g) {
  g.image = SheetCell(Sheet::EnemySmall, (g_language == 1 ? 461 : 456) + g.subtype);
}

}  // namespace

GimmickHandlers PushBlockHandlers(int type) {
  switch (type) {
    case 10:
      return {PlayPushBlock, nullptr, SetUpPushBlock};
    case 28:
      return {PlayLetterBlock, nullptr, SetUpLetterBlock};
    default:
      return {};
  }
}
