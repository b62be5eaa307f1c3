// The ordinary talk (also what a villager's story scene says when it does not
// play) and the early story talkers, and the villagers' parts in the fee,
// shop, runner, event-29, jumper and picture events.
#include <cmath>

#include "actors/murabito.h"
#include "actors/murabito_scripts.h"
#include "core/anim_window.h"
#include "core/assets.h"
#include "core/event_flags.h"
#include "core/game_state.h"
#include "core/scene.h"
#include "core/sound_names.h"
#include "field/collision.h"
#include "platform/platform.h"
#include "ui/efect.h"
#include "ui/feedio.h"
#include "ui/image_view.h"

namespace {

// Each talk script treats step 1 as its first frame; the other step numbers belong to each script
// alone.
enum {
  kFirstFrame = 1,  // a talk script's first step
  kLower = 1,       // the lower window
  kHide = 1,        // hide the window when its line is done
};

// ---- Talk scripts ----

// Turns to the player, says the ordinary talk of the type and waits on
// `step` for it to be read.
void StartOrdinaryTalk(C_murabito& v, int step) {
  // Faces the player, resets talkCount, queues and starts the type's ordinary lines, and then
  // parks on step until CloseWhenDone sees them read.
  FaceTalker(v);
  v.talkCount = 0;
  QueueVillagerTalk(v);
  StartQueue(v);
  v.eventStep = step;
}

void OrdinaryTalk(C_murabito& v) {
  // The start and the close check run in the same call, so on the first frame the check already
  // sees step 100.
  if (v.eventStep == kFirstFrame) StartOrdinaryTalk(v, 100);
  CloseWhenDone(v, 100);
}

void YesNoExplainer(C_murabito& v) {
  if (v.eventStep == kFirstFrame) {
    FaceTalker(v);
    StartLines(v, {{"HIT001000"}, {"HIT001001"}, {"HIT001002"}});
    v.eventStep = 100;
  }
  if (v.eventStep == 100 && LinesDone(v)) {
    // Answer 0, the first choice, gets the long explanation; any other answer closes the window.
    if (TalkAnswer(v) == 0) {
      StartLines(v, {{"HIT001003"}, {"HIT001004"}, {"HIT001005"}, {"HIT001006"}, {"HIT001007"},
                     {"HIT001008"}, {"HIT001009"}});
      v.eventStep = 200;
    } else {
      CloseLines(v);
      v.eventStep = kScriptDone;
    }
  }
  CloseWhenDone(v, 200);
}

// Two questions; the right answer to the second is the second choice.
void TwoQuestions(C_murabito& v) {
  if (v.eventStep == kFirstFrame) {
    // Once kFlagPhoneGot is set, only the last line plays, so the questions and the flag write
    // happen once.
    if (g_eventFlags[kFlagPhoneGot] == 1) {
      StartLines(v, {{"HIT002412"}});
      v.eventStep = 100;
    } else {
      StartLines(v, {{"HIT002400"}, {"HIT002401"}, {"HIT002402"}, {"HIT002403"}, {"HIT002404"}});
      v.eventStep = 1000;
    }
  }
  CloseWhenDone(v, 100);
  if (v.eventStep == 1000 && LinesDone(v)) {
    // The first answer must be choice 0; any other choice ends the talk.
    if (TalkAnswer(v) == 0) {
      StartLines(v, {{"HIT002405"}, {"HIT002406"}, {"HIT002407"}, {"HIT002408"}, {"HIT002409"},
                     {"HIT002410"}});
      v.eventStep = 1100;
    } else {
      CloseAndEnd(v);
    }
  }
  if (v.eventStep == 1100 && LinesDone(v)) {
    // scriptValueA carries the result to step 1200, where it decides the flag.
    v.scriptValueA = TalkAnswer(v) == 1 ? 1 : 0;  // 1: answered right
    if (v.scriptValueA == 1)
      StartLines(v, {{"HIT002411"}, {"HIT002412"}});
    else
      StartLines(v, {{"HIT002413"}});
    v.eventStep = 1200;
  }
  if (v.eventStep == 1200 && LinesDone(v)) {
    if (v.scriptValueA == 1) g_eventFlags[kFlagPhoneGot] = 1;
    CloseLines(v);
    v.eventStep = kScriptDone;
  }
}

// At story 20 the caller asks the party to come along and hands the event to
// the event-29 story script on a yes.
void Story20Caller(C_murabito& v) {
  if (v.eventStep == kFirstFrame) {
    FaceTalker(v);
    // Below 20 and from 30 to 119 one line plays each. Exactly 20 asks the question. Progress
    // 21..29 and 120 upward fall to HIT002502.
    if (g_storyProgress < 20) {
      StartLines(v, {{"HIT002500"}});
      v.eventStep = 100;
    } else if (g_storyProgress == 20) {
      StartLines(v, {{"MEV000100"}});
      v.eventStep = 500;
    } else if (g_storyProgress >= 30 && g_storyProgress <= 119) {
      StartLines(v, {{"HIT002501"}});
      v.eventStep = 100;
    } else {
      StartLines(v, {{"HIT002502"}});
      v.eventStep = 100;
    }
  }
  CloseWhenDone(v, 100);
  if (v.eventStep == 500 && LinesDone(v)) {
    const int answer = TalkAnswer(v);
    CloseLines(v);
    if (answer == 0) {
      // Phase 10 cues Event29Bystanders, which shares this row. No block here handles step 200, so
      // the script idles from then on.
      g_eventPhase = 10;
      v.eventStep = 200;  // handed over: the story script ends the event
    } else {
      v.eventStep = kScriptDone;
    }
  }
}

// The progress talkers: lines on the first frame, the effects when read.
void QueueProgressLines(C_murabito& v) {
  const int story = g_storyProgress;
  // early gates the quiz lines of types 61 and 62, and their flag changes in ApplyProgressEffects.
  const bool early = story < 510;
  switch (v.villagerType) {
    case 18: StartLines(v, {{"HIT001200"}}); break;
    case 25:
      if (story == 120)
        StartLines(v, {{"HIT021000"}, {"HIT021001"}});
      else if (story >= 121 && story <= 159)
        StartLines(v, {{"HIT021000"}});
      else
        StartLines(v, {{"HIT021002"}});
      break;
    case 26:
      if (story == 130)
        StartLines(v, {{"HIT021100"}, {"HIT021101"}});
      else
        StartLines(v, {{"HIT021100"}});
      break;
    case 61:
      if (early && g_eventFlags[kFlagQuizProgress] == 2)
        StartLines(v, {{"HIT060100"}, {"HIT060101"}, {"HIT060102"}, {"HIT060103"}, {"HIT060104"},
                       {"HIT060105"}, {"HIT060106"}, {"HIT060107"}, {"HIT060108"}, {"HIT060109"}});
      else if (early && g_eventFlags[kFlagQuizProgress] >= 3)
        StartLines(v, {{"HIT060107"}});
      else
        StartLines(v, {{"HIT060100"}});
      break;
    case 62:
      StartLines(v, {{early && g_eventFlags[kFlagQuizProgress] >= 1 ? "HIT060201" : "HIT060200"}});
      break;
    case 109: StartLines(v, {{"HIT001800"}, {"HIT001801"}, {"HIT001802"}}); break;
    case 110: StartLines(v, {{"HIT002700"}, {"HIT002701"}, {"HIT002702"}}); break;
    case 111:
      if (AllSixQuestFlagsSet())
        StartLines(v, {{"HIT002100"}, {"HIT002101"}, {"HIT002102"}, {"HIT002103"}, {"HIT002104"},
                       {"HIT002105"}, {"HIT002106"}});
      else
        StartLines(v, {{"HIT002100"}});
      break;
    case 112:
      if (AllSixQuestFlagsSet())
        StartLines(v, {{"HIT001900"}, {"HIT001901"}, {"HIT001902"}, {"HIT001903"}, {"HIT001904"},
                       {"HIT001905"}});
      else
        StartLines(v, {{"HIT001900"}});
      break;
    case 113:
      if (AllSixQuestFlagsSet())
        StartLines(v, {{"HIT002000"}, {"HIT002001"}, {"HIT002002"}, {"HIT002003"}, {"HIT002004"}});
      else
        StartLines(v, {{"HIT002000"}});
      break;
    // Any other type gets an empty list.
    default: StartLines(v, {}); break;
  }
}

// Runs once the lines close, checking the same story and flags that picked the lines. Type 62
// raises kFlagQuizProgress from 1 to 2 and type 61 from 2 to 3, so 62's talk must come first.
void ApplyProgressEffects(const C_murabito& v) {
  const bool early = g_storyProgress < 510;
  switch (v.villagerType) {
    // Each of these three moves the story one step on, only from the step before.
    case 18: if (g_storyProgress == 10) StoryFloor(20); break;
    case 25: if (g_storyProgress == 120) StoryFloor(130); break;
    case 26: if (g_storyProgress == 130) StoryFloor(140); break;
    case 61:
      if (early && g_eventFlags[kFlagQuizProgress] == 2) g_eventFlags[kFlagQuizProgress] = 3;
      break;
    case 62:
      if (early && g_eventFlags[kFlagQuizProgress] == 1) g_eventFlags[kFlagQuizProgress] = 2;
      break;
    // Types 109 and 110 write 1 into their quest flag on every talk.
    case 109: g_eventFlags[kFlagSixQuest1] = 1; break;
    case 110: g_eventFlags[kFlagSixQuest6] = 1; break;
    // The test includes the villager's own flag, so the first talk writes 1.
    case 111: g_eventFlags[kFlagSixQuest3] = AllSixQuestFlagsSet() ? 2 : 1; break;
    case 112: g_eventFlags[kFlagSixQuest2] = AllSixQuestFlagsSet() ? 2 : 1; break;
    case 113: g_eventFlags[kFlagSixQuest5] = AllSixQuestFlagsSet() ? 2 : 1; break;
    default: break;
  }
}

void ProgressTalker(C_murabito& v) {
  if (v.eventStep == kFirstFrame) {
    FaceTalker(v);
    QueueProgressLines(v);
    v.eventStep = 100;
  }
  if (v.eventStep == 100 && LinesDone(v)) {
    CloseLines(v);
    v.eventStep = 200;
  }
  // This follows step 100 in the same call, so the effects land on the frame the window closes.
  if (v.eventStep == 200) {
    ApplyProgressEffects(v);
    v.eventStep = kScriptDone;
  }
}

// A black fade with order 0 at the front of the list. The scene sets g_fadeRelease to 1 once its
// picture or music change is in place.
C_niniFeedio* HeldBlackFade() {
  return SpawnObject(new C_niniFeedio(5, 5, PackColor(0, 0, 0), 0), ListEnd::Front);
}

// The scene at story 40: two pictures shown behind held fades.
void Story40Scene(C_murabito& v) {
  if (v.eventStep == kFirstFrame) {
    StartLines(v, {{"MEV000500"}, {"MEV000501"}, {"MEV000502"}, {"MEV000503"}, {"MEV000504"},
                   {"MEV000505"}});
    v.eventStep = 100;
  }
  if (v.eventStep == 100 && LinesDone(v)) {
    CloseLines(v);
    v.scriptTimer = 0;
    StopBgm();
    HeldBlackFade();
    v.eventStep = 200;
  }
  // Counts frames: at 60 picture 4 opens, at 61 the hermit music starts and the fade is let go,
  // and at 150 the next lines start.
  if (v.eventStep == 200) {
    ++v.scriptTimer;
    if (v.scriptTimer == 60) {
      g_eventPictureId = 4;
      SpawnObject(new C_imageView(), ListEnd::Front);
    }
    if (v.scriptTimer == 61) {
      PlayBgm(kBgmHermit);
      g_fadeRelease = 1;
    }
    if (v.scriptTimer >= 150) {
      StartLines(v, {{"MEV000506"}, {"MEV000507"}, {"MEV000508"}, {"MEV000509"}, {"MEV000510"},
                     {"MEV000511", kLower, kHide}});
      v.eventStep = 300;
    }
  }
  if (v.eventStep == 300 && LinesDone(v)) {
    CloseLines(v);
    v.scriptTimer = 0;
    HeldBlackFade();
    v.eventStep = 400;
  }
  // Mirrors step 200: at 60 the picture clears, the music stops and the fade is let go; at 150 the
  // last lines start with the castle-town music.
  if (v.eventStep == 400) {
    ++v.scriptTimer;
    if (v.scriptTimer == 60) {
      g_eventPictureId = 0;
      StopBgm();
      g_fadeRelease = 1;
    }
    if (v.scriptTimer >= 150) {
      StartLines(v, {{"MEV000512"}, {"MEV000513"}, {"MEV000514"}, {"MEV000515"}, {"MEV000516"},
                     {"MEV00050A"}, {"MEV000517"}, {"MEV000518"}, {"MEV000519"}, {"MEV000520"}});
      PlayBgm(kBgmCastleTown);
      v.eventStep = 500;
    }
  }
  if (v.eventStep == 500 && LinesDone(v)) {
    CloseLines(v);
    StoryFloor(50);
    v.eventStep = kScriptDone;
  }
}

void Story40Talker(C_murabito& v) {
  if (v.eventStep == kFirstFrame) {
    FaceTalker(v);
    const int story = g_storyProgress;
    // At progress 40 the scene owns the first frame. Later calls reach the scene through the last
    // line, since its steps (100 to 500) never equal 10.
    if (story == 40) {
      Story40Scene(v);
      return;
    }
    // Progress 31..39 and 41..49 start an empty list.
    if (story < 30)
      StartLines(v, {{"HIT001100"}, {"HIT001101"}});
    else if (story == 30)
      StartLines(v, {{"HIT001102"}});
    else if (story >= 50 && story <= 119)
      StartLines(v, {{"HIT001103"}});
    else if (story >= 120 && story <= 809)
      StartLines(v, {{"HIT001104"}, {"HIT001105"}});
    else if (story >= 810)
      StartLines(v, {{"HIT001106"}, {"HIT001107"}, {"HIT001108"}, {"HIT001109"}});
    else
      StartLines(v, {});
    v.eventStep = 10;
  }
  if (v.eventStep == 10) {
    CloseWhenDone(v, 10);
    return;
  }
  Story40Scene(v);
}

// The scene at story 90: four exchanges with cues to the other participants,
// a wait for their cue 500, and the closing lines.
void Story90Scene(C_murabito& v) {
  if (v.eventStep == kFirstFrame) {
    StartLines(v, {{"MEV010200"}, {"MEV010201"}});
    v.eventStep = 100;
  }
  if (v.eventStep == 100 && LinesDone(v)) {
    StartLines(v, {{"MEV01020B"}});
    // g_eventPhase cues the other participants with 100, 200, 300 and 400 as each exchange starts
    // or ends.
    g_eventPhase = 100;
    v.eventStep = 200;
  }
  if (v.eventStep == 200 && LinesDone(v)) {
    StartLines(v, {{"MEV010202"}, {"MEV010203"}, {"MEV010204"}, {"MEV01020A"}, {"MEV010205"},
                   {"MEV010206"}});
    g_eventPhase = 200;
    v.eventStep = 300;
  }
  if (v.eventStep == 300 && LinesDone(v)) {
    StartLines(v, {{"MEV010207"}, {"MEV010208"}, {"MEV010209"}, {"MEV010210"}, {"MEV010211"},
                   {"MEV01020C"}, {"MEV010212"}});
    g_eventPhase = 300;
    PlayBgm(kBgmHero);
    v.eventStep = 400;
  }
  if (v.eventStep == 400 && LinesDone(v)) {
    CloseLines(v);
    g_eventPhase = 400;
    v.eventStep = 500;
  }
  // Waits until another participant raises the phase to 500 or more.
  if (v.eventStep == 500 && g_eventPhase >= 500) {
    v.scriptTimer = 0;
    v.eventStep = 600;
  }
  if (v.eventStep == 600) {
    ++v.scriptTimer;
    // 60 frames after that cue the closing lines start with phase 600. 30 frames after they close,
    // the village music plays and StoryFloor(100) ends the scene.
    if (v.scriptTimer >= 60) {
      StartLines(v, {{"MEV010213"}, {"MEV010214"}, {"MEV010215"}, {"MEV010216"}, {"MEV010217"}});
      g_eventPhase = 600;
      v.eventStep = 700;
    }
  }
  if (v.eventStep == 700 && LinesDone(v)) {
    CloseLines(v);
    v.scriptTimer = 0;
    StopBgm();
    v.eventStep = 800;
  }
  if (v.eventStep == 800) {
    ++v.scriptTimer;
    if (v.scriptTimer >= 30) {
      PlayBgm(kBgmFirstVillage);
      StoryFloor(100);
      v.eventStep = kScriptDone;
    }
  }
}

void Story70And90Talker(C_murabito& v) {
  if (v.eventStep == kFirstFrame) {
    FaceTalker(v);
    const int story = g_storyProgress;
    if (story == 90) {
      Story90Scene(v);
      return;
    }
    // The story is read once here, so StoryFloor(80) runs only if the talk began at 70.
    v.scriptValueA = story == 70 ? 1 : 0;  // 1: the scene at 70 raises the story
    if (story == 70)
      StartLines(v, {{"MEV010100"}, {"MEV010101"}, {"MEV010102"}, {"MEV010103"}, {"MEV010104"},
                     {"MEV010105"}, {"MEV010106"}, {"MEV010107"}, {"MEV010108"}, {"MEV010109"}});
    else if (story < 70)
      StartLines(v, {{"HIT010300"}});
    else if (story == 80)
      StartLines(v, {{"HIT010302"}});
    else
      StartLines(v, {{"HIT010301"}});
    v.eventStep = 10;
  }
  // Step 10 returns before the scene call, so a talk outside the scene never reaches Story90Scene.
  if (v.eventStep == 10) {
    if (LinesDone(v)) {
      CloseLines(v);
      if (v.scriptValueA == 1) StoryFloor(80);
      v.eventStep = kScriptDone;
    }
    return;
  }
  Story90Scene(v);
}

void Story190Talker(C_murabito& v) {
  if (v.eventStep == kFirstFrame) {
    FaceTalker(v);
    const int story = g_storyProgress;
    if (story == 190) {
      StartLines(v, {{"MEV020600"}, {"MEV020601"}, {"MEV020602"}});
      v.eventStep = 100;
    } else {
      // Progress 160..189 queues MEV020603 and exactly 200 queues MEV020604, before HIT020500 in
      // both cases.
      v.talkCount = 0;
      if (story >= 160 && story <= 189) PushLine(v, {"MEV020603"});
      if (story == 200) PushLine(v, {"MEV020604"});
      PushLine(v, {"HIT020500"});
      StartQueue(v);
      v.eventStep = 1000;
    }
  }
  if (v.eventStep == 100 && LinesDone(v)) {
    CloseLines(v);
    StoryFloor(200);
    v.eventStep = kScriptDone;
  }
  if (v.eventStep == 1000 && LinesDone(v)) {
    // Choice 0 gets three more lines; any other choice closes the window.
    if (TalkAnswer(v) == 0) {
      StartLines(v, {{"HIT020501"}, {"HIT020502"}, {"HIT020503"}});
      v.eventStep = 1100;
    } else {
      CloseLines(v);
      v.eventStep = kScriptDone;
    }
  }
  CloseWhenDone(v, 1100);
}

void Story270Talker(C_murabito& v) {
  if (v.eventStep == kFirstFrame) {
    // Unlike the other story talkers, this one does not turn to the player.
    if (g_storyProgress == 270) {
      StartLines(v, {{"MEV030400"}, {"MEV030401"}, {"MEV030402"}, {"MEV030403"}, {"MEV030404"}});
      v.eventStep = 100;
    } else {
      StartLines(v, {{"MEV030400"}});
      v.eventStep = 1000;
    }
  }
  if (v.eventStep == 100 && LinesDone(v)) {
    StartLines(v, {{"MEV030405"}});
    g_eventPhase = 100;
    v.eventStep = 200;
  }
  if (v.eventStep == 200 && LinesDone(v)) {
    StartLines(v, {{"MEV030406"}, {"MEV030407"}, {"MEV030408"}, {"MEV030409"}, {"MEV030410"},
                   {"MEV030411"}, {"MEV030412"}, {"MEV030413"}, {"MEV030414"}, {"MEV030415"}});
    g_eventPhase = 200;
    v.eventStep = 300;
  }
  if (v.eventStep == 300 && LinesDone(v)) {
    CloseLines(v);
    StoryFloor(280);
    v.eventStep = kScriptDone;
  }
  // At any progress other than 270 the single line closes on step 1000.
  CloseWhenDone(v, 1000);
}

// ---- Participant scripts ----

void FeeCollectorTurns(C_murabito& v) {
  // Participant scripts start at step 0 and return at once for types they do not drive, so one row
  // can serve every villager in the event.
  if (v.villagerType != 44) return;
  if (v.eventStep == 0) {
    FaceTalker(v);
    v.eventStep = 100;
  }
  // Phase 100 turns the fee collector back to face front.
  if (v.eventStep == 100 && g_eventPhase == 100) {
    v.image = v.standImages[StandFront];
    v.eventStep = 200;
  }
}

void ShopkeeperTurns(C_murabito& v) {
  if (v.villagerType != 36 && v.villagerType != 37 && v.villagerType != 45) return;
  if (v.eventStep == 0) {
    FaceTalker(v);
    v.eventStep = 100;
  }
}

// The runner reads his lines, sets off with a bang and runs off the map.
void Runner(C_murabito& v) {
  if (v.villagerType != 60) return;
  // Waits for phase 10 before speaking; kFlagBambooCut is set as the lines start.
  if (v.eventStep == 0 && g_eventPhase == 10) {
    StartLines(v, {{"HIT051602"}, {"HIT051603"}});
    g_eventFlags[kFlagBambooCut] = 1;
    v.eventStep = 10;
  }
  if (v.eventStep == 10 && LinesDone(v)) {
    CloseLines(v);
    v.scriptTimer = 0;
    v.eventStep = 20;
  }
  // From step 20 on, the running cells 9..11 play on every frame, also during the 90-frame wait.
  if (v.eventStep >= 20) AnimateOnSheet(v, Sheet::Villager, 9, 11, 3, AnimPingPong);
  if (v.eventStep == 20) {
    ++v.scriptTimer;
    if (v.scriptTimer >= 90) {
      PlaySe(kSeHammer);
      v.eventStep = 30;
    }
  }
  if (v.eventStep == 30) {
    v.x += 15;
    // g_eventVarA makes the explosion sound play once, on the first frame x reaches 448.
    if (v.x >= 448 && g_eventVarA == 0) {
      g_eventVarA = 1;
      PlaySe(kSeExplosion);
    }
    // At 612 pixels right of the camera the runner cues phase 20 and gets lifeState 2. No block
    // handles step 40.
    if (v.x > g_cameraX + 612) {
      g_eventPhase = 20;
      v.lifeState = 2;
      v.eventStep = 40;
    }
  }
}

void Event29Bystanders(C_murabito& v) {
  if (v.villagerType < 15 || v.villagerType > 18) return;
  if (v.eventStep == 0) v.eventStep = 10;
  // Phase 10 comes from Story20Caller's yes. Type 18 gets lifeState 2, 16 moves to x 480 and z
  // 768, 15 moves to z 768, and 17 stays where it is.
  if (v.eventStep == 10 && g_eventPhase >= 10) {
    switch (v.villagerType) {
      case 18: v.lifeState = 2; break;
      case 16: v.x = 480, v.z = 768; break;
      case 15: v.z = 768; break;
      default: break;
    }
    v.eventStep = 20;
  }
  if (v.eventStep == 20) {
    switch (v.villagerType) {
      case 15: AnimateOnSheet(v, Sheet::Villager, 75, 77, 2, AnimPingPong); break;
      case 16: AnimateOnSheet(v, Sheet::Villager, 21, 23, 2, AnimPingPong); break;
      case 17: AnimateOnSheet(v, Sheet::Villager, 513, 515, 2, AnimPingPong); break;
      default: break;
    }
  }
}

// Types 80 and 81 jump up in surprise and come down on cue; type 81's cells
// mostly lie 12 further on.
void Event58Jumpers(C_murabito& v) {
  if (v.villagerType != 80 && v.villagerType != 81) return;
  const int o = v.villagerType == 81 ? 12 : 0;
  if (v.eventStep == 0) {
    v.image = SheetCell(Sheet::Villager, 181 + o);
    // Moved 12 nearer, once, at the start.
    v.z -= 12;
    v.eventStep = 100;
  }
  if (v.eventStep == 100 && g_eventPhase >= 100) {
    SpawnEfect(ListEnd::Front, kEfectHeadSign, v.x, v.y - v.halfY - 20, v.z);
    if (v.villagerType == 80) PlaySe(kSeEnemySpotted);
    v.eventStep = 200;
  }
  if (v.eventStep == 200 && g_eventPhase >= 200) {
    v.walkSteps = 0;  // the jump's frame count
    // With speedY at -20 and gravity of +1 a frame, the villager rises for about 20 frames;
    // falling speed is capped at 15.
    v.speedY = -20;
    v.eventStep = 300;
  }
  if (v.eventStep >= 300 && v.eventStep <= 400) AnimateOnSheet(v, Sheet::Villager, 180 + o, 182 + o, 2, AnimPingPong);
  if (v.eventStep == 300) {
    ++v.walkSteps;
    if (!FindGround(&v) && v.speedY < 15) v.speedY += 1.0;
    v.y += std::floor(v.speedY);
    const bool onGround = FindGround(&v) != 0;
    if (onGround && v.speedY >= 0) {
      v.y = v.groundHeight - v.halfY;
      v.speedY = 0;
    }
    // Whether it has landed or 300 frames have passed, the feet go to y 160, which overrides the
    // ground height set just above.
    if (onGround || v.walkSteps > 300) {
      v.y = 160 - v.halfY;
      v.eventStep = 400;
    }
  }
  // Phase 300 starts the landing loop, and phase 400 brings back the still cell 181 + o.
  if (v.eventStep == 400 && g_eventPhase >= 300) v.eventStep = 500;
  if (v.eventStep == 500) {
    const int landed = v.villagerType == 81 ? 198 : 189;  // the landing cells lie 9 apart
    AnimateOnSheet(v, Sheet::Villager, landed, landed + 2, 2, AnimPingPong);
    if (g_eventPhase >= 400) {
      v.image = SheetCell(Sheet::Villager, 181 + o);
      v.eventStep = 600;
    }
  }
}

void Event59Pictures(C_murabito& v) {
  if (v.villagerType != 80 && v.villagerType != 81) return;
  const int o = v.villagerType == 81 ? 12 : 0;
  // Holds cell 184 + o until phase 300, then shows 181 + o.
  if (v.eventStep == 0) {
    v.image = SheetCell(Sheet::Villager, 184 + o);
    v.eventStep = 100;
  }
  if (v.eventStep == 100 && g_eventPhase >= 300) {
    v.image = SheetCell(Sheet::Villager, 181 + o);
    v.eventStep = 200;
  }
}

// One row per event: its id, talk script and participant script.
constexpr VillagerScriptRow kScripts[] = {
    {EventOf(1), OrdinaryTalk, nullptr},
    {EventOf(4), nullptr, FeeCollectorTurns},
    {EventOf(8), nullptr, ShopkeeperTurns},
    {EventOf(21), nullptr, Runner},
    {EventOf(25), YesNoExplainer, nullptr},
    {EventOf(26), TwoQuestions, nullptr},
    {EventOf(29), Story20Caller, Event29Bystanders},
    {EventOf(30), ProgressTalker, nullptr},
    {EventOf(32), Story40Talker, nullptr},
    {EventOf(35), Story70And90Talker, nullptr},
    {EventOf(44), Story190Talker, nullptr},
    {EventOf(52), Story270Talker, nullptr},
    {EventOf(58), nullptr, Event58Jumpers},
    {EventOf(59), nullptr, Event59Pictures},
};
// Checked at compile time, so a repeated event id fails the build.
static_assert(EventsUnique(kScripts), "an event has one row");

}  // namespace

// Returns a view of the table, which lives for the whole program.
std::span<const VillagerScriptRow> CommonVillagerScriptRows() { return kScripts; }

// For a story scene's talk script. When the scene does not play, the first frame starts the
// ordinary talk on kTalkingAsUsual. Returns true while the talk is on that step, telling the
// caller to skip its own steps, and false while the script is on any other step.
bool TalksAsUsual(C_murabito& v, bool scenePlays) {
  if (v.eventStep == kFirstFrame && !scenePlays) StartOrdinaryTalk(v, kTalkingAsUsual);
  if (v.eventStep != kTalkingAsUsual) return false;
  CloseWhenDone(v, kTalkingAsUsual);
  return true;
}
