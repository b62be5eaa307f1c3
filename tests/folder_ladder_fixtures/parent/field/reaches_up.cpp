// A field source that reaches up the ladder to actors/ from its own folder.
#include "../actors/kikuo.h"
