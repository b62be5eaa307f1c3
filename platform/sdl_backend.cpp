// The window back end: SDL2 for the window, events, keyboard, game controller
// and the frame's way to the screen. The frame itself is drawn by our own
// rasterizer; here it is streamed to a texture and scaled in whole steps,
// nearest sampling, letterboxed in a resizable window.
#include <SDL.h>
#include <SDL_ttf.h>
#include <dlfcn.h>
#include <time.h>

#include <cerrno>
#include <cstdio>

#include "platform/keymap.h"
#include "platform/platform.h"
#include "platform/platform_internal.h"
#include "platform/platform_test_support.h"
#include "platform/png_io.h"

#if defined(__SANITIZE_ADDRESS__)
// SDL's start-up makes D-Bus allocate a buffer that nothing ever frees (not
// even dbus_shutdown). The leak checker would report it at every end of the
// game and turn the game's status to a failure.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
#endif

namespace platform_detail {
namespace {
SDL_Window* s_window = nullptr;
SDL_Renderer* s_renderer = nullptr;
SDL_Texture* s_texture = nullptr;
SDL_GameController* s_pad = nullptr;
TTF_Font* s_font = nullptr;
bool s_fontTried = false;

// The debug overlay's font library (and FreeType, HarfBuzz and GLib behind it)
// is opened the first time the overlay has text to show, not linked: a normal
// run never shows debug text and so never loads them.
struct FontLibrary {
  void* handle = nullptr;
  decltype(&TTF_Init) init = nullptr;
  decltype(&TTF_WasInit) wasInit = nullptr;
  decltype(&TTF_Quit) quit = nullptr;
  decltype(&TTF_OpenFont) openFont = nullptr;
  decltype(&TTF_CloseFont) closeFont = nullptr;
  decltype(&TTF_RenderUTF8_Blended_Wrapped) renderWrapped = nullptr;
};
FontLibrary s_ttf;

template <typename F>
bool FindSymbol(void* handle, const char* name, F& out) {
  out = reinterpret_cast<F>(dlsym(handle, name));
  return out != nullptr;
}

bool OpenFontLibrary() {
  if (s_ttf.handle) return true;
  void* handle = dlopen("libSDL2_ttf-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    std::fprintf(stderr, "Debug text cannot be shown: %s\n", dlerror());
    return false;
  }
  FontLibrary lib;
  lib.handle = handle;
  if (!FindSymbol(handle, "TTF_Init", lib.init) || !FindSymbol(handle, "TTF_WasInit", lib.wasInit) ||
      !FindSymbol(handle, "TTF_Quit", lib.quit) || !FindSymbol(handle, "TTF_OpenFont", lib.openFont) ||
      !FindSymbol(handle, "TTF_CloseFont", lib.closeFont) ||
      !FindSymbol(handle, "TTF_RenderUTF8_Blended_Wrapped", lib.renderWrapped)) {
    std::fprintf(stderr, "Debug text cannot be shown: %s\n", dlerror());
    dlclose(handle);
    return false;
  }
  s_ttf = lib;
  return true;
}

void CloseFontLibrary() {
  if (!s_ttf.handle) return;
  if (s_font) s_ttf.closeFont(s_font);
  s_font = nullptr;
  if (s_ttf.wasInit()) s_ttf.quit();
  dlclose(s_ttf.handle);
  s_ttf = FontLibrary{};
}
bool s_closed = false;
bool s_minimised = false;
bool s_focusLost = false;
SDL_Rect s_destRect = {0, 0, kFrameWidth, kFrameHeight};

// Monotonic nanoseconds. (<chrono> cannot be used here: its literals do not
// survive the code page 932 execution character set.)
long long NowNs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

void SleepUntilNs(long long deadline) {
  timespec t{static_cast<time_t>(deadline / 1000000000LL), static_cast<long>(deadline % 1000000000LL)};
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &t, nullptr) == EINTR) {
  }
}

const long long s_startNs = NowNs();
long long s_nextDeadline = 0;
const long long kFrameNs = 1000000000LL / 60;

// The window's icon: ./gazo/icon.png when the data folder has one.
void SetIconFromData() {
  std::vector<unsigned char> file;
  if (!ReadWholeFile(ResolvePath("./gazo/icon.png"), file)) return;
  int w = 0, h = 0;
  PixelVector pixels;
  std::string error;
  if (!DecodePng(file, &w, &h, pixels, error)) return;
  // Back to straight alpha for SDL.
  for (uint32_t& p : pixels) {
    uint32_t a = p >> 24;
    if (a == 0 || a == 255) continue;
    auto un = [a](uint32_t c) { return std::min<uint32_t>(255, (c * 255 + a / 2) / a); };
    p = (a << 24) | (un((p >> 16) & 0xFF) << 16) | (un((p >> 8) & 0xFF) << 8) | un(p & 0xFF);
  }
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888);
  if (surface) {
    SDL_SetWindowIcon(s_window, surface);
    SDL_FreeSurface(surface);
  }
}

