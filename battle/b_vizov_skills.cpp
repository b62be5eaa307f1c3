// Vizov's five skills. Each routine runs once a frame in MemberSkill and
// tests its steps in ascending order of actionStep, so a handover to a later
// step carries on in the same frame and one to an earlier step waits for the
// next; each ends by writing ActionDone.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "battle/atack.h"
#include "battle/b_enemy.h"
#include "battle/b_guide.h"
#include "battle/b_kodogu.h"
#include "battle/b_member_moves.h"
#include "battle/b_vizov.h"
#include "battle/battle_globals.h"
#include "battle/tobidogu.h"
#include "battle/tstply_guide.h"
#include "core/assets.h"
#include "core/game_state.h"
#include "core/helpers.h"
#include "core/numeric.h"
#include "core/scene.h"
#include "core/sound_names.h"
#include "core/test_play.h"
#include "platform/platform.h"
#include "ui/background_overlay.h"
#include "ui/efect.h"

namespace {

// Units per frame for the walks off the left edge and back, the walks home and clearing the court.
// The poison walk back (6) and the surrender's slide right (3) use their own speeds.
constexpr double kWalkSpeed = 8;
constexpr int kGiveUpSteps = 300;  // walks on and off the screen give up and snap

// --- Skill 0: the head butt ---------------------------------------------------------

constexpr int kMashStep = 3;       // mashCount per press
// Caps mashCount. At 3 per press, 32 presses reach 96, which is level 5's firstMash, so only a
// full mash gives level 5.
constexpr int kMashFull = 96;
// Step 100 ends on the frame bounceTimer reaches 360. That frame returns before the button is
// read, so presses count on 359 frames.
constexpr int kBounceFrames = 360;

// By charge level 1..5: the launch and the power of the head butt.
struct HeadButtLevel {
  // ChargeLevelOf keeps the last entry whose firstMash mashCount reaches, so entries must stay in
  // ascending order.
  int firstMash;  // mashCount from which the level holds
  // Shown during the mini game, so the picture changes as the charge level rises.
  int cell;       // the bounce picture
  // Negative speedY is the rising part of the flight; step 120 shows cell 67 while speedY < 0 and
  // cell 319 after.
  double launchSpeedY;
  // Passed both to the flight and to CalcSpdForVy, so the horizontal speed fits how long the arc
  // lasts.
  double gravity;
  // Percent handed to SetPowerPercent at launch.
  int power;
};
// Level 5 stands apart: a launch of -60 with four times the gravity, for a far steeper fall.
constexpr HeadButtLevel kHeadButtLevels[5] = {
    {0, 310, -10, 0.5, 1},
    {24, 311, -12, 0.5, 50},
    {48, 312, -14, 0.5, 100},
    {72, 313, -20, 0.5, 150},
    {96, 314, -60, 2.0, 200},
};

// Returns 1..5; a count below every firstMash still gives 1. Example: 71 → 3, 72 → 4, 96 → 5.
int ChargeLevelOf(int mashCount) {
  int level = 1;
  for (int i = 0; i < 5; ++i)
    if (mashCount >= kHeadButtLevels[i].firstMash) level = i + 1;
  return level;
}

// --- Skill 1: the poison gauge --------------------------------------------------------

constexpr double kGaugeFull = 180;
// Gauge value from which each outcome holds, and the step it goes to.
constexpr double kFizzleBelow = 13, kOneEnemyBelow = 90, kHalfBelow = 135, kAllBelow = 169;

// --- Skill 3: the fake surrender ------------------------------------------------------

constexpr int kLightUpFrame = 15;   // frameTimer from which Vizov is lit: the window opens
// Frames step 70 waits without a press. With the light-up at 15, a press hits while frameTimer is
// 15..34, a 20-frame window. An earlier press misses and ends the wait at once.
constexpr int kSurrenderFrames = 35;

// --- Skill 4: the star night ----------------------------------------------------------

// Spawn spots around Vizov: the robot's direction code and its offset in x and depth.
struct SpawnSpot {
  // Uses the same codes the direction buttons write into chosenDirection: 0 down, 2 right, 4 up, 6
  // left.
  int direction;
  double offsetX, offsetZ;
};
// Indexed by spawnDirection 0..3. nextDirections holds indices into this table, not direction
// codes.
constexpr SpawnSpot kSpawnSpots[4] = {
    {2, 58, 0},    // right
    {0, 0, -36},   // toward the viewer
    {6, -58, 0},   // left
    {4, 0, 58},    // away
};
// robotSpeed stops rising here. The launch interval 360 / robotSpeed shrinks from 60 frames at
// speed 6 to 18 frames at 20.
constexpr int kFastestRobots = 20;

// The direction buttons in the order they are read, with their direction codes.
struct DirectionButton {
  // A GameButton value and the direction code it selects.
  int button, direction;
};
// Read in this order with a break, so if two are pressed on one frame the earlier one here wins.
constexpr DirectionButton kDirectionButtons[4] = {
    {GameButton::Down, 0}, {GameButton::Right, 2}, {GameButton::Up, 4}, {GameButton::Left, 6}};

// An enemy counts only if targetable is 1 and it has HP left. Used for the half-count poison and
// the surrender visits.
bool EnemyInBattle(C_bEnemy* e) { return e->targetable == 1 && e->GetStatus(StatHp) > 0; }

}  // namespace

