// The animated pictures of the cut-scene rooms.
#include "ui/hanyo_draw.h"

#include "core/assets.h"
#include "core/sound_names.h"
#include "platform/platform.h"
#include "ui/efect.h"
#include "ui/feedio.h"

namespace {

using S = EfectSheet;

// Draws one sheet cell at x, y at scale 1, turned by angleRad radians; the double coordinates
// narrow to float for the platform call.
void Sprite(S sheet, int cell, double x, double y, double angleRad = 0) {
  DrawImageRotatedScaled(static_cast<float>(x), static_cast<float>(y), 1.0, angleRad,
                         EfectSheetCell(sheet, cell), 1, 0);
}

// Kind 2: the steps of the overlay counter, the scroll and the sound counter
// per update at each speed stage (0, 10, ... 80).
struct Pace {
  int overlay, scroll, sound;
};
// Indexed by speedStage / 10. At stage 0 the overlay counter goes 4, 8 and passes 7 on the second
// update, so the runners flip every 2 updates. At stage 80 it takes 8 updates. The sound counter
// likewise passes 39 after 6 updates at a step of 7, but after 40 at a step of 1.
constexpr Pace kPaces[9] = {{4, 8, 7}, {4, 7, 6}, {3, 6, 5}, {3, 5, 4}, {2, 4, 3},
                            {2, 3, 2}, {1, 2, 1}, {1, 1, 1}, {1, 1, 1}};

// Kind 2's timeline: the update on which each speed stage begins.
struct Stage {
  int update, stage;
};
// Each entry fires only on the single update whose scrollB equals it. Entries are matched by
// equality, so their order in the table does not matter.
constexpr Stage kStages[] = {{180, 10}, {210, 20}, {240, 30}, {300, 40},
                             {390, 50}, {480, 60}, {600, 70}, {610, 80}};
constexpr int kSplash = 994;  // the train reaches the water

// The three runners of kinds 1 and 2 in a row at y 280, from x.
void Runners(int toggle, double x) {
  // toggle is 0 or 1 and moves each cell by one, so every figure alternates between two
  // neighbouring cells.
  Sprite(S::MobEnemy2, 542 + toggle, x, 280);
  Sprite(S::MobEnemy2, 542 + toggle, x + 100, 280);
  Sprite(S::MobEnemy2, 540 + toggle, x + 185, 280);
  Sprite(S::MobEnemy2, 538 + toggle, x + 274, 280);
}

}  // namespace

// Kind 0 starts 200 to the left and slides right by 2 per update. Kind 2 starts at 640, beyond the
// 512-wide frame, and creeps left only at stage 80. Kind 1 never reads sceneX.
C_hanyoDraw::C_hanyoDraw(int kind) : drawKind(kind), sceneX(kind == 0 ? -200 : kind == 2 ? 640 : 0) {
  name = "hanyoDraw";
  depthKey = 2000;
  keepDepthKeys = 1;
  castsShadow = 0;
}

void C_hanyoDraw::Update() {
  if (drawKind == 0) {
    sceneX += 2;
  } else if (drawKind == 1) {
    // overlayCounter counts updates here, so the runners change frame on every second update.
    if (++overlayCounter % 2 == 0) animToggle ^= 1;
    scrollA += 2;
    // Wrapping at 512 matches the two background copies drawn 512 apart, so the pair joins without
    // a gap.
    if (scrollA > 511) scrollA = 0;
    scrollB += 4;
    // The clouds repeat after 1280: the last six are the first six shifted by 1280, so the reset
    // to 0 is invisible.
    if (scrollB > 1279) scrollB = 0;
  } else if (drawKind == 2) {
    switch (runPhase) {
      case 0: {
        const int index = speedStage / 10;
        // kStages only ever sets 0 to 80, so the index is 0..8; anything else falls back to the
        // slowest-moving stage 0 pace.
        const Pace& pace = kPaces[index >= 0 && index < 9 ? index : 0];
        overlayCounter += pace.overlay;
        if (overlayCounter > 7) {
          animToggle ^= 1;
          overlayCounter = 0;
        }
        scrollA += pace.scroll;
        if (scrollA > 511) scrollA = 0;
        soundCounter += pace.sound;
        if (soundCounter > 39) {
          soundCounter = 0;
          // soundToggle starts at 1, so the first sound is kSeTrain; after that the two sounds
          // alternate.
          PlaySe(soundToggle == 1 ? kSeTrain : kSeTrain2);
          soundToggle ^= 1;
        }
        // Stage 80 begins when scrollB reaches 610. From the next update, sceneX drops once per
        // update while scrollB runs 611..994, which is 384 steps: 640 - 384 = 256, the middle of
        // the frame, reached on the splash update itself.
        if (speedStage == 80 && sceneX > 256) sceneX -= 1;
        ++scrollB;
        // Checked after the increment, so a new stage's pace first applies on the following
        // update.
        for (const Stage& s : kStages)
          if (scrollB == s.update) speedStage = s.stage;
        if (scrollB == kSplash) {
          PlaySe(kSeSplash);
          runPhase = 100;
          // fadeAlpha now serves as the wait counter of phase 100, not as an alpha.
          fadeAlpha = 0;
        }
        break;
      }
      case 100:
        // Waits 180 updates with the scene still drawn but frozen, since only phase 0 advances the
        // counters.
        if (++fadeAlpha >= 180) {
          fadeAlpha = 0;
          runPhase = 200;
        }
        break;
      case 200:
        // Fades to black 5 per update: 0 to 255 in 51 updates.
        fadeAlpha += 5;
        if (fadeAlpha >= 255) {
          fadeAlpha = 255;
          runPhase = 300;
        }
        break;
      case 300:
        // Holds full black for 60 updates; from phase 300 on the scene itself is no longer drawn.
        if (++holdCounter >= 60) runPhase = 400;
        break;
      case 400:
        // Lifts the black box again, now over nothing from this object, so what lies beneath it
        // shows through.
        fadeAlpha -= 5;
        if (fadeAlpha <= 0) {
          fadeAlpha = 0;
          runPhase = 9999;
        }
        break;
      // Phase 9999 and any other value leave every counter unchanged.
      default: break;
    }
  }
}

