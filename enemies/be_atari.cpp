/*
 * Builds an invisible hit box that carries an attacker's stats, direction and target, is hostile
 * from construction and removes itself after a few updates.
 */
#include "enemies/be_atari.h"

#include "core/assets.h"

namespace {
constexpr int kDepthKey = 10000;  // drawn over everything, not recomputed
constexpr int kLastUpdate = 2;    // frameTimer after its third update
}  // namespace

C_beAtari::C_beAtari(int direction, int target, double px, double py, double pz, double hx,
                     double hy, double hz, StatsBlock attacker) {
  x = px;
  y = py;
  z = pz;
  halfX = hx;
  halfY = hy;
  halfZ = hz;
  ResetHitBox();
  shadowSize = shadowDepth = 1;
  shadowKind = 1;
  castsShadow = 0;
  depthKey = kDepthKey;
  keepDepthKeys = 1;
  name = "beAtari";
  image = g_blankImage;
  stats = std::move(attacker);
  stats.nameJp = "あたり";
  attackDirection = direction;
  attackTarget = target;
  attackAilment = AilmentNone;
  attackEffect = AttackDamage;
  hostileBoxesActive = 1;
}

void C_beAtari::Update() {
  // From a frameTimer of 0, updates one to three give 1, 2 and 3; only the third exceeds
  // kLastUpdate and sets lifeState 2.
  if (++frameTimer > kLastUpdate) lifeState = 2;
}
