// Chapter six of the story, from the mountain village of map 204 to the
// amusement park: the friends' arrival and the baker's climb (76, which hands
// over to cut-scene map 406, or later sends the party back to map 204), the
// morning after (77), the ranch (81), the train (83) and the fight on its
// roof (86, handing over to map 407), the amusement park (89) and the ghost
// ship with its battle and fanfare (95, handing over to map 408).
#include <cmath>

#include "actors/kikuo.h"
#include "core/assets.h"
#include "core/game_state.h"
#include "core/scene.h"
#include "core/sound_names.h"
#include "events/script_steps.h"
#include "events/written_scripts.h"
#include "platform/platform.h"
#include "ui/efect.h"

namespace {

constexpr int kShakenCells = 390;  // member 0's two cells while the ground shakes

// Event 76 at progress 480: the walk up to the village's spot.
constexpr double kMeetingX = 784, kMeetingZ = 252, kMeetingFeet = 176;
constexpr double kLeavingX = 416;  // the walk off to the left ends here, not snapped
constexpr int kWalkCap = 300;

// Event 86: the sparks over the train, every 8 frames of 300.
constexpr int kSparkEvery = 8, kSparkFrames = 300;
constexpr double kSparkX = 1216, kSparkY = 80, kSparkZ = 48;
constexpr int kSparkSpreadX = 192, kSparkSpreadY = 96;

// Event 95: the light the player vanishes into, and how long the counter of
// that step runs (it stops at 5; the player vanishes at 1).
constexpr int kVanishCount = 5;

// The scene of event 76 at progress 480 (the villager gives cue 100 at once).
void FriendsArrive(C_kikuo& p) {
  if (p.eventStep == kStepFirst) {
    StandStill(p);
    p.eventStep = 100;
  }
  if (p.eventStep == 100 && CueReached(100)) {
    p.y = kMeetingFeet - p.halfY;
    p.heading = std::atan2(kMeetingZ - p.z, kMeetingX - p.x);
    p.walkSteps = 0;
    p.eventStep = 200;
  }
  if (p.eventStep == 200) {
    WalkFacing(p, kFacingDown);
    const bool arrived = p.WalkTo(kMeetingX, kMeetingZ, 2) == 1;
    p.UpdateCamera();
    if (arrived) {
      LeadWith(p, 0);
      p.SetDirectionPose(kFacingUp, 0);
      ResetFrames(p);
      SetCue(200);
      p.eventStep = 300;
    }
  }
  if (p.eventStep == 300 && FramesPassed(p, 60)) {
    QueueLines(p, {"MEV060000", "MEV060001", "MEV060002", "MEV060003", "MEV060004", "MEV060005"});
    p.eventStep = 400;
  }
  if (p.eventStep == 400 && TalkDone(p)) {
    CloseTalkAndMusic(p);
    SetCue(300);
    PlaySe(kSeFall);
    p.SetDirectionPose(kFacingRight, 0);
    p.eventStep = 500;
  }
  // The baker is up and out of sight.
  if (p.eventStep == 500 && CueReached(400)) {
    ShakeWithQuake(p, kSeQuake);
    ResetFrames(p);
    p.eventStep = 600;
  }
  if (p.eventStep == 600 && QuakeOverAfter(p, 60)) {
    QueueLines(p, {"MEV060006", "MEV060007", "MEV060008", "MEV060009", "MEV060010", "MEV060011",
                   "MEV060012", "MEV060013"});
    PlayBgm(kBgmBaker);
    p.eventStep = 700;
  }
  if (p.eventStep == 700 && TalkDone(p)) {
    QueueLines(p, {"MEV060014"});
    StartShake(p, 4, 0, false);
    p.eventStep = 800;
  }
  if (p.eventStep == 800) {
    StepShake(p);
    if (TalkDone(p)) {
      CloseTalk(p);
      EndShake(p);
      PlaySe(kSeExplosion);
      SetCue(500);
      p.eventStep = 900;
    }
  }
  // The baker is down again.
  if (p.eventStep == 900 && CueReached(600)) {
    ResetFrames(p);
    p.eventStep = 1000;
  }
  if (p.eventStep == 1000 && FramesPassed(p, 60)) {
    QueueLines(p, {"MEV060015", "MEV060016", "MEV060017"});
    p.eventStep = 1100;
  }
  if (p.eventStep == 1100 && TalkDone(p)) {
    QueueLines(p, {"MEV060018", "MEV060019", "MEV060020", "MEV060021", "MEV060022", "MEV060023",
                   "MEV060024", "MEV060025", "MEV060026", "MEV060027", "MEV060028"});
    SetCue(700);
    p.SetDirectionPose(kFacingUp, 0);
    p.eventStep = 1200;
  }
  if (p.eventStep == 1200 && TalkDone(p)) {
    CloseTalk(p);
    SetCue(800);
    p.walkSteps = 0;
    p.eventStep = 1300;
  }
  // Off to the left with the others; the walk stops where it is at its cap.
  if (p.eventStep == 1300) {
    WalkFacing(p, kFacingLeft);
    p.x -= 3;
    if (p.x <= kLeavingX || ++p.walkSteps > kWalkCap) {
      ResetFrames(p);
      p.eventStep = 1400;
    }
  }
  if (p.eventStep == 1400 && FramesPassed(p, 60)) {
    QueueLines(p, {"MEV060029", "MEV060030"});
    SetCue(900);
    p.eventStep = 1500;
  }
  if (p.eventStep == 1500 && TalkDone(p)) {
    CloseTalk(p);
    ResetFrames(p);
    p.eventStep = 1600;
  }
  if (p.eventStep == 1600 && FramesPassed(p, 60)) {
    StoryFloor(490);
    StopBgm();
    CutTo(p, 406, kBgmMine);
  }
}

}  // namespace

