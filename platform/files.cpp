// Paths, the log, byte-by-byte file reading and the save and options files.
//
// Game paths are code page 932 bytes relative to the working directory, with
// '/' or '\' between components. They are converted to UTF-8; when that file
// does not exist each component is matched without regard to ASCII case, so
// data folders written with another case of their names still load.
#include <dirent.h>
#include <fcntl.h>
#include <iconv.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <vector>

#include "platform/platform.h"
#include "platform/platform_internal.h"

namespace platform_detail {
namespace {

struct ReadFile {
  std::vector<unsigned char> bytes;
  size_t pos = 0;
};
std::map<int, ReadFile> s_readFiles;
int s_failDataWriteAfter = -1;  // tests: bytes the next data write gets out before failing
int s_nextReadHandle = 1;
std::atomic<int> s_fileWrites{0};  // data files and log lines written
std::set<std::string> s_notedFolders;

bool Exists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0;
}

bool SameIgnoringAsciiCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    unsigned char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = x - 'A' + 'a';
    if (y >= 'A' && y <= 'Z') y = y - 'A' + 'a';
    if (x != y) return false;
  }
  return true;
}

std::vector<std::string> SplitComponents(const std::string& path) {
  std::vector<std::string> parts;
  std::string current;
  for (char c : path) {
    if (c == '/' || c == '\\') {
      if (!current.empty() && current != ".") parts.push_back(current);
      current.clear();
    } else {
      current += c;
    }
  }
  if (!current.empty() && current != ".") parts.push_back(current);
  return parts;
}

// A folder that the temporary file and the rename both live in.
std::string ParentOf(const std::string& path) {
  size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// The temporaries a write to `target` makes are its name plus ".tmp." and six
// characters of mkostemp, locked while their write runs. A write killed
// between the temporary and the rename leaves one behind, unlocked; the next
// write of the same file, and the game's start-up, remove those (only names
// of that shape, and never one another writer still holds).
void RemoveLeftoverTemporaries(const std::string& target, const std::string& folder) {
  const size_t slash = target.find_last_of('/');
  const std::string prefix =
      (slash == std::string::npos ? target : target.substr(slash + 1)) + ".tmp.";
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0) continue;
    const std::string path = folder + "/" + name;
    // Only plain files, opened without waiting: a named pipe of that name
    // is no temporary of ours and must not hold up the save.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) continue;
    struct stat st;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
      ::unlink(path.c_str());
    ::close(fd);
  }
  ::closedir(dir);
}

// A locked temporary of its own next to `target`; -1 on failure. Another
// writer's sweep may remove the name between its creation and the lock, so
// the name is checked to still be this file once the lock is held.
int OpenLockedTemporary(const std::string& target, std::string& temp) {
  for (int attempt = 0; attempt < 8; ++attempt) {
    temp = target + ".tmp.XXXXXX";
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat opened, named;
    if (::flock(fd, LOCK_EX) == 0 && ::fstat(fd, &opened) == 0 &&
        ::stat(temp.c_str(), &named) == 0 && opened.st_ino == named.st_ino &&
        opened.st_dev == named.st_dev)
      return fd;
    ::close(fd);
  }
  errno = EEXIST;
  return -1;
}

bool MakeFolders(const std::string& folder) {
  if (folder.empty() || folder == "." || folder == "/" || Exists(folder)) return true;
  if (!MakeFolders(ParentOf(folder))) return false;
  return ::mkdir(folder.c_str(), 0777) == 0 || errno == EEXIST;
}

}  // namespace

std::string Cp932ToUtf8(const std::string& text) {
  bool ascii = true;
  for (unsigned char c : text)
    if (c >= 0x80) ascii = false;
  if (ascii) return text;
  iconv_t cd = iconv_open("UTF-8", "CP932");
  if (cd == reinterpret_cast<iconv_t>(-1)) return text;
  std::string out(text.size() * 4 + 4, '\0');
  char* in = const_cast<char*>(text.data());
  size_t inLeft = text.size();
  char* outPtr = out.data();
  size_t outLeft = out.size();
  while (inLeft > 0) {
    if (iconv(cd, &in, &inLeft, &outPtr, &outLeft) != static_cast<size_t>(-1)) break;
    if (errno != EILSEQ && errno != EINVAL) break;
    // A byte that is not code page 932 becomes U+FFFD and the rest goes on.
    if (outLeft < 3) break;
    std::memcpy(outPtr, "\xEF\xBF\xBD", 3);
    outPtr += 3;
    outLeft -= 3;
    ++in;
    --inLeft;
  }
  iconv_close(cd);
  out.resize(out.size() - outLeft);
  return out;
}

