/*
 * Runs the party-member base in battle. Status reads and writes go through the character's
 * PartyRecord, and equipment checks go through its slots. Update applies gravity, then calls
 * StepState, which first picks one pose by priority and then advances the member state machine; a
 * state may hand over to later states within the same frame. Update then maps the animation cell
 * to the character's sheet. The item and escape commands are multi-frame step machines driven by
 * actionStep and frameTimer, and ResetActionState clears them whenever a command starts or ends.
 * ApplyItemEffect is the recovery routine used by item use.
 */
#include "battle/b_player.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "battle/b_guide.h"
#include "battle/battle_globals.h"
#include "core/assets.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/master_access.h"
#include "core/master_records.h"
#include "core/numeric.h"
#include "core/sound_names.h"
#include "core/test_play.h"
#include "battle/battle_setup.h"
#include "platform/platform.h"
#include "ui/efect.h"
#include "ui/popups.h"
#include "ui/seni_feedio.h"

namespace {

// FormationXOf in b_vizov.cpp uses the same literal, so changing this value would make the two
// disagree on formation coordinates after flooring.
constexpr double kPi = 3.1415926;  // the game's own pi for degrees
// Upper bound of the clamp applied when an item is used up in UseBattleItem.
constexpr int kMaxItemCount = 999;

// Equipment the member base tests (slot, id).
constexpr int kTwoActionsSlot = SlotBand, kTwoActionsId = 82;
constexpr int kSlowRouletteSlot = SlotMiso, kSlowRouletteId = 77;
constexpr int kSureEscapeSlot = SlotMiso, kSureEscapeId = 78;
// Checked once, in MemberStart, before the first turn begins.
constexpr int kStartAtOneHpSlot = SlotChest, kStartAtOneHpId = 87;

// Frames per roulette step by failed escapes so far (the last for 5 or more).
constexpr int kRouletteStepFrames[] = {1, 2, 4, 8, 16, 32};
// The failed-escape counter stops at 10, but the roulette speed only reads up to 5 of it.
constexpr int kMaxEscapeAttempts = 10;

// Cells of each character's sheet.
struct MemberSheet {
  // Indexed by the cell that StepAnimation returns; Update checks the index against count.
  const int* cells;
  int count;
};
// Indexed by characterIndex, so the order must follow character indices 0..3.
const MemberSheet kMemberSheets[kPartySize] = {
    {g_sheetVizov, static_cast<int>(std::size(g_sheetVizov))},
    {g_sheetOnna, static_cast<int>(std::size(g_sheetOnna))},
    {g_sheetMazin, static_cast<int>(std::size(g_sheetMazin))},
    {g_sheetPanya, static_cast<int>(std::size(g_sheetPanya))},
};

bool ValidCharacter(int c) { return c >= 0 && c < kPartySize; }

// Returns null for an index outside 0..3 or a level outside 0..99, which keeps every
// levelRows[r->level] lookup below in range. Callers return 0 or do nothing on null.
PartyRecord* RecordOf(int character) {
  if (!ValidCharacter(character)) return nullptr;
  PartyRecord& r = g_partyRecords[character];
  if (r.level < 0 || r.level > 99) return nullptr;
  return &r;
}

// Places a point on an ellipse with radius 80 in x and 48 in z. For example, 90 degrees gives
// floor(80 + centre x), and 0 degrees gives floor(48 + centre z) in depth.
double FormationX(int angleDeg) {
  return std::floor(std::sin(angleDeg * kPi / 180.0) * 80 + g_formationCenter[0]);
}
double FormationZ(int angleDeg) {
  return std::floor(std::cos(angleDeg * kPi / 180.0) * 48 + g_formationCenter[1]);
}

// Skips g_fallbackPlayer and members that are not targetable, such as characters outside the party
// (see PlaceAtFormation).
template <class F>
void ForEachTargetableMember(F f) {
  for (int c = 0; c < kBattleMemberCount; ++c) {
    C_bPlayer* m = GetBattleMember(c);
    if (m != g_fallbackPlayer && m->targetable == 1) f(m);
  }
}

}  // namespace

C_bPlayer::C_bPlayer() {
  name = "bPlayer";
  updatePriority = 200;
  // Starting in MemberStart lets the first StepState apply the start-of-battle equipment before
  // the first turn.
  battleState = MemberStart;
}

