// Image sheets, sound effects and music tracks loaded once at start-up and
// kept for the whole run; the cell getters and the three sound operations.
// A handle that failed to load is -1; drawing or playing it does nothing.
#pragma once

void LoadImages();
void LoadSoundEffects();
void LoadBgm();

// Plays an effect once, from the start; nothing while g_seVolume is 0.
void PlaySe(int effect);
// Switches the music to a track, looped from the start (the same track
// restarts); an index outside 0..46 changes nothing.
void PlayBgm(int track);
void StopBgm();

// Cell getters: the cell's handle, or g_blankImage beyond the sheet.
int CellSmallEnemy(int cell);
int CellSmallItem(int cell);
int CellHugeEnemy(int cell);
int CellMobEnemy(int cell);
int CellMobEnemy2(int cell);
int CellVillager(int cell);

enum { kSeCount = 160, kSeLoaded = 155, kBgmCount = 47 };

extern int g_sheetVizov[448];
extern int g_sheetOnna[416];
extern int g_sheetMazin[368];
extern int g_sheetPanya[416];
extern int g_sheetEnemySmall[576];
extern int g_sheetObjectMedium[96];
extern int g_sheetWide[8];
extern int g_sheetObjectSmall[304];
extern int g_sheetEnemyHuge[60];
extern int g_sheetEnemyLarge[170];
extern int g_sheetExtraLarge[48];
extern int g_sheetShadow[50];
extern int g_sheetSuperLarge[6];
extern int g_sheetMobEnemy[600];
extern int g_sheetMobEnemy2[576];
extern int g_sheetVillager[552];
extern int g_blankImage;
extern int g_blackFrameImage;

// The block sheets, the map's two round-shadow pictures, the background
// pictures and the font glyphs are loaded into g_map, g_background and
// g_bitmapFont, which draw them.

// Effects 0..154; slots 155..159 stay 0, which is never a valid handle.
extern int g_seHandles[kSeCount];
extern int g_bgmHandles[kBgmCount];
extern int g_currentBgm;  // the playing track, -1 none
