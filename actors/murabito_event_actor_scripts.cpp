// Villagers as figures of story scenes: they change pictures, animate, take
// their places, walk off and leave whenever the scene's story script raises
// g_eventPhase past one of their thresholds. Several thresholds can pass in
// one frame when the cue has already gone further.
#include <cmath>

#include "actors/murabito.h"
#include "actors/murabito_scripts.h"
#include "core/anim_window.h"
#include "core/assets.h"
#include "core/event_flags.h"
#include "core/game_state.h"

namespace {

enum {
  kFirstFrame = 1,     // a talk script's first step
};

void Show(C_murabito& v, Sheet sheet, int cell) { v.image = SheetCell(sheet, cell); }

// Aims the walk at a point; C_chara::WalkTo then follows the heading.
void AimWalk(C_murabito& v, double x, double z) {
  v.heading = std::atan2(z - v.z, x - v.x);
  v.walkSteps = 0;
}

// The cue has reached threshold.
bool Cue(int threshold) { return g_eventPhase >= threshold; }

// ---- Participants ----

void Event61Pictures(C_murabito& v) {
  if (v.villagerType != 80 && v.villagerType != 81) return;
  if (v.eventStep == 0) {
    Show(v, Sheet::Villager, v.villagerType == 81 ? 193 : 181);
    v.eventStep = 100;
  }
}

void Event63Figure(C_murabito& v) {
  if (v.villagerType != 83) return;
  if (v.eventStep == 0) v.eventStep = 100;
  if (v.eventStep == 100) {
    AnimateOnSheet(v, Sheet::Villager, 216, 218, 3, AnimPingPong);
    if (Cue(200)) {
      Show(v, Sheet::Villager, 217);
      v.eventStep = 200;
    }
  }
  if (v.eventStep == 200 && Cue(300)) {
    Show(v, Sheet::Villager, 220);
    v.eventStep = 300;
  }
  if (v.eventStep == 300 && Cue(400)) {
    Show(v, Sheet::Villager, 217);
    v.eventStep = 400;
  }
}

void Event68Figure(C_murabito& v) {
  if (v.villagerType != 85) return;
  if (v.eventStep == 0) {
    Show(v, Sheet::Panya, 135);
    v.eventStep = 100;
  }
  if (v.eventStep == 100 && Cue(100)) {
    Show(v, Sheet::Panya, 7);
    v.eventStep = 200;
  }
}

void Event72Figure(C_murabito& v) {
  if (v.villagerType != 85) return;
  if (v.eventStep == 0) {
    Show(v, Sheet::Panya, 7);
    v.eventStep = 100;
  }
  if (v.eventStep == 100 && Cue(100)) {
    Show(v, Sheet::Panya, 135);
    v.eventStep = 200;
  }
  if (v.eventStep == 200 && Cue(200)) {
    Show(v, Sheet::Panya, 7);
    v.eventStep = 300;
  }
  if (v.eventStep == 300 && Cue(300)) v.lifeState = 2;
}

// The amusement park (event 89): the villager who carries the park's cues
// takes its picture at the event's start, once.
void AmusementParkCarrier(C_murabito& v) {
  constexpr int kCarrierType = 94;
  enum { kCarrierShown = 100 };
  if (v.villagerType != kCarrierType || v.eventStep != 0) return;
  Show(v, Sheet::MobEnemy2, 270);
  v.eventStep = kCarrierShown;
}

// Hidden until cue 3400, then each shows its own picture.
struct Event113Row {
  int type;
  int cell;  // of the villager sheet
};
constexpr Event113Row kEvent113Figures[] = {
    {104, 457}, {105, 465}, {106, 473}, {124, 25}, {125, 13}, {126, 37},
};

const Event113Row* Event113RowFor(int type) {
  for (const Event113Row& row : kEvent113Figures)
    if (row.type == type) return &row;
  return nullptr;
}

void Event113Figures(C_murabito& v) {
  const Event113Row* row = Event113RowFor(v.villagerType);
  if (row == nullptr) return;
  if (v.eventStep == 0) {
    v.image = g_blankImage;
    v.castsShadow = 0;
    v.eventStep = 100;
  }
  if (v.eventStep == 100 && Cue(3400)) {
    v.castsShadow = 1;
    Show(v, Sheet::Villager, row->cell);
    v.eventStep = kParkedAt989;
  }
}

// The gathering: each figure takes its place at cue 200, moves from 600 and
// leaves at 700.
struct GatheringRow {
  int type;
  Sheet sheet;
  int arrivalCell;
  double x, z;
  bool standsOnFloor;  // y = 192 - half height; the others keep their y
  int firstCell, lastCell, mode;
};
constexpr GatheringRow kGatheringFigures[] = {
    {14, Sheet::Villager, 37, 740, 420, false, 36, 38, AnimPingPong},
    {15, Sheet::Villager, 73, 540, 420, true, 72, 74, AnimPingPong},
    {16, Sheet::Villager, 13, 720, 468, false, 12, 14, AnimPingPong},
    {17, Sheet::Villager, 505, 544, 468, true, 504, 506, AnimPingPong},
    {109, Sheet::EnemyLarge, 68, 640, 508, false, 13, 16, AnimLoop},
    {110, Sheet::Onna, 1, 672, 420, true, 408, 409, AnimLoop},
    {111, Sheet::Panya, 7, 708, 420, false, 390, 391, AnimLoop},
    {112, Sheet::MobEnemy2, 363, 588, 508, false, 362, 364, AnimPingPong},
    {113, Sheet::MobEnemy2, 518, 688, 508, false, 517, 519, AnimPingPong},
    {114, Sheet::Mazin, 1, 588, 420, false, 352, 353, AnimLoop},
};
constexpr double kGatheringFloorY = 192;
constexpr int kGatheringTicks = 3;

const GatheringRow* GatheringRowFor(int type) {
  for (const GatheringRow& row : kGatheringFigures)
    if (row.type == type) return &row;
  return nullptr;
}

void GatheringFigures(C_murabito& v) {
  const GatheringRow* row = GatheringRowFor(v.villagerType);
  if (row == nullptr) return;
  if (v.eventStep == 0) v.eventStep = 100;
  if (v.eventStep == 100 && Cue(200)) {
    Show(v, row->sheet, row->arrivalCell);
    v.x = row->x;
    v.z = row->z;
    if (row->standsOnFloor) v.y = kGatheringFloorY - v.halfY;
    v.eventStep = 200;
  }
  if (v.eventStep == 200 && Cue(600)) v.eventStep = 300;
  if (v.eventStep == 300) {
    AnimateOnSheet(v, row->sheet, row->firstCell, row->lastCell, kGatheringTicks, row->mode);
    if (Cue(700)) {
      v.lifeState = 2;
      v.eventStep = kParkedAt999;
    }
  }
}

void Event125Figure(C_murabito& v) {
  if (v.villagerType != 116) return;
  if (v.eventStep == 0) v.eventStep = 100;
  if (v.eventStep == 100 && Cue(100)) {
    Show(v, Sheet::MobEnemy2, 546);
    v.castsShadow = 1;
    v.eventStep = 200;
  }
}

// ---- Talk targets ----

// The baker's figure sets the scene going, turns on its cues, steps toward
// the viewer and walks off to (1120, 300), where it leaves.
void WalkingAwayFigure(C_murabito& v) {
  constexpr double kExitX = 1120, kExitZ = 300;
  if (v.eventStep == kFirstFrame) {
    g_eventPhase = 100;
    v.eventStep = 100;
  }
  if (v.eventStep == 100) {
    AnimateOnSheet(v, Sheet::Panya, 263, 264, 30, AnimLoop);
    if (Cue(200)) {
      v.z -= 24;
      Show(v, Sheet::Panya, 7);
      v.eventStep = 200;
    }
  }
  if (v.eventStep == 200 && Cue(300)) {
    Show(v, Sheet::Panya, 71);
    v.eventStep = 300;
  }
  if (v.eventStep == 300 && Cue(400)) {
    v.scriptTimer = 0;
    v.eventStep = 400;
  }
  if (v.eventStep == 400) {
    v.z -= 2;
    ++v.scriptTimer;
    AnimateOnSheet(v, Sheet::Panya, 0, 2, 10, AnimLoop);
    if (v.scriptTimer >= 10) {
      Show(v, Sheet::Panya, 1);
      v.eventStep = 500;
    }
  }
  if (v.eventStep == 500 && Cue(500)) {
    AimWalk(v, kExitX, kExitZ);
    v.eventStep = 600;
  }
  if (v.eventStep == 600) {
    AnimateOnSheet(v, Sheet::Panya, 0, 2, 10, AnimLoop);
    if (v.WalkTo(kExitX, kExitZ, 2) != 0) {
      g_eventPhase = 600;
      v.lifeState = 2;
      v.eventStep = kParkedAt989;
    }
  }
}

// The caller of the gathering: on a yes the story script of event 121 takes
// over, and the caller turns, walks to its place when g_eventVarA is 1 and
// leaves with the others.
void GatheringCaller(C_murabito& v) {
  constexpr double kPlaceX = 752, kPlaceZ = 468;
  enum { kFirstTime = 100, kAsk = 200, kAgreed = 300 };
  if (v.eventStep == kFirstFrame) {
    FaceTalker(v);
    if (g_eventFlags[kFlagEventActorTalked] == 0) {
      StartLines(v, {{"HIT002503"}, {"HIT002504"}});
      v.eventStep = kFirstTime;
    } else {
      StartLines(v, {{"HIT002505"}});
      v.eventStep = kAsk;
    }
  }
  if (v.eventStep == kFirstTime && LinesDone(v)) {
    CloseLines(v);
    g_eventFlags[kFlagEventActorTalked] = 1;
    v.eventStep = kScriptDone;
  }
  if (v.eventStep == kAsk && LinesDone(v)) {
    if (TalkAnswer(v) == 0) {
      StartLines(v, {{"HIT002506"}});
      v.eventStep = kAgreed;
    } else {
      CloseAndEnd(v);
    }
  }
  if (v.eventStep == kAgreed && LinesDone(v)) {
    CloseLines(v);
    g_eventPhase = 100;
    v.eventStep = 1000;
  }
  if (v.eventStep == 1000 && Cue(200)) {
    Show(v, Sheet::Villager, 88);
    v.eventStep = 1100;
  }
  if (v.eventStep == 1100 && Cue(300)) {
    Show(v, Sheet::Villager, 85);
    v.eventStep = 1200;
  }
  if (v.eventStep == 1200 && g_eventVarA == 1) {
    AimWalk(v, kPlaceX, kPlaceZ);
    v.eventStep = 1300;
  }
  if (v.eventStep == 1300) {
    AnimateOnSheet(v, Sheet::Villager, 84, 86, 8, AnimLoop);
    if (v.WalkTo(kPlaceX, kPlaceZ, 6) != 0) {
      Show(v, Sheet::Villager, 85);
      v.eventStep = 1400;
    }
  }
  if (v.eventStep == 1400 && Cue(600)) v.eventStep = 1500;
  if (v.eventStep == 1500) {
    AnimateOnSheet(v, Sheet::Villager, 84, 86, 3, AnimPingPong);
    if (Cue(700)) v.lifeState = 2;
  }
}

// One row per event: its id, talk script and participant script.
constexpr VillagerScriptRow kScripts[] = {
    {EventOf(61), nullptr, Event61Pictures},
    {EventOf(63), nullptr, Event63Figure},
    {EventOf(68), nullptr, Event68Figure},
    {EventOf(72), nullptr, Event72Figure},
    {EventOf(89), nullptr, AmusementParkCarrier},
    {EventOf(108), WalkingAwayFigure, nullptr},
    {EventOf(113), nullptr, Event113Figures},
    {EventOf(121), GatheringCaller, GatheringFigures},
    {EventOf(125), nullptr, Event125Figure},
};
static_assert(EventsUnique(kScripts), "an event has one row");

}  // namespace

std::span<const VillagerScriptRow> EventActorVillagerScriptRows() { return kScripts; }
