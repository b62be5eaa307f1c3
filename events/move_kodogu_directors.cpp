// The directors of the cut-scene maps: each places the camera, shows its
// scene's lines in batches through its own talk queue and sends the party back
// to the story map. Most follow one plan (a wait, one or two batches, the way
// back); maps 400, 403 and 407 have steps of their own.
#include <span>

#include "core/anim_window.h"
#include "core/assets.h"
#include "core/event_flags.h"
#include "core/game_state.h"
#include "events/move_kodogu.h"
#include "ui/map_change.h"

namespace {

struct CutSceneLine {
  const char* key;
  int slot = 0;  // 0 the upper window, 1 the lower
  int hideWhenDone = 0;
};

// The way back: the story map, the arrival tile and facing, the music the new
// map starts (kBgmNone none), the frames held black and the fade speed.
struct WayBack {
  int map, x, y, z;
  Facing facing;
  MusicTrack music;
  int hold, speed;
};

// The usual director: it resets the cue and puts the camera on itself, waits,
// shows one batch of lines (or two, stopping the music with the second), then
// stops the music unless it already did and leaves.
struct DirectorPlan {
  bool setUp;  // reset the cue and place the camera
  int linesAt; // frames before the first batch
  std::span<const CutSceneLine> first, second;
  WayBack back;
};

// Queues a batch of lines in the talk pattern: count, lines, state and cursor.
void QueueLines(C_moveKodogu& m, std::span<const CutSceneLine> lines) {
  m.talkCount = 0;
  for (const CutSceneLine& line : lines) m.PushTalk(line.slot, line.key, line.hideWhenDone);
  m.talkState = 0;
  m.talkCursor = 0;
}

// The camera on the actor, raised by dy.
void LookAt(const C_moveKodogu& m, double dy) {
  g_cameraX = m.x - 256;
  g_cameraY = m.y + dy;
  g_cameraZ = m.z + 192;
}

void Leave(C_moveKodogu& m, const WayBack& b) {
  m.CloseTalkWindows();
  RequestMapChange(b.x, b.map, b.music, b.hold, b.speed, b.facing, b.y, b.z);
  m.step = kMoveKodoguDone;
}

void RunPlan(C_moveKodogu& m, const DirectorPlan& p) {
  if (m.step == 0) {
    if (p.setUp) {
      g_eventPhase = 0;
      LookAt(m, 0);
    }
    m.frameCounter = 0;
    m.step = 100;
  }
  if (m.step == 100 && ++m.frameCounter >= p.linesAt) {
    QueueLines(m, p.first);
    m.step = 200;
  }
  if (m.step == 200 && m.RunTalkQueue()) {
    if (p.second.empty()) {
      StopBgm();
      Leave(m, p.back);
      return;
    }
    QueueLines(m, p.second);
    StopBgm();
    m.step = 300;
  }
  if (m.step == 300 && m.RunTalkQueue()) Leave(m, p.back);
}

// ---- Map 400 ----

constexpr CutSceneLine k400First[] = {
    {"MEV010600"}, {"MEV010601"}, {"MEV010602"}, {"MEV010603"}, {"MEV010604"},
    {"MEV010605"}, {"MEV010606"}, {"MEV010607"}, {"MEV010608"},
};
constexpr CutSceneLine k400Second[] = {
    {"MEV010609"}, {"MEV010610"}, {"MEV010611"}, {"MEV010612"}, {"MEV010613"}, {"MEV010614"},
    {"MEV010615"}, {"MEV010616"}, {"MEV010617"}, {"MEV010618"}, {"MEV010619"},
};
constexpr CutSceneLine k400Last[] = {{"MEV010620"}, {"MEV010621"}};
constexpr WayBack k400Back{25, 11, 1, 17, kFacingDown, kBgmRoaringMountain, 60, 5};

// ---- Map 401 ----

constexpr CutSceneLine k401Lines[] = {
    {"MEV021100"}, {"MEV021101"}, {"MEV021102"},    {"MEV021103"}, {"MEV021104"},
    {"MEV021105"}, {"MEV021106"}, {"MEV021107"},    {"MEV021108"}, {"MEV021109"},
    {"MEV021110", 1, 1}, {"MEV021111"}, {"MEV021112"}, {"MEV021113"}, {"MEV021114"},
};
constexpr DirectorPlan k401{true, 180, k401Lines, {}, {31, 10, 18, 25, kFacingDown, kBgmNoisyVillage, 60, 5}};

// ---- Map 402 ----

constexpr CutSceneLine k402Lines[] = {
    {"MEV031200"}, {"MEV031201"}, {"MEV031202"}, {"MEV031203"}, {"MEV031204"},
    {"MEV031205"}, {"MEV031206"}, {"MEV031207"}, {"MEV031208"}, {"MEV031209"},
};
constexpr DirectorPlan k402{true, 180, k402Lines, {}, {70, 24, 7, 52, kFacingDown, kBgmSandTown, 60, 5}};

// ---- Map 403: no lines; the scene leaves after 540 frames ----

constexpr int k403Frames = 540;
constexpr WayBack k403Back{130, 5, 15, 5, kFacingDown, kBgmRuins, 60, 5};

// ---- Map 404 ----

constexpr CutSceneLine k404Lines[] = {
    {"MEV040700"}, {"MEV040701"}, {"MEV040702"}, {"MEV040703"}, {"MEV040704"}, {"MEV040705"},
    {"MEV040706"}, {"MEV040707"}, {"MEV040708"}, {"MEV040709"}, {"MEV040710"},
};
constexpr DirectorPlan k404{true, 180, k404Lines, {}, {129, 8, 2, 7, kFacingDown, kBgmBeach, 60, 5}};

// ---- Map 405: the music stops with the second batch ----

constexpr CutSceneLine k405First[] = {
    {"MEV050700"}, {"MEV050701"}, {"MEV050702"}, {"MEV050703"}, {"MEV050704"},
    {"MEV050705"}, {"MEV050706"}, {"MEV050707"}, {"MEV050708"},
};
constexpr CutSceneLine k405Second[] = {
    {"MEV050709"}, {"MEV050710"}, {"MEV050711"}, {"MEV050712"},
    {"MEV050713"}, {"MEV050714"}, {"MEV050715"}, {"MEV050716"},
};
constexpr DirectorPlan k405{true, 180, k405First, k405Second,
                            {160, 12, 8, 6, kFacingDown, kBgmChiritoteTown, 60, 5}};

// ---- Map 406: the cue and the camera are left as the scene entry set them ----

constexpr CutSceneLine k406Lines[] = {
    {"MEV060100"}, {"MEV060101"}, {"MEV060102"}, {"MEV060103"},
    {"MEV060104"}, {"MEV060105"}, {"MEV060106"}, {"MEV060107", 1, 1},
};
constexpr DirectorPlan k406{false, 180, k406Lines, {}, {204, 15, 7, 9, kFacingDown, kBgmHero, 80, 5}};

// ---- Map 407: the train ride ----

constexpr int k407MusicStops = 1174;
constexpr int k407LinesAt = 1480;
constexpr CutSceneLine k407First[] = {{"MEV060511"}, {"MEV060512"}};
constexpr CutSceneLine k407Second[] = {
    {"MEV060513"}, {"MEV060514"}, {"MEV060515"}, {"MEV060516"},
    {"MEV060517"}, {"MEV060518"}, {"MEV060519"},
};
constexpr WayBack k407Back{240, 11, 7, 3, kFacingDown, kBgmCastleTown, 30, 5};

// ---- Map 408 ----

constexpr CutSceneLine k408Lines[] = {
    {"MEV060900"}, {"MEV060901"}, {"MEV060902"}, {"MEV060903"}, {"MEV060904"},
    {"MEV060905"}, {"MEV060906"}, {"MEV060907"}, {"MEV060908"}, {"MEV060909"},
    {"MEV060910"}, {"MEV060911"}, {"MEV060912"}, {"MEV060913"}, {"MEV060914"},
    {"MEV060915"}, {"MEV060916"}, {"MEV060917"}, {"MEV060918"}, {"MEV060919"},
    {"MEV060920"}, {"MEV060921"}, {"MEV060922"}, {"MEV060923"}, {"MEV060924"},
};
constexpr DirectorPlan k408{true, 180, k408Lines, {}, {243, 16, 1, 7, kFacingDown, kBgmAmusementPark, 60, 5}};

// ---- Map 409: the party arrives facing away, to silence ----

constexpr CutSceneLine k409Lines[] = {
    {"MEV080101"}, {"MEV080102"}, {"MEV080103"}, {"MEV080104"}, {"MEV080105"}, {"MEV080106"},
};
constexpr DirectorPlan k409{true, 90, k409Lines, {}, {334, 8, 16, 12, kFacingUp, kBgmNone, 60, 5}};

}  // namespace

