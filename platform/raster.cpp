// The rasterizer: images through pixman (it clips before sampling and has SIMD
// paths), solid boxes, lines and triangles as spans of our own so their pixel
// rules are exact. The frame is premultiplied a8r8g8b8 and always opaque.
#include <pixman.h>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/platform.h"
#include "platform/platform_internal.h"

namespace platform_detail {

DrawState g_draw;
bool g_turnedDrawsThroughPixman = false;

void ResetDrawState() { g_draw = DrawState{}; }

namespace {
constexpr double kWidthD = kFrameWidth, kHeightD = kFrameHeight;
alignas(64) uint32_t s_frame[kFrameWidth * kFrameHeight];
pixman_image_t* s_frameImage = nullptr;

// The opacity every draw is made with: 255 for mode 0 (and any unknown mode),
// a/255 clamped for mode 1. 0 means the draw is skipped.
int EffectiveAlpha() {
  if (g_draw.blendMode != 1) return 255;
  return std::clamp(g_draw.blendAlpha, 0, 255);
}

// Opaque colour 0x00RRGGBB at opacity a, premultiplied.
inline uint32_t PremultipliedSolid(int colour, int a) {
  uint32_t r = (colour >> 16) & 0xFF, g = (colour >> 8) & 0xFF, b = colour & 0xFF;
  uint32_t ua = static_cast<uint32_t>(a);
  return (ua << 24) | (Div255(r * ua) << 16) | (Div255(g * ua) << 8) | Div255(b * ua);
}

// Blends a premultiplied solid over a run of frame pixels.
void FillSpan(int y, int x0, int x1, uint32_t src) {
  if (y < 0 || y >= kFrameHeight) return;
  x0 = std::max(x0, 0);
  x1 = std::min(x1, static_cast<int>(kFrameWidth));
  if (x0 >= x1) return;
  uint32_t* row = s_frame + y * kFrameWidth;
  uint32_t a = src >> 24;
  if (a == 255) {
    std::fill(row + x0, row + x1, src);
    return;
  }
  uint32_t inv = 255 - a;
  uint32_t sr = (src >> 16) & 0xFF, sg = (src >> 8) & 0xFF, sb = src & 0xFF;
  for (int x = x0; x < x1; ++x) {
    uint32_t d = row[x];
    uint32_t r = sr + Div255(((d >> 16) & 0xFF) * inv);
    uint32_t g = sg + Div255(((d >> 8) & 0xFF) * inv);
    uint32_t b = sb + Div255((d & 0xFF) * inv);
    uint32_t da = a + Div255((d >> 24) * inv);
    row[x] = (da << 24) | (r << 16) | (g << 8) | b;
  }
}

inline void PlotPixel(int x, int y, uint32_t src) {
  if (x >= 0 && x < kFrameWidth) FillSpan(y, x, x + 1, src);
}

// A copy of a cell with its colour (not its coverage) multiplied by the tint.
pixman_image_t* TintedCopy(pixman_image_t* cell, int w, int h, std::vector<uint32_t>& store) {
  store.resize(static_cast<size_t>(w) * h);
  const uint32_t* bits = pixman_image_get_data(cell);
  int stride = pixman_image_get_stride(cell) / 4;
  uint32_t tr = g_draw.tintR, tg = g_draw.tintG, tb = g_draw.tintB;
  for (int y = 0; y < h; ++y) {
    const uint32_t* s = bits + static_cast<size_t>(y) * stride;
    uint32_t* d = store.data() + static_cast<size_t>(y) * w;
    for (int x = 0; x < w; ++x) {
      uint32_t p = s[x];
      d[x] = (p & 0xFF000000u) | (Div255(((p >> 16) & 0xFF) * tr) << 16) |
             (Div255(((p >> 8) & 0xFF) * tg) << 8) | Div255((p & 0xFF) * tb);
    }
  }
  return pixman_image_create_bits(PIXMAN_a8r8g8b8, w, h, store.data(), w * 4);
}

bool TintIsWhite() { return g_draw.tintR == 255 && g_draw.tintG == 255 && g_draw.tintB == 255; }

// Composites src (already given its transform and filter) over the frame in
// the clipped box, with the blend opacity as a solid mask. srcOrigin is the
// frame pixel that source coordinate 0 (before the transform) lines up with.
void CompositeOverFrame(pixman_image_t* src, int alpha, int x0, int y0, int x1, int y1,
                        int srcOriginX, int srcOriginY) {
  x0 = std::max(x0, 0);
  y0 = std::max(y0, 0);
  x1 = std::min(x1, static_cast<int>(kFrameWidth));
  y1 = std::min(y1, static_cast<int>(kFrameHeight));
  if (x0 >= x1 || y0 >= y1) return;
  pixman_image_t* mask = nullptr;
  if (alpha < 255) {
    pixman_color_t c = {0, 0, 0, static_cast<uint16_t>(alpha * 257)};
    mask = pixman_image_create_solid_fill(&c);
  }
  pixman_image_composite32(PIXMAN_OP_OVER, src, mask, FrameImage(), x0 - srcOriginX,
                           y0 - srcOriginY, 0, 0, x0, y0, x1 - x0, y1 - y0);
  if (mask) pixman_image_unref(mask);
}
// Each byte of x times a / 255, rounded as pixman rounds it.
inline uint32_t MulBytes(uint32_t x, uint32_t a) {
  uint32_t rb = (x & 0x00FF00FFu) * a + 0x00800080u;
  rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
  uint32_t ag = ((x >> 8) & 0x00FF00FFu) * a + 0x00800080u;
  ag = (ag + ((ag >> 8) & 0x00FF00FFu)) & 0xFF00FF00u;
  return rb | ag;
}

// Byte-wise x + y, each byte saturated at 255.
inline uint32_t AddBytesSaturated(uint32_t x, uint32_t y) {
  uint32_t rb = (x & 0x00FF00FFu) + (y & 0x00FF00FFu);
  rb = (rb | (0x01000100u - ((rb >> 8) & 0x00FF00FFu))) & 0x00FF00FFu;
  uint32_t ag = ((x >> 8) & 0x00FF00FFu) + ((y >> 8) & 0x00FF00FFu);
  ag = (ag | (0x01000100u - ((ag >> 8) & 0x00FF00FFu))) & 0x00FF00FFu;
  return rb | (ag << 8);
}

// out = src * fade + out * (1 - alpha of src * fade), byte for byte what
// pixman's OVER with a solid mask gives. A clear source pixel leaves out as it
// was, an opaque one replaces it; neither needs a branch, so four pixels go at
// a time where SSE2 is there.
void BlendRunOver(const uint32_t* src, uint32_t* out, size_t n, uint32_t fade) {
  size_t i = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i half = _mm_set1_epi16(0x80);
  const __m128i full = _mm_set1_epi16(0xFF);
  const __m128i fades = _mm_set1_epi16(static_cast<short>(fade));
  // Each 16-bit lane x times m / 255, rounded as MulBytes rounds it.
  auto mul = [half](__m128i x, __m128i m) {
    __m128i t = _mm_add_epi16(_mm_mullo_epi16(x, m), half);
    return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
  };
  auto alphas = [](__m128i x) {
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(x, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
  };
  for (; i + 4 <= n; i += 4) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
    __m128i slo = _mm_unpacklo_epi8(s, zero), shi = _mm_unpackhi_epi8(s, zero);
    if (fade != 255) {
      slo = mul(slo, fades);
      shi = mul(shi, fades);
    }
    __m128i* at = reinterpret_cast<__m128i*>(out + i);
    const __m128i d = _mm_loadu_si128(at);
    const __m128i dlo = mul(_mm_unpacklo_epi8(d, zero), _mm_xor_si128(alphas(slo), full));
    const __m128i dhi = mul(_mm_unpackhi_epi8(d, zero), _mm_xor_si128(alphas(shi), full));
    _mm_storeu_si128(at, _mm_adds_epu8(_mm_packus_epi16(slo, shi), _mm_packus_epi16(dlo, dhi)));
  }
#endif
  for (; i < n; ++i) {
    uint32_t p = src[i];
    if (p == 0) continue;
    if (fade != 255) p = MulBytes(p, fade);
    out[i] = AddBytesSaturated(p, MulBytes(out[i], 255 - (p >> 24)));
  }
}

long long FloorDiv(long long a, long long b) { return a >= 0 ? a / b : -((b - 1 - a) / b); }
long long CeilDiv(long long a, long long b) { return -FloorDiv(-a, b); }

// Narrows the steps [from, to) to those i with 0 <= start + i * step < limit.
void KeepInside(long long start, long long step, long long limit, long long& from,
                long long& to) {
  long long lo = from, hi = to;
  if (step == 0) {
    if (start < 0 || start >= limit) hi = lo;
  } else if (step > 0) {
    lo = CeilDiv(-start, step);
    hi = CeilDiv(limit - start, step);
  } else {
    lo = FloorDiv(start - limit, -step) + 1;
    hi = FloorDiv(start, -step) + 1;
  }
  from = std::max(from, lo);
  to = std::min(to, hi);
}

// A nearest-neighbour draw of a turned cell over the frame, pixel for pixel
// what pixman's affine fetch and OVER give, but reading only the part of each
// row that lands on the cell and blending as it reads: spinning sprites are
// the heaviest thing a battle draws. As pixman: a row starts at the source
// point of its first pixel centre, one fixed-point step lower, and walks by
// the matrix's first column; sources outside the cell are transparent.
// False, with nothing drawn, when a source point leaves pixman's 16.16 range
// (pixman's own result is then the reference).
bool DrawTurnedNearest(const uint32_t* pixels, int w, int h, const pixman_transform_t& t, int alpha,
                       int x0, int y0, int x1, int y1, int originX, int originY) {
  x0 = std::max(x0, 0);
  y0 = std::max(y0, 0);
  x1 = std::min(x1, static_cast<int>(kFrameWidth));
  y1 = std::min(y1, static_cast<int>(kFrameHeight));
  if (x0 >= x1 || y0 >= y1) return true;
  const long long n = x1 - x0;
  const long long ux = t.matrix[0][0], uy = t.matrix[1][0];
  struct RowStart {
    long long x, y;
  };
  RowStart starts[kFrameHeight];
  for (int row = y0; row < y1; ++row) {
    pixman_vector_t v;
    v.vector[0] = pixman_int_to_fixed(x0 - originX) + pixman_fixed_1 / 2;
    v.vector[1] = pixman_int_to_fixed(row - originY) + pixman_fixed_1 / 2;
    v.vector[2] = pixman_fixed_1;
    if (!pixman_transform_point_3d(&t, &v)) return false;
    const long long sx = static_cast<long long>(v.vector[0]) - pixman_fixed_e;
    const long long sy = static_cast<long long>(v.vector[1]) - pixman_fixed_e;
    for (long long end : {sx, sx + (n - 1) * ux, sy, sy + (n - 1) * uy})
      if (end < INT32_MIN || end > INT32_MAX) return false;
    starts[row - y0] = {sx, sy};
  }
  const long long limitX = static_cast<long long>(w) << 16, limitY = static_cast<long long>(h) << 16;
  const uint32_t fade = static_cast<uint32_t>(alpha);
  uint32_t run[kFrameWidth];
  for (int row = y0; row < y1; ++row) {
    const RowStart start = starts[row - y0];
    long long from = 0, to = n;
    KeepInside(start.x, ux, limitX, from, to);
    KeepInside(start.y, uy, limitY, from, to);
    if (from >= to) continue;
    long long sx = start.x + from * ux, sy = start.y + from * uy;
    const size_t count = static_cast<size_t>(to - from);
    for (size_t i = 0; i < count; ++i, sx += ux, sy += uy)
      run[i] = pixels[static_cast<size_t>(sy >> 16) * w + static_cast<size_t>(sx >> 16)];
    BlendRunOver(run, s_frame + static_cast<size_t>(row) * kFrameWidth + x0 + from, count, fade);
  }
  return true;
}
}  // namespace

uint32_t* FramePixels() { return s_frame; }

pixman_image_t* FrameImage() {
  if (!s_frameImage)
    s_frameImage = pixman_image_create_bits(PIXMAN_a8r8g8b8, kFrameWidth, kFrameHeight, s_frame,
                                            kFrameWidth * 4);
  return s_frameImage;
}

}  // namespace platform_detail

