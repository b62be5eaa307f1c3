// C_beSarada ("beSarada", kind 60), the salad: 2000 HP but no boss. It picks
// the members of its four strikes, shows them as four poses at home, then
// walks to the centre of the party and deals the same four strikes in the
// same order, each from the centre toward its member's side.
#pragma once
#include "battle/b_enemy.h"

class C_beSarada : public C_bEnemy {
 public:
  C_beSarada();
  void BeginTurn() override {}  // the script picks its members itself
  void Act() override;
  void SetPose(int pose) override;
  void UpdateCell() override;

  int strikeTargets[4] = {};  // the member of each strike
  int strikeCount = 4;        // strikes per pass, kept within 1..4
  int strikeIndex = 0;
  int positionClass = 0;      // battle position of the current strike's member
  int strikeStep = 0;         // 0 or 10 within one strike

 private:
  void WindUp(int next);
  // The four poses of the preview, or (strike) the four blows.
  void RunStrikes(int next, bool strike);
};
