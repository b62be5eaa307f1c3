// The rhythm game played frame by frame with a scripted player who presses
// Action a chosen number of frames from each note's target: the hit window,
// the result from the misses, the short first song, the pause menu and the
// way back to the host's village.
#include <gtest/gtest.h>

#include <utility>

#include "core/exit_table.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/test_play.h"
#include "platform/headless.h"
#include "screens/rizumu_game.h"
#include "screens/screens_fixture.h"
#include "ui/seni_feedio.h"

namespace {

constexpr int kFramesPerStep = 6;

class RhythmGame : public ScreensFixture {
 protected:
  // Without sample data the sounds would fail to load; stand-in handles let
  // the sound log tell the song from the effects.
  void SetUp() override {
    ScreensFixture::SetUp();
    for (int i = 0; i < kRhythmSounds; ++i) g_rhythmSeHandles[i] = 7000 + i;
    g_rhythmSoundsLoaded = 1;
  }

  C_rizumuGame* Start(int difficulty) {
    g_rhythmDifficulty = difficulty;
    g_rhythmResult = -1;
    return Spawn(new C_rizumuGame());
  }

  // One update with the buttons (GameButton bits) pressed this frame.
  static void Frame(C_rizumuGame* g, int buttons) {
    for (int b = 0; b < kGameButtonCount; ++b) g_padHold[g_buttonPadMap[b]] = (buttons >> b) & 1;
    g->Update();
  }

  // True when the frame about to play lies offset frames from a note's target.
  static bool NoteDue(const C_rizumuGame& g, int offset) {
    if (g.state != RhythmPlaying) return false;
    for (int u = 0; u < kRhythmSteps; ++u)
      if (g.LaneMark(g.lane, g.bar, u) == RhythmNote && g.frameCounter == u * kFramesPerStep + offset)
        return true;
    return false;
  }

  // Plays until the game asks for the map change, pressing offset frames from
  // every note after the first skip notes. The number of frames it took.
  static int PlayThrough(C_rizumuGame* g, int offset, int skip = 0, int limit = 8000) {
    int due = 0, frames = 0;
    while (g->endStep != 9999 && frames < limit) {
      bool press = false;
      if (NoteDue(*g, offset)) press = due++ >= skip;
      Frame(g, press ? 1 << GameButton::Action : 0);
      ++frames;
    }
    return frames;
  }

  static void OpenPauseAndChoose(C_rizumuGame* g, int downs) {
    Frame(g, 1 << GameButton::Pause);
    Frame(g, 0);
    for (int i = 0; i < downs; ++i) {
      Frame(g, 1 << GameButton::Down);
      Frame(g, 0);
    }
    Frame(g, 1 << GameButton::Action);
  }

  // Drops the game and its map change before the next case.
  void ClearScene() {
    for (C_obj* o : g_liveObjectList) o->lifeState = 2;
    ASSERT_TRUE(RunFrames(1));
  }

