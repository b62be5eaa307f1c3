// The event-script table keeps the order of the calls: the events of one map's
// scenes run before those of later ones, except where the game calls a script
// out of turn (event 14 after 53, the save point's 18 last).
#include <gtest/gtest.h>

#include <vector>

#include "core/event_triggers.h"
#include "core/kind_table.h"
#include "events/event_scripts.h"

namespace {

int PlaceOf(int eventId) {
  const auto rows = EventScriptRows();
  for (size_t i = 0; i < rows.size(); ++i)
    if (rows[i].eventId == EventOf(eventId)) return static_cast<int>(i);
  return -1;
}

TEST(EventScripts, EachEventHasOnePlaceInTheOrder) {
  const auto rows = EventScriptRows();
  const KindTableCheck check =
      CheckKindTable<kEventIdLimit>(rows, [](const EventScriptRow& r) { return EventNumber(r.eventId); });
  EXPECT_TRUE(check.Unique()) << "twice " << check.duplicate << ", stray " << check.outOfRange;
  for (const EventScriptRow& row : rows) EXPECT_EQ(FindEventScript(row.eventId), &row);
  // Events that other actors run have no place.
  for (int id : {0, 1, 3, 25, 26, 126, 131}) EXPECT_EQ(FindEventScript(EventOf(id)), nullptr) << id;
}

// A trigger whose event has no row, or a row without its script, would start
// a scene that never plays.
TEST(EventScripts, EveryEventATriggerStartsHasItsScript) {
  ASSERT_GT(kWorldTriggerRowCount, 0);
  for (int i = 0; i < kWorldTriggerRowCount; ++i) {
    const TriggerRow& row = kWorldTriggerRows[i];
    const EventScriptRow* script = FindEventScript(row.eventId);
    ASSERT_NE(script, nullptr) << "event " << EventNumber(row.eventId) << " of the trigger on map " << row.map;
    EXPECT_NE(script->run, nullptr) << "event " << EventNumber(row.eventId) << " of the trigger on map " << row.map;
  }
}

TEST(EventScripts, TheOutOfTurnCallsKeepTheirPlaces) {
  EXPECT_EQ(PlaceOf(2), 0);
  EXPECT_LT(PlaceOf(8), PlaceOf(6));   // the shopkeeper before the knock-out
  EXPECT_EQ(PlaceOf(14), PlaceOf(53) + 1);
  EXPECT_EQ(PlaceOf(10), PlaceOf(7) + 1);
  EXPECT_EQ(PlaceOf(119), PlaceOf(118) + 1);
  EXPECT_EQ(PlaceOf(18), static_cast<int>(EventScriptRows().size()) - 1);
}

}  // namespace
