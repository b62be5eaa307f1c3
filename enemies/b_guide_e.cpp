#include "enemies/b_guide_e.h"

#include <iterator>

#include "battle/b_enemy.h"
#include "battle/battle_globals.h"
#include "core/assets.h"
#include "enemies/enemy_family.h"
#include "platform/platform.h"

namespace {

// A blinking icon (two cells of 敵小) drawn above the owner while no guard
// input is being judged.
struct GuideTypeRow {
  int firstCell, secondCell;
  int lastStep;          // the guide ends once the owner's step exceeds it
  double dx, dy;         // from the owner's position
};
constexpr int kFirstType = 1;
constexpr GuideTypeRow kGuideTypes[] = {
    {93, 94, 69, -16, -60},   // 1: a guard direction to press
    {95, 115, 39, 0, -75},    // 2
    {21, 22, 59, 0, -60},     // 3: the Action button
};
constexpr int kBlinkFrames = 30;
constexpr int kDepthKey = 1050;

// A guide drawn over the whole screen instead of an icon, behind the owner,
// which takes a nearer depth key for the while.
struct ScreenGuideRow {
  int type;
  int lastStep;  // the guide ends once the owner's step exceeds it
  int depthKey;
  unsigned char r, g, b;
};
constexpr ScreenGuideRow kScreenGuides[] = {
    {4, 39, 1102, 255, 255, 255},  // the swimwear man's white screen
};

const ScreenGuideRow* ScreenGuideOf(int type) {
  for (const ScreenGuideRow& r : kScreenGuides)
    if (r.type == type) return &r;
  return nullptr;
}

const GuideTypeRow* RowOf(int type) {
  const int i = type - kFirstType;
  if (i < 0 || i >= static_cast<int>(std::size(kGuideTypes))) return nullptr;
  return &kGuideTypes[i];
}

}  // namespace

C_bGuideE::C_bGuideE(int type, C_bEnemy* ownerEnemy, int end, int xOffset)
    : guideType(type), endStep(end), offset(xOffset) {
  x = y = z = 0;
  halfX = halfY = halfZ = 1;
  shadowSize = shadowDepth = 1;
  shadowKind = 1;
  castsShadow = 0;
  depthKey = cornerKeyA = cornerKeyB = kDepthKey;
  keepDepthKeys = 1;
  name = "bGuideE";
  owner = ownerEnemy;
  const GuideTypeRow* row = RowOf(type);
  image = row ? SheetCell(Sheet::EnemySmall, row->firstCell) : g_blankImage;
  if (const ScreenGuideRow* screen = ScreenGuideOf(type))
    depthKey = cornerKeyA = cornerKeyB = screen->depthKey;
}

void C_bGuideE::Update() {
  const C_bEnemy* o = owner.Get();
  if (const ScreenGuideRow* screen = ScreenGuideOf(guideType)) {
    if (EnemyGoneOrDying(o) || o->actionStep > screen->lastStep) lifeState = 2;
    return;
  }
  const GuideTypeRow* row = RowOf(guideType);
  if (o == nullptr || o->lifeState >= 2 || row == nullptr || o->actionStep > row->lastStep) {
    lifeState = 2;
    return;
  }
  if (g_guardInputState != 0) return;
  if (++blinkCounter < kBlinkFrames) return;
  blinkCounter = 0;
  blinkPhase ^= 1;
  image = SheetCell(Sheet::EnemySmall, blinkPhase ? row->secondCell : row->firstCell);
}

void C_bGuideE::Draw() {
  const C_bEnemy* o = owner.Get();
  if (const ScreenGuideRow* screen = ScreenGuideOf(guideType)) {
    if (o != nullptr) DrawRectangle(-1, -1, 513, 385, PackColor(screen->r, screen->g, screen->b), 1);
    return;
  }
  const GuideTypeRow* row = RowOf(guideType);
  if (o == nullptr || row == nullptr || g_guardInputState != 0) return;
  DrawSprite(image, o->x + row->dx, o->y + row->dy, o->z, 1.0, 0, 255);
}
