// Chapter seven of the story, progress 620 to 690: the fall and the set
// battle on map 271 (97), the scene on map 283 (98), the parting on map 287
// that leaves character 1 alone (100), the fall on map 293 and the waking on
// map 295 (101, then 102), character 0's return on map 305 (105), and the
// scene on map 312 that leaves character 2 alone on map 294 (106, then 107).
//
// The two pairs 101/102 and 106/107 share one progress value: the first ends
// with the map change and only the second raises the story.
#include <cmath>
#include <iterator>

#include "actors/kikuo.h"
#include "core/assets.h"
#include "core/game_state.h"
#include "core/master_access.h"
#include "core/sound_names.h"
#include "events/script_steps.h"
#include "events/written_scripts.h"
#include "field/map.h"
#include "platform/platform.h"
#include "ui/efect.h"
#include "ui/feedio.h"

namespace {

constexpr int kNearCameraZ = 162;  // event 101 cuts between two depths, line by line
constexpr int kFarCameraZ = 864;

// The camera depth each of event 101's lines is read at, with the effects
// added as the line is queued: (x, z) offsets from the player.
struct VoiceLine {
  const char* key;
  double cameraZ;
  // How many of orbDx's three x offsets are used for the line; no entry in the table asks for more
  // than three.
  int orbs;
  double orbDx[3];
  // One z offset shared by every orb of the line; for example, all three orbs of MEV070410 sit 104
  // below the player's z.
  double orbDz;
};

// Entry i runs at step 600 + 100 * i. MEV070406, the fifth entry, runs at step 1000: it adds one
// orb at the player's x and 48 less in z, then sets the near depth 162.
constexpr VoiceLine kVoiceLines[] = {
    {"MEV070402", kNearCameraZ, 0, {}, 0},
    {"MEV070403", kFarCameraZ, 0, {}, 0},
    {"MEV070404", kNearCameraZ, 0, {}, 0},
    {"MEV070405", kFarCameraZ, 0, {}, 0},
    {"MEV070406", kNearCameraZ, 1, {0}, -48},
    {"MEV070407", kFarCameraZ, 0, {}, 0},
    {"MEV070408", kNearCameraZ, 2, {-32, 32}, -72},
    {"MEV070409", kFarCameraZ, 0, {}, 0},
    {"MEV070410", kNearCameraZ, 3, {-48, 0, 48}, -104},
};
constexpr int kFirstVoiceStep = 600;
// Nine entries cover steps 600 to 1400, so after the last one the step is 1500, where the written
// stages take over again.
constexpr int kVoiceStepCount = static_cast<int>(std::size(kVoiceLines));

}  // namespace

// Lands the player on row 16 facing down, then holds a scripted battle and sets progress 630.
// After the first talk, each stage waits on a cue or on the battle ending.
int RunEvent097(C_kikuo& p) {
  if (p.eventStep == 0) {
    ResetFrames(p);
    p.walkSteps = 0;
    p.eventStep = 100;
  }
  if (p.eventStep == 100 && FallOntoRow(p, kFacingDown, 16)) {
    StandFacing(p, kFacingDown);
    QueueLines(p, {"MEV070000"});
    HeadSign(p);
    StopBgm();
    p.eventStep = 200;
  }
  if (p.eventStep == 200 && TalkDone(p)) {
    CloseTalk(p);
    SetCue(100);
    p.eventStep = 300;
  }
  // The actor has landed in front of the player.
  if (p.eventStep == 300 && CueReached(200)) {
    ShakeWithQuake(p, kSeQuake);
    ResetFrames(p);
    p.eventStep = 400;
  }
  if (p.eventStep == 400 && QuakeOverAfter(p, 90)) {
    QueueLines(p, {"MEV070001", "MEV070002", "MEV070003", "MEV070004", "MEV070005", "MEV070006",
                   "MEV070007"});
    PlayBgm(kBgmBrave);
    p.eventStep = 500;
  }
  if (p.eventStep == 500 && TalkDone(p)) {
    CloseTalk(p);
    StartScriptBattle(107, 115, 21, kBgmBattle, kBgmClockTower);
    p.eventStep = 600;
  }
  // Cue 300 is given only after the battle has ended and the frame count is reset, so the
  // two-frame wait below counts from the battle's end.
  if (p.eventStep == 600 && BattleOver()) {
    ResetFrames(p);
    SetCue(300);
    p.eventStep = 700;
  }
  if (p.eventStep == 700 && FramesPassed(p, 2)) {
    // Progress 630 is set before EndScript; the facing is set last.
    StoryFloor(630);
    EndScript(p);
    p.facing = kFacingDown;
  }
  return 1;
}