void C_hanyoDraw::Draw() {
  const int grey = PackColor(60, 60, 60);
  if (drawKind == 0) {
    Sprite(S::MobEnemy2, 535, 438, 294, 0.17);
    DrawRectangle(-1, 320, 513, 385, PackColor(244, 168, 85), 1);
    // Every figure is placed at a fixed offset from sceneX, so the whole group slides as one.
    const double x = sceneX;
    Sprite(S::MobEnemy, 356, x, 152);
    Sprite(S::Villager, 226, x, 122);
    Sprite(S::MobEnemy, 345, x - 64, 88);
    Sprite(S::MobEnemy2, 480, x - 64, 80);
    Sprite(S::MobEnemy, 367, x - 70, 232);
    Sprite(S::MobEnemy2, 479, x - 120, 232);
    Sprite(S::MobEnemy, 378, x - 160, 160);
    Sprite(S::Vizov, 258, x - 160, 130);
  } else if (drawKind == 1) {
    // Two copies 512 apart, shifted by scrollA, fill the frame for every scrollA in 0..511.
    Sprite(S::ExtraLarge, 27, 256 - scrollA, 192);
    Sprite(S::ExtraLarge, 27, 768 - scrollA, 192);
    struct Cloud {
      int x, y, cell;
    };
    constexpr Cloud kClouds[12] = {{0, 280, 544},    {256, 270, 544},  {384, 290, 544},
                                   {640, 270, 544},  {896, 280, 544},  {1056, 270, 545},
                                   {1280, 280, 544}, {1536, 270, 544}, {1664, 290, 544},
                                   {1920, 270, 544}, {2176, 280, 544}, {2336, 270, 545}};
    for (const Cloud& c : kClouds) Sprite(S::MobEnemy2, c.cell, c.x - scrollB, c.y);
    Runners(animToggle, -18);
    DrawRectangle(-1, 312, 513, 385, PackColor(200, 160, 0), 1);
    DrawLineSegment(-1, 312, 513, 312, grey, 1);
  } else if (drawKind == 2) {
    // The scene is drawn in phases 0, 100 and 200 only.
    if (runPhase < 300) {
      Sprite(S::ExtraLarge, 40, 256 - scrollA, 192);
      Sprite(S::ExtraLarge, 40, 768 - scrollA, 192);
      Runners(animToggle, 22);
      const int black = PackColor(0, 0, 0);
      DrawRectangle(251, 246, 254, 254, black, 1);
      DrawRectangle(256, 248, 258, 254, black, 1);
      DrawRectangle(261, 248, 263, 254, black, 1);
      DrawRectangle(266, 248, 268, 254, black, 1);
      Sprite(S::EnemyHuge, 54, sceneX, 247);
      DrawRectangle(-1, 312, 513, 385, PackColor(100, 100, 100), 1);
      DrawLineSegment(-1, 312, 513, 312, grey, 1);
    }
    // Phase 100 is left out because fadeAlpha is a wait counter there, climbing to 180, and
    // drawing it would darken the screen early.
    if (runPhase >= 200 && runPhase <= 400) DrawFadeBox(PackColor(0, 0, 0), fadeAlpha);
  }
}
