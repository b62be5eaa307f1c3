// Chapter four of the story, from the village of map 113 to the hand-over to
// cut-scene map 404: the rhythm game's invitation (58) and the return from it
// (59), the prize for a later rhythm game (61), the fight on map 129 (63) and
// the fight and fanfare on map 143 (66).
#include "actors/kikuo.h"
#include "core/assets.h"
#include "core/event_flags.h"
#include "core/game_state.h"
#include "core/master_access.h"
#include "core/scene.h"
#include "core/sound_names.h"
#include "events/script_steps.h"
#include "events/written_scripts.h"

namespace {

// Runs chapter four's story scenes as step machines on p.eventStep. Within one call the blocks are
// tested from top to bottom, and each step waits on a frame count, on talk, on a cue from the
// scene's actors, on a battle or on a shake. Event 58 asks a yes/no question until the answer is
// yes, then sets g_rhythmDifficulty to 0 and cuts to map 117. Event 61 reads g_rhythmDifficulty
// and g_rhythmResult through PrizeVariant, keeps the chosen row of kPrizes in p.sequencePhase, and
// GivePrize queues that row's lines and gives its items or equipment behind event flags;
// afterwards g_rhythmResult is cleared. Events 63 and 66 drop the player in through shared
// helpers, fight, and end with StoryFloor.
constexpr int kUnreachedCue = 9999;  // the member sprites of event 58 stay to the scene change
// Event 66's fanfare step ends once p.sequencePhase, advanced by RunFanfareSequence, reaches this
// value.
constexpr int kFanfareDone = 99999;

// ---- The rhythm game's prize ----

struct RhythmPrize {
  const char* firstKey;  // the result-3 line of variant 5 is "MEV040113"
  const char* secondKey;
  const char* thirdKey;  // null: none
  int item;              // -1: equipment instead, or nothing
  // This count serves both the item and the equipment: row 6 gives five of item 14, and every
  // other row gives one.
  int count;
  int equipment;         // -1: none
  int onceFlag;          // the prize is given while this event flag is 0 (-1: every time)
};

// Rows are indexed by PrizeVariant's results 0 to 6. Rows 0 to 4 give an item on every run. Row 5
// gives equipment 8 and row 6 gives five of item 14, each only while its flag (15 and 76) is still
// 0.
constexpr RhythmPrize kPrizes[] = {
    {"MEV040109", "MEV040110", nullptr, 0, 1, -1, -1},
    {"MEV040111", "MEV040112", nullptr, 12, 1, -1, -1},
    {"MEV040113", "MEV040114", nullptr, 1, 1, -1, -1},
    {"MEV040111", "MEV040116", nullptr, 6, 1, -1, -1},
    {"MEV040113", "MEV040121", nullptr, 7, 1, -1, -1},
    {"MEV040111", "MEV040119", "MEV040115", -1, 1, 8, 15},
    {"MEV040113", "MEV040122", "MEV040115", 14, 5, -1, 76},
};

int PrizeVariant() {
  const bool firstEquipGiven = g_eventFlags[kFlagRhythmFirstEquipment] != 0;
  if (g_rhythmDifficulty == 2) {
    // On difficulty 2 with result 3: if the first equipment is not yet given the result is 5; if
    // it is given and the hard flag is 0, 6; if both are set, 4. Result 2 gives 5 or 3 in the same
    // way, and any other result gives 0.
    if (g_rhythmResult == 3) return !firstEquipGiven ? 5 : g_eventFlags[kFlagRhythmHardEquipment] == 0 ? 6 : 4;
    if (g_rhythmResult == 2) return !firstEquipGiven ? 5 : 3;
    return 0;
  }
  // On any other difficulty, result 3 gives row 2, result 2 gives row 1, and anything else gives
  // row 0.
  if (g_rhythmResult == 3) return 2;
  if (g_rhythmResult == 2) return 1;
  return 0;
}

void GivePrize(C_kikuo& p, int variant) {
  const RhythmPrize& prize = kPrizes[variant];
  // Row 5 is reached from both result 2 and result 3, so the result chooses its first line.
  const char* first = variant == 5 && g_rhythmResult == 3 ? "MEV040113" : prize.firstKey;
  QueueLines(p, {first, prize.secondKey});
  if (prize.thirdKey != nullptr) QueueMoreLine(p, prize.thirdKey);
  // Row 2's extra line MEV040120 is queued only while kFlagRhythmSecondPrize is 0; the flag is
  // then set on every row-2 run.
  if (variant == 2) {
    if (g_eventFlags[kFlagRhythmSecondPrize] == 0) QueueMoreLine(p, "MEV040120");
    g_eventFlags[kFlagRhythmSecondPrize] = 1;
  }
  // The lines are already queued when the once flag is checked, so a repeat shows the same text
  // but gives nothing. The flag is set before the prize is added.
  if (prize.onceFlag >= 0) {
    if (g_eventFlags[prize.onceFlag] != 0) return;
    g_eventFlags[prize.onceFlag] = 1;
  }
  if (prize.item >= 0) AddItemCount(prize.item, prize.count);
  if (prize.equipment >= 0) {
    AddEquipCount(prize.equipment, prize.count);
    // Equipment also goes through RaiseEquipKindMarker with the player.
    RaiseEquipKindMarker(prize.equipment, &p);
  }
}

}  // namespace

