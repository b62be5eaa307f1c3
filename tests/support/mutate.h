// Seeded mutation of sample files for the readers' robustness tests: a few
// edits of the kinds that damaged files show (flipped bits, odd bytes, cut,
// doubled or inserted runs, extreme numbers), and the checksum repairs that
// let a mutation past a reader's first check into its decoder.
#pragma once
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

using Bytes = std::vector<unsigned char>;

inline Bytes ReadBytesOf(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline void WriteBytesTo(const std::filesystem::path& path, const Bytes& bytes) {
  // Removed first: truncating a file in place makes some file systems flush
  // it to disk, which costs more than the whole read being tested.
  std::filesystem::remove(path);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline std::filesystem::path SampleFile(const char8_t* relative) {
  const char* dir = std::getenv("SAMPLE_DATA_DIR");
  if (!dir) return {};
  return std::filesystem::path(dir) / std::filesystem::path(relative);
}

inline Bytes Mutate(const Bytes& seed, std::mt19937& rng) {
  Bytes b = seed;
  auto pick = [&](size_t n) { return n == 0 ? size_t{0} : static_cast<size_t>(rng() % n); };
  static const uint32_t kNumbers[] = {0, 1, 0x7F, 0x80, 0xFF, 0xFFFF, 0x7FFFFFFF, 0x80000000u, 0xFFFFFFFFu};
  for (int edits = 1 + static_cast<int>(rng() % 4); edits > 0; --edits) {
    switch (rng() % 8) {
      case 0: if (!b.empty()) b[pick(b.size())] ^= static_cast<unsigned char>(1u << (rng() % 8)); break;
      case 1: if (!b.empty()) b[pick(b.size())] = static_cast<unsigned char>(rng()); break;
      case 2: b.resize(pick(b.size() + 1)); break;
      case 3: {
        Bytes run(1 + pick(16));
        for (auto& c : run) c = static_cast<unsigned char>(rng());
        b.insert(b.begin() + static_cast<long>(pick(b.size() + 1)), run.begin(), run.end());
        break;
      }
      case 4: {
        size_t at = pick(b.size() + 1), n = std::min(b.size() - at, 1 + pick(64));
        b.erase(b.begin() + static_cast<long>(at), b.begin() + static_cast<long>(at + n));
        break;
      }
      case 5: {
        size_t at = pick(b.size() + 1), n = std::min(b.size() - at, 1 + pick(64));
        Bytes run(b.begin() + static_cast<long>(at), b.begin() + static_cast<long>(at + n));
        b.insert(b.begin() + static_cast<long>(pick(b.size() + 1)), run.begin(), run.end());
        break;
      }
      case 6:
      case 7: {
        if (b.size() < 4) break;
        size_t at = pick(b.size() - 3);
        uint32_t v = kNumbers[rng() % std::size(kNumbers)];
        bool big = rng() % 2;
        for (int i = 0; i < 4; ++i) b[at + i] = static_cast<unsigned char>(v >> (big ? 24 - 8 * i : 8 * i));
        break;
      }
    }
  }
  return b;
}

// Recomputes the checksum of every whole PNG chunk.
inline void RepairPngChecksums(Bytes& b) {
  auto crc32 = [](const unsigned char* p, size_t n) {
    uint32_t c = 0xFFFFFFFFu;
    for (size_t i = 0; i < n; ++i) {
      c ^= p[i];
      for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1)));
    }
    return ~c;
  };
  size_t at = 8;
  while (at + 12 <= b.size()) {
    size_t length = (size_t{b[at]} << 24) | (size_t{b[at + 1]} << 16) | (size_t{b[at + 2]} << 8) | b[at + 3];
    if (length > b.size() - at - 12) break;
    uint32_t crc = crc32(&b[at + 4], 4 + length);
    for (int i = 0; i < 4; ++i) b[at + 8 + length + i] = static_cast<unsigned char>(crc >> (24 - 8 * i));
    at += 12 + length;
  }
}

// Recomputes the checksum of every whole Ogg page.
inline void RepairOggChecksums(Bytes& b) {
  auto crc = [](const unsigned char* p, size_t n) {
    uint32_t c = 0;
    for (size_t i = 0; i < n; ++i) {
      c ^= uint32_t{p[i]} << 24;
      for (int k = 0; k < 8; ++k) c = (c & 0x80000000u) ? (c << 1) ^ 0x04C11DB7u : c << 1;
    }
    return c;
  };
  size_t at = 0;
  while (at + 27 <= b.size() && b[at] == 'O' && b[at + 1] == 'g' && b[at + 2] == 'g' && b[at + 3] == 'S') {
    size_t segments = b[at + 26];
    if (at + 27 + segments > b.size()) break;
    size_t length = 27 + segments;
    for (size_t i = 0; i < segments; ++i) length += b[at + 27 + i];
    if (at + length > b.size()) break;
    for (int i = 0; i < 4; ++i) b[at + 22 + i] = 0;
    uint32_t c = crc(&b[at], length);
    for (int i = 0; i < 4; ++i) b[at + 22 + i] = static_cast<unsigned char>(c >> (8 * i));
    at += length;
  }
}
