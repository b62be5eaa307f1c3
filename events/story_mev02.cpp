// The story scenes of chapter 2: the fall into the caves of map 33 and the
// way to the town of map 34 (events 39, 40), the two battles on maps 36 and
// 44 (41, 42), character 1 joining in the town (45), the battle beside her
// (46), and the chapter's end on map 60 with the fanfare and the cut-scene
// map 401 (48). The event actors of each scene answer the cues.
#include "actors/kikuo.h"
#include "core/assets.h"
#include "core/game_state.h"
#include "core/helpers.h"
#include "core/master_access.h"
#include "core/master_records.h"
#include "core/sound_names.h"
#include "events/script_steps.h"
#include "events/written_scripts.h"
#include "platform/platform.h"
#include "ui/efect.h"

namespace {

// Used by JoinParty in event 45: character 1 joins wearing weapon 18 and armour 25 in its first
// two slots.
constexpr int kJoiningMember = 1;
constexpr int kJoiningWeapon = 18, kJoiningArmour = 25;

}  // namespace

// Map 33: the player drops in, walks, slips down and hears the quake; the
// scene goes on in the town of map 34.
int RunEvent039(C_kikuo& p) {
  // StartDrop zeroes the frame counter, vertical speed and walk counter that FallOntoRow uses from
  // the next step.
  if (p.eventStep == kStepFirst) { StartDrop(p); p.eventStep = 100; }
  // StartWalk zeroes the walk counter again, so the walk's 300 cap counts from here, and shows
  // cells 192 to 194.
  if (p.eventStep == 100 && FallOntoRow(p, kFacingLeft, 19)) { StartWalk(p, 192, 194); p.eventStep = 150; }
  // WalkDone also steps the walk cells and the camera; the scene waits until the player stands at
  // (384, 420).
  if (p.eventStep == 150 && WalkDone(p, 384, 420, 2)) { p.eventStep = 200; }
  if (p.eventStep == 200) { StandStill(p); ResetFrames(p); p.eventStep = 300; }
  if (p.eventStep == 300 && FramesPassed(p, 120)) { QueueLines(p, {"MEV020300"}); p.eventStep = 400; }
  // StartWalk supplies cells 64 to 66 and the zeroed walk counter that MoveToward in step 500
  // counts against its 300 cap.
  if (p.eventStep == 400 && TalkDone(p)) { CloseTalk(p); ResetFrames(p); StartWalk(p, 64, 66); p.eventStep = 500; }
  if (p.eventStep == 500) {
    // MoveToward does not step the cells, so the animation is stepped here on each frame of the
    // slide.
    p.StepAnimation();
    // The slide ends with x exactly 528; the fall sound plays and the music stops in that frame.
    if (MoveToward(p, p.x, 528, 2)) { ResetFrames(p); PlaySe(kSeFall); StopBgm(); p.eventStep = 600; }
  }
  if (p.eventStep == 600 && FramesPassed(p, 120)) { QueueLines(p, {"MEV020301"}); p.eventStep = 700; }
  // Cue 100 hands the scene to the event actors, and the script waits for them to raise it to 200.
  if (p.eventStep == 700 && TalkDone(p)) { CloseTalk(p); SetCue(100); p.eventStep = 800; }
  if (p.eventStep == 800 && CueReached(200)) {
    ShowMemberCell(p, 0, 51);
    ShakeWithQuake(p, kSeQuake);
    QueueLines(p, {"MEV020302"});
    PlayBgm(kBgmHappening);
    p.eventStep = 900;
  } else if (p.eventStep == 900 && QuakeOverWhenRead(p)) { CloseTalk(p); ResetFrames(p); p.eventStep = 1000; }
  if (p.eventStep == 1000 && FramesPassed(p, 120)) { QueueLines(p, {"MEV020303"}); p.eventStep = 1100; }
  if (p.eventStep == 1100 && TalkDone(p)) {
    ShowMemberCell(p, 0, 114);
    QueueLines(p, {"MEV020304", "MEV020305", "MEV020306", "MEV020307", "MEV020308", "MEV020309",
                   "MEV020310", "MEV020311"});
    p.eventStep = 1200;
  }
  if (p.eventStep == 1200 && TalkDone(p)) { CloseTalk(p); ResetFrames(p); p.eventStep = 1300; }
  // Floor 150 is raised before the map change, and TravelTo waits in kStepDone rather than
  // kStepMapChange.
  if (p.eventStep == 1300 && FramesPassed(p, 60)) {
    StoryFloor(150);
    StopBgm();
    TravelTo(p, 34, 38, 7, 6, kFacingDown, kBgmNoisyVillage, 60, kStepDone);
  }
  return 1;
}

