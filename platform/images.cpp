// Image sheets and their cell handles. One stored copy of the pixels per
// sheet; every cell is a pixman image over its part of those pixels, so a
// cell can be sampled (also bilinearly) without reaching its neighbours.
//
// At load only the PNG's header is read: its size cuts the cells, so every
// handle exists from start-up, and a missing file, a damaged header or an
// oversized picture gives -1 handles at once. The rest of the file is read,
// its chunk checksums checked and its pixels decoded later: ahead of need on
// the platform's workers for the sheets a scene names (PrefetchImages), else
// on the spot by the first draw of one of its cells. The decode goes row by
// row, so a draw waits only for the rows of its own cell; a sheet the main
// thread began is finished by a worker, and a worker hands a sheet a draw
// waits for to the main thread. Where the file lists rows its data stream
// restarts at (see PngRowStarts), a draw of a cell far down decodes from the
// last restart above the cell instead of from the top; the pass from the top
// then checks those rows against its own and leaves them as they are. A file
// found damaged logs its line once and its cells draw nothing from then on;
// damage the checksums cannot see (a data stream that ends early, row starts
// that put other rows there) is only found when the decode reaches it.
//
// Decoded pixels are kept within a budget: a sheet that needs room evicts the
// sheets drawn least recently, and their next draw decodes them again.
#include <pixman.h>
#include <sys/mman.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/platform.h"
#include "platform/platform_internal.h"
#include "platform/png_io.h"
#include "platform/workers.h"

namespace platform_detail {

size_t g_decodedPixelBudget = kDecodedPixelBudget;
bool g_headlessWorkers = false;

namespace {

// A sheet's pixels in pages of their own, given back to the system whole when
// the sheet is evicted (the heap would keep freed blocks of a few megabytes).
// The pages are not cleared first: the decode writes every pixel.
class SheetPixels {
 public:
  SheetPixels() = default;
  SheetPixels(const SheetPixels&) = delete;
  SheetPixels& operator=(const SheetPixels&) = delete;
  ~SheetPixels() { Free(); }
  bool Allocate(size_t words) {
    Free();
    size_t bytes = words * sizeof(uint32_t);
    void* pages = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pages == MAP_FAILED) return false;
    // Large pages: a tall sheet would otherwise take a fault every 1,024 pixels.
    ::madvise(pages, bytes, MADV_HUGEPAGE);
    data_ = static_cast<uint32_t*>(pages);
    bytes_ = bytes;
    return true;
  }
  void Free() {
    if (data_) ::munmap(data_, bytes_);
    data_ = nullptr;
    bytes_ = 0;
  }
  uint32_t* data() const { return data_; }

 private:
  uint32_t* data_ = nullptr;
  size_t bytes_ = 0;
};

enum class Decode { None, Partial, Whole, Broken };

// A band of rows between two row starts: left to the pass from the top, held
// by a draw decoding it from its row start (the pass stops before it), or
// decoded by a draw (the pass checks it).
enum class Band : unsigned char { Left, Held, Decoded };

struct Sheet {
  std::string path;      // for the log
  std::string resolved;  // the file read
  int width = 0, height = 0;
  size_t Bytes() const { return static_cast<size_t>(width) * height * sizeof(uint32_t); }

  // Under s_decodeMutex. Only the thread that has taken the sheet touches its
  // decoder and the pixel rows from rowsReady on, but for the bands of row
  // starts a draw holds; the rows above rowsReady and the decoded bands are
  // final and may be drawn.
  Decode decode = Decode::None;
  std::atomic<bool> broken{false};  // decode is Broken: read by draws without the lock
  int rowsReady = 0;
  bool queued = false;   // a worker's job for it is waiting
  bool taken = false;    // a thread is decoding it now
  bool charged = false;  // its pixels count against the budget
  int waiters = 0;       // draws waiting for more rows
  SheetPixels pixels;
  std::shared_ptr<const FileBytes> file;  // shared with a draw decoding from a row start
  std::unique_ptr<PngRowDecoder> decoder;
  // The file's row starts (their spans point into file), and the state of
  // each band from one start to the next.
  PngRowStarts rowStarts;
  std::vector<Band> bands;
  bool rowStartsWrong = false;  // a restart did not decode: from the top only

