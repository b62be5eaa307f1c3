// The bots that need no subsystem of their own: none, and decide, which
// answers every dialogue window or menu that waits for the decide button.
#include "core/obj.h"
#include "tools/playrun.h"
#include "ui/serihu.h"

namespace {

class NoBot : public PlayrunBot {
 public:
  int Buttons(int) override { return 0; }
};

// A question on screen whose cursor is not yet on the run's --choice (it is
// moved down a step at a time, wrapping).
bool ChoiceToMove() {
  for (const C_obj* o : g_liveObjectList) {
    const auto* window = dynamic_cast<const C_serihu*>(o);
    if (window != nullptr && window->lifeState == 1 && window->finished == 0 &&
        window->choiceActive == 1 && window->choiceCount > PlayrunChoice() &&
        window->choiceCursor != PlayrunChoice())
      return true;
  }
  return false;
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
  int Buttons(int) override {
    if (pressedLast_) {
      pressedLast_ = false;
      return 0;
    }
    if (ChoiceToMove()) {
      pressedLast_ = true;
      return PlayrunButton(GameButton::Down);
    }
    pressedLast_ = SomethingWaits();
    return pressedLast_ ? PlayrunButton(GameButton::Action) : 0;
  }

 private:
  bool pressedLast_ = false;
};

const PlayrunBotRow kNoBot{"none", "presses nothing", &MakePlayrunBot<NoBot>};
const PlayrunBotRow kDecideBot{
    "decide",
    "presses Action whenever a dialogue or menu waits (a question: --choice), releasing in between",
    &MakePlayrunBot<DecideBot>};

}  // namespace
