// The three full-screen overlays of the battle background, as battle skills
// and enemies switch them: they set these, and the background (field/haikei.h)
// fades its overlays after them every frame. Scene entry resets them
// (ResetBackgroundSceneState).
#pragma once

extern int g_bgFadePicture;     // 1 fades the overlay picture in
extern int g_bgWhiteFlash;      // 1 flashes the screen white
extern int g_bgColourOverlay;   // 1 fades a colour in
extern int g_bgOverlayColour;   // packed colour of the colour fade
extern int g_bgOverlaySpeed;    // alpha step per frame of the colour fade
extern int g_bgOverlayOnTop;    // 1: the colour fade covers the floor as well
