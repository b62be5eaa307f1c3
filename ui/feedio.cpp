// The scripted full-screen fades.
#include "ui/feedio.h"

#include "core/scene.h"
#include "platform/platform.h"

unsigned char g_fadeRelease = 0;

void DrawFadeBox(int colour, int alpha) {
  SetBlendState(1, alpha);
  // One pixel beyond every edge of the frame.
  DrawRectangle(-1, -1, 513, 385, colour, 1);
  SetBlendState(0, 0);
}

namespace {

// Fades share their place on top of everything and their update modes.
void SetUpFade(C_chara& fade, const char* name, int key) {
  fade.name = name;
  fade.depthKey = key;
  fade.keepDepthKeys = 1;
  fade.castsShadow = 0;
  fade.alpha = 0;
  fade.modeEnabled[ModePauseMenu] = 1;
  fade.modeEnabled[ModeEvent] = 1;
}

}  // namespace

C_feedio::C_feedio(int speed, int hold, int fadeColour)
    : holdFrames(hold), fadeSpeed(speed), colour(fadeColour) {
  SetUpFade(*this, "feedio", 0);
}

void C_feedio::Update() {
  // A phase that ends hands over to the next within the same update.
  if (fadePhase == 0) {
    alpha += fadeSpeed;
    if (alpha < 255) return;
    alpha = 255;
    fadePhase = 1;
  }
  if (fadePhase == 1) {
    if (++fadeCounter < holdFrames) return;
    fadePhase = 2;
  }
  alpha -= fadeSpeed;
  if (alpha <= 0) {
    alpha = 0;
    lifeState = 2;
  }
}

void C_feedio::Draw() { DrawFadeBox(colour, alpha); }

C_niniFeedio::C_niniFeedio(int inSpeed, int outSpeed, int fadeColour, int key)
    : fadeInSpeed(inSpeed), fadeOutSpeed(outSpeed), colour(fadeColour) {
  SetUpFade(*this, "niniFeedio", key);
  g_fadeRelease = 0;
}

void C_niniFeedio::Update() {
  // Bound to the event: it goes as soon as the event is over.
  if (g_updateMode != ModeEvent) lifeState = 2;
  if (fadePhase == 0) {
    alpha += fadeInSpeed;
    if (alpha < 255) return;
    alpha = 255;
    fadePhase = 1;
  }
  if (fadePhase == 1) {
    if (g_fadeRelease != 1) return;
    fadePhase = 2;
  }
  alpha -= fadeOutSpeed;
  if (alpha <= 0) {
    alpha = 0;
    lifeState = 2;
  }
}

void C_niniFeedio::Draw() { DrawFadeBox(colour, alpha); }
