// playrun's battle: the battle start and the two battle bots, also driven
// directly by the battle tests. attack picks Attack for every member and
// confirms the reward and the level-ups; escape runs away; guard presses the
// direction that blocks an enemy's hit as it comes.
#pragma once
#include <vector>

#include "tools/playrun.h"

// Sets up a battle of an encounter to be requested on the field of map 1 in
// the first frame, with the enemies' initiative (-1 none) and the party
// (empty: the start-up party), as the battle:E[:I] start does.
void BeginPlayrunBattle(int encounter, int initiative, const std::vector<PlayrunPartyMember>& party);
// True once a battle has been fought and its scene is gone: back on the field
// (the controller gone, no battle running) or on the game-over map.
bool PlayrunBattleOver();

// Presses for one frame; a press is released in the next frame, so the game
// sees each one as new. Choose gives the button to tap now, or -1.
class PlayrunTapBot : public PlayrunBot {
 public:
  int Buttons(int frame) final;

 protected:
  virtual int Choose() = 0;

 private:
  bool pressedLast_ = false;
};

class PlayrunAttackBot : public PlayrunTapBot {
 protected:
  int Choose() override;
};

class PlayrunEscapeBot : public PlayrunTapBot {
 protected:
  int Choose() override;
};

class PlayrunGuardBot : public PlayrunBot {
 public:
  int Buttons(int frame) override;
};

// The game button that blocks a hit from an attack direction; -1 for none.
int GuardButtonFor(int attackDirection);