// Map 34, on arriving: the town's welcome.
int RunEvent040(C_kikuo& p) {
  // The frame wait starts on the first frame, so the welcome lines come 120 frames after arrival.
  if (p.eventStep == kStepFirst) { ResetFrames(p); StandStill(p); p.eventStep = 100; }
  if (p.eventStep == 100 && FramesPassed(p, 120)) {
    QueueLines(p, {"MEV020312", "MEV020313", "MEV020314", "MEV020315", "MEV020316", "MEV020317",
                   "MEV020318", "MEV020319", "MEV020320", "MEV020321", "MEV020322", "MEV020323",
                   "MEV020324", "MEV020325", "MEV020326", "MEV020327", "MEV020328", "MEV020329",
                   "MEV020330", "MEV020331"});
    p.eventStep = 200;
  }
  if (p.eventStep == 200 && TalkDone(p)) { CloseTalk(p); ResetFrames(p); p.eventStep = 300; }
  // The facing is set after EndScript in the same frame, so the player is left facing down.
  if (p.eventStep == 300 && FramesPassed(p, 30)) { StoryFloor(160); EndScript(p); p.facing = kFacingDown; }
  return 1;
}

// Map 36: a set battle (encounter 142) and what is said after it.
int RunEvent041(C_kikuo& p) {
  if (p.eventStep == kStepFirst) { StartDrop(p); p.eventStep = 100; }
  if (p.eventStep == 100 && FallOntoRow(p, kFacingUp, 2)) { StandStill(p); ResetFrames(p); p.eventStep = 200; }
  if (p.eventStep == 200 && FramesPassed(p, 30)) { QueueLines(p, {"MEV020400"}); p.eventStep = 300; }
  // The music starts with cue 100; the actors' reply raises the cue to 200.
  if (p.eventStep == 300 && TalkDone(p)) { CloseTalk(p); SetCue(100); PlayBgm(kBgmBrave); p.eventStep = 400; }
  if (p.eventStep == 400 && CueReached(200)) { QueueLines(p, {"MEV020401", "MEV020402"}); p.eventStep = 500; }
  if (p.eventStep == 500 && TalkDone(p)) {
    CloseTalk(p);
    // Character 0's HP and MP go to their level maxima before this set battle; initiative 999 is
    // the value the story's set battles use.
    RestoreLeader();
    StartScriptBattle(142, 7, 5, kBgmBattle, kBgmHero, 999);
    p.eventStep = 600;
  }
  // The script waits until g_battleResult is not 0; a lost battle never comes back, so this runs
  // only after a win.
  if (p.eventStep == 600 && BattleOver()) { ResetFrames(p); SetCue(300); p.eventStep = 700; }
  if (p.eventStep == 700 && FramesPassed(p, 90)) {
    QueueLines(p, {"MEV020405", "MEV020406", "MEV020407", "MEV020408"});
    p.eventStep = 800;
  }
  if (p.eventStep == 800 && TalkDone(p)) { CloseTalk(p); SetCue(400); p.eventStep = 900; }
  if (p.eventStep == 900 && CueReached(500)) { QueueLines(p, {"MEV020409"}); p.eventStep = 1000; }
  // CloseScene is called every frame but acts only in steps 1000 and 1100. Once the lines are
  // read, the talk and music close; 30 frames later the scene finishes with kBgmLostForest, floor
  // 170, facing up.
  CloseScene(p, 1000, kBgmLostForest, 170, kFacingUp);
  return 1;
}

