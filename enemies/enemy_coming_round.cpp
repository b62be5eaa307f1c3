/*
 * Runs ActSteps, and runs it a second time, never a third, when the first pass lowered actionStep.
 */
#include "enemies/enemy_coming_round.h"

void C_bEnemyComingRound::Act() {
  const int before = actionStep;
  ActSteps();
  if (actionStep < before) ActSteps();
}
