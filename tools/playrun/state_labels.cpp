// The state log's labels field: what the screen tells about where the player
// is, read the way a player reads it. The map-number labels and the exits'
// destination labels the rooms lay on the floor (or hang in the air) in view,
// and the number over each villager figure in view; besides, where there are
// any, the exits to another place of the same map (SAME MAP), the doorways
// that stay shut (SHUT), the prizes in view told by the PRIZE sign beside
// them and the lines of the crane's board in view. Null while no field map is
// shown (title, battle, screens, and the black frame between two maps, when
// the map's number has changed and its room has not come yet).
//
//   {"map": [{"number": 1, "tile": [3, 44], "row": 12, "screen": [112, 200]}],
//    "exits": [{"number": 7, "tile": [1, 45], "row": 12, "cells": 1, "mat": [1, 44], "screen": [16, 210]}],
//    "figures": [{"number": 84, "type": 9, "tile": [30, 20], "screen": [256, 150]},
//                {"number": 546, "type": 91, "tile": [20, 18], "screen": [300, 120],
//                 "plate": true, "plateTile": [18, 17]}],
//    "sameMap": [{"tile": [15, 10], "row": 9, "cells": 1, "mat": [15, 11], "screen": [96, 164]}],
//    "shut": [{"tile": [11, 15], "row": 16, "cells": 1, "mat": [11, 16], "screen": [224, 114]}],
//    "prizes": [{"tile": [65, 63], "row": 22, "screen": [256, 128], "signTile": [66, 62]}],
//    "crane": {"tile": [5, 19], "screen": [128, 178], "lines": ["OFF WHEN SHADOW", "↑ ON THE SIGN", "→ ON THE PRIZE"]}}
//
// tile is [X, Z] counted from 1 as route files count (a label's first plate),
// row its block row, mat the EXIT mat cell nearest to an exit's label on the
// label's own floor (its row, or under a sign; walk onto it to take that way;
// it may lie out of view behind a wall), screen the pixel centre of the
// label's top face (of a figure or a prize, its body). A label is in view when
// its whole top face is on the screen, clear of the field's badge at the top
// right, and no block drawn in front of it covers any of it; a figure or a
// prize when the middle of its body is on the screen and uncovered
// (screen_sight.h). A villager whose figure wears no number
// (its cells are an enemy's) reads the green plates on the floor beside it
// instead: "plate" true and plateTile their first plate. The keys after
// "figures" are written only when they have something (a frame without them
// reads as it did before they were added). Bots that play from the screen
// read the same through LabelsInViewNow (floor_labels.h).
#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "actors/murabito.h"
#include "core/assets.h"
#include "core/game_state.h"
#include "core/obj.h"
#include "core/scene.h"
#include "field/ev_sikake.h"
#include "field/map.h"
#include "tools/gen_field_art.h"
#include "tools/playrun.h"
#include "tools/playrun/floor_labels.h"
#include "tools/playrun/screen_sight.h"

