// Chapter five of the story, progress 380 to 480: the arrival on map 160
// (67), the fall in the house of map 162 with its picture and the way on to
// map 159 (68), the baker joining the party in the same house (72), the fight
// on map 183 (73), the baker's scene on map 184 (74), and the fight, the
// fanfare and the hand-over to cut-scene map 405 on map 201 (75). Villager
// type 85 and the event actors of each scene answer the cues.
#include <cmath>

#include "actors/kikuo.h"
#include "core/assets.h"
#include "core/game_state.h"
#include "core/master_access.h"
#include "core/master_records.h"
#include "core/scene.h"
#include "core/sound_names.h"
#include "events/script_steps.h"
#include "events/written_scripts.h"
#include "platform/platform.h"
#include "ui/feedio.h"

namespace {

constexpr int kFallPicture = 8;
constexpr int kBaker = 3;
constexpr int kBakerWeapon = 44, kBakerArmour = 48;

// A black fade that holds until g_fadeRelease lets it go.
void HoldBlack(int fadeIn, int fadeOut, int depthKey) {
  // Each call adds a new fade object at the front of the object list, so one HoldBlack is needed
  // for each held fade. Event 68 adds three and sets g_fadeRelease twice. Event 75 adds one and
  // releases it after line MEV050640.
  SpawnObject(new C_niniFeedio(fadeIn, fadeOut, PackColor(0, 0, 0), depthKey), ListEnd::Front);
}

// A walk away from the viewer along z; once there the player stands and a
// frame wait starts.
bool WalkedAwayTo(C_kikuo& p, double z, double speed) {
  // Returns false while MoveToward is still under way, so the caller stays on its step. Callers
  // zero p.walkSteps before the first call. ResetFrames on arrival makes the caller's next
  // FramesPassed count from the moment the player stands still.
  WalkFacing(p, kFacingUp);
  if (!MoveToward(p, p.z, z, speed)) return false;
  StandFacing(p, kFacingUp);
  ResetFrames(p);
  return true;
}

}  // namespace

// Map 160: a few words on arriving; the facing stays as it was.
int RunEvent067(C_kikuo& p) {
  // eventStep is the state of the scene. Each call checks the steps in the order written, so a
  // step set in one block can pass its own check later in the same call.
  if (p.eventStep == kStepFirst) {
    StandFacing(p, kFacingUp);
    ResetFrames(p);
    p.eventStep = 100;
  }
  // The 30 frames are counted from the ResetFrames just above.
  if (p.eventStep == 100 && FramesPassed(p, 30)) {
    QueueLines(p, {"MEV050000", "MEV050001", "MEV050002", "MEV050003", "MEV050004", "MEV050005"});
    p.eventStep = 200;
  }
  if (p.eventStep == 200 && TalkDone(p)) {
    CloseTalk(p);
    StoryFloor(390);
    EndScript(p);
  }
  return 1;
}

