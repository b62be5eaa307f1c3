// Vuvevi's timed attacks: the aim of her throw, the quick-draw cut with the
// music it dims, the cut whose power grows with each failure, and the length
// of the gale-cut commands.
#include <gtest/gtest.h>

#include <functional>

#include "battle/atack.h"
#include "battle/tobidogu.h"
#include "core/game_state.h"
#include "core/sound_names.h"
#include "field/haikei.h"
#include "member_fixture.h"

namespace {

using OnnaAttack = MemberFixture;

// --- The aimed throw ----------------------------------------------------------------

TEST_F(OnnaAttack, TheAimHitsWithinSixteenPixelsAndIsPerfectOnTheCrossing) {
  // Each row pairs the aimAngle reached on the press frame with the expected throwResult, the
  // power percent that press sets and the sound effect index that TimesPlayed must count exactly
  // once.
  struct Row {
    int angle;   // aimAngle of the press frame
    int result;  // 0 miss, 1 hit, 2 perfect
    int power;
    int sound;
  };
  // The rows bracket the crossing at 90: 84 and 99 still hit, 78 and 102 miss, and 90 alone is
  // perfect at 150 percent. The crossing at 270 behaves the same, with 264 a plain hit.
  const Row rows[] = {
      {78, 0, 100, 94}, {81, 1, 100, 50},  {84, 1, 100, 50},   {90, 2, 150, 34},
      {99, 1, 100, 50}, {102, 0, 100, 94}, {270, 2, 150, 34},  {264, 1, 100, 50},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(::testing::Message() << "angle " << r.angle);
    Restart();
    MakeEnemy(4, 1000);
    Command(onna, MemberNormalAttack, 0, 4);
    // Presses during the hop count for nothing.
    Frame();
    Frame({GameButton::Action});
    EXPECT_EQ(onna->actionStep, 1);
    // The aim grows by 3 each frame, so stopping at r.angle - 3 means the next update, the one
    // carrying the press, brings aimAngle to exactly r.angle. For example, for row 90 the loop
    // stops at 87.
    ASSERT_TRUE(FramesUntil([&] { return onna->actionStep == 2 && onna->aimAngle == r.angle - 3; }));
    // Clearing the logs here leaves only the sounds of the press frame for TimesPlayed to count.
    HeadlessClearLogs();
    Frame({GameButton::Action});
    // The press on the aim step jumps straight from step 2 to step 4, whatever the result.
    ASSERT_EQ(onna->actionStep, 4);
    EXPECT_EQ(onna->throwResult, r.result);
    EXPECT_EQ(onna->GetStatus(StatPowerPercent), r.power);
    EXPECT_EQ(TimesPlayed(r.sound), 1);
    // Only live projectiles of kind 1 are counted; a miss must leave none behind.
    int thrown = 0;
    for (C_obj* o : g_liveObjectList)
      if (auto* t = dynamic_cast<C_tobidogu*>(o); t && t->projectileKind == 1) ++thrown;
    EXPECT_EQ(thrown, r.result == 0 ? 0 : 1);
  }
}

TEST_F(OnnaAttack, TheFirstCrossingComesThirtyFramesIntoTheAimAndAThrowHits) {
  C_testEnemy* e = MakeEnemy(4, 1000);
  Command(onna, MemberNormalAttack, 0, 4);
  ASSERT_TRUE(FramesUntil([&] { return onna->actionStep == 2; }));
  EXPECT_EQ(onna->aimAngle, 3) << "the aim's first frame";
  // Traced: the aim's first frame shows 3, 28 more frames add 84 to reach 87, and the pressing
  // frame makes 90. That is the thirtieth frame of the aim and the perfect crossing.
  for (int i = 0; i < 28; ++i) Frame();
  EXPECT_EQ(onna->aimAngle, 87);
  Frame({GameButton::Action});
  EXPECT_EQ(onna->throwResult, 2);
  // The throw must land within 200 frames; damage shows as HP below the enemy's 1000.
  ASSERT_TRUE(FramesUntil([&] { return e->GetStatus(StatHp) < 1000; }, 200));
  EXPECT_TRUE(FramesUntil([&] { return onna->battleState == MemberWaiting; }, 400));
  EXPECT_EQ(onna->x, onna->homeX);
}

// --- Skill 0: the quick draw and the music ----------------------------------------------

// The volumes the music track was given, in order.
std::vector<int> TrackVolumes(MusicTrack track) {
  // Volumes are kept in log order, so back() is the last volume the track was given.
  std::vector<int> volumes;
  for (const RecordedCall& call : HeadlessSoundLog())
    if (call.op == "SetSoundVolume" && call.handle == BgmHandle(track))
      volumes.push_back(static_cast<int>(call.a));
  return volumes;
}

TEST_F(OnnaAttack, IaigiriReactionFramesAndTheMusicBackOnEveryWayOut) {
  // When midway is set, the row only checks that the wait was broken off and the volume restored,
  // then skips the press checks.
  struct Row {
    const char* path;
    int pressAfterSignal;  // frames after the signal's frame; -1: one before it; -2 none
    int power;             // 0: missed
    std::function<void(MemberFixture&, C_bOnna*)> midway;  // what happens in the wait, if anything
  };
  // Going by the rows, reactions of 0 and 19 frames give 200 percent and 20 frames gives 100. A
  // press one frame before the signal, or none at all, misses.
  const Row rows[] = {
      {"press on the signal's frame", 0, 200, nullptr},
      {"19 frames later", 19, 200, nullptr},
      {"20 frames later", 20, 100, nullptr},
      {"one frame early", -1, 0, nullptr},
      {"no press for 300 frames", -2, 0, nullptr},
      {"cancelled by the controller", -2, -1,
       [](MemberFixture&, C_bOnna* o) { o->battleState = MemberEnemyPhaseStart; }},
      {"knocked out", -2, -1, [](MemberFixture&, C_bOnna* o) { o->AddHp(-10000); }},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.path);
    Restart();
    g_bgmVolume = 200;
    PlayBgm(kBgmSnowRoad);
    C_testEnemy* e = MakeEnemy(4, 1000);
    Command(onna, MemberSkill, 0, 4);
    // Step 30 is the wait for the signal; 50 is a quarter of the 200 set above.
    ASSERT_TRUE(FramesUntil([&] { return onna->actionStep == 30; }));
    ASSERT_EQ(TrackVolumes(kBgmSnowRoad).back(), 50) << "a quarter while she waits";
    // signalFrame is compared with frameTimer later, so it counts frames of the wait and must fall
    // within 180 to 480.
    const int signal = onna->signalFrame;
    EXPECT_GE(signal, 180);
    EXPECT_LE(signal, 480);
    // Ten frames into the wait the row cancels her or knocks her out. One more update must already
    // hand the track its full 200 back.
    if (r.midway) {
      for (int i = 0; i < 10; ++i) Frame();
      r.midway(*this, onna);
      Frame();
      EXPECT_EQ(TrackVolumes(kBgmSnowRoad).back(), 200);
      continue;
    }
    // With no press, the wait must give up by itself within 900 frames and take the miss step, 60.
    if (r.pressAfterSignal == -2) {
      ASSERT_TRUE(FramesUntil([&] { return onna->actionStep != 30; }, 900));
      EXPECT_EQ(onna->actionStep, 60);
    } else {
      // Waiting for frameTimer to equal pressFrame - 1 makes the press land on the update that
      // reaches pressFrame. For example, a signal at 200 with row 19 waits for 218 and presses on
      // 219.
      const int pressFrame = signal + r.pressAfterSignal;
      ASSERT_TRUE(FramesUntil([&] { return onna->frameTimer == pressFrame - 1; }, 600));
      Frame({GameButton::Action});
      if (r.power > 0) {
        EXPECT_EQ(onna->reactionFrames, r.pressAfterSignal);
        EXPECT_EQ(onna->GetStatus(StatPowerPercent), r.power);
      } else {
        EXPECT_EQ(onna->actionStep, 60);
      }
    }
    ASSERT_TRUE(FramesUntil([&] { return onna->battleState == MemberWaiting; }, 900));
    EXPECT_EQ(TrackVolumes(kBgmSnowRoad).back(), 200) << "the volume is back";
    // The enemy is hurt exactly when the row expects a successful cut.
    EXPECT_EQ(e->GetStatus(StatHp) < 1000, r.power > 0);
    EXPECT_EQ(onna->x, onna->homeX);
  }
}

