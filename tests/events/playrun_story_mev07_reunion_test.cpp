// Chapter seven's last scenes played on the sample world in story order, from
// progress 690 to 740: the apprentice talked to on map 295, the reunion on
// map 312, the look along the hall of map 287, and the last battle on map 293
// whose map change brings the party onto map 283, where the combined
// creature's scene plays on arrival and opens the passage. Each floor is
// written with the party the story gives there. Needs the sample data
// (skipped without it).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/kikuo.h"
#include "core/game_state.h"
#include "core/scene.h"
#include "field/map.h"
#include "support/story_chain.h"

namespace {

class StoryMev07ReunionRun : public StoryChainTest {};

// The cells of the passage that event 112 clears on map 283.
bool PassageIsOpen() {
  for (int x = 42; x <= 49; ++x)
    for (int y = 6; y <= 7; ++y)
      for (int z = 24; z <= 31; ++z)
        if (g_map.CellAtIndex(x, y, z).blockId != -1) return false;
  return true;
}

TEST_F(StoryMev07ReunionRun, TheChainFrom690To740) {
  const std::vector<std::string> fighters = {"decide", "attack", "guard"};
  struct Scene {
    std::vector<int> events;  // in the order they ran
    std::string start;
    int talkTo;
    std::string party;        // the party of the story at the start
    int frames;
    int floor;
    std::vector<int> maps;    // in the order the party was on them
  };
  const Scene scenes[] = {
      {{108}, "map:295:10:11:10:690", 102, "2:50", 3000, 700, {295}},
      {{109}, "map:312:9:10:16:700", -1, "2:50,3:50", 2000, 710, {312}},
      {{110}, "map:287:16:10:12:710", -1, "0:50,1:50,2:50,3:50", 900, 720, {287}},
      // Past the line of the trigger: the scene starts on arrival, and its
      // map change starts event 112 on map 283.
      // The electric boss of the battle takes some 18,000 frames even at
      // level 99.
      {{111, 112}, "map:293:9:10:8:720", -1, "0:99,1:99,2:99,3:99", 25500, 740, {293, 283}},
  };
  int progress = 690;
  for (const Scene& sc : scenes) {
    SCOPED_TRACE(sc.start);
    ChainScene s;
    s.start = sc.start;
    s.talkTo = sc.talkTo;
    s.party = sc.party;
    s.bots = fighters;
    s.frames = sc.frames;
    std::vector<int> events, maps, floors;
    bool partyOfTheStory = true;  // at every floor written
    bool arrivedOnFloor = false;  // on map 283, on the arrival tile
    bool passageOpen = false;
    int lastProgress = -1;
    s.eachFrame = [&](int frame) {
      if (g_eventId != kNoEvent && (events.empty() || events.back() != EventNumber(g_eventId)))
        events.push_back(EventNumber(g_eventId));
      if (maps.empty() || maps.back() != g_currentMap) maps.push_back(g_currentMap);
      if (frame == 0 || g_storyProgress != lastProgress) {
        if (frame > 0) floors.push_back(g_storyProgress);
        if (!MembershipIsTheStorys()) partyOfTheStory = false;
        lastProgress = g_storyProgress;
      }
      const auto* p = dynamic_cast<const C_kikuo*>(g_fieldPlayer.Get());
      // On map 283 the player first stands on tile (46, 8, 49), over solid
      // ground with room to stand.
      if (g_currentMap == 283 && p != nullptr && p->x == 46 * 32 - 16 && p->z == 49 * 24 - 12 &&
          g_map.CellAtIndex(45, 8, 48).blockId >= 0 && g_map.CellAtIndex(45, 7, 48).blockId == -1)
        arrivedOnFloor = true;
      if (g_currentMap == 283 && g_storyProgress == 740) passageOpen = PassageIsOpen();
    };
    const ChainResult r = PlayScene(sample_, scratch_, s);
    ASSERT_EQ(r.exit, PlayrunFramesRan) << r.message;
    EXPECT_EQ(events, sc.events);
    EXPECT_EQ(maps, sc.maps);
    EXPECT_GT(r.eventEndFrame, 0);
    EXPECT_EQ(r.finalEvent, 0);
    EXPECT_EQ(r.progress, sc.floor);
    ASSERT_FALSE(floors.empty());
    EXPECT_EQ(floors.back(), sc.floor);
    EXPECT_TRUE(partyOfTheStory);
    if (sc.floor == 740) {
      EXPECT_EQ(floors, (std::vector<int>{730, 740}));
      EXPECT_TRUE(arrivedOnFloor);
      EXPECT_TRUE(passageOpen);
    }
    // No gap: each scene starts at the floor the one before wrote.
    EXPECT_EQ(sc.start.substr(sc.start.rfind(':') + 1), std::to_string(progress));
    progress = r.progress;
  }
  EXPECT_EQ(progress, 740);
}

}  // namespace
