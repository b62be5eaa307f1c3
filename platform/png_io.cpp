// PNG decoding to premultiplied 32-bit pixels and writing for frame captures.
#include "platform/png_io.h"

#include <png.h>
#include <zlib.h>

#include <csetjmp>
#include <cstdlib>
#include <cstdio>
#include <cstring>

#include "platform/headless.h"
#include "platform/platform_internal.h"

namespace platform_detail {
namespace {
// libpng's read callback: it copies the next count bytes from the Reader that Open registered. On
// a shortage or an abandoned decode it calls png_error, which ends in OnDecodeError's longjmp to
// the caller's setjmp. Comparing against size - pos rather than pos + count cannot wrap, because
// pos never passes size.
void ReadFromMemory(png_structp png, png_bytep out, png_size_t count) {
  auto* r = static_cast<PngRowDecoder::Reader*>(png_get_io_ptr(png));
  if (r->giveUp && r->giveUp()) png_error(png, "abandoned");
  if (count > r->size - r->pos) png_error(png, "unexpected end of file");
  std::memcpy(out, r->data + r->pos, count);
  r->pos += count;
}

// The message buffer for the writers, the same 256 bytes as a decoder's errorText_.
struct ErrorText {
  char text[256] = "";
};

// The writers' error handler: it keeps the message, then jumps back to the setjmp in WritePngFile
// or WritePngRaw, which frees everything and returns false.
void OnError(png_structp png, png_const_charp message) {
  auto* e = static_cast<ErrorText*>(png_get_error_ptr(png));
  std::snprintf(e->text, sizeof e->text, "%s", message);
  png_longjmp(png, 1);
}

// The decoder's error handler: Open registers errorText_ itself as the error pointer, so the fixed
// 256 here is that array's size.
void OnDecodeError(png_structp png, png_const_charp message) {
  auto* text = static_cast<char*>(png_get_error_ptr(png));
  std::snprintf(text, 256, "%s", message);
  png_longjmp(png, 1);
}

// Warnings are dropped; only errors stop a read or write.
void OnWarning(png_structp, png_const_charp) {}

// The big-endian 32-bit number at a byte of a PNG file (the caller checks
// that four bytes are there).
uint32_t BigEndian32(std::span<const unsigned char> file, size_t at) {
  // Example: the bytes 00 00 02 00 give 512.
  return (uint32_t(file[at]) << 24) | (uint32_t(file[at + 1]) << 16) |
         (uint32_t(file[at + 2]) << 8) | uint32_t(file[at + 3]);
}

}  // namespace

// The width sits at byte 16 and the height at byte 20, after the 8-byte signature and the header
// chunk's length and type. The length field is not checked.
bool ReadPngSize(std::span<const unsigned char> file, int* width, int* height) {
  static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (file.size() < 24 || std::memcmp(file.data(), kSignature, 8) != 0 ||
      std::memcmp(file.data() + 12, "IHDR", 4) != 0)
    return false;
  uint32_t w = BigEndian32(file, 16), h = BigEndian32(file, 20);
  // This only rejects what the format forbids; PictureSizeAllowed is the tighter limit applied at
  // Open.
  if (w == 0 || h == 0 || w > 65535 || h > 65535) return false;
  *width = static_cast<int>(w);
  *height = static_cast<int>(h);
  return true;
}

// Example: 4096 x 4096 is 16,777,216 pixels, exactly kMaxPicturePixels, and passes; 8192 x 2049 is
// within the side limit but over the pixel limit.
bool PictureSizeAllowed(int width, int height) {
  return width > 0 && height > 0 && width <= kMaxPictureSide && height <= kMaxPictureSide &&
         static_cast<long long>(width) * height <= kMaxPicturePixels;
}

// 33 bytes are 8 of signature, then the length, the type, the 13 header bytes and the CRC.
bool CheckPngHeader(std::span<const unsigned char> head) {
  if (head.size() < 33 || png_sig_cmp(head.data(), 0, 8) != 0) return false;
  static const unsigned char kHeaderStart[8] = {0, 0, 0, 13, 'I', 'H', 'D', 'R'};
  if (std::memcmp(head.data() + 8, kHeaderStart, 8) != 0) return false;
  uint32_t stored = BigEndian32(head, 29);
  // The CRC covers the type and data, the 17 bytes from byte 12, and is stored at byte 29.
  return crc32(0L, head.data() + 12, 17) == stored;
}

bool CheckPngChunks(std::span<const unsigned char> file) {
  if (file.size() < 8 || png_sig_cmp(file.data(), 0, 8) != 0) return false;
  size_t at = 8;
  bool first = true, sawData = false;
  // Each chunk takes 12 bytes besides its payload: length, type and CRC. The loop needs that much
  // left, so the subtraction below cannot wrap.
  while (at + 12 <= file.size()) {
    uint32_t length = BigEndian32(file, at);
    if (length > file.size() - at - 12) return false;
    const unsigned char* type = file.data() + at + 4;
    uLong crc = crc32(0L, type, 4 + length);
    if (crc != BigEndian32(file, at + 8 + length)) return false;
    if (first && std::memcmp(type, "IHDR", 4) != 0) return false;
    first = false;
    if (std::memcmp(type, "IDAT", 4) == 0) sawData = true;
    // Bytes after IEND are ignored. A file that runs out before IEND, or that has IEND but no
    // IDAT, fails.
    if (std::memcmp(type, "IEND", 4) == 0) return sawData;
    at += 12 + length;
  }
  return false;
}

PngRowDecoder::~PngRowDecoder() {
  if (png_) png_destroy_read_struct(&png_, &info_, nullptr);
}

// Reached through the longjmp from a libpng error; the decoder can never be used again.
bool PngRowDecoder::Fail(std::string& error) {
  error = errorText_[0] ? errorText_ : "broken PNG";
  spent_ = true;
  return false;
}

bool PngRowDecoder::Open(std::span<const unsigned char> file, bool chunksChecked,
                         std::string& error) {
  // A decoder opens once, and never after a failure.
  if (png_ || spent_) {
    error = "decoder already used";
    return false;
  }
  if (file.size() < 8 || png_sig_cmp(file.data(), 0, 8) != 0) {
    error = "not a PNG file";
    spent_ = true;
    return false;
  }
  png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, errorText_, OnDecodeError, OnWarning);
  if (!png_) {
    error = "out of memory";
    spent_ = true;
    return false;
  }
  info_ = png_create_info_struct(png_);
  reader_ = Reader{file.data(), file.size(), 0, nullptr};
  // Every png_error raised later in Open jumps back here and returns through Fail. DecodeRows and
  // DecodeRowTo set their own jump points, since this one is dead once Open returns.
  if (!info_ || setjmp(png_jmpbuf(png_))) return Fail(error);
  png_set_read_fn(png_, &reader_, ReadFromMemory);
  png_set_user_limits(png_, kMaxPictureSide, kMaxPictureSide);
  // Ancillary chunks are not used; a damaged file cannot make them cost memory.
  png_set_chunk_malloc_max(png_, 8u << 20);
  // Quietly using bad CRCs and skipping the Adler-32 check is only safe because CheckPngChunks
  // already verified every chunk.
  if (chunksChecked) {
    // The chunk checksums already vouch for every byte of the data stream.
    png_set_crc_action(png_, PNG_CRC_QUIET_USE, PNG_CRC_QUIET_USE);
    png_set_option(png_, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
  }
  png_read_info(png_, info_);
  png_uint_32 w = png_get_image_width(png_, info_), h = png_get_image_height(png_, info_);
  if (!PictureSizeAllowed(static_cast<int>(w), static_cast<int>(h)))
    png_error(png_, "picture too large");
  int colourType = png_get_color_type(png_, info_);
  int depth = png_get_bit_depth(png_, info_);
  // Everything becomes 8-bit B, G, R, A in memory, i.e. 0xAARRGGBB words.
  if (colourType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png_);
  if (colourType == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png_);
  if (png_get_valid(png_, info_, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png_);
  if (depth == 16) png_set_scale_16(png_);
  if (colourType == PNG_COLOR_TYPE_GRAY || colourType == PNG_COLOR_TYPE_GRAY_ALPHA)
    png_set_gray_to_rgb(png_);
  png_set_filler(png_, 0xFF, PNG_FILLER_AFTER);
  png_set_bgr(png_);
  // libpng reports 7 passes for an Adam7 picture and 1 otherwise.
  interlaced_ = png_set_interlace_handling(png_) > 1;
  png_read_update_info(png_, info_);
  // The rows are read straight into the pixel words, so each row must be exactly 4 bytes a pixel.
  if (png_get_rowbytes(png_, info_) != static_cast<size_t>(w) * 4)
    png_error(png_, "unexpected row layout");
  width_ = static_cast<int>(w);
  height_ = static_cast<int>(h);
  return true;
}

namespace {
// The channels are scaled by alpha in place. Example: 0x80FF0000 has alpha 128 and red 255 x 128 =
// 32640, and Div255 of that is 128, giving 0x80800000. A zero alpha clears the whole word, and an
// opaque pixel is left as it is.
void Premultiply(uint32_t* p, size_t count) {
  for (uint32_t* end = p + count; p != end; ++p) {
    uint32_t a = *p >> 24;
    if (a == 255) continue;
    if (a == 0) {
      *p = 0;
      continue;
    }
    *p = (a << 24) | (Div255(((*p >> 16) & 0xFF) * a) << 16) |
         (Div255(((*p >> 8) & 0xFF) * a) << 8) | Div255((*p & 0xFF) * a);
  }
}
}  // namespace

bool PngRowDecoder::DecodeRows(uint32_t* pixels, int upTo, bool (*giveUp)(), std::string& error) {
  if (!png_ || spent_) {
    error = errorText_[0] ? errorText_ : "decoder not open";
    return false;
  }
  // An interlaced picture always runs to the full height. Otherwise upTo is clamped to the height.
  // Example: with height 100, upTo 40 decodes rows 0 to 39; a second call with 40 returns at once,
  // and one with 70 decodes rows 40 to 69.
  const int last = upTo > height_ || interlaced_ ? height_ : upTo;
  if (rowsDone_ >= last) return true;
  const size_t w = static_cast<size_t>(width_);
  std::vector<png_bytep> rows;
  // An interlaced picture can only be given up inside libpng, which spends
  // the decoder; a plain one is given up between rows and can go on later.
  reader_.giveUp = interlaced_ ? giveUp : nullptr;
  if (setjmp(png_jmpbuf(png_))) return Fail(error);
  if (interlaced_) {
    rows.resize(static_cast<size_t>(height_));
    for (int y = 0; y < height_; ++y) rows[y] = reinterpret_cast<png_bytep>(pixels + w * y);
    // All passes land in the final buffer before any pixel is premultiplied.
    png_read_image(png_, rows.data());
    Premultiply(pixels, w * height_);
    rowsDone_ = height_;
  } else {
    while (rowsDone_ < last) {
      // Returning here does not spend the decoder: rowsDone_ counts only finished rows, and the
      // next call resumes from it.
      if (giveUp && giveUp()) {
        error = "abandoned";
        return false;
      }
      uint32_t* row = pixels + w * rowsDone_;
      png_read_row(png_, reinterpret_cast<png_bytep>(row), nullptr);
      Premultiply(row, w);
      ++rowsDone_;
    }
  }
  // This reads the chunks after the image data; an error there still comes back through the setjmp
  // and fails.
  if (rowsDone_ == height_) png_read_end(png_, nullptr);
  return true;
}

bool PngRowDecoder::DecodeRowTo(uint32_t* row, std::string& error) {
  // Only a plain, open, unspent decoder with rows left can take this path.
  if (!png_ || spent_ || interlaced_ || rowsDone_ >= height_) {
    error = errorText_[0] ? errorText_ : "no row to decode";
    return false;
  }
  reader_.giveUp = nullptr;
  if (setjmp(png_jmpbuf(png_))) return Fail(error);
  png_read_row(png_, reinterpret_cast<png_bytep>(row), nullptr);
  Premultiply(row, static_cast<size_t>(width_));
  if (++rowsDone_ == height_) png_read_end(png_, nullptr);
  return true;
}

namespace {
uint32_t BigEndian32(const unsigned char* p) {
  return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

// Undoes a row's filter in place (4 bytes a pixel); prev is the row above
// after its own filter was undone.
bool Unfilter(int filter, unsigned char* row, const unsigned char* prev, size_t bytes) {
  constexpr size_t kPixel = 4;
  // These are the PNG filter types, 0 none to 4 Paeth, each adding back a prediction modulo 256.
  // Bytes left of the first pixel count as zero.
  switch (filter) {
    case 0:
      return true;
    case 1:
      for (size_t i = kPixel; i < bytes; ++i)
        row[i] = static_cast<unsigned char>(row[i] + row[i - kPixel]);
      return true;
    case 2:
      for (size_t i = 0; i < bytes; ++i) row[i] = static_cast<unsigned char>(row[i] + prev[i]);
      return true;
    case 3:
      for (size_t i = 0; i < bytes; ++i) {
        const unsigned left = i >= kPixel ? row[i - kPixel] : 0;
        row[i] = static_cast<unsigned char>(row[i] + ((left + prev[i]) >> 1));
      }
      return true;
    case 4:
      for (size_t i = 0; i < bytes; ++i) {
        const int a = i >= kPixel ? row[i - kPixel] : 0, b = prev[i];
        const int c = i >= kPixel ? prev[i - kPixel] : 0;
        const int pa = std::abs(b - c), pb = std::abs(a - c), pc = std::abs(a + b - 2 * c);
        // Ties go to left, then up, then up-left. Example: left 10, up 20, up-left 15 give pa 5,
        // pb 5 and pc 0, so the up-left value 15 is used.
        const int predictor = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
        row[i] = static_cast<unsigned char>(row[i] + predictor);
      }
      return true;
    // An unknown filter type makes the caller fail with "unknown filter".
    default:
      return false;
  }
}
}  // namespace

PngRowStarts ReadPngRowStarts(std::span<const unsigned char> file) {
  PngRowStarts layout;
  // Signature, then IHDR: 8-bit depth, RGBA, not interlaced.
  if (file.size() < 33 || file[24] != 8 || file[25] != 6 || file[28] != 0) return layout;
  const uint32_t height = BigEndian32(file.data() + 20);
  std::span<const unsigned char> index;
  size_t streamSize = 0;
  // No CRC is checked here; the precondition that the file passed CheckPngChunks covers that.
  for (size_t at = 8; at + 12 <= file.size();) {
    const uint32_t length = BigEndian32(file.data() + at);
    if (length > file.size() - at - 12) return {};
    const unsigned char* type = file.data() + at + 4;
    std::span<const unsigned char> payload(type + 4, length);
    if (std::memcmp(type, "IDAT", 4) == 0) {
      layout.data.push_back(payload);
      streamSize += length;
    } else if (std::memcmp(type, kRowStartsChunk, 4) == 0) {
      index = payload;
    }
    at += 12 + length;
  }
  // Each entry is 8 bytes. Every start row lies in 1 to height-1, so there are fewer entries than
  // rows.
  if (index.empty() || index.size() % 8 != 0 || index.size() / 8 >= height) return {};
  for (size_t i = 0; i < index.size(); i += 8) {
    const RowStart start{static_cast<int>(BigEndian32(index.data() + i)),
                         BigEndian32(index.data() + i + 4)};
    const bool rising =
        layout.starts.empty() || (start.row > layout.starts.back().row &&
                                  start.streamOffset > layout.starts.back().streamOffset);
    // Row 0 and offset 0 are the stream's own start and may not be listed. A single bad entry
    // discards the whole index. Example: with height 100, (32, 1200) then (64, 2500) is kept; (64,
    // 1200) after (32, 1200) empties the layout.
    if (start.row <= 0 || static_cast<uint32_t>(start.row) >= height || start.streamOffset == 0 ||
        start.streamOffset >= streamSize || !rising)
      return {};
    layout.starts.push_back(start);
  }
  return layout;
}

bool DecodePngRowsFrom(const PngRowStarts& layout, size_t streamOffset, int width, int first,
                       int last, uint32_t* pixels, std::string& error) {
  // An empty or negative range succeeds without touching pixels.
  if (width <= 0 || first < 0 || last <= first) return true;
  const size_t bytes = static_cast<size_t>(width) * 4;
  // The filter byte, then the row; the row above is kept for the filters
  // that read it (the first row's filter must not).
  std::vector<unsigned char> rows(2 * (bytes + 1), 0);
  unsigned char* row = rows.data();
  unsigned char* prev = rows.data() + bytes + 1;
  z_stream z{};
  // Negative window bits ask zlib for raw deflate with no zlib header, since streamOffset points
  // into the middle of the data.
  if (inflateInit2(&z, -MAX_WBITS) != Z_OK) {
    error = "out of memory";
    return false;
  }
  // This finds the IDAT part and position holding the offset. Example: with parts of 1000 and 1000
  // bytes, offset 1500 starts at byte 500 of the second part.
  size_t part = 0, skip = streamOffset;
  while (part < layout.data.size() && skip >= layout.data[part].size())
    skip -= layout.data[part++].size();
  bool ok = true;
  for (int y = first; ok && y < last; ++y) {
    z.next_out = row;
    z.avail_out = static_cast<uInt>(bytes + 1);
    // The loop inflates until this row's filter byte and pixels are filled, moving to the next
    // IDAT part whenever input runs out.
    while (ok && z.avail_out > 0) {
      if (z.avail_in == 0) {
        if (part >= layout.data.size()) {
          error = "the data stream ends early";
          ok = false;
          break;
        }
        z.next_in = const_cast<Bytef*>(layout.data[part].data() + skip);
        z.avail_in = static_cast<uInt>(layout.data[part].size() - skip);
        skip = 0;
        ++part;
      }
      const int status = inflate(&z, Z_NO_FLUSH);
      // The stream ending before the row is full means the data was cut short. Z_BUF_ERROR only
      // means more input is needed, which the loop supplies.
      if (status == Z_STREAM_END && z.avail_out > 0) {
        error = "the data stream ends early";
        ok = false;
      } else if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR) {
        error = z.msg ? z.msg : "damaged data stream";
        ok = false;
      }
    }
    if (!ok) break;
    // The entry row was filtered without the row above, so only filter types 0 and 1 are valid
    // there; prev is still all zeros.
    if (y == first && row[0] > 1) {
      error = "the row start needs the row above";
      ok = false;
    } else if (!Unfilter(row[0], row + 1, prev + 1, bytes)) {
      error = "unknown filter";
      ok = false;
    } else {
      uint32_t* out = pixels + static_cast<size_t>(width) * y;
      const unsigned char* in = row + 1;
      for (int x = 0; x < width; ++x, in += 4)
        out[x] = (uint32_t(in[3]) << 24) | (uint32_t(in[0]) << 16) | (uint32_t(in[1]) << 8) | in[2];
      Premultiply(out, static_cast<size_t>(width));
      // The finished row becomes the row above for the next one.
      std::swap(row, prev);
    }
  }
  inflateEnd(&z);
  return ok;
}

// The width and height are set only on success. pixels grows without zeroing, through PixelVector.
bool DecodePng(std::span<const unsigned char> file, int* width, int* height,
               PixelVector& pixels, std::string& error, bool chunksChecked,
               bool (*giveUp)()) {
  PngRowDecoder decoder;
  if (!decoder.Open(file, chunksChecked, error)) return false;
  pixels.resize(static_cast<size_t>(decoder.width()) * decoder.height());
  if (!decoder.DecodeRows(pixels.data(), decoder.height(), giveUp, error)) return false;
  *width = decoder.width();
  *height = decoder.height();
  return true;
}

// The channels are written as given, with no un-premultiplying; the callers pass straight pixels.
bool WritePngFile(const std::string& utf8Path, const uint32_t* pixels, int width, int height) {
  if (!pixels || width <= 0 || height <= 0) return false;
  FILE* f = std::fopen(utf8Path.c_str(), "wb");
  if (!f) return false;
  ErrorText errorText;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &errorText, OnError, OnWarning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  std::vector<unsigned char> row(static_cast<size_t>(width) * 4);
  // A libpng error anywhere below returns here, so the structures are freed and the file closed on
  // every path.
  if (!png || !info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    return false;
  }
  png_init_io(png, f);
  png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < height; ++y) {
    const uint32_t* src = pixels + static_cast<size_t>(y) * width;
    for (int x = 0; x < width; ++x) {
      // 0xAARRGGBB is split into the R,G,B,A byte order of a PNG row.
      row[x * 4 + 0] = (src[x] >> 16) & 0xFF;
      row[x * 4 + 1] = (src[x] >> 8) & 0xFF;
      row[x * 4 + 2] = src[x] & 0xFF;
      row[x * 4 + 3] = src[x] >> 24;
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // fclose flushes the buffered bytes, so its result reports whether the write finished.
  return std::fclose(f) == 0;
}

bool WritePngRaw(const std::string& utf8Path, int width, int height, int bitDepth, int colourType,
                 const std::vector<unsigned char>& rows, const std::vector<unsigned char>& palette,
                 const std::vector<unsigned char>& transparency) {
  // Every row must be the same length. Example: 30 bytes for a height of 10 gives 3 bytes a row.
  if (width <= 0 || height <= 0 || rows.empty() || rows.size() % height != 0) return false;
  size_t rowBytes = rows.size() / height;
  FILE* f = std::fopen(utf8Path.c_str(), "wb");
  if (!f) return false;
  ErrorText errorText;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &errorText, OnError, OnWarning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  std::vector<png_color> colours;
  // The palette is read in r, g, b triplets; trailing bytes that do not make a full triplet are
  // ignored.
  for (size_t i = 0; i + 2 < palette.size(); i += 3)
    colours.push_back({palette[i], palette[i + 1], palette[i + 2]});
  if (!png || !info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    return false;
  }
  png_init_io(png, f);
  png_set_IHDR(png, info, width, height, bitDepth, colourType, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (!colours.empty()) png_set_PLTE(png, info, colours.data(), static_cast<int>(colours.size()));
  if (!transparency.empty())
    png_set_tRNS(png, info, transparency.data(), static_cast<int>(transparency.size()), nullptr);
  png_write_info(png, info);
  for (int y = 0; y < height; ++y)
    png_write_row(png, rows.data() + static_cast<size_t>(y) * rowBytes);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return std::fclose(f) == 0;
}

}  // namespace platform_detail

// The frame is opaque, so its premultiplied pixels are also its straight ones.
bool WriteFramePng(const std::string& utf8Path, const uint32_t* pixels) {
  // kFrameWidth and kFrameHeight give the frame's size.
  return platform_detail::WritePngFile(utf8Path, pixels, kFrameWidth, kFrameHeight);
}
