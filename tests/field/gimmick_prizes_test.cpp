// Prizes, floor buttons and the race goal: the prize that sets its flag once
// and only before progress 610, the button that sets its flag and sends the
// player to its map, the dropped button's fall, and the race goal that counts
// only after the high checkpoint, with its win count and the equipment every
// third win.
#include <string>
#include <vector>

#include "actors/kikuo.h"
#include "core/assets.h"
#include "core/event_flags.h"
#include "core/exit_table.h"
#include "core/game_state.h"
#include "core/map_info_record.h"
#include "core/scene.h"
#include "field/ev_sikake.h"
#include "field/gimmick_state.h"
#include "field/room_fixture.h"
#include "ui/feedio.h"
#include "ui/seni_feedio.h"
#include "ui/serihu.h"

namespace {

// Each test builds a fresh 80 by 40 by 20 room and parks the player away from every gimmick. It
// also copies the 82 event flags, so cases may set flags freely and TearDown puts them back.
class Prizes : public RoomTest {
 protected:
  void SetUp() override {
    RoomTest::SetUp();
    g_currentMap = kRoomMap;
    Shape(kRoomMap, "room", 80, 40, 20);
    // Rows 30 to 39 store 0 in both fields and every other row stores -1. The dropped-button test
    // opens a shaft by writing -1 into every row, so -1 marks an open cell.
    for (int z = 0; z < 20; ++z)
      for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 80; ++x) g_map.StoreCell(x, y, z, {y >= 30 ? 0 : -1, y >= 30 ? 0 : -1});
    ResetGimmickSceneState();
    g_updateMode = 1;
    g_storyProgress = 300;
    // This is the same point PlayerAway returns to, so the binding Update in Gimmick never finds
    // the player touching anything.
    player_ = Spawn(new C_kikuo(3000, 100, 3000));
    player_->halfX = 12;
    player_->halfY = 30;
    player_->halfZ = 12;
    player_->ClearHitBoxes();
    // The hit box spans exactly the half extents set above, so the player's feet lie 30 below its
    // centre, which PlayerOn relies on.
    player_->AddHitBox(-12, -30, -12, 12, 30, 12);
    g_fieldPlayer.Set(player_);
    // The snapshot is taken last, after ResetGimmickSceneState, so it holds the flags as the room
    // starts.
    std::copy(std::begin(g_eventFlags), std::end(g_eventFlags), savedFlags_);
  }
  // Flags are restored before the scene state is reset. The mode, event, phase, progress and fade
  // globals are cleared so no case leaks an event into the next test.
  void TearDown() override {
    g_fieldPlayer.Set(nullptr);
    std::copy(std::begin(savedFlags_), std::end(savedFlags_), g_eventFlags);
    ResetGimmickSceneState();
    g_updateMode = 1;
    g_eventId = kNoEvent;
    g_eventPhase = 0;
    g_storyProgress = 0;
    g_fadeRelease = 0;
    RoomTest::TearDown();
  }
  // The first Update binds the player. Tests call this with the player away, so that update cannot
  // also start an event.
  C_evSikake* Gimmick(int type, int subtype, double x, double y, double z) {
    auto* g = Spawn(new C_evSikake(type, subtype, 0, 0, x, y, z));
    g->Update();  // binds the player
    return g;
  }
  void PlayerAt(double x, double y, double z) {
    player_->x = x;
    player_->y = y;
    player_->z = z;
  }
  // This puts the player's feet on the gimmick's bottom. With the player's halfY of 30, a gimmick
  // at y 470 with halfY h puts the player at 440 + h, whose feet are at 470 + h, the gimmick's own
  // bottom.
  void PlayerOn(const C_evSikake* g) { PlayerAt(g->x, g->y + g->halfY - 30, g->z); }
  void PlayerAway() { PlayerAt(3000, 100, 3000); }
  static void Frames(C_obj* o, int n) {
    for (int i = 0; i < n; ++i) o->Update();
  }
  // Runs an event handler until its talk queue waits, then lets the lines
  // finish, as the player's button would.
  static void RunEvent(C_evSikake* g, int frames) {
    // Marking every live C_serihu finished each frame closes each text box at once, so a handler
    // waiting on its talk queue moves on in the next frame.
    for (int i = 0; i < frames; ++i) {
      g->Update();
      for (C_obj* o : g_liveObjectList)
        if (auto* w = dynamic_cast<C_serihu*>(o)) w->finished = 1;
    }
  }
  // Copies the dialogue keys of the first talkCount entries, in queue order.
  static std::vector<std::string> QueuedKeys(const C_evSikake* g) {
    std::vector<std::string> keys;
    for (int i = 0; i < g->talkCount; ++i) keys.push_back(g->talkEntries[i].dialogueKey);
    return keys;
  }
  // Tests retire objects by setting lifeState to 2, so only a transition still at 1 counts as the
  // pending map change.
  static const C_SeniFeedio* MapChange() {
    for (const C_obj* o : g_liveObjectList)
      if (auto* t = dynamic_cast<const C_SeniFeedio*>(o); t != nullptr && t->lifeState == 1) return t;
    return nullptr;
  }
  C_kikuo* player_ = nullptr;
  // Sized to the 82 flags that the prize test also uses as the bound for its writes.
  int savedFlags_[82] = {};
};

