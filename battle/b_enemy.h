// Stand-in until the battle characters land: the battle enemy base, kept to
// what the core needs (a fallback enemy made at start-up).
#pragma once
#include "core/obj.h"

class C_bEnemy : public C_Rchara {
 public:
  C_bEnemy();
};
