/*
 * Battle projectiles of nine kinds, each with its own motion and end. The constructor takes its
 * look from the 1-based kProjectileKinds row and runs that row's setup. A kind outside 1..9 gets a
 * blank picture, and Update removes it on its first frame. Each frame Update hands off to the
 * kind's routine, which moves it by heading (an angle in the x-z plane), pitch or speedY with
 * gravity. These routines step through battleState and actionStep, and setting lifeState to 2 ends
 * the object. The tennis ball and robot also drive member 0's skill through its actionStep, and
 * the ball and rocket score only by being placed where the enemies' hit scan finds them.
 */
#include "battle/tobidogu.h"

#include <cmath>
#include <iterator>

#include "battle/atack.h"
#include "battle/b_enemy.h"
#include "battle/b_player.h"
#include "battle/b_vizov.h"
#include "battle/battle_globals.h"
#include "battle/tstply_guide.h"
#include "core/assets.h"
#include "core/game_state.h"
#include "core/helpers.h"
#include "core/numeric.h"
#include "core/scene.h"
#include "core/screen_coords.h"
#include "core/sound_names.h"
#include "core/test_play.h"
#include "platform/platform.h"
#include "ui/efect.h"
#include "ui/popups.h"

namespace {

constexpr double kPi = 3.1415926;

// The look of each projectile kind; setup takes the irregular rest.
struct ProjectileKindRow {
  // Half sizes of the hit box, applied by ResetHitBox in the constructor.
  double halfX, halfY, halfZ;
  double shadowSize, shadowDepth;  // 0: no drop shadow
  Sheet sheet;
  int cell;                        // -1: the picture index is the cell
  void (*setup)(C_tobidogu&, int value);
};

void SetUpThrownWeapon(C_tobidogu& t, int) {
  // Variant 2 is a larger, faster throw; the picture's rotation in degrees is the heading in
  // radians, converted and negated.
  if (t.variant == 2) t.halfX = t.halfY = t.halfZ = 12;
  t.speed = t.variant == 2 ? 15 : 10;
  t.angle = -t.heading * 180 / kPi;
}
void SetUpTennisBall(C_tobidogu& t, int) {
  t.gravity = 1.0 / 32;
  // The ball aims at the enemy slot passed in as its variant.
  t.aimSlot = t.variant;
  if (TestPlayOptionOn(TestCountDisplay)) SpawnObject(new C_tstplyGuide(1, &t), ListEnd::Front);
}
void SetUpGas(C_tobidogu& t, int) {
  t.depthBias = -24;
  t.aimSlot = t.variant;
}
// This replaces the row's cell: picture 1 uses cell 130 and any other picture uses 129.
void SetUpItem(C_tobidogu& t, int) { t.image = SheetCell(Sheet::EnemySmall, t.pictureIndex == 1 ? 130 : 129); }
void SetUpRobot(C_tobidogu& t, int value) {
  t.gravity = 1.0 / 32;
  // The variant is the number of movement sub-steps per frame. The owner is member 0 cast to
  // C_bVizov, and UpdateRobot ends the robot whenever robotOwner.Get() gives null.
  t.robotSubSteps = t.variant;
  t.answerDirection = value;
  t.robotOwner = dynamic_cast<C_bVizov*>(GetBattleMember(0));
}

// Row kind - 1 describes kind. Row 6 has shadow size 0, so that item casts no shadow, and row 8
// takes its cell from the picture index.
constexpr ProjectileKindRow kProjectileKinds[] = {
    {10, 10, 10, 8, 4, Sheet::ObjectSmall, 2, SetUpThrownWeapon},  // 1 thrown weapon
    {10, 10, 10, 8, 4, Sheet::ObjectSmall, 58, SetUpTennisBall},   // 2 tennis ball
    {8, 8, 8, 8, 4, Sheet::ObjectSmall, 59, nullptr},              // 3 pistol bullet
    {10, 10, 10, 12, 6, Sheet::EnemySmall, 127, SetUpGas},         // 4 homing gas
    {10, 10, 10, 12, 6, Sheet::EnemySmall, 129, SetUpItem},        // 5 item thrown to a member
    {10, 10, 10, 0, 0, Sheet::EnemySmall, 129, SetUpItem},         // 6 item flying away
    {9, 9, 9, 6, 3, Sheet::ObjectSmall, 91, nullptr},              // 7 bazooka rocket
    {12, 30, 12, 12, 6, Sheet::Vizov, -1, SetUpRobot},             // 8 robot
    {24, 16, 16, 32, 16, Sheet::EnemySmall, 254, nullptr},         // 9 pill
};

// Returns of the tennis ball at which its damage per hit drops, and the factor.
struct BallStage {
  int returns;
  double factor;
};
// On exactly the listed return, the member's split damage is reset to its damage times the factor.
// Return 201 gives 1.5 times, and return 2601 and every return after it give 1/16. Returns before
// 201 leave the split damage unchanged.
constexpr BallStage kBallStages[] = {{201, 1.5}, {301, 1},      {401, 0.5},
                                     {501, 0.25}, {601, 0.125}, {2601, 0.0625}};

// Counted in frames by projectileTimer, after which the robot is removed whatever its state.
constexpr int kRobotLifeFrames = 1800;
constexpr int kRobotDropWait = 180;  // sub-steps before a robot starts to fall

}  // namespace

