/*
 * Gives the player actor's event scripts their shared steps: talk batches, cues on g_eventPhase,
 * travel and scene endings, camera shakes and pans, map edits, item counts, placing, drops, walks,
 * fanfare poses and rumbles. A script calls them once a frame and moves p.eventStep on in steps of
 * 100. Several helpers test and set eventStep themselves, so they must be called every frame while
 * the script sits on their step. Waits count against p.scriptFrame, which ResetFrames zeroes
 * before each wait. The talk helpers share the queue fields talkCount, talkState and talkCursor.
 */
#include "events/script_steps.h"

#include <cmath>

#include "actors/kikuo.h"
#include "core/anim_window.h"
#include "core/assets.h"
#include "core/field_map.h"
#include "core/game_state.h"
#include "core/helpers.h"
#include "core/map_info_record.h"
#include "core/master_access.h"
#include "core/numeric.h"
#include "core/scene.h"
#include "core/sound_names.h"
#include "events/ev_kodogu_moves.h"
#include "field/frame_waits.h"
#include "field/map.h"
#include "platform/platform.h"
#include "ui/efect.h"
#include "ui/feedio.h"
#include "ui/image_view.h"
#include "ui/map_change.h"
#include "ui/seni_feedio.h"

namespace {

constexpr int kMoveLimit = 300;     // walk-counter frames before a scripted move snaps
constexpr int kScriptFadeSpeed = 5;
constexpr int kCutSceneHold = 60;
constexpr int kCloseWait = 30;      // frames of silence before the map's track comes back
constexpr int kMaxOwned = 999;
// FanfareDone reports the dance over once sequencePhase reaches this.
constexpr int kFanfareOver = 99999;
constexpr int kHeadRise = 20;
constexpr int kPanBackFrames = 60;
// PanBackOverPlayer aims the camera this far above p.y.
constexpr int kPanBackRise = 192;

}  // namespace

// talkCount is zeroed first, so any earlier batch is dropped; state and cursor restart, so the
// queue plays from its first line. An empty list leaves an empty queue.
void QueueLines(C_kikuo& p, std::initializer_list<const char*> keys, int slot, int hideWhenDone) {
  p.talkCount = 0;
  for (const char* key : keys) p.PushTalk(slot, key, hideWhenDone);
  p.talkState = 0;
  p.talkCursor = 0;
}

// Appends to the batch the last QueueLines began, leaving its count, state and cursor as they are.
void QueueMoreLine(C_kikuo& p, const char* key, int slot, int hideWhenDone) {
  p.PushTalk(slot, key, hideWhenDone);
}

// Runs the queue for one frame, so a waiting script must call it every frame until it returns
// true.
bool TalkDone(C_kikuo& p) { return p.RunTalkQueue(); }

void CloseTalk(C_kikuo& p) { p.CloseTalkWindows(); }

// Choice 0 of window 0 counts as yes.
bool AnsweredYes(C_kikuo& p) { return p.GetTalkChoice(0) == 0; }

int ChoiceMade(C_kikuo& p) { return p.GetTalkChoice(0); }

void ResetFrames(C_kikuo& p) { p.scriptFrame = 0; }

bool FramesPassed(C_kikuo& p, int frames) { return FramesPassed(p.scriptFrame, frames); }

// CueReached tests with >= and CueIs tests for equality: a cue of 200 passes CueReached(100) but
// not CueIs(100).
bool CueReached(int phase) { return g_eventPhase >= phase; }

bool CueIs(int phase) { return g_eventPhase == phase; }

void SetCue(int phase) { g_eventPhase = phase; }

bool BattleOver() { return g_battleResult != 0; }

// The sign of the speed comes from the side the target is on. With coordinate 10, target 40 and
// speed 2, the step is +2; with target 0, it is -2. kMoveLimit is passed as the cap.
bool MoveToward(C_chara& mover, double& coordinate, double target, double speed) {
  return evkd::MoveTo(mover, coordinate, coordinate < target ? speed : -speed, target, kMoveLimit);
}

