// The battle bots: attack, skills, escape and guard.
#include <algorithm>
#include <cmath>

#include "battle/b_chara.h"
#include "battle/b_player.h"
#include "battle/batoru_master.h"
#include "battle/battle_globals.h"
#include "core/master_access.h"
#include "core/master_records.h"
#include "core/obj.h"
#include "enemies/b_guide_e.h"
#include "tools/playrun/battle.h"
#include "tools/playrun/member_play.h"
#include "ui/serihu.h"

namespace {

C_batoruMaster* Controller() {
  for (C_obj* o : g_liveObjectList)
    if (auto* m = dynamic_cast<C_batoruMaster*>(o); m != nullptr && m->lifeState == 1) return m;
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

// The menus around a member's action that both member bots answer the same
// way: the intro talk, the enemy cursor, the reward and the level-ups.
int CommonMenuButton(const C_batoruMaster* m) {
  switch (m->phase) {
    case PhaseIntroTalk:
    case PhaseEnemyActs:  // enemies that talk as they act
      return TalkWaits() ? GameButton::Action : -1;
    case PhaseAttackTarget:
    case PhaseSkillTarget: return GameButton::Action;
    case PhaseReward: return m->rewardStep == 1 ? GameButton::Action : -1;
    case PhaseLevelUp:
      return m->buttonIconShown || m->levelUpState == 900 ? GameButton::Action : -1;
    default: return -1;
  }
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

int PlayrunMemberBot::Buttons(int) {
  int held = 0;
  if (const C_bPlayer* acting = PlayrunActingMember()) {
    Acting(*acting);
    const PlayrunPress press = PlayMemberAction(*acting);
    held = press.hold | (press.tap & ~heldLast_);
  } else if (heldLast_ == 0) {
    const int button = ChooseMenu();
    if (button >= 0) held = PlayrunButton(button);
  }
  heldLast_ = held;
  return held;
}

int PlayrunAttackBot::ChooseMenu() {
  const C_batoruMaster* m = Controller();
  if (m == nullptr) return -1;
  if (m->phase == PhaseCommandRing) return RingButton(m, CommandAttack, GameButton::Left);
  return CommonMenuButton(m);
}

namespace {
// Skills the bot can use at all: learned, and not waiting for a fainted or
// ailing member.
bool Usable(int character, int s) {
  const SkillRecord skill = GetSkillRecord(character, s, nullptr);
  return skill.learned == 1 && skill.kind != ItemRevive && skill.kind != ItemCure;
}
}  // namespace

void PlayrunSkillsBot::Acting(const C_bPlayer& member) {
  const int c = member.characterIndex;
  if (member.battleState != MemberSkill || c < 0 || c > 3) return;
  if (member.skillIndex < 0 || member.skillIndex > 4) return;
  used[c] |= 1 << member.skillIndex;
  bool all = true;
  for (int s = 0; s < 5; ++s)
    if (Usable(c, s) && (used[c] >> s & 1) == 0) all = false;
  // The round ends when the member leaves its last skill.
  if (all) roundDone_[c] = 1;
}

int PlayrunSkillsBot::WantedSkill(int character) const {
  if (character < 0 || character > 3) return -1;
  const int mp = GetPartyRecord(character).mp;
  const int done = roundDone_[character] ? 0 : used[character];
  for (int s = 0; s < 5; ++s)
    if (Usable(character, s) && (done >> s & 1) == 0 && mp >= GetSkillMpCost(character, s, -1))
      return s;
  return -1;
}

int PlayrunSkillsBot::ChooseMenu() {
  const C_batoruMaster* m = Controller();
  if (m == nullptr) return -1;
  for (int c = 0; c < 4; ++c)
    if (roundDone_[c]) {
      roundDone_[c] = 0;
      used[c] = 0;
    }
  switch (m->phase) {
    case PhaseCommandRing: {
      const bool skill = WantedSkill(MemberAtPosition(0)) >= 0;
      return RingButton(m, skill ? CommandMagic : CommandAttack, GameButton::Left);
    }
    case PhaseSkillList: {
      if (m->helpShown || !m->hasSkills) return GameButton::Jump;
      const int wanted = WantedSkill(m->skillMember);
      if (wanted < 0) return GameButton::Jump;
      return m->skillIndex == wanted ? GameButton::Action : GameButton::Down;
    }
    default: return CommonMenuButton(m);
  }
}

namespace {

// Frames ahead the guard bot looks: well inside the shortest guard window (10).
constexpr int kGuardLookAhead = 4;

// Whether a box of a, moved by (dx, dy, dz), overlaps a box of b, as the
// members' hit check sees it (closed intervals). A press that finds no hit
// locks the guard for a second, so the test is exact, without a margin.
bool BoxesMeet(const C_obj* a, double dx, double dy, double dz, const C_obj* b) {
  const int countA = std::clamp(a->hitBoxCount, 0, static_cast<int>(kMaxHitBoxes));
  const int countB = std::clamp(b->hitBoxCount, 0, static_cast<int>(kMaxHitBoxes));
  const double origin[3] = {a->x + dx, a->y + dy, a->z + dz};
  const double other[3] = {b->x, b->y, b->z};
  for (int i = 0; i < countA; ++i) {
    for (int j = 0; j < countB; ++j) {
      bool apart = false;
      for (int axis = 0; axis < 3; ++axis) {
        if (b->hitBoxes[j][2 * axis] + other[axis] > a->hitBoxes[i][2 * axis + 1] + origin[axis] ||
            b->hitBoxes[j][2 * axis + 1] + other[axis] < a->hitBoxes[i][2 * axis] + origin[axis])
          apart = true;
      }
      if (!apart) return true;
    }
  }
  return false;
}

}  // namespace

int PlayrunGuardBot::Buttons(int) {
  const C_batoruMaster* master = Controller();
  std::vector<Seen> seen;
  int button = -1;
  // A hit already taken waits for its guard through the hit freeze: a bullet
  // that stops hurting once taken is no longer hostile by then.
  for (int m = 0; m < 4 && button < 0; ++m) {
    const C_bPlayer* member = GetBattleMember(m);
    if (InBattle(member) && member->guardPending && !member->hitReacting)
      button = GuardButtonFor(member->incomingDirection);
  }
  for (const C_obj* o : g_liveObjectList) {
    const auto* c = dynamic_cast<const C_bChara*>(o);
    if (c == nullptr || c->lifeState != 1 || !c->hostileBoxesActive) continue;
    if (GuardButtonFor(c->attackDirection) < 0) continue;
    seen.push_back({c->Serial(), c->x, c->y, c->z});
    if (button >= 0) continue;
    // The next hit taken freezes the scene until it is judged: the bot then
    // guards it by the direction it really came from (an attack may turn its
    // guard in the last frames before it touches, as the last form's circling
    // shot does). Only a further hit of the same attack needs the look-ahead.
    if (g_guardInputFrames == 0) continue;
    double vx = 0, vy = 0, vz = 0;
    for (const Seen& s : lastSeen_) {
      if (s.serial != c->Serial()) continue;
      vx = c->x - s.x;
      vy = c->y - s.y;
      vz = c->z - s.z;
    }
    for (int m = 0; m < 4 && button < 0; ++m) {
      const C_bPlayer* member = GetBattleMember(m);
      if (member == c || !InBattle(member)) continue;
      if (c->attackTarget != 99 && c->attackTarget != m) continue;
      // A member still reacting to the last hit records no new one; a press
      // for it would only lock the guard while an attack that runs through
      // the party reaches the next member.
      if (member->hitReacting) continue;
      for (int k = 0; k <= kGuardLookAhead; ++k) {
        if (BoxesMeet(c, vx * k, vy * k, vz * k, member)) {
          button = GuardButtonFor(c->attackDirection);
          break;
        }
      }
    }
  }
  // A hit put straight onto a member and gone at once (a splash, a drop) is
  // seen only once the member has taken it: the hit freeze still leaves time
  // to guard it.
  for (int m = 0; m < 4 && button < 0; ++m) {
    const C_bPlayer* member = GetBattleMember(m);
    if (InBattle(member) && member->guardPending) button = GuardButtonFor(member->incomingDirection);
  }
  lastSeen_ = std::move(seen);
  if (master == nullptr || master->phase != PhaseEnemyActs || g_guardInputState != 0) return 0;
  if (button >= 0) return PlayrunButton(button);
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
    "in battle: Attack for every member on the first enemy offered, each attack played for its "
    "best timing; the intro talk, the reward and the level-ups",
    &MakePlayrunBot<PlayrunAttackBot>};
const PlayrunBotRow kSkillsBot{
    "skills",
    "in battle: each member's skills in turn (Attack when it cannot pay for one), each played for "
    "its best result; the intro talk, the reward and the level-ups",
    &MakePlayrunBot<PlayrunSkillsBot>};
const PlayrunBotRow kGuardBot{
    "guard",
    "in battle: the direction that blocks an enemy's hit while it comes at a member, and the "
    "input an enemy's blinking guide asks for",
    &MakePlayrunBot<PlayrunGuardBot>};

}  // namespace
