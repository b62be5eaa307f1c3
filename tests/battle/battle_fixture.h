// A battle for the controller's tests: members and enemies whose status lives
// in their own stats block, put straight into the battle's slots, and a
// controller stepped frame by frame with scripted button presses.
#pragma once
#include <initializer_list>

#include "battle/b_enemy.h"
#include "battle/b_player.h"
#include "battle/batoru_master.h"
#include "support/game_fixture.h"

// A member whose HP, MP and stats are its own (not its party record's).
class TestMember : public C_bPlayer {
 public:
  explicit TestMember(int character);
  int GetStatus(int id) override { return C_Rchara::GetStatus(id); }
  void AddHp(int delta) override;
};

class TestEnemy : public C_bEnemy {
 public:
  explicit TestEnemy(int maxHp = 100);
};

class BattleFixture : public GameFixture {
 protected:
  void SetUp() override;

  // A battle of the listed party characters (in the party, at the positions
  // AssignBattlePositions gives) and living test enemies in the listed slots;
  // the other slots stay empty. The controller is made last, as BuildBattle does.
  C_batoruMaster* MakeBattle(std::initializer_list<int> party, std::initializer_list<int> enemySlots);

  // One controller update with the buttons pressed in this frame.
  void Step(std::initializer_list<int> buttons = {});
  void StepFrames(int n);
  // Steps until the phase is reached; false after the limit.
  bool StepUntilPhase(int phase, int limit = 2000);
  // Puts the controller on the command ring of the front member.
  void OpenCommandRing();
  // Whether sound effect n was started since the last clear.
  bool Played(int effect) const;

  TestMember* member[4] = {};
  TestEnemy* enemy[9] = {};
  C_batoruMaster* master = nullptr;
};
