// C_beAtari ("beAtari"): the invisible hit an enemy puts on a member for one
// strike. It carries the attacker's stats and the attack's direction and
// target, is hostile from the start and goes away on its third update.
#pragma once
#include "battle/b_chara.h"

class C_beAtari : public C_bChara {
 public:
  C_beAtari(int direction, int target, double x, double y, double z, double halfX,
            double halfY, double halfZ, StatsBlock attacker);
  void Update() override;
};
