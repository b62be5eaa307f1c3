// A field source that reaches up the ladder to actors/ through "./".
#include "./actors/kikuo.h"
