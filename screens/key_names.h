// Names shown on the key-assignment screen.
#pragma once
#include <string>

// The full-width name of a DirectInput key code, "" for a key that cannot be
// assigned.
std::string KeyName(int code);
// The name of a bit of the pad state mask: the four directions, then the
// buttons numbered from 1; "" outside 0..31.
std::string PadButtonName(int bit);
