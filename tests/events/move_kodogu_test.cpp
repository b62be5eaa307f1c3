// The cut-scene maps 400..409: each map object makes its director and
// scenery, the director shows its lines and sends the party back to the story
// map with its own arrival, music and fade; every kind comes to its end (or
// its standing loop) within a frame cap.
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/assets.h"
#include "core/event_flags.h"
#include "core/exit_table.h"
#include "core/game_state.h"
#include "core/scene.h"
#include "core/sound_names.h"
#include "events/move_kodogu.h"
#include "field/field_object_names.h"
#include "support/game_fixture.h"
#include "tests/events/move_kodogu_sheets.h"
#include "ui/hanyo_draw.h"
#include "ui/seni_feedio.h"
#include "ui/serihu.h"

namespace {

// "MEV0106", 0, 21 -> "MEV010600" .. "MEV010621".
std::vector<std::string> Keys(const char* stem, int first, int last) {
  // Each number is appended as two digits; the 16-byte buffer leaves room for a stem of up to 13
  // characters.
  std::vector<std::string> out;
  for (int i = first; i <= last; ++i) {
    char key[16];
    std::snprintf(key, sizeof key, "%s%02d", stem, i);
    out.push_back(key);
  }
  return out;
}

// One row per cut-scene map: the map object to make, the lines expected, and the way back it must
// request.
struct CutScene {
  const char* object;
  int map;
  std::vector<std::string> keys;  // in the order shown
  std::vector<std::string> lower; // the keys shown in the lower window
  // These are the expected target map and arrival tile with facing kind, checked against
  // g_arrivalExit.
  int backMap, x, y, z, facing;
  MusicTrack music;
  // hold and speed are the fade's holdFrames and fadeSpeed. musicStopped says whether the bgm is
  // kBgmNone when the way back is requested.
  int hold, speed;
  bool musicStopped;
  int firstLineFrame;  // -1: no lines
};

// The table is a function-local static, built once on first use.
const std::vector<CutScene>& CutScenes() {
  static const std::vector<CutScene> scenes = {
      {"maomv1", 400, Keys("MEV0106", 0, 21), {},
       25, 11, 1, 17, 0, kBgmRoaringMountain, 60, 5, true, 120},
      {"maomv2", 401, Keys("MEV0211", 0, 14), {"MEV021110"},
       31, 10, 18, 25, 0, kBgmNoisyVillage, 60, 5, true, 180},
      {"maomv3", 402, Keys("MEV0312", 0, 9), {},
       70, 24, 7, 52, 0, kBgmSandTown, 60, 5, true, 180},
      {"umimv", 403, {}, {},
       130, 5, 15, 5, 0, kBgmRuins, 60, 5, false, -1},
      {"maomv4", 404, Keys("MEV0407", 0, 10), {},
       129, 8, 2, 7, 0, kBgmBeach, 60, 5, true, 180},
      {"maomv5", 405, Keys("MEV0507", 0, 16), {},
       160, 12, 8, 6, 0, kBgmChiritoteTown, 60, 5, true, 180},
      {"resmv1", 406, Keys("MEV0601", 0, 7), {"MEV060107"},
       204, 15, 7, 9, 0, kBgmHero, 80, 5, true, 180},
      {"resmv2", 407, Keys("MEV0605", 11, 19), {},
       240, 11, 7, 3, 0, kBgmCastleTown, 30, 5, true, 1480},
      {"maomv6", 408, Keys("MEV0609", 0, 24), {},
       243, 16, 1, 7, 0, kBgmAmusementPark, 60, 5, true, 180},
      {"maomv7", 409, Keys("MEV0801", 1, 6), {},
       334, 8, 16, 12, 4, kBgmNone, 60, 5, true, 90},
  };
  return scenes;
}

// Only objects of type T with lifeState 1 are listed, so dying objects never count.
template <class T>
std::vector<T*> Live() {
  std::vector<T*> out;
  for (C_obj* o : g_liveObjectList)
    if (auto* t = dynamic_cast<T*>(o); t != nullptr && t->lifeState == 1) out.push_back(t);
  return out;
}

// Only the first live fade is returned; the director test checks separately that just one exists.
C_SeniFeedio* Transition() {
  std::vector<C_SeniFeedio*> all = Live<C_SeniFeedio>();
  return all.empty() ? nullptr : all.front();
}

// Each test starts with numbered sheets, cue 0, all event flags clear and an empty arrival record.
// TearDown undoes the same state and stops the bgm.
class CutSceneMap : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    sheets_.emplace();
    g_eventPhase = 0;
    std::fill(std::begin(g_eventFlags), std::end(g_eventFlags), 0);
    g_arrivalExit = ExitRecord{};
  }
  void TearDown() override {
    StopBgm();
    g_eventPhase = 0;
    std::fill(std::begin(g_eventFlags), std::end(g_eventFlags), 0);
    sheets_.reset();
    GameFixture::TearDown();
  }

  // The room's map object made as the scene entry makes it, with the music of
  // the scene that led here still playing.
  static void Enter(const CutScene& scene) {
    // The current map is set before make runs.
    g_currentMap = scene.map;
    const FieldObjectNameRow* row = FindFieldObjectName(scene.object);
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->make, nullptr);
    row->make(0, 0, 0);
    // The demon king's music starts after the object is made, so musicStopped rows can check
    // whether the director stopped it.
    PlayBgm(kBgmDemonKing);
  }

  // The reader: each line that opens is noted and read at once.
  void ReadOpenLines(int frame) {
    // Only actors at talkState 100 with a cursor inside their talk list have an open line.
    for (C_moveKodogu* m : Live<C_moveKodogu>()) {
      if (m->talkState != 100 || m->talkCursor < 0 || m->talkCursor >= m->talkCount) continue;
      const TalkEntry& e = m->talkEntries[m->talkCursor];
      // Window slot 1 reads the second window; any other slot reads the first.
      C_serihu* w = m->talkWindows[e.windowSlot == 1 ? 1 : 0].Get();
      // Missing or already-finished windows are skipped, so each line is noted once.
      if (w == nullptr || w->finished != 0) continue;
      shown_.push_back(e.dialogueKey);
      if (e.windowSlot == WindowSlotLower) lower_.push_back(e.dialogueKey);
      if (firstLine_ < 0) firstLine_ = frame;
      // Marking the window finished stands in for the player reading the line.
      w->finished = 1;
    }
  }

  // Plays frames until the way back is requested; the frame it was requested in.
  int PlayToTheWayBack(int cap) {
    // Transition is checked before reading, so the frame returned is the first on which a fade
    // exists. A failed RunFrames or an exhausted cap gives -1.
    for (int frame = 1; frame <= cap; ++frame) {
      if (!RunFrames(1)) return -1;
      if (Transition() != nullptr) return frame;
      ReadOpenLines(frame);
    }
    return -1;
  }

  std::optional<NumberedSheets> sheets_;
  std::vector<std::string> shown_, lower_;
  int firstLine_ = -1;
};

