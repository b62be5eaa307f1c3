// The menus of the sample world as a player sees them, on frames played
// through playrun: the maxima of a level-30 party stand inside their member
// panels, the equipment screen's name stands on its bar and its face beside
// it, both under the top row and clear of the member column's faces, and
// every row cursor and list icon keeps clear of the text beside it (the pause
// menu's lists, the carpet's menu, the shop's list, the battle's move list,
// the title's menu).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/assets.h"
#include "core/game_state.h"
#include "platform/headless.h"
#include "support/picture_file.h"
#include "support/sample_run_fixture.h"
#include "tools/playrun.h"
#include "ui/bitmap_font.h"

namespace {

// What a drawn cell was, for the checks.
enum class Drawn { Glyph, Cursor, ListIcon, Digit, Face };

struct Draw {
  Drawn kind;
  int x, y;   // the point the game centred the cell on
  int cell;   // of the 小物 sheet (digits)
};

struct Frame {
  std::vector<uint32_t> pixels;  // 0xAARRGGBB, kFrameWidth x kFrameHeight
  std::vector<Draw> draws;

  struct Rgb {
    int r, g, b;
    int Lum() const { return (r + g + b) / 3; }
    // Paper, ink, a white rim and their blends are grey or nearly: the
    // grass, the cards' borders, the faces and the cursor are colours.
    bool Neutral() const { return std::max({r, g, b}) - std::min({r, g, b}) <= 45; }
  };
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < kFrameWidth && y < kFrameHeight; }
  Rgb At(int x, int y) const {
    const uint32_t p = pixels[static_cast<size_t>(y) * kFrameWidth + x];
    return {static_cast<int>(p >> 16 & 255), static_cast<int>(p >> 8 & 255), static_cast<int>(p & 255)};
  }
};

// Picks out the cells the checks look at from the frame's draws; called while
// that frame's handles are loaded.
std::vector<Draw> ClassifyDraws(const std::vector<RecordedCall>& calls) {
  const std::set<int> glyphs(std::begin(g_bitmapFont.miniGlyphHandles), std::end(g_bitmapFont.miniGlyphHandles));
  std::map<int, std::pair<Drawn, int>> cells;  // handle: kind and 小物 cell
  for (int cell : {3, 35, 36, 37, 38, 39, 40, 44, 45, 106, 107, 108, 109, 110, 111})
    cells[SheetCell(Sheet::ObjectSmall, cell)] = {Drawn::ListIcon, cell};
  for (int cell = 48; cell < 58; ++cell) cells[SheetCell(Sheet::ObjectSmall, cell)] = {Drawn::Digit, cell};
  cells[SheetCell(Sheet::ObjectSmall, 32)] = {Drawn::Cursor, 32};
  cells[SheetCell(Sheet::ObjectSmall, 30)] = {Drawn::Cursor, 30};  // the title's
  for (int cell : {4, 6, 8, 10}) cells[SheetCell(Sheet::ObjectSmall, cell)] = {Drawn::Face, cell};
  std::vector<Draw> draws;
  for (const RecordedCall& c : calls) {
    if (c.op != "DrawImageRotatedScaled") continue;
    const int x = static_cast<int>(c.a), y = static_cast<int>(c.b);
    if (auto it = cells.find(c.handle); it != cells.end()) draws.push_back({it->second.first, x, y, it->second.second});
    else if (glyphs.count(c.handle)) draws.push_back({Drawn::Glyph, x, y, -1});
  }
  return draws;
}

struct Box {
  int left, top, right, bottom;  // right and bottom exclusive
};

// Every dark grey pixel in the boxes (the ink of a text) has only grey pixels
// within two of it: it stands on its panel, away from the panel's coloured
// border and from what lies beside the panel. Returns the ink count.
int InkOnPanel(const Frame& f, const std::vector<Box>& boxes, int darkBelow, std::string& where) {
  int ink = 0;
  for (const Box& b : boxes)
    for (int y = b.top; y < b.bottom; ++y)
      for (int x = b.left; x < b.right; ++x) {
        if (!f.Inside(x, y) || !f.At(x, y).Neutral() || f.At(x, y).Lum() >= darkBelow) continue;
        ++ink;
        for (int dy = -2; dy <= 2; ++dy)
          for (int dx = -2; dx <= 2; ++dx)
            if (f.Inside(x + dx, y + dy) && !f.At(x + dx, y + dy).Neutral() && where.empty())
              where = "ink at " + std::to_string(x) + "," + std::to_string(y) + " beside a coloured pixel at " +
                      std::to_string(x + dx) + "," + std::to_string(y + dy);
      }
  return ink;
}

