// State and helpers shared by the platform's own sources. Nothing outside
// platform/ includes this file.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <string>
#include <vector>

#include "platform/headless.h"

union pixman_image;

namespace platform_detail {

// --- Back end selection and lifetime ---
extern bool g_headless;     // chosen by HeadlessEnable before InitLibrary
extern bool g_drawPixels;   // false only headless: see HeadlessDrawPixels
extern bool g_initialised;  // between InitLibrary and ShutdownLibrary
extern WindowSetup g_setup;

// --- The frame: 512 x 384, premultiplied a8r8g8b8 (always opaque) ---
uint32_t* FramePixels();
union pixman_image* FrameImage();

// v / 255 rounded to nearest, exact for v up to 255 * 255: a colour channel
// times an opacity, brought back to 0..255. Inline, so that the rasterizer's
// pixel loops keep it in their own optimised code.
inline uint32_t Div255(uint32_t v) { return (v + 128 + ((v + 128) >> 8)) >> 8; }

// --- Draw state kept until changed ---
struct DrawState {
  int blendMode = 0;
  int blendAlpha = 0;  // only read in mode 1
  int tintR = 255, tintG = 255, tintB = 255;
  int filter = 0;      // 0 nearest, 1 bilinear
};
extern DrawState g_draw;
// Tests only: turned nearest-neighbour draws go through pixman, the reference
// that the rasterizer's own path for them must match pixel for pixel.
extern bool g_turnedDrawsThroughPixman;
void ResetDrawState();

// --- Images ---
// The cell's own pixman image (referencing the sheet's pixels), or null when
// the handle is not a valid image. Waits for a sheet still being decoded.
union pixman_image* CellImage(int handle, int* width, int* height);
// The cell's pixels with its rows one after another (a copy kept with the cell
// when the sheet is wider than the cell), or null like CellImage. A rotated
// draw reads across rows, which in a wide sheet lie pages apart.
const uint32_t* CellPackedPixels(int handle, int* width, int* height);
void ReleaseAllImages();
// Decoded sheets are kept within this many bytes of pixels, unless the
// sheets drawn in one frame take more; tests lower it.
constexpr size_t kDecodedPixelBudget = 288u << 20;
extern size_t g_decodedPixelBudget;
// The bytes of pixels decoded, being decoded or queued for decoding.
size_t DecodedPixelBytes();
// Called by PresentFrame: the sheets drawn in the frame before are kept.
void ImagesFramePresented();
// Tests only: the headless back end decodes on the workers too (it otherwise
// decodes every sheet on the spot, and PrefetchImages does nothing).
extern bool g_headlessWorkers;

// --- Sound ---
bool OpenAudioDevice();  // false: the game runs silent
void CloseAudioDevice();
void ReleaseAllSounds();

// --- Files ---
void ReleaseAllReadFiles();
// The UTF-8 file-system path for a code page 932 game path: the exact
// conversion when it exists, else the first case-insensitive match of every
// component, else the exact conversion (so a writer creates it).
std::string ResolvePath(const char* cp932Path);
std::string Cp932ToUtf8(const std::string& text);
// The file opened for reading and its size, or -1 for a missing file, a
// folder or anything else that is not a plain file.
int OpenRegularFile(const std::string& utf8Path, size_t* size);
// The whole file in one sized read; false for a missing file or a folder.
bool ReadWholeFile(const std::string& utf8Path, std::vector<unsigned char>& out);

// A big file's bytes, mapped from the file read-only: no copy, no fresh
// memory to fault in and clear (each page costs a trap, dearly so on a
// virtual machine), which makes reading a picture sheet many times faster
// than into a vector. Should the file be cut short on disk while it is
// mapped, its pages past the new end read as zeros instead of stopping the
// game (see file_bytes.cpp); a checksum or the decoder then finds them.
class FileBytes {
 public:
  FileBytes() = default;
  FileBytes(FileBytes&& other) noexcept { *this = std::move(other); }
  FileBytes& operator=(FileBytes&& other) noexcept;
  FileBytes(const FileBytes&) = delete;
  FileBytes& operator=(const FileBytes&) = delete;
  ~FileBytes() { clear(); }
  const unsigned char* data() const { return data_; }
  size_t size() const { return size_; }
  std::span<const unsigned char> bytes() const { return {data_, size_}; }
  void clear();

 private:
  friend bool MapWholeFile(const std::string& utf8Path, FileBytes& out);
  unsigned char* data_ = nullptr;
  size_t size_ = 0, mapped_ = 0;
  int guardSlot_ = -1;  // its place among the guarded mappings
};
// False for a missing file, a folder or one that cannot be mapped or read.
bool MapWholeFile(const std::string& utf8Path, FileBytes& out);
// After a file could not be opened: when the data folder it lies in (./gazo,
// ./oto, ./csv) is missing altogether, one line says so and how to point the
// game at its data, once per folder.
void NoteMissingDataFolder(const std::string& resolvedPath);

// One line to stderr and ./Log.txt.
void LogLine(const std::string& utf8Line);
// Data files and log lines written since the process started.
int FileWrites();

// --- Debug text ---
const std::string& DebugTextBuffer();

// --- Ending the game ---
// A closed window or SIGINT/SIGTERM: PumpMessages reports it, and waits for
// decoding give up at once.
bool QuitRequested();
void InstallStopSignals();
void RestoreStopSignals();

// --- Random ---
void SeedRandomFromTime();

// --- Headless recording ---
void RecordDraw(const char* op, int handle, std::initializer_list<double> numbers);
void RecordSound(const char* op, int handle, std::initializer_list<double> numbers);
void ResetHeadlessState();
int HeadlessKeyState(int code);
int HeadlessPadMask();
bool HeadlessClearShouldFail();
bool HeadlessWindowClosed();
void HeadlessAdvanceClock(int ms);
int HeadlessClock();
void HeadlessNotePresent();

// --- Window back end (SDL) ---
int WindowInit();           // 0 or -1 (message already printed)
void WindowShutdown();
int WindowPumpMessages();
bool WindowQuitPending();  // a close is waiting in the event queue
void WindowPresent();
int WindowMilliseconds();
void WindowSleep(int ms);
void WindowReadKeyboard(char keys[256]);
int WindowReadPad();

}  // namespace platform_detail
