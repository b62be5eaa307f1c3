// STAND-IN (see the header).
#include "events/unscripted_events.h"

#include <algorithm>

#include "actors/kikuo.h"
#include "core/game_state.h"
#include "core/helpers.h"

namespace {

// Add an event here when its script is written.
constexpr int kWrittenEvents[] = {0};  // 0 is "no event"

// Events that a gimmick's event handler carries to their end by itself (or
// to the map change that ends them); the player has no script of its own in
// them, so the stand-in leaves them alone.
constexpr int kGimmickEvents[] = {
    90,   // a crane prize is won
    93,   // a prize is picked up
    115,  // a floor button sends the player on
    125,  // the race result
};

constexpr int kSameMapExit = 7, kKnockedOut = 6, kFellOffMap = 11, kHazardBlock = 15;
constexpr int kWaitsForMapChange = 998;
constexpr int kRestartHold = 10;

}  // namespace

std::span<const int> WrittenEvents() { return kWrittenEvents; }

void EndUnscriptedEvent(C_kikuo& player) {
  if (g_eventId <= 0 || std::ranges::count(kWrittenEvents, g_eventId) > 0 ||
      std::ranges::count(kGimmickEvents, g_eventId) > 0)
    return;
  if (player.eventStep == kWaitsForMapChange) return;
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
