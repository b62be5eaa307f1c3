/*
 * Gives this enemy three attacks, picked per turn from a three-card deck and dispatched in Act. In
 * the cup game a ball drops at slot 1 and four C_bePieCop cups land on slots around the target.
 * The owner swaps slot numbers in cupSlotOf while each cup, in its own Update, walks to its slot
 * at cupSpeed. The blow then comes from whatever slot cup 1 ended on. ChooseDifficulty sets the
 * swap count and speed from HP. The fade attack sweeps left while fading out, and the throw attack
 * fires a ball bullet from the right.
 */
#include "enemies/be_pieta.h"

#include "battle/b_player.h"
#include "battle/battle_globals.h"
#include "core/assets.h"
#include "core/game_state.h"
#include "core/helpers.h"
#include "core/numeric.h"
#include "core/obj.h"
#include "core/scene.h"
#include "core/sound_names.h"
#include "enemies/b_kodogu_e.h"
#include "enemies/enemy_family.h"
#include "enemies/enemy_moves.h"
#include "enemies/enemy_stats.h"
#include "platform/platform.h"
#include "ui/efect.h"

namespace {
constexpr int kPropBall = 7, kBulletBall = 30;
constexpr double kDropHeight = 320;
// Cups sit 60 to either side of the target in x and 48 in front or behind in depth.
constexpr double kSlotSide = 60, kSlotDepth = 48;
constexpr double kWalkSpeed = 5;
constexpr double kFadeStep = 1.5, kHopBack = 2;
constexpr int kFadeLimit = 600, kFadeAfter = 80, kFadeRate = 5;
constexpr double kThrowX = 352;
constexpr int kBallDropFrame = 30, kCupsFrame = 136, kCupsDownFrames = 220;

struct Difficulty {
  int swaps;
  double speed;
};
// The first game is 3 swaps at speed 2.
constexpr Difficulty kFirstGame = {3, 2};
// By HP above 75, 50 and 25 percent of max HP, and the rest.
constexpr Difficulty kByHp[4] = {{14, 6}, {16, 8}, {20, 10}, {30, 12}};

constexpr PoseWindows kPoses = {{366, 366, 20, AnimOnce}, {374, 375, 3, AnimLoop},
                                 {374, 374, 20, AnimOnce}, {365, 367, 20, AnimPingPong},
                                 true};

// The guard that blocks the blow from a cup slot: behind 4, right 1, in
// front 2, left 3.
int DirectionOfSlot(int slot) {
  // Slot 0 lies behind the target at larger z, 1 to its right, 2 in front, and 3 to its left,
  // matching PlaceCups.
  switch (slot) {
    case 0: return FromBehind;
    case 1: return FromRight;
    case 2: return FromFront;
    default: return FromLeft;
  }
}

}  // namespace

C_bePieta::C_bePieta() { ApplyEnemyStats(*this, "bePieta"); }

const C_bePieta::SlotPosition& C_bePieta::CupSlot(int i) const {
  // Any index outside 0 to 3 reads entry 4 instead.
  return slotPositions[i >= 0 && i < 4 ? i : 4];
}

// a and b are slots, not cups: it finds which cup sits in each and exchanges their slot numbers.
// From {0,1,2,3}, SwapCups(1,2) gives {0,2,1,3}, sending cup 1 to slot 2. A slot no cup holds
// leaves that index at 0.
void C_bePieta::SwapCups(int a, int b) {
  int i = 0, j = 0;
  for (int c = 0; c < 4; ++c) {
    if (cupSlotOf[c] == a) i = c;
  }
  for (int c = 0; c < 4; ++c) {
    if (cupSlotOf[c] == b) j = c;
  }
  const int slot = cupSlotOf[i];
  cupSlotOf[i] = cupSlotOf[j];
  cupSlotOf[j] = slot;
}

// Cup i starts in slot i and every stored position is cleared.
void C_bePieta::ResetCups() {
  for (int i = 0; i < 4; ++i) {
    cupSlotOf[i] = i;
    slotPositions[i] = {};
  }
}

