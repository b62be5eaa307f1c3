#include "battle/tobidogu.h"

#include "battle/b_vizov.h"

C_tobidogu::C_tobidogu(int kind, int v, int picture, int, double px, double py, double pz,
                       double h, double p) {
  projectileKind = kind;
  variant = v;
  pictureIndex = picture;
  x = px, y = py, z = pz;
  heading = h, pitch = p;
  name = "tobidogu";
}
void C_tobidogu::Update() {}
void C_tobidogu::TouchesAttackBox() {}
