/*
 * Field attacks and projectiles. A C_fAtack follows its owner at a fixed offset. It starts a
 * symbol battle on touch, turns rail switches with the spin burst, breaks blocks on a 3 × 5 × 3
 * grid each frame, and ends after its kind's life. A C_ftobiDogu shot flies and drops slightly,
 * then bursts into a blast through Remove. A blast grows, fades, stuns symbols and breaks blocks,
 * while the two box kinds last a few frames and stun symbols. C_enemy finds both by name.
 */
#include "actors/f_atack.h"

#include <cmath>

#include "actors/field_contacts.h"
#include "actors/kikuo.h"
#include "core/assets.h"
#include "core/game_state.h"
#include "core/map_info_record.h"
#include "core/numeric.h"
#include "core/scene.h"
#include "core/sound_names.h"
#include "field/collision.h"
#include "field/floor_blocks.h"
#include "platform/platform.h"
#include "ui/seni_feedio.h"

namespace {

// The depth key that SetFlatMapDepth gives both kinds on flat maps.
constexpr int kFlatMapDepthKey = 2600;
constexpr double kDegree = 3.1415926 / 180;

// Holds the half size of the cube hit box, the life in frames, and the damage dealt to field
// enemies.
struct AttackKindRow {
  int kind;
  double half;
  int life;
  int damage;
};
constexpr AttackKindRow kAttackKinds[] = {
    {1, 10, 3, 10}, {2, 8, 3, 10}, {3, 12, 3, 20}, {4, 10, 3, 10},
    {5, 8, 31, 10},    // the spin burst's ring, ended with the spin
    {10, 32, 600, 2},  // the electric float's field, ended with the float
};
// An unlisted kind deals no damage and has a life of 0, so it ends on its first update.
constexpr AttackKindRow kOtherAttack = {0, 10, 0, 0};

const AttackKindRow& AttackKindOf(int kind) {
  for (const AttackKindRow& row : kAttackKinds)
    if (row.kind == kind) return row;
  return kOtherAttack;
}

// The shot's flight angle in degrees by the facing it was thrown in (0 along +z).
constexpr int kShotAngles[kFacingCount] = {180, 135, 90, 45, 0, 315, 270, 225};

constexpr int kShotFirstCell = 157, kShotLastCell = 158, kBlastCell = 63;
constexpr int kBlastSweepLimit = 1000;

void SetFlatMapDepth(C_obj& o) {
  if (g_flatMap == 1) {
    o.depthKey = kFlatMapDepthKey;
    o.keepDepthKeys = 1;
  }
}

// A live object with the name whose hit boxes overlap the attack's.
bool Touches(C_chara& attack, C_obj* other, const char* name) {
  return other->lifeState == 1 && other->name == name && attack.HitBoxesOverlap(other);
}

}  // namespace

// The offsets keep the attack in the same place relative to its owner. Without an owner, Update
// leaves it where it was made, but it still breaks blocks.
C_fAtack::C_fAtack(C_kikuo* ownerPlayer, int kind, double px, double py, double pz)
    : owner(ownerPlayer), attackKind(kind) {
  name = "fAtack";
  x = px;
  y = py;
  z = pz;
  if (ownerPlayer != nullptr) {
    offsetX = px - ownerPlayer->x;
    offsetY = py - ownerPlayer->y;
    offsetZ = pz - ownerPlayer->z;
  }
  const AttackKindRow& row = AttackKindOf(kind);
  halfX = halfY = halfZ = row.half;
  life = row.life;
  attackDamage = row.damage;
  shadowSize = 12;
  shadowDepth = 6;
  shadowKind = 1;
  castsShadow = 0;
  image = g_blankImage;
  ResetHitBox();
}

