#include "core/obj.h"

C_obj::C_obj() : liveToken_(std::make_shared<C_obj*>(this)) {}

// Releasing the token makes every ObjRef to this object answer "gone".
C_obj::~C_obj() = default;
