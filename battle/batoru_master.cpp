// The battle controller: construction, the per-frame update that runs the
// phase handlers, the command ring, the screen shake, the interface fade and
// the lookups every battle loop goes through.
#include "battle/batoru_master.h"

#include <cmath>

#include "battle/b_enemy.h"
#include "battle/b_player.h"
#include "battle/battle_globals.h"
#include "core/assets.h"
#include "core/game_state.h"
#include "core/master_access.h"
#include "core/scene.h"
#include "platform/platform.h"

namespace {

// Turns the degree counters cursorBobAngle and ringAngle into radians for std::cos and std::sin.
constexpr double kPi = 3.1415926;

struct CommandText {
  const char* jp;
  const char* en;
};

constexpr CommandText kCommandHelp[kCommandCount] = {
    {"敵に攻撃するぞ！", "Ａｔｔａｃｋ　Ｔｈａ　Ｅｎｅｍｙ"},
    {"魔法を使うぞ！", "Ｕｓｅ　Ｍａｇｉｃ"},
    {"アイテムを使うぞ！", "Ｕｓｅ　Ｉｔｅｍ"},
    {"バトルからにげるぞ！", "Ｒｕｎ　Ａｗａｙ"},
    {"そのターンだけぼうぎょりょくアップ！", "Ｇｅｔ　Ｓｔｉｆｆ"},
    {"なんのいみもないぞ！", "Ｔｈｅｒｅ　ｉｓ　ｎｏ　ｍｅａｎｉｎｇ"},
};

// First 敵小 cell of each of the entry's eight icons; entry i adds i.
constexpr int kIconBaseCells[8] = {24, 32, 40, 72, 48, 56, 64, 96};

// Skill instruction pages by front member and skill.
constexpr int kSkillHelpPages[4][5] = {
    {4, 6, 5, 7, 8},
    {10, 11, 9, 12, 13},
    {14, 15, 16, 18, 17},
    {19, 20, 23, 21, 22},
};

}  // namespace

// The null check and the two fallback comparisons come before the targetable byte is read. So an
// empty slot never counts, whatever byte its fallback object holds.
bool InBattle(const C_bChara* c) {
  return c != nullptr && c != g_fallbackPlayer && c != g_fallbackEnemy && c->targetable == 1;
}

// Ailments 2 and 3 block acting. CountActableMembers and RotateFormation both rely on this test,
// and RotateFormation commits a rotation only if it passes for the member landing in front.
bool CanMemberAct(C_bPlayer* m) {
  return m != g_fallbackPlayer && m->GetStatus(StatHp) > 0 && m->hasActed == 0 && m->ailment != 2 && m->ailment != 3 &&
         m->paused == 0;
}

// Loops over character indices 0 to 3, not formation positions.
int CountActableMembers() {
  int n = 0;
  for (int c = 0; c < 4; ++c)
    if (CanMemberAct(GetBattleMember(c))) ++n;
  return n;
}

// GetStatus is read on whatever GetBattleEnemy returns, including a fallback. InBattle then
// rejects that fallback.
bool IsTargetableEnemy(int slot) {
  C_bEnemy* e = GetBattleEnemy(slot);
  return e->GetStatus(StatHp) > 0 && InBattle(e);
}

C_batoruMaster::C_batoruMaster() {
  name = "batoruMaster";
  depthKey = 1100;
  keepDepthKeys = 1;
  updatePriority = 100;
  x = y = z = 0;
  image = g_blankImage;
  castsShadow = 0;
  for (int i = 0; i < kCommandCount; ++i) {
    // Icon k of entry i is cell kIconBaseCells[k] + i. For example, Magic (i = 1) gets cell 41 as
    // its third icon (k = 2).
    for (int k = 0; k < 8; ++k) commands[i].icons[k] = SheetCell(Sheet::EnemySmall, kIconBaseCells[k] + i);
    commands[i].helpJp = kCommandHelp[i].jp;
    commands[i].helpEn = kCommandHelp[i].en;
  }
  // Attack starts selected, the same state ResetCommandRing restores.
  commands[0].selected = 1;
  // GetCommandEntry returns this entry for an out-of-range index: blank icons, marked selected.
  for (int& icon : fallbackCommand.icons) icon = g_blankImage;
  fallbackCommand.selected = 1;
  ClearConfetti();
  // Update keeps running the phases in ModeHitFreeze as well as ModePlay; PhaseEnemyActsStep only
  // stops its clocks there.
  modeEnabled[ModeHitFreeze] = 1;

  // Every slot's enemy takes its place on the grid.
  static constexpr double kColumnX[3] = {324, 384, 444};
  static constexpr double kRowZ[3] = {168, 108, 48};
  // Slot s sits in row s / 3 and column s % 3. For example, slot 5 gets z = 108 and x = 444. y is
  // set so that y + halfY is 384. Empty slots keep nothing.
  for (int s = 0; s < 9; ++s) {
    C_bEnemy* e = g_enemySlots[s].Get();
    if (e == nullptr) continue;
    e->gridSlot = s;
    e->y = 384 - e->halfY;
    e->z = kRowZ[s / 3];
    e->x = kColumnX[s % 3];
  }
}