void C_fAtack::Update() {
  C_kikuo* player = owner.Get();
  if (player != nullptr) {
    x = player->x + offsetX;
    y = player->y + offsetY;
    z = player->z + offsetZ;
    // The spin ring ends with the spin, and the float field ends with the float, even before their
    // life runs out.
    if (attackKind == 5 && player->spinState != 2) {
      lifeState = 2;
      return;
    }
    if (attackKind == 10) {
      age = 0;  // lasts as long as the float
      if (player->floatState != 2) {
        lifeState = 2;
        return;
      }
    }
    for (C_obj* o : g_liveObjectList) {
      SymbolFacts symbol;
      // The float field never starts battles. A battle starts only if the player is not blinking
      // from an earlier one, the symbol is on screen, and no battle is already running. The break
      // then ends the scan, but not the block sweep.
      if (attackKind != 10 && player->battleBlinkState == 0 && o->name == "eSinboru" &&
          ReadSymbol(o, symbol) && Touches(*this, o, "eSinboru")) {
        if (g_inBattle == 0 && symbol.seenOnScreen == 1) {
          // The party strikes first.
          StartBattle(g_controlledMember, -1, 1, symbol.encounterId, symbol.battleBackground,
                      symbol.floorType, kBgmBattle, GetMapInfo(g_currentMap).bgm);
          SetSymbolState(o, SymbolInBattle);
          player->battleBlinkState = 1;
          PlaySe(kSeKnockAway);
          lifeState = 2;
          break;
        }
      }
      // Only the spin ring turns rail switches, and only a switch that is not already turning.
      if (attackKind == 5 && o->name == "kaitenSenro" && IsRailSwitch(o) &&
          Touches(*this, o, "kaitenSenro") && RailSwitchTurnState(o) == 0)
        StartRailSwitchTurn(o);
    }
  }
  // The sweep also breaks blocks in the frame it started a battle.
  const int firstRow = attackKind == 3 ? -32 : -48;
  // For example, kind 3 covers rows -32 to 32, while other kinds cover -48 to 16. That makes 45
  // probes either way.
  for (scanX = -16; scanX <= 16; scanX += 16)
    for (scanY = firstRow; scanY <= firstRow + 64; scanY += 16)
      for (scanZ = -16; scanZ <= 16; scanZ += 16)
        BreakMapBlock(this, attackKind, x + scanX, y + scanY, z + scanZ);
  ++age;
  // With a life of 3, the attack ends on the frame age passes 3.
  if (age > life) lifeState = 2;
}

int C_fAtack::StrikeGimmick(Facing*) { return attackKind; }

C_ftobiDogu::C_ftobiDogu(Facing direction, int kind, double px, double py, double pz)
    : projectileKind(kind), projectileDirection(direction) {
  name = "ftobiDogu";
  x = px;
  y = py;
  z = pz;
  shadowSize = 12;
  shadowDepth = 6;
  shadowKind = 1;
  castsShadow = 0;
  image = g_blankImage;
  halfX = halfY = halfZ = 10;
  switch (kind) {
    case ProjectileShot:
      halfX = halfY = halfZ = 8;
      walkSpeed = 10;
      shadowSize = 8;
      shadowDepth = 4;
      castsShadow = 1;
      collideWithObjects = 1;
      shadowOnObjects = 1;
      // kShotAngles is indexed by facing. Angle 0 flies along +z because z takes the cosine.
      flightAngle = kShotAngles[FacingIndex(direction)];
      animFirst = kShotFirstCell;
      animLast = kShotLastCell;
      animTicks = 4;
      animMode = AnimLoop;
      image = SheetCell(Sheet::ObjectSmall, kShotFirstCell);
      break;
    case ProjectileBlast:
      halfX = halfY = halfZ = 32;
      image = SheetCell(Sheet::ObjectSmall, kBlastCell);
      blastGrowth = 0.3;
      depthBias = -32;
      PlaySe(kSeExplosion);
      break;
    case ProjectileWideBox:
      halfX = halfZ = 120;
      halfY = 8;
      break;
    case ProjectileSmallBox:
      halfX = halfY = halfZ = 20;
      break;
    default:
      break;
  }
  ResetHitBox();
  SetFlatMapDepth(*this);
}

