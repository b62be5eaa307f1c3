// Small pictures that say what a thing is (a sword, a key, a drink, a sleeping
// member), for the icon cells of the menus and lists and the command ring. Each
// kind has a shape and colours of its own and a dark outline, so it reads at
// 14 pixels on a light window and on the battle scene alike.
#pragma once

#include "tools/canvas.h"

enum class Icon {
  // Consumables, by what they do.
  Sushi,    // restores HP
  Tea,      // restores MP
  Potato,   // revives
  Burger,   // cures an ailment
  Garlic,   // restores everything
  // Equipment, by slot.
  Sword,
  Shirt,
  Ring,
  Bracelet,
  Badge,
  Boots,
  // Key items, menu entries, commands.
  Key,
  Bag,
  Coin,
  Door,
  Heart,
  Gem,
  Speech,
  Swap,
  Star,
  Run,
  Shield,
  Question,
  Hand,
  // Field actions.
  Stick,
  Knife,
  Cap,
  Eye,
  Fist,
  Impact,
  Pin,
  Bomb,
  Cannon,
  // Jewels, by colour.
  RedGem,
  GreenGem,
  VioletGem,
  YellowGem,
  WhiteGem,
  // A member's state over its face.
  Skull,
  Sleep,
  Poison,
  Faint,
  Weak,
};

// The icon centred on (cx, cy), `size` pixels across.
void DrawIcon(Canvas& canvas, Icon icon, double cx, double cy, double size);

// A solid triangle pointing right (0), down (1), left (2) or up (3), `size`
// pixels long, with a dark outline.
void DrawPointer(Canvas& canvas, double cx, double cy, double size, int direction, Rgba fill);

// Greys the box: what is drawn there keeps its shape and loses its colour.
void Desaturate(Canvas& canvas, int x, int y, int w, int h, double keep);
