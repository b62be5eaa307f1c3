/*
 * Builds each field gimmick from one row of a type table and hands its behaviour to per-type
 * handlers found through a fixed list of family lookups. The constructor copies the row's size,
 * image, row snap, shadow, collision flags, touch kind and hit box, and only then runs the type's
 * set-up handler. Update binds the player on its first call and marks the gimmick removed once
 * that player is missing or removed. Otherwise it runs the play handler while g_updateMode is 1,
 * or the event handler while it is 6, the mode StartGimmickEvent switches to.
 */
#include "field/ev_sikake.h"

#include <cmath>

#include "core/assets.h"
#include "core/game_state.h"
#include "core/scene.h"
#include "core/tile_box.h"
#include "field/field_attack.h"
#include "field/gimmick_families.h"
#include "field/gimmick_state.h"
#include "field/player_view.h"

namespace {

// How the constructor sets the shadow: Default gives shadowKind 1 with size 0, Disc gives
// shadowKind 1 and Box gives shadowKind 2, both with the row's width and depth, and None only
// clears castsShadow.
enum class Shadow { Default, Disc, Box, None };
// None adds no hit box beyond the cleared set, Half adds the box spanned by the row's half sizes,
// and Given adds the six offsets in boxes, relative to the centre.
enum class HitBox { None, Half, Given };
// A row value meaning the centre's y is kept as given.
enum { kNoSnap = -1 };

// One row of the constructor's type table.
struct GimmickTypeRow {
  int type;
  double hx, hy, hz;
  Sheet sheet;
  int cell;          // -1: the blank image
  int row;           // snap the centre this far above its row's bottom; kNoSnap
  Shadow shadow;
  double shadowW, shadowD;
  unsigned char solid, surface, collides;
  int push;          // interaction kind 2 with this weight; 0 none
  // Nonzero sets touchKind 4; it is applied after push, so it would win if a row set both.
  unsigned char carrier;
  HitBox box;
  double boxes[6];   // min x, min y, min z, max x, max y, max z
};

// Short aliases so that each table row fits on one line.
constexpr Sheet kSmall = Sheet::EnemySmall, kLarge = Sheet::EnemyLarge, kHuge = Sheet::EnemyHuge,
                kMob2 = Sheet::MobEnemy2, kItem = Sheet::ObjectSmall, kDisc = Sheet::Shadow;
constexpr Shadow kDef = Shadow::Default, kDiscS = Shadow::Disc, kBoxS = Shadow::Box,
                 kNone = Shadow::None;
constexpr HitBox kNoBox = HitBox::None, kHalf = HitBox::Half, kGiven = HitBox::Given;

// type, half sizes, sheet and cell, row snap, shadow, solid, surface, collides,
// push weight, carrier, hit box. Set-ups that depend on the arguments or the
// story follow in the type's family (field/gimmick_families.h).
constexpr GimmickTypeRow kTypes[kGimmickTypeCount] = {
    {1, 48, 40, 12, kSmall, 394, kNoSnap, kBoxS, 104, 34, 0, 0, 0, 0, 0, kNoBox, {}},
    {2, 48, 40, 12, kSmall, 403, kNoSnap, kBoxS, 104, 34, 0, 0, 0, 0, 0, kNoBox, {}},
    {3, 48, 32, 24, kSmall, 407, 32, kBoxS, 104, 56, 0, 0, 0, 0, 0, kNoBox, {}},
    {4, 64, 48, 12, kSmall, 425, 48, kBoxS, 136, 32, 0, 0, 0, 0, 0, kNoBox, {}},
    {5, 32, 48, 24, kSmall, 427, 48, kBoxS, 72, 52, 0, 1, 0, 0, 0, kGiven, {-48, 32, -24, -32, 48, 4}},
    {6, 16, 10, 16, kSmall, 404, 10, kBoxS, 40, 24, 0, 0, 0, 0, 0, kHalf, {}},
    {7, 16, 16, 12, kSmall, 410, 16, kDiscS, 18, 0, 0, 0, 0, 0, 0, kHalf, {}},
    {8, 16, 16, 12, kSmall, 410, 16, kDiscS, 18, 0, 0, 0, 0, 0, 0, kHalf, {}},
    {9, 24, 14, 18, kSmall, 411, 14, kBoxS, 56, 42, 0, 0, 0, 0, 0, kGiven, {-24, -14, -18, 24, 14, 18}},
    {10, 16, 16, 12, kSmall, 417, 16, kBoxS, 32, 24, 1, 0, 1, 1, 0, kNoBox, {}},
    {11, 16, 16, 16, kSmall, -1, kNoSnap, kDef, 0, 0, 0, 0, 0, 0, 0, kNoBox, {}},
    {12, 12, 12, 12, kItem, 220, kNoSnap, kDiscS, 16, 8, 0, 0, 0, 0, 0, kHalf, {}},
    {13, 48, 32, 24, kSmall, 431, 32, kBoxS, 104, 60, 1, 1, 1, 4, 0, kGiven, {-48, 32, -24, 48, 56, 24}},
    {14, 8, 96, 8, kLarge, 117, kNoSnap, kNone, 0, 0, 0, 0, 0, 0, 0, kGiven, {-16, 16, -16, 16, 96, 16}},
    {15, 16, 24, 24, kSmall, 432, 24, kNone, 0, 0, 0, 0, 0, 0, 0, kNoBox, {}},
    {16, 16, 8, 12, kSmall, -1, kNoSnap, kNone, 0, 0, 0, 0, 0, 0, 0, kHalf, {}},
    {17, 64, 10, 32, kSmall, 433, kNoSnap, kDiscS, 48, 0, 1, 1, 0, 0, 1, kNoBox, {}},
    {18, 48, 8, 36, kSmall, 435, kNoSnap, kBoxS, 96, 72, 1, 1, 0, 0, 1, kNoBox, {}},
    {19, 48, 8, 36, kSmall, 434, kNoSnap, kBoxS, 96, 72, 1, 1, 0, 0, 1, kHalf, {}},
    {20, 104, 64, 64, kSmall, -1, kNoSnap, kNone, 0, 0, 0, 0, 0, 0, 0, kGiven, {-80, -40, -40, 80, 40, 40}},
    {21, 48, 24, 36, kSmall, 438, kNoSnap, kDiscS, 48, 0, 1, 1, 0, 0, 1, kGiven, {-48, -24, -36, 48, 40, 36}},
    {22, 48, 32, 36, kLarge, 119, kNoSnap, kNone, 0, 0, 1, 1, 1, 0, 0, kNoBox, {}},
    {23, 48, 16, 36, kSmall, 441, kNoSnap, kNone, 0, 0, 1, 0, 1, 0, 0, kHalf, {}},
    {24, 40, 16, 20, kSmall, 444, 16, kNone, 0, 0, 1, 1, 0, 0, 1, kNoBox, {}},
    {25, 48, 32, 24, kSmall, 450, 32, kNone, 0, 0, 1, 1, 0, 0, 1, kNoBox, {}},
    {26, 24, 20, 5, kSmall, 452, kNoSnap, kBoxS, 48, 10, 0, 0, 0, 0, 0, kHalf, {}},
    {27, 54, 56, 42, kLarge, 122, 56, kDiscS, 48, 0, 0, 0, 0, 0, 0, kNoBox, {}},
    {28, 28, 22, 12, kSmall, 456, 22, kBoxS, 72, 30, 1, 0, 1, 2, 0, kNoBox, {}},
    {29, 8, 8, 8, kSmall, 466, kNoSnap, kBoxS, 30, 30, 1, 0, 0, 0, 0, kNoBox, {}},
    {30, 21, 12, 17, kSmall, 477, 12, kNone, 0, 0, 0, 0, 0, 0, 0, kHalf, {}},
    {31, 16, 16, 16, kMob2, 548, kNoSnap, kDiscS, 16, 0, 0, 1, 0, 0, 0, kHalf, {}},
    {32, 14, 1, 8, kSmall, 490, 1, kNone, 0, 0, 0, 0, 0, 0, 0, kNoBox, {}},
    {33, 64, 48, 8, kSmall, 510, 48, kNone, 0, 0, 0, 0, 0, 0, 0, kNoBox, {}},
    {34, 12, 8, 40, kSmall, 511, kNoSnap, kNone, 0, 0, 0, 0, 0, 0, 0, kNoBox, {}},
    {35, 16, 10, 16, kSmall, 404, 10, kBoxS, 40, 24, 0, 0, 0, 0, 0, kHalf, {}},
    {36, 64, 10, 32, kSmall, 433, kNoSnap, kDiscS, 48, 0, 1, 1, 0, 0, 1, kNoBox, {}},
    {37, 28, 80, 21, kHuge, 37, 80, kDiscS, 40, 0, 0, 0, 0, 0, 0, kNoBox, {}},
    {38, 16, 8, 12, kSmall, -1, kNoSnap, kNone, 0, 0, 0, 0, 0, 0, 0, kHalf, {}},
    {39, 16, 32, 16, kMob2, 487, 32, kNone, 0, 0, 0, 0, 0, 0, 0, kNoBox, {}},
    {40, 16, 1, 16, kDisc, 16, 1, kNone, 0, 0, 0, 0, 0, 0, 0, kNoBox, {}},
    {41, 24, 8, 18, kSmall, -1, kNoSnap, kNone, 0, 0, 0, 0, 0, 0, 0, kHalf, {}},
    {42, 16, 32, 16, kSmall, 144, 32, kNone, 0, 0, 0, 0, 0, 0, 0, kNoBox, {}},
    {43, 12, 1, 12, kDisc, 16, 1, kNone, 0, 0, 0, 0, 0, 0, 0, kNoBox, {}},
    {44, 16, 8, 12, kSmall, -1, kNoSnap, kNone, 0, 0, 0, 0, 0, 0, 0, kHalf, {}},
    {45, 32, 48, 8, kSmall, 548, 48, kNone, 0, 0, 1, 0, 1, 0, 0, kGiven, {-32, -48, -12, 32, 48, 12}},
    {46, 64, 64, 48, kHuge, 51, 64, kNone, 0, 0, 1, 0, 1, 4, 0, kNoBox, {}},
    {47, 1, 1, 96, kSmall, -1, kNoSnap, kNone, 0, 0, 0, 0, 0, 0, 0, kGiven, {-1, -1, -96, 1, 1, 96}},
    {48, 64, 80, 32, kHuge, 52, 80, kNone, 0, 0, 0, 0, 0, 0, 0, kNoBox, {}},
    {49, 48, 8, 36, kSmall, 549, 8, kNone, 0, 0, 1, 1, 0, 0, 1, kNoBox, {}},
    {50, 8, 8, 8, kSmall, -1, 8, kNone, 0, 0, 0, 0, 0, 0, 0, kNoBox, {}},
    {51, 16, 24, 16, kMob2, 482, 24, kDiscS, 16, 0, 0, 0, 0, 0, 0, kGiven, {-64, -256, -48, 64, 16, 48}},
    {52, 16, 12, 16, kMob2, 500, kNoSnap, kDiscS, 16, 0, 0, 0, 0, 0, 0, kHalf, {}},
    {53, 50, 20, 24, kMob2, 514, 20, kBoxS, 100, 48, 0, 0, 0, 0, 0, kHalf, {}},
    {54, 16, 16, 10, kItem, 251, 16, kNone, 0, 0, 0, 0, 0, 0, 0, kHalf, {}},
    {55, 16, 16, 16, kSmall, -1, kNoSnap, kNone, 0, 0, 0, 0, 0, 0, 0, kNoBox, {}},
    {56, 16, 16, 16, kMob2, 509, 16, kDiscS, 16, 0, 1, 0, 0, 0, 0, kNoBox, {}},
    {57, 32, 64, 60, kMob2, 530, kNoSnap, kNone, 0, 0, 0, 0, 0, 0, 0, kHalf, {}},
    {58, 64, 80, 12, kLarge, 4, 80, kBoxS, 128, 24, 0, 0, 0, 0, 0, kNoBox, {}},
    {59, 16, 5, 16, kItem, 273, 5, kBoxS, 34, 18, 0, 0, 0, 0, 0, kHalf, {}},
    {60, 73, 27, 10, kLarge, 6, kNoSnap, kNone, 0, 0, 0, 0, 0, 0, 0, kNoBox, {}},
    {61, 16, 25, 16, kMob2, 73, 25, kDiscS, 18, 9, 0, 0, 0, 0, 0, kHalf, {}},
    {62, 64, 48, 5, kMob2, 529, kNoSnap, kNone, 0, 0, 0, 0, 0, 0, 0, kNoBox, {}},
    {63, 16, 16, 16, kMob2, 548, 16, kDiscS, 18, 9, 0, 0, 0, 0, 0, kHalf, {}},
    {64, 16, 16, 16, kMob2, 549, 16, kBoxS, 34, 26, 1, 0, 0, 0, 0, kNoBox, {}},
    {65, 16, 65, 16, kLarge, 7, 65, kDiscS, 48, 20, 0, 0, 0, 0, 0, kNoBox, {}},
    {66, 16, 10, 16, kSmall, 569, 10, kBoxS, 40, 24, 0, 0, 0, 0, 0, kHalf, {}},
    {67, 16, 16, 16, kSmall, -1, kNoSnap, kNone, 0, 0, 0, 0, 0, 0, 0, kNoBox, {}},
};

// Only the end rows are checked: they pin type 1 to index 0 and the last type to the last index,
// which kTypes[type - 1] relies on; the rows in between are not checked.
static_assert(kTypes[0].type == 1 && kTypes[kGimmickTypeCount - 1].type == kGimmickTypeCount);

}  // namespace

