#include <algorithm>

#include "core/game_state.h"
#include "core/obj.h"
#include "core/screen_coords.h"
#include "platform/platform.h"

namespace {

// The animation counter wraps after 24 hours of frames.
constexpr int kAnimCounterWrap = 5184000;

}  // namespace

C_chara::C_chara() {
  fallbackItem.iconCell = 68;
  fallbackSkill.kind = 7;
  fallbackSkill.target = 1;
  fallbackSkill.mpCost = 999;
  fallbackSkill.learned = 0;
  fallbackSkill.learnLevel = -1;
  fallbackEquip.slot = -1;
  objectId = g_nextObjectId;
  // -1 is the "no more ids" value the game never moves off; INT_MAX would overflow.
  if (g_nextObjectId != -1 && g_nextObjectId != INT_MAX) ++g_nextObjectId;
}

void C_chara::Draw() { DrawSprite(image, x, y, z, scale, angle, alpha); }

void C_chara::DrawSprite(int handle, double px, double py, double pz, double spriteScale,
                         double angleDeg, int spriteAlpha) {
  // The game's own pi, not a more precise one: rotations match its pictures.
  spriteAngleRad = angleDeg * 3.1415926 / 180.0;
  if (spriteAlpha < 255) SetBlendState(1, spriteAlpha);
  DrawImageRotatedScaled(ScreenFloat(ScreenX(px)), ScreenFloat(ScreenY(py, pz)),
                         ScreenFloat(spriteScale), ScreenFloat(spriteAngleRad),
                         handle, 1, 0);
  if (spriteAlpha < 255) SetBlendState(0, 0);
}

namespace {

// One step of the animation window shared by StepAnimation and
// StepAnimationList; watchList makes a change of animUseList restart it too.
int StepWindow(C_chara& c, bool watchList) {
  const bool changed = c.animFirst != c.seenFirst || c.animLast != c.seenLast ||
                       c.animMode != c.seenMode || (watchList && c.animUseList != c.seenUseList);
  if (c.animCounter < 0 || changed) {
    c.seenFirst = c.animFirst;
    c.seenLast = c.animLast;
    c.seenMode = c.animMode;
    // Only the list step keeps the flag it saw; the plain step leaves it alone.
    if (watchList) c.seenUseList = c.animUseList;
    c.animCounter = 0;
  }
  // A window of one cell (or an inverted one) holds its first cell.
  if (c.animFirst >= c.animLast) return c.animFirst;

  const long long n = static_cast<long long>(c.animLast) - c.animFirst;
  const long long t = std::max(c.animTicks, 1);
  long long cell;
  if (c.animMode == AnimPingPong) {
    c.cycleLength = static_cast<int>(std::min<long long>(2 * n, INT_MAX));
    const long long phase = c.animCounter % (2 * n * t);
    cell = c.animFirst + phase / t;
    if (cell > c.animLast) cell = 2LL * c.animLast - cell;
  } else {
    c.cycleLength = static_cast<int>(std::min<long long>(n + 1, INT_MAX));
    cell = c.animFirst + (c.animCounter % (t * (n + 1))) / t;
  }
  c.currentCell = static_cast<int>(cell);
  if (!(c.animMode == AnimOnce && cell == c.animLast)) {
    ++c.animCounter;
    if (c.animCounter > kAnimCounterWrap) c.animCounter = 0;
  }
  return c.currentCell;
}

}  // namespace

int C_chara::StepAnimation() { return StepWindow(*this, false); }

int C_chara::StepAnimationList() {
  const int cell = StepWindow(*this, true);
  if (animUseList == 0) return cell;
  return (cell >= 0 && cell < 12) ? animFrames[cell] : 0;
}

void C_chara::ClearHitBoxes() {
  for (auto& box : hitBoxes) std::fill(std::begin(box), std::end(box), 0.0);
  hitBoxCount = 0;
}

void C_chara::AddHitBox(double minX, double minY, double minZ, double maxX, double maxY,
                        double maxZ) {
  if (hitBoxCount < 0 || hitBoxCount >= kMaxHitBoxes) return;
  double* box = hitBoxes[hitBoxCount];
  box[0] = minX;
  box[1] = maxX;
  box[2] = minY;
  box[3] = maxY;
  box[4] = minZ;
  box[5] = maxZ;
  ++hitBoxCount;
}

void C_chara::ResetHitBox() {
  ClearHitBoxes();
  AddHitBox(-halfX, -halfY, -halfZ, halfX, halfY, halfZ);
}

int C_chara::HitBoxesOverlap(const C_obj* other) {
  if (other == nullptr) return 0;
  const int mine = std::clamp(hitBoxCount, 0, static_cast<int>(kMaxHitBoxes));
  const int theirs = std::clamp(other->hitBoxCount, 0, static_cast<int>(kMaxHitBoxes));
  const double myOrigin[3] = {x, y, z};
  const double theirOrigin[3] = {other->x, other->y, other->z};
  for (int a = 0; a < mine; ++a) {
    for (int b = 0; b < theirs; ++b) {
      overlapIndexA = a;
      overlapIndexB = b;
      bool apart = false;
      for (int axis = 0; axis < 3; ++axis) {
        overlapBoxA[2 * axis] = hitBoxes[a][2 * axis] + myOrigin[axis];
        overlapBoxA[2 * axis + 1] = hitBoxes[a][2 * axis + 1] + myOrigin[axis];
        overlapBoxB[2 * axis] = other->hitBoxes[b][2 * axis] + theirOrigin[axis];
        overlapBoxB[2 * axis + 1] = other->hitBoxes[b][2 * axis + 1] + theirOrigin[axis];
        // Closed intervals: boxes sharing a face overlap.
        if (overlapBoxB[2 * axis] > overlapBoxA[2 * axis + 1] ||
            overlapBoxB[2 * axis + 1] < overlapBoxA[2 * axis])
          apart = true;
      }
      if (!apart) return 1;
    }
  }
  return 0;
}
