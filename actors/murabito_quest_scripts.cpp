// The side-quest villagers: two quizzes, the collection grader, a gift, a full
// recovery, the six-flag check, the treasure-chest hint, the one-hour wait,
// the battle challenge and the fee checker. Every one ends its own event.
#include <optional>
#include <span>
#include <string>

#include "actors/murabito.h"
#include "actors/murabito_scripts.h"
#include "core/assets.h"
#include "core/event_flags.h"
#include "core/game_state.h"
#include "core/master_access.h"
#include "core/numeric.h"
#include "core/sound_names.h"
#include "core/ui_messages.h"
#include "ui/dialogue_table.h"
#include "ui/image_view.h"
#include "ui/seni_feedio.h"
#include "ui/serihu.h"

namespace {

enum { kFirstFrame = 1 };

constexpr int kMaxOwned = 999;

void GiveEquipment(int id, const C_murabito& v) {
  if (id < 0 || id >= kEquipCount) return;
  // The count is raised by one and passed through AddClamped with bounds 0 and kMaxOwned (999), so
  // a stack already at 999 is not pushed past it; out-of-range ids are ignored before the array is
  // touched.
  g_equipCounts[id] = AddClamped(g_equipCounts[id], 1, 0, kMaxOwned);
  RaiseEquipKindMarker(id, &v);
}

void GiveItem(int id) {
  if (id < 0 || id >= kItemCount) return;
  // Items follow the same rule as equipment, capped at 999 and ignored for ids outside
  // 0..kItemCount-1, but raise no kind marker.
  g_itemCounts[id] = AddClamped(g_itemCounts[id], 1, 0, kMaxOwned);
}

// A one-time reward: given while its flag is still 0, which then becomes 1.
void GiveEquipmentOnce(int equipment, int flag, const C_murabito& v) {
  // Talking again after the reward finds the flag at 1 and gives nothing, so each one-time reward
  // below can be placed on a path the player may repeat.
  if (g_eventFlags[flag] != 0) return;
  GiveEquipment(equipment, v);
  g_eventFlags[flag] = 1;
}

// ---- Four-question quiz ----

struct QuizQuestion {
  const char* line;  // the question asked after the previous answer
  int right;         // the right choice
};

// After each answer the next question follows at once; the first answer
// belongs to "HIT060002", queued with the opening lines.
constexpr int kFourQuizRight[] = {2, 3, 0, 2};
// Only three entries: they are the questions after the first, so after answering question q (0..2)
// the script asks kFourQuizNext[q]; the fourth answer leads to a verdict instead.
constexpr const char* kFourQuizNext[] = {"HIT060003", "HIT060004", "HIT060005"};

void FourQuestionQuiz(C_murabito& v) {
  enum { kNotNow = 10, kAsking = 100, kWrong = 200, kRight = 300 };
  if (v.eventStep == kFirstFrame) {
    FaceTalker(v);
    if (g_storyProgress != 500) {
      StartLines(v, {{"HIT060010"}});
      v.eventStep = kNotNow;
    } else {
      StartLines(v, {{"HIT060000"}, {"HIT060001"}, {"HIT060002"}});
      // scriptValueA works as an all-right flag: it starts at 1 and any wrong answer drops it to 0
      // for good, so one miss among the four fails the quiz.
      v.scriptValueA = 1;  // every answer right so far
      v.eventStep = kAsking;
    }
  }
  CloseWhenDone(v, kNotNow);
  constexpr int kQuestions = static_cast<int>(std::size(kFourQuizRight));
  // eventStep doubles as the question index: steps 100..103 are questions 0..3. Every other step
  // gives an index outside 0..3 and skips the block, e.g. kWrong (200) gives 100 and kNotNow (10)
  // gives -90.
  const int question = v.eventStep - kAsking;
  if (question >= 0 && question < kQuestions) {
    if (const std::optional<int> answer = Answered(v, v.eventStep)) {
      if (*answer != kFourQuizRight[question]) v.scriptValueA = 0;
      // Example: the answer to question 1 is checked against kFourQuizRight[1] = 3, then
      // kFourQuizNext[1] is started and eventStep moves to 102 for question 2.
      if (question + 1 < kQuestions) {
        StartLines(v, {{kFourQuizNext[question]}});
        v.eventStep = kAsking + question + 1;
      } else if (v.scriptValueA == 0) {
        StartLines(v, {{"HIT060006"}, {"HIT060008"}, {"HIT060009"}});
        PlaySe(kSeWrong);
        v.eventStep = kWrong;
      } else {
        StartLines(v, {{"HIT060007"}});
        g_eventPhase = 100;  // the gimmick of the quiz room opens
        PlaySe(kSeCorrect);
        v.eventStep = kRight;
      }
    }
  }
  if (v.eventStep == kWrong && LinesDone(v)) {
    CloseLines(v);
    // The flag is set only from 0, so a higher value it already holds is not lowered by a failed
    // attempt.
    if (g_eventFlags[kFlagQuizProgress] == 0) g_eventFlags[kFlagQuizProgress] = 1;
    v.eventStep = kScriptDone;
  }
  if (v.eventStep == kRight && LinesDone(v)) {
    CloseLines(v);
    StoryFloor(510);
    v.eventStep = kScriptDone;
  }
}

// ---- Collection grader ----

constexpr int kGradedFlags[] = {28, 29, 30, 31, 32, 33, 34};
// By how many of the seven flags are set: the verdict and the grade.
struct GraderRow {
  const char* line;
  int grade;
};
constexpr GraderRow kGraderRows[] = {
    {"MEV060634", 0}, {"MEV060635", 0}, {"MEV060636", 0}, {"MEV060637", 0},
    {"MEV060638", 0}, {"MEV060639", 1}, {"MEV060640", 1}, {"MEV060641", 2},
};
// One row per possible count of set flags, 0 through 7, so kGraderRows[set] below cannot run past
// the table.
static_assert(std::size(kGraderRows) == std::size(kGradedFlags) + 1);

void CollectionGrader(C_murabito& v) {
  enum { kDone = 10, kVerdict = 100, kClosing = 200 };
  if (v.eventStep == kFirstFrame) {
    FaceTalker(v);
    v.scriptValueA = 0;  // the grade
    // The later stage is tested first so progress of 620 or more gets only the closing line,
    // 610..619 gets the after-grading lines, and anything lower is graded.
    if (g_storyProgress >= 620) {
      StartLines(v, {{"MEV060649"}});
      v.eventStep = kDone;
    } else if (g_storyProgress >= 610) {
      StartLines(v, {{"MEV060644"}, {"MEV060648"}});
      v.eventStep = kDone;
    } else {
      int set = 0;
      for (int flag : kGradedFlags)
        if (g_eventFlags[flag] != 0) ++set;
      // Example: five of the seven flags set picks row 5, grade 1; all seven pick row 7, the only
      // grade-2 row; four or fewer give grade 0.
      const GraderRow& row = kGraderRows[set];
      StartLines(v, {{row.line}});
      v.scriptValueA = row.grade;
      v.eventStep = kVerdict;
    }
  }
  CloseWhenDone(v, kDone);
  if (v.eventStep == kVerdict && LinesDone(v)) {
    if (v.scriptValueA == 2) {
      StartLines(v, {{"MEV060645"}, {"MEV060646"}, {"MEV060647"}, {"MEV060644"}, {"MEV060648"}});
      GiveItem(13);
    } else if (v.scriptValueA == 1) {
      StartLines(v, {{"MEV060643"}, {"MEV060644"}, {"MEV060648"}});
    } else {
      StartLines(v, {{"MEV060642"}});
      PlaySe(kSeWrong);
    }
    // Grades 1 and 2 both pass: they play the correct sound and open the room, while grade 0 has
    // already played the wrong sound above.
    if (v.scriptValueA >= 1) {
      PlaySe(kSeCorrect);
      g_eventPhase = 100;  // the gimmick of the grader's room opens
    }
    v.eventStep = kClosing;
  }
  if (v.eventStep == kClosing && LinesDone(v)) {
    CloseLines(v);
    // Only a passing grade moves the story to 610, which makes the next talk take the second
    // branch at the start.
    if (v.scriptValueA >= 1) StoryFloor(610);
    v.eventStep = kScriptDone;
  }
}

// ---- Gift, recovery, six flags ----

void GiftVillager(C_murabito& v) {
  if (v.eventStep == kFirstFrame) {
    FaceTalker(v);
    if (g_eventFlags[kFlagVillagerGiftGiven] == 0)
      StartLines(v, {{"HIT021300"}, {"HIT021301"}});
    else
      StartLines(v, {{"HIT021302"}});
    v.eventStep = 100;
  }
  if (v.eventStep == 100 && LinesDone(v)) {
    CloseLines(v);
    // The gift is handed over after the lines close on either branch; flag 36 decides whether
    // anything is actually given.
    GiveEquipmentOnce(31, 36, v);
    v.eventStep = kScriptDone;
  }
}

void FullRecoveryVillager(C_murabito& v) {
  if (v.eventStep == kFirstFrame) {
    StartLines(v, {{"HIT071400"}});
    v.eventStep = 100;
  }
  // Choice 0 plays the recovery lines and sound; any other choice closes the talk at once with no
  // recovery.
  if (const std::optional<int> answer = Answered(v, 100)) {
    if (*answer == 0) {
      StartLines(v, {{"HIT071401"}});
      PlaySe(kSeRecover);
      v.eventStep = 200;
    } else {
      CloseAndEnd(v);
    }
  }
  if (v.eventStep == 200 && LinesDone(v)) {
    CloseLines(v);
    // Everyone is restored only after the lines are closed, not when the choice is made.
    FullRecover(AllCharacters);
    v.eventStep = kScriptDone;
  }
}

bool SixFlagsSatisfied() {
  // All six quest flags must be set, and three of them must additionally have reached a value of 2
  // or more.
  return AllSixQuestFlagsSet() && g_eventFlags[kFlagSixQuest2] >= 2 && g_eventFlags[kFlagSixQuest3] >= 2 &&
         g_eventFlags[kFlagSixQuest5] >= 2;
}

void SixFlagCheck(C_murabito& v) {
  enum { kAsk = 100, kMore = 200, kNotYet = 300 };
  if (v.eventStep == kFirstFrame) {
    FaceTalker(v);
    if (SixFlagsSatisfied()) {
      StartLines(v, {{"HIT002200"}, {"HIT002201"}, {"HIT002202"}, {"HIT002203"}});
      v.eventStep = kAsk;
    } else {
      StartLines(v, {{"HIT002200"}});
      v.eventStep = kNotYet;
    }
  }
  if (const std::optional<int> answer = Answered(v, kAsk)) {
    if (*answer == 0) {
      StartLines(v, {{"HIT002204"}, {"HIT002205"}, {"HIT002206"}, {"HIT002207"}});
      v.eventStep = kMore;
    } else {
      CloseAndEnd(v);
    }
  }
  CloseWhenDone(v, kMore);
  if (v.eventStep == kNotYet && LinesDone(v)) {
    CloseLines(v);
    // Reached only when the check fails, after the single opening line.
    g_eventFlags[kFlagSixQuest4] = 1;
    v.eventStep = kScriptDone;
  }
}

// ---- Treasure-chest hint ----

// The chests by area, in id order; the ids of one area are consecutive.
struct ChestArea {
  int firstChest, lastChest;
  int area;        // compared with the highest area reached (flag 60)
  int nameMessage; // the interface message that names the area
};
constexpr ChestArea kChestAreas[] = {
    {0, 2, 0, 89},    {3, 4, 1, 58},    {5, 7, 3, 60},    {8, 11, 4, 61},   {12, 15, 5, 62},
    {16, 18, 6, 90},  {19, 25, 7, 64},  {26, 28, 8, 65},  {29, 31, 9, 66},  {32, 35, 10, 67},
    {36, 38, 11, 91}, {39, 44, 12, 69}, {45, 52, 13, 70}, {53, 58, 14, 92}, {59, 65, 15, 72},
    {66, 74, 16, 73}, {75, 82, 17, 74}, {83, 88, 18, 75}, {89, 99, 19, 76},
};
// Taken from the size of g_openedChests, so the static_assert below ties the area table to that
// array: the last area ending at 99 means the array must hold exactly 100 chests.
constexpr int kChestCount = static_cast<int>(std::size(g_openedChests));

constexpr bool ChestAreasCoverEveryChest() {
  int next = 0;
  for (const ChestArea& a : kChestAreas) {
    // Each area must start right after the previous one ends and not be empty; a gap, overlap or
    // reversed range fails the build.
    if (a.firstChest != next || a.lastChest < a.firstChest) return false;
    next = a.lastChest + 1;
  }
  return next == kChestCount;
}
static_assert(ChestAreasCoverEveryChest(), "every chest belongs to exactly one area, in id order");

bool EveryChestOpened() {
  for (unsigned char opened : g_openedChests)
    if (opened == 0) return false;
  return true;
}

// The line naming the area of the first unopened chest and how many are left
// there; only built while a chest is unopened.
DialogueRecord ChestHintLine(C_murabito& v) {
  const ChestArea* area = nullptr;
  int left = 0;
  // Areas are scanned in order and the loop stops at the first one with an unopened chest, so left
  // counts that area alone; earlier areas contribute nothing because they had none.
  for (const ChestArea& a : kChestAreas) {
    for (int id = a.firstChest; id <= a.lastChest; ++id)
      if (g_openedChests[id] == 0) ++left;
    if (left > 0) {
      area = &a;
      break;
    }
  }
  DialogueRecord line = MakePlaceholderDialogue();
  // The general line is used when no unopened chest is found or when its area is beyond the
  // highest area reached in flag 60, so the hint never points somewhere not yet reachable.
  if (area == nullptr || g_eventFlags[kFlagAreaReached] < area->area) {
    line.textJa = "ちなみに、今いけるダンジョンに@あけてない宝箱はないんだから！";
    line.textEn = "Ｔｈｅｒｅ　ａｒｅ　ｃｕｒｒｅｎｔｌｙ　ｎｏ　ｕｎｃｌａｉｍｅｄ　ｔｒｅａｓｕｒｅ　ｃｈｅｓｔｓ．";
  } else {
    const std::string name = UiText(static_cast<unsigned>(area->nameMessage));
    // The count is converted to full-width digits to match the full-width characters of the
    // surrounding text.
    const std::string count = v.ToFullWidthDigits(left);
    line.textJa = std::string("ちなみに、") + name + "にあけてない宝箱が" + count + "コあるんだから！";
    line.textEn = std::string("Ｔｈｅｒｅ　ａｒｅ　") + count +
                  "　ｕｎｃｌａｉｍｅｄ　ｔｒｅａｓｕｒｅ　ｃｈｅｓｔｓ　ｏｎ　ｔｈｅ　" + name + "．";
  }
  // The portrait, portrait kind and voice blip are set by hand because this record is built here
  // instead of being looked up from a line id.
  line.portrait = 9;
  line.portraitKind = 1;
  line.voiceBlip = 2;
  return line;
}

// Closes the upper window alone, the way CloseTalkWindows closes each window.
void CloseUpperWindow(C_murabito& v) {
  ObjRef<C_serihu>& slot = v.talkWindows[WindowSlotUpper];
  C_serihu* window = slot.Get();
  if (window == nullptr) return;
  // A window with screen effect 1 saved the camera height when it opened; it is put back before
  // the effect is cleared.
  if (window->screenEffect == 1) g_cameraY = window->savedCameraY;
  window->screenEffect = 0;
  window->lifeState = 2;
  // Resetting the slot leaves it empty, so later checks on the upper window find nothing there.
  slot.Reset();
}

void TreasureChestHint(C_murabito& v) {
  enum { kShort = 10, kOpening = 100, kHint = 200, kReward = 300 };
  if (v.eventStep == kFirstFrame) {
    if (g_storyProgress >= 810) {
      StartLines(v, {{"HIT002308"}});
      v.eventStep = kShort;
    } else if (g_eventFlags[kFlagQuestEquipmentGiven] == 1) {
      StartLines(v, {{"HIT002307"}});
      v.eventStep = kShort;
    } else {
      // The queue is built line by line instead of through StartLines because the third line is
      // included only from story progress 750.
      v.talkCount = 0;
      PushLine(v, {"HIT002300"});
      PushLine(v, {"HIT002301"});
      if (g_storyProgress >= 750) PushLine(v, {"HIT002306"});
      StartQueue(v);
      v.eventStep = kOpening;
    }
  }
  CloseWhenDone(v, kShort);
  if (v.eventStep == kOpening && LinesDone(v)) {
    CloseLines(v);
    // The chest check waits until the opening lines are done and closed, so the hint line is built
    // only while some chest is still unopened.
    if (EveryChestOpened()) {
      StartLines(v, {{"HIT002302"}, {"HIT002303"}, {"HIT002304"}, {"HIT002305"}});
      v.eventStep = kReward;
    } else {
      // The hint is one built record shown in the upper slot, so it is checked with
      // IsTalkWindowDone and closed with CloseUpperWindow instead of LinesDone and CloseLines.
      v.OpenTalkWindow(ChestHintLine(v), WindowSlotUpper, 0);
      v.eventStep = kHint;
    }
  }
  if (v.eventStep == kHint && v.IsTalkWindowDone(WindowSlotUpper)) {
    CloseUpperWindow(v);
    v.eventStep = kScriptDone;
  }
  if (v.eventStep == kReward && LinesDone(v)) {
    CloseLines(v);
    GiveEquipment(82, v);
    // Setting this flag sends every later talk to the short line at the start.
    g_eventFlags[kFlagQuestEquipmentGiven] = 1;
    v.eventStep = kScriptDone;
  }
}

// ---- One-hour wait ----

constexpr int kCountdownPicture = 12;
constexpr int kFramesPerSecond = 60;

// One frame of the countdown kept in g_eventVarB (minutes) and g_eventVarA
// (seconds); true when it is over.
bool StepCountdown(C_murabito& v) {
  // scriptTimer counts frames down to the next second. The wait starts it at 0, so the first call
  // ticks at once: 60:00 becomes 59:59 and the timer is set to 60.
  --v.scriptTimer;
  if (v.scriptTimer > 0) return false;
  // The end is detected one full second after reaching 0:00, so the wait lasts about 3600 seconds
  // of 60 frames each.
  if (g_eventVarB <= 0 && g_eventVarA <= 0) return true;
  // When the seconds drop below 0 a minute is taken and the seconds restart at 59, e.g. 12:00
  // becomes 11:59.
  if (--g_eventVarA < 0) {
    if (g_eventVarB > 0) --g_eventVarB;
    g_eventVarA = 59;
  }
  v.scriptTimer = kFramesPerSecond;
  return false;
}

void OneHourWait(C_murabito& v) {
  enum { kShort = 10, kAsk = 100, kAskAgain = 110, kAgreed = 120, kWaiting = 200, kOver = 300 };
  if (v.eventStep == kFirstFrame) {
    if (g_eventFlags[kFlagRequest62Met] == 1) {
      StartLines(v, {{"HIT071612"}});
      v.eventStep = kShort;
    } else {
      StartLines(v, {{"HIT071600"}, {"HIT071601"}, {"HIT071602"}, {"HIT071603"}, {"HIT071604"},
                     {"HIT071605"}, {"HIT071606"}});
      v.eventStep = kAsk;
    }
  }
  CloseWhenDone(v, kShort);
  if (const std::optional<int> answer = Answered(v, kAsk)) {
    if (*answer == 0) {
      StartLines(v, {{"HIT071607"}});
      v.eventStep = kAskAgain;
    } else {
      CloseAndEnd(v);
    }
  }
  if (const std::optional<int> answer = Answered(v, kAskAgain)) {
    if (*answer == 0) {
      StartLines(v, {{"HIT071608"}});
      v.eventStep = kAgreed;
    } else {
      CloseAndEnd(v);
    }
  }
  if (v.eventStep == kAgreed && LinesDone(v)) {
    CloseLines(v);
    // The countdown starts at 60 minutes and 0 seconds; g_eventPictureId is set before the image
    // view is spawned and cleared again when the wait ends.
    g_eventVarB = 60;
    g_eventVarA = 0;
    v.scriptTimer = 0;
    g_eventPictureId = kCountdownPicture;
    SpawnObject(new C_imageView(), ListEnd::Front);
    v.eventStep = kWaiting;
  }
  // The whole hour is spent in this step, with the talk windows already closed, one StepCountdown
  // call per frame.
  if (v.eventStep == kWaiting && StepCountdown(v)) {
    g_eventPictureId = 0;
    StartLines(v, {{"HIT071609"}, {"HIT071610"}, {"HIT071611"}});
    PlaySe(kSeCorrect);
    v.eventStep = kOver;
  }
  if (v.eventStep == kOver && LinesDone(v)) {
    CloseLines(v);
    // The reward is guarded by flag 62.
    GiveEquipmentOnce(37, 62, v);
    v.eventStep = kScriptDone;
  }
}

// ---- Battle challenge ----

constexpr int kChallengeEncounter = 149;

void BattleChallenge(C_murabito& v) {
  enum {
    kShort = 10, kAsk = 100, kAskAgain = 110, kAgreed = 120,
    kFighting = 200, kAfterBattle = 300, kPraise = 400, kReward = 500,
  };
  if (v.eventStep == kFirstFrame) {
    if (g_eventFlags[kFlagRequest63Met] == 1) {
      StartLines(v, {{"HIT010508"}});
      v.eventStep = kShort;
    } else {
      StartLines(v, {{"HIT010500"}, {"HIT010501"}, {"HIT010502"}});
      v.eventStep = kAsk;
    }
  }
  CloseWhenDone(v, kShort);
  if (const std::optional<int> answer = Answered(v, kAsk)) {
    if (*answer == 0) {
      StartLines(v, {{"HIT010503"}});
      v.eventStep = kAskAgain;
    } else {
      CloseAndEnd(v);
    }
  }
  if (const std::optional<int> answer = Answered(v, kAskAgain)) {
    if (*answer == 0) {
      StartLines(v, {{"HIT010504"}});
      v.eventStep = kAgreed;
    } else {
      CloseAndEnd(v);
    }
  }
  if (v.eventStep == kAgreed && LinesDone(v)) {
    CloseLines(v);
    // No escape; the field comes back in event mode after a win, a loss ends the game.
    StartBattle(-1, -1, 0, kChallengeEncounter, 0, 4, kBgmBoss, kBgmNone);
    v.eventStep = kFighting;
  }
  // Any nonzero g_battleResult ends the fight step; the script then waits 60 frames before
  // praising.
  if (v.eventStep == kFighting && g_battleResult != 0) {
    v.scriptTimer = 0;
    v.eventStep = kAfterBattle;
  }
  if (v.eventStep == kAfterBattle && ++v.scriptTimer >= 60) {
    StartLines(v, {{"HIT010505"}, {"HIT010506"}, {"HIT010507"}});
    PlayBgm(kBgmHero);
    v.eventStep = kPraise;
  }
  if (v.eventStep == kPraise && LinesDone(v)) {
    CloseLines(v);
    StopBgm();
    v.scriptTimer = 0;
    v.eventStep = kReward;
  }
  // A 30-frame pause after the music stops comes before the reward and the new music.
  if (v.eventStep == kReward && ++v.scriptTimer >= 30) {
    GiveEquipmentOnce(24, 63, v);
    PlayBgm(kBgmRoaringMountain);
    v.eventStep = kScriptDone;
  }
}

// ---- Fee checker ----

// Flags 65..72: the eight fees of the fee collectors, 1 once paid.
bool EveryFeePaid() {
  // The range is inclusive, eight flags in all, and each must be exactly 1.
  for (int flag = 65; flag <= 72; ++flag)
    if (g_eventFlags[flag] != 1) return false;
  return true;
}

void FeeChecker(C_murabito& v) {
  enum { kShort = 10, kCheck = 100, kReward = 200 };
  if (v.eventStep == kFirstFrame) {
    FaceTalker(v);
    if (g_eventFlags[kFlagRequest64Met] == 1) {
      StartLines(v, {{"HIT051706"}});
      v.eventStep = kShort;
    } else {
      StartLines(v, {{"HIT051700"}, {"HIT051701"}, {"HIT051702"}});
      v.eventStep = kCheck;
    }
  }
  CloseWhenDone(v, kShort);
  if (v.eventStep == kCheck && LinesDone(v)) {
    if (EveryFeePaid()) {
      StartLines(v, {{"HIT051703"}, {"HIT051704"}, {"HIT051705"}});
      v.eventStep = kReward;
    } else {
      // Unpaid fees end the talk after the three lines with no reward, so the player can come back
      // later.
      CloseAndEnd(v);
    }
  }
  if (v.eventStep == kReward && LinesDone(v)) {
    CloseLines(v);
    GiveEquipmentOnce(51, 64, v);
    v.eventStep = kScriptDone;
  }
}

// ---- Ten-question quiz ----

constexpr QuizQuestion kTenQuiz[] = {
    {"HIT002808", 0}, {"HIT002809", 3}, {"HIT002810", 1}, {"HIT002811", 1}, {"HIT002812", 0},
    {"HIT002813", 3}, {"HIT002814", 2}, {"HIT002815", 3}, {"HIT002816", 1}, {"HIT002817", 2},
};
constexpr int kTenQuizCount = static_cast<int>(std::size(kTenQuiz));
// The verdict by score 0..9; a full score has its own lines.
constexpr const char* kTenQuizVerdicts[] = {
    "HIT002819", "HIT002820", "HIT002821", "HIT002822", "HIT002823",
    "HIT002824", "HIT002825", "HIT002826", "HIT002827", "HIT002828",
};
static_assert(std::size(kTenQuizVerdicts) == kTenQuizCount);
// The sixth question (index 5) is asked with clock-tower music; once it is answered the battle
// music returns.
constexpr int kTenseQuestion = 5;

void AskTenQuizQuestion(C_murabito& v, int q) {
  StartLines(v, {{kTenQuiz[q].line}});
  if (q == kTenseQuestion) PlayBgm(kBgmClockTower);
}

void TenQuestionQuiz(C_murabito& v) {
  enum {
    kShort = 10, kAsk = 100, kRules = 200, kQuestion = 300,
    kTally = 400, kVerdict = 500, kFullScore = 600, kNotFull = 700,
  };
  if (v.eventStep == kFirstFrame) {
    FaceTalker(v);
    if (g_eventFlags[kFlagRequest73Met] == 1) {
      StartLines(v, {{"HIT002834"}});
      v.eventStep = kShort;
    } else {
      StartLines(v, {{"HIT002800"}, {"HIT002801"}, {"HIT002802"}});
      v.eventStep = kAsk;
    }
  }
  CloseWhenDone(v, kShort);
  if (const std::optional<int> answer = Answered(v, kAsk)) {
    if (*answer == 0) {
      StartLines(v, {{"HIT002803"}, {"HIT002804"}, {"HIT002805"}, {"HIT002806"}, {"HIT002807"}});
      v.eventStep = kRules;
    } else {
      CloseAndEnd(v);
    }
  }
  if (v.eventStep == kRules && LinesDone(v)) {
    v.scriptValueA = 0;  // the question
    v.scriptValueB = 0;  // the score
    PlayBgm(kBgmBattle);
    AskTenQuizQuestion(v, 0);
    v.eventStep = kQuestion;
  }
  if (const std::optional<int> answer = Answered(v, kQuestion)) {
    const int q = v.scriptValueA;
    // The score counts right answers only; the range check keeps q inside kTenQuiz before it is
    // read.
    if (q >= 0 && q < kTenQuizCount && *answer == kTenQuiz[q].right) ++v.scriptValueB;
    if (q == kTenseQuestion) PlayBgm(kBgmBattle);
    v.scriptValueA = q + 1;
    // After question 9 is answered scriptValueA becomes 10, which ends the questions and moves to
    // the tally.
    if (v.scriptValueA >= 0 && v.scriptValueA < kTenQuizCount) {
      AskTenQuizQuestion(v, v.scriptValueA);
    } else {
      StartLines(v, {{"HIT002818"}});
      PlayBgm(kBgmCastleTown);
      v.eventStep = kTally;
    }
  }
  // Recomputed each frame from scriptValueB and read only in the tally and verdict steps: all ten
  // right counts as full.
  const bool fullScore = v.scriptValueB >= kTenQuizCount;
  if (v.eventStep == kTally && LinesDone(v)) {
    if (fullScore) {
      StartLines(v, {{"HIT002829"}});
      PlaySe(kSeVictory);
    } else {
      StartLines(v, {{kTenQuizVerdicts[v.scriptValueB < 0 ? 0 : v.scriptValueB]}});
    }
    v.eventStep = kVerdict;
  }
  if (v.eventStep == kVerdict && LinesDone(v)) {
    if (fullScore) {
      StartLines(v, {{"HIT002831"}, {"HIT002832"}, {"HIT002833"}});
      v.eventStep = kFullScore;
    } else {
      StartLines(v, {{"HIT002830"}});
      v.eventStep = kNotFull;
    }
  }
  if (v.eventStep == kFullScore && LinesDone(v)) {
    CloseLines(v);
    GiveEquipmentOnce(17, 73, v);
    v.eventStep = kScriptDone;
  }
  // Scores below ten end here after their single closing line, with no reward.
  CloseWhenDone(v, kNotFull);
}

// One row per event: its id, talk script and participant script.
constexpr VillagerScriptRow kScripts[] = {
    {EventOf(79), FourQuestionQuiz, nullptr},
    {EventOf(88), CollectionGrader, nullptr},
    {EventOf(96), GiftVillager, nullptr},
    {EventOf(104), FullRecoveryVillager, nullptr},
    {EventOf(122), SixFlagCheck, nullptr},
    {EventOf(126), TreasureChestHint, nullptr},
    {EventOf(128), OneHourWait, nullptr},
    {EventOf(129), BattleChallenge, nullptr},
    {EventOf(130), FeeChecker, nullptr},
    {EventOf(131), TenQuestionQuiz, nullptr},
};
// Each event id may appear once, so a lookup by event cannot find two rows.
static_assert(EventsUnique(kScripts), "an event has one row");

}  // namespace

// Exposes the event table as a span over the static array, which lives for the whole program.
std::span<const VillagerScriptRow> QuestVillagerScriptRows() { return kScripts; }