// Map 44: the player is spotted, the ground shakes, a battle (encounter 10);
// its music-after keeps playing.
int RunEvent042(C_kikuo& p) {
  if (p.eventStep == kStepFirst) { StartDrop(p); p.eventStep = 100; }
  // The default walk cells are 128 to 130.
  if (p.eventStep == 100 && FallOntoRow(p, kFacingUp, 14)) { StartWalk(p); p.eventStep = 150; }
  if (p.eventStep == 150 && WalkDone(p, 256, 192, 2)) { p.eventStep = 200; }
  if (p.eventStep == 200) {
    StandStill(p);
    QueueLines(p, {"MEV020500"});
    HeadSign(p);
    StopBgm();
    p.eventStep = 300;
  }
  // The walk counter is zeroed because the camera move below is counted in the player's walk
  // counter against its 300 cap.
  if (p.eventStep == 300 && TalkDone(p)) { CloseTalk(p); p.walkSteps = 0; p.eventStep = 400; }
  // The camera depth moves 2 a frame to 240; from 200 that takes 20 frames, and it ends exactly on
  // 240.
  if (p.eventStep == 400 && MoveToward(p, g_cameraZ, 240, 2)) { SetCue(100); p.eventStep = 500; }
  if (p.eventStep == 500 && CueReached(200)) {
    ShakeWithQuake(p, kSeQuake);
    ResetFrames(p);
    PlayBgm(kBgmHappening);
    p.eventStep = 600;
  } else if (p.eventStep == 600) {
    // Cells 392 and 393 loop at 3 ticks, and the cell StepAnimation gives is shown as member 0's
    // picture.
    SetAnimWindow(p, 392, 393, 3, AnimLoop);
    ShowMemberCell(p, 0, p.C_chara::StepAnimation());
    // The 90 frames count from the ResetFrames of step 500; the camera is put back before the
    // lines queue.
    if (QuakeOverAfter(p, 90)) {
      QueueLines(p, {"MEV020501", "MEV020502", "MEV020503", "MEV020504"});
      p.eventStep = 700;
    }
  }
  if (p.eventStep == 700 && TalkDone(p)) {
    CloseTalk(p);
    // With no initiative argument it stays -1, and the field keeps kBgmLostForest after the
    // battle.
    StartScriptBattle(10, 7, 5, kBgmBattle, kBgmLostForest);
    p.eventStep = 800;
  }
  if (p.eventStep == 800 && BattleOver()) { ResetFrames(p); SetCue(300); p.eventStep = 900; }
  // Two frames after the win, the camera is updated once before the event ends, and the facing is
  // set after EndScript.
  if (p.eventStep == 900 && FramesPassed(p, 2)) {
    p.UpdateCamera();
    StoryFloor(180);
    EndScript(p);
    p.facing = kFacingUp;
  }
  return 1;
}

// Map 34: character 1 joins the party, with her two pieces of equipment.
int RunEvent045(C_kikuo& p) {
  if (p.eventStep == kStepFirst) {
    // Column 40, row 7, level 5, then moved 16 right, to half a cell right of the cell's middle.
    PlaceAt(p, 40, 7, 5, kFacingUp, kHalfCellRight);
    ResetFrames(p);
    StopBgm();
    p.eventStep = 100;
  }
  if (p.eventStep == 100) {
    if (p.scriptFrame == 29) PlayBgm(kBgmHero);  // at the 30th frame
    if (FramesPassed(p, 60)) {
      QueueLines(p, {"MEV020700", "MEV020701", "MEV020702", "MEV020703", "MEV020704"});
      p.eventStep = 200;
    }
  }
  // The windows close and the music stops together; the 120-frame wait that starts here leaves cue
  // 100 to the actors.
  if (p.eventStep == 200 && TalkDone(p)) { CloseTalkAndMusic(p); SetCue(100); ResetFrames(p); p.eventStep = 300; }
  if (p.eventStep == 300 && FramesPassed(p, 120)) { QueueLines(p, {"MEV020705", "MEV020706"}); p.eventStep = 400; }
  // There is no CloseTalk between these blocks, so the windows stay open from one block to the
  // next.
  if (p.eventStep == 400 && TalkDone(p)) {
    QueueLines(p, {"MEV020707", "MEV020708", "MEV020709", "MEV020710", "MEV020711", "MEV020712",
                   "MEV020713", "MEV020714", "MEV020715", "MEV020716"});
    SetCue(200);
    PlayBgm(kBgmFriend);
    p.eventStep = 500;
  }
  if (p.eventStep == 500 && TalkDone(p)) { QueueLines(p, {"MEV020717"}); ShowMemberCell(p, 0, 0); p.eventStep = 600; }
  if (p.eventStep == 600 && TalkDone(p)) {
    QueueLines(p, {"MEV020718", "MEV020719"});
    // With slot 1 and hideWhenDone 1, these lines go to the lower window, which hides when each
    // line is done; the rest of the block stays in the upper window.
    QueueMoreLine(p, "MEV020720", 1, 1);
    QueueMoreLine(p, "MEV020721");
    QueueMoreLine(p, "MEV020722", 1, 1);
    // The block holds 13 keys in all (2 + 1 + 1 + 1 + 8), within the 30 a block keeps.
    for (const char* key : {"MEV020723", "MEV020724", "MEV020725", "MEV020726", "MEV020727",
                            "MEV020728", "MEV020729", "MEV020730"})
      QueueMoreLine(p, key);
    StandStill(p);
    p.eventStep = 700;
  }
  if (p.eventStep == 700 && TalkDone(p)) { QueueLines(p, {"MEV020731", "MEV020732", "MEV020733"}); StopBgm(); p.eventStep = 800; }
  if (p.eventStep == 800 && TalkDone(p)) { CloseTalk(p); SetCue(300); p.eventStep = 900; }
  if (p.eventStep == 900 && CueReached(400)) { ResetFrames(p); p.eventStep = 1000; }
  if (p.eventStep == 1000 && FramesPassed(p, 30)) { p.eventStep = 1100; }
  if (p.eventStep == 1100) {
    // Full HP and MP, a count of 1 for each piece, both worn in the first two slots; the town
    // music and floor 220 follow in the same frame.
    JoinParty(p, kJoiningMember, kJoiningWeapon, kJoiningArmour);
    PlayBgm(kBgmNoisyVillage);
    StoryFloor(220);
    EndScript(p);
  }
  return 1;
}

