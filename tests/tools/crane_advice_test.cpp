// The crane of map 247 told by what the screen shows. Each floor button
// stands on a pad drawn where the player's feet press it; the advice says to
// stand on a pad's front edge, and names the cue on screen for stepping back
// off: the claw's shadow on the word PRIZE beside the key prize for the
// button that moves the claw back, on the middle of the key prize for the
// one that moves it right. A player who steps on and off only when the frame
// shows those wins the key prize on his first play. Needs the sample data
// (skipped without it).
//
// This file is compiled for code page 932, as the master file is written.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "actors/kikuo.h"
#include "core/assets.h"
#include "core/event_flags.h"
#include "core/event_ids.h"
#include "core/game_state.h"
#include "core/scene.h"
#include "core/sheet_manifest.h"
#include "field/ev_sikake.h"
#include "field/map.h"
#include "field/ufo_arm.h"
#include "platform/headless.h"
#include "support/picture_file.h"
#include "support/sample_run_fixture.h"
#include "tools/playrun.h"
#include "ui/dialogue_table.h"

namespace {

constexpr int kButtonType = 30, kPrizeType = 31, kBackSubtype = 2;
// The pictures: the back button unlit, lit, pressed (474..476), the right
// button's (477..479), the claw closed and open, the key prize, and the
// PRIZE sign's word on the floor plates after its gift box.
constexpr int kBackCells = 474, kRightCells = 477, kPressed = 2;
constexpr int kClawCells[] = {488, 489};
constexpr int kKeyPrizeCell = 548;
constexpr int kPrizeWordBlocks[] = {1407, 1408};
constexpr int kPlateTopFace = 24;  // a floor plate's top face, drawn from its corner down

// The text as one row: the window's codes (@ a new row, B I a new page),
// which stand where a space was, become spaces. Code page 932 is read a
// character at a time, since a second byte may look like a code.
std::string OneRow(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if ((c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC)) {
      out += text.substr(i, 2);
      i += 2;
    } else if (c == '@' || (c == 'B' && i + 1 < text.size() && text[i + 1] == 'I')) {
      out += "　";
      i += c == '@' ? 1 : 2;
    } else {
      out += text[i++];
    }
  }
  return out;
}

C_evSikake* Gimmick(int type, bool (*match)(const C_evSikake&)) {
  for (C_obj* o : g_liveObjectList)
    if (auto* g = dynamic_cast<C_evSikake*>(o); g != nullptr && g->lifeState == 1 && g->GimmickType == type && match(*g))
      return g;
  return nullptr;
}
C_evSikake* Button(bool back) {
  return back ? Gimmick(kButtonType, [](const C_evSikake& g) { return g.subtype == kBackSubtype; })
              : Gimmick(kButtonType, [](const C_evSikake& g) { return g.subtype != kBackSubtype; });
}
C_evSikake* KeyPrize() { return Gimmick(kPrizeType, [](const C_evSikake& g) { return g.subtype == 0; }); }
C_ufoArm* Arm() {
  for (C_obj* o : g_liveObjectList)
    if (auto* a = dynamic_cast<C_ufoArm*>(o)) return a;
  return nullptr;
}

// Puts the player's feet on the floor spot (x, z).
void PutPlayer(double x, double z, double floor) {
  auto* p = dynamic_cast<C_kikuo*>(g_fieldPlayer.Get());
  if (p == nullptr) return;
  p->x = x;
  p->z = z;
  p->y = floor - p->halfY;
  p->speedY = 0;
}

// ---- The pads ----

// The floor a button's pad covers, in pixels from the button's centre
// (dx to the right, dz away from the viewer), read off its picture: the
// cell's pixels that are not clear. The button stands 12 pixels above its
// floor at the cell's centre, so pixel (i, j) of the cell shows the spot
// dx = i - w / 2, dz = h / 2 + 12 - j.
struct Pad {
  int left = 0, right = 0, near = 0, far = 0;
  bool operator==(const Pad&) const = default;
};