void OpenFirstPad() {
  if (s_pad) return;
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    if (SDL_IsGameController(i)) {
      s_pad = SDL_GameControllerOpen(i);
      if (s_pad) return;
    }
  }
}

void HandleEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      s_closed = true;
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE: s_closed = true; break;
        case SDL_WINDOWEVENT_MINIMIZED: s_minimised = true; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: s_minimised = false; break;
        case SDL_WINDOWEVENT_FOCUS_LOST: s_focusLost = true; break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: s_focusLost = false; break;
        default: break;
      }
      break;
    case SDL_CONTROLLERDEVICEADDED:
      OpenFirstPad();
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      if (s_pad &&
          SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(s_pad)) == e.cdevice.which) {
        SDL_GameControllerClose(s_pad);
        s_pad = nullptr;
        OpenFirstPad();
      }
      break;
    default:
      break;
  }
}

void ComputeDestRect() {
  int w = kFrameWidth, h = kFrameHeight;
  SDL_GetRendererOutputSize(s_renderer, &w, &h);
  int scale = std::min(w / kFrameWidth, h / kFrameHeight);
  int dw, dh;
  if (scale >= 1) {
    dw = kFrameWidth * scale;
    dh = kFrameHeight * scale;
  } else {
    // Smaller than the picture: shrink, keeping the aspect.
    if (w * kFrameHeight < h * kFrameWidth) {
      dw = w;
      dh = w * kFrameHeight / kFrameWidth;
    } else {
      dh = h;
      dw = h * kFrameWidth / kFrameHeight;
    }
  }
  s_destRect = {(w - dw) / 2, (h - dh) / 2, std::max(dw, 1), std::max(dh, 1)};
}

void DrawFrameToRenderer() {
  SDL_UpdateTexture(s_texture, nullptr, FramePixels(), kFrameWidth * 4);
  ComputeDestRect();
  SDL_SetRenderDrawColor(s_renderer, 0, 0, 0, 255);
  SDL_RenderClear(s_renderer);
  SDL_RenderCopy(s_renderer, s_texture, nullptr, &s_destRect);
}

void DrawDebugOverlay() {
  const std::string& text = DebugTextBuffer();
  if (text.empty()) return;
  if (!s_fontTried) {
    s_fontTried = true;
    const char* fonts[] = {"/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf",
                           "/usr/share/fonts/truetype/fonts-japanese-gothic.ttf",
                           "/usr/share/fonts/opentype/ipafont-mincho/ipam.ttf"};
    if (OpenFontLibrary() && (s_ttf.wasInit() || s_ttf.init() == 0))
      for (const char* f : fonts)
        if ((s_font = s_ttf.openFont(f, 12)) != nullptr) break;
  }
  if (!s_font) return;
  std::string utf8 = Cp932ToUtf8(text);
  SDL_Color white = {255, 255, 255, 255};
  SDL_Surface* surface = s_ttf.renderWrapped(s_font, utf8.c_str(), white, s_destRect.w);
  if (!surface) return;
  if (SDL_Texture* t = SDL_CreateTextureFromSurface(s_renderer, surface)) {
    SDL_Rect back = {s_destRect.x, s_destRect.y, surface->w + 4, surface->h + 4};
    SDL_SetRenderDrawBlendMode(s_renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(s_renderer, 0, 0, 0, 160);
    SDL_RenderFillRect(s_renderer, &back);
    SDL_Rect at = {s_destRect.x + 2, s_destRect.y + 2, surface->w, surface->h};
    SDL_RenderCopy(s_renderer, t, nullptr, &at);
    SDL_DestroyTexture(t);
  }
  SDL_FreeSurface(surface);
}
}  // namespace

