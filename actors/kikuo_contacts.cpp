// What the field player touches each play frame: the object in front of it
// (a villager to talk to, a chest to open), the lift or box it rides, an idle
// mine cart to board and the enemy symbols whose touch starts a battle; and
// the Action button's talk and open.
#include <cmath>

#include "actors/field_contacts.h"
#include "actors/kikuo.h"
#include "actors/murabito.h"
#include "core/assets.h"
#include "core/event_flags.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/map_info_record.h"
#include "core/scene.h"
#include "core/sound_names.h"
#include "core/test_play.h"
#include "field/takara.h"
#include "ui/seni_feedio.h"

namespace {

// StepBattleBlink flips alpha on every third frame of its count, so the 180 frames give 60 flips;
// alpha is then set back to 255 explicitly, whichever way the last flip left it.
constexpr int kBattleBlinkFrames = 180;
// TouchSymbol passes this as the initiative to StartBattle when SymbolBehind finds the symbol in
// the half-circle behind the player's facing.
constexpr int kEnemiesFirst = 99;  // initiative: the symbol caught the player from behind
constexpr double kPi = 3.1415926;

// The field action of each character and selection on the ground.
enum GroundAction { ActNone, ActAttack, ActDash, ActFloat, ActCharge, ActThrow, ActSpring };
// Rows are indexed by g_controlledMember (0..3), columns by g_leaderVariant, which HandleAction
// clamps to 0..2 (out of range reads as 0); ActNone makes Action do nothing on the ground.
constexpr GroundAction kGroundActions[4][3] = {
    {ActAttack, ActDash, ActFloat},
    {ActAttack, ActNone, ActNone},  // selection 1 only reveals
    {ActAttack, ActCharge, ActNone},
    {ActAttack, ActThrow, ActSpring},
};

// Only an idle action (state 0) is started, so pressing Action again mid-action never restarts it
// from its setup state.
void Start(int& state) {
  if (state == 0) state = 1;
}

}  // namespace

// The mover stops the player against a solid object whose span merely meets
// its own across the approach (a villager's corner), so for the talk a span
// that only meets counts as overlapping too, unless the other pair of spans
// truly overlaps and tells the side.
bool C_kikuo::IsBeside(const C_obj& o, int& side) const {
  // The player's bottom must reach at least one pixel below the object's top, so standing exactly
  // on top of it does not count as beside.
  if (!(y + halfY >= o.y - o.halfY + 1 && y - halfY <= o.y + o.halfY)) return false;
  const bool xMeet = x + halfX >= o.x - o.halfX && x - halfX <= o.x + o.halfX;
  const bool zMeet = z + halfZ >= o.z - o.halfZ && z - halfZ <= o.z + o.halfZ;
  const bool xOverlap = x + halfX > o.x - o.halfX && x - halfX < o.x + o.halfX;
  const bool zOverlap = z + halfZ > o.z - o.halfZ && z - halfZ < o.z + o.halfZ;
  // Spans that overlap in x, or only meet in x while z does not overlap, decide the side along z
  // with a 5-pixel gap allowed. Example: o.z 100, o.halfZ 12, halfZ 8, z 80 gives 88 > 83, so side
  // 4.
  if (xOverlap || (xMeet && !zOverlap)) {
    if (z < o.z && z + halfZ > o.z - o.halfZ - 5) return side = 4, true;
    if (z > o.z && z - halfZ < o.z + o.halfZ + 5) return side = 3, true;
    return false;
  }
  // Otherwise the side is decided along x: 1 when the player is on the -x side, 2 on the +x side.
  if (zMeet) {
    if (x < o.x && x + halfX > o.x - o.halfX - 5) return side = 1, true;
    if (x > o.x && x - halfX < o.x + o.halfX + 5) return side = 2, true;
  }
  return false;
}

