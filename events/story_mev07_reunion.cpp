// Chapter seven's last scenes, progress 690 to 740: the baker's apprentice
// joins (108, talked to), the party is whole again on map 312 (109), a look
// along the hall of map 287 (110), the last battle of the chapter with the
// ring of seven and the fanfare on map 293, which ends on map 283 (111), and
// there the combined creature carries the party in and the passage opens
// (112).
#include <cmath>

#include "actors/kikuo.h"
#include "core/assets.h"
#include "core/game_state.h"
#include "core/master_access.h"
#include "core/scene.h"
#include "core/sound_names.h"
#include "events/script_steps.h"
#include "events/written_scripts.h"
#include "ui/efect.h"

namespace {

constexpr int kJoiner = 3;              // the character event 108 brings in

// ---- Event 111's ring ----

// The seven lights round the spot at (288, 112, 888), 51 degrees apart, the
// first at the bottom; the slot of each light's colour (the third slot is the
// seventh colour).
constexpr int kRingColours[7] = {0, 1, 6, 2, 3, 4, 5};

// Light k sits at angle k * kStep, at x = 288 + 50 sin(kθ) and y = 112 + 50 cos(π + kθ), which is
// 112 - 50 cos(kθ), all at z 888. Light 0 lands at (288, 62) and light 1 near (326.9, 80.5).
void SpawnRing() {
  constexpr double kPi = 3.1415926;  // the ring is laid out with this value of pi
  // 0.8901179033 radians is 51 degrees, so the seven lights span 306 degrees from the first to the
  // last.
  constexpr double kStep = 0.8901179033;
  // Each light goes to the front of the object list, with its colour slot taken from kRingColours
  // by position.
  for (int k = 0; k < 7; ++k)
    SpawnObject(new C_efect(kEfectRingLight, kRingColours[k], 200, 300, 0, 288 + 50 * std::sin(k * kStep),
                            112 + 50 * std::cos(kPi + k * kStep), 888, 0, 0, 0, 0, 0),
                ListEnd::Front);
}

// ---- Event 112's passage ----

// The cells the passage clears: columns 42..49, rows 6..7, levels 24..31.
constexpr int kPassageX0 = 42, kPassageX1 = 49, kPassageY0 = 6, kPassageY1 = 7,
              kPassageZ0 = 24, kPassageZ1 = 31;
// The party's standing pictures stay until the scene's last cue.
constexpr int kSpritesUntilCue = 1100;

// A party member's standing picture, facing away, at the player's side.
void MemberBehind(int member, double x, double y, double z) {
  // Passes kSpritesUntilCue, the same cue event 112 hands AfterTheFade at its end, so the figures
  // last through the final fade.
  SpawnObject(new C_efect(kEfectMemberFigure, member, 4, kSpritesUntilCue, 8, x, y, z, 0, 0, 0, 0, 0),
              ListEnd::Front);
}

// The end of a scene that fades through black: at frame 60 of the wait the
// cue is given and the player stands facing the viewer under the camera, at
// frame 90 the scene's track plays and the floor rises.
void AfterTheFade(C_kikuo& p, int cue, MusicTrack track, int floor) {
  // Both callers reset the frame count on the stage before, so frames 60 and 90 count from the
  // start of the fade. The wait is read before the frame-60 test.
  const bool waited = FramesPassed(p, 90);
  if (p.scriptFrame == 60) {
    SetCue(cue);
    p.UpdateCamera();
    StandFacing(p, kFacingDown);
    // The facing field is also written directly, beside the StandFacing call.
    p.facing = kFacingDown;
    StopBgm();
  }
  // FinishScene runs 30 frames after the cue, the camera update and the music stop at frame 60.
  if (waited) FinishScene(p, track, floor);
}

}  // namespace

