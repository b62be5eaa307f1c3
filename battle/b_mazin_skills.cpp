// Divarov's skills 0, 1, 2 and 4: the lettuce feast, the press, the baked
// onigiri stopwatch and the tackle. The roulette (skill 3) has its own file.
#include <climits>
#include <cmath>
#include <iterator>

#include "battle/atack.h"
#include "battle/b_enemy.h"
#include "battle/b_guide.h"
#include "battle/b_kodogu.h"
#include "battle/b_mazin.h"
#include "battle/b_member_moves.h"
#include "battle/battle_globals.h"
#include "core/assets.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/scene.h"
#include "core/sound_names.h"
#include "platform/platform.h"
#include "ui/efect.h"

namespace {

// --- The baked onigiri: grades of the stopped stopwatch -------------------------

constexpr int kTenSeconds = 10000;
// With 17 ms a frame, 58 frames reach 986 ms and the 59th reaches 1003, which rolls over to the
// next second with timerMillis set back to 0.
constexpr int kMillisPerFrame = 17;  // a shown second lasts 59 frames; the 3 ms beyond 1000 are dropped
// Step 30 clears timerVisible on the first frame the seconds read 4. It tests for 1, so the digits
// stay dark until the press sets them shown again.
constexpr int kSecondsDark = 4;      // the digits go dark once they show this

// One range of stopped times with what it gives. GradeRow takes the first row whose range holds
// the time.
struct StopwatchGradeRow {
  int from, to;       // milliseconds, both included
  int grade;
  int pose;           // cell of the Divarov sheet while the grade shows
  int healEffect;     // ItemEffect
  int healAmount;
};
// Together the ranges cover every int with no overlap. Grades 5 and 4 each have two rows, one
// either side of ten seconds, with the same pose and heal. Only grade 6 uses effect 3.
constexpr StopwatchGradeRow kStopwatchGrades[] = {
    {10000, 10000, 6, 299, 3, 999},       // exactly ten seconds: HP and MP
    {9950, 9999, 5, 302, 1, 300},
    {10001, 10059, 5, 302, 1, 300},
    {9000, 9949, 4, 298, 1, 80},
    {10060, 10999, 4, 298, 1, 80},
    {11000, 15999, 3, 300, 1, 40},
    {INT_MIN, 8999, 2, 297, 1, 40},
    {16000, INT_MAX, 1, 301, 1, 1},
};

// Linear scan of the table in order. Example: 10030 ms misses the first two rows and matches
// 10001..10059, giving grade 5, pose 302 and a heal of 300 with effect 1.
const StopwatchGradeRow& GradeRow(int millis) {
  for (const StopwatchGradeRow& row : kStopwatchGrades)
    if (millis >= row.from && millis <= row.to) return row;
  // The last row (grade 1) is the fallback if nothing matched.
  return kStopwatchGrades[std::size(kStopwatchGrades) - 1];
}

// --- The tackle: presses to dash and power -----------------------------------------

struct TackleRow {
  // Ticks per animation cell of the charge loop: fewer presses make a slower loop.
  int minPresses;
  // Pixels added to x each frame of the dash.
  int dashTicks;
  // Percentage passed to SetPowerPercent when the mashing ends.
  double dashSpeed;
  int power;
};
// Rows are sorted by descending minPresses, so the first row whose minimum is met is the best one
// reached. The final row, with a minimum of 0, catches every count from 0 up.
constexpr TackleRow kTackleRows[] = {
    {75, 2, 20, 400},  // knocks the enemy up
    {65, 3, 16, 200}, {55, 4, 14, 200}, {45, 5, 12, 200}, {35, 6, 10, 100},
    {25, 7, 8, 100},   {15, 8, 6, 100},  {5, 9, 4, 1},     {0, 10, 2, 1},
};

// Example: 40 presses skip the rows for 75, 65, 55 and 45 and match 35, giving 6 ticks, speed 10
// and power 100.
const TackleRow& TackleRowFor(int presses) {
  for (const TackleRow& row : kTackleRows)
    if (presses >= row.minPresses) return row;
  // Reached only for a negative count.
  return kTackleRows[std::size(kTackleRows) - 1];
}

// Length of the mashing step 40, in frames.
constexpr int kMashFrames = 600;

// --- The press: the landing cursor --------------------------------------------------

constexpr int kSteerFrames = 180;     // the four directions steer this long
// Step 50 lands the cursor on frame 380 even while it still glides. Released at top speed on frame
// 180, it would glide 5 / 0.025 = 200 more frames, and this cap ends that exactly.
constexpr int kLastLandingFrame = 379;
// While a direction is held, speed gains 0.125 and loses 0.025 to friction on the same frame, a
// net 0.1 a frame. From rest it takes about 50 frames to reach top speed.
constexpr double kCursorAccel = 0.125;
constexpr double kCursorFriction = 0.025;
constexpr double kCursorTopSpeed = 5;
// State of an axis that has been released and slides under friction alone. No new direction is
// read until it comes to rest and the state returns to 0.
constexpr int kSteerGliding = 99;

// One axis of the cursor: start, accelerate, come to rest, friction.
void SteerAxis(int& state, double& speed, int frame, int negativeButton, int positiveButton,
               bool (*held)(int)) {
  // Only an axis at rest, and only within the steering time, picks a direction. If both buttons
  // are held, the negative one wins.
  if (state == 0 && frame < kSteerFrames) {
    if (held(negativeButton))
      state = -1;
    else if (held(positiveButton))
      state = 1;
  }
  // Acceleration stops at top speed. Releasing the button, or the end of steering, turns the axis
  // to gliding; it cannot reverse direction mid-slide.
  if (state == -1) {
    if (speed > -kCursorTopSpeed) speed -= kCursorAccel;
    if (!held(negativeButton) || frame >= kSteerFrames) state = kSteerGliding;
  } else if (state == 1) {
    if (speed < kCursorTopSpeed) speed += kCursorAccel;
    if (!held(positiveButton) || frame >= kSteerFrames) state = kSteerGliding;
  } else if (state == kSteerGliding && std::fabs(speed) <= kCursorFriction) {
    state = 0;
  }
  // Friction applies every frame in every state. A speed within 0.025 of zero snaps to exactly 0,
  // which lets PressAttack test the speeds with ==.
  if (std::fabs(speed) <= kCursorFriction)
    speed = 0;
  else
    speed -= speed > 0 ? kCursorFriction : -kCursorFriction;
}

// Bounds v to lo..hi; it expects lo <= hi.
double Clamp(double v, double lo, double hi) { return v < lo ? lo : v > hi ? hi : v; }

}  // namespace