// --- 0: Super trampoline head butt --------------------------------------------------

void C_bVizov::JumpingHeadButt() {
  // Fetched every frame; read by the launch at step 110 and the check at step 140.
  C_bEnemy* target = GetBattleEnemy(targetEnemy);
  // chargeLevel goes back to 0 and stays there until the mini game writes it, so the hit scan
  // reads no charge before then.
  if (actionStep == 0) {
    walkSteps = 0;
    homeX = x;
    homeZ = z;
    frameTimer = 0;
    chargeLevel = 0;
    actionStep = 10;
  }
  if (actionStep == 10) {  // off the left edge to fetch the trampoline
    x -= kWalkSpeed;
    SetAnimWindow(*this, 192, 194, 5, AnimPingPong);
    // Stops 48 left of the camera, or snaps there after 300 frames of walking.
    if (x <= g_cameraX - 48 || ++walkSteps > kGiveUpSteps) {
      x = g_cameraX - 48;
      walkSteps = 0;
      frameTimer = 0;
      actionStep = 20;
    }
  }
  if (actionStep == 20) {
    if (++frameTimer >= 30) actionStep = 30;
  }
  if (actionStep == 30) {  // back with it
    x += kWalkSpeed;
    SetAnimWindow(*this, 315, 317, 5, AnimPingPong);
    // Snaps to homeX so the prop appears exactly where he started.
    if (x >= homeX || ++walkSteps > kGiveUpSteps) {
      x = homeX;
      walkSteps = 0;
      frameTimer = 0;
      actionStep = 40;
    }
  }
  if (actionStep == 40) {
    ShowCell(*this, 316);
    if (++frameTimer >= 5) actionStep = 50;
  }
  // The prop is created once, 37 above him. It writes jumpTargetX and moves him to step 70 when it
  // stands.
  if (actionStep == 50) {
    frameTimer = 0;
    PlaySe(kSeBatSwing);
    PushFront(new C_bKodogu(PropTrampoline, this, 0, x, y - 37, z));
    actionStep = 60;
  }
  if (actionStep == 60) ShowCell(*this, 318);  // the trampoline sets step 70 once it stands
  // The jump uses speedY -10 and the same 0.5 gravity given to CalcSpdForVy. He therefore covers
  // the distance to jumpTargetX in the time he takes to come back to his height.
  if (actionStep == 70) {
    speedY = -10;
    HeadToward(*this, jumpTargetX, z);
    walkSpeed = CalcSpdForVy(x, jumpTargetX, y, y, z, z, 0.5, this);
    PlaySe(kSeJump);
    actionStep = 80;
  }
  if (actionStep == 80) {
    ShowCell(*this, 67);
    // WalkTo ends the horizontal part; step 90 still waits for the landing.
    if (WalkTo(jumpTargetX, z, walkSpeed)) actionStep = 90;
  }
  if (actionStep == 90) {
    ShowCell(*this, 67);
    // The landing spot becomes the bounce anchor. Guides 3 and 6 come up for the mash game.
    if (IsOnGround()) {
      bounceAnchorX = x;
      mashCount = 0;
      bounceJiggle = 1;
      jiggleTimer = 0;
      bounceTimer = 0;
      PushFront(new C_bGuide(3, this));
      PushFront(new C_bGuide(6, this));
      actionStep = 100;
    }
  }
  if (actionStep == 100) {  // the mini game: mash Action while he bounces
    // Updated every frame before the press is read, so a press shows one frame later.
    chargeLevel = ChargeLevelOf(mashCount);
    ShowCell(*this, kHeadButtLevels[chargeLevel - 1].cell);
    // The jiggle offset is dropped so the launch starts from the anchor. The return skips this
    // frame's jiggle and button read.
    if (++bounceTimer > kBounceFrames - 1) {
      x = bounceAnchorX;
      actionStep = 110;
      return;
    }
    // The offset is ±1 around the anchor. jiggleTimer counts 1, 2, 3 and resets on 3, so the side
    // flips every 3 frames.
    x = bounceAnchorX + bounceJiggle;
    if (++jiggleTimer > 2) {
      jiggleTimer = 0;
      bounceJiggle = -bounceJiggle;
    }
    if (ButtonPressed(GameButton::Action)) {
      // The min keeps mashCount at 96 however many more presses come.
      mashCount = std::min(mashCount + kMashStep, kMashFull);
      PlaySe(kSeCharge);
    }
  }
  if (actionStep == 110) {  // launch at the target
    // The launch below aims at aimX and aimZ, read after HeadFor on the target's place.
    HeadFor(*this, target->x, target->z);
    // The clamp keeps the table index in range even if chargeLevel was never set.
    const HeadButtLevel& level = kHeadButtLevels[std::clamp(chargeLevel, 1, 5) - 1];
    gravity = level.gravity;
    speedY = level.launchSpeedY;
    SetPowerPercent(level.power);
    walkSpeed = CalcSpdForVy(x, aimX, y, y, z, aimZ, gravity, this);
    fallSpeedMax = 0;
    // His hit boxes turn on for the flight; the shadow stays off until he lands at step 130.
    hostileBoxesActive = 1;
    castsShadow = 0;
    PlaySe(kSeBoing);
    // He lands on the target's head.
    groundOffset = -target->halfY;
    actionStep = 120;
  }
  // Both flight steps record the largest downward speed; step 140 reuses it if the target
  // vanishes.
  if (actionStep == 120 || actionStep == 130) {
    ShowCell(*this, speedY < 0 ? 67 : 319);
    if (speedY > fallSpeedMax) fallSpeedMax = speedY;
  }
  if (actionStep == 120) {
    // Reaching the aim point horizontally does not mean he has landed; step 130 waits for that.
    if (WalkTo(aimX, aimZ, walkSpeed)) {
      walkSteps = 0;
      actionStep = 130;
    }
  }
  if (actionStep == 130) {
    // Only a landing while falling counts, so a raised ground under a rising jump does not end the
    // flight. Otherwise it gives up after 300 frames.
    if ((IsOnGround() && speedY >= 0) || ++walkSteps > kGiveUpSteps) {
      frameTimer = 0;
      castsShadow = 1;
      // Only a full charge shakes the screen.
      if (chargeLevel == 5) {
        g_screenShakeFrames = 10;
        PlaySe(kSeQuake);
      }
      actionStep = 140;
    }
  }
  if (actionStep == 140) {
    ShowCell(*this, 319);
    // A target that vanished at the blow leaves him in the air: he drops.
    if (target->GetStatus(StatHp) < 1 && target->deferDefeat == 0) {
      groundOffset = 0;
      // He drops with the speed he came down at, not from rest.
      speedY = fallSpeedMax;
    }
    // 90 frames on the head whether or not the target is still there.
    if (++frameTimer >= 90) actionStep = 150;
  }
  // The ground offset is cleared and gravity goes back to 0.5, since level 5 raised it to 2.0.
  if (actionStep == 150) {
    HeadHome(*this);
    groundOffset = 0;
    gravity = 0.5;
    actionStep = 160;
  }
  if (actionStep == 160) {
    // True once he is home. Then 30 frames of cell 257 at step 170 end the action.
    if (WalkHome(*this, kWalkSpeed, 5, 288)) {
      frameTimer = 0;
      actionStep = 170;
    }
  }
  if (actionStep == 170) {
    SetAnimWindow(*this, 257, 257, 30, AnimOnce);
    if (++frameTimer >= 30) battleState = ActionDone;
  }
}