int RunEvent098(C_kikuo& p) {
  if (p.eventStep == 0) {
    ResetFrames(p);
    // Character 0 leads this scene, and the camera is updated at once so the first frame shows the
    // new spot.
    LeadWith(p, 0);
    PlaceAt(p, 51, 8, 4, kFacingUp);
    p.UpdateCamera();
    p.eventStep = 100;
  }
  if (p.eventStep == 100 && FramesPassed(p, 30)) {
    QueueLines(p, {"MEV070100"});
    p.eventStep = 200;
  }
  if (p.eventStep == 200 && TalkDone(p)) {
    CloseTalk(p);
    SetCue(100);
    p.eventStep = 300;
  }
  if (p.eventStep == 300 && CueReached(200)) {
    QueueLines(p, {"MEV070101", "MEV070102", "MEV070103", "MEV070104", "MEV070105", "MEV070106",
                   "MEV070107"});
    PlayBgm(kBgmTunnel);
    p.eventStep = 400;
  }
  if (p.eventStep == 400 && TalkDone(p)) {
    CloseTalk(p);
    SetCue(300);
    p.eventStep = 500;
  }
  // The actors have walked off.
  if (p.eventStep == 500 && CueReached(500)) {
    ResetFrames(p);
    p.eventStep = 600;
  }
  if (p.eventStep == 600 && FramesPassed(p, 90)) {
    QueueLines(p, {"MEV070108", "MEV070109", "MEV070110"});
    p.eventStep = 700;
  }
  // CloseScene is given step 700, the sky-town track and progress 640, and it runs on every call,
  // so it handles the scene's end once step 700 is reached.
  CloseScene(p, 700, kBgmSkyTown, 640);
  return 1;
}

int RunEvent100(C_kikuo& p) {
  if (p.eventStep == 0) {
    ResetFrames(p);
    LeadWith(p, 1);
    PlaceAt(p, 16, 9, 21, kFacingDown);
    p.UpdateCamera();
    // The depth starts at 470; the move at step 1100 takes it to 432, 38 lower, in steps of 3.
    g_cameraZ = 470;
    // Character 1 goes on alone.
    for (const int character : {0, 2, 3}) g_partyMembership[character] = 0;
    p.eventStep = 100;
  }
  if (p.eventStep == 100 && FramesPassed(p, 120)) {
    QueueLines(p, {"MEV070300"});
    p.eventStep = 200;
  }
  if (p.eventStep == 200 && TalkDone(p)) {
    QueueLines(p, {"MEV070301"});
    StandFacing(p, kFacingLeft);
    p.eventStep = 300;
  }
  if (p.eventStep == 300 && TalkDone(p)) {
    QueueLines(p, {"MEV070302", "MEV070303", "MEV070304", "MEV070305", "MEV070306"});
    SetCue(100);
    p.eventStep = 400;
  }
  if (p.eventStep == 400 && TalkDone(p)) {
    QueueLines(p, {"MEV070307", "MEV070308", "MEV070309"});
    // Cues 100, 200 and 300 are given as each block of lines is queued or closed, so the actors
    // move in time with the talk.
    SetCue(200);
    p.eventStep = 500;
  }
  if (p.eventStep == 500 && TalkDone(p)) {
    CloseTalk(p);
    SetCue(300);
    ResetFrames(p);
    p.eventStep = 600;
  }
  if (p.eventStep == 600 && FramesPassed(p, 180)) {
    QueueLines(p, {"MEV070310"});
    p.eventStep = 700;
  }
  if (p.eventStep == 700 && TalkDone(p)) {
    QueueLines(p, {"MEV070311", "MEV070312", "MEV070313", "MEV070314"});
    QueueMoreLine(p, "MEV070315", 1, 1);
    QueueMoreLine(p, "MEV070316");
    QueueMoreLine(p, "MEV070317");
    StandFacing(p, kFacingRight);
    p.eventStep = 800;
  }
  if (p.eventStep == 800 && TalkDone(p)) {
    CloseTalk(p);
    SetCue(400);
    ResetFrames(p);
    p.eventStep = 900;
  }
  if (p.eventStep == 900 && FramesPassed(p, 180)) {
    QueueLines(p, {"MEV070318", "MEV070319", "MEV070320", "MEV070321", "MEV070322"});
    p.eventStep = 1000;
  }
  if (p.eventStep == 1000 && TalkDone(p)) {
    CloseTalk(p);
    p.walkSteps = 0;
    p.eventStep = 1100;
  }
  if (p.eventStep == 1100 && CameraZMoves(p, -3, 432)) {
    ResetFrames(p);
    StopBgm();
    p.eventStep = 1200;
  }
  // Progress 660 is set 30 frames after the music stops. Membership is cleared only for 0, 2 and
  // 3; slot 1 keeps whatever it held.
  if (p.eventStep == 1200 && FramesPassed(p, 30)) FinishScene(p, kBgmTunnel, 660);
  return 1;
}