namespace {

constexpr int kSignVariant = 1;  // plates hanging in the air (tools/world/labels.py)

// The field's action badge, a disc at the top right of the screen: a plate
// under it is not read (left, top, right, bottom; tools/world/labels.py BADGE).
constexpr int kBadgeLeft = 458, kBadgeTop = 10, kBadgeRight = 502, kBadgeBottom = 54;

enum class PlateKind { None, Exit, Map, Figure, SameMap, Shut, Prize, Crane };

// The crane board's line a block belongs to, or -1.
int CraneLineOf(int block) {
  for (int k = 0; k < static_cast<int>(std::size(kCraneBoardLines)); ++k)
    if (block >= kCraneBoardLines[k].firstBlock && block < kCraneBoardLines[k].firstBlock + kCraneBoardPlates)
      return k;
  return -1;
}

PlateKind KindOf(int block) {
  if (block >= kExitDigitBlock && block < kExitDigitBlock + 10) return PlateKind::Exit;
  if (block >= kMapDigitBlock && block <= kMapWordBlock) return PlateKind::Map;
  if (block >= kFigureWordBlock && block < kFigureDigitBlock + 10) return PlateKind::Figure;
  if (block == kSameMapBlock) return PlateKind::SameMap;
  if (block == kShutBlock) return PlateKind::Shut;
  if (block >= kPrizeSignBlock && block < kPrizeSignBlock + kPrizeSignPlates) return PlateKind::Prize;
  if (CraneLineOf(block) >= 0) return PlateKind::Crane;
  return PlateKind::None;
}

// The kinds that read words: a run of given plates in order.
bool ReadsWords(PlateKind kind) { return kind >= PlateKind::SameMap; }

// The plate a label of a kind starts with (-1: its digits stand alone) and
// the block of its digit 0.
int WordOf(PlateKind kind) {
  return kind == PlateKind::Map ? kMapWordBlock : kind == PlateKind::Figure ? kFigureWordBlock : -1;
}
int DigitZeroOf(PlateKind kind) {
  return kind == PlateKind::Exit ? kExitDigitBlock : kind == PlateKind::Map ? kMapDigitBlock : kFigureDigitBlock;
}

// Whether `block` goes on the label that `before` (the plate left of it) is
// part of: a plate of the same kind but for the plate a numbered label
// starts with, or a sign's next plate.
bool Joins(int before, int block) {
  const PlateKind kind = KindOf(block);
  if (kind == PlateKind::None || KindOf(before) != kind) return false;
  if (kind == PlateKind::SameMap || kind == PlateKind::Shut) return false;
  if (kind == PlateKind::Prize) return block == before + 1;
  if (kind == PlateKind::Crane) return block == before + 1 && CraneLineOf(block) == CraneLineOf(before);
  return block != WordOf(kind);
}

struct Label {
  PlateKind kind;
  int x, y, z;  // the first plate's cell
  int cells;
  int number;   // -1: reads none
  bool whole = false;        // reads a number, or a sign's words whole and in order
  int matX = -1, matZ = -1;  // an exit's nearest EXIT mat cell, -1: none
};

constexpr int kMatReach = 4;  // an exit's label lies this close to its mat (labels.py)
// A sign hangs over the ground of its mat, as high as this many rows over it
// (the rooms hang it five rows over, clear of the head, or lower at a level
// behind: rooms.py hang_sign).
constexpr int kSignRise = 7;

// The EXIT mat cell nearest to an exit label on the label's own floor, and of
// the cells as near, one under the label's columns: where to walk to take
// that way (the label's own first plate where none shows beside it: its
// digits are the mat). A plate on the floor lies on the row of its mat, over
// it or in line with it; a sign hangs over it. A mat on another floor (an
// opening's ring overhead, a doorway of the storey below) or beside the
// label's end where one lies under it (another way's, where two ways' mats
// meet) is another exit's.
void FindMat(Label& label, const MapExtent& e) {
  label.matX = label.x, label.matZ = label.z;
  const bool sign = g_map.grid[GridIndex(label.x, label.y, label.z)].variant == kSignVariant;
  const int firstRow = label.y, lastRow = std::min(e.sizeY - 1, sign ? label.y + kSignRise : label.y);
  std::pair<int, bool> best{1 << 30, true};  // tiles off, and off the label's columns
  for (int z = label.z - kMatReach; z <= label.z + kMatReach; ++z)
    for (int x = label.x - kMatReach; x < label.x + label.cells + kMatReach; ++x) {
      if (x < 0 || z < 0 || x >= e.sizeX || z >= e.sizeZ) continue;
      const int dx = x < label.x ? label.x - x : x >= label.x + label.cells ? x - label.x - label.cells + 1 : 0;
      const std::pair<int, bool> d{std::max(dx, std::abs(z - label.z)), dx != 0};
      if (d >= best) continue;
      for (int y = firstRow; y <= lastRow; ++y) {
        const MapCell c = g_map.grid[GridIndex(x, y, z)];
        if (c.variant == 0 && c.blockId == kExitMatBlock) {
          best = d, label.matX = x, label.matZ = z;
          break;
        }
      }
    }
}

// The labels of the loaded map: runs of plates of one kind side by side along
// x on one row and level. A map label starts with the plate reading MAP, a
// figure label with the person's mark.
std::vector<Label> ReadLabels() {
  const MapExtent e = CurrentMapExtent();
  std::map<std::tuple<int, int, int>, int> plates;  // (y, z, x) -> block
  for (int z = 0; z < e.sizeZ; ++z)
    for (int y = 0; y < e.sizeY; ++y)
      for (int x = 0; x < e.sizeX; ++x) {
        const MapCell c = g_map.grid[GridIndex(x, y, z)];
        if ((c.variant == 0 || c.variant == kSignVariant) && KindOf(c.blockId) != PlateKind::None)
          plates[{y, z, x}] = c.blockId;
      }
  std::vector<Label> out;
  auto at = [&](int y, int z, int x) {
    const auto it = plates.find({y, z, x});
    return it == plates.end() ? -1 : it->second;
  };
  for (const auto& [key, block] : plates) {
    const auto [y, z, x] = key;
    const PlateKind kind = KindOf(block);
    if (Joins(at(y, z, x - 1), block)) continue;
    Label label{kind, x, y, z, 0, 0};
    std::vector<int> blocks;
    for (int n = x; n == x || Joins(at(y, z, n - 1), at(y, z, n)); ++n) blocks.push_back(at(y, z, n));
    label.cells = static_cast<int>(blocks.size());
    if (ReadsWords(kind)) {
      label.number = -1;
      const int first = kind == PlateKind::Prize ? kPrizeSignBlock
                        : kind == PlateKind::Crane ? kCraneBoardLines[CraneLineOf(block)].firstBlock
                                                   : block;
      const int plates = kind == PlateKind::Prize ? kPrizeSignPlates : kind == PlateKind::Crane ? kCraneBoardPlates : 1;
      label.whole = block == first && label.cells == plates;
    } else {
      bool digits = false;
      for (int b : blocks) {
        if (b == WordOf(kind)) continue;
        label.number = label.number * 10 + (b - DigitZeroOf(kind));
        digits = true;
      }
      if (!digits || (WordOf(kind) >= 0 && block != WordOf(kind))) label.number = -1;
      label.whole = label.number >= 0;
    }
    if (kind == PlateKind::Exit || kind == PlateKind::SameMap || kind == PlateKind::Shut) FindMat(label, e);
    out.push_back(label);
  }
  return out;
}

// The labels of the room loaded now, read once it is loaded (the rooms'
// plates do not move), and the map it is the room of. The map's number
// changes a frame before its room comes (the screen is black between them).
struct LoadedRoom {
  int entry = -1;  // g_sceneEntryCount when it was read: each entry is another
  int map = -1;
  std::vector<Label> labels;
};
const LoadedRoom& RoomNow() {
  static LoadedRoom room;
  if (room.entry != g_sceneEntryCount) {
    room.entry = g_sceneEntryCount;
    room.map = g_currentMap;
    room.labels = ReadLabels();
  }
  return room;
}
const std::vector<Label>& LabelsOfMap() { return RoomNow().labels; }

// The figure number an image handle shows (FigureLabel of its sheet and
// cell), or -1: the villager sheet's cells and those of the other sheets some
// villagers are drawn from. The handles are looked up again when a sheet is
// loaded (a sheet not loaded yet has no handles: 0).
int FigureNumberOf(int image) {
  static std::vector<Sheet> sheets;
  if (sheets.empty()) {
    sheets.push_back(Sheet::Villager);
    for (const FigureCells& f : kOtherSheetFigures)
      if (std::find(sheets.begin(), sheets.end(), f.sheet) == sheets.end()) sheets.push_back(f.sheet);
  }
  static std::vector<int> firsts;
  static std::map<int, int> numbers;  // handle -> number
  std::vector<int> now;
  for (Sheet sheet : sheets) now.push_back(SheetCell(sheet, 0));
  if (now != firsts) {
    firsts = now;
    numbers.clear();
    for (Sheet sheet : sheets)
      for (int cell = 0; cell < SheetCells(sheet); ++cell) {
        const int handle = SheetCell(sheet, cell), number = FigureLabel(sheet, cell);
        if (number >= 0 && handle > 0 && handle != g_blankImage) numbers.try_emplace(handle, number);
      }
  }
  if (image == g_blankImage) return -1;
  const auto it = numbers.find(image);
  return it == numbers.end() ? -1 : it->second;
}

// The screen's pixel at the left top corner of a label's top face.
struct ScreenPoint {
  double left, top;
};
ScreenPoint TopFaceCorner(const Label& l) {
  return {l.x * 32.0 - g_cameraX, l.y * 16.0 - l.z * 24.0 - 24 - g_cameraY + g_cameraZ};
}

// Whether a label's whole top face is on the screen, clear of the badge, and
// no block drawn in front of it covers any of it (screen_sight.h).
bool InView(const Label& l) {
  const auto [left, top] = TopFaceCorner(l);
  const double right = left + 32.0 * l.cells, bottom = top + 24;
  const bool underBadge = right > kBadgeLeft && left < kBadgeRight && bottom > kBadgeTop && top < kBadgeBottom;
  const PictureArea face = TopFaceOf(l.x, l.y, l.z, l.cells);
  return OnScreen(face) && !underBadge && !CoveredByBlocks(face);
}

// The figure label in view on the floor beside a villager whose figure wears
// no number (tools/world/labels.py, FIGURE_REACH), or none.
constexpr int kFigureReach = 1;
const Label* PlateBeside(const C_murabito& v) {
  const int vx = CellIndexOf(v.x, 32), vz = CellIndexOf(v.z, 24);
  const int feetRow = static_cast<int>(v.y + v.halfY) / 16;
  for (const Label& l : LabelsOfMap()) {
    if (l.kind != PlateKind::Figure || l.number < 0 || std::abs(l.y - feetRow) > 1 || !InView(l)) continue;
    const int dx = vx < l.x ? l.x - vx : vx >= l.x + l.cells ? vx - (l.x + l.cells - 1) : 0;
    if (std::max(dx, std::abs(vz - l.z)) <= kFigureReach) return &l;
  }
  return nullptr;
}

// The PRIZE sign whole and in view within reach of a prize standing with its
// centre in cell (x, z) and its feet on `feetRow` (in the crane's pit it lies
// on the key prize's level, left of it), or none.
constexpr int kPrizeSignReach = 2;
const Label* PrizeSignBeside(int x, int z, int feetRow) {
  for (const Label& l : LabelsOfMap()) {
    if (l.kind != PlateKind::Prize || !l.whole || std::abs(l.y - feetRow) > 1 || !InView(l)) continue;
    const int dx = x < l.x ? l.x - x : x >= l.x + l.cells ? x - (l.x + l.cells - 1) : 0;
    if (std::max(dx, std::abs(z - l.z)) <= kPrizeSignReach) return &l;
  }
  return nullptr;
}

// A prize in view (its figure), read as one off the PRIZE sign beside it.
struct PrizeInView {
  int tileX = 0, tileZ = 0;  // the cell of its centre, counted from 1
  int row = 0;               // the row its feet stand on
  int screenX = 0, screenY = 0;
  int signTileX = 0, signTileZ = 0;  // the sign's first plate, counted from 1
};

// The lines of the crane's board in view, the top line first ('^' and '>'
// read as the arrows of the two buttons, ↑ and →, in UTF-8).
struct CraneBoardInView {
  int tileX = 0, tileZ = 0;  // the first plate of the first line in view
  int screenX = 0, screenY = 0;
  std::vector<std::string> lines;
};

// The prizes (the fair's, gimmick type 63, and the crane's, 31) in view.
constexpr int kPrizeType = 63, kCranePrizeType = 31;

std::vector<PrizeInView> PrizesInView() {
  std::vector<PrizeInView> out;
  for (const C_obj* o : g_liveObjectList) {
    const auto* g = dynamic_cast<const C_evSikake*>(o);
    if (g == nullptr || o->lifeState != 1 || g->image == g_blankImage ||
        (g->GimmickType != kPrizeType && g->GimmickType != kCranePrizeType))
      continue;
    if (!ThingShown(*g)) continue;
    const double sx = g->x - g_cameraX, sy = g->y - g->z - g_cameraY + g_cameraZ;
    const int x = CellIndexOf(g->x, 32), z = CellIndexOf(g->z, 24);
    const int feetRow = static_cast<int>(g->y + g->halfY) / 16;
    const Label* sign = PrizeSignBeside(x, z, feetRow);
    if (sign == nullptr) continue;  // an enemy's figure, as far as the screen tells
    out.push_back({x + 1, z + 1, feetRow, static_cast<int>(sx), static_cast<int>(sy), sign->x + 1, sign->z + 1});
  }
  return out;
}

// A board line as a reader reads it: the buttons' pictures as their arrows.
std::string BoardText(const char* text) {
  std::string out;
  for (const char* c = text; *c != 0; ++c) {
    if (*c == '^')
      out += reinterpret_cast<const char*>(u8"\u2191");
    else if (*c == '>')
      out += reinterpret_cast<const char*>(u8"\u2192");
    else
      out += *c;
  }
  return out;
}

// The crane board's lines in view, the top one (line 0) first.
std::optional<CraneBoardInView> CraneBoardNow() {
  std::optional<CraneBoardInView> board;
  std::vector<const Label*> lines(std::size(kCraneBoardLines), nullptr);
  for (const Label& l : LabelsOfMap())
    if (l.kind == PlateKind::Crane && l.whole && InView(l)) lines[CraneLineOf(g_map.grid[GridIndex(l.x, l.y, l.z)].blockId)] = &l;
  for (size_t k = 0; k < lines.size(); ++k) {
    if (lines[k] == nullptr) continue;
    if (!board) {
      const auto [left, top] = TopFaceCorner(*lines[k]);
      board = CraneBoardInView{lines[k]->x + 1, lines[k]->z + 1, static_cast<int>(left + 16.0 * lines[k]->cells),
                               static_cast<int>(top + 12), {}};
    }
    board->lines.push_back(BoardText(kCraneBoardLines[k].text));
  }
  return board;
}

}  // namespace