// --- 1: Poison gas --------------------------------------------------------------------

void C_bVizov::PoisonAttack() {
  // Power starts at 100 and is raised to 125 only for the every-enemy outcome.
  if (actionStep == 0) {
    gaugeSpeed = gaugeValue = gaugeStep = 0;
    walkSteps = 0;
    frameTimer = 0;
    gaugePressed = 0;
    puffCount = 0;
    poisonTargetCount = 0;
    // -1 marks an empty entry. Step 250 skips any index outside the enemy slots.
    std::fill(std::begin(poisonTargets), std::end(poisonTargets), -1);
    homeX = x;
    homeZ = z;
    SetPowerPercent(100);
    actionStep = 10;
  }
  if (actionStep == 10) {  // off the left edge for the gas
    x -= kWalkSpeed;
    SetAnimWindow(*this, 192, 194, 5, AnimPingPong);
    if (x <= g_cameraX - 48 || ++walkSteps > kGiveUpSteps) {
      x = g_cameraX - 48;
      frameTimer = 0;
      actionStep = 20;
    }
  }
  if (actionStep == 20) {
    if (++frameTimer >= 30) {
      walkSteps = 0;
      actionStep = 30;
    }
  }
  // The walk back is slower than the walk out (6 instead of 8) and uses its own animation.
  if (actionStep == 30) {
    x += 6;
    SetAnimWindow(*this, 352, 354, 5, AnimPingPong);
    if (x >= homeX || ++walkSteps > kGiveUpSteps) {
      walkSteps = 0;
      x = homeX;
      frameTimer = 0;
      actionStep = 40;
    }
  }
  if (actionStep == 40) {
    // Guide 16 shows the needle. gaugeStep starts at 1/32.
    PushFront(new C_bGuide(16, this));
    gaugeStep = 0.03125;
    actionStep = 50;
  }
  if (actionStep == 50) {  // the mini game: hold Action, let go in the band
    ShowCell(*this, 355);
    // The first press arms the gauge; from then on only holding matters.
    if (gaugePressed == 0 && ButtonPressed(GameButton::Action)) {
      PlaySe(kSeSwitch);
      gaugePressed = 1;
    }
    if (gaugePressed == 1) {
      // Each held frame the speed grows by gaugeStep, the value by the speed, and gaugeStep by
      // 1/16. Trace: value 0.031, then 0.096, then about 0.20, so the needle speeds up sharply the
      // longer Action is held.
      if (ButtonHeld(GameButton::Action)) {
        if (gaugeSpeed < kGaugeFull) gaugeSpeed += gaugeStep;
        gaugeValue += gaugeSpeed;
        gaugeStep *= 1.0625;
        // Reaching 180 ends the hold as if released, which always lands in the self-blast band.
        if (gaugeValue >= kGaugeFull) {
          gaugeValue = kGaugeFull;
          actionStep = 60;
        }
      } else {
        PlaySe(kSeSwitch);
        actionStep = 60;
      }
    }
  }
  if (actionStep == 60) {
    frameTimer = 0;
    actionStep = 70;
  }
  // The outcome is chosen only after 60 frames. Bands: under 13 nothing, 13..89 one enemy, 90..134
  // half, 135..168 all at 125 %, 169 and up self-blast. Example: 100 goes to step 200.
  if (actionStep == 70) {
    ShowCell(*this, 355);
    if (++frameTimer >= 60) {
      frameTimer = 0;
      if (gaugeValue < kFizzleBelow) {
        actionStep = 80;
      } else if (gaugeValue < kOneEnemyBelow) {
        actionStep = 100;
      } else if (gaugeValue < kHalfBelow) {
        actionStep = 200;
      } else if (gaugeValue < kAllBelow) {
        SetPowerPercent(125);
        actionStep = 300;
      } else {
        actionStep = 400;
      }
    }
  }
  if (actionStep == 80) {  // nothing comes out
    ShowCell(*this, 355);
    if (++frameTimer >= 150) actionStep = 500;
  }
  if (actionStep == 100) {  // one enemy
    poisonTargetCount = 1;
    // The result is stored as given; step 250 skips it if it is out of range.
    poisonTargets[0] = PickRandomLivingEnemy();
    actionStep = 250;
  }
  if (actionStep == 200) {  // half of them, rounded up, each one once
    std::vector<int> living;
    for (int slot = 0; slot < kEnemySlotCount; ++slot)
      if (EnemyInBattle(GetBattleEnemy(slot))) living.push_back(slot);
    const int count = static_cast<int>(living.size());
    // Half rounded up, at least 1. Example: 5 living → 3, 2 → 1, 0 → 1 with target -1, which step
    // 250 skips.
    poisonTargetCount = std::max((count + 1) / 2, 1);
    if (count <= 1) {
      poisonTargets[0] = count == 1 ? living[0] : -1;
    } else {
      for (int i = 0; i < poisonTargetCount; ++i) {
        // Each pick is erased from living, so no enemy is poisoned twice. With 2 or more living,
        // poisonTargetCount never exceeds living.size().
        const int pick = RandomUpTo(static_cast<int>(living.size()) - 1);
        poisonTargets[i] = living[pick];
        living.erase(living.begin() + pick);
      }
    }
    actionStep = 250;
  }
  if (actionStep == 250) {
    ShowCell(*this, 360);
    if (++frameTimer >= 30) {
      // One gas projectile per valid entry, from 20 to his right, capped at the array's 9 entries.
      // targetEnemy is left at the last entry.
      for (puffCount = 0; puffCount < poisonTargetCount && puffCount < 9; ++puffCount) {
        targetEnemy = poisonTargets[puffCount];
        if (targetEnemy >= 0 && targetEnemy < kEnemySlotCount)
          PushFront(new C_tobidogu(4, targetEnemy, 0, 0, x + 20, y + 3, z, 0, 0));
      }
      PlaySe(kSeChime);
      frameTimer = 0;
      actionStep = 260;
    }
  }
  if (actionStep == 260) {
    ShowCell(*this, 355);
    if (++frameTimer >= 180) actionStep = 500;
  }
  if (actionStep == 300) {  // every enemy
    ++frameTimer;
    ShowCell(*this, frameTimer <= 44 ? 360 : 358);
    // From frame 45, every 4th frame brings a chime and three smoke puffs.
    if (frameTimer >= 45 && frameTimer % 4 == 0) {
      PlaySe(kSeChime);
      for (int puff = 0; puff < 3; ++puff) SpawnEfect(ListEnd::Front, kEfectSmokePuff, x + 15, y + 1, z);
    }
    // At frame 135 a single C_atack 12 at x 384, ground level, depth 108 carries the hit on every
    // enemy.
    if (frameTimer > 134) {
      frameTimer = 0;
      PushFront(new C_atack(12, 0, 384, groundY, 108));
      actionStep = 310;
    }
  }
  if (actionStep == 310) {
    ShowCell(*this, 355);
    if (++frameTimer >= 120) actionStep = 500;
  }
  if (actionStep == 400) {  // too much: he blows himself up
    SetAnimWindow(*this, 356, 357, 4, AnimLoop);
    ++frameTimer;
    // 60 frames of sputtering with a fire sound every 5th frame, then the blast.
    if (frameTimer % 5 == 0) PlaySe(kSeFire);
    if (frameTimer >= 60) {
      SpawnEfect(ListEnd::Front, kEfectBlast, x, y, z);
      PlaySe(kSeExplosion);
      // Gravity is off so the flight up and right is not pulled down.
      gravityOn = 0;
      actionStep = 410;
    }
  }
  if (actionStep == 410) {
    ShowCell(*this, 359);
    x += 20;
    y -= 20;
    // 20 right and 20 up per frame until he is 64 past the frame's right edge.
    if (x - 64 > g_cameraX + kFrameWidth) {
      frameTimer = 0;
      actionStep = 420;
    }
  }
  if (actionStep == 420) {
    if (++frameTimer >= 120) {
      gravityOn = 1;
      // After 120 frames he comes back at the left edge, standing on the ground, and walks home
      // like the other outcomes.
      x = g_cameraX - 48;
      y = groundY - halfY;
      speedY = 0;
      HeadHome(*this);
      actionStep = 500;
    }
  }
  if (actionStep == 500) {
    if (WalkHome(*this, kWalkSpeed, 5, 288)) battleState = ActionDone;
  }
}