// The villager of type 87 carries the talk outside progress 480: below it he
// only greets and ends the event; above it he asks whether to go back to the
// village, and on yes gives cue 100 for the journey.
int RunEvent076(C_kikuo& p) {
  if (g_storyProgress == 480) {
    FriendsArrive(p);
    return 1;
  }
  if (p.eventStep == kStepFirst) {
    p.SetPose(PoseStanding);
    p.eventStep = 100;
  }
  if (g_storyProgress > 480 && p.eventStep == 100 && CueIs(100)) {
    StopBgm();
    TravelTo(p, 204, 11, 7, 10, kFacingDown, MapTrack(204), 90, 200);
  }
  return 1;
}

// Map 204, the morning after the baker's climb.
int RunEvent077(C_kikuo& p) {
  if (p.eventStep == kStepFirst) {
    PlaceAt(p, 15, 7, 9, kFacingUp);
    ResetFrames(p);
    p.eventStep = 100;
  }
  if (p.eventStep == 100 && FramesPassed(p, 60)) {
    QueueLines(p, {"MEV060108", "MEV060109", "MEV060110", "MEV060111", "MEV060112", "MEV060113",
                   "MEV060114", "MEV060115", "MEV060116", "MEV060117", "MEV060118", "MEV060119",
                   "MEV060120", "MEV060121"});
    p.eventStep = 200;
  }
  CloseScene(p, 200, kBgmCastleTown, 500);
  return 1;
}

