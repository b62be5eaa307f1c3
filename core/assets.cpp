#include "core/assets.h"

#include <iterator>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "core/scene_seam.h"
#include "core/sound_files.h"
#include "platform/platform.h"
#include "ui/bitmap_font.h"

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
int g_seHandles[kSeCount], g_bgmHandles[kBgmCount], g_currentBgm = -1;

namespace {

// Where each sheet's cell handles are kept, in manifest order.
struct SheetStore {
  Sheet sheet;
  int* handles;
  int size;
};

template <int N>
constexpr SheetStore Store(Sheet sheet, int (&handles)[N]) {
  return {sheet, handles, N};
}

constexpr SheetStore kStores[kSheetCount] = {
    Store(Sheet::MapBlocks0, g_map.blockImages[0]),
    Store(Sheet::MapBlocks1, g_map.blockImages[1]),
    Store(Sheet::MapBlocks2, g_map.blockImages[2]),
    Store(Sheet::MapBlocks3, g_map.blockImages[3]),
    Store(Sheet::Background, g_background.pictures),
    Store(Sheet::Vizov, g_sheetVizov),
    Store(Sheet::Onna, g_sheetOnna),
    Store(Sheet::Mazin, g_sheetMazin),
    Store(Sheet::Panya, g_sheetPanya),
    Store(Sheet::EnemySmall, g_sheetEnemySmall),
    Store(Sheet::ObjectMedium, g_sheetObjectMedium),
    Store(Sheet::Wide, g_sheetWide),
    Store(Sheet::ObjectSmall, g_sheetObjectSmall),
    Store(Sheet::FontLarge, g_bitmapFont.largeGlyphHandles),
    Store(Sheet::FontMini, g_bitmapFont.miniGlyphHandles),
    Store(Sheet::EnemyHuge, g_sheetEnemyHuge),
    Store(Sheet::EnemyLarge, g_sheetEnemyLarge),
    Store(Sheet::ExtraLarge, g_sheetExtraLarge),
    Store(Sheet::Shadow, g_sheetShadow),
    Store(Sheet::SuperLarge, g_sheetSuperLarge),
    Store(Sheet::MobEnemy, g_sheetMobEnemy),
    Store(Sheet::MobEnemy2, g_sheetMobEnemy2),
    Store(Sheet::Villager, g_sheetVillager),
};

// Every sheet has its store, in manifest order, holding exactly its cells.
constexpr bool StoresMatchManifest() {
  for (int i = 0; i < kSheetCount; ++i)
    if (static_cast<int>(kStores[i].sheet) != i || kStores[i].size != kSheetManifest[i].Cells())
      return false;
  return true;
}
static_assert(StoresMatchManifest());

const std::string kImageDir = "./gazo/";
const std::string kSeDir = "./oto/se/";
const std::string kBgmDir = "./oto/bgm/";

void LoadSheet(const SheetManifestRow& s) {
  LoadImageSheet((kImageDir + s.file).c_str(), s.Cells(), s.columns, s.rows, s.cellWidth,
                 s.cellHeight, kStores[static_cast<int>(s.sheet)].handles, 0);
}

bool IsTrack(int track) { return track >= 0 && track < kBgmCount; }

}  // namespace

void LoadImages() {
  // In manifest order; the map's two round-shadow pictures come right after
  // the four block sheets.
  const auto& sheets = kSheetManifest;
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

namespace {

// mode: 3 looped, 1 once.
void StartTrack(int track, int mode) {
  if (!IsTrack(track)) return;
  if (IsTrack(g_currentBgm)) StopSoundPlayback(g_bgmHandles[g_currentBgm]);
  g_currentBgm = track;
  // A volume of 0 still starts the track, silently, so raising the volume later is heard.
  SetSoundVolume(g_bgmVolume, g_bgmHandles[track]);
  StartSoundPlayback(g_bgmHandles[track], mode, 1);
}

}  // namespace

void PlayBgm(int track) { StartTrack(track, 3); }
void PlayBgmOnce(int track) { StartTrack(track, 1); }

void StopBgm() {
  if (!IsTrack(g_currentBgm)) return;
  StopSoundPlayback(g_bgmHandles[g_currentBgm]);
  g_currentBgm = -1;
}

int SheetCell(Sheet sheet, long long cell) {
  const int index = static_cast<int>(sheet);
  if (index < 0 || index >= kSheetCount) return g_blankImage;
  const SheetStore& store = kStores[index];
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
  const SheetStore& store = kStores[static_cast<int>(sheet)];
  for (int i = 0; i < store.size; ++i)
    if (store.handles[i] > 0) return store.handles[i];
  return -1;
}

}  // namespace

void PrefetchSceneSheets(SceneSheets scene) {
  std::vector<int> cells;
  auto add = [&cells](Sheet sheet) { cells.push_back(AnyCell(sheet)); };
  const int leader = g_controlledMember >= 0 && g_controlledMember < kPartySize ? g_controlledMember : 0;
  switch (scene) {
    case SceneSheets::Title:
      for (Sheet sheet : kTitleSheets) add(sheet);
      break;
    case SceneSheets::Field:
      add(kFieldSheets[0]);
      add(kMemberSheets[leader]);
      for (size_t i = 1; i < std::size(kFieldSheets); ++i) add(kFieldSheets[i]);
      break;
    case SceneSheets::Battle:
      for (int member = 0; member < kPartySize; ++member)
        if (g_partyMembership[member] == 1) add(kMemberSheets[member]);
      for (Sheet sheet : kBattleSheets) add(sheet);
      break;
  }
  PrefetchImages(cells.data(), static_cast<int>(cells.size()));
}
