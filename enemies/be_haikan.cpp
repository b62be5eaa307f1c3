/*
 * Drives the seaside boss's two actions as actionStep machines, each call of Act moving one on.
 * BeginTurn picks the target and uses a three-card deck to choose whether Act runs Stomp or
 * Pipeline. Stomp rises out of view, drops onto the formation center and hops twice. It then fires
 * one hit placed by the target's position class, runs off to the left and walks home; it shrinks
 * halfY while among the party and restores it with a y shift. Pipeline draws a route through the
 * target's place, drops three pipe pieces, fires the flow along the route's corners and ends after
 * pipeTime frames.
 */
#include "enemies/be_haikan.h"

#include "battle/battle_setup.h"
#include "core/assets.h"
#include "core/game_state.h"
#include "core/helpers.h"
#include "core/obj.h"
#include "core/scene.h"
#include "core/sound_names.h"
#include "enemies/enemy_family.h"
#include "enemies/enemy_moves.h"
#include "enemies/enemy_stats.h"
#include "platform/platform.h"
#include "ui/efect.h"

namespace {
constexpr int kBulletStompHit = 9, kBulletFlow = 10;
constexpr double kRiseHeight = 300, kRiseStep = 5, kFallSpeed = 5, kHopSpeed = -3;
constexpr double kFallHalfHeight = 20, kRunOffStep = 8, kRunOffMargin = 64;
constexpr double kPipeEntryX = 512, kFlowStartX = 464, kFlowAboveGround = 8;
constexpr int kQuakeFrames = 10;

// The stomp's picture and where its hit stands, by the target's position.
struct StompLook {
  int cell;
  double dx, dz;
};
// Indexed by positionClass, which PositionClassOf gives at the start of the stomp; dx and dz move
// the hit away from where the boss landed.
constexpr StompLook kStompLooks[4] = {{416, 81, 0}, {413, 0, -60}, {414, -81, 0}, {415, 0, 80}};

// A pipeline route: the pipe pieces (shape, corner; corner -1 is the entry
// beyond the right), the entry depth (+1 the back row, -1 the front row), the
// corners the flow turns at and the directions of its two later legs.
struct PipeRoute {
  int pipeTime;
  int shapes[3];
  int pieceCorners[3];
  int entrySide;
  int firstCorner, secondCorner;
  int leg2, leg3;
};
// Routes 0 and 1 turn at corners 0 and 1 and last 330 frames, routes 2 and 3 at corners 3 and 2
// and last 390. In each pair the even route enters on the back row and the odd one on the front,
// and the two take their corners in opposite order.
constexpr PipeRoute kRoutes[4] = {
    {330, {0, 1, 4}, {-1, 0, 1}, +1, 0, 1, FromBehind, FromRight},
    {330, {0, 2, 3}, {-1, 0, 1}, -1, 1, 0, FromFront, FromRight},
    {390, {0, 1, 3}, {-1, 3, 2}, +1, 3, 2, FromBehind, FromLeft},
    {390, {0, 1, 3}, {-1, 3, 2}, -1, 2, 3, FromFront, FromLeft},
};
constexpr double kRowOffset = 48;

// The routes a target's battle position may draw, each passing that place.
int DrawRoute(int positionClass) {
  // Class 0 draws from route 0 upward, class 2 from route 2 upward and class 3 from route 1
  // upward. Class 1 keeps a draw of 0 as route 0 and shifts any other draw up by one, so it never
  // gets route 1. Any other class gets route 0.
  switch (positionClass) {
    case 0: return RandomUpTo(1);
    case 1: { const int r = RandomUpTo(2); return r == 0 ? 0 : r + 1; }
    case 2: return 2 + RandomUpTo(1);
    case 3: return 1 + RandomUpTo(2);
    default: return 0;
  }
}

constexpr PoseWindows kPoses = {{410, 410, 20, AnimOnce}, {0, 1, 3, AnimLoop, true},
                                 {418, 418, 20, AnimOnce}, {409, 410, 30, AnimLoop}, true};
}  // namespace

C_beHaikan::C_beHaikan() {
  ApplyEnemyStats(*this, "beHaikan");
  // Set here as well as at each stomp, so the restore in step 90 always has a value to return to.
  savedHalfHeightY = halfY;
  animFrames[0] = 427;
  animFrames[1] = 418;
}

void C_beHaikan::BeginTurn() {
  attackTarget = PickTargetMember();
  // One pipeline in every three actions.
  attackPattern = DrawFromDeck(patternDeck, this, 3) == 0 ? kPatternPipeline : kPatternStomp;
}

void C_beHaikan::Act() {
  if (attackPattern == kPatternPipeline)
    Pipeline();
  else
    Stomp();
}

