// Words and digits painted into the placeholder pictures (menu labels,
// headings, the digit cells of drawn numbers) with the TrueType font the font
// sheets are rendered from, so a menu's pictures read in the game's own
// letters.
#pragma once

#include <memory>
#include <string>

#include "tools/canvas.h"

struct TextStyle {
  int pixelSize = 12;                 // em size
  Rgba ink{40, 34, 60, 255};
  Rgba rim{0, 0, 0, 0};               // one pixel round the strokes; alpha 0 for none
  bool bold = false;                  // strokes doubled one pixel to the right
};

class LabelFont {
 public:
  // Throws std::runtime_error when the font cannot be opened.
  explicit LabelFont(const std::string& path);
  ~LabelFont();
  LabelFont(const LabelFont&) = delete;
  LabelFont& operator=(const LabelFont&) = delete;

  // Width and height of the ink the UTF-8 text leaves at this size.
  int InkWidth(const std::string& utf8, int pixelSize);
  int InkHeight(const std::string& utf8, int pixelSize);
  // Paints the text with the box round its ink centred on (cx, cy).
  void DrawCentred(Canvas& canvas, double cx, double cy, const std::string& utf8, const TextStyle& style);

 private:
  struct Face;
  std::unique_ptr<Face> face_;
};