int RunEvent101(C_kikuo& p) {
  if (p.eventStep == 0) {
    StartDrop(p);
    p.eventStep = 100;
  }
  // Unlike event 97, the fall is set up by StartDrop, and the player lands on row 9 facing up.
  if (p.eventStep == 100 && FallOntoRow(p, kFacingUp, 9)) {
    StandFacing(p, kFacingUp);
    g_leaderVariant = 0;
    g_revealMode = 0;
    HeadSign(p);
    ResetFrames(p);
    p.eventStep = 200;
  }
  if (p.eventStep == 200 && FramesPassed(p, 60)) {
    QueueLines(p, {"MEV070400"});
    p.eventStep = 300;
  }
  if (p.eventStep == 300 && TalkDone(p)) {
    CloseTalk(p);
    // The pan's y target depends on halfY: with halfY 16 it is 144 - 16 - 194 = -66. The pan ends
    // at the far depth, and the first table entry then cuts to the near one.
    StartPan(p, 180, 32, 144 - p.halfY - 194, kFarCameraZ);
    p.eventStep = 400;
  }
  if (p.eventStep == 400 && PanDone(p)) {
    PlaceAt(p, 9, 9, 7, kFacingUp, kHalfCellRight);
    ResetFrames(p);
    p.eventStep = 500;
  }
  if (p.eventStep == 500 && FramesPassed(p, 60)) {
    QueueLines(p, {"MEV070401"});
    p.eventStep = kFirstVoiceStep;
  }
  // Line by line the camera cuts between the two depths; the effects go to
  // the end of the object list, behind everything already there.
  for (int i = 0; i < kVoiceStepCount; ++i) {
    // Only the entry whose step matches and whose talk has closed runs on this pass; every other
    // entry is skipped.
    if (p.eventStep != kFirstVoiceStep + 100 * i || !TalkDone(p)) continue;
    const VoiceLine& line = kVoiceLines[i];
    QueueLines(p, {line.key});
    for (int orb = 0; orb < line.orbs; ++orb)
      SpawnEfect(ListEnd::Back, kEfectOrb, p.x + line.orbDx[orb], p.y, p.z + line.orbDz);
    // The depth is set in the same call the line is queued, so each line opens at its listed
    // depth.
    g_cameraZ = line.cameraZ;
    p.eventStep += 100;
  }
  if (p.eventStep == 1500 && TalkDone(p)) {
    QueueLines(p, {"MEV070411"});
    StopBgm();
    p.eventStep = 1600;
  }
  if (p.eventStep == 1600 && TalkDone(p)) {
    QueueLines(p, {"MEV070412"});
    StandFacing(p, kFacingDown);
    p.eventStep = 1700;
  }
  // The black stays until the map change clears the scene.
  if (p.eventStep == 1700 && TalkDone(p)) {
    QueueLines(p, {"MEV070413"});
    SpawnObject(new C_niniFeedio(255, 5, PackColor(0, 0, 0), 200), ListEnd::Front);
    p.eventStep = 1800;
  }
  if (p.eventStep == 1800 && TalkDone(p)) {
    CloseTalk(p);
    // The map change leaves the step at kStepDone and calls no StoryFloor, so the progress stays
    // where event 100 left it.
    TravelTo(p, 295, 8, 9, 18, kFacingDown, kBgmNone, 90, kStepDone);
  }
  return 1;
}

