// Story props, pick-ups and followers: pick-ups that only answer at their own
// progress, the walkers met in turn, the followers, and the props that play
// their part of an event on the cues of its script.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "actors/f_atack.h"
#include "core/event_ids.h"
#include "core/sound_names.h"
#include "field/gimmick_fixture.h"

namespace {

using StoryProps = GimmickRoom;

// Lists the dialogue keys of the first talkCount entries, in queue order.
std::vector<std::string> QueuedKeys(const C_evSikake& g) {
  std::vector<std::string> keys;
  for (int i = 0; i < g.talkCount; ++i) keys.push_back(g.talkEntries[i].dialogueKey);
  return keys;
}

// ---- Story pick-ups ----

TEST_F(StoryProps, AStoryPickUpAnswersOnlyAtItsOwnProgress) {
  EmptyMap(40, 40, 40);
  // Each pick-up type answers at one progress only; 10 below and 10 above start nothing. event
  // holds the number passed to EventOf, with 0 meaning no event.
  const struct {
    int type, progress;
    int event;  // 0: nothing starts
  } cases[] = {
      {53, 70, 0},  {53, 80, 36},  {53, 90, 0},   {54, 170, 0}, {54, 180, 43},
      {54, 190, 0}, {59, 410, 0},  {59, 420, 71}, {59, 430, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " at " << c.progress);
    g_updateMode = ModePlay;
    g_eventId = kNoEvent;
    g_storyProgress = c.progress;
    auto* g = Bound(c.type, 0, 400, 300, 400);
    PutPlayer(g->x, g->y, g->z);
    g->Update();
    EXPECT_EQ(g_eventId, EventOf(c.event));
    // A started pick-up is at state 10 on the same update.
    EXPECT_EQ(g->state, c.event ? 10 : 0);
    g->lifeState = 2;
  }
}

// On touch the pick-up moves above the player and queues its line on the next update. It retires
// 10 updates after the line is read, raising progress by 10 and handing the mode back to play.
TEST_F(StoryProps, ATakenPickUpShowsItsLineOverThePlayerAndRaisesTheProgress) {
  EmptyMap(40, 40, 40);
  const struct {
    int type, progress;
    double lift;
    const char* key;
    std::vector<int> sounds;
    int after;
  } cases[] = {
      {53, 80, 20, "MEV010110", {kSeItemGet}, 90},
      {54, 180, 4, "MEV020505", {kSeItemGet}, 190},
      {59, 420, 10, "HIT051509", {}, 430},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    g_updateMode = ModePlay;
    g_storyProgress = c.progress;
    auto* g = Bound(c.type, 0, 400, 300, 400);
    // Standing 4 off in x and -2 in z makes the pick-up's snap to the player's x and z visible.
    PutPlayer(g->x + 4, g->y, g->z - 2);
    g->Update();
    ASSERT_EQ(g_updateMode, ModeEvent);
    EXPECT_EQ(g->x, player_->x);
    EXPECT_EQ(g->z, player_->z);
    // The pick-up's bottom sits lift units above the player's top, e.g. 20 for type 53 and 10 for
    // type 59.
    EXPECT_EQ(g->y + g->halfY, player_->y - player_->halfY - c.lift);
    Sounds();
    g->Update();
    EXPECT_EQ(QueuedKeys(*g), std::vector<std::string>{c.key});
    // Type 59 plays no sound with its line, while the others play the item sound.
    EXPECT_EQ(Sounds(), c.sounds);
    for (int frame = 0; frame < 5; ++frame) g->Update();
    EXPECT_EQ(g_storyProgress, c.progress);  // the line is still up
    ReadThrough(g);
    ASSERT_EQ(g->eventStep, 20);
    // Nine updates keep it alive and the tenth retires it, which is when progress moves on.
    for (int frame = 0; frame < 9; ++frame) g->Update();
    EXPECT_EQ(g->lifeState, 1);
    g->Update();
    EXPECT_EQ(g->lifeState, 2);
    EXPECT_EQ(g_storyProgress, c.after);
    EXPECT_EQ(g_eventId, kNoEvent);
    EXPECT_EQ(g_nextUpdateMode, ModePlay);
  }
}

// The player's own event handler runs every frame too and must leave the event id unchanged, so
// only the pick-up ends its event.
TEST_F(StoryProps, ThePlayersEventRunLeavesAPickUpsEventToThePickUp) {
  EmptyMap(40, 40, 40);
  for (int type : {53, 54, 59}) {
    SCOPED_TRACE(type);
    g_updateMode = ModePlay;
    // Each type is set to the one progress at which it answers.
    g_storyProgress = type == 53 ? 80 : type == 54 ? 180 : 420;
    auto* g = Bound(type, 0, 400, 300, 400);
    PutPlayer(g->x, g->y, g->z);
    g->Update();
    const EventId event = g_eventId;
    ASSERT_NE(event, kNoEvent);
    for (int frame = 0; frame < 100 && g->lifeState == 1; ++frame) {
      player_->RunEventMode();
      EXPECT_EQ(g_eventId, event) << frame;
      g->Update();
      ReadLines();
    }
    EXPECT_EQ(g->lifeState, 2);
    EXPECT_EQ(g_eventId, kNoEvent);
    EXPECT_EQ(g_storyProgress, type == 53 ? 90 : type == 54 ? 190 : 430);
  }
}

// Type 55 acts without a touch. At progress 200 its first update raises progress to 210 and
// retires it; at 190 and 210 it stays alive and changes nothing.
TEST_F(StoryProps, TheStoryTriggerMovesProgress200To210AndNothingElse) {
  EmptyMap(40, 40, 40);
  for (int progress : {190, 200, 210}) {
    SCOPED_TRACE(progress);
    g_storyProgress = progress;
    auto* g = Bound(55, 0, 400, 300, 400);
    g->Update();
    EXPECT_EQ(g_storyProgress, progress == 200 ? 210 : progress);
    EXPECT_EQ(g->lifeState, progress == 200 ? 2 : 1);
    g->lifeState = 2;
  }
}

// ---- Story walkers ----

TEST_F(StoryProps, EachWalkerTalksAtItsOwnProgressThenWalksOffAndHandsOnToTheNext) {
  EmptyMap(40, 40, 40);
  const struct {
    int sub;
    std::vector<std::string> keys;
    double dx, dz;
  } walks[] = {
      {0, {"MEV060215"}, 4, 0},
      {1, {"MEV060216"}, 0, -4},
      {2, {"MEV060217"}, -4, 0},
      {3, {"MEV060218"}, 0, 4},
  };
  for (const auto& w : walks) {
    SCOPED_TRACE(w.sub);
    g_updateMode = ModePlay;
    g_storyProgress = 520 + 10 * w.sub;
    auto* g = Bound(61, w.sub, 400, 300, 400);
    // The next walker's own progress is 10 higher, so touching this spot leaves it at state 0 and
    // silent.
    auto* next = Bound(61, w.sub + 1, 400, 300, 400);  // in the same spot, not yet there
    PutPlayer(g->x, g->y, g->z);
    next->Update();
    EXPECT_EQ(next->state, 0);
    g->Update();
    ASSERT_EQ(g_eventId, kEventWalkers);
    g->Update();
    next->Update();
    EXPECT_EQ(QueuedKeys(*g), w.keys);
    EXPECT_EQ(next->talkCount, 0);  // only the walker talked to plays the scene
    PutPlayer(3000, 100, 3000);
    ReadThrough(g);
    ASSERT_EQ(g->eventStep, 200);
    const double x = g->x, z = g->z;
    for (int frame = 0; frame < 179; ++frame) g->Update();
    // Sub 0 moves along +x, 1 along -z, 2 along -x and 3 along +z, e.g. sub 1 ends 716 lower in z
    // after 179 frames.
    EXPECT_EQ(g->x, x + 179 * w.dx);
    EXPECT_EQ(g->z, z + 179 * w.dz);
    EXPECT_EQ(g_storyProgress, 520 + 10 * w.sub);
    g->Update();
    EXPECT_EQ(g_storyProgress, 530 + 10 * w.sub);
    EXPECT_EQ(g->lifeState, 2);
    EXPECT_TRUE(C_evSikake::WalkerPresent(w.sub + 1));
    next->lifeState = 2;
  }
}

// At progress 530, the progress of sub 1, sub 2 has a blank image, no solidity and no response.
TEST_F(StoryProps, AWalkerAtAnotherProgressDoesNothingEvenWhenTouched) {
  EmptyMap(40, 40, 40);
  g_storyProgress = 530;
  auto* g = Bound(61, 2, 400, 300, 400);
  EXPECT_EQ(g->image, g_blankImage);
  EXPECT_EQ(g->solid, 0);
  PutPlayer(g->x, g->y, g->z);
  g->Update();
  EXPECT_EQ(g_eventId, kNoEvent);
}

// Sub 4 queues four lines, then walks 10 per frame along -z for 180 frames once they are read. It
// then queues two more, and raises progress to 570 and retires once those are read.
TEST_F(StoryProps, TheLastWalkerLeavesAndSpeaksTwiceMoreBeforeRaisingTheProgressTo570) {
  EmptyMap(40, 40, 40);
  g_storyProgress = 560;
  auto* g = Bound(61, 4, 400, 300, 400);
  PutPlayer(g->x, g->y, g->z);
  g->Update();
  g->Update();
  EXPECT_EQ(QueuedKeys(*g), (std::vector<std::string>{"MEV060219", "MEV060220", "MEV060221", "MEV060222"}));
  ReadThrough(g);
  ASSERT_EQ(g->eventStep, 1000);
  const double z = g->z;
  for (int frame = 0; frame < 180; ++frame) g->Update();
  EXPECT_EQ(g->z, z - 1800);
  EXPECT_EQ(QueuedKeys(*g), (std::vector<std::string>{"MEV060223", "MEV060224"}));
  EXPECT_EQ(g_storyProgress, 560);
  ReadThrough(g);
  EXPECT_EQ(g_storyProgress, 570);
  EXPECT_EQ(g->lifeState, 2);
}

// ---- Followers ----

TEST_F(StoryProps, FollowersTrackThePlayerAlongTheirAxis) {
  EmptyMap(40, 40, 40);
  const struct {
    int type;
    double px, py, pz;
    double x, y, z;  // expected; NAN keeps the start value
  } cases[] = {
      {39, 123, 300, 777, 123, 284, NAN},
      {39, 123, 50, 777, 123, 112, NAN},  // no higher than 64 above its start
      {40, 123, 300, 777, 123, NAN, NAN},
      {42, 123, 300, 777, NAN, 284, 777},
      {43, 123, 300, 777, NAN, NAN, 777},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " player y " << c.py);
    // The player at y 300 puts types 39 and 42 at y 284, 16 higher; with the player at y 50, type
    // 39 stops at 112.
    auto* g = Bound(c.type, 0, 400, 200, 300);
    EXPECT_EQ(g->updatePriority, 60);
    const double x0 = g->x, y0 = g->y, z0 = g->z;
    PutPlayer(c.px, c.py, c.pz);
    g->Update();
    EXPECT_EQ(g->x, std::isnan(c.x) ? x0 : c.x);
    EXPECT_EQ(g->y, std::isnan(c.y) ? y0 : c.y);
    EXPECT_EQ(g->z, std::isnan(c.z) ? z0 : c.z);
    g->lifeState = 2;
  }
}