// --- 2: Let's play tennis -------------------------------------------------------------

void C_bVizov::PlayTennis() {
  if (actionStep == 0) {
    walkSteps = 0;
    frameTimer = 0;
    homeX = x;
    homeZ = z;
    // Each return that reaches the enemy is worth 4 % of a normal hit.
    ResetSplitDamage(TruncToInt(CalcDamageToTarget() * 2.0));
    actionStep = 10;
  }
  if (actionStep == 10) {  // clear the court
    // allInPlace starts true, and any member who moves this frame clears it. Vizov stops at x 40.
    allInPlace = 1;
    if (x > 40) {
      x -= kWalkSpeed;
      allInPlace = 0;
    } else {
      x = 40;
    }
    if (!PushOthersLeft()) allInPlace = 0;
    if (allInPlace) {
      // The ball and guide 5 are created once, when nobody moved this frame.
      PushFront(new C_tobidogu(2, targetEnemy, 0, 0, x, y - 40, z, 0, 0));
      PushFront(new C_bGuide(5, this));
      actionStep = 20;
    }
  }
  if (actionStep == 20) {
    ShowCell(*this, 336);
    if (ButtonPressed(GameButton::Action)) {
      frameTimer = 0;
      // Each press puts C_atack 6 at racket height, 40 above him.
      PushFront(new C_atack(6, 0, x, y - 40, z));
      actionStep = 30;
    }
  }
  if (actionStep == 30) {  // the swing: the next press is read 16 frames on
    SetAnimWindow(*this, 337, 338, 4, AnimOnce);
    // After 16 frames he is back at step 20 to read the next press. The return ends the frame
    // here.
    if (++frameTimer >= 16) actionStep = 20;
    return;
  }
  if (actionStep == 40) {  // set by the ball when the rally is over
    SetAnimWindow(*this, 257, 258, 30, AnimLoop);
    // Done only on a frame where WalkEveryoneBack moved nobody.
    allInPlace = WalkEveryoneBack() ? 1 : 0;
    if (allInPlace) battleState = ActionDone;
  }
}