void C_bePieta::ChooseDifficulty() {
  Difficulty d;
  const int hp = stats.hp;
  const double maxHp = stats.statValues[StatMaxHp];
  // Only the first game uses the easy setting, and the flag is cleared so later games go by HP.
  if (firstGame) {
    d = kFirstGame;
    firstGame = 0;
  } else if (hp > maxHp * 0.75) {
    d = kByHp[0];
  } else if (hp > maxHp * 0.5) {
    d = kByHp[1];
  } else if (hp > maxHp * 0.25) {
    d = kByHp[2];
  } else {
    d = kByHp[3];
  }
  swapsInGame = d.swaps;
  // cupSpeed sets both each cup's walking speed and the frame length of each swap.
  cupSpeed = d.speed;
}

void C_bePieta::BeginTurn() {
  attackTarget = PickTargetMember();
  actionVariant = DrawFromDeck(patternDeck, this, 3);
}

void C_bePieta::Act() {
  switch (actionVariant) {
    case kPatternFade: ActFade(); break;
    case kPatternThrow: ActThrow(); break;
    default: ActCups(); break;
  }
}

void C_bePieta::PlaceCups() {
  const C_bPlayer* m = TargetMemberOf(*this);
  // Slot positions are fixed from the target's position at placement and are not updated if it
  // moves.
  slotPositions[0] = {m->x, m->z + kSlotDepth};
  slotPositions[1] = {m->x + kSlotSide, m->z};
  slotPositions[2] = {m->x, m->z - kSlotDepth};
  slotPositions[3] = {m->x - kSlotSide, m->z};
  // Cups are dropped from 320 above and land on their slots; cup i starts in slot i after
  // ResetCups.
  for (int i = 0; i < 4; ++i)
    SpawnObject(new C_bePieCop(this, i, slotPositions[i].x, y - kDropHeight, slotPositions[i].z),
                ListEnd::Front);
}

void C_bePieta::StepSwaps() {
  if (swapStep == 0) {
    // Any slot first; after that one of the three the last swap did not start from.
    if (lastChosenSlot < 0 || lastChosenSlot > 3) {
      // With no previous slot, any of the four may start the swap.
      chosenSlot = RandomUpTo(3);
    } else {
      int others[3], n = 0;
      for (int s = 0; s < 4; ++s)
        if (s != lastChosenSlot) others[n++] = s;
      // others holds the three slots other than the last one, and RandomUpTo(2) indexes all three.
      chosenSlot = others[RandomUpTo(2)];
    }
    if (chosenSlot < 0 || chosenSlot > 3) chosenSlot = 0;
    lastChosenSlot = chosenSlot;
    // Each swap pairs a slot with the next one round, so choosing 3 swaps slots 3 and 0.
    SwapCups(chosenSlot, (chosenSlot + 1) % 4);
    frameTimer = 0;
    PlaySe(kSeSpin);
    swapStep = 10;
  }
  // Each swap lasts swapLength plus one frames because the timer is counted up before the test; at
  // speed 8 that is 13 frames.
  if (++frameTimer > swapLength) {
    // swapsDone counts finished swaps, so the game ends after exactly swapsInGame of them.
    if (++swapsDone < swapsInGame) {
      swapStep = 0;
    } else {
      frameTimer = 0;
      actionStep = 40;
    }
  }
}

