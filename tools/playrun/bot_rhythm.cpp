// The rhythm bot: presses Action on each note's target frame plus an offset
// (--bot rhythm:OFFSET, default 0; within -3..3 every note is hit), and lets go
// in between; and the state log's rhythm field: the bar, the notes hit and
// missed and g_rhythmResult while a rhythm game is on, null otherwise.
#include <string>

#include "core/game_state.h"
#include "core/obj.h"
#include "screens/rizumu_game.h"
#include "tools/playrun.h"

namespace {

const C_rizumuGame* LiveRhythmGame() {
  for (const C_obj* o : g_liveObjectList)
    if (const auto* g = dynamic_cast<const C_rizumuGame*>(o); g != nullptr && g->lifeState == 1) return g;
  return nullptr;
}

class RhythmBot : public PlayrunBot {
 public:
  bool Configure(const std::string& argument, std::string* error) override {
    if (argument.empty()) return true;
    size_t used = 0;
    try {
      offset_ = std::stoi(argument, &used);
    } catch (const std::exception&) {
      used = 0;
    }
    if (used != argument.size() || offset_ < -30 || offset_ > 30) {
      *error = "expected rhythm:OFFSET, a whole number of frames in -30..30";
      return false;
    }
    return true;
  }

  int Buttons(int) override {
    const C_rizumuGame* g = LiveRhythmGame();
    if (g == nullptr || g->state != RhythmPlaying) return 0;
    const RhythmSong& song = g->GetSong(g->songIndex);
    for (int u = 0; u < song.stepsPerBar; ++u)
      if (g->LaneMark(g->lane, g->bar, u) == RhythmNote && g->frameCounter == u * song.framesPerStep + offset_)
        return PlayrunButton(GameButton::Action);
    return 0;
  }

 private:
  int offset_ = 0;
};

nlohmann::ordered_json RhythmState() {
  const C_rizumuGame* g = LiveRhythmGame();
  if (g == nullptr) return nullptr;
  nlohmann::ordered_json j;
  j["bar"] = g->bar;
  j["hits"] = g->hits;
  j["misses"] = g->misses;
  j["result"] = g_rhythmResult;
  return j;
}

const PlayrunBotRow kRhythmBot{"rhythm", "in the rhythm game: Action on every note's target frame plus OFFSET (rhythm:OFFSET, default 0)",
                               &MakePlayrunBot<RhythmBot>};
const PlayrunStateFieldRow kRhythmField{"rhythm", &RhythmState};

}  // namespace
