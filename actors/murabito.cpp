/*
 * Builds and runs the field villagers. The constructor sets a 24 by 64 by 24 box and the play
 * defaults. ApplyTypeRow then overrides these from the villager type table, adjusts them by story
 * progress and picks the standing images. The shadow is sized from the box the row leaves. Update
 * sends play mode to UpdatePlay, which does nothing off screen and otherwise reveals or hides type
 * 31, wanders, animates and lets the villager fall. Event mode goes to the villager scripts.
 * SpawnMapSavePoint makes the type-0 save point the map record asks for, and that constructor
 * raises the save-point flag.
 */
#include "actors/murabito.h"

#include <cmath>

#include "actors/murabito_scripts.h"
#include "actors/murabito_types.h"
#include "core/anim_window.h"
#include "core/assets.h"
#include "core/event_flags.h"
#include "core/field_map.h"
#include "core/game_state.h"
#include "core/map_info_record.h"
#include "core/scene.h"
#include "core/tile_box.h"
#include "field/collision.h"
#include "field/map_info.h"
#include "platform/platform.h"
#include "ui/efect_decorations.h"

namespace {

constexpr int kHiddenShownCell = 517;
// Ticks per cell of a custom animation while story progress is below the row's fastTicksBelow.
constexpr int kFastTicks = 3;

}  // namespace

void SpawnMapSavePoint() {
  const MapInfoRecord& r = GetMapInfo(g_currentMap);
  // A coordinate below 1 on any axis means the map has no save point. Cells become pixels as
  // column * kCellWidth - 16, and likewise on the other axes.
  if (r.savePointX >= 1 && r.savePointY >= 1 && r.savePointZ >= 1)
    SpawnObject(new C_murabito(kSavePointType, r.savePointX * kCellWidth - 16, r.savePointY * kCellHeight - 8,
                               r.savePointZ * kCellDepth - 12),
                ListEnd::Front);
}

C_murabito::C_murabito(int type, double px, double py, double pz) : villagerType(type) {
  name = "murabito";
  x = px;
  y = py;
  z = pz;
  halfX = 12;
  halfY = 32;
  halfZ = 12;
  for (int& handle : standImages) handle = g_blankImage;
  solid = 1;
  shadowSurface = 1;
  collideWithObjects = 0;
  touchKind = 1;  // talked to
  modeEnabled[ModeEvent] = 1;
  // Runs after the defaults above so the row can override them, and before the shadow lines below,
  // which read the box the row sets.
  ApplyTypeRow();

  shadowSize = halfX;
  shadowDepth = halfZ;
  shadowKind = 1;
  image = standImages[StandFront];
  // Uses halfY as the row left it, so the feet rest on the floor of the cell row that the given y
  // falls in.
  y = RowFloor(y) - halfY;  // feet on the floor of the cell row
  const VillagerTypeRow& row = VillagerTypeFor(type);
  if (row.shadowWidth > 0) {
    shadowKind = 2;
    shadowSize = row.shadowWidth;
    shadowDepth = row.shadowDepth;
  }
  ResetHitBox();
  // Only the save point records itself, so reaching a map that has one raises the flag.
  if (type == kSavePointType) RecordSavePointReached();
}

void C_murabito::ApplyTypeRow() {
  const VillagerTypeRow& row = VillagerTypeFor(villagerType);
  int kind = row.kind, base = row.base;
  int hx = row.halfX, hy = row.halfY, hz = row.halfZ;
  bool custom = kind == SpriteCustom;
  wanders = row.wander;
  // From story 40 the villager stands 192 deeper and 32 higher. At exactly 90 it stands still.
  // From 740 it uses the 3-step set at cell 348. From 590 it takes the 3-step set at 12 and a 12,
  // 32, 12 box in place of custom images.
  switch (row.rule) {
    case RuleMovedFrom40:
      if (g_storyProgress >= 40) {
        z += 192;
        y -= 32;
      }
      break;
    case RuleStandsAt90:
      if (g_storyProgress == 90) wanders = 0;
      break;
    case RuleOlderFrom740:
      if (g_storyProgress >= 740) kind = SpriteWalk3, base = 348;
      break;
    case RuleWalksFrom590:
      if (g_storyProgress >= 590) {
        kind = SpriteWalk3, base = 12, custom = false;
        hx = 12, hy = 32, hz = 12;
      }
      break;
    case RuleNone: break;
  }
  if (custom) {
    spriteKind = SpriteCustom;
    for (int side = 0; side < 4; ++side)
      standImages[side] = row.images[side] < 0 ? g_blankImage : SheetCell(row.sheet, row.images[side]);
  } else {
    SetVillagerSprite(base, kind);
  }
  halfX = hx;
  halfY = hy;
  halfZ = hz;
  x += row.shiftX;
  talkEventId = row.event;
  talkParam = row.param;
  setsTalkTarget = row.target;
  animates = row.animate;
  ticksPerCell = row.ticks;
  promptKind = row.prompt;
  if (row.hidden) {
    castsShadow = 0;
    shadowSurface = 0;
  }
  const VillagerAnimationRow* anim = VillagerAnimationFor(villagerType);
  // A row with a frame list copies its first two frames for StepAnimationList.
  if (anim != nullptr && anim->frames[0] >= 0) {
    animFrames[0] = anim->frames[0];
    animFrames[1] = anim->frames[1];
  }
}

