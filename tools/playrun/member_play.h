// How playrun's battle bots play the members' own mini games: for the member
// that is acting, the buttons that give its normal attack or skill the best
// result in the coming frame. Each attack and skill is a row of the table in
// member_play.cpp. The answer reads the game state before the frame and never
// writes it.
#pragma once

class C_bPlayer;

// Buttons as PlayrunButton bits: tap ones are pressed only when they were up
// in the frame before (the game reads a press as a counter of 1); held ones
// stay down.
struct PlayrunPress {
  int tap = 0;
  int hold = 0;
};

// The member acting now (its normal attack or a skill), or null.
const C_bPlayer* PlayrunActingMember();
// The buttons for the acting member's normal attack or skill in the next frame.
PlayrunPress PlayMemberAction(const C_bPlayer& member);
// A perfect player never ends the star night's storm or the tennis rally
// while the enemies stand; the bots let a robot land after this many, and the
// ball pass after this many returns.
inline constexpr int kPlayrunRobotsAnswered = 24;
inline constexpr int kPlayrunBallReturns = 30;