int RunEvent058(C_kikuo& p) {
  if (p.eventStep == 0) {
    ResetFrames(p);
    LeadWith(p, 0);
    PlaceAt(p, 8, 10, 3, kFacingUp, kHalfCellRight);
    p.UpdateCamera();
    // Characters 1 and 2 stand 32 to the left and 32 to the right of the player's new place (the
    // second 24 less in z). They wait on a cue this scene never sends.
    MemberBeside(1, kFacingUp, 10, kUnreachedCue, p.x - 32, p.y, p.z);
    MemberBeside(2, kFacingUp, 10, kUnreachedCue, p.x + 32, p.y, p.z - 24);
    ResetFrames(p);
    p.eventStep = 100;
  }
  if (p.eventStep == 100 && FramesPassed(p, 10)) {
    p.walkSteps = 0;
    p.eventStep = 200;
  }
  if (p.eventStep == 200) {
    WalkFacing(p, kFacingUp);
    if (MoveToward(p, p.z, 96, 1)) {
      StandFacing(p, kFacingUp);
      SetCue(100);
      ResetFrames(p);
      p.eventStep = 300;
    }
  }
  if (p.eventStep == 300 && FramesPassed(p, 60)) {
    QueueLines(p, {"MEV040000", "MEV040001", "MEV040002", "MEV040003", "MEV040004", "MEV040005",
                   "MEV040006", "MEV040007", "MEV040008"});
    PlayBgm(kBgmBrave);
    p.eventStep = 400;
  }
  if (p.eventStep == 400 && TalkDone(p)) {
    CloseTalk(p);
    ResetFrames(p);
    EffectOverHead(p, kEfectHeadSign58, 20);
    PlaySe(kSeIce);
    ShowMemberCell(p, 0, 50);
    p.eventStep = 500;
  }
  if (p.eventStep == 500) {
    const bool waited = FramesPassed(p, 180);
    // Cue 200 goes out at frame 30 of the 180-frame wait after the head-sign effect.
    if (p.scriptFrame == 30) SetCue(200);
    if (waited) {
      QueueLines(p, {"MEV040009", "MEV040010", "MEV040011", "MEV040012", "MEV040013"});
      SetCue(300);
      p.eventStep = 600;
    }
  }
  if (p.eventStep == 600 && TalkDone(p)) {
    QueueLines(p, {"MEV040014", "MEV040015"});
    SetCue(400);
    StandFacing(p, kFacingUp);
    p.eventStep = 700;
  }
  // The question comes back until the first choice is taken.
  if (p.eventStep == 700 && TalkDone(p)) {
    CloseTalk(p);
    ResetFrames(p);
    p.eventStep = 800;
  }
  if (p.eventStep == 800 && FramesPassed(p, 10)) {
    QueueLines(p, {"MEV040016"});
    p.eventStep = 900;
  }
  if (p.eventStep == 900 && TalkDone(p)) {
    // A no answer queues four lines and returns to step 700. That step waits for them, closes the
    // talk, waits 10 frames and asks MEV040016 again.
    if (AnsweredYes(p)) {
      CloseTalk(p);
      p.eventStep = 1000;
    } else {
      QueueLines(p, {"MEV040017", "MEV040018", "MEV040019", "MEV040020"});
      p.eventStep = 700;
    }
  }
  if (p.eventStep == 1000) {
    StoryFloor(340);
    StopBgm();
    // g_rhythmDifficulty is set to 0 before the cut to map 117; PrizeVariant reads it later in
    // event 61.
    g_rhythmDifficulty = 0;
    CutTo(p, 117, kBgmNone);
  }
  return 1;
}

