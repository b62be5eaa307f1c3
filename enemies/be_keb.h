// C_beKeb ("beKeb", kind 64), the security robot: it dashes across the view
// from right to left two to six times. Every dash but the last runs at a
// decoy depth with the body harmless; the last runs at the member's depth and
// hurts every member it crosses (guarded with Right).
#pragma once
#include "enemies/enemy_coming_round.h"

class C_beKeb : public C_bEnemyComingRound {
 public:
  C_beKeb();
  void BeginTurn() override;
  void SetPose(int pose) override;
  void UpdateCell() override;

  int dashesDone = 0;
  int dashesInAction = 0;
  int depthDeck[4] = {-1, -1, -1, -1};  // the decoy depths 0..3, back to front

 private:
  void ActSteps() override;
};
