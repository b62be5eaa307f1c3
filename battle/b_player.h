// Stand-in until the battle characters land: the battle member base, kept to
// what the core needs (a fallback member made at start-up).
#pragma once
#include "core/obj.h"

class C_bPlayer : public C_Rchara {
 public:
  C_bPlayer();
};