// Each case places two prizes and touches only the first. It then either checks that nothing
// started, or runs both for 15 frames and checks that only the touched one set its flag and
// retired.
TEST_F(Prizes, APrizeSetsItsFlagOnceAndOnlyBeforeProgress610) {
  // subtype doubles as the prize's flag index, and taken is whether touching it starts the prize
  // event.
  const struct Case {
    int progress, subtype;
    bool flagAlreadySet;
    bool taken;
  } cases[] = {
      {300, 30, false, true},
      {609, 29, false, true},
      {610, 30, false, false},  // from 610 on it cannot be taken
      {300, 31, true, false},   // already taken
      {300, 90, false, true},   // a flag beyond the table is never written
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "progress " << c.progress << " subtype " << c.subtype);
    g_storyProgress = c.progress;
    // Index 90 lies outside the flags, so that case writes nothing and only checks that the prize
    // is still taken.
    if (c.subtype < 82) g_eventFlags[c.subtype] = c.flagAlreadySet ? 1 : 0;
    g_updateMode = 1;
    g_eventId = kNoEvent;
    PlayerAway();
    auto* prize = Gimmick(63, c.subtype, 200, 470, 200);
    // This prize is placed 200 units away in x, out of the player's reach, so it must sit through
    // the other prize's event without reacting.
    auto* other = Gimmick(63, 33, 400, 470, 200);  // a second prize on the map
    PlayerOn(prize);
    prize->Update();
    other->Update();
    // A refused prize starts no event and keeps state 0. Both prizes are retired so the next case
    // starts with none of them live.
    if (!c.taken) {
      EXPECT_EQ(g_eventId, kNoEvent);
      EXPECT_EQ(prize->state, 0);
      prize->lifeState = other->lifeState = 2;
      continue;
    }
    // Touching starts the event on the same update: event id, update mode 6 and state 10.
    EXPECT_EQ(g_eventId, kEventPrize);
    EXPECT_EQ(g_updateMode, 6);
    EXPECT_EQ(prize->state, 10);
    // Both prizes run each frame, as in play, so the untouched one sees the event and must stay
    // alive and leave its flag alone.
    for (int frame = 0; frame < 15; ++frame) {
      RunEvent(prize, 1);
      RunEvent(other, 1);
    }
    if (c.subtype < 82) {
      EXPECT_EQ(g_eventFlags[c.subtype], 1);
    }
    EXPECT_EQ(g_eventFlags[kFlagMagicStatue6], 0);  // the untouched prize stays
    // After 15 frames the taken prize has retired itself and the event is over.
    EXPECT_EQ(prize->lifeState, 2);
    EXPECT_EQ(other->lifeState, 1);
    EXPECT_EQ(g_eventId, kNoEvent);
    other->lifeState = 2;
  }
}

