// C_bePorisu ("bePorisu", kind 65), the police officer: she walks up beside
// the member and shoots, a shot that may make it faint. She never shoots at
// character 1, yet plays the whole action against it.
#pragma once
#include "battle/b_enemy.h"

class C_bePorisu : public C_bEnemy {
 public:
  C_bePorisu();
  void Act() override;
  void SetPose(int pose) override;
  void UpdateCell() override;
};