using namespace platform_detail;

// Colours travel as 0x00RRGGBB: 8 bits a channel, each clamped to 0..255.
int PackColor(int r, int g, int b) {
  r = std::clamp(r, 0, 255);
  g = std::clamp(g, 0, 255);
  b = std::clamp(b, 0, 255);
  return (r << 16) | (g << 8) | b;
}

int SetBlendState(int mode, int alpha) {
  RecordDraw("SetBlendState", 0, {double(mode), double(alpha)});
  g_draw.blendMode = mode == 1 ? 1 : 0;
  g_draw.blendAlpha = std::clamp(alpha, 0, 255);
  return 0;
}

int SetDrawTint(int r, int g, int b) {
  RecordDraw("SetDrawTint", 0, {double(r), double(g), double(b)});
  g_draw.tintR = std::clamp(r, 0, 255);
  g_draw.tintG = std::clamp(g, 0, 255);
  g_draw.tintB = std::clamp(b, 0, 255);
  return 0;
}

int SetTextureFilter(int mode) {
  RecordDraw("SetTextureFilter", 0, {double(mode)});
  g_draw.filter = mode == 1 ? 1 : 0;
  return 0;
}

int ClearScreen(const void* rect) {
  (void)rect;  // the game only clears the whole target
  RecordDraw("ClearScreen", 0, {});
  if (g_headless && HeadlessClearShouldFail()) return -1;
  if (g_drawPixels) std::fill(std::begin(s_frame), std::end(s_frame), 0xFF000000u);
  return 0;
}