void C_batoruMaster::Update() {
  // In any other update mode nothing in the controller moves: no phases, no ring, no shake, no
  // fade.
  if (g_updateMode != ModePlay && g_updateMode != ModeHitFreeze) return;
  RunPhases();

  if (cursorShown == 1 && targetChosen == 0) {
    // 10 degrees a frame makes a 36-frame cycle of ±4 around cursorBaseY. At 0 degrees the cursor
    // is 4 below the base, at 180 it is 4 above.
    cursorBobAngle += 10;
    if (cursorBobAngle >= 360) cursorBobAngle = 0;
    cursorY = cursorBaseY + 4 * std::cos(cursorBobAngle * kPi / 180);
  } else if (targetChosen == 1) {
    // The timer has to pass 10, so the chosen-target cursor toggles every 11 frames.
    if (++cursorBlinkTimer > 10) {
      cursorBlinkTimer = 0;
      cursorBlink = cursorBlink == 0 ? 1 : 0;
    }
  }
  // Because of the &&, the blink timer only advances while the message bar is shown. The cell then
  // alternates between 93 and 94 every 30 frames.
  if (messageBarShown == 1 && ++iconBlinkTimer >= 30) {
    iconBlinkTimer = 0;
    iconBlinkCell = iconBlinkCell == 93 ? 94 : 93;
  }
  // Laid out after the phases have run, so the ring follows the front member in the same frame it
  // moves or rotates.
  LayoutCommandRing();
  StepBattleShake();
  FadeBattleInterface();
}

// Phases are tested in ascending order, each reading the phase anew, so a
// handler that moves on lets a later phase run in the same frame; the paired
// phases are one either-or, so the second of a pair runs next frame.
void C_batoruMaster::RunPhases() {
  if (phase == PhaseStart) PhaseStartStep();
  if (phase == PhaseIntroWait) PhaseIntroWaitStep();
  if (phase == PhaseIntroTalk) PhaseIntroTalkStep();
  if (phase == PhaseFirstStrike) PhaseFirstStrikeStep();
  if (phase == PhaseNextMember) PhaseNextMemberStep();
  if (phase == PhaseCommandHelp) PhaseCommandHelpStep();
  if (phase == PhaseCommandRing) PhaseCommandRingStep();
  if (phase == PhaseRingTurn) PhaseRingTurnStep();
  if (phase == PhaseFormationWait) PhaseFormationWaitStep();
  if (phase == PhaseAttackBegin) {
    BeginEnemyTargeting();
    targetAllEnemies = 0;
    phase = PhaseAttackTarget;
  } else if (phase == PhaseAttackTarget) {
    PhaseAttackTargetStep();
  }
  if (phase == PhaseSkillOpen) {
    PhaseSkillOpenStep();
  } else if (phase == PhaseSkillList) {
    PhaseSkillListStep();
  }
  // The skill target phase reaches this phase on cancel, because it passes PhaseSkillDescription
  // as its cancel phase. Here the chosen skill's text and help page come back and the list
  // resumes.
  if (phase == PhaseSkillDescription) {
    ShowSkillDescription(skillMember, skillIndex);
    phase = PhaseSkillList;
  }
  if (phase == PhaseSkillTargetBegin) {
    PhaseSkillTargetBeginStep();
  } else if (phase == PhaseSkillTarget) {
    PhaseSkillTargetStep();
  }
  if (phase == PhaseItemOpen) {
    PhaseItemOpenStep();
  } else if (phase == PhaseItemList) {
    PhaseItemListStep();
  }
  // The item target phase cancels to this phase. The description is reloaded and the list resumes.
  if (phase == PhaseItemDescription) {
    LoadItemDescription(itemIndex);
    phase = PhaseItemList;
  }
  if (phase == PhaseItemTargetBegin) {
    PhaseItemTargetBeginStep();
  } else if (phase == PhaseItemTarget) {
    PhaseItemTargetStep();
  }
  // The three Begin phases share one handler. It reads phase to choose which confirm phase
  // follows.
  if (phase == PhaseStiffBegin || phase == PhaseRunBegin || phase == PhaseNoMeaningBegin) {
    PhaseConfirmBeginStep();
  } else if (phase == PhaseStiffConfirm || phase == PhaseRunConfirm ||
             phase == PhaseNoMeaningConfirm) {
    PhaseConfirmStep();
  }
  if (phase == PhaseActionWait) PhaseActionWaitStep();
  if (phase == PhaseDefeatCheck) PhaseDefeatCheckStep();
  if (phase == PhaseEnemyPoison) PhaseEnemyPoisonStep();
  if (phase == PhaseEnemyStart) PhaseEnemyStartStep();
  if (phase == PhaseNextEnemy) PhaseNextEnemyStep();
  if (phase == PhaseEnemyPause) PhaseEnemyPauseStep();
  if (phase == PhaseEnemyActs) PhaseEnemyActsStep();
  if (phase == PhaseAfterEnemy) PhaseAfterEnemyStep();
  if (phase == PhaseTurnEnd) PhaseTurnEndStep();
  if (phase == PhaseNewTurn) PhaseNewTurnStep();
  if (phase == PhaseVictory) PhaseVictoryStep();
  if (phase == PhaseReward) PhaseRewardStep();
  if (phase == PhaseLevelUp) LevelUpStep();
  if (phase == PhaseDefeat) PhaseDefeatStep();
}

