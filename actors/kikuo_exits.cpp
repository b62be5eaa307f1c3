// The field player's exits: walking into an exit of the map changes to its
// destination with the automatic save (or, within the map, starts event 7),
// the next player is placed at the arrival exit, and a knocked-out player
// re-enters the map where he arrived.
#include <iterator>

#include "actors/kikuo.h"
#include "actors/save_records.h"
#include "core/assets.h"
#include "core/event_flags.h"
#include "core/event_ids.h"
#include "core/field_map.h"
#include "core/game_state.h"
#include "core/map_info_record.h"
#include "core/scene.h"
#include "core/tile_box.h"
#include "ui/seni_feedio.h"

namespace {

constexpr int kExitHoldFrames = 20, kLongHoldFrames = 80;
constexpr int kExitFadeSpeed = 10, kRestartFadeSpeed = 5;
constexpr int kAutoWalkLimit = 300;

bool ProgressIn(int lo, int hi) { return g_storyProgress >= lo && g_storyProgress <= hi; }
bool FlagsSet(int a, int b) { return g_eventFlags[a] != 0 && g_eventFlags[b] != 0; }

// Exits that the story opens or closes; every other exit is open.
struct ExitGate {
  int map, exit;
  bool (*open)();
};
constexpr ExitGate kExitGates[] = {
    {1, 3, [] { return g_storyProgress < 810; }},
    {1, 9, [] { return g_eventFlags[kFlagAreaReached] >= 0; }},
    {1, 12, [] { return ProgressIn(60, 809); }},
    {3, 1, [] { return g_storyProgress < 810; }},
    {5, 1, [] { return ProgressIn(120, 809); }},
    {7, 1, [] { return ProgressIn(240, 809); }},
    {9, 1, [] { return ProgressIn(30, 809); }},
    {11, 1, [] { return g_storyProgress >= 750; }},
    {31, 1, [] { return g_storyProgress >= 230; }},
    {32, 1, [] { return g_storyProgress >= 160; }},
    {33, 1, [] { return g_revealMode == 1; }},
    {291, 1, [] { return g_revealMode == 1; }},
    {46, 5, [] { return FlagsSet(kFlagPumpkin1, kFlagPumpkin2) && FlagsSet(kFlagPumpkin3, kFlagPumpkin4); }},
    {53, 2, [] { return g_revealMode == 1; }},
    {159, 3, [] { return g_storyProgress >= 390; }},
    {205, 1, [] { return g_storyProgress >= 510; }},
    {243, 8, [] { return g_storyProgress >= 610; }},
    {285, 1, [] { return g_storyProgress >= 660; }},
    {287, 0, [] { return g_storyProgress >= 720; }},
    {295, 0, [] { return g_revealMode == 1; }},
    {337, 2, [] { return FlagsSet(kFlagCastleButton1, kFlagCastleButton2); }},  // the five seals of the last castle
    {347, 2, [] { return FlagsSet(kFlagCastleButton3, kFlagCastleButton4); }},
    {354, 2, [] { return FlagsSet(kFlagCastleButton5, kFlagCastleButton6); }},
    {363, 2, [] { return FlagsSet(kFlagCastleButton7, kFlagCastleButton8); }},
    {371, 2, [] { return FlagsSet(kFlagCastleButton9, kFlagCastleButton10); }},
};

// How the fade and the music of a map change differ by where it leads and the
// story progress at the moment of leaving.
enum { kAnyExit = -1, kAnyProgress = -1, kNoFlag = -1 };
// No track: the row leaves the destination's music as it is.
constexpr MusicTrack kKeepMusic = static_cast<MusicTrack>(-2);
struct ExitTransitionRow {
  int destination, exit, progress;
  int hold;          // 0 keeps the hold frames
  MusicTrack music;  // kKeepMusic, kBgmNone (silence) or a track
  int flag48;        // kNoFlag or the value event flag 48 takes
};
constexpr ExitTransitionRow kExitTransitions[] = {
    {3, kAnyExit, 50, 0, kBgmNone, kNoFlag},
    {11, kAnyExit, 30, kLongHoldFrames, kBgmNone, kNoFlag},
    {11, kAnyExit, 740, kLongHoldFrames, kBgmBrave, kNoFlag},
    {61, kAnyExit, 240, 0, kBgmBrave, kNoFlag},
    {71, 0, 260, 0, kBgmNone, kNoFlag},
    {94, kAnyExit, 290, 0, kBgmNone, kNoFlag},
    {113, kAnyExit, 330, kLongHoldFrames, kBgmNone, kNoFlag},
    {162, 0, 390, 0, kBgmNone, kNoFlag},
    {162, 0, 440, 0, kBgmBaker, kNoFlag},
    {184, kAnyExit, 460, kLongHoldFrames, kBgmBaker, kNoFlag},
    {228, kAnyExit, 510, kLongHoldFrames, kBgmHero, kNoFlag},
    {243, kAnyExit, 590, kLongHoldFrames, kBgmNone, kNoFlag},
    {244, kAnyExit, 610, kLongHoldFrames, kBgmNone, kNoFlag},
    {283, kAnyExit, 630, kLongHoldFrames, kBgmNone, kNoFlag},
    {312, kAnyExit, 700, kLongHoldFrames, kBgmNone, kNoFlag},
    {344, kAnyExit, kAnyProgress, 0, kKeepMusic, 0},  // the two halves of the clock tower
    {345, kAnyExit, kAnyProgress, 0, kKeepMusic, 1},
};

}  // namespace