// Map 162: the talk in the house, picture 8 behind a black fade, the fall
// through the floor and the way on to map 159. The last fade is never let go:
// the map change replaces the scene.
int RunEvent068(C_kikuo& p) {
  if (p.eventStep == kStepFirst) {
    LeadWith(p, 0);
    PlaceAt(p, 24, 7, 37, kFacingUp, kHalfCellRight);
    p.UpdateCamera();
    ResetFrames(p);
    p.eventStep = 100;
  }
  if (p.eventStep == 100 && FramesPassed(p, 120)) {
    QueueLines(p, {"MEV050100", "MEV050101", "MEV050102"});
    p.eventStep = 200;
  }
  if (p.eventStep == 200 && TalkDone(p)) {
    // The cue is set before the lines are queued.
    SetCue(100);
    QueueLines(p, {"MEV050103"});
    // Only the first appended line gets the extra arguments 1, 1. The loop below appends the rest
    // with the two-argument form.
    QueueMoreLine(p, "MEV050104", 1, 1);
    for (const char* key : {"MEV050105", "MEV050106", "MEV050107", "MEV050108", "MEV050109",
                            "MEV050110", "MEV050111", "MEV050112", "MEV050113", "MEV050114",
                            "MEV050115", "MEV050116", "MEV050117", "MEV050118"})
      QueueMoreLine(p, key);
    PlayBgm(kBgmBaker);
    p.eventStep = 300;
  }
  if (p.eventStep == 300 && TalkDone(p)) {
    CloseTalkAndMusic(p);
    // First held fade; frame 150 of step 400 lets it go.
    HoldBlack(5, 5, 0);
    ResetFrames(p);
    p.eventStep = 400;
  }
  // Ten seconds behind the fades: the picture, the fall's sound, and the
  // player a step nearer before the second fade clears.
  if (p.eventStep == 400) {
    // The switch reads p.scriptFrame after FramesPassed has been called on this pass. Each case
    // fires only on the single call where the frame equals its value. Traced: picture 8 at 61,
    // release at 150, fall sound at 220, second fade at 420, picture 0 and z + 60 at 481, release
    // at 500, and the next talk once 600 frames have passed.
    const bool waited = FramesPassed(p, 600);
    switch (p.scriptFrame) {
      case 61: ShowPicture(kFallPicture); break;
      case 150: g_fadeRelease = 1; break;
      case 220: PlaySe(kSeFall); break;
      case 420: HoldBlack(5, 5, 0); break;
      case 481:
        ShowPicture(0);
        p.z += 60;
        break;
      case 500: g_fadeRelease = 1; break;
      default: break;
    }
    if (waited) {
      QueueLines(p, {"MEV050119", "MEV050120", "MEV050121", "MEV050122", "MEV050123"});
      // The quake starts together with the lines. Step 500 waits for QuakeOverWhenRead before the
      // next talk.
      ShakeWithQuake(p, kSeExplosion);
      ShowMemberCell(p, 0, 51);
      PlayBgm(kBgmBaker);
      p.eventStep = 500;
    }
  }
  // The player slides toward the viewer while the lines run; no snap.
  if (p.eventStep == 500) {
    // The player moves 15 per call and stops at the first z that is not above 144. For example,
    // 150 becomes 135 and then stays there.
    if (p.z > 144) p.z -= 15;
    // z is tested after the move, and cue 200 is set again on every later call of step 500, not
    // once. Starting from z 900, the cue first comes on the third call: 885, then 870, then 855.
    if (p.z <= 864) SetCue(200);
    // Moving on waits only on the quake and talk, not on the slide, so the slide can still be
    // short of 144 when step 600 begins.
    if (QuakeOverWhenRead(p)) {
      QueueLines(p, {"MEV050124", "MEV050125", "MEV050126", "MEV050127", "MEV050128", "MEV050129"});
      SetCue(300);
      p.eventStep = 600;
    }
  }
  if (p.eventStep == 600 && TalkDone(p)) {
    CloseTalk(p);
    HoldBlack(5, 5, 200);
    ResetFrames(p);
    p.eventStep = 700;
  }
  if (p.eventStep == 700 && FramesPassed(p, 120)) {
    QueueLines(p, {"MEV050130", "MEV050131", "MEV050132"});
    p.eventStep = 800;
  }
  if (p.eventStep == 800 && TalkDone(p)) {
    CloseTalkAndMusic(p);
    StoryFloor(400);
    // The story floor is set to 400 before the map change to map 159. The last argument,
    // kStepDone, is passed as the step value.
    TravelTo(p, 159, 19, 11, 33, kFacingDown, kBgmChiritoteTown, 60, kStepDone);
  }
  return 1;
}

