// The opening scenes of the story, up to the first fanfare: the opening on
// map 2 (event 28), the scenes of chapter 0 on maps of the start (29, 31, 33)
// and of chapter 1 on maps 19, 20 and 26 (34, 37, 38; the last hands over to
// the first cut-scene map). Each runs at one story progress and raises it at
// its end.
#include <cmath>

#include "actors/kikuo.h"
#include "core/assets.h"
#include "core/game_state.h"
#include "core/helpers.h"
#include "core/scene.h"
#include "core/sound_names.h"
#include "events/script_steps.h"
#include "events/written_scripts.h"
#include "platform/platform.h"
#include "ui/feedio.h"
#include "ui/image_view.h"

namespace {

// Axis selectors passed to StartShake. Every shake in this file uses the Y axis except the one in
// event 29, which uses X.
constexpr int kAxisX = 0, kAxisY = 1;
// Height passed to EffectOverHead for the sign drawn above the player, in events 29 and 38.
constexpr int kHeadRise = 20;

// Every event here is a chain of plain ifs, not else-ifs. Setting the step can therefore let a
// later block with the new number run in the same call. For example, kStepFirst in event 28 sets
// 100, and the Loop at step 100 then runs on that same first call.
void Step(C_kikuo& p, int next) { p.eventStep = next; }

// The player's picture: one cell of rud.png.
void Rud(C_kikuo& p, int cell) { ShowMemberCell(p, 0, cell); }

// A looping or back-and-forth run of the controlled member's cells, stepped.
void Loop(C_kikuo& p, int first, int last, int ticks, int mode) {
  // The window is set again on each call before StepAnimation advances it. Callers therefore call
  // Loop once per frame for as long as the pose should last.
  SetAnimWindow(p, first, last, ticks, mode);
  p.StepAnimation();
}

}  // namespace

// ---- Event 28: the opening (map 2), progress 0 ----
int RunEvent028(C_kikuo& p) {
  // This runs before the step blocks, so the shake started at step 700 is stepped from the call
  // after it moves to 800. It keeps being stepped for steps 800 up to kStepDone, and it is ended
  // at step 900 by EndShake.
  if (p.eventStep >= 800 && p.eventStep < kStepDone) StepShake(p);
  if (p.eventStep == kStepFirst) {
    p.x = 838;
    p.y = 50;
    p.z = 240;
    Rud(p, 388);
    ResetFrames(p);
    p.sequencePhase = 0;
    StopBgm();
    Step(p, 100);
  }
  // The sleeping picture cycles through cells 388–389 while waiting at step 100 and through the
  // first line at step 200.
  if (p.eventStep == 100 || p.eventStep == 200) Loop(p, 388, 389, 30, AnimLoop);
  if (p.eventStep == 100 && FramesPassed(p, 180)) {
    QueueLines(p, {"MEV000000"});
    Step(p, 200);
  }
  if (p.eventStep == 200 && TalkDone(p)) {
    QueueLines(p, {"MEV000001"});
    StartShake(p, 4, kAxisY, false);
    PlayBgm(kBgmHappening);
    ResetFrames(p);
    Step(p, 300);
  }
  if (p.eventStep == 300) {
    StepShake(p);
    if (++p.scriptFrame % 10 == 0) PlaySe(kSeAlarmClock);
    if (TalkDone(p)) {
      QueueLines(p, {"MEV000002"});
      Rud(p, 114);
      PlaySe(kSeExplosion);
      SetCue(100);
      EndShake(p);
      Step(p, 400);
    }
  }
  if (p.eventStep == 400 && TalkDone(p)) {
    CloseTalk(p);
    Rud(p, 169);
    PlaySe(kSeHammer);
    // The step count is zeroed before each MoveToward or WalkTo step in this file, so the walk
    // that follows starts from zero steps.
    p.walkSteps = 0;
    Step(p, 500);
  }
  // Step 500 holds until MoveToward returns true for x moving toward 720 with a rate of 10. Only
  // then is the scripted battle started.
  if (p.eventStep == 500 && MoveToward(p, p.x, 720, 10)) {
    StartScriptBattle(1, 100, 2, kBgmBattle, kBgmNone);
    Step(p, 600);
  }
  if (p.eventStep == 600 && BattleOver()) {
    ResetFrames(p);
    PlaceAt(p, 24, 7, 11, kFacingLeft);
    Step(p, 700);
  }
  if (p.eventStep == 700 && FramesPassed(p, 20)) {
    SetCue(200);
    StartShake(p, 10, kAxisY);
    PlaySe(kSeExplosion);
    QueueLines(p, {"MEV000003", "MEV000004", "MEV000005"});
    Step(p, 800);
  }
  if (p.eventStep == 800 && TalkDone(p)) {
    QueueLines(p, {"MEV000006", "MEV000007", "MEV000008"});
    PlayBgm(kBgmHero);
    Step(p, 900);
  }
  if (p.eventStep == 900 && TalkDone(p)) {
    CloseTalkAndMusic(p);
    EndShake(p);
    ResetFrames(p);
    Step(p, 1000);
  }
  if (p.eventStep == 1000 && FramesPassed(p, 30)) {
    // The third argument is the progress the scene hands on to. Event 28 runs at 0 and passes 10;
    // event 29 runs at 20 and passes 30.
    FinishScene(p, kBgmCastleTown, 10, kFacingLeft);
  }
  return 1;
}

