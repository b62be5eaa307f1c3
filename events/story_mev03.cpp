// The story scenes of chapter 3, progress 240 to 330: the pair met in the
// mine of map 61 (event 49), the fight on map 68 (50), the desert town of map
// 71 (51), the door of the eight push blocks (14, started by the door itself),
// the pyramid's depths on maps 94 and 95 where character 2 joins (54, 55), the
// boss of map 98 (56), and the chapter's end in the town with the fanfare and
// the cut-scene map 402 (57). The event actors of each scene answer the cues.
#include "actors/kikuo.h"
#include "core/assets.h"
#include "core/game_state.h"
#include "core/scene.h"
#include "core/sound_names.h"
#include "events/script_steps.h"
#include "events/written_scripts.h"
#include "platform/platform.h"
#include "ui/efect.h"
#include "ui/feedio.h"

namespace {

// Runs seven story scenes, each as a step machine on p.eventStep that returns 1 on every call.
// Within one call the if-blocks are tested from top to bottom, so a block that sets the next step
// lets the block after it test that step in the same call. Steps wait on frame counts
// (ResetFrames, then FramesPassed and p.scriptFrame), on the talk queue (QueueLines, TalkDone), on
// battles, on shakes, or on cues: SetCue hands a number to the scene's event actors, and
// CueReached waits until they raise it. Moves count in p.walkSteps, so it is zeroed before each
// move. The three helpers below wrap a cell animation, a held fade that waits for g_fadeRelease,
// and a camera pan with a limit.
constexpr int kAxisY = 1;

// A run of rud.png's cells as the player's picture, stepped each frame.
void RudCells(C_kikuo& p, int first, int last, int ticks, int mode) {
  // The window of cells is set first, so the step below moves within the new range; the caller
  // invokes this on every frame of a step, and each call advances the picture.
  SetAnimWindow(p, first, last, ticks, mode);
  // The qualified call runs C_chara's StepAnimation and not any override in C_kikuo, and its
  // result becomes member 0's shown cell.
  ShowMemberCell(p, 0, p.C_chara::StepAnimation());
}

// A fade to a colour that holds until g_fadeRelease is set.
void HoldFade(int fadeIn, int fadeOut, int colour, ListEnd end) {
  // The fade is pushed on the object list at the given end and stays in place until a scene sets
  // g_fadeRelease, as event 54 does at frame 240 and events 55 and 56 do after 120 frames of
  // white.
  SpawnObject(new C_niniFeedio(fadeIn, fadeOut, colour, 0), end);
}

// The scenes' move of the camera's x to the right, with its own limit.
bool CameraRightTo(C_kikuo& p, double target, double speed, int limit) {
  g_cameraX += speed;
  ++p.walkSteps;
  // The pan ends either when the camera reaches the target or when walkSteps passes the limit.
  // With a limit of 600, as in event 55, the 601st call ends it, so the caller must zero walkSteps
  // first.
  if (g_cameraX < target && p.walkSteps <= limit) return false;
  // Setting the camera to the target clips any overshoot. For example, from 511 a step of 2 gives
  // 513, which is set back to 512; on the limit exit the camera jumps the rest of the way.
  g_cameraX = target;
  return true;
}

// Character 2 comes with his own two pieces.
constexpr int kJoiningMember = 2;
// These values are read only in event 55's last step, where JoinParty takes member, weapon and
// armour together.
constexpr int kJoiningWeapon = 32, kJoiningArmour = 38;

}  // namespace

