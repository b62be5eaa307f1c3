// C_bePieta ("bePieta", kind 74), the clown, a boss. From a deck of three
// cards it plays, once in every three actions, each of its attacks: a cup
// game, in which four cups come down around its target, one over a hidden
// ball, and are swapped faster and more often the more the clown is hurt,
// after which the blow comes from the side where that cup ended; a slow walk
// across the field in which it fades from sight with its body hostile; and a
// thrown ball that weakens.
#pragma once
#include "battle/b_enemy.h"

class C_bKodoguE;

class C_bePieta : public C_bEnemy {
 public:
  C_bePieta();
  void BeginTurn() override;
  void Act() override;
  void SetPose(int pose) override;
  void UpdateCell() override;

  enum { kPatternCups = 0, kPatternFade = 1, kPatternThrow = 2 };
  // The cup game's steps (actionStep) that its cups and its ball follow: the
  // swaps (the ball is gone under its cup, the cups walk to their new slots),
  // the reveal (cup 1 lifts off) and the end (the cups go).
  enum { kCupStepSwaps = 30, kCupStepReveal = 55, kCupStepEnd = 80 };

  struct SlotPosition {
    double x = 0, z = 0;
  };
  // The position of cup slot i: 0 behind the target, 1 to its right, 2 in
  // front, 3 to its left; an index outside 0..3 answers a spare record.
  const SlotPosition& CupSlot(int i) const;
  // Exchanges the slots of the cups standing on slots a and b (cup 0 stands
  // in for a slot no cup is on).
  void SwapCups(int a, int b);
  // Every cup on the slot of its own index; the slot positions cleared.
  void ResetCups();
  // The number of swaps and the cups' speed of the coming game.
  void ChooseDifficulty();

  int patternDeck[3] = {-1, -1, -1};
  int cupSlotOf[4] = {0, 1, 2, 3};  // the slot where cup i stands
  SlotPosition slotPositions[5];    // the fifth answers a bad index
  int swapsDone = 0;
  int swapsInGame = 0;
  int swapStep = 0;  // 0 choose, 10 wait
  int swapLength = 0;  // frames
  double cupSpeed = 0;
  int lastChosenSlot = 0;
  int chosenSlot = 0;
  unsigned char firstGame = 1;

 private:
  void ActCups();
  void ActFade();
  void ActThrow();
  void PlaceCups();
  void StepSwaps();
};

// C_bePieCop ("bePieCop"), one cup of the clown's game. It falls into place,
// walks to its new slot whenever a swap moves it, and cup 1 lifts off to show
// the ball before the blow; all go when the game is over. Never hostile.
class C_bePieCop : public C_bChara {
 public:
  C_bePieCop(C_bePieta* owner, int cupIndex, double x, double y, double z);
  void Update() override;

  int cupIndex = 0;
  int currentSlot = 0;
  int targetSlot = 0;
  int lifted = 0;
  ObjRef<C_bePieta> owner;
};

// Prop kind 7: the ball the cup game hides, falling onto slot 1.
void SetUpPietaBall(C_bKodoguE& p, C_bEnemy& owner);
void StepPietaBall(C_bKodoguE& p, C_bEnemy& owner);
