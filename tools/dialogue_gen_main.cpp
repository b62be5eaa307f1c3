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
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/event_triggers.h"
#include "core/exit_table.h"
#include "tools/code_page.h"
#include "tools/gen_dialogue_lines.h"

namespace fs = std::filesystem;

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
  const std::string bytes = ConvertText(utf8, "UTF-8", "CP932");  // the game reads code page 932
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
