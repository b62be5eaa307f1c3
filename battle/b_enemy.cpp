/*
 * Runs each battle enemy's frame and the shared pieces its subclasses build on. Update sets the
 * ailment pose and gravity, then walks the battle state chain, where one state may hand over to
 * the next within the same frame: idle with hit scan and hurt or knock-up steps, the defeat check
 * of bosses, the defeat, the turn start, acting, and the pause between actions of a multi-action
 * turn. Damage arrives through ApplyEnemyDamage, which either removes an ordinary enemy at once or
 * starts the hit stun and hurt pose that the idle state counts down. Free functions pick the
 * targeted member.
 */
#include "battle/b_enemy.h"

#include <cmath>

#include "battle/b_player.h"
#include "battle/battle_globals.h"
#include "battle/battle_setup.h"
#include "battle/total_damage.h"
#include "core/assets.h"
#include "core/game_state.h"
#include "core/master_access.h"
#include "core/numeric.h"
#include "core/scene.h"
#include "core/screen_coords.h"
#include "core/sound_names.h"
#include "core/test_play.h"
#include "platform/platform.h"
#include "ui/efect.h"
#include "ui/popups.h"

namespace {

// The two icon cells (敵小) of each ailment and its blink period.
struct AilmentIconRow {
  // The icon alternates between the two cells every period frames.
  int firstCell, secondCell;
  int side;      // +1 right of centre, -1 left, 0 centred
  int period;
};
// Indexed by ailment value, in the same order as kPoseOfAilment in Update.
constexpr AilmentIconRow kAilmentIcons[kAilmentCount] = {
    {288, 289, +1, 30},  // poison
    {290, 291, +1, 30},  // weak
    {284, 285, -1, 30},  // sleep
    {282, 283, 0, 20},   // faint
};

// Frames between two actions of a turn that has more than one.
constexpr int kActionPauseFrames = 60;
constexpr int kWalkOffLimit = 600;
constexpr int kDefeatShakeFrames = 60;
constexpr int kDefeatHoldFrames = 120;

// Equipment that changes the sound of a member's hit (slot, id).
constexpr int kBellSlot = SlotMiso, kBellId = 94;
constexpr int kDrumSlot = SlotChest, kDrumId = 96;

// A target must be a real member (not the fallback), targetable and alive.
bool Eligible(C_bPlayer* m) {
  return m != g_fallbackPlayer && m->targetable == 1 && m->GetStatus(StatHp) > 0;
}

// Returning 0 for an empty list makes member 0 the answer when nobody can be targeted.
int PickAmong(const int* candidates, int count) {
  if (count == 0) return 0;
  if (count == 1) return candidates[0];
  return candidates[RandomUpTo(count - 1)];
}

// Debris pieces of the 小物 sheet flying from the enemy, landing on the floor line.
void SpawnDebris(const C_bEnemy& e, int direction) {
  HahenArgs args;
  args.x = e.x;
  args.y = e.y;
  args.z = e.z;
  args.image = SheetCell(Sheet::ObjectSmall, 26 + RandomUpTo(2));
  args.direction = direction;
  args.fixedKey = 1001;
  args.landingMode = HahenLandsAtFloorLine;
  args.floorLine = 416;
  g_liveObjectList.push_front(new C_hahen(args));
}

void SpawnDebrisOfKind(const C_bEnemy& e, int debrisKind) {
  // Kind 2 throws two opposite pieces (r and r + 4); kind 4 throws every other direction, so r = 1
  // gives 1, 3, 5 and 7; any other kind throws all eight.
  if (debrisKind == 1) {
    SpawnDebris(e, RandomUpTo(7));
  } else if (debrisKind == 2) {
    const int r = RandomUpTo(3);
    SpawnDebris(e, r);
    SpawnDebris(e, r + 4);
  } else if (debrisKind == 4) {
    const int r = RandomUpTo(1);
    for (int i = 0; i < 4; ++i) SpawnDebris(e, r + 2 * i);
  } else {
    for (int d = 0; d < 8; ++d) SpawnDebris(e, d);
  }
}

// The fading afterimage of a defeated enemy, added at the end of the list.
void SpawnAfterimage(const C_bEnemy& e) {
  g_liveObjectList.push_back(new C_efect(kEfectDefeatedEnemy, e.image, 0, 0, 0, e.x, e.y, e.z, 0, 0, 0, 0, 0));
}

}  // namespace