  // Main thread only.
  unsigned long long lastDrawn = 0;
  unsigned long long lastDrawnFrame = 0;
  std::vector<size_t> cells;  // its cells, by index in s_cells
  bool forgotten = false;     // broken, and its cells' images gone
};

struct Cell {
  std::shared_ptr<Sheet> sheet;
  int x = 0, y = 0, w = 0, h = 0;
  pixman_image_t* image = nullptr;  // made at the first draw
  PixelVector packed;               // made at the first rotated draw
};

std::vector<Cell> s_cells;
std::vector<std::shared_ptr<Sheet>> s_sheets;
int s_handleBase = 0;  // handles of released tables are never given again
unsigned long long s_drawTick = 0;
unsigned long long s_frame = 1;  // counts presented frames

std::mutex s_decodeMutex;
std::condition_variable s_decodeDone;
size_t s_chargedBytes = 0;  // under s_decodeMutex

bool UseWorkers() { return !g_headless || g_headlessWorkers; }

// Under s_decodeMutex: the pixels, the file and the decoder given back, and
// nothing counted against the budget. Only when no cell has an image over
// the pixels (none has before the first rows are ready) or on the main
// thread, which draws, after dropping the images.
void FreePixels(Sheet& sheet) {
  sheet.rowsReady = 0;
  sheet.pixels.Free();
  sheet.file.reset();
  sheet.decoder.reset();
  sheet.rowStarts = PngRowStarts();
  sheet.bands.clear();
  if (sheet.charged) s_chargedBytes -= sheet.Bytes();
  sheet.charged = false;
  if (sheet.decode != Decode::Broken) sheet.decode = Decode::None;
}

// The file mapped whole, its checksums checked and its header read, by
// BeginDecode, or by a draw beside the worker that is still reading it.
bool ReadForDecode(const Sheet& sheet, FileBytes& file, std::unique_ptr<PngRowDecoder>& decoder,
                   std::string& error) {
  if (!MapWholeFile(sheet.resolved, file)) {
    error = "cannot open the file";
    return false;
  }
  if (!CheckPngChunks(file.bytes())) {
    error = "not a PNG file or a damaged one";
    return false;
  }
  decoder = std::make_unique<PngRowDecoder>();
  if (!decoder->Open(file.bytes(), true, error)) return false;
  if (decoder->width() != sheet.width || decoder->height() != sheet.height) {
    error = "size changed";
    return false;
  }
  return true;
}

// Under s_decodeMutex: the read file and its decoder kept and the pixel pages
// made; the sheet becomes partly decoded with no rows yet. True at once when
// another thread has done so meanwhile.
bool InstallDecode(Sheet& sheet, FileBytes& file, std::unique_ptr<PngRowDecoder>& decoder,
                   std::string& error) {
  if (sheet.decode == Decode::Partial) return true;
  if (!sheet.pixels.Allocate(static_cast<size_t>(sheet.width) * sheet.height)) {
    error = "out of memory";
    return false;
  }
  PngRowStarts rowStarts = ReadPngRowStarts(file.bytes());
  // The decoder and the row starts point into these bytes: moved, not copied.
  sheet.file = std::make_shared<const FileBytes>(std::move(file));
  sheet.decoder = std::move(decoder);
  sheet.rowStarts = std::move(rowStarts);
  sheet.bands.assign(sheet.rowStarts.starts.size(), Band::Left);
  sheet.decode = Decode::Partial;
  return true;
}

// By the thread that has taken the sheet.
bool BeginDecode(Sheet& sheet, std::string& error) {
  FileBytes file;
  std::unique_ptr<PngRowDecoder> decoder;
  if (!ReadForDecode(sheet, file, decoder, error)) return false;
  std::lock_guard<std::mutex> lock(s_decodeMutex);
  return InstallDecode(sheet, file, decoder, error);
}

// Under s_decodeMutex: no cell can have an image over the pixels yet.
bool NothingDrawable(const Sheet& sheet) {
  auto left = [](Band b) { return b == Band::Left; };
  return sheet.rowsReady == 0 && std::all_of(sheet.bands.begin(), sheet.bands.end(), left);
}

// The band of row starts that holds row y (the rows from one start to the
// next), or -1 for the rows above the first start.
int BandOf(const Sheet& sheet, int y) {
  const std::vector<RowStart>& starts = sheet.rowStarts.starts;
  auto after = std::upper_bound(starts.begin(), starts.end(), y,
                                [](int row, const RowStart& start) { return row < start.row; });
  return static_cast<int>(after - starts.begin()) - 1;
}

int BandEnd(const Sheet& sheet, int band) {
  const std::vector<RowStart>& starts = sheet.rowStarts.starts;
  return static_cast<size_t>(band) + 1 < starts.size() ? starts[band + 1].row : sheet.height;
}

// Under s_decodeMutex: rows [top, bottom) are final and may be drawn.
bool RowsFinal(const Sheet& sheet, int top, int bottom) {
  if (bottom <= sheet.rowsReady) return true;
  for (int band = BandOf(sheet, std::max(top, sheet.rowsReady)); band >= 0; ++band) {
    if (sheet.bands[band] != Band::Decoded) return false;
    if (BandEnd(sheet, band) >= bottom) return true;
  }
  return false;
}

// On the main thread: the bands of rows [top, bottom) below the one the pass
// from the top is on decoded from their row starts, the first run of those
// not decoded yet. A worker may be on the pass meanwhile: the bands are held,
// so it stops before them. False when there is no such band or when the
// restart does not decode; then no band is marked decoded.
bool DecodeFromRowStart(Sheet& sheet, int top, int bottom) {
  std::shared_ptr<const FileBytes> file;
  PngRowStarts layout;
  std::vector<int> held;
  int first = 0, last = 0;
  uint32_t* pixels = nullptr;
  {
    std::lock_guard<std::mutex> lock(s_decodeMutex);
    if (sheet.rowStartsWrong || sheet.decode != Decode::Partial) return false;
    const std::vector<RowStart>& starts = sheet.rowStarts.starts;
    const int count = static_cast<int>(starts.size());
    int band = BandOf(sheet, std::max(top, sheet.rowsReady));
    if (band < 0 || starts[band].row <= sheet.rowsReady) ++band;  // the pass's own band
    while (band < count && starts[band].row < bottom && sheet.bands[band] != Band::Left) ++band;
    if (band >= count || starts[band].row >= bottom) return false;
    int end = band;
    while (end + 1 < count && starts[end + 1].row < bottom && sheet.bands[end + 1] == Band::Left)
      ++end;
    for (int b = band; b <= end; ++b) sheet.bands[b] = Band::Held, held.push_back(b);
    file = sheet.file;  // kept until the decode is done, whatever the pass does
    layout = sheet.rowStarts;
    pixels = sheet.pixels.data();
    first = band;
    last = BandEnd(sheet, end);
  }
  std::string error;
  const RowStart& start = layout.starts[first];
  const bool ok =
      DecodePngRowsFrom(layout, start.streamOffset, sheet.width, start.row, last, pixels, error);
  if (!ok)
    LogLine("image " + sheet.path + ": row start " + std::to_string(start.row) + ": " + error +
            "; decoded from the top");
  std::lock_guard<std::mutex> lock(s_decodeMutex);
  for (int b : held) sheet.bands[b] = ok ? Band::Decoded : Band::Left;
  if (!ok) sheet.rowStartsWrong = true;
  s_decodeDone.notify_all();
  return ok;
}

// The next row of the pass from the top, whose band is in the state given. A
// row a draw decoded from a row start is decoded aside and must come out the
// same: a file whose row starts put other rows there is damaged.
bool DecodeNextRow(Sheet& sheet, Band band, PixelVector& aside, bool (*giveUp)(),
                   std::string& error) {
  const int y = sheet.decoder->rowsDone();
  if (band != Band::Decoded)
    return sheet.decoder->DecodeRows(sheet.pixels.data(), y + 1, giveUp, error);
  if (giveUp && giveUp()) {
    error = "abandoned";
    return false;
  }
  aside.resize(static_cast<size_t>(sheet.width));
  if (!sheet.decoder->DecodeRowTo(aside.data(), error)) return false;
  const uint32_t* drawn = sheet.pixels.data() + static_cast<size_t>(sheet.width) * y;
  if (std::memcmp(aside.data(), drawn, aside.size() * sizeof(uint32_t)) == 0) return true;
  error = "row " + std::to_string(y) + " differs from its row start's";
  return false;
}

// Decodes a sheet this thread has taken until upTo rows are ready, then
// gives it back. A damaged file is logged and draws nothing from then on; a
// decode given up leaves the sheet undecoded. A worker (onWorker) also gives
// the sheet back as soon as a draw waits for it: the main thread goes on with
// it, at its own priority, on the CPU kept for it; and it stops before a band
// a draw holds (the draw queues the rest again). The main thread passes the
// top of the rows it draws (from, else -1), to decode them from a row start.
void DecodeTaken(Sheet& sheet, int from, int upTo, bool (*giveUp)(), bool onWorker) {
  std::string error;
  bool begun;
  {
    std::lock_guard<std::mutex> lock(s_decodeMutex);
    begun = sheet.decode == Decode::Partial;  // a draw may begin it beside a worker
  }
  bool ok = begun || BeginDecode(sheet, error);
  if (ok && from >= 0) DecodeFromRowStart(sheet, from, upTo);
  PixelVector aside;
  // Row by row, each reported to waiting draws, so that a worker running at
  // its lower priority on a busy machine hands a sheet a draw waits for to
  // the main thread after the row in hand.
  while (ok && sheet.decoder->rowsDone() < upTo) {
    Band next;
    {
      std::lock_guard<std::mutex> lock(s_decodeMutex);
      if (from >= 0 && RowsFinal(sheet, from, upTo)) break;
      const int band = BandOf(sheet, sheet.decoder->rowsDone());
      next = band >= 0 ? sheet.bands[band] : Band::Left;
    }
    if (next == Band::Held) break;
    ok = DecodeNextRow(sheet, next, aside, giveUp, error);
    std::lock_guard<std::mutex> lock(s_decodeMutex);
    sheet.rowsReady = sheet.decoder->rowsDone();
    if (sheet.waiters > 0 && onWorker) break;
  }
  const bool abandoned = !ok && error == "abandoned";
  if (!ok && !abandoned) LogLine("image " + sheet.path + ": " + error);
  std::lock_guard<std::mutex> lock(s_decodeMutex);
  sheet.taken = false;
  if (!ok && !abandoned) {
    // Damage behind right checksums shows only now: the rows drawn so far
    // are dropped by the main thread, at the next draw of one of its cells.
    sheet.decode = Decode::Broken;
    sheet.broken = true;
    sheet.decoder.reset();
    sheet.file.reset();
    if (NothingDrawable(sheet)) FreePixels(sheet);
  } else if (abandoned) {
    // A plain picture stops between rows and goes on later from there.
    NoteDecodeGivenUp();
    if (NothingDrawable(sheet)) FreePixels(sheet);
  } else if (sheet.rowsReady == sheet.height) {
    NoteDecodeFinished();
    sheet.decode = Decode::Whole;
    sheet.decoder.reset();
    sheet.file.reset();
  }
  s_decodeDone.notify_all();
}

// Under s_decodeMutex: the job that decodes the rest of the sheet on a worker.
WorkerJob DecodeJob(const std::shared_ptr<Sheet>& sheet) {
  sheet->queued = true;
  return WorkerJob{
      [sheet] {
        {
          std::lock_guard<std::mutex> lock(s_decodeMutex);
          if (!sheet->queued) return;  // evicted or dropped meanwhile
          sheet->queued = false;
          // A draw that needed it first may have taken it over.
          if (sheet->taken || sheet->decode == Decode::Whole || sheet->decode == Decode::Broken)
            return;
          sheet->taken = true;
        }
        DecodeTaken(*sheet, -1, sheet->height, WorkersStopping, true);
      },
      [sheet] {
        std::lock_guard<std::mutex> lock(s_decodeMutex);
        if (!sheet->queued) return;
        sheet->queued = false;
        if (sheet->decode == Decode::None && !sheet->taken) FreePixels(*sheet);
      }};
}

// On the main thread: the sheet's cell images dropped and its pixels given
// back; a sheet that is not broken is decoded again at its next draw.
void Forget(Sheet& sheet) {
  for (size_t index : sheet.cells) {
    Cell& cell = s_cells[index];
    if (cell.image) pixman_image_unref(cell.image);
    cell.image = nullptr;
    cell.packed = PixelVector();
  }
  std::lock_guard<std::mutex> lock(s_decodeMutex);
  FreePixels(sheet);
}

// Evicts the sheets drawn least recently, never `keep` nor one drawn at or
// after `since`, until `bytes` more fit in the budget. True when they fit.
// A draw never evicts a sheet drawn in this frame or the one before: a scene
// that draws more than the budget in every frame goes over it rather than
// decoding its sheets again frame after frame.
bool MakeRoom(size_t bytes, const Sheet* keep, unsigned long long since, bool forDraw) {
  for (;;) {
    std::shared_ptr<Sheet> victim;
    {
      std::lock_guard<std::mutex> lock(s_decodeMutex);
      if (s_chargedBytes + bytes <= g_decodedPixelBudget) return true;
      for (const std::shared_ptr<Sheet>& s : s_sheets)
        if (s.get() != keep && s->charged && !s->taken && s->lastDrawn < since &&
            (!forDraw || s->lastDrawnFrame + 1 < s_frame) &&
            (!victim || s->lastDrawn < victim->lastDrawn))
          victim = s;
      if (!victim) return false;
      victim->queued = false;
    }
    Forget(*victim);
  }
}

// A decode on the main thread gives way to a closed window or a stop signal,
// looked for at most every 10 ms.
bool MainThreadGivesUp() {
  static long long s_nextLookNs = 0;
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC_COARSE, &t);
  long long now = static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
  if (now < s_nextLookNs) return false;
  s_nextLookNs = now + 10000000LL;
  return QuitRequested();
}

