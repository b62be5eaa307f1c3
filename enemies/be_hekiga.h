// C_beHekiga ("beHekiga", kind 25), the mural: it shows one of six pictures,
// leaves the view on the right and slides back in the track of its target,
// beside decoy murals that show the other pictures. Only the mural strikes.
#pragma once
#include "battle/b_enemy.h"

class C_beHekiga : public C_bEnemy {
 public:
  C_beHekiga();
  void BeginTurn() override;
  void Act() override;
  void SetPose(int pose) override;
  void UpdateCell() override;

  int pictures[3] = {};  // the picture 0..5 of each track this turn
  int pictureDeck[6] = {-1, -1, -1, -1, -1, -1};
  int track = 0;         // the track 0..2 in which the mural itself comes back
};
