// Stand-in: see screen_objects.h.
#include "screens/screen_objects.h"

#include "field/field_object_names.h"

// Only the title and game-over maps name an object. Any other map, or a name with no row or maker,
// creates nothing.
void CreateScreenObjectsStandIn(int map) {
  const char* name = map == kTitleMap ? "title" : map == kGameoverMap ? "gameover" : nullptr;
  if (name == nullptr) return;
  if (const FieldObjectNameRow* row = FindFieldObjectName(name); row != nullptr && row->make)
    row->make(0, 0, 0);
}