// On the main thread: true once the sheet's rows [top, rows) are decoded.
// Decodes them here when no thread is on the sheet, waits for them when one
// is. A closed window or a stop signal must end the game within a frame,
// however long the sheet still takes: false then, and the cell is not drawn.
bool RowsReady(const std::shared_ptr<Sheet>& sheet, int top, int rows) {
  std::unique_lock<std::mutex> lock(s_decodeMutex);
  bool readBeside = false;
  for (;;) {
    if (sheet->decode == Decode::Broken) return false;
    if (RowsFinal(*sheet, top, rows)) return true;
    if (!sheet->taken) {
      sheet->taken = true;
      bool charge = !sheet->charged;
      lock.unlock();
      if (charge) {
        MakeRoom(sheet->Bytes(), sheet.get(), ~0ULL, true);
        std::lock_guard<std::mutex> relock(s_decodeMutex);
        s_chargedBytes += sheet->Bytes();
        sheet->charged = true;
      }
      DecodeTaken(*sheet, top, rows, g_headless ? nullptr : MainThreadGivesUp, false);
      lock.lock();
      // The rest of the sheet on a worker, before anything else it has to do.
      if (sheet->decode == Decode::Partial && !sheet->queued && !sheet->taken && UseWorkers())
        RunSoonOnWorkers({DecodeJob(sheet)});
      if (!RowsFinal(*sheet, top, rows)) return false;  // given up, or found damaged
      continue;
    }
    // A worker has it: the rows from the row start above them, beside the
    // worker, rather than waiting for it (on a busy machine its lower
    // priority lets it run seldom); the file too, if the worker is still
    // reading it (a damaged one is left to the worker to log). The worker may
    // have stopped before the bands held meanwhile: the rest goes back to the
    // workers.
    const bool reading = sheet->decode == Decode::None && !readBeside;
    lock.unlock();
    if (reading) {
      readBeside = true;
      FileBytes file;
      std::unique_ptr<PngRowDecoder> decoder;
      std::string error;
      if (ReadForDecode(*sheet, file, decoder, error)) {
        std::lock_guard<std::mutex> relock(s_decodeMutex);
        if (sheet->taken && sheet->decode == Decode::None)
          InstallDecode(*sheet, file, decoder, error);
      }
    }
    const bool beside = DecodeFromRowStart(*sheet, top, rows);
    lock.lock();
    if (beside) {
      if (sheet->decode == Decode::Partial && !sheet->queued && !sheet->taken && UseWorkers())
        RunSoonOnWorkers({DecodeJob(sheet)});
      continue;
    }
    ++sheet->waiters;
    bool late = s_decodeDone.wait_for(lock, std::chrono::milliseconds(10)) == std::cv_status::timeout;
    --sheet->waiters;
    if (late && QuitRequested()) return false;
  }
}

