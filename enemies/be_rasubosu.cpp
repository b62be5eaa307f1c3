/*
 * Runs the final boss: BeginTurn maps a card from an eight-card deck to one of five variants, and
 * Act sends each frame to Vanish, Circling, Drop, AilmentShots or Fall. Each is a step machine
 * over actionStep in which several steps may pass in one frame. Vanish fades out and back in
 * beside members for repeated strikes on sides drawn from strikeDeck, and Fall leaps out of view
 * and moves its shadow under the members in battle-position order before landing. Defeat has its
 * own defeatStep machine of thunder flashes, a tremble and a burst, and UpdateCell blanks the body
 * from the burst on.
 */
#include "enemies/be_rasubosu.h"

#include "battle/b_player.h"
#include "battle/battle_globals.h"
#include "battle/battle_setup.h"
#include "core/anim_window.h"
#include "core/assets.h"
#include "core/game_state.h"
#include "core/helpers.h"
#include "core/scene.h"
#include "core/sound_names.h"
#include "enemies/enemy_family.h"
#include "enemies/enemy_moves.h"
#include "enemies/enemy_stats.h"
#include "platform/platform.h"
#include "ui/background_overlay.h"

namespace {
// Bullet kinds of the circling shot, the drop and the ailment shot.
constexpr int kCircling = 32, kDrop = 33, kAilmentShot = 34;
constexpr double kWalkSpeed = 5;
constexpr double kShotStandX = 352, kAilmentStandX = 416;  // where it stands to shoot
// Alpha moves 25 per frame: from 0 the 11th frame passes 255 and is clamped, and from 255 the 11th
// frame passes 0.
constexpr int kFadeStep = 25;
constexpr double kFallStep = 64;
constexpr double kAboveView = -128;
constexpr double kFallFromAbove = 256;  // above the member's head

constexpr PoseWindows kPoses = {{94, 94, 20, AnimOnce}, {94, 95, 50, AnimLoop},
                                 {94, 94, 20, AnimOnce}, {94, 95, 50, AnimLoop}};

// One side of a vanishing strike, by the card: the guard that blocks it, the
// drawing depth, where it appears beside the member, the back-step and the
// lunge through the member, and its windows while it appears and strikes.
struct VanishSide {
  int attackDirection, depthBias;
  double sideX, sideZ;  // signs of the member's half size plus the gap, on x and z
  double backX, backZ, lungeX, lungeZ;
  int appearCell, strikeCell;
};
// sideX and sideZ choose the side: row 0 appears at m->x + (halfX + 68), backs off +6 once, then
// lunges -12 per frame through the member.
constexpr VanishSide kSides[4] = {
    {FromRight, 0, 1, 0, 6, 0, -12, 0, 112, 99},
    {FromFront, 24, 0, -1, 0, -4, 0, 9, 113, 100},
    {FromLeft, 0, -1, 0, -6, 0, 12, 0, 114, 101},
    {FromBehind, -24, 0, 1, 0, 4, 0, -9, 111, 98},
};
constexpr double kSideGapX = 68, kSideGapZ = 52;

// The row of the side that strikes from that direction; null for none.
const VanishSide* SideOf(int attackDirection) {
  for (const VanishSide& s : kSides)
    if (s.attackDirection == attackDirection) return &s;
  return nullptr;
}
// The windows while it fades out, by the side of the strike it just made: its
// strike, then its appearing picture; before the first strike, 94 and 115.
int StruckCell(int side) {
  const VanishSide* s = SideOf(side);
  return s != nullptr ? s->strikeCell : 94;
}
int FadingCell(int side) {
  const VanishSide* s = SideOf(side);
  return s != nullptr ? s->appearCell : 115;
}

// One frame of fading in; true once it is fully there (frameTimer 0).
bool FadedIn(C_bChara& c) {
  c.alpha += kFadeStep;
  if (c.alpha < 255) return false;
  c.alpha = 255;
  c.frameTimer = 0;
  return true;
}

// The leap's sound names the member it will fall on.
constexpr SoundEffect kLeapSounds[4] = {kSeSpin, kSeSlashDamage, kSeHammer, kSePunch};

// The thunder of the defeat.
constexpr int kFlashHeld = 30, kFlashEvery = 60, kLastFlashHeld = 60, kLastFlashEnd = 120;
constexpr int kFlashFadeSpeed = 10, kLastFlashFadeSpeed = 5;
constexpr int kStillFrames = 90, kShakeFrames = 120, kHoldFrames = 300;
constexpr int kDefeatDone = 9999;
}  // namespace