Pad PadOf(const Picture& sheet, int cell) {
  const SheetManifestRow& row = kSheetManifest[static_cast<int>(Sheet::EnemySmall)];
  const int x0 = (cell % row.columns) * row.cellWidth, y0 = (cell / row.columns) * row.cellHeight;
  int minI = row.cellWidth, maxI = -1, minJ = row.cellHeight, maxJ = -1;
  for (int j = 0; j < row.cellHeight; ++j)
    for (int i = 0; i < row.cellWidth; ++i)
      if (sheet.At(x0 + i, y0 + j)[3] != 0) {
        minI = std::min(minI, i), maxI = std::max(maxI, i);
        minJ = std::min(minJ, j), maxJ = std::max(maxJ, j);
      }
  const int cx = row.cellWidth / 2, floor = row.cellHeight / 2 + 12;
  return {minI - cx, maxI - cx, floor - maxJ, floor - minJ};
}

class CraneAdvice : public SampleRunTest {};

TEST_F(CraneAdvice, EachPadCoversWhereTheFeetPressItsButtonAndNothingElse) {
  Picture sheet;
  ASSERT_TRUE(LoadPicture(sample_ / "gazo" / u8"敵小.png", sheet));
  const Pad back = PadOf(sheet, kBackCells), right = PadOf(sheet, kRightCells);
  for (int look = 1; look < 3; ++look) {
    EXPECT_EQ(PadOf(sheet, kBackCells + look), back) << "the back button's look " << look;
    EXPECT_EQ(PadOf(sheet, kRightCells + look), right) << "the right button's look " << look;
  }
  // Feet on each edge of a pad, and a pixel past it.
  struct Edge {
    const char* name;
    int Pad::*side;
    int outward;  // the way off the pad, dx or dz
    bool alongX;
  };
  const Edge kEdges[] = {{"left", &Pad::left, -1, true},
                         {"right", &Pad::right, 1, true},
                         {"near", &Pad::near, -1, false},
                         {"far", &Pad::far, 1, false}};
  PlayrunOptions o;
  o.dataDir = sample_.string();
  o.start = "map:247:12:30:5:600";
  o.frames = 31;
  o.bots = {"none"};
  int checked = 0;
  o.afterFrame = [&](int frame) {
    if (frame != 30) return;
    const C_chara* p = g_fieldPlayer.Get();
    ASSERT_NE(p, nullptr);
    const double homeX = p->x, homeZ = p->z, homeFloor = p->y + p->halfY;
    for (const bool isBack : {true, false}) {
      C_evSikake* b = Button(isBack);
      ASSERT_NE(b, nullptr);
      const Pad& pad = isBack ? back : right;
      const double floor = b->y + b->halfY;
      for (const Edge& e : kEdges) {
        for (const int past : {0, 1}) {
          const int along = pad.*e.side + past * e.outward;
          const double dx = e.alongX ? along : 0, dz = e.alongX ? 0 : along;
          PutPlayer(b->x + dx, b->z + dz, floor);
          EXPECT_EQ(b->HitBoxesOverlap(p) != 0, past == 0)
              << (isBack ? "back" : "right") << " button, " << e.name << " edge, "
              << (past ? "a pixel past the pad" : "on the pad") << " (dx " << dx << ", dz " << dz << ")";
          ++checked;
        }
      }
    }
    PutPlayer(homeX, homeZ, homeFloor);
  };
  std::string message;
  ASSERT_EQ(RunPlayrun(o, &message), PlayrunFramesRan) << message;
  EXPECT_EQ(checked, 16);
}

// ---- The advice played by its cue ----

// What the last frame showed, from the draws it made: the buttons' looks and
// places, the claw, the shadows, the key prize and the PRIZE signs' words.
struct Shown {
  struct Spot {
    double x = 0, y = 0;
  };
  std::optional<Spot> button[2];  // [0] the back button, [1] the right one
  int buttonLook[2] = {-1, -1};
  std::optional<Spot> claw, prize;
  std::vector<Spot> shadows, words;  // a word plate by its top-left corner

  static bool OnScreen(const Spot& s) {
    return s.x >= 0 && s.x < static_cast<int>(kFrameWidth) && s.y >= 0 && s.y < static_cast<int>(kFrameHeight);
  }

  // The shadow drawn right under the claw.
  std::optional<Spot> ClawShadow() const {
    if (!claw) return std::nullopt;
    for (const Spot& s : shadows)
      if (std::fabs(s.x - claw->x) < 0.5 && OnScreen(s)) return s;
    return std::nullopt;
  }

