// One map's record in the map table: its room file, size, background, music,
// water, camera and save point. The table is built by the field code; the core
// reads it when it enters, draws and shades a scene.
#pragma once
#include <string>

#include "core/sound_names.h"

struct MapInfoRecord {
  std::string roomName;         // room file is "./csv/" + roomName + ".csv"
  int fillColour = 0;           // packed colour behind the map
  int backgroundPicture = -1;   // 0..14, -1 none
  MusicTrack bgm = kBgmNone;
  int sizeX = 1, sizeY = 1, sizeZ = 1;
  int waterRow = -1;
  unsigned char topSolid = 0;
  unsigned char keepParsed = 0;
  int cameraRow = -1;
  int waterColourKind = 0;
  int waterKind = 0;            // 0 none, 1 fixed, 2 the movable g_waterLevel
  int savePointX = -1, savePointY = -1, savePointZ = -1;
  unsigned char drawBlocks = 1;
};

enum { kMapCount = 412 };
extern MapInfoRecord g_mapInfoTable[kMapCount];
extern MapInfoRecord g_mapInfoFallback;

// Whether a map number is a row of the table (0..411).
[[gnu::always_inline]] inline bool MapInTable(int map) { return map >= 0 && map < kMapCount; }

// The map's record, or the fallback for a number outside the table. The field
// asks for the current map's record with every cell it looks at, so it is
// always inlined, even in the sanitizer build.
[[gnu::always_inline]] inline const MapInfoRecord& GetMapInfo(int map) {
  return MapInTable(map) ? g_mapInfoTable[map] : g_mapInfoFallback;
}
