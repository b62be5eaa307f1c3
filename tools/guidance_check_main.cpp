// guidance_check DATA_DIR SOURCE_DIR
// guidance_check --planted DATA_DIR SOURCE_DIR
//
// Checks the guidance of the dialogue master DATA_DIR/csv/セリフマスタ.csv
// (tools/guidance_check.h): for every progress value the advice, and the last
// lines of the scenes, name every goal the story needs then and no other,
// each with a way from where the party stands that the exit table or a ride
// confirms. Prints each fault and exits 1 when there is one.
//
// With --planted it checks the check: faults planted into the real texts (a
// goal dropped, a goal the story does not need, a way from the scene's map
// instead of where the party stands, an exit that is not there, a wrong
// ride, a cut scene that says nothing, a map's location advice that does not
// guide where the party stands) must each be found, and the maps the
// scripts leave the party on must be the ones the story runs show.
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tools/gen_dialogue_story.h"
#include "tools/guidance_check.h"

namespace {

using Lines = std::map<std::string, std::string>;

// Replaces the first `from` in the line of `key` by `to`; false when absent.
bool Plant(Lines& lines, const std::string& key, const std::string& from, const std::string& to) {
  std::string& text = lines[key];
  const size_t at = text.find(from);
  if (at == std::string::npos) return false;
  text.replace(at, from.size(), to);
  return true;
}

// Cuts the line of `key` off before the first `from`; false when absent.
bool CutFrom(Lines& lines, const std::string& key, const std::string& from) {
  std::string& text = lines[key];
  const size_t at = text.find(from);
  if (at == std::string::npos) return false;
  text.erase(at);
  return true;
}

struct Planted {
  const char* what;
  std::function<bool(Lines&)> plant;
  const char* key;   // the fault names this key
  const char* says;  // and says this
};

int RunPlanted(const Lines& real, const AdviceFacts& advice) {
  int missed = 0;
  // Where the scenes leave the party, as the story runs show it.
  const int kStands[][2] = {{240, 31}, {380, 129}, {480, 160}, {590, 240}, {690, 294}, {740, 283}, {400, 159},
                            {800, 2},  {120, 25},  {210, 46},  {290, 76},  {300, 94},  {670, 295}, {700, 295}};
  for (const auto& [progress, map] : kStands)
    if (StandingMap(progress) != map) {
      std::printf("the party stands on map %d at progress %d, not %d\n", StandingMap(progress), progress, map);
      ++missed;
    }
  const std::vector<Planted> cases = {
      {"the grader dropped at 600", [](Lines& l) { return CutFrom(l, "IKS061000", "Then with "); }, "IKS061000",
       "misses the goal"},
      {"a way from the scene's map at 590",
       [](Lines& l) { return Plant(l, "IKS060900", "Way map 240", "Way map 235"); }, "IKS060900", "starts on map 235"},
      {"a goal the story does not need at 600",
       [](Lines& l) { return Plant(l, "IKS061000", "crane on map 247", "crane on map 248"); }, "IKS061000",
       "does not need"},
      {"an exit that is not there",
       [](Lines& l) { return Plant(l, "IKS061000", "Way map 247 ", "Way map 247 hole above 246 "); }, "IKS061000",
       "no such exit"},
      {"a ride with the wrong answer at 740",
       [](Lines& l) { return Plant(l, "IKS080000", "answer 1 to ride", "answer 2 to ride"); }, "IKS080000",
       "gives that ride"},
      {"a cut scene's last line without the guidance",
       [](Lines& l) {
         l["MEV021114"] = "A word of the story.";
         return true;
       },
       "MEV021114", "not one unnumbered"},
      {"the location advice of map 46, where the party stands at 210, without guidance",
       [](Lines& l) { return CutFrom(l, "IK0203010", " After "); }, "IK0203010", "0 parts for 1 progress values"},
      {"the location advice of map 76 at 290 current after a scene read later",
       [](Lines& l) { return Plant(l, "IK0301050", "After the scene on map 76.", "After the scene on map 98."); },
       "IK0301050", "does not start with After the scene on map 76"},
      {"the location advice of map 295 at 700 with no condition",
       [](Lines& l) { return Plant(l, "IK0702000", " After the scene on map 295.", ""); }, "IK0702000",
       "1 parts for 2 progress values"},
      {"the second part of map 295's location advice from another map",
       [](Lines& l) { return Plant(l, "IK0702000", "Next go to map 312. Way map 295 ", "Next go to map 312. Way map 294 "); },
       "IK0702000", "starts on map 294"},
      {"the way of 740 from the village of the scene's start",
       [](Lines& l) { return Plant(l, "IKS080000", "Way map 283 ", "Way map 293 "); }, "IKS080000",
       "starts on map 293"},
  };
  for (const Planted& c : cases) {
    Lines lines = real;
    if (!c.plant(lines)) {
      std::printf("could not plant: %s\n", c.what);
      ++missed;
      continue;
    }
    bool found = false;
    for (const std::string& f : CheckAllGuidance(lines, advice))
      found |= f.starts_with(c.key) && f.find(c.says) != std::string::npos;
    std::printf("%s: %s\n", found ? "found" : "MISSED", c.what);
    missed += found ? 0 : 1;
  }
  return missed == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const bool planted = argc == 4 && std::string(argv[1]) == "--planted";
  if (argc != 3 && !planted) {
    std::fprintf(stderr, "usage: guidance_check [--planted] DATA_DIR SOURCE_DIR\n");
    return 2;
  }
  const std::string data = argv[argc - 2], source = argv[argc - 1];
  try {
    ReadStoryScripts(source);
    ReadRoomPlacements(data);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "guidance_check: %s\n", e.what());
    return 2;
  }
  const Lines lines = ReadEnglishLines(data);
  if (lines.empty()) {
    std::fprintf(stderr, "guidance_check: no dialogue master in %s\n", data.c_str());
    return 2;
  }
  if (planted) return RunPlanted(lines, ReadAdvice());
  const std::vector<std::string> faults = CheckAllGuidance(lines, ReadAdvice());
  for (const std::string& f : faults) std::printf("%s\n", f.c_str());
  std::printf("%zu faults\n", faults.size());
  return faults.empty() ? 0 : 1;
}
