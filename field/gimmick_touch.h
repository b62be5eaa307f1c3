// The touch tests the gimmick families share: whether the field player the
// gimmick is bound to stands in its hit boxes this frame, and whether he has
// stepped clear of a gimmick made over him.
#pragma once
#include "field/ev_sikake.h"
#include "field/player_view.h"

// The field player when bound and touching the gimmick's hit boxes, else null.
inline C_playerView* TouchingPlayer(C_evSikake& g) {
  C_playerView* p = g.player.Get();
  return (p != nullptr && g.HitBoxesOverlap(p)) ? p : nullptr;
}

// Solid once the player has stepped clear, so a gimmick made over him never
// traps him.
inline void SolidifyWhenClear(C_evSikake& g) {
  if (g.solid == 0 && !g.PlayerNear(g.halfX, g.halfY, g.halfZ)) g.solid = 1;
}
