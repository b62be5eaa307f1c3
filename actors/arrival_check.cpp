#include "actors/arrival_check.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "actors/kikuo.h"
#include "actors/murabito.h"
#include "core/event_triggers.h"
#include "core/field_map.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/map_info_record.h"
#include "core/obj.h"
#include "core/scene.h"
#include "core/tile_box.h"
#include "field/collision.h"
#include "field/field_objects.h"
#include "field/map.h"
#include "field/map_info.h"
#include "platform/platform.h"

namespace {

// Long enough to fall from 80 rows above the highest map to below its bottom
// row (160 rows at up to 15 pixels a frame) and settle.
constexpr int kSettleFrames = 300;
// Frames the player must stay where he is, on ground or afloat, to count as
// at rest.
constexpr int kRestFrames = 3;

// The room's objects, as the room-file reader names them, in its order. The
// reader hands names to a plain function, so the check keeps them here and
// makes them once it knows the room makes a field player: a room without one
// (the title's, a cut scene's) makes objects that start music or scenes.
struct RoomObject {
  std::string name;
  double x, y, z;
};
std::vector<RoomObject> s_roomObjects;

void NoteObject(std::string name, double x, double y, double z) {
  s_roomObjects.push_back({std::move(name), x, y, z});
}

// Everything of the game that building a map and settling a player on it
// writes, kept while the check works and put back after. Cells and markers
// beyond the current map's extent are never read before a map that covers
// them is read or restored, so only the extent is kept. The scene's own
// objects wait on a list of their own; the check's are deleted.
class KeptGame {
 public:
  KeptGame()
      : map_(g_currentMap),
        storyProgress_(g_storyProgress),
        nextObjectId_(g_nextObjectId),
        member_(g_controlledMember),
        seVolume_(g_seVolume),
        flatMap_(g_flatMap),
        revealMode_(g_revealMode),
        darkMapVisible_(g_darkMapVisible),
        cameraX_(g_cameraX),
        cameraY_(g_cameraY),
        cameraZ_(g_cameraZ),
        arrival_(g_arrivalExit),
        fieldPlayer_(g_fieldPlayer),
        draws_(SaveRandomDraws()),
        extent_(CurrentMapExtent()),
        strips_(g_map.strips, g_map.strips + std::clamp(g_map.stripCount, 0, int{kMaxDrawStrips})),
        stripCount_(g_map.stripCount),
        nextSavedSlot_(g_map.nextSavedSlot) {
    std::copy(std::begin(g_eventFlags), std::end(g_eventFlags), eventFlags_);
    for (int i = 0; i < kTriggerCapacity; ++i) fired_[i] = g_eventTriggers[i].fired;
    ForEachCell([this](int index) { cells_.push_back(g_map.grid[index]); });
    for (int z = 0; z < extent_.sizeZ; ++z)
      for (int x = 0; x < extent_.sizeX; ++x) markers_.push_back(g_map.columnMarkers[z][x]);
    for (int slot = 0; slot < 2; ++slot) saved_[slot] = g_map.savedMaps[slot];
    objects_.swap(g_liveObjectList);
  }
  ~KeptGame() {
    ClearScene();
    objects_.swap(g_liveObjectList);
    g_fieldPlayer = fieldPlayer_;
    g_currentMap = map_;
    g_storyProgress = storyProgress_;
    g_nextObjectId = nextObjectId_;
    g_controlledMember = member_;
    g_seVolume = seVolume_;
    g_flatMap = flatMap_;
    g_revealMode = revealMode_;
    g_darkMapVisible = darkMapVisible_;
    g_cameraX = cameraX_;
    g_cameraY = cameraY_;
    g_cameraZ = cameraZ_;
    g_arrivalExit = arrival_;
    RestoreRandomDraws(draws_);
    std::copy(std::begin(eventFlags_), std::end(eventFlags_), g_eventFlags);
    for (int i = 0; i < kTriggerCapacity; ++i) g_eventTriggers[i].fired = fired_[i];
    size_t next = 0;
    ForEachCell([&](int index) { g_map.grid[index] = cells_[next++]; });
    next = 0;
    for (int z = 0; z < extent_.sizeZ; ++z)
      for (int x = 0; x < extent_.sizeX; ++x) g_map.columnMarkers[z][x] = markers_[next++];
    std::copy(strips_.begin(), strips_.end(), g_map.strips);
    g_map.stripCount = stripCount_;
    g_map.nextSavedSlot = nextSavedSlot_;
    for (int slot = 0; slot < 2; ++slot) g_map.savedMaps[slot] = std::move(saved_[slot]);
  }
  KeptGame(const KeptGame&) = delete;
  KeptGame& operator=(const KeptGame&) = delete;

