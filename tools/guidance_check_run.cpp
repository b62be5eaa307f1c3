// The scenes of a recorded run (tools/guidance_check.h): where control came
// back to the player, what the windows showed last before, and whether that
// line tells the next step.
#include <algorithm>
#include <istream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tools/code_page.h"
#include "tools/guidance_check.h"

namespace {

// A dialogue window as the run shows it, page by page.
struct Window {
  std::string page;                // what it shows now
  std::vector<std::string> pages;  // the pages it showed before, oldest first
  int changed = 0;                 // the frame its text last changed in
};

// The line a window shows: its pages from the last one that opens with a
// name row, blank pages left out.
std::string LineOf(const Window& w) {
  std::vector<std::string> pages = w.pages;
  pages.push_back(w.page);
  std::erase(pages, std::string());
  size_t first = 0;
  for (size_t i = 0; i < pages.size(); ++i)
    if (pages[i].starts_with(U8(u8"【"))) first = i;
  std::string line;
  for (size_t i = first; i < pages.size(); ++i) line += (line.empty() ? "" : "\n") + pages[i];
  return line;
}

// Follows the windows from one frame's texts to the next: a text that goes
// on from a window's page is that window typing on; any other text is a new
// page of a window that lost its page, else a new window; a window with no
// text left has closed.
class Windows {
 public:
  // The windows that closed in this frame, the one that changed last first.
  std::vector<Window> See(const std::vector<std::string>& texts, int frame) {
    std::vector<bool> taken(open_.size(), false);
    std::vector<Window*> now(texts.size(), nullptr);
    // The same text first, then a text that goes on from a page.
    for (int pass = 0; pass < 2; ++pass)
      for (size_t t = 0; t < texts.size(); ++t)
        for (size_t w = 0; w < open_.size() && now[t] == nullptr; ++w) {
          if (taken[w]) continue;
          const std::string& page = open_[w].page;
          if (pass == 0 ? texts[t] != page : page.empty() || !texts[t].starts_with(page)) continue;
          taken[w] = true;
          now[t] = &open_[w];
        }
    std::vector<Window> next, closed;
    for (size_t t = 0; t < texts.size(); ++t) {
      Window w;
      if (now[t] != nullptr) {
        w = *now[t];
      } else {
        const auto turned = std::find(taken.begin(), taken.end(), false);
        if (turned != taken.end()) {
          *turned = true;
          w = open_[static_cast<size_t>(turned - taken.begin())];
          w.pages.push_back(w.page);
        }
      }
      if (w.page != texts[t]) w.changed = frame;
      w.page = texts[t];
      next.push_back(std::move(w));
    }
    for (size_t w = 0; w < open_.size(); ++w)
      if (!taken[w]) closed.push_back(open_[w]);
    std::stable_sort(closed.begin(), closed.end(), [](const Window& a, const Window& b) { return a.changed > b.changed; });
    open_ = std::move(next);
    return closed;
  }

 private:
  std::vector<Window> open_;
};

}  // namespace

// A window breaks its text at each BI and each @; read from the left, as the
// window types it. Built by appending: replacing in place drew a false
// -Wrestrict from g++ 12 in the Release build.
std::string ShownText(const std::string& laidOut) {
  std::string s;
  s.reserve(laidOut.size());
  for (size_t i = 0; i < laidOut.size(); ++i) {
    if (laidOut.compare(i, 2, "BI") == 0) {
      s += '\n';
      ++i;
    } else {
      s += laidOut[i] == '@' ? '\n' : laidOut[i];
    }
  }
  return s;
}

bool ReadSceneEnds(std::istream& log, std::vector<SceneEndSeen>* ends, std::string* error) {
  Windows windows;
  bool busy = false;      // a stretch without control is under way
  int quietSince = -1;    // the first frame of free play, -1 while there is none
  SceneEndSeen scene;
  std::string text;
  int number = 0;
  const auto end = [&](int frame, int map, int progress) {
    scene.frame = frame;
    scene.map = map;
    scene.progressAfter = progress;
    ends->push_back(scene);
    busy = false;
  };
  int lastFrame = 0, lastMap = -1, lastProgress = 0;
  while (std::getline(log, text)) {
    ++number;
    if (text.empty()) continue;
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    const auto number_at = [&](const char* name) { return j.contains(name) && j[name].is_number_integer(); };
    if (!j.is_object() || !number_at("frame") || !number_at("map") || !number_at("progress") || !number_at("mode") ||
        !number_at("event")) {
      *error = "line " + std::to_string(number) + " is no state of a frame (frame, map, progress, mode, event)";
      return false;
    }
    const int frame = j["frame"], map = j["map"], progress = j["progress"];
    const bool inBattle = j.contains("battle") && !j["battle"].is_null();
    const bool onField = j.contains("player") && !j["player"].is_null();
    std::vector<std::string> texts;
    if (j.contains("shown") && j["shown"].is_array())
      for (const nlohmann::json& d : j["shown"])
        if (d.is_object() && d.contains("text") && d["text"].is_string()) texts.push_back(d["text"]);
    const bool playing = j["mode"] == 1 && j["event"] == 0 && !inBattle && onField && texts.empty();
    // The free play before this line lasted long enough: control came back.
    if (busy && quietSince >= 0 && frame - quietSince >= kControlBackFrames)
      end(quietSince + kControlBackFrames - 1, lastMap, lastProgress);
    if (!playing) {
      quietSince = -1;
      if (!busy) {
        busy = true;
        scene = SceneEndSeen{};
        scene.progressBefore = progress;
      }
    } else if (quietSince < 0) {
      quietSince = frame;
    }
    for (const Window& closed : windows.See(texts, frame)) {
      if (busy) scene.lastLine = LineOf(closed);
      break;  // the one that changed last
    }
    if (busy && playing && frame - quietSince + 1 >= kControlBackFrames) end(frame, map, progress);
    lastFrame = frame;
    lastMap = map;
    lastProgress = progress;
  }
  if (busy && quietSince >= 0 && lastFrame - quietSince + 1 >= kControlBackFrames) end(lastFrame, lastMap, lastProgress);
  return true;
}

std::vector<std::string> CheckSceneEnds(const std::vector<SceneEndSeen>& ends, const std::vector<MasterLine>& master) {
  // The master's lines by their shown texts; lines with the same words (the
  // battles' talk, say) share one.
  std::map<std::string, std::vector<const MasterLine*>> byText;
  for (const MasterLine& line : master) {
    byText[ShownText(line.ja)].push_back(&line);
    if (line.en != line.ja) byText[ShownText(line.en)].push_back(&line);
  }
  std::vector<std::string> faults;
  for (const SceneEndSeen& s : ends) {
    if (s.progressAfter <= s.progressBefore || s.lastLine.empty()) continue;
    const std::string at = "the scene from progress " + std::to_string(s.progressBefore) + " to " +
                           std::to_string(s.progressAfter) + " (control back on map " + std::to_string(s.map) +
                           " at frame " + std::to_string(s.frame) + ")";
    const auto line = byText.find(s.lastLine);
    if (line == byText.end()) {
      faults.push_back(at + " ends on a line the master does not hold: '" + s.lastLine + "'");
      continue;
    }
    std::string keys;
    for (const MasterLine* l : line->second) keys += (keys.empty() ? "" : " / ") + l->key;
    for (const std::string& f : CheckGuidance(s.progressAfter, PlainEnglish(line->second.front()->en)))
      faults.push_back(at + " ends on " + keys + ": " + f);
  }
  return faults;
}
