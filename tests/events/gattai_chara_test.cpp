// The combined character of event 112: invisible until the event starts, its
// riders change on the event's cues, it flies off for exactly 180 frames and
// removes itself; drawn as a body and two riders over half-opaque shadows.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/assets.h"
#include "core/game_state.h"
#include "core/scene.h"
#include "events/gattai_chara.h"
#include "field/field_object_names.h"
#include "platform/headless.h"
#include "support/game_fixture.h"
#include "tests/events/move_kodogu_sheets.h"

namespace {

using S = NumberedSheets;

// SetUp numbers the sheets, gives sound effect i the handle 1000 + i, and enters event mode under
// kEventCreaturePassage. TearDown returns to play mode and restores the sheets before the base
// fixture tears down.
class CombinedCharacter : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    sheets_.emplace();
    // With this numbering, sound effect 42 is handle 1042, which Sounds42 counts.
    for (int i = 0; i < kSeCount; ++i) g_seHandles[i] = 1000 + i;
    g_updateMode = ModeEvent;
    g_eventId = kEventCreaturePassage;
    g_eventPhase = 0;
    HeadlessClearLogs();
  }
  void TearDown() override {
    g_updateMode = ModePlay;
    g_eventId = kNoEvent;
    g_eventPhase = 0;
    sheets_.reset();
    GameFixture::TearDown();
  }

  // Recording is switched on only around g.Draw, with the log cleared first, so the result holds
  // this object's calls alone.
  std::vector<RecordedCall> Drawn(C_gattaiChara& g) {
    HeadlessRecordDraws(true);
    HeadlessDrawLog().clear();
    g.Draw();
    HeadlessRecordDraws(false);
    return HeadlessDrawLog();
  }

  static int Sounds42() {
    int n = 0;
    for (const RecordedCall& c : HeadlessSoundLog())
      if (c.op == "StartSoundPlayback" && c.handle == 1042) ++n;
    return n;
  }

  // The sheets are held in an optional so they are numbered in SetUp and restored in TearDown, not
  // at fixture construction.
  std::optional<NumberedSheets> sheets_;
};

// Each listed pair misses one condition: play mode with no event, play mode during event 112, and
// event mode during event 111. Phase 2000 shows that a high cue alone does not wake the character.
TEST_F(CombinedCharacter, StaysInvisibleAndStillOutsideEvent112) {
  auto* g = Spawn(new C_gattaiChara(1000, 2000, 3000));
  EXPECT_EQ(g->name, "gattaiChara");
  EXPECT_EQ(g->modeEnabled[ModeEvent], 1);
  EXPECT_EQ(g->castsShadow, 0);
  const struct {
    int mode, event;
  } outside[] = {{ModePlay, 0}, {ModePlay, 112}, {ModeEvent, 111}};
  for (const auto& o : outside) {
    SCOPED_TRACE(std::to_string(o.mode) + "/" + std::to_string(o.event));
    g_updateMode = o.mode;
    g_eventId = EventOf(o.event);
    g_eventPhase = 2000;
    for (int i = 0; i < 10; ++i) g->Update();
    EXPECT_EQ(g->eventStep, 0);
    EXPECT_EQ(g->visible, 0);
    EXPECT_TRUE(Drawn(*g).empty());
    EXPECT_EQ(g->x, 1000);
    EXPECT_EQ(g->riderA, S::Handle(Sheet::EnemyLarge, 77));
    EXPECT_EQ(g->riderB, S::Handle(Sheet::MobEnemy2, 372));
  }
}

// The first Update makes it visible at step 100. Each beat then sets one cue and runs one Update.
TEST_F(CombinedCharacter, ChangesItsRidersOnTheCuesThenFliesOffFor180FramesAndRemovesItself) {
  auto* g = Spawn(new C_gattaiChara(1000, 2000, 3000));
  g->Update();
  EXPECT_EQ(g->visible, 1);
  EXPECT_EQ(g->eventStep, 100);
  const struct {
    int cue;
    int riderA, riderB;  // 敵大 and ザコ敵2 cells
    double x, z;
    unsigned char shadow;
  } beats[] = {
      {99, 77, 372, 1000, 3000, 0},  {100, 79, 372, 1000, 3000, 0}, {600, 79, 372, 1000, 3000, 0},
      {700, 79, 363, 1472, 1108, 1}, {800, 71, 372, 1472, 1108, 1}, {900, 68, 372, 1472, 1108, 1},
  };
  // At cue 700 it jumps to x 1472, z 1108 and starts casting a shadow. Cues 800 and 900 change
  // only riderA.
  for (const auto& b : beats) {
    SCOPED_TRACE(b.cue);
    g_eventPhase = b.cue;
    g->Update();
    EXPECT_EQ(g->riderA, S::Handle(Sheet::EnemyLarge, b.riderA));
    EXPECT_EQ(g->riderB, S::Handle(Sheet::MobEnemy2, b.riderB));
    EXPECT_EQ(g->x, b.x);
    EXPECT_EQ(g->z, b.z);
    EXPECT_EQ(g->castsShadow, b.shadow);
    EXPECT_EQ(g->lifeState, 1);
  }
  EXPECT_EQ(Sounds42(), 0);
  // Cue 1000 is frame 1 of the 180-frame flight and plays sound 42 once.
  g_eventPhase = 1000;
  g->Update();  // the last cue: away at once
  EXPECT_EQ(g->riderB, S::Handle(Sheet::MobEnemy2, 363));
  EXPECT_EQ(Sounds42(), 1);
  // After frames 2..179, x is 1472 + 179*4 = 2188 and the character is still alive.
  for (int frame = 2; frame <= 179; ++frame) g->Update();
  EXPECT_EQ(g->lifeState, 1);
  EXPECT_EQ(g->x, 1472 + 179 * 4);
  // Frame 180 reaches x 2192 and y 2000 - 1440 = 560, then sets lifeState 2 and step 909.
  g->Update();
  EXPECT_EQ(g->lifeState, 2);
  EXPECT_EQ(g->eventStep, 909);
  EXPECT_EQ(g->x, 1472 + 180 * 4);
  EXPECT_EQ(g->y, 2000 - 180 * 8);
  // The sound count stays at 1: the flight plays sound 42 only once.
  EXPECT_EQ(Sounds42(), 1);
  // The scene takes it away (dying, then deleted).
  ASSERT_TRUE(RunFrames(2));
  EXPECT_TRUE(LiveObjectNames().empty());
}