C_beRasubosu::C_beRasubosu() { ApplyEnemyStats(*this, "beRasubosu"); }

void C_beRasubosu::BeginTurn() {
  const int card = DrawFromDeck(patternDeck, this, 8);
  // Cards 0 and 1 share a variant, as do 3 and 4, and 6 and 7; cards 2 and 5 have one each, and a
  // card outside 0..7 falls to kVariantVanish.
  static constexpr int kVariantOfCard[8] = {0, 0, 1, 2, 2, 3, 4, 4};
  actionVariant = card >= 0 && card < 8 ? kVariantOfCard[card] : kVariantVanish;
  // The strikes and the ailment shots pick a member for each blow.
  if (actionVariant == kVariantDrop || actionVariant == kVariantFall)
    attackTarget = PickTargetMember();
}

void C_beRasubosu::Act() {
  switch (actionVariant) {
    case kVariantVanish: Vanish(); break;
    case kVariantCircling: Circling(); break;
    case kVariantDrop: Drop(); break;
    case kVariantAilmentShots: AilmentShots(); break;
    default: Fall(); break;
  }
}

void C_beRasubosu::Vanish() {
  // homeX and homeZ keep where it stands, so the body can return there unseen after the last
  // strike; lastSide -1 marks that no strike has been made yet.
  if (actionStep == 0) {
    homeX = x;
    homeZ = z;
    strikeCount = 0;
    lastSide = -1;
    PlaySe(kSeWarp);
    actionStep = 10;
  }
  if (actionStep == 10) {
    ShowCell(*this, StruckCell(lastSide));
    if (++frameTimer >= 10) {
      frameTimer = 0;
      actionStep = 20;
    }
  }
  if (actionStep == 20 || actionStep == 30) ShowCell(*this, FadingCell(lastSide));
  if (actionStep == 20 && ++frameTimer >= 10) actionStep = 30;
  if (actionStep == 30) {
    alpha -= kFadeStep;
    if (alpha <= 0) {
      alpha = 0;
      frameTimer = 0;
      depthBias = 0;
      actionStep = 40;
    }
  }
  // After 20 frames unseen it either strikes again or, with kMaxStrikes reached or nobody
  // standing, goes home and fades in there.
  if (actionStep == 40 && ++frameTimer >= 20) {
    PlaySe(kSeWarp);
    if (strikeCount < kMaxStrikes && CountLivingMembers() > 0) {
      actionStep = 50;
    } else {
      x = homeX;
      z = homeZ;
      actionStep = 100;
    }
  }
  if (actionStep == 50) {
    int card = DrawFromDeck(strikeDeck, this, 4);
    if (card < 0 || card > 3) card = 0;
    attackTarget = PickTargetMember();
    const VanishSide& s = kSides[card];
    const C_bPlayer* m = TargetMemberOf(*this);
    attackDirection = s.attackDirection;
    depthBias = s.depthBias;
    // Example, row 1 with a member of halfZ 20: sideZ -1 places it at m->z - 72, level with the
    // member on x.
    x = m->x + s.sideX * (m->halfX + kSideGapX);
    z = m->z + s.sideZ * (m->halfZ + kSideGapZ);
    frameTimer = 0;
    actionStep = 60;
  }
  // Looked up each frame from attackDirection, so the windows and the moves of steps 80 and 90
  // follow the side drawn at step 50.
  const VanishSide* side = SideOf(attackDirection);
  if (side != nullptr && actionStep >= 60 && actionStep <= 70) ShowCell(*this, side->appearCell);
  if (side != nullptr && actionStep >= 80 && actionStep <= 90) ShowCell(*this, side->strikeCell);
  if (actionStep == 60 && FadedIn(*this)) actionStep = 70;
  if (actionStep == 70 && ++frameTimer >= 10) {
    frameTimer = 0;
    actionStep = 80;
  }
  if (actionStep == 80) {
    if (++frameTimer == 22 && side != nullptr) {
      x += side->backX;
      z += side->backZ;
    }
    if (frameTimer >= 30) {
      PlaySe(kSeHammer);
      g_screenShakeFrames = 5;
      hostileBoxesActive = 1;
      frameTimer = 0;
      actionStep = 90;
    }
  }
  if (actionStep == 90) {
    if (side != nullptr) {
      x += side->lungeX;
      z += side->lungeZ;
    }
    // 12 frames of lunging move it twelve times the lunge, for example 144 along -x for row 0,
    // with the body hostile throughout.
    if (++frameTimer >= 12) {
      ++strikeCount;
      hostileBoxesActive = 0;
      lastSide = attackDirection;
      PlaySe(kSeWarp);
      frameTimer = 0;
      actionStep = 10;
    }
  }
  if (actionStep == 100 || actionStep == 110) ShowCell(*this, 115);
  if (actionStep == 100 && FadedIn(*this)) actionStep = 110;
  if (actionStep == 110 && ++frameTimer >= 10) {
    frameTimer = 0;
    actionStep = 120;
  }
  if (actionStep == 120 && ++frameTimer >= 120) {
    alpha = 255;
    depthBias = 0;
    battleState = ActionDone;
  }
}

