// Things to read: the signboards (event 12, the lines of the trigger that
// fired), the stone tablets (event 53, one flag each) and the notice board of
// map 203 (event 80).
#include "actors/kikuo.h"
#include "core/event_flags.h"
#include "core/game_state.h"
#include "events/script_steps.h"
#include "events/written_scripts.h"

namespace {

// The step at which each reader waits; EndWhenRead closes the talk and ends the event once the
// queue reports done.
enum { kRead = 100 };

constexpr int kTabletsFrom = 280;  // before it the tablets cannot be read
constexpr int kFirstTablet = 5, kLastTablet = 11;
constexpr const char* kTabletTexts[] = {"SEKIBAN01", "SEKIBAN02", "SEKIBAN03", "SEKIBAN04",
                                        "SEKIBAN05", "SEKIBAN06"};  // params 5..10

// True when any flag from kFirstTablet to kLastTablet inclusive is set, seven flags in all.
bool AnyTabletRead() {
  for (int flag = kFirstTablet; flag <= kLastTablet; ++flag)
    if (g_eventFlags[flag] != 0) return true;
  return false;
}

}  // namespace

int RunEvent012ReadSignboard(C_kikuo& p) {
  if (p.eventStep == kStepFirst) {
    StandStill(p);
    // Four key slots are read. The first is queued even when empty; the other three are queued
    // only when they hold a key.
    const std::string* keys = p.firedTrigger.dialogueKeys;
    QueueLines(p, {keys[0].c_str()});
    for (int i = 1; i < 4; ++i)
      if (!keys[i].empty()) QueueMoreLine(p, keys[i].c_str());
    p.eventStep = kRead;
  }
  EndWhenRead(p, kRead);
  return 1;
}

int RunEvent053StoneTablet(C_kikuo& p) {
  if (p.eventStep == kStepFirst) {
    StandStill(p);
    const int tablet = g_eventParam;
    if (g_storyProgress < kTabletsFrom) {
      QueueLines(p, {"SEKIBANHK"});
    } else {
      // Param 7 gives index 2. A param outside 5..10 falls back to SEKIBAN07.
      const int text = tablet - kFirstTablet;
      QueueLines(p, {text >= 0 && text < 6 ? kTabletTexts[text] : "SEKIBAN07"});
      const bool valid = tablet >= 0 && tablet < kEventFlagCount;
      // The check runs before this tablet's flag is set. So the first tablet ever read adds
      // SEKIBANON, an unread tablet after that adds SEKIBANTW, and a re-read adds nothing.
      if (!AnyTabletRead())
        QueueMoreLine(p, "SEKIBANON");
      else if (valid && g_eventFlags[tablet] == 0)
        QueueMoreLine(p, "SEKIBANTW");
      if (valid) g_eventFlags[tablet] = 1;
    }
    p.eventStep = kRead;
  }
  EndWhenRead(p, kRead);
  return 1;
}

int RunEvent080(C_kikuo& p) {
  if (p.eventStep == kStepFirst) {
    StandStill(p);
    if (g_eventParam == 1) {
      QueueLines(p, {"HIT061000"});
      // The two extra lines come only before story 510 and while the quiz flag is set.
      if (g_storyProgress < 510 && g_eventFlags[kFlagQuizProgress] != 0) {
        QueueMoreLine(p, "HIT061001");
        QueueMoreLine(p, "HIT061002");
      }
    } else {
      QueueLines(p, {"dummy"});
    }
    p.eventStep = kRead;
  }
  EndWhenRead(p, kRead);
  return 1;
}