// Gimmick's own Update is frame 1, so 238 more make 239 hover frames with the height unchanged and
// no shadow. The 240th update turns the shadow on as the fall begins.
TEST_F(Prizes, APrizeDroppedByAnEnemyHoversFor240FramesThenFallsToTheFloor) {
  g_eventFlags[kFlagMagicStatue5] = 0;
  auto* prize = Gimmick(63, 32, 300, 300, 200);
  EXPECT_EQ(prize->castsShadow, 0);
  const double hoverY = prize->y;
  Frames(prize, 238);  // 239 frames with the first
  EXPECT_EQ(prize->y, hoverY);
  EXPECT_EQ(prize->castsShadow, 0);
  Frames(prize, 1);
  EXPECT_EQ(prize->castsShadow, 1);
  Frames(prize, 100);
  // After 100 falling frames the prize's bottom rests at 480.
  EXPECT_EQ(prize->y + prize->halfY, 480);
}

// Each button is touched once it is at state 100, then its event runs until the transition
// appears. Each case checks the map, music, timing and arrival exit.
TEST_F(Prizes, AFloorButtonSetsItsFlagAndSendsThePlayerToItsMap) {
  const struct Case {
    // Two subtypes share each target map, e.g. 38 and 39 both send the player to 337.
    int subtype, map;
  } cases[] = {
      {38, 337}, {39, 337}, {40, 347}, {41, 347}, {42, 354},
      {43, 354}, {44, 363}, {45, 363}, {46, 371}, {47, 371},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.subtype);
    g_eventFlags[c.subtype] = 0;
    g_updateMode = 1;
    g_eventId = kNoEvent;
    PlayerAway();
    auto* button = Gimmick(66, c.subtype, 200, 470, 200);
    button->state = 100;  // the dropped one (43) has landed
    PlayerOn(button);
    button->Update();
    // The flag, the event, the new image and state 9989 all come from that one touching update.
    EXPECT_EQ(g_eventFlags[c.subtype], 1);
    EXPECT_EQ(g_eventId, kEventFloorButton);
    EXPECT_EQ(button->image, SheetCell(Sheet::EnemySmall, 570));
    EXPECT_EQ(button->state, 9989);
    // 61 frames without a transition and 13 more with one place its appearance between frame 62
    // and frame 74 of the event.
    RunEvent(button, 59 + 2);
    EXPECT_EQ(MapChange(), nullptr);  // the line shows after 60 frames
    RunEvent(button, 3 + 10);
    const C_SeniFeedio* change = MapChange();
    ASSERT_NE(change, nullptr);
    EXPECT_EQ(change->targetMap, c.map);
    EXPECT_EQ(change->music, kBgmDemonCastle);
    EXPECT_EQ(change->holdFrames, 60);
    EXPECT_EQ(change->fadeSpeed, 5);
    // Every case arrives at the same exit 12, 16, 9 with facing kind 0; only the map differs.
    EXPECT_EQ(g_arrivalExit.x, 12);
    EXPECT_EQ(g_arrivalExit.y, 16);
    EXPECT_EQ(g_arrivalExit.z, 9);
    EXPECT_EQ(g_arrivalExit.facingKind, 0);
    EXPECT_EQ(g_eventId, kEventFloorButton);  // the map change ends it
    // Retiring the transition and the button keeps MapChange from returning this case's transition
    // in the next case.
    const_cast<C_SeniFeedio*>(change)->lifeState = 2;
    button->lifeState = 2;
  }
  // Once its flag is set, a button is dead.
  g_updateMode = 1;
  g_eventId = kNoEvent;
  PlayerAway();
  // Subtype 40 had its flag set by the loop above, and the fixture only restores flags in
  // TearDown, so this button is already pressed.
  auto* pressed = Gimmick(66, 40, 200, 470, 200);
  PlayerOn(pressed);
  pressed->Update();
  EXPECT_EQ(g_eventId, kNoEvent);
}

