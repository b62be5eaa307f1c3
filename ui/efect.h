// C_efect: the one general effect sprite. Its kind (EfectKind, 1..171, no 40)
// chooses the look the constructor gives it and what its update does; the
// kinds live as rows of a table (efect_kinds.cpp). Creators insert it into
// g_liveObjectList themselves (SpawnObject, or SpawnEfect for the usual case).
#pragma once
#include "core/obj.h"
#include "core/sound_names.h"

class C_efect;

// Kinds run from 1 to this one.
enum { kTopEfectKind = 171 };

// Every kind by name, the key of its row in kKinds (ui/efect_kinds.cpp): the
// argument of SpawnEfect and of the constructor, so a kind is never made by
// its number (a scoped enum: no number turns into a kind, no kind passes for
// a number). The map decorations carry the name of the room object that
// places them (game/field_object_names.cpp) where that name says more than a
// guess at the picture would.
enum class EfectKind : int {
  // The battle's.
  kEfectSparkle = 1,            // one rising sparkle
  kEfectSparkles = 2,           // sparkles round a member for 100 frames (an item's effect)
  kEfectUsedItem = 3,           // the used item's icon over its user
  kEfectDefeatedEnemy = 4,      // a defeated enemy's picture knocked off the view
  kEfectMissedThrow = 5,        // a throw gone wrong, flying off along its aim
  kEfectMuzzleFlash = 6,        // the pistol's flash
  kEfectBigBlastBack = 7,       // the two clouds of the missile's blast
  kEfectBigBlastFront = 8,
  kEfectMissileBlast = 9,       // the missile's blast: its two clouds twice
  kEfectBlast = 10,             // an explosion that grows and fades, with its sound
  kEfectGaleSlash = 11,         // one slash of the gale
  kEfectRocketBlast = 12,       // the rocket's blast on the ground, its growth by the throw
  kEfectGasCloud = 13,          // the gas bursting on an enemy
  kEfectSmokePuff = 14,         // a puff of smoke
  kEfectDashDust = 15,          // dust behind a dash
  kEfectScatteredPiece = 16,    // one of the eight pieces an illness attack scatters
  kEfectAfterimage = 17,        // a fading copy of a picture
  kEfectRisingPicture = 18,     // a picture rising off the view (the star night)
  kEfectRocketAway = 19,        // a rocket flying off the view
  kEfectLightning = 20,         // the lightning's strike
  kEfectRouletteItem = 21,      // the roulette's item falling to the floor
  kEfectPowerUpShow = 22,       // the roulette's power-up show: smoke, a ring of stars, a burst, sparkles
  kEfectPowerUpSmoke = 23,      // its parts
  kEfectPowerUpStar = 24,
  kEfectPowerUpBurst = 25,
  kEfectPrincipal = 26,         // the roulette's principal
  kEfectScrubber = 27,          // the roulette's scrubber falling to the floor
  kEfectWeaknessWords = 28,     // the roulette's vitamin: weakness words over an enemy
  kEfectWeaknessWord = 29,      // one of them, rising
  // The map decorations (30..75), by the room objects that place them.
  kEfectFountainWater = 30,     // hunsui: the water, bobbing
  kEfectFountainBobbing = 31,   // hunsui
  kEfectFountainStill = 32,     // hunsui
  kEfectRopeNear = 33,          // turihimo: the ropes along the bridge, near and far
  kEfectRopeFar = 34,
  kEfectRopePost = 35,          // turihimo: its four posts
  kEfectWheel = 36,             // syarin
  kEfectMayobatu = 37,          // mayobatu
  kEfectTaokire = 38,           // taokire
  kEfectNabeho = 39,            // nabeho: gone in the opening's call and the gathering
  kEfectKanbet1 = 41,           // kanbet: a sign of four stacked parts
  kEfectKanbet2 = 42,
  kEfectKanbet3 = 43,
  kEfectKanbet4 = 44,
  kEfectKanbetShade = 45,       // the see-through part of kanbet and kanbeth
  kEfectKanbeth1 = 46,          // kanbeth
  kEfectKanbeth2 = 47,
  kEfectKanbeth3 = 48,
  kEfectKanbeth4 = 49,
  kEfectYoukan = 50,            // youkan
  kEfectKanib1 = 51,            // kanib
  kEfectKanib2 = 52,
  kEfectKanib3 = 53,
  kEfectKanib4 = 54,
  kEfectKanibShade = 55,        // the see-through part of kanib and kanibh
  kEfectKanibh1 = 56,           // kanibh
  kEfectKanibh2 = 57,
  kEfectKanibh3 = 58,
  kEfectKanibh4 = 59,
  kEfectKyuden = 60,            // kyuden
  kEfectKyoyasiFoot = 61,       // kyoyasi: its foot, the parts repeated above, the second part
  kEfectKyoyasiUpper = 62,
  kEfectKyoyasiSecond = 63,
  kEfectWhsiro = 64,            // whsiro
  kEfectWideSignTop = 65,       // the top of kanbetw, kanbukw, kanitew and kansakw
  kEfectKanbetw1 = 66,          // kanbetw
  kEfectKanbetw2 = 67,
  kEfectWideSignShade = 68,     // the see-through part of the four wide signs
  kEfectKanitew1 = 69,          // kanitew
  kEfectKanitew2 = 70,
  kEfectKanbukw1 = 71,          // kanbukw
  kEfectKanbukw2 = 72,
  kEfectKansakw1 = 73,          // kansakw
  kEfectKansakw2 = 74,
  kEfectKmhun = 75,             // kmhun, kmhuns: gone as the creature passage opens
  // The enemies'.
  kEfectDashAfterimage = 76,    // the field player's after-image in a dash
  kEfectDust = 77,              // dust and smoke puffs
  kEfectSorrySign = 78,         // the apologiser's "sorry" sign
  kEfectEncounter7Scenery = 79, // a looping figure behind encounter 7
  kEfectPointingFinger = 80,    // the finger over the member an enemy picks
  kEfectTargetMark = 81,        // the spell book's mark on its target
  kEfectRail = 82,              // a rail of the trolley enemy
  kEfectMuralDecoy = 83,        // a decoy mural beside the mural enemy
  kEfectMuralPicture = 84,      // the picture the mural enemy shows
  kEfectPipe = 85,              // a pipe piece of the pipe enemy
  kEfectEncounter65Lower = 86,  // the two halves of the scenery of encounter 65
  kEfectEncounter65Upper = 87,
  kEfectTargetSign = 88,        // the samurai's sign over its target
  kEfectSpeech = 89,            // the storyteller's line
  kEfectQuizSign = 90,          // the quiz enemy's sign over a character
  kEfectGunShot = 91,           // the gunman's shot at a battle position
  kEfectChargePuff = 92,        // the eggplant's puff as it charges
  kEfectUnguardable = 93,       // the eggplant's mark of a shot that cannot be guarded
  kEfectCannonShot = 94,        // the cannon man's shot
  kEfectGuardSign = 95,         // the tank's signs: guard, side, character
  kEfectSideSign = 96,
  kEfectCharacterSign = 97,
  kEfectPropBlast = 98,         // an enemy's prop bursting, with its sound
  kEfectBolt = 99,              // the lightning enemy's bolt
  kEfectSwingSpark = 100,       // the spark of an enemy's prop swing
  kEfectWaveBurst = 101,        // the wave enemy's burst
  // The field's.
  kEfectSpring = 102,           // the spring under a field dash
  kEfectCartCrash = 103,        // the cart's crash
  kEfectFirecracker = 104,      // a firecracker's blast, with its sound
  kEfectFloorCrumble = 105,     // a crumbling floor cell: gone after 60 updates, back after 300
  kEfectCrumblingBlock = 106,   // its block, trembling and dropping out of the view
  kEfectBigFloorCrumble = 107,  // the same for a 2 x 2 crumbling floor
  kEfectBigCrumblingBlock = 108,
  kEfectWobblingRise = 109,     // a picture that wobbles upward and goes (nothing makes it)
  kEfectFlameJet = 110,         // the flame of a flame jet, along one of six directions
  // More map decorations (111..137).
  kEfectGear = 111,             // haguruh, hagurum, haguguru, hagugurur: a turning gear
  kEfectSendoor = 112,          // sendoor: shown while the reveal form is on
  kEfectWaterFlow = 113,        // suiryu
  kEfectSplash = 114,           // sibuki
  kEfectTyamise = 115,          // tyamise
  kEfectAtakabe = 116,          // atakabe
  kEfectKurapika = 117,         // kurapika: hidden while a dark map is lit
  kEfectTuhin = 118,            // tuhin: in the player's language
  kEfectTrainScenery = 119,     // resyasen: scrolls past the train
  kEfectTurningWheelBig = 120,  // syarinug
  kEfectTurningWheel = 121,     // syarinugt
  kEfectOyamaeki = 122,         // oyamaeki
  kEfectOyagate = 123,          // oyagate
  kEfectSakaten = 124,          // sakaten
  kEfectAslift = 125,           // asliftkh, asliftkm: under their lifts
  kEfectSurpriseBurst = 126,    // the burst of the surprise house
  kEfectUdokan = 127,           // udokan
  kEfectCarouselHorse = 128,    // merigo: eight circling horses and the top
  kEfectCarouselTop = 129,
  kEfectKsinden = 130,          // ksinden
  kEfectMaojohBack = 131,       // maojoh: behind every block of the map
  kEfectMaojohMiddle = 132,
  kEfectMaojohFront = 133,
  kEfectMaojohRing = 134,       // maojoh: four of them, turning
  kEfectMaojohPacer = 135,      // maojoh: to and fro
  kEfectSendoork = 136,         // sendoork: shown while the reveal form is on
  kEfectFigure = 137,           // dmmrbt1..18: a standing figure by intParam1
  // Enemy hit marks.
  kEfectCriticalSpark = 138,    // the spark of a critical hit on an enemy
  kEfectCriticalMark = 139,     // the mark of a member's critical hit on an enemy
  // The story's.
  kEfectHeadSign = 140,         // a sign over a head for 60 frames
  kEfectHeadSign35 = 141,       // the signs over the leader's head in events 35, 38, 52, 58, 62 and 69
  kEfectHeadSign38 = 142,
  kEfectMemberFigure = 143,     // a party member standing in a cut scene
  kEfectHeadSign52 = 144,
  kEfectPyramidFigure = 145,    // the two figures of the pyramid's depths (map 94)
  kEfectPyramidFigureTurning = 146,
  kEfectPuffingFigure = 147,    // evkd017: puffs smoke once its scene's cue passes 299
  kEfectDecorationSmoke = 148,  // smoke rising from a decoration
  kEfectEvkd018Figure = 149,    // evkd018: stands until its scene's cue passes 999
  kEfectHeadSign58 = 150,
  kEfectHeadSign62 = 151,
  kEfectWaterFlowInEvents = 152,  // suiryuu: kEfectWaterFlow, also during events
  kEfectSplashInEvents = 153,   // sibukiu: kEfectSplash, also during events
  kEfectHeadSign69 = 154,
  kEfectFlyingOff = 155,        // a thing that flies off up and to the left after cue 100
  kEfectTrainSparks = 156,      // the sparks on the train's last car
  kEfectMssumi = 157,           // mssumi1..7: a magic statue already found
  kEfectVanish = 158,           // a figure vanishing upward
  kEfectCarpenterBlink = 159,   // the blink beside the carpenter
  kEfectKsindenLower = 160,     // ksinden: the two figures before the temple, until story 660
  kEfectKsindenUpper = 161,
  kEfectDmpri = 162,            // dmpri, until story 670
  kEfectSindan = 163,           // sindans, sindanst
  kEfectOrb = 164,              // the orbs that come as event 101's lines go on
  kEfectRingLight = 165,        // a light of the ring of seven
  kEfectRingBurst = 166,        // the ring's burst
  kEfectSeal = 167,             // the seal of the last chapter
  kEfectVision = 168,           // a vision in the last chapter
  kEfectMaonote = 169,          // maonote: gone as the gathering goes on
  kEfectGatheringLight = 170,   // a light of the gathering
  kEfectGapLanding = 171,       // the landing of the leap over the gap in the gathering
};
using enum EfectKind;

