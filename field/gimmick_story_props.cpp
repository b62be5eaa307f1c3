// Story props, pick-ups and followers: things of single story moments that
// play their part of an event beside its script (cues in g_eventPhase and
// g_eventVarA), pick-ups that raise the story progress, the five walkers met
// in turn, and the blockers that follow the player along one axis.
#include <algorithm>
#include <cmath>

#include "core/anim_window.h"
#include "core/assets.h"
#include "core/event_ids.h"
#include "core/game_state.h"
#include "core/helpers.h"
#include "core/obj.h"
#include "core/scene.h"
#include "core/sound_names.h"
#include "core/story_progress.h"
#include "field/collision.h"
#include "field/ev_sikake.h"
#include "field/frame_waits.h"
#include "field/gimmick_families.h"
#include "field/gimmick_touch.h"
#include "field/player_view.h"
#include "platform/platform.h"
#include "ui/talk_queue.h"

namespace {

constexpr int kElectricField = 10;

// Ground level with the player: the bottoms of the two boxes level.
double BottomLevelY(const C_evSikake& g, const C_playerView& p) { return p.y + p.halfY - g.halfY; }

// ---- Followers (types 39, 40, 42, 43); they update after the player ----

void PlayXFollower(C_evSikake& g) {
  const C_playerView* p = g.player.Get();
  if (p == nullptr) return;
  g.x = p->x;
  g.y = BottomLevelY(g, *p);
  // It rises with a jumping player only so far.
  if (g.y - g.halfY <= g.restY) g.y = g.restY + g.halfY;
  SetAnimWindow(g, 486, 487, 12, AnimLoop);
  g.image = SheetCell(Sheet::MobEnemy2, g.StepAnimation());
}

void PlayXFollowerShade(C_evSikake& g) {
  if (const C_playerView* p = g.player.Get()) g.x = p->x;
}

void PlayZFollower(C_evSikake& g) {
  const C_playerView* p = g.player.Get();
  if (p == nullptr) return;
  g.z = p->z;
  g.y = BottomLevelY(g, *p);
}

void PlayZFollowerShade(C_evSikake& g) {
  if (const C_playerView* p = g.player.Get()) g.z = p->z;
}

// ---- Event 21: the charge trigger and the prop that flies off (types 37, 38) ----

constexpr int kChargeNeeded = 120, kChargeMax = 300;

void PlayChargeTrigger(C_evSikake& g) {
  if (g.state != 0) return;
  if (g.HitByFieldAttack() == kElectricField)
    g.counter = std::min(g.counter + 1, kChargeMax);
  else
    g.counter = std::max(g.counter - 1, 0);
  if (g.counter >= kChargeNeeded) {
    StartGimmickEvent(kEventBambooCut);
    g.state = 10;
  }
}

void EventFlyingProp(C_evSikake& g) {
  if (g_eventId != kEventBambooCut) return;
  switch (g.eventStep) {
    case 0:
      g.eventCounter = 0;
      g.eventStep = 10;
      break;
    case 10:
      if (Waited(g.eventCounter, 120)) {
        g_eventPhase = 10;
        g.eventStep = 20;
      }
      break;
    case 20:
      // The villager of the scene sets variable A to 1 to send it off, and
      // phase 20 once it may end.
      if (g_eventVarA == 1 && g.x < g_cameraX + 612) {
        g.x += 15;
        g.y -= 15;
      }
      if (g_eventPhase == 20 && FramesPassed(g.eventCounter, 120)) {
        EndEvent();
        g.Remove();
      }
      break;
    default:
      break;
  }
}

// ---- Falling blocks of events 31 and 113 (type 48) ----


void EventFallingBlock(C_evSikake& g) {
  if (g_eventId == kEventBlocksFall) {
    switch (g.eventStep) {
      case 0:
        g.eventCounter = 0;
        g.eventStep = 10;
        break;
      case 10:
        if (g_eventPhase > 499) g.eventStep = 20;
        break;
      case 20:
        // One after another, 30 frames apart by subtype.
        if (g.eventCounter >= g.subtype * 30) {
          g.image = SheetCell(Sheet::EnemyHuge, 52);
          g.speedY = 30;
          g.eventStep = 30;
        } else {
          ++g.eventCounter;
        }
        break;
      case 30:
        FallAndLand(&g);
        if (g.speedY == 0) {
          PlaySe(kSeQuake);
          g.eventStep = 40;
        }
        break;
      default:
        break;
    }
  } else if (g_eventId == kEventBlocksCleared) {
    if (g.eventStep == 0)
      g.eventStep = 10;
    else if (g.eventStep == 10 && g_eventPhase > 199)
      g.Remove();
  }
}

// ---- Story pick-ups (types 53, 54, 59) ----

struct PickUp {
  int type;
  int presentAt;     // the exact progress at which it can be taken
  double lift;       // shown this far above the player's head
  EventId eventId;
  const char* dialogueKey;
  SoundEffect sound;
  int progressAfter;
};

constexpr PickUp kPickUps[] = {
    {53, 80, 20, kEventFirstPickUp, "MEV010110", kSeItemGet, 90},
    {54, 180, 4, kEventSecondPickUp, "MEV020505", kSeItemGet, 190},
    {59, 420, 10, kEventThirdPickUp, "HIT051509", kSeNone, 430},
};

const PickUp* PickUpOf(const C_evSikake& g) {
  for (const PickUp& p : kPickUps)
    if (p.type == g.GimmickType) return &p;
  return nullptr;
}

void PlayPickUp(C_evSikake& g) {
  const PickUp* row = PickUpOf(g);
  if (row == nullptr || g.state != 0 || g_storyProgress != row->presentAt) return;
  const C_playerView* p = TouchingPlayer(g);
  if (p == nullptr) return;
  g.eventStep = 0;
  g.eventCounter = 0;
  g.x = p->x;
  g.y = p->y - p->halfY - g.halfY - row->lift;
  g.z = p->z;
  StartGimmickEvent(row->eventId);
  g.state = 10;
}

void EventPickUp(C_evSikake& g) {
  const PickUp* row = PickUpOf(g);
  if (row == nullptr || g_eventId != row->eventId) return;
  switch (g.eventStep) {
    case 0:
      g.QueueLine(row->dialogueKey);
      if (row->sound != kSeNone) PlaySe(row->sound);
      g.eventStep = 10;
      break;
    case 10:
      if (g.LinesRead()) g.eventStep = 20;
      break;
    case 20:
      if (FramesPassed(g.eventCounter, 10)) {
        g_eventPhase = 0;
        StoryFloor(row->progressAfter);
        EndEvent();
        g.Remove();
      }
      break;
    default:
      break;
  }
}

// ---- Story trigger (type 55) ----

void PlayStoryTrigger(C_evSikake& g) {
  if (g.state != 0 || g_storyProgress != 200) return;
  StoryFloor(210);
  g.Remove();
  g.state = 10;
}

// ---- Event 57: the prop that rises over the player and walks onto him (type 56) ----


void EventRisingProp(C_evSikake& g) {
  if (g_eventId != kEventRisingProp) return;
  const C_playerView* p = g.player.Get();
  if (p == nullptr) return;
  // The walk target is kept in the second reference point.
  double& targetX = g.homeX;
  double& targetZ = g.homeZ;
  switch (g.eventStep) {
    case 0:
      g.eventStep = 100;
      break;
    case 100:
      if (g_eventPhase > 99) {
        g.walkSteps = 0;
        g.eventStep = 200;
      }
      break;
    case 200: {
      g.y -= 3;
      const double overHead = p->y - p->halfY - 20;
      if (g.y <= overHead || ++g.walkSteps >= 300) {
        g.y = overHead;
        g.eventCounter = 0;
        PlaySe(kSeBoing);
        g.eventStep = 300;
      }
      break;
    }
    case 300:
      if (FramesPassed(g.eventCounter, 60)) {
        targetX = p->x;
        targetZ = p->z;
        g.heading = std::atan2(p->z - g.z, p->x - g.x);
        g.walkSteps = 0;
        g.eventStep = 400;
      }
      break;
    case 400:
      if (g.WalkTo(targetX, targetZ, 2)) {
        g_eventPhase = 200;
        // Drawn in front of the player from now on.
        g.depthKey = 200;
        g.keepDepthKeys = 1;
        g.eventStep = 500;
      }
      break;
    default:
      break;
  }
}

// ---- Event 59: the prop that rises while the ground shakes (type 58) ----


void EventShakingProp(C_evSikake& g) {
  if (g_eventId != kEventShakingProp) return;
  if (g.eventStep == 0) {
    g.eventStep = 100;
  } else if (g.eventStep == 100) {
    if (g_eventPhase > 99) {
      g.eventCounter = 0;
      g.StartCameraShake(4, 1, 0);
      g.eventStep = 200;
    }
  } else if (g.eventStep == 200) {
    g.StepCameraShake();
    g.y -= 1;
    if (++g.eventCounter % 3 == 0) PlaySe(kSeCar);
    if (g.eventCounter >= 180) {
      g_eventPhase = 200;
      g_cameraX = g.shakeOriginX;
      g_cameraY = g.shakeOriginY;
      PlaySe(kSeRumble);
      g.Remove();
    }
  }
}

// ---- Props that go at a cue (types 60, 62, 65) ----

// Removed once the phase of its event passes 99.
template <EventId Event>
void EventVanishingProp(C_evSikake& g) {
  if (g_eventId != Event) return;
  if (g.eventStep == 0) {
    g.eventCounter = 0;
    g.eventStep = 100;
  } else if (g.eventStep == 100 && g_eventPhase > 99) {
    g.Remove();
  }
}


void EventChangingProp(C_evSikake& g) {
  if (g_eventId != kEventChangingProp) return;
  if (g.eventStep == 0) {
    g.eventStep = 100;
  } else if (g.eventStep == 100 && g_eventPhase > 299) {
    g.image = SheetCell(Sheet::EnemyLarge, 164);
    g.eventStep = 200;
  } else if (g.eventStep == 200 && g_eventPhase > 599) {
    g.Remove();
  }
}

// ---- Story walkers (type 61) ----

constexpr int kWalkerCount = 5, kLastWalker = 4;
constexpr int kWalkFrames = 180;
constexpr int kStartedTalk = 10;

// The way each of the first four walks off: its cells of ザコ敵2 and its step.
struct WalkOff {
  int firstCell, lastCell;
  double dx, dz;
};
constexpr WalkOff kWalkOffs[kLastWalker] = {
    {81, 83, 4, 0}, {72, 74, 0, -4}, {75, 77, -4, 0}, {78, 80, 0, 4}};
constexpr const char* kWalkerLines[kLastWalker] = {"MEV060215", "MEV060216", "MEV060217", "MEV060218"};

void PlayWalker(C_evSikake& g) {
  if (g.state != 0 || g.subtype < 0 || g.subtype >= kWalkerCount) return;
  if (!C_evSikake::WalkerPresent(g.subtype) || TouchingPlayer(g) == nullptr) return;
  g.eventStep = 0;
  StartGimmickEvent(kEventWalkers);
  g.state = kStartedTalk;
}

void EventWalker(C_evSikake& g) {
  // Several walkers may share a map; only the one that was talked to acts.
  if (g_eventId != kEventWalkers || g.state != kStartedTalk) return;
  const int s = g.subtype;
  switch (g.eventStep) {
    case 0:
      if (s == kLastWalker)
        StartTalk(g, {"MEV060219", "MEV060220", "MEV060221", "MEV060222"});
      else
        StartTalk(g, {kWalkerLines[s]});
      g.eventStep = 100;
      break;
    case 100:
      if (g.LinesRead()) g.eventStep = s == kLastWalker ? 1000 : 200;
      break;
    case 200: {
      const WalkOff& w = kWalkOffs[s];
      SetAnimWindow(g, w.firstCell, w.lastCell, 3, AnimPingPong);
      g.image = SheetCell(Sheet::MobEnemy2, g.StepAnimation());
      g.x += w.dx;
      g.z += w.dz;
      if (FramesPassed(g.eventCounter, kWalkFrames)) {
        StoryFloor(530 + 10 * s);
        EndEvent();
        g.Remove();
      }
      break;
    }
    case 1000:
      SetAnimWindow(g, 72, 74, 3, AnimPingPong);
      g.image = SheetCell(Sheet::MobEnemy2, g.StepAnimation());
      g.z -= 10;
      if (FramesPassed(g.eventCounter, kWalkFrames)) {
        StartTalk(g, {"MEV060223", "MEV060224"});
        g.eventStep = 1100;
      }
      break;
    case 1100:
      if (g.RunTalkQueue()) {
        g.CloseTalkWindows();
        StoryFloor(570);
        EndEvent();
        g.Remove();
      }
      break;
    default:
      break;
  }
}

// ---- Set-ups ----

// The followers update after the player (priority 60).
constexpr int kAfterPlayer = 60;

// Type 39: the x follower rises with a jumping player at most 96 above
// where it is made.
void SetUpXFollower(C_evSikake& g) {
  g.updatePriority = kAfterPlayer;
  g.restY = g.y - 96;
}

// Types 40 and 43: the shades are half seen.
void SetUpFollowerShade(C_evSikake& g) {
  g.updatePriority = kAfterPlayer;
  g.alpha = 128;
}

// Type 42.
void SetUpZFollower(C_evSikake& g) { g.updatePriority = kAfterPlayer; }

// Type 48: drawn in front; until the story passes 30 the block hangs unseen
// a screen above its place.
void SetUpFallingBlock(C_evSikake& g) {
  g.depthBias = 24;
  if (g_storyProgress <= 30) {
    g.image = g_blankImage;
    g.y -= kFrameHeight;
  }
}

// Unseen, without shadow and not solid.
void Hide(C_evSikake& g) {
  g.image = g_blankImage;
  g.castsShadow = 0;
  g.solid = 0;
}

// Types 53 and 59: a pick-up is there from its own story progress on.
void SetUpPickUpFrom80(C_evSikake& g) {
  if (g_storyProgress < 80) Hide(g);
}
void SetUpPickUpFrom420(C_evSikake& g) {
  if (g_storyProgress < 420) Hide(g);
}

// Type 61: a story walker is there only at its own story progress.
void SetUpWalker(C_evSikake& g) {
  if (!C_evSikake::WalkerPresent(g.subtype)) Hide(g);
}

struct StoryPropRow {
  int type;
  GimmickHandlers handlers;
};

constexpr StoryPropRow kStoryProps[] = {
    {37, {SolidifyWhenClear, EventFlyingProp}},
    {38, {PlayChargeTrigger, nullptr}},
    {39, {PlayXFollower, nullptr, SetUpXFollower}},
    {40, {PlayXFollowerShade, nullptr, SetUpFollowerShade}},
    {42, {PlayZFollower, nullptr, SetUpZFollower}},
    {43, {PlayZFollowerShade, nullptr, SetUpFollowerShade}},
    {48, {nullptr, EventFallingBlock, SetUpFallingBlock}},
    {53, {PlayPickUp, EventPickUp, SetUpPickUpFrom80}},
    {54, {PlayPickUp, EventPickUp}},
    {55, {PlayStoryTrigger, nullptr}},
    {56, {nullptr, EventRisingProp}},
    {58, {nullptr, EventShakingProp}},
    {59, {PlayPickUp, EventPickUp, SetUpPickUpFrom420}},
    {60, {nullptr, EventVanishingProp<kEventQuiz>}},
    {61, {PlayWalker, EventWalker, SetUpWalker}},
    {62, {nullptr, EventVanishingProp<kEventCollectionGrader>}},
    {65, {nullptr, EventChangingProp}},
};

}  // namespace

GimmickHandlers StoryPropHandlers(int type) {
  for (const StoryPropRow& row : kStoryProps)
    if (row.type == type) return row.handlers;
  return {};
}
