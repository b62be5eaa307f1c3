/*
 * Paints small flat icons (food, gear, status marks, menu actions) onto a Canvas, plus an outlined
 * pointer triangle and a greying pass for a rectangle. DrawIcon turns a centre and a pixel size
 * into a Pen, whose Ellipse, Box and Poly map a 16-unit box to pixels, and PaintIcon switches on
 * the Icon to draw it with them. Each silhouette goes through Outlined, which calls one lambda
 * eight times at one-pixel offsets in the outline colour and then once in its own colours. Details
 * drawn after that get no rim. DrawPointer repeats the same eight-offset rim on plain pixel
 * triangles.
 */
#include "tools/gen_images_icons.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace {

// The colour Pick returns on outline passes, also used for the dark details (eyes, holes, letter
// strokes) and for the pointer's rim.
const Rgba kOutline{28, 24, 40, 255};
const Rgba kWhite{255, 255, 255, 255};
constexpr double kPi = 3.14159265358979;

// A shape painted at an offset: drawn first in the outline colour one pixel
// round, then in its own colours on top.
using Shape = std::function<void(double dx, double dy, bool outline)>;

// The offsets are pixels, added by the Pen after its unit-to-pixel mapping, so the rim stays one
// pixel wide at any icon size. All eight outline calls come before the fill call, so when a lambda
// draws several parts, their outlines are laid first and the fills then cover any rim that falls
// inside the joined shape. Only the outer silhouette keeps its dark edge.
void Outlined(const Shape& shape) {
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (dx || dy) shape(dx, dy, true);
  shape(0, 0, false);
}

// Lets one lambda serve both passes: on an outline pass every part is painted in kOutline whatever
// colour it names.
Rgba Pick(bool outline, Rgba c) { return outline ? kOutline : c; }

// Points of a regular star or polygon round (cx, cy).
std::vector<Point> StarPoints(double cx, double cy, double outer, double inner, int tips, double turn = 0) {
  // Gives 2 * tips points, alternating outer and inner radius, each pi / tips further round,
  // starting straight up (angle -pi/2) plus turn. For example, tips 5 gives ten points 36 degrees
  // apart with the first tip at the top. Equal radii give a regular polygon with 2 * tips corners.
  std::vector<Point> p;
  for (int i = 0; i < tips * 2; ++i) {
    const double r = i % 2 == 0 ? outer : inner;
    const double a = turn - kPi / 2 + i * kPi / tips;
    p.push_back({cx + std::cos(a) * r, cy + std::sin(a) * r});
  }
  return p;
}

// Takes the points by value and returns a shifted copy, so the caller's triangle is left as it was
// for each offset and for the final fill.
std::vector<Point> Moved(std::vector<Point> p, double dx, double dy) {
  for (Point& q : p) q.x += dx, q.y += dy;
  return p;
}

// Each painter draws in a 16-unit box centred on (x, y), u pixels a unit.
struct Pen {
  // The icon is drawn about (x, y) in units from -8 to 8; u is pixels per unit.
  Canvas& c;
  double x, y, u;
  // For example, with u = 2 and x = 100, unit -7 lands at pixel 86.
  double X(double v) const { return x + v * u; }
  double Y(double v) const { return y + v * u; }
  void Ellipse(double cx, double cy, double rx, double ry, Rgba col, double dx = 0, double dy = 0) const {
    FillEllipse(c, X(cx) + dx, Y(cy) + dy, rx * u, ry * u, col);
  }
  void Box(double x0, double y0, double w, double h, Rgba col, double dx = 0, double dy = 0) const {
    // Both edges are rounded separately and the size is their difference, at least one pixel. With
    // u = 1 and x = 10, Box(-0.5, ..., 1, ...) gives l = lround(9.5) = 10 and r = lround(10.5) =
    // 11, so it is one pixel wide. At small sizes, thin bands such as the 0.8-unit finger creases
    // still show.
    const int l = static_cast<int>(std::lround(X(x0) + dx)), t = static_cast<int>(std::lround(Y(y0) + dy));
    const int r = static_cast<int>(std::lround(X(x0 + w) + dx)), b = static_cast<int>(std::lround(Y(y0 + h) + dy));
    BlendBox(c, l, t, std::max(1, r - l), std::max(1, b - t), col);
  }
  void Poly(std::vector<Point> units, Rgba col, double dx = 0, double dy = 0) const {
    // The vector is a copy, so it is rewritten in place from units to pixels before filling.
    for (Point& p : units) p = {X(p.x) + dx, Y(p.y) + dy};
    FillPolygon(c, units, col);
  }
};

