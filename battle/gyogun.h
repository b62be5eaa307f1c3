// C_gyogun ("gyogun"): the school of fish that crosses the battle screen from
// right to left during the mermaid's attack. For 480 frames one fish is born
// each frame at the right edge; the school goes once the last fish has left
// by the left edge. Fish positions are screen positions.
#pragma once
#include "core/obj.h"

class C_gyogun : public C_chara {
 public:
  C_gyogun();
  void Update() override;
  void Draw() override;

  struct Fish {
    double x = 0, y = 0;
    double speed = 0;     // pixels a frame to the left
    int image = 0;
    int active = 0;
  };
  static constexpr int kFishCount = 300;
  static constexpr int kReleaseFrames = 480;

  Fish fish[kFishCount];
  unsigned char anyActive = 0;
  int frameCounter = 0;
  int scanIndex = 0;
};