  // The claw's shadow lies on the word PRIZE of the sign beside the key
  // prize (the word plates nearest it): across the plate under it, level
  // with the middle of its top face or farther.
  bool ShadowOnTheWord() const {
    const auto shadow = ClawShadow();
    if (!shadow || !prize || words.empty()) return false;
    const Spot* nearest = nullptr;
    for (const Spot& w : words)
      if (nearest == nullptr || std::hypot(w.x - prize->x, w.y - prize->y) < std::hypot(nearest->x - prize->x, nearest->y - prize->y))
        nearest = &w;
    for (const Spot& w : words)
      if (std::fabs(w.y - nearest->y) < 0.5 && shadow->x >= w.x && shadow->x < w.x + 32 && shadow->y >= w.y &&
          shadow->y <= w.y + kPlateTopFace / 2.0)
        return true;
    return false;
  }

  // The claw's shadow has come to the middle of the key prize.
  bool ShadowOnThePrizesMiddle() const {
    const auto shadow = ClawShadow();
    return shadow && prize && OnScreen(*prize) && shadow->x >= prize->x;
  }
};
Shown g_shown;

Shown ReadDraws() {
  Shown s;
  const auto cell = [](Sheet sheet, int n) { return SheetCell(sheet, n); };
  for (const RecordedCall& c : HeadlessDrawLog()) {
    const Shown::Spot at{c.a, c.b};
    if (c.op == "DrawImageAt") {
      for (int block : kPrizeWordBlocks)
        if (c.handle == g_map.blockImages[0][block]) s.words.push_back(at);
      continue;
    }
    if (c.op != "DrawImageRotatedScaled") continue;
    for (int k = 0; k < 6; ++k)
      if (c.handle == cell(Sheet::EnemySmall, kBackCells + k)) {
        s.button[k / 3] = at;
        s.buttonLook[k / 3] = k % 3;
      }
    for (int n : kClawCells)
      if (c.handle == cell(Sheet::EnemySmall, n)) s.claw = at;
    if (c.handle == cell(Sheet::MobEnemy2, kKeyPrizeCell)) s.prize = at;
    for (int n = 0; n < SheetCells(Sheet::Shadow); ++n)
      if (c.handle == g_sheetShadow[n]) s.shadows.push_back(at);
  }
  return s;
}

// Walks the player: toward a spot, or one way.
int WalkTo(double x, double z) {
  const C_chara* p = g_fieldPlayer.Get();
  int held = 0;
  if (p->x < x - 2) held |= PlayrunButton(GameButton::Right);
  if (p->x > x + 2) held |= PlayrunButton(GameButton::Left);
  if (p->z < z - 2) held |= PlayrunButton(GameButton::Up);
  if (p->z > z + 2) held |= PlayrunButton(GameButton::Down);
  return held;
}

// The player of the advice: for each button in turn it walks to the floor in
// front of the button, steps onto the pad's front edge until the frame shows
// the button held down, stands until the frame shows the cue the advice
// names, then steps back off until the frame shows the button let go. Then
// it waits for the prize to come out and walks into it.
enum CuePhase { ToPad, OntoPad, OnPad, OffPad, AwaitPrize, FetchPrize, Done };
struct CueRun {
  int phase = ToPad;
  int button = 0;  // 0 the back button, 1 the right one
  int clear = 0;
  int cueFrames[2] = {-1, -1};
};
CueRun g_run;
constexpr double kInFront = 45;  // the walk to a pad ends this far in front of its button
constexpr int kClearFrames = 4;  // steps taken past the pad's edge

