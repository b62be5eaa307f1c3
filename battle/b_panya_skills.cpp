// Rizori's five skills: the pistol, the dynamite, the sleeping pill, the
// bazooka and the missile lottery, whose levers stay pulled in g_leverRecords
// from battle to battle (and in the saved game) until the winner is found.
#include <cmath>

#include "battle/b_enemy.h"
#include "battle/b_guide.h"
#include "battle/b_kodogu.h"
#include "battle/b_member_moves.h"
#include "battle/b_panya.h"
#include "battle/battle_globals.h"
#include "battle/battle_setup.h"
#include "battle/tobidogu.h"
#include "core/assets.h"
#include "core/game_state.h"
#include "core/helpers.h"
#include "core/input.h"
#include "core/sound_names.h"
#include "core/test_play.h"
#include "core/master_records.h"
#include "core/numeric.h"
#include "core/scene.h"
#include "platform/platform.h"
#include "ui/efect.h"

namespace {

constexpr double kPi = 3.1415926;  // the game's own pi for degrees
constexpr double kApproachSpeed = 6;
constexpr double kHomeSpeed = 8;
constexpr int kApproachWait = 29;  // frames since the skill began before the mini game

// --- The bazooka -----------------------------------------------------------------

constexpr int kLevelStep = 16;
constexpr int kTopLevel = 96;
constexpr double kCircleRadius = 32;

// The sight's speed in degrees a frame by firepower.
int SightSpeedFor(int level) {
  if (level >= kTopLevel) return 12;
  return level < 0 ? 1 : level / kLevelStep + 1;
}

// --- The missile lottery -----------------------------------------------------------

LeverRecord& Lever(int i) { return g_leverRecords[i >= 0 && i < kLeverCount ? i : 0]; }

int UnpulledLevers() {
  int n = 0;
  for (const LeverRecord& l : g_leverRecords) n += l.pulled == 0;
  return n;
}

// The other members of the battle that walk off the stage and back.
template <class F>
void ForEachOtherMember(const C_bPlayer* self, F f) {
  for (int c = 0; c < kBattleMemberCount; ++c) {
    C_bPlayer* m = GetBattleMember(c);
    if (m != g_fallbackPlayer && m != self && m->targetable == 1) f(*m);
  }
}

double FormationXOf(const C_bPlayer& m) {
  const int c = m.characterIndex;
  const int position = c >= 0 && c < kPartySize ? g_battlePosition[c] : 0;
  const int a = m.positionAngle[position >= 0 && position <= 3 ? position : 0];
  return std::floor(std::sin(a * kPi / 180.0) * 80 + g_formationCenter[0]);
}

// One frame of walking back right to the formation place; false while walking.
bool WalkBackToFormation(C_bPlayer& m) {
  const double target = FormationXOf(m);
  if (target <= m.x) return true;
  // The last step stops on the place instead of passing it.
  m.x = m.x + 8 < target ? m.x + 8 : target;
  return false;
}

// Steps 10 and 20 of a skill played a little way out: the walk there, then
// standing until kApproachWait frames from the start; then the skill's guide
// comes and step 30, the mini game, begins.
void WalkUpAndWait(C_bPanya& p, int guide) {
  ++p.approachFrames;
  if (p.actionStep == 10) {
    if (WalkOut(p, kApproachSpeed, 6)) p.actionStep = 20;
    return;
  }
  SetAnimWindow(p, kWalkCell, kWalkCell + 2, 6, AnimPingPong);
  if (p.approachFrames > kApproachWait) {
    PushFront(new C_bGuide(guide, &p));
    p.frameTimer = 0;
    p.actionStep = 30;
  }
}

}  // namespace

bool SightInCircle(double sx, double sy, double cx, double cy) {
  return GuardedSqrt((sx - cx) * (sx - cx) + (sy - cy) * (sy - cy)) <= kCircleRadius;
}