// --- 3: Fake surrender ----------------------------------------------------------------

void C_bVizov::FakeSurrender() {
  if (actionStep == 0) {
    walkSteps = 0;
    // The cut-in starts off the right at 624 with speed 25. The surrender hits at 200 % power.
    cutInX = 624;
    frameTimer = 0;
    cutInStep = 0;
    cutInSpeed = 25;
    enemyCursor = 0;
    surrenderHit = 0;
    homeX = x;
    homeZ = z;
    SetPowerPercent(200);
    actionStep = 10;
  }
  if (actionStep == 10) {
    ++frameTimer;
    // 30 frames still; then the fall animation with its sound on frame 31. At 90 he turns for the
    // right edge at 496.
    if (frameTimer >= 31) SetAnimWindow(*this, 408, 410, 10, AnimPingPong);
    if (frameTimer == 31) PlaySe(kSeFall);
    if (frameTimer >= 90) {
      depthBias = 24;
      aimX = 496;
      actionStep = 20;
    }
  }
  if (actionStep == 20) {  // off to the right edge
    x += 3;
    SetAnimWindow(*this, 408, 410, 10, AnimPingPong);
    if (x >= aimX || ++walkSteps > kGiveUpSteps) {
      x = aimX;
      walkSteps = 0;
      frameTimer = 0;
      actionStep = 30;
    }
  }
  if (actionStep == 30) {
    SetAnimWindow(*this, 398, 399, 10, AnimLoop);
    // After 90 frames the update mode switches to ModeTransition and guide 20 shows the cut-in.
    if (++frameTimer >= 90) {
      // Only Vizov and the cut-in run while it slides through.
      modeEnabled[ModeTransition] = 1;
      g_updateMode = ModeTransition;
      PushFront(new C_bGuide(20, this));
      PlaySe(kSeCutIn);
      actionStep = 40;
    }
  }
  if (actionStep == 40) {
    ShowCell(*this, 398);
    if (cutInStep == 0) {  // slides in and slows to a stop
      // Trace: speed 25 down to 0 moves cutInX by 325, from 624 to 299.
      cutInX -= cutInSpeed;
      cutInSpeed -= 1;
      if (cutInSpeed <= 0) {
        frameTimer = 0;
        cutInStep = 1;
      }
    } else if (cutInStep == 1) {
      if (++frameTimer >= 20) {
        cutInSpeed = 0;
        cutInStep = 2;
      }
    } else if (cutInStep == 2) {  // and away to the left
      // From rest the speed grows by 1 a frame. From 299 it takes 30 frames to pass -112 (299 -
      // 435 = -136).
      cutInX -= cutInSpeed;
      cutInSpeed += 1;
      if (cutInX + 112 < 0) {
        frameTimer = 0;
        cutInStep = 3;
      }
    } else if (++frameTimer >= 10) {
      // 10 frames after the cut-in is gone, the transition mode ends and the next mode is set to
      // play.
      modeEnabled[ModeTransition] = 0;
      g_nextUpdateMode = ModePlay;
      g_nextUpdateModeFrames = -1;
      enemyCursor = 0;
      depthBias = 0;
      actionStep = 50;
    }
  }
  if (actionStep == 50) {  // the next living enemy, in slot order
    // Skips dead or untargetable slots. enemyCursor only moves forward, so each living enemy is
    // visited at most once.
    while (enemyCursor < kEnemySlotCount && !EnemyInBattle(GetBattleEnemy(enemyCursor)))
      ++enemyCursor;
    if (enemyCursor >= kEnemySlotCount) {
      frameTimer = 0;
      actionStep = 140;
    } else {
      const C_bEnemy* e = GetBattleEnemy(enemyCursor);
      // He stops 62 to the enemy's right; the hit at x - 62 therefore lands on the enemy's place.
      HeadFor(*this, e->x + 62, e->z);
      actionStep = 60;
    }
  }
  if (actionStep == 60) {
    if (WalkOut(*this, kWalkSpeed, 5, 349)) {
      frameTimer = 0;
      surrenderHit = 0;
      actionStep = 70;
    }
  }
  if (actionStep == 70) {  // the mini game: press once he lights up
    // Cell 405 is the lit picture the player must press on.
    ShowCell(*this, frameTimer < kLightUpFrame ? 404 : 405);
    if (ButtonPressed(GameButton::Action)) {
      surrenderHit = frameTimer >= kLightUpFrame ? 1 : 0;
      actionStep = 80;
    } else if (++frameTimer >= kSurrenderFrames) {
      surrenderHit = 0;
      actionStep = 80;
    }
  }
  if (actionStep == 80) {
    // A hit creates C_atack 14 and shakes the screen 5 frames; a miss only plays the dodge sound.
    if (surrenderHit) {
      PlaySe(kSeQuake);
      PushFront(new C_atack(14, 0, x - 62, y, z));  // the enemy's place
      g_screenShakeFrames = 5;
    } else {
      PlaySe(kSeDodge);
    }
    frameTimer = 0;
    actionStep = 90;
  }
  if (actionStep == 90) {
    ShowCell(*this, surrenderHit ? 406 : 407);
    // 45 frames of the result picture, then the next enemy.
    if (++frameTimer >= 45) {
      ++enemyCursor;
      actionStep = 50;
      return;
    }
  }
  // Reached once no living enemy is left: 60 frames of cell 193, then home.
  if (actionStep == 140) {
    ShowCell(*this, 193);
    if (++frameTimer >= 60) actionStep = 150;
  }
  if (actionStep == 150) {
    HeadHome(*this);
    actionStep = 160;
  }
  if (actionStep == 160) {
    if (WalkHome(*this, kWalkSpeed, 5, 288)) battleState = ActionDone;
  }
}

