// The scene object tree: C_obj (what the frame loop walks), C_chara (a drawable
// object with a sprite, an animation window, hit boxes and movement scratch) and
// C_Rchara (a character with status values, a talk queue and list windows).
//
// Subclasses add their fields after these and set further defaults in their
// constructors. The virtual operations keep their order: Update, Draw, Remove,
// the destructor, then on C_Rchara GetStatus, SetPowerPercent, SetFixedDamage,
// AddHp and AddMp.
#pragma once
#include <cfloat>
#include <climits>
#include <cstdint>
#include <list>
#include <memory>
#include <string>

#include "core/master_records.h"
#include "core/obj_ref.h"

class C_obj;
class C_serihu;

// The live list owns every object of the current scene. std::list keeps the
// positions of the other objects valid while objects are inserted during a walk.
// Every walk keeps its own iterator in a local; no object stores one, so a walk
// started inside another (an object's update searching the scene) moves nothing
// of the outer walk.
using ObjectList = std::list<C_obj*>;
extern ObjectList g_liveObjectList;
extern ObjectList g_backupObjectList;  // the field's objects while a battle runs (borrowed)
extern int g_nextObjectId;

// Where a new object enters the live list. The frame's walk goes front to
// back, so an object put at the front is first updated in the next pass and
// one put at the back is still reached by the walk under way.
enum class ListEnd { Front, Back };

// Puts a new object into the live list, which owns it from then on.
template <class T>
T* SpawnObject(T* object, ListEnd end) {
  if (end == ListEnd::Front)
    g_liveObjectList.push_front(object);
  else
    g_liveObjectList.push_back(object);
  return object;
}

enum AnimationMode { AnimPingPong = 0, AnimLoop = 1, AnimOnce = 2 };

enum StatusId {
  StatMaxHp = 0,
  StatMaxMp = 1,
  StatAttack = 2,
  StatDefence = 3,
  StatGuts = 4,
  StatLevel = 90,
  StatHp = 91,
  StatMp = 92,
  StatPowerPercent = 93,
  StatFixedDamage = 94,
  StatExpReward = 95,
  StatMoneyReward = 96,
};

enum { kUpdateModeCount = 7, kMaxHitBoxes = 5, kTalkQueueSize = 30 };

class C_obj {
 public:
  C_obj();
  C_obj(const C_obj&) = delete;
  C_obj& operator=(const C_obj&) = delete;

  virtual void Update() {}
  virtual void Draw() {}
  // Asks the object to go away; classes that override it set lifeState 2.
  virtual void Remove() {}
  virtual ~C_obj();

  // Life state 2 when the object lies outside the frame-sized view widened by the
  // margins.
  void CullOffscreen(double marginX, double marginY);

  // The object's liveness token, which ObjRef links watch.
  const std::shared_ptr<C_obj*>& LiveToken() const { return liveToken_; }

  // The object's serial number, from 1 up in the order objects are made: no
  // other object of the process ever has it, so an object made where a
  // deleted one lay is still told from it (its address is not).
  std::uint64_t Serial() const { return serial_; }

  int depthKey = INT_MIN;    // INT_MIN: no key yet (not drawn)
  int lifeState = 1;         // 1 alive, 2 dying, 3 to be deleted
  int updatePriority = 0;    // smaller updates earlier
  int cornerKeyA = INT_MIN;
  int cornerKeyB = INT_MIN;
  int depthBias = 0;         // added to all three keys
  double x = -DBL_MAX, y = -DBL_MAX, z = -DBL_MAX;  // unplaced objects sit at the most negative double
  double dirX = 1.0;         // sign = facing along x; moving effects keep their x speed here
  double speedY = 0;         // gravity adds to it
  double speedZ = 0;
  double halfX = 0, halfY = 0, halfZ = 0;
  std::string name = "noname";
  // Drop shadow (kind 1: cell of the shadow sheet / kind 2: box width and height).
  double shadowSize = 0;
  double shadowDepth = 0;
  double shadowOffsetX = 0, shadowOffsetZ = 0;
  double shadowScale = 1.0;
  int shadowKind = 1;        // 1 sprite cell, 2 black box
  int solid = 0;             // others stand on it and are pushed back by it
  int objectId = 0;          // handed out by the C_chara constructor
  unsigned char shadowSurface = 0;    // other objects' shadows may fall on its top
  unsigned char shadowOnObjects = 0;  // its own shadow may fall on surface objects
  int touchKind = 0;         // what the field player may do on touching it
  unsigned char shadowThroughWater = 0;
  unsigned char keepDepthKeys = 0;    // 1: the scene does not recompute the keys
  unsigned char castsShadow = 1;
  unsigned char paused = 0;           // 1: neither updated nor drawn
  unsigned char hostileBoxesActive = 0;
  int countdown = 0;         // lowered by 1 after each update while above 0
  int eventStep = 0;         // zeroed for every object when an event starts
  // Per box: min x, max x, min y, max y, min z, max z, relative to the position.
  double hitBoxes[kMaxHitBoxes][6] = {};
  int hitBoxCount = 0;
  int modeEnabled[kUpdateModeCount] = {1, 1, 0, 0, 0, 0, 0};
  int actorTag = 0;
  // 1: scene clears delete it not and a battle's set-aside leaves it in the
  // live list (the scene transition, until it has done its work).
  unsigned char survivesSceneClear = 0;