// The player stands at height 160 and walks to the meeting point after cue 100. Cues 200 to 600
// then pace the talk and the apprentice's exit, and character 3 joins last.
int RunEvent108(C_kikuo& p) {
  constexpr double kMeetX = 1120, kMeetZ = 372;
  if (p.eventStep == 0) {
    // Sets y so that y + halfY is 160; with halfY 24, y becomes 136.
    p.y = 160 - p.halfY;
    p.eventStep = 100;
  }
  if (p.eventStep == 100 && CueReached(100)) {
    // Aims the heading at (1120, 372) from the current spot, in the same way as event 105's walk
    // to the fire.
    p.heading = std::atan2(kMeetZ - p.z, kMeetX - p.x);
    p.walkSteps = 0;
    p.eventStep = 200;
  }
  if (p.eventStep == 200) {
    WalkFacing(p, kFacingRight);
    p.UpdateCamera();
    // WalkTo returns 1 on arrival, and the player then turns left to face the apprentice.
    if (p.WalkTo(kMeetX, kMeetZ, 2) == 1) {
      StandFacing(p, kFacingLeft);
      ResetFrames(p);
      p.eventStep = 300;
    }
  }
  if (p.eventStep == 300 && FramesPassed(p, 60)) {
    QueueLines(p, {"MEV070700", "MEV070701", "MEV070702", "MEV070703"});
    p.eventStep = 400;
  }
  if (p.eventStep == 400 && TalkDone(p)) {
    CloseTalkAndMusic(p);
    SetCue(200);
    ResetFrames(p);
    p.eventStep = 500;
  }
  if (p.eventStep == 500 && FramesPassed(p, 120)) {
    QueueLines(p, {"MEV070704"});
    p.eventStep = 600;
  }
  if (p.eventStep == 600 && TalkDone(p)) {
    QueueLines(p, {"MEV070705", "MEV070706", "MEV070707", "MEV070708", "MEV070709"});
    QueueMoreLine(p, "MEV070710", 1, 1);
    for (const char* key : {"MEV070711", "MEV070712", "MEV070713"}) QueueMoreLine(p, key);
    QueueMoreLine(p, "MEV070714", 1, 1);
    for (const char* key : {"MEV070715", "MEV070716", "MEV070717", "MEV070718", "MEV070719"})
      QueueMoreLine(p, key);
    SetCue(300);
    PlayBgm(kBgmBaker);
    p.eventStep = 700;
  }
  if (p.eventStep == 700 && TalkDone(p)) {
    CloseTalk(p);
    p.walkSteps = 0;
    SetCue(400);
    p.eventStep = 800;
  }
  if (p.eventStep == 800) {
    // Walks the player's z toward 288. Here the camera is updated before the facing is set, the
    // opposite order to the other walks.
    const bool there = MoveToward(p, p.z, 288, 2);
    p.UpdateCamera();
    WalkFacing(p, kFacingDown);
    if (there) {
      StandFacing(p, kFacingDown);
      ResetFrames(p);
      p.eventStep = 900;
    }
  }
  if (p.eventStep == 900) {
    const bool waited = FramesPassed(p, 120);
    // The player turns up halfway through the 120-frame wait, before the last lines are queued.
    if (p.scriptFrame == 60) StandFacing(p, kFacingUp);
    if (waited) {
      QueueLines(p, {"MEV070720", "MEV070721", "MEV070722"});
      QueueMoreLine(p, "MEV070723", 1, 1);
      p.eventStep = 1000;
    }
  }
  if (p.eventStep == 1000 && TalkDone(p)) {
    CloseTalk(p);
    SetCue(500);
    p.eventStep = 1100;
  }
  // The apprentice's figure gives 600 once it has walked off.
  if (p.eventStep == 1100 && CueReached(600)) {
    ResetFrames(p);
    StopBgm();
    p.eventStep = 1200;
  }
  if (p.eventStep == 1200 && FramesPassed(p, 30)) {
    // kJoiner is added to the party and fully recovered before FinishScene sets progress 700.
    g_partyMembership[kJoiner] = 1;
    FullRecover(kJoiner);
    FinishScene(p, kBgmLostForest, 700, kFacingDown);
  }
  return 1;
}