// --- 4: Star night ----------------------------------------------------------------------

void C_bVizov::StarNight() {
  if (actionStep == 0) {
    wobble = 1;
    walkSteps = 0;
    frameTimer = 0;
    chosenDirection = -1;
    spawnOffsetX = spawnOffsetZ = 0;
    g_bgFadePicture = 1;  // the night picture; the controller fades its display out
    // The count display appears only under the test-play option.
    if (TestPlayOptionOn(TestCountDisplay)) SpawnObject(new C_tstplyGuide(0, this), ListEnd::Front);
    robotSpeed = 6;
    robotsAtSpeed = 0;
    spawnDirection = directionCursor = robotPicture = robotDirection = 0;
    robotsLaunched = nextDirectionCount = 0;
    firstRobot = 1;
    homeX = x;
    // homeY is saved too, since step 310 throws him upward.
    homeY = y;
    homeZ = z;
    actionStep = 10;
  }
  if (actionStep == 10) {  // clear the court
    allInPlace = 1;
    // He walks to x -40 while the others are pushed left; the court is clear when nobody moved.
    if (x > -40) {
      x -= kWalkSpeed;
      SetAnimWindow(*this, 349, 351, 5, AnimPingPong);
      allInPlace = 0;
    } else {
      x = -40;
    }
    if (!PushOthersLeft()) allInPlace = 0;
    if (allInPlace) {
      frameTimer = 0;
      actionStep = 20;
    }
  }
  if (actionStep == 20) {
    if (++frameTimer >= 30) actionStep = 30;
  }
  if (actionStep == 30) {
    x += kWalkSpeed;
    SetAnimWindow(*this, 400, 402, 5, AnimPingPong);
    // Snaps to x 128 and depth 108 for the show.
    if (x > 128) {
      x = 128;
      z = 108;
      frameTimer = 0;
      actionStep = 40;
    }
  }
  if (actionStep == 40) {
    ShowCell(*this, 401);
    if (++frameTimer >= 20) {
      wobble = 1;
      frameTimer = 0;
      actionStep = 50;
    }
  }
  if (actionStep == 50) {
    ShowCell(*this, 401);
    // x wobbles ±1 around 128, flipping every 2nd frame, for 30 frames; then a boing and a
    // 10-frame shake.
    x = 128 + wobble;
    if (++frameTimer % 2 == 0) wobble = -wobble;
    if (frameTimer >= 30) {
      x = 128;
      frameTimer = 0;
      PlaySe(kSeBoing);
      g_screenShakeFrames = 10;
      actionStep = 60;
    }
  }
  if (actionStep == 60) {  // the pictures rise
    ShowCell(*this, 403);
    ++frameTimer;
    if (frameTimer % 3 == 0) {
      // One of his 57 pictures rises every 3rd frame, placed at x - 16 plus a multiple of 8. The
      // sound starts from frame 20.
      const int cell = starNightPictures[RandomUpTo(56)];
      const double px = x - 16 + 8 * RandomUpTo(4);
      PushFront(new C_efect(kEfectRisingPicture, SheetCell(Sheet::Vizov, cell), 0, 0, 0, px, y - 70, z, 0, 0, 0,
                            0, 0));
      if (frameTimer >= 20) PlaySe(kSeGourdMiss);
    }
    // Renews the shake whenever it runs out, so the screen keeps shaking while pictures rise.
    if (g_screenShakeFrames == 0) g_screenShakeFrames = 2;
    if (frameTimer >= 150) {
      frameTimer = 0;
      actionStep = 70;
    }
  }
  if (actionStep == 70) {
    ShowCell(*this, 403);
    if (++frameTimer >= 60) {
      // The moving trampoline is placed at x -200.
      frameTimer = 1000;  // the first robot comes at once
      chosenDirection = -1;
      PushFront(new C_bKodogu(PropMovingTrampoline, this, 0, -200, y + halfY - 10, 0));
      actionStep = 80;
    }
  }
  if (actionStep == 80) {  // the storm
    // Ends when no enemy is left alive or after more than 10000 robots.
    if (CountLivingEnemies() < 1 || robotsLaunched > 10000) {
      frameTimer = 0;
      actionStep = 320;
      return;
    }
    // Integer division: speed 6 → every 60 frames, 7 → 51, 20 → 18.
    if (++frameTimer >= 360 / robotSpeed) {
      ++robotsLaunched;
      // The first robot may come from any of the four spots; later ones from the three spots other
      // than the last.
      if (firstRobot) {
        spawnDirection = RandomUpTo(3);
        firstRobot = 0;
      } else {
        spawnDirection = nextDirections[RandomUpTo(2)];
      }
      // No spot twice running: the next one is one of the other three.
      nextDirectionCount = 0;
      for (directionCursor = 0; directionCursor < 4; ++directionCursor)
        if (directionCursor != spawnDirection) nextDirections[nextDirectionCount++] = directionCursor;
      const SpawnSpot& spot = kSpawnSpots[spawnDirection];
      robotDirection = spot.direction;
      spawnOffsetX = spot.offsetX;
      spawnOffsetZ = spot.offsetZ;
      robotPicture = starNightPictures[RandomUpTo(56)];
      // Each robot starts a frame height above him, at the spot's offset.
      PushFront(new C_tobidogu(8, robotSpeed, robotPicture, robotDirection, x + spawnOffsetX,
                               y - kFrameHeight, z + spawnOffsetZ, 0, 0));
      frameTimer = 0;
      // A speed-up comes after robotSpeed² / 5 robots at that speed (integer). Example: 7 robots
      // at speed 6, 9 at 7.
      if (robotSpeed < kFastestRobots && ++robotsAtSpeed >= robotSpeed * robotSpeed / 5) {
        ++robotSpeed;
        robotsAtSpeed = 0;
      }
    }
    // The last pressed direction stays in chosenDirection until another press; it is -1 only
    // before the first one.
    for (const DirectionButton& d : kDirectionButtons) {
      if (ButtonPressed(d.button)) {
        chosenDirection = d.direction;
        PlaySe(kSePunch);
        break;
      }
    }
    switch (chosenDirection) {
      case 0: ShowCell(*this, 339); break;
      case 2: ShowCell(*this, 340); break;
      case 4: ShowCell(*this, 341); break;
      case 6: ShowCell(*this, 342); break;
      default: ShowCell(*this, 258); break;
    }
  }
  if (actionStep == 300) {  // set by a robot that landed unanswered
    // The blow-up animation follows the last chosen direction; down or none use 396..397.
    switch (chosenDirection) {
      case 2: SetAnimWindow(*this, 390, 391, 4, AnimLoop); break;
      case 4: SetAnimWindow(*this, 392, 393, 4, AnimLoop); break;
      case 6: SetAnimWindow(*this, 394, 395, 4, AnimLoop); break;
      default: SetAnimWindow(*this, 396, 397, 4, AnimLoop); break;
    }
    if (++frameTimer >= 60) {
      walkSteps = 0;
      actionStep = 310;
    }
  }
  if (actionStep == 310) {  // blown up off the top of the screen
    speedY = 0;
    ShowCell(*this, 366);
    y -= 25;
    // Rises 25 a frame until y - z, relative to the camera, drops below -100, or gives up after
    // 300 frames. Then he is put back at home y and z, at x -40.
    if (y - z - g_cameraY + g_cameraZ + 100 < 0 || ++walkSteps > kGiveUpSteps) {
      y = homeY;
      z = homeZ;
      x = -40;
      frameTimer = 0;
      actionStep = 320;
    }
  }
  if (actionStep == 320) {
    SetAnimWindow(*this, 257, 258, 30, AnimLoop);
    // After 120 frames, step 998 clears the night picture flag set at step 0.
    if (++frameTimer >= 120) actionStep = 998;
  }
  if (actionStep == 998) {
    g_bgFadePicture = 0;
    actionStep = 999;
  }
  if (actionStep == 999) {
    SetAnimWindow(*this, 257, 258, 30, AnimLoop);
    // As in tennis: done on the first frame nobody had to move.
    allInPlace = WalkEveryoneBack() ? 1 : 0;
    if (allInPlace) battleState = ActionDone;
  }
}