CommandEntry C_batoruMaster::GetCommandEntry(int index) const {
  // Returns a copy. Writing to the result changes nothing in the ring.
  if (index < 0 || index >= kCommandCount) return fallbackCommand;
  return commands[index];
}

std::string C_batoruMaster::GetCommandHelp(int index) const {
  if (index < 0 || index >= kCommandCount) return "";
  // Language 0 is Japanese and 1 is English. Any other language, like a bad index, gives an empty
  // string.
  if (g_language == 0) return commands[index].helpJp;
  if (g_language == 1) return commands[index].helpEn;
  return "";
}

void C_batoruMaster::ResetCommandRing() {
  commandIndex = 0;
  for (int k = 0; k < kCommandCount; ++k) {
    // Every angle goes back to its base, so Attack returns to 180 degrees, the top of the ring.
    // Only Attack stays selected.
    ringAngle[k] = ringBaseAngle[k];
    commands[k].selected = 0;
  }
  commands[0].selected = 1;
}

void C_batoruMaster::RotateFormation(int direction) {
  int trial[4];
  // Positions are tried on a copy. Members are only touched once a rotation is found whose front
  // member can act.
  for (int c = 0; c < 4; ++c) trial[c] = g_battlePosition[c];
  // Positions held by paused characters are skipped; they keep theirs.
  bool heldByPaused[4] = {};
  for (int c = 0; c < 4; ++c) {
    const int p = g_battlePosition[c];
    if (p >= 0 && p <= 3 && GetBattleMember(c)->paused == 1) heldByPaused[p] = true;
  }
  // Each attempt moves every unpaused member one more step, for up to four attempts. If no attempt
  // puts an actable member at position 0, nothing changes.
  for (int attempt = 0; attempt < 4; ++attempt) {
    for (int c = 0; c < 4; ++c) {
      if (GetBattleMember(c)->paused == 1) continue;
      int p = trial[c];
      // The step wraps 3 to 0 and 0 to 3, passing over positions of paused members. With direction
      // +1 and position 1 held, a member at 0 moves to 2.
      for (int step = 0; step < 4; ++step) {
        p += direction;
        if (p < 0) p = 3;
        if (p > 3) p = 0;
        if (!heldByPaused[p]) break;
      }
      trial[c] = p;
    }
    int front = -1;
    for (int c = 0; c < 4; ++c)
      if (trial[c] == 0) front = c;
    if (front >= 0 && CanMemberAct(GetBattleMember(front))) {
      for (int c = 0; c < 4; ++c) {
        C_bPlayer* m = GetBattleMember(c);
        // Paused members are written too, but their trial position never changed, so their
        // formationTarget is their current place.
        m->formationTarget = trial[c];
        m->battleState = 300;
        m->rotationDirection = direction;
        m->actionStep = 0;
      }
      return;
    }
  }
}

