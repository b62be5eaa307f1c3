/*
 * Draws the guides for the battle members' button mini games. A table maps each guide type to an
 * owner class, a lifetime test, an optional per-frame step and an optional draw. The constructor
 * keeps the owner only when its class matches the type's row, and it sets the anchors for that
 * type. Update ends the guide once the lifetime test fails or the owner is gone, and otherwise
 * runs the step. Draw hands the guide and its owner to the row's draw. The shared blink, arrow,
 * pulse and bob steps keep their timers in the guide's own fields, so each guide animates on its
 * own.
 */
#include "battle/b_guide.h"

#include <cmath>
#include <iterator>
#include <string>

#include "battle/b_mazin.h"
#include "battle/b_onna.h"
#include "battle/b_panya.h"
#include "battle/b_player.h"
#include "battle/b_vizov.h"
#include "core/assets.h"
#include "core/game_state.h"
#include "core/master_access.h"
#include "core/numeric.h"
#include "core/scene.h"
#include "core/screen_coords.h"
#include "core/test_play.h"
#include "platform/colours.h"
#include "platform/platform.h"
#include "ui/bitmap_font.h"
#include "core/ui_messages.h"

namespace {

// Converts degrees to radians for the bob and tackle waves and for rotated drawing.
constexpr double kPi = 3.1415926;

// N comes from the array's own size. For a 48-cell sheet, cell 48 or -1 gives g_blankImage rather
// than reading past the array.
template <size_t N>
int Cell(const int (&sheet)[N], int cell) {
  return cell >= 0 && static_cast<size_t>(cell) < N ? sheet[cell] : g_blankImage;
}

// Pixel coordinates worked out in 64 bits and kept within int.
int Pixel(long long v) {
  // For example, 3,000,000,000 becomes INT_MAX, so a far-off coordinate pins to the edge of int
  // instead of wrapping.
  return static_cast<int>(v < INT_MIN ? INT_MIN : v > INT_MAX ? INT_MAX : v);
}

// Blends a black box that reaches one pixel past each side of 0..512 by 0..384. Normal blending is
// restored afterwards so later draws are opaque.
void FillScreen(int alpha) {
  SetBlendState(1, alpha);
  DrawRectangle(-1, -1, 513, 385, Black(), 1);
  SetBlendState(0, 0);
}

// Which member class owns a guide type; a guide whose owner is not of that
// class (or is gone) ends at its next update.
enum class OwnerClass { AnyMember, Vizov, Onna, Mazin, Panya };

// A null owner fails every case: AnyMember tests for it directly, and dynamic_cast of a null
// pointer yields null.
bool OwnerIs(OwnerClass c, C_bPlayer* p) {
  switch (c) {
    case OwnerClass::AnyMember: return p != nullptr;
    case OwnerClass::Vizov: return dynamic_cast<C_bVizov*>(p) != nullptr;
    case OwnerClass::Onna: return dynamic_cast<C_bOnna*>(p) != nullptr;
    case OwnerClass::Mazin: return dynamic_cast<C_bMazin*>(p) != nullptr;
    case OwnerClass::Panya: return dynamic_cast<C_bPanya*>(p) != nullptr;
  }
  return false;
}

bool InSkill(const C_bPlayer& o) { return o.battleState == MemberSkill; }

// Unchecked cast. It holds only because the constructor stores an owner that passed OwnerIs for
// the row's class, and the steps and draws run only with that owner.
template <class T>
T& As(C_bPlayer& o) {
  return static_cast<T&>(o);
}

// --- Per-type lifetime, per-frame work and drawing ------------------------------

using Lives = bool (*)(C_bPlayer&);
using Step = void (*)(C_bGuide&, C_bPlayer&);
using Draw = void (*)(C_bGuide&, C_bPlayer&);

// Row i describes type i + 1, which RowOf relies on.
struct GuideTypeRow {
  int type;
  OwnerClass owner;
  Lives lives;   // null: the type has no update
  Step step;     // null: nothing else per frame
  Draw draw;     // null: draws nothing
};

// 1: Vuvevi's aimed throw: the target and the swinging aim point.
void Draw1(C_bGuide& g, C_bPlayer& o) {
  // Drawn only in action steps 2 to 4. A throwResult of 2 at step 3 or 4 switches both sprites to
  // the perfect cells.
  auto& onna = As<C_bOnna>(o);
  if (o.actionStep < 2 || o.actionStep > 4) return;
  const bool perfect = onna.throwResult == 2 && (o.actionStep == 3 || o.actionStep == 4);
  g.DrawSprite(SheetCell(Sheet::EnemySmall, perfect ? 17 : 15), onna.aimTargetX, onna.aimTargetY, onna.aimTargetZ,
               1, 0, 255);
  g.DrawSprite(SheetCell(Sheet::EnemySmall, perfect ? 16 : 14), onna.aimX, onna.aimY, onna.aimZ, 1, 0, 255);
}

// 2: Divarov's charge meter.
void Step2(C_bGuide& g, C_bPlayer& o) {
  // White needs both conditions. For example, chargeMeter 95, or 96 while overcharged, stays red.
  auto& m = As<C_bMazin>(o);
  g.meterColour = m.notOvercharged != 0 && m.chargeMeter == 96 ? White() : Red();
}
void Draw2(C_bGuide& g, C_bPlayer& o) {
  auto& m = As<C_bMazin>(o);
  if (o.actionStep < 2 || o.actionStep > 4) return;
  g.DrawSprite(SheetCell(Sheet::EnemySmall, 18), m.chargeOriginX - 48, o.y, o.z, 1, 0, 255);
  g.DrawMeterBar(m.chargeOriginX - 48, ScreenY(o.y, o.z), m.chargeMeter);
}

// 3: Vizov's head-butt mash meter.
void Step3(C_bGuide& g, C_bPlayer& o) {
  // White from 96 presses on, red below.
  g.meterColour = As<C_bVizov>(o).mashCount >= 96 ? White() : Red();
}
void Draw3(C_bGuide& g, C_bPlayer& o) {
  auto& v = As<C_bVizov>(o);
  g.DrawAtWorld(SheetCell(Sheet::EnemySmall, 18), v.bounceAnchorX - 56, o.y, o.z);
  g.DrawMeterBar(v.bounceAnchorX - 56, ScreenY(o.y, o.z), v.mashCount);
}

// Draws the arrow 48 left of and 48 above the owner.
void Step4(C_bGuide& g, C_bPlayer&) { g.StepRandomArrow(); }
void Draw4(C_bGuide& g, C_bPlayer& o) { g.DrawArrow(o.x - 48, o.y - 48, o.z); }

// The period is the number of frames between flips of the button prompt.
void Blink4(C_bGuide& g, C_bPlayer&) { g.StepButtonBlink(4); }
void Blink20(C_bGuide& g, C_bPlayer&) { g.StepButtonBlink(20); }
void Blink30(C_bGuide& g, C_bPlayer&) { g.StepButtonBlink(30); }

void Draw5(C_bGuide& g, C_bPlayer& o) { g.DrawButtonPrompt(o.x + 60, o.y, o.z); }
void Draw6(C_bGuide& g, C_bPlayer& o) {
  g.DrawButtonPrompt(As<C_bVizov>(o).bounceAnchorX + 44, o.y - 32, o.z);
}
void Draw7(C_bGuide& g, C_bPlayer& o) { g.DrawButtonPrompt(o.x - 40, o.y - 32, o.z); }
void Draw8(C_bGuide& g, C_bPlayer&) {
  // Placed at the camera plus (256, 192), the point the cut-ins also use as the screen's middle.
  g.DrawAtWorld(SheetCell(Sheet::EnemySmall, 88), g_cameraX + 256, g_cameraY + 192, 0);
}

// Test play's read-out under a skill: a translucent box with the switch's
// name and the raw value it is about.
void DrawTestBox(C_bGuide& g, const std::string& label, int value) {
  // Half-alpha black box from (8, 328) to (264, 376), with the label at y 332 and the value as
  // full-width digits at y 352.
  SetBlendState(1, 128);
  DrawRectangle(8, 328, 264, 376, PackColor(0, 0, 0), 1);
  SetBlendState(0, 0);
  DrawFontText(label, 0, -1, -1, 16, 332, 60);
  DrawFontText(g.ToFullWidthDigits(value), 0, -1, -1, 16, 352, 60);
}

// 9: Divarov's stopwatch.
void Draw9(C_bGuide& g, C_bPlayer& o) {
  // The test value is the whole time in milliseconds. For example, 1 min 2 s 300 ms gives 60000 +
  // 2000 + 300 = 62300.
  auto& m = As<C_bMazin>(o);
  const double ax = g.anchorX, ay = g.anchorY;
  if (TestPlayOptionOn(TestStopwatchSeconds))
    DrawTestBox(g, "やきおにぎりにんい", m.timerMinutes * 60000 + m.timerSeconds * 1000 + m.timerMillis);
  // A hidden timer shows only the closed cell 90 at the anchor.
  if (m.timerVisible == 0) {
    g.DrawAtWorld(SheetCell(Sheet::EnemySmall, 90), ax, ay, 0);
    return;
  }
  g.DrawAtWorld(SheetCell(Sheet::EnemySmall, 89), ax, ay, 0);
  g.DrawAtWorld(SheetCell(Sheet::ObjectSmall, 138), ax - 10, ay + 2, 0);
  g.DrawNumber(m.timerMinutes, 2, 128, 1, ScreenX(ax - 38), ScreenY(ay + 2, 0), 16);
  g.DrawNumber(m.timerSeconds, 2, 128, 1, ScreenX(ax + 2), ScreenY(ay + 2, 0), 16);
  // Hundredths use 10 as the last argument instead of 16 and sit 4 lower than the minutes and
  // seconds.
  g.DrawNumber(m.timerCentis, 2, 144, 1, ScreenX(ax + 32), ScreenY(ay + 6, 0), 10);
}

// 10: the bobbing cursor over Rizori's chosen lever.
void Step10(C_bGuide& g, C_bPlayer&) { g.StepBob(); }
void Draw10(C_bGuide& g, C_bPlayer& o) {
  auto& p = As<C_bPanya>(o);
  // The chosen lever's record gives the height that DrawBobCursor subtracts from bobY.
  const double leverHeight = GetLeverRecord(p.leverCursor, &g).position;
  g.DrawBobCursor(p.leverX, leverHeight);
}

void Draw11(C_bGuide& g, C_bPlayer& o) { g.DrawButtonPrompt(o.x - 48, o.y - 32, o.z); }

// 12: Vuvevi's gale commands.
void Step12(C_bGuide& g, C_bPlayer& o) {
  // The blinkOn flag flips every 8 frames while the cursor step 60 runs and every 4 frames
  // otherwise. The button prompt keeps its own 30-frame blink.
  g.StepButtonBlink(30);
  if (++g.blinkTimer >= (o.actionStep == 60 ? 8 : 4)) {
    g.blinkOn = !g.blinkOn;
    g.blinkTimer = 0;
  }
}
void Draw12(C_bGuide& g, C_bPlayer& o) {
  auto& onna = As<C_bOnna>(o);
  const double ax = g.anchorX, ay = g.anchorY;
  // Seven slots 40 apart along x. State 1 blinks at alpha 200, state 2 is steady, and state 3
  // shows command cells 106 to 109, with commands outside 0 to 3 skipped.
  for (int i = 0; i < 7; ++i) {
    const double ex = ax + 40 * i;
    const int state = onna.galeEntries[i][0], command = onna.galeEntries[i][1];
    if (state == 1 && g.blinkOn == 1) g.DrawAtWorld(SheetCell(Sheet::EnemySmall, 105), ex, ay, 0, 200);
    if (state == 2) g.DrawAtWorld(SheetCell(Sheet::EnemySmall, 105), ex, ay, 0);
    if (state == 3 && command >= 0 && command <= 3)
      g.DrawAtWorld(SheetCell(Sheet::EnemySmall, 106 + command), ex, ay, 0);
    if (o.actionStep == 60 && i == onna.galeCursor)
      g.DrawAtWorld(SheetCell(Sheet::EnemySmall, g.blinkOn == 1 ? 110 : 111), ex, ay, 0);
  }
  if (o.actionStep == 30) g.DrawButtonPrompt(ax - 48, ay, 0);
  // From step 120 the whole screen fades by the owner's galeFade alpha.
  if (o.actionStep >= 120) FillScreen(onna.galeFade);
}

// 14: Divarov's landing cursor on the floor line.
void Step14(C_bGuide& g, C_bPlayer&) {
  // Toggles the landing cursor between cells 123 and 124 every 8 frames.
  if (++g.blinkTimer >= 8) {
    g.blinkOn = !g.blinkOn;
    g.blinkTimer = 0;
  }
}
void Draw14(C_bGuide& g, C_bPlayer& o) {
  auto& m = As<C_bMazin>(o);
  // Drawn at height 384, the floor line, whatever the owner's y.
  g.DrawAtWorld(SheetCell(Sheet::EnemySmall, g.blinkOn == 1 ? 123 : 124), m.landingX, 384, m.landingZ);
}

// 15: the escape roulette.
void Draw15(C_bGuide& g, C_bPlayer& o) {
  // Language 0 uses cell 125 and any other language cell 126.
  g.DrawAtWorld(SheetCell(Sheet::EnemySmall, g_language == 0 ? 125 : 126), g.anchorX, g.anchorY, 0);
  // Slots are 19 pixels apart. For example, slot 3 puts the marker at anchorY - 48 + 57 = anchorY
  // + 9.
  if (o.rouletteSlot >= 0 && o.rouletteSlot <= 5)
    g.DrawAtWorld(SheetCell(Sheet::ObjectSmall, 30), g.anchorX - 48, g.anchorY - 48 + 19 * o.rouletteSlot, 0);
}

// 16: Vizov's poison gauge dial.
void Draw16(C_bGuide& g, C_bPlayer& o) {
  auto& v = As<C_bVizov>(o);
  // The prompt shows before step 70. Cell 15 is drawn rotated by gaugeValue degrees over the fixed
  // dial.
  if (o.actionStep < 70) g.DrawButtonPrompt(g.anchorX - 96, g.anchorY, 0);
  g.DrawAtWorld(SheetCell(Sheet::EnemyHuge, 14), g.anchorX, g.anchorY, 0);
  g.DrawAtWorld(SheetCell(Sheet::EnemyHuge, 15), g.anchorX, g.anchorY, 0, 255, v.gaugeValue);
  g.DrawAtWorld(SheetCell(Sheet::ObjectSmall, 31), g.anchorX, g.anchorY, 0);
}

// 17: Divarov's tackle picture growing with the presses.
void Step17(C_bGuide& g, C_bPlayer& o) {
  auto& m = As<C_bMazin>(o);
  g.StepButtonBlink(4);
  // The amplitude grows with mashGauge. For example, gauge 1.5 at phase 0 puts the picture at
  // anchorY + 15. The phase advances 10 degrees a frame and wraps from 360 to 0, so one swing
  // takes 36 frames.
  g.tackleBobY = std::cos(g.tacklePhase * kPi / 180) * 10 * m.mashGauge + g.anchorY;
  g.tacklePhase += 10;
  if (g.tacklePhase > 359) g.tacklePhase = 0;
  // Picture 1 shows while pressFlash is above zero, picture 0 otherwise.
  g.pictureIndex = m.pressFlash > 0 ? 1 : 0;
}
void Draw17(C_bGuide& g, C_bPlayer& o) {
  auto& m = As<C_bMazin>(o);
  g.DrawSprite(Cell(g_sheetEnemyLarge, g.pictureIndex), g.anchorX, std::floor(g.tackleBobY),
               g.anchorZ, m.mashGauge, 0, 255);
  g.DrawButtonPrompt(g.anchorX + 128, g.anchorY, g.anchorZ);
  if (TestPlayOptionOn(TestTackleCount)) DrawTestBox(g, "たいあたりれんだすう", m.pressCount);
}

// 18: Rizori's bazooka: firepower meter, target circle and sight.
void Step18(C_bGuide& g, C_bPlayer& o) {
  // Same 96 threshold as the other meters. The pulse marker and the button prompt advance every
  // frame even when they are not drawn.
  g.meterColour = As<C_bPanya>(o).bazookaLevel >= 96 ? White() : Red();
  g.StepButtonBlink(30);
  g.StepPulse();
}
void Draw18(C_bGuide& g, C_bPlayer& o) {
  auto& p = As<C_bPanya>(o);
  const double ax = g.anchorX, ay = g.anchorY, az = g.anchorZ;
  // The prompt and pulse show only before step 41. The circle and sight use the owner's screen
  // coordinates directly.
  if (o.actionStep < 41 && InSkill(o)) {
    g.DrawButtonPrompt(ax + 40, ay - 32, az);
    g.DrawPulse(ax - 80, ay, az);
  }
  g.DrawAtWorld(SheetCell(Sheet::EnemySmall, 18), ax - 47, ay, az);
  g.DrawMeterBar(ax - 47, ScreenY(ay, az), p.bazookaLevel);
  g.DrawAtScreen(SheetCell(Sheet::EnemySmall, 296), p.circleX, p.circleY);
  g.DrawAtScreen(SheetCell(Sheet::EnemySmall, 136), p.sightX, p.sightY);
  if (TestPlayOptionOn(TestBazookaDisplay)) DrawTestBox(g, "バズーカせってい", p.bazookaLevel);
}

// 19: Vuvevi's growing power and the cut-in lamp.
void Step19(C_bGuide& g, C_bPlayer& o) {
  // Cell 306 when cutInTwoLit is 1, otherwise 307.
  g.image = SheetCell(Sheet::EnemySmall, As<C_bOnna>(o).cutInTwoLit == 1 ? 306 : 307);
  if (o.actionStep < 40) g.StepButtonBlink(30);
}
void Draw19(C_bGuide& g, C_bPlayer& o) {
  const double x = g.anchorX, y = g.anchorY, z = g.anchorZ;
  g.DrawAtWorld(SheetCell(Sheet::EnemySmall, 305), x - 5, y - 112, z);
  // The digit cells are 16 + digit. The tens pair appears only when the tens digit is above zero:
  // power 250 shows 2 and 5, power 205 shows only 2.
  g.DrawAtWorld(SheetCell(Sheet::ObjectSmall, 16 + g.powerHundreds), x + 29, y - 112, z);
  if (g.powerTens > 0) {
    g.DrawAtWorld(SheetCell(Sheet::ObjectSmall, 250), x + 38, y - 112, z);
    g.DrawAtWorld(SheetCell(Sheet::ObjectSmall, 16 + g.powerTens), x + 47, y - 112, z);
  }
  g.DrawAtWorld(g.image, x, y - 70, z);
  if (o.actionStep < 40) g.DrawButtonPrompt(x - 56, y, z);
}

// 20: Vizov's cut-in.
void Draw20(C_bGuide& g, C_bPlayer& o) {
  // Half-alpha darkening under a fixed picture and one sliding by the owner's cutInX.
  FillScreen(128);
  g.DrawAtWorld(Cell(g_sheetExtraLarge, 10), 256, 112, 0);
  g.DrawAtWorld(Cell(g_sheetEnemyLarge, 11), As<C_bVizov>(o).cutInX, 112, 0);
}

// 21: Vuvevi's lightning: two strips scrolling left.
void Step21(C_bGuide& g, C_bPlayer&) {
  // Strip A moves 4 pixels a frame and strip B 8. When either reaches 0 or less it jumps back to
  // 512.
  g.scrollA -= 4;
  if (g.scrollA <= 0) g.scrollA = 512;
  g.scrollB -= 8;
  if (g.scrollB <= 0) g.scrollB = 512;
}
void Draw21(C_bGuide& g, C_bPlayer&) {
  // Two copies 512 apart cover the width. For example, scrollA 100 puts them at x -156 and 356.
  // The B strips draw at alpha 180.
  g.DrawAtWorld(Cell(g_sheetExtraLarge, 11), 256 - 512 + g.scrollA, 102, 0);
  g.DrawAtWorld(Cell(g_sheetExtraLarge, 11), 256 + g.scrollA, 102, 0);
  g.DrawAtScreen(Cell(g_sheetExtraLarge, 12), g.scrollB + 256, 192, 180);
  g.DrawAtScreen(Cell(g_sheetExtraLarge, 12), g.scrollB - 256, 192, 180);
}

// 22: Divarov's wonder roulette and the banners of its outcomes.
void DrawBanner(C_bGuide& g, const std::string& text) {
  g.DrawAtScreen(Cell(g_sheetWide, 4), 256, 192);
  DrawFontText(text, 0, -1, -1, 79, 186, 100);
}
void Draw22(C_bGuide& g, C_bPlayer& o) {
  auto& m = As<C_bMazin>(o);
  // The wheel shows through step 120 and again at outcome step 5010.
  const int step = o.actionStep;
  if (step <= 120 || step == 5010) {
    g.DrawAtScreen(SheetCell(Sheet::EnemySmall, 297), 96, m.wheelY, 255, m.wheelAngle);
    g.DrawAtScreen(SheetCell(Sheet::ObjectSmall, 0), 96, m.wheelY - 72);
    // The rectangle corners are worked out in 64 bits and clamped by Pixel.
    const long long wx = TruncToInt(m.wheelX), wy = TruncToInt(m.wheelY);
    DrawRectangle(Pixel(wx - 128), Pixel(wy - 80), Pixel(wx + 128), Pixel(wy + 80),
                  PackColor(255, 255, 128), 1);
    DrawRectangle(Pixel(wx - 128), Pixel(wy - 8), Pixel(wx + 128), Pixel(wy + 8), m.wheelColor, 1);
    if (m.sectorAngle != 0) {
      for (int i = 0; i < 16; ++i) {
        double a = i * m.sectorAngle + m.wheelAngle + 180;
        // Subtracts 360 at most ten times, so an angle of 3960 or more stays above 360.
        for (int k = 0; k < 10 && a >= 360; ++k) a -= 360;
        const double line = a / m.sectorAngle * 16 - 134;
        if (line >= -87 && line <= 71) DrawMiniFontText(m.OutcomeName(i), 0, m.wheelX - 102, m.wheelY + line);
      }
    }
    g.DrawAtScreen(SheetCell(Sheet::ObjectSmall, 1), m.wheelX - 112, m.wheelY);
    g.DrawAtScreen(SheetCell(Sheet::EnemyHuge, 36), m.wheelX, m.wheelY);
    if (step == 80) g.DrawButtonPrompt(96, 288, 0);
    // Test play: the sector the wheel will be made to stop on.
    if (TestPlayOptionOn(TestRouletteChoice) && step >= 60 && step <= 100)
      DrawTestBox(g, "左右でこうもくせんたく", m.forcedSector);
  }
  // Each outcome step chooses one banner or effect. Step 7010 draws its four red lines only in
  // frames 140 to 320.
  if (step == 1020) {
    const ItemRecord prize = GetItemRecord(m.prizeItem, &g);
    DrawBanner(g, g_language == 0 ? "ゲット　" + prize.nameJp : "Ｇｅｔ　" + prize.nameEn);
  } else if (step == 3010) {
    DrawBanner(g, UiText(50));
  } else if (step == 5010) {
    DrawBanner(g, UiText(51));
  } else if (step == 11010) {
    DrawBanner(g, UiText(52));
  } else if (step == 7010 && o.frameTimer >= 140 && o.frameTimer <= 320) {
    const int red = Red();
    DrawLineSegment(261, 96, 384, 272, red, 1);
    DrawLineSegment(260, 96, 383, 272, red, 1);
    DrawLineSegment(252, 96, 385, 272, red, 1);
    DrawLineSegment(251, 96, 384, 272, red, 1);
  } else if (step == 12010) {
    for (const auto& ring : m.waveRings) {
      const long long r = ring[0];
      const int colour = ring[1];
      // Each ring is a diamond of radius r around the ring centre, drawn at dy 0, 1 and -1 for a
      // three-pixel outline. For example, r 50 at (256, 192) has corners at x 206 and 306 and y
      // 142 and 242.
      for (int dy : {0, 1, -1}) {
        const long long cx = g.ringCentreX, cy = g.ringCentreY + dy;
        DrawLineSegment(Pixel(cx - r), Pixel(cy), Pixel(cx), Pixel(cy - r), colour, 1);
        DrawLineSegment(Pixel(cx), Pixel(cy - r), Pixel(cx + r), Pixel(cy), colour, 1);
        DrawLineSegment(Pixel(cx + r), Pixel(cy), Pixel(cx), Pixel(cy + r), colour, 1);
        DrawLineSegment(Pixel(cx), Pixel(cy + r), Pixel(cx - r), Pixel(cy), colour, 1);
      }
    }
  } else if (step >= 14010 && step <= 14030) {
    // Pictures outside 0 to 47 are skipped.
    if (m.commercialPicture >= 0 && m.commercialPicture < 48)
      g.DrawAtScreen(Cell(g_sheetExtraLarge, m.commercialPicture), m.commercialX, 192);
  } else if (step >= 15010 && step <= 15040) {
    g.DrawAtScreen(Cell(g_sheetExtraLarge, 16), 128, m.ghostY);
  }
}

// Lifetimes: the owner's state and step the guide belongs to.
bool InAttack(C_bPlayer& o) { return o.battleState == MemberNormalAttack; }
template <int kStep>
bool SkillStep(C_bPlayer& o) { return InSkill(o) && o.actionStep == kStep; }
template <int kStep>
bool SkillUpTo(C_bPlayer& o) { return InSkill(o) && o.actionStep <= kStep; }

// Listed in type order so RowOf can index by type - 1. Type 13 has no lifetime, step or draw, so
// Update never ends it and Draw shows nothing.
constexpr GuideTypeRow kGuideTypes[] = {
    {1, OwnerClass::Onna, InAttack, nullptr, Draw1},
    {2, OwnerClass::Mazin, InAttack, Step2, Draw2},
    {3, OwnerClass::Vizov, SkillStep<100>, Step3, Draw3},
    {4, OwnerClass::Onna, SkillUpTo<39>, Step4, Draw4},
    {5, OwnerClass::Vizov, SkillStep<20>, Blink20, Draw5},
    {6, OwnerClass::Vizov, SkillStep<100>, Blink4, Draw6},
    {7, OwnerClass::Panya, SkillStep<30>, Blink4, Draw7},
    {8, OwnerClass::Onna, SkillStep<30>, nullptr, Draw8},
    {9, OwnerClass::Mazin,
     [](C_bPlayer& o) { return InSkill(o) && (o.actionStep == 30 || o.actionStep == 40); },
     nullptr, Draw9},
    {10, OwnerClass::Panya, SkillStep<40>, Step10, Draw10},
    {11, OwnerClass::Panya, SkillStep<30>, Blink4, Draw11},
    {12, OwnerClass::Onna,
     [](C_bPlayer& o) { return InSkill(o) && o.actionStep != 150 && o.actionStep <= 499; },
     Step12, Draw12},
    {13, OwnerClass::Vizov, nullptr, nullptr, nullptr},
    {14, OwnerClass::Mazin, SkillUpTo<59>, Step14, Draw14},
    {15, OwnerClass::AnyMember, [](C_bPlayer& o) { return o.battleState == MemberEscape; },
     nullptr, Draw15},
    {16, OwnerClass::Vizov, SkillUpTo<70>, Blink30, Draw16},
    {17, OwnerClass::Mazin, SkillUpTo<40>, Step17, Draw17},
    {18, OwnerClass::Panya, SkillUpTo<997>, Step18, Draw18},
    {19, OwnerClass::Onna, SkillUpTo<40>, Step19, Draw19},
    {20, OwnerClass::Vizov, SkillStep<40>, nullptr, Draw20},
    {21, OwnerClass::Onna,
     [](C_bPlayer& o) { return InSkill(o) && As<C_bOnna>(o).lightningLit != 0; }, Step21, Draw21},
    {22, OwnerClass::Mazin, [](C_bPlayer& o) { return InSkill(o) && o.actionStep != 100001; },
     Blink30, Draw22},
};

const GuideTypeRow* RowOf(int type) {
  // Types 0 or below and 23 or above give null.
  if (type < 1 || type > static_cast<int>(std::size(kGuideTypes))) return nullptr;
  return &kGuideTypes[type - 1];
}

}  // namespace