// --- Status -------------------------------------------------------------------

int C_bPlayer::GetStatus(int id) {
  const PartyRecord* r = RecordOf(characterIndex);
  if (r == nullptr) return 0;
  switch (id) {
    case StatMaxHp:
    case StatMaxMp:
    case StatAttack:
    case StatDefence:
    case StatGuts: {
      // Base value from the level row plus the bonus of each worn piece whose id is in range. The
      // sum is kept in long long so it cannot overflow before AddClamped. For example, base attack
      // 100 with pieces giving 20 and 5 returns 125.
      long long sum = r->levelRows[r->level][id];
      for (int slot = 0; slot < kEquipSlots; ++slot) {
        const int piece = r->equipped[slot];
        if (piece >= 0 && piece < kEquipCount) sum += g_equipTable[piece].bonus[id];
      }
      return AddClamped(0, sum, INT_MIN, INT_MAX);
    }
    case StatLevel: return r->level;
    case StatHp: return r->hp;
    case StatMp: return r->mp;
    case StatPowerPercent: return r->powerPercent;
    default: return 0;
  }
}

void C_bPlayer::SetPowerPercent(int value) {
  if (PartyRecord* r = RecordOf(characterIndex)) r->powerPercent = value;
}

// Adds with clamping, then floors at 0. Reaching 0 also clears the ailment.
void C_bPlayer::AddHp(int delta) {
  PartyRecord* r = RecordOf(characterIndex);
  if (r == nullptr) return;
  r->hp = AddClamped(r->hp, delta, INT_MIN, INT_MAX);
  if (r->hp <= 0) {
    r->hp = 0;
    // A fainted member carries no ailment.
    ailment = AilmentNone;
    ailmentTurns = 0;
  }
  // The cap is the level row's max HP without equipment bonuses, unlike GetStatus(StatMaxHp). For
  // example, with a row maximum of 200, HP of 190 plus 50 becomes 200.
  const int maxHp = r->levelRows[r->level][StatMaxHp];
  if (r->hp > maxHp) r->hp = maxHp;
}

void C_bPlayer::AddMp(int delta) {
  PartyRecord* r = RecordOf(characterIndex);
  if (r == nullptr) return;
  r->mp = AddClamped(r->mp, delta, INT_MIN, INT_MAX);
  // MP floors at 0 without touching the ailment.
  if (r->mp < 0) r->mp = 0;
  const int maxMp = r->levelRows[r->level][StatMaxMp];
  if (r->mp > maxMp) r->mp = maxMp;
}

void C_bPlayer::SetHpToOne() {
  PartyRecord* r = RecordOf(characterIndex);
  if (r == nullptr) return;
  r->hp = 1;
  const int maxHp = r->levelRows[r->level][StatMaxHp];
  // Lowers HP further only when the row's max HP is below 1.
  if (r->hp > maxHp) r->hp = maxHp;
}

bool C_bPlayer::IsInPinch() {
  // The threshold is truncated: with max HP 95, a tenth is 9.5, which truncates to 9, so HP 9 or
  // less is a pinch.
  return GetStatus(StatHp) <= TruncToInt(GetStatus(StatMaxHp) * 0.1);
}

int C_bPlayer::EquippedId(int slot) const {
  // Returns -1 for a bad character or slot, so Wears never matches a real id there.
  if (!ValidCharacter(characterIndex) || slot < 0 || slot >= kEquipSlots) return -1;
  return g_partyRecords[characterIndex].equipped[slot];
}

int C_bPlayer::CountWornEffect(int effect) const {
  int count = 0;
  for (int slot = 0; slot < kEquipSlots; ++slot) {
    const int piece = EquippedId(slot);
    if (piece >= 0 && piece < kEquipCount && g_equipTable[piece].effect == effect) ++count;
  }
  return count;
}

// Does nothing in the base; member classes map the animation id to a window of their sheet.
void C_bPlayer::SetAnimation(int) {}

// --- Placement and the per-frame machine -------------------------------------

