// Knock-outs, falls, hazards, same-map exits, ambushes and rides to other
// maps as the player's scripts run them.
#include <gtest/gtest.h>

#include "battle/battle_globals.h"
#include "core/assets.h"
#include "core/map_info_record.h"
#include "events/event_scripts.h"
#include "events/script_steps.h"
#include "script_room.h"

namespace {

// MishapEvents adds nothing to ScriptRoom; its tests drive the room's player through Start, Frame
// and the map-change helpers.
class MishapEvents : public ScriptRoom {};

TEST_F(MishapEvents, KnockOutsFallsAndHazardsReEnterTheMapAtTheirFrames) {
  const struct {
    int eventId;
    int frame;  // of the restart, counting the first frame of the event as 1
    // The holdFrames value the queued map change must carry.
    int hold;
  } cases[] = {
      {6, 40 + 179, 60},  // a pause, then the hop and fall off the screen
      {11, 30, 10},
      {15, 60, 10},
  };
  // Each case clears the scene objects and queued map changes and rebuilds the player at 144,108
  // facing down, so a change left over from one case cannot satisfy the next.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.eventId);
    ClearSceneObjects();
    DropMapChanges();
    player = Player(144, 108, kFacingDown);
    Start(c.eventId);
    // RunToMapChange returns the frame on which the change was queued, so event 6 must ask for it
    // on frame 219 (40 + 179).
    EXPECT_EQ(RunToMapChange(), c.frame);
    const C_SeniFeedio* t = MapChange();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->targetMap, kRoomMap);
    EXPECT_EQ(t->holdFrames, c.hold);
    // The 100 extra frames show that the script waits without asking again: the count below must
    // stay at 1.
    for (int frame = 0; frame < 100; ++frame) Frame();
    EXPECT_EQ(g_eventId, EventOf(c.eventId));  // the scene change ends it
    EXPECT_EQ(CountMapChanges(), 1);
  }
}

// Each sheet cell is renamed (member + 1) * 100000 + cell, so the player's image reveals both
// member and cell. For example, member 1 facing up-right in event 6 must show 200376.
TEST_F(MishapEvents, TheKnockedOutAndHurtPicturesFollowTheMemberAndFacing) {
  // Every cell of the four party sheets gets a handle of its own for the test.
  struct PartySheet {
    int* cells;
    int count;
    std::vector<int> saved;
  } sheets[] = {{g_sheetVizov, SheetCells(Sheet::Vizov), {}},
                {g_sheetOnna, SheetCells(Sheet::Onna), {}},
                {g_sheetMazin, SheetCells(Sheet::Mazin), {}},
                {g_sheetPanya, SheetCells(Sheet::Panya), {}}};
  // The real handles are saved before being overwritten and are copied back at the end, so later
  // tests see the original sheets.
  for (int m = 0; m < 4; ++m) {
    sheets[m].saved.assign(sheets[m].cells, sheets[m].cells + sheets[m].count);
    for (int i = 0; i < sheets[m].count; ++i) sheets[m].cells[i] = (m + 1) * 100000 + i;
  }
  const struct {
    int eventId, member;
    Facing facing;
    int cell;
  } cases[] = {
      {6, 0, kFacingDown, 366},  {6, 1, kFacingUpRight, 376}, {6, 1, kFacingUpLeft, 385},
      {6, 2, kFacingLeft, 314},  {6, 3, kFacingDown, 322},    {15, 0, kFacingDown, 366},
      {15, 1, kFacingUpLeft, 274}, {15, 2, kFacingDown, 256}, {15, 3, kFacingDown, 256},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.eventId) + " member " + std::to_string(c.member));
    // The member is chosen before Start, and the expected image is built from that member's sheet.
    g_controlledMember = c.member;
    player->facing = c.facing;
    Start(c.eventId);
    // A single frame is enough for the script to set the picture.
    Frame();
    EXPECT_EQ(player->image, (c.member + 1) * 100000 + c.cell);
  }
  // Control goes back to member 0 and the sheets are restored, so the state matches what the other
  // tests start from.
  g_controlledMember = 0;
  for (auto& sheet : sheets) std::copy(sheet.saved.begin(), sheet.saved.end(), sheet.cells);
}

