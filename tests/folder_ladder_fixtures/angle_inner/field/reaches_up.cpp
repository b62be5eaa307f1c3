// A field source that reaches up the ladder to actors/ in angle brackets, through core/ and "..".
#include <core/../actors/kikuo.h>
