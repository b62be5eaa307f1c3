// A field source that reaches up the ladder to actors/ through its own folder and "..".
#include "field/../actors/kikuo.h"