void C_bPlayer::PlaceAtFormation() {
  const int position = ValidCharacter(characterIndex) ? g_battlePosition[characterIndex] : -1;
  // Battle positions 0..3 select an angle from positionAngle; anything else uses 0 degrees.
  const int a = position >= 0 && position <= 3 ? positionAngle[position] : 0;
  x = FormationX(a);
  // y is the centre, so subtracting halfY stands the member on the ground line at 384.
  y = std::floor(384.0 - halfY);
  z = FormationZ(a);
  // A character outside the party stays in place but is untargetable and paused, which keeps it
  // out of the escape slides and the ready pose.
  if (!ValidCharacter(characterIndex) || g_partyMembership[characterIndex] == 0) {
    targetable = 0;
    paused = 1;
  }
  ClearHitBoxes();
  // The hit box covers 80% of the member's half-extents in each axis.
  AddHitBox(-halfX * 0.8, -halfY * 0.8, -halfZ * 0.8, halfX * 0.8, halfY * 0.8, halfZ * 0.8);
}

void C_bPlayer::Update() {
  if (gravityOn == 1) ApplyGravity();
  StepState();
  // A cell outside the sheet shows g_blankImage. With characterIndex -1, as in the base, image is
  // left unchanged.
  const int cell = StepAnimation();
  if (ValidCharacter(characterIndex)) {
    const MemberSheet& sheet = kMemberSheets[characterIndex];
    image = cell >= 0 && cell < sheet.count ? sheet.cells[cell] : g_blankImage;
  }
}

void C_bPlayer::ResetActionState() {
  groundOffset = 0;
  frameTimer = 0;
  actionStep = 0;
  hostileBoxesActive = 0;
  gravityOn = 1;
  castsShadow = 1;
  depthBias = 0;
  // Restores full power after any temporary change a command made.
  SetPowerPercent(100);
}

void C_bPlayer::StepState() {
  // The pose: the first that applies.
  if (GetStatus(StatHp) <= 0) {
    SetAnimation(AnimDown);
  } else if (flinching) {
    SetAnimation(AnimHurt);
    // The hurt pose ends once flinchTimer reaches 30.
    if (++flinchTimer >= 30) flinching = 0;
  } else if (ailment == AilmentSleep) {
    SetAnimation(AnimAsleep);
  } else if (ailment == AilmentFaint) {
    SetAnimation(AnimFainted);
  } else if (escapePose) {
    SetAnimation(escapeFailed ? AnimEscapeFailed : AnimEscape);
  } else if (noMeaningActive) {
    NoMeaningPose();
  } else if (defending) {
    SetAnimation(AnimDefend);
  } else if (ailment == AilmentPoison) {
    PoisonPose();
  } else if (ailment == AilmentWeak) {
    SetAnimation(AnimWeak);
  } else if (strikePose) {
    SetAnimation(AnimStrike);
  } else if (strikeRunPose) {
    SetAnimation(AnimStrikeRun);
  } else if (dazedTurns > 0) {
    SetAnimation(AnimDazed);
  } else if (IsInPinch()) {
    SetAnimation(AnimPinch);
  } else {
    SetAnimation(AnimIdle);
  }

  // The state; one state may hand over to the next ones in the same frame.
  if (battleState == MemberStart) {
    if (Wears(kStartAtOneHpSlot, kStartAtOneHpId)) SetHpToOne();
    battleState = MemberNewTurn;
  }
  if (battleState == MemberNewTurn) {
    noMeaningActive = 0;
    defending = 0;
    hasActed = 0;
    if (dazedTurns > 0) --dazedTurns;
    // The two-actions piece gives 2 actions per turn. The test-play option overrides this with its
    // own count, never below 1.
    actionsPerTurn = Wears(kTwoActionsSlot, kTwoActionsId) ? 2 : 1;
    if (TestPlayOptionOn(TestMultipleActions))
      actionsPerTurn = std::max(1, g_testPlayValues[TestActionCount]);
    actionsDone = 0;
    ResetActionState();
    battleState = MemberWaiting;
  }
  if (battleState == MemberWaiting) ShowReadyPose();
  if (battleState == MemberFormationMove) {
    // Ailments from poison through faint, being down, no-meaning and defending all keep their own
    // pose while the member is carried around the ellipse.
    const bool standsStill = (ailment >= AilmentPoison && ailment <= AilmentFaint) ||
                             GetStatus(StatHp) <= 0 || noMeaningActive || defending;
    if (!standsStill) SetAnimation(AnimWalk);
    RotateFormationStep();
  }
  if (battleState == MemberTakeCommand) {
    ResetActionState();
    // The controller chooses nextState before entering MemberTakeCommand.
    battleState = nextState;
  }
  if (battleState == MemberNormalAttack) NormalAttack();
  if (battleState == MemberSkill) UseSkill();
  if (battleState == MemberItem) UseBattleItem();
  if (battleState == MemberEscape) EscapeRoulette();
  if (battleState == MemberDefend) {
    defending = 1;
    battleState = ActionDone;
  }
  if (battleState == MemberNoMeaning) {
    // The pose turns on 20 frames in, and the state ends after 260 frames.
    if (actionStep == 0) {
      noMeaningTimer[0] = noMeaningTimer[1] = 0;
      actionStep = 1;
    } else if (actionStep == 1) {
      ++frameTimer;
      if (frameTimer == 20) noMeaningActive = 1;
      if (frameTimer >= 260) actionStep = 2;
    } else if (actionStep == 2) {
      battleState = ActionDone;
    }
  }
  if (battleState == ActionDone) {
    ResetActionState();
    ++actionsDone;
    // With two actions, the first ActionDone leaves actionsDone at 1, so the member returns to
    // waiting for another command.
    if (actionsDone >= actionsPerTurn) hasActed = 1;
    battleState = MemberWaiting;
  }
  if (battleState == MemberEnemyPhaseStart) {
    // Clears any hit recorded in an earlier phase.
    guardPending = 0;
    battleState = MemberEnemyPhase;
  }
  if (battleState == MemberEnemyPhase) {
    // Only a living member gets the guard check, but TakeEnemyHit runs every frame of the enemy
    // phase.
    if (GetStatus(StatHp) > 0) GuardCheck();
    TakeEnemyHit();
  }
  if (battleState == MemberVictoryStart) {
    victoryTimer[0] = victoryTimer[1] = 0;
    battleState = MemberVictory;
  }
  if (battleState == MemberVictory) VictoryPose();
  if (battleState == MemberVictoryHold) SetAnimation(AnimVictoryHold);
}