// Grade alone for a stopped time in milliseconds, for example 9950 gives 5.
int StopwatchGrade(int millis) { return GradeRow(millis).grade; }

// Skill 0: a dish beside Divarov runs the feast; he waits until it is back.
void C_bMazin::EatLettuce() {
  // Step 0 makes the dish once, and steps 9 and 10 set up the wait. Step 10 repeats until
  // something else writes step 20, since nothing in this routine leaves it.
  switch (actionStep) {
    case 0:
      g_liveObjectList.push_front(new C_bKodogu(PropLettuceThrower, this, 0, x, y, z));
      actionStep = 9;
      break;
    case 9:
      // Hidden shadow and cell 271 apply only when the item goes to someone other than Divarov
      // himself; otherwise he keeps his look while waiting.
      if (itemTarget != characterIndex) castsShadow = 0;
      actionStep = 10;
      break;
    case 10:
      if (itemTarget != characterIndex) ShowCell(*this, 271);
      break;  // the dish sets step 20
    // Step 20 restores cell 262 and the shadow whichever target was chosen, then ends the action.
    case 20:
      ShowCell(*this, 262);
      castsShadow = 1;
      battleState = ActionDone;
      break;
    default:
      break;
  }
}

// Skill 1: up out of the screen, a landing cursor steered for three seconds,
// and down onto it; enemies near the landing point are hit.
void C_bMazin::PressAttack() {
  switch (actionStep) {
    case 0:
      // Records home as where he stands, then heads for x 112 at his own depth.
      SetOut(*this, 112, z);
      frameTimer = 0;
      steerX = steerZ = 0;
      landingX = landingZ = landingSpeedX = landingSpeedZ = 0;
      actionStep = 10;
      break;
    case 10:
      // Walks at 5 pixels a frame, 8 ticks a cell, and moves on once there.
      if (WalkOut(*this, 5, 8)) {
        frameTimer = 0;
        actionStep = 20;
      }
      break;
    case 20:
      ++frameTimer;
      // Cell 33 for frames 1 to 29, cell 286 for frames 30 to 60. On frame 60 he jumps.
      ShowCell(*this, frameTimer <= 29 ? 33 : 286);
      if (frameTimer > 59) {
        PlaySe(kSeBoing);
        walkSteps = 0;
        // A negative speedY carries him up the screen. Parking him later at y = -100 relies on
        // that direction.
        speedY = -50;
        actionStep = 30;
      }
      break;
    case 30:
      ++walkSteps;
      ShowCell(*this, 33);
      // He leaves once his height minus depth, taken relative to the camera, is more than 100
      // above zero, or after 300 frames if he never gets there.
      if (y - z - g_cameraY + g_cameraZ + 100 < 0 || walkSteps > 300) {
        castsShadow = 0;
        // Parked out of sight with gravity and shadow off, so he hangs still while the cursor is
        // steered.
        y = -100;
        gravityOn = 0;
        frameTimer = 0;
        speedY = 0;
        actionStep = 40;
      }
      break;
    case 40:
      // After 60 frames out of sight, the cursor starts at his own x and depth, and guide 14 is
      // made.
      if (++frameTimer > 59) {
        landingX = x;
        landingZ = z;
        g_liveObjectList.push_front(new C_bGuide(14, this));
        frameTimer = 0;
        actionStep = 50;
      }
      break;
    case 50:
      ++frameTimer;
      SteerAxis(steerX, landingSpeedX, frameTimer, GameButton::Left, GameButton::Right,
                &ButtonHeld);
      // Down lowers the depth: the cursor moves down the screen.
      SteerAxis(steerZ, landingSpeedZ, frameTimer, GameButton::Down, GameButton::Up, &ButtonHeld);
      // The cursor may go 96 px past the left of the view and up to x + 608 of the camera. Depth
      // stays within -96..240.
      landingX = Clamp(landingX + landingSpeedX, g_cameraX - 96, g_cameraX + 608);
      landingZ = Clamp(landingZ + landingSpeedZ, -96, 240);
      // Landing comes once steering time is over and both axes have come to exact rest, or on
      // frame 380 at the latest.
      if ((frameTimer >= kSteerFrames && landingSpeedX == 0 && landingSpeedZ == 0) ||
          frameTimer > kLastLandingFrame)
        actionStep = 60;
      break;
    case 60:
      castsShadow = 1;
      // Dropped straight onto the cursor from y = -100, with gravity back on and a downward speed
      // of 60.
      x = landingX;
      gravityOn = 1;
      z = landingZ;
      walkSteps = 0;
      speedY = 60;
      actionStep = 70;
      break;
    case 70:
      ++walkSteps;
      ShowCell(*this, 287);
      // Lands when y reaches his standing line on the ground, or after 300 frames. The shake, the
      // sounds and attack 11 all happen at the landing point.
      if (groundOffset + groundY - halfY - 1 <= y || walkSteps > 300) {
        frameTimer = 0;
        g_screenShakeFrames = 20;
        PlaySe(kSeQuake);
        PlaySe(kSeExplosion);
        g_liveObjectList.push_front(new C_atack(11, 0, x, y, z));
        actionStep = 80;
      }
      break;
    case 80:
      ShowCell(*this, 287);
      // Holds cell 287 for 150 frames before turning home.
      if (++frameTimer >= 150) actionStep = 90;
      break;
    case 90:
      // HeadHome runs once to set the heading and reset the walk. WalkHome then repeats every
      // frame until he arrives.
      HeadHome(*this);
      actionStep = 100;
      break;
    case 100:
      if (WalkHome(*this, 8, 5)) battleState = ActionDone;
      break;
    default:
      break;
  }
}

