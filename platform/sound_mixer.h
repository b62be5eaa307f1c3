// The parts of the mixer that tests reach without an audio device.
#pragma once
#include <cstdint>
#include <vector>

namespace platform_detail {

// The amplitude of volume v (clamped to 0..255): 10 x log10(v / 255) dB,
// i.e. sqrt(v / 255); 0 is silent.
float SoundAmplitudeForVolume(int volume);

// The voices a sound holds now, in any order. The slot to restart for a new
// start: -1 when fewer than maxVoices play (a new voice is added), else the
// oldest one.
struct VoiceSlotInfo {
  bool active = false;
  unsigned long long serial = 0;  // larger = started later
};
int PickVoiceSlot(const std::vector<VoiceSlotInfo>& slots, int maxVoices);

// Mixes what is playing into interleaved stereo 16-bit frames at the given
// rate, exactly as the audio device's callback does.
void MixAudio(int16_t* out, int frames, int rate);

// Source-frame positions of a sound's playing voices, oldest first.
std::vector<double> VoicePositions(int handle);

}  // namespace platform_detail