int RunEvent059(C_kikuo& p) {
  if (p.eventStep == 0) {
    ResetFrames(p);
    PlaceAt(p, 8, 10, 4, kFacingUp, kHalfCellRight);
    p.eventStep = 100;
  }
  if (p.eventStep == 100 && FramesPassed(p, 60)) {
    // After 60 frames cue 100 goes out, and the lines wait until the actors return cue 200 and 60
    // more frames pass.
    SetCue(100);
    p.eventStep = 200;
  }
  if (p.eventStep == 200 && CueReached(200)) {
    ResetFrames(p);
    p.eventStep = 300;
  }
  if (p.eventStep == 300 && FramesPassed(p, 60)) {
    QueueLines(p, {"MEV040100"});
    QueueMoreLine(p, "MEV040101", 1, 1);
    QueueMoreLine(p, "MEV040102");
    QueueMoreLine(p, "MEV040103");
    PlayBgm(kBgmHero);
    SetCue(300);
    p.eventStep = 400;
  }
  // CloseScene runs on every call and is given step 400, the village music and 350, with the
  // player facing up.
  CloseScene(p, 400, kBgmSouthVillage, 350, kFacingUp);
  return 1;
}

int RunEvent061(C_kikuo& p) {
  if (p.eventStep == 0) {
    ResetFrames(p);
    StandFacing(p, kFacingUp);
    p.sequencePhase = 0;
    p.eventStep = 100;
  }
  if (p.eventStep == 100 && FramesPassed(p, 120)) p.eventStep = 200;
  if (p.eventStep == 200) {
    // The variant is kept in sequencePhase. Because the step moves on in the same call, GivePrize
    // runs once.
    p.sequencePhase = PrizeVariant();
    GivePrize(p, p.sequencePhase);
    p.eventStep = 300;
  }
  if (p.eventStep == 300 && TalkDone(p)) {
    CloseTalk(p);
    // Clearing the result after the talk means a later PrizeVariant call with no new result picks
    // row 0.
    g_rhythmResult = 0;
    EndScript(p);
    p.facing = kFacingDown;
  }
  return 1;
}

