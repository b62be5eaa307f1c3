// Room files and kept maps: LoadMapCsv reads the current map's room file into
// the grid, building the column markers and draw strips as it reads and
// creating the named objects; maps marked as kept are also stored in one of the
// two saved slots, from which RestoreSavedMap rebuilds them without the file.
//
// A room file is a list of cells, row by row, each ended by a comma or a line
// feed; the levels of a cell are separated by "|". A level is empty, "0", a
// plain number (a block neither drawn nor solid) or variant#block, optionally
// preceded by an object name and ":".
#include <algorithm>
#include <climits>
#include <cstring>
#include <string>
#include <string_view>

#include "core/field_map.h"
#include "core/game_state.h"
#include "core/scene.h"
#include "field/field_objects.h"
#include "field/map.h"
#include "field/map_info.h"
#include "platform/platform.h"

namespace {

// A cell's text ends at its separator or after this many bytes.
constexpr size_t kCellTextLimit = 2000;
// Block texts are read from at most this many characters ...
constexpr size_t kLevelTextLimit = 19;
// ... and an object name counts only with its ":" among the first 20.
constexpr size_t kNameSearchLimit = 20;

bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// atoi: leading blanks, an optional sign, digits up to the first other
// character; clamped to the int range instead of overflowing.
int ReadLeadingInt(std::string_view t) {
  size_t i = 0;
  while (i < t.size() && IsSpace(t[i])) ++i;
  bool negative = false;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
  long long value = 0;
  for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i) {
    value = value * 10 + (t[i] - '0');
    if (value > 1LL + INT_MAX) value = 1LL + INT_MAX;
  }
  if (negative) value = -value;
  return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

int StrictInt(std::string_view t) {
  size_t end = 0;
  while (end < t.size() && end < kCellTextLimit && t[end] != '\0' && t[end] != '\r' && t[end] != '\n')
    ++end;
  for (size_t i = 0; i < end; ++i)
    if (!((t[i] >= '0' && t[i] <= '9') || t[i] == '-')) return 0;
  return ReadLeadingInt(t.substr(0, end));
}

// One level of a cell: its block and, when it names one, the object name.
struct ParsedLevel {
  MapCell cell;
  bool hasName = false;
  std::string_view name;
};

ParsedLevel ParseLevel(std::string_view text) {
  ParsedLevel out{{-1, -1}, false, {}};
  if (text.empty()) text = "-1";
  // Numbers are read from the level cut to 19 characters; a name and its ":"
  // may take up to 20.
  const std::string_view cut = text.substr(0, kLevelTextLimit);
  const int n = StrictInt(cut);
  if (n != 0) {
    out.cell = {n, -1};
    return out;
  }
  if (cut == "0" || cut == "0\r") return out;
  std::string_view blockText = cut;
  const size_t colon = text.substr(0, kNameSearchLimit).find(':');
  if (colon != std::string_view::npos) {
    out.hasName = true;
    out.name = text.substr(0, colon);
    blockText = text.substr(0, kNameSearchLimit).substr(colon + 1);
  }
  const size_t hash = blockText.substr(0, kNameSearchLimit).find('#');
  if (hash != std::string_view::npos)
    out.cell = {ReadLeadingInt(blockText.substr(hash + 1)), ReadLeadingInt(blockText.substr(0, hash))};
  else
    out.cell = {ReadLeadingInt(blockText), -1};
  return out;
}

// Largest key first, by exactly this exchange sort: strips with equal keys end
// up in the order it leaves them, which the drawing relies on.
void SortDrawStrips(::DrawStrip* strips, int count) {
  for (int i = 0; i < count; ++i)
    for (int j = i + 1; j < count; ++j)
      if (strips[i].depthKey < strips[j].depthKey) std::swap(strips[i], strips[j]);
}

// Reads one cell's text: up to a comma or a line feed (not kept), the end of
// the file, or kCellTextLimit bytes.
void ReadCellText(int handle, std::string& text) {
  text.clear();
  while (text.size() < kCellTextLimit) {
    const int c = ReadFileChar(handle);
    if (c < 0 || c == ',' || c == '\n') return;
    text.push_back(static_cast<char>(c));
  }
}

// A cell of a kept map, inside its extent.
size_t KeptIndex(const SavedMapState& kept, int x, int y, int z) {
  return x + static_cast<size_t>(kept.extent.sizeX) * (y + static_cast<size_t>(kept.extent.sizeY) * z);
}

// A room file that cannot be read leaves an empty area of the map's size, so
// nothing of the map before shows through.
void ClearMapArea() {
  const MapExtent e = CurrentMapExtent();
  int stripIndex = 0;
  for (int y = 0; y < e.sizeY; ++y)
    for (int z = 0; z < e.sizeZ; ++z) {
      if (y == 0)
        for (int x = 0; x < e.sizeX; ++x) g_map.StoreMarker(x, z, {-1, -1});
      for (int x = 0; x < e.sizeX; ++x) g_map.StoreCell(x, y, z, {-1, -1});
      AddDrawStrip(y, z, stripIndex++);
    }
  g_map.stripCount = std::min(stripIndex, static_cast<int>(kMaxDrawStrips));
  SortDrawStrips(g_map.strips, g_map.stripCount);
}

}  // namespace