void C_kikuo::ScanContacts() {
  for (C_obj* o : g_liveObjectList) {
    // An object already held in objectInFront is never replaced by another; only the check after
    // the loop can clear it.
    if (!objectInFront && o->lifeState == 1 && o->solid == 1 && o->objectId != objectId &&
        o->touchKind != TouchNothing) {
      int side = -1;
      if (IsBeside(*o, side)) {
        objectInFront = o;
        frontSide = side;
      }
    }
    if (!carrier && o->lifeState == 1 &&
        (o->touchKind == TouchRideable || o->touchKind == TouchRideablePushable) && StandsOn(*o)) {
      // If the cast fails, carrier stays empty, so later objects in the list can still become the
      // carrier.
      auto* ride = dynamic_cast<C_Rchara*>(o);
      carrier = ride;
      if (ride != nullptr) ride->standsOn = 1;
    }
    // These run for every object, whatever the front and carrier checks found.
    BoardCart(o);
    TouchSymbol(o);
  }
  int side = -1;
  // The side found here is discarded; frontSide keeps the value from the scan that first picked
  // the object.
  if (C_obj* front = objectInFront.Get();
      front != nullptr && (front->lifeState != 1 || !IsBeside(*front, side))) {
    objectInFront.Reset();
    frontSide = -1;
  }
}

void C_kikuo::UpdatePrompt() {
  interactionKind = TouchNothing;
  C_obj* front = objectInFront.Get();
  // Nothing is offered in the air or while rising; interactionKind has already been cleared for
  // this frame.
  if (front == nullptr || !(OnGround() && speedY >= 0)) return;
  // The player must face the object: side 4 (player on the -z side) needs kFacingUp, side 1 (on
  // the -x side) needs kFacingRight, and so on.
  const bool facesIt = (frontSide == 4 && facing == kFacingUp) || (frontSide == 3 && facing == kFacingDown) ||
                       (frontSide == 2 && facing == kFacingLeft) ||
                       (frontSide == 1 && facing == kFacingRight);
  if (!facesIt) return;
  if (front->touchKind == TouchVillager) {
    interactionKind = TouchVillager;
    // promptKind is only written while canAct is 1; otherwise it keeps its earlier value.
    if (canAct == 1) {
      auto* villager = dynamic_cast<C_murabito*>(front);
      promptKind = villager != nullptr && villager->promptKind == 1 ? 1 : 2;
    }
  } else if (front->touchKind == TouchChest) {
    interactionKind = TouchChest;
    if (canAct == 1) promptKind = 1;
  }
}

void C_kikuo::HandleAction() {
  if (!ControlPressed(GameButton::Action) || canAct != 1 || g_updateMode != ModePlay) return;
  C_obj* front = objectInFront.Get();
  if (interactionKind == TouchVillager) {
    if (auto* villager = dynamic_cast<C_murabito*>(front)) {
      ResetActionState();
      // Every live object's eventStep is zeroed so the talk event starts at step 0 for all of
      // them.
      g_updateMode = ModeEvent;
      for (C_obj* o : g_liveObjectList) o->eventStep = 0;
      g_eventId = villager->talkEventId;
      villager->talkSide = frontSide;  // the villager turns to the player
      scriptFrame = 0;
      eventStep = 0;
      g_eventPhase = g_eventVarA = g_eventVarB = 0;
      g_eventParam = villager->talkParam;
      if (villager->setsTalkTarget == 1) g_talkTargetId = villager->villagerType;
      return;
    }
  }
  if (interactionKind == TouchChest) {
    if (auto* chest = dynamic_cast<C_takara*>(front)) {
      chest->Open();
      return;
    }
  }
  // Talking and opening chests return early above; only the field actions are blocked in water.
  if (inWater != 0) return;
  const int character = g_controlledMember;
  if (character < 0 || character > 3) return;
  if (OnGround() && speedY >= 0) {
    const int sel = g_leaderVariant >= 0 && g_leaderVariant <= 2 ? g_leaderVariant : 0;
    switch (kGroundActions[character][sel]) {
      case ActAttack: Start(attackState); break;
      case ActDash: Start(dashState); break;
      case ActFloat: Start(floatState); break;
      case ActCharge: Start(chargeState); break;
      case ActThrow: Start(throwState); break;
      case ActSpring: Start(springState); break;
      case ActNone: break;
    }
    return;
  }
  // In the air.
  if (character == 1 && g_leaderVariant == 0 && g_storyProgress >= 240 && spinState == 0 &&
      airActionUsed == 0) {
    spinState = 1;
    airActionUsed = 1;
  }
  if (character == 2 && g_storyProgress >= 330) Start(poundState);
  if (character == 0 && g_leaderVariant == 2) Start(floatState);
  if (character == 3 && g_leaderVariant == 1) Start(throwState);
}

