// The field player never leaves the map's sides, front or back, whatever the
// arrival and whichever direction is held: each start below is either refused
// as a start (the arrival check finds where the player would not come to
// rest) or leaves him standing on the map from frame 300 to 600. Each start is
// an arrival that once went wrong: behind or beside a save crystal, inside a
// wall, on the edge, in a corner or on the last row of a map, with a direction
// held while he lands. Played through the real game with playrun's map start
// and scripted buttons; needs the sample data (skipped without it).
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "actors/kikuo.h"
#include "core/game_state.h"
#include "core/scene.h"
#include "field/map.h"
#include "support/sample_run_fixture.h"
#include "tools/playrun.h"

namespace {

struct StayCase {
  const char* name;
  const char* start;  // playrun's map start
  const char* input;  // playrun's input lines
  int standsOn;       // the map he must stand on from frame 300 on
};

void PrintTo(const StayCase& c, std::ostream* out) { *out << c.start << " with " << c.input; }

class PlayerStaysOnMap : public SampleRunTest, public ::testing::WithParamInterface<StayCase> {};

TEST_P(PlayerStaysOnMap, IsRefusedOrStandsOnTheMapFromFrame300To600) {
  const StayCase& c = GetParam();
  PlayrunOptions o;
  o.dataDir = sample_.string();
  o.start = c.start;
  o.frames = 601;
  o.inputFile = (scratch_ / "input.txt").string();
  std::ofstream(o.inputFile) << c.input;
  std::string fault;
  double standingY = 0;
  o.afterFrame = [&](int frame) {
    if (frame < 300 || !fault.empty()) return;
    const auto* p = dynamic_cast<const C_kikuo*>(g_fieldPlayer.Get());
    const MapExtent e = CurrentMapExtent();
    const std::string at = "frame " + std::to_string(frame) + ": ";
    if (g_currentMap != c.standsOn || p == nullptr || g_updateMode != ModePlay) {
      fault = at + "map " + std::to_string(g_currentMap) + ", mode " + std::to_string(g_updateMode) +
              (p == nullptr ? ", no field player" : "");
      return;
    }
    const std::string where = "(" + std::to_string(p->x) + ", " + std::to_string(p->y) + ", " +
                              std::to_string(p->z) + ")";
    // Against a near edge a wall snap leaves the box a pixel over it.
    if (p->x - p->halfX < -1 || p->x + p->halfX > e.sizeX * 32.0 || p->z - p->halfZ < -1 ||
        p->z + p->halfZ > e.sizeZ * 24.0 || p->y + p->halfY > e.sizeY * 16.0)
      fault = at + "off the map at " + where;
    else if (p->speedY != 0 || (frame > 300 && p->y != standingY))
      fault = at + "not standing at " + where + ", vertical speed " + std::to_string(p->speedY);
    standingY = p->y;
  };
  std::string message;
  const int result = RunPlayrun(o, &message);
  if (result == PlayrunBadArguments) {
    EXPECT_NE(message.find("map start: on map"), std::string::npos) << message;
    return;  // refused as a start
  }
  ASSERT_EQ(result, PlayrunFramesRan) << message;
  EXPECT_EQ(fault, "");
}

// Held buttons: from frame 1 unless the line says otherwise.
constexpr StayCase kCases[] = {
    // Back from map 296 by its exit 0 into map 295's back doorway, behind the
    // crystal, on the story's own path; Right held once there.
    {"BackFrom296IntoTheDoorwayBehindTheCrystal", "map:296:13:1:3:700", "5 down\n60 -\n150 right\n", 295},
    {"BehindTheCrystalOfMap295", "map:295:15:10:20", "1 -\n", 295},
    {"BehindTheCrystalOfMap111", "map:111:6:6:11", "1 -\n", 111},
    {"InsideTheBodyOfMap235WithUpHeld", "map:235:27:11:6", "1 up\n", 235},
    {"Map1EdgeCornerWithUpHeld", "map:1:75:14:59", "1 up\n", 1},
    {"Map135LastRowWithUpHeld", "map:135:12:56:19", "1 up\n", 135},
    {"Map135LastRowCornerWithUpHeld", "map:135:2:56:19", "1 up\n", 135},
    {"Map140LastRowCornerWithUpHeld", "map:140:2:17:11", "1 up\n", 140},
    {"Map140LastRowEastEdgeWithUpHeld", "map:140:79:17:11", "1 up\n", 140},
    {"Map247LastRowWithUpHeld", "map:247:12:32:19", "1 up\n", 247},
};

INSTANTIATE_TEST_SUITE_P(Arrivals, PlayerStaysOnMap, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<StayCase>& info) { return std::string(info.param.name); });

}  // namespace
