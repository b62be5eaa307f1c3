/*
 * Draws placeholder art into the row-major RGBA bytes of a Canvas. Two primitives write the
 * pixels. FillBox replaces a clipped rectangle outright, alpha included. BlendPixel composites one
 * colour over a single pixel with integer straight-alpha arithmetic and drops anything off the
 * picture. Frames, gradients and the 3 x 5 font's glyphs are built from FillBox strips. Ellipses,
 * rounded boxes, polygons and corner ticks go through BlendPixel and decide coverage by testing
 * pixel centres. AddPixelArtDetail only alters pixels that are already painted, so it has an
 * effect only after the shapes are drawn.
 */
#include "tools/canvas.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

uint8_t ToByte(double v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0, 255.0))); }

// 3 x 5 digit bitmaps, one row a 3-bit number, top row first.
constexpr uint8_t kDigitRows[10][5] = {
    {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 7, 1, 7}, {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 1, 2, 2}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7},
};

// Capital letters in the same 3 x 5 cells, for the few words the placeholder
// art spells (EXIT, SAVE).
constexpr uint8_t kLetterRows[26][5] = {
    {2, 5, 7, 5, 5}, {6, 5, 6, 5, 6}, {3, 4, 4, 4, 3}, {6, 5, 5, 5, 6}, {7, 4, 6, 4, 7},
    {7, 4, 6, 4, 4}, {3, 4, 5, 5, 3}, {5, 5, 7, 5, 5}, {7, 2, 2, 2, 7}, {1, 1, 1, 5, 2},
    {5, 5, 6, 5, 5}, {4, 4, 4, 4, 7}, {5, 7, 7, 5, 5}, {6, 5, 5, 5, 5}, {2, 5, 5, 5, 2},
    {6, 5, 6, 4, 4}, {2, 5, 5, 6, 3}, {6, 5, 6, 5, 5}, {3, 4, 2, 1, 6}, {7, 2, 2, 2, 2},
    {5, 5, 5, 5, 7}, {5, 5, 5, 5, 2}, {5, 5, 7, 7, 5}, {5, 5, 2, 5, 5}, {5, 5, 2, 2, 2},
    {7, 1, 2, 4, 7},
};

// The mask 4 >> col reads bit 2 as the left column, then bit 1 and bit 0. Each set bit becomes a
// scale x scale FillBox, so a glyph covers 3*scale by 5*scale pixels and replaces what was there
// rather than blending.
void DrawGlyph(Canvas& canvas, int x, int y, const uint8_t (&rows)[5], int scale, Rgba c) {
  for (int row = 0; row < 5; ++row)
    for (int col = 0; col < 3; ++col)
      if (rows[row] & (4 >> col)) FillBox(canvas, x + col * scale, y + row * scale, scale, scale, c);
}

}  // namespace

Rgba HsvColour(double hue, double saturation, double value) {
  // Wraps any hue into [0, 360), so -30 becomes 330 and the switch below sees a sector from 0 to
  // 5.
  hue = std::fmod(hue, 360.0);
  if (hue < 0) hue += 360.0;
  const double c = value * saturation;
  const double hp = hue / 60.0;
  // x is the middle component of the sector. For hue 90, s 1, v 1 it gives c 1, hp 1.5 and x 0.5,
  // so case 1 yields (128, 255, 0).
  const double x = c * (1.0 - std::fabs(std::fmod(hp, 2.0) - 1.0));
  double r = 0, g = 0, b = 0;
  switch (static_cast<int>(hp)) {
    case 0: r = c; g = x; break;
    case 1: r = x; g = c; break;
    case 2: g = c; b = x; break;
    case 3: g = x; b = c; break;
    case 4: r = x; b = c; break;
    // Sector 5 (hue 300 up to 360) lands here.
    default: r = c; b = x; break;
  }
  // Adding m lifts all three channels so the largest equals value.
  const double m = value - c;
  return {ToByte((r + m) * 255), ToByte((g + m) * 255), ToByte((b + m) * 255), 255};
}

Rgba Shade(Rgba c, double factor) {
  // A factor above 1 brightens but saturates at 255 through ToByte.
  return {ToByte(c.r * factor), ToByte(c.g * factor), ToByte(c.b * factor), c.a};
}

