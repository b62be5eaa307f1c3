// The background: on the field, the map's colour and one of fifteen
// background pictures (with special layouts for some maps); in battle, a
// backdrop by the battle background id, a floor by the battle floor type, and
// three full-screen overlays that battle skills switch on. One global object,
// updated first and drawn first every frame, outside the live list.
#pragma once
#include "core/obj.h"
#include "ui/background_overlay.h"

class C_haikei : public C_chara {
 public:
  C_haikei();
  void Update() override;
  void Draw() override;
  // Clears the overlays, counters and scroll offsets, and every colour to black.
  void ResetBattleColours();
  void DrawScrollingPicture(int picture, int yOffset, bool stepOnlyInPlay);
  void DrawBattleBackground();
  void DrawBattleFloor();

  int pictures[15] = {};  // the 15 pictures of the background sheet
  // The three overlays: state 0 off, 1 rising, 2 held, 3 falling (the flash
  // has no rising state); alpha 0..255.
  int pictureOverlayState = 0, pictureOverlayAlpha = 0;
  int flashOverlayState = 0, flashOverlayAlpha = 0;
  int colourFadeState = 0, colourFadeAlpha = 0;
  unsigned char battleColoursSet = 0;  // chosen for this battle
  int floorColour = 0, backColour = 0;
  unsigned char floorColourSet = 0, backColourSet = 0;
  int lineColour = 0, bandColour = 0, pillarColour = 0;
  int floorAnimCounter = 0;  // 0..39, on battle floor 24 only
  // Horizontal offsets of scrolling pictures, 0 down to -511.
  int scrollNear = 0, scrollMiddle = 0, scrollFar = 0;
};

extern C_haikei g_background;

// Battle code switches the overlays with the ints of ui/background_overlay.h.

// The tile of the battle floor g_battleFloor at (column 0..15, row 0..10): the
// image handle, or the blank image for floors without tiles.
int BattleFloorTile(int column, int row);

// The overlays off again; run at every scene entry.
void ResetBackgroundSceneState();
