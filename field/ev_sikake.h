// The field gimmick: one class behind doors and shutters, switches and their
// gates, push blocks, the water crystal, rail carts and lifts, hazards,
// pick-ups, story props and the crane game's buttons and prizes. It is made
// with a type (1..67) and three integers whose meaning depends on the type;
// the constructor sets the type's size, sprite, placement, shadow and
// collision from one table and then runs the type's set-up, and the update
// runs the type's play handler in play mode and its event handler while an
// event runs.
#pragma once
#include "core/event_ids.h"
#include "core/facing.h"
#include "core/obj.h"
#include "core/obj_ref.h"
#include "field/gimmick_families.h"
#include <string>

class C_playerView;

enum { kGimmickTypeCount = 67 };

class C_evSikake : public C_Rchara {
 public:
  C_evSikake(int type, int subtype, int param, int extra, double x, double y, double z);
  void Update() override;
  void Remove() override;

  // True unless the player's box and the box of half extents (ax, ay, az)
  // centred on the gimmick are apart on some axis; false with no player.
  bool PlayerNear(double ax, double ay, double az) const;
  // The kind of the newest field attack whose hit boxes overlap the
  // gimmick's; a shot is used up by the hit. 0 when none.
  int HitByFieldAttack();
  // Story walker s is there only at its own story progress.
  static bool WalkerPresent(int subtype);
  // Queues one dialogue line in the gimmick's own talk queue (upper window).
  void QueueLine(const std::string& dialogueKey);
  // One frame of the queued lines; true once they are read, with the windows
  // closed and the event counter back at 0 for the next wait.
  bool LinesRead();

  ObjRef<C_playerView> player;   // bound at the first update
  unsigned char bound = 0;
  int state = 0;
  int subState = 0;
  int counter = 0;
  int GimmickType = 0;
  int eventCounter = 0;
  unsigned char quietFirstPass = 1;
  double restX = 0, restY = 0, restZ = 0;
  double shakeAmplitudeD = 0;
  Facing projectileDirection = kFacingDown;  // of the last shot that struck it
  double moveAngle = 0;
  int subtype = 0;
  int param = 0;
  int extra = 0;
  int railDirection = 0;
  int railStartMode = 0;
  int railEndAction = 0;
  int cartState = 0;
  int cartWait = 0;
  double homeX = 0, homeY = 0, homeZ = 0;
  unsigned char placementFlag = 0;
  int weightOrLength = 0;
  int cellUnderBlock = -1, cellUnderVariant = -1;
  double savedCameraX = 0, savedCameraY = 0, savedCameraZ = 0;

  // Rail carts, rail lifts and movers (field/gimmick_rails.cpp).
  // The unit step of railDirection: dirX along x, speedZ along z
  // (0 +z, 1 +x, 2 -z, anything else -x).
  void SetRailHeading();
  // One frame of a cart on the rail cells: start, move, turn at a corner or
  // a dead end, pause, fall.
  void StepRailCart();
};

// The start of an event by a gimmick: the event id, event mode at once, every
// object's event step and the event phase and variables back to 0. The event
// is given by its name (core/event_ids.h).
void StartGimmickEvent(EventId eventId);

// The handlers of a type, from the families' sources (field/gimmick_families.h);
// a type with no handler does nothing.
GimmickHandler GimmickPlayHandler(int type);
GimmickHandler GimmickEventHandler(int type);
GimmickHandler GimmickSetUpHandler(int type);