int RunEvent109(C_kikuo& p) {
  if (p.eventStep == 0) {
    // Every slot of g_partyMembership is set to 1, whatever the earlier scenes left in it.
    for (int& member : g_partyMembership) member = 1;
    LeadWith(p, 0);
    PlaceAt(p, 8, 10, 8, kFacingDown, kHalfCellRight);
    p.UpdateCamera();
    ResetFrames(p);
    p.eventStep = 100;
  }
  if (p.eventStep == 100 && FramesPassed(p, 30)) {
    // A shake and a rumble start here; the next stage waits 90 frames after the shake ends.
    StartShake(p, 5, 1);
    PlaySe(kSeRumble);
    ResetFrames(p);
    p.eventStep = 200;
  }
  if (p.eventStep == 200 && QuakeOverAfter(p, 90)) {
    EffectOverHead(p, kEfectHeadSign, 20, 1);
    PlaySe(kSeDodge);
    ResetFrames(p);
    p.eventStep = 300;
  }
  if (p.eventStep == 300 && FramesPassed(p, 60)) {
    SetCue(100);
    p.eventStep = 400;
  }
  // Cue 200 is given after cue 100; the quake, member 0's cell and the first lines all start in
  // the same call.
  if (p.eventStep == 400 && CueReached(200)) {
    ShakeWithQuake(p, kSeQuake);
    ShowMemberCell(p, 0, 178);
    QueueLines(p, {"MEV070800", "MEV070801"});
    PlayBgm(kBgmRival);
    p.eventStep = 500;
  }
  if (p.eventStep == 500 && QuakeOverWhenRead(p)) {
    CloseTalk(p);
    SetCue(300);
    p.eventStep = 600;
  }
  if (p.eventStep == 600 && CueReached(400)) {
    QueueLines(p, {"MEV070802", "MEV070803", "MEV070804", "MEV070805", "MEV070806"});
    p.eventStep = 700;
  }
  if (p.eventStep == 700 && TalkDone(p)) {
    QueueLines(p, {"MEV070807", "MEV070808"});
    SetCue(500);
    p.eventStep = 800;
  }
  if (p.eventStep == 800 && TalkDone(p)) {
    CloseTalk(p);
    SetCue(600);
    ResetFrames(p);
    p.eventStep = 900;
  }
  if (p.eventStep == 900 && FramesPassed(p, 30)) {
    QueueLines(p, {"MEV070809", "MEV070810", "MEV070811", "MEV070812", "MEV070813"});
    p.eventStep = 1000;
  }
  if (p.eventStep == 1000 && TalkDone(p)) {
    QueueLines(p, {"MEV070814", "MEV070815", "MEV070816"});
    SetCue(700);
    ResetFrames(p);
    p.eventStep = 1100;
  }
  if (p.eventStep == 1100 && TalkDone(p)) {
    CloseTalk(p);
    // The fade starts and the frame count is reset, so AfterTheFade's frames 60 and 90 count from
    // this call.
    FadeThroughBlack(5, 20);
    ResetFrames(p);
    p.eventStep = 1200;
  }
  // At frame 60 cue 800 is given; at frame 90 progress 710 is set with the lost-forest track.
  if (p.eventStep == 1200) AfterTheFade(p, 800, kBgmLostForest, 710);
  return 1;
}

