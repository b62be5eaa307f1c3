/*
 * Drives a large enemy that hovers behind the map, follows the player's x and then slams down
 * through the blocks beneath it. Update steps through subState: 0 follows, 10 to 30 rise out of
 * sight, reappear in front and fall, and 40 to 80 wait, rise back behind the map and reset.
 * counter is shared across states: Follow fills it toward the slam, and the later states reuse it
 * as a frame timer, resetting it at each hand-over.
 */
#include "actors/yk_dekahan.h"

#include <algorithm>
#include <cmath>

#include "core/assets.h"
#include "core/field_map.h"
#include "core/game_state.h"
#include "core/map_info_record.h"
#include "core/numeric.h"
#include "core/scene.h"
#include "core/sound_names.h"
#include "field/collision.h"
#include "field/floor_blocks.h"
#include "platform/platform.h"

namespace {

constexpr double kDegree = 3.1415926 / 180;
constexpr int kHoverCell = 566, kSlamCell = 53;
constexpr int kHandAttackKind = 12;  // what its slam breaks, as block breaking reads it
// Follow stops counter at 1000; the rise toward the slam starts once counter passes 359.
constexpr int kCounterCap = 1000, kSlamAfter = 359;
constexpr double kRiseStep = 8, kFarStep = 8, kNearStep = 4, kOffScreenMargin = 88;
constexpr double kSlamSpeed = 32;
constexpr int kSlamFramesMax = 300;

}  // namespace

C_ykDekahan::C_ykDekahan(double px) {
  name = "ykDekahan";
  x = px;
  y = homeY;
  halfX = 76;
  halfY = 112;
  halfZ = 8;
  hp = 9999;
  walkSpeed = 4;
  stompable = 0;
  hittable = 0;
  knockback = 0;
  contactDamage = 64;
  updatePriority = 51;
  ClearHitBoxes();
  AddHitBox(-80, -112, -8, 80, 112, 8);
  // Further back than any object of the map can be.
  const MapInfoRecord map = GetMapInfo(g_currentMap);
  const double depth = map.sizeZ * kCellDepth + 12 + 2400, height = map.sizeY * kCellHeight + 8 + 1600;
  backDepthKey = TruncToInt(std::sqrt(depth * depth + height * height)) + 11000 + depthBias;
  depthKey = backDepthKey;
  SetHovering();
}

void C_ykDekahan::SetHovering() {
  image = SheetCell(Sheet::EnemySmall, kHoverCell);
  depthKey = backDepthKey;
}

void C_ykDekahan::Bob() {
  // At 8 degrees a frame one bob takes 45 frames and moves y up to 5 units either side of homeY.
  bobAngle += 8;
  if (bobAngle > 359) bobAngle = 0;
  y = homeY + std::sin(bobAngle * kDegree) * 5;
}

void C_ykDekahan::Update() {
  switch (subState) {
    case 0: Follow(); break;
    case 10:  // rising out of sight, growing
      // While rising 8 a frame, the scale grows by 0.05 a frame up to 3; it snaps back to 1 at the
      // top.
      if (scale < 3) scale += 0.05;
      y -= kRiseStep;
      if (y <= topY) {
        scale = 1;
        counter = 0;
        y = topY;
        image = g_blankImage;
        subState = 20;
      }
      break;
    case 20:
      if (++counter > 30) {
        speedY = kSlamSpeed;
        image = SheetCell(Sheet::EnemyHuge, kSlamCell);
        depthKey = frontDepthKey;
        counter = 0;
        // x 100, for example, becomes 96 + 16 = 112.
        x = std::floor(x / 32) * 32 + 16;  // onto the middle of a column
        subState = 30;
      }
      break;
    case 30: Slam(); break;
    case 40:
      counter = 0;
      subState = 50;
      break;
    case 50:
      // Waits 90 frames after the slam before rising again.
      if (++counter > 90) subState = 60;
      break;
    case 60:
      y -= kRiseStep;
      if (y <= topY) {
        y = topY;
        SetHovering();
        counter = 0;
        subState = 70;
      }
      break;
    case 70:
      // After 40 frames at the top, state 80 clears locked and arrived, so Follow starts over by
      // descending from topY.
      if (++counter > 40) subState = 80;
      break;
    case 80:
      bobAngle = 0;
      counter = 0;
      locked = 0;
      arrived = 0;
      subState = 0;
      break;
    default: break;
  }
}

// Comes down to its hovering height, then follows the player's x; locked
// onto it, it counts twice as fast toward the slam.
void C_ykDekahan::Follow() {
  // Until it arrives, it drops 8 a frame toward homeY and does not bob; the slam also waits for
  // arrived.
  if (arrived == 0) {
    y += kRiseStep;
    if (y >= homeY) {
      y = homeY;
      bobAngle = 0;
      arrived = 1;
    }
  } else {
    Bob();
  }
  const C_chara* player = g_fieldPlayer.Get();
  if (player == nullptr) return;
  if (locked == 1) {
    x = player->x;
    if (counter < kCounterCap) counter += 2;
    // While locked, counter gains 2 a frame, so starting from 0 it passes 359 after 180 frames.
    if (counter > kSlamAfter && arrived == 1) subState = 10;
    return;
  }
  // Far means more than 88 units beyond either edge of the camera view. It then closes 8 a frame
  // instead of 4, and the min keeps it from passing the player's x.
  const bool far = g_cameraX >= x + kOffScreenMargin || g_cameraX + kFrameWidth <= x - kOffScreenMargin;
  const double step = far ? kFarStep : kNearStep;
  if (player->x > x)
    x += std::min(step, player->x - x);
  else
    x -= std::min(step, x - player->x);
  if (counter < kCounterCap) ++counter;
  // Within walkSpeed + 1 (5 units) of the player it locks on, and from then on it copies the
  // player's x exactly.
  if (std::fabs(player->x - x) <= walkSpeed + 1) {
    locked = 1;
    x = player->x;
  }
}

void C_ykDekahan::Slam() {
  if (hitTimer == 0) CheckContacts();
  // Each frame it tries to break a 5 by 4 grid below its bottom edge: columns 32 apart from -64 to
  // +64, and rows 16 apart.
  for (sweepRow = 1; sweepRow <= 4; ++sweepRow)
    for (sweepColumn = -2; sweepColumn <= 2; ++sweepColumn)
      BreakMapBlock(this, kHandAttackKind, x + 32 * sweepColumn, y + halfY + 16 * sweepRow, z);
  // Falls from 32 a frame, gaining 0.5 each frame while not on ground.
  if (FindGround(this) == 0) speedY += 0.5;
  y += speedY;
  // The slam ends in one of three ways: landing snaps it onto the ground with a 10-frame shake,
  // falling below the map stops it there, or after 300 frames it stops wherever it is. Each path
  // moves on to state 40.
  const double bottom = GetMapInfo(g_currentMap).sizeY * kCellHeight + halfY + 16;
  if (FindGround(this) == 1) {
    y = groundHeight - halfY;
    speedY = 0;
    g_screenShakeFrames = 10;
    PlaySe(kSeQuake);
    subState = 40;
  } else if (y > bottom) {
    y = bottom;
    subState = 40;
  } else if (++counter > kSlamFramesMax) {
    subState = 40;
  }
}