void C_beRasubosu::Circling() {
  if (actionStep == 0) {
    SetPowerPercent(50);
    SetOffToward(*this, kShotStandX, g_formationCenter[1]);
    actionStep = 10;
  }
  if (WalkThenPause(*this, kWalkSpeed)) PlaySe(kSeSpin);
  if (actionStep == 30) {
    ShowCell(*this, 96);
    if (++frameTimer >= 60) {
      PlaySe(kSeHammer);
      frameTimer = 0;
      FireBullet(*this, kCircling, FromBehind, 99, x - 42, y - 70, z);
      actionStep = 40;
    }
  }
  if (actionStep == 40) {
    ShowCell(*this, 97);
    if (++frameTimer >= 360) actionStep = 50;
  }
  WalkHomeSteps(*this, 50, 60);
}

void C_beRasubosu::Drop() {
  if (actionStep == 0) {
    SetPowerPercent(150);
    SetOffToward(*this, kShotStandX, g_formationCenter[1]);
    // dropDelay is 0 or 1; it is passed to the bullet and stretches the wait of step 40 to 240 or
    // 300 frames.
    dropDelay = RandomUpTo(1);
    if (dropDelay < 0 || dropDelay > 1) dropDelay = 0;
    actionStep = 10;
  }
  WalkThenPause(*this, kWalkSpeed);
  if (actionStep == 30) {
    PlaySe(kSeSpin);
    FireBullet(*this, kDrop, FromAbove, attackTarget, x - 42, y - 70, z, dropDelay);
    actionStep = 40;
  }
  if (actionStep == 40) {
    // The bullet waits a second or two above the member: the boss waits longer.
    ShowCell(*this, 103);
    if (++frameTimer >= (dropDelay + 4) * 60) actionStep = 50;
  }
  WalkHomeSteps(*this, 50, 60);
}

