// Sound loading, the volume law, voices and what the mixer makes of them.
#include <cmath>
#include <fstream>
#include <vector>

#include "platform/sound_mixer.h"
#include "platform_fixture.h"
#include "tools/ogg_encode.h"

namespace {
using platform_detail::MixAudio;
using platform_detail::VoicePositions;

// A 441 Hz sine, seconds long, at the given rate.
void WriteTone(const std::string& path, double seconds, int rate, int channels = 1) {
  // Samples are interleaved by frame; a peak of 16000/32768 of full scale gives a 16-bit peak near
  // 16000 and an RMS near 16000/√2, the level the tests below expect.
  std::vector<float> samples;
  int frames = static_cast<int>(seconds * rate);
  for (int i = 0; i < frames; ++i)
    for (int c = 0; c < channels; ++c)
      samples.push_back(static_cast<float>(16000.0 / 32768 * std::sin(2 * M_PI * 441 * i / rate)));
  const std::vector<uint8_t> bytes = EncodeOggVorbis(samples, channels, rate, 1);
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  ASSERT_TRUE(out.good());
}

// The mixer writes interleaved stereo, two samples per frame, at 44100 Hz; the RMS is over both
// channels and advances every playing voice by frames.
double MixRms(int frames) {
  std::vector<int16_t> out(frames * 2);
  MixAudio(out.data(), frames, 44100);
  double sum = 0;
  for (int16_t s : out) sum += double(s) * s;
  return std::sqrt(sum / out.size());
}

using Sound = HeadlessPlatform;

TEST(SoundVolume, GainIsTenLog10OfTheVolumeFraction) {
  struct Case {
    int volume;
    double amplitude;
  } cases[] = {{255, 1.0}, {0, 0.0}, {-20, 0.0}, {300, 1.0}, {64, std::sqrt(64 / 255.0)}};
  for (const Case& c : cases)
    EXPECT_NEAR(platform_detail::SoundAmplitudeForVolume(c.volume), c.amplitude, 1e-6) << c.volume;
  for (int v : {1, 32, 128, 200})
    EXPECT_NEAR(20 * std::log10(platform_detail::SoundAmplitudeForVolume(v)),
                10 * std::log10(v / 255.0), 1e-4)
        << v;
}

TEST(SoundVoices, AFourthStartTakesTheOldestVoice) {
  using platform_detail::PickVoiceSlot;
  using Slots = std::vector<platform_detail::VoiceSlotInfo>;
  // -1 while the slots hold fewer than the limit, or one of them is free; once all are busy, the
  // slot with the smallest second value is taken (4 at index 1).
  EXPECT_EQ(PickVoiceSlot(Slots{}, 3), -1);
  EXPECT_EQ(PickVoiceSlot(Slots{{true, 5}, {true, 6}}, 3), -1);
  EXPECT_EQ(PickVoiceSlot(Slots{{true, 9}, {true, 4}, {true, 7}}, 3), 1);
  EXPECT_EQ(PickVoiceSlot(Slots{{true, 9}, {false, 1}, {true, 7}}, 3), -1);
  EXPECT_EQ(PickVoiceSlot(Slots{{true, 2}}, 1), 0);
}

TEST_F(Sound, VoicesOverlapUpToTheirLimitAndRestartTheOldest) {
  WriteTone("tone.ogg", 1.0, 44100);
  int h = LoadSoundFile("tone.ogg", 3, -1);
  ASSERT_GT(h, 0);
  std::vector<int16_t> scratch(2000);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(StartSoundPlayback(h, 1, 1), 0);
    MixAudio(scratch.data(), 1000, 44100);
  }
  // Each start was followed by 1000 mixed frames, so the first voice is at 3000 and the newest at
  // 1000.
  EXPECT_EQ(VoicePositions(h), (std::vector<double>{3000, 2000, 1000}));
  StartSoundPlayback(h, 1, 1);
  // The fourth start restarts the voice that was at 3000 from 0.
  EXPECT_EQ(VoicePositions(h), (std::vector<double>{2000, 1000, 0}));
  StopSoundPlayback(h);
  EXPECT_TRUE(VoicePositions(h).empty());
  EXPECT_EQ(MixRms(512), 0.0);
}

TEST_F(Sound, VolumeAppliesAtOnceAndZeroKeepsPlayingSilently) {
  WriteTone("tone.ogg", 1.0, 44100);
  int h = LoadSoundFile("tone.ogg", 3, -1);
  ASSERT_GT(h, 0);
  // Mode 3 loops and mode 1 plays once, as the test below shows.
  StartSoundPlayback(h, 3, 1);
  double full = MixRms(4410);
  EXPECT_NEAR(full, 16000 / std::sqrt(2.0), 1500);
  SetSoundVolume(64, h);
  EXPECT_NEAR(MixRms(4410) / full, std::sqrt(64 / 255.0), 0.03);
  SetSoundVolume(0, h);
  EXPECT_EQ(MixRms(4410), 0.0);
  // At volume zero the voice keeps playing and advancing, so restoring 255 brings the sound back
  // at full level.
  EXPECT_EQ(VoicePositions(h).size(), 1u);
  SetSoundVolume(255, h);
  EXPECT_GT(MixRms(4410), full * 0.9);
}

