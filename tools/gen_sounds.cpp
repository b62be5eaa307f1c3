// Placeholder sounds: every effect, rhythm-game sound and music track the game
// loads, under its own file name. Effects are short tones, each with its own
// pitch, timbre and length so they can be told apart by ear; the rhythm-game
// notes sound the pitch their file name spells; tracks are short melodies that
// loop without a click.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/ogg_encode.h"
#include "tools/sample_data.h"

namespace {

constexpr int kSampleRate = 22050;
constexpr double kPi = 3.14159265358979323846;

// ./oto/se, in effect index order (the number in each comment is the index of
// the line's first file).
const char* const kEffectFiles[] = {
    "janp.ogg", "zisinm.ogg", "ttaih.ogg", "SE_nazotoki.ogg", "SE_ピストル.ogg",  // 0
    "nbaku.ogg", "hanm.ogg", "sens.ogg", "zsub.ogg", "znag.ogg",  // 5
    "bnke.ogg", "SE_ホムーラン.ogg", "tfaua.ogg", "sityu.ogg", "SE_入水.ogg",  // 10
    "tosin.ogg", "tomar.ogg", "damet.ogg", "simu.ogg", "erab.ogg",  // 15
    "aito.ogg", "1up.ogg", "nnage.ogg", "tbaat.ogg", "jkot.ogg",  // 20
    "itam.ogg", "car.ogg", "dametk.ogg", "tzisi.ogg", "tdamage.ogg",  // 25
    "gotpa.ogg", "buuk.ogg", "mawa.ogg", "SE_火.ogg", "SE_雷.ogg",  // 30
    "SE_boyon.ogg", "jmen.ogg", "gong.ogg", "gong2.ogg", "tarid.ogg",  // 35
    "SE_Kansei.ogg", "SE_Hyosi.ogg", "SE_落ちる.ogg", "SE_ミサイル.ogg", "SE_箱破壊.ogg",  // 40
    "nato.ogg", "biri.ogg", "SE_ビックリ.ogg", "SE_ターン.ogg", "maszu.ogg",  // 45
    "buya.ogg", "SE_太鼓.ogg", "SE_笛.ogg", "SE_雀1.ogg", "SE_雀2.ogg",  // 50
    "SE_雀3.ogg", "swich.ogg", "SE_敵発見.ogg", "SE_トロッコ改.ogg", "SE_電撃キャップ.ogg",  // 55
    "SE_爆竹.ogg", "skor.ogg", "SE_ディン.ogg", "SE_さかな.ogg", "SE_あつい.ogg",  // 60
    "SE_風.ogg", "qwap.ogg", "syata.ogg", "SE_ユーホー１.ogg", "SE_セリ大.ogg",  // 65
    "SE_ユーホー２.ogg", "SE_羽無.ogg", "SE_山車.ogg", "SE_自動.ogg", "SE_トロッコ.ogg",  // 70
    "SE_きしゃ.ogg", "SE_きしゃ2.ogg", "SE_鉄.ogg", "mazi.ogg", "SE_へ.ogg",  // 75
    "heri.ogg", "SE_ラッパ.ogg", "SE_ため.ogg", "masta.ogg", "SE_バット.ogg",  // 80
    "tobu.ogg", "SE_ラッパ2.ogg", "SE_超地震.ogg", "SE_ロック.ogg", "masin.ogg",  // 85
    "SE_金.ogg", "SE_氷.ogg", "SE_屁SP.ogg", "biimu.ogg", "yoke.ogg",  // 90
    "SE_努力.ogg", "kaihu.ogg", "SE_ひょうたん終.ogg", "SE_吸い込み.ogg", "SE_セリフ音Ｂ１.ogg",  // 95
    "SE_セリフ音Ｂ２.ogg", "SE_音符ド.ogg", "SE_セリフ音高１.ogg", "SE_セリフ音高２.ogg", "SE_セリフ音低１.ogg",  // 100
    "SE_セリフ音低２.ogg", "SE_セリフ音Ｂ高１.ogg", "SE_セリフ音Ｂ高２.ogg", "SE_音符ド高.ogg", "SE_セリフ音Ｂ低１.ogg",  // 105
    "SE_ひょうたんスカ.ogg", "biim.ogg", "SE_寺鐘.ogg", "SE_足音.ogg", "obaku.ogg",  // 110
    "dametd.ogg", "jdou.ogg", "SE_一刀.ogg", "SE_敵ジャンプ.ogg", "SE_病気.ogg",  // 115
    "canse.ogg", "SE_カーソル動作.ogg", "SE_決定.ogg", "qmiz.ogg", "SE_コマンド.ogg",  // 120
    "SE_確定.ogg", "SE_カットイン.ogg", "SE_勝利.ogg", "zsub_一刀用.ogg", "tobu_稲妻用.ogg",  // 125
    "qmiz_音波用.ogg", "SE_吸い込み_バズ用.ogg", "SE_太鼓_睡眠用.ogg", "gong_音小.ogg", "gong2_音小.ogg",  // 130
    "buya_泳ぐ用.ogg", "car_なダ用.ogg", "maszu_まタ用.ogg", "damet_横ス用.ogg", "SE_セリフ音Ｂ低２.ogg",  // 135
    "SE_セリフ音悪低１.ogg", "SE_セリフ音悪低２.ogg", "SE_プロローグ.ogg", "SE_アイテムゲット.ogg", "SE_ファンファーレ.ogg",  // 140
    "SE_仲間加入.ogg", "SE_ケテレツ.ogg", "SE_正解.ogg", "SE_不正解.ogg", "SE_悲劇.ogg",  // 145
    "SE_じゅうたん.ogg", "SE_めざまし.ogg", "SE_宿屋.ogg", "SE_ミス.ogg", "SE_GAMEOVER.ogg",  // 150
};
static_assert(std::size(kEffectFiles) == 155);

// ./oto/bgm, in track order; the two endings share the number 45.
const char* const kTrackFiles[] = {
    "00メインテーマ.ogg", "01rudのテーマ.ogg", "02通常戦闘.ogg", "03シズカニー城下町.ogg",  // 0
    "04ハプニング.ogg", "05大魔王のテーマ.ogg", "06トンネル.ogg", "07雪道.ogg",  // 4
    "08イチバン村.ogg", "09ゴウゴウ山.ogg", "10通常ボス戦.ogg", "11墓場.ogg",  // 8
    "12ノイジー村.ogg", "13迷いの森.ogg", "14duvのテーマ.ogg", "15鉱山.ogg",  // 12
    "16サラサラタウン.ogg", "17砂漠.ogg", "18ピラミッド.ogg", "19zuroのテーマ.ogg",  // 16
    "20スーダラ海岸.ogg", "21南国の村.ogg", "22ウルサ遺跡.ogg", "23愛宕マウンテン.ogg",  // 20
    "24ちりとて町.ogg", "25パン屋のテーマ.ogg", "26どんちゃん砦.ogg", "27栃木県日光市.ogg",  // 24
    "28列車のテーマ.ogg", "29遊園地.ogg", "30アスレゾーン.ogg", "31時計塔のテーマ.ogg",  // 28
    "32天空のテーマ.ogg", "33スカイタウン.ogg", "34溶岩洞窟.ogg", "35魔王城.ogg",  // 32
    "36対決大魔王.ogg", "37rudのテーマ愛.ogg", "38ラストバトル.ogg", "39勇ましい.ogg",  // 36
    "40リザルト.ogg", "41仙人のテーマ.ogg", "42シリアス風味.ogg", "43風前の灯.ogg",  // 40
    "44シリアス大魔王.ogg", "45エンディングA.ogg", "45エンディングB.ogg",  // 44
};
static_assert(std::size(kTrackFiles) == 47);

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
  for (int i = 0; i < static_cast<int>(std::size(kEffectFiles)); ++i)
    jobs.push_back({std::string("oto/se/") + kEffectFiles[i], 0.5 * kSampleRate * kSampleCost,
                    [i] { return EncodeOggVorbis(MakeEffect(i), kSampleRate, 1000 + i); }});
  for (int i = 0; i < static_cast<int>(std::size(kRhythmSounds)); ++i)
    jobs.push_back({std::string("oto/se/rizuge/") + kRhythmSounds[i].file, 0.4 * kSampleRate * kSampleCost,
                    [i] { return EncodeOggVorbis(MakeRhythmSound(kRhythmSounds[i], i), kSampleRate, 2000 + i); }});
  for (int i = 0; i < static_cast<int>(std::size(kTrackFiles)); ++i)
    jobs.push_back({std::string("oto/bgm/") + kTrackFiles[i], 4.0 * kSampleRate * kSampleCost,
                    [i] { return EncodeOggVorbis(MakeTrack(i), kSampleRate, 3000 + i); }});
}
