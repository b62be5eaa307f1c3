// The ending map of the sample world in the running game: its room makes the
// ending and no player, the first track starts after a second with the first
// panel, and the decide bot's Action at the end leads to the title with the
// title music. The roll itself (about 15,000 frames) is hurried through
// between two frames; tests/events/ending_test.cpp takes it frame by frame.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "core/assets.h"
#include "core/game_state.h"
#include "core/obj.h"
#include "events/ending.h"
#include "support/sample_run_fixture.h"
#include "tools/playrun.h"

namespace {

class PlayrunEnding : public SampleRunTest {};

C_ending* FindEnding() {
  for (C_obj* o : g_liveObjectList)
    if (auto* e = dynamic_cast<C_ending*>(o)) return e;
  return nullptr;
}

TEST_F(PlayrunEnding, TheEndingMapRollsAndTheDecideBotLeadsBackToTheTitle) {
  PlayrunOptions o;
  o.dataDir = sample_.string();
  o.start = "map:410:810";
  o.frames = 700;
  o.bots = {"decide"};
  o.stateFile = (scratch_ / "state.jsonl").string();
  MusicTrack musicAt60 = kBgmNone, musicAtEnd = kBgmNone;
  o.afterFrame = [&](int frame) {
    if (frame == 60) musicAt60 = g_currentBgm;
    if (frame == 100)
      if (C_ending* e = FindEnding())
        while (e->state != EndingShown && e->state != EndingLeaving) e->Update();
    musicAtEnd = g_currentBgm;
  };
  std::string message;
  ASSERT_EQ(RunPlayrun(o, &message), PlayrunFramesRan) << message;
  EXPECT_EQ(musicAt60, kBgmEndingA);
  EXPECT_EQ(musicAtEnd, kBgmMainTheme);

  int leftAt = -1, titleAt = -1;
  std::ifstream in(o.stateFile);
  for (std::string line; std::getline(in, line);) {
    const nlohmann::json s = nlohmann::json::parse(line);
    const int frame = s["frame"], map = s["map"];
    if (frame == 0) {
      EXPECT_EQ(s["roomObjects"], nlohmann::json::array({"ending"}));
    }
    if (map == 410) {
      EXPECT_TRUE(s["player"].is_null()) << "frame " << frame;
      const nlohmann::json& e = s["ending"];
      ASSERT_TRUE(e.is_object()) << "frame " << frame;
      if (frame < 60) {
        EXPECT_EQ(e["state"], EndingWaiting) << "frame " << frame;
      }
      if (frame >= 60 && frame < 100) {
        EXPECT_EQ(e["state"], EndingRolling) << "frame " << frame;
        EXPECT_EQ(e["panels"], nlohmann::json::array({0})) << "frame " << frame;
      }
      if (leftAt < 0 && e["state"] == EndingLeaving) leftAt = frame;
    } else if (titleAt < 0 && map == 0) {
      titleAt = frame;
    }
  }
  // The rest of the ending's wait after the hurry, then the bot's press.
  EXPECT_GT(leftAt, 100 + 298);
  EXPECT_LT(leftAt, 100 + 305);
  EXPECT_GT(titleAt, leftAt);
}

}  // namespace