// Map 162 again: the two friends beside the player, the long talk with the
// baker and, behind a black fade, the baker in the party.
int RunEvent072(C_kikuo& p) {
  if (p.eventStep == kStepFirst) {
    ResetFrames(p);
    LeadWith(p, 0);
    PlaceAt(p, 24, 7, 36, kFacingUp, kHalfCellRight);
    p.UpdateCamera();
    // The friends are placed 32 to either side of p.x, read after PlaceAt, so they flank the new
    // spot and not the old one.
    MemberBeside(1, kFacingUp, 7, 300, p.x - 32, p.y, p.z);
    MemberBeside(2, kFacingUp, 7, 300, p.x + 32, p.y, p.z);
    // Reset again after the placing, so the 30-frame wait counts from here.
    ResetFrames(p);
    p.eventStep = 100;
  }
  if (p.eventStep == 100 && FramesPassed(p, 30)) {
    // WalkedAwayTo's walk needs walkSteps at zero on entry.
    p.walkSteps = 0;
    p.eventStep = 200;
  }
  // On arrival the 10-frame wait below is counted from the reset inside WalkedAwayTo.
  if (p.eventStep == 200 && WalkedAwayTo(p, 936, 3)) p.eventStep = 300;
  if (p.eventStep == 300 && FramesPassed(p, 10)) {
    QueueLines(p, {"MEV050200", "MEV050201", "MEV050202", "MEV050203", "MEV050204", "MEV050205"});
    p.eventStep = 400;
  }
  if (p.eventStep == 400 && TalkDone(p)) {
    QueueLines(p, {"MEV050206", "MEV050207", "MEV050208", "MEV050209"});
    SetCue(100);
    p.eventStep = 500;
  }
  if (p.eventStep == 500 && TalkDone(p)) {
    QueueLines(p, {"MEV050210", "MEV050211", "MEV050212"});
    QueueMoreLine(p, "MEV050213", 1, 1);
    for (const char* key : {"MEV050214", "MEV050215", "MEV050216", "MEV050217", "MEV050218",
                            "MEV050219", "MEV050220", "MEV050221", "MEV050222", "MEV050223",
                            "MEV050224", "MEV050225", "MEV050226", "MEV050227", "MEV050228",
                            "MEV050229", "MEV050230", "MEV050231", "MEV050232", "MEV050233",
                            "MEV050234"})
      QueueMoreLine(p, key);
    // Cue 200 is set when the long talk is queued, not when it ends.
    SetCue(200);
    p.eventStep = 600;
  }
  if (p.eventStep == 600 && TalkDone(p)) {
    CloseTalk(p);
    FadeThroughBlack(5, 20);
    ResetFrames(p);
    p.eventStep = 700;
  }
  if (p.eventStep == 700) {
    const bool waited = FramesPassed(p, 90);
    // These run 30 frames before the step ends: cue 300, the player turned to face down at row 38,
    // and the music stopped.
    if (p.scriptFrame == 60) {
      SetCue(300);
      PlaceAt(p, 24, 7, 38, kFacingDown, kHalfCellRight);
      StopBgm();
    }
    if (waited) p.eventStep = 800;
  }
  if (p.eventStep == 800) {
    // No check holds the party join back. It runs on the first call that reaches step 800, before
    // FinishScene with progress 470's predecessor value of 450.
    JoinParty(p, kBaker, kBakerWeapon, kBakerArmour);
    FinishScene(p, kBgmChiritoteTown, 450, kFacingDown);
  }
  return 1;
}

