// C_murabito: every person, creature and talkable thing that stands on a field
// map (townspeople, shopkeepers, fee collectors, quest givers, the save point).
// One class serves all 127 villager types; the type picks the sprite set, the
// box, whether it wanders and which event talking to it starts. In play mode a
// villager idles, wanders and animates while on screen; in event mode it runs
// its scripts (actors/murabito_scripts.h) one step a frame.
#pragma once
#include "core/event_ids.h"
#include "core/obj.h"

// How a villager's cells lie on the villager sheet from its first cell B.
enum VillagerSpriteKind {
  SpriteWalk3 = 0,   // 12 cells: front B..B+2, back B+3..B+5, left B+6..B+8, right B+9..B+11
  SpriteWalk2 = 1,   // 8 cells: front B, B+1; back B+2, B+3; left B+4, B+5; right B+6, B+7
  SpriteLoop2 = 2,   // B, B+1 looped
  SpriteStill = 3,   // B alone
  SpriteCustom = 9,  // standing images and animation set per type
};

enum {
  kVillagerTypeCount = 127,  // types 0..126
  kSavePointType = 0,
  kHiddenVillagerType = 31,
};

// The save point the map table places on the current map, if any, at the
// front of the live list: the field scene entry makes it after the room's
// objects.
void SpawnMapSavePoint();

// Which of standImages a facing picks.
enum VillagerStand { StandFront = 0, StandBack = 1, StandLeft = 2, StandRight = 3 };

class C_murabito : public C_Rchara {
 public:
  // Type 0 is the save point; a type outside 0..126 keeps every default.
  C_murabito(int villagerType, double x, double y, double z);

  void Update() override;

  // Sets spriteBase and spriteKind and fills standImages from the villager
  // sheet by the layout of the kind; any cell beyond the sheet is blank.
  void SetVillagerSprite(int firstCell, int kind);
  // The play-mode animation step.
  void StepVillagerAnimation();
  // The animation window of kinds 0..3 for the wander facing.
  void SetVillagerWalkWindow();
  bool IsVillagerOnScreen() const;
  // Raises event flag 0 to this map's save-point number.
  void RecordSavePointReached();
  // Type 31 shows itself only while the reveal form is on.
  void UpdateHiddenVillager();

  int scriptTimer = 0;          // frames counted by the scripts' waits
  int talkSide = 0;             // where the player stood: 1 left, 2 right, 3 far side, 4 near side
  int villagerType = 0;
  EventId talkEventId = kEventVillagerTalk;  // the event talking starts
  int talkParam = 0;            // becomes g_eventParam (shop number, fee number)
  unsigned char setsTalkTarget = 1;  // 1: the talk also sets g_talkTargetId to the type
  int standImages[4];           // front, back, left, right (the blank image)
  unsigned char wanders = 1;    // set by the type table (most types stand)
  unsigned char animates = 1;
  int ticksPerCell = 20;
  int spriteBase = 0;
  int spriteKind = SpriteCustom;
  int scriptValueA = 0;         // scripts' scratch; 0 when the talk-target scripts start
  int scriptValueB = 0;         // second scratch; the hidden villager keeps "shown" here
  int promptKind = 0;           // 1: shown as a thing to examine rather than a person

 private:
  void UpdatePlay();
  void UpdateEvent();
  void ApplyTypeRow();
  bool StepCustomAnimation();
};