// Map 61, on entering: the pair in the mine, who turn and leave.
int RunEvent049(C_kikuo& p) {
  // ResetFrames starts the 120-frame count, and the same call falls through into step 100's test.
  if (p.eventStep == kStepFirst) { ResetFrames(p); StandFacing(p, kFacingUp); p.eventStep = 100; }
  if (p.eventStep == 100 && FramesPassed(p, 120)) {
    QueueLines(p, {"MEV030000", "MEV030001", "MEV030002"});
    p.eventStep = 200;
  }
  if (p.eventStep == 200 && TalkDone(p)) {
    QueueLines(p, {"MEV030003", "MEV030004", "MEV030005", "MEV030006", "MEV030007", "MEV030008",
                   "MEV030009", "MEV030010", "MEV03000A", "MEV030011", "MEV030012", "MEV030013"});
    // Each batch of lines sends the next cue in the same call, so the pair moves while the text is
    // read: cue 100 goes with this batch, then 200 and 300 with the batches after it.
    SetCue(100);
    p.eventStep = 300;
  }
  if (p.eventStep == 300 && TalkDone(p)) {
    QueueLines(p, {"MEV030014", "MEV030015", "MEV030016", "MEV030017"});
    SetCue(200);
    p.eventStep = 400;
  }
  if (p.eventStep == 400 && TalkDone(p)) {
    QueueLines(p, {"MEV030018", "MEV030019"});
    SetCue(300);
    p.eventStep = 500;
  }
  // This call runs on every pass and is given 500, the step the last batch leaves the event in.
  CloseScene(p, 500, kBgmMine, 250);
  return 1;
}

// Map 68, past the line: the player drops in, the pair spots it, a battle
// (encounter 22).
int RunEvent050(C_kikuo& p) {
  // StartDrop begins the fall, and FallOntoRow at step 100 waits until it is over.
  if (p.eventStep == kStepFirst) { StartDrop(p); p.eventStep = 100; }
  if (p.eventStep == 100 && FallOntoRow(p, kFacingUp, 2)) {
    StandFacing(p, kFacingUp);
    // Cue 100 sets the pair moving and the music stops; no line is queued until the actors raise
    // the cue to 200.
    SetCue(100);
    StopBgm();
    p.eventStep = 200;
  }
  if (p.eventStep == 200 && CueReached(200)) {
    QueueLines(p, {"MEV030100", "MEV030101", "MEV030102", "MEV030103", "MEV030104", "MEV030105",
                   "MEV030106", "MEV030107"});
    PlayBgm(kBgmBrave);
    p.eventStep = 300;
  }
  if (p.eventStep == 300 && TalkDone(p)) {
    CloseTalk(p);
    // The talk window is closed before the battle starts, and step 400 waits on BattleOver.
    StartScriptBattle(22, 104, 8, kBgmBattle, kBgmHero);
    p.eventStep = 400;
  }
  if (p.eventStep == 400 && BattleOver()) { ResetFrames(p); p.eventStep = 500; }
  if (p.eventStep == 500 && FramesPassed(p, 30)) {
    // Thirty frames after the battle, a shake of 10 on the y axis starts together with the
    // explosion and two lines. Step 600 waits for both the quake and the reading.
    StartShake(p, 10, kAxisY);
    PlaySe(kSeExplosion);
    QueueLines(p, {"MEV030200", "MEV030201"});
    SetCue(300);
    p.eventStep = 600;
  }
  // CloseTalkAndMusic silences the brave theme before the last 30-frame wait and FinishScene with
  // the mine music.
  if (p.eventStep == 600 && QuakeOverWhenRead(p)) { CloseTalkAndMusic(p); ResetFrames(p); p.eventStep = 700; }
  if (p.eventStep == 700 && FramesPassed(p, 30)) FinishScene(p, kBgmMine, 260, kFacingUp);
  return 1;
}