// Map 183: the drop in, the pan to the foe, the fight (encounter 65); the
// music after the battle plays on.
int RunEvent073(C_kikuo& p) {
  if (p.eventStep == kStepFirst) {
    StartDrop(p);
    p.eventStep = 100;
  }
  // Row 20 is passed to FallOntoRow; the player stands facing up once it reports done.
  if (p.eventStep == 100 && FallOntoRow(p, kFacingUp, 20)) {
    StandFacing(p, kFacingUp);
    QueueLines(p, {"MEV050300"});
    StopBgm();
    p.eventStep = 200;
  }
  if (p.eventStep == 200 && TalkDone(p)) {
    CloseTalk(p);
    // The third argument depends on the player's half height. With a halfY of 16 it is 320 − 16 −
    // 194 = 110.
    StartPan(p, 90, 32, 320 - p.halfY - 194, 336);
    p.eventStep = 300;
  }
  if (p.eventStep == 300 && PanDone(p)) {
    ResetFrames(p);
    p.eventStep = 400;
  }
  if (p.eventStep == 400 && FramesPassed(p, 60)) {
    QueueLines(p, {"MEV050301", "MEV050302", "MEV050303", "MEV050304", "MEV050305", "MEV050306",
                   "MEV050307", "MEV050308", "MEV050309", "MEV050310", "MEV050311", "MEV050312"});
    SetCue(100);
    PlayBgm(kBgmBrave);
    p.eventStep = 500;
  }
  if (p.eventStep == 500 && TalkDone(p)) {
    CloseTalk(p);
    // Arguments are encounter 65, then 5 and 15, the battle track, and the mountain track for
    // afterwards.
    StartScriptBattle(65, 5, 15, kBgmBattle, kBgmMountain);
    p.eventStep = 600;
  }
  if (p.eventStep == 600 && BattleOver()) {
    ResetFrames(p);
    SetCue(200);
    // The camera is refreshed once the battle reports over, before the 30-frame wait.
    p.UpdateCamera();
    p.eventStep = 700;
  }
  if (p.eventStep == 700 && FramesPassed(p, 30)) {
    StoryFloor(460);
    EndScript(p);
    // Set after EndScript, so this facing is the one this code leaves in place.
    p.facing = kFacingUp;
  }
  return 1;
}

// Map 184: the baker leads; what he takes for the thing on the ground. He
// stays in control when the scene ends.
int RunEvent074(C_kikuo& p) {
  if (p.eventStep == kStepFirst) {
    ResetFrames(p);
    LeadWith(p, kBaker);
    PlaceAt(p, 8, 12, 2, kFacingUp, kHalfCellRight);
    p.UpdateCamera();
    ResetFrames(p);
    p.eventStep = 100;
  }
  if (p.eventStep == 100) {
    const bool waited = FramesPassed(p, 120);
    // As in event 68, the frame test follows FramesPassed. The head sign shows at frame 30 of the
    // 120.
    if (p.scriptFrame == 30) HeadSign(p);
    if (waited) {
      p.walkSteps = 0;
      p.eventStep = 200;
    }
  }
  // Same walk as event 72 but at speed 2, ending at z 120.
  if (p.eventStep == 200 && WalkedAwayTo(p, 120, 2)) p.eventStep = 300;
  if (p.eventStep == 300 && FramesPassed(p, 10)) {
    QueueLines(p, {"MEV050400", "MEV050401", "MEV050402", "MEV050403", "MEV050404", "MEV050405"});
    p.eventStep = 400;
  }
  if (p.eventStep == 400 && TalkDone(p)) {
    QueueLines(p, {"MEV050406"});
    SetCue(100);
    p.eventStep = 500;
  }
  if (p.eventStep == 500) {
    // Runs on every call of step 500, so the baker loops cells 281 and 282 while line MEV050406 is
    // read. On TalkDone, cell 7 replaces the loop.
    CellsOfSheet(p, kBaker, 281, 282, 3, AnimLoop);
    if (TalkDone(p)) {
      QueueLines(p, {"MEV050407"});
      ShowMemberCell(p, kBaker, 7);
      StopBgm();
      p.eventStep = 600;
    }
  }
  if (p.eventStep == 600 && TalkDone(p)) {
    QueueLines(p, {"MEV050408"});
    SetCue(200);
    // Cell 283 shows with the strange sound and cue 200.
    ShowMemberCell(p, kBaker, 283);
    PlaySe(kSeWeird);
    p.eventStep = 700;
  }
  if (p.eventStep == 700 && TalkDone(p)) {
    QueueLines(p, {"MEV050409", "MEV050410", "MEV050411", "MEV050412", "MEV050413", "MEV050414"});
    PlayBgm(kBgmBaker);
    p.eventStep = 800;
  }
  if (p.eventStep == 800 && TalkDone(p)) {
    CloseTalkAndMusic(p);
    ResetFrames(p);
    SetCue(300);
    p.eventStep = 900;
  }
  // The 30 frames count from the reset at step 800, and the scene then ends with the baker facing
  // down.
  if (p.eventStep == 900 && FramesPassed(p, 30)) FinishScene(p, kBgmMountain, 470, kFacingDown);
  return 1;
}