  // Deletes the objects the check made, leaving its list empty.
  static void ClearScene() {
    ObjectList made;
    made.swap(g_liveObjectList);
    for (C_obj* o : made) delete o;
    g_fieldPlayer.Reset();
  }

 private:
  template <class Visit>
  void ForEachCell(Visit visit) const {
    for (int z = 0; z < extent_.sizeZ; ++z)
      for (int y = 0; y < extent_.sizeY; ++y)
        for (int x = 0; x < extent_.sizeX; ++x) visit(GridIndex(x, y, z));
  }

  int map_, storyProgress_, nextObjectId_, member_, seVolume_;
  unsigned char flatMap_, revealMode_, darkMapVisible_;
  double cameraX_, cameraY_, cameraZ_;
  ExitRecord arrival_;
  ObjRef<C_chara> fieldPlayer_;
  RandomDraws draws_;
  int eventFlags_[std::size(g_eventFlags)];
  unsigned char fired_[kTriggerCapacity];
  MapExtent extent_;
  std::vector<MapCell> cells_;
  std::vector<ColumnMarker> markers_;
  std::vector<::DrawStrip> strips_;
  int stripCount_, nextSavedSlot_;
  SavedMapState saved_[2];
  ObjectList objects_;
};

// Reads the room of g_currentMap as a field scene entry does (a kept copy when
// there is one), noting its objects.
void ReadRoom() {
  s_roomObjects.clear();
  if (g_map.savedMaps[0].mapIndex == g_currentMap)
    RestoreSavedMapWith(0, NoteObject);
  else if (g_map.savedMaps[1].mapIndex == g_currentMap)
    RestoreSavedMapWith(1, NoteObject);
  else
    LoadMapCsvWith(NoteObject);
}

// The cells of the current map's extent, as the room left them.
std::vector<MapCell> RoomCells() {
  const MapExtent e = CurrentMapExtent();
  std::vector<MapCell> cells;
  cells.reserve(static_cast<size_t>(e.sizeX) * e.sizeY * e.sizeZ);
  for (int z = 0; z < e.sizeZ; ++z)
    for (int y = 0; y < e.sizeY; ++y)
      for (int x = 0; x < e.sizeX; ++x) cells.push_back(g_map.grid[GridIndex(x, y, z)]);
  return cells;
}

void PutBackRoomCells(const std::vector<MapCell>& cells) {
  const MapExtent e = CurrentMapExtent();
  size_t next = 0;
  for (int z = 0; z < e.sizeZ; ++z)
    for (int y = 0; y < e.sizeY; ++y)
      for (int x = 0; x < e.sizeX; ++x) g_map.grid[GridIndex(x, y, z)] = cells[next++];
}

bool RoomMakesPlayer() {
  return std::any_of(s_roomObjects.begin(), s_roomObjects.end(),
                     [](const RoomObject& o) { return o.name == kRoomPlayerName; });
}

// The scene a field scene entry builds from the room just read: its objects
// by the factory, in the room's order, the map table's save point in front,
// then the story's block edits. Returns the field player the room made.
C_kikuo* BuildScene() {
  for (const RoomObject& o : s_roomObjects) CreateFieldObject(o.name, o.x, o.y, o.z);
  SpawnMapSavePoint();
  ApplyStoryBlockEdits();
  return dynamic_cast<C_kikuo*>(g_fieldPlayer.Get());
}

// A box of these half sizes at (x, z) lies on the map's columns and levels (a
// flat map has one level, the box stands in it), reaching at most `over`
// pixels over a near edge. Above the top row is open: a head may reach over
// it.
bool BoxOnMapColumns(double x, double z, double halfX, double halfZ, const MapExtent& e, bool flat,
                     double over) {
  if (!(x - halfX >= -over && x + halfX <= e.sizeX * kCellWidth)) return false;
  return flat || (z - halfZ >= -over && z + halfZ <= e.sizeZ * kCellDepth);
}

// Placed at the arrival, with the box his first frame gives him, the player
// lies wholly on the map; moving, he may rest against a near edge on the
// pixel a wall snap leaves him over it.
bool PlacedOnMap(const C_kikuo& p, const MapExtent& e, bool flat) {
  return BoxOnMapColumns(p.x, p.z, p.halfX, p.halfZ, e, flat, 0);
}
bool StaysOnMap(const C_kikuo& p, const MapExtent& e, bool flat) {
  return BoxOnMapColumns(p.x, p.z, p.halfX, p.halfZ, e, flat, 1);
}

// Below the bottom row there is no ground: a box whose feet are there falls.
bool FeetOnMapRows(const C_obj& box, const MapExtent& e) { return box.y + box.halfY <= e.sizeY * kCellHeight; }

// A falling player leaves the map by a hole exit his box touches (facing
// kinds 8 to 11: taken standing or falling), as the field player finds it.
bool FallsIntoHole(int map, const C_obj& box) {
  return TouchedExit(map, TouchBoxOf(box.x, box.y, box.z, box.halfX, box.halfY, box.halfZ),
                     [](int facingKind) { return facingKind >= 8 && facingKind <= 11; }) >= 0;
}

// The player as a new scene leaves him, settled frame by frame with `held`
// (a direction of GameButton, or -1 for none) held from the first frame.
bool SettlesOnMap(int map, C_kikuo& player, int held, const MapExtent& e, bool flat) {
  player.BeginOnMap();
  // The box his first frame begins with: the leader's once it has room, until
  // then the one he keeps (again, as the first frame does, to no other effect).
  player.ApplyPendingBox();
  if (!PlacedOnMap(player, e, flat)) return false;
  int resting = 0;
  // Where a spring last threw him up: thrown up from the same place again,
  // he bounces there, which he can walk away from.
  bool sprung = false;
  double springX = 0, springY = 0, springZ = 0;
  for (int frame = 0; frame < kSettleFrames; ++frame) {
    std::fill(std::begin(player.buttons), std::end(player.buttons), 0);
    if (held >= 0) player.buttons[held] = frame + 1;
    const double y = player.y, speedY = player.speedY;
    player.StepMovement();
    player.StepAutoWalk();
    if (FallsIntoHole(map, player)) return true;
    if (!StaysOnMap(player, e, flat)) return false;
    if (speedY >= 0 && player.speedY < 0) {  // nothing else in here jumps
      if (sprung && springX == player.x && springY == player.y && springZ == player.z) return true;
      sprung = true;
      springX = player.x, springY = player.y, springZ = player.z;
    }
    // At rest: on ground (or afloat) at one height, walking or not, above the
    // bottom row (a fall below it ends only in a hole exit there).
    const bool standing = player.y == y && (player.inWater == 1 || player.OnGround());
    resting = standing && FeetOnMapRows(player, e) ? resting + 1 : 0;
    if (resting >= kRestFrames) return true;
  }
  return false;
}

}  // namespace

