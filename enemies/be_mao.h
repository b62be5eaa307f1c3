// C_beMao ("beMao", kinds 77 and 78), the first form of the final boss, alone
// in the middle of the grid. Variant 0 cannot be beaten: it takes no HP loss,
// and on its fifth turn it speaks, fires its wave to leave its target at 1 HP
// and ends the battle itself, as won. Variant 1 is the real fight: two
// actions a turn, and on its fifth turn (then every tenth) only its wave at
// four times the power. Its attacks: a strike from a drawn side, a charge
// across the field carrying a wide box (C_beMaoAtari), the iron ball
// (C_beMaoTekkyu) and the wave (C_beHadou); the ball and the wave drive its
// script while they fly. Neither variant pays rewards: the boss leaves the
// battle itself.
#pragma once
#include "battle/b_chara.h"
#include "battle/b_enemy.h"

class C_beMao : public C_bEnemy {
 public:
  explicit C_beMao(int variant);
  void Defeat() override;
  void BeginTurn() override;
  void Act() override;
  void SetPose(int pose) override;
  void UpdateCell() override;

  static constexpr int kVariantStrike = 0, kVariantCharge = 1, kVariantBall = 2,
                       kVariantWave = 3, kVariantScriptedWave = 4;
  // The steps the iron ball and the wave write into the boss's actionStep.
  static constexpr int kStepBallWait = 40, kStepSwing = 50, kStepBallPassed = 100,
                       kStepWaveFlying = 30, kStepAttackOver = 1000, kStepHold = 8888;
  // waveState: the wave flies at the party, comes back at the boss, struck it.
  static constexpr int kWaveAtParty = 0, kWaveComingBack = 1, kWaveStruckBoss = 2;
  // The special comes when the turn count reaches this.
  static constexpr int kSpecialEvery = 10;

  int variant;
  int patternDeck[5] = {-1, -1, -1, -1, -1};
  int strikeDeck[3] = {-1, -1, -1};
  int strikeCard = 0;
  int waveState = kWaveAtParty;
  int specialCounter = 5;  // the first special on the fifth turn

 private:
  void Strike();
  void Charge();
  void IronBall();
  void Wave();
  void ScriptedWave();
  void MakeWave();
  // Steps 0 and 10 of the charge and the ball: the walk to the right side of
  // the field, level with the formation; true on arrival.
  bool ReachedRightSide();
};

// The wide box the boss carries through its charge: 128 across and 200 deep,
// hostile to every member it meets, guarded with Right. It follows the boss
// and goes once the charge is over or the boss is gone.
class C_beMaoAtari : public C_bChara {
 public:
  C_beMaoAtari(C_beMao* owner, double x, double y, double z);
  void Update() override;

  ObjRef<C_beMao> owner;
};