// True only on the frame DropToRow returns 1.
bool FallOntoRow(C_kikuo& p, Facing direction, int row) { return p.DropToRow(direction, row) == 1; }

void StartScriptBattle(int encounter, int background, int floor, MusicTrack music,
                       MusicTrack musicAfter, int initiative) {
  // Cleared before the battle starts, so BattleOver stays false until a result is written.
  g_battleResult = 0;
  StartBattle(-1, initiative, 0, encounter, background, floor, music, musicAfter);
}

void RestoreLeader() { FullRecover(0); }

MusicTrack MapTrack(int map) { return GetMapInfo(map).bgm; }

void TravelTo(C_kikuo& p, int map, int x, int y, int z, Facing facing, MusicTrack music,
              int holdFrames, int waitStep) {
  // RequestMapChange takes x before the map, so the arguments are put back in its order. The
  // script then waits on waitStep.
  RequestMapChange(x, map, music, holdFrames, kScriptFadeSpeed, facing, y, z);
  p.eventStep = waitStep;
}

// Sets kStepDone without calling EndEvent, unlike EndScript.
void CutTo(C_kikuo& p, int map, MusicTrack music) {
  SpawnObject(new C_SeniFeedio(TransitionMapChange, kCutSceneHold, kScriptFadeSpeed, map, music),
              ListEnd::Back);
  p.eventStep = kStepDone;
}

void RestartHere(C_kikuo& p, int holdFrames) {
  p.RestartMap(holdFrames);
  p.eventStep = kStepRestart;
}

// Two phases, one call a frame. At stopStep the music stops and the frame count restarts. At
// waitStep, once kCloseWait frames have passed, the current map's track plays, StoryFloor runs
// only for a floor above 0, and the script ends.
void CloseWithMapMusic(C_kikuo& p, int stopStep, int waitStep, int floor) {
  if (p.eventStep == stopStep) {
    StopBgm();
    ResetFrames(p);
    p.eventStep = waitStep;
    return;
  }
  if (p.eventStep == waitStep && FramesPassed(p, kCloseWait)) {
    PlayBgm(MapTrack(g_currentMap));
    if (floor > 0) StoryFloor(floor);
    EndScript(p);
  }
}

void CloseTalkAndMusic(C_kikuo& p) {
  CloseTalk(p);
  StopBgm();
}

// For step 500: when the talk is read, talk and music close and the step becomes 600. Then, after
// kCloseWait frames, FinishScene runs.
void CloseScene(C_kikuo& p, int step, MusicTrack track, int floor, std::optional<Facing> facing) {
  if (p.eventStep == step && TalkDone(p)) {
    CloseTalkAndMusic(p);
    ResetFrames(p);
    p.eventStep = step + 100;
  }
  if (p.eventStep == step + 100 && FramesPassed(p, kCloseWait)) FinishScene(p, track, floor, facing);
}

void StartShake(C_kikuo& p, int amplitude, int axis, bool decaying) {
  p.StartCameraShake(amplitude, axis, decaying ? 1 : 0);
}

void ShakeWithQuake(C_kikuo& p, SoundEffect sound) {
  StartShake(p, 10, 1);
  PlaySe(sound);
}

void StepShake(C_kikuo& p) { p.StepCameraShake(); }

// Shakes every frame; once the frames have passed, it puts the camera back at the shake origin and
// returns true.
bool QuakeOverAfter(C_kikuo& p, int frames) {
  StepShake(p);
  if (!FramesPassed(p, frames)) return false;
  EndShake(p);
  return true;
}

bool QuakeOverWhenRead(C_kikuo& p) {
  StepShake(p);
  if (!TalkDone(p)) return false;
  EndShake(p);
  return true;
}

// Only X and Y go back to the shake origin; g_cameraZ is left as it is.
void EndShake(C_kikuo& p) {
  g_cameraX = p.shakeOriginX;
  g_cameraY = p.shakeOriginY;
}

void StartPan(C_kikuo& p, int frames, double x, double y, double z) { p.StartCameraPan(frames, x, y, z); }

