// Stand-in until the popups land.
#include "ui/popups.h"

int g_popupDrawOrder = 1000;
int g_newestItemBanner = -1;