Cell* FindCell(int handle) {
  long long index = static_cast<long long>(handle) - s_handleBase - 1;
  if (handle <= 0 || index < 0 || index >= static_cast<long long>(s_cells.size())) return nullptr;
  return &s_cells[static_cast<size_t>(index)];
}

// The PNG signature and the header chunk, checksum included.
constexpr size_t kPngHeadBytes = 33;

// Reads the header alone and makes the sheet, or returns null after logging why.
std::shared_ptr<Sheet> OpenSheet(const char* path) {
  auto sheet = std::make_shared<Sheet>();
  const std::string resolved = ResolvePath(path ? path : "");
  sheet->resolved = resolved;
  // Read later from where it was loaded, whatever the working folder is then.
  if (!resolved.empty() && resolved[0] != '/') {
    char cwd[4096];
    if (::getcwd(cwd, sizeof cwd)) sheet->resolved = std::string(cwd) + "/" + resolved;
  }
  sheet->path = Cp932ToUtf8(path ? path : "");
  unsigned char head[kPngHeadBytes];
  ssize_t got = -1;
  size_t fileSize = 0;
  int fd = path ? OpenRegularFile(resolved, &fileSize) : -1;
  if (fd >= 0) {
    do got = ::read(fd, head, sizeof head);
    while (got < 0 && errno == EINTR);
    ::close(fd);
  }
  if (got < 0) {
    NoteMissingDataFolder(resolved);
    LogLine("image " + sheet->path + ": cannot open the file");
    return nullptr;
  }
  std::span<const unsigned char> bytes(head, static_cast<size_t>(got));
  if (!ReadPngSize(bytes, &sheet->width, &sheet->height) || !CheckPngHeader(bytes)) {
    LogLine("image " + sheet->path + ": not a PNG file or a damaged one");
    return nullptr;
  }
  if (!PictureSizeAllowed(sheet->width, sheet->height)) {
    LogLine("image " + sheet->path + ": picture too large (" + std::to_string(sheet->width) +
            " x " + std::to_string(sheet->height) + "; at most " +
            std::to_string(kMaxPictureSide) + " on a side and " +
            std::to_string(kMaxPicturePixels) + " pixels)");
    return nullptr;
  }
  s_sheets.push_back(sheet);
  return sheet;
}

