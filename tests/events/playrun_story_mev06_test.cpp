// Chapter six played on the sample world: the scenes from progress 480 to 620,
// each from its own gate with the bots, through the cut-scene maps they hand
// over to and back, with a chain that leaves no gap between them; and the
// ways the talk with the villager of map 204 goes by progress. Each scene
// ends with its story floor, the player standing on floor at the tile it
// leaves him on and the party the story gives at every frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "actors/kikuo.h"
#include "core/assets.h"
#include "core/game_state.h"
#include "core/master_records.h"
#include "core/party_table.h"
#include "events/script_steps.h"
#include "support/sample_run_fixture.h"
#include "support/story_chain.h"

namespace {

class ChapterSixRun : public StoryChainTest {};

// What a scene left behind, watched frame by frame.
struct Watch {
  std::vector<int> events;              // in the order they started
  std::vector<int> maps;                // in the order the party was on them
  std::set<std::string> keys;           // every dialogue key queued
  bool partyOfTheStory = true;          // the membership the story gives, at every frame
  int arrivals = 0;                     // field players made after the first
  double arrivalX = 0, arrivalZ = 0;   // the last one, as it came in
  int arrivalFacing = -1;
  MusicTrack bgm = kBgmNone;            // the music at the last frame
  bool standing = false;                // the player on ground at the last frame
  double halfY = 0;
  // The serial of the field player last seen (0 none yet): a new player may
  // be made where the old one lay.
  std::uint64_t player = 0;

  void operator()(int frame) {
    if (frame == 0) SetPartyByStory();  // the party of the gate, as a save there gives it
    if (g_eventId != kNoEvent && (events.empty() || events.back() != EventNumber(g_eventId)))
      events.push_back(EventNumber(g_eventId));
    if (maps.empty() || maps.back() != g_currentMap) maps.push_back(g_currentMap);
    int kept[kPartySize];
    std::copy(std::begin(g_partyMembership), std::end(g_partyMembership), kept);
    SetPartyByStory();
    if (!std::equal(std::begin(kept), std::end(kept), std::begin(g_partyMembership)))
      partyOfTheStory = false;
    std::copy(std::begin(kept), std::end(kept), std::begin(g_partyMembership));
    for (const C_obj* o : g_liveObjectList) {
      const auto* speaker = dynamic_cast<const C_Rchara*>(o);
      if (speaker == nullptr || speaker->lifeState != 1) continue;
      for (int i = 0; i < speaker->talkCount && i < kTalkQueueSize; ++i)
        keys.insert(speaker->talkEntries[i].dialogueKey);
    }
    auto* p = dynamic_cast<C_kikuo*>(g_fieldPlayer.Get());
    if (p != nullptr && p->Serial() != player) {
      if (player != 0) {
        ++arrivals;
        arrivalX = p->x;
        arrivalZ = p->z;
        arrivalFacing = FacingIndex(p->facing);
      }
      player = p->Serial();
    }
    standing = p != nullptr && g_updateMode == ModePlay && p->OnGround();
    bgm = g_currentBgm;
    if (p != nullptr) halfY = p->halfY;
  }
};

struct Tile {
  int x, y, z;
};
double TileX(const Tile& t) { return t.x * 32.0 - 16; }
double TileZ(const Tile& t) { return t.z * 24.0 - 12; }
double TileFeet(const Tile& t) { return t.y * 16.0; }

std::vector<std::string> Keys(const char* block, int first, int last) {
  std::vector<std::string> keys;
  for (int n = first; n <= last; ++n) keys.push_back(block + std::string(n < 10 ? "0" : "") + std::to_string(n));
  return keys;
}

std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> runs) {
  std::vector<std::string> all;
  for (const std::vector<std::string>& run : runs) all.insert(all.end(), run.begin(), run.end());
  return all;
}

// One link of the chain: a scene played from its gate on the sample world.
struct Scene {
  std::vector<int> events;  // the story scenes that run, in order
  int map;
  Tile start;
  int progress, talkTo;
  int frames;
  int floor;
  std::vector<int> maps;    // the maps the party is on, in order
  Tile end;                 // where the player stands at the end
  double dx, dz;            // and how far from the tile's middle
  std::vector<std::string> keys;  // every key queued, the cut scene's too
};

void PrintTo(const Scene& s, std::ostream* os) { *os << "the scene of event " << s.events.front(); }

const Scene kChain[] = {
    // Talking to the villager at 480: the friends arrive, cut-scene 406,
    // and back on map 204 the morning after plays on entering.
    {{76, 77}, 204, {3, 11, 3}, 480, 87, 6500, 500, {204, 406, 204}, {15, 7, 9}, 0, 0,
     Join({Keys("MEV0600", 0, 30), Keys("MEV0601", 0, 21)})},
    {{81}, 228, {15, 4, 2}, 510, -1, 1800, 520, {228}, {15, 4, 2}, 16, 0, Keys("MEV0602", 0, 14)},
    {{83}, 236, {4, 9, 6}, 570, -1, 1400, 580, {236}, {4, 9, 6}, 0, -12, Keys("MEV0603", 0, 9)},
    // Past the line of the trigger: the fight on the roof, then cut-scene
    // 407, which brings the party to map 240.
    {{86}, 235, {30, 2, 5}, 580, -1, 12000, 590, {235, 407, 240}, {11, 7, 3}, 0, 0,
     Join({Keys("MEV0604", 0, 4), Keys("MEV0605", 0, 19)})},
    {{89}, 243, {16, 1, 4}, 590, -1, 2200, 600, {243}, {16, 1, 4}, 16, 0, Keys("MEV0606", 0, 19)},
    {{95}, 244, {6, 5, 2}, 610, -1, 16000, 620, {244, 408, 243}, {16, 1, 7}, 0, 0,
     Join({Keys("MEV0607", 0, 10), Keys("MEV0608", 10, 53), Keys("MEV0609", 0, 24)})},
};

