// The field player: the party's avatar on the field. It reads the game
// buttons, walks, jumps, climbs, swims and pushes through the block grid,
// drives the field camera, takes exits, starts events and, while an event
// runs, calls every event script from its update. Which of the four party
// characters it shows (sheet, box, swimming, push strength, field actions)
// follows g_controlledMember.
//
// The sources are grouped by subject: kikuo.cpp (object and frame update),
// kikuo_move.cpp (walking, jumping, climbing, pushing), kikuo_water.cpp
// (water, hazards, field damage), kikuo_camera.cpp, kikuo_pose.cpp (poses,
// animation, drawing), kikuo_script_ops.cpp (the operations event scripts
// use), and the files of the last section below.
#pragma once
#include <functional>
#include <optional>
#include <string>

#include "core/anim_window.h"
#include "core/event_triggers.h"
#include "core/exit_table.h"
#include "core/facing.h"
#include "core/obj.h"
#include "core/tile_box.h"
#include "field/map.h"
#include "field/player_view.h"

enum {
  kKikuoTriggerSlots = 10,  // triggers of the map the player watches
  kChargeMeterFull = 600,   // the electric float's charge
};

// Interaction kinds of a scene object's touchKind, as the player reads them.
enum TouchKind {
  TouchNothing = 0,
  TouchVillager = 1,
  TouchPushable = 2,
  TouchChest = 3,
  TouchRideable = 4,
  TouchRideablePushable = 5,
};

// Poses of C_kikuo::SetPose.
enum KikuoPose {
  PoseStanding = 0,
  PoseRising = 1,
  PoseFalling = 2,
  PoseWalking = 3,
  PoseStraining = 4,
  PosePushing = 5,
  PoseSwimStroke = 6,
  PoseSwimMoving = 7,
  PoseFloating = 8,
  PoseUnderWater = 9,
  PoseClimbStill = 10,
  PoseClimbing = 11,
  PoseBattleOwnInitiative = 12,
  PoseBattleOtherInitiative = 13,
};

// facing, pushing, rideState, springState and fieldLife are the view's
// (field/player_view.h), which the gimmicks hold.
// The half width and depth a new field player has until its leader's box
// finds room (C_kikuo::ApplyPendingBox).
constexpr double kKeptHalfSide = 12;

class C_kikuo : public C_playerView {
 public:
  C_kikuo(double x, double y, double z);
  ~C_kikuo() override = default;

  void Update() override;
  void Draw() override;

  // ---- Object and frame update (kikuo.cpp) ----
  void ReadInput();
  void RefreshEquipmentEffects();
  void UpdateMemberFlags();
  void RecordAreaReached();
  void ClearBlocksAtStart();
  void StepHurtBlink();
  // The player's controls as ReadInput leaves them (the input mode may hold back
  // or swap directions), unlike ButtonPressed (core/input.h), which reads the
  // pad: a button's hold count this frame is 1 pressed now, above 1 held, 0 up,
  // -1 bad pad index.
  bool ControlPressed(int button) const { return buttons[button] == 1; }
  bool Held(int button) const { return buttons[button] > 0; }
  bool OnGround();  // FindGround found ground under the feet (writes the ground fields)
  // The first update's placing on the map: the camera snapped to the player
  // (feet on the bottom of their row), water, the entry point kept, the doors
  // of the first screen opened.
  void BeginOnMap();
  // One play frame's movement, from the pending box and the facing to the last
  // landing: what the player does with the directions, the ground, walls,
  // solid objects, water and ladders.
  void StepMovement();

  // ---- Walking, jumping, climbing and pushing (kikuo_move.cpp) ----
  void UpdateFacing();
  void MoveX();
  void MoveZ();
  void ResolveX();
  void ResolveZ();
  void ResolveY();
  void ApplyGravity();
  void Land();
  void Jump();
  bool OnStickyGround();
  void Climb();
  bool OnClimbable();
  void FollowCarrier();
  bool StandsOn(const C_obj& object) const;
  void PushObject(int side);
  void MovePushedObject(int distance, int side);
  void StepOnBlocks();
  void PrepareBoxForMember();
  void SetBoxForMember();
  void ApplyPendingBox();
  // The player stays on the map. His centre in a solid cell means he is in
  // solid: the directions do not walk him, and no wall snaps his centre into
  // solid, so only the ground search lifts him out. A solid object pushes him
  // no further than the wall behind him, and his box keeps to the map's
  // columns and levels.
  bool InSolid() const;
  void SnapOutOfWall(int side);  // the wall snap of a side 1..4
  void StopAtWall(int side);
  void KeepOnMapX();
  void KeepOnMapZ();