// ---- Event 29: talking to villager type 9, the scene at progress 20 ----
namespace {

// The picture blocks written at depth 39 after the region is emptied.
struct PictureCell {
  // Map column, row and block number of one cell written by event 29.
  int x, y, block;
};
// There are 20 cells, in columns 18 to 21 of rows 3 to 9. Across a row the block number rises by 1
// per column, and it rises by 50 per row, as with 346 at (19,3) and 396 at (19,4). Keep that
// pattern if cells are added.
constexpr PictureCell kPictureCells[] = {
    {19, 3, 346}, {20, 3, 347}, {19, 4, 396}, {20, 4, 397}, {19, 5, 446}, {20, 5, 447},
    {18, 6, 495}, {19, 6, 496}, {20, 6, 497}, {21, 6, 498}, {18, 7, 545}, {19, 7, 546},
    {20, 7, 547}, {21, 7, 548}, {18, 8, 595}, {19, 8, 596}, {20, 8, 597}, {21, 8, 598},
    {19, 9, 646}, {20, 9, 647},
};
// Both values are used for every picture cell; the loop at step 200 passes them unchanged.
constexpr int kPictureCellsDepth = 39;
constexpr int kPictureCellsVariant = 3;

}  // namespace

int RunEvent029(C_kikuo& p) {
  // At any progress but 20 the event only stands the player still and moves to step 100. Nothing
  // here advances it further, so each later call just returns 1.
  if (g_storyProgress != 20) {
    // Any other day the villager's own talk carries and ends the event.
    if (p.eventStep == kStepFirst) {
      StandStill(p);
      Step(p, 100);
    }
    return 1;
  }
  if (p.eventStep == kStepFirst) {
    StandStill(p);
    Step(p, 100);
  }
  // The scene starts only when the cue reads 10. This function never sets that cue itself.
  if (p.eventStep == 100 && CueIs(10)) {
    Rud(p, 268);
    QueueLines(p, {"MEV000101"});
    Step(p, 200);
  }
  if (p.eventStep == 200 && TalkDone(p)) {
    CloseTalkAndMusic(p);
    // The region is emptied first, and the shake starts before the loop writes the picture cells
    // over it.
    EmptyMapRegion(17, 22, 6, 10, 23, 25);
    StartShake(p, 10, kAxisX);
    for (const PictureCell& c : kPictureCells)
      WriteMapCell(c.x, c.y, kPictureCellsDepth, kPictureCellsVariant, c.block);
    PlaySe(kSeQuake);
    ResetFrames(p);
    Step(p, 300);
  }
  if (p.eventStep == 300 && QuakeOverAfter(p, 100)) {
    QueueLines(p, {"MEV000103"});
    Step(p, 400);
  }
  if (p.eventStep == 400 && TalkDone(p)) {
    CloseTalk(p);
    ResetFrames(p);
    EffectOverHead(p, kEfectHeadSign, kHeadRise, 1);
    PlaySe(kSeDodge);
    Rud(p, 1);
    Step(p, 500);
  }
  if (p.eventStep == 500 && FramesPassed(p, 90)) {
    // The vertical pan offset follows the player's halfY, minus 2, rather than a fixed value.
    StartPan(p, 180, 384, -p.halfY - 2, 936);
    Step(p, 600);
  }
  if (p.eventStep == 600 && PanDone(p)) {
    ResetFrames(p);
    Step(p, 700);
  }
  if (p.eventStep == 700 && FramesPassed(p, 100)) {
    // Keys are shown in the order listed, which is not their numeric order.
    QueueLines(p, {"MEV000104", "MEV000105", "MEV000102", "MEV000106", "MEV00010A", "MEV000107",
                   "MEV000108", "MEV000109", "MEV000110"});
    PlayBgm(kBgmDemonKing);
    Step(p, 800);
  }
  if (p.eventStep == 800 && TalkDone(p)) {
    CloseTalk(p);
    PlaceAt(p, 20, 12, 26, kFacingUp, kHalfCellRight);
    PlaySe(kSeHammer);
    p.walkSteps = 0;
    Step(p, 900);
  }
  if (p.eventStep == 900 && MoveToward(p, p.z, 756, 10)) {
    QueueLines(p, {"MEV000111", "MEV000112", "MEV000113", "MEV000114", "MEV000115", "MEV000116",
                   "MEV000117", "MEV000118"});
    Step(p, 1000);
  }
  if (p.eventStep == 1000 && TalkDone(p)) {
    CloseTalk(p);
    SetCue(20);
    ResetFrames(p);
    Step(p, 1100);
  }
  // After SetCue(20), this step waits for the cue to reach 30. This function never sets 30, so the
  // wait ends only when something else does.
  if (p.eventStep == 1100 && CueReached(30)) {
    QueueLines(p, {"MEV000119"});
    Step(p, 1200);
  }
  if (p.eventStep == 1200 && TalkDone(p)) {
    CloseTalk(p);
    // RestoreLeader runs before the battle is started, as it also does in event 37.
    RestoreLeader();
    StartScriptBattle(2, 101, 3, kBgmBattle, kBgmHero, 999);
    Step(p, 1300);
  }
  if (p.eventStep == 1300 && BattleOver()) {
    ResetFrames(p);
    Step(p, 1400);
  }
  if (p.eventStep == 1400 && FramesPassed(p, 20)) {
    SetCue(40);
    StartShake(p, 10, kAxisY);
    PlaySe(kSeExplosion);
    QueueLines(p, {"MEV000300", "MEV000301", "MEV000302"});
    Step(p, 1500);
  }
  // The shake from step 1400 is stepped by hand here each call until the three lines are read.
  if (p.eventStep == 1500) {
    StepShake(p);
    if (TalkDone(p)) {
      CloseTalk(p);
      EndShake(p);
      PlaySe(kSeFall);
      SetCue(50);
      ResetFrames(p);
      Step(p, 1600);
    }
  }
  if (p.eventStep == 1600 && FramesPassed(p, 60)) {
    QueueLines(p, {"MEV000303", "MEV000304"});
    Step(p, 1700);
  }
  if (p.eventStep == 1700 && TalkDone(p)) {
    CloseTalk(p);
    // The camera returns over 30, and step 1800 waits on PanDone before the music stops.
    PanBack(p, 30);
    Step(p, 1800);
  }
  if (p.eventStep == 1800 && PanDone(p)) {
    ResetFrames(p);
    StopBgm();
    Step(p, 1900);
  }
  if (p.eventStep == 1900 && FramesPassed(p, 30)) {
    FinishScene(p, kBgmCastleTown, 30, kFacingUp);
  }
  return 1;
}

