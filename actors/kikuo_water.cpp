// The field player in water (water cells and the map-wide water below its
// surface), the fall out of the map, the hazard blocks and field damage.
#include <algorithm>
#include <cmath>

#include "actors/kikuo.h"
#include "core/assets.h"
#include "core/event_ids.h"
#include "core/field_map.h"
#include "core/game_state.h"
#include "core/helpers.h"
#include "core/input.h"
#include "core/map_info_record.h"
#include "core/numeric.h"
#include "core/scene.h"
#include "core/sound_names.h"
#include "field/collision.h"

namespace {

// The waterColourKind for which Swim deals kGreenWaterDamage whenever hurtTimer is back at 0.
constexpr int kGreenWater = 3;      // water colour kind that hurts
constexpr int kGreenWaterDamage = 10;
// The surface FindSurface gives map-wide water when the map record's waterKind is neither 1 nor 2.
constexpr double kNoMapSurface = 1280;

// A variant-0 block with this id at any of the 27 probe points of CheckHazards starts the hazard
// event.
constexpr int kSpikeBlock = 500;    // variant 0: hurts from any side
// Variant-0 and variant-3 block ids that count only at the probe point under the middle of the
// feet.
constexpr int kFloorHazards0[] = {504, 550};
constexpr int kFloorHazards3[] = {173, 305, 355, 405, 455, 560, 958, 1051};

}  // namespace

// Probes one point. waterKindFound becomes 1 for a water cell or 2 for map-wide water below its
// level, and stays 0 when neither holds; the cell test wins when both would. FindSurface reads
// this kind, so it must come after a call of this.
bool C_kikuo::InWaterAt(double px, double py, double pz) {
  waterKindFound = 0;
  if (g_map.IsWaterAt(px, py, pz) == 1) {
    waterKindFound = 1;
    return true;
  }
  if (BelowWaterLevel(py)) {
    waterKindFound = 2;
    return true;
  }
  return false;
}

void C_kikuo::FindSurface(double fromY) {
  if (waterKindFound == 2) {
    const MapInfoRecord& r = GetMapInfo(g_currentMap);
    // Map-wide water: waterKind 2 follows the live g_waterLevel, 1 sits at the top of waterRow,
    // and anything else falls back to kNoMapSurface.
    surfaceY = r.waterKind == 2 ? g_waterLevel : r.waterKind == 1 ? r.waterRow * kCellHeight : kNoMapSurface;
  } else if (waterKindFound == 1) {
    // Up through the water cells to the first that is not water; water that
    // reaches the top row has its surface at 0.
    surfaceY = 0;
    // Example: fromY 100 finds water at 84 and 68 and none at 52, so the surface is floor(68 / 16)
    // * 16 = 64, the top of the highest water cell found.
    for (double h = fromY - 16; h >= 0; h -= 16) {
      if (g_map.IsWaterAt(x, h, z) != 1) {
        surfaceY = std::floor((h + 16) / 16) * 16;
        break;
      }
    }
  } else {
    surfaceY = 0;
  }
}

void C_kikuo::Swim() {
  using namespace GameButton;
  // The probe sits 4 pixels below the top of the box, so the splash comes once the head is under.
  const double head = y - (halfY - 4);
  // inWater makes the entry run once. FindSurface follows InWaterAt because it reads the kind that
  // call found.
  if (inWater == 0 && InWaterAt(x, head, z)) {
    ResetActionState();
    speedY = 0;
    PlaySe(kSeSplash);
    FindSurface(head);
    inWater = 1;
    atSurface = 1;
    bobAngle = 0;
    swimSoundCounter = 0;
  }
  if (inWater == 0) return;

  diving = 0;
  walkSpeed = g_controlledMember == 3 ? 4.0 : 2.0;
  // TakeFieldDamage sets hurtTimer to 100, which spaces the green-water hits.
  if (GetMapInfo(g_currentMap).waterColourKind == kGreenWater && hurtTimer == 0)
    TakeFieldDamage(kGreenWaterDamage);
  if (ControlPressed(Action)) atSurface = 0;

  if (atSurface == 1) {
    if (GetMapInfo(g_currentMap).waterKind == 2) surfaceY = g_waterLevel;
    // Below the surface line the player rises. Standing on the bottom, it moves up one pixel at a
    // time for at most 16 until clear, then 2 more; otherwise it rises 4 pixels a frame.
    if (surfaceY + 2 < y) {
      if (OnGround()) {
        // Off the bottom a pixel at a time, then clear of it.
        for (int i = 0; i < 16; ++i) {
          y -= 1;
          if (!OnGround()) {
            y -= 2;
            break;
          }
        }
      } else {
        y -= 4;
      }
    }
    // At the line the player is held there. Ground under it means shallow water, and the player
    // walks out.
    if (surfaceY + 2 >= y) {
      speedY = 0;
      y = surfaceY + 2;
      if (OnGround()) {
        LeaveWater();
        jumpCut = 1;
        return;
      }
    }
    if (g_controlledMember == 3 && idle == 0) {
      bobAngle = 0;
    } else {
      bobAngle += 10;
      if (bobAngle > 359) bobAngle = 0;
    }
    if (g_controlledMember == 0 && ++swimSoundCounter % 6 == 0) PlaySe(kSeSwim);
  } else {
    // Under water, speedY grows 0.05 a frame toward sinking, and rising is held to at most 2 a
    // frame. Member 3 does not sink while moving.
    speedY = std::max(speedY + 0.05, -2.0);
    if (g_controlledMember == 3 && idle == 0 && speedY > 0) speedY = 0;
    y += speedY;
  }

  SetSwimPose();
  SwimSounds();

  // A jump counts only when the player is not rising faster than 1 a frame. With the head out of
  // water it leaves at speed -9.5; otherwise it is a stroke of -2.
  if (ControlPressed(GameButton::Jump) && speedY > -1) {
    countdown = 5;
    if (!InWaterAt(x, y - (halfY - 4), z)) {
      LeaveWater();
      speedY = -9.5;
    } else {
      speedY = -2;
      PlaySe(kSeStroke);
    }
  }
  // The player leaves when the point 4 pixels above the bottom of the box is dry, or when it
  // stands on ground with the middle dry.
  if (inWater == 1 &&
      (!InWaterAt(x, y + halfY - 4, z) || (OnGround() && !InWaterAt(x, y, z)))) {
    LeaveWater();
    jumpCut = 1;
  }
}

