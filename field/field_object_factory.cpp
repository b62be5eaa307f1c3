// Stand-in until the room-object name table lands.
#include "field/field_object_factory.h"

void CreateFieldObject(std::string name, double x, double y, double z) {
  (void)name;
  (void)x;
  (void)y;
  (void)z;
}
