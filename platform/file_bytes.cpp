// Big files mapped from the disk for reading: a picture sheet is checked and
// decoded straight from the file's cached pages.
//
// A mapped file cut short on disk while it is mapped would stop the game with
// SIGBUS at the first read past its new end. The mappings are listed, and the
// SIGBUS handler lays zero pages over the rest of a listed mapping and lets
// the read go on: the chunk checksums or the decoder then find the picture
// damaged, as they would a file cut short before it was read. A SIGBUS
// anywhere else goes to the handler that was there before, or ends the game.
#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <mutex>

#include "platform/platform_internal.h"

namespace platform_detail {

namespace {

// More than the sheets decoded at one time.
constexpr int kGuardSlots = 256;

struct GuardedRange {
  std::atomic<uintptr_t> begin{0};  // 0: the slot is free
  std::atomic<uintptr_t> end{0};
};

GuardedRange s_guarded[kGuardSlots];
struct sigaction s_previousBus;
uintptr_t s_pageSize = 4096;
std::once_flag s_busHandlerOnce;

void OnBusError(int sig, siginfo_t* info, void* context) {
  const uintptr_t at = reinterpret_cast<uintptr_t>(info->si_addr);
  for (GuardedRange& range : s_guarded) {
    const uintptr_t begin = range.begin.load(std::memory_order_acquire);
    const uintptr_t end = range.end.load(std::memory_order_acquire);
    if (begin == 0 || at < begin || at >= end) continue;
    const uintptr_t page = at & ~(s_pageSize - 1);
    void* zeros = ::mmap(reinterpret_cast<void*>(page), end - page, PROT_READ,
                         MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0);
    if (zeros != MAP_FAILED) return;  // the read is tried again and finds zeros
    break;
  }
  if ((s_previousBus.sa_flags & SA_SIGINFO) && s_previousBus.sa_sigaction) {
    s_previousBus.sa_sigaction(sig, info, context);
  } else if (s_previousBus.sa_handler != SIG_DFL && s_previousBus.sa_handler != SIG_IGN) {
    s_previousBus.sa_handler(sig);
  } else {
    // The access faults again on return and ends the process as it would have.
    ::signal(SIGBUS, SIG_DFL);
  }
}

void InstallBusHandler() {
  s_pageSize = static_cast<uintptr_t>(::sysconf(_SC_PAGESIZE));
  struct sigaction action {};
  action.sa_sigaction = OnBusError;
  action.sa_flags = SA_SIGINFO | SA_RESTART;
  sigemptyset(&action.sa_mask);
  ::sigaction(SIGBUS, &action, &s_previousBus);
}

// A slot for [begin, begin + bytes), or -1 when every slot is taken.
int Guard(const unsigned char* begin, size_t bytes) {
  std::call_once(s_busHandlerOnce, InstallBusHandler);
  const uintptr_t start = reinterpret_cast<uintptr_t>(begin);
  for (int slot = 0; slot < kGuardSlots; ++slot) {
    uintptr_t free = 0;
    // Taken with a placeholder first, so no other thread takes it meanwhile
    // and the handler never sees the range before its end is set.
    if (!s_guarded[slot].begin.compare_exchange_strong(free, 1, std::memory_order_acq_rel)) continue;
    s_guarded[slot].end.store(start + bytes, std::memory_order_release);
    s_guarded[slot].begin.store(start, std::memory_order_release);
    return slot;
  }
  return -1;
}

void Unguard(int slot) {
  if (slot < 0) return;
  s_guarded[slot].end.store(0, std::memory_order_release);
  s_guarded[slot].begin.store(0, std::memory_order_release);
}

// For a file that cannot be mapped or guarded: read into memory of its own.
bool ReadIntoMemory(int fd, size_t size, unsigned char*& data, size_t& got) {
  void* pages = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (pages == MAP_FAILED) return false;
  data = static_cast<unsigned char*>(pages);
  got = 0;
  while (got < size) {
    ssize_t n = ::read(fd, data + got, size - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ::munmap(pages, size);
      data = nullptr;
      return false;
    }
    if (n == 0) break;  // cut short meanwhile
    got += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

FileBytes& FileBytes::operator=(FileBytes&& other) noexcept {
  if (this != &other) {
    clear();
    std::swap(data_, other.data_);
    std::swap(size_, other.size_);
    std::swap(mapped_, other.mapped_);
    std::swap(guardSlot_, other.guardSlot_);
  }
  return *this;
}

void FileBytes::clear() {
  Unguard(guardSlot_);
  if (mapped_ > 0) ::munmap(data_, mapped_);
  data_ = nullptr;
  size_ = mapped_ = 0;
  guardSlot_ = -1;
}

bool MapWholeFile(const std::string& utf8Path, FileBytes& out) {
  out.clear();
  size_t size = 0;
  int fd = OpenRegularFile(utf8Path, &size);
  if (fd < 0) return false;
  if (size == 0) {
    ::close(fd);
    return true;
  }
  // The pages mapped in one go: the file's cached pages, read from the disk
  // first where they are not cached.
  void* pages = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
  if (pages != MAP_FAILED) {
    out.guardSlot_ = Guard(static_cast<unsigned char*>(pages), size);
    if (out.guardSlot_ < 0) ::munmap(pages, size);
  }
  if (pages != MAP_FAILED && out.guardSlot_ >= 0) {
    out.data_ = static_cast<unsigned char*>(pages);
    out.size_ = out.mapped_ = size;
  } else if (ReadIntoMemory(fd, size, out.data_, out.size_)) {
    out.mapped_ = size;
  } else {
    ::close(fd);
    return false;
  }
  ::close(fd);
  return true;
}

}  // namespace platform_detail
