// Converting texts between UTF-8 (the tools' own texts) and code page 932
// (the game's data files), with iconv.
#pragma once
#include <iconv.h>

#include <string>

// `text` converted from the encoding `from` to `to` (iconv's names, such as
// "UTF-8" and "CP932"); empty on a failure.
inline std::string ConvertText(const std::string& text, const char* from, const char* to) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return {};
  std::string in = text, out(text.size() * 2 + 16, '\0');
  char* inp = in.data();
  char* outp = out.data();
  size_t inLeft = in.size(), outLeft = out.size();
  const size_t r = iconv(cd, &inp, &inLeft, &outp, &outLeft);
  iconv_close(cd);
  if (r == static_cast<size_t>(-1)) return {};
  out.resize(out.size() - outLeft);
  return out;
}

// A u8 literal as the plain UTF-8 bytes the tools build their texts from.
inline std::string U8(const char8_t* s) { return reinterpret_cast<const char*>(s); }