int DrawImageRotatedScaled(float x, float y, double scale, double angle, int handle,
                           int transparent, int flip) {
  RecordDraw("DrawImageRotatedScaled", handle,
             {x, y, scale, angle, double(transparent), double(flip)});
  int alpha = EffectiveAlpha();
  if (alpha <= 0) return 0;
  if (!(scale > 0) || !std::isfinite(scale) || !std::isfinite(angle) || !std::isfinite(x) ||
      !std::isfinite(y))
    return 0;
  int w = 0, h = 0;
  pixman_image_t* cell = CellImage(handle, &w, &h);
  if (!cell) return 0;

  double c = std::cos(angle), s = std::sin(angle);
  double hw = w * scale * 0.5, hh = h * scale * 0.5;
  double ex = std::fabs(c) * hw + std::fabs(s) * hh;
  double ey = std::fabs(s) * hw + std::fabs(c) * hh;
  // Far off-screen draws are dropped before any fixed-point maths.
  if (x + ex < 0 || x - ex > kWidthD || y + ey < 0 || y - ey > kHeightD) return 0;
  if (!g_drawPixels) return 0;
  int x0 = static_cast<int>(std::floor(std::max(x - ex, -1.0)));
  int y0 = static_cast<int>(std::floor(std::max(y - ey, -1.0)));
  int x1 = static_cast<int>(std::ceil(std::min(x + ex, kWidthD + 1.0)));
  int y1 = static_cast<int>(std::ceil(std::min(y + ey, kHeightD + 1.0)));

  std::vector<uint32_t> tintStore;
  pixman_image_t* src = cell;
  bool tinted = !TintIsWhite();
  if (tinted) src = TintedCopy(cell, w, h, tintStore);

  // Destination pixels are taken relative to an integer origin near the centre
  // so the 16.16 fixed-point transform never holds a large translation.
  int ox = static_cast<int>(std::floor(x)), oy = static_cast<int>(std::floor(y));
  double fx = x - ox, fy = y - oy;
  // source = centre of cell + (1/scale) * rotate(-angle) * (p - (fx, fy))
  double inv = 1.0 / scale;
  pixman_f_transform ft;
  ft.m[0][0] = c * inv;
  ft.m[0][1] = s * inv;
  ft.m[0][2] = w * 0.5 - (c * fx + s * fy) * inv;
  ft.m[1][0] = -s * inv;
  ft.m[1][1] = c * inv;
  ft.m[1][2] = h * 0.5 - (-s * fx + c * fy) * inv;
  ft.m[2][0] = 0;
  ft.m[2][1] = 0;
  ft.m[2][2] = 1;
  pixman_transform_t t;
  bool identity = scale == 1.0 && angle == 0.0 && fx == 0.0 && fy == 0.0;
  if (identity) {
    // An exact copy: the cell's top-left lands on (x - w/2, y - h/2).
    pixman_image_set_transform(src, nullptr);
    pixman_image_set_filter(src, PIXMAN_FILTER_NEAREST, nullptr, 0);
    CompositeOverFrame(src, alpha, x0, y0, x1, y1, ox - w / 2, oy - h / 2);
  } else if (pixman_transform_from_pixman_f_transform(&t, &ft)) {
    const bool turned = t.matrix[0][1] != 0 || t.matrix[1][0] != 0;
    if (turned && g_draw.filter == 0 && !g_turnedDrawsThroughPixman) {
      const uint32_t* pixels = tinted ? tintStore.data() : CellPackedPixels(handle, &w, &h);
      if (pixels && DrawTurnedNearest(pixels, w, h, t, alpha, x0, y0, x1, y1, ox, oy)) {
        if (tinted) pixman_image_unref(src);
        return 0;
      }
    }
    pixman_image_set_transform(src, &t);
    pixman_image_set_filter(src, g_draw.filter == 1 ? PIXMAN_FILTER_BILINEAR : PIXMAN_FILTER_NEAREST,
                            nullptr, 0);
    pixman_image_set_repeat(src, PIXMAN_REPEAT_NONE);
    CompositeOverFrame(src, alpha, x0, y0, x1, y1, ox, oy);
    pixman_image_set_transform(src, nullptr);
  }
  if (tinted) pixman_image_unref(src);
  return 0;
}

