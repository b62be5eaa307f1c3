/*
 * Gives the five small side-view enemies one shared frame and their own moves. C_ykSmall::Update
 * runs every subclass in the same order: it does nothing while the enemy is well outside the
 * camera, checks contacts only while no hit timer runs, lets the subclass set its animation
 * window, falls, reacts to hits, calls the subclass's Move unless a knock-back is running, and
 * snaps to walls. Each constructor sets sizes, HP, the beaten sprites and a hit box at 0.8 scale.
 * The hoppers keep a hopState of 0 standing or 10 airborne and share StartHop and Landed.
 */
#include "actors/yk_enemies.h"

#include <cmath>

#include "actors/kikuo.h"
#include "core/anim_window.h"
#include "core/assets.h"
#include "core/game_state.h"
#include "field/collision.h"
#include "platform/platform.h"

namespace {

constexpr double kHopSpeed = -10;
constexpr int kHopGrace = 5;  // frames in which the ground does not catch a hop

// Hitotume: walking cells (facing right: +4) and death cells.
constexpr int kHitotumeFirst = 236, kHitotumeLast = 238, kHitotumeRight = 4;
constexpr int kHitotumeDeadLeft = 239, kHitotumeDeadRight = 243;
// Karakasa: standing and air cells (facing right: +3).
constexpr int kKarakasaStand = 310, kKarakasaAir = 309, kKarakasaRight = 3;
constexpr int kKarakasaDeadLeft = 311, kKarakasaDeadRight = 314;
constexpr int kKarakasaHopAfter = 39;
// Kani: walking, crouching and air cells.
constexpr int kKaniWalkFirst = 454, kKaniWalkLast = 455, kKaniAir = 456, kKaniCrouch = 457;
constexpr int kKaniHopAfter = 29;
// Itibo and Gyozan.
constexpr int kItiboFirst = 517, kItiboLast = 518;
constexpr int kGyozanCell = 519;
constexpr int kGyozanTurnAfter = 60;  // frames each way

}  // namespace

// Every small enemy starts facing left at 1 px a frame; subclasses that move differently change
// walkSpeed afterwards.
C_ykSmall::C_ykSmall(double px, double py, Sheet sheet, int rightOffset)
    : sheet_(sheet), rightOffset_(rightOffset) {
  x = px;
  y = py;
  walkSpeed = 1;
  dirX = -1;
}

bool C_ykSmall::FarOffScreen() const {
  // The margin grows with the sprite: with halfX 15 the enemy freezes once it is more than 22.5 px
  // beyond either camera edge.
  const double margin = 1.5 * halfX;
  return g_cameraX > x + margin || g_cameraX + kFrameWidth < x - margin;
}

void C_ykSmall::Update() {
  if (FarOffScreen()) return;
  if (hitTimer == 0) CheckContacts();
  SetAnimation();
  if (Grounded()) FallStep();
  HitReaction();
  // A thrown-back enemy (knockback 1) holds still until its hit timer ends; any other knockback
  // value lets Move run during the hit.
  if (!(knockback == 1 && hitTimer != 0)) Move();
  if (Grounded()) WallSnapX();
  // The offset picks the right-facing copy of the cell: a Hitotume on cell 237 facing right shows
  // 241.
  const int cell = StepAnimation() + (dirX > 0 ? rightOffset_ : 0);
  image = SheetCell(sheet_, cell);
}

void C_ykSmall::Walk() {
  // The cosine of the slope keeps the horizontal step below walkSpeed on slopes.
  x += std::cos(walkSlope) * walkSpeed * dirX;
  if (HitMapSide(this, SidePlusX) == 1 || HitMapSide(this, SideMinusX) == 1) dirX = -dirX;
}

void C_ykSmall::StartHop() {
  countdown = kHopGrace;
  speedY = kHopSpeed;
}

// The speedY test keeps the rising part of a hop from counting as a landing even where ground is
// found.
bool C_ykSmall::Landed() { return FindGround(this) == 1 && speedY >= 0; }

C_ykHitotume::C_ykHitotume(double px, double py) : C_ykSmall(px, py, Sheet::EnemySmall, kHitotumeRight) {
  name = "ykHitotume";
  halfX = 15;
  halfY = 31;
  halfZ = 8;
  hp = 10;
  spriteLeft = SheetCell(Sheet::EnemySmall, kHitotumeDeadLeft);
  spriteRight = SheetCell(Sheet::EnemySmall, kHitotumeDeadRight);
  image = SheetCell(Sheet::EnemySmall, kHitotumeFirst);
  SetScaledHitBox(0.8);
}

void C_ykHitotume::SetAnimation() { SetAnimWindow(*this, kHitotumeFirst, kHitotumeLast, 10, AnimPingPong); }

