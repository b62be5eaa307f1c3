// The field player's reveal form (field/map.h), which ui/'s effects read as
// well (ui/efect_decorations.h): defined here, at the lower of the two folders.
#include "ui/efect_decorations.h"

unsigned char g_revealMode = 0;
