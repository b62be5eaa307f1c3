// Gives the picture sheets the cut-scene actors and the combined character
// draw from distinct handles (sheet base + cell) for the life of the object,
// so a test can tell which cell a sprite shows; the blank image is kBlank.
#pragma once
#include <vector>

#include "core/assets.h"

class NumberedSheets {
 public:
  static constexpr int kBlank = 7;
  static constexpr int Handle(Sheet sheet, int cell) { return (static_cast<int>(sheet) + 1) * 100000 + cell; }

  NumberedSheets() {
    savedBlank_ = g_blankImage;
    g_blankImage = kBlank;
    for (Sheet sheet : kSheets)
      for (int cell = 0; cell < SheetCells(sheet); ++cell) {
        int& handle = Cells(sheet)[cell];
        saved_.push_back(handle);
        handle = Handle(sheet, cell);
      }
  }
  ~NumberedSheets() {
    g_blankImage = savedBlank_;
    size_t i = 0;
    for (Sheet sheet : kSheets)
      for (int cell = 0; cell < SheetCells(sheet); ++cell) Cells(sheet)[cell] = saved_[i++];
  }
  NumberedSheets(const NumberedSheets&) = delete;
  NumberedSheets& operator=(const NumberedSheets&) = delete;

 private:
  static constexpr Sheet kSheets[] = {Sheet::Vizov,      Sheet::Onna,     Sheet::Mazin,
                                      Sheet::Panya,      Sheet::EnemyLarge, Sheet::EnemyHuge,
                                      Sheet::MobEnemy,   Sheet::MobEnemy2, Sheet::Shadow};
  static int* Cells(Sheet sheet) {
    switch (sheet) {
      case Sheet::Vizov: return g_sheetVizov;
      case Sheet::Onna: return g_sheetOnna;
      case Sheet::Mazin: return g_sheetMazin;
      case Sheet::Panya: return g_sheetPanya;
      case Sheet::EnemyLarge: return g_sheetEnemyLarge;
      case Sheet::EnemyHuge: return g_sheetEnemyHuge;
      case Sheet::MobEnemy: return g_sheetMobEnemy;
      case Sheet::Shadow: return g_sheetShadow;
      default: return g_sheetMobEnemy2;
    }
  }
  int savedBlank_ = -1;
  std::vector<int> saved_;
};