// Skill 2: stop the stopwatch at ten seconds; its digits go dark at four.
// The grade heals every living member.
void C_bMazin::BakeOnigiri() {
  switch (actionStep) {
    case 0:
      // Walks 32 px to the right at his own depth.
      SetOut(*this, x + 32, z);
      // Until a press, the heal is effect 1 with an amount of 0.
      timerMillis = timerSeconds = timerMinutes = timerCentis = 0;
      timerGrade = 0;
      timerVisible = 1;
      healEffect = 1;
      healAmount = 0;
      actionStep = 10;
      break;
    case 10:
      if (WalkOut(*this, 5, 8)) {
        // A random idle of at least 20 frames before the stopwatch starts.
        frameTimer = RandomUpTo(80) + 20;
        actionStep = 20;
      }
      break;
    case 20:
      SetAnimWindow(*this, 64, 66, 8, AnimPingPong);
      // On the frame the count reaches 0, guide 9 is made and the stopwatch starts.
      if (--frameTimer < 1) {
        g_liveObjectList.push_front(new C_bGuide(9, this));
        frameTimer = 0;
        timerVisible = 1;
        actionStep = 30;
      }
      break;
    case 30:
      SetAnimWindow(*this, 295, 296, 8, AnimLoop);
      if (timerVisible == 1 && timerSeconds == kSecondsDark) timerVisible = 0;
      // Seconds tick every 59 frames. Exactly ten seconds is frame 590 of step 30: 590 = 10 × 59
      // leaves 0 ms.
      timerMillis += kMillisPerFrame;
      if (timerMillis >= 1000) {
        ++timerSeconds;
        timerMillis = 0;
      }
      // Seconds wrap at 60 and minutes stop at 99.
      if (timerSeconds >= 60) {
        if (timerMinutes < 99) ++timerMinutes;
        timerSeconds = 0;
      }
      // Hundredths for display, for example 986 ms shows as 98.
      timerCentis = timerMillis / 10;
      if (ButtonPressed(GameButton::Action)) {
        // The press is read after this frame's tick. On frame 589 the time is 9986 ms (grade 5),
        // on 590 it is 10000 (grade 6), and on 591 it is 10017 (grade 5).
        const StopwatchGradeRow& row =
            GradeRow(timerMinutes * 60000 + timerSeconds * 1000 + timerMillis);
        timerGrade = row.grade;
        healEffect = row.healEffect;
        healAmount = row.healAmount;
        frameTimer = 0;
        PlaySe(kSeMemberSwitch);
        timerVisible = 1;
        actionStep = 40;
      }
      break;
    case 40: {
      ++frameTimer;
      // The row is found again by grade to get its pose. For grades with two rows the later match
      // is kept, and both carry the same pose.
      const StopwatchGradeRow* row = nullptr;
      for (const StopwatchGradeRow& r : kStopwatchGrades)
        if (r.grade == timerGrade) row = &r;
      // The grade's pose shows for frames 1 to 89, then cell 262.
      if (frameTimer > 89)
        ShowCell(*this, 262);
      else if (row != nullptr)
        ShowCell(*this, row->pose);
      // The heal runs once, on frame 90, for every member that is not g_fallbackPlayer and is a
      // valid target for the effect.
      if (frameTimer == 90) {
        PlaySe(kSeRecover);
        for (int c = 0; c < kBattleMemberCount; ++c) {
          C_bPlayer* m = GetBattleMember(c);
          if (m != g_fallbackPlayer && IsValidSkillTarget(healEffect, m))
            ApplyItemEffect(c, healEffect, healAmount, 0);
        }
      }
      // The action ends 220 frames after the press.
      if (frameTimer > 219) actionStep = 50;
      break;
    }
    case 50:
      HeadHome(*this);
      actionStep = 60;
      break;
    case 60:
      if (WalkHome(*this, 8, 5)) battleState = ActionDone;
      break;
    default:
      break;
  }
}