// Skill 0: a bullet at every press for ten seconds; ten bullets carry half of
// one full hit on the target.
void C_bPanya::ShootPistol() {
  C_bEnemy* target = GetBattleEnemy(targetEnemy);
  switch (actionStep) {
    case 0: {
      SetOut(*this, target->x - 128, target->z);
      recoilFrames = approachFrames = 0;
      shotHeading = shotPitch = 0;
      const int t = TruncToInt(CalcDamageToTarget() * 4.0);
      splitDamageBase = t / 80;
      splitDamageStep = 0;
      splitDamageTenths = static_cast<int>(t * 10LL / 80 % 10);
      actionStep = 10;
      break;
    }
    case 10:
    case 20:
      WalkUpAndWait(*this, 7);
      break;
    case 30:
      ++frameTimer;
      ShowCell(*this, 307);
      if (ButtonPressed(GameButton::Action)) {
        DistanceAndAngles(target->x, x, target->y, y, target->z, z, this, &shotHeading, &shotPitch);
        recoilFrames = 3;
        PlaySe(kSePistol);
        g_liveObjectList.push_front(new C_efect(kEfectMuzzleFlash, 0, 0, 0, 0, x + 38, y - 5, z, 0, 0, 0, 0, 0));
        g_liveObjectList.push_front(new C_tobidogu(3, NextSplitHitDamage(), 0, 0, x + 40, y - 5, z,
                                                   shotHeading, shotPitch));
      }
      if (recoilFrames > 0) {
        SetAnimWindow(*this, 307, 308, 1, AnimOnce);
        --recoilFrames;
      }
      if (target->GetStatus(StatHp) < 1 || frameTimer > 599) {
        frameTimer = 0;
        actionStep = 40;
      }
      break;
    case 40:
      ShowCell(*this, 307);
      if (++frameTimer >= 90) actionStep = 50;
      break;
    case 50:
      HeadHome(*this);
      actionStep = 60;
      break;
    case 60:
      if (WalkHome(*this, kHomeSpeed, 5)) battleState = ActionDone;
      break;
    default:
      break;
  }
}

// Skill 1: a stick of dynamite at every press, at the enemy grid's nine cells
// in a shuffled order, each explosion at half power.
void C_bPanya::ThrowDynamite() {
  switch (actionStep) {
    case 0:
      SetOut(*this, 192, z);
      SetPowerPercent(50);
      recoilFrames = approachFrames = 0;
      for (int& slot : dynamiteDeck) slot = -1;
      actionStep = 10;
      break;
    case 10:
    case 20:
      WalkUpAndWait(*this, 11);
      break;
    case 30:
      ++frameTimer;
      SetAnimWindow(*this, 311, 312, 4, AnimLoop);
      if (ButtonPressed(GameButton::Action)) {
        recoilFrames = 3;
        PlaySe(kSeThrow);
        const int slot = DrawFromDeck(dynamiteDeck, this, 9);
        g_liveObjectList.push_front(new C_bKodogu(PropDynamite, this, slot, x + 32, y - 24, z));
      }
      if (recoilFrames > 0) {
        SetAnimWindow(*this, 312, 313, 1, AnimOnce);
        --recoilFrames;
      }
      if (PickRandomLivingEnemy() == -1 || frameTimer > 399) {
        frameTimer = 0;
        actionStep = 40;
      }
      break;
    case 40:
      ShowCell(*this, 261);
      if (++frameTimer >= 150) actionStep = 50;
      break;
    case 50:
      HeadHome(*this);
      actionStep = 60;
      break;
    case 60:
      if (WalkHome(*this, kHomeSpeed, 5)) battleState = ActionDone;
      break;
    default:
      break;
  }
}

// Skill 2: Rizori runs to and fro at the target's depth; Action drops the pill.
void C_bPanya::SleepingPill() {
  if (actionStep == 30 || actionStep == 40) {
    if (++drumTick > 2) {  // a drum beat every third frame
      PlaySe(kSeDrumForSleep);
      drumTick = 0;
    }
  }
  switch (actionStep) {
    case 0:
      runDirection = runSpeed = 0;
      homeX = x;
      homeZ = z;
      walkSteps = 0;
      drumTick = 0;
      SetPowerPercent(200);
      actionStep = 10;
      break;
    case 10:
      SetAnimWindow(*this, 192, 193, 6, AnimPingPong);
      x -= 8;
      if (x < -40) {
        frameTimer = 0;
        actionStep = 20;
      }
      break;
    case 20:
      if (++frameTimer >= 60) {
        z = GetBattleEnemy(targetEnemy)->z;
        runDirection = 1;
        runSpeed = 6;
        actionStep = 30;
      }
      break;
    case 30:
      SetAnimWindow(*this, 323, 328, 1, AnimLoop);
      x += runSpeed;
      if (x - 80 > g_cameraX) {
        frameTimer = 0;
        actionStep = 40;
      }
      break;
    case 40:
      SetAnimWindow(*this, 323, 328, 1, AnimLoop);
      if (++frameTimer > 29) {
        if (RandomUpTo(1) == 0) runDirection = -runDirection;
        frameTimer = 0;
      }
      x += runSpeed * runDirection;
      if (runDirection > 0 && x + 16 > g_cameraX + kFrameWidth) {
        x = g_cameraX + 496;
        runDirection = -1;
      } else if (runDirection < 0 && x - 16 < g_cameraX) {
        x = g_cameraX + 16;
        runDirection = 1;
      }
      if (ButtonPressed(GameButton::Action)) {
        frameTimer = 0;
        actionStep = 50;
      }
      break;
    case 50:
      ++frameTimer;
      ShowCell(*this, 328);
      if (frameTimer == 29)
        g_liveObjectList.push_front(new C_tobidogu(9, 0, 0, 0, x + 48, y - 30, z, 0, 0));
      if (frameTimer > 29) {
        frameTimer = 0;
        PlaySe(kSeThrow);
        actionStep = 60;
      }
      break;
    case 60:
      ShowCell(*this, 329);
      if (++frameTimer >= 180) actionStep = 998;
      break;
    case 998:
      HeadHome(*this);
      actionStep = 999;
      break;
    case 999:
      if (WalkHome(*this, kHomeSpeed, 5)) battleState = ActionDone;
      break;
    default:
      break;
  }
}