// Compares with 520 plus ten per subtype, so subtype 2 is present only while g_storyProgress is
// exactly 540.
bool C_evSikake::WalkerPresent(int subtype) { return g_storyProgress == 520 + 10 * subtype; }

C_evSikake::C_evSikake(int type, int sub, int prm, int ext, double px, double py, double pz)
    : GimmickType(type), subtype(sub), param(prm), extra(ext) {
  name = "evSikake";
  x = px;
  y = py;
  z = pz;
  // An out-of-range type returns before the table is read, so it keeps this 16-pixel cube and the
  // cleared hit boxes.
  halfX = halfY = halfZ = 16;
  modeEnabled[6] = 1;
  ClearHitBoxes();
  if (type < 1 || type > kGimmickTypeCount) return;  // no such gimmick: an inert box

  // Types are 1-based, so type 1 reads kTypes[0].
  const GimmickTypeRow& r = kTypes[type - 1];
  halfX = r.hx;
  halfY = r.hy;
  halfZ = r.hz;
  image = r.cell < 0 ? g_blankImage : SheetCell(r.sheet, r.cell);
  const bool keepsY = type == 13 && sub == 1;  // a floating box already afloat
  // y grows downward, so subtracting the row value lifts the centre above RowFloor(y); for type 3
  // the value 32 equals halfY 32, which puts the box's lower edge (y + halfY) exactly on that
  // floor.
  if (r.row != kNoSnap && !keepsY) y = RowFloor(y) - r.row;
  switch (r.shadow) {
    case Shadow::Default:
      shadowKind = 1;
      shadowSize = 0;
      break;
    case Shadow::Disc:
      shadowKind = 1;
      shadowSize = r.shadowW;
      shadowDepth = r.shadowD;
      break;
    case Shadow::Box:
      shadowKind = 2;
      shadowSize = r.shadowW;
      shadowDepth = r.shadowD;
      break;
    case Shadow::None:
      castsShadow = 0;
      break;
  }
  // The three flags come straight from the row, while touchKind and weight change only when push
  // or carrier asks for it.
  solid = r.solid;
  shadowSurface = r.surface;
  collideWithObjects = r.collides;
  if (r.push > 0) {
    touchKind = 2;
    weight = r.push;
  }
  if (r.carrier) touchKind = 4;
  // Half reads halfX, halfY and halfZ after they were replaced by the row's sizes, so the box
  // matches the table size.
  if (r.box == HitBox::Half) AddHitBox(-halfX, -halfY, -halfZ, halfX, halfY, halfZ);
  if (r.box == HitBox::Given)
    AddHitBox(r.boxes[0], r.boxes[1], r.boxes[2], r.boxes[3], r.boxes[4], r.boxes[5]);
  // The set-up runs last, so a family set-up can override anything above, such as the snapped y or
  // the hit boxes.
  if (GimmickHandler setUp = GimmickSetUpHandler(type)) setUp(*this);
}