// Map 34: a battle (encounter 11) with character 1 standing by.
int RunEvent046(C_kikuo& p) {
  if (p.eventStep == kStepFirst) {
    // Member 0 takes control first; nothing changes if it already leads.
    LeaderTakesControl(p);
    PlaceAt(p, 17, 7, 10, kFacingDown);
    // A member figure 32 left of the player and 12 deeper, added at the front of the object list.
    SpawnObject(new C_efect(kEfectMemberFigure, 1, 0, 300, 7, p.x - 32, p.y, p.z + 12, 0, 0, 0, 0, 0), ListEnd::Front);
    ResetFrames(p);
    p.eventStep = 100;
  }
  if (p.eventStep == 100 && FramesPassed(p, 30)) { QueueLines(p, {"MEV020800"}); StopBgm(); p.eventStep = 200; }
  if (p.eventStep == 200 && TalkDone(p)) { CloseTalk(p); SetCue(100); PlayBgm(kBgmHero); p.eventStep = 300; }
  if (p.eventStep == 300 && CueReached(200)) {
    QueueLines(p, {"MEV020801", "MEV020802", "MEV020803", "MEV020804", "MEV020805", "MEV020806",
                   "MEV020807", "MEV020808", "MEV020809", "MEV020810"});
    // One lower-window line that hides when done, then the block ends in the upper window.
    QueueMoreLine(p, "MEV020811", 1, 1);
    QueueMoreLine(p, "MEV020812");
    p.eventStep = 400;
  }
  if (p.eventStep == 400 && TalkDone(p)) {
    CloseTalk(p);
    // Encounter 11 on background 102, floor 6; kBgmHero plays again after it.
    StartScriptBattle(11, 102, 6, kBgmBattle, kBgmHero);
    p.eventStep = 500;
  }
  // After the win the player moves 16 left, the size of kHalfCellRight.
  if (p.eventStep == 500 && BattleOver()) { p.x -= 16; ResetFrames(p); SetCue(300); p.eventStep = 600; }
  // Cues 300 and 400 go out 30 frames apart, and the script then waits for the actors' 500.
  if (p.eventStep == 600 && FramesPassed(p, 30)) { SetCue(400); p.eventStep = 700; }
  if (p.eventStep == 700 && CueReached(500)) { ResetFrames(p); p.eventStep = 800; }
  if (p.eventStep == 800 && FramesPassed(p, 30)) { p.eventStep = 900; }
  // The town music returns and the story floor rises to 230 as the event ends.
  if (p.eventStep == 900) { PlayBgm(kBgmNoisyVillage); StoryFloor(230); EndScript(p); }
  return 1;
}

