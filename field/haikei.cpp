// Stand-in until the backgrounds land.
#include "field/haikei.h"

#include "platform/platform.h"

int g_bgFadePicture = 0;
int g_bgWhiteFlash = 0;
int g_bgColourOverlay = 0;
int g_bgOverlayColour = 0;
int g_bgOverlaySpeed = 5;
int g_bgOverlayOnTop = 0;

void ResetBackgroundSceneState() {
  g_bgColourOverlay = 0;
  g_bgOverlayColour = PackColor(0, 0, 0);
  g_bgOverlaySpeed = 5;
  g_bgFadePicture = 0;
  g_bgWhiteFlash = 0;
  g_bgOverlayOnTop = 0;
}

C_haikei::C_haikei() { ResetBattleColours(); }

void C_haikei::Update() {}

void C_haikei::Draw() {}

void C_haikei::ResetBattleColours() {}