bool ArrivalLandsOnMap(int map, const ExitRecord& arrival, int member, const ArrivalStory& story) {
  if (!MapInTable(map)) return false;
  const KeptGame kept;
  int flags[std::size(g_eventFlags)];
  std::copy_n(story.eventFlags != nullptr ? story.eventFlags : g_eventFlags, std::size(flags), flags);
  // Each settling starts from the story as the arrival finds it (the
  // objects' constructors note areas and save points reached).
  const auto applyStory = [&] {
    g_storyProgress = story.storyProgress;
    std::copy(std::begin(flags), std::end(flags), g_eventFlags);
  };
  applyStory();
  g_currentMap = map;
  const MapExtent e = CurrentMapExtent();
  const bool flat = e.sizeZ == 1;
  g_flatMap = flat ? 1 : 0;
  g_controlledMember = member;
  g_seVolume = 0;  // the check is not heard

  ReadRoom();
  if (!RoomMakesPlayer()) {
    // Without a room that makes a player there is no ground to ask: the place
    // on the map is all there is to check.
    C_obj box;  // takes an object id, which the kept state gives back
    const ArrivalPoint at = ArrivalPointFor(arrival, member, flat);
    const BoxHalves half = MemberBoxHalves(member, flat);
    box.x = at.x;
    box.y = FeetOnRowY(at.y, half.y);
    box.z = flat ? 12 : at.z;  // the player's z on a flat map
    box.halfX = half.x;
    box.halfY = half.y;
    box.halfZ = half.z;
    return BoxOnMapColumns(box.x, box.z, box.halfX, box.halfZ, e, flat, 0) && FeetOnMapRows(box, e);
  }

  const std::vector<MapCell> room = RoomCells();
  static constexpr int kHeld[] = {-1, GameButton::Left, GameButton::Right, GameButton::Up,
                                  GameButton::Down};
  for (const int held : kHeld) {
    if (flat && (held == GameButton::Up || held == GameButton::Down)) continue;
    PutBackRoomCells(room);  // each settling on the map as the arrival finds it
    applyStory();
    g_arrivalExit = arrival;
    C_kikuo* player = BuildScene();
    const bool settles = player != nullptr && SettlesOnMap(map, *player, held, e, flat);
    KeptGame::ClearScene();
    if (!settles) return false;
  }
  return true;
}
