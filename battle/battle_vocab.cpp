#include "battle/battle_vocab.h"

namespace {

// Each guardable direction and the one input that blocks it: the input
// points toward the attacker.
struct BlockingPair {
  int direction;
  int input;
};
constexpr BlockingPair kBlockingPairs[] = {
    {FromRight, GuardInputRight}, {FromFront, GuardInputDown}, {FromLeft, GuardInputLeft},
    {FromBehind, GuardInputUp},   {FromAbove, GuardInputAction},
};

// The guard pose of each guard input 1..5.
constexpr int kGuardAnimations[] = {AnimGuardLeft, AnimGuardUp, AnimGuardRight, AnimGuardDown,
                                    AnimGuardAction};

}  // namespace

bool GuardBlocks(int attackDirection, int guardInput) {
  for (const BlockingPair& pair : kBlockingPairs)
    if (pair.direction == attackDirection) return pair.input == guardInput;
  return false;
}

int GuardAnimationFor(int guardInput) {
  if (guardInput < GuardInputLeft || guardInput > GuardInputAction) return AnimIdle;
  return kGuardAnimations[guardInput - GuardInputLeft];
}