void DirectMaomv1(C_moveKodogu& m) {
  if (m.step == 0) {
    g_eventPhase = 0;
    m.frameCounter = 0;
    LookAt(m, 20);
    m.step = 100;
  }
  if (m.step == 100 && ++m.frameCounter >= 120) {
    QueueLines(m, k400First);
    m.step = 200;
  }
  if (m.step == 200 && m.RunTalkQueue()) {
    QueueLines(m, k400Second);
    m.image = SheetCell(Sheet::EnemyLarge, 68);
    m.castsShadow = 1;
    m.PlaceAtTile(9, 3, 12);
    m.x += 16;
    m.step = 300;
  }
  if (m.step == 300 && m.RunTalkQueue()) {
    m.CloseTalkWindows();
    m.walkSteps = 0;
    m.step = 400;
  }
  if (m.step == 400) {
    // Off toward the back; the minion looks up as it passes z 168.
    ++m.walkSteps;
    m.x += 2;
    m.z -= 10;
    AnimateOnSheet(m, Sheet::EnemyLarge, 67, 69, 5, AnimPingPong);
    if (g_eventPhase == 0 && m.z < 168) g_eventPhase = 100;
    if (m.z <= 0 || m.walkSteps >= 301) {
      QueueLines(m, k400Last);
      m.step = 500;
    }
  }
  if (m.step == 500 && m.RunTalkQueue()) {
    StopBgm();
    Leave(m, k400Back);
  }
}

