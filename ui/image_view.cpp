// The event pictures.
#include "ui/image_view.h"

#include <cmath>

#include "core/assets.h"
#include "core/game_state.h"
#include "core/scene.h"
#include "platform/platform.h"
#include "ui/efect.h"
#include "ui/feedio.h"

// Events set this id. Each view copies it when constructed and ends once it changes or drops to 0.
int g_eventPictureId = 0;

namespace {

using S = EfectSheet;
constexpr double kPi = 3.1415926;  // the game's own pi

// Unlike the rotating helper in the cut-scene file, this one never turns the cell but can scale
// it.
void Sprite(S sheet, int cell, double x, double y, double scale = 1.0) {
  DrawImageRotatedScaled(static_cast<float>(x), static_cast<float>(y), scale, 0,
                         EfectSheetCell(sheet, cell), 1, 0);
}

// Fills the frame one pixel beyond each edge without changing the blend state, unlike DrawFadeBox.
void FullBox(int colour) { DrawRectangle(-1, -1, 513, 385, colour, 1); }

// Only the value 1 counts as a member.
bool InParty(int character) { return g_partyMembership[character] == 1; }

// Toggles a cell between two values each time a counter reaches its period.
void Alternate(int& counter, int period, int& cell, int first, int second) {
  // With period 45 the counter runs 1..45 and the cell flips on every 45th call. A cell holding
  // neither value becomes first.
  if (++counter < period) return;
  counter = 0;
  cell = cell == first ? second : first;
}

}  // namespace

// The id is fixed here; pictures not listed below start with every counter at 0.
C_imageView::C_imageView() : pictureId(g_eventPictureId) {
  name = "imageView";
  depthKey = 2000;
  keepDepthKeys = 1;
  castsShadow = 0;
  modeEnabled[ModePauseMenu] = 1;
  modeEnabled[ModeEvent] = 1;
  switch (pictureId) {
    case 2:
      memberCell0 = 388;
      memberCell1 = 338;
      memberCell3 = 263;
      break;
    case 4:
      counterA = 100;  // radius
      counterB = 48;   // the circle's centre below the middle of the screen
      break;
    case 6: counterB = 255; break;  // alpha
    case 7: scaleOrX = 0; break;
    case 10:
      counterA = 0;
      counterB = PackColor(0, 0, 0);
      break;
    case 11: counterB = PackColor(0, 0, 0); break;
    case 12:
      // Centre of the picture 12 counter pair; Draw puts both numbers relative to it.
      scaleOrX = 440;
      bobOrY = 341;
      break;
    default: break;
  }
}

void C_imageView::Update() {
  // A view lives while its picture is wanted and the event runs; it still
  // steps in the update in which it ends.
  if (g_eventPictureId == 0) {
    lifeState = 2;
  } else if (g_updateMode != ModeEvent) {
    // Clearing the global id means a view constructed later copies 0 and ends on its first update.
    g_eventPictureId = 0;
    lifeState = 2;
  } else if (g_eventPictureId != pictureId) {
    lifeState = 2;
  }
  // Runs even in the update that sets lifeState, so the picture still advances once more.
  switch (pictureId) {
    case 2:
      if (++counterA >= 30) {
        counterA = 0;
        memberCell0 = memberCell0 == 388 ? 389 : 388;
        // bobOrY is -1 while cell 388 shows and 0 with 389, so the sprite beside a lone member
        // bobs by one pixel in step.
        bobOrY = memberCell0 == 389 ? 0 : -1;
      }
      Alternate(counterB, 45, memberCell1, 338, 339);
      Alternate(counterC, 60, memberCell3, 263, 264);
      break;
    case 4:
      // Short-circuit: counterC advances only on even counterD, so the ring turns one degree every
      // two updates and wraps at 360.
      if (++counterD % 2 == 0 && ++counterC >= 360) counterC = 0;
      break;
    case 6:
      // Stays fully opaque for 360 updates, then fades 3 per update; 255 reaches 0 after 85
      // updates.
      if (counterA < 360) {
        ++counterA;
      } else if (counterB > 0) {
        counterB -= 3;
        if (counterB < 0) counterB = 0;
      }
      break;
    case 7:
      // Ten steps of a tenth; the sum of ten tenths falls just short of 1.
      if (scaleOrX < 1) scaleOrX += 0.1;
      // After ten steps of 0.1 the sum is just below 1; the snap makes it exactly 1, so the test
      // above stops the growth.
      if (scaleOrX > 0.999) scaleOrX = 1;
      break;
    case 9:
      // The yellow veil thickens one step per update up to 160 and then holds.
      if (counterA < 160) ++counterA;
      break;
    case 10:
      counterA += 4;
      if (counterA > 511) counterA = 0;
      break;
    default: break;
  }
}