int RunEvent102(C_kikuo& p) {
  if (p.eventStep == 0) {
    ResetFrames(p);
    // Moves the player 12 along z before the camera is updated, so the camera frames the shifted
    // spot.
    p.z += 12;
    p.UpdateCamera();
    ShowMemberCell(p, 1, 256);
    p.eventStep = 100;
  }
  if (p.eventStep == 100 && FramesPassed(p, 180)) {
    QueueLines(p, {"MEV070414", "MEV070415"});
    StandFacing(p, kFacingDown);
    p.eventStep = 200;
  }
  // CloseScene takes over from step 200, with progress 670 and a downward facing.
  CloseScene(p, 200, kBgmLostForest, 670, kFacingDown);
  return 1;
}

int RunEvent105(C_kikuo& p) {
  constexpr double kFireX = 976, kFireZ = 120;
  if (p.eventStep == 0) {
    StartDrop(p);
    p.eventStep = 100;
  }
  if (p.eventStep == 100 && FallOntoRow(p, kFacingRight, 10)) {
    // Aims the heading at the fire. From (900, 196) the offsets are (76, -76), so atan2(-76, 76)
    // gives -π/4.
    p.heading = std::atan2(kFireZ - p.z, kFireX - p.x);
    p.walkSteps = 0;
    p.eventStep = 200;
  }
  if (p.eventStep == 200) {
    WalkFacing(p, kFacingRight);
    p.UpdateCamera();
    // WalkTo returns 1 on arrival; the facing and camera are refreshed on every call until then.
    if (p.WalkTo(kFireX, kFireZ, 2) == 1) {
      ShowMemberCell(p, 1, 97);
      HeadSign(p);
      StopBgm();
      ResetFrames(p);
      p.eventStep = 300;
    }
  }
  if (p.eventStep == 300 && FramesPassed(p, 60)) {
    QueueLines(p, {"MEV070500"});
    p.eventStep = 400;
  }
  if (p.eventStep == 400 && TalkDone(p)) {
    CloseTalk(p);
    p.walkSteps = 0;
    p.eventStep = 500;
  }
  // Character 1 runs to the right.
  if (p.eventStep == 500) {
    // Moves the player's x toward 1152; the running cells 285 to 287 play back and forth on every
    // call, whether arrived or not.
    const bool there = MoveToward(p, p.x, 1152, 7);
    p.UpdateCamera();
    CellsOfSheet(p, 1, 285, 287, 4, AnimPingPong);
    if (there) {
      StandFacing(p, kFacingUp);
      QueueLines(p, {"MEV070501"});
      p.eventStep = 600;
    }
  }
  if (p.eventStep == 600 && TalkDone(p)) {
    CloseTalk(p);
    p.walkSteps = 0;
    p.eventStep = 700;
  }
  if (p.eventStep == 700 && CameraZMoves(p, 2, 380)) {
    ResetFrames(p);
    p.eventStep = 800;
  }
  if (p.eventStep == 800 && FramesPassed(p, 30)) {
    QueueLines(p, {"MEV070502"});
    QueueMoreLine(p, "MEV070503", 1, 1);
    for (const char* key : {"MEV070504", "MEV070505", "MEV070506", "MEV070507", "MEV070508"})
      QueueMoreLine(p, key);
    QueueMoreLine(p, "MEV070509", 1, 1);
    for (const char* key : {"MEV070510", "MEV070511", "MEV070512", "MEV070513"})
      QueueMoreLine(p, key);
    QueueMoreLine(p, "MEV070514", 1, 1);
    PlayBgm(kBgmHero);
    p.eventStep = 900;
  }
  if (p.eventStep == 900 && TalkDone(p)) {
    CloseTalk(p);
    SetCue(100);
    p.eventStep = 1000;
  }
  // Character 0 has come over.
  if (p.eventStep == 1000 && CueReached(300)) {
    QueueLines(p, {"MEV070515"});
    p.eventStep = 1100;
  }
  if (p.eventStep == 1100 && TalkDone(p)) {
    CloseTalkAndMusic(p);
    ResetFrames(p);
    SetCue(400);
    p.eventStep = 1200;
  }
  if (p.eventStep == 1200 && FramesPassed(p, 30)) {
    // Character 0 rejoins and is fully recovered before FinishScene sets progress 680.
    g_partyMembership[0] = 1;
    FullRecover(0);
    FinishScene(p, kBgmLostForest, 680, kFacingUp);
  }
  return 1;
}

