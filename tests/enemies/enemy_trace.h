// The trace of one enemy action, for checking a script against its table:
// the steps it went through, the hostile contacts members took, the objects
// it created, the sounds and the talk keys. The enemy runs in the small battle
// of BasesFixture with the four members waiting in the enemy phase.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "bases_fixture.h"
#include "ui/efect.h"

struct TraceStep {
  int frame;  // update pass, from 1
  int step;   // the enemy's actionStep entered
};

struct TraceContact {
  int frame;
  std::string object;  // the name of the object a member took
  int member;          // the character who took it
  int direction, target;
  int powerPercent, fixedDamage;
  int hitKind, ailment, ailmentChance;
};

struct TraceObject {
  int frame;
  std::string name;
  double x, y, z;
  int direction, target;
  int kind;  // an effect's or a bullet's kind; 0 for other objects
  int param = 0, param2 = 0;  // an effect's first two int parameters, a bullet's p1 and p2
};

// The frames a step of n counted frames spans from its entry to the next
// step's: the count that ends a step is the next step's first frame.
constexpr int Spans(int countedFrames) { return countedFrames - 1; }

struct EnemyTrace {
  std::vector<TraceStep> steps;
  std::vector<TraceContact> contacts;
  std::vector<TraceObject> created;
  std::vector<int> sounds;  // effect indexes in g_seHandles
  std::vector<std::string> talkKeys;
  int frames = 0;
  bool finished = false;  // the action ended within the cap

  std::vector<int> StepSequence() const;
  // Frames spent in a step (its first visit).
  int FramesIn(int step) const;
  std::vector<std::string> CreatedNames() const;
  // How many objects of this name and kind were created.
  int CountCreated(const std::string& name, int kind) const;
  int CountCreated(const std::string& name, EfectKind kind) const {
    return CountCreated(name, static_cast<int>(kind));
  }
  // The sounds, leaving out all but those given (in the order played).
  std::vector<int> SoundsAmong(std::initializer_list<int> wanted) const;
};

class EnemyTraceFixture : public BasesFixture {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Puts the enemy into the grid slot where the controller would place it.
  template <class Enemy>
  Enemy* Place(Enemy* e, int slot) {
    Spawn(e);
    g_enemySlots[slot] = e;
    e->gridSlot = slot;
    e->x = 324 + 60 * (slot % 3);
    e->z = 168 - 60 * (slot / 3);
    e->y = 384 - e->halfY;
    e->battleState = EnemyIdle;
    return e;
  }
  // Starts the enemy's turn and runs until the action (all its actions of
  // the turn) is over or frameCap passes, holding guardInput as the
  // controller's guard window would report it, and tapping Action while a
  // talk window waits.
  EnemyTrace RunTurn(C_bEnemy& e, int guardInput, int frameCap = 6000);
  // The same with the guard input chosen before each frame by the caller, who
  // may also watch the enemy there.
  using GuardPolicy = std::function<int(const C_bEnemy&)>;
  EnemyTrace RunTurn(C_bEnemy& e, const GuardPolicy& guardInput, int frameCap = 6000);

 private:
  std::vector<int> savedSeHandles_;
};
