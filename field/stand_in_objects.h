// Stand-in until the gimmicks, the event
// actors, the water and rail objects, the field enemies, the screens made from
// room files and the map fire land: one object that records which class it
// stands for and the arguments that class is made with, so the room-object
// names and the block breaking make complete, checkable objects now. Each real
// class replaces its stand-in maker when it is written.
#pragma once
#include <initializer_list>
#include <string>
#include <vector>

#include "core/obj.h"

class C_standIn : public C_Rchara {
 public:
  // objectName is what the real class names itself ("kikuo", "eSinboru" ...).
  C_standIn(std::string className, std::string objectName, std::initializer_list<int> ints,
            std::initializer_list<double> doubles, C_obj* linked = nullptr);
  void Draw() override {}

  std::string className;
  std::vector<int> ints;
  std::vector<double> doubles;
  ObjRef<C_obj> linked;  // the object it was made for
};

// Makes a stand-in and puts it at the front of the live list.
C_standIn* SpawnStandIn(std::string className, std::string objectName,
                        std::initializer_list<int> ints, std::initializer_list<double> doubles,
                        C_obj* linked = nullptr);
