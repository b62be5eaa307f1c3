// The vocabulary of the room files: what each object name stands for. An
// exact name is one row of a table sorted by name (found by binary search);
// three numbered families ("mrbt" villagers, "takara" chests, "teki" enemy
// symbols) are matched by length and prefix. The object factory looks names up
// here; every new room-object class adds its rows, not cases. The rows make
// objects of every folder, so they stand above them all, in
// game/field_object_names.cpp, and are registered when the program starts.
#pragma once
#include <span>
#include <string_view>

// Makes the objects of one name for the cell centred on (x, y, z), each pushed
// to the front of the live list before the next is made.
using FieldObjectMaker = void (*)(double x, double y, double z);
// True when the name's objects are made now; it reads the game state at the
// moment of the call. Null: always.
using FieldObjectFilter = bool (*)();

struct FieldObjectNameRow {
  const char* name;  // matched byte for byte
  FieldObjectFilter filter;
  FieldObjectMaker make;  // null while the class is not written
};

// A family: names of the given total length that begin with the prefix; the
// number is read from the three characters after the prefix as atoi reads them.
using FieldFamilyMaker = void (*)(int number, double x, double y, double z);
using FieldFamilyFilter = bool (*)(int number);

struct FieldObjectFamilyRow {
  const char* prefix;
  int length;
  FieldFamilyFilter filter;  // null: always
  FieldFamilyMaker make;     // null while the class is not written
};

// Takes the rows: the exact names in byte order, and the families.
void RegisterFieldObjectNames(std::span<const FieldObjectNameRow> names,
                              std::span<const FieldObjectFamilyRow> families);
// The row of an exact name; null for a name no row knows.
const FieldObjectNameRow* FindFieldObjectName(std::string_view name);
// The family of a name and the number it carries (into *number); null when the
// name belongs to no family.
const FieldObjectFamilyRow* FindFieldObjectFamily(std::string_view name, int* number);
// atoi over three characters: leading blanks, an optional sign, the digits up
// to the first other character; 0 without a digit.
int ReadFamilyNumber(std::string_view text);

// Every row: exact names in byte order, then the families.
std::span<const FieldObjectNameRow> FieldObjectNameRows();
std::span<const FieldObjectFamilyRow> FieldObjectFamilyRows();
