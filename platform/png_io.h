// PNG reading and writing through libpng.
#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

struct png_struct_def;
struct png_info_def;

namespace platform_detail {

// A vector whose new elements are left as they come: a decoded picture is
// written pixel by pixel, and zeroing hundreds of megabytes first would
// double the memory traffic of start-up.
template <class T>
struct UninitialisedAllocator : std::allocator<T> {
  template <class U>
  struct rebind {
    using other = UninitialisedAllocator<U>;
  };
  UninitialisedAllocator() = default;
  template <class U>
  UninitialisedAllocator(const UninitialisedAllocator<U>&) {}
  template <class U, class... Args>
  void construct(U* p, Args&&... args) {
    if constexpr (sizeof...(Args) == 0)
      ::new (static_cast<void*>(p)) U;
    else
      ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
  }
};
using PixelVector = std::vector<uint32_t, UninitialisedAllocator<uint32_t>>;

// Width and height from the signature and header alone; false when the bytes
// are not a PNG.
bool ReadPngSize(std::span<const unsigned char> file, int* width, int* height);

// The largest picture loaded: above every sheet the game cuts (the biggest is
// 2560 x 4480), far below what a damaged header can claim (65535 x 65535
// would take 17 GB before the first pixel is read).
constexpr int kMaxPictureSide = 8192;
constexpr long long kMaxPicturePixels = 16LL * 1024 * 1024;
bool PictureSizeAllowed(int width, int height);

// The signature and a whole header chunk with its checksum right: what a
// picture's first 33 bytes can tell.
bool CheckPngHeader(std::span<const unsigned char> head);

// Walks the chunks: IHDR first, IDAT present, IEND last, every CRC right.
// Catches truncated and damaged files without decoding them.
bool CheckPngChunks(std::span<const unsigned char> file);

// A decode that can stop after any row and go on later, on any one thread at
// a time: a draw that needs the top cells of a tall sheet waits for their
// rows only. Any PNG colour type, palette transparency and 16-bit channels
// become premultiplied 0xAARRGGBB pixels, row-major. An interlaced picture is
// decoded whole by its first DecodeRows (its rows are final only after the
// last pass). After a failure the decoder is spent and error holds the reason.
class PngRowDecoder {
 public:
  PngRowDecoder() = default;
  ~PngRowDecoder();
  PngRowDecoder(const PngRowDecoder&) = delete;
  PngRowDecoder& operator=(const PngRowDecoder&) = delete;

  // Reads the header and sets the conversion. The bytes must outlive the
  // decoder. chunksChecked: CheckPngChunks has passed these bytes, so the
  // chunk checksums are not computed a second time.
  bool Open(std::span<const unsigned char> file, bool chunksChecked, std::string& error);
  int width() const { return width_; }
  int height() const { return height_; }
  int rowsDone() const { return rowsDone_; }

  // Decodes on until at least upTo rows are done, into pixels (width x
  // height words). giveUp, when given, is asked before every row; true stops
  // the decode (false, error "abandoned") and a later call goes on from the
  // rows done, except in an interlaced picture, whose decoder it spends.
  bool DecodeRows(uint32_t* pixels, int upTo, bool (*giveUp)(), std::string& error);

  // Decodes the next row of a picture that is not interlaced into row
  // (width words), wherever that lies.
  bool DecodeRowTo(uint32_t* row, std::string& error);

  struct Reader {
    const unsigned char* data = nullptr;
    size_t size = 0, pos = 0;
    bool (*giveUp)() = nullptr;
  };

 private:
  bool Fail(std::string& error);
  ::png_struct_def* png_ = nullptr;
  ::png_info_def* info_ = nullptr;
  Reader reader_;
  char errorText_[256] = "";
  int width_ = 0, height_ = 0, rowsDone_ = 0;
  bool interlaced_ = false, spent_ = false;
};

// Rows where a picture's data stream can be entered part-way. Our own
// encoder (tools/png_encode.cpp) restarts the compressed stream every few
// rows, with nothing referring back past the restart and the row there
// filtered without the row above, and lists those rows in a private chunk;
// a draw that needs only a sheet's bottom cells then decodes their rows
// alone instead of inflating everything above them. The chunk is ancillary,
// private and unsafe to copy, so a painting program that changes the pixels
// drops it. Big-endian (row, offset into the concatenated IDAT data) pairs,
// both strictly increasing.
inline constexpr char kRowStartsChunk[5] = "rwST";
struct RowStart {
  int row = 0;
  size_t streamOffset = 0;
};
struct PngRowStarts {
  std::vector<RowStart> starts;  // empty: the picture is read from the top only
  std::vector<std::span<const unsigned char>> data;  // the IDAT payloads, in order
};
// The row starts of an 8-bit RGBA picture that is not interlaced; none when
// the chunk is missing or does not fit the picture. The file must have passed
// CheckPngChunks; the spans point into it.
PngRowStarts ReadPngRowStarts(std::span<const unsigned char> file);

// Decodes rows [first, last) of an 8-bit RGBA picture of the given width
// from the row start at streamOffset, whose row is first, into pixels (the
// whole picture's, as PngRowDecoder writes them). False, with the reason,
// when the stream does not restart there as the chunk says.
bool DecodePngRowsFrom(const PngRowStarts& layout, size_t streamOffset, int width, int first,
                       int last, uint32_t* pixels, std::string& error);

// The whole picture in one go (see PngRowDecoder). On failure error holds the
// reason.
bool DecodePng(std::span<const unsigned char> file, int* width, int* height,
               PixelVector& pixels, std::string& error, bool chunksChecked = false,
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