std::string ResolvePath(const char* cp932Path) {
  std::string utf8 = Cp932ToUtf8(cp932Path ? cp932Path : "");
  bool absolute = !utf8.empty() && (utf8[0] == '/' || utf8[0] == '\\');
  std::vector<std::string> parts = SplitComponents(utf8);
  std::string exact = absolute ? "" : ".";
  for (const std::string& p : parts) {
    exact += '/';
    exact += p;
  }
  if (exact.empty()) exact.push_back('/');
  if (Exists(exact)) return exact;
  // Tools and tests may hand in a UTF-8 path that exists as it stands.
  std::string raw = cp932Path ? cp932Path : "";
  if (raw != utf8 && !raw.empty() && Exists(raw)) return raw;

  std::string resolved = absolute ? "" : ".";
  for (size_t i = 0; i < parts.size(); ++i) {
    const std::string& part = parts[i];
    std::string candidate = resolved;
    candidate += '/';
    candidate += part;
    if (part == "." || part == ".." || Exists(candidate)) {
      resolved = candidate;
      continue;
    }
    DIR* dir = ::opendir(resolved.empty() ? "/" : resolved.c_str());
    std::string match;
    if (dir) {
      while (dirent* entry = ::readdir(dir)) {
        if (SameIgnoringAsciiCase(entry->d_name, part)) {
          match = entry->d_name;
          break;
        }
      }
      ::closedir(dir);
    }
    if (match.empty()) return exact;
    resolved += '/';
    resolved += match;
  }
  return resolved;
}