// ---- Event 31 (map 11), progress 30 ----
int RunEvent031(C_kikuo& p) {
  if (p.eventStep == kStepFirst) {
    PlaceAt(p, 12, 5, 2, kFacingUp, kHalfCellRight);
    ResetFrames(p);
    Step(p, 100);
  }
  if (p.eventStep == 100) {
    // Each call in step 100 adds 2 to z while the walking cells ping-pong. This stops once
    // FramesPassed(p, 60) reports true after the ResetFrames at step kStepFirst.
    p.z += 2;
    Loop(p, 128, 130, 10, AnimPingPong);
    if (FramesPassed(p, 60)) {
      HeadSign(p);
      StandAlert(p);
      ResetFrames(p);
      Step(p, 200);
    }
  }
  if (p.eventStep == 200 && FramesPassed(p, 100)) {
    StartPan(p, 180, 128, -114, 552);
    Step(p, 300);
  }
  if (p.eventStep == 300 && PanDone(p)) {
    ResetFrames(p);
    SetCue(100);
    Step(p, 400);
  }
  if (p.eventStep == 400 && CueReached(200)) {
    QueueLines(p, {"MEV000400", "MEV000401"});
    PlayBgm(kBgmDemonKing);
    Step(p, 500);
  }
  if (p.eventStep == 500 && TalkDone(p)) {
    CloseTalk(p);
    // z is set outright to 336 before the next pan, rather than carried over from the walk in step
    // 100.
    p.z = 336;
    ResetFrames(p);
    StartPan(p, 60, 128, -114, 360);
    Step(p, 600);
  }
  if (p.eventStep == 600 && PanDone(p)) {
    QueueLines(p, {"MEV000402"});
    Step(p, 700);
  }
  if (p.eventStep == 700 && TalkDone(p)) {
    CloseTalk(p);
    ResetFrames(p);
    Step(p, 800);
  }
  if (p.eventStep == 800) {
    // At step 800, z runs back down by 2 per call until FramesPassed(p, 120) is true. Step 900
    // then moves z toward 240.
    p.z -= 2;
    Loop(p, 0, 2, 10, AnimPingPong);
    if (FramesPassed(p, 120)) {
      Rud(p, 428);
      p.walkSteps = 0;
      Step(p, 900);
    }
  }
  if (p.eventStep == 900 && MoveToward(p, p.z, 240, 10)) {
    QueueLines(p, {"MEV000403", "MEV000404"});
    Step(p, 1000);
  }
  if (p.eventStep == 1000 && TalkDone(p)) {
    CloseTalk(p);
    SetCue(300);
    PlayBgm(kBgmBrave);
    Step(p, 1100);
  }
  if (p.eventStep == 1100 && CueReached(400)) {
    QueueLines(p, {"MEV000405", "MEV000406", "MEV000407"});
    Step(p, 1200);
  }
  if (p.eventStep == 1200 && TalkDone(p)) {
    CloseTalkAndMusic(p);
    ResetFrames(p);
    Step(p, 1300);
  }
  if (p.eventStep == 1300 && FramesPassed(p, 60)) {
    ResetFrames(p);
    StartShake(p, 4, kAxisY, false);
    HeadSign(p);
    StandAlert(p);
    Step(p, 1400);
  }
  if (p.eventStep == 1400) {
    // The rumble: a sound every 5th frame, from frame 180 the player spins.
    StepShake(p);
    // One counter drives this step. The sound plays on every 5th frame. Frame 180 alone starts the
    // music and sets cue 500, because the test is ==. From 180 the spin cells play, and at 540 the
    // shake ends, giving 360 frames of spinning.
    const int frame = ++p.scriptFrame;
    if (frame % 5 == 0) PlaySe(kSeCar);
    if (frame == 180) {
      PlayBgm(kBgmHappening);
      SetCue(500);
    }
    // A rate of 2 makes this spin much faster than the walking loops, which use 10.
    if (frame >= 180) Loop(p, 269, 271, 2, AnimPingPong);
    if (frame >= 540) {
      EndShake(p);
      QueueLines(p, {"MEV000408", "MEV000409", "MEV000410", "MEV000411", "MEV000412"});
      StandAlert(p);
      Step(p, 1500);
    }
  }
  if (p.eventStep == 1500 && TalkDone(p)) {
    CloseTalk(p);
    PanBackOverPlayer(p);
    Step(p, 1600);
  }
  if (p.eventStep == 1600 && PanDone(p)) {
    StopBgm();
    ResetFrames(p);
    Step(p, 1700);
  }
  if (p.eventStep == 1700 && FramesPassed(p, 60)) {
    QueueLines(p, {"MEV000413"});
    Step(p, 1800);
  }
  if (p.eventStep == 1800 && TalkDone(p)) {
    CloseTalk(p);
    ResetFrames(p);
    Step(p, 1900);
  }
  if (p.eventStep == 1900 && FramesPassed(p, 30)) {
    FinishScene(p, kBgmCastleTown, 40);
  }
  return 1;
}

