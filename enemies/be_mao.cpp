/*
 * Runs the boss's turns: BeginTurn picks one of five actions and a target, and Act sends each
 * frame to that action's step machine, which moves actionStep on as timers and walks finish. The
 * ball and the wave are spawned objects that write the boss's actionStep themselves, so those
 * steps here only pick poses and wait for the values written. Defeat and UpdateCell split on
 * variant. C_beMaoAtari is the box spawned by the charge, and it copies the boss's position each
 * frame.
 */
#include "enemies/be_mao.h"

#include "battle/b_player.h"
#include "battle/battle_globals.h"
#include "battle/battle_setup.h"
#include "core/assets.h"
#include "core/game_state.h"
#include "core/helpers.h"
#include "core/scene.h"
#include "core/sound_names.h"
#include "enemies/be_hadou.h"
#include "enemies/be_mao_tekkyu.h"
#include "enemies/enemy_family.h"
#include "enemies/enemy_moves.h"
#include "enemies/enemy_stats.h"

namespace {
constexpr double kWalkSpeed = 5;
// The charge and the ball start from this far right of the view's left edge,
// level with the formation.
constexpr double kRightSideX = 448;
constexpr int kDefeatHoldFrames = 240;
constexpr int kScriptedWaveHoldFrames = 300;  // five seconds after the wave, the battle ends

constexpr PoseWindows kPoses = {{80, 80, 20, AnimOnce}, {82, 82, 20, AnimOnce},
                                 {82, 82, 20, AnimOnce}, {80, 81, 34, AnimLoop}, true};

// By the strike card: the guard that blocks it and its two windows.
struct StrikeSide {
  int attackDirection, windUpCell, strikeCell;
};
constexpr StrikeSide kStrikeSides[3] = {
    {FromAbove, 83, 84}, {FromRight, 87, 88}, {FromFront, 85, 86}};

void WalkWindow(C_chara& c) { SetAnimWindow(c, 70, 72, 10, AnimPingPong); }
}  // namespace

// Variant 0 takes stats index 0, and any other variant takes index 1.
C_beMao::C_beMao(int v) : variant(v) { ApplyEnemyStats(*this, "beMao", v == 0 ? 0 : 1); }

void C_beMao::BeginTurn() {
  // The count rises once a turn, on its first action.
  if (variant == 0 || actionsDone == 0) ++specialCounter;
  // With specialCounter starting at 5, the first turn raises it to 6 and the fifth to 10, which
  // fires the special; the reset to 0 puts the next special ten turns later.
  if (specialCounter >= kSpecialEvery) {
    actionVariant = variant == 0 ? kVariantScriptedWave : kVariantWave;
    actionsDone = actionsPerTurn;  // the special is the only action of its turn
    specialCounter = 0;
  } else {
    // Cards 0 and 1 give the strike, 2 and 3 the ball, and any higher card the charge; the charge
    // sets no target here.
    const int card = DrawFromDeck(patternDeck, this, 5);
    actionVariant = card <= 1 ? kVariantStrike : card <= 3 ? kVariantBall : kVariantCharge;
  }
  if (actionVariant == kVariantStrike || actionVariant == kVariantBall) {
    attackTarget = PickTargetMember();
  } else if (actionVariant >= kVariantWave) {
    // The wave aims at the first member in order that is not the fallback player, can be targeted
    // and has HP left; if none qualifies, attackTarget keeps its previous value.
    for (int c = 0; c < kBattleMemberCount; ++c) {
      C_bPlayer* m = GetBattleMember(c);
      if (m != g_fallbackPlayer && m->targetable == 1 && m->GetStatus(StatHp) > 0) {
        attackTarget = c;
        break;
      }
    }
  }
}

void C_beMao::Act() {
  switch (actionVariant) {
    case kVariantStrike: Strike(); break;
    case kVariantCharge: Charge(); break;
    case kVariantBall: IronBall(); break;
    case kVariantWave: Wave(); break;
    default: ScriptedWave(); break;
  }
}

void C_beMao::Strike() {
  const C_bPlayer* m = TargetMemberOf(*this);
  if (actionStep == 0) {
    // The aim lies 65 beyond the right edge of the target's half-width, at the target's depth.
    SetOffToward(*this, m->x + m->halfX + 65, m->z);
    strikeCard = DrawFromDeck(strikeDeck, this, 3);
    // A card outside 0 to 2 falls back to 0, so kStrikeSides is never indexed past its end; the
    // side lookup below repeats the guard on every frame.
    if (strikeCard < 0 || strikeCard > 2) strikeCard = 0;
    depthBias = -24;
    attackDirection = kStrikeSides[strikeCard].attackDirection;
    actionStep = 10;
  }
  const StrikeSide& side = kStrikeSides[strikeCard >= 0 && strikeCard <= 2 ? strikeCard : 0];
  if (actionStep == 10) {
    WalkWindow(*this);
    if (WalkTo(aimX, aimZ, kWalkSpeed)) {
      frameTimer = 0;
      actionStep = 20;
    }
  }
  if (actionStep == 20) {
    SetAnimWindow(*this, 71, 71, 20, AnimOnce);
    if (++frameTimer >= 30) {
      frameTimer = 0;
      PlaySe(kSePunch);
      actionStep = 30;
    }
  }
  if (actionStep == 30) {
    SetAnimWindow(*this, side.windUpCell, side.windUpCell, 20, AnimOnce);
    if (++frameTimer >= 60) actionStep = 40;
  }
  if (actionStep == 40) {
    PlaySe(kSeQuake);
    g_screenShakeFrames = 10;
    StrikeAtTarget(*this, 8);
    frameTimer = 0;
    actionStep = 50;
  }
  if (actionStep == 50) {
    SetAnimWindow(*this, side.strikeCell, side.strikeCell, 20, AnimOnce);
    if (++frameTimer >= 100) {
      frameTimer = 0;
      depthBias = 0;
      StartWalkHome(*this);
      actionStep = 60;
    }
  }
  if (actionStep == 60) {
    WalkWindow(*this);
    WalkHome(*this);
  }
}