// Each call steps the pan once; the result is true when StepCameraPan returns non-zero.
bool PanDone(C_kikuo& p) { return p.StepCameraPan() != 0; }

void PanBack(C_kikuo& p, int frames) {
  p.SnapCamera();
  p.StartCameraPan(frames, p.cameraTargetX, p.cameraTargetY, p.cameraTargetZ);
}

// Id 0 only clears g_eventPictureId and spawns no viewer.
void ShowPicture(int pictureId) {
  g_eventPictureId = pictureId;
  if (pictureId != 0) SpawnObject(new C_imageView(), ListEnd::Back);
}

void FadeThroughBlack(int fadeSpeed, int holdFrames) {
  SpawnObject(new C_feedio(fadeSpeed, holdFrames, PackColor(0, 0, 0)), ListEnd::Front);
}

// The facing is changed only when one is given.
void FinishScene(C_kikuo& p, MusicTrack track, int floor, std::optional<Facing> facing) {
  PlayBgm(track);
  StoryFloor(floor);
  if (facing) p.facing = *facing;
  EndScript(p);
}

void EndScript(C_kikuo& p) {
  EndEvent();
  p.eventStep = kStepDone;
}

// Does nothing unless the script is on step and the talk queue reports done.
void EndWhenRead(C_kikuo& p, int step) {
  if (p.eventStep != step || !TalkDone(p)) return;
  CloseTalk(p);
  EndScript(p);
}

void StandStill(C_kikuo& p) {
  p.SetPose(PoseStanding);
  p.StepAnimation();
}

void ShowMemberCell(C_kikuo& p, int member, int cell) { p.image = KikuoSheetCell(member, cell); }

void HoldCell(C_kikuo& p, int cell) {
  SetAnimWindow(p, cell, cell, 20, AnimOnce);
  p.StepAnimation();
}

// The effect sits rise above the top of the box (p.y - halfY). With y 100, halfY 30 and rise 20,
// it spawns at y 50.
void EffectOverHead(C_kikuo& p, EfectKind kind, int rise, int param) {
  SpawnEfect(ListEnd::Front, kind, p.x, p.y - p.halfY - rise, p.z, param);
}

void MemberBeside(int member, Facing facing, int row, int untilCue, double x, double y, double z) {
  SpawnObject(new C_efect(kEfectMemberFigure, member, FacingIndex(facing), untilCue, row, x, y, z, 0, 0, 0, 0, 0), ListEnd::Back);
}

void WriteMapCell(int x, int y, int z, int variant, int block) {
  g_map.StoreCell(x, y, z, MapCell{block, variant});
}

void WriteColumnMarker(int x, int z, int row, int kind) {
  g_map.StoreMarker(x, z, ColumnMarker{row, kind});
}

// Bounds are inclusive on all three axes and every cell becomes {-1, -1}. Where a cell held kWall,
// the column marker at its x and z is cleared as well.
void EmptyMapRegion(int x0, int x1, int y0, int y1, int z0, int z1) {
  constexpr MapCell kWall{6, 0};
  for (int x = x0; x <= x1; ++x)
    for (int y = y0; y <= y1; ++y)
      for (int z = z0; z <= z1; ++z) {
        const MapCell held = g_map.CellAtIndex(x, y, z);
        if (held.blockId == kWall.blockId && held.variant == kWall.variant)
          g_map.StoreMarker(x, z, ColumnMarker{-1, -1});
        g_map.StoreCell(x, y, z, MapCell{-1, -1});
      }
}

void HeadSign(C_kikuo& p) {
  EffectOverHead(p, kEfectHeadSign, kHeadRise);
  PlaySe(kSeEnemySpotted);
}

// Member 3 holds cell 135; every other member holds cell 129.
void StandAlert(C_kikuo& p) { HoldCell(p, g_controlledMember == 3 ? 135 : 129); }

void PanBackOverPlayer(C_kikuo& p) {
  p.UpdateCameraX();
  p.UpdateCameraZ();
  p.StartCameraPan(kPanBackFrames, p.cameraTargetX, p.y - kPanBackRise, p.cameraTargetZ);
}

