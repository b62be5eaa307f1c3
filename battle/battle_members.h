// The four party members of a battle by character index.
#pragma once

class C_bPlayer;

C_bPlayer* MakeBattleMember(int character);