void C_kikuo::BoardCart(C_obj* object) {
  if (object->lifeState != 1 || object->name != "toroko" || !IsCart(object)) return;
  // cart is recorded whenever the boxes overlap and no ride is under way, but the ride only starts
  // (rideState 1) when the cart's state is 0.
  if (!HitBoxesOverlap(object) || canAct != 1 || rideState != 0) return;
  cart = dynamic_cast<C_chara*>(object);
  if (CartState(object) == 0) rideState = 1;
}

bool C_kikuo::SymbolBehind(const C_obj& symbol) const {
  // atan2 gives -pi..pi; negative angles are wrapped into 0..2pi and then turned into 0..360
  // degrees.
  double a = std::atan2(symbol.z - z, symbol.x - x);
  if (a < 0) a += 2 * kPi;
  const double d = a * 180 / 3.1415926;
  const double lo = FacingDegrees(facing), hi = lo + 180;
  // The behind half-circle runs from the facing's degrees to 180 more. Example: facing 270 gives
  // hi 450, so d > 270 or d < 90 counts, and a symbol straight along +x (d 0) is behind.
  if (hi <= 360) return d > lo && d < hi;
  return d > lo || d < hi - 360;
}

bool C_kikuo::TouchSymbol(C_obj* object) {
  if (object->lifeState != 1 || object->name != "eSinboru") return false;
  SymbolFacts symbol;
  if (!ReadSymbol(object, symbol)) return false;
  if (TestPlayOptionOn(TestNoEncounters)) return false;
  if (!HitBoxesOverlap(object) || battleBlinkState != 0 || g_inBattle != 0 ||
      symbol.symbolState != SymbolRoaming || symbol.seenOnScreen != 1)
    return false;
  const int character = g_controlledMember;
  // A running charge knocks away a symbol whose level + 1 is below the area flag (level 2, area 4:
  // 3 < 4); any ride state above 0 knocks every symbol away.
  if ((chargeState == 3 && symbol.level + 1 < g_eventFlags[kFlagAreaReached]) || rideState > 0) {
    KnockSymbolAway(object, object->x > x ? 1.0 : -1.0);
    PlaySe(kSeKnockAway);
    return true;
  }
  int initiative = -1;
  // Landing on it, with the feet above the symbol's centre and falling, gives the initiative to
  // the character, except character 1, who gets none.
  if (y + halfY < object->y && speedY > 0) {  // came down on it
    if (character != 1) {
      initiative = character;
      PlaySe(kSeHomeRun);
    }
  } else if (!(character == 1 && g_leaderVariant == 1) && SymbolBehind(*object)) {
    initiative = kEnemiesFirst;
    PlaySe(kSeDodge);
  }
  StartBattle(-1, initiative, 1, symbol.encounterId, symbol.battleBackground, symbol.floorType,
              kBgmBattle, GetMapInfo(g_currentMap).bgm);
  SetSymbolState(object, SymbolInBattle);
  // Marking the symbol as in battle and starting the blink stops it from starting another battle,
  // since both are checked above.
  battleBlinkState = 1;
  return true;
}

void C_kikuo::StepBattleBlink() {
  if (battleBlinkState == 1) {
    // State 1 only resets the counter, so the count starts on the next frame.
    battleBlinkCounter = 0;
    battleBlinkState = 2;
  } else if (battleBlinkState == 2) {
    ++battleBlinkCounter;
    if (battleBlinkCounter % 3 == 0) alpha = 255 - alpha;
    if (battleBlinkCounter >= kBattleBlinkFrames) {
      alpha = 255;
      battleBlinkState = 0;
    }
  }
}
