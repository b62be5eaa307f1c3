// What the screen shows of the field, for the tools that play or report from
// it (the labels field, the advice bot): a plate or a thing is seen when it
// lies on the 512 x 384 screen under the camera now and no block drawn in
// front of it covers it.
//
// The field draws its blocks back to front, a nearer level over a farther
// one, each block a 32-pixel top face over a 16-pixel front. A block on a
// nearer level than a thing, in a column the thing spans, at a row whose
// picture reaches the thing's part of the screen, is drawn over it: a wall
// in front hides what stands behind it. The camera moves the whole picture
// and never one block against another, so which blocks hide a thing does not
// depend on where the player stands, only whether the camera shows it.
#pragma once

class C_obj;

constexpr int kScreenWidth = 512, kScreenHeight = 384;

// A part of the field's picture in world pixels: across (x) and down the
// picture (y - z, where the screen shows it at that minus the camera's x and
// y - z), and the level it lies on (the blocks of nearer levels are drawn
// over it).
struct PictureArea {
  double left = 0, top = 0, right = 0, bottom = 0;
  int level = 0;
};

// The top face of a run of `cells` plates from cell (x, y, z), counted from 0.
PictureArea TopFaceOf(int x, int y, int z, int cells = 1);

// The middle of a thing's body, where the game puts it on the screen: a point.
PictureArea MiddleOf(const C_obj& thing);

// Whether the area lies whole on the screen under the camera now.
bool OnScreen(const PictureArea& area);

// Whether a block of the loaded room on a nearer level than the area's is
// drawn over some of it.
bool CoveredByBlocks(const PictureArea& area);

// Whether the thing shows now: the middle of its body on the screen and no
// block drawn over it.
bool ThingShown(const C_obj& thing);
