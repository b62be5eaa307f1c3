// The story-chain harness: plays one scene of the sample world through
// playrun, in-process, and says where the story stands afterwards. A scene is
// started either on a tile (the map start, then an event started there as a
// trigger or a gimmick would) or by talking to a villager of a type (the
// player is put beside the first one of the map and presses Action); bots
// (decide, attack, guard ...) play it out.
//
// Header only: a test program that uses it links playrun_lib (the tools
// tests do), and its test derives from SampleRunTest (skipped without the
// sample data), or from StoryChainTest below. Example:
//
//   ChainScene s;
//   s.map = 115; s.x = 5; s.y = 5; s.z = 5; s.progress = 350;
//   s.talkTo = 84;
//   const ChainResult r = PlayScene(sample_, scratch_, s);
//   EXPECT_EQ(r.map, 129);
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "actors/kikuo.h"
#include "actors/murabito.h"
#include "core/game_state.h"
#include "core/master_records.h"
#include "core/party_table.h"
#include "core/scene.h"
#include "support/sample_run_fixture.h"
#include "tools/playrun.h"
#include "tools/playrun/story_goals.h"

struct ChainScene {
  int map = 2;
  int x = 27, y = 5, z = 10;     // the player's tile
  int progress = 0;
  int eventId = 0;               // started on the tile (0: none)
  int talkTo = -1;               // villager type to talk to (-1: none)
  std::string party;             // --party, "" for the start's own
  int money = -1;                // set on the first frame; -1 keeps it
  int choice = 0;                // the decide bot's answer to questions
  std::vector<std::string> bots = {"decide"};
  int frames = 1500;
  std::string start;             // a whole --start instead of the map start ("" none)
  bool keepSaves = false;        // work on the data folder itself
  std::function<void(int frame)> eachFrame;  // after each frame, for a test's own looks
};

struct ChainResult {
  int exit = -1;                 // RunPlayrun's answer
  std::string message;
  int progress = 0, map = -1, money = 0;
  int party[4] = {};
  int eventEndFrame = -1;        // the frame the scene's event ended in, -1 never
  int eventIdSeen = 0;           // the first event that ran
  int finalEvent = 0;            // g_eventId at the end
  double x = 0, y = 0, z = 0;    // the field player at the end (0 without one)
};

// The story's floors, from its goal table (tools/playrun/story_goals.h): each
// progress value the table sets goals at, once, in story order, above `after`
// and up to `upTo`. A run that plays the story writes them in this order.
inline std::vector<int> StoryFloors(int after, int upTo) {
  std::vector<int> floors;
  for (const StoryGoal& g : StoryGoals())
    if (g.progress > after && g.progress <= upTo && (floors.empty() || floors.back() != g.progress))
      floors.push_back(g.progress);
  return floors;
}

// The last floor of the story: the ending's.
inline int LastStoryFloor() { return StoryGoals().empty() ? 0 : StoryGoals().back().progress; }

// Puts the player beside the first live villager of the type, facing it.
inline bool StandBesideVillager(int type) {
  auto* p = dynamic_cast<C_kikuo*>(g_fieldPlayer.Get());
  if (p == nullptr) return false;
  for (C_obj* o : g_liveObjectList) {
    auto* v = dynamic_cast<C_murabito*>(o);
    if (v == nullptr || v->lifeState != 1 || v->villagerType != type) continue;
    p->x = v->x - v->halfX - p->halfX - 2;
    p->z = v->z;
    p->y = v->y + v->halfY - p->halfY;
    p->speedY = 0;
    p->facing = kFacingRight;  // the villager is to the right
    return true;
  }
  return false;
}

inline ChainResult PlayScene(const std::filesystem::path& data, const std::filesystem::path& scratch,
                             const ChainScene& s) {
  PlayrunOptions o;
  o.dataDir = data.string();
  o.frames = s.frames;
  o.bots = s.bots;
  o.party = s.party;
  o.choice = s.choice;
  o.keepSaves = s.keepSaves;
  const std::string tile = std::to_string(s.map) + ":" + std::to_string(s.x) + ":" +
                           std::to_string(s.y) + ":" + std::to_string(s.z) + ":" +
                           std::to_string(s.progress);
  o.start = !s.start.empty() ? s.start
            : s.eventId > 0  ? "event:" + std::to_string(s.eventId) + ":" + tile
                             : "map:" + tile;
  // Talking: the player is put beside the villager once he stands, and Action
  // is pressed a few frames later.
  constexpr int kTalkFrame = 40;
  if (s.talkTo >= 0) {
    o.inputFile = (scratch / "talk.txt").string();
    std::ofstream(o.inputFile) << kTalkFrame << " action\n" << kTalkFrame + 1 << " -\n";
  }
  ChainResult r;
  bool started = false;
  o.afterFrame = [&](int frame) {
    if (frame == 0 && s.money >= 0) g_money = s.money;
    if (s.talkTo >= 0 && frame == kTalkFrame - 3) StandBesideVillager(s.talkTo);
    if (g_eventId != kNoEvent && r.eventIdSeen == 0) r.eventIdSeen = EventNumber(g_eventId);
    if (g_eventId != kNoEvent) started = true;
    if (started && g_eventId == kNoEvent && r.eventEndFrame < 0) r.eventEndFrame = frame;
    r.progress = g_storyProgress;
    r.map = g_currentMap;
    r.money = g_money;
    for (int i = 0; i < 4; ++i) r.party[i] = g_partyMembership[i];
    r.finalEvent = EventNumber(g_eventId);
    if (s.eachFrame) s.eachFrame(frame);
    if (const C_chara* p = g_fieldPlayer.Get()) {
      r.x = p->x;
      r.y = p->y;
      r.z = p->z;
    }
  };
  r.exit = RunPlayrun(o, &r.message);
  return r;
}

// The membership is the one the story gives at the progress reached (what a
// save loaded there would have); the membership is left as it was.
inline bool MembershipIsTheStorys() {
  int kept[kPartySize];
  std::copy(std::begin(g_partyMembership), std::end(g_partyMembership), kept);
  SetPartyByStory();
  const bool same = std::equal(std::begin(kept), std::end(kept), std::begin(g_partyMembership));
  std::copy(std::begin(kept), std::end(kept), std::begin(g_partyMembership));
  return same;
}

// A test of story scenes on the sample world. The runs are in-process: the
// party they leveled and the story they moved are put back for the tests
// that run after.
class StoryChainTest : public SampleRunTest {
 protected:
  void SetUp() override {
    SampleRunTest::SetUp();
    std::copy(std::begin(g_partyRecords), std::end(g_partyRecords), std::begin(records_));
    std::copy(std::begin(g_partyMembership), std::end(g_partyMembership), std::begin(membership_));
    progress_ = g_storyProgress;
  }
  void TearDown() override {
    std::copy(std::begin(records_), std::end(records_), std::begin(g_partyRecords));
    std::copy(std::begin(membership_), std::end(membership_), std::begin(g_partyMembership));
    g_storyProgress = progress_;
    SampleRunTest::TearDown();
  }
  PartyRecord records_[kPartySize];
  int membership_[kPartySize] = {};
  int progress_ = 0;
};

// The bots that play the story by buttons alone: the route bot walks it from
// scene to scene, the decide bot reads the lines and answers the quiz of map
// 202 as a player who knows it, the battle bots fight, and the crane bot wins
// the crane's key prize, one of the things the fair's grader asks for.
inline const std::vector<std::string> kStoryPlayers = {
    "decide:HIT060002=2,HIT060003=3,HIT060004=0,HIT060005=2", "attack", "guard", "crane", "route"};