// Sprite sheets the kind table names by their picture file.
enum class EfectSheet {
  Keep,         // no image set: the C_chara default
  Blank,        // g_blankImage
  Handle,       // intParam1 is an image handle from the creator
  ObjectSmall,  // 小物
  EnemySmall,   // 敵小
  EnemyLarge,   // 敵大
  EnemyHuge,    // 敵巨大
  ExtraLarge,   // 特大
  SuperLarge,   // 超特大
  Wide,         // よこなが
  MobEnemy,     // ザコ敵
  MobEnemy2,    // ザコ敵2
  Villager,     // 村人
  Vizov,        // rud
  Onna,         // 女の子
  Mazin,        // まじん
  Panya,        // パン屋
};

// The handle of a cell of a sheet; the blank image for a cell beyond it.
int EfectSheetCell(EfectSheet sheet, long long cell);

using EfectBehaviour = void (*)(C_efect&);

// One kind: its look (applied by the constructor in this order) and its
// behaviours. A shadow of kind 0 leaves the C_obj default.
struct EfectKindRow {
  EfectKind kind;
  EfectSheet sheet;
  int cell;
  // When given, the cell of the sheet is chosen by intParam1 from this list
  // (the blank image for an intParam1 outside it).
  int cellsByP1[5];
  int cellsByP1Count;
  int fixedKey;       // INT_MIN: none; else the key it keeps, and no shadow
  bool noShadow;
  int bias;
  double halfX, halfY, halfZ;
  int shadowKind;     // 0 keep, 1 sprite, 2 black box
  double shadowSize, shadowDepth;
  double scale;
  int alpha;
  double rate;
  bool events;        // also updates during story events
  SoundEffect createSe;  // sound at creation, or kSeNone
  EfectBehaviour setup;  // the irregular part of the look, or null
  EfectBehaviour play;   // ModePlay; null: stays unchanged
  EfectBehaviour event;  // ModeEvent; null: stays unchanged
};