Rgba WithAlpha(Rgba c, uint8_t a) {
  c.a = a;
  return c;
}

void BlendPixel(Canvas& canvas, int x, int y, Rgba c) {
  if (x < 0 || y < 0 || x >= canvas.width || y >= canvas.height || c.a == 0) return;
  uint8_t* p = canvas.At(x, y);
  // An opaque source or an empty destination needs no mixing, so the colour is copied as is.
  if (c.a == 255 || p[3] == 0) {
    p[0] = c.r; p[1] = c.g; p[2] = c.b; p[3] = c.a;
    return;
  }
  // Integer "over" with straight alpha; exact enough for placeholders and
  // the same on every machine.
  const int sa = c.a, da = p[3] * (255 - sa) / 255, oa = sa + da;
  p[0] = static_cast<uint8_t>((c.r * sa + p[0] * da) / oa);
  p[1] = static_cast<uint8_t>((c.g * sa + p[1] * da) / oa);
  p[2] = static_cast<uint8_t>((c.b * sa + p[2] * da) / oa);
  p[3] = static_cast<uint8_t>(oa);
}

void FillBox(Canvas& canvas, int x, int y, int w, int h, Rgba c) {
  // The box is clipped once up front, so the inner loop can step the pointer 4 bytes a pixel
  // without bounds checks.
  const int x0 = std::max(x, 0), x1 = std::min(x + w, canvas.width);
  const int y0 = std::max(y, 0), y1 = std::min(y + h, canvas.height);
  for (int yy = y0; yy < y1; ++yy) {
    uint8_t* p = canvas.At(x0, yy);
    for (int xx = x0; xx < x1; ++xx, p += 4) {
      p[0] = c.r; p[1] = c.g; p[2] = c.b; p[3] = c.a;
    }
  }
}

void BlendBox(Canvas& canvas, int x, int y, int w, int h, Rgba c) {
  // Clipping is left to BlendPixel per pixel, so unlike FillBox the box may lie partly off the
  // picture and still mix with what is there.
  for (int yy = y; yy < y + h; ++yy)
    for (int xx = x; xx < x + w; ++xx) BlendPixel(canvas, xx, yy, c);
}

void FrameBox(Canvas& canvas, int x, int y, int w, int h, int thickness, Rgba c) {
  // Top, bottom, left and right strips grow inward from the box edge. The corners are written
  // twice, which is harmless because FillBox replaces.
  FillBox(canvas, x, y, w, thickness, c);
  FillBox(canvas, x, y + h - thickness, w, thickness, c);
  FillBox(canvas, x, y, thickness, h, c);
  FillBox(canvas, x + w - thickness, y, thickness, h, c);
}

void CornerTicks(Canvas& canvas, int x, int y, int w, int h, int length, Rgba c) {
  // r and b are the inclusive right column and bottom row.
  const int r = x + w - 1, b = y + h - 1;
  BlendBox(canvas, x, y, length, 1, c);
  // Each vertical arm starts one pixel off the corner with length - 1 pixels, so no corner pixel
  // is blended twice, which would double its alpha.
  BlendBox(canvas, x, y + 1, 1, length - 1, c);
  BlendBox(canvas, r - length + 1, y, length, 1, c);
  BlendBox(canvas, r, y + 1, 1, length - 1, c);
  BlendBox(canvas, x, b, length, 1, c);
  BlendBox(canvas, x, b - length + 1, 1, length - 1, c);
  BlendBox(canvas, r - length + 1, b, length, 1, c);
  BlendBox(canvas, r, b - length + 1, 1, length - 1, c);
}

void FillEllipse(Canvas& canvas, double cx, double cy, double rx, double ry, Rgba c) {
  if (rx <= 0 || ry <= 0) return;
  // Bounding rows and columns are widened with floor and ceil so partly covered edge pixels are
  // still tested.
  const int y0 = static_cast<int>(std::floor(cy - ry)), y1 = static_cast<int>(std::ceil(cy + ry));
  const int x0 = static_cast<int>(std::floor(cx - rx)), x1 = static_cast<int>(std::ceil(cx + rx));
  for (int y = y0; y <= y1; ++y) {
    const double dy = (y + 0.5 - cy) / ry;
    for (int x = x0; x <= x1; ++x) {
      const double dx = (x + 0.5 - cx) / rx;
      // A pixel is filled when its centre lies within the normalised ellipse.
      if (dx * dx + dy * dy <= 1.0) BlendPixel(canvas, x, y, c);
    }
  }
}