 private:
  std::shared_ptr<C_obj*> liveToken_;
  std::uint64_t serial_;
};

template <class T>
void ObjRef<T>::Set(T* object) {
  if (object == nullptr) {
    token_.reset();
    return;
  }
  token_ = static_cast<C_obj*>(object)->LiveToken();
}

class C_chara : public C_obj {
 public:
  C_chara();
  ~C_chara() override = default;

  void Draw() override;

  // Draws handle centred at the screen point of (x, y, z); angle in degrees.
  void DrawSprite(int handle, double x, double y, double z, double scale, double angleDeg,
                  int alpha);

  int StepAnimation();
  int StepAnimationList();

  void ClearHitBoxes();
  void AddHitBox(double minX, double minY, double minZ, double maxX, double maxY, double maxZ);
  void ResetHitBox();
  int HitBoxesOverlap(const C_obj* other);

  // Defined with the shared helpers.
  int WalkTo(double targetX, double targetZ, double speed);
  void StepShake();
  std::string ToFullWidthDigits(int value);
  // Defined with the master-record accessors.
  void DrawNumber(int value, int digitCount, int firstCell, unsigned char zeroPad, double x,
                  double y, double spacing);

  double walkSpeed = 1.0;
  double wavePhase = 0;          // phase of sine and cosine movements
  // The ground under it, as the field collision last found it.
  double groundHeight = 800.0;   // DBL_MAX when nothing was found
  double slopeAngle = 0;
  int slopeDegrees = 0;
  int groundKind = 0;            // a GroundKind (core/field_map.h)
  int standingSlopeDeg = 0;      // slope of the ground last landed on
  int image = 0;
  int animCounter = -1;          // -1 restarts the window
  double scale = 1.0;
  double angle = 0;              // degrees
  int alpha = 255;
  int userInt = 0;               // free for subclasses
  double userDouble = 0;         // free for subclasses (field enemies: walk slope)
  // Animation window and the copy seen by the last step.
  int animFirst = 0, animLast = 0, animTicks = 0, animMode = 0, animUseList = 0;
  int seenFirst = 0, seenLast = 0, seenMode = 0, seenUseList = 0;
  int animFrames[12] = {};
  double spriteAngleRad = 0;
  // Field collision working values.
  unsigned char collideWithObjects = 0;  // 1: also stands on and stops at solid objects
  double solidEdgeX = 0, solidEdgeZ = 0, solidCeilingY = 0;  // edges of the last object contact
  double standingSlopeRad = 0;
  double extraSpeed = 0;
  unsigned char touchedObject = 0;  // 1: the last side or ceiling contact was an object
  int standingGroundKind = 0;
  int cycleLength = 0;
  int currentCell = 0;
  // Working values of HitBoxesOverlap: both boxes in world coordinates.
  double overlapBoxA[6] = {};
  double overlapBoxB[6] = {};
  int overlapIndexA = 0, overlapIndexB = 0;
  // DrawNumber's scratch.
  int numberPosition = 0, numberRemainder = 0, numberDigit = 0;
  double panTargetX = 0, panTargetZ = 0, panTargetY = 0;
  double heading = 0;            // radians in the x/z plane, 0 along +x
  double pitch = 0;
  int walkSteps = 0;             // steps taken by WalkTo
  // Empty records the master-record accessors return for a bad index.
  ItemRecord fallbackItem;
  SkillRecord fallbackSkill;
  EquipRecord fallbackEquip;
  KeyItemRecord fallbackKeyItem;
  LeverRecord fallbackLever;
  // Field-collision and floor-effect working values.
  ObjRef<C_obj> nearestSolid;    // the solid object chosen by the last edge search
  int brokenBlocks = 0;          // raised by block breaking
  int floorEffectA = -1, floorEffectB = -1;
  int deck[100] = {};            // ShuffleDeck's pool
  int deckCount = 0;
  double distance = 0;           // written by DistanceAndAngles and the camera pan
  int scratchA = 0, scratchB = 0;
  int shakePhase = 0, shakesLeft = 0, shakeOffset = 1;  // StepShake
  std::string digitText;
  int digitTextLength = 0;
  int scanCount = 0;
  unsigned char effectFlag = 1;
  int effectValue = 0;
};

// A line of the talk queue: one dialogue key bound to one of the two windows.
struct TalkEntry {
  int windowSlot = 0;        // 0 upper, 1 lower
  std::string dialogueKey;
  int hideWhenDone = 0;
};

struct StatsBlock {
  int statValues[5] = {};    // max HP, max MP, attack, defence, guts (StatusId 0..4)
  std::string nameJp;
  std::string nameEn;
  int level = 1;
  int hp = 0;
  int mp = 0;
  int expReward = 0;
  int moneyReward = 0;
  int powerPercent = 0;      // damage scale from a timed input, 100 = normal
  int fixedDamage = -1;      // -1 none; 0 or more: a hit does exactly this much
};