int RunEvent110(C_kikuo& p) {
  if (p.eventStep == 0) {
    ResetFrames(p);
    StandFacing(p, kFacingDown);
    p.eventStep = 100;
  }
  if (p.eventStep == 100) {
    const bool waited = FramesPassed(p, 90);
    if (p.scriptFrame == 30) {
      HeadSign(p);
      StandFacing(p, kFacingRight);
    }
    if (waited) {
      p.walkSteps = 0;
      p.eventStep = 200;
    }
  }
  // The camera's x moves toward 512, not the player; stage 700 brings it back to 0 in the same
  // way.
  if (p.eventStep == 200 && MoveToward(p, g_cameraX, 512, 8)) {
    ResetFrames(p);
    p.eventStep = 300;
  }
  if (p.eventStep == 300 && FramesPassed(p, 30)) {
    QueueLines(p, {"MEV070900", "MEV070901", "MEV070902"});
    p.eventStep = 400;
  }
  if (p.eventStep == 400 && TalkDone(p)) {
    CloseTalk(p);
    SetCue(100);
    ResetFrames(p);
    p.eventStep = 500;
  }
  if (p.eventStep == 500 && FramesPassed(p, 90)) {
    QueueLines(p, {"MEV070903", "MEV070904"});
    p.eventStep = 600;
  }
  if (p.eventStep == 600 && TalkDone(p)) {
    CloseTalk(p);
    p.walkSteps = 0;
    p.eventStep = 700;
  }
  if (p.eventStep == 700 && MoveToward(p, g_cameraX, 0, 8)) {
    ResetFrames(p);
    p.eventStep = 800;
  }
  if (p.eventStep == 800 && FramesPassed(p, 30)) {
    // Progress 720 is set and the script ends; the player is left facing right.
    StoryFloor(720);
    EndScript(p);
    p.facing = kFacingRight;
  }
  return 1;
}