const char kRoomPlayerName[] = "vizov";

int ParseStrictInt(const char* text) {
  if (text == nullptr) return 0;
  return StrictInt(std::string_view(text, strnlen(text, kCellTextLimit)));
}

void AddDrawStrip(int row, int level, int index) {
  if (index < 0 || index >= kMaxDrawStrips) return;
  const int bias = g_map.depthBias;
  g_map.strips[index] = {row, level,
                         DepthKeyFromOffsets(row * kCellHeight + 8 + 1600, level * kCellDepth + 12 + 2400, bias),
                         DepthKeyFromOffsets(row * kCellHeight + 1600, level * kCellDepth + 23 + 2400, bias)};
}

void LoadMapCsv() { LoadMapCsvWith(CreateFieldObject); }

void RestoreSavedMap(int slot) { RestoreSavedMapWith(slot, CreateFieldObject); }

void LoadMapCsvWith(RoomObjectFactory make) {
  const MapInfoRecord& record = GetMapInfo(g_currentMap);
  const std::string path = "./csv/" + record.roomName + ".csv";
  const int handle = FileRead_open(path.c_str(), 0);
  if (handle == 0) {
    PrintDebugText("read errer\n");
    ClearMapArea();
    return;
  }

  const MapExtent e = CurrentMapExtent();
  SavedMapState* kept = nullptr;
  if (record.keepParsed == 1) {
    if (g_map.nextSavedSlot != 0 && g_map.nextSavedSlot != 1) g_map.nextSavedSlot = 0;
    kept = &g_map.savedMaps[g_map.nextSavedSlot];
    kept->extent = e;
    kept->grid.assign(static_cast<size_t>(e.sizeX) * e.sizeY * e.sizeZ, MapCell{-1, -1});
    kept->mapIndex = g_currentMap;
    kept->spawns.clear();
  }

  int stripIndex = 0;
  bool playerMade = false;
  std::string text;
  text.reserve(kCellTextLimit);
  for (int y = 0; y < e.sizeY; ++y) {
    for (int x = 0; x < e.sizeX; ++x) {
      ReadCellText(handle, text);
      const std::string_view cellText(text);
      size_t levelStart = 0;
      int levelsRead = 0;
      for (int z = 0; z < e.sizeZ; ++z) {
        // A level missing from a short cell is read as an empty level.
        std::string_view level;
        if (levelStart <= cellText.size()) {
          const size_t bar = cellText.find('|', levelStart);
          const size_t end = bar == std::string_view::npos ? cellText.size() : bar;
          level = cellText.substr(levelStart, end - levelStart);
          levelStart = bar == std::string_view::npos ? cellText.size() + 1 : bar + 1;
          ++levelsRead;
          if (level.empty() && g_debugMode == 1) {
            PrintDebugText("警告：ブロック情報未設定の箇所があります。\n");
            PrintDebugText("場所：X=%d Y=%d Z=%d\n", x, y, z);
          }
        }
        if (y == 0) {
          g_map.StoreMarker(x, z, {-1, -1});
          if (kept) kept->columnMarkers[z][x] = {-1, -1};
        }
        if (x == 0) AddDrawStrip(y, z, stripIndex++);

        const ParsedLevel parsed = ParseLevel(level);
        if (parsed.hasName) {
          const bool isPlayer = parsed.name == kRoomPlayerName;
          const double cx = (x + 0.5) * 32, cy = (y + 0.5) * 16, cz = (z + 0.5) * 24;
          if (!(isPlayer && playerMade)) make(std::string(parsed.name), cx, cy, cz);
          if (isPlayer) playerMade = true;
          if (kept) kept->spawns.push_back({x, y, z, std::string(parsed.name)});
        }
        const MapCell cell = parsed.cell;
        if (cell.variant == 0 && (cell.blockId == 6 || cell.blockId == 5)) {
          ColumnMarker marker = g_map.MarkerAt(x, z);
          if (cell.blockId == 5)
            marker = {e.sizeY - 1, 5};
          else if (marker.markerRow < y)
            marker = {y, 6};
          g_map.StoreMarker(x, z, marker);
          if (kept) kept->columnMarkers[z][x] = marker;
        }
        g_map.StoreCell(x, y, z, cell);
        if (kept) kept->grid[KeptIndex(*kept, x, y, z)] = cell;
      }
      if (levelsRead < e.sizeZ && g_debugMode == 1) {
        PrintDebugText("警告：ブロック情報の個数が足りません。\n");
        PrintDebugText("場所：X=%d Y=%d 個数：%d\n", x, y, levelsRead);
      }
    }
  }
  CloseReadFile(handle);

  g_map.stripCount = std::min(stripIndex, static_cast<int>(kMaxDrawStrips));
  SortDrawStrips(g_map.strips, g_map.stripCount);
  if (kept) {
    kept->stripCount = g_map.stripCount;
    kept->strips.assign(g_map.strips, g_map.strips + g_map.stripCount);
    g_map.nextSavedSlot = g_map.nextSavedSlot + 1 >= 2 ? 0 : g_map.nextSavedSlot + 1;
  }
}

