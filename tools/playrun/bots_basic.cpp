// The bots that need no subsystem of their own: none, and decide, which
// answers every dialogue window or menu that waits for the decide button.
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>

#include "core/obj.h"
#include "tools/playrun.h"
#include "ui/serihu.h"

namespace {

// The dialogue key of the line a window shows: the current entry of the talk
// queue that owns the window; empty for a window no queue waits on.
std::string KeyShownIn(const C_serihu& window) {
  for (C_obj* o : g_liveObjectList) {
    const auto* owner = dynamic_cast<const C_Rchara*>(o);
    if (owner == nullptr || owner->lifeState != 1 || owner->talkCursor < 0 ||
        owner->talkCursor >= kTalkQueueSize)
      continue;
    const TalkEntry& e = owner->talkEntries[owner->talkCursor];
    if ((e.windowSlot == WindowSlotUpper || e.windowSlot == WindowSlotLower) &&
        owner->talkWindows[e.windowSlot].Get() == &window)
      return e.dialogueKey;
  }
  return {};
}

class NoBot : public PlayrunBot {
 public:
  int Buttons(int) override { return 0; }
};

// Answers by dialogue key (decide:KEY=N,...): the choice a player who knows
// the question gives; every other question gets the run's --choice.
using Answers = std::map<std::string, int>;

// A question on screen whose cursor is not yet on its answer (it is moved
// down a step at a time, wrapping).
bool ChoiceToMove(const Answers& answers) {
  for (const C_obj* o : g_liveObjectList) {
    const auto* window = dynamic_cast<const C_serihu*>(o);
    if (window == nullptr || window->lifeState != 1 || window->finished != 0 || window->choiceActive != 1)
      continue;
    int choice = PlayrunChoice();
    if (!answers.empty()) {
      const auto known = answers.find(KeyShownIn(*window));
      if (known != answers.end()) choice = known->second;
    }
    if (window->choiceCount > choice && window->choiceCursor != choice) return true;
  }
  return false;
}

// "KEY=N,KEY=N": a dialogue key and a choice of 0..3 each.
bool ParseAnswers(const std::string& argument, Answers* answers, std::string* error) {
  std::stringstream in(argument);
  std::string item;
  while (std::getline(in, item, ',')) {
    const size_t eq = item.find('=');
    char* end = nullptr;
    const long n = eq == std::string::npos ? -1 : std::strtol(item.c_str() + eq + 1, &end, 10);
    if (eq == 0 || n < 0 || n > 3 || end == item.c_str() + eq + 1 || *end != '\0') {
      *error = "decide: '" + item + "' is not KEY=N with a choice N of 0..3";
      return false;
    }
    (*answers)[item.substr(0, eq)] = static_cast<int>(n);
  }
  if (answers->empty()) *error = "decide: no answers given (decide:KEY=N,...)";
  return !answers->empty();
}

// A dialogue window waits at a B code, at the end of its text, or on a choice;
// menus say so through their rows.
bool SomethingWaits() {
  for (const C_obj* o : g_liveObjectList) {
    const auto* window = dynamic_cast<const C_serihu*>(o);
    if (window != nullptr && window->lifeState == 1 && window->finished == 0 &&
        (window->buttonWait != 0 || window->choiceActive == 1))
      return true;
  }
  return PlayrunMenuWaits();
}

// The game reads a press as a counter of 1, so the bot lets go for a frame
// after every press.
class DecideBot : public PlayrunBot {
 public:
  bool Configure(const std::string& argument, std::string* error) override {
    return argument.empty() || ParseAnswers(argument, &answers_, error);
  }

  int Buttons(int) override {
    if (pressedLast_) {
      pressedLast_ = false;
      return 0;
    }
    if (ChoiceToMove(answers_)) {
      pressedLast_ = true;
      return PlayrunButton(GameButton::Down);
    }
    pressedLast_ = SomethingWaits();
    return pressedLast_ ? PlayrunButton(GameButton::Action) : 0;
  }

 private:
  bool pressedLast_ = false;
  Answers answers_;
};

const PlayrunBotRow kNoBot{"none", "presses nothing", &MakePlayrunBot<NoBot>};
const PlayrunBotRow kDecideBot{
    "decide",
    "presses Action whenever a dialogue or menu waits, releasing in between; a question gets --choice, or "
    "the choice decide:KEY=N,... gives its line's dialogue key",
    &MakePlayrunBot<DecideBot>};

}  // namespace
