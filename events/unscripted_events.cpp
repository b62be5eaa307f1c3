// STAND-IN (see the header).
#include "events/unscripted_events.h"

#include <algorithm>

#include "actors/kikuo.h"
#include "actors/murabito_scripts.h"
#include "core/game_state.h"
#include "core/helpers.h"

namespace {

// Add an event here when its script is written.
constexpr int kWrittenEvents[] = {0};  // 0 is "no event"

constexpr int kSameMapExit = 7, kKnockedOut = 6, kFellOffMap = 11, kHazardBlock = 15;
constexpr int kWaitsForMapChange = 998;
constexpr int kRestartHold = 10;

}  // namespace

std::span<const int> WrittenEvents() { return kWrittenEvents; }

void EndUnscriptedEvent(C_kikuo& player) {
  if (g_eventId <= 0 || std::ranges::count(kWrittenEvents, g_eventId) > 0) return;
  if (player.eventStep == kWaitsForMapChange) return;
  if (VillagerCarriesEvent()) return;  // the villager talked to ends it
  switch (g_eventId) {
    case kSameMapExit:
      player.ResetActionState();
      player.PlaceAtArrival(player.halfX, player.halfZ, player.halfY);
      player.keptArrival.arrivalPending = 1;  // a later restart comes back here
      player.ComputeCameraBounds();
      player.SnapCamera();
      break;
    case kKnockedOut:
    case kFellOffMap:
    case kHazardBlock:
      player.RestartMap(kRestartHold);
      player.eventStep = kWaitsForMapChange;  // the map change ends the event
      return;
    default:
      break;
  }
  EndEvent();
}
