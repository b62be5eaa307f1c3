// Rides to other maps: a villager (or the rail car) asks, and its cue picks
// the destination; the player's script sends the party there and waits for
// the scene change, which ends the event. A cue that names no destination
// keeps the script waiting, so a villager may talk first.
#include <span>

#include "actors/kikuo.h"
#include "core/assets.h"
#include "core/game_state.h"
#include "events/script_steps.h"
#include "events/written_scripts.h"

namespace {

// No track: the destination map's own.
constexpr MusicTrack kMapTrack = static_cast<MusicTrack>(-2);

// One destination: the cue that picks it, with exact (==) or threshold (>=) reading.
struct Destination {
  int cue;
  int map, x, y, z;
  MusicTrack music;
};

struct Ride {
  EventId eventId;
  bool standsFirst;  // pose 0 on the first frame
  bool exactCue;
  bool stopsMusic;   // the music stops just before the request
  int holdFrames;
  std::span<const Destination> destinations;
};

constexpr Destination kTo130[] = {{100, 130, 5, 15, 5, kBgmRuins}};
constexpr Destination kTo129[] = {{100, 129, 8, 2, 7, kBgmBeach}};
constexpr Destination kFerry[] = {
    {100, 6, 25, 11, 11, kMapTrack},
    {200, 236, 17, 9, 7, kMapTrack},
    {300, 240, 11, 7, 4, kMapTrack},
    {400, 236, 17, 9, 7, kBgmHero},
};
constexpr Destination kBoat84[] = {{100, 204, 19, 7, 9, kMapTrack}, {200, 240, 11, 7, 4, kMapTrack}};
constexpr Destination kTo236[] = {{100, 236, 17, 9, 7, kMapTrack}};
constexpr Destination kTo204[] = {{100, 204, 11, 7, 10, kMapTrack}};
constexpr Destination kTo287[] = {{100, 287, 15, 9, 21, kBgmHero}};
constexpr Destination kTo251[] = {{100, 251, 63, 20, 8, kMapTrack}};

constexpr Ride kRides[] = {
    {EventOf(64), true, false, false, 60, kTo130},
    {EventOf(65), true, false, false, 60, kTo129},
    {EventOf(78), true, true, true, 90, kFerry},
    {EventOf(84), true, true, true, 90, kBoat84},
    {EventOf(85), true, true, true, 90, kTo236},
    {EventOf(87), true, true, true, 90, kTo204},
    {EventOf(99), true, true, true, 90, kTo287},
    {EventOf(124), false, true, true, 60, kTo251},
};

enum { kWaitForCue = 100 };

int RunRide(C_kikuo& p, EventId eventId) {
  const Ride* ride = nullptr;
  for (const Ride& r : kRides)
    if (r.eventId == eventId) ride = &r;
  if (p.eventStep == kStepFirst) {
    if (ride->standsFirst) StandStill(p);
    p.eventStep = kWaitForCue;
  }
  if (p.eventStep != kWaitForCue) return 1;
  for (const Destination& d : ride->destinations) {
    if (ride->exactCue ? !CueIs(d.cue) : !CueReached(d.cue)) continue;
    if (ride->stopsMusic) StopBgm();
    const MusicTrack music = d.music == kMapTrack ? MapTrack(d.map) : d.music;
    TravelTo(p, d.map, d.x, d.y, d.z, kFacingDown, music, ride->holdFrames);
    break;
  }
  return 1;
}

}  // namespace

int RunEvent064(C_kikuo& p) { return RunRide(p, EventOf(64)); }
int RunEvent065(C_kikuo& p) { return RunRide(p, EventOf(65)); }
int RunEvent078(C_kikuo& p) { return RunRide(p, EventOf(78)); }
int RunEvent084(C_kikuo& p) { return RunRide(p, EventOf(84)); }
int RunEvent085(C_kikuo& p) { return RunRide(p, EventOf(85)); }
int RunEvent087(C_kikuo& p) { return RunRide(p, EventOf(87)); }
int RunEvent099(C_kikuo& p) { return RunRide(p, EventOf(99)); }
int RunEvent124(C_kikuo& p) { return RunRide(p, EventOf(124)); }
