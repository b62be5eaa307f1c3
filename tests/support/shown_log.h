// A short recorded run for guidance_check --run: the state log's fields it
// reads (frame, map, progress, mode, event, battle, player, shown), written
// as playrun's --state writes them but only in the frames where one of them
// changes, so a whole game's run stays a few megabytes. Call See(frame) from
// a run's afterFrame; GuidanceOfRun runs the check on the file.
//
// Header only: the test program links playrun_lib (the dialogue windows as
// the advice bot sees them) and knows the program's path
// (GUIDANCE_CHECK_PROGRAM).
#pragma once
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "actors/kikuo.h"
#include "battle/batoru_master.h"
#include "core/game_state.h"
#include "core/obj.h"
#include "core/scene.h"
#include "tools/playrun/bot_advice_screen.h"

class ShownLog {
 public:
  explicit ShownLog(const std::filesystem::path& file) : file_(file), out_(file, std::ios::binary) {}

  void See(int frame) {
    nlohmann::ordered_json j;
    j["map"] = g_currentMap;
    j["progress"] = g_storyProgress;
    j["mode"] = g_updateMode;
    j["event"] = EventNumber(g_eventId);
    bool battle = false;
    for (const C_obj* o : g_liveObjectList)
      if (const auto* m = dynamic_cast<const C_batoruMaster*>(o); m != nullptr && m->lifeState == 1) battle = true;
    j["battle"] = battle ? nlohmann::ordered_json::object() : nlohmann::ordered_json();
    const auto* p = dynamic_cast<const C_kikuo*>(g_fieldPlayer.Get());
    j["player"] = p != nullptr && p->lifeState == 1 ? nlohmann::ordered_json::object() : nlohmann::ordered_json();
    j["shown"] = nlohmann::ordered_json();
    for (const ShownDialogue& d : DialoguesShown()) j["shown"].push_back({{"text", d.text}});
    const std::string state = j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    if (state == last_) return;
    last_ = state;
    out_ << "{\"frame\":" << frame << "," << state.substr(1) << "\n";
  }

  // guidance_check --run on the run so far: its output, and whether it passed.
  bool GuidanceOfRun(const std::string& dataDir, std::string* output) {
    out_.flush();
    const char* source = std::getenv("SOURCE_DIR");
    const std::string command = std::string(GUIDANCE_CHECK_PROGRAM) + " --run '" + file_.string() + "' '" +
                                dataDir + "' '" + (source != nullptr ? source : ".") + "' 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return false;
    char buffer[4096];
    while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) output->append(buffer, n);
    return ::pclose(pipe) == 0;
  }

 private:
  std::filesystem::path file_;
  std::ofstream out_;
  std::string last_;
};
