// The field object factory: turns an object name of a room file into the scene
// objects it stands for (rows of field_object_names.cpp), each pushed to the
// front of the live list. Called by the room loader while a field scene is
// entered; the factory itself comes with the room loader.
#pragma once
#include <string>

void CreateFieldObject(std::string name, double x, double y, double z);