int RunEvent106(C_kikuo& p) {
  if (p.eventStep == 0) {
    LeadWith(p, 0);
    PlaceAt(p, 8, 10, 2, kFacingUp, kHalfCellRight);
    p.UpdateCamera();
    ResetFrames(p);
    p.eventStep = 100;
  }
  if (p.eventStep == 100) {
    // The head sign shows at frame 30 of the 91-frame wait; the walk starts when the wait ends.
    const bool waited = FramesPassed(p, 91);
    if (p.scriptFrame == 30) HeadSign(p);
    if (waited) {
      p.walkSteps = 0;
      p.eventStep = 200;
    }
  }
  if (p.eventStep == 200) {
    WalkFacing(p, kFacingUp);
    // Walks the player's z toward 264 while facing up.
    const bool there = MoveToward(p, p.z, 264, 2);
    p.UpdateCamera();
    if (there) {
      StandFacing(p, kFacingUp);
      ResetFrames(p);
      p.eventStep = 300;
    }
  }
  if (p.eventStep == 300 && FramesPassed(p, 120)) {
    QueueLines(p, {"MEV070600", "MEV070601", "MEV070602", "MEV070603"});
    p.eventStep = 400;
  }
  if (p.eventStep == 400 && TalkDone(p)) {
    CloseTalk(p);
    ResetFrames(p);
    p.eventStep = 500;
  }
  if (p.eventStep == 500 && FramesPassed(p, 90)) {
    StopBgm();
    // Cell (11, 9, 13) of map 294 is the cell event 107 places character 2 on.
    TravelTo(p, 294, 11, 9, 13, kFacingDown, kBgmNone, 90, kStepDone);
  }
  return 1;
}

int RunEvent107(C_kikuo& p) {
  if (p.eventStep == 0) {
    // Character 2 goes on alone, first shown as a cell of another sheet.
    for (int c = 0; c < kPartySize; ++c) g_partyMembership[c] = c == 2 ? 1 : 0;
    LeadWith(p, 2);
    PlaceAt(p, 11, 9, 13, kFacingDown);
    // Character 2 first shows as cell 549 of MobEnemy2, 25 lower in z and without a shadow; the
    // shadow returns only when step 400 ends.
    p.image = SheetCell(Sheet::MobEnemy2, 549);
    p.z -= 25;
    p.castsShadow = 0;
    p.UpdateCamera();
    ResetFrames(p);
    p.eventStep = 100;
  }
  if (p.eventStep == 100 && FramesPassed(p, 180)) {
    QueueLines(p, {"MEV070604", "MEV070605", "MEV070606", "MEV070607"});
    p.eventStep = 200;
  }
  if (p.eventStep == 200 && TalkDone(p)) {
    CloseTalk(p);
    ResetFrames(p);
    p.eventStep = 300;
  }
  if (p.eventStep == 300 && FramesPassed(p, 60)) {
    PlaySe(kSeExplosion);
    ResetFrames(p);
    p.eventStep = 400;
  }
  if (p.eventStep == 400) {
    // Cells 281 and 282 loop on every call of the 120-frame wait that follows the explosion sound.
    CellsOfSheet(p, 3, 281, 282, 3, AnimLoop);
    if (FramesPassed(p, 120)) {
      p.castsShadow = 1;
      StandFacing(p, kFacingDown);
      PlayBgm(kBgmRival);
      ResetFrames(p);
      p.eventStep = 500;
    }
  }
  if (p.eventStep == 500 && FramesPassed(p, 60)) {
    QueueLines(p, {"MEV070608", "MEV070609", "MEV070610"});
    p.eventStep = 600;
  }
  if (p.eventStep == 600 && TalkDone(p)) {
    CloseTalkAndMusic(p);
    ResetFrames(p);
    p.eventStep = 700;
  }
  if (p.eventStep == 700 && FramesPassed(p, 30)) {
    // Character 2 is fully recovered before progress 690 is set.
    FullRecover(2);
    FinishScene(p, kBgmTunnel, 690, kFacingDown);
  }
  return 1;
}
