// The range of the story's event ids (g_eventId, core/game_state.h), which the
// event scripts and the villagers' scripts index their tables by.
#pragma once

// Event ids are below this.
enum { kEventIdLimit = 132 };
