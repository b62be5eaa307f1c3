// Stand-in until the popups land: the values scene entry resets.
#pragma once

extern int g_popupDrawOrder;     // depth key of the next popup
extern int g_newestItemBanner;   // -1 none