C_bEnemy::C_bEnemy() {
  name = "bEnemy";
  ailmentIcon = g_blankImage;
  // The corners follow g_formationCenter as it stands when the enemy is built.
  ComputePartyAreaCorners();
}

void C_bEnemy::InitDefaults() {
  actionsPerTurn = 1;
  stats.level = 1;
  stats.hp = 1;
  stats.powerPercent = 100;
  stats.fixedDamage = -1;
  ResetHitBox();
}

void C_bEnemy::ResetForAction() {
  gravity = 0.5;
  frameTimer = 0;
  actionStep = 0;
  walkSteps = 0;
  gravityOn = 1;
  attackLanded = 0;
  hostileBoxesActive = 0;
  C_Rchara::SetPowerPercent(100);
  C_Rchara::SetFixedDamage(-1);
  attackDirection = 0;
  attackEffect = AttackDamage;
  attackAilmentChance = 0;
  attackHealAmount = 0;
  attackAilment = AilmentNone;
  attackTarget = 99;
}

void C_bEnemy::Update() {
  static constexpr int kPoseOfAilment[kAilmentCount] = {PosePoisoned, PoseWeakened, PoseAsleep,
                                                        PoseFainted};
  // The ailment pose is set first so that the hurt and defeat poses set later in the frame
  // override it.
  SetPose(ailment >= 0 && ailment < kAilmentCount ? kPoseOfAilment[ailment] : PoseNormal);
  if (gravityOn == 1) ApplyGravity();

  // One state may hand over to the states after it in the same frame.
  if (battleState == EnemyStart) battleState = EnemyIdle;
  if (battleState == EnemyIdle) {
    // No hit scan while a hit stun runs, so one hit cannot be scored again on the following
    // frames.
    if (hitScanEnabled == 1 && hitReacting == 0) CheckEnemyHits();
    if (hitReacting) {
      if (++hitStunTimer >= hitStunLength) {
        hitStunTimer = 0;
        criticalHit = 0;
        hitReacting = 0;
      }
    }
    StepHurtPose();
    StepKnockUp();
  }
  if (battleState == EnemyDefeatCheck) {
    // Only enemies with deferDefeat leave the defeat check for the defeat; everyone else goes back
    // to idle, and the idle block has already run for this frame.
    if (deferDefeat == 1 && GetStatus(StatHp) < 1) {
      defeatStep = 0;
      ailment = AilmentNone;
      CountRewards();
      battleState = EnemyDefeat;
    } else {
      battleState = EnemyIdle;
    }
  }
  if (battleState == EnemyDefeat) Defeat();
  // Because the blocks are tested in order, a turn start resets, picks the target and runs the
  // first Act frame at once.
  if (battleState == EnemyTurnStart) {
    ResetForAction();
    BeginTurn();
    battleState = EnemyActing;
  }
  if (battleState == EnemyActing) Act();
  if (battleState == ActionDone) {
    ResetForAction();
    actionPauseRunning = 0;
    actionPauseTimer = 0;
    battleState = EnemyActionPause;
  }
  if (battleState == EnemyActionPause) {
    if (!actionPauseRunning) {
      // With no member left alive the count jumps past actionsPerTurn, so the turn ends without
      // further actions.
      if (CountLivingMembers() == 0) actionsDone = actionsPerTurn;
      ++actionsDone;
      // With actionsPerTurn 2 the first action leaves actionsDone at 1 and starts the 60-frame
      // pause before a second turn start; the second action raises it to 2 and ends the turn.
      if (actionsDone >= actionsPerTurn) {
        hasActed = 1;
        battleState = EnemyTurnOver;
      } else {
        actionPauseRunning = 1;
        actionPauseTimer = 0;
      }
    } else if (++actionPauseTimer >= kActionPauseFrames) {
      actionPauseRunning = 0;
      battleState = EnemyTurnStart;
    }
  }

  // These three run in every state, the defeat included.
  BlinkAilmentIcon();
  PostUpdate();
  UpdateCell();
}

void C_bEnemy::Draw() {
  DrawSprite(image, x, y, z, scale, angle, alpha);
  DrawAilmentIcon();
}