int RunEvent111(C_kikuo& p) {
  // DropInAndLookRound runs the stages before 400; this event's own stages begin when it leaves
  // the step at 400.
  DropInAndLookRound(p, 9, 60, 180, 32, 144, 768);
  if (p.eventStep == 400 && FramesPassed(p, 30)) {
    LeadWith(p, 0);
    PlaceAt(p, 8, 9, 21, kFacingUp, kHalfCellRight);
    SetCue(100);
    p.walkSteps = 0;
    p.eventStep = 500;
  }
  if (p.eventStep == 500) {
    WalkFacing(p, kFacingUp);
    // Walks the player's z toward 720, and then the first lines are queued with the player facing
    // up.
    if (MoveToward(p, p.z, 720, 4)) {
      QueueLines(p, {"MEV071000", "MEV071001", "MEV071002", "MEV071003", "MEV071004", "MEV071005",
                     "MEV071006"});
      StandFacing(p, kFacingUp);
      p.eventStep = 600;
    }
  }
  if (p.eventStep == 600 && TalkDone(p)) {
    CloseTalk(p);
    p.walkSteps = 0;
    p.eventStep = 700;
  }
  if (p.eventStep == 700 && CameraZMoves(p, 1, 868, 600)) {
    ResetFrames(p);
    p.eventStep = 800;
  }
  if (p.eventStep == 800 && FramesPassed(p, 120)) {
    QueueLines(p, {"MEV071007", "MEV071008", "MEV071009", "MEV071010", "MEV071011", "MEV071012",
                   "MEV071013", "MEV071014", "MEV071015", "MEV071016", "MEV071017", "MEV071018",
                   "MEV071019", "MEV071020", "MEV071021", "MEV071022", "MEV071023", "MEV071024"});
    PlayBgm(kBgmTunnel);
    p.eventStep = 900;
  }
  if (p.eventStep == 900 && TalkDone(p)) {
    // The ring is spawned before the talk window closes, and the ice sound plays with it. The
    // burst at step 1300 uses the same centre, (288, 112, 888).
    SpawnRing();
    CloseTalk(p);
    PlaySe(kSeIce);
    ResetFrames(p);
    p.eventStep = 1000;
  }
  if (p.eventStep == 1000 && FramesPassed(p, 120)) {
    QueueLines(p, {"MEV071025", "MEV071026", "MEV071027", "MEV071028", "MEV071029", "MEV071030",
                   "MEV071031", "MEV071032", "MEV071033", "MEV071034", "MEV071035", "MEV071036",
                   "MEV071037", "MEV071038", "MEV071039"});
    p.eventStep = 1100;
  }
  if (p.eventStep == 1100 && TalkDone(p)) {
    CloseTalkAndMusic(p);
    PlaySe(kSeWrong);
    ResetFrames(p);
    p.eventStep = 1200;
  }
  // The rumble: sound 25 every 8 frames from frame 120, on through line 1040.
  if (p.eventStep == 1200 && RumbleWaitDone(p, 200)) {
    QueueLines(p, {"MEV071040"});
    ResetFrames(p);
    p.eventStep = 1300;
  }
  if (p.eventStep == 1300) {
    RumbleOn(p);
    if (TalkDone(p)) {
      QueueLines(p, {"MEV071041"});
      SpawnEfect(ListEnd::Front, kEfectRingBurst, 288, 112, 888, 300);
      ShakeWithQuake(p, kSeBigExplosion);
      p.eventStep = 1400;
    }
  }
  if (p.eventStep == 1400 && QuakeOverWhenRead(p)) {
    CloseTalk(p);
    ResetFrames(p);
    p.eventStep = 1500;
  }
  if (p.eventStep == 1500) {
    const bool waited = FramesPassed(p, 180);
    if (p.scriptFrame == 50) {
      SetCue(300);
      // At frame 50 of the 180-frame wait, cue 300 is given and the depth cuts straight to 768.
      g_cameraZ = 768;
    }
    if (waited) {
      QueueLines(p, {"MEV071042", "MEV071043", "MEV071044"});
      p.eventStep = 1600;
    }
  }
  if (p.eventStep == 1600 && TalkDone(p)) {
    CloseTalk(p);
    p.walkSteps = 0;
    p.eventStep = 1700;
  }
  if (p.eventStep == 1700 && CameraZMoves(p, 2, 968, 600)) {
    ResetFrames(p);
    p.eventStep = 1800;
  }
  if (p.eventStep == 1800 && FramesPassed(p, 120)) {
    QueueLines(p, {"MEV071045", "MEV071046", "MEV071047", "MEV071048", "MEV071049", "MEV071050",
                   "MEV071051", "MEV071052"});
    PlayBgm(kBgmHero);
    p.eventStep = 1900;
  }
  if (p.eventStep == 1900 && TalkDone(p)) {
    CloseTalk(p);
    SetCue(400);
    p.eventStep = 2000;
  }
  if (p.eventStep == 2000 && CueReached(500)) {
    p.walkSteps = 0;
    p.eventStep = 2100;
  }
  if (p.eventStep == 2100 && CameraZMoves(p, -3, 820, 300)) {
    QueueLines(p, {"MEV071053", "MEV071054", "MEV071055", "MEV071056"});
    p.eventStep = 2200;
  }
  if (p.eventStep == 2200 && TalkDone(p)) {
    CloseTalk(p);
    // The chapter's last scripted battle; the next stage waits for it to end before giving cue
    // 600.
    StartScriptBattle(118, 116, 22, kBgmBoss, kBgmNone);
    p.eventStep = 2300;
  }
  if (p.eventStep == 2300 && BattleOver()) {
    ResetFrames(p);
    SetCue(600);
    p.eventStep = 2400;
  }
  if (p.eventStep == 2400 && FramesPassed(p, 30)) {
    QueueLines(p, {"MEV071100", "MEV071101", "MEV071102", "MEV071103", "MEV071104", "MEV071105",
                   "MEV071106", "MEV071107", "MEV071108"});
    SetCue(700);
    // The quake starts with the nine lines, and step 2500 waits for both to finish before cue 800.
    ShakeWithQuake(p, kSeExplosion);
    p.eventStep = 2500;
  }
  if (p.eventStep == 2500 && QuakeOverWhenRead(p)) {
    CloseTalk(p);
    SetCue(800);
    p.eventStep = 2600;
  }
  if (p.eventStep == 2600 && CueReached(900)) {
    ResetFrames(p);
    ShakeWithQuake(p, kSeQuake);
    p.eventStep = 2700;
  }
  if (p.eventStep == 2700 && QuakeOverAfter(p, 120)) {
    p.walkSteps = 0;
    p.eventStep = 2800;
  }
  if (p.eventStep == 2800 && CameraZMoves(p, 2, 970, 600)) {
    ResetFrames(p);
    p.eventStep = 2900;
  }
  if (p.eventStep == 2900 && FramesPassed(p, 60)) {
    QueueLines(p, {"MEV071109", "MEV071110", "MEV071111", "MEV071112", "MEV071113", "MEV071114",
                   "MEV071115", "MEV071116", "MEV071117", "MEV071118", "MEV071119", "MEV071120",
                   "MEV071121"});
    PlayBgm(kBgmSkyTown);
    p.eventStep = 3000;
  }
  if (p.eventStep == 3000 && TalkDone(p)) {
    QueueLines(p, {"MEV071122", "MEV071123"});
    SetCue(1000);
    p.eventStep = 3100;
  }
  if (p.eventStep == 3100 && TalkDone(p)) {
    CloseTalkAndMusic(p);
    SetCue(1100);
    // The player is moved to (8, 9, 28) in the same call as cue 1100 and the ice sound.
    PlaceAt(p, 8, 9, 28, kFacingDown);
    PlaySe(kSeIce);
    ResetFrames(p);
    p.eventStep = 3200;
  }
  if (p.eventStep == 3200 && FramesPassed(p, 120)) {
    QueueLines(p, {"MEV071124", "MEV071125"});
    p.eventStep = 3300;
  }
  if (p.eventStep == 3300 && TalkDone(p)) {
    CloseTalk(p);
    ResetFrames(p);
    p.eventStep = 3400;
  }
  if (p.eventStep == 3400 && FramesPassed(p, 30)) {
    SetCue(1200);
    p.eventStep = 3500;
  }
  if (p.eventStep == 3500 && CueReached(1300)) {
    p.walkSteps = 0;
    p.eventStep = 3600;
  }
  if (p.eventStep == 3600 && CameraZMoves(p, -2, 660, 300)) {
    ResetFrames(p);
    // sequencePhase is reset to 0 on the stage just before FanfareDone is first tested.
    p.sequencePhase = 0;
    SetCue(1400);
    p.eventStep = 3700;
  }
  if (p.eventStep == 3700 && FanfareDone(p)) {
    SetCue(1500);
    StandFacing(p, kFacingUp);
    PlayBgm(kBgmHermit);
    ResetFrames(p);
    p.eventStep = 3800;
  }
  if (p.eventStep == 3800 && FramesPassed(p, 60)) {
    QueueLines(p, {"MEV071126", "MEV071127", "MEV071128", "MEV071129", "MEV071130"});
    p.eventStep = 3900;
  }
  if (p.eventStep == 3900 && TalkDone(p)) {
    CloseTalk(p);
    ResetFrames(p);
    p.eventStep = 4000;
  }
  if (p.eventStep == 4000 && FramesPassed(p, 60)) {
    // Progress 730 is set before the map change. TravelTo lands on cell (46, 8, 49) of map 283,
    // the cell event 112 places the leader on.
    StoryFloor(730);
    StopBgm();
    TravelTo(p, 283, 46, 8, 49, kFacingDown, kBgmNone, 90, kStepDone);
  }
  return 1;
}