// Map 201: the big one and its man, the fight (encounter 79), the prize over
// the player's head with the fanfare, the long talk in the dark and the
// hand-over to cut-scene map 405. The cues 400, 600, 1200 and 1800 come from
// the event actors.
int RunEvent075(C_kikuo& p) {
  // No block here handles a step below 400, so getting there is left to DropInAndLookRound. A true
  // return gives cue 100.
  if (DropInAndLookRound(p, 15, 60, 120, 128, 224, 384)) SetCue(100);
  if (p.eventStep == 400 && FramesPassed(p, 80)) {
    QueueLines(p, {"MEV050500"});
    p.eventStep = 500;
  }
  if (p.eventStep == 500 && TalkDone(p)) {
    CloseTalk(p);
    LeadWith(p, 0);
    // The player takes the lead again at row 4 before walking up to z 288.
    PlaceAt(p, 11, 15, 4, kFacingUp, kHalfCellRight);
    SetCue(200);
    p.walkSteps = 0;
    p.eventStep = 600;
  }
  if (p.eventStep == 600) {
    WalkFacing(p, kFacingUp);
    if (MoveToward(p, p.z, 288, 4)) {
      ResetFrames(p);
      p.eventStep = 700;
    }
  }
  if (p.eventStep == 700 && FramesPassed(p, 30)) {
    QueueLines(p, {"MEV050501", "MEV050502", "MEV050503", "MEV050504", "MEV050505"});
    PlayBgm(kBgmHero);
    p.eventStep = 800;
  }
  if (p.eventStep == 800 && TalkDone(p)) {
    CloseTalk(p);
    SetCue(300);
    p.eventStep = 900;
  }
  // From here several steps wait on cues set by the event actors: 400, 600, 1200 and 1800.
  if (p.eventStep == 900 && CueReached(400)) {
    QueueLines(p, {"MEV050506", "MEV050507", "MEV050508", "MEV050509", "MEV050510", "MEV050511"});
    p.eventStep = 1000;
  }
  if (p.eventStep == 1000 && TalkDone(p)) {
    QueueLines(p, {"MEV050512"});
    StopBgm();
    p.eventStep = 1100;
  }
  if (p.eventStep == 1100 && TalkDone(p)) {
    CloseTalk(p);
    SetCue(500);
    PlaySe(kSeHammer);
    p.eventStep = 1200;
  }
  if (p.eventStep == 1200 && CueReached(600)) {
    ShakeWithQuake(p, kSeQuake);
    PlayBgm(kBgmHappening);
    ResetFrames(p);
    p.eventStep = 1300;
  }
  if (p.eventStep == 1300) {
    // The shake is stepped on each call for the whole 60-frame wait. Step 1400 then waits for the
    // quake to be over and the lines read.
    StepShake(p);
    if (FramesPassed(p, 60)) {
      QueueLines(p, {"MEV050513", "MEV050514", "MEV050515", "MEV050516", "MEV050517"});
      p.eventStep = 1400;
    }
  }
  if (p.eventStep == 1400 && QuakeOverWhenRead(p)) {
    QueueLines(p, {"MEV050518", "MEV050519", "MEV050520"});
    QueueMoreLine(p, "MEV050521", 1, 1);
    QueueMoreLine(p, "MEV050522");
    SetCue(700);
    p.eventStep = 1500;
  }
  if (p.eventStep == 1500 && TalkDone(p)) {
    CloseTalk(p);
    // Encounter 79 with the boss track, and kBgmNone for afterwards.
    StartScriptBattle(79, 110, 16, kBgmBoss, kBgmNone);
    p.eventStep = 1600;
  }
  if (p.eventStep == 1600 && BattleOver()) {
    ResetFrames(p);
    SetCue(800);
    p.eventStep = 1700;
  }
  if (p.eventStep == 1700 && FramesPassed(p, 30)) {
    QueueLines(p, {"MEV050600"});
    SetCue(900);
    // The explosion quake starts with line MEV050600. Step 1800 waits until both are done.
    ShakeWithQuake(p, kSeExplosion);
    p.eventStep = 1800;
  }
  if (p.eventStep == 1800 && QuakeOverWhenRead(p)) {
    QueueLines(p, {"MEV050601", "MEV050602", "MEV050603", "MEV050604", "MEV050605", "MEV050606",
                   "MEV050607", "MEV050608"});
    SetCue(1000);
    PlayBgm(kBgmBrave);
    p.eventStep = 1900;
  }
  if (p.eventStep == 1900 && TalkDone(p)) {
    CloseTalk(p);
    SetCue(1100);
    PlaySe(kSeScore);
    p.eventStep = 2000;
  }
  if (p.eventStep == 2000 && CueReached(1200)) {
    QueueLines(p, {"MEV050609", "MEV050610"});
    p.eventStep = 2100;
  }
  if (p.eventStep == 2100 && TalkDone(p)) {
    QueueLines(p, {"MEV050611", "MEV050612", "MEV050613", "MEV050614"});
    QueueMoreLine(p, "MEV050615", 1, 1);
    StopBgm();
    p.eventStep = 2200;
  }
  if (p.eventStep == 2200 && TalkDone(p)) {
    QueueLines(p, {"MEV050616", "MEV050617"});
    PlayBgm(kBgmBrave);
    p.eventStep = 2300;
  }
  if (p.eventStep == 2300 && TalkDone(p)) {
    CloseTalkAndMusic(p);
    SetCue(1300);
    PlaySe(kSeLanding);
    ResetFrames(p);
    p.eventStep = 2400;
  }
  if (p.eventStep == 2400 && FramesPassed(p, 180)) {
    QueueLines(p, {"MEV050618"});
    QueueMoreLine(p, "MEV050619", 1, 1);
    p.eventStep = 2500;
  }
  if (p.eventStep == 2500 && TalkDone(p)) {
    QueueLines(p, {"MEV050620", "MEV050621", "MEV050622", "MEV050623", "MEV050624", "MEV050625",
                   "MEV050626", "MEV050627", "MEV050628", "MEV050629", "MEV050630", "MEV050631",
                   "MEV050632", "MEV050633", "MEV050634"});
    SetCue(1400);
    PlayBgm(kBgmHero);
    p.eventStep = 2600;
  }
  if (p.eventStep == 2600 && TalkDone(p)) {
    CloseTalkAndMusic(p);
    SetCue(1500);
    PlaySe(kSeIce);
    ResetFrames(p);
    p.eventStep = 2700;
  }
  if (p.eventStep == 2700 && FramesPassed(p, 120)) {
    QueueLines(p, {"MEV050635", "MEV050636", "MEV050637"});
    p.eventStep = 2800;
  }
  if (p.eventStep == 2800 && TalkDone(p)) {
    CloseTalk(p);
    SetCue(1600);
    // The heading is set once, toward (384, 264) on the x–z plane. A player at (384, 300) gets
    // atan2(−36, 0) = −π/2.
    p.heading = std::atan2(264 - p.z, 384 - p.x);
    p.walkSteps = 0;
    p.eventStep = 2900;
  }
  if (p.eventStep == 2900) {
    WalkFacing(p, kFacingDown);
    // Only a return of 1 ends the walk; any other value keeps step 2900 walking.
    if (p.WalkTo(384, 264, 8) == 1) {
      StandFacing(p, kFacingDown);
      ResetFrames(p);
      p.eventStep = 3000;
    }
  }
  if (p.eventStep == 3000 && FramesPassed(p, 30)) {
    SetCue(1700);
    p.eventStep = 3100;
  }
  if (p.eventStep == 3100 && CueReached(1800)) {
    ShowMemberCell(p, 0, 50);
    // The player shows cell 50 as the camera pans back over 60.
    PanBack(p, 60);
    p.eventStep = 3200;
  }
  if (p.eventStep == 3200 && PanDone(p)) {
    ResetFrames(p);
    // sequencePhase is zeroed on entering step 3300, the step that polls FanfareDone.
    p.sequencePhase = 0;
    SetCue(1900);
    p.eventStep = 3300;
  }
  if (p.eventStep == 3300 && FanfareDone(p)) {
    SetCue(2000);
    StandFacing(p, kFacingUp);
    PlayBgm(kBgmHermit);
    p.walkSteps = 0;
    p.eventStep = 3400;
  }
  // Here the camera's z, not the player's, is moved to 384 at 4, and the talk starts once it gets
  // there.
  if (p.eventStep == 3400 && MoveToward(p, g_cameraZ, 384, 4)) {
    QueueLines(p, {"MEV050638", "MEV050639"});
    p.eventStep = 3500;
  }
  if (p.eventStep == 3500 && TalkDone(p)) {
    CloseTalkAndMusic(p);
    // This fade is held through line MEV050640 and let go at step 3700.
    HoldBlack(5, 10, 200);
    ResetFrames(p);
    p.eventStep = 3600;
  }
  if (p.eventStep == 3600 && FramesPassed(p, 90)) {
    QueueLines(p, {"MEV050640"});
    p.eventStep = 3700;
  }
  if (p.eventStep == 3700 && TalkDone(p)) {
    CloseTalk(p);
    g_fadeRelease = 1;
    ResetFrames(p);
    p.eventStep = 3800;
  }
  if (p.eventStep == 3800 && FramesPassed(p, 120)) {
    QueueLines(p, {"MEV050641", "MEV050642", "MEV050643", "MEV050644", "MEV050645", "MEV050646",
                   "MEV050647", "MEV050648", "MEV050649", "MEV050650"});
    PlayBgm(kBgmBaker);
    p.eventStep = 3900;
  }
  if (p.eventStep == 3900 && TalkDone(p)) {
    QueueLines(p, {"MEV050651"});
    SetCue(2100);
    // Member 0 shows cell 2 with cue 2100, then cell 129 for the next lines.
    ShowMemberCell(p, 0, 2);
    p.eventStep = 4000;
  }
  if (p.eventStep == 4000 && TalkDone(p)) {
    QueueLines(p, {"MEV050652", "MEV050653", "MEV050654", "MEV050655"});
    ShowMemberCell(p, 0, 129);
    p.eventStep = 4100;
  }
  if (p.eventStep == 4100 && TalkDone(p)) {
    QueueLines(p, {"MEV050656", "MEV050657", "MEV050658", "MEV050659"});
    StopBgm();
    p.eventStep = 4200;
  }
  if (p.eventStep == 4200 && TalkDone(p)) {
    QueueLines(p, {"MEV050660", "MEV050661", "MEV050662", "MEV050663", "MEV050664", "MEV050665",
                   "MEV050666", "MEV050667", "MEV050668"});
    SetCue(2200);
    PlayBgm(kBgmBaker);
    p.eventStep = 4300;
  }
  if (p.eventStep == 4300 && TalkDone(p)) {
    CloseTalk(p);
    ResetFrames(p);
    p.eventStep = 4400;
  }
  if (p.eventStep == 4400 && FramesPassed(p, 60)) {
    StoryFloor(480);
    StopBgm();
    // Progress is floored to 480 and the music stopped before the hand-over to map 405.
    CutTo(p, 405, kBgmDemonKing);
  }
  return 1;
}