// Each scene opens where the one before it left the story, or where the
// scenes of others between them take it: the quiz villager of map 203
// (500 -> 510), the walkers of the ranch (520 -> 570) and the park's grader
// (600 -> 610).
TEST(ChapterSixChain, RunsFrom480To620WithoutAGap) {
  const std::map<int, int> raisedByOthers = {{500, 510}, {520, 570}, {600, 610}};
  int progress = 480;
  for (const Scene& sc : kChain) {
    const auto other = raisedByOthers.find(progress);
    EXPECT_EQ(sc.progress, other == raisedByOthers.end() ? progress : other->second)
        << "event " << sc.events.front();
    progress = sc.floor;
  }
  EXPECT_EQ(progress, 620);
}

class ChapterSixScene : public StoryChainTest, public ::testing::WithParamInterface<Scene> {};

TEST_P(ChapterSixScene, PlaysFromItsGateToItsFloorAndLeavesThePlayerOnFloorAtItsTile) {
  const Scene& sc = GetParam();
  ChainScene s;
  s.map = sc.map;
  s.x = sc.start.x;
  s.y = sc.start.y;
  s.z = sc.start.z;
  s.progress = sc.progress;
  s.talkTo = sc.talkTo;
  s.party = "0:99,1:99,2:99,3:99";  // strong enough to win the set battles soon
  s.bots = {"decide", "attack", "guard"};
  s.frames = sc.frames;
  Watch watch;
  s.eachFrame = std::ref(watch);
  const ChainResult r = PlayScene(sample_, scratch_, s);
  ASSERT_EQ(r.exit, PlayrunFramesRan) << r.message;
  EXPECT_EQ(watch.events, sc.events);
  EXPECT_EQ(watch.maps, sc.maps);
  EXPECT_EQ(r.progress, sc.floor);
  EXPECT_EQ(r.finalEvent, 0);
  EXPECT_EQ(std::vector<std::string>(watch.keys.begin(), watch.keys.end()), sc.keys);
  EXPECT_TRUE(watch.partyOfTheStory);
  EXPECT_TRUE(watch.standing);
  EXPECT_EQ(r.x, TileX(sc.end) + sc.dx);
  EXPECT_EQ(r.y + watch.halfY, TileFeet(sc.end));
  EXPECT_EQ(r.z, TileZ(sc.end) + sc.dz);
}

INSTANTIATE_TEST_SUITE_P(Events76To95, ChapterSixScene, ::testing::ValuesIn(kChain),
                         [](const ::testing::TestParamInfo<Scene>& info) {
                           return "Event" + std::to_string(info.param.events.front());
                         });

// At 480 the talk starts the scene (the chain's first scene above). Before
// it the villager only greets; after it he offers the way back to the
// village: yes sends the party to the tile by the village's gate, no ends
// the talk. (At 490 entering map 204 plays the morning after first, which
// raises the story to 500.)
TEST_F(ChapterSixRun, TheVillagerOfMap204GreetsBefore480AndOffersTheWayBackAfter) {
  struct Case {
    const char* name;
    int progress, choice;
    std::vector<std::string> keys;  // every key queued
    int arrivals;                   // field players made after the first
    Tile end;
  };
  const Case cases[] = {
      {"before 480, a greeting", 470, 0, {"MEV060000"}, 0, {3, 11, 3}},
      {"after 480, back to the village", 500, 0, {"MEV060031"}, 1, {11, 7, 10}},
      {"after 480, staying", 500, 1, {"MEV060031"}, 0, {3, 11, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ChainScene s;
    s.map = 204;
    s.x = 3;
    s.y = 11;
    s.z = 3;
    s.progress = c.progress;
    s.talkTo = 87;
    s.choice = c.choice;
    s.frames = 600;
    Watch watch;
    s.eachFrame = std::ref(watch);
    const ChainResult r = PlayScene(sample_, scratch_, s);
    ASSERT_EQ(r.exit, PlayrunFramesRan) << r.message;
    EXPECT_EQ(watch.events, std::vector<int>{76});
    EXPECT_EQ(watch.maps, std::vector<int>{204});
    EXPECT_EQ(r.progress, c.progress);
    EXPECT_EQ(r.finalEvent, 0);
    EXPECT_EQ(std::vector<std::string>(watch.keys.begin(), watch.keys.end()), c.keys);
    EXPECT_TRUE(watch.standing);
    EXPECT_TRUE(watch.partyOfTheStory);
    ASSERT_EQ(watch.arrivals, c.arrivals);
    if (c.arrivals == 1) {
      // On the tile, facing the viewer, with the village's music.
      EXPECT_EQ(watch.arrivalX, TileX(c.end));
      EXPECT_EQ(watch.arrivalZ, TileZ(c.end));
      EXPECT_EQ(watch.arrivalFacing, FacingIndex(kFacingDown));
      EXPECT_EQ(watch.bgm, MapTrack(204));
      EXPECT_EQ(r.x, TileX(c.end));
      EXPECT_EQ(r.z, TileZ(c.end));
      EXPECT_EQ(r.y + watch.halfY, TileFeet(c.end));
    }
  }
}

}  // namespace
