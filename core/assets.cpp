/*
 * Loads the image sheets, sound effects and music tracks from fixed folders into handle arrays,
 * then hands them out by index. Sheet handles live in stores given by RegisterSheetStores, which
 * must run before LoadImages, SheetCell or PrefetchSceneSheets, since those read s_stores and the
 * two shadow pointers. Music keeps one current track in g_currentBgm, so starting a track first
 * stops the one playing. PrefetchSceneSheets collects one loaded handle per sheet a scene needs
 * and passes that list to the platform's prefetch.
 */
#include "core/assets.h"

#include <iterator>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "core/sheet_stores.h"
#include "core/sound_files.h"
#include "platform/platform.h"

int g_sheetVizov[SheetCells(Sheet::Vizov)], g_sheetOnna[SheetCells(Sheet::Onna)];
int g_sheetMazin[SheetCells(Sheet::Mazin)], g_sheetPanya[SheetCells(Sheet::Panya)];
int g_sheetEnemySmall[SheetCells(Sheet::EnemySmall)];
int g_sheetObjectMedium[SheetCells(Sheet::ObjectMedium)], g_sheetWide[SheetCells(Sheet::Wide)];
int g_sheetObjectSmall[SheetCells(Sheet::ObjectSmall)];
int g_sheetEnemyHuge[SheetCells(Sheet::EnemyHuge)], g_sheetEnemyLarge[SheetCells(Sheet::EnemyLarge)];
int g_sheetExtraLarge[SheetCells(Sheet::ExtraLarge)], g_sheetShadow[SheetCells(Sheet::Shadow)];
int g_sheetSuperLarge[SheetCells(Sheet::SuperLarge)], g_sheetMobEnemy[SheetCells(Sheet::MobEnemy)];
int g_sheetMobEnemy2[SheetCells(Sheet::MobEnemy2)], g_sheetVillager[SheetCells(Sheet::Villager)];
int g_blankImage = -1, g_blackFrameImage = -1;
int g_seHandles[kSeCount], g_bgmHandles[kBgmCount];
MusicTrack g_currentBgm = kBgmNone;

namespace {

// Registered by game/sheet_stores.cpp when the program starts.
std::span<const SheetStore> s_stores;
// Null until RegisterSheetStores; LoadImages writes through both, so it must run after
// registration.
int* s_mapShadowImage = nullptr;
int* s_mapShadowImage2 = nullptr;

const std::string kImageDir = "./gazo/";
const std::string kSeDir = "./oto/se/";
const std::string kBgmDir = "./oto/bgm/";

// Writes the row's cells into the store picked by the row's sheet value, so that store must hold
// at least s.Cells() handles.
void LoadSheet(const SheetManifestRow& s) {
  LoadImageSheet((kImageDir + s.file).c_str(), s.Cells(), s.columns, s.rows, s.cellWidth,
                 s.cellHeight, s_stores[static_cast<int>(s.sheet)].handles, 0);
}

}  // namespace

bool IsTrack(MusicTrack track) {
  return static_cast<int>(track) >= 0 && static_cast<int>(track) < kBgmCount;
}
int BgmHandle(MusicTrack track) { return g_bgmHandles[static_cast<int>(track)]; }

void RegisterSheetStores(std::span<const SheetStore> stores, int* mapShadowImage,
                         int* mapShadowImage2) {
  s_stores = stores;
  s_mapShadowImage = mapShadowImage;
  s_mapShadowImage2 = mapShadowImage2;
}

void LoadImages() {
  // In manifest order; the map's two round-shadow pictures come right after
  // the four block sheets.
  const auto& sheets = kSheetManifest;
  // The first four rows, then the two single pictures, then the rest from row 4 on, so every
  // manifest row is loaded exactly once.
  for (int i = 0; i < 4; ++i) LoadSheet(sheets[i]);
  *s_mapShadowImage = LoadImageFile((kImageDir + "マップ丸影.png").c_str(), 0);
  *s_mapShadowImage2 = LoadImageFile((kImageDir + "マップ丸影2.png").c_str(), 0);
  for (size_t i = 4; i < std::size(sheets); ++i) LoadSheet(sheets[i]);
  g_blankImage = LoadImageFile((kImageDir + "ダミー.png").c_str(), 0);
  g_blackFrameImage = LoadImageFile((kImageDir + "黒枠.png").c_str(), 0);
}

void LoadSoundEffects() {
  // Only effects 0..kSeLoaded-1 have files; the remaining slots keep the zero they start with as
  // globals.
  for (int i = 0; i < kSeLoaded; ++i)
    g_seHandles[i] = LoadSoundFile((kSeDir + kSeFiles[i]).c_str(), 3, -1);
}

