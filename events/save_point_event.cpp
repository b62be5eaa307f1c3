// The save point (event 18, villager type 0): a yes writes the save-point
// file of the current slot and says so; a write that fails says that instead.
// From story 770 on nothing is saved.
#include "actors/kikuo.h"
#include "actors/save_records.h"
#include "core/game_state.h"
#include "events/script_steps.h"
#include "events/written_scripts.h"
#include "ui/dialogue_table.h"

namespace {

constexpr int kNoSavingFrom = 770;
constexpr int kSavePointSave = 0;  // SaveGame's kind of the save-point file
constexpr const char* kSaveFailedKey = "SAVEPOIN3";

enum { kAsk = 100, kSave = 200, kTell = 300, kTold = 400, kRefused = 1000 };

// The failure line: the master's when it has one, else the game's own.
void TellSaveFailed(C_kikuo& p) {
  if (g_dialogueTable.count(kSaveFailedKey) > 0) {
    QueueLines(p, {kSaveFailedKey});
    return;
  }
  QueueLines(p, {});
  DialogueRecord line;
  line.textJa = "セーブできませんでした。";
  line.textEn = "Ｓａｖｅ　ｆａｉｌｅｄ．";
  p.OpenTalkWindow(line, 0, 0);
}

}  // namespace

int RunEvent018SavePoint(C_kikuo& p) {
  if (p.eventStep == kStepFirst) {
    StandStill(p);
    if (g_storyProgress < kNoSavingFrom) {
      QueueLines(p, {"SAVEPOIN0"});
      p.eventStep = kAsk;
    } else {
      QueueLines(p, {"SAVEPOIN2"});
      p.eventStep = kRefused;
    }
  }
  if (p.eventStep == kAsk && TalkDone(p)) {
    if (AnsweredYes(p)) {
      p.eventStep = kSave;
    } else {
      CloseTalk(p);
      EndScript(p);
    }
  }
  // Saving and the line about it come in the frame of the answer.
  if (p.eventStep == kSave) {
    g_eventVarA = SaveGame(kSavePointSave) ? 1 : 0;
    p.eventStep = kTell;
  }
  if (p.eventStep == kTell) {
    if (g_eventVarA == 1)
      QueueLines(p, {"SAVEPOIN1"});
    else
      TellSaveFailed(p);
    p.eventStep = kTold;
  }
  // The built-in line has no queue entry: its window tells when it is read.
  if ((p.eventStep == kTold || p.eventStep == kRefused) && TalkDone(p) && p.IsTalkWindowDone(0)) {
    CloseTalk(p);
    EndScript(p);
  }
  return 1;
}