void C_beRasubosu::AilmentShots() {
  if (actionStep == 0) {
    SetPowerPercent(50);
    SetOffToward(*this, kAilmentStandX, g_formationCenter[1]);
    ailmentCard = 0;
    shotCount = 0;
    actionStep = 10;
  }
  // The count of the pause runs on into step 30: the first shot leaves at once.
  if (WalkThenPause(*this, kWalkSpeed)) frameTimer = 30;
  // Later shots return here with frameTimer cleared by step 50, so they wait the full 30 frames on
  // cell 104.
  if (actionStep == 30) {
    ShowCell(*this, 104);
    if (++frameTimer >= 30) actionStep = 40;
  }
  if (actionStep == 40) {
    // Each shot draws its own ailment card and target, and takes its guard direction from the
    // target's battle position.
    ailmentCard = RandomUpTo(3);
    attackTarget = PickTargetMember();
    attackDirection = SideAttackDirection(TargetBattlePosition(*this));
    FireBullet(*this, kAilmentShot, attackDirection, attackTarget, x - 16, y - 24, z, ailmentCard);
    PlaySe(kSeChime);
    frameTimer = 0;
    actionStep = 50;
  }
  if (actionStep == 50) {
    ShowCell(*this, 105);
    if (++frameTimer >= 30) {
      ++shotCount;
      frameTimer = 0;
      actionStep = shotCount < kShots ? 30 : 60;
    }
  }
  // After the last shot it waits 480 frames, counted from the zero set in step 50, before walking
  // home.
  if (actionStep == 60 && ++frameTimer >= 480) actionStep = 70;
  WalkHomeSteps(*this, 70, 80);
}

void C_beRasubosu::Fall() {
  if (actionStep == 0) {
    const C_bPlayer* m = TargetMemberOf(*this);
    homeX = x;
    homeZ = z;
    homeY = y;
    aimX = m->x;
    aimZ = m->z;
    // aimY is 256 above the top of the member: for example, a member at y 300 with halfY 40 gives
    // aimY 4.
    aimY = m->y - m->halfY - kFallFromAbove;
    actionStep = 10;
  }
  if (actionStep == 10) {
    if (++frameTimer >= 30) ShowCell(*this, 116);
    if (frameTimer >= 90) {
      gravityOn = 0;
      const int t = attackTarget;
      PlaySe(t >= 0 && t < 4 ? kLeapSounds[t] : kLeapSounds[0]);
      actionStep = 20;
    }
  }
  if (actionStep == 20) {
    y -= kFallStep;
    ShowCell(*this, 95);
    // With gravity off it rises 64 per frame until y -128 or 300 frames, then hides its shadow for
    // the 150-frame wait.
    if (y <= kAboveView || ++walkSteps > 300) {
      y = kAboveView;
      frameTimer = 0;
      castsShadow = 0;
      actionStep = 30;
    }
  }
  if (actionStep == 30) {
    ShowCell(*this, 95);
    if (++frameTimer == 120) PlaySe(kSeHurt);
    if (frameTimer >= 150) {
      probeMember = 0;
      probePosition = 0;
      castsShadow = 1;
      actionStep = 40;
    }
  }
  if (actionStep == 40) {
    // Only the shadow shows: it stands under each member in battle-position
    // order until it reaches the target.
    probeMember = 0;
    // The last member whose battle position equals probePosition wins; if none matches, member 0
    // is used.
    for (int c = 0; c < kBattleMemberCount; ++c)
      if (g_battlePosition[c] == probePosition) probeMember = c;
    const C_bPlayer* m = GetBattleMember(probeMember);
    x = m->x;
    z = m->z;
    frameTimer = 0;
    actionStep = 50;
  }
  if (actionStep == 50) {
    if (frameTimer == 0) PlaySe(kSeHurt);
    if (++frameTimer >= 30) {
      // Only the target's visit ends the probing early: the body jumps to aimY above it and turns
      // hostile. If all four positions pass without a match, it falls at its home x and z instead.
      if (probeMember == attackTarget) {
        attackDirection = FromAbove;
        x = aimX;
        z = aimZ;
        y = aimY;
        hostileBoxesActive = 1;
        walkSteps = 0;
        actionStep = 60;
      } else if (++probePosition < 4) {
        actionStep = 40;
      } else {
        x = homeX;
        z = homeZ;
        walkSteps = 0;
        actionStep = 60;
      }
    }
  }
  if (actionStep == 60) {
    y += kFallStep;
    ShowCell(*this, 102);
    // The fall ends at the floor line or after 300 frames; y is then reset to the home height even
    // when it landed at a member's x and z.
    if (FloorLine() - 1 <= y || ++walkSteps > 300) {
      gravityOn = 1;
      y = homeY;
      hostileBoxesActive = 0;
      PlaySe(kSeQuake);
      PlaySe(kSeExplosion);
      g_screenShakeFrames = 10;
      frameTimer = 0;
      actionStep = 70;
    }
  }
  if (actionStep == 70) {
    ShowCell(*this, 102);
    if (++frameTimer >= 120) {
      StartWalkHome(*this);
      actionStep = 80;
    }
  }
  if (actionStep == 80) WalkHome(*this);
}