void C_bePieta::ActCups() {
  if (actionStep == 0) {
    ResetCups();
    lastChosenSlot = -1;
    chosenSlot = -1;
    swapsDone = 0;
    SetPowerPercent(150);
    // The cup game is played from 32 left of where it stands, at the same depth.
    SetOffToward(*this, x - 32, z);
    ChooseDifficulty();
    actionStep = 10;
  }
  WalkToAim(*this, kWalkSpeed);
  if (actionStep == 20) {
    ++frameTimer;
    // The ball lands at the target's x plus 60, the spot of slot 1, so cup 1 later drops on top of
    // it.
    if (frameTimer == kBallDropFrame) {
      const C_bPlayer* m = TargetMemberOf(*this);
      SpawnObject(new C_bKodoguE(m->x + kSlotSide, y - kDropHeight, m->z, kPropBall, this, 0),
                  ListEnd::Front);
      PlaySe(kSeFall);
    }
    // Cups drop at frame 136, and the swaps begin at 220, once they have landed.
    if (frameTimer == kCupsFrame) {
      PlaceCups();
      PlaySe(kSeFall);
    }
    if (frameTimer >= kCupsDownFrames) {
      frameTimer = 0;
      swapStep = 0;
      // At speed 6 a swap is truncated to 16 frames. A speed at or below 0.1 is given 100 frames
      // to avoid a huge or invalid length.
      swapLength = cupSpeed <= 0.1 ? 100 : TruncToInt(100 / cupSpeed);
      actionStep = kCupStepSwaps;
    }
  }
  // The cups read this same step value to know when to follow cupSlotOf.
  if (actionStep == kCupStepSwaps) StepSwaps();
  if (actionStep == 40 && ++frameTimer >= 60) {
    frameTimer = 0;
    actionStep = 50;
  }
  if (actionStep == 50) {
    ++frameTimer;
    // Two punches, at frames 30 and 60, with the shown cell switching from 366 to 386 on the
    // second.
    if (frameTimer == 30 || frameTimer == 60) PlaySe(kSePunch);
    if (frameTimer >= 30) ShowCell(*this, frameTimer < 60 ? 366 : 386);
    if (frameTimer >= 89) {
      frameTimer = 0;
      actionStep = kCupStepReveal;
    }
  }
  if (actionStep == kCupStepReveal) {
    // Cup 1 lifts off the ball meanwhile.
    ShowCell(*this, 386);
    if (++frameTimer >= 2) {
      frameTimer = 0;
      actionStep = 60;
    }
  }
  if (actionStep == 60) {
    // The blow comes from cup 1's final slot, so a cup 1 ending in slot 3 is guarded from the
    // left.
    attackDirection = DirectionOfSlot(cupSlotOf[1]);
    StrikeAtTarget(*this, 8);
    frameTimer = 0;
    actionStep = 70;
  }
  if (actionStep == 70) {
    ShowCell(*this, 387);
    if (++frameTimer >= 60) {
      frameTimer = 0;
      actionStep = kCupStepEnd;
    }
  }
  // kCupStepEnd also removes every remaining cup, through C_bePieCop::Update.
  if (actionStep == kCupStepEnd) HoldThenTurnHome(*this, 60, 90);
  if (actionStep == 90) WalkHome(*this);
}

void C_bePieta::ActFade() {
  if (actionStep == 0) {
    // It stands 480 right of the camera's left edge at the target's depth and will strike from the
    // right.
    SetOffToward(*this, g_cameraX + 480, TargetMemberOf(*this)->z);
    attackDirection = FromRight;
    actionStep = 10;
  }
  if (WalkThenPause(*this, kWalkSpeed)) PlaySe(kSeIce);
  if (actionStep == 30) {
    ShowCell(*this, 376);
    if (++frameTimer >= 60) {
      frameTimer = 0;
      actionStep = 40;
    }
  }
  if (actionStep >= 40 && actionStep <= 70) SetAnimWindow(*this, 377, 379, 5, AnimPingPong);
  if (actionStep == 40 && ++frameTimer >= 30) {
    walkSteps = 0;
    PlaySe(kSeHammer);
    hostileBoxesActive = 1;
    frameTimer = 0;
    actionStep = 50;
  }
  if (actionStep == 50) {
    // It fades from sight after 80 frames of its walk.
    if (frameTimer < kFadeAfter) {
      ++frameTimer;
    } else if (alpha > 0) {
      // At 5 per frame a fully shown 255 reaches 0 in 51 frames, and the shadow goes with it.
      alpha -= kFadeRate;
      if (alpha <= 0) {
        alpha = 0;
        castsShadow = 0;
      }
    }
    // Each frame it steps 1.5 left, with 600 as the limit passed to SweepLeft.
    switch (SweepLeft(*this, kFadeStep, kFadeLimit)) {
      case SweepEnd::ReEntered: actionStep = 70; break;
      case SweepEnd::Bounced:
        // Struck home: it shows itself and hops back.
        alpha = 255;
        castsShadow = 1;
        actionStep = 60;
        break;
      case SweepEnd::Going: break;
    }
  }
  if (actionStep == 60 && HopBack(*this, kHopBack)) {
    frameTimer = 0;
    actionStep = 70;
  }
  if (actionStep == 70 && ++frameTimer >= 60) actionStep = 80;
  if (actionStep == 80) {
    // Setting alpha here also brings it back fully if it re-entered while still faded.
    alpha = 255;
    castsShadow = 1;
  }
  WalkHomeSteps(*this, 80, 90);
}

