// C_gattaiChara: the large creature of event 112 that carries two riders,
// drawn as one object. Made at scene entry and invisible; from the first
// frame of event 112 it animates, changes its riders on the event's cues and
// at last flies off and removes itself. It writes no cue.
#pragma once
#include "core/obj.h"

class C_gattaiChara : public C_Rchara {
 public:
  C_gattaiChara(double x, double y, double z);
  void Update() override;
  void Draw() override;
  void Remove() override;

  // One frame of its part in event 112; the event step is its state.
  void RunScript();
  // Body, then each rider over its own half-opaque round shadow.
  void DrawParts();

  int kind = 0;             // the update and the draw act for kind 0 only
  int frameCounter = 0;     // frames of the flight away
  int riderA;               // drawn to the right and further back
  int riderB;               // drawn to the left
  unsigned char visible = 0;
};
