// The field player's object: construction, the frame update in play, event
// and pause-menu mode, the button reading with its three equipment input
// modes, and the small per-frame services.
#include "actors/kikuo.h"

#include <algorithm>
#include <cmath>

#include "core/assets.h"
#include "core/event_flags.h"
#include "core/field_map.h"
#include "core/game_state.h"
#include "core/helpers.h"
#include "core/input.h"
#include "core/map_ids.h"
#include "core/master_access.h"
#include "core/scene.h"
#include "core/sound_names.h"
#include "field/collision.h"
#include "field/floor_blocks.h"
#include "field/map_info.h"
#include "platform/platform.h"
#include "ui/seni_feedio.h"

namespace {

// Camera depth offsets of the maps whose rooms sit off the usual depth.
struct CameraDepthRow {
  int map;
  double offset;
};
// The constructor takes the offset of the last row whose map is the current one; maps not listed
// keep cameraDepthOffset at its default of 0.
constexpr CameraDepthRow kCameraDepthByMap[] = {
    {247, 100}, {156, -160}, {157, -160}, {266, 128}, {268, 128}, {303, 128},
    {320, 128}, {269, 64},   {333, 144},  {334, 96},  {339, 32},
};

// The auto-scroll maps.
bool IsScreenLockMap(int map) { return map == kMapCastleScrollFirst || map == kMapCastleScrollSecond; }

// The first map of each story area and the area's number (event flag 60
// keeps the furthest reached; no map gives area 2).
struct AreaRow {
  int map;
  int area;
};
// RecordAreaReached only raises the flag: walking back to map 21 with area 5 recorded leaves 5.
constexpr AreaRow kAreaMaps[] = {
    {13, 0},   {21, 1},   {35, 3},   {46, 4},   {61, 5},   {72, 6},   {82, 7},
    {99, 8},   {118, 9},  {130, 10}, {144, 11}, {163, 12}, {185, 13}, {228, 14},
    {236, 15}, {243, 16}, {264, 17}, {272, 18}, {287, 19}, {324, 20}, {335, 21},
};

// Blocks of the first screen that a player arriving on them would be stuck in
// (doors and bars that the room draws closed): emptied at the first update.
constexpr int kClearedVariant0[] = {56,  57,  105, 106, 107, 153, 154, 155, 156,
                                    157, 205, 255, 305, 495, 736, 737, 786, 787};
constexpr int kClearedVariant3[] = {48, 49, 98};

// The hold count of a game button; a bad pad index reads as -1 (with the
// debug line CheckPad writes).
int ReadButton(int button) { return CheckPad(g_buttonPadMap[button], g_padHold); }

constexpr int kEventTriggerLimit = kTriggerCapacity;

constexpr int kDirections[4] = {GameButton::Left, GameButton::Right, GameButton::Up, GameButton::Down};
constexpr int kOtherButtons[4] = {GameButton::Action, GameButton::Jump, GameButton::Pause,
                                  GameButton::Select};

}  // namespace

// Order matters: PrepareBoxForMember fills the pending half sizes before PlaceAtArrival uses them,
// and halfY takes the pending height only at the end.
C_kikuo::C_kikuo(double px, double py, double pz) {
  x = px;
  y = py;
  z = pz;
  walkSpeed = 3.0;
  depthKey = 40;
  updatePriority = 50;
  dirX = 1.0;
  name = "kikuo";
  atSurface = 1;
  modeEnabled[ModePauseMenu] = 1;
  modeEnabled[ModeEvent] = 1;
  collideWithObjects = 1;
  if (g_flatMap == 1) {
    depthKey = 2500;
    keepDepthKeys = 1;
    facing = kFacingRight;
  }
  fieldLife = kKikuoFullLife;

  for (const CameraDepthRow& row : kCameraDepthByMap)
    if (row.map == g_currentMap) cameraDepthOffset = row.offset;
  if (IsScreenLockMap(g_currentMap)) screenLock = 1;

  PrepareBoxForMember();
  ClearHitBoxes();
  AddHitBox(-12, -30, -12, 12, 30, 12);
  ResetActionState();

  // The first ten triggers of this map in table order; later ones are neither
  // watched nor re-armed.
  std::fill(std::begin(triggerList), std::end(triggerList), -1);
  int listed = 0;
  // Listing stops after ten matches or at the table's end; only listed triggers get fired cleared,
  // so an eleventh trigger of the map keeps its old value.
  for (int i = 0; i < kEventTriggerLimit && listed < kKikuoTriggerSlots; ++i) {
    if (g_eventTriggers[i].map != g_currentMap) continue;
    triggerList[listed++] = i;
    g_eventTriggers[i].fired = 0;
  }

  if (g_arrivalExit.arrivalPending == 1) {
    PlaceAtArrival(pendingHalfX, pendingHalfZ, pendingHalfY);
    g_arrivalExit.arrivalPending = 0;
  }
  RecordAreaReached();
  halfY = pendingHalfY;
  firstUpdateDone = 0;
}

