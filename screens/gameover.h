// The game-over screen of map 411: a jingle, one second in which presses are
// ignored, then Action leads back to the title map with the title music.
#pragma once
#include "core/obj.h"

enum GameoverPhase { GameoverWaiting = 0, GameoverTakingInput = 100, GameoverLeaving = 999 };

class C_gameover : public C_chara {
 public:
  C_gameover();

  void Update() override;
  void Draw() override;

  int frameCounter = 0;
  int phase = GameoverWaiting;
};