C_tobidogu::C_tobidogu(int kind, int v, int picture, int value, double px, double py, double pz,
                       double h, double p) {
  projectileKind = kind;
  variant = v;
  pictureIndex = picture;
  x = px;
  y = py;
  z = pz;
  heading = h;
  pitch = p;
  dirX = 1;
  name = "tobidogu";
  // Only kinds 1..9 have a row, so the bounds check keeps the table index in range.
  if (kind >= 1 && kind <= static_cast<int>(std::size(kProjectileKinds))) {
    const ProjectileKindRow& row = kProjectileKinds[kind - 1];
    halfX = row.halfX;
    halfY = row.halfY;
    halfZ = row.halfZ;
    if (row.shadowSize > 0) {
      shadowKind = 1;
      shadowSize = row.shadowSize;
      shadowDepth = row.shadowDepth;
    } else {
      castsShadow = 0;
    }
    image = SheetCell(row.sheet, row.cell >= 0 ? row.cell : pictureIndex);
    // Setup runs before ResetHitBox, so its size changes, such as the 12-unit box of a variant 2
    // throw, reach the hit box.
    if (row.setup) row.setup(*this, value);
  } else {
    image = g_blankImage;
  }
  ResetHitBox();
}

// Only the right edge is tested, so a projectile moving left is never removed by this.
bool C_tobidogu::OffRightEdge(double margin) const { return x - margin > g_cameraX + kFrameWidth; }

// The heading points at the target in the x-z plane; the ground speed comes from CalcSpdForVy,
// given the start, the target, the vertical launch speed and the gravity.
void C_tobidogu::LaunchToward(double tx, double ty, double tz, double launchSpeedY) {
  heading = std::atan2(tz - z, tx - x);
  speedY = launchSpeedY;
  speed = CalcSpdForVy(x, tx, y, ty, z, tz, gravity, this);
}

void C_tobidogu::TouchesAttackBox() {
  for (C_obj* o : g_liveObjectList) {
    // Any live object named "atack" that overlaps the projectile counts as a hit, and it moves
    // actionStep to 1.
    if (o->lifeState == 1 && o->name == "atack" && HitBoxesOverlap(o)) {
      actionStep = 1;
      return;
    }
  }
}

void C_tobidogu::Update() {
  switch (projectileKind) {
    case 1: UpdateThrownWeapon(); break;
    case 2: UpdateTennisBall(); break;
    case 3: UpdateBullet(); break;
    case 4: UpdateGas(); break;
    case 5: UpdateThrownItem(); break;
    case 6: UpdateItemFlyingAway(); break;
    case 7: UpdateRocket(); break;
    case 8: UpdateRobot(); break;
    case 9: UpdatePill(); break;
    default: lifeState = 2; break;
  }
}

void C_tobidogu::UpdateThrownWeapon() {
  x += std::cos(heading) * speed;
  z += std::sin(heading) * speed;
  y += std::sin(pitch) * speed;
  // A perfect throw leaves a trail of its own picture.
  if (variant == 2)
    g_liveObjectList.push_front(new C_efect(kEfectAfterimage, image, 0, 0, 0, x, y, z, angle, 0, 0, 0, 0));
  if (OffRightEdge(10)) lifeState = 2;
}

