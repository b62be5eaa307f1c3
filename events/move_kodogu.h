// C_moveKodogu: the actors of the cut-scene maps 400..409. These maps play in
// play mode with no field player and no event: the room names one map object,
// which makes a director and its scenery. The director places the camera,
// shows the scene's lines through its own talk queue and sends the party back
// to the story map; the scenery stands, loops, walks in or changes its sprite
// on the cue the director writes.
#pragma once
#include <span>

#include "core/obj.h"
#include "core/sheet_manifest.h"

enum { kMoveKodoguKindCount = 22 };

class C_moveKodogu : public C_Rchara {
 public:
  // Kind 0..21 (another kind makes a blank actor that does nothing); variant 0
  // or 1 chooses where kinds 3, 11, 18 and 19 stand.
  C_moveKodogu(int kind, int variant);
  void Update() override;
  void Remove() override;

  // Tiles count from 1: x = 32 tx - 16, z = 24 tz - 12, the feet on y = 16 ty.
  void PlaceAtTile(int tileX, int tileY, int tileZ);

  int kind;
  int frameCounter = 0;
  int step = 0;  // 0 first update, then 100, 200 ...; kDone once the part is played
  int variant;
};

enum { kMoveKodoguDone = 999999 };

using MoveKodoguScript = void (*)(C_moveKodogu& actor);


// The directors, one per cut-scene map (events/move_kodogu_directors.cpp).
void DirectMaomv1(C_moveKodogu& m);  // map 400, kind 0
void DirectMaomv2(C_moveKodogu& m);  // map 401, kind 2
void DirectMaomv3(C_moveKodogu& m);  // map 402, kind 4
void DirectUmimv(C_moveKodogu& m);   // map 403, kind 5
void DirectMaomv4(C_moveKodogu& m);  // map 404, kind 6
void DirectMaomv5(C_moveKodogu& m);  // map 405, kind 10
void DirectResmv1(C_moveKodogu& m);  // map 406, kind 12
void DirectResmv2(C_moveKodogu& m);  // map 407, kind 13
void DirectMaomv6(C_moveKodogu& m);  // map 408, kind 17
void DirectMaomv7(C_moveKodogu& m);  // map 409, kind 20