// Cue 1000 on the very first Update runs all beats at once: step 600, riderA cell 68, and x = 1472
// + 4 (one flight frame).
TEST_F(CombinedCharacter, AllCuesAtOnceRunEveryBeatInOneFrame) {
  auto* g = Spawn(new C_gattaiChara(0, 0, 0));
  g_eventPhase = 1000;
  g->Update();
  EXPECT_EQ(g->eventStep, 600);
  EXPECT_EQ(g->riderA, S::Handle(Sheet::EnemyLarge, 68));
  EXPECT_EQ(g->x, 1476);
}

// The screen position is wx - cameraX across and wy - wz - cameraY + cameraZ down. For example,
// the body at (1000, 200, 300) lands at (300, 50). Shadows sit at (-40, -9, 0) and (+32, -9, -32)
// from the body, with each rider 26 or 50 above its shadow.
TEST_F(CombinedCharacter, DrawsTheBodyThenEachRiderOverAHalfOpaqueShadow) {
  auto* g = Spawn(new C_gattaiChara(1000, 200, 300));
  g_cameraX = 700;
  g_cameraY = -100;
  g_cameraZ = 50;
  g->Update();
  const std::vector<RecordedCall> calls = Drawn(*g);
  struct Piece {
    int handle;
    double wx, wy, wz;
    bool halfOpaque;
  };
  const int body = g->image;
  const int shadow = S::Handle(Sheet::Shadow, 20);
  const Piece pieces[] = {
      {body, 1000, 200, 300, false},
      {shadow, 960, 191, 300, true},
      {S::Handle(Sheet::MobEnemy2, 372), 960, 165, 300, false},
      {shadow, 1032, 191, 268, true},
      {S::Handle(Sheet::EnemyLarge, 77), 1032, 141, 268, false},
  };
  // i walks the draw log in order. Each half-opaque shadow must sit between SetBlendState(1, 128)
  // and SetBlendState(0).
  size_t i = 0;
  for (const Piece& p : pieces) {
    SCOPED_TRACE(i);
    if (p.halfOpaque) {
      ASSERT_LT(i, calls.size());
      EXPECT_EQ(calls[i].op, "SetBlendState");
      EXPECT_EQ(calls[i].a, 1);
      EXPECT_EQ(calls[i].b, 128);
      ++i;
    }
    ASSERT_LT(i, calls.size());
    EXPECT_EQ(calls[i].op, "DrawImageRotatedScaled");
    EXPECT_EQ(calls[i].handle, p.handle);
    EXPECT_EQ(calls[i].a, p.wx - g_cameraX);
    EXPECT_EQ(calls[i].b, p.wy - p.wz - g_cameraY + g_cameraZ);
    EXPECT_EQ(calls[i].c, 1);
    EXPECT_EQ(calls[i].d, 0);
    ++i;
    if (p.halfOpaque) {
      ASSERT_LT(i, calls.size());
      EXPECT_EQ(calls[i].op, "SetBlendState");
      EXPECT_EQ(calls[i].a, 0);
      ++i;
    }
  }
  // No extra draw calls may follow the five pieces.
  EXPECT_EQ(i, calls.size());
  EXPECT_EQ(body, S::Handle(Sheet::EnemyHuge, 1));
}

// Cue 800 leaves step 400, riderA cell 71 and x 1472. Restarting from step 0 with cue 0 returns to
// step 100 but keeps those riders and that place.
TEST_F(CombinedCharacter, ARestartedEventStartsItsScriptOverWithTheRidersAsLeft) {
  auto* g = Spawn(new C_gattaiChara(0, 0, 0));
  g_eventPhase = 800;
  g->Update();
  ASSERT_EQ(g->eventStep, 400);
  g->eventStep = 0;  // the event starts again
  g_eventPhase = 0;
  g->Update();
  EXPECT_EQ(g->eventStep, 100);
  EXPECT_EQ(g->riderA, S::Handle(Sheet::EnemyLarge, 71));
  EXPECT_EQ(g->x, 1472);
}

// At story progress 730 the evkd041 row's filter passes and make spawns exactly one character at
// the given x and z. At 740 the filter fails. Progress is reset to 0 afterwards.
TEST_F(CombinedCharacter, TheMapObjectMakesItWithTheEventsOwnActorBeforeProgress740) {
  g_storyProgress = 730;
  const FieldObjectNameRow* row = FindFieldObjectName("evkd041");
  ASSERT_NE(row, nullptr);
  ASSERT_TRUE(row->filter());
  row->make(1000, 2000, 3000);
  int made = 0;
  for (C_obj* o : g_liveObjectList)
    if (auto* g = dynamic_cast<C_gattaiChara*>(o)) {
      ++made;
      EXPECT_EQ(g->x, 1000);
      EXPECT_EQ(g->z, 3000);
    }
  EXPECT_EQ(made, 1);
  g_storyProgress = 740;
  EXPECT_FALSE(row->filter());
  g_storyProgress = 0;
}

}  // namespace
