// The on-screen debug text: kept until cleared, echoed to stderr as UTF-8.
#include <cstdarg>
#include <cstdio>
#include <string>

#include "platform/platform.h"
#include "platform/platform_internal.h"

namespace {
// Text piles up across calls; only ClearDebugText empties it.
std::string s_debugText;
}

namespace platform_detail {
const std::string& DebugTextBuffer() { return s_debugText; }
}  // namespace platform_detail

int PrintDebugText(const char* format, ...) {
  if (!format) return -1;
  va_list args;
  va_start(args, format);
  va_list copy;
  va_copy(copy, args);
  // A dry run on a copy measures the length, because a va_list is used up once it has been read.
  int n = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  if (n < 0) {
    va_end(args);
    return -1;
  }
  // One extra byte for the terminator vsnprintf writes, trimmed off again by the resize below.
  std::string text(static_cast<size_t>(n) + 1, '\0');
  std::vsnprintf(text.data(), text.size(), format, args);
  va_end(args);
  text.resize(static_cast<size_t>(n));
  s_debugText += text;
  // The buffer keeps the code page 932 bytes; only the stderr echo is converted to UTF-8.
  std::string utf8 = platform_detail::Cp932ToUtf8(text);
  std::fputs(utf8.c_str(), stderr);
  return 0;
}

int ClearDebugText() {
  s_debugText.clear();
  return 0;
}
