// Damaged save, side and options files: seeded mutations of whole records read
// and checked under the sanitizers, with every checked value in its range.
#include <cmath>
#include <random>

#include "actors/save_records.h"
#include "tests/screens/screens_fixture.h"
#include "tests/support/mutate.h"

namespace {

using SaveMutation = ScreensFixture;

// Builds three valid seeds (a save record, an options record with the current key map and pad
// entries 0 to 7, and a default side record), then for a thousand runs writes a mutated copy of
// each and reads it back. A read may reject its file; whatever it accepts must have every checked
// value in range.
TEST_F(SaveMutation, DamagedRecordsReadIntoTheirRanges) {
  SaveRecord good;
  good.startMap = 2;
  good.money = 500;
  good.storyProgress = 120;
  const auto packed = PackSaveRecord(good);
  const Bytes saveSeed(packed.begin(), packed.end());
  OptionsRecord options;
  for (int b = 0; b < 8; ++b) options.keyMap[b] = g_buttonKeyMap[b], options.padMap[b] = b;
  const auto packedOptions = PackOptionsRecord(options);
  const Bytes optionsSeed(packedOptions.begin(), packedOptions.end());
  const auto packedSide = PackSlotSideRecord(SlotSideRecord{});
  const Bytes sideSeed(packedSide.begin(), packedSide.end());

  // A fixed seed repeats the same mutations on every run, so a failure reported as "run i" can be
  // reproduced.
  std::mt19937 rng(20261213);
  for (int i = 0; i < 1000; ++i) {
    WriteBytes(SaveFileName(0, 0), Mutate(saveSeed, rng));
    SaveRecord record;
    // A false return means the file was rejected; only records that were read are checked.
    if (ReadSaveRecordFile(0, 0, record)) {
      CheckSaveRecord(record);
      ASSERT_GE(record.money, 0) << "run " << i;
      ASSERT_LE(record.money, 99999999) << "run " << i;
      ASSERT_GE(record.storyProgress, 0) << "run " << i;
      ASSERT_LE(record.storyProgress, 810) << "run " << i;
      // Story progress must be a multiple of ten from 0 to 810.
      ASSERT_EQ(record.storyProgress % 10, 0) << "run " << i;
      ASSERT_TRUE(std::isfinite(record.waterLevel)) << "run " << i;
    }

    WriteBytes(SideFileName(0), Mutate(sideSeed, rng));
    SlotSideRecord side;
    if (ReadSideRecordFile(0, side)) {
      ASSERT_TRUE(side.difficulty == 0 || side.difficulty == 1) << "run " << i;
      ASSERT_TRUE(side.clearGrade >= 0 && side.clearGrade <= 2) << "run " << i;
    }

    WriteBytes(kOptionsFileName, Mutate(optionsSeed, rng));
    // The result is not checked: whether the file is rejected or read, the option globals must
    // stay in range.
    ReadOptions();
    ASSERT_TRUE(g_bgmVolume >= 0 && g_bgmVolume <= 255) << "run " << i;
    ASSERT_TRUE(g_seVolume >= 0 && g_seVolume <= 255) << "run " << i;
    ASSERT_TRUE(g_language == 0 || g_language == 1) << "run " << i;
    for (int b = 0; b < 8; ++b) {
      ASSERT_TRUE(g_buttonKeyMap[b] >= 0 && g_buttonKeyMap[b] <= 255) << "run " << i;
      ASSERT_TRUE(g_buttonPadMap[b] >= 0 && g_buttonPadMap[b] <= 15) << "run " << i;
    }
  }
}

}  // namespace
