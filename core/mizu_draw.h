// Water strips: the water of a map drawn as 4-pixel strips sorted among the
// other depth streams, and the water body in front as one rectangle.
#pragma once
#include "core/obj.h"

class C_mizuDraw : public C_chara {
 public:
  C_mizuDraw();
  // Draws one strip at stripDepth; the merge lowers stripDepth afterwards.
  void Draw() override;

  double stripDepth = 0;  // depth of the next strip to draw
  double surfaceY = 0;
  double leftX = 0, rightX = 0;
  int stripColour;
  int surfaceColour;
  unsigned char translucent = 1;
};

extern C_mizuDraw g_waterStrips;

// The colours of the current map's water colour kind (scene entry).
void SetWaterColours();
// Rebuilds the strip state from the current map and the camera (each draw pass).
void PlaceWaterStrip(C_mizuDraw* water);
void DrawWaterSurface(C_mizuDraw* water);
// Key of the next water strip, and its corner key; INT_MIN when none remains.
int WaterStripKey(const C_mizuDraw* water);
int WaterStripCornerKey(const C_mizuDraw* water);