void FillRoundedBox(Canvas& canvas, int x, int y, int w, int h, int radius, Rgba c) {
  // The radius is capped at half the shorter side so opposite corners never overlap.
  radius = std::clamp(radius, 0, std::min(w, h) / 2);
  for (int yy = 0; yy < h; ++yy) {
    // How far the row is inside the rounded corners.
    const double dy = yy < radius ? radius - yy - 0.5 : yy >= h - radius ? yy - (h - radius) + 0.5 : 0;
    // inset is the gap from the box edge to the circle on that row. With radius 4, row 0 has dy
    // 3.5 and inset about 2.06, so 2 pixels are skipped. Row 3 has dy 0.5 and skips none.
    const double inset = dy > 0 ? radius - std::sqrt(std::max(0.0, radius * radius - dy * dy)) : 0;
    const int skip = static_cast<int>(std::lround(inset));
    for (int xx = skip; xx < w - skip; ++xx) BlendPixel(canvas, x + xx, y + yy, c);
  }
}

void FillPolygon(Canvas& canvas, const std::vector<Point>& points, Rgba c) {
  if (points.size() < 3) return;
  double top = points[0].y, bottom = points[0].y;
  for (const Point& p : points) top = std::min(top, p.y), bottom = std::max(bottom, p.y);
  std::vector<double> crossings;
  for (int y = static_cast<int>(std::floor(top)); y <= static_cast<int>(std::ceil(bottom)); ++y) {
    // Rows are sampled at their pixel centres.
    const double sy = y + 0.5;
    crossings.clear();
    for (size_t i = 0; i < points.size(); ++i) {
      const Point& a = points[i];
      const Point& b = points[(i + 1) % points.size()];
      // An edge counts only when its ends lie on opposite sides of sy. Horizontal edges are
      // therefore skipped, a vertex on the line counts once, and the division below never sees b.y
      // == a.y.
      if ((a.y <= sy) == (b.y <= sy)) continue;
      crossings.push_back(a.x + (sy - a.y) / (b.y - a.y) * (b.x - a.x));
    }
    std::sort(crossings.begin(), crossings.end());
    // Sorted crossings pair up even-odd into inside spans.
    for (size_t i = 0; i + 1 < crossings.size(); i += 2)
      for (int x = static_cast<int>(std::ceil(crossings[i] - 0.5)); x + 0.5 < crossings[i + 1]; ++x)
        BlendPixel(canvas, x, y, c);
  }
}

void SoftEllipse(Canvas& canvas, double cx, double cy, double rx, double ry, Rgba c) {
  if (rx <= 0 || ry <= 0) return;
  const int y0 = static_cast<int>(std::floor(cy - ry)), y1 = static_cast<int>(std::ceil(cy + ry));
  const int x0 = static_cast<int>(std::floor(cx - rx)), x1 = static_cast<int>(std::ceil(cx + rx));
  for (int y = y0; y <= y1; ++y) {
    const double dy = (y + 0.5 - cy) / ry;
    for (int x = x0; x <= x1; ++x) {
      const double dx = (x + 0.5 - cx) / rx;
      const double d = std::sqrt(dx * dx + dy * dy);
      if (d >= 1.0) continue;
      // Solid core, then a smooth fall to the rim.
      const double t = d < 0.5 ? 1.0 : 1.0 - (d - 0.5) / 0.5;
      BlendPixel(canvas, x, y, WithAlpha(c, ToByte(c.a * t * t * (3 - 2 * t))));
    }
  }
}