void C_evSikake::Remove() { lifeState = 2; }

void C_evSikake::Update() {
  // Binding happens once; player.Set runs even with a null player, and a gimmick that finds no
  // player marks itself removed before anything else.
  if (!bound) {
    C_playerView* p = dynamic_cast<C_playerView*>(g_fieldPlayer.Get());
    player.Set(p);
    // The global push-block flag is cleared here only by a type 10 gimmick of subtype 0, at its
    // first update.
    if (GimmickType == 10 && subtype == 0 && g_pushBlockReset == 1) g_pushBlockReset = 0;
    if (p == nullptr) {
      lifeState = 2;
      return;
    }
    bound = 1;
  }
  C_playerView* p = player.Get();
  // Checked every frame: once the player is gone or its lifeState reaches 2, the gimmick removes
  // itself too.
  if (p == nullptr || p->lifeState >= 2) {
    lifeState = 2;
    return;
  }
  // Any mode other than 1 or 6 runs no handler.
  if (g_updateMode == 1) {
    if (GimmickHandler h = GimmickPlayHandler(GimmickType)) h(*this);
  } else if (g_updateMode == 6) {
    if (GimmickHandler h = GimmickEventHandler(GimmickType)) h(*this);
  }
}

// Separating-axis test with strict comparisons, so boxes that only touch count as near: gimmick x
// 100 with ax 10 and player x 80 with halfX 10 give 90 < 90, which is false, so x does not
// separate them.
bool C_evSikake::PlayerNear(double ax, double ay, double az) const {
  const C_playerView* p = player.Get();
  if (p == nullptr) return false;
  return !(p->x + p->halfX < x - ax || p->x - p->halfX > x + ax || p->y + p->halfY < y - ay ||
           p->y - p->halfY > y + ay || p->z + p->halfZ < z - az || p->z - p->halfZ > z + az);
}

