// A treasure chest: falls into place, gives its contents once and stays open
// on every later visit (its opened mark is saved with the game).
#pragma once
#include "core/obj.h"

class C_takara : public C_chara {
 public:
  // Chest ids 0..99 have an opened mark; any other id gives its contents at
  // every opening.
  C_takara(double x, double y, double z, int chestId);
  void Update() override;
  // Called by the field player when it opens the chest.
  void Open();

  int chestId = 0;
  unsigned char firstFrame = 1;
};

// Whether a chest id has an opened mark that says it was opened.
bool IsChestOpened(int chestId);