// Each scene starts from a reset scene with the sea flag clear, and must reach its way back within
// 3000 frames.
TEST_F(CutSceneMap, EachDirectorShowsItsLinesAndSendsThePartyBackAsTabled) {
  for (const CutScene& scene : CutScenes()) {
    SCOPED_TRACE(scene.object);
    ResetSceneForTest();
    shown_.clear();
    lower_.clear();
    firstLine_ = -1;
    g_eventFlags[kFlagSeaSceneSeen] = 0;
    Enter(scene);
    const int frame = PlayToTheWayBack(3000);
    ASSERT_GT(frame, 0) << "no way back within 3000 frames";

    EXPECT_EQ(shown_, scene.keys);
    EXPECT_EQ(lower_, scene.lower);
    EXPECT_EQ(firstLine_, scene.firstLineFrame);
    C_SeniFeedio* fade = Transition();
    EXPECT_EQ(fade->mode, TransitionMapChange);
    EXPECT_EQ(fade->targetMap, scene.backMap);
    EXPECT_EQ(fade->music, scene.music);
    EXPECT_EQ(fade->holdFrames, scene.hold);
    EXPECT_EQ(fade->fadeSpeed, scene.speed);
    const ExitRecord& a = g_arrivalExit;
    EXPECT_EQ(a.x, scene.x);
    EXPECT_EQ(a.y, scene.y);
    EXPECT_EQ(a.z, scene.z);
    EXPECT_EQ(a.facingKind, scene.facing);
    EXPECT_EQ(a.arrivalPending, 1);
    EXPECT_EQ(a.present, 0);
    // The director either stops the music or leaves the demon king's bgm that Enter started.
    EXPECT_EQ(g_currentBgm, scene.musicStopped ? kBgmNone : kBgmDemonKing);
    EXPECT_TRUE(Live<C_serihu>().empty()) << "the windows close before the way back";
    // Only the sea scene (map 403) marks itself seen.
    EXPECT_EQ(g_eventFlags[kFlagSeaSceneSeen], scene.map == 403 ? 1 : 0);
    // One request only: the director is done.
    ASSERT_TRUE(RunFrames(1));
    EXPECT_EQ(Live<C_SeniFeedio>().size(), 1u);
  }
}

