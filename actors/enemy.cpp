/*
 * Holds the behaviour shared by field enemies. CheckContacts runs once a frame and sorts each
 * touching object by name: a stomp or touch from the player, a field attack, a shot or a blast.
 * Damage goes through TakeHit, which hitTimer gates, and then HitReaction plays the blink or the
 * throw over the following frames. FallStep, WallSnapX and TurnAtLedge are movement helpers for
 * subclass updates. Die spawns a C_edie that flies off and removes itself once it leaves the view.
 */
#include "actors/enemy.h"

#include <cmath>

#include "actors/f_atack.h"
#include "actors/kikuo.h"
#include "core/assets.h"
#include "core/game_state.h"
#include "core/scene.h"
#include "core/sound_names.h"
#include "field/collision.h"
#include "field/map.h"

namespace {

// A charge and a pound do the same damage.
constexpr int kHitDamageCharge = 20;  // a charge or a pound
// A stomp does double damage while g_controlledMember is 2.
constexpr int kStompDamage = 10, kHeavyStompDamage = 20;
constexpr int kBlastDamage = 10;
constexpr double kStompBounce = -10;
constexpr double kKnockUpSpeed = -8, kKnockBackSpeed = 3;
constexpr int kKnockFramesMax = 50, kBlinkFramesMax = 60;
constexpr int kLevelCellClass = 1;

}  // namespace

// Enemies draw at one fixed depth key and cast no shadow. Their death sprites stay blank until a
// subclass sets them.
C_enemy::C_enemy() : spriteRight(g_blankImage), spriteLeft(g_blankImage) {
  z = kEnemyZ;
  depthKey = kEnemyDepthKey;
  keepDepthKeys = 1;
  castsShadow = 0;
}

// For example, with halfX 16 and a fraction of 0.5, the box spans -8 to 8 on x.
void C_enemy::SetScaledHitBox(double f) {
  ClearHitBoxes();
  AddHitBox(-halfX * f, -halfY * f, -halfZ * f, halfX * f, halfY * f, halfZ * f);
}

// The lifeState guard stops a second death effect in the same frame. A dirX of zero or below picks
// the left sprite.
void C_enemy::Die(int dieKind) {
  if (lifeState >= 2) return;
  SpawnObject(new C_edie(x, y, dirX > 0 ? spriteRight : spriteLeft, dieKind, dirX), ListEnd::Front);
  lifeState = 2;
}

// For example, at hp 25 a charge leaves 5. Any further hit before HitReaction sets hitTimer back
// to 0 is ignored.
void C_enemy::TakeHit(int damage, int dieKind) {
  if (hitTimer != 0) return;
  hp -= damage;
  PlaySe(dieKind == DieStruck ? kSeKnockAway : kSeHeave);
  if (hp < 1) Die(dieKind);
  hitTimer = 1;
}

void C_enemy::TurnToward(double hitterX, int damage) {
  // This mirrors TakeHit's hp < 1 test. At hp 10 with damage 10, the enemy turns.
  if (knockback == 1 || hp - damage < 1) dirX = hitterX > x ? 1 : -1;
}

// Objects other than the player are considered only if the enemy is hittable. Each name is
// confirmed with dynamic_cast before use.
void C_enemy::CheckContacts() {
  for (C_obj* o : g_liveObjectList) {
    if (o == this || o->lifeState != 1) continue;
    const bool player = o->name == "kikuo";
    if (!player && (hittable != 1 || (o->name != "fAtack" && o->name != "ftobiDogu"))) continue;
    if (!HitBoxesOverlap(o)) continue;
    if (player) {
      if (auto* kikuo = dynamic_cast<C_kikuo*>(o)) {
        if (stompable == 1)
          StompOrTouch(*kikuo);
        else
          TouchPlayer(*kikuo);
      }
    } else if (o->name == "fAtack") {
      if (auto* attack = dynamic_cast<C_fAtack*>(o)) {
        // If the attack's owner is gone, the enemy keeps its facing but is still hurt.
        if (const C_kikuo* owner = attack->owner.Get()) TurnToward(owner->x, attack->attackDamage);
        TakeHit(attack->attackDamage, DieStruck);
      }
    } else if (o->name == "ftobiDogu") {
      if (auto* shot = dynamic_cast<C_ftobiDogu*>(o)) {
        if (shot->projectileKind == ProjectileShot) {
          shot->Remove();  // it bursts; the blast does the harm
        } else if (shot->projectileKind == ProjectileBlast) {
          TurnToward(shot->x, kBlastDamage);
          TakeHit(kBlastDamage, DieStruck);
        }
      }
    }
  }
}

// A stomp counts when the enemy's top is below the player's centre, the player is falling, and the
// player is not pounding. The player bounces back up at -10.
void C_enemy::StompOrTouch(C_kikuo& player) {
  if (y - halfY > player.y && player.speedY > 0 && hittable == 1 && player.poundState == 0) {
    player.speedY = kStompBounce;
    TakeHit(g_controlledMember == 2 ? kHeavyStompDamage : kStompDamage, DieTouched);
    return;
  }
  TouchPlayer(player);
}

