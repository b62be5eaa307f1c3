// The touch test the gimmick families share: whether the field player the
// gimmick is bound to stands in its hit boxes this frame.
#pragma once
#include "field/ev_sikake.h"
#include "field/player_view.h"

// The field player when bound and touching the gimmick's hit boxes, else null.
inline C_playerView* TouchingPlayer(C_evSikake& g) {
  C_playerView* p = g.player.Get();
  return (p != nullptr && g.HitBoxesOverlap(p)) ? p : nullptr;
}