TEST_F(MishapEvents, AHurtPlayerRisesOnlyWhileOnTheScreen) {
  Start(15);
  // With the camera at zero, the player's starting place counts as on screen, so the first frame
  // lifts y by 16.
  g_cameraY = g_cameraZ = 0;
  const double y0 = player->y;
  Frame();
  EXPECT_EQ(player->y, y0 - 16);
  g_cameraY = 10000;  // far below: already above the screen
  Frame();
  EXPECT_EQ(player->y, y0 - 16);
}

// The arrival tile (20, 12, 3) becomes x = 20*32-16 = 624 and z = 3*24-12 = 60, and facing kind 6
// must give kFacingLeft.
TEST_F(MishapEvents, ASameMapExitCrossesInTheDarkAndEndsItself) {
  g_arrivalExit = ExitRecord{};
  g_arrivalExit.x = 20;
  g_arrivalExit.y = 12;
  g_arrivalExit.z = 3;
  g_arrivalExit.facingKind = 6;
  Start(7);
  // RunToEnd counts frames until the script finishes: 38 here (26 + 12).
  EXPECT_EQ(RunToEnd(), 26 + 12);
  EXPECT_EQ(player->x, 20 * 32 - 16);
  EXPECT_EQ(player->z, 3 * 24 - 12);
  EXPECT_EQ(player->facing, kFacingLeft);
  EXPECT_EQ(player->keptArrival.arrivalPending, 1);  // a restart comes back here
  // The exit is on the same map, so no map change is queued.
  EXPECT_EQ(CountMapChanges(), 0);
}

// g_eventVarA carries the encounter id (17). g_battleResult 0 keeps the battle unfinished until
// the test sets it to 1.
TEST_F(MishapEvents, ASymbolsAmbushIsABattleThatCannotBeEscaped) {
  player->StartEvent(kEventSpotted, 0);
  g_eventVarA = 17;
  g_eventVarB = 2;
  g_battleResult = 0;
  int frames = 0;
  // The 300-frame cap turns a stuck script into a failure instead of a hang; the loop stops at
  // step 400.
  for (; frames < 300 && player->eventStep != 400; ++frames) Frame();
  EXPECT_EQ(frames, 61);  // a second, then the line is read at once
  EXPECT_EQ(player->facing, kFacingRight);
  EXPECT_EQ(g_encounterCanEscape, 0);
  EXPECT_EQ(g_encounterId, 17);
  EXPECT_EQ(g_battleBackground, 117);
  EXPECT_EQ(g_battleFloor, 23);
  EXPECT_EQ(g_musicAfterBattle, kBgmLostForest);
  for (int frame = 0; frame < 100; ++frame) Frame();
  EXPECT_EQ(g_eventId, kEventSpotted);  // until the battle is over
  // A result of 1 ends the event on the very next frame.
  g_battleResult = 1;
  Frame();
  EXPECT_EQ(g_eventId, kNoEvent);
}

// With g_eventVarA at 4, the catch turns the player up and queues a map change on frame 61,
// leaving the script at step 998.
TEST_F(MishapEvents, AGatekeepersCatchSendsThePlayerBack) {
  player->StartEvent(kEventSentBack, 0);
  g_eventVarA = 4;
  EXPECT_EQ(RunToMapChange(), 61);
  EXPECT_EQ(player->facing, kFacingUp);
  EXPECT_EQ(player->eventStep, 998);
}

// TravelEvents likewise adds nothing to ScriptRoom.
class TravelEvents : public ScriptRoom {};