// An id outside 0..kItemCount-1 is ignored. The new count goes through AddClamped with the bounds
// 0 and kMaxOwned.
void AddItemCount(int item, int delta) {
  if (item < 0 || item >= kItemCount) return;
  g_itemCounts[item] = AddClamped(g_itemCounts[item], delta, 0, kMaxOwned);
}

void AddEquipCount(int equipment, int delta) {
  if (equipment < 0 || equipment >= kEquipCount) return;
  g_equipCounts[equipment] = AddClamped(g_equipCounts[equipment], delta, 0, kMaxOwned);
}

// The grid gives x, y and z; SnapFeetToRow then adjusts the feet, and the pose is set. shiftX is
// added last of all.
void PlaceAt(C_kikuo& p, int column, int row, int level, Facing facing, double shiftX) {
  p.x = column * kCellWidth - 16;
  p.y = row * kCellHeight - 8;
  p.z = level * kCellDepth - 12;
  p.SnapFeetToRow();
  p.SetDirectionPose(facing, 0);  // standing
  p.StepAnimationSilent();
  p.x += shiftX;
}

void StartDrop(C_kikuo& p) {
  p.scriptFrame = 0;
  p.speedY = 0;
  p.walkSteps = 0;
}

// From kStepFirst, the actor falls each frame at step 100 until it lands on row. Then it faces up,
// shows the head sign, stops the music, restarts the frame count and moves to 200 for the caller.
void DropIn(C_kikuo& p, int row) {
  if (p.eventStep == kStepFirst) {
    StartDrop(p);
    p.eventStep = 100;
  }
  if (p.eventStep == 100 && FallOntoRow(p, kFacingUp, row)) {
    StandFacing(p, kFacingUp);
    HeadSign(p);
    StopBgm();
    ResetFrames(p);
    p.eventStep = 200;
  }
}

// Continues after DropIn. At 200, after waitFrames, the camera pans to lookY - halfY - 194 (lookY
// 300 and halfY 30 give 76). At 300, when the pan is done, the step moves to 400; true is returned
// only on that frame.
bool DropInAndLookRound(C_kikuo& p, int row, int waitFrames, int panFrames, double x, double lookY,
                        double z) {
  DropIn(p, row);
  if (p.eventStep == 200 && FramesPassed(p, waitFrames)) {
    StartPan(p, panFrames, x, lookY - p.halfY - 194, z);
    p.eventStep = 300;
  }
  if (p.eventStep == 300 && PanDone(p)) {
    ResetFrames(p);
    p.eventStep = 400;
    return true;
  }
  return false;
}

void StartWalk(C_kikuo& p, int firstCell, int lastCell) {
  p.walkSteps = 0;
  SetAnimWindow(p, firstCell, lastCell, 10, AnimPingPong);
}

// The heading (atan2, radians) is aimed at the target every frame, before WalkTo moves the actor;
// true once WalkTo returns 1.
bool WalkDone(C_kikuo& p, double x, double z, double speed) {
  p.heading = std::atan2(z - p.z, x - p.x);
  p.StepAnimation();
  p.UpdateCamera();
  return p.WalkTo(x, z, speed) == 1;
}

// A no-op when member already leads. The box changes with the member, and y moves to keep the
// feet: halfY going from 30 to 24 adds 6 to y, so y + halfY stays the same.
void LeadWith(C_kikuo& p, int member) {
  if (g_controlledMember == member) return;
  const double oldHalfY = p.halfY;
  g_controlledMember = member;
  p.SetBoxForMember();
  g_leaderVariant = 0;
  p.RefreshEquipmentEffects();
  p.y -= p.halfY - oldHalfY;  // the feet stay where they were
}

void LeaderTakesControl(C_kikuo& p) { LeadWith(p, 0); }

void StandFacing(C_kikuo& p, Facing facing) {
  p.SetDirectionPose(facing, 0);  // standing
  p.StepAnimationSilent();
}