struct DialogueRecord;
struct ItemListView;
struct EquipListView;
struct KeyItemListView;

class C_Rchara : public C_chara {
 public:
  C_Rchara();
  ~C_Rchara() override = default;

  virtual int GetStatus(int id);
  virtual void SetPowerPercent(int value);
  virtual void SetFixedDamage(int value);
  virtual void AddHp(int delta);
  virtual void AddMp(int delta);

  // Wandering, player overlap and camera helpers.
  int PlayerOverlapsX();
  int PlayerOverlapsY();
  int PlayerOverlapsZ();
  void WanderStep();
  void StartCameraPan(int frames, double targetX, double targetY, double targetZ);
  int StepCameraPan();
  void StartCameraShake(int amplitude, int axis, int decaying);
  void StepCameraShake();

  // Talk queue (defined with the dialogue windows).
  void PushTalk(int windowSlot, std::string dialogueKey, int hideWhenDone);
  bool RunTalkQueue();
  void OpenTalkWindow(DialogueRecord record, int windowSlot, int hideWhenDone);
  bool IsTalkWindowDone(int windowSlot);
  int GetTalkChoice(int windowSlot);
  void CloseTalkWindows();

  // List windows (defined with the list drawers).
  void DrawItemList(double x, double y, ItemListView view);
  void DrawSkillList(int character, int selected, int flags, int mpPercent,
                     unsigned char checkMp, double x, double y);
  void DrawEquipList(double x, double y, EquipListView view);
  void DrawKeyItemList(KeyItemListView view, double x, double y);
  void LoadItemDescription(int index);
  void LoadEquipDescription(int index);
  void LoadKeyItemDescription(int index);
  int CountOwnedItems();
  int CountOwnedEquipment();
  int CountOwnedKeyItems();
  int CountLearnedSkills(int character);

  // The two dialogue windows of the talk queue; checked links, since a window
  // can be deleted by a scene clear while its owner lives on.
  ObjRef<C_serihu> talkWindows[2];
  StatsBlock stats;
  // Wandering around the home cell.
  double wanderHomeX = 0, wanderHomeZ = 0;
  double stepTarget = 0;
  double stepSpeed = 3.0;
  int cellOffsetX = 0, cellOffsetZ = 0;  // -1..1 around home
  int wanderAxis = 0;                    // 0 x, 1 z
  int wanderDirection = 0;               // -1 or +1
  int wanderState = -1;                  // -1 start, 0 idle, 10 choose, 20 walk, 25 blocked, 30 arrived
  int idleCounter = 0;
  int wanderSpare = 0;
  int wanderFacing = 2;                  // 0 +z, 1 +x, 2 -z, 3 -x
  int idlePeriod = 60;
  int keptOffsetX = 0, keptOffsetZ = 0;  // offsets before a step
  // Free for subclasses (field gimmicks: previous position, riders and weights).
  double previousX = 0, previousZ = 0;
  unsigned char standsOn = 0;
  int weight = 999;
  unsigned char beingPushed = 0;
  double freeDoubleA = 0, freeDoubleB = 0, freeDoubleC = 0;
  // Camera shake.
  double shakeOriginX = 0, shakeOriginY = 0;
  int shakeAmplitude = 0, shakeAxis = 0, shakePeriod = 0, shakeCounter = 0;
  int shakePhaseStep = 0, shakeDecaying = 0;
  // Camera pan.
  int panFrames = 0;
  double panSpeed = 1.0;
  // List windows: the drawers' working storage.
  int listItemSlot = 0, listItemRow = 0, listArrowBlink = 0, listArrowCounter = 0;
  int listItemsBelow = 0;
  int listItemIcon;                      // the blank image
  int listItemGreyed = 0, listItemPrice = 0;
  double listItemNumberOffset = 0;
  int listSkillIndex = 0, listSkillRow = 0, listSkillGreyed = 0;
  int listEquipId = 0, listEquipRow = 0;
  int listEquipIcon;                     // the blank image
  int listEquipBelow = 0, listEquipPrice = 0;
  double listEquipNumberOffset = 0;
  int listKeyItemIndex = 0, listKeyItemRow = 0, listKeyItemsBelow = 0;
  int listKeyItemIcon;                   // the blank image
  std::string listItemText, listEquipText, listKeyItemText, listSkillText;
  int listHighlightColour;               // packed white
  std::string descriptionText;
  int countItemIndex = 0, ownedItemCount = 0;
  int countSkillIndex = 0, learnedSkillCount = 0;
  int countEquipIndex = 0, ownedEquipCount = 0;
  int countKeyItemIndex = 0, ownedKeyItemCount = 0;
  // Talk queue.
  int talkState = 0;                     // 0 open the current entry's window, 100 wait for it
  int talkCount = 0;                     // 0..30
  int talkCursor = 0;
  TalkEntry talkEntries[kTalkQueueSize];
};