// Map 60: the chapter's last battle (encounter 18), the fanfare, and the
// cut-scene map 401.
int RunEvent048(C_kikuo& p) {
  if (p.eventStep == kStepFirst) { StartDrop(p); p.eventStep = 100; }
  if (p.eventStep == 100 && FallOntoRow(p, kFacingUp, 13)) {
    StandStill(p);
    QueueLines(p, {"MEV020900"});
    HeadSign(p);
    StopBgm();
    p.eventStep = 200;
  }
  // A 120-frame pan to (128, 14, 408), which PanDone steps in the next step.
  if (p.eventStep == 200 && TalkDone(p)) { CloseTalk(p); StartPan(p, 120, 128, 14, 408); p.eventStep = 300; }
  if (p.eventStep == 300 && PanDone(p)) { QueueLines(p, {"MEV020901", "MEV020902"}); p.eventStep = 400; }
  if (p.eventStep == 400 && TalkDone(p)) { CloseTalk(p); SetCue(100); p.eventStep = 500; }
  if (p.eventStep == 500 && CueReached(200)) {
    ShakeWithQuake(p, kSeQuake);
    ResetFrames(p);
    p.eventStep = 600;
  } else if (p.eventStep == 600 && QuakeOverAfter(p, 150)) {
    // kBgmNone leaves the field silent after the boss battle, and initiative stays -1.
    StartScriptBattle(18, 103, 7, kBgmBoss, kBgmNone);
    p.eventStep = 700;
  }
  if (p.eventStep == 700 && BattleOver()) {
    // Member 0 takes control again and is placed on column 11, row 13, level 13, half a cell
    // right.
    LeaderTakesControl(p);
    ResetFrames(p);
    PlaceAt(p, 11, 13, 13, kFacingUp, kHalfCellRight);
    SetCue(300);
    p.eventStep = 800;
  }
  if (p.eventStep == 800 && FramesPassed(p, 30)) {
    ShakeWithQuake(p, kSeExplosion);
    QueueLines(p, {"MEV021000"});
    SetCue(400);
    p.eventStep = 900;
  } else if (p.eventStep == 900 && QuakeOverWhenRead(p)) { CloseTalk(p); ResetFrames(p); p.eventStep = 1000; }
  if (p.eventStep == 1000 && FramesPassed(p, 60)) { SetCue(500); p.eventStep = 1100; }
  if (p.eventStep == 1100 && CueReached(600)) { QueueLines(p, {"MEV021001", "MEV021002"}); p.eventStep = 1200; }
  if (p.eventStep == 1200 && TalkDone(p)) { CloseTalk(p); StartWalk(p); p.eventStep = 1250; }
  // A faster walk, 5 a frame, to (384, 396), with the default cells.
  if (p.eventStep == 1250 && WalkDone(p, 384, 396, 5)) { p.eventStep = 1300; }
  if (p.eventStep == 1300) { ShowMemberCell(p, 0, 50); ResetFrames(p); StopBgm(); p.eventStep = 1400; }
  // FanfareDone needs the frame counter and the sequence phase zeroed before its first frame; both
  // are zeroed here, along with cue 700.
  if (p.eventStep == 1400 && FramesPassed(p, 60)) {
    SetCue(700);
    ResetFrames(p);
    p.sequencePhase = 0;
    p.eventStep = 1500;
  } else if (p.eventStep == 1500 && FanfareDone(p)) {
    SetCue(800);
    QueueLines(p, {"MEV021003", "MEV021004", "MEV021005", "MEV021006", "MEV021007", "MEV021008",
                   "MEV021009", "MEV021010", "MEV021011", "MEV021012", "MEV021013"});
    // Cell 1 of the controlled member's sheet is held for 20 ticks while the lines run.
    HoldCell(p, 1);
    PlayBgm(kBgmHermit);
    p.eventStep = 1600;
  }
  if (p.eventStep == 1600 && TalkDone(p)) { CloseTalk(p); SetCue(900); p.eventStep = 1700; }
  if (p.eventStep == 1700 && CueReached(1000)) {
    QueueLines(p, {"MEV021014", "MEV021015", "MEV021016", "MEV021017", "MEV021018", "MEV021019",
                   "MEV021020", "MEV021021", "MEV021022", "MEV021023", "MEV021024", "MEV021025",
                   "MEV021026", "MEV021027", "MEV021028", "MEV021029", "MEV021030", "MEV021031"});
    ShowMemberCell(p, 0, 193);
    p.eventStep = 1800;
  }
  if (p.eventStep == 1800 && TalkDone(p)) { CloseTalk(p); ResetFrames(p); p.eventStep = 1900; }
  if (p.eventStep == 1900 && FramesPassed(p, 60)) {
    StoryFloor(240);
    StopBgm();
    // CutTo sends the player to cut-scene map 401 with kBgmDemonKing, leaves the arrival record as
    // it was, and waits in 999999.
    CutTo(p, 401, kBgmDemonKing);
  }
  return 1;
}