// Map 71, the town coming into view: character 1 beside the player until the
// scene's end.
int RunEvent051(C_kikuo& p) {
  if (p.eventStep == kStepFirst) {
    ResetFrames(p);
    LeadWith(p, 0);
    PlaceAt(p, 8, 7, 3, kFacingUp);
    // The camera is updated after PlaceAt and before the spawn, so the figure is placed from the
    // player's new position: 32 to the right in x and 12 less in z.
    p.UpdateCamera();
    SpawnObject(new C_efect(kEfectMemberFigure, 1, 4, 100, 7, p.x + 32, p.y, p.z - 12, 0, 0, 0, 0, 0),
                ListEnd::Back);
    p.eventStep = 100;
  }
  if (p.eventStep == 100) {
    const bool waited = FramesPassed(p, 100);
    // Frame 40 of the 100-frame wait puts up the head sign and stops the music. The line is queued
    // only once all 100 frames have passed.
    if (p.scriptFrame == 40) { HeadSign(p); StopBgm(); }
    if (waited) { QueueLines(p, {"MEV030300"}); p.eventStep = 200; }
  }
  if (p.eventStep == 200 && TalkDone(p)) {
    CloseTalk(p);
    // walkSteps is zeroed for the move at step 300, and member 0 shows cell 137 during the walk.
    p.walkSteps = 0;
    ShowMemberCell(p, 0, 137);
    PlayBgm(kBgmHero);
    p.eventStep = 300;
  }
  // MoveToward moves its second argument, here the player's z, toward 144, and returns true on
  // arrival.
  if (p.eventStep == 300 && MoveToward(p, p.z, 144, 10)) {
    QueueLines(p, {"MEV030301", "MEV030302", "MEV030303", "MEV030304"});
    p.eventStep = 400;
  }
  if (p.eventStep == 400 && TalkDone(p)) {
    QueueLines(p, {"MEV030305", "MEV030306", "MEV030307", "MEV030308", "MEV030309", "MEV030310",
                   "MEV030311"});
    QueueMoreLine(p, "MEV030312", 1, 1);
    for (const char* key : {"MEV030313", "MEV030314", "MEV030315", "MEV030316", "MEV030317",
                            "MEV030318", "MEV030319", "MEV030320", "MEV030321", "MEV030322",
                            "MEV030323", "MEV030324", "MEV030325", "MEV030326"})
      QueueMoreLine(p, key);
    StandFacing(p, kFacingUp);
    p.eventStep = 500;
  }
  // The talk is closed before the fade through black, and the 90-frame count starts in the same
  // call.
  if (p.eventStep == 500 && TalkDone(p)) { CloseTalk(p); FadeThroughBlack(5, 20); ResetFrames(p); p.eventStep = 600; }
  if (p.eventStep == 600) {
    const bool waited = FramesPassed(p, 90);
    // At frame 60 of the 90, the cue goes out and the player is set at PlaceAt(8, 7, 4) facing
    // down, then moved 16 to the right. FinishScene comes at frame 90.
    if (p.scriptFrame == 60) {
      SetCue(100);
      PlaceAt(p, 8, 7, 4, kFacingDown);
      p.x += 16;
      StopBgm();
    }
    if (waited) FinishScene(p, kBgmSandTown, 270, kFacingDown);
  }
  return 1;
}

// The door of the eight push blocks: the door plays the opening and hands
// over at cue 100 (at progress 280 only; any other day it speaks and ends the
// event itself). The pair runs past, character 1 comes back.
int RunEvent014(C_kikuo& p) {
  // This first step only moves to 100, so the scene stays idle until the door raises cue 100.
  if (p.eventStep == kStepFirst) p.eventStep = 100;
  if (p.eventStep == 100 && CueReached(100)) {
    LeadWith(p, 0);
    PlaceAt(p, 13, 8, 16, kFacingUp);
    p.walkSteps = 0;
    p.eventStep = 200;
  }
  // Here MoveToward moves the camera's z toward 444, not the player; walkSteps was zeroed in the
  // step before.
  if (p.eventStep == 200 && MoveToward(p, g_cameraZ, 444, 4)) { ResetFrames(p); p.eventStep = 300; }
  if (p.eventStep == 300 && FramesPassed(p, 60)) { QueueLines(p, {"MEV030600"}); p.eventStep = 400; }
  if (p.eventStep == 400 && TalkDone(p)) { CloseTalk(p); PlayBgm(kBgmBrave); SetCue(200); p.eventStep = 500; }
  // When the actors return cue 300, member 0 switches to cell 51 and the player walks along x to
  // 432.
  if (p.eventStep == 500 && CueReached(300)) { ShowMemberCell(p, 0, 51); p.walkSteps = 0; p.eventStep = 600; }
  if (p.eventStep == 600 && MoveToward(p, p.x, 432, 10)) {
    QueueLines(p, {"MEV030601", "MEV030602"});
    p.eventStep = 700;
  }
  // Cue 400 and the 60-frame wait leave time for character 1 to come back before the lines of step
  // 800.
  if (p.eventStep == 700 && TalkDone(p)) { CloseTalk(p); ResetFrames(p); SetCue(400); p.eventStep = 800; }
  if (p.eventStep == 800 && FramesPassed(p, 60)) {
    StandFacing(p, kFacingUp);
    SetCue(500);
    QueueLines(p, {"MEV030603", "MEV030604", "MEV030605", "MEV030606", "MEV030607", "MEV030608"});
    p.eventStep = 900;
  }
  if (p.eventStep == 900 && TalkDone(p)) { CloseTalk(p); SetCue(600); p.walkSteps = 0; p.eventStep = 1000; }
  if (p.eventStep == 1000) {
    // WalkFacing is called on every frame of the walk left to x 384 so the walking picture keeps
    // stepping. On arrival the player faces up and PanBack starts with 30; step 1100 waits on
    // PanDone.
    WalkFacing(p, kFacingLeft);
    if (MoveToward(p, p.x, 384, 3)) { StandFacing(p, kFacingUp); PanBack(p, 30); p.eventStep = 1100; }
  }
  if (p.eventStep == 1100 && PanDone(p)) { ResetFrames(p); StopBgm(); p.eventStep = 1200; }
  if (p.eventStep == 1200 && FramesPassed(p, 30)) FinishScene(p, kBgmDesert, 290, kFacingUp);
  return 1;
}