void C_bPlayer::ShowReadyPose() {
  // Only the member at battle position 0 shows the ready pose, and only while alive, unaffected,
  // unpaused, not yet done, and during the party's live turn.
  if (!ValidCharacter(characterIndex) || g_battlePosition[characterIndex] != 0) return;
  if (GetStatus(StatHp) <= 0 || hasActed != 0 || ailment != AilmentNone || paused) return;
  if (g_battleRoundsStarted != 1 || g_battleOver != 0 || g_enemyTurnActive != 0) return;
  if (IsInPinch()) return;
  SetAnimation(AnimReady);
}

void C_bPlayer::RotateFormationStep() {
  if (actionStep == 0) {
    const int from = ValidCharacter(characterIndex) ? g_battlePosition[characterIndex] : -1;
    rotationAngle = from >= 0 && from <= 3 ? positionAngle[from] : 0;
    // Positions map to angles {90, 180, 270, 0}. Moving from position 0 to 3 with direction 1
    // starts at 90 and ends at 0, so the start becomes -270. It then takes 27 steps of 10 degrees
    // to reach 0.
    rotationEndAngle = formationTarget >= 0 && formationTarget <= 3
                           ? positionAngle[formationTarget] : 0;
    // With direction -1, going from 0 to 90 moves the end to -270 so the angle can only decrease.
    if (rotationDirection == -1 && rotationAngle < rotationEndAngle) rotationEndAngle -= 360;
    if (rotationDirection == 1 && rotationAngle > rotationEndAngle) rotationAngle -= 360;
    actionStep = 1;
  } else if (actionStep == 1) {
    if (rotationDirection == 1) {
      rotationAngle += 10;
      // Stops at or past the end angle; step 2 snaps to the exact angle.
      if (rotationAngle >= rotationEndAngle) actionStep = 2;
    } else {
      rotationAngle -= 10;
      if (rotationAngle <= rotationEndAngle) actionStep = 2;
    }
    x = FormationX(rotationAngle);
    z = FormationZ(rotationAngle);
  } else if (actionStep == 2) {
    // The new battle position is written only after the walk finishes.
    if (ValidCharacter(characterIndex)) g_battlePosition[characterIndex] = formationTarget;
    const int a = formationTarget >= 0 && formationTarget <= 3 ? positionAngle[formationTarget] : 0;
    x = FormationX(a);
    z = FormationZ(a);
    actionStep = 0;
    battleState = MemberFormationDone;
  }
}

