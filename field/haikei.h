// Stand-in until the backgrounds land: the background object the scene draws
// first, and the battle overlays' switches that scene entry resets.
#pragma once
#include "core/obj.h"

class C_haikei : public C_chara {
 public:
  C_haikei();
  void Update() override;
  void Draw() override;
  void ResetBattleColours();

  int pictures[15] = {};  // the 15 pictures of the background sheet
};

extern C_haikei g_background;

extern int g_bgFadePicture;     // 1 shows a background picture over the screen
extern int g_bgWhiteFlash;
extern int g_bgColourOverlay;
extern int g_bgOverlayColour;   // packed colour
extern int g_bgOverlaySpeed;    // alpha per frame
extern int g_bgOverlayOnTop;    // 1 above the floor, 0 between background and floor

// The overlays off again; run at every scene entry.
void ResetBackgroundSceneState();