void RestoreSavedMapWith(int slot, RoomObjectFactory make) {
  if (slot != 0 && slot != 1) return;
  const SavedMapState& saved = g_map.savedMaps[slot];
  const MapExtent e = CurrentMapExtent();
  // A slot that never kept a map has no grid: it restores as empty cells, as
  // does every cell outside the kept map's extent.
  const MapExtent k = saved.extent;
  const bool hasGrid = k.sizeX > 0 && k.sizeY > 0 && k.sizeZ > 0 &&
                       saved.grid.size() == static_cast<size_t>(k.sizeX) * k.sizeY * k.sizeZ;
  for (int z = 0; z < e.sizeZ; ++z)
    for (int y = 0; y < e.sizeY; ++y)
      for (int x = 0; x < e.sizeX; ++x) {
        const bool kept = hasGrid && x < k.sizeX && y < k.sizeY && z < k.sizeZ;
        g_map.StoreCell(x, y, z, kept ? saved.grid[KeptIndex(saved, x, y, z)] : MapCell{-1, -1});
        if (y == 0) g_map.StoreMarker(x, z, saved.columnMarkers[z][x]);
      }
  bool playerMade = false;
  for (const SpawnRecord& s : saved.spawns) {
    const bool isPlayer = s.objectName == kRoomPlayerName;
    if (isPlayer && playerMade) continue;
    if (isPlayer) playerMade = true;
    make(s.objectName, (s.cellX + 0.5) * 32, (s.cellY + 0.5) * 16, (s.cellZ + 0.5) * 24);
  }
  g_map.stripCount = std::clamp(saved.stripCount, 0, static_cast<int>(saved.strips.size()));
  std::copy(saved.strips.begin(), saved.strips.begin() + g_map.stripCount, g_map.strips);
}
