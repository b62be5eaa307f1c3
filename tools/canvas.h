// A plain RGBA picture and the few drawing operations the placeholder sheets
// are made of. Everything is clipped to the picture, so a shape may hang over
// a cell's edge without care.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct Rgba {
  uint8_t r = 0, g = 0, b = 0, a = 0;
};

struct Canvas {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;  // row-major, 4 bytes a pixel, straight alpha

  Canvas(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * h * 4, 0) {}
  uint8_t* At(int x, int y) { return &pixels[(static_cast<size_t>(y) * width + x) * 4]; }
};

// Colour from hue (degrees), saturation and value (0..1), fully opaque.
Rgba HsvColour(double hue, double saturation, double value);
Rgba Shade(Rgba c, double factor);  // scales r, g, b; alpha kept
Rgba WithAlpha(Rgba c, uint8_t a);

// Writes the colour over what is there ("over" compositing).
void BlendPixel(Canvas& canvas, int x, int y, Rgba c);
// Replaces the pixels of the box outright, alpha included.
void FillBox(Canvas& canvas, int x, int y, int w, int h, Rgba c);
void BlendBox(Canvas& canvas, int x, int y, int w, int h, Rgba c);
void FrameBox(Canvas& canvas, int x, int y, int w, int h, int thickness, Rgba c);
// Four L-shaped marks in the corners of a box: shows a cell's extent without
// boxing the sprite in.
void CornerTicks(Canvas& canvas, int x, int y, int w, int h, int length, Rgba c);
void FillEllipse(Canvas& canvas, double cx, double cy, double rx, double ry, Rgba c);
// A box with corners rounded to the radius, blended over what is there.
void FillRoundedBox(Canvas& canvas, int x, int y, int w, int h, int radius, Rgba c);
// A closed polygon through the points (pixel coordinates, pixel centres at
// .5), blended; a pixel is inside when its centre is.
struct Point {
  double x, y;
};
void FillPolygon(Canvas& canvas, const std::vector<Point>& points, Rgba c);
// An ellipse whose alpha falls from c.a at the centre to 0 at the rim.
void SoftEllipse(Canvas& canvas, double cx, double cy, double rx, double ry, Rgba c);
// Vertical gradient from top to bottom colour over the box, opaque.
void GradientBox(Canvas& canvas, int x, int y, int w, int h, Rgba top, Rgba bottom);

// Digits of the built-in 3 x 5 pixel font, each font pixel scale x scale.
int DigitsWidth(int value, int scale);
void DrawDigits(Canvas& canvas, int x, int y, int value, int scale, Rgba c);
// Digits and capital letters in the same font; other characters leave a gap.
int TextWidth(const std::string& text, int scale);
void DrawText(Canvas& canvas, int x, int y, const std::string& text, int scale, Rgba c);
// The digits on a small dark plate, so they read on any colour.
void DrawNumberLabel(Canvas& canvas, int x, int y, int value, int scale);

// Texture and soft edges over what is painted, as hand-made pixel art has:
// dithered shading in a few steps on every visible pixel and partly
// transparent rims, deterministic from the seed. Transparent areas stay
// transparent.
void AddPixelArtDetail(Canvas& canvas, uint32_t seed);
