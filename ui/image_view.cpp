// Stand-in until the picture overlays land.
#include "ui/image_view.h"

int g_eventPictureId = 0;