// Input is read every frame in every mode, and BeginOnMap runs in the first update, not the
// constructor. In play, a trigger or exit this frame skips all movement and field actions; Pause
// is checked last, after animation.
void C_kikuo::Update() {
  ReadInput();

  if (firstUpdateDone == 0) BeginOnMap();

  if (g_updateMode == ModePlay) {
    eventStartedThisFrame = 0;
    promptKind = 0;
    // eventStartedThisFrame was cleared just above, so it counts only a start made during this
    // frame's CheckTriggers.
    const bool started = CheckTriggers() || eventStartedThisFrame == 1;
    if (!started && !CheckExits()) {
      StepMovement();
      UpdateCamera();
      ScanContacts();
      UpdatePrompt();

      SwitchFieldAction();
      HandleAction();
      BasicAttack();
      SpinBurst();
      Dash();
      GroundPound();
      Charge();
      Throw();
      SpringCrouch();
      RideCart();
      StepAutoWalk();
      ElectricFloat();

      StepBattleBlink();
      StepChargeMeter();
      StepHurtBlink();

      // An enemy initiative of 0..99 overrides the movement pose; the battle pose differs when the
      // initiative belongs to the controlled member.
      if (g_enemyInitiative >= 0 && g_enemyInitiative <= 99)
        SetPose(g_enemyInitiative == g_controlledMember ? PoseBattleOwnInitiative
                                                        : PoseBattleOtherInitiative);
      StepAnimation();

      if (buttons[GameButton::Pause] == 1 && g_updateMode == ModePlay) {
        PlaySe(kSeHeave);
        // The menu is restricted while riding or while the spring crouch's speed restore is
        // pending.
        menuRestricted = (rideState > 0 || restoreSpeedOnLanding[1] != 0) ? 1 : 0;
        memberSwitchRequest = -1;
        g_updateMode = ModePauseMenu;
        return;
      }
    }
  }

  if (g_updateMode == ModeEvent) {
    RunEventMode();
  } else if (g_updateMode == ModePauseMenu) {
    // Until the menu writes a valid member here, this returns each frame and the menu stays open.
    // The same member only closes the menu; another one keeps the old half width and depth and
    // rebuilds the box.
    if (memberSwitchRequest < 0 || memberSwitchRequest >= kPartySize) return;
    if (memberSwitchRequest != g_controlledMember) {
      g_controlledMember = memberSwitchRequest;
      previousHalfX = halfX;
      previousHalfZ = halfZ;
      ResetActionState();
      PrepareBoxForMember();
      airActionUsed = 1;
      g_leaderVariant = 0;
      PlaySe(kSeMemberSwitch);
    }
    memberSwitchRequest = -1;
    g_nextUpdateMode = ModePlay;
    g_nextUpdateModeFrames = 0;
  }
}

bool C_kikuo::OnGround() { return FindGround(this) == 1; }

void C_kikuo::BeginOnMap() {
  ComputeCameraBounds();
  // Starting in water finds the surface from the current y and begins diving rather than floating.
  if (InWaterAt(x, y, z)) {
    FindSurface(y);
    inWater = 1;
    atSurface = 0;
  }
  entryX = x;
  entryY = y + halfY;
  entryZ = z;
  entryFacing = facing;
  entryAutoWalk = autoWalk;
  ClearBlocksAtStart();
  firstUpdateDone = 1;
}

// ResolveY runs after the x steps, after the z steps and after gravity, climbing and swimming, so
// each move is settled on the ground before the next. A flat map pins z to 12 instead of moving in
// depth.
void C_kikuo::StepMovement() {
  ApplyPendingBox();
  SetPose(climbing != 0 ? PoseClimbStill : PoseStanding);
  UpdateMemberFlags();
  if (canWalk == 1) UpdateFacing();

  FollowCarrier();
  MoveX();
  ResolveX();
  ApplyFloorBlockEffects(this);
  StepOnBlocks();
  ResolveY();
  if (g_flatMap == 1) {
    z = 12;
  } else {
    MoveZ();
    ResolveZ();
  }
  ResolveY();
  ApplyGravity();
  Climb();
  Swim();
  ResolveY();
}