void C_beHaikan::Stomp() {
  // Every step is a separate if, in order, so a step entered in one block runs its own block in
  // the same frame; step 0 sets 10, and step 10 counts its first frame at once.
  if (actionStep == 0) {
    homeX = x;
    homeY = y;
    homeZ = z;
    aimX = g_formationCenter[0];
    aimZ = g_formationCenter[1];
    // The rise subtracts from y, so this aim is 300 above where it stands.
    aimY = y - kRiseHeight;
    savedHalfHeightY = halfY;
    positionClass = PositionClassOf(*this);
    actionStep = 10;
  }
  const StompLook& look = kStompLooks[positionClass];
  if (actionStep == 10 && ++frameTimer >= 30) {
    frameTimer = 0;
    actionStep = 20;
  }
  if (actionStep == 20 || actionStep == 30) SetAnimWindow(*this, look.cell, look.cell, 20, AnimOnce);
  if (actionStep == 20 && ++frameTimer >= 60) {
    gravityOn = 0;
    walkSteps = 0;
    actionStep = 30;
  }
  if (actionStep == 30) {
    y -= kRiseStep;
    // At 5 a frame the 300-pixel rise takes 60 frames; walkSteps past 300 ends it even if aimY is
    // never met.
    if (y <= aimY || ++walkSteps > 300) {
      frameTimer = 0;
      castsShadow = 0;
      actionStep = 35;
    }
  }
  if (actionStep == 35 && ++frameTimer >= 30) {
    walkSteps = 0;
    // It reappears over the formation center at the rise height, shadow back on, and falls from
    // there.
    x = aimX;
    z = aimZ;
    y = aimY;
    gravityOn = 1;
    castsShadow = 1;
    speedY = kFallSpeed;
    // Squat: the ground line drops 25 pixels lower while it stands among the party.
    halfY = kFallHalfHeight;
    actionStep = 40;
  }
  if (actionStep >= 40 && actionStep <= 80) SetAnimWindow(*this, 417, 417, 20, AnimOnce);
  // walkSteps, cleared in step 35, caps the fall at 301 frames if the ground is never met.
  if (actionStep == 40 && (IsOnGround() || ++walkSteps > 300)) actionStep = 50;
  if (actionStep == 50) {
    g_screenShakeFrames = kQuakeFrames;
    PlaySe(kSeQuake);
    frameTimer = 0;
    actionStep = 55;
  }
  if (actionStep == 55 && ++frameTimer >= 30) {
    frameTimer = 0;
    actionStep = 60;
  }
  if (actionStep == 60) {
    ++frameTimer;
    // Two hops, at frames 60 and 120, then the hit at 180.
    if (frameTimer == 60 || frameTimer == 120) {
      PlaySe(kSeBump);
      speedY = kHopSpeed;
    }
    if (frameTimer >= 180) {
      PlaySe(kSeHammer);
      const int direction = RunByPosition(positionClass).attackDirection;
      // The hit stands at the landed position moved by the look's offset; class 2 puts it 81 to
      // the left.
      FireBullet(*this, kBulletStompHit, direction, attackTarget, x + look.dx, y, z + look.dz);
      frameTimer = 0;
      actionStep = 70;
    }
  }
  if (actionStep == 70 && ++frameTimer >= 120) {
    walkSteps = 0;
    actionStep = 80;
  }
  if (actionStep == 80) {
    x -= kRunOffStep;
    // Runs left 8 a frame until it is 64 past the camera's left edge, then jumps to the re-entry
    // point at its home depth.
    if (g_cameraX > x + kRunOffMargin || ++walkSteps > 300) {
      x = g_cameraX + kReEntryOffsetX;
      z = homeZ;
      actionStep = 90;
    }
  }
  if (actionStep == 90) {
    StartWalkHome(*this);
    // Moving y up by the halfY difference keeps y + halfY, the ground line, unchanged: y - (saved
    // - 20) + saved equals y + 20.
    y -= savedHalfHeightY - halfY;
    halfY = savedHalfHeightY;
    actionStep = 100;
  }
  if (actionStep == 100 && WalkHome(*this)) gravityOn = 1;
}

void C_beHaikan::Pipeline() {
  if (actionStep == 0) {
    positionClass = PositionClassOf(*this);
    const int route = DrawRoute(positionClass);
    // Clamped so kRoutes is only indexed inside 0..3.
    actionVariant = route >= 0 && route <= 3 ? route : 0;
    actionStep = 10;
  }
  const PipeRoute& r = kRoutes[actionVariant];
  // Route 1, with entrySide -1, enters 48 in front of the formation center's z.
  const double entryZ = g_formationCenter[1] + r.entrySide * kRowOffset;
  if (actionStep == 10 && ++frameTimer >= 30) {
    frameTimer = 0;
    actionStep = 20;
  }
  if (actionStep == 20) {
    // The corners must be ready before the pieces are placed here and before step 30 reads them
    // for the flow.
    ComputePartyAreaCorners();
    pipeTime = r.pipeTime;
    for (int i = 0; i < 3; ++i) {
      const int c = r.pieceCorners[i];
      // A piece with corner -1 stands at the entry, x 512 at the route's entry depth; the others
      // stand on party-area corners.
      const double px = c < 0 ? kPipeEntryX : partyAreaCorners[c][0];
      const double pz = c < 0 ? entryZ : partyAreaCorners[c][1];
      SpawnObject(new C_efect(kEfectPipe, r.shapes[i], pipeTime, 0, 0, px, 0, pz, groundY, 0, 0,
                              0, 0),
                  ListEnd::Front);
    }
    actionStep = 30;
  }
  if (actionStep == 30 && ++frameTimer >= 90) {
    const double* first = partyAreaCorners[r.firstCorner];
    const double* second = partyAreaCorners[r.secondCorner];
    // The flow starts at x 464, 8 above the ground at the entry depth, and takes the route's later
    // legs at its two corners, passed as x, z pairs.
    FireBullet(*this, kBulletFlow, FromRight, 99, kFlowStartX, groundY - kFlowAboveGround, entryZ,
               r.leg2, r.leg3, first[0], first[1], second[0], second[1]);
    frameTimer = 0;
    PlaySe(kSeQuake);
    actionStep = 40;
  }
  // The action ends pipeTime frames after the flow starts, 330 or 390 by route.
  if (actionStep == 40 && ++frameTimer >= pipeTime) battleState = ActionDone;
}

void C_beHaikan::SetPose(int pose) { SetPoseWindow(*this, pose, kPoses); }

void C_beHaikan::UpdateCell() { UpdateCellMobEnemyFrameListHideOnDefeat(*this); }
