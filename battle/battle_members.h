// The four party members of a battle by character index (stand-in until the
// member classes land: a plain member that attacks with a single hit).
#pragma once

class C_bPlayer;

C_bPlayer* MakeBattleMember(int character);