void C_bEnemy::DrawAilmentIcon() {
  // The icon is hidden during the hurt pose (hurtStep 2) and while the enemy acts.
  if (ailment == AilmentNone || hurtStep == 2 || battleState == EnemyActing) return;
  DrawImageRotatedScaled(ScreenFloat(ScreenX(x + iconOffsetX)),
                         ScreenFloat(ScreenY(y - halfY - 5, z)), 1.0, 0.0, ailmentIcon, 1, 0);
}

void C_bEnemy::BeginTurn() { attackTarget = PickTargetMember(); }

void C_bEnemy::SetPose(int) {}

void C_bEnemy::SetAilmentWithIcon(int a) {
  if (a < 0 || a >= kAilmentCount) return;
  const AilmentIconRow& row = kAilmentIcons[a];
  ailment = a;
  ailmentTurns = 0;
  iconBlinkPhase = 0;
  iconBlinkTimer = 0;
  iconBlinkPeriod = row.period;
  ailmentIcon = SheetCell(Sheet::EnemySmall, row.firstCell);
  // The icon sits inside the sprite's edge: with halfX 40 the offset is 40 - 8 = 32, to the right
  // for poison and weak, to the left for sleep, centred for faint.
  iconOffsetX = row.side * (halfX - std::floor(halfX * 0.2));
}

void C_bEnemy::InflictAilment(int a, int chance) {
  // Repeating the current ailment or hitting a beaten enemy does nothing, so ailmentTurns is not
  // restarted.
  if (a < 0 || a >= kAilmentCount || ailment == a || GetStatus(StatHp) <= 0) return;
  bool success;
  // The sure chance is tested first, so resistance never applies to it.
  if (chance == kSureAilmentChance) {
    success = true;
  } else if (chance <= 0) {
    success = false;
  } else if (chance >= 100 && rollsCertainAilments != 1) {
    success = true;
  } else {
    const int rolled = chance >= 100 ? 100 : chance;
    const int resistance = ailmentResistance[a];
    // Resistance scales the chance: chance 50 against resistance 20 gives TruncToInt(0.8 * 50) =
    // 40, so a roll of 1 to 40 succeeds; resistance of 100 or more always fails.
    success = resistance < 100 &&
              RandomUpTo(99) + 1 <= TruncToInt((100 - resistance) / 100.0 * rolled);
  }
  if (success) SetAilmentWithIcon(a);
}

void C_bEnemy::BlinkAilmentIcon() {
  if (ailment < 0 || ailment >= kAilmentCount) return;
  // The cell swaps once per iconBlinkPeriod frames, for example every 20 frames for faint.
  if (++iconBlinkTimer < iconBlinkPeriod) return;
  const AilmentIconRow& row = kAilmentIcons[ailment];
  if (iconBlinkPhase == 0) {
    ailmentIcon = SheetCell(Sheet::EnemySmall, row.secondCell);
    iconBlinkPhase = 1;
  } else {
    ailmentIcon = SheetCell(Sheet::EnemySmall, row.firstCell);
    iconBlinkPhase = 0;
  }
  iconBlinkTimer = 0;
}

void C_bEnemy::StepHurtPose() {
  // ApplyEnemyDamage sets step 1; step 2 holds the hurt pose for hurtPoseLength frames, step 3
  // returns to 0.
  if (hurtStep == 1) {
    hurtTimer = 0;
    hurtStep = 2;
  } else if (hurtStep == 2) {
    SetPose(PoseHurt);
    if (++hurtTimer >= hurtPoseLength) hurtStep = 3;
  } else if (hurtStep == 3) {
    hurtStep = 0;
  }
}

void C_bEnemy::StepKnockUp() {
  if (knockUpStep == 1) {
    gravityOn = 1;
    // The launch takes effect through ApplyGravity on the next frame.
    speedY = -80;
    gravity = 0.5;
    knockUpStep = 2;
  } else if (knockUpStep == 2) {
    // This is added on top of ApplyGravity's own gravity while airborne, so the enemy falls back
    // faster than it rose.
    speedY += 1.5;
    if (IsOnGround() && speedY >= 0) {
      g_screenShakeFrames = 10;
      PlaySe(kSeQuake);
      // The member's damage comes on landing.
      DamageEnemyByMember(knockUpAttacker, this, 90, 0, 8, 90, 0);
      // A small bounce after the damage; step 3 waits for the second landing.
      speedY = -5;
      knockUpStep = 3;
    }
  } else if (knockUpStep == 3) {
    if (IsOnGround() && speedY >= 0) knockUpStep = 4;
  } else if (knockUpStep == 4) {
    knockUpStep = 0;
  }
}

