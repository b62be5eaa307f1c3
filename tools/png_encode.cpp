#include "tools/png_encode.h"

#include <png.h>
#include <zlib.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "platform/png_io.h"

namespace {

void AppendBytes(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

void NoFlush(png_structp) {}

// Rows between two restarts of the data stream in a thorough picture: a
// draw of a cell far down a tall sheet decodes at most this many rows above
// the cell. At 3,072 pixels a row the restarts cost well under 1 % in size.
constexpr int kRowsPerRestart = 32;

void PutBigEndian32(std::vector<uint8_t>& out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

void PutChunk(std::vector<uint8_t>& out, const char* type, const uint8_t* data, size_t size) {
  PutBigEndian32(out, static_cast<uint32_t>(size));
  const size_t typeAt = out.size();
  out.insert(out.end(), type, type + 4);
  if (size > 0) out.insert(out.end(), data, data + size);
  const uLong crc = crc32(0L, out.data() + typeAt, static_cast<uInt>(size + 4));
  PutBigEndian32(out, static_cast<uint32_t>(crc));
}

// The filtered row (filter byte first) with the least sum of absolute
// differences, as libpng picks; onlyLeft: None or Sub, which do not read the
// row above.
void FilterRow(const uint8_t* row, const uint8_t* above, size_t bytes, bool onlyLeft,
               std::vector<uint8_t>& best) {
  std::array<std::vector<uint8_t>, 5> tried;
  long long bestSum = -1;
  for (int filter = 0; filter < (onlyLeft ? 2 : 5); ++filter) {
    std::vector<uint8_t>& f = tried[filter];
    f.resize(bytes + 1);
    f[0] = static_cast<uint8_t>(filter);
    long long sum = 0;
    for (size_t i = 0; i < bytes; ++i) {
      const int a = i >= 4 ? row[i - 4] : 0, b = above ? above[i] : 0;
      const int c = i >= 4 && above ? above[i - 4] : 0;
      int predictor = 0;
      if (filter == 1) predictor = a;
      else if (filter == 2) predictor = b;
      else if (filter == 3) predictor = (a + b) / 2;
      else if (filter == 4) {
        const int pa = std::abs(b - c), pb = std::abs(a - c), pc = std::abs(a + b - 2 * c);
        predictor = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      const uint8_t value = static_cast<uint8_t>(row[i] - predictor);
      f[i + 1] = value;
      sum += value < 128 ? value : 256 - value;
    }
    if (bestSum < 0 || sum < bestSum) {
      bestSum = sum;
      best.swap(f);
    }
  }
}

// zlib's default level and adaptive filters, as a painting program saves, with
// the data stream restarted every kRowsPerRestart rows and those rows listed
// in the row-start chunk the game reads (platform/png_io.h).
std::vector<uint8_t> EncodeThorough(const Canvas& canvas) {
  const size_t bytes = static_cast<size_t>(canvas.width) * 4;
  z_stream z{};
  if (deflateInit(&z, 6) != Z_OK) throw std::runtime_error("deflateInit failed");
  std::vector<uint8_t> stream(deflateBound(&z, (bytes + 1) * canvas.height) + 1024);
  z.next_out = stream.data();
  z.avail_out = static_cast<uInt>(stream.size());
  std::vector<uint8_t> rowStarts, filtered;
  for (int y = 0; y < canvas.height; ++y) {
    const uint8_t* row = &canvas.pixels[static_cast<size_t>(y) * bytes];
    const bool restart = y > 0 && y % kRowsPerRestart == 0;
    if (restart) {
      // Nothing after a full flush refers back past it.
      z.avail_in = 0;
      if (deflate(&z, Z_FULL_FLUSH) != Z_OK) throw std::runtime_error("deflate failed");
      PutBigEndian32(rowStarts, static_cast<uint32_t>(y));
      PutBigEndian32(rowStarts, static_cast<uint32_t>(z.total_out));
    }
    FilterRow(row, y > 0 ? row - bytes : nullptr, bytes, restart || y == 0, filtered);
    z.next_in = filtered.data();
    z.avail_in = static_cast<uInt>(filtered.size());
    if (deflate(&z, Z_NO_FLUSH) != Z_OK || z.avail_in != 0)
      throw std::runtime_error("deflate failed");
  }
  if (deflate(&z, Z_FINISH) != Z_STREAM_END) throw std::runtime_error("deflate failed");
  stream.resize(z.total_out);
  deflateEnd(&z);

  std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<uint8_t> header;
  PutBigEndian32(header, static_cast<uint32_t>(canvas.width));
  PutBigEndian32(header, static_cast<uint32_t>(canvas.height));
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA, not interlaced
  PutChunk(out, "IHDR", header.data(), header.size());
  if (!rowStarts.empty())
    PutChunk(out, platform_detail::kRowStartsChunk, rowStarts.data(), rowStarts.size());
  constexpr size_t kDataChunk = 1 << 16;
  for (size_t at = 0; at < stream.size(); at += kDataChunk)
    PutChunk(out, "IDAT", stream.data() + at, std::min(kDataChunk, stream.size() - at));
  PutChunk(out, "IEND", nullptr, 0);
  return out;
}

}  // namespace

std::vector<uint8_t> EncodePng(const Canvas& canvas, bool thorough) {
  if (thorough) return EncodeThorough(canvas);
  std::vector<uint8_t> out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) throw std::runtime_error("png_create_write_struct failed");
  png_infop info = png_create_info_struct(png);
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    throw std::runtime_error("PNG encoding failed");
  }
  png_set_write_fn(png, &out, AppendBytes, NoFlush);
  png_set_IHDR(png, info, canvas.width, canvas.height, 8, PNG_COLOR_TYPE_RGB_ALPHA,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_compression_level(png, 1);
  // The placeholder sheets are flat colours on transparency: the Sub filter
  // keeps them small at next to no cost, where adaptive filtering costs time.
  png_set_filter(png, 0, PNG_FILTER_SUB);
  png_write_info(png, info);
  for (int y = 0; y < canvas.height; ++y)
    png_write_row(png, const_cast<png_bytep>(&canvas.pixels[static_cast<size_t>(y) * canvas.width * 4]));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}