// Map 94, on entering: character 1 alone, behind a black screen that lifts
// on frame 240.
int RunEvent054(C_kikuo& p) {
  if (p.eventStep == kStepFirst) {
    LeadWith(p, 1);
    PlaceAt(p, 10, 46, 10, kFacingUp);
    ShowMemberCell(p, 1, 256);
    p.UpdateCamera();
    // The figure is placed 128 to the left of the player and 24 further in z, measured from the
    // position after PlaceAt and UpdateCamera.
    SpawnEfect(ListEnd::Back, kEfectPyramidFigure, p.x - 128, p.y, p.z + 24);
    // The black fade goes at the back of the list and covers the scene until frame 240 of the next
    // step.
    HoldFade(255, 5, PackColor(0, 0, 0), ListEnd::Back);
    ResetFrames(p);
    p.eventStep = 100;
  }
  if (p.eventStep == 100) {
    // The 330-frame wait carries three timed actions: the fall sound at frame 30, the rumble at
    // 120 and the release of the black at 240. The first line comes at 330, 90 frames after the
    // screen clears.
    const bool waited = FramesPassed(p, 330);
    if (p.scriptFrame == 30) PlaySe(kSeFall);
    if (p.scriptFrame == 120) PlaySe(kSeRumble);
    if (p.scriptFrame == 240) g_fadeRelease = 1;
    if (waited) { QueueLines(p, {"MEV030700"}); p.eventStep = 200; }
  }
  if (p.eventStep == 200 && TalkDone(p)) {
    QueueLines(p, {"MEV030701", "MEV030702"});
    PlayBgm(kBgmBrave);
    p.eventStep = 300;
  }
  if (p.eventStep == 300 && TalkDone(p)) {
    QueueLines(p, {"MEV030703"});
    // Member 1's picture changes to cell 129 while MEV030703 is read.
    ShowMemberCell(p, 1, 129);
    p.eventStep = 400;
  }
  if (p.eventStep == 400 && TalkDone(p)) {
    QueueLines(p, {"MEV030704", "MEV030705", "MEV030706", "MEV030707", "MEV030708", "MEV030709",
                   "MEV030710", "MEV030711", "MEV030712", "MEV030713"});
    // This shake is 5 where the fights use 10, and the turning figure is spawned at the front of
    // the list, 160 to the left of the player.
    StartShake(p, 5, kAxisY);
    SpawnEfect(ListEnd::Front, kEfectPyramidFigureTurning, p.x - 160, p.y, p.z + 24);
    PlaySe(kSeRumble);
    p.eventStep = 500;
  }
  if (p.eventStep == 500 && QuakeOverWhenRead(p)) { CloseTalk(p); FadeThroughBlack(5, 20); ResetFrames(p); p.eventStep = 600; }
  if (p.eventStep == 600) {
    const bool waited = FramesPassed(p, 90);
    if (p.scriptFrame == 60) {
      SetCue(100);
      StandFacing(p, kFacingDown);
      p.facing = kFacingDown;
      StopBgm();
    }
    // FinishScene gets no facing argument here; the facing was already set down by hand at frame
    // 60.
    if (waited) FinishScene(p, kBgmPyramid, 300);
  }
  return 1;
}

