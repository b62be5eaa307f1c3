#include "actors/arrival_check.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "actors/kikuo.h"
#include "core/game_state.h"
#include "core/map_info_record.h"
#include "core/obj.h"
#include "core/tile_box.h"
#include "field/collision.h"
#include "field/map.h"
#include "field/map_info.h"

namespace {

// Long enough to fall from 80 rows above the highest map to below its bottom
// row (160 rows at up to 15 pixels a frame) and settle.
constexpr int kSettleFrames = 300;
// Frames the box must stay where it is, on ground, to count as standing.
constexpr int kRestFrames = 3;

// The room's own field player cell, as the room-file reader names it; the
// reader hands names to a plain function, so the check keeps it here.
struct RoomPlayer {
  bool made = false;
  double x = 0, y = 0, z = 0;
};
RoomPlayer s_roomPlayer;

void NotePlayer(std::string name, double x, double y, double z) {
  if (name != kRoomPlayerName || s_roomPlayer.made) return;
  s_roomPlayer = {true, x, y, z};
}

// Everything of the map in memory that reading a room and its story edits
// writes, kept while another map is read for a check and put back after.
// Cells and markers beyond the current map's extent are never read before a
// map that covers them is read or restored, so only the extent is kept.
class MapInMemory {
 public:
  MapInMemory()
      : map_(g_currentMap),
        storyProgress_(g_storyProgress),
        nextObjectId_(g_nextObjectId),
        extent_(CurrentMapExtent()),
        strips_(g_map.strips, g_map.strips + std::clamp(g_map.stripCount, 0, int{kMaxDrawStrips})),
        stripCount_(g_map.stripCount),
        nextSavedSlot_(g_map.nextSavedSlot) {
    std::copy(std::begin(g_eventFlags), std::end(g_eventFlags), eventFlags_);
    ForEachCell([this](int index) { cells_.push_back(g_map.grid[index]); });
    for (int z = 0; z < extent_.sizeZ; ++z)
      for (int x = 0; x < extent_.sizeX; ++x) markers_.push_back(g_map.columnMarkers[z][x]);
    for (int slot = 0; slot < 2; ++slot) saved_[slot] = g_map.savedMaps[slot];
  }
  ~MapInMemory() {
    g_currentMap = map_;
    g_storyProgress = storyProgress_;
    g_nextObjectId = nextObjectId_;
    std::copy(std::begin(eventFlags_), std::end(eventFlags_), g_eventFlags);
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
  MapInMemory(const MapInMemory&) = delete;
  MapInMemory& operator=(const MapInMemory&) = delete;

 private:
  template <class Visit>
  void ForEachCell(Visit visit) const {
    for (int z = 0; z < extent_.sizeZ; ++z)
      for (int y = 0; y < extent_.sizeY; ++y)
        for (int x = 0; x < extent_.sizeX; ++x) visit(GridIndex(x, y, z));
  }

  int map_, storyProgress_, nextObjectId_;
  int eventFlags_[std::size(g_eventFlags)];
  MapExtent extent_;
  std::vector<MapCell> cells_;
  std::vector<ColumnMarker> markers_;
  std::vector<::DrawStrip> strips_;
  int stripCount_, nextSavedSlot_;
  SavedMapState saved_[2];
};

// The box lies on the map's columns and levels (a flat map has one level, the
// box stands in it). Above the top row is open: a head may reach over it.
bool BoxOnMapColumns(const C_chara& box, const MapExtent& e, bool flat) {
  if (!(box.x - box.halfX >= 0 && box.x + box.halfX <= e.sizeX * 32.0)) return false;
  return flat || (box.z - box.halfZ >= 0 && box.z + box.halfZ <= e.sizeZ * 24.0);
}

// Below the bottom row there is no ground: a box whose feet are there falls.
bool FeetOnMapRows(const C_chara& box, const MapExtent& e) { return box.y + box.halfY <= e.sizeY * 16.0; }

// A falling player leaves the map by a hole exit its box touches (facing
// kinds 8 to 11: taken standing or falling), as the field player finds it.
bool FallsIntoHole(int map, const C_chara& box) {
  return TouchedExit(map, TouchBoxOf(box.x, box.y, box.z, box.halfX, box.halfY, box.halfZ),
                     [](int facingKind) { return facingKind >= 8 && facingKind <= 11; }) >= 0;
}

}  // namespace

bool ArrivalLandsOnMap(int map, const ExitRecord& arrival, int member, const ArrivalStory& story) {
  if (!MapInTable(map)) return false;
  const MapInMemory kept;
  g_currentMap = map;
  g_storyProgress = story.storyProgress;
  if (story.eventFlags != nullptr)
    std::copy(story.eventFlags, story.eventFlags + std::size(g_eventFlags), g_eventFlags);
  s_roomPlayer = RoomPlayer{};
  // The room as a field scene entry leaves it, without its objects.
  if (g_map.savedMaps[0].mapIndex == map)
    RestoreSavedMapWith(0, NotePlayer);
  else if (g_map.savedMaps[1].mapIndex == map)
    RestoreSavedMapWith(1, NotePlayer);
  else
    LoadMapCsvWith(NotePlayer);
  ApplyStoryBlockEdits();

  const MapExtent e = CurrentMapExtent();
  const bool flat = e.sizeZ == 1;
  C_chara box;  // takes an object id, which the kept state gives back
  const ArrivalPoint at = arrival.arrivalPending == 1 || !s_roomPlayer.made
                              ? ArrivalPointFor(arrival, member, flat)
                              : ArrivalPoint{s_roomPlayer.x, s_roomPlayer.y, s_roomPlayer.z};
  const BoxHalves half = MemberBoxHalves(member, flat);
  box.x = at.x;
  box.y = FeetOnRowY(at.y, half.y);
  box.z = flat ? 12 : at.z;  // the player's z on a flat map
  box.halfX = half.x;
  box.halfY = half.y;
  box.halfZ = half.z;
  box.walkSpeed = 3.0;  // the field player's, which widens the ground it lands on
  // Without a room (none to read, or one that makes no player) there is no
  // ground to ask: the place on the map is all there is to check.
  if (!s_roomPlayer.made) return BoxOnMapColumns(box, e, flat) && FeetOnMapRows(box, e);

  bool boxTaken = false;
  int resting = 0;
  for (int frame = 0; frame < kSettleFrames; ++frame) {
    if (!boxTaken) {
      // As the player takes on its leader's box: once no side touches a wall,
      // until then with the sides it keeps.
      box.halfX = half.x;
      box.halfZ = half.z;
      boxTaken = true;
      for (int side = SideMinusX; side <= SideMinusZ; ++side)
        if (HitMapSide(&box, side)) boxTaken = false;
      if (!boxTaken) box.halfX = box.halfZ = kKeptHalfSide;
    }
    if (!BoxOnMapColumns(box, e, flat)) return false;
    const double x = box.x, y = box.y, z = box.z;
    ResolveX(&box);
    ResolveY(&box);
    if (!flat) ResolveZ(&box);
    ResolveY(&box);
    FallAndLand(&box);
    if (FallsIntoHole(map, box)) return true;
    if (!BoxOnMapColumns(box, e, flat)) return false;
    // A fall below the bottom row ends only in a hole exit there.
    const bool still = box.x == x && box.y == y && box.z == z;
    resting = still && FindGround(&box) == 1 && FeetOnMapRows(box, e) ? resting + 1 : 0;
    if (resting >= kRestFrames) return true;
  }
  return false;
}