// Map 228, the ranch's last field.
int RunEvent081(C_kikuo& p) {
  if (p.eventStep == kStepFirst) {
    ResetFrames(p);
    LeadWith(p, 0);
    PlaceAt(p, 15, 4, 2, kFacingUp, kHalfCellRight);
    p.UpdateCamera();
    p.eventStep = 100;
  }
  if (p.eventStep == 100) {
    const bool waited = FramesPassed(p, 120);
    if (p.scriptFrame == 30) HeadSign(p);
    if (waited) {
      QueueLines(p, {"MEV060200", "MEV060201"});
      p.eventStep = 200;
    }
  }
  if (p.eventStep == 200 && TalkDone(p)) {
    QueueLines(p, {"MEV060202", "MEV060203", "MEV060204", "MEV060205"});
    QueueMoreLine(p, "MEV060206", 1, 1);
    for (const char* key : {"MEV060207", "MEV060208", "MEV060209", "MEV060210", "MEV060211"})
      QueueMoreLine(p, key);
    SetCue(100);
    p.eventStep = 300;
  }
  if (p.eventStep == 300 && TalkDone(p)) {
    QueueLines(p, {"MEV060212", "MEV060213", "MEV060214"});
    SetCue(200);
    p.eventStep = 400;
  }
  CloseScene(p, 400, kBgmMine, 520, kFacingUp);
  return 1;
}

// Map 236, aboard the train.
int RunEvent083(C_kikuo& p) {
  if (p.eventStep == kStepFirst) {
    ResetFrames(p);
    LeadWith(p, 0);
    PlaceAt(p, 4, 9, 6, kFacingUp);
    p.z -= 12;
    p.UpdateCamera();
    p.eventStep = 100;
  }
  if (p.eventStep == 100 && FramesPassed(p, 120)) {
    QueueLines(p, {"MEV060300"});
    p.eventStep = 200;
  }
  if (p.eventStep == 200 && TalkDone(p)) {
    QueueLines(p, {"MEV060301", "MEV060302"});
    StopBgm();
    p.eventStep = 300;
  }
  if (p.eventStep == 300 && TalkDone(p)) {
    QueueLines(p, {"MEV060303", "MEV060304", "MEV060305", "MEV060306", "MEV060307", "MEV060308",
                   "MEV060309"});
    PlayBgm(kBgmHappening);
    p.eventStep = 400;
  }
  CloseScene(p, 400, kBgmTrain, 580, kFacingUp);
  return 1;
}

