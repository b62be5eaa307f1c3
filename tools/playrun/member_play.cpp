// The members' mini games as playrun's bots play them, one row per normal
// attack and skill. Each play looks at the member (and the objects its action
// made) before a frame and answers the buttons of that frame; "next" below is
// the value the frame's update will see after its own step.
#include "tools/playrun/member_play.h"

#include <cmath>
#include <cstdlib>

#include "battle/b_enemy.h"
#include "battle/b_kodogu.h"
#include "battle/b_mazin.h"
#include "battle/b_onna.h"
#include "battle/b_panya.h"
#include "battle/b_player.h"
#include "battle/b_vizov.h"
#include "battle/battle_globals.h"
#include "battle/tobidogu.h"
#include "core/game_state.h"
#include "core/obj.h"
#include "tools/playrun.h"

namespace {

constexpr int kAction = PlayrunButton(GameButton::Action);
constexpr int kJump = PlayrunButton(GameButton::Jump);
constexpr int kUp = PlayrunButton(GameButton::Up);
constexpr int kDown = PlayrunButton(GameButton::Down);
constexpr int kLeft = PlayrunButton(GameButton::Left);
constexpr int kRight = PlayrunButton(GameButton::Right);

PlayrunPress Tap(int buttons) { return PlayrunPress{buttons, 0}; }
PlayrunPress Hold(int buttons) { return PlayrunPress{0, buttons}; }
PlayrunPress Nothing() { return PlayrunPress{}; }
// Mashing: a tap each frame the button was up before, so every other frame.
PlayrunPress Mash() { return Tap(kAction); }

const C_bEnemy& Target(const C_bPlayer& m) { return *GetBattleEnemy(m.targetEnemy); }

// --- Vizov --------------------------------------------------------------------

// The run: the swing's box (x + 38, half width 18) must reach the enemy's near
// edge with only its outer 11 pixels, so the press comes when the next x lies
// in [edge - 56, edge - 45).
PlayrunPress VizovSwing(const C_bPlayer& p) {
  if (p.actionStep != 3) return Nothing();
  const C_bEnemy& e = Target(p);
  double next = p.x + 6;
  if (next - 100 >= g_cameraX + 512) next = g_cameraX - 100;
  const double edge = e.x + e.hitBoxes[0][0];
  return next >= edge - 55 && next < edge - 45 ? Tap(kAction) : Nothing();
}

PlayrunPress VizovHeadButt(const C_bPlayer& p) { return p.actionStep == 100 ? Mash() : Nothing(); }

// Hold until the gauge is in the band that gasses every enemy (135..168).
PlayrunPress VizovPoison(const C_bPlayer& p) {
  const auto& v = static_cast<const C_bVizov&>(p);
  if (p.actionStep != 50) return Nothing();
  if (v.gaugePressed == 0) return Hold(kAction);
  return v.gaugeValue < 135 ? Hold(kAction) : Nothing();
}

// Serve the ball that waits on the racket, then swing when the returning ball
// is about six frames from it; after a number of returns let it pass, so that
// the rally ends.
PlayrunPress VizovTennis(const C_bPlayer& p) {
  if (p.actionStep != 20) return Nothing();
  for (const C_obj* o : g_liveObjectList) {
    const auto* ball = dynamic_cast<const C_tobidogu*>(o);
    if (ball == nullptr || ball->lifeState != 1 || ball->projectileKind != 2) continue;
    if (ball->battleState != 0) continue;
    if (ball->actionStep == 0 && ball->ballReturns == 0) return Tap(kAction);
    if (ball->dirX >= 0) continue;
    if (ball->ballReturns >= kPlayrunBallReturns) continue;
    const double perFrame = std::fabs(std::cos(ball->heading) * ball->speed * ball->ballSubSteps);
    if (ball->x - perFrame * 6 <= p.x + 20) return Tap(kAction);
  }
  return Nothing();
}

// Press once Vizov has lit up (frame 15 of the 35), safely inside the window.
PlayrunPress VizovSurrender(const C_bPlayer& p) {
  return p.actionStep == 70 && p.frameTimer >= 16 && p.frameTimer < 30 ? Tap(kAction) : Nothing();
}

// Point the trampoline where the lowest falling robot will land; after a
// number of robots let one land so that the storm ends.
PlayrunPress VizovStarNight(const C_bPlayer& p) {
  const auto& v = static_cast<const C_bVizov&>(p);
  if (p.actionStep != 80 || v.robotsLaunched > kPlayrunRobotsAnswered) return Nothing();
  const C_tobidogu* lowest = nullptr;
  for (const C_obj* o : g_liveObjectList) {
    const auto* robot = dynamic_cast<const C_tobidogu*>(o);
    if (robot == nullptr || robot->lifeState != 1 || robot->projectileKind != 8) continue;
    if (robot->battleState != 0 || robot->actionStep != 0) continue;
    if (lowest == nullptr || robot->y > lowest->y) lowest = robot;
  }
  if (lowest == nullptr || lowest->answerDirection == v.chosenDirection) return Nothing();
  switch (lowest->answerDirection) {
    case 0: return Tap(kDown);
    case 2: return Tap(kRight);
    case 4: return Tap(kUp);
    case 6: return Tap(kLeft);
    default: return Nothing();
  }
}

// --- Vuvevi -------------------------------------------------------------------

// The perfect throw: the aim angle reads 90 or 270 in the frame of the press.
PlayrunPress OnnaThrow(const C_bPlayer& p) {
  const auto& o = static_cast<const C_bOnna&>(p);
  if (p.actionStep != 2) return Nothing();
  int next = o.aimAngle + 3;
  if (next > 359) next = 0;
  return next == 90 || next == 270 ? Tap(kAction) : Nothing();
}

// React on the signal's own frame.
PlayrunPress OnnaIaigiri(const C_bPlayer& p) {
  const auto& o = static_cast<const C_bOnna&>(p);
  return p.actionStep == 30 && p.frameTimer + 1 >= o.signalFrame ? Tap(kAction) : Nothing();
}

// Press on a frame that will be lit after this frame's flicker.
PlayrunPress OnnaCutInTwo(const C_bPlayer& p) {
  const auto& o = static_cast<const C_bOnna&>(p);
  if (p.actionStep != 30) return Nothing();
  int lit = o.cutInTwoLit;
  if (g_growingSkillPower < 400 && o.cutInTwoBlink + 1 >= 2) lit = lit == 1 ? 0 : 1;
  return lit == 1 ? Tap(kAction) : Nothing();
}

// Left and Right by turns: a new press, and a slash, every frame.
PlayrunPress OnnaChopUp(const C_bPlayer& p) {
  const auto& o = static_cast<const C_bOnna&>(p);
  if (p.actionStep != 30) return Nothing();
  return Tap(o.chopLastDirection == 0 ? kRight : kLeft);
}

// Let all seven commands come, then enter them.
PlayrunPress OnnaGaleCut(const C_bPlayer& p) {
  const auto& o = static_cast<const C_bOnna&>(p);
  if (p.actionStep != 60 || o.galeCursor < 0 || o.galeCursor > 6) return Nothing();
  constexpr int kCommandButton[4] = {kUp, kRight, kDown, kLeft};
  const int command = o.galeEntries[o.galeCursor][1];
  return command >= 0 && command < 4 ? Tap(kCommandButton[command]) : Nothing();
}

// The three windows, each on its first frame; nothing in between.
PlayrunPress OnnaLightning(const C_bPlayer& p) {
  const int s = p.actionStep;
  return s == 40 || s == 130 || s == 170 ? Tap(kAction) : Nothing();
}

// --- Divarov ------------------------------------------------------------------

// Hold, and let go when the meter is about to read full.
PlayrunPress MazinPunch(const C_bPlayer& p) {
  const auto& m = static_cast<const C_bMazin&>(p);
  if (p.actionStep != 2) return Nothing();
  if (m.charging == 0) return Hold(kAction);
  const bool fullNext = m.chargeMeter == 95 || (m.chargeMeter == 96 && m.fullHold == 1);
  return fullNext ? Nothing() : Hold(kAction);
}

// Lettuce to the member, a hammer to the odd item.
PlayrunPress MazinLettuce(const C_bPlayer& p) {
  for (const C_obj* o : g_liveObjectList) {
    const auto* dish = dynamic_cast<const C_bKodogu*>(o);
    if (dish == nullptr || dish->lifeState != 1 || dish->kind != PropLettuceThrower) continue;
    if (dish->mazinOwner.Get() != &p || dish->battleState != 20) continue;
    // Sub-steps 0 and 1 run into the offer (2) within the frame; at 0 the
    // set's odd item is only drawn in it, so the bot waits a frame then.
    if (dish->actionStep == 0 || dish->actionStep == 3) return Nothing();
    const int special = dish->actionStep == 1 ? (dish->throwsMade == dish->specialThrow ? 1 : 0)
                                              : dish->specialFlag;
    return Tap(special == 1 ? kJump : kAction);
  }
  return Nothing();
}

// Steer toward the target's spot, letting go early enough for the glide to
// end there (the friction takes 0.025 a frame: a glide of v covers 20 v^2).
int SteerAxis(double from, double to, double speed, int state, int towardLow, int towardHigh) {
  if (state != 0 && state != -1 && state != 1) return 0;
  const double gap = to - from;
  const double glide = 20 * speed * speed;
  if (std::fabs(gap) <= glide + 4) return 0;
  if (gap < 0 && speed <= 0) return state == 1 ? 0 : towardLow;
  if (gap > 0 && speed >= 0) return state == -1 ? 0 : towardHigh;
  return 0;
}
PlayrunPress MazinPress(const C_bPlayer& p) {
  const auto& m = static_cast<const C_bMazin&>(p);
  if (p.actionStep != 50 || m.frameTimer >= 179) return Nothing();
  const C_bEnemy& e = Target(p);
  const int held = SteerAxis(m.landingX, e.x, m.landingSpeedX, m.steerX, kLeft, kRight) |
                   SteerAxis(m.landingZ, e.z, m.landingSpeedZ, m.steerZ, kDown, kUp);
  return Hold(held);
}

// Stop the watch on the frame that reads 10.000.
PlayrunPress MazinOnigiri(const C_bPlayer& p) {
  const auto& m = static_cast<const C_bMazin&>(p);
  if (p.actionStep != 30) return Nothing();
  int millis = m.timerMillis + 17, seconds = m.timerSeconds, minutes = m.timerMinutes;
  if (millis >= 1000) {
    ++seconds;
    millis = 0;
  }
  if (seconds >= 60) {
    ++minutes;
    seconds = 0;
  }
  return minutes * 60000 + seconds * 1000 + millis == 10000 ? Tap(kAction) : Nothing();
}

PlayrunPress MazinRoulette(const C_bPlayer& p) { return p.actionStep == 80 ? Tap(kAction) : Nothing(); }
PlayrunPress MazinTackle(const C_bPlayer& p) { return p.actionStep == 40 ? Mash() : Nothing(); }

// --- Rizori -------------------------------------------------------------------

// The rolling pin within its first 15 frames.
PlayrunPress PanyaRollingPin(const C_bPlayer& p) {
  const auto& r = static_cast<const C_bPanya&>(p);
  return p.actionStep == 4 && r.shownItem == 0 && p.frameTimer < 14 ? Tap(kAction) : Nothing();
}

// The pistol and the dynamite are played alike, mashed from step 30; each
// skill keeps a function of its own name, as every row of kMemberPlays does.
PlayrunPress PanyaPistol(const C_bPlayer& p) { return p.actionStep == 30 ? Mash() : Nothing(); }
PlayrunPress PanyaDynamite(const C_bPlayer& p) { return p.actionStep == 30 ? Mash() : Nothing(); }

// Drop the pill when its hop (about 112 pixels ahead) ends over the target.
PlayrunPress PanyaPill(const C_bPlayer& p) {
  const auto& r = static_cast<const C_bPanya&>(p);
  if (p.actionStep != 40) return Nothing();
  const double next = p.x + r.runSpeed * r.runDirection;
  return std::fabs(next + 112 - Target(p).x) < 8 ? Tap(kAction) : Nothing();
}

// Full firepower, then fire when the sight will be inside the circle.
PlayrunPress PanyaBazooka(const C_bPlayer& p) {
  const auto& r = static_cast<const C_bPanya&>(p);
  if (p.actionStep != 30) return Nothing();
  if (r.bazookaLevel < 96) return Tap(kUp);
  int next = r.sightAngle + 12;
  if (next > 359) next = 0;
  constexpr double kRad = 3.1415926 / 180;
  const double dx = std::cos(next * kRad) * 120, dy = std::sin(2 * next * kRad) * 60;
  return dx * dx + dy * dy <= 24 * 24 ? Tap(kAction) : Nothing();
}

PlayrunPress PanyaMissile(const C_bPlayer& p) { return p.actionStep == 40 ? Tap(kAction) : Nothing(); }

// --- The table ----------------------------------------------------------------

struct MemberPlayRow {
  int character;
  int move;  // -1 the normal attack, else the skill index
  PlayrunPress (*play)(const C_bPlayer&);
};

constexpr MemberPlayRow kMemberPlays[] = {
    {0, -1, VizovSwing},    {0, 0, VizovHeadButt}, {0, 1, VizovPoison},   {0, 2, VizovTennis},
    {0, 3, VizovSurrender}, {0, 4, VizovStarNight},
    {1, -1, OnnaThrow},     {1, 0, OnnaIaigiri},   {1, 1, OnnaCutInTwo},  {1, 2, OnnaChopUp},
    {1, 3, OnnaGaleCut},    {1, 4, OnnaLightning},
    {2, -1, MazinPunch},    {2, 0, MazinLettuce},  {2, 1, MazinPress},    {2, 2, MazinOnigiri},
    {2, 3, MazinRoulette},  {2, 4, MazinTackle},
    {3, -1, PanyaRollingPin}, {3, 0, PanyaPistol}, {3, 1, PanyaDynamite}, {3, 2, PanyaPill},
    {3, 3, PanyaBazooka},   {3, 4, PanyaMissile},
};

}  // namespace

const C_bPlayer* PlayrunActingMember() {
  for (int c = 0; c < kBattleMemberCount; ++c) {
    const C_bPlayer* m = GetBattleMember(c);
    if (m->battleState == MemberNormalAttack || m->battleState == MemberSkill) return m;
  }
  return nullptr;
}

PlayrunPress PlayMemberAction(const C_bPlayer& member) {
  const int move = member.battleState == MemberSkill ? member.skillIndex : -1;
  for (const MemberPlayRow& row : kMemberPlays) {
    if (row.character != member.characterIndex || row.move != move) continue;
    // The classes are those of the character index (the member maker makes them).
    if (member.characterIndex == 0 && dynamic_cast<const C_bVizov*>(&member) == nullptr) break;
    if (member.characterIndex == 1 && dynamic_cast<const C_bOnna*>(&member) == nullptr) break;
    if (member.characterIndex == 2 && dynamic_cast<const C_bMazin*>(&member) == nullptr) break;
    if (member.characterIndex == 3 && dynamic_cast<const C_bPanya*>(&member) == nullptr) break;
    return row.play(member);
  }
  return PlayrunPress{};
}