std::optional<LabelsInView> LabelsInViewNow() {
  if (g_inBattle == 1 || g_fieldPlayer.Get() == nullptr || g_sceneEntryCount == 0) return std::nullopt;
  if (RoomNow().map != g_currentMap) return std::nullopt;  // between two maps
  LabelsInView out;
  for (const Label& l : LabelsOfMap()) {
    if (l.kind != PlateKind::Exit && l.kind != PlateKind::Map && l.kind != PlateKind::SameMap &&
        l.kind != PlateKind::Shut)
      continue;  // figure plates are read with the villager beside them, signs below
    if (!InView(l)) continue;
    const auto [left, top] = TopFaceCorner(l);
    FloorLabel f{l.number, l.x + 1, l.z + 1, l.y, l.cells};
    if (l.kind != PlateKind::Map && l.matX >= 0) f.matX = l.matX + 1, f.matZ = l.matZ + 1;
    f.screenX = static_cast<int>(left + 16.0 * l.cells);
    f.screenY = static_cast<int>(top + 12);
    switch (l.kind) {
      case PlateKind::Exit: out.exits.push_back(f); break;
      case PlateKind::SameMap: out.sameMap.push_back(f); break;
      case PlateKind::Shut: out.shut.push_back(f); break;
      default: out.maps.push_back(f); break;
    }
  }
  for (const C_obj* o : g_liveObjectList) {
    const auto* v = dynamic_cast<const C_murabito*>(o);
    if (v == nullptr) continue;
    int number = FigureNumberOf(v->image);
    const Label* plate = number < 0 && v->image != g_blankImage ? PlateBeside(*v) : nullptr;
    if (plate != nullptr) number = plate->number;
    if (number < 0 || !ThingShown(*v)) continue;
    const double sx = v->x - g_cameraX, sy = v->y - v->z - g_cameraY + g_cameraZ;
    FigureInView f{number, v->villagerType, CellIndexOf(v->x, 32) + 1, CellIndexOf(v->z, 24) + 1,
                   static_cast<int>(sx), static_cast<int>(sy)};
    if (plate != nullptr) f.plate = true, f.plateTileX = plate->x + 1, f.plateTileZ = plate->z + 1;
    out.figures.push_back(f);
  }
  return out;
}