// A blinking player cannot be hurt again. Such a touch only kills enemies that have
// diesOnHurtTouch set.
void C_enemy::TouchPlayer(C_kikuo& player) {
  if (player.hurtTimer == 0) {
    if (PlayerAttacks(player)) {
      if (hurtsOnContact == 1) player.TakeFieldDamage(contactDamage);
      if (diesOnContact == 1) Die(DieTouched);
    }
  } else if (diesOnHurtTouch == 1) {
    PlaySe(kSeKnockAway);
    Die(DieTouched);
  }
}

// Returns true when the touch should hurt the player. An enemy that is not hittable always does,
// even during a charge or a pound.
bool C_enemy::PlayerAttacks(C_kikuo& player) {
  if (hittable != 1) return true;
  if (player.chargeState == 3) {
    TurnToward(player.x, kHitDamageCharge);
    TakeHit(kHitDamageCharge, DieStruck);
    if (stopsCharge == 1) player.chargeHit = 1;
    return false;
  }
  if (player.poundState == 3) {
    TurnToward(player.x, kHitDamageCharge);
    TakeHit(kHitDamageCharge, DieStruck);
    return false;
  }
  return true;
}

// With knockback, frame 1 sets the upward speed and the timer goes to 3, so the first blink toggle
// comes at once. The enemy slides 3 px a frame away from its facing until it lands while not
// rising, or after 50 frames.
void C_enemy::HitReaction() {
  if (hitTimer == 0) return;
  bool over = false;
  if (knockback == 1) {
    if (hitTimer == 1) {
      hitTimer = 2;
      speedY = kKnockUpSpeed;
    }
    ++hitTimer;
    knockSpeed = dirX * -kKnockBackSpeed;  // away from the side it faces
    if (hitTimer % 3 == 0) alpha = 255 - alpha;
    const int side = knockSpeed > 0 ? SidePlusX : SideMinusX;
    if (knockSpeed != 0 && HitMapSide(this, side) == 0) x += knockSpeed;
    over = (FindGround(this) == 1 && speedY >= 0) || hitTimer > kKnockFramesMax;
  } else {
    ++hitTimer;
    if (hitTimer % 3 == 0) alpha = 255 - alpha;
    // Without knockback, the enemy only blinks, for 60 frames.
    over = hitTimer > kBlinkFramesMax;
  }
  if (over) {
    alpha = 255;
    hitTimer = 0;
  }
}

// The speed is not capped: an enemy that falls off the map falls ever faster.
// Every cell lookup of the collision takes any coordinate, so however far it
// falls it only finds "outside the map".
void C_enemy::FallStep() {
  if (FindGround(this) == 0) speedY += 0.5;
  y += speedY;
  // On landing, the enemy's feet snap to the ground height and it keeps that ground's slope.
  if (speedY >= 0 && FindGround(this) == 1) {
    walkSlope = slopeAngle;
    y = groundHeight - halfY;
    speedY = 0;
  }
  if (HitCeiling(this) == 1) {
    speedY = 1;
    // The top snaps to the last pixel of its 32 px row. For example, with a top at y 70, the top
    // becomes 64 + 31 = 95.
    y = std::floor((y - halfY) / 32) * 32 + halfY + 31;
  }
}

void C_enemy::WallSnapX() {
  // On a +x hit, the right edge snaps to the cell line. For example, with an edge at 70, the edge
  // becomes 64. On a -x hit, the left edge snaps to the last pixel of its cell.
  if (HitMapSide(this, SidePlusX) == 1)
    x = std::floor((x + halfX) / 32) * 32 - halfX;
  else if (HitMapSide(this, SideMinusX) == 1)
    x = std::floor((x - halfX) / 32) * 32 + halfX + 31;
}

void C_enemy::TurnAtLedge() {
  // Reads the cell 8 px under the feet at the leading edge. A dirX of 0 reads the centre, and
  // flipping it leaves it at 0.
  if (g_map.CellClassAt(x + halfX * dirX, y + halfY + 8, z) != kLevelCellClass) dirX = -dirX;
}

// A struck enemy flies 9 px a frame against dirX, which is away from the hitter that TurnToward
// faced, and rises at 14 first. A touched enemy only falls, upside down.
C_edie::C_edie(double px, double py, int picture, int kind, double facing) : dieKind(kind) {
  name = "edie";
  x = px;
  y = py;
  z = kEnemyZ;
  image = picture;
  walkSpeed = 9;
  speedY = -14;
  dirX = facing;
  if (kind == DieTouched) {
    speedY = 1;
    dirX = 0;
    angle = 180;  // upside down
  }
  depthKey = kEnemyDepthKey;
  keepDepthKeys = 1;
  castsShadow = 0;
}

void C_edie::Update() {
  x -= walkSpeed * dirX;
  y += speedY;
  speedY += 0.5;
  // The effect ends below the camera by 484 px, or more than 256 px left or 768 px right of its x.
  if (y > g_cameraY + 484 || x < g_cameraX - 256 || x > g_cameraX + 768) lifeState = 2;
}