void WalkFacing(C_kikuo& p, Facing facing) {
  p.SetDirectionPose(facing, 3);
  p.StepAnimationSilent();
}

namespace {

// The dance of the fanfare, from the highest phase down: the first row the
// phase reaches is the pose.
constexpr FanfarePose kFanfarePoses[] = {
    {50, 268, 268, 20, AnimOnce},  {40, 293, 296, 3, AnimLoop}, {30, 361, 363, 8, AnimPingPong},
    {20, 282, 283, 10, AnimLoop}, {10, 280, 281, 10, AnimLoop},
};

}  // namespace

// The table runs from the highest phase down and the first row met wins. Phase 35 gives the row
// for 30, phase 50 or more gives the row for 50, and below 10 gives null.
const FanfarePose* FanfarePoseAt(int phase) {
  for (const FanfarePose& pose : kFanfarePoses)
    if (phase >= pose.phase) return &pose;
  return nullptr;
}

// Advances the sequence, then draws the pose for its new phase.
bool FanfareDone(C_kikuo& p) {
  p.RunFanfareSequence();
  if (const FanfarePose* pose = FanfarePoseAt(p.sequencePhase))
    CellsOfSheet(p, 0, pose->first, pose->last, pose->ticks, pose->mode);
  return p.sequencePhase >= kFanfareOver;
}

// Draws the pose for the current phase without advancing the sequence.
void FanfarePoses(C_kikuo& p) {
  const FanfarePose* pose = FanfarePoseAt(p.sequencePhase);
  if (pose == nullptr) return;
  CellsOfSheet(p, 0, pose->first, pose->last, pose->ticks, pose->mode);
}

void CellsOfSheet(C_kikuo& p, int member, int first, int last, int ticks, int mode) {
  SetAnimWindow(p, first, last, ticks, mode);
  // Calls the C_chara step explicitly and shows the cell it returns from member's sheet.
  ShowMemberCell(p, member, p.C_chara::StepAnimation());
}

bool CameraZMoves(C_kikuo& p, double by, double to, int cap) {
  return evkd::MoveTo(p, g_cameraZ, by, to, cap);
}

// An out-of-range member is ignored. Each equipment id in range has its count set to 1, not added
// to, and raises its marker. Both ids are then stored as equipped, exactly as passed.
void JoinParty(C_kikuo& p, int member, int weapon, int armour) {
  if (member < 0 || member >= kPartySize) return;
  g_partyMembership[member] = 1;
  FullRecover(member);
  for (int equipment : {weapon, armour}) {
    if (equipment < 0 || equipment >= kEquipCount) continue;
    g_equipCounts[equipment] = 1;
    RaiseEquipKindMarker(equipment, &p);
  }
  g_partyRecords[member].equipped[0] = weapon;
  g_partyRecords[member].equipped[1] = armour;
}

void HoldFade(int fadeIn, int fadeOut, int colour, int depthKey) {
  SpawnObject(new C_niniFeedio(fadeIn, fadeOut, colour, depthKey), ListEnd::Front);
}

namespace {

constexpr int kRumbleFrom = 120, kRumbleWait = 240, kRumbleEvery = 8;

}  // namespace

// The wait is tested first. On frame 120 the cue is set, and from then on every eighth frame (120,
// 128, ...) plays the hurt sound. The result is whether 240 frames have passed.
bool RumbleWaitDone(C_kikuo& p, int cue) {
  const bool waited = FramesPassed(p, kRumbleWait);
  if (p.scriptFrame == kRumbleFrom) SetCue(cue);
  if (p.scriptFrame >= kRumbleFrom && p.scriptFrame % kRumbleEvery == 0) PlaySe(kSeHurt);
  return waited;
}

// Keeps its own count: on the eighth call the sound plays and the count restarts, so the sound
// repeats every eight frames.
void RumbleOn(C_kikuo& p) {
  if (++p.scriptFrame < kRumbleEvery) return;
  PlaySe(kSeHurt);
  ResetFrames(p);
}
