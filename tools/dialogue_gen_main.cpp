// dialogue_gen OUTPUT_DIR SOURCE_DIR
//
// Writes the sample dialogue master file OUTPUT_DIR/csv/セリフマスタ.csv: a
// line for every dialogue key the game's sources name, in Japanese and in
// full-width English, with the speaker's name and face. Story scenes and the
// pause menu's advice say what to do next and the way there, from the game's
// own tables (story goals, exits, triggers, villager types, the advice's
// choice), to which this program is linked, and from the story scripts (the
// maps the scenes leave the party on, the rides); the villagers' places come
// from the room files the world model wrote into OUTPUT_DIR/csv. The same
// sources always give the same bytes.
#include <iconv.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/event_triggers.h"
#include "core/exit_table.h"
#include "tools/gen_dialogue_lines.h"

namespace fs = std::filesystem;

namespace {

// The game reads its data files as code page 932. Empty on a conversion failure.
std::string ToCp932(const std::string& utf8) {
  iconv_t cd = iconv_open("CP932", "UTF-8");
  if (cd == reinterpret_cast<iconv_t>(-1)) return {};
  std::string in = utf8, out(utf8.size() * 2 + 16, '\0');
  char* inp = in.data();
  char* outp = out.data();
  size_t inLeft = in.size(), outLeft = out.size();
  const size_t r = iconv(cd, &inp, &inLeft, &outp, &outLeft);
  iconv_close(cd);
  if (r == static_cast<size_t>(-1)) return {};
  out.resize(out.size() - outLeft);
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: dialogue_gen OUTPUT_DIR SOURCE_DIR\n");
    return 2;
  }
  std::string utf8;
  try {
    ReadStoryScripts(argv[2]);
    ReadRoomPlacements(argv[1]);
    utf8 = MakeDialogueMaster(ScanDialogueKeys(argv[2]), ReadAdvice());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "dialogue_gen: %s\n", e.what());
    return 1;
  }
  const std::string bytes = ToCp932(utf8);
  if (bytes.empty()) {
    std::fprintf(stderr, "dialogue_gen: cannot convert the dialogue texts to code page 932\n");
    return 1;
  }
  const fs::path dir = fs::path(argv[1]) / u8"csv";
  std::error_code ec;
  fs::create_directories(dir, ec);
  const fs::path file = dir / u8"セリフマスタ.csv";
  const fs::path part = file.string() + ".part";
  {
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
      std::fprintf(stderr, "dialogue_gen: cannot write %s\n", part.string().c_str());
      return 1;
    }
  }
  fs::rename(part, file, ec);
  if (ec) {
    std::fprintf(stderr, "dialogue_gen: cannot write %s\n", file.string().c_str());
    return 1;
  }
  return 0;
}
