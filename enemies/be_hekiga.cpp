/*
 * Plays the mural's turn. BeginTurn picks a target by formation, draws three different pictures
 * and chooses the mural's track from the target's battle position. Act walks it to x 320 and shows
 * its picture, then it leaves the view to the right. It re-enters on its own track while decoy
 * effects come in on the other tracks that pass a targetable member, and sweeps left striking with
 * its body. A bounce hops it back; either way it then waits and walks home.
 */
#include "enemies/be_hekiga.h"

#include "battle/b_player.h"
#include "battle/battle_globals.h"
#include "battle/battle_setup.h"
#include "core/assets.h"
#include "core/game_state.h"
#include "core/helpers.h"
#include "core/master_access.h"
#include "enemies/enemy_family.h"
#include "enemies/enemy_moves.h"
#include "enemies/enemy_stats.h"
#include "platform/platform.h"
#include "ui/efect.h"

namespace {
constexpr int kPictureCount = 6, kTrackCount = 3, kFirstPictureCell = 241;
constexpr double kStageX = 320, kWalkSpeed = 5, kLeaveStep = 5, kSlideStep = 2, kHopBack = 2;

// Where each track starts, beyond the right edge, and the battle positions
// whose members it passes (a decoy comes in it when one of them is targetable).
struct Track {
  double offsetX, offsetZ;
  int positions[2];
};
// Offsets are from the camera's x and the formation center's z; track 1 starts 544 right of the
// camera at the center depth. Track 0 lists position 3 twice, so it checks one member.
constexpr Track kTracks[kTrackCount] = {
    {576, 48, {3, 3}}, {544, 0, {0, 2}}, {608, -48, {1, 1}}};

// True if any member the track passes can be targeted; both entries are checked even when they are
// the same.
bool TrackHasTarget(int track) {
  for (int p : kTracks[track].positions)
    if (GetBattleMember(MemberAtPosition(p))->targetable) return true;
  return false;
}
constexpr PoseWindows kPoses = {{238, 238, 20, AnimOnce}, {0, 1, 3, AnimLoop, true},
                                 {239, 239, 20, AnimOnce}, {238, 239, 20, AnimLoop}};
}  // namespace

C_beHekiga::C_beHekiga() {
  ApplyEnemyStats(*this, "beHekiga");
  animFrames[0] = 238;
  animFrames[1] = 240;
}

void C_beHekiga::BeginTurn() {
  attackTarget = PickTargetMemberByFormation();
  for (int& p : pictures) p = 0;
  // A fresh deck every turn: the three pictures always differ.
  pictureDeck[0] = -1;
  for (int& p : pictures) p = DrawFromDeck(pictureDeck, this, kPictureCount);
  const int position = TargetBattlePosition(*this);
  // Matches kTracks: position 3 gives track 0, position 1 track 2, and positions 0, 2 or any other
  // track 1.
  track = position == 3 ? 0 : position == 1 ? 2 : 1;
}

void C_beHekiga::Act() {
  if (actionStep == 0) {
    SetOffToward(*this, kStageX, g_formationCenter[1]);
    actionStep = 10;
  }
  // depthBias -24 is set when the walk ends and kept through the slide.
  if (WalkToAim(*this, kWalkSpeed)) depthBias = -24;
  if (PauseAtAim(*this))
    SpawnObject(new C_efect(kEfectMuralPicture, 0, 0, 0, 0, x, y, z, 0, 0, 0, 0, 0), ListEnd::Front);
  // Steps 30 to 90 show the cell of its own track's picture, one of 241 to 246.
  if (actionStep >= 30 && actionStep <= 90)
    SetAnimWindow(*this, kFirstPictureCell + pictures[track], kFirstPictureCell + pictures[track],
                  20, AnimOnce);
  if (actionStep == 30 && ++frameTimer >= 180) {
    walkSteps = 0;
    actionStep = 40;
  }
  if (actionStep == 40) {
    x += kLeaveStep;
    ++walkSteps;
    // Leaves at 5 a frame until x - 32 is past the right edge of the view, or after 300 frames.
    if (x - 32 > g_cameraX + kFrameWidth || walkSteps > 300) {
      frameTimer = 0;
      actionStep = 50;
    }
  }
  if (actionStep == 50 && ++frameTimer >= 60) actionStep = 60;
  if (actionStep == 60) {
    for (int t = 0; t < kTrackCount; ++t) {
      const double startX = g_cameraX + kTracks[t].offsetX;
      const double startZ = g_formationCenter[1] + kTracks[t].offsetZ;
      // Its own track moves the mural itself; a decoy is made only for a track with a targetable
      // member.
      if (t == track) {
        x = startX;
        z = startZ;
      } else if (TrackHasTarget(t)) {
        SpawnObject(new C_efect(kEfectMuralDecoy, pictures[t], 0, 0, 0, startX, y, startZ, 0, 0, 0, 0,
                                0),
                    ListEnd::Front);
      }
    }
    walkSteps = 0;
    StrikeWithBody(*this, FromRight);
    frameTimer = 0;
    actionStep = 70;
  }
  if (actionStep == 70) {
    const SweepEnd end = SweepLeft(*this, kSlideStep, 1200);
    // ReEntered goes straight to the wait at step 90; Bounced hops back first.
    if (end == SweepEnd::ReEntered) actionStep = 90;
    if (end == SweepEnd::Bounced) actionStep = 80;
  }
  if (actionStep == 80 && HopBack(*this, kHopBack)) {
    frameTimer = 0;
    actionStep = 90;
  }
  WaitThenWalkHome(*this, 90, 90, 100);
}

void C_beHekiga::SetPose(int pose) { SetPoseWindow(*this, pose, kPoses); }

void C_beHekiga::UpdateCell() { UpdateCellMobEnemyFrameList(*this); }