int AddCell(const std::shared_ptr<Sheet>& sheet, int x, int y, int w, int h) {
  Cell cell;
  cell.sheet = sheet;
  cell.x = x;
  cell.y = y;
  cell.w = w;
  cell.h = h;
  sheet->cells.push_back(s_cells.size());
  s_cells.push_back(std::move(cell));
  return s_handleBase + static_cast<int>(s_cells.size());
}

}  // namespace

pixman_image_t* CellImage(int handle, int* width, int* height) {
  Cell* found = FindCell(handle);
  if (!found) return nullptr;
  Cell& cell = *found;
  cell.sheet->lastDrawn = ++s_drawTick;
  cell.sheet->lastDrawnFrame = s_frame;
  if (cell.sheet->broken.load(std::memory_order_acquire)) {
    if (!cell.sheet->forgotten) Forget(*cell.sheet);
    cell.sheet->forgotten = true;
    return nullptr;
  }
  if (!cell.image) {
    if (!RowsReady(cell.sheet, cell.y, cell.y + cell.h)) return nullptr;
    Sheet& sheet = *cell.sheet;
    uint32_t* first = sheet.pixels.data() + static_cast<size_t>(cell.y) * sheet.width + cell.x;
    cell.image = pixman_image_create_bits(PIXMAN_a8r8g8b8, cell.w, cell.h, first, sheet.width * 4);
    if (!cell.image) return nullptr;
  }
  *width = cell.w;
  *height = cell.h;
  return cell.image;
}