// Map 235, the train's last car: the player drops onto the roof, fights, and
// the baker fetches the key while the sparks fly; the ride goes on in
// cut-scene map 407.
int RunEvent086(C_kikuo& p) {
  if (p.eventStep == kStepFirst) {
    StartDrop(p);
    p.eventStep = 100;
  }
  if (p.eventStep == 100 && FallOntoRow(p, kFacingRight, 2)) {
    StandFacing(p, kFacingRight);
    ResetFrames(p);
    SetCue(100);
    StopBgm();
    p.eventStep = 200;
  }
  if (p.eventStep == 200 && FramesPassed(p, 60)) {
    QueueLines(p, {"MEV060400", "MEV060401", "MEV060402", "MEV060403", "MEV060404"});
    PlayBgm(kBgmBrave);
    p.eventStep = 300;
  }
  if (p.eventStep == 300 && TalkDone(p)) {
    CloseTalk(p);
    StartScriptBattle(89, 112, 18, kBgmBattle, kBgmNone);
    p.eventStep = 400;
  }
  if (p.eventStep == 400 && BattleOver()) {
    ResetFrames(p);
    SetCue(200);
    LeadWith(p, 0);
    PlaceAt(p, 30, 2, 5, kFacingRight);
    ShowMemberCell(p, 0, 258);
    p.UpdateCamera();
    p.eventStep = 500;
  }
  if (p.eventStep == 500 && FramesPassed(p, 30)) {
    QueueLines(p, {"MEV060500", "MEV060501"});
    p.eventStep = 600;
  }
  if (p.eventStep == 600 && TalkDone(p)) {
    CloseTalk(p);
    ShakeWithQuake(p, kSeExplosion);
    SetCue(300);
    ResetFrames(p);
    p.eventStep = 700;
  }
  if (p.eventStep == 700 && QuakeOverAfter(p, 180)) {
    QueueLines(p, {"MEV060502"});
    SetCue(400);
    StandFacing(p, kFacingDown);
    PlayBgm(kBgmTrain);
    p.eventStep = 800;
  }
  if (p.eventStep == 800 && TalkDone(p)) {
    CloseTalk(p);
    SetCue(500);
    p.eventStep = 900;
  }
  // The baker has the key.
  if (p.eventStep == 900 && CueReached(600)) {
    QueueLines(p, {"MEV060503", "MEV060504"});
    p.eventStep = 1000;
  }
  if (p.eventStep == 1000 && TalkDone(p)) {
    CloseTalk(p);
    SetCue(700);
    p.eventStep = 1100;
  }
  // And is back.
  if (p.eventStep == 1100 && CueReached(800)) {
    QueueLines(p, {"MEV060505", "MEV060506", "MEV060507", "MEV060508", "MEV060509", "MEV060510"});
    p.eventStep = 1200;
  }
  if (p.eventStep == 1200 && TalkDone(p)) {
    CloseTalkAndMusic(p);
    p.walkSteps = 0;
    SetCue(900);
    StandFacing(p, kFacingRight);
    p.eventStep = 1300;
  }
  if (p.eventStep == 1300 && MoveToward(p, g_cameraX, 784, 2)) {
    ResetFrames(p);
    p.eventStep = 1400;
  }
  if (p.eventStep == 1400 && FramesPassed(p, 60)) {
    StartShake(p, 2, 1, false);
    ResetFrames(p);
    p.eventStep = 1500;
  }
  if (p.eventStep == 1500 && QuakeOverAfter(p, 120)) {
    StartShake(p, 4, 1, false);
    ResetFrames(p);
    SetCue(1000);
    PlayBgm(kBgmHappening);
    p.eventStep = 1600;
  }
  if (p.eventStep == 1600) {
    CellsOfSheet(p, 0, kShakenCells, kShakenCells + 1, 3, AnimPingPong);
    StepShake(p);
    if (p.scriptFrame % kSparkEvery == 0) {
      const int spreadX = RandomUpTo(kSparkSpreadX);
      const int spreadY = RandomUpTo(kSparkSpreadY);
      SpawnEfect(ListEnd::Front, kEfectTrainSparks, kSparkX - spreadX, kSparkY - spreadY, kSparkZ);
      PlaySe(kSeCannon);
    }
    if (FramesPassed(p, kSparkFrames)) {
      StoryFloor(590);
      CutTo(p, 407, kBgmHappening);
    }
  }
  return 1;
}

// Map 243, the amusement park.
int RunEvent089(C_kikuo& p) {
  if (p.eventStep == kStepFirst) {
    PlaceAt(p, 16, 1, 4, kFacingUp, kHalfCellRight);
    p.UpdateCamera();
    ResetFrames(p);
    p.eventStep = 100;
  }
  if (p.eventStep == 100 && FramesPassed(p, 120)) {
    QueueLines(p, {"MEV060600", "MEV060601", "MEV060602", "MEV060603"});
    p.eventStep = 200;
  }
  if (p.eventStep == 200 && TalkDone(p)) {
    QueueLines(p, {"MEV060604", "MEV060605", "MEV060606", "MEV060607", "MEV060608", "MEV060609",
                   "MEV060610", "MEV060611", "MEV060612", "MEV060613", "MEV060614", "MEV060615",
                   "MEV060616", "MEV060617", "MEV060618", "MEV060619"});
    PlayBgm(kBgmBrave);
    p.eventStep = 300;
  }
  CloseScene(p, 300, kBgmAmusementPark, 600, kFacingUp);
  return 1;
}