void C_tobidogu::UpdateTennisBall() {
  // State 1 is the wait after the ball leaves the screen. After 120 frames it ends member 0's
  // skill and removes itself.
  if (battleState == 1) {
    if (++frameTimer >= 120) {
      GetBattleMember(0)->actionStep = 40;  // the skill ends
      lifeState = 2;
    }
    return;
  }
  if (battleState != 0) return;

  if (actionStep == 0) {
    TouchesAttackBox();
  } else {
    // The ball spins whenever it is not waiting to be struck.
    angle -= 10;
    if (angle <= -360) angle = 0;
  }

  if (actionStep == 1) {
    ++ballReturns;
    C_bEnemy* target = GetBattleEnemy(aimSlot);
    // Once its enemy is dead or after 9999 returns, the ball is sent past the right edge, where
    // the offscreen test below ends the rally.
    if (target->GetStatus(StatHp) < 1 || ballReturns > 9999)
      LaunchToward(g_cameraX + kFrameWidth + 64, y, z, -3);
    else
      LaunchToward(target->x, target->y, target->z, -3);
    dirX = 1;
    // The number of moves per frame grows by one every tenth return, until it reaches 15.
    if (ballSubSteps < 15 && ++ballSpeedUpCount >= 10) {
      ballSpeedUpCount = 0;
      ++ballSubSteps;
    }
    for (const BallStage& stage : kBallStages) {
      if (ballReturns == stage.returns) {
        C_bPlayer* vizov = GetBattleMember(0);
        vizov->ResetSplitDamage(TruncToInt(vizov->CalcDamageToTarget() * stage.factor));
      }
    }
    PlaySe(kSeDrum);
    actionStep = 2;
  } else if (actionStep == 2) {
    for (int i = 0; i < ballSubSteps; ++i) {
      x += std::cos(heading) * speed;
      z += std::sin(heading) * speed;
      speedY += gravity;
      y += speedY;
      // On the way back (dirX negative) the ball stops on the floor. On the way out it is placed
      // on its enemy and stops moving for this frame.
      if (y >= FloorLine() && speedY > 0) {
        speedY = 0;
        if (dirX < 0) {
          y = FloorLine();
        } else {
          // Lands on its enemy, where the enemy's hit scan scores it.
          const C_bEnemy* target = GetBattleEnemy(aimSlot);
          x = target->x;
          y = target->y;
          z = target->z;
          break;
        }
      }
    }
    // Only on the flight back can an attack box strike the ball again.
    if (dirX < 0) TouchesAttackBox();
  } else if (actionStep == 3) {
    // Step 3 sends the ball back to a point 40 above member 0, with dirX -1 marking the return
    // flight.
    const C_bPlayer* vizov = GetBattleMember(0);
    LaunchToward(vizov->x, vizov->y - 40, vizov->z, -3);
    dirX = -1;
    actionStep = 2;
  }

  // The bottom edge is tested against the ball's y, corrected by its depth relative to the camera.
  if (g_cameraX > x + 32 || g_cameraX + kFrameWidth < x - 32 || y - 32 > g_cameraY + kFrameHeight + z - g_cameraZ) {
    frameTimer = 0;
    battleState = 1;
  }
}

void C_tobidogu::UpdateBullet() {
  x += std::cos(heading) * 12;
  z += std::sin(heading) * 12;
  y += std::sin(pitch) * 12;
  if (OffRightEdge(10)) lifeState = 2;
}

void C_tobidogu::UpdateGas() {
  animFirst = 127;
  animLast = 128;
  animTicks = 6;
  animMode = AnimLoop;
  image = SheetCell(Sheet::EnemySmall, StepAnimation());
  const C_bEnemy* target = GetBattleEnemy(aimSlot);
  // The gas re-aims at its enemy each frame and moves 3 units along the full 3D direction. Its
  // pitch is taken against the horizontal distance.
  heading = std::atan2(target->z - z, target->x - x);
  pitch = std::atan2(target->y - y, Distance2D(target->x, x, target->z, z));
  x += std::cos(heading) * 3;
  z += std::sin(heading) * 3;
  y += std::sin(pitch) * 3;
  if (OffRightEdge(32)) lifeState = 2;
}

