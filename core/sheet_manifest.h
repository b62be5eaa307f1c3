// The picture sheets of ./gazo: file name, cell grid and cell size, in the
// order the game loads them. The game's asset loader cuts the sheets by this
// list and the sample-data generator draws its placeholder sheets by it, so
// the two cannot disagree. Like core/sound_files.h it is plain data: a narrow
// literal takes the character set of the file that includes it (code page 932
// in the game, UTF-8 in the generator).
#pragma once

enum class Sheet {
  MapBlocks0,  // the four block sheets of the map
  MapBlocks1,
  MapBlocks2,
  MapBlocks3,
  Background,
  Vizov,
  Onna,
  Mazin,
  Panya,
  EnemySmall,
  ObjectMedium,
  Wide,
  ObjectSmall,
  FontLarge,
  FontMini,
  EnemyHuge,
  EnemyLarge,
  ExtraLarge,
  Shadow,
  SuperLarge,
  MobEnemy,
  MobEnemy2,
  Villager,
};

inline constexpr int kSheetCount = 23;

struct SheetManifestRow {
  Sheet sheet;
  const char* file;   // under ./gazo/
  int columns, rows;  // cells are numbered row by row
  int cellWidth, cellHeight;
  constexpr int Cells() const { return columns * rows; }
};

inline constexpr SheetManifestRow kSheetManifest[kSheetCount] = {
    {Sheet::MapBlocks0, "マップ00(平面).png", 50, 30, 32, 40},
    {Sheet::MapBlocks1, "マップ01(平面以外).png", 50, 30, 32, 40},
    {Sheet::MapBlocks2, "マップ02(平面2).png", 50, 30, 32, 40},
    {Sheet::MapBlocks3, "マップ03(平面3).png", 50, 30, 32, 40},
    {Sheet::Background, "背景.png", 5, 3, 512, 448},
    {Sheet::Vizov, "rud.png", 16, 28, 160, 160},
    {Sheet::Onna, "女の子.png", 16, 26, 160, 160},
    {Sheet::Mazin, "まじん.png", 16, 23, 160, 160},
    {Sheet::Panya, "パン屋.png", 16, 26, 160, 160},
    {Sheet::EnemySmall, "敵小.png", 24, 24, 128, 128},
    {Sheet::ObjectMedium, "中物.png", 16, 6, 64, 64},
    {Sheet::Wide, "よこなが.png", 4, 2, 512, 192},
    {Sheet::ObjectSmall, "小物.png", 16, 19, 32, 32},
    {Sheet::FontLarge, "文字.png", 30, 22, 36, 32},
    {Sheet::FontMini, "文字ミニ.png", 30, 15, 16, 16},
    {Sheet::EnemyHuge, "敵巨大.png", 12, 5, 320, 320},
    {Sheet::EnemyLarge, "敵大.png", 10, 17, 192, 192},
    {Sheet::ExtraLarge, "特大.png", 6, 8, 512, 384},
    {Sheet::Shadow, "丸影.png", 10, 5, 96, 96},
    {Sheet::SuperLarge, "超特大.png", 3, 2, 1024, 768},
    {Sheet::MobEnemy, "ザコ敵.png", 24, 25, 128, 128},
    {Sheet::MobEnemy2, "ザコ敵2.png", 24, 24, 128, 128},
    {Sheet::Villager, "村人.png", 24, 23, 64, 96},
};

constexpr const SheetManifestRow& SheetInfo(Sheet sheet) {
  return kSheetManifest[static_cast<int>(sheet)];
}
constexpr int SheetCells(Sheet sheet) { return SheetInfo(sheet).Cells(); }

constexpr bool SheetManifestInOrder() {
  for (int i = 0; i < kSheetCount; ++i)
    if (static_cast<int>(kSheetManifest[i].sheet) != i) return false;
  return static_cast<int>(Sheet::Villager) == kSheetCount - 1;
}
static_assert(SheetManifestInOrder(), "one row per sheet, in the order of the enum");