int OpenRegularFile(const std::string& utf8Path, size_t* size) {
  // Only a plain file is opened at all: opening a named pipe waits for a
  // writer, and opening a device may do anything. The open itself does not
  // wait either, and what it opened is checked again, in case the name was
  // swapped for something else in between.
  struct stat st;
  if (::stat(utf8Path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
  int fd = ::open(utf8Path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return -1;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return -1;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  *size = static_cast<size_t>(st.st_size);
  return fd;
}

bool ReadWholeFile(const std::string& utf8Path, std::vector<unsigned char>& out) {
  size_t size = 0;
  int fd = OpenRegularFile(utf8Path, &size);
  if (fd < 0) return false;
  // Sized from fstat; a file that grows meanwhile is read to its new end.
  out.resize(size);
  size_t got = 0;
  bool ok = true;
  for (;;) {
    unsigned char more[4096];
    bool past = got == out.size();
    unsigned char* into = past ? more : out.data() + got;
    size_t room = past ? sizeof more : out.size() - got;
    ssize_t n = ::read(fd, into, room);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) ok = false;
    if (n <= 0) break;
    if (past) out.insert(out.end(), more, more + n);
    got += static_cast<size_t>(n);
  }
  ::close(fd);
  out.resize(ok ? got : 0);
  return ok;
}

void NoteMissingDataFolder(const std::string& resolvedPath) {
  static const char* const kFolders[] = {"gazo", "oto", "csv"};
  std::vector<std::string> parts = SplitComponents(resolvedPath);
  if (resolvedPath.empty() || resolvedPath[0] == '/' || parts.empty()) return;
  for (const char* folder : kFolders) {
    if (!SameIgnoringAsciiCase(parts[0], folder)) continue;
    if (s_notedFolders.count(folder) || Exists(ResolvePath(folder))) return;
    s_notedFolders.insert(folder);
    char cwd[4096];
    std::string here = ::getcwd(cwd, sizeof cwd) ? cwd : ".";
    LogLine(std::string("data folder ./") + folder + " is missing in " + here +
            ": start the game inside a data folder holding gazo, oto and csv, or point "
            "GAME_DATA_DIR at one (GAME_DATA_DIR=/path/to/data ./run; see README.md)");
    return;
  }
}

int FileWrites() { return s_fileWrites.load(std::memory_order_relaxed); }

void LogLine(const std::string& utf8Line) {
  s_fileWrites.fetch_add(1, std::memory_order_relaxed);
  std::fprintf(stderr, "%s\n", utf8Line.c_str());
  if (FILE* f = std::fopen("Log.txt", "a")) {
    std::fprintf(f, "%s\n", utf8Line.c_str());
    std::fclose(f);
  }
}

void ReleaseAllReadFiles() {
  s_readFiles.clear();
  s_notedFolders.clear();
}

}  // namespace platform_detail

using namespace platform_detail;

void HeadlessFailNextDataWrite(int afterBytes) { s_failDataWriteAfter = afterBytes; }

int FileRead_open(const char* path, int async) {
  (void)async;
  if (!path) return 0;
  ReadFile file;
  std::string resolved = ResolvePath(path);
  if (!ReadWholeFile(resolved, file.bytes)) {
    NoteMissingDataFolder(resolved);
    return 0;
  }
  int handle = s_nextReadHandle++;
  if (s_nextReadHandle <= 0) s_nextReadHandle = 1;
  s_readFiles[handle] = std::move(file);
  return handle;
}

int ReadFileChar(int handle) {
  auto it = s_readFiles.find(handle);
  if (it == s_readFiles.end()) return -1;
  ReadFile& f = it->second;
  if (f.pos >= f.bytes.size()) return -1;
  return f.bytes[f.pos++];
}

int CloseReadFile(int handle) {
  return s_readFiles.erase(handle) ? 0 : -1;
}

void RemoveStaleDataTemporaries(const char* path) {
  if (!path) return;
  const std::string target = ResolvePath(path);
  RemoveLeftoverTemporaries(target, ParentOf(target));
}

int WriteDataFile(const char* path, const void* data, int size) {
  if (!path || size < 0 || (size > 0 && !data)) return -1;
  s_fileWrites.fetch_add(1, std::memory_order_relaxed);
  std::string target = ResolvePath(path);
  std::string folder = ParentOf(target);
  if (!MakeFolders(folder)) {
    LogLine("data file " + target + ": cannot create the folder");
    return -1;
  }
  RemoveLeftoverTemporaries(target, folder);
  // A name of its own, so two writers to one folder never share a temporary.
  std::string temp;
  int fd = OpenLockedTemporary(target, temp);
  if (fd < 0) {
    LogLine("data file " + target + ": cannot write (" + std::strerror(errno) + ")");
    return -1;
  }
  ::fchmod(fd, 0644);
  const char* bytes = static_cast<const char*>(data);
  int written = 0;
  bool ok = true;
  const int failAfter = s_failDataWriteAfter;
  s_failDataWriteAfter = -1;
  while (written < size) {
    const int limit = failAfter >= 0 ? std::min(size, failAfter) : size;
    if (written >= limit) {
      errno = ENOSPC;
      ok = false;
      break;
    }
    ssize_t n = ::write(fd, bytes + written, static_cast<size_t>(limit - written));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ok = false;
      break;
    }
    written += static_cast<int>(n);
  }
  int error = ok ? 0 : errno;
  if (ok && ::fsync(fd) != 0) ok = false, error = errno;
  // Renamed while still locked, so no sweep takes the finished temporary.
  if (ok && ::rename(temp.c_str(), target.c_str()) != 0) ok = false, error = errno;
  if (!ok) {
    LogLine("data file " + target + ": cannot write (" + std::strerror(error ? error : EIO) + ")");
    ::unlink(temp.c_str());
    ::close(fd);
    return -1;
  }
  ::close(fd);
  // The rename itself survives a crash only once the folder is flushed too.
  int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd >= 0) {
    ::fsync(dirFd);
    ::close(dirFd);
  }
  return 0;
}

int ReadDataFile(const char* path, void* data, int size) {
  if (!path || size < 0 || (size > 0 && !data)) return -1;
  size_t fileSize = 0;
  const int fd = OpenRegularFile(ResolvePath(path), &fileSize);
  if (fd < 0) return -1;
  int got = 0;
  bool failed = false;
  while (got < size) {
    const ssize_t n = ::read(fd, static_cast<char*>(data) + got, static_cast<size_t>(size - got));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) failed = true;
    if (n <= 0) break;
    got += static_cast<int>(n);
  }
  ::close(fd);
  return failed ? -1 : got;
}
