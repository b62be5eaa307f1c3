// Image sheets and their cell handles. One stored copy of the pixels per
// sheet; every cell is a pixman image over its part of those pixels, so a
// cell can be sampled (also bilinearly) without reaching its neighbours.
//
// At load only the PNG's header and chunk checksums are read, so a missing,
// truncated, damaged or oversized file gives -1 handles at once and start-up
// stays fast. The pixels are decoded later, without checking the checksums a
// second time: in the window back end on the platform's workers straight away
// (the first draw of a cell waits for its sheet), in the headless back end on
// the first draw of one of its cells, on the caller's thread (tests touch few
// sheets).
#include <pixman.h>
#include <time.h>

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
namespace {

struct Sheet {
  std::string path;  // for the log
  int width = 0, height = 0;
  PixelVector pixels;
  // Under s_decodeMutex: 0 pending, 1 ready, 2 failed; started once a thread
  // decodes it; the file until decoded.
  int state = 0;
  bool started = false;
  FileBytes file;
};

struct Cell {
  std::shared_ptr<Sheet> sheet;
  int x = 0, y = 0, w = 0, h = 0;
  pixman_image_t* image = nullptr;  // made at the first draw
  PixelVector packed;               // made at the first rotated draw
};

std::vector<Cell> s_cells;
int s_handleBase = 0;  // handles of released tables are never given again

std::mutex s_decodeMutex;
std::condition_variable s_decodeDone;

void Finish(Sheet* sheet, int state, PixelVector* pixels) {
  std::lock_guard<std::mutex> lock(s_decodeMutex);
  if (pixels) sheet->pixels = std::move(*pixels);
  sheet->file.clear();
  sheet->state = state;
  s_decodeDone.notify_all();
}

void DecodeInto(Sheet* sheet, const FileBytes& file, bool (*giveUp)()) {
  int w = 0, h = 0;
  PixelVector pixels;
  std::string error;
  bool ok = DecodePng(file.bytes(), &w, &h, pixels, error, true, giveUp) && w == sheet->width &&
            h == sheet->height;
  if (!ok && error != "abandoned")
    LogLine("image " + sheet->path + ": " + (error.empty() ? "size changed" : error));
  Finish(sheet, ok ? 1 : 2, ok ? &pixels : nullptr);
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

void QueueDecode(const std::shared_ptr<Sheet>& sheet) {
  RunOnWorker(
      [sheet] {
        {
          // A draw that needed the sheet first may have taken it over.
          std::lock_guard<std::mutex> lock(s_decodeMutex);
          if (sheet->started) return;
          sheet->started = true;
        }
        // The file stays with the sheet while it is decoded: nobody else
        // touches it once the decode has started.
        DecodeInto(sheet.get(), sheet->file, WorkersStopping);
      },
      [sheet] {
        std::lock_guard<std::mutex> lock(s_decodeMutex);
        if (sheet->started) return;
        sheet->state = 2;
        s_decodeDone.notify_all();
      });
}

// Loads the sheet and returns it, or null after logging why.
std::shared_ptr<Sheet> OpenSheet(const char* path) {
  std::string resolved = ResolvePath(path ? path : "");
  auto sheet = std::make_shared<Sheet>();
  sheet->path = Cp932ToUtf8(path ? path : "");
  FileBytes file;
  if (!path || !ReadWholeFile(resolved, file)) {
    NoteMissingDataFolder(resolved);
    LogLine("image " + sheet->path + ": cannot open the file");
    return nullptr;
  }
  if (!ReadPngSize(file.bytes(), &sheet->width, &sheet->height) || !CheckPngChunks(file.bytes())) {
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
  sheet->file = std::move(file);
  if (!g_headless) QueueDecode(sheet);
  return sheet;
}

int AddCell(const std::shared_ptr<Sheet>& sheet, int x, int y, int w, int h) {
  Cell cell;
  cell.sheet = sheet;
  cell.x = x;
  cell.y = y;
  cell.w = w;
  cell.h = h;
  s_cells.push_back(std::move(cell));
  return s_handleBase + static_cast<int>(s_cells.size());
}

}  // namespace

pixman_image_t* CellImage(int handle, int* width, int* height) {
  long long index = static_cast<long long>(handle) - s_handleBase - 1;
  if (handle <= 0 || index < 0 || index >= static_cast<long long>(s_cells.size())) return nullptr;
  Cell& cell = s_cells[static_cast<size_t>(index)];
  if (!cell.image) {
    Sheet& sheet = *cell.sheet;
    bool decodeHere = false;
    int state;
    {
      std::unique_lock<std::mutex> lock(s_decodeMutex);
      if (sheet.state == 0 && !sheet.started) {
        // Not begun yet (headless, or still queued behind other sheets):
        // decoding it here is sooner than waiting for a worker.
        sheet.started = true;
        decodeHere = true;
      } else {
        // A closed window or a stop signal must end the game within a frame,
        // however long the sheet still takes: the cell is then not drawn.
        while (sheet.state == 0) {
          if (s_decodeDone.wait_for(lock, std::chrono::milliseconds(10)) ==
                  std::cv_status::timeout &&
              QuitRequested())
            return nullptr;
        }
      }
      state = sheet.state;
    }
    if (decodeHere) {
      DecodeInto(&sheet, sheet.file, g_headless ? nullptr : MainThreadGivesUp);
      std::lock_guard<std::mutex> lock(s_decodeMutex);
      state = sheet.state;
    }
    if (state != 1) return nullptr;
    uint32_t* first = sheet.pixels.data() + static_cast<size_t>(cell.y) * sheet.width + cell.x;
    cell.image = pixman_image_create_bits(PIXMAN_a8r8g8b8, cell.w, cell.h, first, sheet.width * 4);
    if (!cell.image) return nullptr;
  }
  *width = cell.w;
  *height = cell.h;
  return cell.image;
}

const uint32_t* CellPackedPixels(int handle, int* width, int* height) {
  pixman_image_t* image = CellImage(handle, width, height);
  if (!image) return nullptr;
  Cell& cell = s_cells[static_cast<size_t>(handle - s_handleBase - 1)];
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

void ReleaseAllImages() {
  StopWorkers();
  for (Cell& cell : s_cells)
    if (cell.image) pixman_image_unref(cell.image);
  s_handleBase += static_cast<int>(s_cells.size());
  s_cells.clear();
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
