// Sounds and our own small mixer on an SDL audio callback.
//
// A sound handle may be an effect or a music track, and the game loads both
// with the same call, so every sound can play on up to `voices` voices at once
// beside every other sound. Short sounds are decoded whole at load; long ones
// (the music) stay compressed in memory and each voice decodes its own stream
// while it plays, which keeps start-up fast and memory small.
#include "platform/sound_mixer.h"

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>

#include "platform/platform.h"
#include "platform/platform_internal.h"

namespace platform_detail {
namespace {

// Decoded sizes up to this many frames (about 12 s at 44.1 kHz) are decoded
// whole at load.
constexpr long long kDecodeWholeFrames = 44100LL * 12;
constexpr int kStreamChunkFrames = 4096;

struct MemoryOgg {
  const std::vector<unsigned char>* bytes;
  size_t pos = 0;
};

size_t OggRead(void* out, size_t size, size_t count, void* source) {
  auto* m = static_cast<MemoryOgg*>(source);
  size_t want = size * count;
  size_t left = m->bytes->size() - m->pos;
  size_t n = std::min(want, left);
  std::memcpy(out, m->bytes->data() + m->pos, n);
  m->pos += n;
  return size ? n / size : 0;
}

int OggSeek(void* source, ogg_int64_t offset, int whence) {
  auto* m = static_cast<MemoryOgg*>(source);
  long long base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<long long>(m->pos)
                                                                : static_cast<long long>(m->bytes->size());
  long long to = base + offset;
  if (to < 0 || to > static_cast<long long>(m->bytes->size())) return -1;
  m->pos = static_cast<size_t>(to);
  return 0;
}

long OggTell(void* source) { return static_cast<long>(static_cast<MemoryOgg*>(source)->pos); }

const ov_callbacks kMemoryCallbacks = {OggRead, OggSeek, nullptr, OggTell};

// One open Vorbis stream over bytes kept elsewhere.
struct OggStream {
  MemoryOgg source;
  OggVorbis_File file;
  bool open = false;
  int channels = 0;
  std::vector<int16_t> temp;
  explicit OggStream(const std::vector<unsigned char>* bytes) { source.bytes = bytes; }
  bool Open() {
    if (ov_open_callbacks(&source, &file, nullptr, 0, kMemoryCallbacks) != 0) return false;
    open = true;
    vorbis_info* info = ov_info(&file, -1);
    channels = info ? info->channels : 0;
    return channels > 0;
  }
  // Up to maxFrames stereo frames; 0 at the end, -1 on a broken stream.
  long ReadStereo(int16_t* out, long maxFrames) {
    long frames = std::min<long>(maxFrames, kStreamChunkFrames);
    int bitstream = 0;
    temp.resize(static_cast<size_t>(frames) * channels);
    long bytes = ov_read(&file, reinterpret_cast<char*>(temp.data()),
                         static_cast<int>(frames * channels * 2), 0, 2, 1, &bitstream);
    if (bytes < 0) return bytes == OV_HOLE ? ReadStereo(out, maxFrames) : -1;
    long got = bytes / (2 * channels);
    for (long i = 0; i < got; ++i) {
      out[i * 2] = temp[i * channels];
      out[i * 2 + 1] = temp[i * channels + (channels > 1 ? 1 : 0)];
    }
    return got;
  }
  ~OggStream() {
    if (open) ov_clear(&file);
  }
};

struct Sound {
  std::vector<unsigned char> ogg;  // kept for streaming
  std::vector<int16_t> pcm;        // stereo frames when decoded whole
  bool streamed = false;
  int rate = 44100;
  int maxVoices = 1;
  int volume = 255;
  float gain = 1.0f;
};

struct Voice {
  int handle = 0;
  bool active = false;
  bool loop = false;
  unsigned long long serial = 0;  // start order: the smallest is the oldest
  double pos = 0;                 // in source frames since the start
  std::unique_ptr<OggStream> stream;
  std::vector<int16_t> buf;       // streamed frames [bufStart, bufStart + bufFrames)
  long long bufStart = 0;
  long long bufFrames = 0;
  bool streamEnded = false;
};

std::mutex s_mixMutex;  // guards sounds, voices and their state
std::map<int, std::shared_ptr<Sound>> s_sounds;
std::vector<std::unique_ptr<Voice>> s_voices;
int s_nextHandle = 1;
unsigned long long s_nextSerial = 1;
SDL_AudioDeviceID s_device = 0;
int s_deviceRate = 44100;

// The stereo frame at source index idx, or false when the sound has ended.
bool FrameAt(Voice& v, Sound& s, long long idx, int32_t& l, int32_t& r) {
  if (!s.streamed) {
    long long frames = static_cast<long long>(s.pcm.size() / 2);
    if (frames == 0) return false;
    if (idx >= frames) {
      if (!v.loop) return false;
      idx %= frames;
    }
    l = s.pcm[idx * 2];
    r = s.pcm[idx * 2 + 1];
    return true;
  }
  while (idx >= v.bufStart + v.bufFrames) {
    if (v.streamEnded) return false;
    // Keep the last frame so interpolation can reach back across a refill.
    std::vector<int16_t> next(static_cast<size_t>(kStreamChunkFrames + 1) * 2);
    long long keep = v.bufFrames > 0 ? 1 : 0;
    if (keep) {
      next[0] = v.buf[(v.bufFrames - 1) * 2];
      next[1] = v.buf[(v.bufFrames - 1) * 2 + 1];
    }
    long got = v.stream->ReadStereo(next.data() + keep * 2, kStreamChunkFrames);
    if (got == 0 && v.loop) {
      ov_pcm_seek(&v.stream->file, 0);
      got = v.stream->ReadStereo(next.data() + keep * 2, kStreamChunkFrames);
    }
    if (got <= 0) {
      v.streamEnded = true;
      return false;
    }
    v.bufStart = v.bufStart + v.bufFrames - keep;
    v.bufFrames = got + keep;
    v.buf = std::move(next);
  }
  if (idx < v.bufStart) idx = v.bufStart;
  long long at = idx - v.bufStart;
  l = v.buf[at * 2];
  r = v.buf[at * 2 + 1];
  return true;
}

void MixLocked(int16_t* out, int frames, int outRate) {
  std::vector<int32_t> acc(static_cast<size_t>(frames) * 2, 0);
  for (auto& vp : s_voices) {
    Voice& v = *vp;
    if (!v.active) continue;
    auto it = s_sounds.find(v.handle);
    if (it == s_sounds.end()) {
      v.active = false;
      continue;
    }
    Sound& s = *it->second;
    double step = static_cast<double>(s.rate) / outRate;
    float gain = s.gain;
    for (int i = 0; i < frames; ++i) {
      long long idx = static_cast<long long>(v.pos);
      double frac = v.pos - static_cast<double>(idx);
      int32_t l0, r0, l1, r1;
      if (!FrameAt(v, s, idx, l0, r0)) {
        v.active = false;
        break;
      }
      if (frac > 0 && FrameAt(v, s, idx + 1, l1, r1)) {
        l0 = static_cast<int32_t>(l0 + (l1 - l0) * frac);
        r0 = static_cast<int32_t>(r0 + (r1 - r0) * frac);
      }
      acc[i * 2] += static_cast<int32_t>(l0 * gain);
      acc[i * 2 + 1] += static_cast<int32_t>(r0 * gain);
      v.pos += step;
      if (!s.streamed && v.loop && !s.pcm.empty()) {
        double frames0 = static_cast<double>(s.pcm.size() / 2);
        if (v.pos >= frames0) v.pos = std::fmod(v.pos, frames0);
      }
    }
    if (!v.active) v.stream.reset();
  }
  for (size_t i = 0; i < acc.size(); ++i)
    out[i] = static_cast<int16_t>(std::clamp(acc[i], -32768, 32767));
}

void AudioCallback(void*, Uint8* stream, int len) {
  std::lock_guard<std::mutex> lock(s_mixMutex);
  MixLocked(reinterpret_cast<int16_t*>(stream), len / 4, s_deviceRate);
}

bool DecodeWhole(const std::vector<unsigned char>& bytes, Sound& sound) {
  OggStream stream(&bytes);
  if (!stream.Open()) return false;
  ogg_int64_t total = ov_pcm_total(&stream.file, -1);
  if (total > 0) sound.pcm.reserve(static_cast<size_t>(total) * 2);
  int16_t chunk[kStreamChunkFrames * 2];
  for (;;) {
    long got = stream.ReadStereo(chunk, kStreamChunkFrames);
    if (got < 0) return false;
    if (got == 0) break;
    sound.pcm.insert(sound.pcm.end(), chunk, chunk + got * 2);
  }
  return true;
}

std::shared_ptr<Sound> FindSound(int handle) {
  auto it = s_sounds.find(handle);
  return it == s_sounds.end() ? nullptr : it->second;
}

}  // namespace

float SoundAmplitudeForVolume(int volume) {
  volume = std::clamp(volume, 0, 255);
  // 10 x log10(v / 255) dB as an amplitude is sqrt(v / 255).
  return static_cast<float>(std::sqrt(volume / 255.0));
}

int PickVoiceSlot(const std::vector<VoiceSlotInfo>& slots, int maxVoices) {
  int used = 0;
  int oldest = -1;
  for (size_t i = 0; i < slots.size(); ++i) {
    if (!slots[i].active) continue;
    ++used;
    if (oldest < 0 || slots[i].serial < slots[oldest].serial) oldest = static_cast<int>(i);
  }
  if (used < maxVoices) return -1;
  return oldest;
}

void MixAudio(int16_t* out, int frames, int rate) {
  std::lock_guard<std::mutex> lock(s_mixMutex);
  MixLocked(out, frames, rate);
}

std::vector<double> VoicePositions(int handle) {
  std::lock_guard<std::mutex> lock(s_mixMutex);
  std::vector<std::pair<unsigned long long, double>> found;
  for (auto& v : s_voices)
    if (v->active && v->handle == handle) found.push_back({v->serial, v->pos});
  std::sort(found.begin(), found.end());
  std::vector<double> positions;
  for (auto& f : found) positions.push_back(f.second);
  return positions;
}

bool OpenAudioDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    LogLine(std::string("no audio device, the game runs silent: ") + SDL_GetError());
    return false;
  }
  SDL_AudioSpec want{}, have{};
  want.freq = 44100;
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = AudioCallback;
  s_device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (s_device == 0) {
    LogLine(std::string("no audio device, the game runs silent: ") + SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  s_deviceRate = have.freq;
  SDL_PauseAudioDevice(s_device, 0);
  return true;
}

void CloseAudioDevice() {
  if (s_device != 0) {
    SDL_CloseAudioDevice(s_device);
    s_device = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

void ReleaseAllSounds() {
  std::lock_guard<std::mutex> lock(s_mixMutex);
  s_voices.clear();
  s_sounds.clear();
}

}  // namespace platform_detail

using namespace platform_detail;

int LoadSoundFile(const char* path, int voices, int unused) {
  (void)unused;
  std::string name = Cp932ToUtf8(path ? path : "");
  auto sound = std::make_shared<Sound>();
  if (!path || !ReadWholeFile(ResolvePath(path), sound->ogg)) {
    LogLine("sound " + name + ": cannot open the file");
    return -1;
  }
  {
    OggStream probe(&sound->ogg);
    if (!probe.Open()) {
      LogLine("sound " + name + ": not an Ogg Vorbis file");
      return -1;
    }
    vorbis_info* info = ov_info(&probe.file, -1);
    sound->rate = info && info->rate > 0 ? static_cast<int>(info->rate) : 44100;
    ogg_int64_t total = ov_pcm_total(&probe.file, -1);
    sound->streamed = total > kDecodeWholeFrames * sound->rate / 44100;
  }
  if (!sound->streamed) {
    if (!DecodeWhole(sound->ogg, *sound)) {
      LogLine("sound " + name + ": broken Ogg Vorbis data");
      return -1;
    }
    sound->ogg.clear();
    sound->ogg.shrink_to_fit();
  }
  sound->maxVoices = std::clamp(voices, 1, 16);
  std::lock_guard<std::mutex> lock(s_mixMutex);
  int handle = s_nextHandle++;
  s_sounds[handle] = std::move(sound);
  return handle;
}

int SetSoundVolume(int volume, int handle) {
  RecordSound("SetSoundVolume", handle, {double(volume)});
  std::lock_guard<std::mutex> lock(s_mixMutex);
  std::shared_ptr<Sound> sound = FindSound(handle);
  if (!sound) return -1;
  sound->volume = std::clamp(volume, 0, 255);
  sound->gain = SoundAmplitudeForVolume(sound->volume);
  return 0;
}

int StartSoundPlayback(int handle, int mode, int restart) {
  RecordSound("StartSoundPlayback", handle, {double(mode), double(restart)});
  std::shared_ptr<Sound> sound;
  {
    std::lock_guard<std::mutex> lock(s_mixMutex);
    sound = FindSound(handle);
    if (!sound) return -1;
    if (!restart) {
      // Without restart a sound already playing goes on as it is.
      for (auto& v : s_voices)
        if (v->active && v->handle == handle) return 0;
    }
  }
  auto voice = std::make_unique<Voice>();
  voice->handle = handle;
  voice->loop = mode == 3;
  if (sound->streamed) {
    // Opening the stream parses its headers: done outside the mixer's lock.
    voice->stream = std::make_unique<OggStream>(&sound->ogg);
    if (!voice->stream->Open()) return -1;
  }
  std::lock_guard<std::mutex> lock(s_mixMutex);
  std::vector<VoiceSlotInfo> slots;
  std::vector<size_t> slotIndex;
  for (size_t i = 0; i < s_voices.size(); ++i) {
    if (s_voices[i]->handle != handle || !s_voices[i]->active) continue;
    slots.push_back({true, s_voices[i]->serial});
    slotIndex.push_back(i);
  }
  voice->active = true;
  voice->serial = s_nextSerial++;
  int replace = PickVoiceSlot(slots, sound->maxVoices);
  if (replace >= 0) {
    s_voices[slotIndex[replace]] = std::move(voice);
    return 0;
  }
  for (auto& v : s_voices) {
    if (!v->active) {
      v = std::move(voice);
      return 0;
    }
  }
  s_voices.push_back(std::move(voice));
  return 0;
}

int StopSoundPlayback(int handle) {
  RecordSound("StopSoundPlayback", handle, {});
  std::lock_guard<std::mutex> lock(s_mixMutex);
  if (!FindSound(handle)) return -1;
  for (auto& v : s_voices)
    if (v->handle == handle) {
      v->active = false;
      v->stream.reset();
    }
  return 0;
}
