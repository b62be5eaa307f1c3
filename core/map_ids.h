// A name for each map (g_currentMap, core/game_state.h) that code tells apart
// by its id, with its room file (field/map_info.cpp) and what it is. Maps
// reached through data (exits, triggers, arrivals) keep their numbers there.
#pragma once

enum MapId : int {
  // 11yukimiti_a, the snow road's first map, before its chapter's maps
  // (core/chapters.cpp): the phone counts it with the rest of the snow road,
  // the advice with no chapter at all.
  kMapSnowRoadStart = 13,
  // 43hamabe_l, the beach below the rhythm game's village: its background
  // picture hangs from the camera's depth.
  kMapRhythmBeach = 129,
  // 54toride_e, 74rouya_n and 81maojo_f4c3: the fort's, the prison's and the
  // last castle's dark rooms; without the leader's light the background and the
  // blocks are not drawn and the sentries see only in the light.
  kMapFortDarkRoom = 189,
  kMapPrisonDarkRoom = 309,
  kMapCastleDarkRoom = 369,
  // 62ressya_a..e, the train's cars seen from outside (its last car, where the
  // player drops onto the roof, is e), and 62ressya_an..dn, aboard it: the
  // scenery scrolls behind all nine.
  kMapTrainFirstCar = 231,
  kMapTrainLastCar = 235,
  kMapTrainLastInside = 239,
  // 64yuenti_bb2, the amusement park's room of breakable blocks and their gift.
  kMapBlockGiftRoom = 249,
  // 81maojo_f1cb4, the last castle's candle room.
  kMapCandleRoom = 343,
  // 81maojo_f6d, the last castle's flooded hall: the symbols marked for it swim.
  kMapFloodedHall = 385,
};

// The dark rooms (above).
constexpr bool IsDarkMap(int map) {
  return map == kMapFortDarkRoom || map == kMapPrisonDarkRoom || map == kMapCastleDarkRoom;
}