// 30 is a quarter of 120. Resetting the scene takes Vuvevi away in the middle of her wait, and the
// track must get its full volume back all the same.
TEST_F(OnnaAttack, IaigiriGivesTheMusicBackWhenTheBattleEndsUnderIt) {
  g_bgmVolume = 120;
  PlayBgm(kBgmCastleTown);
  MakeEnemy(4);
  Command(onna, MemberSkill, 0, 4);
  ASSERT_TRUE(FramesUntil([&] { return onna->actionStep == 30; }));
  EXPECT_EQ(TrackVolumes(kBgmCastleTown).back(), 30);
  ResetSceneForTest();  // the scene goes, Vuvevi with it
  onna = nullptr;
  EXPECT_EQ(TrackVolumes(kBgmCastleTown).back(), 120);
}

// With no track playing, the skill must log no volume call at all, not even one of zero.
TEST_F(OnnaAttack, IaigiriLeavesTheVolumeAloneWithoutATrack) {
  StopBgm();
  MakeEnemy(4);
  Command(onna, MemberSkill, 0, 4);
  ASSERT_TRUE(FramesUntil([&] { return onna->actionStep == 30; }));
  for (const RecordedCall& call : HeadlessSoundLog()) EXPECT_NE(call.op, "SetSoundVolume");
}

