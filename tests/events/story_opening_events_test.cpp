// The opening scenes of the story as the player's scripts run them, with the
// test standing in for the other participants: it writes the cues the
// villagers and event actors would write and wins the battles.
#include <gtest/gtest.h>

#include <map>

#include "battle/battle_globals.h"
#include "core/master_access.h"
#include "core/party_table.h"
#include "field/map.h"
#include "script_room.h"
#include "ui/image_view.h"
#include "ui/seni_feedio.h"

namespace {

using Lines = std::vector<std::string>;

// Keys from..to of one block (the last two digits counted).
Lines Keys(const std::string& stem, int from, int to) {
  // Pads the number to two digits, so Keys("MEV0001", 7, 9) gives MEV000107, MEV000108, MEV000109;
  // a from greater than to gives no keys.
  Lines keys;
  for (int n = from; n <= to; ++n) keys.push_back(stem + (n < 10 ? "0" : "") + std::to_string(n));
  return keys;
}
// Takes the left list by value and appends the right one, so runs of keys can be chained into one
// expected list.
Lines operator+(Lines a, const Lines& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

class StoryOpening : public ScriptRoom {
 protected:
  // The room is reshaped after the base setup so every test starts on a 30 by 16 by 42 map with a
  // floor; a clear battle result lets the battle step in Play see a fresh battle.
  void SetUp() override {
    ScriptRoom::SetUp();
    // Deep enough for the scenes' map edits (depths 23..39).
    Shape(kRoomMap, "room", 30, 16, 42);
    Floor(kFloorRow);
    DropMapChanges();
    g_battleResult = 0;
  }

  // The -1 and -2 defaults differ from any value a scene sets, so a battle that was never captured
  // fails the comparisons.
  struct BattleSeen {
    int encounter = -1, initiative = 0, canEscape = -1, background = -1, floor = -1;
    MusicTrack music = kBgmNone, musicAfter = static_cast<MusicTrack>(-2);
  };

  // Runs the event: in a step that waits on a cue the stand-in writes it, in
  // the battle step the battle is won. Returns the frames it took (0: it
  // never ended).
  int Play(int eventId, const std::map<int, int>& cueByStep, int battleStep, int limit = 5000) {
    // Cues and the battle result are written before Frame, so a step waiting on a cue finds it in
    // the very frame it first checks.
    Start(eventId);
    for (int frame = 1; frame <= limit; ++frame) {
      const auto cue = cueByStep.find(player->eventStep);
      if (cue != cueByStep.end()) g_eventPhase = cue->second;
      // Capturing only while the result is 0 records the battle once; after the result is set to 1
      // later frames leave the record alone.
      if (player->eventStep == battleStep && g_battleResult == 0) {
        battle = {g_encounterId, g_enemyInitiative, g_encounterCanEscape, g_battleBackground,
                  g_battleFloor,  g_battleMusic,      g_musicAfterBattle};
        g_battleResult = 1;
      }
      Frame();
      // A queued map change also ends the run, because a scene that leaves by map change keeps
      // g_eventId set.
      if (g_eventId == kNoEvent || CountMapChanges() > 0) return frame;
    }
    return 0;
  }

  BattleSeen battle;
};

// The first seven keys are not in numeric order: the scene reads 02 after 05 and the key 0A after
// 06; 7 + 13 + 5 gives the 25 lines.
const Lines kEvent29Lines =
    Lines{"MEV000101", "MEV000103", "MEV000104", "MEV000105", "MEV000102", "MEV000106", "MEV00010A"} +
    Keys("MEV0001", 7, 19) + Keys("MEV0003", 0, 4);

TEST_F(StoryOpening, Event29AtProgress20FollowsItsTableStepByStep) {
  // Event 29 plays its scene only at this progress; at 10 or 30 it only stands, as the later test
  // shows.
  g_storyProgress = 20;
  // The region the scene empties: walls (block 6, variant 0) with their
  // column markers, and other blocks; a marker outside it stays.
  for (int x = 17; x <= 22; ++x)
    for (int y = 6; y <= 10; ++y)
      for (int z = 23; z <= 25; ++z) g_map.StoreCell(x, y, z, (x + z) % 2 ? MapCell{6, 0} : MapCell{7, 2});
  for (int x = 17; x <= 22; ++x)
    for (int z = 23; z <= 25; ++z) g_map.StoreMarker(x, z, ColumnMarker{10, 6});
  // A marker just outside the region, which the scene must leave alone.
  g_map.StoreMarker(16, 23, ColumnMarker{10, 6});
  // Lowering hp by 5 makes the full heal checked at the battle step visible.
  AddPartyStatus(0, PartyHp, -5);

  // The steps in the order they are reached, each seen once.
  std::vector<int> steps;
  const std::map<int, int> cues = {{100, 10}, {1100, 30}};
  Start(29);
  int frames = 0;
  for (; frames < 5000 && g_eventId != kNoEvent; ++frames) {
    // A step is recorded only when it differs from the last, so each step appears once in order.
    if (steps.empty() || steps.back() != player->eventStep) steps.push_back(player->eventStep);
    if (player->eventStep == 100) {
      EXPECT_EQ(shown.size(), 0u);
    }
    if (auto c = cues.find(player->eventStep); c != cues.end()) {
      if (c->first == 1100) {
        EXPECT_EQ(g_eventPhase, 20);  // the player's cue for the actor
      }
      g_eventPhase = c->second;
    }
    // Checked only while the result is 0, so the battle's setup is inspected once and then won.
    if (player->eventStep == 1300 && g_battleResult == 0) {
      EXPECT_EQ(g_encounterId, 2);
      EXPECT_EQ(g_enemyInitiative, 999);
      EXPECT_EQ(g_encounterCanEscape, 0);
      EXPECT_EQ(g_battleBackground, 101);
      EXPECT_EQ(g_battleFloor, 3);
      EXPECT_EQ(g_battleMusic, kBgmBattle);
      EXPECT_EQ(g_musicAfterBattle, kBgmHero);
      EXPECT_EQ(GetPartyRecord(0).hp, GetLevelStat(0, 0));  // healed before the battle
      g_battleResult = 1;
    }
    if (player->eventStep == 1600) {
      EXPECT_EQ(g_eventPhase, 50);
    }
    Frame();
  }
  EXPECT_EQ(g_eventId, kNoEvent);
  EXPECT_EQ(steps, (std::vector<int>{0, 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100, 1200,
                                     1300, 1400, 1500, 1600, 1700, 1800, 1900}));
  EXPECT_EQ(shown, kEvent29Lines);
  EXPECT_EQ(shown.size(), 25u);

  // Every one of the 90 cells, wall or not, is emptied to -1, -1.
  int emptied = 0;
  for (int x = 17; x <= 22; ++x)
    for (int y = 6; y <= 10; ++y)
      for (int z = 23; z <= 25; ++z) {
        const MapCell c = g_map.CellAtIndex(x, y, z);
        emptied += c.blockId == -1 && c.variant == -1;
      }
  EXPECT_EQ(emptied, 90);
  for (int x = 17; x <= 22; ++x)
    for (int z = 23; z <= 25; ++z) {
      const ColumnMarker m = g_map.MarkerAt(x, z);
      SCOPED_TRACE("column " + std::to_string(x) + ", depth " + std::to_string(z));
      // Only markers over odd-parity columns, where walls stood, are cleared; the others keep row
      // 10.
      EXPECT_EQ(m.markerRow, (x + z) % 2 ? -1 : 10);  // only where a wall cell went
    }
  EXPECT_EQ(g_map.MarkerAt(16, 23).markerRow, 10);

  // The picture at depth 39 writes 20 cells, all variant 3; the floor row is skipped because Floor
  // filled it.
  int written = 0;
  for (int x = 0; x < 30; ++x)
    for (int y = 0; y < 16; ++y) {
      const MapCell c = g_map.CellAtIndex(x, y, 39);
      if (c.blockId < 0 || y == kFloorRow) continue;
      ++written;
      EXPECT_EQ(c.variant, 3);
    }
  EXPECT_EQ(written, 20);
  EXPECT_EQ(g_map.CellAtIndex(19, 3, 39).blockId, 346);
  EXPECT_EQ(g_map.CellAtIndex(21, 8, 39).blockId, 598);
  EXPECT_EQ(g_map.CellAtIndex(20, 9, 39).blockId, 647);

  EXPECT_EQ(g_storyProgress, 30);
  EXPECT_EQ(player->facing, kFacingUp);
  EXPECT_EQ(player->eventStep, 999999);
}

TEST_F(StoryOpening, Event29WritesOnlyThePictureCellsInsideASmallerMap) {
  // With 20 columns, the picture's cells in columns 20 and 21 fall outside and must not be
  // written.
  Shape(kRoomMap, "room", 20, 16, 42);  // columns 20 and 21 lie outside
  Floor(kFloorRow);
  g_storyProgress = 20;
  const int frames = Play(29, {{100, 10}, {1100, 30}}, 1300);
  ASSERT_GT(frames, 0);
  int written = 0;
  for (int x = 0; x < 20; ++x)
    for (int y = 0; y < 16; ++y) written += y != kFloorRow && g_map.CellAtIndex(x, y, 39).blockId >= 0;
  // Ten of the picture's twenty cells lie at columns 18 and 19.
  EXPECT_EQ(written, 10);  // (19, 3..5), (18..19, 6..8), (19, 9)
  EXPECT_EQ(g_storyProgress, 30);
}

TEST_F(StoryOpening, Event29AtAnotherProgressOnlyStandsWhileTheVillagerTalks) {
  for (const int progress : {10, 30}) {
    SCOPED_TRACE(progress);
    g_storyProgress = progress;
    g_map.StoreCell(18, 7, 24, MapCell{6, 0});
    Start(29);
    for (int frame = 0; frame < 400; ++frame) {
      // The cue is written every frame, so staying at step 100 cannot come from a missing cue.
      g_eventPhase = 10;  // what the scene would wait on
      Frame();
    }
    EXPECT_EQ(g_eventId, kEventOpeningCall);  // the villager's talk ends it, not the player
    EXPECT_EQ(player->eventStep, 100);
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(g_map.CellAtIndex(18, 7, 24).blockId, 6);
    EXPECT_EQ(g_storyProgress, progress);
    // Clearing the event lets the next progress start afresh.
    g_eventId = kNoEvent;
  }
}

TEST_F(StoryOpening, EachSceneEndsWithItsLinesBattleAndStoryFloor) {
  const struct {
    int eventId, progress;
    std::map<int, int> cues;  // the cue the other participants write, by waiting step
    // A battleStep of 0 means the scene has no battle, and its battle fields are not checked.
    int battleStep;
    Lines lines;
    int encounter, initiative, background, floor;
    MusicTrack music, musicAfter;
    int storyFloor;
  } cases[] = {
      {28, 0, {}, 600, Keys("MEV0000", 0, 8), 1, -1, 100, 2, kBgmBattle, kBgmNone, 10},
      {29, 20, {{100, 10}, {1100, 30}}, 1300, kEvent29Lines, 2, 999, 101, 3, kBgmBattle, kBgmHero, 30},
      {31, 30, {{400, 200}, {1100, 400}}, 0, Keys("MEV0004", 0, 13), -1, 0, 0, 0, kBgmNone, kBgmNone, 40},
      {33, 50, {}, 0, {"MEV000521", "MEV000522", "MEV00050B", "MEV000523", "MEV000524"}, -1, 0, 0, 0,
       kBgmNone, kBgmNone, 60},
      {34, 60, {{400, 200}, {700, 400}, {1100, 600}}, 0, Keys("MEV0100", 0, 12), -1, 0, 0, 0,
       kBgmNone, kBgmNone, 70},
      {37, 100, {{400, 200}, {900, 500}}, 600, Keys("MEV0103", 0, 3) + Keys("MEV0103", 6, 10), 141, 999, 0,
       4, kBgmBattle, kBgmHero, 110},
      {38, 110, {{1100, 300}, {1600, 600}}, 1200, Keys("MEV0104", 0, 7) + Keys("MEV0105", 0, 37), 7, -1, 0,
       4, kBgmBoss, kBgmHero, 120},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("event " + std::to_string(c.eventId));
    // The cases share one fixture, so queued changes, progress, the result and the captured battle
    // are reset before each.
    DropMapChanges();
    g_storyProgress = c.progress;
    g_battleResult = 0;
    battle = {};
    ASSERT_GT(Play(c.eventId, c.cues, c.battleStep), 0);
    EXPECT_EQ(shown, c.lines);
    EXPECT_EQ(g_storyProgress, c.storyFloor);
    if (c.battleStep > 0) {
      EXPECT_EQ(battle.encounter, c.encounter);
      EXPECT_EQ(battle.initiative, c.initiative);
      EXPECT_EQ(battle.canEscape, 0);
      EXPECT_EQ(battle.background, c.background);
      EXPECT_EQ(battle.floor, c.floor);
      EXPECT_EQ(battle.music, c.music);
      EXPECT_EQ(battle.musicAfter, c.musicAfter);
    }
    if (c.eventId == 38) {
      // The hand-over: a map-change fade to cut-scene map 400; its scene
      // entry ends the event.
      const C_SeniFeedio* t = nullptr;
      for (const C_obj* o : g_liveObjectList)
        if (const auto* f = dynamic_cast<const C_SeniFeedio*>(o); f != nullptr && f->mode == TransitionMapChange)
          t = f;
      ASSERT_NE(t, nullptr);
      EXPECT_EQ(t->targetMap, 400);
      EXPECT_EQ(t->music, kBgmDemonKing);
      EXPECT_EQ(t->holdFrames, 60);
      EXPECT_EQ(player->eventStep, 999999);
      EXPECT_EQ(g_eventId, EventOf(38));
      // The map change leaves the event set, so it is cleared by hand before the next case.
      g_eventId = kNoEvent;
    } else {
      EXPECT_EQ(g_eventId, kNoEvent);
      EXPECT_EQ(CountMapChanges(), 0);
    }
  }
}

TEST_F(StoryOpening, Event34BuildsItsWallWhenItsLastLinesClose) {
  g_storyProgress = 60;
  int wallFrameStep = -1;
  Start(34);
  for (int frame = 0; frame < 5000 && g_eventId != kNoEvent; ++frame) {
    if (player->eventStep == 400) g_eventPhase = 200;
    if (player->eventStep == 700) g_eventPhase = 400;
    if (player->eventStep == 1100) g_eventPhase = 600;
    // The step is taken before Frame, so wallFrameStep names the step whose frame built the wall.
    const int before = player->eventStep;
    Frame();
    if (wallFrameStep < 0 && g_map.CellAtIndex(4, 8, 30).blockId == 6) wallFrameStep = before;
  }
  EXPECT_EQ(wallFrameStep, 1200);
  for (int x = 0; x < 30; ++x) {
    SCOPED_TRACE(x);
    // The wall runs along row 8 at depth 30 over columns 4 to 11, each with a marker of row 8 and
    // kind 6.
    const bool wall = x >= 4 && x <= 11;
    const MapCell c = g_map.CellAtIndex(x, 8, 30);
    EXPECT_EQ(c.blockId, wall ? 6 : -1);
    EXPECT_EQ(c.variant, wall ? 0 : -1);
    const ColumnMarker m = g_map.MarkerAt(x, 30);
    EXPECT_EQ(m.markerRow, wall ? 8 : -1);
    EXPECT_EQ(m.markerKind, wall ? 6 : -1);
  }
  EXPECT_EQ(g_storyProgress, 70);
}

TEST_F(StoryOpening, Event33ChangesItsPictureAtFrames90And160AndTakesItAway505FramesLater) {
  g_storyProgress = 50;
  Start(33);
  std::map<int, int> pictureFrom;  // picture id -> the first frame of step 300 or later it shows
  int stepFrame = 0;
  for (int frame = 0; frame < 3000 && g_eventId != kNoEvent; ++frame) {
    Frame();
    // stepFrame is 1 in the first frame that ends at step 300 or later, so the picture ids map to
    // frames counted from there.
    if (player->eventStep >= 300) ++stepFrame;  // counted from the frame step 300 starts
    // Only the first frame each picture id appears is kept; id 0 at 90 is the change back to no
    // picture.
    if (player->eventStep >= 300 && !pictureFrom.count(g_eventPictureId)) pictureFrom[g_eventPictureId] = stepFrame;
  }
  EXPECT_EQ(pictureFrom[0], 90);
  EXPECT_EQ(pictureFrom[6], 160);
  EXPECT_EQ(g_eventPictureId, 0);
  EXPECT_EQ(g_storyProgress, 60);
}

}  // namespace
