// C_hanyoDraw: the animated pictures of three cut-scene rooms. Kind 0 a scene
// sliding in from the left, kind 1 two scrolling layers with runners, kind 2 a
// train run that slows down, ends with a sound and fades to black.
#pragma once
#include "core/obj.h"

class C_hanyoDraw : public C_chara {
 public:
  explicit C_hanyoDraw(int kind);
  void Update() override;
  void Draw() override;

  int drawKind;
  int overlayCounter = 0;
  int animToggle = 0;
  int scrollA = 0;
  int scrollB = 0;        // kind 2: the timeline, one per update
  int holdCounter = 0;
  int runPhase = 0;       // kind 2: 0 running, 100, 200, 300, 400, 9999
  int speedStage = 0;     // 0, 10 .. 80
  int soundCounter = 0;
  int fadeAlpha = 0;      // also the counter of phase 100
  unsigned char soundToggle = 1;
  double sceneX;
};
