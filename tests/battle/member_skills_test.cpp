// Every skill of Vizov and Vuvevi played with random buttons against a few
// enemies: each one ends, brings its member home and leaves the battle as it
// found it (play mode, no night picture, no dark overlay, the music at its
// volume), under the sanitizers.
#include <gtest/gtest.h>

#include "core/assets.h"
#include "core/game_state.h"
#include "core/sound_names.h"
#include "field/haikei.h"
#include "member_fixture.h"
#include "platform/platform.h"

namespace {

using MemberSkills = MemberFixture;

int LastTrackVolume(MusicTrack track) {
  int volume = -1;
  for (const RecordedCall& call : HeadlessSoundLog())
    if (call.op == "SetSoundVolume" && call.handle == BgmHandle(track)) volume = static_cast<int>(call.a);
  return volume;
}

TEST_F(MemberSkills, EverySkillEndsAtHomeAndPutsTheBattleBack) {
  constexpr int kButtons[] = {GameButton::Left, GameButton::Right, GameButton::Up,
                              GameButton::Down, GameButton::Action};
  for (int seed = 1; seed <= 3; ++seed) {
    for (int character : {0, 1}) {
      for (int skill = 0; skill < 5; ++skill) {
        SCOPED_TRACE(::testing::Message() << "character " << character << " skill " << skill
                                          << " seed " << seed);
        Restart();
        SeedRandom(seed);
        g_bgmVolume = 180;
        PlayBgm(kBgmDemonKing);
        MakeEnemy(0, 400);
        MakeEnemy(4, 400);
        MakeEnemy(8, 400);
        C_bPlayer* m = character == 0 ? static_cast<C_bPlayer*>(vizov) : onna;
        const double homeX = m->x, homeZ = m->z;
        Command(m, MemberSkill, skill, 4);
        int frame = 0;
        for (; frame < 8000 && !(frame > 0 && m->battleState == MemberWaiting); ++frame) {
          for (int& h : g_padHold) h = 0;
          for (int b : kButtons)
            if (RandomUpTo(5) == 0) HoldButton(b, 1);
          UpdatePasses(1);
        }
        for (int& h : g_padHold) h = 0;
        ASSERT_EQ(m->battleState, MemberWaiting) << "ended within " << frame << " frames";
        UpdatePasses(1);
        EXPECT_EQ(g_updateMode, ModePlay);
        EXPECT_EQ(g_bgFadePicture, 0);
        EXPECT_EQ(g_bgColourOverlay, 0);
        EXPECT_EQ(g_bgWhiteFlash, 0);
        EXPECT_EQ(LastTrackVolume(kBgmDemonKing), 180);
        EXPECT_NEAR(m->x, homeX, 0.001);
        EXPECT_NEAR(m->z, homeZ, 0.001);
        EXPECT_EQ(m->hostileBoxesActive, 0);
      }
    }
  }
}

}  // namespace
