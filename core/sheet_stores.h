// Where each picture sheet's cell handles are kept. Most stores are core's
// (the g_sheet... arrays of core/assets.h); the map's block sheets, the
// background's pictures and the font's glyphs are kept by their owners above
// core, so the table of every store stands in game/sheet_stores.cpp and is
// registered when the program starts.
#pragma once
#include <span>

#include "core/sheet_manifest.h"

struct SheetStore {
  Sheet sheet;
  int* handles;
  int size;
};

template <int N>
constexpr SheetStore Store(Sheet sheet, int (&handles)[N]) {
  return {sheet, handles, N};
}

// Takes the store of every sheet, in manifest order, and the two handles the
// map's round-shadow pictures are loaded into (loaded right after the four
// block sheets).
void RegisterSheetStores(std::span<const SheetStore> stores, int* mapShadowImage,
                         int* mapShadowImage2);
