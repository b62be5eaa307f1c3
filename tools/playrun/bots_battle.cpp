// The battle bots: attack and guard.
#include <cmath>

#include "battle/b_chara.h"
#include "battle/b_player.h"
#include "battle/batoru_master.h"
#include "battle/battle_globals.h"
#include "core/master_access.h"
#include "core/obj.h"
#include "enemies/b_guide_e.h"
#include "tools/playrun/battle.h"
#include "ui/serihu.h"

namespace {

// How near (on each axis, between the boxes) a hostile object must come
// before the guard bot presses: a press guards for 10 frames at least, so a
// hit creeping at one pixel a frame must be closer than that when it does.
constexpr double kGuardReach = 8;

C_batoruMaster* Controller() {
  for (C_obj* o : g_liveObjectList)
    if (auto* m = dynamic_cast<C_batoruMaster*>(o); m != nullptr && m->lifeState == 1) return m;
  return nullptr;
}

bool Near(const C_obj* a, const C_obj* b) {
  return std::fabs(a->x - b->x) <= a->halfX + b->halfX + kGuardReach &&
         std::fabs(a->y - b->y) <= a->halfY + b->halfY + kGuardReach &&
         std::fabs(a->z - b->z) <= a->halfZ + b->halfZ + kGuardReach;
}

// The guardable hostile object closest to touching a living member, or null.
const C_bChara* IncomingHit() {
  for (const C_obj* o : g_liveObjectList) {
    const auto* c = dynamic_cast<const C_bChara*>(o);
    if (c == nullptr || c->lifeState != 1 || !c->hostileBoxesActive) continue;
    if (GuardButtonFor(c->attackDirection) < 0) continue;
    for (int m = 0; m < 4; ++m) {
      const C_bPlayer* member = GetBattleMember(m);
      if (member == c || !InBattle(member)) continue;
      if (c->attackTarget != 99 && c->attackTarget != m) continue;
      if (Near(c, member)) return c;
    }
  }
  return nullptr;
}

// The input an enemy waits for while its guide blinks above it.
int CueButton() {
  for (const C_obj* o : g_liveObjectList) {
    const auto* guide = dynamic_cast<const C_bGuideE*>(o);
    if (guide == nullptr || guide->lifeState != 1) continue;
    switch (guide->guideType) {
      case 1: return GameButton::Right;
      case 2: return GameButton::Down;
      case 3: return GameButton::Action;
      default: break;
    }
  }
  return -1;
}

// A dialogue window of the battle's talk waits for the button.
bool TalkWaits() {
  for (const C_obj* o : g_liveObjectList) {
    const auto* window = dynamic_cast<const C_serihu*>(o);
    if (window != nullptr && window->lifeState == 1 && window->finished == 0 &&
        (window->buttonWait != 0 || window->choiceActive == 1))
      return true;
  }
  return false;
}

// On the command ring: Jump out of the help page, Action on the wanted
// command, else one step towards it.
int RingButton(const C_batoruMaster* m, int command, int stepButton) {
  if (m->helpShown) return GameButton::Jump;
  return m->commandIndex == command ? GameButton::Action : stepButton;
}

}  // namespace

int PlayrunTapBot::Buttons(int) {
  if (pressedLast_) {
    pressedLast_ = false;
    return 0;
  }
  const int button = Choose();
  if (button < 0) return 0;
  pressedLast_ = true;
  return PlayrunButton(button);
}

int GuardButtonFor(int attackDirection) {
  switch (attackDirection) {
    case FromRight: return GameButton::Right;
    case FromFront: return GameButton::Down;
    case FromLeft: return GameButton::Left;
    case FromBehind: return GameButton::Up;
    case FromAbove: return GameButton::Action;
    default: return -1;
  }
}

int PlayrunAttackBot::Choose() {
  const C_batoruMaster* m = Controller();
  if (m == nullptr) return -1;
  int button = -1;
  switch (m->phase) {
    case PhaseCommandRing:
      button = RingButton(m, CommandAttack, GameButton::Left);
      break;
    case PhaseIntroTalk:
    case PhaseEnemyActs:  // enemies that talk as they act
      if (TalkWaits()) button = GameButton::Action;
      break;
    case PhaseAttackTarget:
      button = GameButton::Action;
      break;
    case PhaseReward:
      if (m->rewardStep == 1) button = GameButton::Action;
      break;
    case PhaseLevelUp:
      if (m->buttonIconShown || m->levelUpState == 900) button = GameButton::Action;
      break;
    default:
      break;
  }
  return button;
}

int PlayrunGuardBot::Buttons(int) {
  const C_batoruMaster* m = Controller();
  if (m == nullptr || m->phase != PhaseEnemyActs || g_guardInputState != 0) return 0;
  if (const C_bChara* hit = IncomingHit()) return PlayrunButton(GuardButtonFor(hit->attackDirection));
  const int cue = CueButton();
  return cue >= 0 ? PlayrunButton(cue) : 0;
}

int PlayrunEscapeBot::Choose() {
  const C_batoruMaster* m = Controller();
  if (m == nullptr) return -1;
  int button = -1;
  switch (m->phase) {
    case PhaseCommandRing:
      button = RingButton(m, CommandRunAway, GameButton::Right);
      break;
    case PhaseRunConfirm:
      button = GameButton::Action;
      break;
    case PhaseActionWait: {
      // The roulette turns until Action stops it; the bot stops it on an even
      // slot, where the escape succeeds (the slot the frame will show).
      const C_bPlayer* front = GetBattleMember(MemberAtPosition(0));
      if (front->battleState != MemberEscape || front->actionStep != 3) break;
      const bool steps = front->frameTimer + 1 >= front->rouletteStepFrames;
      const int slot = steps ? (front->rouletteSlot >= 5 ? 0 : front->rouletteSlot + 1) : front->rouletteSlot;
      if (slot % 2 == 0) button = GameButton::Action;
      break;
    }
    default:
      break;
  }
  return button;
}

namespace {

const PlayrunBotRow kEscapeBot{
    "escape", "in battle: Run Away, stopping the roulette on a slot that lets the party go",
    &MakePlayrunBot<PlayrunEscapeBot>};
const PlayrunBotRow kAttackBot{
    "attack",
    "in battle: Attack for every member on the first enemy offered, the intro talk, the reward and "
    "the level-ups",
    &MakePlayrunBot<PlayrunAttackBot>};
const PlayrunBotRow kGuardBot{
    "guard",
    "in battle: the direction that blocks an enemy's hit while it comes at a member, and the "
    "input an enemy's blinking guide asks for",
    &MakePlayrunBot<PlayrunGuardBot>};

}  // namespace
