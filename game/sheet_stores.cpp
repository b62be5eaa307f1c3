// The store of every picture sheet, in manifest order, with the map's
// round-shadow pictures: registered with the asset loader (core/assets.cpp)
// when the program starts.
#include "core/sheet_stores.h"

#include "core/assets.h"
#include "field/haikei.h"
#include "field/map.h"
#include "ui/bitmap_font.h"

namespace {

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

[[maybe_unused]] const bool kSheetStoresRegistered =
    (RegisterSheetStores(kStores, &g_map.shadowImage, &g_map.shadowImage2), true);

}  // namespace