  // The map change the game asked for; checks the way back to map 113.
  static const C_SeniFeedio* MapChangeHome() {
    const C_SeniFeedio* found = nullptr;
    for (C_obj* o : g_liveObjectList)
      if (auto* f = dynamic_cast<C_SeniFeedio*>(o)) found = f;
    if (found == nullptr) return nullptr;
    EXPECT_EQ(found->targetMap, 113);
    EXPECT_EQ(g_arrivalExit.arrivalPending, 1);
    EXPECT_EQ(g_arrivalExit.x, 6);
    EXPECT_EQ(g_arrivalExit.y, 10);
    EXPECT_EQ(g_arrivalExit.z, 7);
    EXPECT_EQ(g_arrivalExit.facingKind, 0);
    return found;
  }
};

TEST_F(RhythmGame, APressHitsWithinThreeFramesOfTheTargetAndMissesFourAway) {
  struct Case {
    int offset;
    int misses;
    int result;
  };
  // Lane 0 holds 128 notes over the whole song.
  for (const Case c : {Case{-4, 128, 1}, Case{-3, 0, 3}, Case{0, 0, 3}, Case{3, 0, 3}, Case{4, 128, 1}}) {
    SCOPED_TRACE(c.offset);
    C_rizumuGame* g = Start(1);
    PlayThrough(g, c.offset);
    EXPECT_EQ(g->misses, c.misses);
    EXPECT_EQ(g->hits, 128 - c.misses);
    EXPECT_EQ(g_rhythmResult, c.result);
    const C_SeniFeedio* change = MapChangeHome();
    ASSERT_NE(change, nullptr);
    EXPECT_EQ(change->music, kBgmSouthVillage);
    ClearScene();
  }
}

TEST_F(RhythmGame, TheResultFollowsTheMisses) {
  struct Case {
    int missed;
    int result;
  };
  for (const Case c : {Case{0, 3}, Case{1, 2}, Case{8, 2}, Case{9, 1}}) {
    SCOPED_TRACE(c.missed);
    C_rizumuGame* g = Start(1);
    PlayThrough(g, 0, c.missed);
    EXPECT_EQ(g->misses, c.missed);
    EXPECT_EQ(g_rhythmResult, c.result);
    ClearScene();
  }
}

// The developers' general switch decides the result: 3 when its value is 1,
// else 1, however the song went; only with test-play mode and the switch on.
TEST_F(RhythmGame, TheGeneralTestSwitchSetsTheResult) {
  struct Case {
    const char* name;
    unsigned char testPlay, switchOn;
    int value;
    int difficulty;
    int missed;  // -1: ended through the pause menu
    int result;
  };
  const Case cases[] = {
      {"value 1 after quitting", 1, 1, 1, 1, -1, 3},
      {"value 0 after quitting", 1, 1, 0, 2, -1, 1},
      {"value 9 after quitting", 1, 1, 9, 1, -1, 1},
      {"value 0 after a perfect run", 1, 1, 0, 1, 0, 1},
      {"value 1 after nine misses", 1, 1, 1, 2, 9, 3},
      {"value 1 on the first try", 1, 1, 1, 0, 0, 3},
      {"switch off", 1, 0, 1, 1, 9, 1},
      {"test play off", 0, 1, 1, 1, 9, 1},
      {"test play off, quitting", 0, 1, 1, 1, -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g_testPlayMode = c.testPlay;
    g_testPlayOptions[TestGeneralSwitch] = c.switchOn;
    g_testPlayValues[TestSwitchValue] = c.value;
    C_rizumuGame* g = Start(c.difficulty);
    if (c.missed < 0) {
      for (int i = 0; i < 1000; ++i) Frame(g, 0);
      OpenPauseAndChoose(g, 2);
    } else {
      PlayThrough(g, 0, c.missed);
    }
    EXPECT_EQ(g_rhythmResult, c.result);
    ASSERT_NE(MapChangeHome(), nullptr);
    ClearScene();
  }
  g_testPlayMode = 0;
  g_testPlayOptions[TestGeneralSwitch] = 0;
  g_testPlayValues[TestSwitchValue] = 0;
}

TEST_F(RhythmGame, TheFirstTryStopsAfterBarEightWithoutResultPauseOrMusic) {
  C_rizumuGame* g = Start(0);
  // Pause is ignored on the first try.
  for (int i = 0; i < 300; ++i) Frame(g, i == 200 ? 1 << GameButton::Pause : 0);
  EXPECT_EQ(g->state, RhythmPlaying);
  const int frames = 300 + PlayThrough(g, 0);
  // Countdown, bars 0..8, the closing pose: the countdown's last frame already
  // plays the song's first, and the song's last frame starts the closing pose.
  EXPECT_EQ(frames, 120 + 9 * 384 + 180 - 1);
  EXPECT_EQ(g->bar, 9);
  EXPECT_EQ(g->hits, 64);  // lane 0 holds 64 notes in bars 0..8
  EXPECT_EQ(g_rhythmResult, 0);
  const C_SeniFeedio* change = MapChangeHome();
  ASSERT_NE(change, nullptr);
  EXPECT_EQ(change->music, kBgmNone);
}

TEST_F(RhythmGame, EndingThroughThePauseMenuGivesResultZeroAtOnce) {
  for (int difficulty : {1, 2}) {
    SCOPED_TRACE(difficulty);
    C_rizumuGame* g = Start(difficulty);
    for (int i = 0; i < 1000; ++i) Frame(g, 0);
    ASSERT_EQ(g->state, RhythmPlaying);
    OpenPauseAndChoose(g, 2);
    EXPECT_EQ(g->quit, 1);
    EXPECT_EQ(g_rhythmResult, 0);
    ASSERT_NE(MapChangeHome(), nullptr);
    ClearScene();
  }
}

TEST_F(RhythmGame, ThePauseFreezesTheSongAndRetryStartsAgainWithoutMisses) {
  C_rizumuGame* g = Start(1);
  for (int i = 0; i < 1000; ++i) Frame(g, 0);
  ASSERT_GT(g->misses, 0);
  Frame(g, 1 << GameButton::Pause);
  const int bar = g->bar, frame = g->frameCounter;
  for (int i = 0; i < 50; ++i) Frame(g, 0);
  EXPECT_EQ(g->state, RhythmPaused);
  EXPECT_EQ(std::make_pair(g->bar, g->frameCounter), std::make_pair(bar, frame));
  // Up from the first entry wraps to "end"; Down wraps back to "resume".
  Frame(g, 1 << GameButton::Up);
  EXPECT_EQ(g->pauseCursor, 2);
  Frame(g, 1 << GameButton::Down);
  Frame(g, 1 << GameButton::Down);
  EXPECT_EQ(g->pauseCursor, 1);
  Frame(g, 1 << GameButton::Action);
  EXPECT_EQ(g->state, RhythmRetry);
  Frame(g, 0);
  EXPECT_EQ(g->state, RhythmCountdown);
  EXPECT_EQ(g->misses, 0);
  EXPECT_EQ(g->bar, 0);
  for (int i = 0; i < 118; ++i) Frame(g, 0);
  EXPECT_EQ(g->state, RhythmCountdown);
  Frame(g, 0);
  EXPECT_EQ(g->state, RhythmPlaying);
}

TEST_F(RhythmGame, OfTwoNotesAStepApartOnlyTheFirstCounts) {
  // Lane 1 holds 140 notes; in bars 15 and 16 the notes at steps 23 and 55
  // follow one a step earlier, whose window is still open when theirs would open.
  C_rizumuGame* g = Start(2);
  PlayThrough(g, 100);  // never presses
  EXPECT_EQ(g->misses, 140 - 4);
  EXPECT_EQ(g_rhythmResult, 1);

  ClearScene();
  g = Start(2);
  PlayThrough(g, 0);
  EXPECT_EQ(g->misses, 0);
  EXPECT_EQ(g->hits, 140 - 4);
  EXPECT_EQ(g_rhythmResult, 3);
}

TEST_F(RhythmGame, TheSongFollowsTheMusicVolumeWhileCuesKeepTheEffectVolume) {
  for (int volume : {255, 0}) {
    SCOPED_TRACE(volume);
    g_bgmVolume = volume;
    C_rizumuGame* g = Start(1);
    HeadlessClearLogs();
    for (int i = 0; i < 120 + 384 + 100; ++i) Frame(g, 0);
    int songSounds = 0, cues = 0;
    for (const RecordedCall& c : HeadlessSoundLog()) {
      if (c.op != "StartSoundPlayback") continue;
      songSounds += c.handle >= 7000 && c.handle < 7000 + kRhythmSounds;
      cues += c.handle == g_seHandles[50];
    }
    EXPECT_EQ(songSounds > 0, volume > 0);
    EXPECT_GT(cues, 0);
    ClearScene();
  }
}

}  // namespace