// --- Skill 1: the growing power ---------------------------------------------------------

// Runs skill 1 once, pressing when the lamp will be lit (success) or dark.
void CutInTwoOnce(MemberFixture& f, C_bOnna* onna, bool succeed) {
  // Sets the same four fields as Command, so each run starts from a fresh command.
  onna->targetEnemy = 4;
  onna->skillIndex = 1;
  onna->nextState = MemberSkill;
  onna->battleState = MemberTakeCommand;
  ASSERT_TRUE(f.FramesUntil([&] { return onna->actionStep == 30; }));
  for (int i = 0; i < 20; ++i) {
    // Predicts the lamp on the next frame. Below 400 it flips whenever the blink counter would
    // reach 2; at 400 it never flips. The loop idles for up to 20 frames until the next frame's
    // lamp matches the wanted outcome, then presses.
    const bool flips = g_growingSkillPower < 400 && onna->cutInTwoBlink + 1 >= 2;
    const int litNext = flips ? 1 - onna->cutInTwoLit : onna->cutInTwoLit;
    if ((litNext == 1) == succeed) break;
    f.Frame();
  }
  f.Frame({GameButton::Action});
  // Success or failure, the press moves the skill to step 40.
  ASSERT_EQ(onna->actionStep, 40);
  ASSERT_TRUE(f.FramesUntil([&] { return onna->battleState == MemberWaiting; }, 600));
}

// Each failure adds 50 and stops at 400: 150, 200, 250, 300, 350, 400. A success puts the power
// back to 150, and the next failure climbs again from there.
TEST_F(OnnaAttack, EveryFailureRaisesTheCutUpTo400AndASuccessStartsAt150) {
  MakeEnemy(4, 100000);
  g_growingSkillPower = 150;
  const struct {
    bool succeed;
    int after;
  } rows[] = {{false, 200}, {false, 250}, {false, 300}, {false, 350}, {false, 400},
              {true, 150}, {false, 200}, {true, 150}};
  for (const auto& r : rows) {
    const int before = g_growingSkillPower;
    CutInTwoOnce(*this, onna, r.succeed);
    EXPECT_EQ(g_growingSkillPower, r.after) << "from " << before;
  }
}

