// The field object factory: an exact name fires its row, any other name the
// family it belongs to; a row's filter reads the game state at the moment of
// the call. A name no row knows makes nothing.
#include "field/field_objects.h"

#include "field/field_object_names.h"

void CreateFieldObject(std::string name, double x, double y, double z) {
  if (const FieldObjectNameRow* row = FindFieldObjectName(name)) {
    if (row->make != nullptr && (row->filter == nullptr || row->filter())) row->make(x, y, z);
    return;
  }
  int number = 0;
  if (const FieldObjectFamilyRow* family = FindFieldObjectFamily(name, &number))
    if (family->make != nullptr && (family->filter == nullptr || family->filter(number)))
      family->make(number, x, y, z);
}