int RunEvent063(C_kikuo& p) {
  // DropIn runs on every call, and the blocks here start at step 200.
  DropIn(p, 2);
  if (p.eventStep == 200 && FramesPassed(p, 60)) {
    p.walkSteps = 0;
    p.eventStep = 300;
  }
  // The camera's z moves toward 300, with walkSteps zeroed in the step before.
  if (p.eventStep == 300 && MoveToward(p, g_cameraZ, 300, 2)) {
    ResetFrames(p);
    p.eventStep = 400;
  }
  if (p.eventStep == 400 && FramesPassed(p, 60)) {
    QueueLines(p, {"MEV040300", "MEV040301", "MEV040302"});
    PlayBgm(kBgmBrave);
    p.eventStep = 500;
  }
  if (p.eventStep == 500 && TalkDone(p)) {
    QueueLines(p, {"MEV040303", "MEV040304", "MEV040305", "MEV040306", "MEV040307", "MEV040308",
                   "MEV040309", "MEV040310", "MEV040311", "MEV040312"});
    SetCue(100);
    p.eventStep = 600;
  }
  if (p.eventStep == 600 && TalkDone(p)) {
    CloseTalk(p);
    StartScriptBattle(39, 107, 12, kBgmBattle, kBgmHero);
    p.eventStep = 700;
  }
  if (p.eventStep == 700 && BattleOver()) {
    ResetFrames(p);
    p.eventStep = 800;
  }
  if (p.eventStep == 800 && FramesPassed(p, 30)) {
    // ShakeWithQuake plays the explosion while 21 lines are queued, and step 900 waits for both
    // the quake and the reading.
    ShakeWithQuake(p, kSeExplosion);
    QueueLines(p, {"MEV040313", "MEV040400", "MEV040401", "MEV040402", "MEV040403", "MEV040404",
                   "MEV040405", "MEV040406", "MEV040407", "MEV040408", "MEV040409", "MEV040410",
                   "MEV040411", "MEV040412", "MEV040413", "MEV040414", "MEV040415", "MEV040416",
                   "MEV040417", "MEV040418", "MEV040419"});
    SetCue(200);
    p.eventStep = 900;
  }
  if (p.eventStep == 900 && QuakeOverWhenRead(p)) {
    QueueLines(p, {"MEV040420", "MEV040421", "MEV040422", "MEV040423", "MEV040424", "MEV040425",
                   "MEV040426", "MEV040427"});
    SetCue(300);
    PlayBgm(kBgmBrave);
    p.eventStep = 1000;
  }
  if (p.eventStep == 1000 && TalkDone(p)) {
    CloseTalk(p);
    FadeThroughBlack(5, 20);
    ResetFrames(p);
    p.eventStep = 1100;
  }
  if (p.eventStep == 1100) {
    const bool waited = FramesPassed(p, 90);
    if (p.scriptFrame == 60) {
      SetCue(400);
      p.UpdateCamera();
      StandFacing(p, kFacingDown);
      p.facing = kFacingDown;
      StopBgm();
    }
    // After 90 frames the beach music starts, StoryFloor(370) is set and the script ends, with no
    // cut-scene map.
    if (waited) {
      PlayBgm(kBgmBeach);
      StoryFloor(370);
      EndScript(p);
    }
  }
  return 1;
}