// Map 244, the ghost ship: the friends come up, the battle with the ship's
// figure, the carpenter in the figure's place, the fanfare, and the player
// vanishes into the light; the story goes on in cut-scene map 408.
int RunEvent095(C_kikuo& p) {
  if (p.eventStep == kStepFirst) {
    ResetFrames(p);
    LeadWith(p, 0);
    PlaceAt(p, 6, 5, 2, kFacingUp);
    p.z += 12;
    p.UpdateCamera();
    g_cameraZ = 330;
    p.eventStep = 100;
  }
  if (p.eventStep == 100 && FramesPassed(p, 60)) {
    QueueLines(p, {"MEV060700", "MEV060701"});
    p.eventStep = 200;
  }
  if (p.eventStep == 200 && TalkDone(p)) {
    CloseTalk(p);
    SetCue(100);
    p.eventStep = 300;
  }
  if (p.eventStep == 300 && CueReached(200)) {
    ResetFrames(p);
    p.eventStep = 400;
  }
  if (p.eventStep == 400 && FramesPassed(p, 60)) {
    p.walkSteps = 0;
    SetCue(300);
    p.eventStep = 500;
  }
  if (p.eventStep == 500) {
    WalkFacing(p, kFacingUp);
    if (MoveToward(p, p.z, 240, 4)) {
      StandFacing(p, kFacingUp);
      ResetFrames(p);
      p.eventStep = 600;
    }
  }
  if (p.eventStep == 600 && FramesPassed(p, 90)) {
    QueueLines(p, {"MEV060702"});
    p.eventStep = 700;
  }
  if (p.eventStep == 700 && TalkDone(p)) {
    QueueLines(p, {"MEV060703", "MEV060704"});
    PlayBgm(kBgmBrave);
    p.eventStep = 800;
  }
  if (p.eventStep == 800 && TalkDone(p)) {
    CloseTalk(p);
    SetCue(400);
    StartShake(p, 2, 1, false);
    p.eventStep = 900;
  }
  // The ground shakes until the figure has come back across (cue 500).
  if (p.eventStep == 900) {
    CellsOfSheet(p, 0, kShakenCells, kShakenCells + 1, 3, AnimPingPong);
    StepShake(p);
    if (CueReached(500)) {
      EndShake(p);
      StandFacing(p, kFacingRight);
      QueueLines(p, {"MEV060705", "MEV060706", "MEV060707", "MEV060708", "MEV060709"});
      QueueMoreLine(p, "MEV060710", 1, 1);
      p.eventStep = 1000;
    }
  }
  if (p.eventStep == 1000 && TalkDone(p)) {
    CloseTalk(p);
    StartScriptBattle(101, 114, 20, kBgmBoss, kBgmNone);
    p.eventStep = 1100;
  }
  if (p.eventStep == 1100 && BattleOver()) {
    ResetFrames(p);
    SetCue(600);
    p.x += 48;
    p.eventStep = 1200;
  }
  if (p.eventStep == 1200 && FramesPassed(p, 30)) {
    QueueLines(p, {"MEV060810"});
    SetCue(700);
    ShakeWithQuake(p, kSeExplosion);
    p.eventStep = 1300;
  }
  if (p.eventStep == 1300 && QuakeOverWhenRead(p)) {
    CloseTalk(p);
    ResetFrames(p);
    p.eventStep = 1400;
  }
  if (p.eventStep == 1400 && FramesPassed(p, 90)) {
    StandFacing(p, kFacingUp);
    SetCue(800);
    p.eventStep = 1500;
  }
  // The carpenter stands where the figure was.
  if (p.eventStep == 1500 && CueReached(900)) {
    ResetFrames(p);
    p.eventStep = 1600;
  }
  if (p.eventStep == 1600 && FramesPassed(p, 60)) {
    QueueLines(p, {"MEV060811", "MEV060812", "MEV060813", "MEV060814", "MEV060815", "MEV060816",
                   "MEV060817"});
    PlayBgm(kBgmHero);
    p.eventStep = 1700;
  }
  if (p.eventStep == 1700 && TalkDone(p)) {
    CloseTalkAndMusic(p);
    SetCue(1000);
    PlaySe(kSeIce);
    ResetFrames(p);
    p.eventStep = 1800;
  }
  if (p.eventStep == 1800 && FramesPassed(p, 120)) {
    QueueLines(p, {"MEV060818", "MEV060819", "MEV060820", "MEV060821"});
    p.eventStep = 1900;
  }
  if (p.eventStep == 1900 && TalkDone(p)) {
    CloseTalk(p);
    SetCue(1100);
    p.walkSteps = 0;
    p.eventStep = 2000;
  }
  if (p.eventStep == 2000) {
    WalkFacing(p, kFacingRight);
    if (MoveToward(p, p.x, 256, 4)) {
      StandFacing(p, kFacingDown);
      ResetFrames(p);
      p.eventStep = 2100;
    }
  }
  if (p.eventStep == 2100 && FramesPassed(p, 30)) {
    SetCue(1200);
    p.eventStep = 2200;
  }
  if (p.eventStep == 2200 && CueReached(1300)) {
    ShowMemberCell(p, 0, 50);
    p.walkSteps = 0;
    p.eventStep = 2300;
  }
  if (p.eventStep == 2300 && MoveToward(p, g_cameraZ, 240, 2)) {
    ResetFrames(p);
    p.sequencePhase = 0;
    SetCue(1400);
    p.eventStep = 2400;
  }
  if (p.eventStep == 2400 && FanfareDone(p)) {
    SetCue(1500);
    StandFacing(p, kFacingUp);
    PlayBgm(kBgmHermit);
    p.walkSteps = 0;
    p.eventStep = 2500;
  }
  if (p.eventStep == 2500 && MoveToward(p, g_cameraZ, 330, 2)) {
    QueueLines(p, {"MEV060822", "MEV060823", "MEV060824", "MEV060825", "MEV060826", "MEV060827",
                   "MEV060828", "MEV060829", "MEV060830", "MEV060831", "MEV060832", "MEV060833",
                   "MEV060834", "MEV060835", "MEV060836", "MEV060837", "MEV060838", "MEV060839",
                   "MEV060840", "MEV060841", "MEV060842"});
    p.eventStep = 2600;
  }
  if (p.eventStep == 2600 && TalkDone(p)) {
    CloseTalkAndMusic(p);
    SetCue(1600);
    SpawnEfect(ListEnd::Front, kEfectVanish, p.x, p.y, p.z);
    ResetFrames(p);
    p.eventStep = 2700;
  }
  // Into the light: gone on the step's second frame.
  if (p.eventStep == 2700) {
    if (p.scriptFrame == 1) {
      p.image = g_blankImage;
      p.castsShadow = 0;
    }
    if (p.scriptFrame < kVanishCount) ++p.scriptFrame;
    if (CueReached(1700)) {
      SetCue(1800);
      p.eventStep = 2800;
    }
  }
  if (p.eventStep == 2800 && CueReached(1900)) {
    ResetFrames(p);
    p.eventStep = 2900;
  }
  if (p.eventStep == 2900 && FramesPassed(p, 180)) {
    QueueLines(p, {"MEV060843", "MEV060844", "MEV060845", "MEV060846", "MEV060847"});
    PlayBgm(kBgmFriend);
    p.eventStep = 3000;
  }
  if (p.eventStep == 3000 && TalkDone(p)) {
    QueueLines(p, {"MEV060848", "MEV060849", "MEV060850"});
    QueueMoreLine(p, "MEV060851", 1, 1);
    QueueMoreLine(p, "MEV060852");
    QueueMoreLine(p, "MEV060853");
    SetCue(2000);
    p.eventStep = 3100;
  }
  if (p.eventStep == 3100 && TalkDone(p)) {
    CloseTalk(p);
    ResetFrames(p);
    p.eventStep = 3200;
  }
  if (p.eventStep == 3200 && FramesPassed(p, 60)) {
    StoryFloor(620);
    StopBgm();
    CutTo(p, 408, kBgmDemonKing);
  }
  return 1;
}
