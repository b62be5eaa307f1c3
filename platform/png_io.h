// PNG reading and writing through libpng.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace platform_detail {

// Width and height from the signature and header alone; false when the bytes
// are not a PNG.
bool ReadPngSize(const std::vector<unsigned char>& file, int* width, int* height);

// The largest picture loaded: above every sheet the game cuts (the biggest is
// 2560 x 4480), far below what a damaged header can claim (65535 x 65535
// would take 17 GB before the first pixel is read).
constexpr int kMaxPictureSide = 8192;
constexpr long long kMaxPicturePixels = 16LL * 1024 * 1024;
bool PictureSizeAllowed(int width, int height);

// Walks the chunks: IHDR first, IDAT present, IEND last, every CRC right.
// Catches truncated and damaged files without decoding them.
bool CheckPngChunks(const std::vector<unsigned char>& file);

// Any PNG colour type, palette transparency and 16-bit channels, to
// premultiplied 0xAARRGGBB pixels, row-major. On failure error holds the reason.
// chunksChecked: CheckPngChunks has passed these bytes, so the chunk checksums
// are not computed a second time. giveUp, when given, is asked as the data is
// read; true abandons the decode (false, error "abandoned").
bool DecodePng(const std::vector<unsigned char>& file, int* width, int* height,
               std::vector<uint32_t>& pixels, std::string& error, bool chunksChecked = false,
               bool (*giveUp)() = nullptr);

// Writes straight (not premultiplied) 0xAARRGGBB pixels as an 8-bit RGBA PNG.
bool WritePngFile(const std::string& utf8Path, const uint32_t* pixels, int width, int height);

// Writes rows exactly as given (packed, libpng's own layout for the colour type
// and bit depth), with an optional palette (r, g, b triplets) and tRNS bytes.
// For test fixtures of every PNG kind.
bool WritePngRaw(const std::string& utf8Path, int width, int height, int bitDepth, int colourType,
                 const std::vector<unsigned char>& rows, const std::vector<unsigned char>& palette,
                 const std::vector<unsigned char>& transparency);

}  // namespace platform_detail