// The walk goes from the front of the list, where new objects enter, so the
// newest overlapping attack decides. A shot is used up by the hit: it bursts
// at once and cannot hit a second gimmick in the same frame.
int C_evSikake::HitByFieldAttack() {
  // Skips itself and every object whose lifeState is not 1, and the name check comes first so that
  // only those two names reach the cast.
  for (C_obj* o : g_liveObjectList) {
    if (o == this || o->lifeState != 1) continue;
    if (o->name != "ftobiDogu" && o->name != "fAtack") continue;
    auto* a = dynamic_cast<C_fieldAttack*>(o);
    // Returns at the first overlapping attack; StrikeGimmick also writes projectileDirection for a
    // shot.
    if (a != nullptr && HitBoxesOverlap(a)) return a->StrikeGimmick(&projectileDirection);
  }
  return 0;
}

void C_evSikake::QueueLine(const std::string& dialogueKey) {
  // Resetting talkCount first drops any lines still queued, so exactly one line is pending.
  talkCount = 0;
  PushTalk(0, dialogueKey, 0);
  talkCursor = 0;
  talkState = 0;
}

bool C_evSikake::LinesRead() {
  // False on every frame until RunTalkQueue reports the queue done; only then are the windows
  // closed and eventCounter reset.
  if (!RunTalkQueue()) return false;
  CloseTalkWindows();
  eventCounter = 0;
  return true;
}

