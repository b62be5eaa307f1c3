// The dialogue master reader on thousands of damaged copies of the start of
// the sample file: no fault under the sanitizers, every record it keeps within
// the reader's own limits, in bounded time.
#include <gtest/gtest.h>

#include <random>

#include "platform/headless.h"
#include "platform/platform.h"
#include "tests/support/mutate.h"
#include "ui/dialogue_table.h"

namespace {

TEST(DialogueMasterMutation, DamagedFilesReadWithoutAFault) {
  Bytes whole = ReadBytesOf(SampleFile(u8"csv/セリフマスタ.csv"));
  if (whole.empty()) GTEST_SKIP() << "no sample data";
  // The header and the first forty lines: enough records to damage, small
  // enough to read thousands of times.
  Bytes seed;
  for (size_t i = 0, lines = 0; i < whole.size() && lines < 41; ++i) {
    seed.push_back(whole[i]);
    if (whole[i] == '\n') ++lines;
  }
  HeadlessEnable(true);
  ASSERT_EQ(InitLibrary(), 0);
  const std::string path = testing::TempDir() + "dialogue-mutation.csv";
  std::mt19937 rng(20261214);
  size_t records = 0;
  for (int i = 0; i < 3000; ++i) {
    WriteBytesTo(path, Mutate(seed, rng));
    DialogueTable table;
    ASSERT_TRUE(LoadDialogueFile(path.c_str(), table));
    records += table.size();
    for (const auto& [key, record] : table) {
      ASSERT_LE(record.textJa.size(), 1279u) << key;  // a field's limit
      ASSERT_LE(record.textEn.size(), 1279u) << key;
    }
  }
  EXPECT_GT(records, 3000u * 10);
  ShutdownLibrary();
  std::filesystem::remove(path);
}

}  // namespace
