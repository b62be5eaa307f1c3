// Stand-in until the party member classes land: Rizori (character 3) with his
// constructor and only the fields that the props and guides read. The member
// class replaces this file.
#pragma once
#include "battle/b_player.h"

class C_bPanya : public C_bPlayer {
 public:
  C_bPanya();

  double leverX = 104;         // guide 10
  int leverCursor = 0;         // 0..4
  unsigned char leverWon = 0;
  int bazookaLevel = 0;        // 0..96, guide 18
  double circleX = 0, circleY = 0;
  double sightX = 0, sightY = 0;  // guide 18 draws the sight here
};
