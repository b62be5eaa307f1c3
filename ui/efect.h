// C_efect: the one general effect sprite. Its kind number (1..171, no 40)
// chooses the look the constructor gives it and what its update does; the
// kinds live as rows of a table (efect_kinds.cpp). Creators insert it into
// g_liveObjectList themselves (SpawnObject, or SpawnEfect for the usual case).
#pragma once
#include "core/obj.h"
#include "core/sound_names.h"

class C_efect;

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
  int kind;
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

// Kinds run from 1 to this one.
enum { kTopEfectKind = 171 };

// The row of a kind, or null for a kind without settings.
const EfectKindRow* FindEfectKind(int kind);

// The short form of the constructor for the usual effect: a kind at a point
// with at most its first integer parameter, all else 0; put into the live list
// at the given end.
C_efect* SpawnEfect(ListEnd end, int kind, double x, double y, double z, int intParam1 = 0);

class C_efect : public C_chara {
 public:
  C_efect(int kind, int intParam1, int intParam2, int intParam3, int intParam4, double x,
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

  int kind;
  int intParam1, intParam2, intParam3, intParam4;
  double realParam1, realParam2, realParam3, realParam4, realParam5;
  int frameCounter = 0;  // updates in which its kind's behaviour ran, this one included
  int phase = 0;
  double rate = 0, rate2 = 0, rate3 = 0, rate4 = 0;
  int timer = 0;
  int aux = 0;
  int aux2 = 0;
};