namespace {

nlohmann::ordered_json Labels() {
  const std::optional<LabelsInView> now = LabelsInViewNow();
  if (!now) return nullptr;
  // An exit's label has its cells and mat; a sign reads no number.
  const auto plate = [](const FloorLabel& l, bool exit, bool numbered = true) {
    nlohmann::ordered_json j;
    if (numbered) j["number"] = l.number;
    j["tile"] = {l.tileX, l.tileZ};
    j["row"] = l.row;
    if (exit) {
      j["cells"] = l.cells;
      if (l.matX >= 0) j["mat"] = {l.matX, l.matZ};
    }
    j["screen"] = {l.screenX, l.screenY};
    return j;
  };
  nlohmann::ordered_json out;
  out["map"] = nlohmann::ordered_json::array();
  for (const FloorLabel& l : now->maps) out["map"].push_back(plate(l, false));
  out["exits"] = nlohmann::ordered_json::array();
  for (const FloorLabel& l : now->exits) out["exits"].push_back(plate(l, true));
  out["figures"] = nlohmann::ordered_json::array();
  for (const FigureInView& f : now->figures) {
    nlohmann::ordered_json j;
    j["number"] = f.number;
    j["type"] = f.villagerType;
    j["tile"] = {f.tileX, f.tileZ};
    j["screen"] = {f.screenX, f.screenY};
    if (f.plate) {
      j["plate"] = true;
      j["plateTile"] = {f.plateTileX, f.plateTileZ};
    }
    out["figures"].push_back(j);
  }
  const auto signs = [&](const char* key, const std::vector<FloorLabel>& labels) {
    if (labels.empty()) return;
    out[key] = nlohmann::ordered_json::array();
    for (const FloorLabel& l : labels) out[key].push_back(plate(l, true, false));
  };
  signs("sameMap", now->sameMap);
  signs("shut", now->shut);
  if (const std::vector<PrizeInView> prizes = PrizesInView(); !prizes.empty()) {
    out["prizes"] = nlohmann::ordered_json::array();
    for (const PrizeInView& p : prizes) {
      nlohmann::ordered_json j;
      j["tile"] = {p.tileX, p.tileZ};
      j["row"] = p.row;
      j["screen"] = {p.screenX, p.screenY};
      j["signTile"] = {p.signTileX, p.signTileZ};
      out["prizes"].push_back(j);
    }
  }
  if (const std::optional<CraneBoardInView> crane = CraneBoardNow()) {
    nlohmann::ordered_json j;
    j["tile"] = {crane->tileX, crane->tileZ};
    j["screen"] = {crane->screenX, crane->screenY};
    j["lines"] = crane->lines;
    out["crane"] = j;
  }
  return out;
}

const PlayrunStateFieldRow kLabelsField{"labels", &Labels};

}  // namespace
