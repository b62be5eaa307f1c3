// dialogue_gen OUTPUT_DIR SOURCE_DIR
// dialogue_gen --planted SOURCE_DIR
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
//
// With --planted it checks the words it gives: villager scripts planted into
// the real sources, a scene at one value of the story that no goal knows and
// a question asked from a value on, must read as the story's words and as the
// villager's talk, and a villager's ordinary talk keeps its own.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/event_triggers.h"
#include "core/exit_table.h"
#include "tools/code_page.h"
#include "tools/gen_dialogue_lines.h"

namespace fs = std::filesystem;

namespace {

int RunPlanted(const std::string& sourceDir) {
  ReadStoryScripts(sourceDir);
  std::vector<SourceText> sources = ReadGameSources(sourceDir);
  sources.push_back({"actors/murabito_planted_scripts.cpp",
                     "// Type 63 at 500, once; else its ordinary talk.\n"
                     "void PlantedScene(C_murabito& v) {\n"
                     "  if (TalksAsUsual(v, g_storyProgress == 500 && g_eventFlags[kFlagPlantedHeard] == 0)) return;\n"
                     "  if (v.eventStep == kFirstFrame) {\n"
                     "    StartLines(v, {{\"MEV069900\"}, {\"MEV069901\"}});\n"
                     "    v.eventStep = 100;\n"
                     "  }\n"
                     "}\n"
                     "\n"
                     "// A question from 500 on.\n"
                     "void PlantedQuestion(C_murabito& v) {\n"
                     "  if (v.eventStep == kFirstFrame && g_storyProgress >= 500) StartLines(v, {{\"MEV069910\"}});\n"
                     "}\n"
                     "\n"
                     "constexpr VillagerScriptRow kScripts[] = {\n"
                     "    {EventOf(9), PlantedScene, nullptr},\n"
                     "    {EventOf(5), PlantedQuestion, nullptr},\n"
                     "};\n"});
  const std::vector<KeySource> keys = ScanDialogueKeys(sources);
  const struct {
    const char* key;
    const char8_t* words;  // how its Japanese line starts
    const char* what;
  } kCases[] = {
      {"MEV069900", u8"ものがたりの　ことば。", "the scene's first line"},
      {"MEV069901", u8"ものがたりの　ことば。", "the scene's last line"},
      {"MEV069910", u8"こんにちは。", "a question asked from a value of the story on"},
      {"HIT060400", u8"こんにちは。", "type 63's ordinary talk, which the scene falls back to"},
  };
  int missed = 0;
  for (const auto& c : kCases) {
    std::string ja;
    for (const KeySource& k : keys)
      if (k.key == c.key) ja = LineFor(k, keys, AdviceFacts{}).ja;
    if (!ja.starts_with(U8(c.words))) {
      std::printf("planted: %s (%s) reads \"%s\"\n", c.key, c.what, ja.c_str());
      ++missed;
    }
  }
  std::printf("planted: %s\n", missed == 0 ? "every line told right" : "lines told wrong");
  return missed == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--planted") {
    try {
      return RunPlanted(argv[2]);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "dialogue_gen: %s\n", e.what());
      return 1;
    }
  }
  if (argc != 3) {
    std::fprintf(stderr, "usage: dialogue_gen OUTPUT_DIR SOURCE_DIR\n       dialogue_gen --planted SOURCE_DIR\n");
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