// ---- Props of events ----

TEST_F(StoryProps, TwoSecondsOfElectricChargeStartTheEventWhosePropFliesOffOnTheVillagersCue) {
  EmptyMap(40, 40, 40);
  auto* trigger = Bound(38, 0, 400, 300, 400);
  auto* prop = Bound(37, 0, 500, 300, 400);
  auto* field = Spawn(new C_fAtack(player_, 10, trigger->x, trigger->y, trigger->z));
  for (int frame = 0; frame < 119; ++frame) trigger->Update();
  EXPECT_EQ(g_eventId, kNoEvent);
  trigger->Update();
  EXPECT_EQ(g_eventId, kEventBambooCut);
  field->lifeState = 2;

  g_cameraX = 0;
  for (int frame = 0; frame < 120; ++frame) prop->Update();
  EXPECT_EQ(g_eventPhase, 0);
  prop->Update();
  EXPECT_EQ(g_eventPhase, 10);
  prop->Update();
  EXPECT_EQ(prop->x, 500);  // waits for the villager
  g_eventVarA = 1;
  std::vector<double> xs;
  for (int frame = 0; frame < 10; ++frame) {
    prop->Update();
    xs.push_back(prop->x);
  }
  // Eight steps of 15 take x from 500 to 620, where it stops.
  EXPECT_EQ(xs, (std::vector<double>{515, 530, 545, 560, 575, 590, 605, 620, 620, 620}));
  g_eventPhase = 20;
  for (int frame = 0; frame < 119; ++frame) prop->Update();
  EXPECT_EQ(prop->lifeState, 1);
  prop->Update();
  EXPECT_EQ(prop->lifeState, 2);
  EXPECT_EQ(g_eventId, kNoEvent);
}