// --- Items ---------------------------------------------------------------------

void C_bPlayer::UseBattleItem() {
  // Raises the item for 50 frames and spawns its effect, uses it for 50 more, applies it, then
  // holds for 130 frames before ActionDone.
  switch (actionStep) {
    case 0:
      frameTimer = 0;
      actionStep = 1;
      break;
    case 1:
      SetAnimation(AnimRaiseItem);
      if (++frameTimer >= 50) {
        PlaySe(kSeItem);
        g_liveObjectList.push_front(
            new C_efect(kEfectUsedItem, itemId, 0, 0, 0, x + itemOffsetX, y + itemOffsetY, z, 0, 0, 0, 0, 0));
        frameTimer = 0;
        actionStep = 2;
      }
      break;
    case 2:
      SetAnimation(AnimUseItem);
      if (++frameTimer >= 50) {
        frameTimer = 0;
        actionStep = 3;
      }
      break;
    case 3: {
      SetAnimation(AnimUseItem);
      PlaySe(kSeRecover);
      // An item index from outside the consumables does nothing and costs nothing.
      if (itemId >= 0 && itemId < kItemCount) {
        const ItemRecord& item = g_itemTable[itemId];
        // A single-member item goes to itemTarget. Otherwise it goes to every party member the
        // effect can target.
        if (item.target == TargetOneMember) {
          ApplyItemEffect(itemTarget, item.effect, item.amount, item.reviveShare);
        } else {
          for (int c = 0; c < kPartySize; ++c)
            if (IsValidSkillTarget(item.effect, GetBattleMember(c)))
              ApplyItemEffect(c, item.effect, item.amount, item.reviveShare);
        }
        // One is used up, clamped to 0..999, so a count already at 0 stays 0.
        g_itemCounts[itemId] = AddClamped(g_itemCounts[itemId], -1, 0, kMaxItemCount);
      }
      frameTimer = 0;
      actionStep = 4;
      break;
    }
    case 4:
      SetAnimation(AnimUseItem);
      if (++frameTimer >= 130) actionStep = 5;
      break;
    case 5:
      battleState = ActionDone;
      break;
    default:
      break;
  }
}

void ApplyItemEffect(int character, int kind, int amount, int extra) {
  // A bad character index gives g_fallbackPlayer. Its characterIndex is -1, so AddHp and AddMp
  // change nothing there.
  C_bPlayer* m = GetBattleMember(character);
  g_liveObjectList.push_front(new C_efect(kEfectSparkles, 0, 0, 0, 0, m->x, m->y + 8, m->z, 0, 0, 0, 0, 0));
  auto popup = [m](int popupKind, double offsetY, int value) {
    g_liveObjectList.push_front(new C_heelDamage(m->x, m->y + offsetY, m->z, popupKind, value));
  };
  switch (kind) {
    case ItemHealHp:
      popup(PopupHpRecovery, m->healPopupOffsetY, amount);
      m->AddHp(amount);
      break;
    case ItemHealMp:
      popup(PopupMpRecovery, m->healPopupOffsetY, amount);
      m->AddMp(amount);
      break;
    case 3:  // HP and MP
      // HP and MP popups sit 20 px above and below so both numbers stay visible.
      popup(PopupHpRecovery, -20, amount);
      popup(PopupMpRecovery, 20, amount);
      m->AddHp(amount);
      m->AddMp(amount);
      break;
    case ItemRevive: {
      // Uses max HP with equipment, halved when extra is 1, and at least 1. For example, 201 with
      // extra 1 heals 100. AddHp may still cap it at the row's maximum.
      int healed = m->GetStatus(StatMaxHp);
      if (extra == 1) healed /= 2;
      if (healed < 1) healed = 1;
      popup(PopupHpRecovery, m->healPopupOffsetY, healed);
      m->AddHp(healed);
      break;
    }
    case ItemCure:
      // A cure shows no popup.
      m->ailment = AilmentNone;
      m->ailmentTurns = 0;
      break;
    case ItemFullRecovery:
      popup(PopupHpRecovery, -20, amount);
      popup(PopupMpRecovery, 20, amount);
      m->AddHp(amount);
      m->AddMp(amount);
      m->ailment = AilmentNone;
      m->ailmentTurns = 0;
      break;
    default:
      break;
  }
}

