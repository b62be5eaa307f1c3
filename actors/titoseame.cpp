/*
 * Runs the walkers of the track map and the spawner that feeds them. Each walker moves along x at
 * walkSpeed in its direction, and CrossingStep decides every frame whether it starts a crossing. A
 * crossing swaps in a wide, flat hit box, steps trackIndex up and moves z until it reaches the
 * next track's depth; EndCrossing then restores walking and leaves a hit area behind. A walker
 * past the fall limit marks itself dead, and the spawner adds a new walker every 150 frames.
 */
#include "actors/titoseame.h"

#include <cmath>

#include "actors/bikuri_house.h"
#include "core/assets.h"
#include "field/collision.h"
#include "platform/platform.h"

namespace {

constexpr int kWalkFirst = 552, kWalkLast = 553, kCrossFirst = 559, kCrossLast = 560;
constexpr double kLeftEnd = 80, kRightEnd = 688;  // where every walker crosses
constexpr double kFallLimit = 1600;               // fallen off the last track
constexpr int kSpawnEvery = 150;

}  // namespace

C_titoseame::C_titoseame(int track, int snap, double px, double py, double pz) : trackIndex(track) {
  name = "titoseame";
  x = px;
  y = py;
  // With snap 0 the walker keeps the depth it is given, which is how the spawner places new
  // walkers.
  z = snap == 1 ? TrackZ(track) : pz;
  halfX = 4;
  halfY = 12;
  halfZ = 4;
  hp = 9999;
  walkSpeed = 3;
  stompable = 0;
  hittable = 0;
  knockback = 0;
  contactDamage = 64;
  castsShadow = 1;
  shadowKind = 2;
  keepDepthKeys = 0;
  depthKey = INT_MIN;
  depthBias = -24;
  animTicks = 5;
  animMode = AnimLoop;
  SetWalking();
}

double C_titoseame::TrackZ(int track) const {
  const int t = track >= 0 && track < kTitoseTracks ? track : kTitoseTracks - 1;
  // Rows are 24 units apart in z: track 0 (row 20) gives 468 and track 4 (row 8) gives 180, so
  // every crossing moves toward smaller z.
  return trackRows[t] * 24 - 12;
}

void C_titoseame::SetWalking() {
  crossing = 0;
  ClearHitBoxes();
  AddHitBox(-4, -4, -36, 4, 4, 36);
  shadowSize = 32;
  shadowDepth = 72;
  // Odd tracks walk right and even tracks walk left, so after a crossing at one end the walker
  // heads back toward the other end.
  dirX = trackIndex == 1 || trackIndex == 3 ? 1 : -1;
  speedZ = 0;
  animFirst = kWalkFirst;
  animLast = kWalkLast;
  image = SheetCell(Sheet::EnemySmall, kWalkFirst);
}

void C_titoseame::Update() {
  if (hitTimer == 0) CheckContacts();
  HitReaction();
  CrossingStep();
  x += dirX * walkSpeed;
  ResolveX(this);
  ResolveY(this);
  // The crossing's z motion only applies while the walker stands on ground.
  if (FindGround(this) == 1) z += speedZ * walkSpeed;
  ResolveZ(this);
  ResolveY(this);
  FallStep();
  ResolveY(this);
  image = SheetCell(Sheet::EnemySmall, StepAnimation());
  if (y - halfY > kFallLimit) lifeState = 2;
}

void C_titoseame::StartCrossing(double atX) {
  x = atX;
  crossing = 1;
  ClearHitBoxes();
  AddHitBox(-48, -4, -4, 48, 4, 4);
  shadowSize = 96;
  shadowDepth = 32;
  animFirst = kCrossFirst;
  animLast = kCrossLast;
  image = SheetCell(Sheet::EnemySmall, kCrossFirst);
  // trackIndex advances before CrossingStep's next depth test, so that test uses the new track's
  // depth. With speedZ -1 and walkSpeed 3, going from track 0 (z 468) to track 1 (z 396) takes 24
  // frames.
  ++trackIndex;
  dirX = 0;
  speedZ = -1;
}

void C_titoseame::EndCrossing() {
  z = TrackZ(trackIndex);
  SetWalking();
  // SetWalking has already set the new heading, so the hit area appears 32 units behind the
  // walker's new direction of travel.
  SpawnObject(new C_ptama3d(BulletHitArea, 0, x - dirX * 32, y, z - 24), ListEnd::Front);
}

void C_titoseame::CrossingStep() {
  if (crossing == 1 && z <= TrackZ(trackIndex)) EndCrossing();
  // Walkers on track 4 never start a crossing, and a walker that is already crossing skips the
  // checks below.
  if (crossing == 1 || trackIndex >= kTitoseTracks - 1) return;
  // At a crossing point it goes over with even chance, and only once per pass.
  auto maybeCross = [this](unsigned char& crossed, double atX) {
    crossed = 1;
    if (RandomUpTo(1) == 0) StartCrossing(atX);
  };
  if (dirX < 0) {
    if (x <= kLeftEnd) {
      // Reaching an end always starts a crossing, and it re-arms both chance points for the next
      // pass.
      crossed272 = crossed496 = 0;
      StartCrossing(kLeftEnd);
    } else if (x >= 480 && x <= 496 && crossed496 == 0) {
      maybeCross(crossed496, 496);
    } else if (x >= 256 && x <= 272 && crossed272 == 0) {
      maybeCross(crossed272, 272);
    }
  } else if (dirX > 0) {
    if (x >= kRightEnd) {
      crossed272 = crossed496 = 0;
      StartCrossing(kRightEnd);
    } else if (x >= 272 && x <= 288 && crossed272 == 0) {
      maybeCross(crossed272, 272);
    } else if (x >= 496 && x <= 512 && crossed496 == 0) {
      maybeCross(crossed496, 496);
    }
  }
}

C_titoseCreate::C_titoseCreate(double px, double py, double pz) {
  name = "titoseCreate";
  halfX = 16;
  halfY = 12;
  halfZ = 16;
  x = px;
  // On the floor of the row it was made in.
  y = std::floor(py / 16) * 16 + 16 - halfY;
  z = pz;
  image = g_blankImage;
  castsShadow = 0;
}

void C_titoseCreate::Update() {
  // The count is incremented before the compare, so the first walker appears on frame 150 and then
  // one every 150 frames.
  if (++counter == kSpawnEvery) {
    SpawnObject(new C_titoseame(0, 0, x, y, z), ListEnd::Front);
    counter = 0;
  }
}