// Runs twice, first with the room's filled rows below the drop point and then with a shaft cut
// through them. Each run checks the update count to the placed state and the final place.
TEST_F(Prizes, TheDroppedButtonFallsForAtMost300FramesThenStandsAtItsFixedPlace) {
  for (bool floorBelow : {true, false}) {
    SCOPED_TRACE(floorBelow);
    g_eventFlags[kFlagCastleButton6] = 0;
    // Cells at x 10 and z 7 to 9 cover the drop point 336, 204 (cell 10 at 32 per cell, cell 8 at
    // 24 per cell) and its neighbours in z. Every row is opened, so nothing stops the fall.
    if (!floorBelow)
      for (int z = 7; z <= 9; ++z)  // a shaft to the bottom
        for (int y = 0; y < 40; ++y) g_map.StoreCell(10, y, z, {-1, -1});
    auto* button = Gimmick(66, 43, 10 * 32 + 16, 200, 8 * 24 + 12);
    EXPECT_EQ(button->state, 0);
    EXPECT_EQ(button->castsShadow, 0);
    int placedAt = 0;
    // Counting starts at 2 because Gimmick has already run frame 1. The loop stops on the update
    // that sets state 100, so placedAt is that update's number.
    for (int frame = 2; frame < 800 && button->state == 0; ++frame) {
      button->Update();
      placedAt = frame;
    }
    EXPECT_EQ(button->state, 100);
    EXPECT_EQ(button->castsShadow, 1);
    // The final place 272, 246, 192 is the same in both runs and differs from the drop point, so
    // the button is moved there rather than left where it fell.
    EXPECT_EQ(button->x, 272);
    EXPECT_EQ(button->y, 246);
    EXPECT_EQ(button->z, 192);
    // With a floor the fall ends before the limit; without one, placement comes on update 540
    // exactly.
    if (floorBelow) {
      EXPECT_LT(placedAt, 240 + 300);
    } else {
      EXPECT_EQ(placedAt, 240 + 300);  // hover 240 frames, fall 300
    }
    button->lifeState = 2;
  }
}

// The goal gimmick sits at 1000, 300, 150 yet reacts to the player at checkpoint and line points
// well away from its own position.
TEST_F(Prizes, TheRaceGoalCountsOnlyAfterTheHighCheckpoint) {
  struct Point {
    double x, y, z;
  };
  const Point checkpointHigh{1328, 66, 156}, checkpointLow{1328, 300, 156}, goal{2030, 300, 156},
      beside{2030, 300, 200};
  // The cases show state as the race stage: 0 before the switch is on, 100 while waiting, 200
  // after the high checkpoint and 9999 when finished. The low checkpoint leaves it at 100, and
  // passing beside the line after the high checkpoint leaves it at 200.
  const struct Case {
    int raceSwitch;
    std::vector<Point> path;
    bool finishes;
    int state;
  } cases[] = {
      {1, {checkpointHigh, goal}, true, 9999},
      {1, {goal}, false, 100},                       // straight to the line
      {1, {checkpointLow, goal}, false, 100},        // under the checkpoint
      {1, {checkpointHigh, beside}, false, 200},     // past the line's depth
      {0, {checkpointHigh, goal}, false, 0},         // before the race starts
      {3, {goal, checkpointHigh, goal}, true, 9999}, // the order counts
  };
  for (const Case& c : cases) {
    // Switch values 1 and 3 both run the race, while 0 keeps the goal at state 0.
    g_gimmickSwitches[0] = c.raceSwitch;
    g_updateMode = 1;
    g_eventId = kNoEvent;
    auto* goalGimmick = Gimmick(67, 0, 1000, 300, 150);
    int index = 0;
    // Each point is held for two frames before the next, in list order. The last case shows the
    // order matters: reaching the line before the checkpoint still finishes on the second visit to
    // the line.
    for (const Point& p : c.path) {
      SCOPED_TRACE(testing::Message() << "switch " << c.raceSwitch << " point " << index++);
      PlayerAt(p.x, p.y, p.z);
      Frames(goalGimmick, 2);
    }
    EXPECT_EQ(g_eventId, c.finishes ? kEventRaceGoal : kNoEvent);
    EXPECT_EQ(goalGimmick->state, c.state);
    goalGimmick->lifeState = 2;
  }
}