bool C_beMao::ReachedRightSide() {
  if (actionStep == 0) {
    SetOffToward(*this, g_cameraX + kRightSideX, g_formationCenter[1]);
    actionStep = 10;
  }
  // Outside step 10 it returns false, so the charge and the ball can call it every frame. On
  // arrival it zeroes frameTimer for the caller's 30-frame wait, and the caller must then move
  // actionStep off 10.
  if (actionStep != 10) return false;
  WalkWindow(*this);
  if (!WalkTo(aimX, aimZ, kWalkSpeed)) return false;
  frameTimer = 0;
  return true;
}

void C_beMao::Charge() {
  if (ReachedRightSide()) actionStep = 15;
  if (actionStep == 15 && ++frameTimer >= 30) {
    frameTimer = 0;
    PlaySe(kSeSpin);
    actionStep = 20;
  }
  if (actionStep == 20) {
    // The wind-up quickens, and for its last 20 frames the boss steps back.
    SetAnimWindow(*this, 89, 92, frameTimer < 55 ? 5 : 2, AnimLoop);
    // From frame 100 to 119 of the wind-up, x grows by 1 a frame, 20 units in all.
    if (frameTimer >= 100) x += 1;
    if (++frameTimer >= 120) {
      walkSteps = 0;
      PlaySe(kSeHammer);
      g_screenShakeFrames = 5;
      // The box is spawned at the boss's position as the charge starts; it follows the boss and
      // goes once actionStep reaches 40.
      SpawnObject(new C_beMaoAtari(this, x, y, z), ListEnd::Front);
      frameTimer = 0;
      actionStep = 30;
    }
  }
  if (actionStep == 30) {
    x -= 6;
    ++walkSteps;
    SetAnimWindow(*this, 89, 92, 2, AnimLoop);
    ChargeDust(*this);
    // At 6 units a frame, the 300-step cap allows 1800 units of travel before the charge ends even
    // without leaving the view.
    if (OffViewLeft(*this) || walkSteps > 300) {
      ReEnter(*this);
      actionStep = 40;
    }
  }
  if (actionStep == 40 && ++frameTimer >= 60) actionStep = 50;
  if (WalkHomeSteps(*this, 50, 60)) return;
  if (actionStep == 60) WalkWindow(*this);
}

void C_beMao::IronBall() {
  // Step 0 sets the power and then falls through to the walk in the same frame.
  if (actionStep == 0) SetPowerPercent(50);
  if (ReachedRightSide()) actionStep = 20;
  if (actionStep == 20 && ++frameTimer >= 30) {
    frameTimer = 0;
    // The ball starts 80 above the boss and stays idle until the boss reaches kStepBallWait at the
    // end of the 60-frame hold.
    SpawnObject(new C_beMaoTekkyu(this, x, y - 80, z), ListEnd::Front);
    actionStep = 30;
  }
  if (actionStep == 30) {
    SetAnimWindow(*this, 83, 83, 20, AnimOnce);
    if (++frameTimer >= 60) {
      frameTimer = 0;
      actionStep = kStepBallWait;
    }
  }
  // The ball writes the swings (50), its passing (100) and its end (1000).
  if (actionStep == kStepBallWait) SetAnimWindow(*this, 83, 83, 20, AnimOnce);
  if (actionStep == kStepSwing) {
    // Both ways into the wait reset frameTimer, so it is zero on the first frame of each swing and
    // the rumble plays once a swing.
    if (frameTimer == 0) PlaySe(kSeRumble);
    SetAnimWindow(*this, 84, 84, 20, AnimOnce);
    if (++frameTimer >= 30) {
      frameTimer = 0;
      actionStep = kStepBallWait;
    }
  }
  if (actionStep == kStepBallPassed) SetAnimWindow(*this, 84, 84, 20, AnimOnce);
  if (WalkHomeSteps(*this, kStepAttackOver, kStepAttackOver + 10)) return;
  if (actionStep == kStepAttackOver + 10) WalkWindow(*this);
}