// Frames 1..539 show no fade and no flag. The fade and the flag both appear on frame 540.
TEST_F(CutSceneMap, TheSeaSceneLeavesAfterExactly540FramesAndMarksItselfSeenThen) {
  Enter(CutScenes()[3]);
  EXPECT_EQ(Live<C_hanyoDraw>().size(), 1u);
  ASSERT_TRUE(RunFrames(539));
  EXPECT_EQ(Transition(), nullptr);
  EXPECT_EQ(g_eventFlags[kFlagSeaSceneSeen], 0);
  ASSERT_TRUE(RunFrames(1));
  EXPECT_NE(Transition(), nullptr);
  EXPECT_EQ(g_eventFlags[kFlagSeaSceneSeen], 1);
}

// The music stops on frame 1174, and the first window opens on frame 1480 (1174 + 305 + 1).
TEST_F(CutSceneMap, TheTrainSceneStopsTheMusicLongBeforeAnyoneSpeaksAndTheOthersTurnOnTheCue) {
  Enter(CutScenes()[7]);
  ASSERT_TRUE(RunFrames(1173));
  EXPECT_EQ(g_currentBgm, kBgmDemonKing);
  ASSERT_TRUE(RunFrames(1));
  EXPECT_EQ(g_currentBgm, kBgmNone);
  ASSERT_TRUE(RunFrames(305));
  EXPECT_TRUE(Live<C_serihu>().empty());
  ASSERT_TRUE(RunFrames(1));
  EXPECT_EQ(Live<C_serihu>().size(), 1u);  // frame 1480
  // Read on until the cue: the three others take their new sprites a frame later.
  std::vector<C_moveKodogu*> actors = Live<C_moveKodogu>();
  // At most ten rounds of reading and stepping are allowed for the lines to raise the cue to 100.
  for (int i = 0; i < 10 && g_eventPhase < 100; ++i) {
    ReadOpenLines(0);
    ASSERT_TRUE(RunFrames(1));
  }
  ASSERT_EQ(g_eventPhase, 100);
  // The extra frame is the one in which the four actors take their new sprites.
  ASSERT_TRUE(RunFrames(1));
  const std::pair<int, int> looks[] = {{13, SheetCell(Sheet::Vizov, 193)},
                                       {14, SheetCell(Sheet::Onna, 1)},
                                       {15, SheetCell(Sheet::Mazin, 65)},
                                       {16, SheetCell(Sheet::Panya, 135)}};
  ASSERT_EQ(actors.size(), 4u);
  for (C_moveKodogu* m : actors)
    for (const auto& [kind, image] : looks)
      if (m->kind == kind) {
        EXPECT_EQ(m->image, image) << "kind " << kind;
      }
}

TEST_F(CutSceneMap, TheDemonKingWritesTheCueOnceAsHePassesTheMinion) {
  Enter(CutScenes()[0]);
  C_moveKodogu* king = nullptr;
  C_moveKodogu* minion = nullptr;
  // Kind 0 is taken as the king; the other live actor is the minion.
  for (C_moveKodogu* m : Live<C_moveKodogu>()) (m->kind == 0 ? king : minion) = m;
  ASSERT_NE(king, nullptr);
  ASSERT_NE(minion, nullptr);
  EXPECT_EQ(king->castsShadow, 0);
  int cueFrame = -1;
  double zAtCue = 0;
  for (int frame = 1; frame <= 1000 && Transition() == nullptr; ++frame) {
    ASSERT_TRUE(RunFrames(1));
    // cueFrame records the first frame on which the cue reads 100, along with the king's z at that
    // moment.
    if (cueFrame < 0 && g_eventPhase == 100) {
      cueFrame = frame;
      zAtCue = king->z;
      EXPECT_EQ(minion->image, SheetCell(Sheet::MobEnemy2, 524)) << "the minion turns a frame later";
    }
    if (cueFrame > 0 && frame == cueFrame + 1) {
      EXPECT_EQ(minion->image, SheetCell(Sheet::MobEnemy2, 518));
    }
    ReadOpenLines(frame);
  }
  ASSERT_GT(cueFrame, 0);
  // He starts the walk at z 276 and goes 10 a frame: 166 is the first z below 168.
  EXPECT_EQ(zAtCue, 166);
  // By the end he casts a shadow and has walked to z 0 or below.
  EXPECT_EQ(king->castsShadow, 1);
  EXPECT_LE(king->z, 0);
}

// Every kind at construction and driven to the last cue any script waits for
// (100), its lines read: it reaches its end, or its standing loop, in time.
struct KindCase {
  int kind, variant;
  double x, y, z;     // at construction
  int cap;            // frames
  bool loops;         // stands looping its animation for as long as the map lasts
  double endZ;        // z at its end
  Sheet endSheet;
  int endCell;        // the sprite at its end; -1 blank, -2 an animation cell
};

// These are short names for the three enemy sheets used in the table.
constexpr Sheet kL = Sheet::EnemyLarge, kM = Sheet::MobEnemy, kM2 = Sheet::MobEnemy2;

