// A name for each map (g_currentMap, core/game_state.h) that code tells apart
// by its id or sends the party to by name, with its room file
// (field/map_info.cpp) and what it is; no file keeps a name of its own for
// one. Maps reached through data (exits, triggers, arrivals, the scripts'
// destinations) keep their numbers there.
#pragma once

enum MapId : int {
  // 00sizukani_a, the castle town: where the runner's battle start stands.
  kMapCastleTown = 1,
  // 00sizukani_an, the hero's home: a new game starts here, and the story
  // sends the party back here before the end.
  kMapHome = 2,
  // 01jounai_a, inside the castle: the first advice tells it apart.
  kMapCastleInside = 9,
  // 11yukimiti_a, the snow road's first map, before its chapter's maps
  // (core/chapters.cpp): the phone counts it with the rest of the snow road,
  // the advice with no chapter at all.
  kMapSnowRoadStart = 13,
  // 10ykmura_a .. 10ykmura_b, the snow village's three maps.
  kMapSnowVillageFirst = 17,
  kMapSnowVillageLast = 19,
  // 42bitimae_c, the rhythm game's host, where the game sends the party back,
  // and 42rizumugame, the rhythm game's own map.
  kMapRhythmHost = 113,
  kMapRhythmGame = 117,
  // 43hamabe_l, the beach below the rhythm game's village: its background
  // picture hangs from the camera's depth.
  kMapRhythmBeach = 129,
  // 52atago_l, the mountain map where the advice of story 420 says more.
  kMapAtagoL = 155,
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
  // 64yuenti_bc2, the race course (the race goal sends the party back to its
  // start), 64yuenti_bg3, where the boat game ends, and 64yuenti_br, the
  // boat game's map.
  kMapRaceCourse = 251,
  kMapBoatLanding = 262,
  kMapBoatGame = 263,
  // 81maojo_f1cb4, the last castle's candle room.
  kMapCandleRoom = 343,
  // 81maojo_f5b2 and 81maojo_f5b3, the last castle's two maps that scroll by
  // themselves: the screen is locked to the scroll.
  kMapCastleScrollFirst = 373,
  kMapCastleScrollSecond = 374,
  // 81maojo_f6d, the last castle's flooded hall: the symbols marked for it swim.
  kMapFloodedHall = 385,
  // gameover, where a lost battle sends the party.
  kMapGameOver = 411,
};

// The dark rooms (above).
constexpr bool IsDarkMap(int map) {
  return map == kMapFortDarkRoom || map == kMapPrisonDarkRoom || map == kMapCastleDarkRoom;
}