void C_batoruMaster::SetBattleMessage(const std::string& text) {
  descriptionText = text;
  // The page is re-picked from the current phase, commandIndex and skillIndex. Callers set those
  // before calling.
  PickHelpPage();
}

void C_batoruMaster::PickHelpPage() {
  helpPage = -1;
  const int front = MemberAtPosition(0);
  if ((phase == PhaseCommandHelp || phase == PhaseCommandRing) && commandIndex == CommandAttack) {
    // With Attack under the cursor, the page is the front member's index.
    helpPage = front;
  } else if (phase == PhaseSkillOpen || phase == PhaseSkillList || phase == PhaseSkillDescription) {
    if (front >= 0 && front < 4 && skillIndex >= 0 && skillIndex < 5)
      helpPage = kSkillHelpPages[front][skillIndex];
  }
}

void C_batoruMaster::ShowSkillDescription(int character, int skill) {
  const SkillRecord r = GetSkillRecord(character, skill, this);
  // Any language other than 0 gets the English text.
  SetBattleMessage(g_language == 0 ? r.textJp : r.textEn);
}

// Only ever sets the flags to 1, so callers zero them first. Fainted means in battle with HP at or
// below 0. Ailing means alive with any ailment other than -1.
void C_batoruMaster::CheckPartyNeeds(unsigned char* fainted, unsigned char* ailing) const {
  for (int c = 0; c < 4; ++c) {
    C_bPlayer* m = GetBattleMember(c);
    if (!InBattle(m)) continue;
    const int hp = m->GetStatus(StatHp);
    if (hp <= 0) *fainted = 1;
    if (hp > 0 && m->ailment != -1) *ailing = 1;
  }
}

bool C_batoruMaster::IsItemPhase() const {
  // PhaseItemOpen is not counted.
  return phase == PhaseItemList || phase == PhaseItemDescription ||
         phase == PhaseItemTargetBegin || phase == PhaseItemTarget;
}

void C_batoruMaster::LayoutCommandRing() {
  C_bPlayer* front = GetBattleMember(MemberAtPosition(0));
  z = front->z;
  for (int k = 0; k < kCommandCount; ++k) {
    const double a = ringAngle[k] * kPi / 180;
    // Radius 50 around a point 20 above the front member's y. At 180 degrees sin is 0 and cos is
    // -1, so the entry sits at x = front->x and y = front->y - 70. At 0 degrees it sits at
    // front->y + 30.
    commands[k].x = std::sin(a) * 50 + front->x;
    commands[k].y = std::cos(a) * 50 + (front->y - 20);
  }
}

void C_batoruMaster::StepBattleShake() {
  if (g_screenShakeFrames == 0) {
    g_cameraY = 0;
    return;
  }
  // The global's sign carries the shake direction and its size the count still to go. They are
  // split for StepShake and then folded back. From -6, if StepShake leaves shakesLeft at 5, the
  // global and g_cameraY both become -5.
  shakeOffset = g_screenShakeFrames < 0 ? -1 : 1;
  shakesLeft = g_screenShakeFrames < 0 ? -g_screenShakeFrames : g_screenShakeFrames;
  StepShake();
  g_screenShakeFrames = shakesLeft > 0 ? shakeOffset * shakesLeft : 0;
  g_cameraY = g_screenShakeFrames;
}

void C_batoruMaster::FadeBattleInterface() {
  // Step 0 waits for the hide flag, step 1 fades out by 5 a frame (51 frames from 255 to 0), step
  // 2 waits for the flag to clear, and step 3 fades back in over 51 frames before returning to
  // step 0.
  switch (fadeStep) {
    case 0:
      if (g_battleUiHidden == 1) {
        fadeAlpha = 255;
        fadeStep = 1;
      }
      break;
    case 1:
      fadeAlpha -= 5;
      if (fadeAlpha <= 0) {
        fadeAlpha = 0;
        fadeStep = 2;
      }
      break;
    case 2:
      if (g_battleUiHidden == 0) fadeStep = 3;
      break;
    case 3:
      fadeAlpha += 5;
      if (fadeAlpha >= 255) {
        fadeAlpha = 255;
        fadeStep = 0;
      }
      break;
  }
}