  // ---- Water, hazards and field damage (kikuo_water.cpp) ----
  bool InWaterAt(double px, double py, double pz);
  void FindSurface(double fromY);
  void Swim();
  void SetSwimPose();
  void SwimSounds();
  void LeaveWater();
  void CheckFallOut();
  void CheckHazards();
  void TakeFieldDamage(int damage);
  void KnockOut();

  // ---- Field camera (kikuo_camera.cpp) ----
  void UpdateCamera();
  void UpdateCameraX();
  void UpdateCameraZ();
  void ComputeCameraBounds();
  void SnapFeetToRow();
  void SnapCamera();

  // ---- Poses, animation and drawing (kikuo_pose.cpp) ----
  void SetPose(int pose, int side = 0);
  void StepAnimation();
  void StepAnimationSilent();
  void DrawChargeOverlay();
  void SetDirectionPose(Facing direction, int kind);

  // ---- Operations event scripts use (kikuo_script_ops.cpp) ----
  void ResetActionState();
  void FallStep();
  void FallStepWithPose();
  int DropToRow(Facing direction, int row);
  void PlaceAtColumn(int column, int level);
  void RunFanfareSequence();

  // ===== Fields =====

  // Movement permissions, all set to 1 by ResetActionState.
  unsigned char canWalk = 1;    // directions move the player
  unsigned char canJump = 1;    // Jump on the ground jumps
  unsigned char jumpCut = 1;    // releasing Jump while rising cuts the jump
  unsigned char gravityOn = 1;
  unsigned char atSurface = 1;  // in water: 1 floating at the surface, 0 diving
  unsigned char canAct = 1;     // Action, Select and inspecting are allowed

  // Camera (pixels).
  double cameraTargetX = 0, cameraTargetY = 0, cameraTargetZ = 0;
  double groundRefY = 0;        // the height the vertical camera settles on
  double depthLow = 0, depthHigh = 0;
  int cameraMinColumn = 0, cameraFirstRow = 0, cameraMaxColumn = 0, cameraLastRow = 0;
  double cameraDepthOffset = 0;
  double autoScrollSpeed = 0;
  int autoScrollState = 0;      // 0 start, 1 speeding up, 2 scrolling, 99 stopped
  unsigned char screenLock = 0; // the auto-scroll maps 373 and 374
  int slopeFollowLock = 0, waterFollowLock = 0, climbFollowLock = 0;

  unsigned char idle = 0;       // 1 when no direction was held this play frame
  int buttons[8] = {};          // hold counts in GameButton order

  // Equipment effects of the controlled character, -1 none.
  int inputMode = -1;           // 1 one direction at a time, 2 diagonals only, 3 reversed
  int walkLook = -1;            // 6 gliding, 7 quick steps
  int jumpLook = -1;            // 8 spinning jump
  int equipLoopIndex = 0;

  int hurtTimer = 0;            // frames of blinking after field damage

  // Events.
  int scriptFrame = 0;          // frame counter of event scripts
  unsigned char scriptRan = 0;
  unsigned char eventStartedThisFrame = 0;
  int sequencePhase = 0;
  int triggerList[kKikuoTriggerSlots];  // indexes into g_eventTriggers, -1 ends the list
  int lastStepOnTrigger = -1;
  unsigned char insideTrigger = 0;
  EventTrigger testTrigger;     // scratch
  EventTrigger firedTrigger;    // the trigger that fired last; scripts read it
  int promptKind = 0;           // hint over the player (drawn by the field HUD)