void C_kikuo::ReadInput() {
  using namespace GameButton;
  // Case 1 example: Left held, then Up pressed: Up sees Left nonzero and keeps 0. Once Left is
  // released it is zeroed first, then Up takes its hold count, above 1, so ControlPressed stays
  // false for it.
  switch (inputMode) {
    case 1: {
      // One direction at a time: the first held keeps the move until released.
      const int order[4] = {Left, Right, Up, Down};
      for (int b : order) {
        const int v = ReadButton(b);
        if (v <= 0) {
          buttons[b] = 0;
          continue;
        }
        bool othersUp = true;
        for (int o : order)
          if (o != b && buttons[o] != 0) othersUp = false;
        if (othersUp) buttons[b] = v;
      }
      break;
    }
    // hold is indexed by button values, which requires Left, Right, Up, Down to be 0..3 in that
    // order. The first held pair wins: Left, Right and Down held gives Left with Down; one
    // direction alone moves nothing.
    case 2: {
      // Diagonals only: a direction counts only together with one across it.
      const int hold[4] = {ReadButton(Left), ReadButton(Right), ReadButton(Up), ReadButton(Down)};
      for (const int b : kDirections) buttons[b] = 0;
      const int pairs[4][2] = {{Left, Up}, {Left, Down}, {Right, Up}, {Right, Down}};
      for (const auto& pair : pairs) {
        if (hold[pair[0]] > 0 && hold[pair[1]] > 0) {
          buttons[pair[0]] = hold[pair[0]];
          buttons[pair[1]] = hold[pair[1]];
          break;
        }
      }
      break;
    }
    case 3:
      buttons[Left] = ReadButton(Right);
      buttons[Right] = ReadButton(Left);
      buttons[Up] = ReadButton(Down);
      buttons[Down] = ReadButton(Up);
      break;
    default:
      for (const int b : kDirections) buttons[b] = ReadButton(b);
      break;
  }
  // Action, Jump, Pause and Select are read unchanged in every input mode.
  for (const int b : kOtherButtons) buttons[b] = ReadButton(b);
}

// All six slots are checked, so in each effect group the last matching slot wins; the effect value
// itself is stored, so ReadInput's case numbers are the effect values.
void C_kikuo::RefreshEquipmentEffects() {
  inputMode = -1;
  walkLook = -1;
  jumpLook = -1;
  const PartyRecord party = GetPartyRecord(g_controlledMember);
  for (equipLoopIndex = 0; equipLoopIndex < 6; ++equipLoopIndex) {
    const int effect = GetEquipRecord(party.equipped[equipLoopIndex], this).effect;
    if (effect >= EquipEffectAxisMove && effect <= EquipEffectReversedMove) inputMode = effect;
    if (effect == EquipEffectHoverMove || effect == EquipEffectFastLook) walkLook = effect;
    if (effect == EquipEffectSpinJump) jumpLook = effect;
  }
}

// Every play frame starts idle and not pushing before movement runs.
void C_kikuo::UpdateMemberFlags() {
  idle = 1;
  pushing = 0;
  g_revealMode = (g_controlledMember == 1 && g_leaderVariant == 1) ? 1 : 0;
  g_darkMapVisible = (g_controlledMember == 0 && g_leaderVariant == 2 && chargeMeter > 0) ? 1 : 0;
}

void C_kikuo::RecordAreaReached() {
  for (const AreaRow& row : kAreaMaps)
    if (row.map == g_currentMap && g_eventFlags[kFlagAreaReached] < row.area)
      g_eventFlags[kFlagAreaReached] = row.area;
}

// Scans 5 columns from two left of the player, 10 rows from six above the row at y plus halfY plus
// 4, and 4 depth cells from two back, clamped at 0 and the grid's columns and rows. Column 1 gives
// columns 0..4.
void C_kikuo::ClearBlocksAtStart() {
  const int cx = std::max(0, CellIndexOf(x, kCellWidth) - 2);
  const int cy = std::max(0, CellIndexOf(y + halfY + 4, kCellHeight) - 6);
  const int cz = std::max(0, CellIndexOf(z, kCellDepth) - 2);
  for (int i = cx; i < cx + 5 && i < kGridColumns; ++i)
    for (int j = cy; j < cy + 10 && j < kGridRows; ++j)
      for (int k = cz; k < cz + 4; ++k) {
        const MapCell cell = g_map.CellAtIndex(i, j, k);
        if ((cell.variant == 0 && Contains(kClearedVariant0, cell.blockId)) ||
            (cell.variant == 3 && Contains(kClearedVariant3, cell.blockId)))
          g_map.StoreCell(i, j, k, MapCell{-1, -1});
      }
}

// From alpha 255, a 9-frame timer turns it 0 at 9, 255 at 6, 0 at 3, and the last frame restores
// 255 whatever the toggle left.
void C_kikuo::StepHurtBlink() {
  if (hurtTimer <= 0) return;
  if (hurtTimer % 3 == 0) alpha = 255 - alpha;
  if (--hurtTimer == 0) alpha = 255;
}