// Six type 48 blocks start hidden 384 above their rest height of 160. In the falling event at
// phase 500 they land 30 frames apart, each with one quake sound; in the clearing event all retire
// at phase 200.
TEST_F(StoryProps, TheSixFallingBlocksLandThirtyFramesApartEachWithAQuake) {
  EmptyMap(100, 20, 10);
  Floor(100, 20, 10, 15);
  g_storyProgress = 30;
  std::vector<C_evSikake*> blocks;
  // Block k sits at x 112 + 128 k, e.g. 112 for the first block and 752 for the last.
  for (int k = 0; k < 6; ++k) blocks.push_back(Bound(48, k, 48 + 128 * k + 64, 224, 120));
  for (C_evSikake* b : blocks) {
    EXPECT_EQ(b->image, g_blankImage);
    EXPECT_EQ(b->y, 160 - 384);
  }
  StartGimmickEvent(kEventBlocksFall);
  for (C_evSikake* b : blocks) b->Update();
  g_eventPhase = 500;
  std::vector<int> landed(6, -1);
  Sounds();
  // Each frame updates blocks 0 to 5 in order and records the frame on which each first reaches
  // step 40, its landed step.
  for (int frame = 0; frame < 400; ++frame)
    for (int k = 0; k < 6; ++k) {
      blocks[k]->Update();
      if (landed[k] < 0 && blocks[k]->eventStep == 40) landed[k] = frame;
    }
  for (int k = 0; k < 6; ++k) {
    SCOPED_TRACE(k);
    ASSERT_GE(landed[k], 0);
    EXPECT_EQ(landed[k] - landed[0], 30 * k);
    EXPECT_EQ(blocks[k]->y, 160);
  }
  EXPECT_EQ(Sounds(), std::vector<int>(6, kSeQuake));

  StartGimmickEvent(kEventBlocksCleared);
  g_eventPhase = 199;
  // Two updates each at phase 199 keep the blocks alive, and one at 200 retires all of them.
  for (C_evSikake* b : blocks) b->Update(), b->Update();
  EXPECT_EQ(blocks[0]->lifeState, 1);
  g_eventPhase = 200;
  for (C_evSikake* b : blocks) b->Update();
  for (C_evSikake* b : blocks) EXPECT_EQ(b->lifeState, 2);
}

