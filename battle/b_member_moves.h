// Small steps every member's attack and skill routines share (ShowCell is in
// core/anim_window.h): turning toward a point, the walk out to where a skill
// is played and back home, and the objects they leave behind (put at the
// front of the live list, which owns them).
#pragma once
#include <cmath>

#include "battle/b_chara.h"
#include "core/anim_window.h"  // ShowCell
#include "core/input.h"
#include "core/obj.h"

// A member's window for a MemberAnimation from its table of them; an id
// outside the table changes nothing.
inline void SetMemberAnimation(C_chara& c, const AnimWindow (&windows)[kMemberAnimationCount],
                               int animationId) {
  if (animationId < 0 || animationId >= kMemberAnimationCount) return;
  SetAnimWindow(c, windows[animationId]);
}

// Heading toward a point in x and depth, with the walk counter zeroed, as
// C_chara::WalkTo needs before a walk.
inline void HeadToward(C_chara& c, double tx, double tz) {
  c.heading = std::atan2(tz - c.z, tx - c.x);
  c.walkSteps = 0;
}
// HeadToward the point, remembered as the aim point.
inline void HeadFor(C_bChara& m, double tx, double tz) {
  m.aimX = tx;
  m.aimZ = tz;
  HeadToward(m, tx, tz);
}

// The first of the three walking cells of Divarov, Rizori and Vuvevi (Vizov
// walks on 288..290); a walk shows them to and fro, ticks frames a cell.
constexpr int kWalkCell = 64;

// A skill sets out: home is where the member stands, and it heads for the aim point.
inline void SetOut(C_bChara& m, double tx, double tz) {
  m.homeX = m.x;
  m.homeZ = m.z;
  HeadFor(m, tx, tz);
}
// One frame of the walk to the aim point, speed pixels a frame; true on arrival.
inline bool WalkOut(C_bChara& m, double speed, int ticks, int firstCell = kWalkCell) {
  SetAnimWindow(m, firstCell, firstCell + 2, ticks, AnimPingPong);
  return m.WalkTo(m.aimX, m.aimZ, speed) != 0;
}
// Turning for home once the skill is played.
inline void HeadHome(C_bChara& m) { HeadToward(m, m.homeX, m.homeZ); }
// One frame of the walk home; true once there.
inline bool WalkHome(C_bChara& m, double speed, int ticks, int firstCell = kWalkCell) {
  SetAnimWindow(m, firstCell, firstCell + 2, ticks, AnimPingPong);
  return m.WalkTo(m.homeX, m.homeZ, speed) != 0;
}

template <class T>
T* PushFront(T* object) {
  g_liveObjectList.push_front(object);
  return object;
}
