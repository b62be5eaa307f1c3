// Full-screen fades that change no scene: C_feedio fades to a colour, holds
// and fades back by itself; C_niniFeedio fades to a colour and holds until a
// script sets g_fadeRelease (or the event ends).
#pragma once
#include "core/obj.h"

extern unsigned char g_fadeRelease;  // 1 lets a held C_niniFeedio fade out

class C_feedio : public C_chara {
 public:
  // colour packed by PackColor.
  C_feedio(int fadeSpeed, int holdFrames, int colour);

  void Update() override;
  void Draw() override;

  int fadePhase = 0;  // 0 darkening, 1 holding, 2 brightening
  int fadeCounter = 0;
  int holdFrames;
  int fadeSpeed;
  int colour;
};

class C_niniFeedio : public C_chara {
 public:
  C_niniFeedio(int fadeInSpeed, int fadeOutSpeed, int colour, int depthKey);

  void Update() override;
  void Draw() override;

  int fadePhase = 0;  // 0 darkening, 1 holding until released, 2 brightening
  int fadeInSpeed;
  int fadeOutSpeed;
  int colour;
};

// Fills the screen with a colour at an alpha; the look of every fade.
void DrawFadeBox(int colour, int alpha);