int DrawImageAt(float x, float y, int handle, int transparent) {
  RecordDraw("DrawImageAt", handle, {x, y, double(transparent)});
  int alpha = EffectiveAlpha();
  if (alpha <= 0 || !std::isfinite(x) || !std::isfinite(y)) return 0;
  double sx = std::ceil(x - 0.5), sy = std::ceil(y - 0.5);
  if (sx >= kWidthD || sy >= kHeightD || sx < -1e6 || sy < -1e6) return 0;
  int w = 0, h = 0;
  pixman_image_t* cell = CellImage(handle, &w, &h);
  if (!cell) return 0;
  int px = static_cast<int>(sx), py = static_cast<int>(sy);
  if (px + w <= 0 || py + h <= 0 || !g_drawPixels) return 0;
  std::vector<uint32_t> tintStore;
  pixman_image_t* src = cell;
  bool tinted = !TintIsWhite();
  if (tinted) src = TintedCopy(cell, w, h, tintStore);
  pixman_image_set_filter(src, PIXMAN_FILTER_NEAREST, nullptr, 0);
  CompositeOverFrame(src, alpha, px, py, px + w, py + h, px, py);
  if (tinted) pixman_image_unref(src);
  return 0;
}

int DrawRectangle(int x1, int y1, int x2, int y2, int colour, int filled) {
  RecordDraw("DrawRectangle", 0,
             {double(x1), double(y1), double(x2), double(y2), double(colour), double(filled)});
  int alpha = EffectiveAlpha();
  if (alpha <= 0) return 0;
  int left = std::min(x1, x2), right = std::max(x1, x2);
  int top = std::min(y1, y2), bottom = std::max(y1, y2);
  if (left == right || top == bottom || !g_drawPixels) return 0;
  uint32_t src = PremultipliedSolid(colour, alpha);
  int rowFrom = std::max(top, 0), rowTo = std::min(bottom, static_cast<int>(kFrameHeight));
  if (filled) {
    for (int row = rowFrom; row < rowTo; ++row) FillSpan(row, left, right, src);
    return 0;
  }
  // The 1-pixel border of the same box; each pixel is blended once.
  FillSpan(top, left, right, src);
  if (bottom - 1 != top) FillSpan(bottom - 1, left, right, src);
  for (int row = std::max(top + 1, 0); row < std::min(bottom - 1, static_cast<int>(kFrameHeight));
       ++row) {
    FillSpan(row, left, left + 1, src);
    if (right - 1 != left) FillSpan(row, right - 1, right, src);
  }
  return 0;
}