// Type 56 holds at y 288 until phase 100, then rises with one boing until its y is 20 above the
// player's top. It then moves onto the player's x and z, sets phase 200 and fixes its depth key at
// 200.
TEST_F(StoryProps, TheEvent57PropRisesOverThePlayerThenWalksOntoHimAndCues200) {
  EmptyMap(40, 40, 40);
  auto* g = Bound(56, 0, 400, 300, 400);
  PutPlayer(460, 300, 380);
  StartGimmickEvent(kEventRisingProp);
  for (int frame = 0; frame < 20; ++frame) g->Update();
  EXPECT_EQ(g->y, 288);  // waits for the cue
  g_eventPhase = 100;
  Sounds();
  // The player's top is y minus halfY, and the prop's y ends 20 above that.
  const double top = player_->y - player_->halfY - 20;
  while (g->eventStep < 300) g->Update();
  EXPECT_EQ(g->y, top);
  EXPECT_EQ(Sounds(), std::vector<int>{kSeBoing});
  for (int frame = 0; frame < 200 && g_eventPhase != 200; ++frame) g->Update();
  EXPECT_EQ(g_eventPhase, 200);
  EXPECT_EQ(g->x, 460);
  EXPECT_EQ(g->z, 380);
  EXPECT_EQ(g->depthKey, 200);
  EXPECT_EQ(g->keepDepthKeys, 1);
}