const uint32_t* CellPackedPixels(int handle, int* width, int* height) {
  Cell* found = FindCell(handle);
  if (!found) return nullptr;
  // A draw asks for the image first: the cell's own one is used as it is, so
  // that nothing the draw holds is dropped between the two calls.
  pixman_image_t* image = found->image ? found->image : CellImage(handle, width, height);
  if (!image) return nullptr;
  Cell& cell = *found;
  *width = cell.w;
  *height = cell.h;
  const uint32_t* bits = pixman_image_get_data(image);
  if (cell.w == cell.sheet->width) return bits;
  if (cell.packed.empty()) {
    const size_t w = static_cast<size_t>(cell.w);
    cell.packed.resize(w * static_cast<size_t>(cell.h));
    for (int y = 0; y < cell.h; ++y)
      std::memcpy(cell.packed.data() + w * y, bits + static_cast<size_t>(y) * cell.sheet->width,
                  w * 4);
  }
  return cell.packed.data();
}

void ImagesFramePresented() { ++s_frame; }

size_t DecodedPixelBytes() {
  std::lock_guard<std::mutex> lock(s_decodeMutex);
  return s_chargedBytes;
}

void ReleaseAllImages() {
  StopWorkers();
  for (Cell& cell : s_cells)
    if (cell.image) pixman_image_unref(cell.image);
  s_handleBase += static_cast<int>(s_cells.size());
  s_cells.clear();
  std::lock_guard<std::mutex> lock(s_decodeMutex);
  for (const std::shared_ptr<Sheet>& sheet : s_sheets) FreePixels(*sheet);
  s_sheets.clear();
}

}  // namespace platform_detail

