// The event flags by name: one name for each index of g_eventFlags
// (core/game_state.h) that code reads or writes by its number, with what the
// flag means and who writes it. Most are 0 until something happens and then 1;
// the comment says where a flag counts instead. Flags written through data (a
// room object's subtype, a table row's flag column) are written by number in
// that data, so the writer named here is the code that applies the row.
// build.sound_and_flag_names fails on g_eventFlags[<number>] outside this file.
#pragma once

// The highest save-point number reached (0..23): the carpet's places and the
// advice. Raised by the save-point villager (actors/murabito.cpp).
inline constexpr int kFlagSavePointsReached = 0;
// The four pumpkins (a switch gimmick whose subtype 0..3 counts from the
// first): set when hit (field/gimmick_switches.cpp); all four open the exit
// of map 46 (actors/kikuo_exits.cpp) and keep the pumpkins lit (field/ev_sikake.cpp).
inline constexpr int kFlagPumpkin1 = 1;
inline constexpr int kFlagPumpkin2 = 2;
inline constexpr int kFlagPumpkin3 = 3;
inline constexpr int kFlagPumpkin4 = 4;
// The seven stone tablets read, by the trigger's parameter 5..11
// (events/notice_events.cpp); the pause menu's note counts them.
inline constexpr int kFlagTablet1 = 5;
inline constexpr int kFlagTablet2 = 6;
inline constexpr int kFlagTablet3 = 7;
inline constexpr int kFlagTablet4 = 8;
inline constexpr int kFlagTablet5 = 9;
inline constexpr int kFlagTablet6 = 10;
inline constexpr int kFlagTablet7 = 11;
// The iron bars of the tetugosi gate are open (a gate gimmick, field/gimmick_gates.cpp).
inline constexpr int kFlagIronBarsOpen = 12;
// The first fuse (dokasen) has burnt; its gimmick is gone (field/gimmick_gates.cpp).
inline constexpr int kFlagFuseBurnt = 13;
// The rhythm game's second prize has been told about and given (events/story_mev04.cpp).
inline constexpr int kFlagRhythmSecondPrize = 14;
// The rhythm game's first equipment prize was given (events/story_mev04.cpp's prize rows).
inline constexpr int kFlagRhythmFirstEquipment = 15;
// The leaf gate has been opened (field/gimmick_gates.cpp).
inline constexpr int kFlagLeafGateOpen = 16;
// The sea scene of map 403 has been seen (events/move_kodogu_directors.cpp).
inline constexpr int kFlagSeaSceneSeen = 17;
// The bamboo (ttake) has been cut: object 60 and the bamboo gimmick go
// (actors/murabito_common_scripts.cpp).
inline constexpr int kFlagBambooCut = 18;
// The three lanterns (tyotinyd, tyoutint, tyoutinz) are lit; each gimmick goes
// once its flag is set (field/gimmick_gates.cpp).
inline constexpr int kFlagLanternYdLit = 19;
inline constexpr int kFlagLanternTLit = 20;
inline constexpr int kFlagLanternZLit = 21;
// The quiz villager's progress, counting 0..3: 1 after a wrong answer
// (actors/murabito_quest_scripts.cpp), 2 and 3 as villagers 62 and 61 are
// talked to (actors/murabito_common_scripts.cpp). Talk rows and the advice
// read it.
inline constexpr int kFlagQuizProgress = 22;
// The favour of the chapter 6 villager has been done (actors/murabito_story_scripts.cpp).
inline constexpr int kFlagChapter6Favour = 23;
// The four block watchers (gimmick type 44, subtype 0..3) have seen their
// block go (field/gimmick_hazards.cpp); field/story_block_edits.cpp edits
// their rooms by them.
inline constexpr int kFlagBlockWatch1 = 24;
inline constexpr int kFlagBlockWatch2 = 25;
inline constexpr int kFlagBlockWatch3 = 26;
inline constexpr int kFlagBlockWatch4 = 27;
// The crane game's key prize was won (field/gimmick_crane.cpp); with the
// magic statues 29..34 counted as the statues the pause menu shows.
inline constexpr int kFlagCraneKeyPrize = 28;
// The magic statues (magisu) 2..7 were taken; each is a prize gimmick whose
// subtype is its flag (field/gimmick_prizes.cpp). Statue 7 is the boat race's
// prize (screens/mini_boat.cpp).
inline constexpr int kFlagMagicStatue2 = 29;
inline constexpr int kFlagMagicStatue3 = 30;
inline constexpr int kFlagMagicStatue4 = 31;
inline constexpr int kFlagMagicStatue5 = 32;
inline constexpr int kFlagMagicStatue6 = 33;
inline constexpr int kFlagMagicStatue7 = 34;
// The blocks of map 249 are broken and their gift given
// (actors/kikuo_events.cpp, events/fee_and_gift_events.cpp).
inline constexpr int kFlagBlockGift = 35;
// The gift villager of event 96 has given its gift (written through data).
inline constexpr int kFlagVillagerGiftGiven = 36;
// The phone has been handed over: a key item, and objects 99 go
// (actors/murabito_common_scripts.cpp, actors/murabito_story_scripts.cpp).
inline constexpr int kFlagPhoneGot = 37;
// The ten buttons (maobtn1..10) of the last castle's five seals, pressed; a
// button gimmick whose subtype is its flag (field/gimmick_prizes.cpp).
inline constexpr int kFlagCastleButton1 = 38;
inline constexpr int kFlagCastleButton2 = 39;
inline constexpr int kFlagCastleButton3 = 40;
inline constexpr int kFlagCastleButton4 = 41;
inline constexpr int kFlagCastleButton5 = 42;
inline constexpr int kFlagCastleButton6 = 43;
inline constexpr int kFlagCastleButton7 = 44;
inline constexpr int kFlagCastleButton8 = 45;
inline constexpr int kFlagCastleButton9 = 46;
inline constexpr int kFlagCastleButton10 = 47;
// The candle room's riddle is solved: its candles stay lit (field/ev_sikake.cpp).
// Written by the exit rows of actors/kikuo_exits.cpp.
inline constexpr int kFlagCandleRiddleSolved = 48;
// The second fuse (dokasen2) has burnt (field/gimmick_gates.cpp).
inline constexpr int kFlagSecondFuseBurnt = 49;
// The lantern tyoutiny is lit (field/gimmick_gates.cpp).
inline constexpr int kFlagLanternYLit = 50;
// The event actor villager's first talk is done (actors/murabito_event_actor_scripts.cpp).
inline constexpr int kFlagEventActorTalked = 51;
// The six villagers 52..57 of the six-flag quest have been talked to; 53, 54
// and 56 become 2 when talked to again with all six set
// (actors/murabito_common_scripts.cpp, actors/murabito_quest_scripts.cpp).
inline constexpr int kFlagSixQuest1 = 52;
inline constexpr int kFlagSixQuest2 = 53;
inline constexpr int kFlagSixQuest3 = 54;
inline constexpr int kFlagSixQuest4 = 55;
inline constexpr int kFlagSixQuest5 = 56;
inline constexpr int kFlagSixQuest6 = 57;
// The prize-game wins, counted (field/gimmick_prizes.cpp); its villager reads
// it (actors/murabito_story_scripts.cpp).
inline constexpr int kFlagPrizeWins = 58;
// The equipment gift of the quest villager was given (actors/murabito_quest_scripts.cpp).
inline constexpr int kFlagQuestEquipmentGiven = 59;
// The furthest area reached, -1 none: raised on entering a map of the area
// table (actors/kikuo.cpp), reset by a new game (actors/save_records.cpp).
inline constexpr int kFlagAreaReached = 60;
// The equipment gift of the fee-and-gift event was given (events/fee_and_gift_events.cpp).
inline constexpr int kFlagEquipGift = 61;
// The quest villagers of events 62, 63, 64 and 73 have had their request met
// (written through data).
inline constexpr int kFlagRequest62Met = 62;
inline constexpr int kFlagRequest63Met = 63;
inline constexpr int kFlagRequest64Met = 64;
inline constexpr int kFlagRequest73Met = 73;
// The eight inns 0..7 have been stayed at (events/inn_events.cpp).
inline constexpr int kFlagInn1 = 65;
inline constexpr int kFlagInn2 = 66;
inline constexpr int kFlagInn3 = 67;
inline constexpr int kFlagInn4 = 68;
inline constexpr int kFlagInn5 = 69;
inline constexpr int kFlagInn6 = 70;
inline constexpr int kFlagInn7 = 71;
inline constexpr int kFlagInn8 = 72;
// The equipment kinds marked as seen, 0..3: pot, miso, chest of drawers
// (core/master_access.cpp); the pause menu shows it.
inline constexpr int kFlagEquipKindMarker = 74;
// The battle's help has been shown once (battle/batoru_master_victory.cpp).
inline constexpr int kFlagBattleHelpSeen = 75;
// The rhythm game's hard-course equipment prize was given (events/story_mev04.cpp's prize rows).
inline constexpr int kFlagRhythmHardEquipment = 76;
