// The field player as the field sees it: the gimmicks hold the player
// (C_kikuo, actors/kikuo.h) as this narrow view, which the player fills as
// its own fields: its position and half sizes (C_chara), its facing, and the
// four fields only the player has that a gimmick reads or writes.
#pragma once
#include "core/facing.h"
#include "core/obj.h"

enum { kKikuoFullLife = 128 };  // field HP

class C_playerView : public C_Rchara {
 public:
  Facing facing = kFacingDown;
  unsigned char pushing = 0;    // 1 while it pushes an object
  // Cart ride: 0 none, 1 boarding, 20 riding, 30 end of rail, 40 jumped off, 1000 thrown off.
  int rideState = 0;
  int springState = 0;          // the spring jump: 2 crouching
  int fieldLife = kKikuoFullLife;
};
