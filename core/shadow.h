// Drop shadows: each frame the scene update places one shadow record per
// casting object (on the ground, the water or a surface object under it), and
// the depth merge draws them among the other streams.
#pragma once
#include "core/obj.h"

struct ShadowRecord {
  double x = 0, y = 0, z = 0;  // y is the height of the surface it lies on
  int mainKey = 0, cornerKeyA = 0, cornerKeyB = 0;
  double shadowSize = 0;
  double shadowDepth = 0;
  int shadowKind = 0;          // 1 sprite cell, 2 black box
  double shadowScale = 0;
};

enum { kMaxShadows = 100 };

class C_shadow : public C_chara {
 public:
  C_shadow();

  ShadowRecord records[kMaxShadows];
  int count = 0;          // records placed this frame
  // Working values of PlaceShadow.
  double probeY = 0;
  double foundY = 0;
  ObjectList::iterator probeCursor;
  unsigned char foundOnObject = 0;
  // The record the depth merge draws next.
  int drawIndex = 0;
};

extern C_shadow g_shadows;

// Adds at most one record for the caster.
void PlaceShadow(C_shadow* shadows, C_obj* caster);
// Writes the record at index count (the caller raises count); nothing when the
// caster is absent or count is outside the table.
void AddShadowRecord(double height, double depthOffset, C_obj* caster, C_shadow* shadows);
// Draws the record at the merge's current index.
void DrawShadowRecord(C_shadow* shadows);
// Orders this frame's records by main key, largest first.
void SortShadowRecords(C_shadow* shadows);
