// Image sheets, sound effects and music tracks loaded once at start-up and
// kept for the whole run; the cell getters and the three sound operations.
// A handle that failed to load is -1; drawing or playing it does nothing.
#pragma once
#include "core/sheet_manifest.h"
#include "core/sound_names.h"

void LoadImages();
void LoadSoundEffects();
void LoadBgm();

// Plays an effect once, from the start; nothing while g_seVolume is 0, and
// nothing for kSeNone or a value outside the effects.
void PlaySe(SoundEffect effect);
// Switches the music to a track, looped from the start (the same track
// restarts); kBgmNone or a value outside 0..46 changes nothing.
void PlayBgm(MusicTrack track);
// The same, played once to its end and then silent (the ending's two tracks).
void PlayBgmOnce(MusicTrack track);
void StopBgm();
// A track of the 47 (not kBgmNone, nor a value outside them), and the handle
// of such a track.
bool IsTrack(MusicTrack track);
int BgmHandle(MusicTrack track);

// The handle of a cell of a sheet, or g_blankImage for a cell beyond it.
int SheetCell(Sheet sheet, long long cell);

// Has the sheets a scene draws from its first frames decoded ahead, on the
// platform's workers, the ones it draws soonest first. Only sooner: a sheet
// not yet decoded when drawn is decoded there and then.
enum class SceneSheets { Title, Field, Battle };
void PrefetchSceneSheets(SceneSheets scene);

enum { kSeCount = 160, kSeLoaded = 155, kBgmCount = 47 };

extern int g_sheetVizov[SheetCells(Sheet::Vizov)];
extern int g_sheetOnna[SheetCells(Sheet::Onna)];
extern int g_sheetMazin[SheetCells(Sheet::Mazin)];
extern int g_sheetPanya[SheetCells(Sheet::Panya)];
extern int g_sheetEnemySmall[SheetCells(Sheet::EnemySmall)];
extern int g_sheetObjectMedium[SheetCells(Sheet::ObjectMedium)];
extern int g_sheetWide[SheetCells(Sheet::Wide)];
extern int g_sheetObjectSmall[SheetCells(Sheet::ObjectSmall)];
extern int g_sheetEnemyHuge[SheetCells(Sheet::EnemyHuge)];
extern int g_sheetEnemyLarge[SheetCells(Sheet::EnemyLarge)];
extern int g_sheetExtraLarge[SheetCells(Sheet::ExtraLarge)];
extern int g_sheetShadow[SheetCells(Sheet::Shadow)];
extern int g_sheetSuperLarge[SheetCells(Sheet::SuperLarge)];
extern int g_sheetMobEnemy[SheetCells(Sheet::MobEnemy)];
extern int g_sheetMobEnemy2[SheetCells(Sheet::MobEnemy2)];
extern int g_sheetVillager[SheetCells(Sheet::Villager)];
extern int g_blankImage;
extern int g_blackFrameImage;

// The block sheets, the map's two round-shadow pictures, the background
// pictures and the font glyphs are loaded into g_map, g_background and
// g_bitmapFont, which draw them.

// Effects 0..154; slots 155..159 stay 0, which is never a valid handle.
extern int g_seHandles[kSeCount];
extern int g_bgmHandles[kBgmCount];
extern MusicTrack g_currentBgm;  // the playing track, kBgmNone none
