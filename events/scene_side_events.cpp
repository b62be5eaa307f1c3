// The player's side of scenes that a villager or a gimmick runs and ends: a
// jump on a cue (event 2), the charge that sends a prop flying (21), the
// heave of a boulder (22), startled looks on a villager's cues (35, 52, 62,
// 69) and the placing after the race (125). None of them ends its event.
#include "actors/kikuo.h"
#include "core/assets.h"
#include "core/game_state.h"
#include "core/sound_names.h"
#include "events/script_steps.h"
#include "events/written_scripts.h"

namespace {

// The surprised look of events 52, 62 and 69 by member; -1 keeps the picture.
struct SurpriseRow {
  int progress;      // the one story progress at which the scene plays
  EfectKind effectKind;
  int rise;          // above the head
  int cells[4];
  bool standsAgain;  // a second cue returns him to standing
};
constexpr SurpriseRow kSurprises[] = {
    {270, kEfectHeadSign52, 10, {50, 295, -1, -1}, true},
    {350, kEfectHeadSign62, 20, {50, 295, 281, -1}, true},
    {430, kEfectHeadSign69, 10, {50, 295, 281, -1}, false},
};

int RunSurprise(C_kikuo& p, const SurpriseRow& row) {
  if (p.eventStep == kStepFirst) {
    StandStill(p);
    p.eventStep = 100;
  }
  if (g_storyProgress != row.progress) return 1;
  if (p.eventStep == 100 && CueReached(100)) {
    EffectOverHead(p, row.effectKind, row.rise);
    const int member = g_controlledMember >= 0 && g_controlledMember < 4 ? g_controlledMember : 0;
    if (row.cells[member] >= 0) ShowMemberCell(p, member, row.cells[member]);
    p.eventStep = 200;
  }
  if (row.standsAgain && p.eventStep == 200 && CueReached(200)) {
    StandStill(p);
    p.eventStep = 300;
  }
  return 1;
}

}  // namespace

// Nothing starts event 2; its jump is kept as the game has it.
int RunEvent002(C_kikuo& p) {
  if (p.eventStep == kStepFirst && CueIs(100)) {
    p.jumpCut = 0;
    p.speedY = -15;
    p.eventStep = 100;
  }
  if (p.eventStep == 100) {
    p.ApplyGravity();
    p.ResolveY();
    if (p.speedY >= 0 && p.OnGround()) {
      SetCue(200);
      p.jumpCut = 1;
      p.eventStep = 200;
    }
  }
  return 1;
}

int RunEvent021(C_kikuo& p) {
  if (p.eventStep == kStepFirst) {
    p.chargeMeter = kChargeMeterFull;
    p.ResetActionState();
    p.walkSpeed = 1.0;
    p.chargeBlink = 1;  // the charge is let go
    p.eventStep = 100;
  }
  if (p.eventStep == 100) HoldCell(p, 7);
  return 1;
}

int RunEvent022(C_kikuo& p) {
  p.UpdateCamera();
  if (p.eventStep == kStepFirst) {
    p.ResetActionState();
    ResetFrames(p);
    p.eventStep = 100;
  }
  if (p.eventStep == 100) {
    if (p.facing == kFacingUp)
      SetAnimWindow(p, 426, 427, 10, AnimLoop);
    else
      SetAnimWindow(p, 291, 291, 10, AnimLoop);
    if (p.scriptFrame % 10 == 0) PlaySe(kSeFire);
    p.StepAnimation();
    if (FramesPassed(p, 120)) {
      PlaySe(kSeHeave);
      SetCue(100);
      ShowMemberCell(p, 0, p.facing == kFacingUp ? 129 : 1);
      p.eventStep = 200;
    }
  }
  return 1;
}

// At story 90 the player follows the villager's cues; else he only stands.
int RunEvent035(C_kikuo& p) {
  if (p.eventStep == kStepFirst) {
    StandStill(p);
    p.eventStep = 100;
  }
  if (g_storyProgress != 90) return 1;
  if (p.eventStep == 100 && CueReached(100)) {
    EffectOverHead(p, kEfectHeadSign35, 40);
    ShowMemberCell(p, 0, 50);
    PlaySe(kSeItemGet);
    p.eventStep = 200;
  }
  if (p.eventStep == 200 && CueReached(200)) {
    p.SetDirectionPose(p.facing, 0);
    p.StepAnimationSilent();
    p.eventStep = 300;
  }
  if (p.eventStep == 300 && CueReached(300)) {
    ShowMemberCell(p, 0, 1);
    p.eventStep = 400;
  }
  if (p.eventStep == 400 && CueReached(600)) {
    p.SetDirectionPose(p.facing, 0);
    p.StepAnimationSilent();
    p.eventStep = 500;
  }
  return 1;
}

int RunEvent052(C_kikuo& p) { return RunSurprise(p, kSurprises[0]); }
int RunEvent062(C_kikuo& p) { return RunSurprise(p, kSurprises[1]); }
int RunEvent069(C_kikuo& p) { return RunSurprise(p, kSurprises[2]); }

// After the race the gimmick fades out and cues the player to the start line.
int RunEvent125(C_kikuo& p) {
  if (p.eventStep == kStepFirst) p.eventStep = 100;
  if (p.eventStep == 100 && CueIs(100)) {
    PlaceAt(p, 63, 20, 8, kFacingRight);  // column 63, row 20, depth 8
    p.UpdateCamera();
    p.eventStep = 200;
  }
  return 1;
}
