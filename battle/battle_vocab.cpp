#include "battle/battle_vocab.h"

bool GuardBlocks(int attackDirection, int guardInput) {
  switch (attackDirection) {
    case FromRight: return guardInput == GuardInputRight;
    case FromFront: return guardInput == GuardInputDown;
    case FromLeft: return guardInput == GuardInputLeft;
    case FromBehind: return guardInput == GuardInputUp;
    case FromAbove: return guardInput == GuardInputAction;
    default: return false;
  }
}

int GuardAnimationFor(int guardInput) {
  switch (guardInput) {
    case GuardInputLeft: return AnimGuardLeft;
    case GuardInputUp: return AnimGuardUp;
    case GuardInputRight: return AnimGuardRight;
    case GuardInputDown: return AnimGuardDown;
    case GuardInputAction: return AnimGuardAction;
    default: return AnimIdle;
  }
}