void C_tobidogu::UpdateThrownItem() {
  // The variant is the index of the member the item flies to.
  C_bPlayer* member = GetBattleMember(variant);
  // The member it flies to is gone: nothing to catch it.
  if (member == g_fallbackPlayer) {
    lifeState = 2;
    return;
  }
  if (actionStep == 0) {
    LaunchToward(member->x, member->y, member->z, -8);
    // With max HP 720 it heals 20 and hurts 160; with max HP 20, 20 / 36 is 0, which is raised to
    // 1, and the hurt amount is 8.
    itemHealAmount = member->GetStatus(StatMaxHp) / 36;
    if (itemHealAmount < 1) itemHealAmount = 1;
    itemHurtAmount = 8 * itemHealAmount;
    actionStep = 1;
    return;
  }
  if (actionStep != 1) return;
  if (pictureIndex == 1) {
    angle -= 45;
    if (angle <= 0) angle = 360;
  }
  x += std::cos(heading) * speed;
  z += std::sin(heading) * speed;
  speedY += gravity;
  y += speedY;
  if (member->HitBoxesOverlap(this)) {
    if (pictureIndex == 1) {
      // The odd item hurts, but never takes the last point of HP: a member it
      // reaches fainted is not brought back.
      const int hp = member->GetStatus(StatHp);
      int damage = itemHurtAmount;
      // With HP 50 a hurt of 160 becomes 49; with HP 0 the clamp gives -1, which the next line
      // raises to 0.
      if (damage > hp - 1) damage = hp - 1;
      if (damage < 0) damage = 0;
      PlaySe(kSeDamage);
      g_liveObjectList.push_front(new C_heelDamage(member->x, member->y + member->hitPopupOffsetY,
                                                   member->z, PopupDamage, damage));
      member->AddHp(-damage);
      member->flinching = 1;
      member->flinchTimer = 0;
    } else {
      PlaySe(kSeRecover);
      ApplyItemEffect(member->characterIndex, ItemHealHp, itemHealAmount, 0);
    }
    lifeState = 2;
    return;
  }
  // An item that reaches the floor without meeting its member is removed.
  if (y >= FloorLine() && speedY > 0) lifeState = 2;
}

void C_tobidogu::UpdateItemFlyingAway() {
  if (actionStep == 0) {
    // The item is thrown upward once and then drifts right 3 units per frame. It is removed at the
    // right edge or once it is 100 above the top of the screen.
    speedY = -18;
    actionStep = 1;
    return;
  }
  if (pictureIndex == 1) {
    angle += 45;
    if (angle >= 360) angle = 0;
  }
  x += 3;
  speedY += gravity;
  y += speedY;
  if (x >= g_cameraX + kFrameWidth || ScreenY(y, z) + 100 < 0) lifeState = 2;
}

void C_tobidogu::UpdateRocket() {
  if (battleState == 0) {
    // The variant is the number of sub-steps per frame. Each sub-step moves 1 right and 0.1 in
    // depth, and speedY grows by 1/512.
    for (int i = 0; i < variant; ++i) {
      x += 1;
      z += 0.1;
      y += speedY;
      speedY += 1.0 / 512;
      if (IsOnGround()) {
        g_liveObjectList.push_front(new C_efect(kEfectRocketBlast, variant, 0, 0, 0, x, y, z, 0, 0, 0, 0, 0));
        // On the ground the rocket becomes an invisible 512-unit box for its blast.
        halfX = halfY = halfZ = 256;
        ResetHitBox();
        image = g_blankImage;
        battleState = 1;
        frameTimer = 0;
        break;
      }
    }
  } else if (battleState == 1) {
    // The blast lives three frames, in which the enemies' scan scores it.
    if (++frameTimer >= 3) lifeState = 2;
  }
}

