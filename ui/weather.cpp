// Snow over the screen, waves on the water and fire that spreads through the
// flammable blocks of a map.
#include "ui/weather.h"

#include <cmath>

#include "core/assets.h"
#include "core/field_map.h"
#include "core/game_state.h"
#include "core/helpers.h"
#include "core/map_info_record.h"
#include "core/numeric.h"
#include "core/screen_coords.h"
#include "core/sound_names.h"
#include "platform/platform.h"
#include "ui/efect.h"

namespace {

constexpr double kPi = 3.1415926;  // the game's own pi
constexpr int kSnowCell = 159;     // small-object sheet
constexpr int kFirstWaveCell = 222, kLastWaveCell = 225;
constexpr int kFireCell = 216;

int SmallObject(int cell) { return EfectSheetCell(EfectSheet::ObjectSmall, cell); }

// The key of a map's far bottom corner, behind every block of the map.
int FarCornerKey(const MapInfoRecord& map, int bias) {
  // The key is the straight-line length of the map's padded depth and height extents, so it grows
  // with both sizes; the bias is added after truncation.
  const double dz = map.sizeZ * kCellDepth + 12 + 2400;
  const double dy = map.sizeY * kCellHeight + 8 + 1600;
  return TruncToInt(std::sqrt(dz * dz + dy * dy)) + bias;
}

}  // namespace

// ---- Snow ----

C_ame::C_ame() {
  name = "ame";
  depthKey = 3000;
  keepDepthKeys = 1;
  castsShadow = 0;
  alpha = 225;
  for (Particle& p : particles) {
    // Flakes start scattered over the whole frame, so the screen is full of snow from the first
    // frame.
    p.x = RandomUpTo(kFrameWidth);
    p.y = RandomUpTo(kFrameHeight);
  }
}

void C_ame::Update() {
  for (particleIndex = 0; particleIndex < kParticleCount; ++particleIndex) {
    Particle& p = particles[particleIndex];
    // At the default speed 5 and direction 120 degrees, a flake moves by about -2.5 in x and +4.33
    // in y per frame, left and down in screen pixels.
    p.x += p.speed * std::cos(p.direction * kPi / 180);
    p.y += p.speed * std::sin(p.direction * kPi / 180);
    if (p.x < 0 || p.x > kFrameWidth || p.y < 0 || p.y > kFrameHeight) {
      // A flake that left the screen comes back on the top or the right edge.
      const int n = RandomUpTo(kFrameWidth + kFrameHeight);
      // The split is proportional to the edge lengths: draws below the width land on the top edge
      // at x = n, the rest on the right edge at y = n - width, the two edges a left-and-down flake
      // enters from.
      if (n < kFrameWidth) {
        p.x = n;
        p.y = 0;
      } else {
        p.x = kFrameWidth;
        p.y = n - kFrameWidth;
      }
    }
  }
}

void C_ame::Draw() {
  const int handle = SmallObject(kSnowCell);
  for (particleIndex = 0; particleIndex < kParticleCount; ++particleIndex) {
    const Particle& p = particles[particleIndex];
    // The blend state is set for each flake and reset right after, so drawing that follows starts
    // from state 0.
    SetBlendState(1, alpha);
    DrawImageRotatedScaled(static_cast<float>(p.x), static_cast<float>(p.y), scale, 0, handle, 1, 0);
    SetBlendState(0, 0);
  }
}

// ---- Waves ----

C_namisei::C_namisei(double surfaceY) {
  name = "namisei";
  x = 0;
  y = surfaceY;
  z = 0;
  halfX = halfY = halfZ = 32;
  keepDepthKeys = 1;
  castsShadow = 0;
  // The depth key is set only for maps in the table; otherwise the default key stays.
  if (MapInTable(g_currentMap)) {
    depthKey = FarCornerKey(GetMapInfo(g_currentMap), depthBias) + 11200;
    cornerKeyA = cornerKeyB = depthKey;
  }
}

void C_namisei::Update() {
  const MapInfoRecord& map = GetMapInfo(g_currentMap);
  // The first Update after construction builds the wave list and returns without animating; waves
  // start moving on the next frame.
  if (rebuildWaves == 1) {
    waveCount = 0;
    const int row = TruncToInt(y / 16);
    // One place in eight gets a wave: over the open water of the map and over
    // eight levels of open sea behind it.
    for (int level = 0; level <= map.sizeZ + 7 && waveCount < kMaxWaves; ++level) {
      for (int column = 0; column < map.sizeX && waveCount < kMaxWaves; ++column) {
        if (level < map.sizeZ) {
          const MapCell cell = g_fieldMap->CellAtIndex(column, row, level);
          // A cell counts as open water only if both its block and its variant are -1; levels past
          // sizeZ skip this check and always qualify.
          if (cell.blockId != -1 || cell.variant != -1) continue;
        }
        if (DrawFromDeck(waveDeck, this, 8) != 0) continue;
        Wave& w = waves[waveCount++];
        w.x = 16 + kCellWidth * column;
        w.depth = kCellDepth * level;
        w.cell = kFirstWaveCell + RandomUpTo(kLastWaveCell - kFirstWaveCell);
        w.frameCounter = 0;
        w.active = 1;
      }
    }
    rebuildWaves = 0;
    return;
  }
  for (waveIndex = 0; waveIndex < kMaxWaves; ++waveIndex) {
    Wave& w = waves[waveIndex];
    if (w.active != 1) continue;
    // Every 16 frames a wave steps to its next cell, wrapping from 225 back to 222.
    if (++w.frameCounter >= 16) {
      w.frameCounter = 0;
      w.cell = w.cell >= kLastWaveCell ? kFirstWaveCell : w.cell + 1;
    }
    w.x += 0.1;
    // A wave drifts 0.1 pixel right per frame; once its left edge passes the map's right edge it
    // reenters off the left edge at a new random level depth.
    if (w.x - waveHalfWidth > map.sizeX * kCellWidth) {
      w.x = -waveHalfWidth;
      w.depth = kCellDepth * RandomUpTo(map.sizeZ + 8);
    }
  }
}