// The owner stays empty when the type is unknown or the member is of another class. Update then
// ends the guide at its first call, except for a type without a lifetime test.
C_bGuide::C_bGuide(int type, C_bPlayer* ownerMember) {
  guideType = type;
  name = "bGuide";
  halfX = halfY = halfZ = 1;
  shadowSize = 1;
  shadowDepth = 1;
  shadowKind = 1;
  castsShadow = 0;
  image = g_blankImage;
  // Type 21's lightning gets depth key 1200 and every other type 1050, with keepDepthKeys holding
  // them.
  depthKey = cornerKeyA = cornerKeyB = type == 21 ? 1200 : 1050;
  keepDepthKeys = 1;
  meterColour = Red();
  buttonPicture = SheetCell(Sheet::EnemySmall, 21);
  const GuideTypeRow* row = RowOf(type);
  if (row && OwnerIs(row->owner, ownerMember)) owner = ownerMember;
  C_bPlayer* o = owner.Get();

  switch (type) {
    case 9:
      if (o) anchorX = o->x + 30, anchorY = o->y - 206, anchorZ = o->z;
      break;
    case 10: bobBase = 344; break;
    case 12:
      anchorX = 224, anchorY = 144;
      blinkOn = 1;
      break;
    case 15: anchorX = g_cameraX + 384, anchorY = g_cameraY + 192, anchorZ = 0; break;
    case 16: anchorX = g_cameraX + 256, anchorY = g_cameraY + 192, anchorZ = 0; break;
    case 17:
      anchorX = g_cameraX + 128;
      if (o) anchorY = o->y - 32, anchorZ = o->z;
      break;
    case 18:
    case 19:
      if (o) anchorX = o->x, anchorY = o->y, anchorZ = o->z;
      if (type == 19) {
        // For example, power 375 gives hundreds 3 and tens 7. Only the last three digits count.
        powerHundreds = g_growingSkillPower / 100 % 10;
        powerTens = g_growingSkillPower / 10 % 10;
      }
      break;
    case 20: anchorX = 256, anchorY = 112; break;
    case 21:
      anchorX = 256, anchorY = 102;
      scrollA = scrollB = 512;
      break;
    default: break;
  }
  // Types 12 and 20 turn on ModeTransition.
  if (type == 12 || type == 20) modeEnabled[ModeTransition] = 1;
}

