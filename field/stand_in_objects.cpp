// Stand-in objects for the classes that are not written yet (see the header).
#include "field/stand_in_objects.h"

#include <utility>

#include "core/game_state.h"
#include "core/scene.h"
#include "field/player_view.h"

C_standIn::C_standIn(std::string cls, std::string objectName, std::initializer_list<int> i,
                     std::initializer_list<double> d, C_obj* link)
    : className(std::move(cls)), ints(i), doubles(d), linked(link) {
  name = std::move(objectName);
  // Objects with a position stand there; a stand-in draws nothing.
  if (doubles.size() >= 3) {
    x = doubles[doubles.size() - 3];
    y = doubles[doubles.size() - 2];
    z = doubles[doubles.size() - 1];
  } else if (doubles.size() == 2) {
    x = doubles[0];
    y = doubles[1];
  }
}

C_standIn* SpawnStandIn(std::string className, std::string objectName,
                        std::initializer_list<int> ints, std::initializer_list<double> doubles,
                        C_obj* linked) {
  return SpawnObject(
      new C_standIn(std::move(className), std::move(objectName), ints, doubles, linked),
      ListEnd::Front);
}