void StartGimmickEvent(EventId eventId) {
  g_eventId = eventId;
  g_updateMode = 6;
  // Every live object, not only gimmicks, restarts its event step at 0.
  for (C_obj* o : g_liveObjectList) o->eventStep = 0;
  g_eventPhase = g_eventVarA = g_eventVarB = 0;
}

// The handlers of a type, from the first family that knows it.
GimmickHandlers HandlersOf(int type) {
  using Lookup = GimmickHandlers (*)(int);
  // Order decides ties: a type known to two families gets the handlers of the earlier one.
  static constexpr Lookup kFamilies[] = {
      ShutterHandlers,   SwitchHandlers, GateHandlers,      PushBlockHandlers, WaterBoxHandlers,
      RailHandlers,      HazardHandlers, StoryPropHandlers, PrizeHandlers,     CraneHandlers,
  };
  for (Lookup family : kFamilies) {
    GimmickHandlers h = family(type);
    // A family that knows the type returns at least one handler; all three null means it does not.
    if (h.play != nullptr || h.event != nullptr || h.setUp != nullptr) return h;
  }
  // An all-null set, so the three lookups below give null and callers run nothing.
  return {};
}

// Each lookup walks the families again; nothing is cached.
GimmickHandler GimmickPlayHandler(int type) { return HandlersOf(type).play; }
GimmickHandler GimmickEventHandler(int type) { return HandlersOf(type).event; }
GimmickHandler GimmickSetUpHandler(int type) { return HandlersOf(type).setUp; }
