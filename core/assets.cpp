#include "core/assets.h"

#include <iterator>
#include <string>

#include "core/game_state.h"
#include "core/scene_seam.h"
#include "core/sound_files.h"
#include "platform/platform.h"
#include "ui/bitmap_font.h"

int g_sheetVizov[448], g_sheetOnna[416], g_sheetMazin[368], g_sheetPanya[416];
int g_sheetEnemySmall[576], g_sheetObjectMedium[96], g_sheetWide[8], g_sheetObjectSmall[304];
int g_sheetEnemyHuge[60], g_sheetEnemyLarge[170], g_sheetExtraLarge[48], g_sheetShadow[50];
int g_sheetSuperLarge[6], g_sheetMobEnemy[600], g_sheetMobEnemy2[576], g_sheetVillager[552];
int g_blankImage = -1, g_blackFrameImage = -1;
int g_seHandles[kSeCount], g_bgmHandles[kBgmCount], g_currentBgm = -1;

namespace {

struct SheetLoad {
  const char* file;  // under ./gazo/
  int cells, columns, rows, cellWidth, cellHeight;
  int* handles;
};

const std::string kImageDir = "./gazo/";
const std::string kSeDir = "./oto/se/";
const std::string kBgmDir = "./oto/bgm/";

void LoadSheet(const SheetLoad& s) {
  LoadImageSheet((kImageDir + s.file).c_str(), s.cells, s.columns, s.rows, s.cellWidth,
                 s.cellHeight, s.handles, 0);
}

// Cells are taken as unsigned so that negative numbers also fall beyond the sheet.
template <int N>
int CellOf(const int (&sheet)[N], int cell) {
  return static_cast<unsigned>(cell) < static_cast<unsigned>(N) ? sheet[cell] : g_blankImage;
}

bool IsTrack(int track) { return track >= 0 && track < kBgmCount; }

}  // namespace

void LoadImages() {
  // In load order; the map's two round-shadow pictures come right after the
  // four block sheets.
  const SheetLoad sheets[] = {
      {"マップ00(平面).png", 1500, 50, 30, 32, 40, g_map.blockImages[0]},
      {"マップ01(平面以外).png", 1500, 50, 30, 32, 40, g_map.blockImages[1]},
      {"マップ02(平面2).png", 1500, 50, 30, 32, 40, g_map.blockImages[2]},
      {"マップ03(平面3).png", 1500, 50, 30, 32, 40, g_map.blockImages[3]},
      {"背景.png", 15, 5, 3, 512, 448, g_background.pictures},
      {"rud.png", 448, 16, 28, 160, 160, g_sheetVizov},
      {"女の子.png", 416, 16, 26, 160, 160, g_sheetOnna},
      {"まじん.png", 368, 16, 23, 160, 160, g_sheetMazin},
      {"パン屋.png", 416, 16, 26, 160, 160, g_sheetPanya},
      {"敵小.png", 576, 24, 24, 128, 128, g_sheetEnemySmall},
      {"中物.png", 96, 16, 6, 64, 64, g_sheetObjectMedium},
      {"よこなが.png", 8, 4, 2, 512, 192, g_sheetWide},
      {"小物.png", 304, 16, 19, 32, 32, g_sheetObjectSmall},
      {"文字.png", 660, 30, 22, 36, 32, g_bitmapFont.largeGlyphHandles},
      {"文字ミニ.png", 450, 30, 15, 16, 16, g_bitmapFont.miniGlyphHandles},
      {"敵巨大.png", 60, 12, 5, 320, 320, g_sheetEnemyHuge},
      {"敵大.png", 170, 10, 17, 192, 192, g_sheetEnemyLarge},
      {"特大.png", 48, 6, 8, 512, 384, g_sheetExtraLarge},
      {"丸影.png", 50, 10, 5, 96, 96, g_sheetShadow},
      {"超特大.png", 6, 3, 2, 1024, 768, g_sheetSuperLarge},
      {"ザコ敵.png", 600, 24, 25, 128, 128, g_sheetMobEnemy},
      {"ザコ敵2.png", 576, 24, 24, 128, 128, g_sheetMobEnemy2},
      {"村人.png", 552, 24, 23, 64, 96, g_sheetVillager},
  };
  for (int i = 0; i < 4; ++i) LoadSheet(sheets[i]);
  g_map.shadowImage = LoadImageFile((kImageDir + "マップ丸影.png").c_str(), 0);
  g_map.shadowImage2 = LoadImageFile((kImageDir + "マップ丸影2.png").c_str(), 0);
  for (size_t i = 4; i < std::size(sheets); ++i) LoadSheet(sheets[i]);
  g_blankImage = LoadImageFile((kImageDir + "ダミー.png").c_str(), 0);
  g_blackFrameImage = LoadImageFile((kImageDir + "黒枠.png").c_str(), 0);
}

void LoadSoundEffects() {
  for (int i = 0; i < kSeLoaded; ++i)
    g_seHandles[i] = LoadSoundFile((kSeDir + kSeFiles[i]).c_str(), 3, -1);
}

void LoadBgm() {
  for (int i = 0; i < kBgmCount; ++i)
    g_bgmHandles[i] = LoadSoundFile((kBgmDir + kBgmFiles[i]).c_str(), 3, -1);
  g_currentBgm = -1;
  g_bgmVolume = 255;
}

void PlaySe(int effect) {
  if (effect < 0 || effect >= kSeCount || g_seVolume <= 0) return;
  SetSoundVolume(g_seVolume, g_seHandles[effect]);
  StartSoundPlayback(g_seHandles[effect], 1, 1);
}

void PlayBgm(int track) {
  if (!IsTrack(track)) return;
  if (IsTrack(g_currentBgm)) StopSoundPlayback(g_bgmHandles[g_currentBgm]);
  g_currentBgm = track;
  // A volume of 0 still starts the track, silently, so raising the volume later is heard.
  SetSoundVolume(g_bgmVolume, g_bgmHandles[track]);
  StartSoundPlayback(g_bgmHandles[track], 3, 1);
}

void StopBgm() {
  if (!IsTrack(g_currentBgm)) return;
  StopSoundPlayback(g_bgmHandles[g_currentBgm]);
  g_currentBgm = -1;
}

int CellSmallEnemy(int cell) { return CellOf(g_sheetEnemySmall, cell); }
int CellSmallItem(int cell) { return CellOf(g_sheetObjectSmall, cell); }
int CellHugeEnemy(int cell) { return CellOf(g_sheetEnemyHuge, cell); }
int CellMobEnemy(int cell) { return CellOf(g_sheetMobEnemy, cell); }
int CellMobEnemy2(int cell) { return CellOf(g_sheetMobEnemy2, cell); }
int CellVillager(int cell) { return CellOf(g_sheetVillager, cell); }