class CueBot : public PlayrunBot {
 public:
  int Buttons(int frame) override {
    if (g_fieldPlayer.Get() == nullptr || g_updateMode != ModePlay) return 0;
    C_evSikake* b = Button(g_run.button == 0);
    if (b == nullptr) return 0;
    const int look = g_shown.buttonLook[g_run.button];
    switch (g_run.phase) {
      case ToPad:
        if (const int held = WalkTo(b->x, b->z - kInFront)) return held;
        g_run.phase = OntoPad;
        [[fallthrough]];
      case OntoPad:
        if (look != kPressed) return PlayrunButton(GameButton::Up);
        g_run.phase = OnPad;
        return 0;
      case OnPad:
        if (!(g_run.button == 0 ? g_shown.ShadowOnTheWord() : g_shown.ShadowOnThePrizesMiddle())) return 0;
        g_run.cueFrames[g_run.button] = frame;
        g_run.phase = OffPad;
        g_run.clear = 0;
        [[fallthrough]];
      case OffPad:
        if (look != kPressed && ++g_run.clear > kClearFrames) {
          g_run.phase = g_run.button == 0 ? ToPad : AwaitPrize;
          g_run.button = 1;
          return 0;
        }
        return PlayrunButton(GameButton::Down);
      case AwaitPrize: {
        // Out of the machine: at rest on the player's own floor.
        const C_evSikake* prize = KeyPrize();
        const C_chara* p = g_fieldPlayer.Get();
        if (prize == nullptr || prize->state != 0 || std::fabs(prize->y + prize->halfY - (p->y + p->halfY)) > 4) return 0;
        g_run.phase = FetchPrize;
        [[fallthrough]];
      }
      case FetchPrize: {
        const C_evSikake* prize = KeyPrize();
        if (prize == nullptr || g_eventId == kEventCranePrize) {
          g_run.phase = Done;
          return 0;
        }
        return WalkTo(prize->x, prize->z);
      }
      default:
        return 0;
    }
  }
};
const PlayrunBotRow kCueBot{"test_crane_cue", "the crane advice test's player of the cue", &MakePlayrunBot<CueBot>};

TEST_F(CraneAdvice, PlayedByTheCueItNamesItWinsTheKeyPrizeOnTheFirstPlay) {
  DialogueTable table;
  ASSERT_TRUE(LoadDialogueFile((sample_.string() + "/csv/セリフマスタ.csv").c_str(), table));
  const std::string advice = OneRow(table["IK0602030"].textJa);  // the pause menu's advice on map 247
  const bool backSaidLeft = advice.find("ひだりの　ゆかの　ボタン（↑）") != std::string::npos;
  ASSERT_TRUE(backSaidLeft || advice.find("みぎの　ゆかの　ボタン（↑）") != std::string::npos) << advice;
  for (const char* words : {"マットの　てまえの　はしに　のろう", "てまえへ　おりるまで",
                            "アームの　かげが　だいじな　けいひんの　よこの　ＰＲＩＺＥの　もじに　のったら　おりよう",
                            "かげが　だいじな　けいひんの　まんなかに　のったら　おりよう"})
    EXPECT_NE(advice.find(words), std::string::npos) << "the advice does not say: " << words << "\n" << advice;

  g_run = CueRun{};
  g_shown = Shown{};
  PlayrunOptions o;
  o.dataDir = sample_.string();
  o.start = "map:247:12:30:5:600";
  o.frames = 2000;
  o.bots = {"test_crane_cue", "decide"};  // decide answers the prize's line
  std::optional<bool> backShownLeft;
  int drops = 0, dropsWhenWon = -1;
  bool dropping = false;
  o.afterFrame = [&](int frame) {
    if (frame == 0) HeadlessRecordDraws(true);
    g_shown = ReadDraws();
    HeadlessClearLogs();
    if (!backShownLeft && g_shown.button[0] && g_shown.button[1]) backShownLeft = g_shown.button[0]->x < g_shown.button[1]->x;
    if (const C_ufoArm* arm = Arm()) {
      if (arm->state == UfoDropCycle && !dropping) ++drops;
      dropping = arm->state == UfoDropCycle;
    }
    if (g_eventFlags[kFlagCraneKeyPrize] == 1 && dropsWhenWon < 0) dropsWhenWon = drops;
  };
  o.stopWhen = [] { return g_run.phase == Done && g_eventId == kNoEvent; };
  std::string message;
  ASSERT_EQ(RunPlayrun(o, &message), PlayrunFramesRan) << message;
  HeadlessRecordDraws(false);
  ASSERT_TRUE(backShownLeft.has_value()) << "the buttons were not drawn";
  EXPECT_EQ(*backShownLeft, backSaidLeft) << "the ↑ button is not on the side the advice names";
  EXPECT_GE(g_run.cueFrames[0], 0) << "the claw's shadow never lay on the word PRIZE";
  EXPECT_GT(g_run.cueFrames[1], g_run.cueFrames[0]) << "the claw's shadow never came to the prize's middle";
  EXPECT_EQ(dropsWhenWon, 1) << "the key prize was not won on the first play (plays: " << drops << ")";
}

}  // namespace
