#pragma once

#include <cstdint>
#include <vector>

// Mono samples (-1..1) as an Ogg Vorbis file at a low quality. The stream's
// serial number is given, so the same samples always give the same bytes.
std::vector<uint8_t> EncodeOggVorbis(const std::vector<float>& samples, int sampleRate, int serial);
