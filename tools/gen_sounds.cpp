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

constexpr int kSampleRate = 22050;
constexpr double kPi = 3.14159265358979323846;

enum class Voice { Sine, Square, Saw, Triangle, Noise, Kick, Snare, HiHat, Clave };

// The rhythm game's own sounds under ./oto/se/rizuge. メイン files name a note
// as octave + letter (o4a is 440 Hz) and an optional 8 for an eighth note;
// リズム files are drum hits.
struct RhythmSound {
  const char* file;
  int midiNote;  // 69 = A4 = 440 Hz; 0 for drums
  double seconds;
  Voice voice;
};
const RhythmSound kRhythmSounds[] = {
    {"SE_メインo2g8.ogg", 43, 0.2, Voice::Saw},     {"SE_メインo3a8.ogg", 57, 0.2, Voice::Saw},
    {"SE_メインo3c8.ogg", 48, 0.2, Voice::Saw},     {"SE_メインo3d8.ogg", 50, 0.2, Voice::Saw},
    {"SE_メインo3e8.ogg", 52, 0.2, Voice::Saw},     {"SE_メインo3f8.ogg", 53, 0.2, Voice::Saw},
    {"SE_メインo3g8.ogg", 55, 0.2, Voice::Saw},     {"SE_メインo4c8.ogg", 60, 0.2, Voice::Saw},
    {"SE_メインo4d8.ogg", 62, 0.2, Voice::Saw},     {"SE_メインo2a.ogg", 45, 0.4, Voice::Saw},
    {"SE_メインo2b.ogg", 47, 0.4, Voice::Saw},      {"SE_メインo2g.ogg", 43, 0.4, Voice::Saw},
    {"SE_メインo3a.ogg", 57, 0.4, Voice::Saw},      {"SE_メインo3b.ogg", 59, 0.4, Voice::Saw},
    {"SE_メインo3c.ogg", 48, 0.4, Voice::Saw},      {"SE_メインo3d.ogg", 50, 0.4, Voice::Saw},
    {"SE_メインo3e.ogg", 52, 0.4, Voice::Saw},      {"SE_メインo3f.ogg", 53, 0.4, Voice::Saw},
    {"SE_メインo3g.ogg", 55, 0.4, Voice::Saw},      {"SE_メインo4c.ogg", 60, 0.4, Voice::Saw},
    {"SE_メインo4d.ogg", 62, 0.4, Voice::Saw},      {"SE_リズムc0.ogg", 0, 0.25, Voice::Kick},
    {"SE_リズムc1.ogg", 0, 0.3, Voice::Kick},       {"SE_リズムd0.ogg", 0, 0.2, Voice::Snare},
    {"SE_リズムd1.ogg", 0, 0.25, Voice::Snare},     {"SE_リズムe0.ogg", 0, 0.1, Voice::HiHat},
    {"SE_リズムe1.ogg", 0, 0.2, Voice::HiHat},      {"SE_クラーベ.ogg", 0, 0.1, Voice::Clave},
    {"SE_メインo2a1.ogg", 45, 0.4, Voice::Square},  {"SE_メインo3c1.ogg", 48, 0.4, Voice::Square},
    {"SE_メインo3c2.ogg", 48, 0.4, Voice::Triangle}, {"SE_メインo3d1.ogg", 50, 0.4, Voice::Square},
    {"SE_メインo3d2.ogg", 50, 0.4, Voice::Triangle}, {"SE_メインo3f1.ogg", 53, 0.4, Voice::Square},
    {"SE_メインo3e2.ogg", 52, 0.4, Voice::Triangle},
};
static_assert(std::size(kRhythmSounds) == 35);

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

}  // namespace

void AddSoundJobs(std::vector<OutputJob>& jobs) {
  // Cost in samples, weighted: encoding a second of sound takes about as long
  // as painting a few hundred thousand pixels.
  constexpr double kSampleCost = 40;
  for (int i = 0; i < static_cast<int>(std::size(kSeFiles)); ++i)
    jobs.push_back({std::string("oto/se/") + kSeFiles[i], 0.5 * kSampleRate * kSampleCost,
                    [i] { return EncodeOggVorbis(MakeEffect(i), 1, kSampleRate, 1000 + i); }});
  for (int i = 0; i < static_cast<int>(std::size(kRhythmSounds)); ++i)
    jobs.push_back({std::string("oto/se/rizuge/") + kRhythmSounds[i].file, 0.4 * kSampleRate * kSampleCost,
                    [i] { return EncodeOggVorbis(MakeRhythmSound(kRhythmSounds[i], i), 1, kSampleRate, 2000 + i); }});
  for (int i = 0; i < static_cast<int>(std::size(kBgmFiles)); ++i)
    jobs.push_back({std::string("oto/bgm/") + kBgmFiles[i], 4.0 * kSampleRate * kSampleCost,
                    [i] { return EncodeOggVorbis(MakeTrack(i), 1, kSampleRate, 3000 + i); }});
}