namespace {
// Pixels of the 1-px line from (x1, y1) to (x2, y2), both ends included: along
// the major axis every step is a pixel, the minor coordinate at step i is
// round-half-up(i * minor / major). Only the steps that land on the frame are
// visited, so end points far off-screen cost nothing.
void DrawLinePixels(long long x1, long long y1, long long x2, long long y2, uint32_t src) {
  long long dx = x2 - x1, dy = y2 - y1;
  long long adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
  int sx = dx < 0 ? -1 : 1, sy = dy < 0 ? -1 : 1;
  bool xMajor = adx >= ady;
  long long major = xMajor ? adx : ady, minor = xMajor ? ady : adx;
  long long majorStart = xMajor ? x1 : y1, minorStart = xMajor ? y1 : x1;
  int majorSign = xMajor ? sx : sy, minorSign = xMajor ? sy : sx;
  long long majorLimit = xMajor ? kFrameWidth : kFrameHeight;
  // Steps i with 0 <= majorStart + majorSign * i < majorLimit.
  long long iFrom, iTo;
  if (majorSign > 0) {
    iFrom = -majorStart;
    iTo = majorLimit - 1 - majorStart;
  } else {
    iFrom = majorStart - (majorLimit - 1);
    iTo = majorStart;
  }
  iFrom = std::max(iFrom, 0LL);
  iTo = std::min(iTo, major);
  for (long long i = iFrom; i <= iTo; ++i) {
    long long m = majorStart + majorSign * i;
    // 128-bit: end points may be anywhere in the int range.
    long long n = major == 0 ? minorStart
                             : minorStart + minorSign * static_cast<long long>(
                                                (static_cast<__int128>(2 * i) * minor + major) /
                                                (2 * static_cast<__int128>(major)));
    long long px = xMajor ? m : n, py = xMajor ? n : m;
    if (px >= 0 && px < kFrameWidth && py >= 0 && py < kFrameHeight)
      PlotPixel(static_cast<int>(px), static_cast<int>(py), src);
  }
}
}  // namespace

