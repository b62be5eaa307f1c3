// Stand-in until the room-object name table lands: the factory that turns the
// object names of a room file into scene objects.
#pragma once
#include <string>

// Creates the objects a room-file name stands for at a cell's centre. The
// stand-in knows no names yet and creates nothing.
void CreateFieldObject(std::string name, double x, double y, double z);
