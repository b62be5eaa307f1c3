// Putting a member in the lead through the pause menu, as a player does: the
// leader entry of the top menu, then the member.
#pragma once

// The button for the next press in the open pause menu toward member
// `member` in the lead (0 when no pause menu is open). The caller presses it
// every other frame, as a player taps.
int LeaderSwapPress(int member);
