// Chapter five played on the sample world as one chain: each scene starts at
// the progress the scene before it left, on its map, by the way a player
// comes to it (entering the map, walking into view, talking to the villager,
// touching the prop), and the decide, attack and guard bots play it out. The
// story runs from 380 to 480 without a gap, the party is at every frame the
// one the story gives (the baker joins at 450), and the map changes land the
// party on its tile.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/kikuo.h"
#include "core/game_state.h"
#include "core/party_table.h"
#include "field/ev_sikake.h"
#include "support/sample_run_fixture.h"
#include "support/story_chain.h"
#include "ui/dialogue_table.h"

namespace {

class ChapterFiveRun : public SampleRunTest {};

struct ChainLink {
  const char* name;
  int map, x, y, z;  // where the player comes in
  int talkTo;        // villager type to talk to (-1 none)
  int touchProp;     // gimmick type to walk onto (-1 none)
  int event;         // the scene that runs
  int frames;
  int floor;         // where the story stands at the end
  int endMap, endX, endY, endZ;  // the tile the party stands on at the end (x -1: where it is)
};

constexpr ChainLink kChain[] = {
    {"arrival on 160", 160, 12, 8, 6, -1, -1, 67, 700, 390, 160, -1, 0, 0},
    {"the fall on 162", 162, 30, 7, 22, -1, -1, 68, 3900, 400, 159, 19, 11, 33},
    {"the first ask", 161, 5, 13, 2, 51, -1, 69, 1200, 410, 161, -1, 0, 0},
    {"the seller", 160, 12, 8, 6, 86, -1, 70, 1200, 420, 160, -1, 0, 0},
    {"the pick-up", 161, 5, 13, 2, -1, 59, 71, 600, 430, 161, -1, 0, 0},
    {"the second ask", 161, 5, 13, 2, 51, -1, 69, 1000, 440, 161, -1, 0, 0},
    {"the baker joins", 162, 34, 7, 22, -1, -1, 72, 3300, 450, 162, -1, 0, 0},
    {"the fight on 183", 183, 8, 20, 10, -1, -1, 73, 5000, 460, 183, -1, 0, 0},
    {"the baker leads", 184, 8, 12, 2, -1, -1, 74, 1700, 470, 184, -1, 0, 0},
    {"the fight on 201", 201, 12, 15, 6, -1, -1, 75, 15500, 480, 160, 12, 8, 6},
};

// Puts the player where the first live prop of the type stands, feet level
// with its foot, as walking onto it would.
void StandOnProp(int type) {
  auto* p = dynamic_cast<C_kikuo*>(g_fieldPlayer.Get());
  if (p == nullptr) return;
  for (C_obj* o : g_liveObjectList) {
    const auto* g = dynamic_cast<const C_evSikake*>(o);
    if (g == nullptr || g->lifeState != 1 || g->GimmickType != type) continue;
    p->x = g->x;
    p->z = g->z;
    p->y = g->y + g->halfY - p->halfY;
    p->speedY = 0;
    return;
  }
}

TEST_F(ChapterFiveRun, TheStoryRunsFrom380To480SceneBySceneWithTheStorysParty) {
  int progress = 380;
  for (const ChainLink& link : kChain) {
    SCOPED_TRACE(link.name);
    ChainScene s;
    s.map = link.map;
    s.x = link.x;
    s.y = link.y;
    s.z = link.z;
    s.progress = progress;
    s.talkTo = link.talkTo;
    s.bots = {"decide", "attack", "guard"};
    s.frames = link.frames;
    s.party = "0:70,1:70,2:70,3:70";  // strong enough to win the set battles
    bool partyOfTheStory = true;
    bool standing = false;  // on the floor at the end
    double feet = 0;
    s.eachFrame = [&](int frame) {
      if (frame == 0) SetPartyByStory();  // the party of the chapter, as a save here gives it
      if (link.touchProp >= 0 && frame == 37) StandOnProp(link.touchProp);
      if (!MembershipIsTheStorys()) partyOfTheStory = false;
      auto* p = dynamic_cast<C_kikuo*>(g_fieldPlayer.Get());
      standing = p != nullptr && p->speedY == 0 && p->OnGround();
      if (p != nullptr) feet = p->y + p->halfY;
    };
    const ChainResult r = PlayScene(sample_, scratch_, s);
    ASSERT_EQ(r.exit, PlayrunFramesRan) << r.message;
    EXPECT_EQ(r.eventIdSeen, link.event);
    EXPECT_EQ(r.finalEvent, 0) << "the scene is over";
    ASSERT_EQ(r.progress, link.floor) << "the chain stops here";
    EXPECT_TRUE(partyOfTheStory);
    EXPECT_EQ(r.map, link.endMap);
    EXPECT_TRUE(standing);
    if (link.endX >= 0) {
      EXPECT_EQ(r.x, link.endX * 32 - 16);
      EXPECT_EQ(r.z, link.endZ * 24 - 12);
      EXPECT_EQ(feet, link.endY * 16);
    }
    if (link.event == 72) {
      EXPECT_EQ(r.party[3], 1);
    }
    progress = r.progress;
  }
  EXPECT_EQ(progress, 480);

  // Every line of the chapter's scenes is in the sample dialogue master the
  // run read: none shows the placeholder.
  const struct {
    const char* stem;
    int first, last;
  } lines[] = {{"MEV0500", 0, 5},  {"MEV0501", 0, 32}, {"MEV0502", 0, 34}, {"MEV0503", 0, 12},
               {"MEV0504", 0, 14}, {"MEV0505", 0, 22}, {"MEV0506", 0, 68}};
  for (const auto& run : lines)
    for (int n = run.first; n <= run.last; ++n) {
      const std::string key = run.stem + std::string(n < 10 ? "0" : "") + std::to_string(n);
      EXPECT_EQ(g_dialogueTable.count(key), 1u) << key;
    }
}

}  // namespace
