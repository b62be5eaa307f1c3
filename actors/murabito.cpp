// Stand-in until the villagers land.
#include "actors/murabito.h"

#include "core/scene.h"

C_murabito::C_murabito(int type, double px, double py, double pz) : villagerType(type) {
  name = "murabito";
  x = px;
  y = py;
  z = pz;
  modeEnabled[ModeEvent] = 1;
}
