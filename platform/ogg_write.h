// Writing Ogg Vorbis files, for test fixtures and the sample-data tools.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace platform_detail {

// Encodes interleaved 16-bit samples (channels 1 or 2) at the given rate.
bool WriteOggFile(const std::string& utf8Path, const std::vector<int16_t>& samples, int channels,
                  int rate);

}  // namespace platform_detail