// Each case starts past the checkpoint, crosses the line and runs the event to its transition. It
// records the lines shown, the win count, equipment slot 47 and the phase and fade cues along the
// way.
TEST_F(Prizes, TheRaceResultCountsTheWinsAndGivesEquipmentEveryThirdWin) {
  const struct Case {
    int winsBefore;
    std::vector<std::string> lines;
    int winsAfter;
    // winsAfter wraps, so three wins become 1 on the next win, and equipment is given only when
    // the count reaches 3.
    int equipGiven;
  } cases[] = {
      {0, {"HIT061209", "HIT061210"}, 1, 0},
      {1, {"HIT061212", "HIT061213"}, 2, 0},
      {2, {"HIT061216", "HIT061217", "HIT061218"}, 3, 1},
      {3, {"HIT061209", "HIT061210"}, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.winsBefore);
    g_eventFlags[kFlagPrizeWins] = c.winsBefore;
    g_equipCounts[47] = 5;
    g_gimmickSwitches[0] = 1;
    g_updateMode = 1;
    g_eventId = kNoEvent;
    g_eventPhase = 0;
    g_fadeRelease = 0;
    auto* goal = Gimmick(67, 0, 1000, 300, 150);
    // State 200 skips the checkpoint, so standing on the line at 2030, 300, 156 finishes on this
    // single update.
    goal->state = 200;
    PlayerAt(2030, 300, 156);
    goal->Update();
    ASSERT_EQ(g_eventId, kEventRaceGoal);
    std::vector<std::string> shown;
    int fades = 0;
    // Runs until a live transition appears, with a 600-frame cap so a stalled event fails the
    // checks instead of looping.
    for (int frame = 0; frame < 600 && MapChange() == nullptr; ++frame) {
      // The lines are captured once, on the first frame the event sits at step 400, when the whole
      // result speech is queued.
      if (goal->eventStep == 400 && shown.empty()) shown = QueuedKeys(goal);
      // At step 300 the phase turns from 0 to 100 on counter 70, and the fade is released by
      // counter 80.
      if (goal->eventStep == 300) {
        if (goal->eventCounter == 69) {
          EXPECT_EQ(g_eventPhase, 0);
        }
        if (goal->eventCounter == 70) {
          EXPECT_EQ(g_eventPhase, 100);
        }
        if (goal->eventCounter == 80) {
          EXPECT_EQ(g_fadeRelease, 1);
        }
      }
      RunEvent(goal, 1);
    }
    // Exactly one live C_niniFeedio must be left, so the fade is started only once.
    for (const C_obj* o : g_liveObjectList)
      if (dynamic_cast<const C_niniFeedio*>(o) != nullptr && o->lifeState == 1) ++fades;
    EXPECT_EQ(fades, 1);
    EXPECT_EQ(shown, c.lines);
    EXPECT_EQ(g_eventFlags[kFlagPrizeWins], c.winsAfter);
    EXPECT_EQ(g_equipCounts[47], 5 + c.equipGiven);
    const C_SeniFeedio* change = MapChange();
    ASSERT_NE(change, nullptr);
    EXPECT_EQ(change->targetMap, 251);
    // The music is whatever the map record holds for map 251, unlike the fixed castle music of the
    // floor buttons.
    EXPECT_EQ(change->music, GetMapInfo(251).bgm);
    EXPECT_EQ(g_arrivalExit.x, 63);
    EXPECT_EQ(g_arrivalExit.y, 20);
    EXPECT_EQ(g_arrivalExit.z, 8);
    // Both kinds of transition are retired so the checks of the next case start from zero.
    for (C_obj* o : g_liveObjectList)
      if (dynamic_cast<C_niniFeedio*>(o) != nullptr || dynamic_cast<C_SeniFeedio*>(o) != nullptr)
        o->lifeState = 2;
    goal->lifeState = 2;
  }
}

}  // namespace