// --- Escape --------------------------------------------------------------------

void C_bPlayer::EscapeRoulette() {
  switch (actionStep) {
    case 0: {
      frameTimer = 0;
      rouletteSlot = 0;
      allOffScreen = 0;
      ForEachTargetableMember([](C_bPlayer* m) {
        m->escapePose = 1;
        m->escapeFailed = 0;
      });
      // Failed attempts are clamped to 0..5. For example, after 2 failures each roulette step
      // takes 4 frames, or 12 with the slow-roulette piece.
      const int attempts = g_escapeAttempts < 0 ? 0 : g_escapeAttempts > 5 ? 5 : g_escapeAttempts;
      rouletteStepFrames = kRouletteStepFrames[attempts];
      if (Wears(kSlowRouletteSlot, kSlowRouletteId)) rouletteStepFrames *= 3;
      actionStep = 1;
      break;
    }
    case 1:
      if (++frameTimer >= 30) {
        frameTimer = 0;
        // The sure-escape piece skips the roulette and goes straight to the slide off screen.
        if (Wears(kSureEscapeSlot, kSureEscapeId)) {
          PlaySe(kSeFall);
          actionStep = 4;
        } else {
          actionStep = 2;
        }
      }
      break;
    case 2:
      g_liveObjectList.push_front(new C_bGuide(15, this));
      frameTimer = 0;
      rouletteSlot = RandomUpTo(5);
      actionStep = 3;
      break;
    case 3:
      if (++frameTimer >= rouletteStepFrames) {
        PlaySe(kSeGong);
        // The slot cycles 0..5 and wraps back to 0.
        rouletteSlot = rouletteSlot >= 5 ? 0 : rouletteSlot + 1;
        frameTimer = 0;
      }
      if (ButtonPressed(GameButton::Action)) {
        // Even slots 0, 2 and 4 escape. The test-play option instead fixes the outcome, where
        // value 0 means escape.
        const bool escapes = TestPlayOptionOn(TestFixedEscape) ? g_testPlayValues[TestEscapeOutcome] == 0
                                                               : rouletteSlot % 2 == 0;
        if (escapes) {
          PlaySe(kSeFall);
          actionStep = 4;
        } else {
          PlaySe(kSeDodge);
          if (g_escapeAttempts < kMaxEscapeAttempts) ++g_escapeAttempts;
          actionStep = 100;
        }
      }
      break;
    case 4: {
      bool everyoneOff = true;
      ForEachTargetableMember([&everyoneOff](C_bPlayer* m) {
        // Each targetable member slides 8 px left per frame until its right edge plus 32 lies left
        // of the camera.
        if (m->x + m->halfX + 32 > g_cameraX) {
          m->x -= 8;
          everyoneOff = false;
        }
      });
      allOffScreen = everyoneOff ? 1 : 0;
      if (allOffScreen) {
        frameTimer = 0;
        actionStep = 5;
      }
      break;
    }
    case 5:
      if (++frameTimer >= 60) actionStep = 6;
      break;
    case 6:
      // After the 60-frame pause the battle ends with result 2, and step 7 then idles until the
      // scene goes.
      g_battleResult = 2;
      LeaveBattle();
      actionStep = 7;
      break;
    case 100:
      ForEachTargetableMember([](C_bPlayer* m) { m->escapeFailed = 1; });
      frameTimer = 0;
      actionStep = 101;
      break;
    case 101:
      if (++frameTimer >= 120) actionStep = 102;
      break;
    case 102:
      // A failed escape uses up the whole party's turn.
      ForEachTargetableMember([](C_bPlayer* m) {
        m->escapePose = 0;
        m->escapeFailed = 0;
        m->hasActed = 1;
      });
      battleState = ActionDone;
      break;
    default:  // 7: the member waits for the scene to end
      break;
  }
}
