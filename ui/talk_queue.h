// Starting a character's talk queue (C_Rchara::PushTalk and RunTalkQueue,
// ui/talk_queue.cpp) with a list of lines.
#pragma once
#include <initializer_list>

#include "core/obj.h"

// Empties the talk queue and queues the keys for the upper window.
void StartTalk(C_Rchara& c, std::initializer_list<const char*> keys);