void C_bEnemy::CountRewards() {
  // The flag lets both the killing blow and the defeat check call this while the rewards are paid
  // once.
  if (rewardsCounted) return;
  rewardsCounted = 1;
  g_battleExpWon = AddClamped(g_battleExpWon, GetStatus(StatExpReward), 0, INT_MAX);
  g_battleMoneyWon = AddClamped(g_battleMoneyWon, GetStatus(StatMoneyReward), 0, INT_MAX);
}

void C_bEnemy::SpawnCriticalSpark() {
  g_liveObjectList.push_front(new C_efect(kEfectCriticalSpark, 0, 0, 0, 0, x + effectOffsetX + 10,
                                          y - halfY + 10 + effectOffsetY, z, 0, 0, 0, 0, 0));
}

void C_bEnemy::ComputePartyAreaCorners() {
  const double cx = g_formationCenter[0], cz = g_formationCenter[1];
  // A 160 by 96 rectangle in x and z around the formation centre, corners taken in order around
  // it.
  const double corners[4][2] = {{cx + 80, cz + 48}, {cx + 80, cz - 48}, {cx - 80, cz - 48},
                                {cx - 80, cz + 48}};
  for (int i = 0; i < 4; ++i) {
    partyAreaCorners[i][0] = corners[i][0];
    partyAreaCorners[i][1] = corners[i][1];
  }
}

bool C_bEnemy::WalkOffScreen(int direction, double margin, double speedX, double speedZ) {
  bool gone;
  if (direction == 0) {
    x += speedX;
    gone = g_cameraX + kFrameWidth < x - margin;
  } else if (direction == 2) {
    x -= speedX;
    gone = x + margin < g_cameraX;
  } else if (direction == 3) {
    z += speedZ;
    gone = ScreenY(y, z) + margin < 0;
  } else {
    z -= speedZ;
    gone = ScreenY(y, z) - margin > kFrameHeight;
  }
  if (gone) return true;
  // The leaving step does not count; a walk that never leaves ends on the 601st call, and
  // ResetForAction restarts the count.
  return ++walkSteps > kWalkOffLimit;
}

int PickTargetMember() {
  int eligible[kBattleMemberCount];
  int count = 0;
  for (int c = 0; c < kBattleMemberCount; ++c)
    if (Eligible(GetBattleMember(c))) eligible[count++] = c;
  return PickAmong(eligible, count);
}

int PickTargetMemberByFormation() {
  int candidates[3];
  int count = 0;
  auto consider = [&](int position) {
    const int c = MemberAtPosition(position);
    if (Eligible(GetBattleMember(c))) candidates[count++] = c;
  };
  // At most three candidates, picked with equal odds.
  consider(3);
  consider(1);
  // The member at position 2 stands in only for a front member who cannot be hit.
  if (Eligible(GetBattleMember(MemberAtPosition(0))))
    consider(0);
  else
    consider(2);
  return PickAmong(candidates, count);
}

int C_bEnemy::PickTargetMemberShuffled() {
  int count = 0, last = 0;
  for (int c = 0; c < kBattleMemberCount; ++c) {
    if (Eligible(GetBattleMember(c))) {
      ++count;
      last = c;
    }
  }
  if (count <= 1) return last;
  // The bag survives between calls, so each member comes up once in four draws; drawn members that
  // cannot be targeted are dropped.
  for (int draw = 0; draw < 8; ++draw) {
    if (targetBag[0] < 0 || targetBag[0] > 3) {
      int remaining[4] = {0, 1, 2, 3};
      // Each pass moves one remaining member into the bag and fills its place from the end of the
      // list, giving an order of all four members.
      for (int k = 3; k >= 0; --k) {
        const int pick = RandomUpTo(k);
        targetBag[3 - k] = remaining[pick];
        remaining[pick] = remaining[k];
      }
    }
    const int drawn = targetBag[0];
    for (int i = 0; i < 3; ++i) targetBag[i] = targetBag[i + 1];
    targetBag[3] = -1;
    if (Eligible(GetBattleMember(drawn))) return drawn;
  }
  return last;
}