// Map 95, past the line: the player drops in and walks right, a white flash,
// and character 2 joins the party.
int RunEvent055(C_kikuo& p) {
  if (p.eventStep == kStepFirst) { StartDrop(p); p.eventStep = 100; }
  // After the fall, member 0 leads, cue 100 goes out, and a fresh frame count starts for the walk.
  if (p.eventStep == 100 && FallOntoRow(p, kFacingRight, 1)) { LeadWith(p, 0); SetCue(100); ResetFrames(p); p.eventStep = 200; }
  if (p.eventStep == 200) {
    // The player walks right 2 per frame for 60 frames, 120 in all, and the camera follows on each
    // frame.
    p.x += 2;
    WalkFacing(p, kFacingRight);
    p.UpdateCamera();
    if (FramesPassed(p, 60)) {
      StandFacing(p, kFacingRight);
      HeadSign(p);
      StopBgm();
      ResetFrames(p);
      p.eventStep = 300;
    }
  }
  if (p.eventStep == 300 && FramesPassed(p, 60)) { QueueLines(p, {"MEV030800"}); p.eventStep = 400; }
  if (p.eventStep == 400 && TalkDone(p)) { CloseTalk(p); p.walkSteps = 0; p.eventStep = 500; }
  // Only the camera pans, rightward to 512 at 2 per call, capped by CameraRightTo at 600 counted
  // calls.
  if (p.eventStep == 500 && CameraRightTo(p, 512, 2, 600)) { ResetFrames(p); p.eventStep = 600; }
  if (p.eventStep == 600 && FramesPassed(p, 60)) {
    PlaceAt(p, 15, 1, 4, kFacingRight);
    SetCue(200);
    p.walkSteps = 0;
    p.eventStep = 700;
  }
  if (p.eventStep == 700) {
    WalkFacing(p, kFacingRight);
    // The player walks right to x 736 with WalkFacing on every frame, then waits 120 frames before
    // the lines.
    if (MoveToward(p, p.x, 736, 3)) { StandFacing(p, kFacingRight); ResetFrames(p); p.eventStep = 800; }
  }
  if (p.eventStep == 800 && FramesPassed(p, 120)) {
    QueueLines(p, {"MEV030802", "MEV030803", "MEV030804", "MEV030805"});
    PlayBgm(kBgmHero);
    p.eventStep = 900;
  }
  if (p.eventStep == 900 && TalkDone(p)) { CloseTalk(p); p.walkSteps = 0; p.eventStep = 1000; }
  if (p.eventStep == 1000) {
    WalkFacing(p, kFacingRight);
    if (MoveToward(p, p.x, 800, 3)) {
      StandFacing(p, kFacingLeft);
      QueueLines(p, {"MEV030806", "MEV030807"});
      p.eventStep = 1100;
    }
  }
  // x drops by 5 here and rises by 10 when step 1200 ends, a net 5 to the right. Meanwhile cells
  // 349 to 351 ping-pong every 2 ticks while MEV030808 is read.
  if (p.eventStep == 1100 && TalkDone(p)) { QueueLines(p, {"MEV030808"}); p.x -= 5; p.eventStep = 1200; }
  if (p.eventStep == 1200) {
    RudCells(p, 349, 351, 2, AnimPingPong);
    if (TalkDone(p)) {
      QueueLines(p, {"MEV030809"});
      SetCue(300);
      // This shake is started with false and is then advanced by the StepShake calls of steps 1300
      // and 1400. EndShake stops it at frame 60 of step 1400.
      StartShake(p, 4, kAxisY, false);
      p.x += 10;
      StopBgm();
      p.eventStep = 1300;
    }
  }
  if (p.eventStep == 1300) {
    StepShake(p);
    RudCells(p, 394, 395, 3, AnimPingPong);
    // The white fade begins once the talk closes and is released when step 1400's 120 frames are
    // up.
    if (TalkDone(p)) { CloseTalk(p); ResetFrames(p); HoldFade(5, 5, PackColor(255, 255, 255), ListEnd::Front); p.eventStep = 1400; }
  }
  if (p.eventStep == 1400) {
    StepShake(p);
    RudCells(p, 394, 395, 3, AnimPingPong);
    const bool waited = FramesPassed(p, 120);
    // At frame 60, under the white, cue 400 is sent, the player moves to PlaceAt(23, 1, 3) plus 16
    // in x, and the shake stops.
    if (p.scriptFrame == 60) {
      SetCue(400);
      PlaceAt(p, 23, 1, 3, kFacingUp);
      p.x += 16;
      EndShake(p);
    }
    if (waited) { g_fadeRelease = 1; ResetFrames(p); p.eventStep = 1500; }
  }
  if (p.eventStep == 1500) {
    // Cells 392 and 393 alternate for 180 frames after the white clears, before the next line.
    RudCells(p, 392, 393, 3, AnimPingPong);
    if (FramesPassed(p, 180)) {
      QueueLines(p, {"MEV030811"});
      StandFacing(p, kFacingUp);
      SetCue(500);
      p.eventStep = 1600;
    }
  }
  if (p.eventStep == 1600 && TalkDone(p)) {
    QueueLines(p, {"MEV030812"});
    QueueMoreLine(p, "MEV030813", 1, 1);
    for (const char* key : {"MEV030814", "MEV030815", "MEV030816", "MEV030817", "MEV030818",
                            "MEV030819", "MEV030820", "MEV030821", "MEV030822", "MEV030823",
                            "MEV030824", "MEV030825", "MEV030801", "MEV030826", "MEV030827",
                            "MEV030828", "MEV030829", "MEV030830", "MEV030831", "MEV030832"})
      QueueMoreLine(p, key);
    PlayBgm(kBgmRival);
    p.eventStep = 1700;
  }
  if (p.eventStep == 1700 && TalkDone(p)) { QueueLines(p, {"MEV030833", "MEV030834"}); StopBgm(); p.eventStep = 1800; }
  if (p.eventStep == 1800 && TalkDone(p)) { CloseTalk(p); ResetFrames(p); FadeThroughBlack(5, 20); p.eventStep = 1900; }
  if (p.eventStep == 1900) {
    const bool waited = FramesPassed(p, 90);
    if (p.scriptFrame == 60) {
      SetCue(600);
      PlaceAt(p, 24, 1, 6, kFacingDown);
      p.UpdateCamera();
      StopBgm();
    }
    if (waited) p.eventStep = 2000;
  }
  if (p.eventStep == 2000) {
    // JoinParty adds character 2 with weapon 32 and armour 38, just before FinishScene in the same
    // call.
    JoinParty(p, kJoiningMember, kJoiningWeapon, kJoiningArmour);
    FinishScene(p, kBgmPyramid, 310, kFacingDown);
  }
  return 1;
}

