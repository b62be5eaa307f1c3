#include "core/obj.h"

#include <atomic>

namespace {
// The next serial number; never reset, so none is handed out twice.
std::atomic<std::uint64_t> s_nextSerial{1};
}  // namespace

C_obj::C_obj()
    : liveToken_(std::make_shared<C_obj*>(this)),
      serial_(s_nextSerial.fetch_add(1, std::memory_order_relaxed)) {}

// Releasing the token makes every ObjRef to this object answer "gone".
C_obj::~C_obj() = default;