// At phase 100, type 58 rises 1 per frame while shaking the camera's y. On its 180th update it
// sets phase 200, puts the camera back at 100, 50 and retires.
TEST_F(StoryProps, TheEvent59PropRisesForThreeSecondsWhileTheViewShakes) {
  EmptyMap(40, 40, 40);
  auto* g = Bound(58, 0, 400, 300, 400);
  g_cameraX = 100;
  g_cameraY = 50;
  StartGimmickEvent(kEventShakingProp);
  g->Update();
  g_eventPhase = 100;
  g->Update();
  const double y = g->y;
  Sounds();
  bool shook = false;
  for (int frame = 0; frame < 179; ++frame) {
    g->Update();
    shook = shook || g_cameraY != 50;
  }
  EXPECT_TRUE(shook);
  EXPECT_EQ(g->y, y - 179);
  EXPECT_EQ(g_eventPhase, 100);
  g->Update();
  EXPECT_EQ(g_eventPhase, 200);
  EXPECT_EQ(g_cameraX, 100);
  EXPECT_EQ(g_cameraY, 50);
  EXPECT_EQ(g->lifeState, 2);
  // Sixty car sounds, then a single rumble at the end.
  std::vector<int> expected(60, kSeCar);
  expected.push_back(kSeRumble);
  EXPECT_EQ(Sounds(), expected);
}

// Types 60, 62 and 65 ignore another event even at phase 1000. They retire only in their own
// event, once the phase reaches 100, 100 and 600 respectively.
TEST_F(StoryProps, PropsThatGoAtACueWaitForTheirOwnEventAndPhase) {
  EmptyMap(40, 40, 40);
  const struct {
    int type;
    EventId event, otherEvent;
    int phaseKept, phaseGone;
  } cases[] = {{60, kEventQuiz, kEventCollectionGrader, 99, 100},
               {62, kEventCollectionGrader, kEventQuiz, 99, 100},
               {65, kEventChangingProp, kEventQuiz, 599, 600}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    auto* g = Bound(c.type, 0, 400, 300, 400);
    StartGimmickEvent(c.otherEvent);
    g_eventPhase = 1000;
    g->Update();
    g->Update();
    EXPECT_EQ(g->lifeState, 1);
    StartGimmickEvent(c.event);
    g->Update();
    g_eventPhase = c.phaseKept;
    g->Update();
    g->Update();
    EXPECT_EQ(g->lifeState, 1);
    g_eventPhase = c.phaseGone;
    g->Update();
    g->Update();
    EXPECT_EQ(g->lifeState, 2);
  }
}

// Type 65 keeps its look through phase 299 and takes sheet cell 164 from phase 300.
TEST_F(StoryProps, TheEvent111PropChangesItsLookPastPhase299) {
  EmptyMap(40, 40, 40);
  auto* g = Bound(65, 0, 400, 300, 400);
  const int look = g->image;
  StartGimmickEvent(kEventChangingProp);
  g->Update();
  g_eventPhase = 299;
  g->Update();
  EXPECT_EQ(g->image, look);
  g_eventPhase = 300;
  g->Update();
  EXPECT_EQ(g->image, SheetCell(Sheet::EnemyLarge, 164));
}

}  // namespace