// Map 98, past the line: the boss drops through the floor, a white flash, a
// battle (encounter 32) to boss music.
int RunEvent056(C_kikuo& p) {
  // The shared drop and look-round runs on every call; the blocks below take over from step 400.
  DropInAndLookRound(p, 10, 90, 180, 128, 128, 432);
  if (p.eventStep == 400 && FramesPassed(p, 60)) { QueueLines(p, {"MEV030900"}); PlayBgm(kBgmBrave); p.eventStep = 500; }
  if (p.eventStep == 500 && TalkDone(p)) {
    CloseTalk(p);
    LeadWith(p, 0);
    PlaceAt(p, 11, 10, 10, kFacingUp);
    SetCue(100);
    p.walkSteps = 0;
    p.eventStep = 600;
  }
  if (p.eventStep == 600) {
    WalkFacing(p, kFacingUp);
    // The player walks z toward 372 facing up, and the first line is queued on arrival.
    if (MoveToward(p, p.z, 372, 5)) { StandFacing(p, kFacingUp); QueueLines(p, {"MEV030901"}); p.eventStep = 700; }
  }
  if (p.eventStep == 700 && TalkDone(p)) {
    QueueLines(p, {"MEV030902", "MEV030903", "MEV030904"});
    SetCue(200);
    p.eventStep = 800;
  }
  if (p.eventStep == 800 && TalkDone(p)) {
    QueueLines(p, {"MEV030905", "MEV030906", "MEV030907", "MEV030908"});
    SetCue(300);
    p.eventStep = 900;
  }
  // Cue 400 goes out with the last line and the music stops, then 60 quiet frames follow the
  // close.
  if (p.eventStep == 900 && TalkDone(p)) { QueueLines(p, {"MEV03090A"}); SetCue(400); StopBgm(); p.eventStep = 1000; }
  if (p.eventStep == 1000 && TalkDone(p)) { CloseTalk(p); ResetFrames(p); p.eventStep = 1100; }
  if (p.eventStep == 1100 && FramesPassed(p, 60)) {
    ResetFrames(p);
    // While the white fade holds, frame 60 brings the boss's cue 500, the explosion and a 32 step
    // of the camera's z. The white is released at frame 120.
    HoldFade(5, 5, PackColor(255, 255, 255), ListEnd::Front);
    p.eventStep = 1200;
  }
  if (p.eventStep == 1200) {
    const bool waited = FramesPassed(p, 120);
    if (p.scriptFrame == 60) {
      SetCue(500);
      PlaySe(kSeExplosion);
      g_cameraZ += 32;
    }
    if (waited) { g_fadeRelease = 1; ResetFrames(p); p.eventStep = 1300; }
  }
  if (p.eventStep == 1300 && FramesPassed(p, 180)) {
    QueueLines(p, {"MEV030909", "MEV030910", "MEV030911", "MEV030912", "MEV030913", "MEV030914"});
    PlayBgm(kBgmBrave);
    p.eventStep = 1400;
  }
  if (p.eventStep == 1400 && TalkDone(p)) {
    QueueLines(p, {"MEV030915", "MEV030916", "MEV030917", "MEV030918", "MEV030919", "MEV030920",
                   "MEV030921", "MEV030922"});
    QueueMoreLine(p, "MEV030923", 1, 1);
    QueueMoreLine(p, "MEV030924");
    PlayBgm(kBgmHappening);
    p.eventStep = 1500;
  }
  if (p.eventStep == 1500 && TalkDone(p)) { CloseTalk(p); SetCue(600); p.eventStep = 1600; }
  if (p.eventStep == 1600 && CueReached(700)) {
    QueueLines(p, {"MEV030925", "MEV030926"});
    StartShake(p, 10, kAxisY);
    PlaySe(kSeRumble);
    p.eventStep = 1700;
  }
  if (p.eventStep == 1700 && QuakeOverWhenRead(p)) {
    QueueLines(p, {"MEV030927", "MEV030928", "MEV030929", "MEV030930", "MEV030931", "MEV030932",
                   "MEV030933", "MEV030934", "MEV030935"});
    PlayBgm(kBgmRival);
    p.eventStep = 1800;
  }
  if (p.eventStep == 1800 && TalkDone(p)) {
    CloseTalk(p);
    // Encounter 32 gets boss music and kBgmNone in the places where event 50 passes the battle and
    // hero themes.
    StartScriptBattle(32, 105, 10, kBgmBoss, kBgmNone);
    p.eventStep = 1900;
  }
  // Cue 800 goes out as soon as the battle is over, and 60 frames follow before the lines.
  if (p.eventStep == 1900 && BattleOver()) { SetCue(800); ResetFrames(p); p.eventStep = 2000; }
  if (p.eventStep == 2000 && FramesPassed(p, 60)) {
    QueueLines(p, {"MEV031000", "MEV031001", "MEV031002"});
    p.eventStep = 2100;
  }
  // Cue 900 is followed by a 180-frame wait before the last talk and the rival theme.
  if (p.eventStep == 2100 && TalkDone(p)) { CloseTalk(p); SetCue(900); ResetFrames(p); p.eventStep = 2200; }
  if (p.eventStep == 2200 && FramesPassed(p, 180)) {
    QueueLines(p, {"MEV031003", "MEV031004", "MEV031005", "MEV031006", "MEV031007", "MEV031008",
                   "MEV031009", "MEV031010"});
    PlayBgm(kBgmRival);
    p.eventStep = 2300;
  }
  if (p.eventStep == 2300 && TalkDone(p)) { CloseTalk(p); FadeThroughBlack(5, 20); ResetFrames(p); p.eventStep = 2400; }
  if (p.eventStep == 2400) {
    const bool waited = FramesPassed(p, 90);
    if (p.scriptFrame == 60) {
      SetCue(1000);
      // Under the black, at frame 60, the player is set at PlaceAt(12, 8, 20) plus 16 in x facing
      // down, and the camera follows.
      PlaceAt(p, 12, 8, 20, kFacingDown);
      p.x += 16;
      StandFacing(p, kFacingDown);
      p.UpdateCamera();
      p.facing = kFacingDown;
      StopBgm();
    }
    if (waited) FinishScene(p, kBgmPyramid, 320);
  }
  return 1;
}

