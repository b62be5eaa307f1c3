// Exits: which way of entering takes an exit, the list's end and its skipped
// records, the story's gates and transition changes, the map change with its
// automatic save, and where the next player stands when it arrives.
#include <gtest/gtest.h>

#include "actors/save_records.h"
#include "core/assets.h"
#include "core/event_flags.h"
#include "player_room.h"
#include "ui/seni_feedio.h"

namespace {

class Exits : public PlayerRoom {
 protected:
  // Exit i of the room map: a 1 x 4 x 1 box on tile (5, 12, 5), that is
  // x 128..160, y 128..192, z 96..120, where a player at (144, 108) stands.
  static void RoomExit(int i, int destinationMap, int destinationExit, int facingKind) {
    SetExit(kRoomMap, i, destinationMap, destinationExit, 5, 12, 5, 1, 4, 1, facingKind);
  }
  static void ClearRoomExits() {
    for (ExitRecord& e : g_exitTable[kRoomMap]) e = ExitRecord{};
  }
};

TEST_F(Exits, AreTakenOnlyFacingTheirWayOrMovingThroughTheirHole) {
  const struct {
    int kind;
    Facing facing;
    double speedY;
    int climbing;
    bool taken;
  } cases[] = {
      {4, kFacingDown, 0, 0, true},      {4, kFacingDownLeft, 0, 0, true},  // toward the viewer
      {4, kFacingRight, 0, 0, false},
      {2, kFacingLeft, 0, 0, true},      {2, kFacingUp, 0, 0, false},       // left
      {0, kFacingUp, 0, 0, true},        {0, kFacingLeft, 0, 0, false},     // away
      {0, kFacingUpRight, 0, 0, true},
      {6, kFacingRight, 0, 0, true},     {6, kFacingDown, 0, 0, false},     // right
      {9, kFacingDown, 0, 0, true},      {9, kFacingDown, 3, 0, true},      // a hole: standing or falling
      {9, kFacingDown, -1, 0, false},
      {12, kFacingDown, -1, 0, true},    {12, kFacingDown, 0, 1, true},     // an opening above
      {12, kFacingDown, 0, 0, false},
      {13, kFacingDown, 0, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " facing " << FacingIndex(c.facing) << " speed "
                                    << c.speedY << " climbing " << c.climbing);
    ClearRoomExits();
    RoomExit(0, kRoomMap, 1, c.kind);
    RoomExit(1, kRoomMap, 0, 4);
    g_eventId = kNoEvent;
    g_updateMode = ModePlay;
    C_kikuo* p = Player(144, 108, c.facing);
    p->speedY = c.speedY;
    p->climbing = c.climbing;
    EXPECT_EQ(p->CheckExits(), c.taken);
    EXPECT_EQ(g_eventId, c.taken ? kEventSameMapExit : kNoEvent);  // the same map: event 7 moves the player
    p->lifeState = 2;
    ReapDeadObjects();
  }
}

TEST_F(Exits, SkipAnOutOfRangeDestinationAndEndAtTheFirstAbsentRecord) {
  ClearRoomExits();
  RoomExit(0, 412, 0, 4);        // leads nowhere: skipped
  RoomExit(1, kRoomMap, 14, 4);  // no such exit there: skipped
  RoomExit(2, kRoomMap, 3, 4);   // taken in the same frame
  C_kikuo* p = Player(144, 108, kFacingDown);
  EXPECT_TRUE(p->CheckExits());
  EXPECT_EQ(p->exitIndex, 2);
  EXPECT_EQ(g_eventId, kEventSameMapExit);
  EXPECT_EQ(g_updateMode, ModeEvent);

  ClearRoomExits();
  RoomExit(1, kRoomMap, 0, 4);  // a filled record after an absent one is never read
  g_eventId = kNoEvent;
  g_updateMode = ModePlay;
  EXPECT_FALSE(p->CheckExits());
  EXPECT_EQ(g_eventId, kNoEvent);
}

TEST_F(Exits, ToAnotherMapQueueTheFadeAndWriteTheAutomaticSave) {
  ClearRoomExits();
  RoomExit(0, 1, 1, 2);  // map 1, at its exit 1
  g_saveSlot = 1;
  g_currentBgm = kBgmNone;
  C_kikuo* p = Player(144, 108, kFacingLeft);
  ASSERT_TRUE(p->CheckExits());
  EXPECT_EQ(g_updateMode, ModeTransition);
  EXPECT_EQ(g_previousMap, kRoomMap);
  EXPECT_EQ(p->exitTaken, 1);
  EXPECT_EQ(p->exitIndex, 0);
  EXPECT_EQ(p->exitHoldFrames, 20);
  // The arrival is map 1's exit 1, pending for the next player.
  const ExitRecord& want = g_exitTable[1][1];
  EXPECT_EQ(g_arrivalExit.x, want.x);
  EXPECT_EQ(g_arrivalExit.facingKind, want.facingKind);
  EXPECT_EQ(g_arrivalExit.present, 1);
  EXPECT_EQ(g_arrivalExit.arrivalPending, 1);
  auto* fade = dynamic_cast<C_SeniFeedio*>(g_liveObjectList.front());
  ASSERT_NE(fade, nullptr);
  EXPECT_EQ(fade->targetMap, 1);
  EXPECT_EQ(fade->holdFrames, 20);
  EXPECT_EQ(fade->fadeSpeed, 10);
  SaveRecord saved;
  ASSERT_TRUE(ReadSaveRecordFile(SaveKindAutosave, 1, saved));
  EXPECT_EQ(saved.startMap, 1);
  EXPECT_EQ(saved.arrival.x, want.x);
  EXPECT_EQ(saved.arrival.arrivalPending, 1);
  // Once taken, no exit is tested again until the scene is rebuilt.
  EXPECT_FALSE(p->CheckExits());
}

TEST_F(Exits, AreOpenedAndClosedByTheStory) {
  const struct {
    int map, exit, progress, flag, flagValue;
    unsigned char reveal;
    bool open;
  } cases[] = {
      {1, 3, 800, -1, 0, 0, true},   {1, 3, 810, -1, 0, 0, false},
      {1, 12, 50, -1, 0, 0, false},  {1, 12, 60, -1, 0, 0, true},  {1, 12, 810, -1, 0, 0, false},
      {5, 1, 110, -1, 0, 0, false},  {5, 1, 120, -1, 0, 0, true},
      {11, 1, 740, -1, 0, 0, false}, {11, 1, 750, -1, 0, 0, true},
      {33, 1, 0, -1, 0, 0, false},   {33, 1, 0, -1, 0, 1, true},   {291, 1, 0, -1, 0, 1, true},
      {46, 5, 0, 4, 0, 0, false},    {46, 5, 0, 4, 1, 0, true},    // flags 1..3 set below
      {371, 2, 0, 47, 0, 0, false},  {371, 2, 0, 47, 1, 0, true},  // with flag 46
      {1, 4, 0, -1, 0, 0, true},     {2, 0, 810, -1, 0, 0, true},  // not listed: open
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "map " << c.map << " exit " << c.exit);
    g_storyProgress = c.progress;
    g_revealMode = c.reveal;
    for (int f : {1, 2, 3, 46}) g_eventFlags[f] = 1;
    if (c.flag >= 0) g_eventFlags[c.flag] = c.flagValue;
    EXPECT_EQ(ExitAllowedByStory(c.map, c.exit), c.open);
  }
  for (int f : {1, 2, 3, 4, 46, 47}) g_eventFlags[f] = 0;
  g_revealMode = 0;
}