// The lifetime is checked before the step, so a step always sees an owner still in the state it
// belongs to.
void C_bGuide::Update() {
  const GuideTypeRow* row = RowOf(guideType);
  if (row == nullptr) {  // no such guide: nothing to show
    lifeState = 2;
    return;
  }
  // A type without a lifetime test is neither stepped nor ended here.
  if (row->lives == nullptr) return;
  C_bPlayer* o = owner.Get();
  if (o == nullptr || !row->lives(*o)) {
    lifeState = 2;
    return;
  }
  if (row->step) row->step(*this, *o);
}

// No lifetime check here. Only a missing row, draw or owner skips drawing.
void C_bGuide::Draw() {
  const GuideTypeRow* row = RowOf(guideType);
  C_bPlayer* o = owner.Get();
  if (row == nullptr || row->draw == nullptr || o == nullptr) return;
  row->draw(*this, *o);
}

// Flips between button cells 21 and 22.
void C_bGuide::BlinkButton() {
  buttonPhase = !buttonPhase;
  buttonPicture = SheetCell(Sheet::EnemySmall, buttonPhase ? 22 : 21);
}

// With period 30 the prompt changes on every 30th call, then the counter restarts at 0.
void C_bGuide::StepButtonBlink(int period) {
  if (++buttonTimer >= period) {
    BlinkButton();
    buttonTimer = 0;
  }
}