void GradientBox(Canvas& canvas, int x, int y, int w, int h, Rgba top, Rgba bottom) {
  for (int row = 0; row < h; ++row) {
    // t runs from 0 on the first row to 1 on the last, so h 5 gives 0, 0.25, 0.5, 0.75 and 1. A
    // single row takes the top colour.
    const double t = h > 1 ? static_cast<double>(row) / (h - 1) : 0.0;
    const Rgba c{ToByte(top.r + (bottom.r - top.r) * t), ToByte(top.g + (bottom.g - top.g) * t),
                 ToByte(top.b + (bottom.b - top.b) * t), 255};
    FillBox(canvas, x, y + row, w, 1, c);
  }
}

int DigitsWidth(int value, int scale) {
  const int count = static_cast<int>(std::to_string(value).size());
  // Each character is 3 font pixels plus a 1-pixel gap, minus the last gap. 42 at scale 2 is (8 -
  // 1) * 2 = 14. A minus sign counts as a cell.
  return (count * 4 - 1) * scale;
}

void DrawDigits(Canvas& canvas, int x, int y, int value, int scale, Rgba c) {
  const std::string text = std::to_string(value);
  // A minus sign matches no glyph, so DrawText leaves a blank cell for it.
  DrawText(canvas, x, y, text, scale, c);
}

int TextWidth(const std::string& text, int scale) {
  return (static_cast<int>(text.size()) * 4 - 1) * scale;
}

void DrawText(Canvas& canvas, int x, int y, const std::string& text, int scale, Rgba c) {
  for (char ch : text) {
    if (ch >= '0' && ch <= '9') DrawGlyph(canvas, x, y, kDigitRows[ch - '0'], scale, c);
    if (ch >= 'A' && ch <= 'Z') DrawGlyph(canvas, x, y, kLetterRows[ch - 'A'], scale, c);
    // Every character advances the pen, whether drawn or not.
    x += 4 * scale;
  }
}

void DrawNumberLabel(Canvas& canvas, int x, int y, int value, int scale) {
  // The plate leaves one font pixel of margin on each side: 5 + 2 = 7 rows tall.
  FillBox(canvas, x, y, DigitsWidth(value, scale) + 2 * scale, 7 * scale, Rgba{24, 24, 32, 255});
  DrawDigits(canvas, x + scale, y + scale, value, scale, Rgba{255, 255, 255, 255});
}

namespace {

uint32_t Hash(uint32_t x, uint32_t y, uint32_t seed) {
  // Same x, y and seed always give the same value, because unsigned overflow wraps in a defined
  // way.
  uint32_t h = x * 0x8DA6B343u ^ y * 0xD8163841u ^ seed * 0xCB1AB31Fu;
  h ^= h >> 13;
  h *= 0x5BD1E995u;
  return h ^ (h >> 15);
}

}  // namespace

void AddPixelArtDetail(Canvas& canvas, uint32_t seed) {
  const int w = canvas.width, h = canvas.height;
  auto alphaAt = [&](int x, int y) {
    return x < 0 || y < 0 || x >= w || y >= h ? 0 : canvas.At(x, y)[3];
  };
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      uint8_t* p = canvas.At(x, y);
      if (p[3] == 0) continue;
      // Shading in steps over 2 x 2 pixel grains, the way pixel artists
      // dither, and a lighter speck now and then.
      const uint32_t grain = Hash(static_cast<uint32_t>(x >> 1), static_cast<uint32_t>(y >> 1), seed);
      // grain % 7 is 0..6, so shade is -18 to 18 in steps of 6.
      int shade = static_cast<int>(grain % 7) * 6 - 18;
      const uint32_t fine = Hash(static_cast<uint32_t>(x), static_cast<uint32_t>(y), seed + 1);
      // About one pixel in 16 gets the +24 speck.
      if ((fine & 15) == 0) shade += 24;
      // Separate bit pairs of fine add 0 to 3 per channel, so r, g and b vary independently.
      for (int c = 0; c < 3; ++c) p[c] = ToByte(p[c] + shade + static_cast<int>((fine >> (4 + c * 3)) & 3));
      // A rim pixel next to transparency is partly see-through.
      if (p[3] == 255 && (alphaAt(x - 1, y) == 0 || alphaAt(x + 1, y) == 0 || alphaAt(x, y - 1) == 0 ||
                          alphaAt(x, y + 1) == 0))
        p[3] = static_cast<uint8_t>(150 + (fine >> 12) % 90);
    }
  }
}