void C_beRasubosu::Defeat() {
  SetPose(PoseDefeated);
  if (defeatStep == 0) {
    savedX = x;
    defeatShakeOffset = 2.0;
    defeatTimer = 0;
    flashCount = 0;
    g_bgOverlayColour = PackColor(255, 255, 255);
    StopBgm();
    if (g_difficulty == 0 && g_slotClearRate < 100) g_assistUsed = 1;
    defeatStep = 10;
  }
  if (defeatStep == 10) {
    // A thunder flash: the white layer over the floor at once.
    g_bgOverlaySpeed = 255;
    g_bgOverlayOnTop = 1;
    g_bgColourOverlay = 1;
    PlaySe(kSeThunder);
    defeatTimer = 0;
    // Of kThunderFlashes flashes in all, the first kThunderFlashes - 1 go through step 20 and the
    // last goes through step 30.
    defeatStep = flashCount < kThunderFlashes - 1 ? 20 : 30;
  }
  if (defeatStep == 20) {
    if (++defeatTimer == kFlashHeld) {
      g_bgOverlaySpeed = kFlashFadeSpeed;
      g_bgColourOverlay = 0;
    }
    if (defeatTimer >= kFlashEvery) {
      ++flashCount;
      defeatStep = 10;
    }
  }
  if (defeatStep == 30) {
    if (++defeatTimer == kLastFlashHeld) {
      g_bgOverlaySpeed = kLastFlashFadeSpeed;
      g_bgColourOverlay = 0;
    }
    if (defeatTimer >= kLastFlashEnd) {
      defeatTimer = 0;
      defeatStep = 50;
    }
  }
  if (defeatStep == 50 && ++defeatTimer >= kStillFrames) {
    defeatTimer = 0;
    defeatStep = 100;
  }
  if (defeatStep == 100) {
    ++defeatTimer;
    // The offset flips every second frame, so x moves 2 either side of where it stood at step 0
    // for 120 frames.
    if (defeatTimer % 2 == 0) defeatShakeOffset = -defeatShakeOffset;
    x = savedX + defeatShakeOffset;
    if (defeatTimer >= kShakeFrames) defeatStep = 200;
  }
  if (defeatStep == 300 && ++defeatTimer >= kHoldFrames) {
    defeatStep = kDefeatDone;
    LeaveBattleAsWon();
  }
  // The hold counts from the frame after the burst.
  if (defeatStep == 200) {
    DefeatBurst();
    g_screenShakeFrames = 15;
    defeatStep = 300;
  }
}

void C_beRasubosu::SetPose(int pose) {
  if (pose == PoseDefeated)
    ShowCell(*this, 106);
  else
    SetPoseWindow(*this, pose, kPoses);
}

void C_beRasubosu::UpdateCell() {
  // From the burst on (defeatStep 200 and later) the body draws as the blank image while the
  // defeat runs.
  if (battleState == EnemyDefeat && defeatStep >= 200) {
    image = g_blankImage;
    return;
  }
  image = SheetCell(Sheet::EnemyLarge, StepAnimation());
}
