/*
 * Watches one battle object, chosen by mode, and draws its frameTimer as a five-digit number near
 * the screen's top-left, but only while g_testPlayMode is 1. Update removes the guide once the
 * watched member leaves MemberSkill or the projectile is gone or dying. Draw does nothing while
 * the link is empty.
 */
#include "battle/tstply_guide.h"

#include "battle/b_vizov.h"
#include "battle/battle_vocab.h"
#include "battle/tobidogu.h"
#include "core/assets.h"
#include "core/game_state.h"

C_tstplyGuide::C_tstplyGuide(int watchMode, C_obj* watched) : mode(watchMode) {
  x = y = z = 0;
  halfX = halfY = halfZ = 1;
  shadowKind = 1;
  shadowSize = shadowDepth = 1;
  depthKey = 1050;
  keepDepthKeys = 1;
  castsShadow = 0;
  name = "tstplyGuide";
  image = g_blankImage;
  if (g_testPlayMode != 1) return;
  // dynamic_cast yields null when watched is null or of another type, and the guide then has
  // nothing to watch.
  if (mode == 0) watchedMember = dynamic_cast<C_bVizov*>(watched);
  if (mode == 1) watchedProjectile = dynamic_cast<C_tobidogu*>(watched);
}

void C_tstplyGuide::Update() {
  if (g_testPlayMode != 1) {
    lifeState = 2;
    return;
  }
  if (mode == 0) {
    const C_bVizov* v = watchedMember.Get();
    if (v == nullptr || v->battleState != MemberSkill) lifeState = 2;
  } else {
    const C_tobidogu* t = watchedProjectile.Get();
    if (t == nullptr || t->lifeState >= 2) lifeState = 2;
  }
}

void C_tstplyGuide::Draw() {
  if (g_testPlayMode != 1) return;
  const C_bChara* watched = mode == 0 ? static_cast<const C_bChara*>(watchedMember.Get())
                                      : static_cast<const C_bChara*>(watchedProjectile.Get());
  if (watched == nullptr) return;
  DrawNumber(watched->frameTimer, 5, 16, 1, 20, 60, 10);
}
