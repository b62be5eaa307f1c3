// Stand-in until the member classes land.
#include "battle/battle_members.h"

#include "battle/b_player.h"
#include "core/game_state.h"

C_bPlayer* MakeBattleMember(int character) {
  auto* m = new C_bPlayer();
  m->characterIndex = character;
  const bool member = g_partyMembership[character] == 1;
  m->paused = member ? 0 : 1;
  m->targetable = member ? 1 : 0;
  return m;
}
