// Placeholder sounds: every effect, rhythm-game sound and music track the game
// loads, under its own file name. Effects are short tones, each with its own
// pitch, timbre and length so they can be told apart by ear; the rhythm-game
// notes sound the pitch their file name spells; tracks are short melodies that
// loop without a click.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "core/sound_files.h"
#include "tools/ogg_encode.h"
#include "tools/sample_data.h"

namespace {

// 22050 Hz for the placeholders, 44100 Hz for the full-size set; set by
// AddSoundJobs before any job runs.
int kSampleRate = 22050;
constexpr double kPi = 3.14159265358979323846;

enum class Voice { Sine, Square, Saw, Triangle, Noise, Kick, Snare, HiHat, Clave };

// The rhythm game's own sounds under ./oto/se/rizuge. メイン files name a note
// as octave + letter (o4a is 440 Hz) and an optional 8 for an eighth note;
// リズム files are drum hits. One row per file of kRhythmSeFiles, in its order.
struct RhythmSound {
  int midiNote;  // 69 = A4 = 440 Hz; 0 for drums
  double seconds;
  Voice voice;
};
const RhythmSound kRhythmSounds[] = {
    {43, 0.2, Voice::Saw}, {57, 0.2, Voice::Saw}, {48, 0.2, Voice::Saw}, {50, 0.2, Voice::Saw},
    {52, 0.2, Voice::Saw}, {53, 0.2, Voice::Saw}, {55, 0.2, Voice::Saw}, {60, 0.2, Voice::Saw},
    {62, 0.2, Voice::Saw}, {45, 0.4, Voice::Saw}, {47, 0.4, Voice::Saw}, {43, 0.4, Voice::Saw},
    {57, 0.4, Voice::Saw}, {59, 0.4, Voice::Saw}, {48, 0.4, Voice::Saw}, {50, 0.4, Voice::Saw},
    {52, 0.4, Voice::Saw}, {53, 0.4, Voice::Saw}, {55, 0.4, Voice::Saw}, {60, 0.4, Voice::Saw},
    {62, 0.4, Voice::Saw}, {0, 0.25, Voice::Kick}, {0, 0.3, Voice::Kick}, {0, 0.2, Voice::Snare},
    {0, 0.25, Voice::Snare}, {0, 0.1, Voice::HiHat}, {0, 0.2, Voice::HiHat}, {0, 0.1, Voice::Clave},
    {45, 0.4, Voice::Square}, {48, 0.4, Voice::Square}, {48, 0.4, Voice::Triangle}, {50, 0.4, Voice::Square},
    {50, 0.4, Voice::Triangle}, {53, 0.4, Voice::Square}, {52, 0.4, Voice::Triangle},
};
static_assert(std::size(kRhythmSounds) == kRhythmOwnSounds);

double MidiHz(double note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

// A small fixed noise source, so noise is the same on every run.
struct Noise {
  uint32_t state;
  double Next() {
    state = state * 1664525u + 1013904223u;
    return static_cast<double>(state >> 8) / (1u << 23) - 1.0;
  }
};

double Wave(Voice v, double phase) {  // phase in cycles
  const double f = phase - std::floor(phase);
  switch (v) {
    case Voice::Square: return f < 0.5 ? 0.6 : -0.6;
    case Voice::Saw: return (2 * f - 1) * 0.7;
    case Voice::Triangle: return 4 * std::fabs(f - 0.5) - 1;
    default: return std::sin(2 * kPi * f);
  }
}

// One note: pitch gliding from startHz to endHz, 5 ms attack, then a decay
// that reaches silence at the end, so a note never ends on a click.
void AddNote(std::vector<float>& out, size_t start, Voice v, double startHz, double endHz,
             double seconds, double volume, uint32_t seed) {
  const size_t count = static_cast<size_t>(seconds * kSampleRate);
  if (out.size() < start + count) out.resize(start + count, 0.0f);
  Noise noise{seed * 2654435761u + 1};
  double phase = 0, previousNoise = 0;
  for (size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / count;
    const double hz = startHz * std::pow(endHz / startHz, t);
    phase += hz / kSampleRate;
    const double attack = std::min(1.0, i / (0.005 * kSampleRate));
    double env = attack * std::exp(-3.0 * t) * (1.0 - t);
    double s = 0;
    switch (v) {
      case Voice::Noise: s = noise.Next() * (0.6 + 0.4 * std::sin(2 * kPi * phase)); break;
      case Voice::Kick: s = std::sin(2 * kPi * phase); env = attack * std::exp(-6.0 * t) * (1.0 - t); break;
      case Voice::Snare:
        s = 0.7 * noise.Next() + 0.3 * std::sin(2 * kPi * phase);
        env = attack * std::exp(-8.0 * t) * (1.0 - t);
        break;
      case Voice::HiHat: {
        const double n = noise.Next();
        s = n - previousNoise;  // a crude high pass
        previousNoise = n;
        env = attack * std::exp(-10.0 * t) * (1.0 - t);
        break;
      }
      case Voice::Clave: s = std::sin(2 * kPi * phase); env = attack * std::exp(-12.0 * t) * (1.0 - t); break;
      default: s = Wave(v, phase);
    }
    out[start + i] += static_cast<float>(s * env * volume);
  }
}

std::vector<float> MakeEffect(int index) {
  static const Voice kVoices[] = {Voice::Sine, Voice::Square, Voice::Saw, Voice::Triangle, Voice::Noise};
  const Voice voice = kVoices[index % 5];
  const double hz = 220.0 * std::pow(2.0, (index * 7 % 36) / 12.0);
  static const double kGlides[] = {1.0, 1.5, 0.5};  // flat, rising, falling
  const double endHz = hz * kGlides[index / 5 % 3];
  const double seconds = 0.1 + (index / 3 % 5) * 0.1;
  std::vector<float> out;
  AddNote(out, 0, voice, hz, endHz, seconds, 0.5, static_cast<uint32_t>(index));
  return out;
}

std::vector<float> MakeRhythmSound(const RhythmSound& s, int index) {
  double startHz = 0, endHz = 0;
  switch (s.voice) {
    case Voice::Kick: startHz = 160 - (index % 2) * 30; endHz = 45; break;
    case Voice::Snare: startHz = endHz = 190 + (index % 2) * 40; break;
    case Voice::HiHat: startHz = endHz = 1; break;
    case Voice::Clave: startHz = endHz = 2500; break;
    default: startHz = endHz = MidiHz(s.midiNote);
  }
  std::vector<float> out;
  AddNote(out, 0, s.voice, startHz, endHz, s.seconds, 0.55, static_cast<uint32_t>(100 + index));
  return out;
}

// Eight melody notes over two bass notes: 2, 3 or 4 seconds a loop. Every note
// fades out within its own length, so the loop point falls in silence.
std::vector<float> MakeTrack(int track) {
  static const int kPentatonic[] = {0, 2, 4, 7, 9, 12};
  const double noteSeconds = 0.25 + (track % 3) * 0.125;
  const int root = 48 + track * 7 % 12;
  const Voice lead = track % 2 ? Voice::Square : Voice::Triangle;
  std::vector<float> out(static_cast<size_t>(8 * noteSeconds * kSampleRate), 0.0f);
  uint32_t state = 0x9E3779B9u * static_cast<uint32_t>(track + 1);
  for (int n = 0; n < 8; ++n) {
    state = state * 1664525u + 1013904223u;
    // The loop starts and ends on the root, so it comes round home.
    const int degree = (n == 0 || n == 7) ? 0 : kPentatonic[(state >> 16) % 6];
    const size_t start = static_cast<size_t>(n * noteSeconds * kSampleRate);
    const double hz = MidiHz(root + 12 + degree);
    AddNote(out, start, lead, hz, hz, noteSeconds, 0.35, 0);
  }
  for (int half = 0; half < 2; ++half) {
    const double hz = MidiHz(root - 12 + (half ? 7 : 0));
    AddNote(out, static_cast<size_t>(half * 4 * noteSeconds * kSampleRate), Voice::Sine, hz, hz,
            4 * noteSeconds, 0.3, 0);
  }
  out.resize(static_cast<size_t>(8 * noteSeconds * kSampleRate));
  return out;
}

// --- The full-size set: stereo 44.1 kHz, as long as real effects and tracks ---

// Puts a mono signal in stereo: panned, the far side a few milliseconds late,
// with a faint noise bed (room tone) so the encoder has real detail to keep.
std::vector<float> Stereo(const std::vector<float>& mono, double pan, uint32_t seed) {
  const size_t delay = static_cast<size_t>(0.004 * kSampleRate);
  Noise noise{seed * 747796405u + 7};
  std::vector<float> out(mono.size() * 2);
  for (size_t i = 0; i < mono.size(); ++i) {
    const float late = i >= delay ? mono[i - delay] : 0.0f;
    out[i * 2] = static_cast<float>(mono[i] * (1 - pan) + late * pan * 0.6 + noise.Next() * 0.01);
    out[i * 2 + 1] = static_cast<float>(mono[i] * pan + late * (1 - pan) * 0.6 + noise.Next() * 0.01);
  }
  return out;
}

// 0.2 to 3 s: the placeholder's note, an octave layer and a noise burst.
std::vector<float> MakeFullEffect(int index) {
  static const Voice kVoices[] = {Voice::Sine, Voice::Square, Voice::Saw, Voice::Triangle, Voice::Noise};
  const double seconds = 0.2 + (index * 53 % 100) / 99.0 * 2.8;
  const double hz = 220.0 * std::pow(2.0, (index * 7 % 36) / 12.0);
  static const double kGlides[] = {1.0, 1.5, 0.5};
  const double endHz = hz * kGlides[index / 5 % 3];
  std::vector<float> mono;
  AddNote(mono, 0, kVoices[index % 5], hz, endHz, seconds, 0.4, static_cast<uint32_t>(index));
  AddNote(mono, 0, Voice::Triangle, hz * 2, endHz * 2, seconds * 0.7, 0.15, 0);
  AddNote(mono, 0, Voice::Noise, 1000, 1000, std::min(seconds, 0.3), 0.2, static_cast<uint32_t>(index + 500));
  mono.resize(static_cast<size_t>(seconds * kSampleRate));
  return Stereo(mono, 0.3 + (index % 5) * 0.1, static_cast<uint32_t>(index));
}

// Two to four minutes: bars of eight melody notes over a bass line and a
// hi-hat on every beat, a new melody every bar.
std::vector<float> MakeFullTrack(int track) {
  static const int kPentatonic[] = {0, 2, 4, 7, 9, 12};
  const double seconds = 120 + (track * 41 % 121);
  const double noteSeconds = 0.2 + (track % 3) * 0.05;
  const int root = 48 + track * 7 % 12;
  const Voice lead = track % 2 ? Voice::Square : Voice::Triangle;
  const size_t total = static_cast<size_t>(seconds * kSampleRate);
  std::vector<float> mono(total, 0.0f);
  uint32_t state = 0x9E3779B9u * static_cast<uint32_t>(track + 1);
  const size_t noteSamples = static_cast<size_t>(noteSeconds * kSampleRate);
  for (size_t n = 0; (n + 1) * noteSamples < total; ++n) {
    state = state * 1664525u + 1013904223u;
    const size_t start = n * noteSamples;
    const double hz = MidiHz(root + 12 + kPentatonic[(state >> 16) % 6]);
    AddNote(mono, start, lead, hz, hz, noteSeconds, 0.3, 0);
    AddNote(mono, start, Voice::HiHat, 1, 1, noteSeconds * 0.5, 0.08, static_cast<uint32_t>(n));
    if (n % 4 == 0 && (n + 4) * noteSamples < total) {
      const double bass = MidiHz(root - 12 + ((n / 4) % 2 ? 7 : 0));
      AddNote(mono, start, Voice::Sine, bass, bass, 4 * noteSeconds, 0.3, 0);
    }
  }
  mono.resize(total);
  return Stereo(mono, 0.45, static_cast<uint32_t>(track + 1000));
}

}  // namespace

void AddSoundJobs(std::vector<OutputJob>& jobs) {
  if (g_fullSizeData) {
    kSampleRate = 44100;
    // Cost in seconds of stereo sound; the longest start first.
    for (int i = 0; i < static_cast<int>(std::size(kSeFiles)); ++i)
      jobs.push_back({std::string("oto/se/") + kSeFiles[i], 3e5,
                      [i] { return EncodeOggVorbis(MakeFullEffect(i), 2, kSampleRate, 1000 + i, 0.3f); }});
    for (int i = 0; i < static_cast<int>(std::size(kRhythmSounds)); ++i)
      jobs.push_back({std::string("oto/se/") + kRhythmSeFiles[i], 1e5,
                      [i] { return EncodeOggVorbis(Stereo(MakeRhythmSound(kRhythmSounds[i], i), 0.5, i), 2,
                                                   kSampleRate, 2000 + i, 0.3f); }});
    for (int i = 0; i < static_cast<int>(std::size(kBgmFiles)); ++i)
      jobs.push_back({std::string("oto/bgm/") + kBgmFiles[i], 1e9,
                      [i] { return EncodeOggVorbis(MakeFullTrack(i), 2, kSampleRate, 3000 + i, 0.3f); }});
    return;
  }
  // Cost in samples, weighted: encoding a second of sound takes about as long
  // as painting a few hundred thousand pixels.
  constexpr double kSampleCost = 40;
  for (int i = 0; i < static_cast<int>(std::size(kSeFiles)); ++i)
    jobs.push_back({std::string("oto/se/") + kSeFiles[i], 0.5 * kSampleRate * kSampleCost,
                    [i] { return EncodeOggVorbis(MakeEffect(i), 1, kSampleRate, 1000 + i); }});
  for (int i = 0; i < static_cast<int>(std::size(kRhythmSounds)); ++i)
    jobs.push_back({std::string("oto/se/") + kRhythmSeFiles[i], 0.4 * kSampleRate * kSampleCost,
                    [i] { return EncodeOggVorbis(MakeRhythmSound(kRhythmSounds[i], i), 1, kSampleRate, 2000 + i); }});
  for (int i = 0; i < static_cast<int>(std::size(kBgmFiles)); ++i)
    jobs.push_back({std::string("oto/bgm/") + kBgmFiles[i], 4.0 * kSampleRate * kSampleCost,
                    [i] { return EncodeOggVorbis(MakeTrack(i), 1, kSampleRate, 3000 + i); }});
}
