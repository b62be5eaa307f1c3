// guidance_check DATA_DIR SOURCE_DIR
// guidance_check --run STATE_LOG DATA_DIR SOURCE_DIR
// guidance_check --planted DATA_DIR SOURCE_DIR
//
// Checks the guidance of the dialogue master DATA_DIR/csv/セリフマスタ.csv
// (tools/guidance_check.h): for every progress value the advice, and the last
// lines of the scenes, name every goal the story needs then and no other,
// each with a way from where the party stands that the exit table or a ride
// confirms. Prints each fault and exits 1 when there is one.
//
// With --run it reads a recorded run instead, a playrun state log (--state)
// of the story played: wherever the story progress rose in a stretch of
// scenes, the last line the windows showed before control came back must
// carry the guidance of the progress reached.
//
// With --planted it checks the check: faults planted into the real texts (a
// goal dropped, a goal the story does not need, a way from the scene's map
// instead of where the party stands, an exit that is not there, a wrong
// ride, a cut scene that says nothing, a map's location advice that does not
// guide where the party stands) and into runs made of the real lines (a
// scene whose last line names nothing, a window that stays after the one
// with the guidance closed, a battle's talk after it) must each be found,
// and the maps the scripts leave the party on must be the ones the story
// runs show.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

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

// A recorded run made of the master's own lines, as a state log: the party
// walks, a scene shows lines page by page in its windows, the progress
// rises, and the party walks again.
class MadeRun {
 public:
  MadeRun(const std::vector<MasterLine>& master, int progress) : master_(master), progress_(progress) { Walk(); }

  // The line of `key` typed page by page into window `window` (0 the first
  // opened) while the windows before keep theirs; in a battle, with `battle`.
  bool Show(const std::string& key, size_t window, bool battle = false) {
    const auto line = std::find_if(master_.begin(), master_.end(), [&](const MasterLine& l) { return l.key == key; });
    if (line == master_.end()) return false;
    if (shown_.size() <= window) shown_.resize(window + 1);
    std::string pages = line->ja;
    for (size_t at = 0;;) {
      const size_t next = pages.find("BI", at);
      const std::string page = ShownText(pages.substr(at, next - at));
      size_t half = page.size() / 2;  // half typed, to a whole character
      while (half > 0 && (static_cast<unsigned char>(page[half]) & 0xC0) == 0x80) --half;
      shown_[window] = page.substr(0, half);
      Frame(6, battle);
      shown_[window] = page;
      Frame(6, battle);
      if (next == std::string::npos) break;
      at = next + 2;
    }
    return true;
  }
  // Window `window` closes.
  void Close(size_t window) {
    if (window < shown_.size()) shown_.erase(shown_.begin() + static_cast<long>(window));
    Frame(6, false);
  }
  // The scene raises the progress, its windows close and the party walks.
  std::string End(int progress) {
    progress_ = progress;
    shown_.clear();
    Frame(6, false);
    Walk();
    return log_.str();
  }

 private:
  void Walk() {
    for (int i = 0; i < 2 * kControlBackFrames; ++i) Frame(1, false, true);
  }
  void Frame(int mode, bool battle, bool walking = false) {
    nlohmann::json j;
    j["frame"] = frame_++;
    j["map"] = 1;
    j["progress"] = progress_;
    j["mode"] = mode;
    j["event"] = walking ? 0 : 40;
    j["battle"] = battle ? nlohmann::json::object() : nlohmann::json();
    j["player"] = battle ? nlohmann::json() : nlohmann::json::object();
    j["shown"] = nlohmann::json();
    for (auto it = shown_.rbegin(); it != shown_.rend(); ++it) j["shown"].push_back({{"text", *it}});
    log_ << j.dump() << "\n";
  }
  const std::vector<MasterLine>& master_;
  int progress_, frame_ = 0;
  std::vector<std::string> shown_;  // by window, the first opened first
  std::ostringstream log_;
};

// The faults guidance_check --run finds in a run.
std::vector<std::string> RunFaults(const std::string& run, const std::vector<MasterLine>& master) {
  std::istringstream in(run);
  std::vector<SceneEndSeen> ends;
  std::string error;
  if (!ReadSceneEnds(in, &ends, &error)) return {"unreadable: " + error};
  return CheckSceneEnds(ends, master);
}

struct PlantedRun {
  const char* what;
  std::function<bool(MadeRun&)> show;  // false when a line is not in the master
  int from, to;
  const char* says;  // the fault says this; nullptr: no fault
};