// Picks a new direction every 4th call. It redraws up to 16 times to differ from the last one, so
// a repeat is still possible after 16 matches.
void C_bGuide::StepRandomArrow() {
  if (++arrowTimer < 4) return;
  arrowDirection = RandomUpTo(3);
  for (int draw = 0; draw < 16 && arrowDirection == lastArrow; ++draw)
    arrowDirection = RandomUpTo(3);
  lastArrow = arrowDirection;
  arrowCell = 84 + arrowDirection;
  arrowTimer = 0;
}

// Advances every 15 frames through 137, 138, 139, 138, one full cycle every 60 frames.
void C_bGuide::StepPulse() {
  static constexpr int kPulseCells[4] = {137, 138, 139, 138};
  if (++pulseTimer < 15) return;
  pulseTimer = 0;
  pulseStep = (pulseStep + 1) % 4;
  pulseCell = kPulseCells[pulseStep];
}

// Swings bobBase ± 4 over 36 frames, 10 degrees a frame.
void C_bGuide::StepBob() {
  bobY = std::cos(bobPhase * kPi / 180) * 4 + bobBase;
  bobPhase += 10;
  if (bobPhase > 359) bobPhase = 0;
}

void C_bGuide::DrawAtWorld(int handle, double wx, double wy, double wz, int a, double angleDeg) {
  DrawAtScreen(handle, ScreenX(wx), ScreenY(wy, wz), a, angleDeg);
}