// The same for drawn digits, whose ink and outline come from their cells of
// the 小物 sheet (16 cells of 32 pixels a row), so that what lies under the
// menu does not count: every pixel within two of a digit's ink that no digit
// covers is grey. Returns the ink count.
int DigitsOnPanel(const Frame& f, const std::vector<Draw>& digits, const Picture& sheet, std::string& where) {
  std::vector<bool> covered(kFrameWidth * kFrameHeight, false);
  const auto each = [&](const Draw& d, auto visit) {
    const int left = d.cell % 16 * 32, top = d.cell / 16 * 32;
    for (int j = 0; j < 32; ++j)
      for (int i = 0; i < 32; ++i)
        if (f.Inside(d.x - 16 + i, d.y - 16 + j)) visit(d.x - 16 + i, d.y - 16 + j, sheet.At(left + i, top + j));
  };
  for (const Draw& d : digits)
    each(d, [&](int x, int y, const uint8_t* p) {
      if (p[3] > 0) covered[static_cast<size_t>(y) * kFrameWidth + x] = true;
    });
  int ink = 0;
  for (const Draw& d : digits)
    each(d, [&](int x, int y, const uint8_t* p) {
      if (p[3] < 200 || p[0] + p[1] + p[2] >= 330) return;
      ++ink;
      for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
          const int qx = x + dx, qy = y + dy;
          if (!f.Inside(qx, qy) || covered[static_cast<size_t>(qy) * kFrameWidth + qx]) continue;
          if (!f.At(qx, qy).Neutral() && where.empty())
            where = "the digit at " + std::to_string(d.x) + "," + std::to_string(d.y) + " has ink at " +
                    std::to_string(x) + "," + std::to_string(y) + " beside a coloured pixel at " +
                    std::to_string(qx) + "," + std::to_string(qy);
        }
    });
  return ink;
}

// Each cursor and list icon: the two columns left of the square of the first
// character drawn right of it on its row are light grey (paper or the row's
// highlight), so neither touches the text. Returns how many were checked.
int MarkersClearOfText(const Frame& f, std::string& where) {
  int checked = 0;
  for (const Draw& m : f.draws) {
    if (m.kind != Drawn::Cursor && m.kind != Drawn::ListIcon) continue;
    const Draw* first = nullptr;
    for (const Draw& g : f.draws)
      if (g.kind == Drawn::Glyph && std::abs(g.y - m.y) <= 4 && g.x > m.x && (first == nullptr || g.x < first->x))
        first = &g;
    if (first == nullptr) continue;
    ++checked;
    const int squareLeft = first->x - 8;  // a mini glyph is a 16-pixel square centred on its point
    for (int y = first->y - 7; y <= first->y + 7; ++y)
      for (int x = squareLeft - 2; x < squareLeft; ++x) {
        const Frame::Rgb p = f.At(x, y);
        if ((!p.Neutral() || p.Lum() < 130) && where.empty())
          where = "the text from " + std::to_string(squareLeft) + " right of the " +
                  (m.kind == Drawn::Cursor ? "cursor" : "icon") + " at " + std::to_string(m.x) + "," +
                  std::to_string(m.y) + " has a drawn pixel beside it at " + std::to_string(x) + "," +
                  std::to_string(y);
      }
  }
  return checked;
}

void GiveConsumables() {
  for (int& n : g_itemCounts) n = 0;
  g_itemCounts[0] = 3;
  g_itemCounts[1] = 2;
}

void GiveMoney() { g_money = 5000; }

struct FitCase {
  const char* name;
  const char* start;
  const char* party;
  std::vector<std::pair<int, const char*>> presses;  // one frame each
  int frame;              // the frame looked at
  void (*setUp)();        // after frame 1, or null
  bool maxima;            // the member column's maxima stand in their panels
  bool nameBar;           // the equipment screen's name stands on its bar, its face beside it
  int markers;            // at least this many cursors and icons keep clear of their text
};

const FitCase kCases[] = {
    {"items tab at level 30", "map:1:8:1:4:100", "0:30,1:30,2:30,3:30",
     {{40, "pause"}, {45, "right"}, {50, "action"}}, 60, GiveConsumables, true, false, 3},
    {"equipment tab", "map:1:8:1:4:100", "0:30,1:30,2:30,3:30",
     {{40, "pause"}, {45, "right"}, {47, "right"}, {50, "action"}}, 60, nullptr, false, true, 3},
    {"key items and the carpet's places", "map:1:8:1:4:100", "0:30,1:30",
     {{40, "pause"}, {45, "left"}, {50, "left"}, {55, "left"}, {60, "action"}, {65, "action"}}, 89, nullptr,
     false, false, 3},
    {"shop's list", "map:34:7:7:28:100", "", {{5, "action"}, {220, "action"}, {290, "action"}}, 339, GiveMoney,
     false, false, 4},
    {"battle's move list", "battle:3", "0:30", {{200, "right"}, {220, "action"}}, 259, nullptr, false, false, 1},
    // Looked at while the blink holds the cursor a pixel to the right.
    {"title's menu", "title", "", {{20, "action"}}, 60, nullptr, false, false, 1},
};

