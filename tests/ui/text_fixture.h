// A headless game with the fonts built and distinct stand-in handles for the
// glyphs, sheets and sound effects, so a recorded call shows what was drawn or
// played. Buttons are pressed by writing the pad counters directly.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/assets.h"
#include "core/game_state.h"
#include "core/input.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "ui/bitmap_font.h"
#include "ui/dialogue_table.h"

enum {
  kLargeHandleBase = 10000,
  kMiniHandleBase = 20000,
  kFaceHandleBase = 30000,
  kSmallHandleBase = 31000,
  kWideHandleBase = 32000,
  kEnemySmallHandleBase = 33000,
  kVillagerHandleBase = 34000,
  kSeHandleBase = 1000,
  kBlankHandle = 99,
};

inline void ReleaseButtons() {
  for (int& c : g_padHold) c = 0;
}
// Counter 1: pressed this frame; more: held.
inline void SetButton(int button, int counter) { g_padHold[g_buttonPadMap[button]] = counter; }

// Handles of the sound effects started since the last call.
inline std::vector<int> SoundsPlayed() {
  std::vector<int> out;
  for (const RecordedCall& c : HeadlessSoundLog())
    if (c.op == "StartSoundPlayback") out.push_back(c.handle - kSeHandleBase);
  HeadlessSoundLog().clear();
  return out;
}
// The image draws since the last call.
inline std::vector<RecordedCall> ImageDraws() {
  std::vector<RecordedCall> out;
  for (const RecordedCall& c : HeadlessDrawLog())
    if (c.op == "DrawImageRotatedScaled") out.push_back(c);
  HeadlessDrawLog().clear();
  return out;
}

class TextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    HeadlessEnable(true);
    InitLibrary();
    g_bitmapFont.largeGlyphs.clear();
    g_bitmapFont.miniGlyphs.clear();
    BuildGlyphMaps();
    for (int i = 0; i < kLargeGlyphCells; ++i) g_bitmapFont.largeGlyphHandles[i] = kLargeHandleBase + i;
    for (int i = 0; i < kMiniGlyphCells; ++i) g_bitmapFont.miniGlyphHandles[i] = kMiniHandleBase + i;
    for (int i = 0; i < 96; ++i) g_sheetObjectMedium[i] = kFaceHandleBase + i;
    for (int i = 0; i < 304; ++i) g_sheetObjectSmall[i] = kSmallHandleBase + i;
    for (int i = 0; i < 8; ++i) g_sheetWide[i] = kWideHandleBase + i;
    for (int i = 0; i < 576; ++i) g_sheetEnemySmall[i] = kEnemySmallHandleBase + i;
    for (int i = 0; i < 552; ++i) g_sheetVillager[i] = kVillagerHandleBase + i;
    g_blankImage = kBlankHandle;
    for (int i = 0; i < kSeCount; ++i) g_seHandles[i] = kSeHandleBase + i;
    g_seVolume = 255;
    g_language = 0;
    g_cameraY = 0;
    g_debugMode = 0;
    ResetInputMap();
    ReleaseButtons();
    SeedRandom(1);
    HeadlessRecordDraws(true);
    HeadlessClearLogs();
  }
  void TearDown() override {
    g_language = 0;
    HeadlessRecordDraws(false);
    ShutdownLibrary();
  }
};
