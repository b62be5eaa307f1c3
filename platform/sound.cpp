// Sounds and our own small mixer on an SDL audio callback.
//
// A sound handle may be an effect or a music track, and the game loads both
// with the same call, so every sound can play on up to `voices` voices at once
// beside every other sound.
//
// Loading only looks at the file: its first page (a Vorbis stream, its rate)
// and its last page (complete, closing the stream, the length), so an empty,
// truncated or foreign file gives -1 at once. Short sounds (the effects) are
// then read whole and decoded on the platform's workers; a start that comes
// before its decode has finished decodes it on the spot (a few milliseconds),
// so it is still heard from its first sample. Long ones (the music) stay in
// their files: each voice opens and decodes its own stream while it plays,
// which keeps start-up fast and memory small.
#include "platform/sound_mixer.h"

#include <SDL.h>
#include <unistd.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>

#include "platform/platform.h"
#include "platform/platform_internal.h"
#include "platform/workers.h"

namespace platform_detail {
namespace {

// Decoded sizes up to this many frames (about 12 s at 44.1 kHz) are decoded
// whole at load.
constexpr long long kDecodeWholeFrames = 44100LL * 12;
constexpr int kStreamChunkFrames = 4096;
// A sound decoded whole that runs on past this many frames has lied about its
// length; it is refused rather than allowed to fill the memory.
constexpr size_t kMaxWholeFrames = 192000 * 12 * 2;
constexpr int kMinRate = 1000, kMaxRate = 192000;
// The largest Ogg page: a 27-byte header, 255 lacing values, 255 x 255 bytes.
constexpr size_t kMaxOggPage = 27 + 255 + 255 * 255;

uint32_t Le32(const unsigned char* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// The length of the Ogg page that starts at p (avail bytes there), or 0 when
// no whole page starts there.
size_t OggPageLength(const unsigned char* p, size_t avail) {
  if (avail < 27 || std::memcmp(p, "OggS", 4) != 0 || p[4] != 0) return 0;
  size_t segments = p[26];
  if (avail < 27 + segments) return 0;
  size_t body = 0;
  for (size_t i = 0; i < segments; ++i) body += p[27 + i];
  size_t length = 27 + segments + body;
  return length <= avail ? length : 0;
}

struct OggShape {
  int channels = 0;
  int rate = 0;
  long long frames = 0;  // from the last page's granule position
};

// The first page must open a Vorbis stream: its identification header gives
// the channels and the rate.
bool ReadOggHead(const unsigned char* p, size_t avail, OggShape& shape) {
  size_t length = OggPageLength(p, avail);
  if (length == 0 || !(p[5] & 0x02) || p[26] == 0) return false;
  const unsigned char* packet = p + 27 + p[26];
  size_t packetLength = length - 27 - p[26];
  if (packetLength < 16 || packet[0] != 1 || std::memcmp(packet + 1, "vorbis", 6) != 0 ||
      Le32(packet + 7) != 0)
    return false;
  shape.channels = packet[11];
  uint32_t rate = Le32(packet + 12);
  shape.rate = rate <= static_cast<uint32_t>(kMaxRate) ? static_cast<int>(rate) : 0;
  return shape.channels > 0 && shape.rate >= kMinRate;
}

// The last bytes of the file (tail, ending at the file's end) must end with a
// whole page that closes the stream; its granule position is the length.
bool ReadOggTail(const unsigned char* tail, size_t size, OggShape& shape) {
  for (size_t at = size >= 27 ? size - 27 + 1 : 0; at-- > 0;) {
    if (tail[at] != 'O' || OggPageLength(tail + at, size - at) != size - at) continue;
    if (!(tail[at + 5] & 0x04)) return false;
    long long granule = static_cast<long long>(Le32(tail + at + 6)) |
                        static_cast<long long>(Le32(tail + at + 10)) << 32;
    shape.frames = granule;
    return granule >= 0;
  }
  return false;
}

// Every byte of a whole file belongs to a whole page.
bool OggPagesWhole(const std::vector<unsigned char>& file) {
  size_t at = 0;
  while (at < file.size()) {
    size_t length = OggPageLength(file.data() + at, file.size() - at);
    if (length == 0) return false;
    at += length;
  }
  return !file.empty();
}

// Where a stream's bytes come from: memory (a sound decoded whole) or its
// file (a streamed one).
struct OggSource {
  const std::vector<unsigned char>* bytes = nullptr;
  size_t pos = 0;
  FILE* file = nullptr;
};

size_t MemoryRead(void* out, size_t size, size_t count, void* source) {
  auto* m = static_cast<OggSource*>(source);
  size_t want = size * count;
  size_t left = m->bytes->size() - m->pos;
  size_t n = std::min(want, left);
  if (n == 0) return 0;
  std::memcpy(out, m->bytes->data() + m->pos, n);
  m->pos += n;
  return size ? n / size : 0;
}

int MemorySeek(void* source, ogg_int64_t offset, int whence) {
  auto* m = static_cast<OggSource*>(source);
  long long base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<long long>(m->pos)
                                                                : static_cast<long long>(m->bytes->size());
  long long to = base + offset;
  if (to < 0 || to > static_cast<long long>(m->bytes->size())) return -1;
  m->pos = static_cast<size_t>(to);
  return 0;
}

long MemoryTell(void* source) { return static_cast<long>(static_cast<OggSource*>(source)->pos); }

size_t FileReadBytes(void* out, size_t size, size_t count, void* source) {
  return std::fread(out, size, count, static_cast<OggSource*>(source)->file);
}

int FileSeek(void* source, ogg_int64_t offset, int whence) {
  return fseeko(static_cast<OggSource*>(source)->file, static_cast<off_t>(offset), whence);
}

long FileTell(void* source) { return static_cast<long>(ftello(static_cast<OggSource*>(source)->file)); }

const ov_callbacks kMemoryCallbacks = {MemoryRead, MemorySeek, nullptr, MemoryTell};
const ov_callbacks kFileCallbacks = {FileReadBytes, FileSeek, nullptr, FileTell};

// One open Vorbis stream over bytes kept elsewhere or over its own file.
struct OggStream {
  OggSource source;
  OggVorbis_File file;
  bool open = false;
  int channels = 0;
  long rate = 0;
  std::vector<int16_t> temp;
  explicit OggStream(const std::vector<unsigned char>* bytes) { source.bytes = bytes; }
  explicit OggStream(const std::string& path) {
    size_t size = 0;
    const int fd = OpenRegularFile(path, &size);
    if (fd >= 0 && (source.file = ::fdopen(fd, "rb")) == nullptr) ::close(fd);
  }
  bool Open() {
    if (source.file == nullptr && source.bytes == nullptr) return false;
    if (ov_open_callbacks(&source, &file, nullptr, 0,
                          source.file ? kFileCallbacks : kMemoryCallbacks) != 0)
      return false;
    open = true;
    vorbis_info* info = ov_info(&file, -1);
    channels = info ? info->channels : 0;
    rate = info ? info->rate : 0;
    return channels > 0 && rate >= kMinRate && rate <= kMaxRate;
  }
  // Up to maxFrames stereo frames; 0 at the end, -1 on a broken stream.
  long ReadStereo(int16_t* out, long maxFrames) {
    long frames = std::min<long>(maxFrames, kStreamChunkFrames);
    temp.resize(static_cast<size_t>(frames) * channels);
    for (;;) {
      int bitstream = 0;
      long bytes = ov_read(&file, reinterpret_cast<char*>(temp.data()),
                           static_cast<int>(frames * channels * 2), 0, 2, 1, &bitstream);
      if (bytes == OV_HOLE) continue;  // a gap in the data: go on after it
      if (bytes < 0) return -1;
      // A chained stream may change its channel count; read in the new shape.
      vorbis_info* info = ov_info(&file, -1);
      int now = info ? info->channels : 0;
      if (now != channels) return -1;
      long got = bytes / (2 * channels);
      for (long i = 0; i < got; ++i) {
        out[i * 2] = temp[i * channels];
        out[i * 2 + 1] = temp[i * channels + (channels > 1 ? 1 : 0)];
      }
      return got;
    }
  }
  ~OggStream() {
    if (open) ov_clear(&file);
    else if (source.file) std::fclose(source.file);
  }
};

struct Sound {
  std::string name;                // for the log
  std::string path;                // a streamed sound's file, opened by each voice
  std::vector<unsigned char> ogg;  // a whole sound's file until it is decoded
  std::vector<int16_t> pcm;        // stereo frames when decoded whole
  bool streamed = false;
  bool streamFailureLogged = false;
  long long frames = 0;  // the length the file's last page gives
  int rate = 44100;
  int maxVoices = 1;
  int volume = 255;
  float gain = 1.0f;
  // Under s_decodeMutex: 0 pending, 1 ready, 2 broken; taken while a thread
  // decodes it.
  int state = 0;
  bool taken = false;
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

std::mutex s_decodeMutex;  // guards the decode state of every sound
std::condition_variable s_decodeDone;

// Decodes the whole file into stereo frames; false when the data is broken
// (or, with giveUp, when asked to stop).
bool DecodeWhole(const std::vector<unsigned char>& bytes, long long expectedFrames,
                 std::vector<int16_t>& pcm, int& rate, bool (*giveUp)()) {
  OggStream stream(&bytes);
  if (!stream.Open()) return false;
  rate = static_cast<int>(stream.rate);
  // Sized from the length the last page gives, so that a hundred and fifty
  // effects do not each keep a vector grown by doubling.
  pcm.reserve(static_cast<size_t>(std::clamp<long long>(expectedFrames, 0, kMaxWholeFrames)) * 2);
  std::vector<int16_t> chunk(static_cast<size_t>(kStreamChunkFrames) * 2);
  for (;;) {
    if (giveUp && giveUp()) return false;
    long got = stream.ReadStereo(chunk.data(), kStreamChunkFrames);
    if (got < 0) return false;
    if (got == 0) break;
    if (pcm.size() / 2 + static_cast<size_t>(got) > kMaxWholeFrames) return false;
    pcm.insert(pcm.end(), chunk.data(), chunk.data() + got * 2);
  }
  if (pcm.capacity() > pcm.size() + pcm.size() / 8) pcm.shrink_to_fit();
  return true;
}

// Decodes a sound whose decode this thread has taken, and publishes it.
void DecodeTaken(Sound& sound, bool (*giveUp)()) {
  std::vector<int16_t> pcm;
  int rate = sound.rate;
  bool ok = DecodeWhole(sound.ogg, sound.frames, pcm, rate, giveUp);
  bool abandoned = !ok && giveUp && giveUp();
  if (!ok && !abandoned) LogLine("sound " + sound.name + ": broken Ogg Vorbis data");
  if (ok) NoteDecodeFinished();
  if (abandoned) NoteDecodeGivenUp();
  std::lock_guard<std::mutex> lock(s_decodeMutex);
  sound.taken = false;
  if (ok) {
    sound.pcm = std::move(pcm);
    sound.rate = rate;
  }
  // Abandoned when the workers stop: left pending for a later start.
  if (!abandoned) {
    sound.state = ok ? 1 : 2;
    sound.ogg.clear();
    sound.ogg.shrink_to_fit();
  }
  s_decodeDone.notify_all();
}

void QueueDecode(const std::shared_ptr<Sound>& sound) {
  RunOnWorker(
      [sound] {
        {
          std::lock_guard<std::mutex> lock(s_decodeMutex);
          if (sound->state != 0 || sound->taken) return;
          sound->taken = true;
        }
        DecodeTaken(*sound, WorkersStopping);
      },
      nullptr);
}

// True once a whole sound is decoded and playable; decodes it here when no
// worker has started on it, waits when one has.
bool WaitUntilDecoded(Sound& sound) {
  std::unique_lock<std::mutex> lock(s_decodeMutex);
  for (;;) {
    if (sound.state != 0) return sound.state == 1;
    if (!sound.taken) {
      sound.taken = true;
      lock.unlock();
      DecodeTaken(sound, nullptr);
      lock.lock();
      continue;
    }
    s_decodeDone.wait(lock);
  }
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
  auto sound = std::make_shared<Sound>();
  sound->name = Cp932ToUtf8(path ? path : "");
  std::string resolved = ResolvePath(path ? path : "");
  size_t size = 0;
  int fd = path ? OpenRegularFile(resolved, &size) : -1;
  if (fd < 0) {
    NoteMissingDataFolder(resolved);
    LogLine("sound " + sound->name + ": cannot open the file");
    return -1;
  }
  auto readAt = [&](size_t offset, size_t count, std::vector<unsigned char>& out) {
    out.resize(count);
    size_t got = 0;
    while (got < count) {
      ssize_t n = ::pread(fd, out.data() + got, count - got, static_cast<off_t>(offset + got));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      got += static_cast<size_t>(n);
    }
    out.resize(got);
    return got == count;
  };
  std::vector<unsigned char> head, tail;
  OggShape shape;
  const char* problem = nullptr;
  if (size == 0) {
    problem = "empty file";
  } else if (!readAt(0, std::min(size, kMaxOggPage), head) ||
             !ReadOggHead(head.data(), head.size(), shape)) {
    problem = "not an Ogg Vorbis file";
  } else if (!readAt(size - std::min(size, kMaxOggPage), std::min(size, kMaxOggPage), tail) ||
             !ReadOggTail(tail.data(), tail.size(), shape)) {
    problem = "truncated Ogg Vorbis file (its last page is missing)";
  } else {
    sound->rate = shape.rate;
    sound->frames = shape.frames;
    sound->streamed = shape.frames > kDecodeWholeFrames * shape.rate / 44100;
    if (!sound->streamed &&
        (!readAt(0, size, sound->ogg) || !OggPagesWhole(sound->ogg)))
      problem = "damaged Ogg Vorbis file (broken pages)";
  }
  ::close(fd);
  if (problem) {
    LogLine("sound " + sound->name + ": " + problem);
    return -1;
  }
  if (sound->streamed) sound->path = resolved;
  sound->maxVoices = std::clamp(voices, 1, 16);
  int handle;
  {
    std::lock_guard<std::mutex> lock(s_mixMutex);
    handle = s_nextHandle++;
    s_sounds[handle] = sound;
  }
  if (!sound->streamed) QueueDecode(sound);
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
    // Opening the stream reads its headers: done outside the mixer's lock.
    voice->stream = std::make_unique<OggStream>(sound->path);
    if (!voice->stream->Open()) {
      std::lock_guard<std::mutex> lock(s_mixMutex);
      if (!sound->streamFailureLogged)
        LogLine("sound " + sound->name + ": cannot play the file (gone or broken)");
      sound->streamFailureLogged = true;
      return -1;
    }
    // The mixer steps through the stream at the rate it really has.
    std::lock_guard<std::mutex> lock(s_mixMutex);
    sound->rate = static_cast<int>(voice->stream->rate);
  } else if (!WaitUntilDecoded(*sound)) {
    return -1;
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