TEST_F(Exits, ChangeTheirFadeAndMusicByWhereTheyLeadAndTheStory) {
  const struct {
    int destination, exit, progress, hold;
    MusicTrack music;
    int flag48;
  } cases[] = {
      {3, 0, 50, 20, kBgmNone, 7},
      {3, 0, 60, 20, kBgmRoaringMountain, 7},
      {11, 2, 30, 80, kBgmNone, 7},
      {11, 0, 740, 80, kBgmBrave, 7},
      {71, 0, 260, 20, kBgmNone, 7},
      {71, 1, 260, 20, kBgmRoaringMountain, 7},
      {162, 0, 440, 20, kBgmBaker, 7},
      {344, 3, 0, 20, kBgmRoaringMountain, 0},
      {345, 0, 810, 20, kBgmRoaringMountain, 1},
  };
  C_kikuo* p = Player(144, 108);
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "to " << c.destination << " exit " << c.exit);
    g_storyProgress = c.progress;
    g_eventFlags[kFlagCandleRiddleSolved] = 7;
    p->exitHoldFrames = 20;
    p->exitMusic = kBgmRoaringMountain;
    p->AdjustExitTransition(c.destination, c.exit);
    EXPECT_EQ(p->exitHoldFrames, c.hold);
    EXPECT_EQ(p->exitMusic, c.music);
    EXPECT_EQ(g_eventFlags[kFlagCandleRiddleSolved], c.flag48);
  }
  g_eventFlags[kFlagCandleRiddleSolved] = 0;
}

