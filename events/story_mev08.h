// The last chapter's pieces that live outside its scripts' table rows.
#pragma once

class C_kikuo;

// The gate of each of the three stages, written once the friend who stayed
// behind has won: columns 10 to 12 of rows 6 to 10 on level 19 (only inside
// the map).
void OpenStageGate();
// The shrine of map 11 opened after the second vision (only inside the map).
void RebuildShrine();
// Event 119 past the player's first frame of it (the step 100 it waits in):
// the figures of map 399 come in on their cues, the three final battles are
// fought in turn, and the party goes home to map 2 at progress 800.
void RunFinalBattles(C_kikuo& p);
// Event 119, run by the player itself at its place in the event-script order:
// the player notes on the debug text once that the scene starts and waits;
// the final battles then go on from the step it waits in.
int RunEvent119(C_kikuo& player);