class PlayrunScreensFit : public SampleRunTest {
 protected:
  Frame Capture(const FitCase& c) {
    const std::string input = (scratch_ / "input.txt").string();
    {
      std::ofstream out(input);
      for (const auto& [frame, button] : c.presses) out << frame << " " << button << "\n" << frame + 1 << " -\n";
    }
    Frame f;
    PlayrunOptions o;
    o.dataDir = sample_.string();
    o.start = c.start;
    o.party = c.party;
    o.inputFile = input;
    o.frames = c.frame + 1;
    o.shotsDir = (scratch_ / "shots").string();  // the frames' pixels are drawn
    o.afterFrame = [&](int frame) {
      if (frame == 1 && c.setUp != nullptr) c.setUp();
      if (frame == c.frame - 1) {
        HeadlessClearLogs();
        HeadlessRecordDraws(true);
      }
      if (frame == c.frame) {
        f.pixels.assign(HeadlessPresentedFrame().begin(), HeadlessPresentedFrame().end());
        f.draws = ClassifyDraws(HeadlessDrawLog());
        HeadlessRecordDraws(false);
      }
    };
    std::string message;
    EXPECT_EQ(RunPlayrun(o, &message), PlayrunFramesRan) << message;
    return f;
  }
};

TEST_F(PlayrunScreensFit, NumbersNamesCursorsAndIconsStandWhereTheirPicturesLeaveRoom) {
  Picture small;
  ASSERT_TRUE(LoadPicture(sample_ / "gazo" / u8"小物.png", small));
  for (const FitCase& c : kCases) {
    SCOPED_TRACE(c.name);
    const Frame f = Capture(c);
    ASSERT_EQ(f.pixels.size(), static_cast<size_t>(kFrameWidth * kFrameHeight));
    bool fits = true;
    if (c.maxima) {
      // The maxima are the numbers the member column draws from 44 pixels
      // right of its cards (x 92).
      std::vector<Draw> maxima;
      for (const Draw& d : f.draws)
        if (d.kind == Drawn::Digit && d.x >= 90 && d.x < 150) maxima.push_back(d);
      EXPECT_GE(maxima.size(), 4u * 2 * 2) << "four members' HP and MP maxima";
      std::string where;
      EXPECT_GT(DigitsOnPanel(f, maxima, small, where), 0);
      EXPECT_EQ(where, "") << "a maximum leaves its member panel";
      fits = fits && where.empty();
    }
    if (c.nameBar) {
      // The name is the text drawn above the panel's first stat row (y 99)
      // and left of the list (x 250).
      std::vector<Box> boxes;
      for (const Draw& d : f.draws)
        if (d.kind == Drawn::Glyph && d.y < 90 && d.x < 250) boxes.push_back({d.x - 8, d.y - 8, d.x + 8, d.y + 8});
      EXPECT_GE(boxes.size(), 3u);
      std::string where;
      EXPECT_GT(InkOnPanel(f, boxes, 60, where), 0);
      EXPECT_EQ(where, "") << "the name leaves its bar";
      fits = fits && where.empty();
      // The faces (the member column's and the panel's, 32-pixel squares)
      // stand under the top row's tiles (they end at y 44), none on another,
      // and the name's squares on none of them.
      std::vector<Box> faces;
      for (const Draw& d : f.draws)
        if (d.kind == Drawn::Face) faces.push_back({d.x - 16, d.y - 16, d.x + 16, d.y + 16});
      EXPECT_EQ(faces.size(), 4u + 1) << "the four members' and the panel's";
      const auto overlap = [](const Box& p, const Box& q) {
        return p.left < q.right && q.left < p.right && p.top < q.bottom && q.top < p.bottom;
      };
      const auto at = [](const Box& b) { return std::to_string(b.left + 16) + "," + std::to_string(b.top + 16); };
      std::string clash;
      for (size_t i = 0; i < faces.size() && clash.empty(); ++i) {
        if (faces[i].top < 44) clash = "the face at " + at(faces[i]) + " reaches the top row";
        for (size_t j = i + 1; j < faces.size(); ++j)
          if (overlap(faces[i], faces[j]) && clash.empty()) clash = "faces at " + at(faces[i]) + " and " + at(faces[j]);
        for (const Box& g : boxes)
          if (overlap(faces[i], g) && clash.empty()) clash = "the name on the face at " + at(faces[i]);
      }
      EXPECT_EQ(clash, "");
      fits = fits && clash.empty();
    }
    std::string where;
    EXPECT_GE(MarkersClearOfText(f, where), c.markers);
    EXPECT_EQ(where, "");
    fits = fits && where.empty();
    if (!fits) {
      const std::string shot = std::string("PlayrunScreensFit.") + std::to_string(&c - kCases) + ".png";
      WriteFramePng(shot, f.pixels.data());
      ADD_FAILURE() << "the frame is in " << shot;
    }
  }
}

}  // namespace