using namespace platform_detail;

int LoadImageFile(const char* path, int unused) {
  (void)unused;
  std::shared_ptr<Sheet> sheet = OpenSheet(path);
  if (!sheet) return -1;
  return AddCell(sheet, 0, 0, sheet->width, sheet->height);
}

int LoadImageSheet(const char* path, int total, int columns, int rows, int cellWidth,
                   int cellHeight, int* handles, int unused) {
  (void)unused;
  if (!handles || total <= 0) return -1;
  for (int i = 0; i < total; ++i) handles[i] = -1;
  if (columns <= 0 || rows <= 0 || cellWidth <= 0 || cellHeight <= 0) {
    LogLine("image " + Cp932ToUtf8(path ? path : "") + ": bad cell grid");
    return -1;
  }
  std::shared_ptr<Sheet> sheet = OpenSheet(path);
  if (!sheet) return -1;
  // Cells are numbered row by row; a cell not wholly inside the picture, or
  // beyond the grid, stays -1.
  int missing = 0;
  for (int i = 0; i < total; ++i) {
    int column = i % columns, row = i / columns;
    long long x = static_cast<long long>(column) * cellWidth;
    long long y = static_cast<long long>(row) * cellHeight;
    if (row >= rows || x + cellWidth > sheet->width || y + cellHeight > sheet->height) {
      ++missing;
      continue;
    }
    handles[i] = AddCell(sheet, static_cast<int>(x), static_cast<int>(y), cellWidth, cellHeight);
  }
  if (missing > 0)
    LogLine("image " + sheet->path + ": " + std::to_string(missing) +
            " cells lie outside the picture");
  return missing == total ? -1 : 0;
}

int PrefetchImages(const int* handles, int count) {
  if (!handles || count < 0) return -1;
  // Counted as drawn now: the scene is about to draw them. Decoding ahead
  // never evicts a sheet of the same list, and a sheet that does not fit
  // waits for its first draw.
  const unsigned long long since = s_drawTick + 1;
  std::vector<WorkerJob> jobs;
  for (int i = 0; i < count; ++i) {
    Cell* cell = FindCell(handles[i]);
    if (!cell) continue;
    const std::shared_ptr<Sheet> sheet = cell->sheet;
    sheet->lastDrawn = ++s_drawTick;
    if (!UseWorkers()) continue;
    {
      std::lock_guard<std::mutex> lock(s_decodeMutex);
      if (sheet->queued || sheet->taken || sheet->decode == Decode::Whole ||
          sheet->decode == Decode::Broken)
        continue;
      if (sheet->decode == Decode::Partial) {
        jobs.push_back(DecodeJob(sheet));
        continue;
      }
    }
    if (!MakeRoom(sheet->Bytes(), sheet.get(), since, false)) continue;
    std::lock_guard<std::mutex> lock(s_decodeMutex);
    s_chargedBytes += sheet->Bytes();
    sheet->charged = true;
    jobs.push_back(DecodeJob(sheet));
  }
  if (!jobs.empty()) RunSoonOnWorkers(std::move(jobs));
  return 0;
}
