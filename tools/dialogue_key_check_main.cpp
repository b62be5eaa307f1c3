// dialogue_key_check SOURCE_DIR
// dialogue_key_check --planted SOURCE_DIR
// dialogue_key_check --used PREFIX SOURCE_DIR
// dialogue_key_check --free-events SOURCE_DIR
//
// Checks that each dialogue key the game's sources name is spoken by one
// script (tools/dialogue_key_check.h), but for the keys listed as shared on
// purpose; prints each key spoken twice with two of its places and exits 1.
//
// With --planted it checks the check: a second use of a scene's key planted
// into the real sources, and small fixtures (a key twice in one script, a key
// in a comment, a table one script reads, the villagers' talk rows), must each
// be told right.
//
// --used PREFIX lists the keys in use that start with PREFIX and who speaks
// them (pick a new scene's keys from a block with none); --free-events lists
// the event ids no source names.
#include <cstdio>
#include <string>
#include <vector>

#include "tools/dialogue_key_check.h"

namespace {

bool Mentions(const std::vector<std::string>& faults, std::initializer_list<const char*> words) {
  for (const std::string& f : faults) {
    bool all = true;
    for (const char* w : words) all = all && f.find(w) != std::string::npos;
    if (all) return true;
  }
  return false;
}

struct Fixture {
  const char* what;
  std::vector<SourceText> files;
  const char* key;  // a fault names this key, or no fault does (nullptr)
};

int RunPlanted(const std::string& sourceDir) {
  int missed = 0;
  const auto expect = [&](bool ok, const char* what) {
    if (!ok) {
      std::printf("planted: %s: not told right\n", what);
      ++missed;
    }
  };
  // A new scene that takes the keys of the cut-scene director of map 402.
  std::vector<SourceText> real = ReadGameSources(sourceDir);
  std::vector<SourceText> planted = real;
  planted.push_back({"events/story_planted.cpp",
                     "// Map 62, on entering: two lines.\n"
                     "int RunEvent009(C_kikuo& p) {\n"
                     "  if (p.eventStep == kStepFirst) QueueLines(p, {\"MEV031200\", \"MEV031201\"});\n"
                     "  return 1;\n"
                     "}\n"});
  const std::vector<std::string> found = KeysSpokenTwice(ScanKeyMentions(planted));
  expect(Mentions(found, {"MEV031200", "events/move_kodogu_directors.cpp", "events/story_planted.cpp:3",
                          "RunEvent009"}),
         "a scene's key spoken again by a new scene");
  expect(!Mentions(KeysSpokenTwice(ScanKeyMentions(real)), {"MEV031200"}), "the director's keys alone");

  const Fixture fixtures[] = {
      {"a key twice in one script",
       {{"events/a.cpp", "int RunEvent001(C_kikuo& p) {\n  Q(\"ZZQ000001\");\n  if (x) Q(\"ZZQ000001\");\n}\n"}},
       nullptr},
      {"a key in two scripts of one file",
       {{"events/a.cpp", "int RunEvent001(C_kikuo& p) {\n  Q(\"ZZQ000001\");\n}\n"
                         "int RunEvent002(C_kikuo& p) {\n  Q(\"ZZQ000001\");\n}\n"}},
       "ZZQ000001"},
      {"a key in a comment of another script",
       {{"events/a.cpp", "int RunEvent001(C_kikuo& p) {\n  Q(\"ZZQ000001\");\n}\n"
                         "int RunEvent002(C_kikuo& p) {\n  // not \"ZZQ000001\" here\n}\n"}},
       nullptr},
      {"a table one script reads",
       {{"events/a.cpp", "constexpr Line kLines[] = {{\"ZZQ000001\"}};\n"
                         "void Say(C_kikuo& p) {\n  Q(kLines[0]);\n  Q(\"ZZQ000001\");\n}\n"}},
       nullptr},
      {"a table two scripts read",
       {{"events/a.cpp", "constexpr Line kLines[] = {{\"ZZQ000001\"}};\n"
                         "void Say(C_kikuo& p) {\n  Q(kLines[0]);\n}\n"
                         "void Other(C_kikuo& p) {\n  Q(kLines[0]);\n  Q(\"ZZQ000001\");\n}\n"}},
       "ZZQ000001"},
      {"one villager's talk rows",
       {{"actors/t.cpp", "constexpr TalkRow kTalk[] = {\n    Story(T(5, {{\"ZZQ000001\"}}), 10),\n"
                         "    T(5, {{\"ZZQ000001\"}}),\n};\n"}},
       nullptr},
      {"two villagers' talk rows",
       {{"actors/t.cpp", "constexpr TalkRow kTalk[] = {\n    T(5, {{\"ZZQ000001\"}}),\n    T(6, {{\"ZZQ000001\"}}),\n};\n"}},
       "ZZQ000001"},
      {"a villager and a scene",
       {{"actors/t.cpp", "constexpr TalkRow kTalk[] = {\n    T(5, {{\"ZZQ000001\"}}),\n};\n"},
        {"events/a.cpp", "int RunEvent001(C_kikuo& p) {\n  Q(\"ZZQ000001\");\n}\n"}},
       "ZZQ000001"},
  };
  for (const Fixture& f : fixtures) {
    const std::vector<std::string> faults = KeysSpokenTwice(ScanKeyMentions(f.files));
    const bool named = Mentions(faults, {"ZZQ000001 is spoken by two scripts"});
    expect(f.key != nullptr ? named : !named, f.what);
  }
  // A key listed as shared on purpose that one script alone speaks.
  expect(Mentions(KeysSpokenTwice({}), {"KBN080200", "listed as shared"}), "a listed key no longer shared");

  // The free event ids: a named event is taken, every scripted one too.
  const std::vector<int> free = FreeEventIds(real);
  expect(!free.empty(), "some event id free");
  if (!free.empty()) {
    std::vector<SourceText> named = real;
    named.push_back({"field/planted.cpp", "constexpr int kPlantedEvent = " + std::to_string(free[0]) + ";\n"});
    const std::vector<int> after = FreeEventIds(named);
    expect(after.size() + 1 == free.size() && (after.empty() || after[0] != free[0]), "a newly named event");
  }
  for (int id : free)
    if (id == 49 || id == 12) expect(false, "a scripted event listed as free");
  std::printf("planted: %s\n", missed == 0 ? "every fault found" : "faults missed");
  return missed == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 2 && args[0] == "--planted") return RunPlanted(args[1]);
  if (args.size() == 3 && args[0] == "--used") {
    for (const std::string& line : KeysInUse(ScanKeyMentions(ReadGameSources(args[2])), args[1]))
      std::printf("%s\n", line.c_str());
    return 0;
  }
  if (args.size() == 2 && args[0] == "--free-events") {
    for (int id : FreeEventIds(ReadGameSources(args[1]))) std::printf("%d\n", id);
    return 0;
  }
  if (args.size() != 1 || args[0].rfind("--", 0) == 0) {
    std::fprintf(stderr,
                 "usage: dialogue_key_check SOURCE_DIR\n"
                 "       dialogue_key_check --planted SOURCE_DIR\n"
                 "       dialogue_key_check --used PREFIX SOURCE_DIR\n"
                 "       dialogue_key_check --free-events SOURCE_DIR\n");
    return 2;
  }
  const std::vector<KeyMention> mentions = ScanKeyMentions(ReadGameSources(args[0]));
  const std::vector<std::string> faults = KeysSpokenTwice(mentions);
  for (const std::string& f : faults) std::printf("%s\n", f.c_str());
  if (!faults.empty()) return 1;
  std::printf("%zu mentions of dialogue keys: each key spoken by one script, but for those shared on purpose\n",
              mentions.size());
  return 0;
}