// ---- Event 33 (map 3), progress 50: two pictures ----
int RunEvent033(C_kikuo& p) {
  if (p.eventStep == kStepFirst) {
    PlaceAt(p, 12, 14, 19, kFacingDown, kHalfCellRight);
    // The camera is updated right after placing the player, before the first picture is shown.
    p.UpdateCamera();
    ShowPicture(5);
    ResetFrames(p);
    Step(p, 100);
  }
  if (p.eventStep == 100 && FramesPassed(p, 60)) {
    QueueLines(p, {"MEV000521", "MEV000522", "MEV00050B", "MEV000523", "MEV000524"});
    Step(p, 200);
  }
  if (p.eventStep == 200 && TalkDone(p)) {
    CloseTalk(p);
    // A white fade object is added at the back of the object list as the second picture sequence
    // starts.
    SpawnObject(new C_niniFeedio(3, 3, PackColor(255, 255, 255), 0), ListEnd::Back);
    ResetFrames(p);
    PlaySe(kSePrologue);
    Step(p, 300);
  }
  if (p.eventStep == 300) {
    const int frame = ++p.scriptFrame;
    // At frame 90 the picture id is cleared. At frame 160 picture 6 is shown and g_fadeRelease is
    // set to 1.
    if (frame == 90) g_eventPictureId = 0;
    if (frame >= 160) {
      ShowPicture(6);
      ResetFrames(p);
      g_fadeRelease = 1;
      Step(p, 400);
    }
  }
  // Picture 6 stays up for 505 frames before it is cleared and the scene closes.
  if (p.eventStep == 400 && FramesPassed(p, 505)) {
    ResetFrames(p);
    g_eventPictureId = 0;
    Step(p, 500);
  }
  if (p.eventStep == 500 && FramesPassed(p, 30)) {
    FinishScene(p, kBgmCastleTown, 60, kFacingDown);
  }
  return 1;
}