void C_imageView::Draw() {
  const int black = PackColor(0, 0, 0);
  switch (pictureId) {
    case 1:
      Sprite(S::EnemyHuge, g_language == 1 ? 25 : 24, 404, 356);
      DrawNumber(g_money, 8, 80, 0, 360, 356, 16);
      break;
    case 2: DrawParty(); break;
    case 3:
      FullBox(black);
      if (g_controlledMember == 0) Sprite(S::ExtraLarge, 36, 256, 192);
      if (g_controlledMember == 2) Sprite(S::ExtraLarge, 37, 256, 192);
      if (g_controlledMember == 3) Sprite(S::ExtraLarge, 38, 256, 192);
      break;
    case 4: {
      FullBox(black);
      // Seven cells spaced 51 degrees apart cover 357 degrees. With radius 100, centre (256, 240)
      // and counterC 0, cell 256 sits at (256, 340).
      const int cells[7] = {256, 257, 269, 258, 259, 260, 261};
      for (int i = 0; i < 7; ++i) {
        const double a = (counterC + 51 * i) * kPi / 180;
        Sprite(S::ObjectSmall, cells[i], 256 + std::sin(a) * counterA,
               192 + counterB + std::cos(a) * counterA);
      }
      break;
    }
    case 5: FullBox(black); break;
    case 6:
      SetBlendState(1, counterB);
      Sprite(S::ExtraLarge, 45, 256, 192);
      SetBlendState(0, 0);
      break;
    case 7: Sprite(S::ExtraLarge, 2, 256, 192, scaleOrX); break;
    case 8:
      FullBox(black);
      Sprite(S::ExtraLarge, 3, 256, 192);
      break;
    // DrawFadeBox sets the blend from counterA and restores it afterwards.
    case 9: DrawFadeBox(PackColor(255, 255, 0), counterA); break;
    case 10:
      FullBox(counterB);
      Sprite(S::ExtraLarge, 41, 256 - counterA, 192);
      Sprite(S::ExtraLarge, 41, 768 - counterA, 192);
      break;
    case 11:
      FullBox(counterB);
      Sprite(S::ExtraLarge, 42, 256, 192);
      break;
    case 12: {
      Sprite(S::EnemySmall, 89, scaleOrX, bobOrY);
      Sprite(S::ObjectSmall, 138, scaleOrX, bobOrY);
      // counterB holds the packed colour set in the constructor.
      DrawNumber(g_eventVarB, 2, 128, 1, scaleOrX - 28, bobOrY, 16);
      DrawNumber(g_eventVarA, 2, 128, 1, scaleOrX + 12, bobOrY, 16);
      break;
    }
    default: break;
  }
}

// Picture 2: the party at a place chosen by the event's parameter.
void C_imageView::DrawParty() {
  // Places 0..7 use backgrounds 28..35 and place 99 uses 8; any other place shows only black.
  const int place = g_eventParam;
  FullBox(PackColor(0, 0, 0));
  if (place == 99) Sprite(S::ExtraLarge, 8, 256, 192);
  else if (place >= 0 && place <= 7) Sprite(S::ExtraLarge, 28 + place, 256, 192);

  // The shadows draw at blend 128. Members 0 and 1 share one shadow, drawn only when both are
  // present.
  SetBlendState(1, 128);
  if (InParty(0) && InParty(1)) Sprite(S::EnemySmall, 140, 200, 283);
  if (InParty(2)) {
    // At place 5 both the shadow and member 2's figure sit 4 pixels higher.
    DrawImageRotatedScaled(240, place == 5 ? 180 : 184, 1.0, 0, g_sheetShadow[24], 1, 0);
  }
  if (InParty(3)) Sprite(S::EnemySmall, 141, 332, 284);
  SetBlendState(0, 0);

  // Where a member stands alone: the figure and a second sprite beside it.
  auto alone = [&](S sheet, int cell, double bob) {
    int second = -1;
    double fx = 326, fy = 131, sx = 350, sy = 163;
    switch (place) {
      case 0: case 2: second = 122; break;
      case 1: case 6: second = 143; break;
      case 7: case 99: second = 142; break;
      case 3: fx = 338; fy = 163; break;
      case 4: fx = 338; fy = 147; break;
      case 5: fy = 187; sy = 219; second = 142; break;
      default: return;
    }
    Sprite(sheet, cell, fx, fy);
    if (second >= 0) Sprite(S::EnemySmall, second, sx, sy + bob);
  };
  if (InParty(0)) {
    // With both present, member 0 stands at (200, 250) and member 1 takes the lone spot, so at
    // most one of them ever uses it.
    if (InParty(1)) Sprite(S::Vizov, memberCell0, 200, 250);
    else alone(S::Vizov, memberCell0, bobOrY);
  }
  if (InParty(3)) Sprite(S::Panya, memberCell3, 332, 250);
  if (InParty(2)) Sprite(S::Mazin, 313, 240, place == 5 ? 176 : 180);
  if (InParty(1)) alone(S::Onna, memberCell1, 0);
  // Dims the whole picture afterwards with black at alpha 64.
  DrawFadeBox(PackColor(0, 0, 0), 64);
}
