// The symbols the party has beaten lately (g_defeatedSymbols, saved with the
// game): the room-object factory makes no symbol whose id is in the list. The
// list keeps at most 60 ids and at most 15000 in weight, oldest first; what
// falls out comes back the next time its map is entered.
#pragma once

enum { kDefeatedSymbolSlots = 60, kDefeatedWeightBudget = 15000 };

// Appends the id (even one already in the list) and drops the oldest entries
// that no longer fit.
void RecordDefeatedSymbol(int symbolId);
// Removes the n oldest entries; the rest move to the front.
void DropOldestDefeatedSymbols(int n);
// 10000 divided by the count of its weight class (100 for a class without one).
int SymbolWeight(int symbolId);
// 1 when the id is in the list.
int IsSymbolDefeated(int symbolId);
