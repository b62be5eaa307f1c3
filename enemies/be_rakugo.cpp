#include "enemies/be_rakugo.h"

#include "battle/battle_globals.h"
#include "battle/battle_setup.h"
#include "core/assets.h"
#include "core/helpers.h"
#include "core/obj.h"
#include "core/sound_names.h"
#include "enemies/be_tama.h"
#include "enemies/enemy_family.h"
#include "enemies/enemy_moves.h"
#include "enemies/enemy_stats.h"
#include "platform/platform.h"
#include "ui/efect.h"

namespace {
constexpr int kSpeechLine = 99;  // the speech picture of a line of the story
constexpr int kBulletPunch = 17;
constexpr double kStandX = 352;
constexpr double kWalkSpeed = 5;
constexpr int kPunchWait = 40;
// The punch line's picture 0..3 and the guard that blocks its punch.
constexpr int kPunchDirections[4] = {FromBehind, FromRight, FromFront, FromLeft};
}  // namespace

C_beRakugo::C_beRakugo() {
  ApplyEnemyStats(*this, "beRakugo");
  animFrames[0] = 535;
  animFrames[1] = 538;
  animFrames[2] = 541;
  animFrames[3] = 544;
}

// After each line the story goes back to its choice: a step entered from a
// later one still runs in the frame it is entered.
// Two lines for certain; after the 2nd and 3rd another with chance 2/3, after
// the 4th and 5th with chance 1/2; after the 6th the punch line.
bool C_beRakugo::TellsAnotherLine() const {
  if (lineCount <= 1) return true;
  if (lineCount <= 3) return RandomUpTo(2) != 0;
  if (lineCount <= 5) return RandomUpTo(1) != 0;
  return false;
}

void C_beRakugo::ActSteps() {
  if (actionStep == 0) {
    SetOffToward(*this, kStandX, g_formationCenter[1]);
    actionVariant = RandomUpTo(3);
    if (actionVariant < 0 || actionVariant > 3) actionVariant = 0;
    attackDirection = kPunchDirections[actionVariant];
    lineCount = 0;
    actionStep = 10;
  }
  WalkToAim(*this, kWalkSpeed);
  if (actionStep == 20) {
    if (frameTimer >= 30) SetAnimWindow(*this, 546, 546, 20, AnimOnce);
    if (++frameTimer >= 90) actionStep = 30;
  }
  if (actionStep >= 30 && actionStep <= 130) SetAnimWindow(*this, 546, 546, 20, AnimOnce);
  if (actionStep == 30) {
    actionStep = TellsAnotherLine() ? 40 : 100;
    ++lineCount;
  }
  if (actionStep == 40) {
    SpawnEfect(ListEnd::Front, kEfectSpeech, x - 80, y - 60, z, kSpeechLine);
    PlaySe(kSeCrouch);
    frameTimer = 0;
    actionStep = 50;
  }
  if (actionStep == 50 && ++frameTimer >= 90) actionStep = 30;
  if (actionStep == 100) {
    SpawnEfect(ListEnd::Front, kEfectSpeech, x - 80, y - 60, z, actionVariant);
    PlaySe(kSeBoing);
    frameTimer = 0;
    actionStep = 110;
  }
  // A guard press releases the punch at once.
  if (actionStep == 110 && (++frameTimer >= kPunchWait || g_guardInput != GuardInputNone))
    actionStep = 120;
  if (actionStep == 120) {
    SpawnObject(new C_beTama(kBulletPunch, attackDirection, 99, 0, 0, 0, 0, 0,
                             g_formationCenter[0], groundY, g_formationCenter[1], stats, 0, 0, 0,
                             0, 0),
                ListEnd::Front);
    frameTimer = 0;
    actionStep = 130;
  }
  if (actionStep == 130 && ++frameTimer >= 180) actionStep = 140;
  WalkHomeSteps(*this, 140, 150);
}

void C_beRakugo::SetPose(int pose) {
  switch (pose) {
    case PoseAsleep: SetAnimWindow(*this, 538, 538, 20, AnimOnce); break;
    case PoseHurt: SetAnimWindowList(*this, 0, 3, 3, AnimLoop); break;
    case PoseFainted: SetAnimWindow(*this, 538, 538, 20, AnimOnce); break;
    default: SetAnimWindow(*this, 537, 539, 20, AnimPingPong); break;
  }
}

void C_beRakugo::UpdateCell() { UpdateCellMobEnemyFrameList(*this); }