// Each case draws its silhouette through Outlined and then lays unoutlined details over it. Those
// details must come after the Outlined call, or the fill pass would paint over them.
void PaintIcon(const Pen& p, Icon icon) {
  switch (icon) {
    case Icon::Sushi:
      Outlined([&](double dx, double dy, bool o) {
        p.Ellipse(0, 2.5, 7, 4, Pick(o, Rgba{250, 250, 244, 255}), dx, dy);
        p.Ellipse(0, -0.5, 7.2, 3.2, Pick(o, Rgba{236, 96, 70, 255}), dx, dy);
      });
      // The pale band across the fish slice, drawn after the outline so it has no rim of its own.
      p.Box(-4.5, -1.5, 9, 1, Rgba{255, 190, 170, 255});
      break;
    case Icon::Tea:
      Outlined([&](double dx, double dy, bool o) {
        p.Box(-5, -5, 10, 12, Pick(o, Rgba{150, 200, 235, 255}), dx, dy);
        p.Ellipse(5.5, 1, 2.5, 3, Pick(o, Rgba{150, 200, 235, 255}), dx, dy);
      });
      // The tea inside the cup, inset from the cup's walls so the cup colour frames it.
      p.Box(-4, -2, 8, 8, Rgba{190, 120, 50, 255});
      break;
    case Icon::Potato:
      Outlined([&](double dx, double dy, bool o) {
        p.Poly({{-7, 3}, {-4, -4}, {3, -6}, {7, -3}, {5, 4}, {-2, 6}}, Pick(o, Rgba{170, 70, 120, 255}), dx, dy);
      });
      p.Ellipse(5, -3.5, 2, 2, Rgba{255, 214, 90, 255});
      break;
    case Icon::Burger:
      Outlined([&](double dx, double dy, bool o) {
        p.Ellipse(0, -2, 7, 4.5, Pick(o, Rgba{230, 160, 70, 255}), dx, dy);
        p.Box(-7, 0, 14, 5, Pick(o, Rgba{230, 160, 70, 255}), dx, dy);
      });
      p.Box(-7, 0, 14, 2, Rgba{110, 60, 30, 255});
      p.Box(-7, 2, 14, 1, Rgba{110, 200, 80, 255});
      break;
    case Icon::Garlic:
      Outlined([&](double dx, double dy, bool o) {
        p.Ellipse(0, 2, 6.5, 5, Pick(o, Rgba{248, 244, 232, 255}), dx, dy);
        p.Poly({{-2, -2}, {0, -8}, {2, -2}}, Pick(o, Rgba{248, 244, 232, 255}), dx, dy);
      });
      p.Box(-0.5, -1, 1, 7, Rgba{200, 190, 170, 255});
      p.Box(-3.5, 0, 1, 5, Rgba{200, 190, 170, 255});
      p.Box(2.5, 0, 1, 5, Rgba{200, 190, 170, 255});
      break;
    case Icon::Sword:
      Outlined([&](double dx, double dy, bool o) {
        p.Poly({{-6, 5}, {4, -5}, {6.5, -6.5}, {5, -4}, {-5, 6}}, Pick(o, Rgba{220, 228, 240, 255}), dx, dy);
        p.Poly({{-7, 2}, {-2, 7}, {-3, 8}, {-8, 3}}, Pick(o, Rgba{230, 190, 60, 255}), dx, dy);
        p.Box(-8, 6, 2.5, 2.5, Pick(o, Rgba{120, 70, 30, 255}), dx, dy);
      });
      break;
    case Icon::Shirt:
      Outlined([&](double dx, double dy, bool o) {
        p.Poly({{-3, -6}, {3, -6}, {7.5, -3}, {5.5, 0}, {4, -1}, {4, 7}, {-4, 7}, {-4, -1}, {-5.5, 0}, {-7.5, -3}},
               Pick(o, Rgba{80, 150, 230, 255}), dx, dy);
      });
      p.Ellipse(0, -6, 2, 1.2, Rgba{40, 90, 170, 255});
      break;
    case Icon::Ring:
      Outlined([&](double dx, double dy, bool o) {
        p.Ellipse(0, 2, 6, 6, Pick(o, Rgba{240, 200, 60, 255}), dx, dy);
      });
      // The hole is drawn directly rather than through Outlined. Its dark ring, one unit wider
      // than the white centre, marks the inner edge of the band.
      FillEllipse(p.c, p.X(0), p.Y(2), 3.6 * p.u, 3.6 * p.u, kOutline);
      FillEllipse(p.c, p.X(0), p.Y(2), 2.6 * p.u, 2.6 * p.u, Rgba{255, 255, 255, 255});
      // The stone is outlined after the band, so its rim sits over the band's fill. Three tips
      // with equal radii make a hexagon whose corners start at -60 degrees (turn pi/6 minus pi/2),
      // so it has a flat top and bottom.
      Outlined([&](double dx, double dy, bool o) {
        p.Poly(StarPoints(0, -5.5, 3.2, 3.2, 3, kPi / 6), Pick(o, Rgba{90, 220, 250, 255}), dx, dy);
      });
      break;
    case Icon::Bracelet:
      Outlined([&](double dx, double dy, bool o) {
        p.Poly({{-6, -6}, {6, -6}, {0, 1}}, Pick(o, Rgba{200, 200, 210, 255}), dx, dy);
        p.Ellipse(0, 3, 4, 4, Pick(o, Rgba{230, 70, 90, 255}), dx, dy);
      });
      p.Ellipse(-1.2, 1.8, 1.2, 1.2, kWhite);
      break;
    case Icon::Badge:
      Outlined([&](double dx, double dy, bool o) {
        // Five tips with an inner radius of 3.2 against an outer of 7.5 give a broad-armed star.
        p.Poly(StarPoints(0, 0.5, 7.5, 3.2, 5), Pick(o, Rgba{250, 210, 60, 255}), dx, dy);
      });
      break;
    case Icon::Boots:
      Outlined([&](double dx, double dy, bool o) {
        p.Poly({{-5, -7}, {1, -7}, {1, 2}, {7, 3}, {7, 7}, {-5, 7}}, Pick(o, Rgba{160, 100, 50, 255}), dx, dy);
      });
      p.Box(-5, 5, 12, 2, Rgba{90, 56, 26, 255});
      break;
    case Icon::Key:
      Outlined([&](double dx, double dy, bool o) {
        p.Ellipse(-3.5, -3.5, 4, 4, Pick(o, Rgba{245, 200, 50, 255}), dx, dy);
        p.Poly({{-2, -1}, {0, -3}, {7.5, 4.5}, {5.5, 6.5}}, Pick(o, Rgba{245, 200, 50, 255}), dx, dy);
        p.Box(3, 4, 2, 4, Pick(o, Rgba{245, 200, 50, 255}), dx, dy);
      });
      p.Ellipse(-3.5, -3.5, 1.6, 1.6, kOutline);
      break;
    case Icon::Bag:
      Outlined([&](double dx, double dy, bool o) {
        p.Ellipse(0, 2.5, 7, 5.5, Pick(o, Rgba{200, 150, 90, 255}), dx, dy);
        p.Poly({{-3, -3}, {-4, -7}, {4, -7}, {3, -3}}, Pick(o, Rgba{200, 150, 90, 255}), dx, dy);
      });
      p.Box(-4, -3.5, 8, 1.2, Rgba{120, 70, 30, 255});
      break;
    case Icon::Coin:
      Outlined([&](double dx, double dy, bool o) {
        p.Ellipse(0, 0, 7, 7, Pick(o, Rgba{250, 204, 50, 255}), dx, dy);
      });
      p.Ellipse(0, 0, 4.8, 4.8, Rgba{230, 170, 30, 255});
      p.Box(-1, -3.5, 2, 7, Rgba{255, 240, 160, 255});
      break;
    case Icon::Door:
      Outlined([&](double dx, double dy, bool o) {
        p.Box(-5, -7, 10, 15, Pick(o, Rgba{150, 90, 40, 255}), dx, dy);
      });
      p.Box(-3.5, -5.5, 7, 5, Rgba{120, 70, 30, 255});
      p.Box(-3.5, 1, 7, 5, Rgba{120, 70, 30, 255});
      p.Ellipse(3, 0.5, 1, 1, Rgba{250, 210, 60, 255});
      break;
    case Icon::Heart:
      Outlined([&](double dx, double dy, bool o) {
        p.Ellipse(-3.2, -2, 3.8, 3.8, Pick(o, Rgba{235, 70, 90, 255}), dx, dy);
        p.Ellipse(3.2, -2, 3.8, 3.8, Pick(o, Rgba{235, 70, 90, 255}), dx, dy);
        p.Poly({{-6.8, -1}, {6.8, -1}, {0, 7}}, Pick(o, Rgba{235, 70, 90, 255}), dx, dy);
      });
      p.Ellipse(-3.5, -3, 1.3, 1, Rgba{255, 200, 210, 255});
      break;
    case Icon::Speech:
      Outlined([&](double dx, double dy, bool o) {
        p.Ellipse(0, -1.5, 7.5, 5.5, Pick(o, Rgba{250, 250, 250, 255}), dx, dy);
        p.Poly({{-4, 2}, {-1, 3}, {-6, 7.5}}, Pick(o, Rgba{250, 250, 250, 255}), dx, dy);
      });
      // Three dots at x = -3, 0 and 3 across the bubble's centre line.
      for (int i = -1; i <= 1; ++i) p.Ellipse(i * 3, -1.5, 1, 1, kOutline);
      break;
    case Icon::Swap:
      Outlined([&](double dx, double dy, bool o) {
        p.Poly({{-7, -3}, {-2, -7.5}, {-2, -5}, {6, -5}, {6, -1}, {-2, -1}, {-2, 1.5}},
               Pick(o, Rgba{90, 200, 110, 255}), dx, dy);
        p.Poly({{7, 3}, {2, 7.5}, {2, 5}, {-6, 5}, {-6, 1}, {2, 1}, {2, -1.5}}, Pick(o, Rgba{250, 150, 60, 255}),
               dx, dy);
      });
      break;
    case Icon::Star:
      Outlined([&](double dx, double dy, bool o) {
        p.Poly(StarPoints(0, 0.5, 7.8, 3.4, 5), Pick(o, Rgba{255, 220, 70, 255}), dx, dy);
      });
      p.Poly(StarPoints(0, 0.5, 3.4, 1.6, 5), Rgba{255, 250, 200, 255});
      break;
    case Icon::Run:
      Outlined([&](double dx, double dy, bool o) {
        p.Poly({{-7, -2}, {1, -2}, {1, -6}, {7.5, 0}, {1, 6}, {1, 2}, {-7, 2}}, Pick(o, Rgba{120, 210, 240, 255}),
               dx, dy);
      });
      p.Box(-7, -4.5, 3, 1, kOutline);
      p.Box(-8, 4, 4, 1, kOutline);
      break;
    case Icon::Shield:
      Outlined([&](double dx, double dy, bool o) {
        p.Poly({{-6, -6}, {6, -6}, {6, 0}, {0, 7.5}, {-6, 0}}, Pick(o, Rgba{110, 140, 220, 255}), dx, dy);
      });
      p.Poly({{-3.5, -4}, {3.5, -4}, {3.5, -0.5}, {0, 4}, {-3.5, -0.5}}, Rgba{200, 214, 250, 255});
      break;
    case Icon::Question:
      Outlined([&](double dx, double dy, bool o) {
        p.Ellipse(0, 0, 7.5, 7.5, Pick(o, Rgba{200, 200, 210, 255}), dx, dy);
      });
      // The question mark's hook is one 14-point polygon in the outline colour, tracing the curve
      // and its inner edge. The dot follows as a separate box.
      p.Poly({{-3, -2.5}, {-3, -4}, {-1, -5.5}, {2, -5.5}, {3.5, -4}, {3.5, -1.5}, {1, 0.5}, {1, 2}, {-1, 2},
              {-1, 0}, {1.5, -2}, {1.5, -3.5}, {-1, -3.5}, {-1, -2.5}},
             kOutline);
      p.Box(-1, 3.5, 2, 2, kOutline);
      break;
    case Icon::Hand:
      Outlined([&](double dx, double dy, bool o) {
        p.Box(-6, -2, 9, 8, Pick(o, Rgba{250, 214, 176, 255}), dx, dy);
        p.Box(-6, -7, 3, 6, Pick(o, Rgba{250, 214, 176, 255}), dx, dy);
        p.Ellipse(3.5, 2, 3, 2.2, Pick(o, Rgba{250, 214, 176, 255}), dx, dy);
      });
      break;
    case Icon::Stick:  // a burdock root
      Outlined([&](double dx, double dy, bool o) {
        p.Poly({{-7, 6}, {5, -6}, {7, -5}, {-5, 7.5}}, Pick(o, Rgba{150, 100, 60, 255}), dx, dy);
        p.Poly({{4, -5}, {5, -8}, {7.5, -7}, {6, -4.5}}, Pick(o, Rgba{110, 190, 80, 255}), dx, dy);
      });
      break;
    case Icon::Knife:
      Outlined([&](double dx, double dy, bool o) {
        p.Poly({{-2, 1}, {6, -7}, {7.5, -7.5}, {7, -6}, {0, 3}}, Pick(o, Rgba{230, 236, 246, 255}), dx, dy);
        p.Poly({{-2, 1}, {0, 3}, {-5, 8}, {-7, 6}}, Pick(o, Rgba{60, 60, 70, 255}), dx, dy);
      });
      break;
    case Icon::Cap:  // the thunder cap
      Outlined([&](double dx, double dy, bool o) {
        p.Ellipse(0, 1, 7, 5.5, Pick(o, Rgba{250, 210, 50, 255}), dx, dy);
        p.Box(-8, 1, 16, 3, Pick(o, Rgba{250, 210, 50, 255}), dx, dy);
      });
      p.Poly({{0.5, -4}, {-2.5, 0.5}, {0, 0.5}, {-1, 4}, {2.5, -1}, {0, -1}}, Rgba{90, 90, 200, 255});
      break;
    case Icon::Eye:
      Outlined([&](double dx, double dy, bool o) {
        p.Poly({{-8, 0}, {-4, -4.5}, {4, -4.5}, {8, 0}, {4, 4.5}, {-4, 4.5}}, Pick(o, kWhite), dx, dy);
      });
      p.Ellipse(0, 0, 3.2, 3.2, Rgba{120, 80, 200, 255});
      p.Ellipse(0, 0, 1.5, 1.5, kOutline);
      break;
    case Icon::Fist:
      Outlined([&](double dx, double dy, bool o) {
        p.Ellipse(1, -1, 6.5, 5.5, Pick(o, Rgba{250, 200, 160, 255}), dx, dy);
        p.Box(-5, 2, 7, 6, Pick(o, Rgba{250, 200, 160, 255}), dx, dy);
      });
      // Three finger creases at x = -2, 1 and 4.
      for (int i = 0; i < 3; ++i) p.Box(-2 + i * 3, -5, 0.8, 4, Rgba{190, 130, 100, 255});
      break;
    case Icon::Impact:
      Outlined([&](double dx, double dy, bool o) {
        p.Poly(StarPoints(0, 0, 8, 4, 8), Pick(o, Rgba{250, 140, 50, 255}), dx, dy);
      });
      p.Poly(StarPoints(0, 0, 4, 2, 8), Rgba{255, 230, 120, 255});
      break;
    case Icon::Pin:  // a rolling pin
      Outlined([&](double dx, double dy, bool o) {
        p.Poly({{-5, 3}, {3, -5}, {6, -2}, {-2, 6}}, Pick(o, Rgba{230, 196, 140, 255}), dx, dy);
        p.Poly({{3, -4}, {6, -7.5}, {7.5, -6}, {4, -3}}, Pick(o, Rgba{170, 120, 70, 255}), dx, dy);
        p.Poly({{-4, 3}, {-7.5, 6}, {-6, 7.5}, {-3, 4}}, Pick(o, Rgba{170, 120, 70, 255}), dx, dy);
      });
      break;
    case Icon::Bomb:
      Outlined([&](double dx, double dy, bool o) {
        p.Ellipse(-1, 2, 6, 6, Pick(o, Rgba{60, 60, 80, 255}), dx, dy);
        p.Box(2, -6, 2, 4, Pick(o, Rgba{200, 170, 110, 255}), dx, dy);
      });
      p.Ellipse(3.5, -7, 2, 2, Rgba{255, 150, 40, 255});
      p.Ellipse(-3, 0, 1.5, 1.2, Rgba{160, 160, 190, 255});
      break;
    case Icon::Cannon:  // a bamboo cannon
      Outlined([&](double dx, double dy, bool o) {
        p.Poly({{-7, 4}, {4, -7}, {7.5, -3.5}, {-3.5, 7.5}}, Pick(o, Rgba{120, 190, 90, 255}), dx, dy);
      });
      p.Poly({{-3, 0}, {0, -3}, {1, -2}, {-2, 1}}, Rgba{70, 130, 50, 255});
      p.Ellipse(5.8, -5.2, 1.8, 1.8, kOutline);
      break;
    case Icon::Gem:
    case Icon::RedGem:
    case Icon::GreenGem:
    case Icon::VioletGem:
    case Icon::YellowGem:
    case Icon::WhiteGem: {
      static const Rgba kGems[] = {{240, 70, 80, 255}, {80, 220, 120, 255}, {180, 100, 240, 255},
                                   {250, 210, 60, 255}, {240, 244, 255, 255}};
      // The other gems index kGems by their distance from RedGem, so Red, Green, Violet, Yellow
      // and White must stay consecutive and in this order in Icon for each to get its colour. Gem
      // itself takes light blue.
      const Rgba light = icon == Icon::Gem ? Rgba{90, 200, 250, 255}
                                           : kGems[static_cast<int>(icon) - static_cast<int>(Icon::RedGem)];
      Outlined([&](double dx, double dy, bool o) {
        p.Poly({{-7, -2}, {-4, -6}, {4, -6}, {7, -2}, {0, 7}}, Pick(o, light), dx, dy);
      });
      // The lower triangle is darkened to 0.75 as the gem's lower facet; the small white triangle
      // above is the glint.
      p.Poly({{-7, -2}, {7, -2}, {0, 7}}, Shade(light, 0.75));
      p.Poly({{-3, -5}, {-1, -5}, {-3, -3}}, kWhite);
      break;
    }
    case Icon::Skull:
      Outlined([&](double dx, double dy, bool o) {
        p.Ellipse(0, -1.5, 6.5, 5.5, Pick(o, Rgba{240, 240, 236, 255}), dx, dy);
        p.Box(-3.5, 2, 7, 4.5, Pick(o, Rgba{240, 240, 236, 255}), dx, dy);
      });
      p.Ellipse(-2.5, -1.5, 1.6, 1.8, kOutline);
      p.Ellipse(2.5, -1.5, 1.6, 1.8, kOutline);
      p.Box(-1.5, 4, 1, 2.5, kOutline);
      p.Box(0.5, 4, 1, 2.5, kOutline);
      break;
    case Icon::Sleep:
      // Two Z letters, the second at 0.6 scale up and to the right. Each is a ten-point polygon
      // built from its own centre and scale, and each gets its own Outlined pass.
      for (int i = 0; i < 2; ++i) {
        const double s = i == 0 ? 1.0 : 0.6, ox = i == 0 ? -2 : 4.5, oy = i == 0 ? 2 : -4;
        Outlined([&](double dx, double dy, bool o) {
          p.Poly({{ox - 4 * s, oy - 4 * s}, {ox + 4 * s, oy - 4 * s}, {ox + 4 * s, oy - 2.3 * s},
                  {ox - 1.2 * s, oy + 2.4 * s}, {ox + 4 * s, oy + 2.4 * s}, {ox + 4 * s, oy + 4 * s},
                  {ox - 4 * s, oy + 4 * s}, {ox - 4 * s, oy + 2.3 * s}, {ox + 1.2 * s, oy - 2.4 * s},
                  {ox - 4 * s, oy - 2.4 * s}},
                 Pick(o, Rgba{150, 200, 255, 255}), dx, dy);
        });
      }
      break;
    case Icon::Poison:
      Outlined([&](double dx, double dy, bool o) {
        p.Ellipse(0, 2.5, 5.5, 5, Pick(o, Rgba{170, 80, 210, 255}), dx, dy);
        p.Poly({{-4.5, 0}, {0, -8}, {4.5, 0}}, Pick(o, Rgba{170, 80, 210, 255}), dx, dy);
      });
      p.Ellipse(-1.8, 2, 1.2, 1.6, Rgba{230, 190, 255, 255});
      break;
    case Icon::Faint:
      // Three four-point stars at 0, 120 and 240 degrees round a flattened ring 4.5 units wide and
      // 2.5 high. For example, the first sits at (4.5, 0) and the second at about (-2.25, 2.17).
      // Each is outlined in its own pass, so a later star's rim draws over an earlier one.
      for (int i = 0; i < 3; ++i) {
        const double a = i * 2 * kPi / 3;
        Outlined([&](double dx, double dy, bool o) {
          p.Poly(StarPoints(std::cos(a) * 4.5, std::sin(a) * 2.5, 3.6, 1.5, 4), Pick(o, Rgba{255, 230, 70, 255}), dx,
                 dy);
        });
      }
      break;
    case Icon::Weak:
      Outlined([&](double dx, double dy, bool o) {
        p.Poly({{-2.5, -7}, {2.5, -7}, {2.5, 0}, {6, 0}, {0, 7.5}, {-6, 0}, {-2.5, 0}},
               Pick(o, Rgba{90, 140, 250, 255}), dx, dy);
      });
      break;
  }
}

}  // namespace

