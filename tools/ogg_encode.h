#pragma once

#include <cstdint>
#include <vector>

// Samples (-1..1, interleaved when channels is 2) as an Ogg Vorbis file, by
// default at the lowest quality (-0.1; 0.3 is about what music is published
// at). The stream's serial number is given, so the same samples always give
// the same bytes. Used by the sample-data generator and by test fixtures.
std::vector<uint8_t> EncodeOggVorbis(const std::vector<float>& samples, int channels,
                                     int sampleRate, int serial, float quality = -0.1f);
