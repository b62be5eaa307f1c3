// The event scripts of the field player that are written, by source. Each is
// an EventScript (events/event_scripts.h), called only while its row's event
// runs: one frame of its steps and 1. Their rows are in events/event_scripts.cpp.
#pragma once

class C_kikuo;

// The inns and the paid rest (inn_events.cpp).
int RunEvent004PayFee(C_kikuo& p);
int RunEvent027(C_kikuo& p);
// The shopkeepers, who hand over to the shop screen (shopkeeper_event.cpp).
int RunEvent008Shopkeeper(C_kikuo& p);
// Signboards, stone tablets and the notice board (notice_events.cpp).
int RunEvent012ReadSignboard(C_kikuo& p);
int RunEvent053StoneTablet(C_kikuo& p);
int RunEvent080(C_kikuo& p);
// The save point (save_point_event.cpp).
int RunEvent018SavePoint(C_kikuo& p);
// The crane game's fee and the two gifts (fee_and_gift_events.cpp).
int RunEvent091CraneGameFee(C_kikuo& p);
int RunEvent092(C_kikuo& p);
int RunEvent127(C_kikuo& p);

// Knock-out, falls, hazards, same-map exits and the symbols' ambush (mishap_events.cpp).
int RunEvent006KnockedOut(C_kikuo& p);
int RunEvent007SameMapExit(C_kikuo& p);
int RunEvent011FellOffMap(C_kikuo& p);
int RunEvent015HazardBlock(C_kikuo& p);
int RunEvent023SymbolBattle(C_kikuo& p);
int RunEvent024(C_kikuo& p);
// The player's side of scenes a villager or a gimmick runs (scene_side_events.cpp).
int RunEvent002(C_kikuo& p);
int RunEvent021(C_kikuo& p);
int RunEvent022(C_kikuo& p);
int RunEvent035(C_kikuo& p);
int RunEvent052(C_kikuo& p);
int RunEvent062(C_kikuo& p);
int RunEvent069(C_kikuo& p);
int RunEvent125(C_kikuo& p);
// Rides to other maps (travel_events.cpp).
int RunEvent064(C_kikuo& p);
int RunEvent065(C_kikuo& p);
int RunEvent078(C_kikuo& p);
int RunEvent084(C_kikuo& p);
int RunEvent085(C_kikuo& p);
int RunEvent087(C_kikuo& p);
int RunEvent099(C_kikuo& p);
int RunEvent124(C_kikuo& p);
// The story scenes of chapter 2 (story_mev02.cpp).
int RunEvent039(C_kikuo& p);
int RunEvent040(C_kikuo& p);
int RunEvent041(C_kikuo& p);
int RunEvent042(C_kikuo& p);
int RunEvent045(C_kikuo& p);
int RunEvent046(C_kikuo& p);
int RunEvent048(C_kikuo& p);
// The story scenes of chapter 3, progress 240 to 330 (story_mev03.cpp).
int RunEvent049(C_kikuo& p);
int RunEvent050(C_kikuo& p);
int RunEvent051(C_kikuo& p);
int RunEvent014(C_kikuo& p);
int RunEvent054(C_kikuo& p);
int RunEvent055(C_kikuo& p);
int RunEvent056(C_kikuo& p);
int RunEvent057(C_kikuo& p);
// Chapter four: the rhythm game's village, maps 129 and 143 (story_mev04.cpp).
int RunEvent058(C_kikuo& p);
int RunEvent059(C_kikuo& p);
int RunEvent061(C_kikuo& p);
int RunEvent063(C_kikuo& p);
int RunEvent066(C_kikuo& p);
// Chapter five: the baker's village, maps 183 and 184 and the fight on map 201 (story_mev05.cpp).
int RunEvent067(C_kikuo& p);
int RunEvent068(C_kikuo& p);
int RunEvent072(C_kikuo& p);
int RunEvent073(C_kikuo& p);
int RunEvent074(C_kikuo& p);
int RunEvent075(C_kikuo& p);
// The opening scenes of the story, progress 0 to 120 (story_opening_events.cpp).
int RunEvent028(C_kikuo& p);
int RunEvent029(C_kikuo& p);
int RunEvent031(C_kikuo& p);
int RunEvent033(C_kikuo& p);
int RunEvent034(C_kikuo& p);
int RunEvent037(C_kikuo& p);
int RunEvent038(C_kikuo& p);
// Chapter six, progress 480 to 620: the mountain village, the ranch, the
// train and the amusement park (story_mev06.cpp).
int RunEvent076(C_kikuo& p);
int RunEvent077(C_kikuo& p);
int RunEvent081(C_kikuo& p);
int RunEvent083(C_kikuo& p);
int RunEvent086(C_kikuo& p);
int RunEvent089(C_kikuo& p);
int RunEvent095(C_kikuo& p);
// Chapter seven: the clock tower, the cloud village, the shrine's parting and
// the prison, progress 620 to 690 (story_mev07.cpp).
int RunEvent097(C_kikuo& p);
int RunEvent098(C_kikuo& p);
int RunEvent100(C_kikuo& p);
int RunEvent101(C_kikuo& p);
int RunEvent102(C_kikuo& p);
int RunEvent105(C_kikuo& p);
int RunEvent106(C_kikuo& p);
int RunEvent107(C_kikuo& p);
// Chapter seven's last scenes, progress 690 to 740: the reunion, the last
// battle of the chapter and the combined creature (story_mev07_reunion.cpp).
int RunEvent108(C_kikuo& p);
int RunEvent109(C_kikuo& p);
int RunEvent110(C_kikuo& p);
int RunEvent111(C_kikuo& p);
int RunEvent112(C_kikuo& p);
// The last chapter, progress 740 to the ending: the shrine, the castle's
// three stages, the waking at home and the gathering (story_mev08.cpp).
int RunEvent113(C_kikuo& p);
int RunEvent114(C_kikuo& p);
int RunEvent116(C_kikuo& p);
int RunEvent117(C_kikuo& p);
int RunEvent118(C_kikuo& p);
int RunEvent120(C_kikuo& p);
int RunEvent121(C_kikuo& p);
