// Stand-in until the picture overlays land: the picture an event asks for.
#pragma once

extern int g_eventPictureId;  // 0 none