int RunPlantedRuns(const std::vector<MasterLine>& master) {
  // At 190 RUCHI's scene ends on MEV020602, which tells the way to map 46
  // for 200; MEV020601 before it tells nothing. At 220 the scene of map 34
  // ends on the battle's talk, MEV020815 telling the next step. At 690 the
  // scene's first window (MEV070722, with the next step) stays while the
  // second (MEV070723) is read, and closes last.
  const std::vector<PlantedRun> cases = {
      {"a scene that ends on its next step",
       [](MadeRun& r) { return r.Show("MEV020601", 0) && r.Show("MEV020602", 0); }, 190, 200, nullptr},
      {"a scene whose last line names nothing",
       [](MadeRun& r) { return r.Show("MEV020602", 0) && r.Show("MEV020601", 0); }, 190, 200,
       "not one unnumbered guidance"},
      {"a scene whose last line tells the step of another progress value",
       [](MadeRun& r) { return r.Show("MEV020815", 0); }, 190, 200, "misses the goal"},
      {"a battle's talk that tells the next step last",
       [](MadeRun& r) { return r.Show("MEV020812", 0) && r.Show("MEV020813", 0, true) && r.Show("MEV020815", 0, true); },
       220, 230, nullptr},
      {"a battle's talk after the line with the next step",
       [](MadeRun& r) { return r.Show("MEV020815", 0) && r.Show("MEV020813", 0, true); }, 220, 230,
       "not one unnumbered guidance"},
      {"a window with the next step that stays while the second is read",
       [](MadeRun& r) {
         const bool shown = r.Show("MEV070722", 0) && r.Show("MEV070723", 1);
         r.Close(1);
         return shown;
       },
       690, 700, nullptr},
      {"a window that stays after the one with the next step closed",
       [](MadeRun& r) {
         const bool shown = r.Show("MEV070723", 0) && r.Show("MEV070722", 1);
         r.Close(1);
         return shown;
       },
       690, 700, "not one unnumbered guidance"},
  };
  int missed = 0;
  for (const PlantedRun& c : cases) {
    MadeRun run(master, c.from);
    if (!c.show(run)) {
      std::printf("could not plant: %s\n", c.what);
      ++missed;
      continue;
    }
    const std::vector<std::string> faults = RunFaults(run.End(c.to), master);
    bool right = c.says == nullptr ? faults.empty() : false;
    for (const std::string& f : faults) right |= c.says != nullptr && f.find(c.says) != std::string::npos;
    std::printf("%s: %s\n", right ? (c.says ? "found" : "passed") : (c.says ? "MISSED" : "WRONGLY FAULTED"), c.what);
    for (const std::string& f : faults)
      if (!right) std::printf("  %s\n", f.c_str());
    missed += right ? 0 : 1;
  }
  return missed;
}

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
      // Map 239 at 590: coming in from map 240, the first label to the
      // right reads 241, the second 260.
      {"a count to the wrong label of map 239 at 590",
       [](Lines& l) { return Plant(l, "IKS060900", "239 ↑(1 right) 241", "239 ↑(2 right) 241"); }, "IKS060900",
       "label 2 that way reads 260"},
      {"a count to the other side of where the party comes onto map 239",
       [](Lines& l) { return Plant(l, "IKS060900", "239 ↑(1 right) 241", "239 ↑(1 left) 241"); }, "IKS060900",
       "fewer than the count"},
      {"a count from the left end of map 239",
       [](Lines& l) { return Plant(l, "IKS060900", "239 ↑(1 right) 241", "239 ↑(3 from left) 241"); }, "IKS060900",
       "unreadable way"},
      {"no count on map 239, whose far side has several labels",
       [](Lines& l) { return Plant(l, "IKS060900", "239 ↑(1 right) 241", "239 ↑ 241"); }, "IKS060900",
       "needs a count"},
      {"a count on the first step, where the party may stand anywhere",
       [](Lines& l) { return Plant(l, "IKS061000", "Way map 243 ↑ 245", "Way map 243 ↑(1 right) 245"); },
       "IKS061000", "no place to count from"},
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
  return missed;
}

// Checks the scenes' ends of the recorded run `runFile`; prints what it read
// and each fault.
int RunRecorded(const std::string& runFile, const std::vector<MasterLine>& master) {
  std::ifstream in(runFile, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "guidance_check: cannot read %s\n", runFile.c_str());
    return 2;
  }
  std::vector<SceneEndSeen> ends;
  std::string error;
  if (!ReadSceneEnds(in, &ends, &error)) {
    std::fprintf(stderr, "guidance_check: %s: %s\n", runFile.c_str(), error.c_str());
    return 2;
  }
  int scenes = 0;
  for (const SceneEndSeen& e : ends) scenes += e.progressAfter > e.progressBefore && !e.lastLine.empty();
  const std::vector<std::string> faults = CheckSceneEnds(ends, master);
  for (const std::string& f : faults) std::printf("%s\n", f.c_str());
  std::printf("%d scenes that raised the progress, %zu faults\n", scenes, faults.size());
  if (scenes == 0) std::printf("the run shows no scene that raised the progress\n");
  return faults.empty() && scenes > 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  const bool planted = argc == 4 && mode == "--planted";
  const bool recorded = argc == 5 && mode == "--run";
  if (argc != 3 && !planted && !recorded) {
    std::fprintf(stderr, "usage: guidance_check [--planted | --run STATE_LOG] DATA_DIR SOURCE_DIR\n");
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
  const std::vector<MasterLine> master = ReadMasterLines(data);
  if (master.empty()) {
    std::fprintf(stderr, "guidance_check: no dialogue master in %s\n", data.c_str());
    return 2;
  }
  if (recorded) return RunRecorded(argv[2], master);
  const Lines lines = EnglishLines(master);
  if (planted) return RunPlanted(lines, ReadAdvice()) + RunPlantedRuns(master) == 0 ? 0 : 1;
  const std::vector<std::string> faults = CheckAllGuidance(lines, ReadAdvice());
  for (const std::string& f : faults) std::printf("%s\n", f.c_str());
  std::printf("%zu faults\n", faults.size());
  return faults.empty() ? 0 : 1;
}