// At 400 the lamp must stay lit on every frame, so any press succeeds. The strike raises one
// attack box of kind 13 and still resets the power to 150.
TEST_F(OnnaAttack, AtFullPowerTheLampStaysLitAndTheCutStrikesAt400) {
  C_testEnemy* e = MakeEnemy(4, 100000);
  g_growingSkillPower = 400;
  Command(onna, MemberSkill, 1, 4);
  ASSERT_TRUE(FramesUntil([&] { return onna->actionStep == 30; }));
  EXPECT_EQ(onna->GetStatus(StatPowerPercent), 400);
  for (int i = 0; i < 7; ++i) {
    Frame();
    EXPECT_EQ(onna->cutInTwoLit, 1);
  }
  Frame({GameButton::Action});
  EXPECT_EQ(CountAttackBoxes(13), 1);
  ASSERT_TRUE(FramesUntil([&] { return onna->battleState == MemberWaiting; }, 600));
  EXPECT_LT(e->GetStatus(StatHp), 100000);
  EXPECT_EQ(g_growingSkillPower, 150);
}

// The values just below 150 and just above 400 are tested along with extremes; the skill starts at
// 150 for each. Setting MemberWaiting frees her for the next command.
TEST_F(OnnaAttack, AGrowingPowerOutOfRangeStartsAgainAt150) {
  MakeEnemy(4);
  for (int bad : {0, 149, 401, 99999}) {
    g_growingSkillPower = bad;
    Command(onna, MemberSkill, 1, 4);
    Frame();
    EXPECT_EQ(onna->GetStatus(StatPowerPercent), 150) << bad;
    onna->battleState = MemberWaiting;
  }
}

// --- Skill 3: the number of commands ------------------------------------------------------

TEST_F(OnnaAttack, GaleCutCommandCountChoosesThePower) {
  // Action comes on the frame the count of the current 60-frame period
  // reaches `at`, while `count` commands are in play; at 0 it never comes.
  const struct {
    // The rows map the command count to the power: 1, 25, 50, 100, 150, 200 and 300 percent for
    // one to seven commands. Row 7 reaches its count without any press.
    int count, at, power;
  } rows[] = {{1, 2, 1},     {1, 59, 1},    {2, 1, 25},    {3, 30, 50},
              {4, 59, 100},  {5, 2, 150},   {6, 40, 200},  {7, 0, 300}};
  static constexpr int kButtonOf[4] = {GameButton::Up, GameButton::Right, GameButton::Down,
                                       GameButton::Left};
  for (const auto& r : rows) {
    SCOPED_TRACE(::testing::Message() << r.count << " commands, frame " << r.at);
    Restart();
    C_testEnemy* e = MakeEnemy(4, 100000);
    Command(onna, MemberSkill, 3, 4);
    ASSERT_TRUE(FramesUntil([&] { return onna->actionStep == 30; }));
    EXPECT_EQ(onna->frameTimer, 1) << "the first frame of the choice";
    // The press goes on the frame whose update brings frameTimer to r.at while galeCount equals
    // the row's count. The loop stops as soon as the choice step ends, or after 500 frames.
    for (int frame = 0; onna->actionStep == 30 && frame < 500; ++frame) {
      if (onna->galeCount == r.count && onna->frameTimer + 1 == r.at)
        Frame({GameButton::Action});
      else
        Frame();
    }
    EXPECT_EQ(onna->galeCount, r.count);
    // While the skill runs, the update mode stays in transition, so the rest of the battle is
    // held.
    EXPECT_EQ(g_updateMode, ModeTransition) << "the battle stands still";
    ASSERT_TRUE(FramesUntil([&] { return onna->actionStep == 60; }, 300));
    // galeEntries[i][1] is a direction index into kButtonOf (0 Up, 1 Right, 2 Down, 3 Left); each
    // command gets its own frame.
    for (int i = 0; i < r.count; ++i) Frame({kButtonOf[onna->galeEntries[i][1]]});
    // All commands entered correctly carry the skill to step 110 or beyond.
    ASSERT_GE(onna->actionStep, 110);
    EXPECT_EQ(onna->GetStatus(StatPowerPercent), r.power);
    ASSERT_TRUE(FramesUntil([&] { return onna->battleState == MemberWaiting; }, 1000));
    EXPECT_EQ(g_updateMode, ModePlay);
    EXPECT_LT(e->GetStatus(StatHp), 100000);
  }
}