// The lifeState check makes a shot burst only once. If Update calls Remove twice in one frame,
// only the first call spawns a blast.
void C_ftobiDogu::Remove() {
  if (projectileKind == ProjectileShot && lifeState == 1)
    SpawnObject(new C_ftobiDogu(kFacingDown, ProjectileBlast, x, y, z), ListEnd::Front);
  lifeState = 2;
}

int C_ftobiDogu::StrikeGimmick(Facing* direction) {
  *direction = projectileDirection;
  if (projectileKind == ProjectileShot) Remove();
  return projectileKind;
}

// Only symbols shown on screen count. A shot bursts on the first symbol it touches. A blast stuns
// every symbol it touches, every frame. The wide box stuns only symbols within halfX of its centre
// horizontally.
void C_ftobiDogu::Update() {
  for (C_obj* o : g_liveObjectList) {
    SymbolFacts symbol;
    if (o->name != "eSinboru" || !ReadSymbol(o, symbol) || !Touches(*this, o, "eSinboru") ||
        symbol.seenOnScreen != 1)
      continue;
    if (projectileKind == ProjectileShot) {
      Remove();  // bursts
      break;
    }
    if (projectileKind == ProjectileBlast) StunSymbol(o);
    if (projectileKind == ProjectileWideBox && std::hypot(o->x - x, o->z - z) <= halfX)
      StunSymbol(o);
  }

  // The shot travels 10 px a frame along its angle and falls by a speed that grows 0.125 a frame.
  // Any ground or side contact makes it burst.
  if (projectileKind == ProjectileShot) {
    image = SheetCell(Sheet::ObjectSmall, StepAnimation());
    x += std::sin(flightAngle * kDegree) * walkSpeed;
    z += std::cos(flightAngle * kDegree) * walkSpeed;
    y += speedY;
    speedY += 0.125;
    bool hit = FindGround(this) == 1;
    for (int side = SideMinusX; side <= SideMinusZ; ++side) hit = HitMapSide(this, side) == 1 || hit;
    if (hit) Remove();
    // s is the shot's screen y. Leaving the frame ends the shot without a blast, unless it burst
    // this frame.
    const double s = y - z - g_cameraY + g_cameraZ;
    if (x + halfX < g_cameraX || x - halfX > g_cameraX + kFrameWidth || s + halfY < 0 || s - halfY > kFrameHeight)
      lifeState = 2;  // gone from view: no blast
  } else if (projectileKind == ProjectileBlast) {
    // The growth shrinks by 0.015 a frame from 0.3, adding about 3.15 to scale in all. Once scale
    // passes 3, alpha drops 10 a frame. The blast ends when alpha is gone or after 100 frames.
    BlastSweep();
    scale += blastGrowth;
    blastGrowth = blastGrowth > 0 ? blastGrowth - 0.015 : 0;
    ++blastCounter;
    if (scale > 3) alpha = alpha > 10 ? alpha - 10 : 0;
    if (blastCounter > 99 || alpha < 1) lifeState = 2;
  } else if (projectileKind == ProjectileWideBox || projectileKind == ProjectileSmallBox) {
    // The box kinds end once shortAge passes 3.
    ++shortAge;
    if (shortAge > 3) lifeState = 2;
  }
  ++age;
  // A hard limit for every kind.
  if (age > 599) lifeState = 2;
}

// Steps through the blast's box at 32, 16 and 24 px from its lower corner. With a half size of 32,
// that is 3 × 5 × 3 = 45 probes. A box that needs more than 1000 probes ends the blast instead.
void C_ftobiDogu::BlastSweep() {
  sweepCount = 0;
  for (sweepX = TruncToInt(x - halfX); sweepX <= TruncToInt(x + halfX); sweepX += 32)
    for (sweepY = TruncToInt(y - halfY); sweepY <= TruncToInt(y + halfY); sweepY += 16)
      for (sweepZ = TruncToInt(z - halfZ); sweepZ <= TruncToInt(z + halfZ); sweepZ += 24) {
        if (++sweepCount > kBlastSweepLimit) {
          lifeState = 2;
          return;
        }
        BreakMapBlock(this, ProjectileBlast, sweepX, sweepY, sweepZ);
      }
}
