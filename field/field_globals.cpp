// The field's two objects that live for the whole run: the map (field/map.h)
// and the background (field/haikei.h). core/ reaches them through
// g_fieldMap and g_backgroundObject (core/field_map.h), which game/ points
// at them when the program starts.
#include "field/haikei.h"
#include "field/map.h"

C_map g_map;
C_haikei g_background;
