// The four battle members by character index, each its own class.
#include "battle/battle_members.h"

#include "battle/b_mazin.h"
#include "battle/b_onna.h"
#include "battle/b_panya.h"
#include "battle/b_player.h"
#include "battle/b_vizov.h"

C_bPlayer* MakeBattleMember(int character) {
  switch (character) {
    case 0: return new C_bVizov();
    case 1: return new C_bOnna();
    case 2: return new C_bMazin();
    default: return new C_bPanya();
  }
}