void C_tobidogu::UpdateRobot() {
  C_bVizov* owner = robotOwner.Get();
  if (owner == nullptr) {
    lifeState = 2;
    return;
  }
  if (++projectileTimer > kRobotLifeFrames) {
    lifeState = 2;
    return;
  }
  // With no living enemy left, or once the owner's actionStep passes 299, a robot that has not hit
  // flies off upward.
  if (CountLivingEnemies() == 0 && !robotHit) battleState = 2;

  if (battleState == 0) {
    if (owner->actionStep > 299 && !robotHit) battleState = 2;
  }
  if (battleState == 0) {
    if (actionStep == 0) {
      // After kRobotDropWait sub-steps (not frames) it falls at half gravity. It is caught if it
      // passes 20 above its resting height while the owner's chosen direction matches its answer;
      // otherwise it lands, and the owner's actionStep is set to 300.
      const double answerLine = groundY - halfY - 20;
      for (int i = 0; i < robotSubSteps; ++i) {
        if (frameTimer < kRobotDropWait) {
          ++frameTimer;
          continue;
        }
        speedY += gravity * 0.5;
        y += speedY;
        if (speedY > 0 && y >= answerLine && owner->chosenDirection == answerDirection) {
          PlaySe(kSeFish);
          actionStep = 1;
          y = answerLine;
          speedY = 0;
          break;
        }
        if (speedY > 0 && y >= FloorLine()) {
          // Unanswered: it lands and the skill ends.
          y = FloorLine();
          battleState = 1;
          frameTimer = 0;
          projectileTimer = 0;
          owner->chosenDirection = answerDirection;
          owner->frameTimer = 0;
          owner->actionStep = 300;
          actionStep = 100;
          break;
        }
      }
    } else if (actionStep == 1) {
      // With no living enemy to aim at, the robot is sent toward a point 576 right of the camera.
      aimSlot = PickRandomLivingEnemy();
      if (aimSlot < 0) {
        LaunchToward(g_cameraX + 576, y, z, -3);
      } else {
        const C_bEnemy* target = GetBattleEnemy(aimSlot);
        LaunchToward(target->x, target->y, target->z, -3);
      }
      actionStep = 2;
    } else if (actionStep == 2) {
      animFirst = 293;
      animLast = 296;
      animTicks = 2;
      animMode = AnimLoop;
      image = SheetCell(Sheet::Vizov, StepAnimation());
      for (int i = 0; i < robotSubSteps; ++i) {
        x += std::cos(heading) * speed;
        z += std::sin(heading) * speed;
        speedY += gravity;
        y += speedY;
        if (y >= FloorLine() && speedY > 0) {
          y = FloorLine();
          // Each touch of the floor bounces the robot up at speed 3, and it is removed once it is
          // more than 64 outside the screen.
          speedY = -3;
        }
      }
      const double sy = ScreenY(y, z);
      if (g_cameraX > x + 64 || g_cameraX + kFrameWidth < x - 64 || sy - 64 > kFrameHeight || sy + 64 < 0)
        lifeState = 2;
    }
  } else if (battleState == 1) {
    if (actionStep != 100) return;
    // The landed robot burns for 60 frames, with a fire sound every fifth frame, then leaves a
    // blast and is removed.
    ++frameTimer;
    animFirst = 280;
    animLast = 281;
    animTicks = 5;
    animMode = AnimLoop;
    image = SheetCell(Sheet::EnemySmall, StepAnimation());
    if (frameTimer % 5 == 0) PlaySe(kSeFire);
    if (frameTimer >= 60) {
      g_liveObjectList.push_front(new C_efect(kEfectBlast, 0, 0, 0, 0, x, y, z, 0, 0, 0, 0, 0));
      lifeState = 2;
    }
  } else if (battleState == 2) {
    animFirst = 293;
    animLast = 296;
    animTicks = 2;
    animMode = AnimLoop;
    image = SheetCell(Sheet::Vizov, StepAnimation());
    // The robot rises 15 per frame until it is 100 above the top of the screen.
    y -= 15;
    if (ScreenY(y, z) + 100 < 0) lifeState = 2;
  }
}

void C_tobidogu::UpdatePill() {
  switch (battleState) {
    case 0:
      frameTimer = 0;
      gravity = 0.5;
      speedY = -8;
      battleState = 1;
      break;
    case 1:
      x += 2;
      speedY += gravity;
      y += speedY;
      // When the falling pill lands, the screen shakes for 10 frames and the pill rests with its
      // box bottom on groundY.
      if (y >= FloorLine() && speedY > 0) {
        speedY = 0;
        g_screenShakeFrames = 10;
        y = groundY - halfY;
        PlaySe(kSeQuake);
        frameTimer = 0;
        battleState = 3;
      }
      break;
    case 2:  // bounced off an enemy
      x += 6;
      speedY += gravity;
      y += speedY;
      // A pill that bounced off an enemy is removed off the right or bottom of the screen, or
      // after 300 frames.
      if (x - 64 > g_cameraX + kFrameWidth || ScreenY(y, z) - 64 > kFrameHeight || ++frameTimer > 300)
        lifeState = 2;
      break;
    case 3:  // landed on the floor
      if (++frameTimer >= 140) lifeState = 2;
      break;
    default:
      lifeState = 2;
      break;
  }
}
