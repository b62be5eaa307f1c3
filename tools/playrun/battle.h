// playrun's battle: the battle start and the battle bots, also driven
// directly by the battle tests. attack picks Attack for every member, plays
// each member's attack for its best timing, and confirms the reward and the
// level-ups; skills does the same with each member's skills in turn; escape
// runs away; guard presses the direction that blocks an enemy's hit as it
// comes.
#pragma once
#include <cstdint>
#include <vector>

#include "tools/playrun.h"

class C_bPlayer;

// The party from --party (levels with their skills), else the start-up one,
// at full HP and MP.
void SetPlayrunParty(const std::vector<PlayrunPartyMember>& party);
// Sets up a battle of an encounter to be requested on the field of map 1 in
// the first frame, with the enemies' initiative (-1 none) and the party
// (empty: the start-up party), as the battle:E[:I] start does.
void BeginPlayrunBattle(int encounter, int initiative, const std::vector<PlayrunPartyMember>& party);
// True once a battle has been fought and its scene is gone: back on the field
// (the controller gone, no battle running) or on the game-over map.
bool PlayrunBattleOver();

// Presses for one frame; a press is released in the next frame, so the game
// sees each one as new. Choose gives the button to tap now, or -1.
class PlayrunTapBot : public PlayrunBot {
 public:
  int Buttons(int frame) final;

 protected:
  virtual int Choose() = 0;

 private:
  bool pressedLast_ = false;
};

// The bots that play the members' own actions: the menus by taps, the
// acting member's mini game by the play rows of member_play.cpp.
class PlayrunMemberBot : public PlayrunBot {
 public:
  int Buttons(int frame) final;

 protected:
  // The menu button to tap now, or -1 (read before the frame).
  virtual int ChooseMenu() = 0;
  // Told before every frame of a member's normal attack or skill.
  virtual void Acting(const C_bPlayer&) {}

 private:
  int heldLast_ = 0;
};

class PlayrunAttackBot : public PlayrunMemberBot {
 protected:
  int ChooseMenu() override;
};

// Skills in turn: each member uses its learned skills one after another, the
// lowest index not yet used that it can pay for (Attack when it can pay for
// none); once every learned skill has been used it starts again.
class PlayrunSkillsBot : public PlayrunMemberBot {
 public:
  // Skills used in the current round, a bit per skill index, by character.
  int used[4] = {};

 protected:
  int ChooseMenu() override;
  void Acting(const C_bPlayer& member) override;

 private:
  int WantedSkill(int character) const;
  unsigned char roundDone_[4] = {};
};

class PlayrunEscapeBot : public PlayrunTapBot {
 protected:
  int Choose() override;
};

// Presses when a hostile object's boxes, moving on as they moved in the last
// frame, will touch a member it may hit within the next few frames: early
// enough for the guard window, late enough that a slow attacker does not
// outlast it.
class PlayrunGuardBot : public PlayrunBot {
 public:
  int Buttons(int frame) override;

 private:
  struct Seen {
    std::uint64_t serial;  // the scene's ids start again with the battle's objects
    double x, y, z;
  };
  std::vector<Seen> lastSeen_;  // the hostile objects' positions before the last frame
};

// The game button that blocks a hit from an attack direction; -1 for none.
int GuardButtonFor(int attackDirection);