void C_bEnemy::StepDefeatShake() {
  if (defeatStep == 0) {
    defeatTimer = 0;
    savedX = x;
    defeatShakeOffset = 2.0;
    defeatStep = 1;
  } else if (defeatStep == 1) {
    ++defeatTimer;
    // The offset flips every second frame, so x swings 2 px each side of savedX.
    if (defeatTimer % 2 == 0) defeatShakeOffset = -defeatShakeOffset;
    x = savedX + defeatShakeOffset;
    if (defeatTimer >= kDefeatShakeFrames) defeatStep = 2;
  }
}

void C_bEnemy::DefeatBurst() {
  PlaySe(kSeExplosion);
  g_screenShakeFrames = 10;
  castsShadow = 0;
  SpawnAfterimage(*this);
  // Two pieces in each of the eight directions.
  for (int i = 0; i < 16; ++i) SpawnDebris(*this, i % 8);
  defeatTimer = 0;
}

void C_bEnemy::StepDefeatToBurst() {
  if (defeatStep <= 1) {
    StepDefeatShake();
  } else if (defeatStep == 2) {
    DefeatBurst();
    defeatStep = 3;
  }
}

void C_bEnemy::Defeat() {
  SetPose(PoseDefeated);
  if (defeatStep <= 2) {
    StepDefeatToBurst();
  } else if (defeatStep == 3) {
    // After 120 more frames the enemy is paused and untargetable; back in the idle state, this
    // Defeat is no longer called.
    if (++defeatTimer >= kDefeatHoldFrames) {
      paused = 1;
      targetable = 0;
      defeatStep = 4;
      battleState = EnemyIdle;
    }
  }
}

void ApplyEnemyDamage(const EnemyHitRecord& record, int member, int damage, C_bEnemy* enemy) {
  if (enemy == nullptr) return;
  C_bEnemy& e = *enemy;
  // Negating INT_MIN would overflow, so that damage adds INT_MAX instead.
  if (!e.noHpLoss) e.AddHp(damage == INT_MIN ? INT_MAX : -damage);
  e.comboDamage = AddClamped(e.comboDamage, damage, INT_MIN, INT_MAX);
  if (e.ailment == AilmentSleep && RandomUpTo(3) == 0) {
    e.ailment = AilmentNone;
    e.ailmentTurns = 0;
  }
  if (e.GetStatus(StatHp) < 1) e.ailment = AilmentNone;
  e.hitStunLength = record.stunFrames;
  e.hurtPoseLength = record.hurtFrames;
  e.hitStunTimer = 0;

  // A hit without a member plays the knock-away sound; the bell and drum each replace it, and a
  // member wearing both plays both.
  if (member < 0 || member > 3) {
    PlaySe(kSeKnockAway);
  } else {
    C_bPlayer* m = GetBattleMember(member);
    const bool bell = m->Wears(kBellSlot, kBellId), drum = m->Wears(kDrumSlot, kDrumId);
    if (bell) PlaySe(kSeFartSpecial);
    if (drum) PlaySe(kSeExplosion);
    if (!bell && !drum) PlaySe(kSeKnockAway);
  }

  if (record.popup == 1) {
    g_liveObjectList.push_front(new C_heelDamage(e.x + e.effectOffsetX,
                                                 e.y - e.halfY + 10 + e.effectOffsetY, e.z,
                                                 PopupDamage, damage));
    // Only the first combo hit on the enemy makes a total object; comboTotalShown stops further
    // ones.
    if (record.combo == 1 && e.comboTotalShown == 0) {
      g_liveObjectList.push_front(
          new C_totalDamage(e.x, e.y + e.halfY + 8, e.z, enemy, record.comboFrames));
      e.comboTotalShown = 1;
    }
  }
  // Debris flies even when the popup is off.
  SpawnDebrisOfKind(e, record.debrisKind);

  // Enemies that defer their defeat take the hit reaction at 0 HP too and wait for the defeat
  // check.
  if (e.deferDefeat == 0 && e.GetStatus(StatHp) < 1) {
    // The killing blow on an ordinary enemy: it vanishes at once. A second
    // hit in the same frame finds it gone and leaves no second afterimage.
    if (e.targetable == 1) SpawnAfterimage(e);
    e.CountRewards();
    e.paused = 1;
    e.targetable = 0;
  } else {
    e.hitReacting = 1;
    e.hurtStep = 1;
  }
}
