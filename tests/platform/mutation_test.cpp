// The picture and sound readers on thousands of damaged copies of sample
// files: every one loads to a handle or -1 and draws or plays without a fault
// (the sanitizer build checks the memory), in bounded time.
#include <random>

#include "platform/sound_mixer.h"
#include "platform_fixture.h"
#include "tests/support/mutate.h"

namespace {

constexpr int kCases = 3000;

using Mutation = HeadlessPlatform;

TEST_F(Mutation, DamagedPicturesLoadOrFailCleanly) {
  std::vector<Bytes> seeds;
  for (const char8_t* name : {u8"gazo/icon.png", u8"gazo/マップ丸影.png", u8"gazo/ダミー.png"}) {
    Bytes b = ReadBytesOf(SampleFile(name));
    if (!b.empty()) seeds.push_back(b);
  }
  if (seeds.size() < 3) GTEST_SKIP() << "no sample data";
  std::mt19937 rng(20261212);
  int loaded = 0;
  for (int i = 0; i < kCases; ++i) {
    Bytes b = Mutate(seeds[i % seeds.size()], rng);
    // Half get their checksums mended, so the decoder itself meets the damage.
    if (i % 2) RepairPngChecksums(b);
    WriteBytesTo("m.png", b);
    int handles[4];
    int single = LoadImageFile("m.png", 0);
    LoadImageSheet("m.png", 4, 2, 2, 8, 8, handles, 0);
    loaded += single > 0;
    DrawImageAt(0, 0, single, 1);
    DrawImageRotatedScaled(100, 100, 1.5, 0.3, handles[3], 1, 0);
    if (i % 200 == 199) {  // handles are never reused: start afresh now and then
      ShutdownLibrary();
      ASSERT_EQ(InitLibrary(), 0);
      std::filesystem::remove("Log.txt");
    }
  }
  EXPECT_GT(loaded, kCases / 20);  // the mutations did not all miss the decoder
}

TEST_F(Mutation, DamagedSoundsLoadOrFailCleanly) {
  std::vector<Bytes> seeds;
  for (const char8_t* name : {u8"oto/se/janp.ogg", u8"oto/se/SE_決定.ogg", u8"oto/se/rizuge/SE_クラーベ.ogg"}) {
    Bytes b = ReadBytesOf(SampleFile(name));
    if (!b.empty()) seeds.push_back(b);
  }
  if (seeds.size() < 3) GTEST_SKIP() << "no sample data";
  std::mt19937 rng(20261213);
  std::vector<int16_t> out(2 * 2048);
  int loaded = 0;
  for (int i = 0; i < kCases; ++i) {
    Bytes b = Mutate(seeds[i % seeds.size()], rng);
    if (i % 2) RepairOggChecksums(b);
    WriteBytesTo("m.ogg", b);
    int h = LoadSoundFile("m.ogg", 3, -1);
    loaded += h > 0;
    StartSoundPlayback(h, i % 3 == 0 ? 3 : 1, 1);
    platform_detail::MixAudio(out.data(), 2048, 44100);
    StopSoundPlayback(h);
    if (i % 200 == 199) {
      ShutdownLibrary();
      ASSERT_EQ(InitLibrary(), 0);
      std::filesystem::remove("Log.txt");
    }
  }
  EXPECT_GT(loaded, kCases / 20);
}

}  // namespace