// Skill 3: raise the firepower with Up and Down, then shoot while the sight
// running its figure-eight lies in the circle.
void C_bPanya::ShootBazooka() {
  switch (actionStep) {
    case 0:
      SetOut(*this, 160, z);
      approachFrames = 0;
      bazookaLevel = 0;
      circleX = 384;
      circleY = 224;
      sightAngle = RandomUpTo(359);
      sightX = 384;
      sightY = 224;
      sightSoundTick = 0;
      sightSpeed = 1;
      rocketWait = 180;
      actionStep = 10;
      break;
    case 10:
    case 20:
      WalkUpAndWait(*this, 18);
      break;
    case 30:
      ShowCell(*this, 315);
      if (ButtonPressed(GameButton::Up)) {
        PlaySe(kSeSwitch);
        bazookaLevel = bazookaLevel + kLevelStep > kTopLevel ? kTopLevel : bazookaLevel + kLevelStep;
      }
      // Up and Down first pressed on one frame count as two presses.
      if (ButtonPressed(GameButton::Down)) {
        PlaySe(kSeSwitch);
        bazookaLevel = bazookaLevel - kLevelStep < 0 ? 0 : bazookaLevel - kLevelStep;
      }
      sightSpeed = SightSpeedFor(bazookaLevel);
      sightAngle += sightSpeed;
      if (sightAngle > 359) sightAngle = 0;
      sightSoundTick += sightSpeed;
      if (sightSoundTick > 59) {
        PlaySe(kSeSuctionForBazooka);
        sightSoundTick = 0;
      }
      sightX = std::cos(sightAngle * kPi / 180) * 120 + circleX;
      sightY = std::sin(2 * sightAngle * kPi / 180) * 60 + circleY;
      if (ButtonPressed(GameButton::Action)) {
        frameTimer = 0;
        if (TestPlayOptionOn(TestBazookaSureHit) || SightInCircle(sightX, sightY, circleX, circleY)) {
          PlaySe(kSeCannon);
          actionStep = 40;
        } else {
          PlaySe(kSeDodge);
          actionStep = 100;
        }
      }
      break;
    case 40: {
      int speed = bazookaLevel / 6;
      speed = speed < 4 ? 4 : speed > 16 ? 16 : speed;
      SetPowerPercent(sightSpeed * 67);
      g_liveObjectList.push_front(new C_tobidogu(7, speed, 0, 0, x + 32, y - 2, z, 0, 0));
      g_screenShakeFrames = 5;
      rocketWait = 196 - 4 * speed;
      actionStep = 50;
      break;
    }
    case 50:
      ShowCell(*this, 315);
      if (++frameTimer >= rocketWait) actionStep = 998;
      break;
    case 100:
      g_liveObjectList.push_front(new C_efect(kEfectRocketAway, 0, 0, 0, 0, x, y - 24, z, 0, 0, 0, 0, 0));
      actionStep = 110;
      break;
    case 110:
      ShowCell(*this, 332);
      if (++frameTimer >= 120) actionStep = 998;
      break;
    case 998:
      HeadHome(*this);
      actionStep = 999;
      break;
    case 999:
      if (WalkHome(*this, kHomeSpeed, 6)) battleState = ActionDone;
      break;
    default:
      break;
  }
}