int DrawLineSegment(int x1, int y1, int x2, int y2, int colour, int thickness) {
  RecordDraw("DrawLineSegment", 0,
             {double(x1), double(y1), double(x2), double(y2), double(colour), double(thickness)});
  int alpha = EffectiveAlpha();
  if (alpha <= 0 || !g_drawPixels) return 0;
  // The game only draws 1-pixel lines; thickness is not used.
  DrawLinePixels(x1, y1, x2, y2, PremultipliedSolid(colour, alpha));
  return 0;
}

int DrawTrianglePrimitive(int x1, int y1, int x2, int y2, int x3, int y3, int colour, int filled) {
  RecordDraw("DrawTrianglePrimitive", 0,
             {double(x1), double(y1), double(x2), double(y2), double(x3), double(y3),
              double(colour), double(filled)});
  int alpha = EffectiveAlpha();
  if (alpha <= 0 || !g_drawPixels) return 0;
  uint32_t src = PremultipliedSolid(colour, alpha);
  if (!filled) {
    DrawLinePixels(x1, y1, x2, y2, src);
    DrawLinePixels(x2, y2, x3, y3, src);
    DrawLinePixels(x3, y3, x1, y1, src);
    return 0;
  }
  // Beyond this the edge products below would not fit in 64 bits; no real
  // shape reaches it, only a coordinate that came from an invalid number.
  const long long kLimit = 1LL << 29;
  for (long long v : {x1, y1, x2, y2, x3, y3})
    if (v > kLimit || v < -kLimit) return 0;
  // Edge functions in doubled coordinates so pixel centres are integers.
  long long vx[3] = {2LL * x1, 2LL * x2, 2LL * x3}, vy[3] = {2LL * y1, 2LL * y2, 2LL * y3};
  long long area = (vx[1] - vx[0]) * (vy[2] - vy[0]) - (vy[1] - vy[0]) * (vx[2] - vx[0]);
  if (area == 0) return 0;
  if (area < 0) {
    std::swap(vx[1], vx[2]);
    std::swap(vy[1], vy[2]);
  }
  // Top-left rule: a centre exactly on an edge belongs to the triangle only for
  // a top edge (horizontal, interior below) or a left edge, so two triangles
  // sharing an edge cover each pixel once.
  long long ex[3], ey[3];
  bool topLeft[3];
  for (int k = 0; k < 3; ++k) {
    int n = (k + 1) % 3;
    ex[k] = vx[n] - vx[k];
    ey[k] = vy[n] - vy[k];
    topLeft[k] = ey[k] < 0 || (ey[k] == 0 && ex[k] > 0);
  }
  long long minX = std::min({x1, x2, x3}), maxX = std::max({x1, x2, x3});
  long long minY = std::min({y1, y2, y3}), maxY = std::max({y1, y2, y3});
  int px0 = static_cast<int>(std::max(minX, 0LL));
  int px1 = static_cast<int>(std::min(maxX, static_cast<long long>(kFrameWidth)));
  int py0 = static_cast<int>(std::max(minY, 0LL));
  int py1 = static_cast<int>(std::min(maxY, static_cast<long long>(kFrameHeight)));
  for (int py = py0; py < py1; ++py) {
    long long cy = 2LL * py + 1;
    int runStart = -1;
    for (int px = px0; px <= px1; ++px) {
      bool inside = false;
      if (px < px1) {
        long long cx = 2LL * px + 1;
        inside = true;
        for (int k = 0; k < 3 && inside; ++k) {
          long long e = ex[k] * (cy - vy[k]) - ey[k] * (cx - vx[k]);
          inside = e > 0 || (e == 0 && topLeft[k]);
        }
      }
      if (inside && runStart < 0) runStart = px;
      if (!inside && runStart >= 0) {
        FillSpan(py, runStart, px, src);
        runStart = -1;
      }
    }
  }
  return 0;
}