// size is the pixel width of the 16-unit box, so u = size / 16. For example, size 32 gives 2
// pixels a unit, and a shape reaching unit 8 ends 16 pixels from the centre, plus the one-pixel
// rim.
void DrawIcon(Canvas& canvas, Icon icon, double cx, double cy, double size) {
  PaintIcon(Pen{canvas, cx, cy, size / 16.0}, icon);
}

void DrawPointer(Canvas& canvas, double cx, double cy, double size, int direction, Rgba fill) {
  const double h = size / 2, w = size * 0.45;
  std::vector<Point> tri;
  switch (direction & 3) {
    case 0: tri = {{cx - h, cy - w}, {cx + h, cy}, {cx - h, cy + w}}; break;
    case 1: tri = {{cx - w, cy - h}, {cx + w, cy - h}, {cx, cy + h}}; break;
    case 2: tri = {{cx + h, cy - w}, {cx - h, cy}, {cx + h, cy + w}}; break;
    default: tri = {{cx - w, cy + h}, {cx + w, cy + h}, {cx, cy - h}}; break;
  }
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (dx || dy) FillPolygon(canvas, Moved(tri, dx, dy), kOutline);
  FillPolygon(canvas, tri, fill);
}

// Clipped to the canvas, so a box partly off the picture is safe to pass. Alpha is left as it was.
// keep = 1 keeps the colour and keep = 0 gives pure grey.
void Desaturate(Canvas& canvas, int x, int y, int w, int h, double keep) {
  for (int yy = std::max(y, 0); yy < std::min(y + h, canvas.height); ++yy)
    for (int xx = std::max(x, 0); xx < std::min(x + w, canvas.width); ++xx) {
      uint8_t* p = canvas.At(xx, yy);
      // Grey is a weighted sum of red, green and blue, with green weighted most.
      const double grey = p[0] * 0.3 + p[1] * 0.59 + p[2] * 0.11;
      for (int k = 0; k < 3; ++k) {
        const double v = grey + (p[k] - grey) * keep;
        // Lighter as well, so a greyed picture recedes.
        p[k] = static_cast<uint8_t>(std::clamp(v * 0.7 + 70, 0.0, 255.0));
      }
    }
}