// ---- Event 34 (map 19), progress 60: ends with a wall across the path ----
namespace {
// The wall covers row 8 at depth 30, from column 4 through column 11 inclusive: 8 cells of block
// 6.
constexpr int kWallRow = 8, kWallDepth = 30, kWallFirst = 4, kWallLast = 11;
constexpr int kWallBlock = 6;
}  // namespace

int RunEvent034(C_kikuo& p) {
  // The shake started at step 1100 is stepped for steps 1200 to 1299, which here means only step
  // 1200, where it is also ended.
  if (p.eventStep >= 1200 && p.eventStep < 1300) StepShake(p);
  if (p.eventStep == kStepFirst) {
    ResetFrames(p);
    // Vertical speed and step count are zeroed before FallOntoRow, so the fall starts at rest.
    // Events 37 and 38 do the same.
    p.speedY = 0;
    p.walkSteps = 0;
    Step(p, 50);
  }
  if (p.eventStep == 50 && FallOntoRow(p, kFacingUp, 9)) {
    // The heading is atan2(dz, dx) from the landing point toward (256, 624), the same target
    // WalkTo uses at step 100. With x = 256 and z below 624, it comes out as π/2.
    p.heading = std::atan2(624 - p.z, 256 - p.x);
    p.walkSteps = 0;
    Step(p, 100);
  }
  if (p.eventStep == 100) {
    Loop(p, 128, 130, 10, AnimPingPong);
    p.UpdateCamera();
    // A nonzero result from WalkTo ends the walk. The camera is updated on every call until then.
    if (p.WalkTo(256, 624, 2) != 0) {
      HeadSign(p);
      p.facing = kFacingUp;
      StandAlert(p);
      QueueLines(p, {"MEV010000"});
      StopBgm();
      Step(p, 200);
    }
  }
  if (p.eventStep == 200 && TalkDone(p)) {
    CloseTalk(p);
    StartPan(p, 30, 0, -50, 816);
    Step(p, 300);
  }
  if (p.eventStep == 300 && PanDone(p)) {
    ResetFrames(p);
    SetCue(100);
    Step(p, 400);
  }
  if (p.eventStep == 400 && CueReached(200)) {
    QueueLines(p, {"MEV010001", "MEV010002"});
    // One extra line is added after the first two, with two 1 arguments. The next four are added
    // with QueueMoreLine's defaults.
    QueueMoreLine(p, "MEV010003", 1, 1);
    for (const char* key : {"MEV010004", "MEV010005", "MEV010006", "MEV010007"}) QueueMoreLine(p, key);
    PlayBgm(kBgmDemonKing);
    Step(p, 500);
  }
  if (p.eventStep == 500 && TalkDone(p)) {
    CloseTalk(p);
    p.walkSteps = 0;
    Step(p, 600);
  }
  // Here MoveToward drives the global camera Y toward -500 instead of a player field. Step 900
  // brings it back toward -80.
  if (p.eventStep == 600 && MoveToward(p, g_cameraY, -500, 10)) {  // the camera looks up
    SetCue(300);
    Step(p, 700);
  }
  if (p.eventStep == 700 && CueReached(400)) {
    ResetFrames(p);
    Step(p, 800);
  }
  if (p.eventStep == 800 && FramesPassed(p, 60)) {
    p.walkSteps = 0;
    Step(p, 900);
  }
  if (p.eventStep == 900 && MoveToward(p, g_cameraY, -80, 10)) {
    QueueLines(p, {"MEV010008", "MEV010009"});
    Step(p, 1000);
  }
  if (p.eventStep == 1000 && TalkDone(p)) {
    CloseTalk(p);
    SetCue(500);
    Step(p, 1100);
  }
  if (p.eventStep == 1100 && CueReached(600)) {
    StartShake(p, 20, kAxisY);
    QueueLines(p, {"MEV010010", "MEV010011", "MEV010012"});
    Step(p, 1200);
  }
  if (p.eventStep == 1200 && TalkDone(p)) {
    CloseTalk(p);
    EndShake(p);
    ResetFrames(p);
    // WriteMapCell takes (column, row, depth, …) but WriteColumnMarker takes (column, depth, row,
    // …). Keep each argument order as written.
    for (int x = kWallFirst; x <= kWallLast; ++x) {
      WriteMapCell(x, kWallRow, kWallDepth, 0, kWallBlock);
      WriteColumnMarker(x, kWallDepth, kWallRow, kWallBlock);
    }
    PanBackOverPlayer(p);
    Step(p, 1300);
  }
  if (p.eventStep == 1300 && PanDone(p)) {
    ResetFrames(p);
    StopBgm();
    Step(p, 1400);
  }
  if (p.eventStep == 1400 && FramesPassed(p, 30)) {
    FinishScene(p, kBgmFirstVillage, 70);
  }
  return 1;
}

