// The effect object: construction from its kind's row, the per-mode update and
// the rules the kinds share.
#include "ui/efect.h"

#include "core/anim_window.h"
#include "core/assets.h"
#include "core/game_state.h"
#include "core/scene.h"
#include "core/screen_coords.h"
#include "platform/platform.h"

namespace {

// The sheet each picture-sheet look of the kind table draws from.
struct EfectSheetSource {
  EfectSheet look;
  Sheet sheet;
};

constexpr EfectSheetSource kSheetSources[] = {
    {EfectSheet::ObjectSmall, Sheet::ObjectSmall}, {EfectSheet::EnemySmall, Sheet::EnemySmall},
    {EfectSheet::EnemyLarge, Sheet::EnemyLarge},   {EfectSheet::EnemyHuge, Sheet::EnemyHuge},
    {EfectSheet::ExtraLarge, Sheet::ExtraLarge},   {EfectSheet::SuperLarge, Sheet::SuperLarge},
    {EfectSheet::Wide, Sheet::Wide},               {EfectSheet::MobEnemy, Sheet::MobEnemy},
    {EfectSheet::MobEnemy2, Sheet::MobEnemy2},     {EfectSheet::Villager, Sheet::Villager},
    {EfectSheet::Vizov, Sheet::Vizov},             {EfectSheet::Onna, Sheet::Onna},
    {EfectSheet::Mazin, Sheet::Mazin},             {EfectSheet::Panya, Sheet::Panya},
};

}  // namespace

int EfectSheetCell(EfectSheet look, long long cell) {
  // Keep, Blank and Handle name no sheet.
  for (const EfectSheetSource& source : kSheetSources)
    if (source.look == look) return SheetCell(source.sheet, cell);
  return g_blankImage;
}

C_efect::C_efect(EfectKind effectKind, int p1, int p2, int p3, int p4, double px, double py, double pz,
                 double r1, double r2, double r3, double r4, double r5)
    : kind(effectKind),
      intParam1(p1),
      intParam2(p2),
      intParam3(p3),
      intParam4(p4),
      realParam1(r1),
      realParam2(r2),
      realParam3(r3),
      realParam4(r4),
      realParam5(r5) {
  x = px;
  y = py;
  z = pz;
  const EfectKindRow* row = FindEfectKind(kind);
  if (row == nullptr) {
    // Such an effect keeps the plain defaults and nothing ever ends it; the
    // scene clear takes it away.
    const int number = static_cast<int>(kind);
    if (g_debugMode == 1 && (number == 40 || number < 1 || number > kTopEfectKind))
      PrintDebugText("警告：エフェクト種類%dはありません。自然には消えません。\n", number);
    return;
  }
  switch (row->sheet) {
    case EfectSheet::Keep: break;
    case EfectSheet::Blank: image = g_blankImage; break;
    case EfectSheet::Handle: image = intParam1; break;
    default:
      if (row->cellsByP1Count == 0)
        image = EfectSheetCell(row->sheet, row->cell);
      else if (intParam1 >= 0 && intParam1 < row->cellsByP1Count)
        image = EfectSheetCell(row->sheet, row->cellsByP1[intParam1]);
      else
        image = g_blankImage;
      break;
  }
  if (row->fixedKey != INT_MIN) {
    depthKey = row->fixedKey;
    keepDepthKeys = 1;
    castsShadow = 0;
  }
  if (row->noShadow) castsShadow = 0;
  depthBias = row->bias;
  halfX = row->halfX;
  halfY = row->halfY;
  halfZ = row->halfZ;
  if (row->shadowKind != 0) {
    shadowKind = row->shadowKind;
    shadowSize = row->shadowSize;
    shadowDepth = row->shadowDepth;
  }
  scale = row->scale;
  alpha = row->alpha;
  rate = row->rate;
  if (row->events) modeEnabled[ModeEvent] = 1;
  if (row->setup) row->setup(*this);
  if (row->createSe >= 0) PlaySe(row->createSe);
}

void C_efect::Update() {
  const EfectKindRow* row = FindEfectKind(kind);
  EfectBehaviour behaviour = nullptr;
  if (g_updateMode == ModePlay) {
    behaviour = row ? row->play : nullptr;
  } else if (g_updateMode == ModeEvent) {
    behaviour = row ? row->event : nullptr;
  } else {
    return;  // a hit freeze or a transition holds every effect still
  }
  // A kind with nothing to do in this mode stays as it is, its count included:
  // an event effect left standing after its event resumes its life in the next.
  if (behaviour == nullptr) return;
  ++frameCounter;
  behaviour(*this);
}

void C_efect::Grow(double decay, double limit, int fade, bool keepAlpha, int life) {
  scale += rate;
  if (rate > 0) rate -= decay;
  if (rate <= 0) rate = 0;
  if (scale > limit) {
    alpha -= fade;
    if (keepAlpha && alpha < 0) alpha = 0;
  }
  Life(life);
}

void C_efect::FadeOut(int step) {
  alpha -= step;
  if (alpha <= 0) {
    alpha = 0;
    End();
  }
}

double C_efect::ScreenY() const { return ::ScreenY(y, z); }

void C_efect::OffScreen(double margin) {
  const double sy = ScreenY();
  if (x - margin > g_cameraX + kFrameWidth || x + margin < g_cameraX || sy - margin > kFrameHeight ||
      sy + margin < 0)
    End();
}

bool C_efect::FallToFloor() {
  y += speedY;
  speedY += 0.5;
  if (y + halfY >= realParam1) {
    y = realParam1 - halfY;
    speedY = 0;
    return true;
  }
  return false;
}

void C_efect::Life(int n) {
  if (frameCounter >= n) End();
}

void C_efect::Animate(EfectSheet sheet, int first, int last, int ticks, AnimationMode mode) {
  SetAnimWindow(*this, first, last, ticks, mode);
  image = EfectSheetCell(sheet, StepAnimation());
}

C_efect* SpawnEfect(ListEnd end, EfectKind kind, double x, double y, double z, int intParam1) {
  return SpawnObject(new C_efect(kind, intParam1, 0, 0, 0, x, y, z, 0, 0, 0, 0, 0), end);
}