TEST_F(Exits, PlaceTheArrivingPlayerOutsideTheBoxOrOutOfTheHole) {
  // The record's tile (10, 10, 5) has its point at (304, 152, 108); the
  // player's half sizes are 12 x 30 x 12.
  const struct {
    unsigned char present;
    int kind, width, height, depth;
    double x, y, z;
    Facing facing;
    bool popsUp;
  } cases[] = {
      {0, 4, 0, 0, 0, 304, 152, 108, kFacingUp, false},        // a bare tile: stands on it
      {0, 9, 0, 0, 0, 304, 152, 108, kFacingDown, false},      // a tile's facing outside 0..7
      {1, 0, 1, 1, 1, 304, 152, 76, kFacingDown, false},       // away: in front of the box
      {1, 4, 1, 4, 2, 304, 152, 140, kFacingUp, false},        // toward: behind it (even depth)
      {1, 2, 2, 4, 1, 372, 152, 108, kFacingRight, false},     // left: right of it (even width)
      {1, 6, 3, 4, 1, 236, 152, 108, kFacingLeft, false},      // right: left of it
      {1, 9, 1, 2, 1, 304, 98, 108, kFacingRight, true},       // out of a hole, facing right
      {1, 11, 2, 1, 2, 320, 114, 96, kFacingLeft, true},
      {1, 12, 1, 1, 1, 304, 190, 108, kFacingUpLeft, false},   // dropped in: the saved facing
  };
  g_fallFacing = kFacingUpLeft;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " present " << int(c.present));
    g_arrivalExit = ExitRecord{};  // the constructor would take a pending arrival
    C_kikuo* p = Player(0, 0);
    g_arrivalExit.x = 10;
    g_arrivalExit.y = 10;
    g_arrivalExit.z = 5;
    g_arrivalExit.width = c.width;
    g_arrivalExit.height = c.height;
    g_arrivalExit.depth = c.depth;
    g_arrivalExit.facingKind = c.kind;
    g_arrivalExit.present = c.present;
    g_arrivalExit.arrivalPending = 1;
    p->PlaceAtArrival(12, 12, 30);
    EXPECT_DOUBLE_EQ(p->x, c.x);
    EXPECT_DOUBLE_EQ(p->y, c.y);
    EXPECT_DOUBLE_EQ(p->z, c.z);
    EXPECT_EQ(p->facing, c.facing);
    EXPECT_EQ(p->autoWalk, c.popsUp ? 1 : 0);
    if (c.popsUp) {
      EXPECT_DOUBLE_EQ(p->speedY, -9.5);
      EXPECT_EQ(p->canWalk, 0);
      EXPECT_EQ(p->canAct, 0);
    }
    EXPECT_EQ(p->keptArrival.arrivalPending, 1);  // a restart comes back here
    p->lifeState = 2;
    ReapDeadObjects();
  }
  g_fallFacing = kFacingDown;
}

TEST_F(Exits, ARestartReentersTheMapAtTheKeptArrival) {
  C_kikuo* p = Player(144, 108);
  p->keptArrival = ExitRecord{};
  p->keptArrival.x = 7;
  p->keptArrival.arrivalPending = 1;
  g_arrivalExit = ExitRecord{};
  p->RestartMap(10);
  EXPECT_EQ(g_arrivalExit.x, 7);
  EXPECT_EQ(g_arrivalExit.arrivalPending, 1);
  auto* fade = dynamic_cast<C_SeniFeedio*>(g_liveObjectList.front());
  ASSERT_NE(fade, nullptr);
  EXPECT_EQ(fade->targetMap, kRoomMap);
  EXPECT_EQ(fade->holdFrames, 10);
  EXPECT_EQ(fade->fadeSpeed, 5);
}

}  // namespace
