// Stand-in until the villagers land: enough of C_murabito for scene entry to
// place the save point.
#pragma once
#include "core/obj.h"

class C_murabito : public C_Rchara {
 public:
  // Type 0 is the save point.
  C_murabito(int villagerType, double x, double y, double z);

  int villagerType = 0;
};
