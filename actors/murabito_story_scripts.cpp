// The story villagers' talk: the rhythm-game host, the scenes that move the
// story on, the questions that hand an event over to its story script or take
// the party to another map, the villager who leaves and the one who works the
// switch of the gimmick room.
#include <optional>

#include "actors/murabito.h"
#include "actors/murabito_scripts.h"
#include "core/assets.h"
#include "core/event_flags.h"
#include "core/game_state.h"
#include "core/helpers.h"
#include "core/map_ids.h"
#include "core/sound_names.h"
#include "field/gimmick_state.h"
#include "ui/efect.h"
#include "ui/image_view.h"
#include "ui/seni_feedio.h"

namespace {

// RunVillagerScripts turns a zero step into 1 before it calls the talk script, so every script
// here opens on step 1 and moves off it in that same frame; a script left on 1 would start its
// lines again each frame.
enum {
  kFirstFrame = 1,   // a talk script's first step
};

// In the one-difficulty path the fee is taken as soon as the yes is given; in the two-difficulty
// path it is only checked at the yes and is taken after the level is chosen.
constexpr int kRhythmFee = 100;
// Written to g_eventPictureId while the host asks; each way out of the host's questions sets the
// id back to 0.
constexpr int kRhythmPicture = 1;

// A map change made straight from a talk: the transition object itself, so
// the arrival exit stays as it is.
void ChangeMapNow(int room, MusicTrack music) {
  // The transition is spawned at the front of the object list with the room and music; the calling
  // script parks afterwards rather than ending, so the event stays open across the change.
  SpawnObject(new C_SeniFeedio(TransitionMapChange, 60, 5, room, music), ListEnd::Front);
}

// A yes-or-no question at step: on yes the action runs after the close and the
// script parks at parkStep; anything else closes and ends.
template <class OnYes>
void AskThenHandOver(C_murabito& v, int step, int parkStep, OnYes onYes) {
  // Answered gives nothing until the lines of step are read, and the step is changed on that same
  // frame, so this block acts a single time.
  if (const std::optional<int> answer = Answered(v, step)) {
    CloseLines(v);
    // Only answer 0 counts as yes; 1 and -1 (no window) set kScriptDone, and RunVillagerScripts
    // then ends the event.
    if (*answer == 0) {
      onYes();
      // Every park step used here is one ParkedAfterHandOver accepts, so VillagerCarriesEvent
      // stops counting this villager and the event is left to whatever onYes handed it to.
      v.eventStep = parkStep;
    } else {
      v.eventStep = kScriptDone;
    }
  }
}

// ---- The rhythm-game host ----

enum {
  // The host's steps are spaced by 100, and the keys noted beside each are the lines queued before
  // the script moves to that step.
  kHostOneLevelAsk = 100,   // "MEV040106" of the one-difficulty version
  kHostTwoLevelAsk = 200,   // "MEV040117", "MEV040106" of the two-difficulty version
  kHostLevelAsk = 300,      // the difficulty question
  kHostTooPoor = 400,       // "MEV040107"
  kHostPaid = 500,          // "MEV040108"
  kHostNotYet = 600,        // "MEV040104"
};

// The picture is cleared on every refusal path, and also when the party is too poor.
void HideHostPictureAndEnd(C_murabito& v) {
  g_eventPictureId = 0;
  CloseAndEnd(v);
}

// The id is set before the viewer is spawned at the front of the list.
void ShowHostPicture() {
  g_eventPictureId = kRhythmPicture;
  SpawnObject(new C_imageView(), ListEnd::Front);
}

// The host of the rhythm game takes the fee and sends the party to the game's
// map; from story 750 with flag 14 the harder game can be chosen, and then the
// fee is taken only once the difficulty is chosen.
void RhythmGameHost(C_murabito& v) {
  if (v.eventStep == kFirstFrame) {
    FaceTalker(v);
    // Below story 360 the host only says the not-yet line, whatever the flag; from 360 the flag
    // and story 750 decide between one and two difficulties.
    if (g_storyProgress < 360) {
      StartLines(v, {{"MEV040104"}});
      v.eventStep = kHostNotYet;
    } else if (g_eventFlags[kFlagRhythmSecondPrize] == 1 && g_storyProgress >= 750) {
      StartLines(v, {{"MEV040117"}, {"MEV040106"}});
      ShowHostPicture();
      v.eventStep = kHostTwoLevelAsk;
    } else {
      StartLines(v, {{"MEV040106"}});
      ShowHostPicture();
      v.eventStep = kHostOneLevelAsk;
    }
  }
  // The step blocks run in order each frame; only the block whose step matches eventStep acts.
  CloseWhenDone(v, kHostNotYet);
  // Example: a yes with 100 money pays at once, leaves 0 and fixes difficulty 1; with 99 the
  // too-poor line plays instead and nothing is taken.
  if (const std::optional<int> answer = Answered(v, kHostOneLevelAsk)) {
    if (*answer != 0) {
      HideHostPictureAndEnd(v);
    } else if (g_money >= kRhythmFee) {
      AddMoney(-kRhythmFee);
      StartLines(v, {{"MEV040108"}});
      g_rhythmDifficulty = 1;
      v.eventStep = kHostPaid;
    } else {
      StartLines(v, {{"MEV040107"}});
      v.eventStep = kHostTooPoor;
    }
  }
  // Here the money is only checked, so a party with exactly 100 goes on to the level question with
  // the fee still unpaid.
  if (const std::optional<int> answer = Answered(v, kHostTwoLevelAsk)) {
    if (*answer != 0) {
      HideHostPictureAndEnd(v);
    } else if (g_money >= kRhythmFee) {
      StartLines(v, {{"MEV040118"}});
      v.eventStep = kHostLevelAsk;
    } else {
      StartLines(v, {{"MEV040107"}});
      v.eventStep = kHostTooPoor;
    }
  }
  // Choice 0 gives difficulty 1 and choice 1 difficulty 2 (answer plus one), and only now is the
  // fee taken; any other answer backs out without a charge.
  if (const std::optional<int> answer = Answered(v, kHostLevelAsk)) {
    if (*answer == 0 || *answer == 1) {
      g_rhythmDifficulty = *answer + 1;
      AddMoney(-kRhythmFee);
      StartLines(v, {{"MEV040108"}});
      v.eventStep = kHostPaid;
    } else {
      HideHostPictureAndEnd(v);
    }
  }
  if (v.eventStep == kHostTooPoor && LinesDone(v)) HideHostPictureAndEnd(v);
  // Paid: clear the picture, zero g_rhythmResult, stop the music and change to the game's map
  // without music; parking at kParkedAt999 keeps the event open while the new map runs.
  if (v.eventStep == kHostPaid && LinesDone(v)) {
    g_eventPictureId = 0;
    CloseLines(v);
    g_rhythmResult = 0;
    StopBgm();
    ChangeMapNow(kMapRhythmGame, kBgmNone);
    v.eventStep = kParkedAt999;
  }
}

// ---- Scenes and questions ----

void Story350Scene(C_murabito& v) {
  if (v.eventStep == kFirstFrame) {
    // Only at story exactly 350 does the scene play; any other progress gets one line on step
    // 1000, which CloseWhenDone ends.
    if (g_storyProgress == 350) {
      StartLines(v, {{"MEV040200"}, {"MEV040201"}, {"MEV040202"}, {"MEV040203"}, {"MEV040204"},
                     {"MEV040205"}, {"MEV040206"}, {"MEV040207"}, {"MEV040208"}, {"MEV040209"}});
      v.eventStep = 100;
    } else {
      StartLines(v, {{"MEV040215"}});
      v.eventStep = 1000;
    }
  }
  // Each stage raises g_eventPhase as its lines start: 100 with the second stage, 200 with the
  // third.
  if (v.eventStep == 100 && LinesDone(v)) {
    StartLines(v, {{"MEV040210"}});
    g_eventPhase = 100;
    v.eventStep = 200;
  }
  if (v.eventStep == 200 && LinesDone(v)) {
    StartLines(v, {{"MEV040211"}, {"MEV040212"}, {"MEV040213"}, {"MEV040214"}});
    g_eventPhase = 200;
    v.eventStep = 300;
  }
  if (v.eventStep == 300 && LinesDone(v)) {
    CloseLines(v);
    // StoryFloor is called with 360 before the script ends, and the end of the script makes
    // RunVillagerScripts end the event.
    StoryFloor(360);
    v.eventStep = kScriptDone;
  }
  CloseWhenDone(v, 1000);
}

// The way into map 403; with flag 17 the story script of the event takes the
// party there instead.
void PassageTo403(C_murabito& v) {
  if (v.eventStep == kFirstFrame) {
    FaceTalker(v);
    StartLines(v, {{"MEV040428"}});
    v.eventStep = 100;
  }
  // On a yes with kFlagSeaSceneSeen at 1, phase 100 is raised instead of the map change; both ways
  // stop the music and park at kParkedAt989.
  AskThenHandOver(v, 100, kParkedAt989, [] {
    StopBgm();
    if (g_eventFlags[kFlagSeaSceneSeen] == 1)
      g_eventPhase = 100;
    else
      ChangeMapNow(403, kBgmNone);  // "zzz_uminonaka"
  });
}

// The same question as the passage, but a yes only stops the music and raises phase 100 before
// parking at kParkedAt989.
void Event65Question(C_murabito& v) {
  if (v.eventStep == kFirstFrame) {
    FaceTalker(v);
    StartLines(v, {{"MEV040429"}});
    v.eventStep = 100;
  }
  AskThenHandOver(v, 100, kParkedAt989, [] {
    StopBgm();
    g_eventPhase = 100;
  });
}

void Story400To430Scene(C_murabito& v) {
  enum { kPlain = 0, kAt400 = 1 };
  if (v.eventStep == kFirstFrame) {
    FaceTalker(v);
    const int story = g_storyProgress;
    // The first frame remembers whether story was exactly 400, because step 1000 is reached frames
    // later and only that case calls StoryFloor with 410.
    v.scriptValueA = story == 400 ? kAt400 : kPlain;
    // At 430 the scene proper plays (steps 100 and 200, ending with StoryFloor at 440); at 400
    // eight lines play, at 410 two, and anything else gets one, all on step 1000.
    if (story == 430) {
      StartLines(v, {{"HIT050700"}, {"HIT050708"}, {"HIT050709"}});
      v.eventStep = 100;
    } else {
      if (story == 400)
        StartLines(v, {{"HIT050700"}, {"HIT050701"}, {"HIT050702"}, {"HIT050703"}, {"HIT050704"},
                       {"HIT050705"}, {"HIT050706"}, {"HIT050707"}});
      else if (story == 410)
        StartLines(v, {{"HIT050700"}, {"HIT050707"}});
      else
        StartLines(v, {{"HIT050700"}});
      v.eventStep = 1000;
    }
  }
  if (v.eventStep == 100 && LinesDone(v)) {
    StartLines(v, {{"HIT050710"}});
    g_eventPhase = 100;
    v.eventStep = 200;
  }
  if (v.eventStep == 200 && LinesDone(v)) {
    CloseLines(v);
    StoryFloor(440);
    v.eventStep = kScriptDone;
  }
  if (v.eventStep == 1000 && LinesDone(v)) {
    CloseLines(v);
    if (v.scriptValueA == kAt400) StoryFloor(410);
    v.eventStep = kScriptDone;
  }
}

void Story410Scene(C_murabito& v) {
  if (v.eventStep == kFirstFrame) {
    FaceTalker(v);
    // Only at story 410 does the four-stage scene play; otherwise one line, picked by whether
    // progress has reached 420, ends on step 1000.
    if (g_storyProgress == 410) {
      StartLines(v, {{"HIT051500"}, {"HIT051501"}, {"HIT051502"}});
      v.eventStep = 100;
    } else {
      StartLines(v, {{g_storyProgress >= 420 ? "HIT051508" : "HIT051500"}});
      v.eventStep = 1000;
    }
  }
  if (v.eventStep == 100 && LinesDone(v)) {
    StartLines(v, {{"HIT051503"}});
    // The effect is spawned at the villager's x and z, with y lowered by halfY.
    SpawnEfect(ListEnd::Front, kEfectFlyingOff, v.x, v.y - v.halfY, v.z);
    v.eventStep = 200;
  }
  if (v.eventStep == 200 && LinesDone(v)) {
    StartLines(v, {{"HIT051504"}});
    // The image is swapped for a fixed sheet cell while phase 100 is raised; step 300 turns the
    // villager back with FaceTalker.
    v.image = SheetCell(Sheet::Villager, 306);
    g_eventPhase = 100;
    v.eventStep = 300;
  }
  if (v.eventStep == 300 && LinesDone(v)) {
    StartLines(v, {{"HIT051505"}, {"HIT051506"}, {"HIT051507"}});
    FaceTalker(v);
    v.eventStep = 400;
  }
  if (v.eventStep == 400 && LinesDone(v)) {
    CloseLines(v);
    StoryFloor(420);
    v.eventStep = kScriptDone;
  }
  CloseWhenDone(v, 1000);
}

// At story 480 the villager only turns on the story script's cues; the story
// script ends the event.
void Story480Scene(C_murabito& v) {
  enum { kTurns = 100, kAsk = 1000, kNotYet = 2000 };
  if (v.eventStep == kFirstFrame) {
    // At story 480 the villager says nothing: it faces front, raises phase 100 and then only turns
    // as the phase grows.
    if (g_storyProgress == 480) {
      v.image = v.standImages[StandFront];
      g_eventPhase = 100;
      v.eventStep = kTurns;
    } else {
      FaceTalker(v);
      if (g_storyProgress > 480) {
        StartLines(v, {{"MEV060031"}});
        v.eventStep = kAsk;
      } else {
        StartLines(v, {{"MEV060000"}});
        v.eventStep = kNotYet;
      }
    }
  }
  // The tests use >= so that a phase which skips past 300, 700 or 800 still turns the villager;
  // each turn moves the step on so it happens once.
  if (v.eventStep == kTurns && g_eventPhase >= 300) {
    v.image = v.standImages[StandRight];
    v.eventStep = kTurns + 100;
  }
  if (v.eventStep == kTurns + 100 && g_eventPhase >= 700) {
    v.image = v.standImages[StandFront];
    v.eventStep = kTurns + 200;
  }
  if (v.eventStep == kTurns + 200 && g_eventPhase >= 800) {
    v.image = v.standImages[StandLeft];
    v.eventStep = kTurns + 300;
  }
  // After 480 a yes raises phase 100 and parks for the story script; before 480 one line ends the
  // event.
  AskThenHandOver(v, kAsk, kParkedAt9898, [] { g_eventPhase = 100; });
  CloseWhenDone(v, kNotYet);
}

// Three ways on from story 590: each cue starts another part of the story
// script; at 570 the second choice tells more first.
void ThreeWayQuestion(C_murabito& v) {
  enum { kLate = 100, kLateSecond = 200, kAt570 = 300, kAt570More = 400, kOther = 500 };
  if (v.eventStep == kFirstFrame) {
    FaceTalker(v);
    // The opening depends on story: 590 or later, exactly 570, or any other value (such as 575),
    // which takes the last branch.
    if (g_storyProgress >= 590) {
      StartLines(v, {{"MEV060123"}});
      v.eventStep = kLate;
    } else if (g_storyProgress == 570) {
      StartLines(v, {{"MEV060125"}, {"MEV060126"}});
      v.eventStep = kAt570;
    } else {
      StartLines(v, {{"MEV060122"}});
      v.eventStep = kOther;
    }
  }
  // The cue closes the windows, sets the phase that starts a part of the story script and parks at
  // kParkedAt9898 so that script carries on.
  auto cue = [&v](int phase) {
    CloseLines(v);
    g_eventPhase = phase;
    v.eventStep = kParkedAt9898;
  };
  // From 590: the first choice cues 100; the second asks again, and its two choices cue 200 or
  // 300; anything else ends.
  if (const std::optional<int> answer = Answered(v, kLate)) {
    if (*answer == 0) {
      cue(100);
    } else if (*answer == 1) {
      StartLines(v, {{"MEV060124"}});
      v.eventStep = kLateSecond;
    } else {
      CloseAndEnd(v);
    }
  }
  if (const std::optional<int> answer = Answered(v, kLateSecond)) {
    if (*answer == 0)
      cue(200);
    else if (*answer == 1)
      cue(300);
    else
      CloseAndEnd(v);
  }
  // At 570 the second choice plays one more line and then cues 400 without asking again.
  if (const std::optional<int> answer = Answered(v, kAt570)) {
    if (*answer == 0) {
      cue(100);
    } else if (*answer == 1) {
      StartLines(v, {{"MEV060127"}});
      v.eventStep = kAt570More;
    } else {
      CloseAndEnd(v);
    }
  }
  if (v.eventStep == kAt570More && LinesDone(v)) cue(400);
  // Any other progress offers only the first way, cue 100.
  if (const std::optional<int> answer = Answered(v, kOther)) {
    if (*answer == 0)
      cue(100);
    else
      CloseAndEnd(v);
  }
}

// Flag 23 remembers an earlier yes: the long question is asked only once.
void QuestionWithMemory(C_murabito& v) {
  enum { kEarly = 100, kLate = 200 };
  if (v.eventStep == kFirstFrame) {
    FaceTalker(v);
    // From 590 the late question cues phase 200 and leaves the flag alone; earlier, once
    // kFlagChapter6Favour is 1, one short line replaces the five-line question.
    if (g_storyProgress >= 590) {
      StartLines(v, {{"MEV060317"}, {"MEV060318"}});
      v.eventStep = kLate;
    } else if (g_eventFlags[kFlagChapter6Favour] == 1) {
      StartLines(v, {{"MEV060315"}});
      v.eventStep = kEarly;
    } else {
      StartLines(v, {{"MEV060310"}, {"MEV060311"}, {"MEV060312"}, {"MEV060313"}, {"MEV060314"}});
      v.eventStep = kEarly;
    }
  }
  // A yes sets the flag before raising phase 100, so later talks before 590 skip the long
  // question.
  AskThenHandOver(v, kEarly, kParkedAt9898, [] {
    g_eventFlags[kFlagChapter6Favour] = 1;
    g_eventPhase = 100;
  });
  AskThenHandOver(v, kLate, kParkedAt9898, [] { g_eventPhase = 200; });
}

// One question; a yes raises phase 100 and parks at kParkedAt9898 for the story script.
void Event85Question(C_murabito& v) {
  if (v.eventStep == kFirstFrame) {
    FaceTalker(v);
    StartLines(v, {{"MEV060316"}});
    v.eventStep = 100;
  }
  AskThenHandOver(v, 100, kParkedAt9898, [] { g_eventPhase = 100; });
}

void Event87Question(C_murabito& v) {
  if (v.eventStep == kFirstFrame) {
    FaceTalker(v);
    StartLines(v, {{"MEV060520"}});
    v.eventStep = 100;
  }
  AskThenHandOver(v, 100, kParkedAt9898, [] { g_eventPhase = 100; });
}

void PassageTo263(C_murabito& v) {
  if (v.eventStep == kFirstFrame) {
    FaceTalker(v);
    // The two-line opening plays only while story is below 610 and kFlagMagicStatue7 is 0; the
    // same question follows either way.
    if (g_storyProgress < 610 && g_eventFlags[kFlagMagicStatue7] == 0)
      StartLines(v, {{"MEV060631"}, {"MEV060632"}});
    else
      StartLines(v, {{"MEV060633"}});
    v.eventStep = 100;
  }
  // A yes stops the music and changes to the boat game's map with kBgmBrave.
  AskThenHandOver(v, 100, kParkedAt9898, [] {
    StopBgm();
    ChangeMapNow(kMapBoatGame, kBgmBrave);
  });
}

void Story640Reward(C_murabito& v) {
  enum { kReward = 100, kFirstAsk = 1000, kSecondAsk = 1100, kLastLine = 1200 };
  if (v.eventStep == kFirstFrame) {
    FaceTalker(v);
    // At 640 the reward plays: StoryFloor with 650 and 10000 money, then the end. Other progress
    // asks twice in a row, and two yeses raise phase 100 and park at kParkedAt9989.
    if (g_storyProgress == 640) {
      StartLines(v, {{"MEV070200"}, {"MEV070201"}, {"MEV070202"}, {"MEV070203"}, {"MEV070204"},
                     {"MEV070205"}, {"MEV070206"}, {"MEV070207"}, {"MEV070208"}, {"MEV070209"},
                     {"MEV070210"}, {"MEV070211"}, {"MEV070212"}});
      v.eventStep = kReward;
    } else {
      StartLines(v, {{"MEV070213"}});
      v.eventStep = kFirstAsk;
    }
  }
  if (v.eventStep == kReward && LinesDone(v)) {
    CloseLines(v);
    StoryFloor(650);
    AddMoney(10000);
    v.eventStep = kScriptDone;
  }
  if (const std::optional<int> answer = Answered(v, kFirstAsk)) {
    if (*answer == 0) {
      StartLines(v, {{"MEV070214"}});
      v.eventStep = kSecondAsk;
    } else {
      CloseAndEnd(v);
    }
  }
  if (const std::optional<int> answer = Answered(v, kSecondAsk)) {
    if (*answer == 0) {
      StartLines(v, {{"MEV070215"}});
      v.eventStep = kLastLine;
    } else {
      CloseAndEnd(v);
    }
  }
  if (v.eventStep == kLastLine && LinesDone(v)) {
    g_eventPhase = 100;
    CloseLines(v);
    v.eventStep = kParkedAt9989;
  }
}

// Here the second choice is the yes: the villager goes, for good.
void LeavingVillager(C_murabito& v) {
  enum { kAsk = 100, kGoing = 200 };
  if (v.eventStep == kFirstFrame) {
    StartLines(v, {{"MEV070417"}, {"MEV070418"}, {"MEV070419"}, {"MEV070420"}});
    v.eventStep = kAsk;
  }
  if (const std::optional<int> answer = Answered(v, kAsk)) {
    // Answer 1 is the yes here; 0 and -1 both end the script with nothing changed.
    if (*answer == 1) {
      StartLines(v, {{"MEV070421"}});
      v.eventStep = kGoing;
    } else {
      CloseAndEnd(v);
    }
  }
  if (v.eventStep == kGoing && LinesDone(v)) {
    CloseLines(v);
    g_eventFlags[kFlagPhoneGot] = 1;
    // lifeState 2 drops the villager from VillagerCarriesEvent, which counts only lifeState 1, on
    // the same frame that the flag is set and the script ends.
    v.lifeState = 2;
    v.eventStep = kScriptDone;
  }
}

// The switch villager fires the starting shot: it throws the gimmick switch to
// the value of its row and vanishes, still there but neither seen nor touched,
// until a story event shows it again.
void SwitchVillager(C_murabito& v) {
  enum { kAsk = 100, kTalkOnly = 200 };
  if (v.eventStep == kFirstFrame) {
    FaceTalker(v);
    // kFlagPrizeWins picks the talk: 0 or below gives the long talk and value 1, 1 gives value 2,
    // 2 from story 750 gives value 3; 2 before 750 and 3 or more only talk.
    const int flag = g_eventFlags[kFlagPrizeWins];
    v.scriptValueA = 0;  // the switch value a yes gives
    if (flag == 1) {
      StartLines(v, {{"HIT061211"}});
      v.scriptValueA = 2;
    } else if (flag == 2 && g_storyProgress < 750) {
      StartLines(v, {{"HIT061213"}});
    } else if (flag == 2) {
      StartLines(v, {{"HIT061214"}, {"HIT061215"}});
      v.scriptValueA = 3;
    } else if (flag >= 3) {
      StartLines(v, {{"HIT061219"}});
    } else {
      StartLines(v, {{"HIT061200"}, {"HIT061201"}, {"HIT061202"}, {"HIT061203"}, {"HIT061204"},
                     {"HIT061205"}, {"HIT061206"}});
      v.scriptValueA = 1;
    }
    // The question is asked exactly when a switch value was picked; otherwise the lines end on
    // kTalkOnly.
    v.eventStep = v.scriptValueA != 0 ? kAsk : kTalkOnly;
  }
  CloseWhenDone(v, kTalkOnly);
  if (const std::optional<int> answer = Answered(v, kAsk)) {
    // The lines close on any answer; only a yes fires the shot, hides the villager and writes the
    // switch, and every answer ends the script.
    CloseLines(v);
    if (*answer == 0) {
      PlaySe(kSePistol);
      PlayBgm(kBgmTrain);
      // These five writes each remove one way the villager is seen or met; lifeState stays as it
      // is, unlike in LeavingVillager.
      v.image = g_blankImage;
      v.castsShadow = 0;
      v.solid = 0;
      v.shadowSurface = 0;
      v.touchKind = 0;
      // Only switch 0 is written, with the 1, 2 or 3 chosen on the first frame.
      g_gimmickSwitches[0] = v.scriptValueA;
    }
    v.eventStep = kScriptDone;
  }
}

// One row per event: its id, talk script and participant script.
constexpr VillagerScriptRow kScripts[] = {
    {EventOf(60), RhythmGameHost, nullptr},
    {EventOf(62), Story350Scene, nullptr},
    {EventOf(64), PassageTo403, nullptr},
    {EventOf(65), Event65Question, nullptr},
    {EventOf(69), Story400To430Scene, nullptr},
    {EventOf(70), Story410Scene, nullptr},
    {EventOf(76), Story480Scene, nullptr},
    {EventOf(78), ThreeWayQuestion, nullptr},
    {EventOf(84), QuestionWithMemory, nullptr},
    {EventOf(85), Event85Question, nullptr},
    {EventOf(87), Event87Question, nullptr},
    {EventOf(94), PassageTo263, nullptr},
    {EventOf(99), Story640Reward, nullptr},
    {EventOf(103), LeavingVillager, nullptr},
    {EventOf(123), SwitchVillager, nullptr},
};
// The build fails if two rows share an event; ScriptIndex would otherwise keep only the first
// non-null scripts it met for that event.
static_assert(EventsUnique(kScripts), "an event has one row");

}  // namespace

// ScriptIndex gathers these rows once; kScripts has static storage, so the span stays valid after
// this call returns.
std::span<const VillagerScriptRow> StoryVillagerScriptRows() { return kScripts; }