void C_namisei::Draw() {
  for (waveIndex = 0; waveIndex < kMaxWaves; ++waveIndex) {
    const Wave& w = waves[waveIndex];
    if (w.active != 1) continue;
    const double sx = w.x - g_cameraX;
    const double sy = y - w.depth - g_cameraY + g_cameraZ;
    // Waves whose screen point falls outside this fixed rectangle are not drawn.
    if (sx < -16 || sx > 528 || sy < -8 || sy > 392) continue;
    DrawImageRotatedScaled(static_cast<float>(sx), static_cast<float>(sy), 1.0, 0,
                           SmallObject(w.cell), 1, 0);
  }
}

// ---- Fire ----

C_bakuhiba::C_bakuhiba(int row, int column, int level, int quickFuse, int noSprite)
    : cellColumn(column), cellRow(row), cellLevel(level), quick(quickFuse), hidden(noSprite) {
  name = "bakuhiba";
  x = column * kCellWidth + 16;
  y = row * kCellHeight - 8;
  z = level * kCellDepth + 12;
  halfX = halfY = halfZ = 4;
  castsShadow = 0;
  // A hidden fire draws the blank image; a quick fire waits 10 frames before exploding, others 90.
  image = hidden == 1 ? g_blankImage : SmallObject(kFireCell);
  fuseFrames = quick == 1 ? 10 : 90;
}

namespace {

// Empties a cell of the current map; nothing outside it.
void EmptyCell(int column, int row, int level) {
  const MapInfoRecord& map = GetMapInfo(g_currentMap);
  if (column < 0 || column >= map.sizeX || row < 0 || row >= map.sizeY || level < 0 ||
      level >= map.sizeZ)
    return;
  // Cell indices become pixel coordinates inside the cell, the form SetCellAt takes.
  g_fieldMap->SetCellAt(column * kCellWidth + 16, row * kCellHeight + 8, level * kCellDepth + 12, -1, -1);
}

}  // namespace

void C_bakuhiba::Update() {
  if (frameCounter < fuseFrames) {
    if (hidden != 1) {
      animFirst = kFireCell;
      animLast = kFireCell + 1;
      animTicks = 5;
      animMode = AnimLoop;
      image = SmallObject(StepAnimation());
      // With a 90-frame fuse the sound plays at frames 0, 5, ..., 85, eighteen times.
      if (frameCounter % 5 == 0) PlaySe(kSeFire);
    }
    ++frameCounter;
    // The frame that reaches the fuse length falls through and explodes at once.
    if (frameCounter < fuseFrames) return;
  }
  SpawnEfect(ListEnd::Back, kEfectFirecracker, x, (cellRow + 1) * kCellHeight, z);
  if (MapInTable(g_currentMap)) {
    EmptyCell(cellColumn, cellRow, cellLevel);
    // The fire empties its own cell and the one a row below it.
    EmptyCell(cellColumn, cellRow + 1, cellLevel);
  }
  // The fire passes to the neighbours that hold a flammable block.
  const int steps[6][3] = {{-1, 0, 0}, {1, 0, 0}, {0, 0, -1}, {0, 0, 1}, {0, -2, 0}, {0, 2, 0}};
  for (const auto& step : steps) {
    nextColumn = cellColumn + step[0];
    nextRow = cellRow + step[1];
    nextLevel = cellLevel + step[2];
    const MapCell cell = g_fieldMap->CellAtIndex(nextColumn, nextRow, nextLevel);
    // Only variant 0 blocks 736 and 786 catch fire; the cell is rewritten to the next block id,
    // which no longer matches, so a block ignites once.
    if (cell.variant != 0 || (cell.blockId != 736 && cell.blockId != 786)) continue;
    const bool tall = cell.blockId == 786;
    g_fieldMap->SetCellAt(nextColumn * kCellWidth + 16, nextRow * kCellHeight + 8, nextLevel * kCellDepth + 12, 0,
                    cell.blockId + 1);
    if (tall) burnsTallBlock = 1;
    // Spread fires have a short fuse, and a fire in a tall block has no sprite.
    SpawnObject(new C_bakuhiba(nextRow, nextColumn, nextLevel, 1, tall ? 1 : 0), ListEnd::Back);
  }
  // lifeState 2 is set right after the one explosion and spread.
  lifeState = 2;
}
