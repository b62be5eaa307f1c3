#include "enemies/b_guide_e.h"

#include <iterator>

#include "battle/b_enemy.h"
#include "battle/battle_globals.h"
#include "core/assets.h"
#include "core/screen_coords.h"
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

// Guides that neither blink nor wait on the guard input: their own end, step
// and drawing, with the owner known to be there.
struct PlacedGuideRow {
  int type;
  Sheet sheet;
  int cell;
  bool (*ended)(const C_bGuideE& g, const C_bEnemy& owner);
  void (*step)(C_bGuideE& g, const C_bEnemy& owner);
  void (*draw)(C_bGuideE& g, const C_bEnemy& owner);
};

double OwnerScreenY(const C_bEnemy& o) { return ScreenY(o.y, o.z); }

// Type 5: the duel's signal over the owner, until its step passes 79.
bool SignalEnded(const C_bGuideE&, const C_bEnemy& o) { return o.actionStep > 79; }
void SignalStep(C_bGuideE&, const C_bEnemy&) {}
void SignalDraw(C_bGuideE& g, const C_bEnemy& o) {
  DrawImageRotatedScaled(ScreenFloat(ScreenX(o.x)), ScreenFloat(OwnerScreenY(o) - 60), 1.0, 0,
                         g.image, 1, 0);
}

// Type 6: an arrow at the left edge while the owner (with the offset) is left
// of the view; it grows from scale 1 to 2 as the owner comes within 64 pixels.
bool ArrowEnded(const C_bGuideE& g, const C_bEnemy& o) { return o.actionStep >= g.endStep; }
void ArrowStep(C_bGuideE& g, const C_bEnemy& o) {
  const double s = (g.offset + o.x + 64) / 64 + 1;
  g.arrowScale = s < 1 ? 1 : s > 2 ? 2 : s;
}
void ArrowDraw(C_bGuideE& g, const C_bEnemy& o) {
  constexpr double kPointLeft = 3.1415926;
  if (g.offset + o.x >= 0) return;
  DrawImageRotatedScaled(24, ScreenFloat(OwnerScreenY(o)), g.arrowScale, kPointLeft, g.image, 1,
                         0);
}

constexpr PlacedGuideRow kPlacedGuides[] = {
    {5, Sheet::EnemySmall, 388, SignalEnded, SignalStep, SignalDraw},
    {6, Sheet::ObjectSmall, 125, ArrowEnded, ArrowStep, ArrowDraw},
};

const PlacedGuideRow* PlacedRowOf(int type) {
  for (const PlacedGuideRow& r : kPlacedGuides)
    if (r.type == type) return &r;
  return nullptr;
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
  if (const PlacedGuideRow* placed = PlacedRowOf(type)) image = SheetCell(placed->sheet, placed->cell);
}

void C_bGuideE::Update() {
  const C_bEnemy* o = owner.Get();
  if (const ScreenGuideRow* screen = ScreenGuideOf(guideType)) {
    if (EnemyGoneOrDying(o) || o->actionStep > screen->lastStep) lifeState = 2;
    return;
  }
  if (const PlacedGuideRow* placed = PlacedRowOf(guideType)) {
    if (EnemyGoneOrDying(o) || placed->ended(*this, *o)) {
      lifeState = 2;
      return;
    }
    placed->step(*this, *o);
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
  if (const PlacedGuideRow* placed = PlacedRowOf(guideType)) {
    if (o != nullptr) placed->draw(*this, *o);
    return;
  }
  const GuideTypeRow* row = RowOf(guideType);
  if (o == nullptr || row == nullptr || g_guardInputState != 0) return;
  DrawSprite(image, o->x + row->dx, o->y + row->dy, o->z, 1.0, 0, 255);
}
