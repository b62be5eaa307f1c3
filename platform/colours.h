// The colours the game names, packed by PackColor.
#pragma once
#include "platform/platform.h"

inline int Black() { return PackColor(0, 0, 0); }
inline int White() { return PackColor(255, 255, 255); }
inline int Red() { return PackColor(255, 0, 0); }
inline int Yellow() { return PackColor(255, 255, 0); }