void C_bePieta::ActThrow() {
  if (actionStep == 0) {
    SetOffToward(*this, kThrowX, TargetMemberOf(*this)->z);
    actionStep = 10;
  }
  WalkThenPause(*this, kWalkSpeed);
  if (actionStep == 30) {
    SetAnimWindow(*this, 380, 381, 5, AnimLoop);
    // Starting from 0, the fire sound plays on frames 0, 4 and so on up to 56, 15 times.
    if (frameTimer % 4 == 0) PlaySe(kSeFire);
    if (++frameTimer >= 60) {
      PlaySe(kSeCannon);
      g_screenShakeFrames = 5;
      frameTimer = 0;
      // The ball leaves 64 to the left of it toward the chosen target and is guarded from the
      // right.
      FireBullet(*this, kBulletBall, FromRight, attackTarget, x - 64, y + 9, z);
      actionStep = 40;
    }
  }
  if (actionStep == 40) {
    ShowCell(*this, 382);
    if (++frameTimer >= 120) actionStep = 50;
  }
  WalkHomeSteps(*this, 50, 60);
}

void C_bePieta::SetPose(int pose) { SetPoseWindow(*this, pose, kPoses); }

void C_bePieta::UpdateCell() { UpdateCellMobEnemy2Hidden(*this); }

// cupIndex stays fixed while currentSlot tracks the slot it has reached; both start at its index.
C_bePieCop::C_bePieCop(C_bePieta* o, int index, double px, double py, double pz)
    : cupIndex(index), currentSlot(index) {
  halfX = 16;
  halfY = 18;
  halfZ = 8;
  shadowSize = 18;
  shadowDepth = 9;
  shadowKind = 1;
  owner = o;
  x = px;
  y = py;
  z = pz;
  // Its update priority is tied to the owner's and left unset without an owner.
  if (o != nullptr) updatePriority = o->updatePriority + 1;
  image = SheetCell(Sheet::MobEnemy2, 383);
  name = "bePieCop";
  stats.nameJp = "コップ";
  ResetHitBox();
}

void C_bePieCop::Update() {
  const C_bePieta* o = owner.Get();
  // Once the owner is gone or dying the cup sets lifeState 2 and does nothing more.
  if (EnemyGoneOrDying(o)) {
    lifeState = 2;
    return;
  }
  if (!lifted) ApplyGravity();
  // Only an idle cup reads its slot, so a slot changed mid-walk is picked up after it arrives.
  if (battleState == 0 && o->actionStep == C_bePieta::kCupStepSwaps) {
    targetSlot = o->cupSlotOf[cupIndex];
    if (targetSlot != currentSlot) {
      const C_bePieta::SlotPosition& to = o->CupSlot(targetSlot);
      aimX = to.x;
      aimZ = to.z;
      HeadToward(*this, aimX, aimZ);
      frameTimer = 0;
      battleState = 10;
    }
  }
  // Arrival makes the reached slot current and idles the cup for the next check.
  if (battleState == 10 && WalkTo(aimX, aimZ, o->cupSpeed)) {
    currentSlot = targetSlot;
    battleState = 0;
  }
  if (lifted) {
    // A lifted cup rises 15 per frame, without gravity, until it leaves the top of the view.
    y -= 15;
    if (LeftViewAtTop(*this)) lifeState = 2;
  }
  // Cup 1 hides the ball: it flies off before the blow.
  if (cupIndex == 1 && !lifted && o->actionStep >= C_bePieta::kCupStepReveal) {
    SpawnEfect(ListEnd::Front, kEfectBlast, x, y, z);
    // lifted is set so the blast spawns only once.
    lifted = 1;
  }
  // Every cup, lifted or not, goes at the end step.
  if (o->actionStep >= C_bePieta::kCupStepEnd) lifeState = 2;
}

// Sets the ball's box, shadow and depth bias, with the first cell of its two-cell loop.
void SetUpPietaBall(C_bKodoguE& p, C_bEnemy&) {
  p.halfX = 16;
  p.halfY = 12;
  p.halfZ = 16;
  p.shadowSize = 14;
  p.shadowDepth = 7;
  p.depthBias = 24;
  p.image = SheetCell(Sheet::MobEnemy2, 384);
}

// The ball animates and falls each frame until the owner reaches the swaps, by then covered by cup
// 1, and then sets lifeState 2.
void StepPietaBall(C_bKodoguE& p, C_bEnemy& owner) {
  SetAnimWindow(p, 384, 385, 5, AnimLoop);
  p.image = SheetCell(Sheet::MobEnemy2, p.StepAnimation());
  p.ApplyGravity();
  if (owner.actionStep >= C_bePieta::kCupStepSwaps) p.lifeState = 2;
}