void C_kikuo::SetSwimPose() {
  const int member = g_controlledMember;
  const bool moving = idle == 0;
  if (OnGround()) {
    if (member == 0) {
      SetPose(PoseSwimStroke);
    } else if (member == 3 && moving) {
      SetPose(PoseSwimMoving);
      diving = 1;
    }
  } else if (speedY >= 0) {
    if (!moving) {
      SetPose(atSurface == 1 ? PoseFloating : PoseUnderWater);
    } else {
      SetPose(PoseSwimMoving);
      if (member == 3) diving = 1;
    }
  } else if (member == 3 && moving) {
    SetPose(PoseSwimMoving);
    diving = 1;
  } else {
    SetPose(PoseSwimStroke);
  }
}

void C_kikuo::SwimSounds() {
  if (g_controlledMember == 3 && idle == 0 && ++swimSoundCounter % 8 == 0) PlaySe(kSeSwim);
  // diveBox records which box is in use, so the box is swapped only when diving changes, not on
  // every frame.
  if (diving == 1 && diveBox == 0) {
    // Flat along the water while swimming under it.
    ClearHitBoxes();
    AddHitBox(-halfX, -10, -halfZ, halfX, 10, halfZ);
    diveBox = 1;
  } else if (diving == 0 && diveBox == 1) {
    ResetHitBox();
    diveBox = 0;
  }
}

// jumpCut is left 0 here. The shallow-water callers set it to 1 afterwards, while the jump out
// keeps it 0.
void C_kikuo::LeaveWater() {
  ResetActionState();
  inWater = 0;
  jumpCut = 0;
  airActionUsed = 1;
  ResetHitBox();
  PlaySe(kSeSplash);
}

// On flat maps the player is knocked out once half a box below the bottom row. Other maps allow 24
// more rows and then start the fell-off event.
void C_kikuo::CheckFallOut() {
  const MapInfoRecord& r = GetMapInfo(g_currentMap);
  if (g_flatMap == 1) {
    if (y > r.sizeY * kCellHeight + halfY) KnockOut();
  } else if (y > (r.sizeY + 24) * kCellHeight + halfY) {
    PlaySe(kSeCaught);
    StartEvent(kEventFellOff, 0);
  }
}

void C_kikuo::CheckHazards() {
  // Probes 27 points: the middle, the faces and the corners of the box. The first hit starts one
  // event and ends the search.
  for (int i = -1; i <= 1; ++i)
    for (int j = -1; j <= 1; ++j)
      for (int k = -1; k <= 1; ++k) {
        const MapCell c = g_map.CellAt(x + i * halfX, y + j * halfY, z + k * halfZ);
        if (c.variant == 0 && c.blockId == kSpikeBlock &&
            !(g_controlledMember == 0 && g_leaderVariant == 2)) {
          PlaySe(kSeHazard);
          StartEvent(kEventHazard, 0);
          return;
        }
        if (i == 0 && j == 1 && k == 0 &&
            ((c.variant == 0 && Contains(kFloorHazards0, c.blockId)) ||
             (c.variant == 3 && Contains(kFloorHazards3, c.blockId)))) {
          PlaySe(kSeCaught);
          StartEvent(kEventHazard, 0);
          return;
        }
      }
}

void C_kikuo::TakeFieldDamage(int damage) {
  ResetActionState();
  hurtTimer = 100;
  PlaySe(kSeFieldDamage);
  // The result is clamped to 0..kKikuoFullLife, so a hit larger than the life left gives 0 and
  // starts the knocked-out event.
  fieldLife = AddClamped(fieldLife, -static_cast<long long>(damage), 0, kKikuoFullLife);
  if (fieldLife <= 0) {
    fieldLife = 0;
    PlaySe(kSeCaught);
    StartEvent(kEventKnockedOut, 0);
  }
}

void C_kikuo::KnockOut() {
  fieldLife = 0;
  PlaySe(kSeCaught);
  StartEvent(kEventKnockedOut, 0);
}