// Kinds 7 and 21 start at z 12 and must move to 168 and 192. Kinds 5 and 12 end blank at the
// origin.
const KindCase kKindCases[] = {
    {0, 0, 288, -18, 288, 400, false, -4, kL, -2},
    {1, 0, 272, 16, 180, 2, false, 180, kM2, 518},
    {2, 0, 288, -2, 264, 400, false, 264, kL, 3},
    {3, 0, 272, 16, 180, 2, false, 180, kM2, 524},
    {3, 1, 208, 16, 204, 2, false, 204, kM2, 524},
    {4, 0, 288, -2, 264, 400, false, 264, kL, 68},
    {5, 0, 0, 0, 0, 541, false, 0, kL, -1},
    {6, 0, 288, 30, 264, 400, false, 264, kL, 82},
    {7, 0, 272, 16, 12, 200, false, 168, kM2, 524},
    {8, 0, 176, 22, 276, 60, true, 276, kM2, -2},
    {9, 0, 368, 18, 252, 2, false, 252, kM, 2},
    {10, 0, 288, -2, 264, 400, false, 264, kL, 68},
    {11, 0, 288, 22, 204, 60, true, 204, kM2, -2},
    {11, 1, 272, 22, 204, 60, true, 204, kM2, -2},
    {12, 0, 0, 0, 0, 400, false, 0, kL, -1},
    {13, 0, 240, 2, 300, 1700, false, 300, Sheet::Vizov, 193},
    {14, 0, 176, 2, 348, 2, false, 348, Sheet::Onna, 1},
    {15, 0, 112, -7, 288, 2, false, 288, Sheet::Mazin, 65},
    {16, 0, 192, -4, 252, 2, false, 252, Sheet::Panya, 135},
    {17, 0, 288, -2, 264, 400, false, 264, kL, 68},
    {18, 0, 320, 18, 204, 2, false, 204, kM, 585},
    {18, 1, 0, 0, 0, 2, false, 0, kM, 585},
    {19, 0, 384, 3, 204, 2, false, 204, kM, 415},
    {20, 0, 288, -2, 264, 400, false, 264, kL, -2},
    {21, 0, 288, 18, 12, 100, false, 192, kM2, 276},
};

// Cue 100 is set before the first Update. Each actor runs until its cap, until kMoveKodoguDone, or
// until a fade appears, with any open window finished every frame.
TEST_F(CutSceneMap, EveryKindStandsInItsPlaceAndComesToItsEndWithinItsCap) {
  for (const KindCase& c : kKindCases) {
    SCOPED_TRACE("kind " + std::to_string(c.kind) + " variant " + std::to_string(c.variant));
    ResetSceneForTest();
    auto* m = Spawn(new C_moveKodogu(c.kind, c.variant));
    EXPECT_EQ(m->name, "moveKodogu");
    EXPECT_EQ(m->x, c.x);
    EXPECT_EQ(m->y, c.y);
    EXPECT_EQ(m->z, c.z);
    g_eventPhase = 100;
    int frames = 0;
    std::vector<int> images;
    while (frames < c.cap && m->step != kMoveKodoguDone && Transition() == nullptr) {
      m->Update();
      images.push_back(m->image);
      for (C_serihu* w : Live<C_serihu>()) w->finished = 1;
      ++frames;
    }
    // A looping kind must use its whole cap and show a different image at the end than at the
    // start.
    if (c.loops) {
      EXPECT_EQ(frames, c.cap);
      EXPECT_NE(images.front(), images.back()) << "the loop moves";
    } else {
      EXPECT_EQ(m->step, kMoveKodoguDone) << "not done after " << frames << " frames";
    }
    EXPECT_EQ(m->z, c.endZ);
    // Cells marked -2 are mid-animation and are not checked; -1 expects the blank image.
    if (c.endCell != -2) {
      EXPECT_EQ(m->image, c.endCell == -1 ? NumberedSheets::kBlank
                                          : NumberedSheets::Handle(c.endSheet, c.endCell));
    }
    EXPECT_EQ(m->lifeState, 1);  // the scene change takes them away, not they themselves
  }
}

// A kind of -1, exactly kMoveKodoguKindCount, or 1000 must stay blank at step 0 and x 0 through
// five updates.
TEST_F(CutSceneMap, AKindOutsideTheTableMakesABlankActorThatDoesNothing) {
  for (int kind : {-1, int{kMoveKodoguKindCount}, 1000}) {
    SCOPED_TRACE(kind);
    auto* m = Spawn(new C_moveKodogu(kind, 0));
    for (int i = 0; i < 5; ++i) m->Update();
    EXPECT_EQ(m->image, NumberedSheets::kBlank);
    EXPECT_EQ(m->step, 0);
    EXPECT_EQ(m->x, 0);
  }
}

}  // namespace
