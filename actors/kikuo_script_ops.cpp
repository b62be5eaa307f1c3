// The operations of the field player that event scripts drive: ending every
// action, falls, placements and the shared fanfare sequence of the events
// that award a new ability or member. The camera, pose and box operations
// the scripts also use live with their subjects.
#include <cmath>

#include "actors/kikuo.h"
#include "core/assets.h"
#include "core/event_ids.h"
#include "core/field_map.h"
#include "core/game_state.h"
#include "core/scene.h"
#include "core/sound_names.h"
#include "field/collision.h"
#include "platform/platform.h"
#include "ui/feedio.h"
#include "ui/image_view.h"

namespace {

constexpr int kDropLimit = 300;     // calls of DropToRow before it gives up and snaps
constexpr int kFanfareDepthKey = 200;
constexpr int kFanfareFadeOrder = 2010;
constexpr int kFanfarePicture = 7;
constexpr int kSequenceDone = 99999;

// The sequence phase by frame of the fanfare: 10 from frame 60, 20 from 151,
// 30 from 242, 40 from 333, 50 from 390, done from 660.
int FanfarePhase(int frame, int phase) {
  if (frame >= 660) return kSequenceDone;
  if (frame >= 390) return 50;
  if (frame >= 333) return 40;
  if (frame >= 242) return 30;
  if (frame >= 151) return 20;
  if (frame >= 60) return 10;
  return phase;
}

}  // namespace

void C_kikuo::ResetActionState() {
  attackState = dashState = spinState = poundState = chargeState = throwState = 0;
  springState = floatState = 0;
  // The ride ends; its small box stays until the player lands (the ride's own steps).
  rideState = 0;
  rideDirection = 1;
  canWalk = canJump = jumpCut = gravityOn = 1;
  canAct = 1;
  walkSpeed = 3.0;
  angle = 0;
  recoilSpeedX = recoilSpeedZ = 0;
  recoilDecelX = recoilDecelZ = 0;
  autoWalk = 0;
  climbing = 0;
  shadowOffsetX = shadowOffsetZ = 0;
  RefreshEquipmentEffects();
}

void C_kikuo::FallStep() {
  if (!(OnGround() && speedY >= 0) && speedY < 15) speedY += 0.5;
  y += std::floor(speedY);
}

void C_kikuo::FallStepWithPose() {
  if (OnGround()) {
    y = groundHeight - halfY;
    speedY = 0;
  } else {
    if (speedY < 15) speedY += 0.5;
    SetPose(speedY < 0 ? PoseRising : PoseFalling);
  }
  y += std::floor(speedY);
}

int C_kikuo::DropToRow(Facing direction, int row) {
  SetDirectionPose(direction, 2);  // dropping
  StepAnimationSilent();
  ++walkSteps;
  FallStepWithPose();
  if (OnGround() || walkSteps > kDropLimit) {
    y = row * kCellHeight - halfY;
    return 1;
  }
  return 0;
}

void C_kikuo::PlaceAtColumn(int column, int level) {
  x = column * kCellWidth - 16;
  y = 104;
  z = level * kCellDepth - 12;
  SnapFeetToRow();
  facing = kFacingDown;
  SetPose(PoseStanding);
  StepAnimation();
}

void C_kikuo::RunFanfareSequence() {
  if (scriptFrame == 0) {
    sequencePhase = 0;
    SpawnObject(new C_niniFeedio(5, 5, PackColor(0, 0, 0), kFanfareFadeOrder), ListEnd::Back);
    depthKey = kFanfareDepthKey;
    keepDepthKeys = 1;
    castsShadow = 0;
  }
  ++scriptFrame;
  if (scriptFrame == 60) PlaySe(kSeFanfare);
  if (scriptFrame == 380 && g_eventId != kEventRisingProp) {
    g_eventPictureId = kFanfarePicture;
    SpawnObject(new C_imageView(), ListEnd::Back);
  }
  if (scriptFrame == 540) {
    g_eventPictureId = 0;
    g_fadeRelease = 1;
  }
  if (scriptFrame == 660) {
    if (g_flatMap == 1) {
      depthKey = 2500;  // one-level maps keep the player's fixed key
    } else {
      keepDepthKeys = 0;
      RecomputeDepthKeys(this);
    }
    castsShadow = 1;
  }
  sequencePhase = FanfarePhase(scriptFrame, sequencePhase);
}