C_ykKarakasa::C_ykKarakasa(double px, double py) : C_ykSmall(px, py, Sheet::MobEnemy, kKarakasaRight) {
  name = "ykKarakasa";
  halfX = 15;
  halfY = 35;
  halfZ = 8;
  hp = 10;
  spriteLeft = SheetCell(Sheet::MobEnemy, kKarakasaDeadLeft);
  spriteRight = SheetCell(Sheet::MobEnemy, kKarakasaDeadRight);
  image = SheetCell(Sheet::MobEnemy, kKarakasaStand);
  SetAnimWindow(*this, kKarakasaStand, kKarakasaStand, 20, AnimOnce);
  SetScaledHitBox(0.8);
}

// It hops in place, always facing the player.
void C_ykKarakasa::Move() {
  if (const C_chara* player = g_fieldPlayer.Get()) dirX = x > player->x ? -1 : 1;
  if (hopState == 0) {
    SetAnimWindow(*this, kKarakasaStand, kKarakasaStand, 20, AnimOnce);
    // The counter passes 39 on the 40th standing frame, so the hop comes every 40 frames plus the
    // time in the air.
    if (++hopCounter > kKarakasaHopAfter) {
      StartHop();
      hopCounter = 0;
      hopState = 10;
    }
  } else {
    SetAnimWindow(*this, kKarakasaAir, kKarakasaAir, 20, AnimOnce);
    if (Landed()) hopState = 0;
  }
}

C_ykKani::C_ykKani(int kind, double px, double py)
    : C_ykSmall(px, py, Sheet::MobEnemy2, 0), variant(kind) {
  name = "ykKani";
  halfX = 32;
  halfY = 23;
  halfZ = 8;
  hp = 20;
  spriteLeft = spriteRight = SheetCell(Sheet::MobEnemy2, kKaniAir);
  image = SheetCell(Sheet::MobEnemy2, kKaniWalkFirst);
  SetScaledHitBox(0.8);
}

void C_ykKani::SetAnimation() {
  // The hopping variant gets no window here; its Move sets the crouch and air windows itself.
  if (variant == 0) SetAnimWindow(*this, kKaniWalkFirst, kKaniWalkLast, 10, AnimLoop);
}

void C_ykKani::Move() {
  if (variant == 0) {
    Walk();
    return;
  }
  if (hopState == 0) {
    SetAnimWindow(*this, kKaniCrouch, kKaniCrouch, 20, AnimOnce);
    // Thirty crouching frames before each hop.
    if (++crouchCounter > kKaniHopAfter) {
      StartHop();
      crouchCounter = 0;
      hopState = 10;
    }
  } else {
    SetAnimWindow(*this, kKaniAir, kKaniAir, 20, AnimOnce);
    if (Landed()) hopState = 0;
  }
}

C_ykItibo::C_ykItibo(double px, double py) : C_ykSmall(px, py, Sheet::EnemySmall, 0) {
  name = "ykItibo";
  halfX = 12;
  halfY = 14;
  halfZ = 8;
  hp = 10;
  spriteLeft = SheetCell(Sheet::EnemySmall, kItiboFirst);
  spriteRight = SheetCell(Sheet::EnemySmall, kItiboLast);
  image = SheetCell(Sheet::EnemySmall, kItiboFirst);
  SetScaledHitBox(0.8);
}

void C_ykItibo::SetAnimation() { SetAnimWindow(*this, kItiboFirst, kItiboLast, 10, AnimPingPong); }

void C_ykItibo::Move() {
  Walk();
  TurnAtLedge();
}

C_ykGyozan::C_ykGyozan(double px, double py) : C_ykSmall(px, py, Sheet::EnemySmall, 0) {
  name = "ykGyozan";
  halfX = 16;
  halfY = 15;
  halfZ = 8;
  hp = 10;
  walkSpeed = 2;
  speedY = 1;  // its direction: +1 sinking, -1 rising
  // With knockback 0 the Move skip in Update never applies, so the fish keeps bobbing while it is
  // hit.
  knockback = 0;
  // Its one picture is also what a beaten one shows.
  spriteLeft = spriteRight = SheetCell(Sheet::EnemySmall, kGyozanCell);
  image = SheetCell(Sheet::EnemySmall, kGyozanCell);
  SetAnimWindow(*this, kGyozanCell, kGyozanCell, 0, AnimOnce);
  SetScaledHitBox(0.8);
}

void C_ykGyozan::Move() {
  y += walkSpeed * speedY;
  // Two pixels a frame for 60 frames gives the 120 px run each way before speedY flips.
  if (++moveCounter >= kGyozanTurnAfter) {
    moveCounter = 0;
    speedY = -speedY;
  }
}