// Skill 4: mash Action for ten seconds, then charge across the screen through
// the first enemy in the way.
void C_bMazin::Tackle() {
  switch (actionStep) {
    case 0:
      // Sets out for x 208 at the depth of the targeted enemy.
      SetOut(*this, 208, GetBattleEnemy(targetEnemy)->z);
      // tackleClock counts the walk out as well. The starting dashTicks and dashSpeed match the
      // row for zero presses.
      tackleClock = 0;
      pressFlash = 0;
      dashTicks = 10;
      mashGauge = 0.1;
      pressCount = 0;
      dashSpeed = 2;
      actionStep = 10;
      break;
    case 10:
      ++tackleClock;
      if (WalkOut(*this, 5, 8)) {
        frameTimer = 0;
        actionStep = 20;
      }
      break;
    case 20:
      ++tackleClock;
      SetAnimWindow(*this, 64, 66, 8, AnimPingPong);
      // Because tackleClock also ran during the walk, this pause is 30 frames minus the walk time.
      // After a walk of 30 frames or more it ends on its first frame.
      if (tackleClock > 29) actionStep = 30;
      break;
    case 30:
      g_liveObjectList.push_front(new C_bGuide(17, this));
      frameTimer = 0;
      actionStep = 40;
      break;
    case 40: {
      // The animation uses the previous frame's dashTicks, so the loop quickens as presses cross
      // row minimums.
      SetAnimWindow(*this, 304, 306, dashTicks, AnimPingPong);
      if (pressFlash > 0) --pressFlash;
      if (ButtonPressed(GameButton::Action)) {
        ++pressCount;
        pressFlash = 3;
        mashGauge += 0.01;
        PlaySe(kSeSuction);
      }
      // The row is looked up from the running count every frame, so the speed shown always matches
      // the presses so far.
      const TackleRow& row = TackleRowFor(pressCount);
      dashTicks = row.dashTicks;
      dashSpeed = row.dashSpeed;
      if (++frameTimer >= kMashFrames) {
        frameTimer = 0;
        pressFlash = 0;
        // Only the row reached on the last mashing frame sets the power: 400 for 75 presses or
        // more, down to 1 below 15.
        SetPowerPercent(row.power);
        actionStep = 50;
      }
      break;
    }
    case 50:
      SetAnimWindow(*this, 304, 306, dashTicks, AnimPingPong);
      // Sixty frames of backing off 2 px a frame moves him 120 px left.
      x -= 2;  // backing up
      if (++frameTimer >= 60) {
        PlaySe(kSeHammer);
        frameTimer = 0;
        // His hit boxes turn on as the dash starts.
        hostileBoxesActive = 1;
        actionStep = 60;
      }
      break;
    case 60:
      // Moves dashSpeed px a frame, with dash dust left behind every third frame.
      x += dashSpeed;
      SetAnimWindow(*this, 304, 306, dashTicks, AnimPingPong);
      if (++frameTimer % 3 == 0)
        g_liveObjectList.push_front(new C_efect(kEfectDashDust, 0, 0, 0, 0, x - 16, y + halfY, z, 0, 0, 0, 0, 0));
      // The dash ends once his left edge, 64 px behind x, is past the right of the view.
      if (x - 64 > g_cameraX + kFrameWidth) {
        frameTimer = 0;
        actionStep = 70;
      }
      break;
    case 70:
      if (++frameTimer >= 180) {
        // After 180 frames off screen, he reappears 64 px left of the view at his home depth and
        // walks home from there.
        x = g_cameraX - 64;  // he comes back in from the left
        z = homeZ;
        actionStep = 80;
      }
      break;
    case 80:
      HeadHome(*this);
      actionStep = 90;
      break;
    case 90:
      if (WalkHome(*this, 8, 5)) battleState = ActionDone;
      break;
    default:
      break;
  }
}
