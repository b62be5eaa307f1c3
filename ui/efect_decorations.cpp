// The map decorations' looks and behaviours.
#include "ui/efect_decorations.h"

#include <array>
#include <cmath>

#include "core/assets.h"
#include "core/event_ids.h"
#include "core/field_map.h"
#include "core/game_state.h"
#include "core/map_info_record.h"
#include "core/numeric.h"
#include "core/scene.h"
#include "core/screen_coords.h"
#include "core/sound_names.h"
#include "core/tile_box.h"
#include "platform/platform.h"
#include "ui/efect.h"

namespace efect_decorations {

namespace {

using S = EfectSheet;
constexpr double kPi = 3.1415926;  // the game's own pi

double Sine(double degrees) { return std::sin(degrees * kPi / 180); }
double Cosine(double degrees) { return std::cos(degrees * kPi / 180); }

// Behind every block of the current map: the key of its far bottom corner plus
// an offset, kept.
void BackgroundKey(C_efect& e, int offset) {
  e.keepDepthKeys = 1;
  e.castsShadow = 0;
  if (!MapInTable(g_currentMap)) return;
  const MapInfoRecord& map = GetMapInfo(g_currentMap);
  // The key is the straight-line length from the origin to a point 2412 beyond the map's far depth
  // and 1608 past its bottom, truncated, plus the row's bias and the offset; the different offsets
  // give each maojoh part its own key.
  const double dz = map.sizeZ * kCellDepth + 12 + 2400;
  const double dy = map.sizeY * kCellHeight + 8 + 1600;
  e.depthKey = TruncToInt(std::sqrt(dz * dz + dy * dy)) + e.depthBias + offset;
  // All three keys take the same value, and keepDepthKeys holds them fixed after this.
  e.cornerKeyA = e.cornerKeyB = e.depthKey;
}

// Shows hiddenLook while the field player's reveal form is on.
void ShowWhileRevealed(C_efect& e, S sheet, int cell) {
  // Phase records what is shown: 0 is blank, 10 is the revealed cell. The image changes only when
  // g_revealMode switches, not on every update.
  if (g_revealMode == 1 && e.phase == 0) {
    e.image = EfectSheetCell(sheet, cell);
    e.phase = 10;
  } else if (g_revealMode == 0 && e.phase == 10) {
    e.image = g_blankImage;
    e.phase = 0;
  }
}

// The figures of kEfectFigure: constructor cell and animation window.
struct Figure {
  int cell, first, last, ticks;
  AnimationMode mode;
};
// Indexed by intParam1 from 0 to 17.
constexpr std::array<Figure, 18> kFigures = {{
    {392, 392, 393, 40, AnimLoop},     {37, 36, 38, 40, AnimPingPong},
    {13, 12, 14, 40, AnimPingPong},    {121, 120, 122, 40, AnimPingPong},
    {400, 400, 401, 40, AnimLoop},     {408, 408, 409, 40, AnimLoop},
    {398, 398, 399, 40, AnimLoop},     {265, 264, 266, 20, AnimPingPong},
    {241, 240, 242, 20, AnimPingPong}, {228, 228, 230, 20, AnimPingPong},
    {253, 252, 254, 20, AnimPingPong}, {453, 453, 454, 40, AnimLoop},
    {337, 336, 338, 20, AnimPingPong}, {440, 440, 441, 40, AnimLoop},
    {432, 432, 433, 40, AnimLoop},     {373, 372, 374, 20, AnimPingPong},
    {361, 360, 362, 20, AnimPingPong}, {361, 360, 362, 20, AnimPingPong},
}};

const Figure* FigureOf(const C_efect& e) {
  // An index outside 0..17 gives null. SetUpFigure then shows the blank image, and PlayFigure does
  // nothing.
  if (e.intParam1 < 0 || e.intParam1 >= static_cast<int>(kFigures.size())) return nullptr;
  return &kFigures[e.intParam1];
}

}  // namespace

// ---- Looks ----

void KeepY(C_efect& e) { e.rate = e.y; }

// Puts the bottom (y + halfY) on the next multiple of 16 above y. For example, y 40 and halfY 36
// give 2*16 + 16 - 36 = 12, so the bottom lands at 48.
void SnapToRow(C_efect& e) { e.y = std::floor(e.y / 16) * 16 + 16 - e.halfY; }

void BackgroundKey11200(C_efect& e) { BackgroundKey(e, 11200); }
void BackgroundKey11300(C_efect& e) { BackgroundKey(e, 11300); }
void BackgroundKey11400(C_efect& e) { BackgroundKey(e, 11400); }

void SetUpGear(C_efect& e) {
  // Slots 0..3 are PlayGear's list for intParam1 1, and slots 4..7 are its list for intParam1 4.
  const int frames[8] = {126, 125, 124, 123, 133, 132, 131, 130};
  for (int i = 0; i < 8; ++i) e.animFrames[i] = frames[i];
  if (e.intParam1 == 4 || e.intParam1 == 5) e.depthBias = 24;
}

// Language 1 gets cell 516, and every other language gets 515.
void SetUpTuhin(C_efect& e) { e.image = EfectSheetCell(S::EnemySmall, g_language == 1 ? 516 : 515); }

void SetUpCarouselHorse(C_efect& e) {
  // rate and rate2 keep the circle's centre. PlayCarouselHorse steps timer as the angle.
  e.timer = e.intParam1;  // start angle in degrees
  e.rate = e.x;
  e.rate2 = e.z;
  e.y = RowFloor(e.y) - 24;
}

void SetUpMaojohRing(C_efect& e) {
  BackgroundKey(e, 11500);
  // intParam1 0..3 gives the four rings the start angles 0, 45, 90 and 135.
  e.angle = 45.0 * e.intParam1;
}

void SetUpMaojohPacer(C_efect& e) {
  BackgroundKey(e, 11350);
  // rate keeps the centre x. SwayMaojohPacer turns back 96 on either side of it.
  e.rate = e.x;
  e.dirX = 1;
}

void SetUpFigure(C_efect& e) {
  const Figure* f = FigureOf(e);
  e.image = f ? EfectSheetCell(S::Villager, f->cell) : g_blankImage;
  // halfY is set before SnapToRow because the snap uses it.
  if (e.intParam1 == 12) e.halfY = 36;
  if (e.intParam1 >= 15 && e.intParam1 <= 17) e.halfY = 34;
  SnapToRow(e);
}

void SetUpSmoke(C_efect& e) {
  // rate is the growth of scale and rate4 is how much that growth shrinks each update. rate2 and
  // rate3 are the x and y steps. EventPuffingFigure passes 0.2, -5, -5, 0.003 and a start scale of
  // 0.1.
  e.rate = e.realParam1;
  e.rate2 = e.realParam2;
  e.rate3 = e.realParam3;
  e.rate4 = e.realParam4;
  e.scale = e.realParam5;
}

void SetUpSindan(C_efect& e) { e.y = std::floor(e.y / 16) * 16 + 16 - 32; }

// ---- Behaviours ----

void Bob(C_efect& e) {
  // The swing's angle in degrees, six a frame.
  e.aux += 6;
  // The angle wraps from 360 to 0. y swings 4 either side of rate, which KeepY must have set from
  // the starting y.
  if (e.aux > 359) e.aux = 0;
  e.y = e.rate + 4 * Sine(e.aux);
}

void PlayFountainWater(C_efect& e) {
  Bob(e);
  e.Animate(S::EnemySmall, 308, 309, 8, AnimLoop);
}

void PlayNabeho(C_efect& e) { e.Animate(S::EnemySmall, 339, 340, 10, AnimLoop); }

void EventNabeho(C_efect& e) {
  if ((g_eventId == kEventOpeningCall && g_eventPhase >= 10) ||
      (g_eventId == kEventGathering && g_eventPhase >= 200))
    e.End();
}

void PlayKmhun(C_efect& e) { e.Animate(S::EnemyLarge, 32, 33, 8, AnimLoop); }

void EventKmhun(C_efect& e) {
  if (g_eventId != kEventCreaturePassage) return;
  PlayKmhun(e);
  if (g_eventPhase > 699) e.End();
}

void PlayGear(C_efect& e) {
  switch (e.intParam1) {
    case 0: e.Animate(S::EnemyLarge, 123, 126, 8, AnimLoop); break;
    case 1:
    case 4: {
      e.animUseList = 1;
      // Chooses the animFrames slots that SetUpGear filled: 0..3 at 8 ticks for intParam1 1, and
      // 4..7 at 4 ticks for intParam1 4.
      e.animFirst = e.intParam1 == 1 ? 0 : 4;
      e.animLast = e.intParam1 == 1 ? 3 : 7;
      e.animTicks = e.intParam1 == 1 ? 8 : 4;
      e.animMode = AnimLoop;
      e.image = EfectSheetCell(S::EnemyLarge, e.StepAnimationList());
      break;
    }
    case 5: e.Animate(S::EnemyLarge, 130, 133, 4, AnimLoop); break;
    default: break;  // stays at its first cell
  }
}

void PlaySendoor(C_efect& e) { ShowWhileRevealed(e, S::EnemySmall, 473); }
void PlaySendoork(C_efect& e) { ShowWhileRevealed(e, S::ObjectSmall, 231); }

void PlayWaterFlow(C_efect& e) { e.Animate(S::EnemySmall, 504, 507, 6, AnimLoop); }
void PlaySplash(C_efect& e) { e.Animate(S::EnemySmall, 508, 509, 4, AnimLoop); }

// Alpha 0 hides it while the dark map is lit.
void PlayKurapika(C_efect& e) { e.alpha = g_darkMapVisible == 1 ? 0 : 255; }

void PlayTrainScenery(C_efect& e) {
  // It moves 16 a frame across a 4096-wide loop, so it comes round every 256 updates.
  e.x -= 16;
  if (e.x <= -512) e.x = 3584;
}

void EventTrainScenery(C_efect& e) {
  if (g_eventId == kEventTrainLastCar) PlayTrainScenery(e);
}

void PlayTurningWheelBig(C_efect& e) { e.Animate(S::ExtraLarge, 22, 23, 3, AnimLoop); }
void PlayTurningWheel(C_efect& e) { e.Animate(S::EnemySmall, 336, 337, 3, AnimLoop); }

void PlayCarouselHorse(C_efect& e) {
  // The horse moves 2 degrees an update, so one lap takes 180 updates, on an ellipse of 104 by 78
  // around the centre.
  e.timer += 2;
  if (e.timer >= 360) e.timer -= 360;
  e.x = e.rate + 104 * Sine(e.timer);
  e.z = e.rate2 + 78 * Cosine(e.timer);
  const int a = e.timer;
  int cell = 554;
  // Angles 0..21 and 247..359 keep cell 554.
  if (a >= 22 && a <= 111) cell = 558;
  else if (a >= 112 && a <= 156) cell = 557;
  else if (a >= 157 && a <= 201) cell = 556;
  else if (a >= 202 && a <= 246) cell = 555;
  e.image = EfectSheetCell(S::EnemySmall, cell);
}

void TurnMaojohRing(C_efect& e) {
  e.angle += 1;
  if (e.angle >= 360) e.angle = 0;
}

void SwayMaojohPacer(C_efect& e) {
  e.x += e.dirX;
  // The pacer moves one unit an update back and forth across 192 units.
  if (e.dirX > 0 && e.x >= e.rate + 96) e.dirX = -1;
  else if (e.dirX < 0 && e.x <= e.rate - 96) e.dirX = 1;
}

void PlayFigure(C_efect& e) {
  const Figure* f = FigureOf(e);
  if (f == nullptr) return;
  const double band = 64 + e.halfZ + e.halfY;
  const double sy = ScreenY(e.y, e.z);
  // Outside the view widened by 64 horizontally and by the band vertically, the animation is not
  // stepped, so the figure keeps its cell.
  if (e.x < g_cameraX - 64 || e.x > g_cameraX + 576 || sy < -band || sy > kFrameHeight + band) return;
  e.Animate(S::Villager, f->first, f->last, f->ticks, f->mode);
}

void EventPuffingFigure(C_efect& e) {
  // After cue 299, every eighth update adds a smoke puff to the front of the list and plays the
  // train sound.
  if (g_eventPhase > 299 && e.frameCounter % 8 == 0) {
    SpawnObject(new C_efect(kEfectDecorationSmoke, 0, 0, 0, 0, e.x - 24, e.y - 4, e.z, 0.2, -5, -5, 0.003, 0.1),
                ListEnd::Front);
    PlaySe(kSeTrain);
  }
  if (g_eventPhase > 399) e.End();
}

void EventDecorationSmoke(C_efect& e) {
  e.x += e.rate2;
  e.y += e.rate3;
  e.scale += e.rate;
  if (e.rate > 0) e.rate -= e.rate4;
  if (e.rate <= 0) e.rate = 0;
  // With the puffing figure's values, the total growth first passes 1.4 on the eighth update (1.6
  // - 0.084). From then on alpha falls by 5 an update. The alpha check comes before the
  // subtraction, so the effect ends one update after alpha reaches 0, or at 180 updates if that
  // comes first.
  if (e.scale > 1.5) {
    if (e.alpha < 1) {
      e.End();
      return;
    }
    e.alpha -= 5;
    if (e.alpha < 0) e.alpha = 0;
  }
  e.Life(180);
}

void EventEvkd018Figure(C_efect& e) {
  if (g_eventPhase > 999) e.End();
}

void AnimateSindan(C_efect& e) { e.Animate(S::EnemySmall, 146, 148, 20, AnimPingPong); }

void PlayMaonote(C_efect& e) { e.Animate(S::MobEnemy2, 507, 508, 40, AnimLoop); }

void EventMaonote(C_efect& e) {
  if (g_eventId == kEventGathering && g_eventPhase > 199) e.End();
}

}  // namespace efect_decorations