bool ExitAllowedByStory(int map, int exit) {
  for (const ExitGate& gate : kExitGates)
    if (gate.map == map && gate.exit == exit) return gate.open();
  return true;
}

bool C_kikuo::ExitFacingAllows(int facingKind) const {
  // A doorway or an edge is taken walking into it: against the facing its
  // kind gives on arrival.
  switch (facingKind) {
    case 4: return FacesDown(facing);
    case 2: return FacesLeft(facing);
    case 0: return FacesUp(facing);
    case 6: return FacesRight(facing);
    case 8: case 9: case 10: case 11: return speedY >= 0;  // holes: standing or falling
    case 12: return speedY < 0 || climbing != 0;           // openings above: rising or climbing
    default: return false;
  }
}

void C_kikuo::AdjustExitTransition(int destinationMap, int destinationExit) {
  for (const ExitTransitionRow& row : kExitTransitions) {
    if (row.destination != destinationMap) continue;
    if (row.exit != kAnyExit && row.exit != destinationExit) continue;
    if (row.progress != kAnyProgress && row.progress != g_storyProgress) continue;
    if (row.hold != 0) exitHoldFrames = row.hold;
    if (row.music != kKeepMusic) exitMusic = row.music;
    if (row.flag48 != kNoFlag) g_eventFlags[kFlagCandleRiddleSolved] = row.flag48;
  }
}

int TouchedExit(int map, const TileBox& me, const std::function<bool(int facingKind)>& facingAllows) {
  if (!MapInTable(map)) return -1;
  for (int i = 0; i < kExitSlots; ++i) {
    const ExitRecord& exit = g_exitTable[map][i];
    if (exit.present != 1) break;  // the list ends at the first absent exit
    const TileBox box = TileBoxOf(exit.x, exit.y, exit.z, exit.width, exit.height, exit.depth);
    if (!BoxesTouch(me, box) || !facingAllows(exit.facingKind) || !ExitAllowedByStory(map, i)) continue;
    if (!MapInTable(exit.destinationMap) || exit.destinationExit < 0 || exit.destinationExit >= kExitSlots)
      continue;
    return i;
  }
  return -1;
}