void LoadBgm() {
  for (int i = 0; i < kBgmCount; ++i)
    g_bgmHandles[i] = LoadSoundFile((kBgmDir + kBgmFiles[i]).c_str(), 3, -1);
  g_currentBgm = kBgmNone;
  g_bgmVolume = 255;
}

void PlaySe(SoundEffect effect) {
  const int index = effect;
  // A volume of 0 or below skips the effect entirely rather than playing it silently, unlike
  // music.
  if (index < 0 || index >= kSeCount || g_seVolume <= 0) return;
  SetSoundVolume(g_seVolume, g_seHandles[index]);
  StartSoundPlayback(g_seHandles[index], 1, 1);
}

namespace {

// mode: 3 looped, 1 once.
void StartTrack(MusicTrack track, int mode) {
  if (!IsTrack(track)) return;
  // Stopping before switching means asking for the playing track again restarts it from the start.
  if (IsTrack(g_currentBgm)) StopSoundPlayback(BgmHandle(g_currentBgm));
  g_currentBgm = track;
  // A volume of 0 still starts the track, silently, so raising the volume later is heard.
  SetSoundVolume(g_bgmVolume, BgmHandle(track));
  StartSoundPlayback(BgmHandle(track), mode, 1);
}

}  // namespace

void PlayBgm(MusicTrack track) { StartTrack(track, 3); }
void PlayBgmOnce(MusicTrack track) { StartTrack(track, 1); }

void StopBgm() {
  if (!IsTrack(g_currentBgm)) return;
  StopSoundPlayback(BgmHandle(g_currentBgm));
  g_currentBgm = kBgmNone;
}

int SheetCell(Sheet sheet, long long cell) {
  const int index = static_cast<int>(sheet);
  if (index < 0 || index >= static_cast<int>(s_stores.size())) return g_blankImage;
  const SheetStore& store = s_stores[index];
  // Cells run 0..size-1, so on a store of size 5 cell 5 gives g_blankImage, as does any negative
  // cell.
  if (cell < 0 || cell >= store.size) return g_blankImage;
  return store.handles[cell];
}

namespace {

// Per scene, in the order its first frames wait for them (the tallest part
// first). The members' sheets are added by the party.
constexpr Sheet kTitleSheets[] = {Sheet::ExtraLarge};
constexpr Sheet kFieldSheets[] = {Sheet::EnemySmall,  Sheet::Villager,   Sheet::MapBlocks0,
                                  Sheet::Shadow,      Sheet::ObjectSmall, Sheet::MapBlocks1,
                                  Sheet::MapBlocks2,  Sheet::MapBlocks3, Sheet::FontLarge,
                                  Sheet::FontMini,    Sheet::ObjectMedium, Sheet::Wide,
                                  Sheet::Background};
constexpr Sheet kBattleSheets[] = {Sheet::EnemySmall, Sheet::MobEnemy2, Sheet::EnemyHuge,
                                   Sheet::Background, Sheet::Shadow,    Sheet::ObjectSmall,
                                   Sheet::Wide,       Sheet::FontMini,  Sheet::FontLarge};
constexpr Sheet kMemberSheets[kPartySize] = {Sheet::Vizov, Sheet::Onna, Sheet::Mazin,
                                             Sheet::Panya};

// A handle of the sheet's, or -1 when none of its cells loaded.
int AnyCell(Sheet sheet) {
  // A handle above 0 counts as loaded, so both 0 and the failed -1 are passed over.
  const SheetStore& store = s_stores[static_cast<int>(sheet)];
  for (int i = 0; i < store.size; ++i)
    if (store.handles[i] > 0) return store.handles[i];
  return -1;
}

}  // namespace

void PrefetchSceneSheets(SceneSheets scene) {
  std::vector<int> cells;
  auto add = [&cells](Sheet sheet) { cells.push_back(AnyCell(sheet)); };
  // An out-of-range controlled member, such as -1, falls back to member 0's sheet.
  const int leader = g_controlledMember >= 0 && g_controlledMember < kPartySize ? g_controlledMember : 0;
  switch (scene) {
    case SceneSheets::Title:
      for (Sheet sheet : kTitleSheets) add(sheet);
      break;
    case SceneSheets::Field:
      add(kFieldSheets[0]);
      // The leader's sheet goes second, right after the first field sheet, ahead of the map
      // blocks.
      add(kMemberSheets[leader]);
      for (size_t i = 1; i < std::size(kFieldSheets); ++i) add(kFieldSheets[i]);
      break;
    case SceneSheets::Battle:
      for (int member = 0; member < kPartySize; ++member)
        if (g_partyMembership[member] == 1) add(kMemberSheets[member]);
      for (Sheet sheet : kBattleSheets) add(sheet);
      break;
  }
  // A sheet with no loaded cell adds -1 to the list rather than being left out.
  PrefetchImages(cells.data(), static_cast<int>(cells.size()));
}