  // Exits.
  unsigned char exitTaken = 0;
  int exitIndex = -1;
  int exitHoldFrames = -1;
  MusicTrack exitMusic = kBgmNone;
  ExitRecord keptArrival;       // g_arrivalExit as the player was placed by it
  unsigned char autoWalk = 0;
  int autoWalkCounter = 0;

  // Where the player entered the map, kept at the first update.
  unsigned char firstUpdateDone = 0;
  double entryX = 0, entryY = 0, entryZ = 0;
  Facing entryFacing = kFacingDown;
  unsigned char entryAutoWalk = 0;

  // Contacts.
  ObjRef<C_obj> objectInFront;
  int frontSide = -1;           // 1 object to the right, 2 left, 3 toward the viewer, 4 behind
  ObjRef<C_Rchara> carrier;     // the lift or box the player rides
  unsigned char carried = 0;
  double carrierDX = 0, carrierDZ = 0;
  ObjRef<C_Rchara> pushedObject;
  int pushCounters[5] = {};     // by side 1..4 (index 0 unused)
  int pushFramesNeeded = 0;
  int pushStrength = 0;
  double pushEdge = 0;
  int interactionKind = 0;      // of the object in front: 0 none, 1 villager, 3 chest

  int climbing = 0;

  // Water.
  unsigned char inWater = 0;
  int waterKindFound = 0;       // 0 none, 1 water cell, 2 map water
  double surfaceY = 0;
  int bobAngle = 0;             // degrees, 0..350 in steps of 10
  int swimSoundCounter = 0;
  unsigned char diving = 0;
  unsigned char diveBox = 0;

  MapCell stickyCell{-1, -1};   // the cell under the feet OnStickyGround looked at

  // Field actions: one state (0 idle, 1 start) and counters each.
  int attackState = 0, attackCounter = 0;
  int dashState = 0, dashCounter = 0;
  Facing desiredFacing = kFacingDown;
  int turnCooldown = 0, dashStepCounter = 0;
  double recoilSpeedX = 0, recoilDecelX = 0, recoilSpeedZ = 0, recoilDecelZ = 0;
  double brakeSpeed = 0;
  int spinState = 0, spinCounter = 0, spinEffectCell = 312, spinSubCounter = 0, spinCell = 388;
  int poundState = 0, poundCounter = 0;
  int chargeState = 0, chargeCounter = 0, afterimageCounter = 0;
  unsigned char chargeHit = 0;
  int throwState = 0, throwCounter = 0;
  int floatState = 0, floatCounter = 0, floatSoundCounter = 0;
  int chargeMeter = 0;          // 0..600
  unsigned char chargeBlink = 0;
  int rideDirection = 1;        // 0 -z, 1 +x, 2 +z, 3 -x
  ObjRef<C_chara> cart;         // a C_toroko
  int cartSoundTimer = 0, cartEndCounter = 0;
  MapCell railCell{-1, -1};
  double railCentreX = 0, railCentreZ = 0;
  double savedHalfX = 0, savedHalfY = 0, savedHalfZ = 0;
  double savedShadowSize = 0, savedShadowDepth = 0;
  unsigned char airActionUsed = 0;
  unsigned char restoreSpeedOnLanding[2] = {};  // [1]: after the spring crouch's jump
  unsigned char selectionChanged = 0;

  // Pause menu.
  int memberSwitchRequest = -1; // written by the pause menu: character 0..3
  unsigned char menuRestricted = 0;

  // Collision box of the controlled character, applied when there is room.
  double pendingHalfX = 12, pendingHalfY = 30, pendingHalfZ = 12;
  unsigned char pendingWidth = 1, pendingHeight = 1;
  double previousHalfX = kKeptHalfSide, previousHalfZ = kKeptHalfSide;
  double savedY = 0;

  int battleBlinkState = 0, battleBlinkCounter = 0;  // after a symbol battle

  // Poses.
  int pose = PoseStanding;      // the last pose asked for
  Facing pushDirection = kFacingDown;  // facing of the push poses
  unsigned char footstepPlayed = 0;
  double drawY = 0;