bool C_kikuo::CheckExits() {
  if (exitTaken != 0 || !MapInTable(g_currentMap)) return false;
  const int i = TouchedExit(g_currentMap, TouchBoxOf(x, y, z, halfX, halfY, halfZ),
                            [this](int facingKind) { return ExitFacingAllows(facingKind); });
  if (i >= 0) {
    const ExitRecord& exit = g_exitTable[g_currentMap][i];
    const int destination = exit.destinationMap;
    g_arrivalExit = g_exitTable[destination][exit.destinationExit];
    if (exit.facingKind >= 8 && exit.facingKind <= 11) g_fallFacing = facing;
    exitIndex = i;
    exitHoldFrames = kExitHoldFrames;
    exitMusic = GetMapInfo(destination).bgm;
    AdjustExitTransition(destination, exit.destinationExit);

    if (destination == g_currentMap) {
      // Another place of the same map: event 7 moves the player there.
      g_updateMode = ModeEvent;
      for (C_obj* o : g_liveObjectList) o->eventStep = 0;
      g_eventPhase = g_eventVarA = g_eventVarB = 0;
      eventStep = 0;
      g_eventId = kEventSameMapExit;
      return true;
    }
    g_previousMap = g_currentMap;
    g_updateMode = ModeTransition;
    SpawnObject(new C_SeniFeedio(TransitionMapChange, exitHoldFrames, kExitFadeSpeed, destination,
                                 exitMusic),
                ListEnd::Front);
    if (g_currentBgm != exitMusic) StopBgm();
    exitTaken = 1;
    g_arrivalExit.arrivalPending = 1;
    SaveGame(SaveKindAutosave, ExitTaken{exitIndex, exitHoldFrames, exitMusic});
    return true;
  }
  return false;
}

ArrivalPoint ArrivalPointOf(const ExitRecord& r, double halfX, double halfZ, double halfY) {
  ArrivalPoint at{r.x * kCellWidth - 16, r.y * kCellHeight - 8, r.z * kCellDepth - 12};
  if (r.present != 1) return at;  // a bare tile from a map-change request
  if (r.width % 2 == 0) at.x += 16;
  if (r.depth % 2 == 0) at.z -= 12;
  switch (r.facingKind) {
    case 12:  // dropped in from above
      at.y += halfY + 8;
      break;
    case 8: case 9: case 10: case 11:  // pops up out of a hole
      at.y -= r.height * kCellHeight - 8 + halfY;
      break;
    case 0: at.z -= halfZ + r.depth * (kCellDepth / 2) + 8; break;  // just outside the exit box
    case 4: at.z += halfZ + r.depth * (kCellDepth / 2) + 8; break;
    case 2: at.x += halfX + r.width * (kCellWidth / 2) + 8; break;
    case 6: at.x -= halfX + r.width * (kCellWidth / 2) + 8; break;
    default: break;
  }
  return at;
}

void C_kikuo::PlaceAtArrival(double halfSizeX, double halfSizeZ, double halfSizeY) {
  keptArrival = g_arrivalExit;
  const ExitRecord& r = keptArrival;
  const ArrivalPoint at = ArrivalPointOf(r, halfSizeX, halfSizeZ, halfSizeY);
  x = at.x;
  y = at.y;
  z = at.z;
  if (r.present != 1) {
    facing = FacingFromIndex(r.facingKind);
    return;
  }
  switch (r.facingKind) {
    case 12:  // facing as he fell
      facing = g_fallFacing;
      break;
    case 8: case 9: case 10: case 11:  // pops up out of a hole and walks on
      facing = FacingFromIndex((r.facingKind - 8) * 2);
      speedY = -9.5;
      jumpCut = 0;
      canWalk = 0;
      walkSpeed = 2;
      canAct = 0;
      autoWalk = 1;
      break;
    default:  // stands just outside the exit box, facing away from it
      facing = FacingFromIndex(r.facingKind);
      break;
  }
}

void C_kikuo::StepAutoWalk() {
  if (autoWalk == 0) return;
  ++autoWalkCounter;
  if ((OnGround() && speedY >= 0) || autoWalkCounter > kAutoWalkLimit) ResetActionState();
}

void C_kikuo::RestartMap(int holdFrames) {
  if (keptArrival.arrivalPending == 1) g_arrivalExit = keptArrival;
  SpawnObject(new C_SeniFeedio(TransitionMapChange, holdFrames, kRestartFadeSpeed, g_currentMap,
                               GetMapInfo(g_currentMap).bgm),
              ListEnd::Front);
}
