// The story's event ids (g_eventId, core/game_state.h): their range, which the
// event scripts and the villagers' scripts index their tables by, and a name
// for each event that code outside its own script and rows tells apart. The
// scripts' rows carry their ids as numbers, like the trigger table that
// starts them (core/event_trigger_data.cpp).
#pragma once

// Event ids are below this.
enum { kEventIdLimit = 132 };

enum EventId : int {
  // No event runs: the field is in play.
  kNoEvent = 0,
  // The bamboo is cut: the player's charge, held on the charge trigger until
  // it is full, is let go (its glow still drawn), the prop flies off and the
  // runner (villager type 60) sets off with a bang.
  kEventBambooCut = 21,
  // The opening's call at story 20 (villager type 9 talked to): the party is
  // asked to come along; the picture of the scene goes at its phase 10.
  kEventOpeningCall = 29,
  // The three story pick-ups (gimmicks 53, 54 and 59), carried by the
  // gimmick itself; the player keeps a held pose meanwhile.
  kEventFirstPickUp = 36,
  kEventSecondPickUp = 43,
  kEventThirdPickUp = 71,
  // Aboard the train (map 236) and on its last car (map 235): the scenery
  // runs past the windows.
  kEventTrainRide = 83,
  kEventTrainLastCar = 86,
  // The amusement park (map 243); villager type 94 carries its cues.
  kEventAmusementPark = 89,
  // The blocks of the amusement park's block room are all broken: their gift
  // (started by the field player, not by a trigger).
  kEventBlockGift = 92,
  // The combined creature carries the party in and the passage opens (map 283).
  kEventCreaturePassage = 112,
  // The gathering before the ending (map 2): everyone comes and the hero
  // walks away.
  kEventGathering = 121,
};