void DirectMaomv2(C_moveKodogu& m) { RunPlan(m, k401); }
void DirectMaomv3(C_moveKodogu& m) { RunPlan(m, k402); }

void DirectUmimv(C_moveKodogu& m) {
  if (m.step == 0) {
    m.frameCounter = 0;
    m.step = 100;
  }
  if (m.step == 100 && ++m.frameCounter >= k403Frames) {
    // The music of the sea scene plays on into the map it returns to.
    RequestMapChange(k403Back.x, k403Back.map, k403Back.music, k403Back.hold, k403Back.speed,
                     k403Back.facing, k403Back.y, k403Back.z);
    g_eventFlags[kFlagSeaSceneSeen] = 1;
    m.step = kMoveKodoguDone;
  }
}

void DirectMaomv4(C_moveKodogu& m) { RunPlan(m, k404); }
void DirectMaomv5(C_moveKodogu& m) { RunPlan(m, k405); }
void DirectResmv1(C_moveKodogu& m) { RunPlan(m, k406); }

void DirectResmv2(C_moveKodogu& m) {
  if (m.step == 0) {
    g_cameraX = m.x + 32 - 256;
    g_cameraY = m.y - 24;
    g_cameraZ = m.z + 192;
    m.frameCounter = 0;
    m.step = 100;
  }
  if (m.step == 100) {
    ++m.frameCounter;
    // The train's sound carries on alone for a while before anyone speaks.
    if (m.frameCounter == k407MusicStops) StopBgm();
    if (m.frameCounter >= k407LinesAt) {
      QueueLines(m, k407First);
      m.step = 200;
    }
  }
  if (m.step == 200 && m.RunTalkQueue()) {
    QueueLines(m, k407Second);
    m.image = SheetCell(Sheet::Vizov, 193);
    g_eventPhase = 100;  // the others look round
    m.step = 300;
  }
  if (m.step == 300 && m.RunTalkQueue()) Leave(m, k407Back);
}

void DirectMaomv6(C_moveKodogu& m) { RunPlan(m, k408); }

void DirectMaomv7(C_moveKodogu& m) {
  AnimateOnSheet(m, Sheet::EnemyLarge, 154, 157, 2, AnimLoop);
  RunPlan(m, k409);
}