TEST_F(OnnaAttack, AWrongGaleCommandEndsTheSkillAndLetsTheBattleRun) {
  C_testEnemy* e = MakeEnemy(4, 1000);
  Command(onna, MemberSkill, 3, 4);
  ASSERT_TRUE(FramesUntil([&] { return onna->actionStep == 30; }));
  Frame();
  Frame({GameButton::Action});
  ASSERT_TRUE(FramesUntil([&] { return onna->actionStep == 60; }, 300));
  // Every direction but the right one: Up is command 0.
  const int wrong = onna->galeEntries[0][1] == 0 ? GameButton::Down : GameButton::Up;
  Frame({wrong});
  // A wrong direction jumps at once to step 260. The skill then ends with no damage and the battle
  // back in play mode.
  EXPECT_EQ(onna->actionStep, 260);
  ASSERT_TRUE(FramesUntil([&] { return onna->battleState == MemberWaiting; }, 600));
  EXPECT_EQ(g_updateMode, ModePlay);
  EXPECT_EQ(e->GetStatus(StatHp), 1000);
}

// --- Skill 4: the three windows -------------------------------------------------------------

TEST_F(OnnaAttack, LightningCutNeedsThreePressesInTheirWindowsAndNoneEarly) {
  struct Row {
    const char* path;
    bool pressInCharge, pressInLeap;
    bool hits;
  };
  const Row rows[] = {{"three in time", false, false, true},
                      {"one during the charge", true, false, false},
                      {"one during the leap", false, true, false}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.path);
    Restart();
    C_testEnemy* e = MakeEnemy(4, 100000);
    Command(onna, MemberSkill, 4, 4);
    ASSERT_TRUE(FramesUntil([&] { return onna->actionStep == 30; }));
    if (r.pressInCharge) Frame({GameButton::Action});
    // Step 40 means the charge passed without an early press; any other step means it was spoiled
    // and the windows are skipped.
    ASSERT_TRUE(FramesUntil([&] { return onna->actionStep != 30; }, 200));
    if (onna->actionStep == 40) {
      Frame({GameButton::Action});
      // The second window opens at step 130, and a press there must move the skill to step 140.
      ASSERT_TRUE(FramesUntil([&] { return onna->actionStep == 130; }, 300));
      Frame({GameButton::Action});
      ASSERT_EQ(onna->actionStep, 140);
      if (r.pressInLeap) {
        for (int i = 0; i < 5; ++i) Frame();
        Frame({GameButton::Action});
      }
      // An early press skips the third window altogether.
      ASSERT_TRUE(FramesUntil([&] { return onna->actionStep >= 170; }, 300));
      // The third press is given only if the skill actually stopped at step 170.
      if (onna->actionStep == 170) Frame({GameButton::Action});
    }
    ASSERT_TRUE(FramesUntil([&] { return onna->battleState == MemberWaiting; }, 1500));
    EXPECT_EQ(e->GetStatus(StatHp) < 100000, r.hits);
    // Whatever the path, the colour overlay and the white flash must both be cleared by the end.
    EXPECT_EQ(g_bgColourOverlay, 0);
    EXPECT_EQ(g_bgWhiteFlash, 0);
    EXPECT_EQ(onna->x, onna->homeX);
  }
}

}  // namespace
