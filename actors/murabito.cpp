// Stand-in until the villagers land.
#include "actors/murabito.h"

#include "core/scene.h"

namespace {
constexpr int kSavePointEvent = 18;
}

C_murabito::C_murabito(int type, double px, double py, double pz) : villagerType(type) {
  name = "murabito";
  x = px;
  y = py;
  z = pz;
  halfX = 12;
  halfY = 32;
  halfZ = 12;
  solid = 1;
  touchKind = 1;  // talked to
  modeEnabled[ModeEvent] = 1;
  if (type == 0) {  // the save point
    halfX = 16;
    halfY = 24;
    talkEventId = kSavePointEvent;
    setsTalkTarget = 0;
    promptKind = 1;
  }
  ResetHitBox();
}