// ---- Event 37 (map 20), progress 100: a set battle ----
int RunEvent037(C_kikuo& p) {
  if (p.eventStep == kStepFirst) {
    ResetFrames(p);
    p.speedY = 0;
    p.walkSteps = 0;
    Step(p, 100);
  }
  // Landing on row 6 ends the fall. Events 34 and 38 use rows 9 and 10.
  if (p.eventStep == 100 && FallOntoRow(p, kFacingUp, 6)) {
    StandAlert(p);
    ResetFrames(p);
    Step(p, 200);
  }
  if (p.eventStep == 200 && FramesPassed(p, 30)) {
    QueueLines(p, {"MEV010300", "MEV010301"});
    Step(p, 300);
  }
  if (p.eventStep == 300 && TalkDone(p)) {
    CloseTalk(p);
    SetCue(100);
    PlayBgm(kBgmBrave);
    Step(p, 400);
  }
  if (p.eventStep == 400 && CueReached(200)) {
    QueueLines(p, {"MEV010302", "MEV010303"});
    Step(p, 500);
  }
  if (p.eventStep == 500 && TalkDone(p)) {
    CloseTalk(p);
    RestoreLeader();
    StartScriptBattle(141, 0, 4, kBgmBattle, kBgmHero, 999);
    Step(p, 600);
  }
  if (p.eventStep == 600 && BattleOver()) {
    ResetFrames(p);
    SetCue(300);
    Step(p, 700);
  }
  if (p.eventStep == 700 && FramesPassed(p, 90)) {
    QueueLines(p, {"MEV010306", "MEV010307", "MEV010308", "MEV010309"});
    Step(p, 800);
  }
  if (p.eventStep == 800 && TalkDone(p)) {
    CloseTalk(p);
    SetCue(400);
    Step(p, 900);
  }
  if (p.eventStep == 900 && CueReached(500)) {
    QueueLines(p, {"MEV010310"});
    Step(p, 1000);
  }
  // CloseScene runs on every call and is given step 1000 as an argument. In the other events, the
  // step is tested before FinishScene.
  CloseScene(p, 1000, kBgmFirstVillage, 110, kFacingUp);
  return 1;
}

