// C_beDenko ("beDenko", kinds 66 and 80), the floating electric boss, acting
// twice a turn. From a deck of six cards it strikes three times with a bolt
// from above, twice drops a line of eight electric balls that roll across the
// whole field, and once plays a guessing game with three decoys: all four
// bounce around the field, then sweep in from the four sides of the party,
// and only the boss itself hurts. While idle it bobs gently up and down.
// Variant 1 is its revenge: the same fight with a far stronger attack.
#pragma once
#include "battle/b_enemy.h"

class C_bKodoguE;

class C_beDenko : public C_bEnemy {
 public:
  explicit C_beDenko(int variant);
  void BeginTurn() override;
  void Act() override;
  void SetPose(int pose) override;
  void UpdateCell() override;
  void PostUpdate() override;
  void Draw() override;

  enum { kPatternThunder = 0, kPatternBalls = 1, kPatternDecoys = 2 };

  int patternDeck[6] = {-1, -1, -1, -1, -1, -1};
  int targetPosition = 0;  // the target's battle position in the decoy game
  int bobAngle = 0;        // degrees, in steps of 4
  int bobPaused = 0;
  int bounceStarted = 0;
  int cornerReached = 0;
  double bounceSpeedX = 0, bounceSpeedZ = 0;  // -1 or +1
  int buzzCounter = 0;

 private:
  void ActThunder();
  void ActBalls();
  void ActDecoys();
  // Steps 10 and 20 of the thunder and the balls: the rise of 96 pixels,
  // then a wait of 30 frames. True in the frame the wait ends.
  bool RiseThenWait();
  void CallDecoys();
};

// C_beDenBoru ("beDenBoru"), one electric ball of the boss's line. It glows
// while the boss drops the line, shows solid once the boss has left, rolls to
// the left while the boss waits off the edge and vanishes after that; it hurts
// every member it touches, with the boss's attack.
class C_beDenBoru : public C_bChara {
 public:
  C_beDenBoru(C_beDenko* owner, double x, double y, double z);
  void Update() override;
  void Draw() override;

  int glowImage = 0;
  ObjRef<C_beDenko> owner;
};

// Prop kind 5: a double of the boss in the decoy game, sweeping in from the
// side its parameter names.
void SetUpDenkoDouble(C_bKodoguE& p, C_bEnemy& owner);
void StepDenkoDouble(C_bKodoguE& p, C_bEnemy& owner);
