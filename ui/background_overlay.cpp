/*
 * Storage for the overlay switches: all off, the colour fade stepping 5 per frame.
 */
#include "ui/background_overlay.h"

int g_bgFadePicture = 0;
int g_bgWhiteFlash = 0;
int g_bgColourOverlay = 0;
int g_bgOverlayColour = 0;
int g_bgOverlaySpeed = 5;
int g_bgOverlayOnTop = 0;