TEST_F(Sound, OnceEndsAndLoopGoesOn) {
  WriteTone("short.ogg", 0.1, 44100);
  int h = LoadSoundFile("short.ogg", 3, -1);
  ASSERT_GT(h, 0);
  StartSoundPlayback(h, 1, 1);
  // One second of mixing runs the 0.1 s tone past its end, which removes a play-once voice.
  MixRms(44100);
  EXPECT_TRUE(VoicePositions(h).empty());
  StartSoundPlayback(h, 3, 1);
  MixRms(44100);
  EXPECT_EQ(VoicePositions(h).size(), 1u);
  EXPECT_GT(MixRms(1000), 1000);
}

TEST_F(Sound, LongTracksStreamAndLoopAtAnotherRate) {
  // Longer than what is decoded whole, at a rate the device does not use.
  WriteTone("track.ogg", 14.0, 8000, 2);
  int h = LoadSoundFile("track.ogg", 3, -1);
  ASSERT_GT(h, 0);
  StartSoundPlayback(h, 3, 1);
  EXPECT_NEAR(MixRms(44100), 16000 / std::sqrt(2.0), 2500);
  // Past the end of the file, the loop keeps it sounding.
  for (int i = 0; i < 14; ++i) MixRms(44100);
  ASSERT_EQ(VoicePositions(h).size(), 1u);
  // The position counts source frames and grows past the file's 112000 frames as the loop
  // continues.
  EXPECT_GT(VoicePositions(h)[0], 14.0 * 8000);
  EXPECT_GT(MixRms(4410), 5000);
}

int LogLines() {
  std::ifstream in("Log.txt");
  int n = 0;
  for (std::string line; std::getline(in, line);) ++n;
  return n;
}

std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST_F(Sound, EmptyTruncatedOrForeignFilesGiveMinusOneAndOneLogLine) {
  WriteTone("effect.ogg", 0.5, 44100);
  WriteTone("track.ogg", 14.0, 8000, 2);
  // The short effect and the long track cover both decode paths; each case is a broken copy of one
  // of them.
  const std::string effect = FileBytes("effect.ogg"), track = FileBytes("track.ogg");
  struct Case {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"empty.ogg", ""},
      {"header-only.ogg", effect.substr(0, 20)},
      {"half-effect.ogg", effect.substr(0, effect.size() / 2)},
      {"cut-effect.ogg", effect.substr(0, effect.size() - 1)},
      {"half-track.ogg", track.substr(0, track.size() / 2)},
      {"foreign.ogg", "RIFF....WAVEfmt " + std::string(200, '\0')},
  };
  for (const Case& c : cases) {
    std::ofstream(c.name, std::ios::binary) << c.bytes;
    int before = LogLines();
    EXPECT_EQ(LoadSoundFile(c.name, 3, -1), -1) << c.name;
    // Each failed load adds exactly one line to Log.txt.
    EXPECT_EQ(LogLines(), before + 1) << c.name;
  }
}

TEST_F(Sound, AStartRightAfterLoadingIsHeardFromItsFirstSample) {
  // Effects decode on the workers; a start that comes first waits for (or
  // does) the decode, so the voice begins at 0 and sounds at once.
  for (int i = 0; i < 8; ++i) WriteTone("tone" + std::to_string(i) + ".ogg", 2.0, 44100, 2);
  std::vector<int> handles;
  // Eight loads back to back, so decodes are likely still queued on the workers when the starts
  // come.
  for (int i = 0; i < 8; ++i) handles.push_back(LoadSoundFile(("tone" + std::to_string(i) + ".ogg").c_str(), 3, -1));
  for (int h : handles) {
    ASSERT_GT(h, 0);
    EXPECT_EQ(StartSoundPlayback(h, 1, 1), 0);
    EXPECT_EQ(VoicePositions(h), std::vector<double>{0});
  }
  EXPECT_GT(MixRms(4410), 16000 / std::sqrt(2.0));  // eight tones at once
}

TEST_F(Sound, BadFilesAndBadHandlesDoNothing) {
  std::ofstream("broken.ogg") << "OggS but not really";
  EXPECT_EQ(LoadSoundFile("broken.ogg", 3, -1), -1);
  EXPECT_EQ(LoadSoundFile("missing.ogg", 3, -1), -1);
  WriteTone("tone.ogg", 0.5, 44100);
  int real = LoadSoundFile("tone.ogg", 3, -1);
  ASSERT_GT(real, 0);
  // Clears the log so it holds only the nine calls below: three handles times three calls, with
  // StartSoundPlayback(-1, …) at index 1.
  HeadlessClearLogs();
  for (int h : {-1, 0, real + 100}) {
    EXPECT_EQ(SetSoundVolume(255, h), -1);
    EXPECT_EQ(StartSoundPlayback(h, 1, 1), -1);
    EXPECT_EQ(StopSoundPlayback(h), -1);
  }
  EXPECT_EQ(MixRms(1000), 0.0);
  // Every call is in the log, handle and numbers as given.
  ASSERT_EQ(HeadlessSoundLog().size(), 9u);
  const RecordedCall& start = HeadlessSoundLog()[1];
  EXPECT_EQ(start.op, "StartSoundPlayback");
  EXPECT_EQ(start.handle, -1);
  EXPECT_EQ(start.a, 1);
  EXPECT_EQ(start.b, 1);
}

}  // namespace