int RunEvent066(C_kikuo& p) {
  // The shared drop and look-round runs on every call, and the blocks below start at step 400.
  DropInAndLookRound(p, 9, 60, 180, 128, 144, 576);
  if (p.eventStep == 400 && FramesPassed(p, 60)) {
    LeadWith(p, 0);
    PlaceAt(p, 12, 9, 12, kFacingUp, kHalfCellRight);
    SetCue(100);
    p.eventStep = 500;
  }
  // The walk goes on with the count the pan left in the walk counter.
  if (p.eventStep == 500) {
    WalkFacing(p, kFacingUp);
    if (MoveToward(p, p.z, 432, 5)) {
      StandFacing(p, kFacingUp);
      QueueLines(p, {"MEV040500", "MEV040501", "MEV040502", "MEV040503", "MEV040504", "MEV040505",
                     "MEV040506", "MEV040507", "MEV040508", "MEV040509", "MEV040510"});
      p.eventStep = 600;
    }
  }
  if (p.eventStep == 600 && TalkDone(p)) {
    CloseTalk(p);
    SetCue(200);
    p.eventStep = 700;
  }
  if (p.eventStep == 700 && CueReached(300)) {
    ShakeWithQuake(p, kSeQuake);
    PlayBgm(kBgmDemonKing);
    ResetFrames(p);
    p.eventStep = 800;
  }
  if (p.eventStep == 800 && QuakeOverAfter(p, 90)) {
    QueueLines(p, {"MEV040511", "MEV040512", "MEV040513", "MEV040514", "MEV040515", "MEV040516",
                   "MEV040517", "MEV040518", "MEV040519", "MEV040520", "MEV040521"});
    p.eventStep = 900;
  }
  if (p.eventStep == 900 && TalkDone(p)) {
    QueueLines(p, {"MEV040522", "MEV040523", "MEV040524"});
    SetCue(400);
    // sequencePhase serves as a one-shot latch for step 1000 and is zeroed here first.
    p.sequencePhase = 0;
    p.eventStep = 1000;
  }
  // The player turns round once the cue has come, even with a line still open.
  if (p.eventStep == 1000) {
    // The latch keeps StandFacing from running again on later frames while cue 500 stays reached.
    if (CueReached(500) && p.sequencePhase == 0) {
      StandFacing(p, kFacingDown);
      p.sequencePhase = 1;
    }
    if (TalkDone(p)) {
      CloseTalk(p);
      StartScriptBattle(48, 108, 13, kBgmBoss, kBgmNone);
      p.eventStep = 1100;
    }
  }
  if (p.eventStep == 1100 && BattleOver()) {
    ResetFrames(p);
    SetCue(600);
    StandFacing(p, kFacingUp);
    p.eventStep = 1200;
  }
  if (p.eventStep == 1200 && FramesPassed(p, 30)) {
    QueueLines(p, {"MEV040600", "MEV040601", "MEV040602", "MEV040603"});
    SetCue(700);
    ShakeWithQuake(p, kSeExplosion);
    p.eventStep = 1300;
  }
  if (p.eventStep == 1300 && QuakeOverWhenRead(p)) {
    CloseTalk(p);
    SetCue(800);
    p.eventStep = 1400;
  }
  if (p.eventStep == 1400 && CueReached(900)) {
    ShowMemberCell(p, 0, 50);
    // Member 0 shows cell 50, and the pan back with 60 must finish before the fanfare.
    PanBack(p, 60);
    p.eventStep = 1500;
  }
  if (p.eventStep == 1500 && PanDone(p)) {
    ResetFrames(p);
    // sequencePhase is zeroed again so the fanfare below starts from its first phase.
    p.sequencePhase = 0;
    SetCue(1000);
    p.eventStep = 1600;
  }
  if (p.eventStep == 1600) {
    // Both calls run on every frame of step 1600, and the step is left once the phase reaches
    // kFanfareDone.
    p.RunFanfareSequence();
    FanfarePoses(p);
    if (p.sequencePhase >= kFanfareDone) {
      SetCue(1100);
      QueueLines(p, {"MEV040604", "MEV040605", "MEV040606"});
      StandFacing(p, kFacingDown);
      PlayBgm(kBgmHermit);
      p.eventStep = 1700;
    }
  }
  if (p.eventStep == 1700 && TalkDone(p)) {
    QueueLines(p, {"MEV040607", "MEV040608", "MEV040609", "MEV040610", "MEV040611", "MEV040612",
                   "MEV040613", "MEV040614", "MEV040615", "MEV040616", "MEV040617", "MEV040618",
                   "MEV040619", "MEV040620", "MEV040621", "MEV040622", "MEV040623", "MEV040624",
                   "MEV040625", "MEV040626", "MEV040627"});
    SetCue(1200);
    StandFacing(p, kFacingLeft);
    p.eventStep = 1800;
  }
  if (p.eventStep == 1800 && TalkDone(p)) {
    CloseTalk(p);
    ResetFrames(p);
    p.eventStep = 1900;
  }
  if (p.eventStep == 1900 && FramesPassed(p, 60)) {
    // StoryFloor(380) is set and the music stopped before the cut to map 404.
    StoryFloor(380);
    StopBgm();
    CutTo(p, 404, kBgmDemonKing);
  }
  return 1;
}