// The row of a kind, or null for a kind without settings.
const EfectKindRow* FindEfectKind(EfectKind kind);

// The short form of the constructor for the usual effect: a kind at a point
// with at most its first integer parameter, all else 0; put into the live list
// at the given end.
C_efect* SpawnEfect(ListEnd end, EfectKind kind, double x, double y, double z, int intParam1 = 0);

class C_efect : public C_chara {
 public:
  C_efect(EfectKind kind, int intParam1, int intParam2, int intParam3, int intParam4, double x,
          double y, double z, double realParam1, double realParam2, double realParam3,
          double realParam4, double realParam5);

  void Update() override;

  // Rules the kinds share; any of them may end the effect.
  // Grow: scale += rate, rate lowered by decay down to 0; above the limit the
  // alpha falls by fade (kept at 0 or above when keepAlpha); ends on update life.
  void Grow(double decay, double limit, int fade, bool keepAlpha, int life);
  void FadeOut(int step);
  // Ends when outside the view widened by the margin.
  void OffScreen(double margin);
  // Falls under gravity onto the floor line realParam1; true in the update it lands.
  bool FallToFloor();
  void Life(int n);
  double ScreenY() const;
  void End() { lifeState = 2; }
  // Shows the animation window's current cell of a sheet and steps it.
  void Animate(EfectSheet sheet, int first, int last, int ticks, AnimationMode mode);

  EfectKind kind;
  int intParam1, intParam2, intParam3, intParam4;
  double realParam1, realParam2, realParam3, realParam4, realParam5;
  int frameCounter = 0;  // updates in which its kind's behaviour ran, this one included
  int phase = 0;
  double rate = 0, rate2 = 0, rate3 = 0, rate4 = 0;
  int timer = 0;
  int aux = 0;
  int aux2 = 0;
};