// Map 71, the town's gate coming into view: the cart's gimmick answers, the
// fanfare, and the cut-scene map 402.
int RunEvent057(C_kikuo& p) {
  if (p.eventStep == kStepFirst) {
    LeadWith(p, 0);
    PlaceAt(p, 8, 7, 4, kFacingUp);
    p.x += 16;
    p.UpdateCamera();
    ResetFrames(p);
    p.eventStep = 100;
  }
  if (p.eventStep == 100 && FramesPassed(p, 10)) { p.walkSteps = 0; p.eventStep = 200; }
  if (p.eventStep == 200) {
    WalkFacing(p, kFacingUp);
    // The player walks z toward 132 facing up, and three lines are queued on arrival.
    if (MoveToward(p, p.z, 132, 2)) {
      StandFacing(p, kFacingUp);
      QueueLines(p, {"MEV031100", "MEV031101", "MEV031102"});
      p.eventStep = 300;
    }
  }
  // Music and talk close together. Cue 100 goes out, and step 400 waits for the actors to return
  // 200.
  if (p.eventStep == 300 && TalkDone(p)) { CloseTalkAndMusic(p); SetCue(100); p.eventStep = 400; }
  if (p.eventStep == 400 && CueReached(200)) {
    QueueLines(p, {"MEV031103", "MEV031104", "MEV031105"});
    ShowMemberCell(p, 0, 50);
    p.eventStep = 500;
  }
  if (p.eventStep == 500 && TalkDone(p)) {
    CloseTalk(p);
    SetCue(300);
    ResetFrames(p);
    // sequencePhase is zeroed so the fanfare starts from its first phase, and step 600 holds until
    // FanfareDone reports.
    p.sequencePhase = 0;
    p.eventStep = 600;
  }
  if (p.eventStep == 600 && FanfareDone(p)) {
    SetCue(400);
    ResetFrames(p);
    p.eventStep = 700;
  }
  if (p.eventStep == 700 && FramesPassed(p, 120)) { QueueLines(p, {"MEV031106"}); p.eventStep = 800; }
  if (p.eventStep == 800 && TalkDone(p)) {
    QueueLines(p, {"MEV031107", "MEV031108", "MEV031109", "MEV031110", "MEV031111", "MEV031112",
                   "MEV031113", "MEV031114", "MEV031115", "MEV031116", "MEV031117", "MEV031118"});
    StandFacing(p, kFacingUp);
    PlayBgm(kBgmHero);
    p.eventStep = 900;
  }
  if (p.eventStep == 900 && TalkDone(p)) {
    QueueLines(p, {"MEV031119", "MEV031120", "MEV031121", "MEV031122", "MEV031123", "MEV031124",
                   "MEV031125", "MEV031126"});
    StandFacing(p, kFacingDown);
    p.eventStep = 1000;
  }
  if (p.eventStep == 1000 && TalkDone(p)) { CloseTalk(p); ResetFrames(p); p.eventStep = 1100; }
  if (p.eventStep == 1100 && FramesPassed(p, 60)) {
    // StoryFloor(330) is set and the music stopped before the cut to map 402 with the demon king's
    // theme.
    StoryFloor(330);
    StopBgm();
    CutTo(p, 402, kBgmDemonKing);
  }
  return 1;
}