int RunEvent112(C_kikuo& p) {
  if (p.eventStep == 0) {
    LeadWith(p, 0);
    PlaceAt(p, 46, 8, 49, kFacingDown, kHalfCellRight);
    p.UpdateCamera();
    p.walkSteps = 0;
    p.eventStep = 100;
  }
  if (p.eventStep == 100) {
    WalkFacing(p, kFacingDown);
    // Walks the player's z toward 1008, and then the player turns left under the head sign.
    const bool there = MoveToward(p, p.z, 1008, 2);
    p.UpdateCamera();
    if (there) {
      HeadSign(p);
      StandFacing(p, kFacingLeft);
      ResetFrames(p);
      p.eventStep = 200;
    }
  }
  if (p.eventStep == 200 && FramesPassed(p, 60)) {
    // The first view is x 784, y -110, depth 1080.
    StartPan(p, 180, 784, -110, 1080);
    p.eventStep = 300;
  }
  if (p.eventStep == 300 && PanDone(p)) {
    ResetFrames(p);
    p.eventStep = 400;
  }
  if (p.eventStep == 400 && FramesPassed(p, 60)) {
    QueueLines(p, {"MEV071200", "MEV071201", "MEV071202", "MEV071203", "MEV071204", "MEV071205",
                   "MEV071206", "MEV071207"});
    PlayBgm(kBgmDemonKing);
    p.eventStep = 500;
  }
  if (p.eventStep == 500 && TalkDone(p)) {
    CloseTalkAndMusic(p);
    SetCue(100);
    PlaySe(kSeHammer);
    ResetFrames(p);
    p.eventStep = 600;
  }
  if (p.eventStep == 600) {
    const bool waited = FramesPassed(p, 240);
    // Cue 200 is given at frame 120 of the 240-frame wait that follows the hammer sound.
    if (p.scriptFrame == 120) SetCue(200);
    if (waited) {
      // The second view is x 1216, y -110, depth 696.
      StartPan(p, 180, 1216, -110, 696);
      p.eventStep = 700;
    }
  }
  if (p.eventStep == 700 && PanDone(p)) {
    ResetFrames(p);
    p.eventStep = 800;
  }
  if (p.eventStep == 800 && FramesPassed(p, 60)) {
    QueueLines(p, {"MEV071209"});
    p.eventStep = 900;
  }
  if (p.eventStep == 900 && TalkDone(p)) {
    CloseTalk(p);
    // Cuts straight back to the first view, with no pan.
    g_cameraX = 784;
    g_cameraY = -110;
    g_cameraZ = 1080;
    ResetFrames(p);
    p.eventStep = 1000;
  }
  if (p.eventStep == 1000 && FramesPassed(p, 30)) {
    SetCue(300);
    ShakeWithQuake(p, kSeCannon);
    ResetFrames(p);
    p.eventStep = 1100;
  }
  if (p.eventStep == 1100) {
    // StepShake runs on every call of the 60-frame wait, advancing the shake started at step 1000.
    StepShake(p);
    if (FramesPassed(p, 60)) {
      SetCue(400);
      // After 60 frames the camera cuts to the second view, and cue 400 is given.
      g_cameraX = 1216;
      g_cameraY = -110;
      g_cameraZ = 696;
      ResetFrames(p);
      p.eventStep = 1200;
    }
  }
  if (p.eventStep == 1200 && FramesPassed(p, 30)) {
    SetCue(500);
    p.eventStep = 1300;
  }
  // The creature gives 600 once it has landed.
  if (p.eventStep == 1300 && CueReached(600)) {
    QueueLines(p, {"MEV071210", "MEV071211"});
    // This shake is started with StartShake and two separate sounds, not ShakeWithQuake; step 1400
    // still waits on it with the lines.
    StartShake(p, 20, 1);
    PlaySe(kSeExplosion);
    PlaySe(kSeQuake);
    p.eventStep = 1400;
  }
  if (p.eventStep == 1400 && QuakeOverWhenRead(p)) {
    CloseTalk(p);
    ResetFrames(p);
    p.eventStep = 1500;
  }
  if (p.eventStep == 1500 && FramesPassed(p, 60)) {
    SetCue(700);
    // The passage cells are emptied in the same call as cue 700.
    EmptyMapRegion(kPassageX0, kPassageX1, kPassageY0, kPassageY1, kPassageZ0, kPassageZ1);
    // The player moves 20 down in x first, so the figures are placed from the new x. From x 800
    // the player stands at 780 and the figures at 820, 764 and 828, the last two 48 less in z.
    p.x -= 20;
    StandFacing(p, kFacingUp);
    MemberBehind(1, p.x + 40, p.y, p.z);
    MemberBehind(2, p.x - 16, p.y, p.z - 48);
    MemberBehind(3, p.x + 48, p.y, p.z - 48);
    ResetFrames(p);
    p.eventStep = 1600;
  }
  if (p.eventStep == 1600 && FramesPassed(p, 180)) {
    // The third view is x 1216, y -118, depth 1108.
    StartPan(p, 120, 1216, -118, 1108);
    p.eventStep = 1700;
  }
  if (p.eventStep == 1700 && PanDone(p)) {
    QueueLines(p, {"MEV071212", "MEV071213", "MEV071214", "MEV071215", "MEV071216"});
    QueueMoreLine(p, "MEV071217", 1, 1);
    for (const char* key : {"MEV071218", "MEV071219", "MEV071220"}) QueueMoreLine(p, key);
    QueueMoreLine(p, "MEV071221", 1, 1);
    for (const char* key : {"MEV071222", "MEV071223", "MEV071224", "MEV071225"}) QueueMoreLine(p, key);
    PlayBgm(kBgmDemonKing);
    p.eventStep = 1800;
  }
  if (p.eventStep == 1800 && TalkDone(p)) {
    QueueLines(p, {"MEV071226", "MEV071227"});
    StopBgm();
    p.eventStep = 1900;
  }
  if (p.eventStep == 1900 && TalkDone(p)) {
    QueueLines(p, {"MEV071228", "MEV071229", "MEV071230", "MEV071231", "MEV071232", "MEV071233",
                   "MEV071234", "MEV071235", "MEV071236"});
    PlayBgm(kBgmSerious);
    p.eventStep = 2000;
  }
  if (p.eventStep == 2000 && TalkDone(p)) {
    QueueLines(p, {"MEV071237"});
    p.eventStep = 2100;
  }
  if (p.eventStep == 2100 && TalkDone(p)) {
    CloseTalkAndMusic(p);
    ResetFrames(p);
    p.eventStep = 2200;
  }
  if (p.eventStep == 2200 && FramesPassed(p, 180)) {
    QueueLines(p, {"MEV071238", "MEV071239", "MEV071240"});
    p.eventStep = 2300;
  }
  if (p.eventStep == 2300 && TalkDone(p)) {
    QueueLines(p, {"MEV071241"});
    QueueMoreLine(p, "MEV071242", 1, 1);
    PlayBgm(kBgmHero);
    p.eventStep = 2400;
  }
  if (p.eventStep == 2400 && TalkDone(p)) {
    QueueLines(p, {"MEV071243", "MEV071244", "MEV071245"});
    SetCue(800);
    p.eventStep = 2500;
  }
  if (p.eventStep == 2500 && TalkDone(p)) {
    QueueLines(p, {"MEV071246"});
    QueueMoreLine(p, "MEV071247", 1, 1);
    for (const char* key : {"MEV071248", "MEV071249", "MEV071250"}) QueueMoreLine(p, key);
    SetCue(900);
    p.eventStep = 2600;
  }
  if (p.eventStep == 2600 && TalkDone(p)) {
    CloseTalk(p);
    SetCue(1000);
    ResetFrames(p);
    p.eventStep = 2700;
  }
  if (p.eventStep == 2700 && FramesPassed(p, 180)) {
    QueueLines(p, {"MEV071251", "MEV071252", "MEV071253", "MEV071254", "MEV071255", "MEV071256"});
    p.eventStep = 2800;
  }
  if (p.eventStep == 2800 && TalkDone(p)) {
    CloseTalk(p);
    FadeThroughBlack(5, 20);
    ResetFrames(p);
    p.eventStep = 2900;
  }
  // The cue given here is kSpritesUntilCue, so the standing figures last until this fade; progress
  // becomes 740 with the sky-town track.
  if (p.eventStep == 2900) AfterTheFade(p, kSpritesUntilCue, kBgmSkyTown, 740);
  return 1;
}
