// The small battle of the base tests with a real member class in its slot, a
// test enemy to aim at, and frames stepped one at a time with the buttons of
// that frame: the mini games of the members' attacks and skills, frame by frame.
#pragma once
#include <initializer_list>

#include "bases_fixture.h"
#include "battle/b_onna.h"
#include "battle/b_vizov.h"
#include "core/assets.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/scene.h"
#include "platform/headless.h"

class MemberFixture : public BasesFixture {
 protected:
  void SetUp() override {
    BasesFixture::SetUp();
    // Handles of their own, so the sound log tells effects and tracks apart.
    for (int i = 0; i < kSeCount; ++i) g_seHandles[i] = 5000 + i;
    for (int i = 0; i < kBgmCount; ++i) g_bgmHandles[i] = 6000 + i;
    g_battleRoundsStarted = 1;
    MakeRealMembers();
  }
  // A fresh scene for the next row of a table: the party restored, new members.
  void Restart() {
    ResetSceneForTest();
    g_inBattle = 1;
    SetUpParty();
    HeadlessClearLogs();
    MakeRealMembers();
  }
  void MakeRealMembers() {
    vizov = Spawn(new C_bVizov());
    onna = Spawn(new C_bOnna());
    g_battleMembers[0] = vizov;
    g_battleMembers[1] = onna;
  }

  void TearDown() override {
    BasesFixture::TearDown();
    g_growingSkillPower = 150;
  }

 public:
  // The controller's command: the member takes it in its next update.
  void Command(C_bPlayer* m, int state, int skill = 0, int enemySlot = 0) {
    m->targetEnemy = enemySlot;
    m->skillIndex = skill;
    m->nextState = state;
    m->battleState = MemberTakeCommand;
  }
  // Starts a skill straight at one of its steps (with the action reset done).
  void StartAt(C_bPlayer* m, int skill, int step, int enemySlot = 0) {
    m->ResetActionState();
    m->targetEnemy = enemySlot;
    m->skillIndex = skill;
    m->battleState = MemberSkill;
    m->actionStep = step;
  }

  // One update pass with these game buttons pressed this frame (counter 1).
  void Frame(std::initializer_list<int> pressed = {}) {
    for (int& h : g_padHold) h = 0;
    for (int b : pressed) HoldButton(b, 1);
    UpdatePasses(1);
    for (int& h : g_padHold) h = 0;
  }
  // Passes until the condition holds, at most limit; false if it never did.
  template <class F>
  bool FramesUntil(F done, int limit = 3000) {
    for (int i = 0; i < limit && !done(); ++i) Frame();
    return done();
  }
  // Updates while Action stays held for n frames (counter 1, 2, ... n), then
  // one with it released.
  void HoldAction(int n) {
    for (int i = 1; i <= n; ++i) {
      for (int& h : g_padHold) h = 0;
      HoldButton(GameButton::Action, i);
      UpdatePasses(1);
    }
    Frame();
  }
  // Presses Action n times, every second frame.
  void MashAction(int n) {
    for (int i = 0; i < n; ++i) {
      Frame({GameButton::Action});
      Frame();
    }
  }

  // Sound effect n started since the last clear of the logs.
  static int TimesPlayed(int effect) {
    int count = 0;
    for (const RecordedCall& call : HeadlessSoundLog())
      if (call.op == "StartSoundPlayback" && call.handle == g_seHandles[effect]) ++count;
    return count;
  }

  C_bVizov* vizov = nullptr;
  C_bOnna* onna = nullptr;
};

// Live attack boxes of a kind.
int CountAttackBoxes(int kind);
