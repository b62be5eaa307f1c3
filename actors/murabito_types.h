// The villager type table and the custom animations, as data: one row per
// villager type 0..126, one row per custom-animated type and one per type
// whose presence depends on the story.
#pragma once
#include <span>

#include "actors/murabito.h"
#include "core/sheet_manifest.h"

// Story-progress rules of the few types whose set-up depends on the progress
// at construction.
enum VillagerTypeRule {
  RuleNone,
  RuleMovedFrom40,     // type 15: from progress 40, z + 192 and y - 32
  RuleStandsAt90,      // type 21: does not wander at progress exactly 90
  RuleOlderFrom740,    // type 71: W3 348 from progress 740
  RuleWalksFrom590,    // type 91: W3 12 with the default box from progress 590
};

struct VillagerTypeRow {
  int type = 0;
  int kind = SpriteCustom;  // layout on the villager sheet; custom: images on `sheet`
  int base = 0;             // first cell of the layout
  Sheet sheet = Sheet::Villager;
  int images[4] = {-1, -1, -1, -1};  // custom standing cells (front, back, left, right); -1 blank
  int halfX = 12, halfY = 32, halfZ = 12;
  int shiftX = 0;
  EventId event = kEventVillagerTalk;
  int param = 0;
  unsigned char target = 1, wander = 0, animate = 1;
  int ticks = 20;
  unsigned char prompt = 0;
  int shadowWidth = 0, shadowDepth = 0;  // above 0: a box shadow (kind 2) of this size
  unsigned char hidden = 0;              // type 31: no shadow, no surface
  VillagerTypeRule rule = RuleNone;

  constexpr VillagerTypeRow Layout(int k, int b) const { auto r = *this; r.kind = k; r.base = b; return r; }
  constexpr VillagerTypeRow W3(int b) const { return Layout(SpriteWalk3, b); }
  constexpr VillagerTypeRow W2(int b) const { return Layout(SpriteWalk2, b); }
  constexpr VillagerTypeRow L2(int b) const { return Layout(SpriteLoop2, b); }
  constexpr VillagerTypeRow S(int b) const { return Layout(SpriteStill, b); }
  constexpr VillagerTypeRow C(Sheet s, int f, int b, int l, int rt) const {
    auto r = *this; r.kind = SpriteCustom; r.sheet = s;
    r.images[0] = f; r.images[1] = b; r.images[2] = l; r.images[3] = rt;
    return r;
  }
  constexpr VillagerTypeRow C(Sheet s, int cell) const { return C(s, cell, cell, cell, cell); }
  constexpr VillagerTypeRow Box(int hx, int hy, int hz) const {
    auto r = *this; r.halfX = hx; r.halfY = hy; r.halfZ = hz; return r;
  }
  constexpr VillagerTypeRow Shift(int dx) const { auto r = *this; r.shiftX = dx; return r; }
  constexpr VillagerTypeRow Event(EventId e) const { auto r = *this; r.event = e; return r; }
  constexpr VillagerTypeRow Param(int p) const { auto r = *this; r.param = p; return r; }
  constexpr VillagerTypeRow NoTarget() const { auto r = *this; r.target = 0; return r; }
  constexpr VillagerTypeRow Wander() const { auto r = *this; r.wander = 1; return r; }
  constexpr VillagerTypeRow Still() const { auto r = *this; r.animate = 0; return r; }
  constexpr VillagerTypeRow Ticks(int t) const { auto r = *this; r.ticks = t; return r; }
  constexpr VillagerTypeRow Prompt() const { auto r = *this; r.prompt = 1; return r; }
  constexpr VillagerTypeRow BoxShadow(int w, int d) const {
    auto r = *this; r.shadowWidth = w; r.shadowDepth = d; return r;
  }
  constexpr VillagerTypeRow Hidden() const { auto r = *this; r.hidden = 1; r.animate = 0; return r; }
  constexpr VillagerTypeRow Rule(VillagerTypeRule u) const { auto r = *this; r.rule = u; return r; }
};

// The row of a type; the defaults for a type outside 0..126 (the ordinary
// talk, blank images, no lines).
const VillagerTypeRow& VillagerTypeFor(int type);
std::span<const VillagerTypeRow> VillagerTypeRows();

// A custom animation: the window on `sheet` a custom-sprite type plays in play
// mode.
struct VillagerAnimationRow {
  int type = 0;
  Sheet sheet = Sheet::Villager;
  int first = 0, last = 0;
  int ticks = 0;                 // 0: the villager's ticksPerCell
  int mode = 0;                  // AnimationMode
  int splitProgress = 0;         // above 0: from this progress the alternative cells
  int laterFirst = 0, laterLast = 0;
  int fastTicksBelow = 0;        // above 0: below this progress 3 ticks a cell
  int activeBelow = 0;           // above 0: plays only below this progress
  unsigned char revealOnly = 0;  // plays only while the reveal form is on
  int frames[2] = {-1, -1};      // a two-entry frame list instead of first..last
};

// The custom animation of a type, or null when it has none.
const VillagerAnimationRow* VillagerAnimationFor(int type);

// The save-point number of a map (-999 for a map without one).
int SavePointNumberOf(int mapId);

// Whether a villager of the type stands in its room at the present story
// progress and event flags; a type without a presence row always does.
bool VillagerPresent(int type);
