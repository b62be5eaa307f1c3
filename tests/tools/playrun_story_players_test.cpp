// What the story's players need past the plain walk: the decide bot answers a
// question by its line's key (the quiz of map 202), the route bot collects
// the fair's things before the grader, and it gets out of a doorway notch
// whose column has a doorway at each end. Needs the sample data for the runs
// (skipped without it).
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "actors/kikuo.h"
#include "core/event_flags.h"
#include "core/game_state.h"
#include "support/story_chain.h"
#include "tools/playrun.h"
#include "tools/playrun/story_goals.h"

namespace {

constexpr char kQuizAnswers[] = "decide:HIT060002=2,HIT060003=3,HIT060004=0,HIT060005=2";

class StoryPlayersRun : public StoryChainTest {};

// The four questions of the villager of map 202: the first choice for each
// is wrong (the quiz is lost, flag 22 set, the floor stays); answered by key
// the quiz is won and the floor rises to 510. The first quiz is over within
// the frames either way.
TEST_F(StoryPlayersRun, TheDecideBotAnswersTheQuizByTheQuestionsKeys) {
  struct Case {
    const char* decide;
    int progress, flag22;
  };
  const Case cases[] = {{"decide", 500, 1}, {kQuizAnswers, 510, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.decide);
    ChainScene s;
    s.start = "map:202:500";
    s.bots = {c.decide, "route"};  // the route bot walks to the villager and talks
    s.frames = 1800;
    int flag22 = 0;
    s.eachFrame = [&](int) { flag22 = g_eventFlags[kFlagQuizProgress]; };
    const ChainResult r = PlayScene(sample_, scratch_, s);
    ASSERT_EQ(r.exit, PlayrunFramesRan) << r.message;
    EXPECT_EQ(r.eventIdSeen, 79);
    EXPECT_GT(r.eventEndFrame, 0);
    EXPECT_EQ(r.progress, c.progress);
    EXPECT_EQ(flag22, c.flag22);
  }
}

TEST(StoryPlayersArgs, AnAnswerIsAKeyAndAChoiceOfZeroToThree) {
  struct Case {
    const char* bot;
    bool good;
  };
  const Case cases[] = {
      {"decide:HIT060002=2,HIT060003=3", true}, {"decide:HIT060002", false}, {"decide:=1", false},
      {"decide:HIT060002=4", false},           {"decide:HIT060002=-1", false}, {"decide:HIT060002=1x", false},
      {"decide:HIT060002=", false},            {"decide:,", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bot);
    PlayrunOptions o;
    o.dataDir = "/nonexistent";  // a good bot gets as far as the data folder
    o.bots = {c.bot};
    std::string message;
    EXPECT_EQ(RunPlayrun(o, &message), PlayrunBadArguments);
    EXPECT_EQ(message.find("KEY=N") == std::string::npos, c.good) << message;
  }
}

// At 600 the route bot heads for the crane, then the four prizes in turn, and
// for the grader only once all five are collected (the grader wants five of
// seven).
TEST(StoryGoals, TheGraderIsTheGoalOnlyOnceTheFairsFiveThingsAreCollected) {
  struct Case {
    std::vector<int> flags;  // set
    int map;
    StoryGoalKind kind;
  };
  const Case cases[] = {
      {{}, 247, StoryGoalKind::Play},
      {{28}, 246, StoryGoalKind::PickUp},
      {{29}, 247, StoryGoalKind::Play},  // a prize picked up on the way first
      {{28, 29, 30}, 251, StoryGoalKind::PickUp},
      {{28, 29, 30, 31}, 253, StoryGoalKind::PickUp},
      {{28, 29, 30, 31, 33}, 238, StoryGoalKind::Talk},
  };
  int kept[std::size(g_eventFlags)];
  std::copy(std::begin(g_eventFlags), std::end(g_eventFlags), kept);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "flags set: " << c.flags.size());
    std::fill(std::begin(g_eventFlags), std::end(g_eventFlags), 0);
    for (int f : c.flags) g_eventFlags[f] = 1;
    const StoryGoal* g = StoryGoalAt(600);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->map, c.map);
    EXPECT_EQ(g->kind, c.kind);
  }
  std::copy(std::begin(kept), std::end(kept), std::begin(g_eventFlags));
}

// The whole-game runs expect the floors the goal table sets (StoryFloors): a
// floor left out of the table would drop out of what they expect as well.
// The story's floors are every tenth progress value from 10 to the ending's.
TEST(StoryGoals, TheFloorsAreEveryTenFromTenToTheLast) {
  const int last = LastStoryFloor();
  ASSERT_GE(last, 10);
  EXPECT_EQ(last % 10, 0);
  std::vector<int> every;
  for (int floor = 10; floor <= last; floor += 10) every.push_back(floor);
  EXPECT_EQ(StoryFloors(0, last), every);
}

// Map 224 is entered from map 229 in the doorway notch of its far side, whose
// column has the doorway to map 219 at its near end: no wall along that
// column to line the body up against. The way on to map 225 runs along the
// level before the notch, wide open, so the body only has to step out of the
// notch.
TEST_F(StoryPlayersRun, TheRouteBotStepsOutOfADoorwayNotchWithADoorwayAtEachEnd) {
  PlayrunOptions o;
  o.dataDir = sample_.string();
  o.start = "map:224:15:12:30:560";
  o.party = "0:99";
  o.bots = kStoryPlayers;
  o.frames = 900;
  bool placed = false;
  std::vector<int> maps;
  o.afterFrame = [&](int) {
    if (auto* p = dynamic_cast<C_kikuo*>(g_fieldPlayer.Get()); p != nullptr && !placed) {
      // Where the way in from map 229 puts him: off the levels' 3-pixel step.
      p->x = 454;
      p->z = 700;
      placed = true;
    }
    if (maps.empty() || maps.back() != g_currentMap) maps.push_back(g_currentMap);
  };
  std::string message;
  ASSERT_EQ(RunPlayrun(o, &message), PlayrunFramesRan) << message;
  EXPECT_TRUE(placed);
  EXPECT_NE(std::find(maps.begin(), maps.end(), 225), maps.end());
}

}  // namespace