// Skill 4: five levers, one of them the winner; a losing lever stays pulled
// (in g_leverRecords) until the winner is found.
void C_bPanya::ShootMissile() {
  switch (actionStep) {
    case 0: {
      walkSteps = 0;
      frameTimer = 0;
      leverCursor = 0;
      leverWon = 0;
      leversLeft = UnpulledLevers();
      int winner = -1;
      for (int i = 0; i < kLeverCount; ++i)
        if (winner < 0 && g_leverRecords[i].winner == 1) winner = i;
      if (leversLeft == 0 || (winner >= 0 && g_leverRecords[winner].pulled == 1)) {
        // A new cycle.
        int w = RandomUpTo(4);
        if (w < 0 || w >= kLeverCount) w = 0;
        for (LeverRecord& l : g_leverRecords) {
          l.pulled = 0;
          l.winner = 0;
        }
        g_leverRecords[w].winner = 1;
        leversLeft = kLeverCount;
      } else {
        for (int i = kLeverCount - 1; i >= 0; --i)
          if (g_leverRecords[i].pulled == 0) leverCursor = i;
        // The last lever of a cycle always wins.
        if (leversLeft == 1) Lever(leverCursor).winner = 1;
      }
      if (TestPlayOptionOn(TestMissileWinner))
        for (int i = 0; i < kLeverCount; ++i)
          if (g_leverRecords[i].winner == 1) leverCursor = i;
      actionStep = 10;
      break;
    }
    case 10:
      // Everyone clears the stage to the left.
      SetAnimWindow(*this, 192, 194, 8, AnimPingPong);
      allInPlace = 1;
      if (x > 40) {
        x -= 8;
        allInPlace = 0;
      } else {
        x = 40;
      }
      ForEachOtherMember(this, [this](C_bPlayer& m) {
        if (g_cameraX < m.x + m.halfX + 32) {
          m.x -= 8;
          allInPlace = 0;
        }
      });
      if (allInPlace == 1) actionStep = 20;
      break;
    case 20:
      for (int i = 0; i < kLeverCount; ++i)
        g_liveObjectList.push_front(
            new C_bKodogu(PropLever, this, i, leverX, -20, g_leverRecords[i].position));
      g_liveObjectList.push_front(new C_bKodogu(PropMissile, this, 0, x + 160, -60, 120));
      homeX = x;
      homeZ = z;
      frameTimer = 0;
      actionStep = 30;
      break;
    case 30:
      SetAnimWindow(*this, 261, 262, 25, AnimLoop);
      if (++frameTimer >= 60) {
        g_liveObjectList.push_front(new C_bGuide(10, this));
        actionStep = 40;
      }
      break;
    case 40: {
      SetAnimWindow(*this, 261, 262, 25, AnimLoop);
      int move = 0;
      if (ButtonPressed(GameButton::Up)) {
        move = -1;
      } else if (ButtonPressed(GameButton::Down)) {
        move = 1;
      } else if (ButtonPressed(GameButton::Action)) {
        actionStep = 50;
        break;
      }
      if (move != 0) {
        PlaySe(kSeCursor);
        for (int i = 0; leversLeft >= 2 && i < kLeverCount; ++i) {
          leverCursor = (leverCursor + move + kLeverCount) % kLeverCount;
          if (g_leverRecords[leverCursor].pulled == 0) break;
        }
      }
      break;
    }
    case 50:
      HeadFor(*this, leverX, Lever(leverCursor).position);
      actionStep = 60;
      break;
    case 60:
      if (WalkOut(*this, kApproachSpeed, 6)) {
        frameTimer = 0;
        z = Lever(leverCursor).position + 2;
        actionStep = 70;
      }
      break;
    case 70:
      ShowCell(*this, frameTimer < 30 ? 309 : 310);
      if (frameTimer == 30) PlaySe(kSeHeave);
      if (frameTimer == 90) {
        Lever(leverCursor).pulled = 1;
        leverWon = Lever(leverCursor).winner;
      }
      if (++frameTimer > 119) {
        HeadHome(*this);
        actionStep = 80;
      }
      break;
    case 80:
      if (WalkHome(*this, kApproachSpeed, 8, 192)) {
        frameTimer = 0;
        actionStep = leverWon == 1 ? 90 : 500;
      }
      break;
    case 90:  // the launcher sets step 100 when its missile strikes
      SetAnimWindow(*this, 261, 262, 25, AnimLoop);
      if (++frameTimer >= 300) actionStep = 100;
      break;
    case 100:
      frameTimer = 0;
      actionStep = 110;
      break;
    case 110:
      SetAnimWindow(*this, 261, 262, 25, AnimLoop);
      if (++frameTimer >= 130) actionStep = 970;
      break;
    case 500:
      ShowCell(*this, 261);
      if (++frameTimer >= 60) actionStep = 970;
      break;
    case 970:
      frameTimer = 0;
      actionStep = 980;  // the props leave while the step reads 980
      break;
    case 980:
      if (++frameTimer >= 3) actionStep = 990;
      break;
    case 990: {
      SetAnimWindow(*this, 64, 66, 6, AnimPingPong);
      allInPlace = WalkBackToFormation(*this) ? 1 : 0;
      ForEachOtherMember(this, [this](C_bPlayer& m) {
        if (!WalkBackToFormation(m)) allInPlace = 0;
      });
      if (allInPlace == 1) battleState = ActionDone;
      break;
    }
    default:
      break;
  }
}