// Blending is set only for alpha below 255 and reset afterwards. The angle goes from degrees to
// radians at scale 1.
void C_bGuide::DrawAtScreen(int handle, double sx, double sy, int a, double angleDeg) {
  if (a < 255) SetBlendState(1, a);
  DrawImageRotatedScaled(ScreenFloat(sx), ScreenFloat(sy), 1.0, angleDeg * kPi / 180, handle, 1, 0);
  if (a < 255) SetBlendState(0, 0);
}

void C_bGuide::DrawButtonPrompt(double wx, double wy, double wz) {
  DrawAtWorld(buttonPicture, wx, wy, wz);
}

void C_bGuide::DrawArrow(double wx, double wy, double wz) {
  DrawAtWorld(SheetCell(Sheet::EnemySmall, arrowCell), wx, wy, wz);
}

void C_bGuide::DrawPulse(double wx, double wy, double wz) {
  DrawAtWorld(SheetCell(Sheet::EnemySmall, pulseCell), wx, wy, wz);
}

// For example, bobBase 344, a lever height of 100 and the camera at 0 put the cursor near screen y
// 244.
void C_bGuide::DrawBobCursor(double wx, double wy) {
  DrawAtScreen(SheetCell(Sheet::ObjectSmall, 0), ScreenX(wx), bobY - wy - g_cameraY + g_cameraZ);
}

// The bar is 18 pixels wide with its bottom fixed at sy + 48. Height 96 fills from sy - 48, and
// height 40 starts at sy + 8. It is skipped when either truncated coordinate is INT_MIN.
void C_bGuide::DrawMeterBar(double m, double screenY, int height) {
  const long long mx = TruncToInt(ScreenX(m)), sy = TruncToInt(screenY);
  if (mx == INT_MIN || sy == INT_MIN) return;
  DrawRectangle(Pixel(mx - 9), Pixel(sy - 48 + (96LL - height)), Pixel(mx + 9), Pixel(sy + 48),
                meterColour, 1);
}