int WindowInit() {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
  // SDL's software renderer, drawing straight into the window's shared-memory
  // surface: the frame is ours already and only needs a whole-step nearest
  // scale, which it does in about a millisecond at twice the size. A GL
  // renderer on a machine without a GPU is Mesa's software GL: some 90 ms to
  // set up, 85 MiB of LLVM and four times the time a frame. Both hints give
  // way to the environment, so SDL_RENDER_DRIVER=opengl (or any driver SDL
  // knows) picks another renderer.
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0 &&
      SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "Cannot open the game window (no display?): %s\n", SDL_GetError());
    return -1;
  }
  // SDL falls back to drivers that show nothing; without a display the game
  // must say so and stop instead of running unseen.
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if (driver && (!asked || SDL_strcasecmp(asked, driver) != 0) &&
      (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0 ||
       SDL_strcmp(driver, "evdev") == 0)) {
    std::fprintf(stderr, "Cannot open the game window: no display found.\n");
    SDL_Quit();
    return -1;
  }
  std::string title = Cp932ToUtf8(g_setup.title);
  s_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              kFrameWidth, kFrameHeight, SDL_WINDOW_RESIZABLE);
  if (s_window) {
    s_renderer = SDL_CreateRenderer(s_window, -1, 0);
    if (!s_renderer) s_renderer = SDL_CreateRenderer(s_window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (s_renderer)
    s_texture = SDL_CreateTexture(s_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                  kFrameWidth, kFrameHeight);
  if (!s_texture) {
    std::fprintf(stderr, "Cannot open the game window: %s\n", SDL_GetError());
    WindowShutdown();
    return -1;
  }
  SDL_SetWindowMinimumSize(s_window, kFrameWidth / 4, kFrameHeight / 4);
  SetIconFromData();
  OpenFirstPad();
  s_closed = s_minimised = s_focusLost = false;
  s_nextDeadline = NowNs() + kFrameNs;
  return 0;
}

void WindowShutdown() {
  CloseFontLibrary();
  s_fontTried = false;
  if (s_pad) SDL_GameControllerClose(s_pad);
  s_pad = nullptr;
  if (s_texture) SDL_DestroyTexture(s_texture);
  if (s_renderer) SDL_DestroyRenderer(s_renderer);
  if (s_window) SDL_DestroyWindow(s_window);
  s_texture = nullptr;
  s_renderer = nullptr;
  s_window = nullptr;
  SDL_Quit();
}

int WindowPumpMessages() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) HandleEvent(e);
  // The game stands still while the window is minimised or in the background.
  while (!s_closed && (s_minimised || s_focusLost) && !QuitRequested()) {
    if (SDL_WaitEventTimeout(&e, 100)) HandleEvent(e);
  }
  if (s_closed) return 1;
  // Time spent waiting is not made up afterwards.
  return 0;
}

bool WindowQuitPending() {
  if (s_closed) return true;
  SDL_PumpEvents();
  return SDL_HasEvent(SDL_QUIT) == SDL_TRUE;
}

void WindowPresent() {
  DrawFrameToRenderer();
  DrawDebugOverlay();
  SDL_RenderPresent(s_renderer);
  // Wait for the next 1/60 s deadline; more than a frame late, start afresh.
  long long now = NowNs();
  if (now < s_nextDeadline) {
    SleepUntilNs(s_nextDeadline);
    s_nextDeadline += kFrameNs;
  } else if (now - s_nextDeadline > kFrameNs) {
    s_nextDeadline = now + kFrameNs;
  } else {
    s_nextDeadline += kFrameNs;
  }
}

int WindowMilliseconds() {
  return static_cast<int>((NowNs() - s_startNs) / 1000000LL);
}

void WindowSleep(int ms) { SleepUntilNs(NowNs() + ms * 1000000LL); }

void WindowReadKeyboard(char keys[256]) {
  int count = 0;
  const Uint8* state = SDL_GetKeyboardState(&count);
  for (int sc = 0; sc < count; ++sc) {
    if (!state[sc]) continue;
    int code = TranslateScancode(sc, SDL_GetKeyFromScancode(static_cast<SDL_Scancode>(sc)));
    if (code > 0 && code < 256) keys[code] = 1;
  }
}

int WindowReadPad() {
  if (!s_pad) return 0;
  bool buttons[SDL_CONTROLLER_BUTTON_MAX];
  for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b)
    buttons[b] = SDL_GameControllerGetButton(s_pad, static_cast<SDL_GameControllerButton>(b)) != 0;
  short axes[SDL_CONTROLLER_AXIS_MAX];
  for (int a = 0; a < SDL_CONTROLLER_AXIS_MAX; ++a)
    axes[a] = SDL_GameControllerGetAxis(s_pad, static_cast<SDL_GameControllerAxis>(a));
  return PadMaskFromReading(buttons, SDL_CONTROLLER_BUTTON_MAX, axes, SDL_CONTROLLER_AXIS_MAX);
}

}  // namespace platform_detail

using namespace platform_detail;

bool ReadBackWindowFrame(std::vector<uint32_t>& out) {
  if (g_headless || !s_renderer) return false;
  DrawFrameToRenderer();
  std::vector<uint32_t> shown(static_cast<size_t>(s_destRect.w) * s_destRect.h);
  if (SDL_RenderReadPixels(s_renderer, &s_destRect, SDL_PIXELFORMAT_ARGB8888, shown.data(),
                           s_destRect.w * 4) != 0)
    return false;
  out.assign(static_cast<size_t>(kFrameWidth) * kFrameHeight, 0);
  for (int y = 0; y < kFrameHeight; ++y)
    for (int x = 0; x < kFrameWidth; ++x)
      out[y * kFrameWidth + x] =
          shown[static_cast<size_t>(y * s_destRect.h / kFrameHeight) * s_destRect.w +
                x * s_destRect.w / kFrameWidth];
  return true;
}

bool ResizeWindowForTest(int width, int height) {
  if (g_headless || !s_window || !s_renderer) return false;
  SDL_SetWindowSize(s_window, width, height);
  for (int tries = 0; tries < 50; ++tries) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) HandleEvent(e);
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(s_renderer, &w, &h) == 0 && w == width && h == height) return true;
    SleepUntilNs(NowNs() + 10000000LL);
  }
  return false;
}