TEST_F(TravelEvents, TheCuePicksTheDestinationAndOtherCuesKeepTheScriptWaiting) {
  const MusicTrack track = static_cast<MusicTrack>(-2);  // the destination's own music
  const struct {
    int eventId, cue;
    int map, x, y, z;
    MusicTrack music;
    int hold;
  } cases[] = {
      {64, 100, 130, 5, 15, 5, kBgmRuins, 60},
      {65, 110, 129, 8, 2, 7, kBgmBeach, 60},  // a threshold
      {78, 100, 6, 25, 11, 11, track, 90},
      {78, 200, 236, 17, 9, 7, track, 90},
      {78, 300, 240, 11, 7, 4, track, 90},
      {78, 400, 236, 17, 9, 7, kBgmHero, 90},
      {78, 150, -1, 0, 0, 0, kBgmNone, 0},     // names no destination: waits
      {84, 100, 204, 19, 7, 9, track, 90},
      {84, 200, 240, 11, 7, 4, track, 90},
      {85, 100, 236, 17, 9, 7, track, 90},
      {85, 110, -1, 0, 0, 0, kBgmNone, 0},     // exact cues only
      {87, 100, 204, 11, 7, 10, track, 90},
      {99, 100, 287, 15, 9, 21, kBgmHero, 90},
      {124, 100, 251, 63, 20, 8, track, 60},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.eventId) + " on cue " + std::to_string(c.cue));
    ClearSceneObjects();
    DropMapChanges();
    player = Player(144, 108, kFacingDown);
    Start(c.eventId);
    // The first frame only starts the talk, so no change may be queued before the cue.
    Frame();
    EXPECT_EQ(CountMapChanges(), 0);  // the villager talks first
    // The cue is written straight into g_eventPhase, as the talk would write it.
    g_eventPhase = c.cue;
    for (int frame = 0; frame < 30; ++frame) Frame();
    EXPECT_EQ(g_eventId, EventOf(c.eventId));
    // Rows with map -1 name no destination: the script must stay at step 100 with nothing queued.
    if (c.map < 0) {
      EXPECT_EQ(CountMapChanges(), 0);
      EXPECT_EQ(player->eventStep, 100);
      continue;
    }
    ASSERT_EQ(CountMapChanges(), 1);
    const C_SeniFeedio* t = MapChange();
    EXPECT_EQ(t->targetMap, c.map);
    // Rows marked track expect the destination's own bgm, read from GetMapInfo.
    EXPECT_EQ(t->music, c.music == track ? GetMapInfo(c.map).bgm : c.music);
    EXPECT_EQ(t->holdFrames, c.hold);
    EXPECT_EQ(g_arrivalExit.x, c.x);
    EXPECT_EQ(g_arrivalExit.y, c.y);
    EXPECT_EQ(g_arrivalExit.z, c.z);
    EXPECT_EQ(g_arrivalExit.facingKind, 0);
    // Every destination leaves the script at step 989 with facing kind 0.
    EXPECT_EQ(player->eventStep, 989);
  }
}

// Cue 99 leaves the script waiting at step 100. Cue 100 places the player on tile (63, 8): x =
// 63*32-16 = 2000 and z = 8*24-12 = 180.
TEST_F(TravelEvents, AfterTheRaceThePlayerIsPlacedOnTheCue) {
  Start(125);
  Frame();
  g_eventPhase = 99;
  Frame();
  EXPECT_EQ(player->eventStep, 100);
  g_eventPhase = 100;
  Frame();
  EXPECT_EQ(player->x, 63 * 32 - 16);
  EXPECT_EQ(player->z, 8 * 24 - 12);
  EXPECT_EQ(g_eventId, kEventRaceGoal);  // the gimmick ends it
}

// The dispatch runs every written script only for its own event: the others
// find it idle, so a frame is never claimed twice.
TEST_F(MishapEvents, EachWrittenScriptClaimsTheFrameOnlyForItsOwnEvent) {
  // Each row that has a script is run once under every row's event id, with eventStep reset to
  // kStepDone. It must return 1 only when the ids match.
  for (const EventScriptRow& row : EventScriptRows()) {
    // Rows without a script are skipped as runners, but they still serve as the foreign events
    // below.
    if (row.run == nullptr) continue;
    for (const EventScriptRow& other : EventScriptRows()) {
      g_eventId = other.eventId;
      // The step is reset before every call so that one call's step cannot leak into the next.
      player->eventStep = kStepDone;
      const int claimed = RunEventScriptOfRow(row, *player);
      if (other.eventId == row.eventId)
        EXPECT_EQ(claimed, 1) << EventNumber(row.eventId);
      else
        EXPECT_EQ(claimed, 0) << EventNumber(row.eventId) << " ran for " << EventNumber(other.eventId);
    }
  }
}

}  // namespace
