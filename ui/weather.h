// Effects over a whole field room: falling snow over the screen (C_ame), the
// wave sprites scattered over a room's water surface (C_namisei), and a fire
// on a map cell that burns, explodes and spreads into flammable blocks
// (C_bakuhiba).
#pragma once
#include "core/obj.h"

class C_ame : public C_chara {
 public:
  enum { kParticleCount = 50 };
  struct Particle {
    double x, y;          // screen pixels
    double speed = 5;
    double direction = 120;  // degrees: down and to the left
  };

  C_ame();
  void Update() override;
  void Draw() override;

  Particle particles[kParticleCount];
  int particleIndex = 0;
};

class C_namisei : public C_chara {
 public:
  enum { kMaxWaves = 1000 };
  struct Wave {
    double x = 0;
    double depth = 0;     // pixels, 24 per level
    int frameCounter = 0;
    int cell = 222;       // 222..225 of the small-object sheet
    unsigned char active = 0;
  };

  // surfaceY: the height of the water surface.
  explicit C_namisei(double surfaceY);
  void Update() override;
  void Draw() override;

  Wave waves[kMaxWaves];
  int waveDeck[8] = {-1, -1, -1, -1, -1, -1, -1, -1};
  unsigned char rebuildWaves = 1;
  int waveCount = 0;
  int waveIndex = 0;
  double waveHalfWidth = 16;
  double waveHalfHeight = 8;
};

class C_bakuhiba : public C_chara {
 public:
  // quick 1: a short fuse (a fire passed on from a neighbour); hidden 1: no
  // fire sprite.
  C_bakuhiba(int cellRow, int cellColumn, int cellLevel, int quick, int hidden);
  void Update() override;

  int cellColumn, cellRow, cellLevel;
  int frameCounter = 0;
  int quick;
  int fuseFrames;
  int hidden;
  int burnsTallBlock = 0;
  int nextColumn = 0, nextRow = 0, nextLevel = 0;
};
