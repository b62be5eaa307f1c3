#include "actors/defeated_symbols.h"

#include "actors/symbol_table.h"
#include "core/game_state.h"

namespace {

// 10000 is divided by this count for each weight class; for classes 0 to 20
// it is the number of ids of the class, so beating all of them weighs about
// 10000. 0: no class of that number (weight 100).
constexpr int kWeightDivisors[] = {
    8, 11, 0, 9, 12, 11, 24, 13, 11, 13, 21,  // classes 0..10
    18, 23, 35, 14, 17, 21, 13, 17, 28, 13,   // 11..20
    39,                                       // 21, the last castle
};
constexpr int kWeightClasses = static_cast<int>(sizeof kWeightDivisors / sizeof kWeightDivisors[0]);
constexpr int kUnknownClassWeight = 100;

}  // namespace

int SymbolWeight(int symbolId) {
  const int weightClass = SymbolRecordFor(symbolId).weightClass;
  if (weightClass < 0 || weightClass >= kWeightClasses || kWeightDivisors[weightClass] == 0)
    return kUnknownClassWeight;
  return 10000 / kWeightDivisors[weightClass];
}

void DropOldestDefeatedSymbols(int n) {
  if (n <= 0) return;
  for (int j = 0; j < kDefeatedSymbolSlots; ++j) {
    // Entries past the first empty one are empty already: the list stays packed.
    if (g_defeatedSymbols[j] == -1) break;
    g_defeatedSymbols[j] = j + n < kDefeatedSymbolSlots ? g_defeatedSymbols[j + n] : -1;
  }
}

void RecordDefeatedSymbol(int symbolId) {
  int newest = -1;
  for (int i = 0; i < kDefeatedSymbolSlots; ++i)
    if (g_defeatedSymbols[i] == -1) {
      newest = i;
      break;
    }
  if (newest < 0) {
    DropOldestDefeatedSymbols(1);
    newest = kDefeatedSymbolSlots - 1;
  }
  g_defeatedSymbols[newest] = symbolId;
  // Newest first: the oldest entries go once the sum passes the budget.
  int sum = 0;
  for (int i = newest; i >= 0; --i) {
    if (g_defeatedSymbols[i] == -1) continue;
    sum += SymbolWeight(g_defeatedSymbols[i]);
    if (sum > kDefeatedWeightBudget) {
      DropOldestDefeatedSymbols(i + 1);
      return;
    }
  }
}

int IsSymbolDefeated(int symbolId) {
  for (int i = 0; i < kDefeatedSymbolSlots && g_defeatedSymbols[i] != -1; ++i)
    if (g_defeatedSymbols[i] == symbolId) return 1;
  return 0;
}
