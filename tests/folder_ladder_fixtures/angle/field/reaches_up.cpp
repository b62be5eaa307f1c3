// A field source that reaches up the ladder to actors/ in angle brackets.
#include <actors/kikuo.h>