// ---- Event 38 (map 26), progress 110: a battle, the first fanfare, map 400 ----
namespace {

// Step 1800 ends once sequencePhase reaches this value. The phase is reset to 0 at step 1700.
constexpr int kFanfareDone = 99999;

void FanfareLook(C_kikuo& p) {
  // When FanfarePoseAt returns null for the current phase, no loop is set or stepped on that call.
  if (const FanfarePose* pose = FanfarePoseAt(p.sequencePhase))
    Loop(p, pose->first, pose->last, pose->ticks, pose->mode);
}

}  // namespace

int RunEvent038(C_kikuo& p) {
  if (p.eventStep == kStepFirst) {
    ResetFrames(p);
    p.speedY = 0;
    p.walkSteps = 0;
    Step(p, 100);
  }
  if (p.eventStep == 100 && FallOntoRow(p, kFacingUp, 10)) {
    // After landing on row 10, y is set outright to 160.
    p.y = 160;
    StandAlert(p);
    HeadSign(p);
    StopBgm();
    ResetFrames(p);
    Step(p, 200);
  }
  if (p.eventStep == 200 && FramesPassed(p, 60)) {
    QueueLines(p, {"MEV010400"});
    Step(p, 300);
  }
  if (p.eventStep == 300 && TalkDone(p)) {
    CloseTalk(p);
    ResetFrames(p);
    Step(p, 400);
  }
  if (p.eventStep == 400 && FramesPassed(p, 30)) {
    StartPan(p, 240, 64, -34, 600);
    Step(p, 500);
  }
  if (p.eventStep == 500 && PanDone(p)) {
    ResetFrames(p);
    Step(p, 600);
  }
  if (p.eventStep == 600 && FramesPassed(p, 90)) {
    p.walkSteps = 0;
    PlaceAt(p, 10, 10, 15, kFacingUp, kHalfCellRight);
    Step(p, 700);
  }
  // The player walks z toward 432 at a rate of 5, half the rate used by the other walks in this
  // file.
  if (p.eventStep == 700 && MoveToward(p, p.z, 432, 5)) {
    QueueLines(p, {"MEV010401"});
    Step(p, 800);
  }
  if (p.eventStep == 800 && TalkDone(p)) {
    CloseTalk(p);
    ResetFrames(p);
    PlayBgm(kBgmHero);
    Step(p, 900);
  }
  if (p.eventStep == 900) {
    // Frame 30 alone sets cue 100, and frame 60 starts the lines. Both test a pre-incremented
    // counter.
    const int frame = ++p.scriptFrame;
    if (frame == 30) SetCue(100);
    if (frame >= 60) {
      QueueLines(p, {"MEV010402", "MEV010403", "MEV010404", "MEV010405", "MEV010406", "MEV010407"});
      Step(p, 1000);
    }
  }
  if (p.eventStep == 1000 && TalkDone(p)) {
    CloseTalk(p);
    SetCue(200);
    Step(p, 1100);
  }
  if (p.eventStep == 1100 && CueReached(300)) {
    StartScriptBattle(7, 0, 4, kBgmBoss, kBgmHero);
    Step(p, 1200);
  }
  if (p.eventStep == 1200 && BattleOver()) {
    ResetFrames(p);
    Step(p, 1300);
  }
  if (p.eventStep == 1300 && FramesPassed(p, 20)) {
    SetCue(400);
    StartShake(p, 10, kAxisY);
    PlaySe(kSeExplosion);
    QueueLines(p, {"MEV010500"});
    Step(p, 1400);
  }
  if (p.eventStep == 1400 && QuakeOverWhenRead(p)) {
    QueueLines(p, {"MEV010501", "MEV010502", "MEV010503", "MEV010504", "MEV010505", "MEV010506"});
    Step(p, 1500);
  }
  if (p.eventStep == 1500 && TalkDone(p)) {
    CloseTalkAndMusic(p);
    SetCue(500);
    PlaySe(kSeIce);
    Step(p, 1600);
  }
  if (p.eventStep == 1600 && CueReached(600)) {
    Rud(p, 50);
    PanBackOverPlayer(p);
    Step(p, 1700);
  }
  if (p.eventStep == 1700 && PanDone(p)) {
    ResetFrames(p);
    p.sequencePhase = 0;
    Step(p, 1800);
  }
  if (p.eventStep == 1800) {
    // The fanfare sequence runs before the pose is looked up, so the pose follows the phase set on
    // this call.
    p.RunFanfareSequence();
    FanfareLook(p);
    if (p.sequencePhase >= kFanfareDone) {
      SetCue(700);
      QueueLines(p, {"MEV010507", "MEV010508", "MEV010509", "MEV010510", "MEV010511", "MEV010512",
                     "MEV010513", "MEV010514", "MEV010515", "MEV010516", "MEV010517", "MEV010518",
                     "MEV010519", "MEV010520", "MEV010521", "MEV010522", "MEV010523", "MEV010524",
                     "MEV010525", "MEV010526", "MEV010527", "MEV010528"});
      StandAlert(p);
      PlayBgm(kBgmHermit);
      Step(p, 1900);
    }
  }
  if (p.eventStep == 1900 && TalkDone(p)) {
    QueueLines(p, {"MEV010529", "MEV010530", "MEV010531"});
    SetCue(800);
    Step(p, 2000);
  }
  if (p.eventStep == 2000 && TalkDone(p)) {
    QueueLines(p, {"MEV010532"});
    // Unlike event 29, EffectOverHead is called here without a fourth argument.
    EffectOverHead(p, kEfectHeadSign38, kHeadRise);
    Rud(p, 50);
    PlaySe(kSeItemGet);
    Step(p, 2100);
  }
  if (p.eventStep == 2100 && TalkDone(p)) {
    QueueLines(p, {"MEV010533", "MEV010534", "MEV010535", "MEV010536", "MEV010537"});
    SetCue(900);
    StandAlert(p);
    Step(p, 2200);
  }
  if (p.eventStep == 2200 && TalkDone(p)) {
    CloseTalk(p);
    ResetFrames(p);
    Step(p, 2300);
  }
  if (p.eventStep == 2300 && FramesPassed(p, 60)) {
    // This event does not call FinishScene. It sets StoryFloor to 120, stops the music, and cuts
    // to map 400 with its own music.
    StoryFloor(120);
    StopBgm();
    CutTo(p, 400, kBgmDemonKing);
  }
  return 1;
}