void C_murabito::SetVillagerSprite(int firstCell, int kind) {
  spriteBase = firstCell;
  spriteKind = kind;
  const long long b = firstCell;
  long long cells[4] = {b, b, b, b};
  // Walk3 stands on the middle cell of each group of three, and Walk2 on the first cell of each
  // pair. Example: base 100 with Walk3 gives front 101, back 104, left 107, right 110. Other kinds
  // stand on the base in every facing.
  if (kind == SpriteWalk3) {
    cells[StandFront] = b + 1, cells[StandBack] = b + 4, cells[StandLeft] = b + 7,
    cells[StandRight] = b + 10;
  } else if (kind == SpriteWalk2) {
    cells[StandFront] = b, cells[StandBack] = b + 2, cells[StandLeft] = b + 4,
    cells[StandRight] = b + 6;
  }
  for (int side = 0; side < 4; ++side) standImages[side] = SheetCell(Sheet::Villager, cells[side]);
}

void C_murabito::Update() {
  if (g_updateMode == ModePlay)
    UpdatePlay();
  else if (g_updateMode == ModeEvent)
    UpdateEvent();
}

void C_murabito::UpdatePlay() {
  if (!IsVillagerOnScreen()) return;  // off screen a villager does no work at all
  UpdateHiddenVillager();
  if (wanders == 1) WanderStep();
  if (animates == 1) StepVillagerAnimation();
  // Falling runs on every on-screen frame, whether or not the villager wanders or animates.
  FallAndLand(this);
}

void C_murabito::UpdateEvent() { RunVillagerScripts(*this); }

void C_murabito::StepVillagerAnimation() {
  if (spriteKind == SpriteCustom) {
    StepCustomAnimation();
    return;
  }
  SetVillagerWalkWindow();
  image = SheetCell(Sheet::Villager, StepAnimation());
}

// Returns false and leaves image as it is when the type has no animation row, when the row needs
// the reveal form and it is off, or when progress has reached activeBelow. From splitProgress on,
// the later cell range replaces the first.
bool C_murabito::StepCustomAnimation() {
  const VillagerAnimationRow* row = VillagerAnimationFor(villagerType);
  if (row == nullptr) return false;
  if (row->revealOnly && g_revealMode != 1) return false;
  if (row->activeBelow > 0 && g_storyProgress >= row->activeBelow) return false;
  int first = row->first, last = row->last;
  if (row->splitProgress > 0 && g_storyProgress >= row->splitProgress)
    first = row->laterFirst, last = row->laterLast;
  // A row tick count of 0 or below falls back to ticksPerCell.
  int ticks = row->ticks > 0 ? row->ticks : ticksPerCell;
  if (row->fastTicksBelow > 0 && g_storyProgress < row->fastTicksBelow) ticks = kFastTicks;
  const bool list = row->frames[0] >= 0;
  SetAnimWindow(*this, first, last, ticks, row->mode, list ? 1 : 0);
  image = SheetCell(row->sheet, list ? StepAnimationList() : StepAnimation());
  return true;
}

void C_murabito::SetVillagerWalkWindow() {
  const int b = spriteBase;
  switch (spriteKind) {
    case SpriteWalk3: {
      // Facing 0 away (+z), 1 right, 2 toward the viewer, 3 left.
      constexpr int kGroup[4] = {3, 9, 0, 6};
      // Example: base 12 with facing 1 plays cells 21..23 back and forth. The & 3 keeps any facing
      // inside the table.
      const int first = b + kGroup[wanderFacing & 3];
      SetAnimWindow(*this, first, first + 2, ticksPerCell, AnimPingPong);
      break;
    }
    case SpriteWalk2: {
      constexpr int kPair[4] = {2, 6, 0, 4};
      const int first = b + kPair[wanderFacing & 3];
      SetAnimWindow(*this, first, first + 1, ticksPerCell, AnimPingPong);
      break;
    }
    case SpriteLoop2: SetAnimWindow(*this, b, b + 1, ticksPerCell, AnimLoop); break;
    // Still and unknown kinds hold the base cell.
    default: SetAnimWindow(*this, b, b, 20, AnimOnce); break;
  }
}

// Allows 32 pixels of margin sideways, and 48 above and below the box height halfY + halfZ. The
// screen row is y - z shifted by the camera. Example: y 200 and z 100 with both camera values at 0
// gives row 100.
bool C_murabito::IsVillagerOnScreen() const {
  if (x + 32 < g_cameraX || x - 32 > g_cameraX + kFrameWidth) return false;
  const double screenY = y - z - g_cameraY + g_cameraZ;
  const double h = halfY + halfZ;
  return screenY + h + 48 >= 0 && screenY - h - 48 <= kFrameHeight;
}

void C_murabito::RecordSavePointReached() {
  const int number = SavePointNumberOf(g_currentMap);
  // The flag only rises, so going back to an earlier save point keeps the higher number.
  if (number > g_eventFlags[kFlagSavePointsReached]) g_eventFlags[kFlagSavePointsReached] = number;
}

void C_murabito::UpdateHiddenVillager() {
  if (villagerType != kHiddenVillagerType) return;
  // scriptValueB holds the shown state, so each branch runs once per change of g_revealMode rather
  // than on every frame.
  if (scriptValueB == 0 && g_revealMode == 1) {
    image = SheetCell(Sheet::Villager, kHiddenShownCell);
    for (int& handle : standImages) handle = image;
    castsShadow = 1;
    shadowSurface = 1;
    animates = 1;
    scriptValueB = 1;
  } else if (scriptValueB == 1 && g_revealMode == 0) {
    image = g_blankImage;
    for (int& handle : standImages) handle = g_blankImage;
    castsShadow = 0;
    shadowSurface = 0;
    animates = 0;
    scriptValueB = 0;
  }
}
