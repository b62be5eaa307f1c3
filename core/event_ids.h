// The story's event ids (g_eventId, core/game_state.h): their range, which the
// event scripts and the villagers' scripts index their tables by, and a name
// for each event that code outside its own script and rows tells apart or
// starts; no file keeps a name of its own for one. The scripts' rows carry
// their ids as numbers, written EventOf(number), like the trigger table that
// starts them (core/event_trigger_data.cpp).
#pragma once

// Event ids are below this.
enum { kEventIdLimit = 132 };

// The type of g_eventId and of every row, parameter and field that carries an
// event. A scoped enum, so a number neither becomes an event nor stands for
// one by itself (a switch on an event takes only names or EventOf); its names
// are brought out below, so code says kEventShop.
enum class EventId : int {
  // No event runs: the field is in play.
  kNoEvent = 0,
  // A villager's ordinary talk: the talk event of every villager type that
  // has none of its own.
  kEventVillagerTalk = 1,
  // The field player's own: knocked out (HP gone), taken to another place of
  // the same map by an exit, the shop's counter.
  kEventKnockedOut = 6,
  kEventSameMapExit = 7,
  kEventShop = 8,
  // The map restarts after a fall off it or a hazard block.
  kEventFellOff = 11,
  // The gimmicks': the timed shutter opens, the switch gates open (the
  // eight-switch door, the sliding, lantern, lattice and leaf gates).
  kEventTimedShutter = 13,
  kEventSwitchDoor = 14,
  kEventHazard = 15,
  kEventSlidingGate = 16,
  kEventLanternGate = 17,
  // A save point's talk.
  kEventSavePoint = 18,
  kEventLatticeGate = 19,
  kEventLeafGate = 20,
  // The bamboo is cut: the player's charge, held on the charge trigger until
  // it is full, is let go (its glow still drawn), the prop flies off and the
  // runner (villager type 60) sets off with a bang.
  kEventBambooCut = 21,
  // The player heaves a block; a field enemy has spotted him (its battle); a
  // sentry or a sensor line sends him back.
  kEventHeave = 22,
  kEventSpotted = 23,
  kEventSentBack = 24,
  // The opening's call at story 20 (villager type 9 talked to): the party is
  // asked to come along; the picture of the scene goes at its phase 10.
  kEventOpeningCall = 29,
  // The falling blocks drop (event 31) and are cleared away (event 113).
  kEventBlocksFall = 31,
  // The three story pick-ups (gimmicks 53, 54 and 59), carried by the
  // gimmick itself; the player keeps a held pose meanwhile.
  kEventFirstPickUp = 36,
  kEventSecondPickUp = 43,
  // The four pumpkins are pressed.
  kEventPumpkins = 47,
  // The prop that rises over the player and walks onto him (its fanfare has
  // no picture), and the prop that rises while the ground shakes.
  kEventRisingProp = 57,
  kEventShakingProp = 59,
  kEventThirdPickUp = 71,
  // Villager type 87 takes the party back to the village.
  kEventJourneyBack = 76,
  // The four-question quiz (villager type 89).
  kEventQuiz = 79,
  // The five story walkers met in turn.
  kEventWalkers = 82,
  // Aboard the train (map 236) and on its last car (map 235): the scenery
  // runs past the windows.
  kEventTrainRide = 83,
  kEventTrainLastCar = 86,
  // The collection's grader (villager type 94).
  kEventCollectionGrader = 88,
  // The amusement park (map 243); villager type 94 carries its cues.
  kEventAmusementPark = 89,
  // The crane game's prize falls out.
  kEventCranePrize = 90,
  // The blocks of the amusement park's block room are all broken: their gift
  // (started by the field player, not by a trigger).
  kEventBlockGift = 92,
  // A prize on the field is picked up.
  kEventPrize = 93,
  // The boulder is gone.
  kEventBoulderGone = 105,
  // The reunion of the party.
  kEventReunion = 108,
  // The prop that changes at a cue.
  kEventChangingProp = 111,
  // The combined creature carries the party in and the passage opens (map 283).
  kEventCreaturePassage = 112,
  kEventBlocksCleared = 113,
  // The floor button is pressed.
  kEventFloorButton = 115,
  // The gathering before the ending (map 2): everyone comes and the hero
  // walks away.
  kEventGathering = 121,
  // The race: the race car crosses the finish line; the player reaches the
  // goal, and the car is taken away.
  kEventRaceCarFinish = 124,
  kEventRaceGoal = 125,
};
using enum EventId;

// The one way from a number to an event: the rows of the tables that carry
// events by number (the scripts', the triggers', the gates'), an id read from
// a command line.
constexpr EventId EventOf(int number) { return static_cast<EventId>(number); }
// And back, where an event counts as its number: a table indexed by event, a
// record or a log that keeps the number.
constexpr int EventNumber(EventId event) { return static_cast<int>(event); }
