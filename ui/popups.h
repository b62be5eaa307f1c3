// Small feedback objects that every part of the game spawns: the rising
// damage or recovery number, the found-item banner, the field player's life
// gauge, the full-screen flash and flying debris. Each is inserted into
// g_liveObjectList by its creator and ends by setting its own lifeState.
#pragma once
#include <string>

#include "core/obj.h"

extern int g_popupDrawOrder;     // depth key of the next popup; counts down so newer ones draw on top
extern int g_newestItemBanner;   // treasure number of the newest banner, -1 none

// Kinds of C_heelDamage.
enum PopupKind { PopupHpRecovery = 1, PopupMpRecovery = 2, PopupDamage = 3 };

// A number that rises over a world position, with its label: recovery
// numbers fade out after 90 updates, damage numbers vanish then. One made in
// the pause menu goes when the menu closes.
class C_heelDamage : public C_chara {
 public:
  C_heelDamage(double x, double y, double z, int popupKind, int value);
  void Update() override;
  void Draw() override;

  int popupKind = 0;
  int frameCounter = 0;
  int value = 0;             // 0..9999
  double digitSpacing = 15.0;
  int digitCount = 1;        // 1..4
  double digitOffset = 0;    // half the number's width, so it is centred on x
  double riseSpeed = 6.0;
  unsigned char pauseMenuOnly = 0;
};

// The banner at the bottom of the screen naming what a chest gave; a newer
// banner replaces it at once.
class C_getItemView : public C_chara {
 public:
  // Treasure numbers outside 0..99 show the empty-chest message.
  explicit C_getItemView(int treasureNumber);
  void Update() override;
  void Draw() override;

  int frameCounter = 0;
  int treasureNumber = 0;
  std::string bannerText;
};

// The field player's life gauge on side-view maps: a red bar 128 pixels long at
// full life that follows the player's field life 1 pixel a frame. ownerLife
// points at the owner's field life (0..128) and is read only while the owner
// exists.
class C_life : public C_chara {
 public:
  C_life(C_chara* owner, const int* ownerLife);
  void Update() override;
  void Draw() override;

  int shownLife = 128;
  int barColour = 0;
  ObjRef<C_chara> owner;
  const int* ownerLife = nullptr;

 private:
  bool hadOwner_ = false;
};

// A full-screen flash of 3 updates: kinds 1 and 2 white, 3 red. Kind 2 also
// flashes while a transition freezes the rest of the game.
class C_frashEfect : public C_chara {
 public:
  explicit C_frashEfect(int flashKind);
  void Update() override;
  void Draw() override;

  int frameCounter = 0;
  int flashKind = 1;
  int colour = 0;
};

// What a creator tells a debris fragment.
struct HahenArgs {
  double x = 0, y = 0, z = 0;
  int image = 0;             // a sheet cell handle
  int shadowKind = 1;
  int secondValue = 14;      // passed on by the block breaker; the flight does not use it
  int direction = 0;         // 0 away from the viewer, 2 right, 4 toward, 6 left, odd: diagonals
  int fixedKey = -1;         // fixed depth key, -1 = sorted by depth
  int landingMode = 0;       // HahenLanding
  double floorLine = 0;      // landing mode 1
};

enum HahenLanding {
  HahenLandsOnMap = 0,       // ends on the map's ground while falling; casts a shadow
  HahenLandsAtFloorLine = 1, // ends once y passes the floor line
  HahenFallsOffScreen = 2,   // (any other value too) ends below the screen
};

// A spinning fragment thrown in a random arc by its direction.
class C_hahen : public C_chara {
 public:
  explicit C_hahen(const HahenArgs& args);
  void Update() override;

  double gravity = 0.5;
  HahenArgs args;
};