  // ===== Exits, triggers, talk, field actions, dash, cart =====
  // Exits, arrival and the automatic save (kikuo_exits.cpp).
  bool CheckExits();  // true when an exit was taken this frame
  bool ExitFacingAllows(int facingKind) const;
  void AdjustExitTransition(int destinationMap, int destinationExit);
  void PlaceAtArrival(double halfSizeX, double halfSizeZ, double halfSizeY);
  void RestartMap(int holdFrames);
  void StepAutoWalk();
  // Event start, triggers and the event-mode run (kikuo_events.cpp).
  void StartEvent(EventId eventId, int param);
  bool CheckTriggers();  // true when an event started this frame
  bool InTriggerBox(const EventTrigger& trigger) const;
  bool FacesTrigger(const EventTrigger& trigger) const;
  void RunEventMode();
  // Talking, chests and touching enemy symbols (kikuo_contacts.cpp).
  void ScanContacts();
  void UpdatePrompt();
  void StepBattleBlink();
  void HandleAction();
  bool IsBeside(const C_obj& object, int& side) const;
  void BoardCart(C_obj* object);
  bool TouchSymbol(C_obj* object);  // true when it started a battle or knocked the symbol away
  bool SymbolBehind(const C_obj& symbol) const;
  // Field actions: selection, attacks, the throw, the spin (kikuo_field_actions.cpp).
  void SwitchFieldAction();
  void BasicAttack();
  void SpinBurst();
  void Throw();
  void SpawnFieldAttack(int kind, double distance, double angleOffsetDeg);
  void SpawnProjectile(double distance, double angleOffsetDeg);
  void EndActionStanding(int flatCell, int flatTicks);
  // Dash, charge, stomp, spring and float (kikuo_dash.cpp).
  void Dash();
  void GroundPound();
  void Charge();
  void SpringCrouch();
  void ElectricFloat();
  void StepChargeMeter();
  std::optional<Facing> FacingFromInput() const;  // none when no direction is held
  bool BumpSolidObject(Facing facing);
  void StompBlocks(double atX, double atZ);
  bool HitsWallAhead();
  void Bump(int& actionState);
  void StepRecoil();
  bool SlideDash(Facing slideFacing);  // false when a wall ended the dash
  void BreakBlocksAhead();
  // The dash's, the charge's and their recoils' own motion inside MoveX / MoveZ.
  void AddActionMotionX();
  void AddActionMotionZ();
  // Riding the rail cart (kikuo_cart.cpp).
  void RideCart();
  void SetCartDirection(int direction);
  void LeaveCart();
  void SetRidePose();
  void FollowRail();
};

// The sheet of a party character's field sprites (0..3; others give character 0's).
int KikuoSheetCell(int character, int cell);

// Where the player stands once placed at an arrival record (PlaceAtArrival's
// point, without its facing and a hole's jump), for a player of these half
// sizes; and for the box of party character `member` (0..3), on a map of one
// depth level or not. In doubles: a record's cell and box may come from a file.
struct ArrivalPoint {
  double x, y, z;
};
ArrivalPoint ArrivalPointOf(const ExitRecord& arrival, double halfX, double halfZ, double halfY);
// The first exit of the map that a box touches and that may be taken now: its
// facing kind allowed, open at this point of the story, leading to a map and
// exit that exist; -1 for none.
int TouchedExit(int map, const TileBox& box, const std::function<bool(int facingKind)>& facingAllows);
ArrivalPoint ArrivalPointFor(const ExitRecord& arrival, int member, bool flatMap);
// The half sizes of party character `member`'s box (0..3; others give
// character 0's), on a map of one depth level or not.
struct BoxHalves {
  double x, y, z;
};
BoxHalves MemberBoxHalves(int member, bool flatMap);
// The y of a box of half height `halfY` whose feet come down to the bottom of
// the row its centre y is in: where a field player placed at an arrival
// stands when its first frame begins (C_kikuo::SnapFeetToRow).
double FeetOnRowY(double y, double halfY);

// Exits and trigger events that the story opens or closes.
bool ExitAllowedByStory(int map, int exit);
bool EventAllowedByStory(EventId eventId);
// Event 10, which the player runs itself, at its place in the event-script
// order (event 119, which it also runs, is events/story_mev08.h's).
int RunEvent010PlayerWaits(C_kikuo& player);