void C_beMao::MakeWave() {
  SpawnObject(new C_beHadou(this, x - 40, y - 50, z), ListEnd::Front);
}

void C_beMao::Wave() {
  if (actionStep == 0) {
    homeX = x;
    homeZ = z;
    SetPowerPercent(400);
    waveState = kWaveAtParty;
    actionStep = 20;
  }
  if (actionStep == 20 && ++frameTimer >= 30) {
    frameTimer = 0;
    MakeWave();
    actionStep = kStepWaveFlying;
  }
  // Steps 30 and up include 1000 and 1010, so the pose chosen from waveState holds until the
  // action ends.
  if (actionStep >= kStepWaveFlying) {
    if (waveState == kWaveComingBack)
      SetAnimWindow(*this, 160, 163, 2, AnimLoop);
    else
      SetAnimWindow(*this, waveState == kWaveStruckBoss ? 82 : 79,
                    waveState == kWaveStruckBoss ? 82 : 79, 20, AnimOnce);
  }
  // The wave writes 1000 once it has ended.
  if (actionStep == kStepAttackOver) {
    frameTimer = 0;
    if (waveState == kWaveStruckBoss) {
      // Struck by its own wave: it faints, unless it already lies so, and the
      // rest of its turn is lost either way.
      if (ailment != AilmentFaint && GetStatus(StatHp) > 0) SetAilmentWithIcon(AilmentFaint);
      actionsDone = actionsPerTurn;
    }
    actionStep = kStepAttackOver + 10;
  }
  if (actionStep == kStepAttackOver + 10 && ++frameTimer >= 120) battleState = ActionDone;
}

void C_beMao::ScriptedWave() {
  if (actionStep == 0) {
    homeX = x;
    homeZ = z;
    waveState = kWaveAtParty;
    // The burst leaves its target with 1 HP.
    SetFixedDamage(TargetMemberOf(*this)->GetStatus(StatHp) - 1);
    StartTalk(*this, {"MEV080812", "MEV080813"});
    actionStep = 10;
  }
  if (actionStep == 10 && TalkFinished(*this)) actionStep = 20;
  if (actionStep == 20 && ++frameTimer >= 30) {
    frameTimer = 0;
    MakeWave();
    actionStep = kStepWaveFlying;
  }
  if (actionStep >= kStepWaveFlying) SetAnimWindow(*this, 79, 79, 20, AnimOnce);
  if (actionStep == kStepAttackOver) {
    frameTimer = 0;
    actionStep = kStepAttackOver + 10;
  }
  if (actionStep == kStepAttackOver + 10 && ++frameTimer >= kScriptedWaveHoldFrames) {
    LeaveBattleAsWon();
    // Moving to kStepHold stops the 1010 test, so LeaveBattleAsWon is called only once.
    actionStep = kStepHold;
  }
}

void C_beMao::Defeat() {
  if (variant == 0) {
    // Never beaten: back on its feet, and its next turn brings the special.
    AddHp(1);
    // Set to 10, the counter reaches 11 at the next BeginTurn, since variant 0 counts every
    // action, and so passes the test for the special.
    specialCounter = kSpecialEvery;
    battleState = EnemyIdle;
    return;
  }
  SetPose(PoseDefeated);
  if (defeatStep <= 2) {
    StepDefeatToBurst();
  } else if (defeatStep == 3 && ++defeatTimer >= kDefeatHoldFrames) {
    // 9999 moves defeatStep past 3, so the battle is left only once, after the 240-frame hold.
    defeatStep = 9999;
    LeaveBattleAsWon();
  }
}

void C_beMao::SetPose(int pose) { SetPoseWindow(*this, pose, kPoses); }

void C_beMao::UpdateCell() {
  // From defeat step 2 on, variant 1 draws the blank image in place of its sheet cell.
  if (variant != 0 && battleState == EnemyDefeat && defeatStep >= 2) {
    image = g_blankImage;
    return;
  }
  image = SheetCell(Sheet::EnemyLarge, StepAnimation());
}

C_beMaoAtari::C_beMaoAtari(C_beMao* o, double px, double py, double pz) : owner(o) {
  // Half extents of 64, 50 and 100 give a box 128 across, 100 tall and 200 deep; ResetHitBox comes
  // after they are set.
  halfX = 64;
  halfY = 50;
  halfZ = 100;
  castsShadow = 0;
  image = g_blankImage;
  name = "beMaoAtari";
  x = px;
  y = py;
  z = pz;
  if (o != nullptr) TakeOwnersStats(*this, *o);
  stats.nameJp = "まおうあたり";
  attackDirection = FromRight;
  attackTarget = 99;
  hostileBoxesActive = 1;
  ResetHitBox();
}

void C_beMaoAtari::Update() {
  const C_beMao* o = owner.Get();
  if (EnemyGoneOrDying(o)) {
    lifeState = 2;
    return;
  }
  x = o->x;
  y = o->y;
  z = o->z;
  // Charge steps 40 and later, reached after the re-entry, end the box, just as a gone or dying
  // boss does.
  if (o->actionStep >= 40) lifeState = 2;
}
