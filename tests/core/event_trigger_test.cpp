/*
 * Checks the event trigger table. BuildEventTriggerTable copies each kWorldTriggerRows row into
 * g_eventTriggers and sets g_eventTriggerCount. AddEventTrigger appends one record after the
 * current count. A row that would go past kTriggerCapacity is dropped, and a warning is written to
 * the debug text. The fixture rebuilds the table both before and after each test, so a test may
 * fill or corrupt it without affecting the next one.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/event_triggers.h"
#include "platform/headless.h"
#include "platform/platform.h"

namespace {

class EventTriggerTable : public ::testing::Test {
 protected:
  void SetUp() override { BuildEventTriggerTable(); }
  void TearDown() override { BuildEventTriggerTable(); }
};

TEST_F(EventTriggerTable, BuildFillsTheListedTriggersAndResetsTheRest) {
  // With more than one record, index kTriggerCapacity - 1 is a different record from index 0, so
  // the two stale writes below hit separate records.
  static_assert(kTriggerCapacity > 1);
  // Stale values in the first and last records that the rebuild is expected to clear.
  g_eventTriggers[kTriggerCapacity - 1].map = 5;
  g_eventTriggers[0].fired = 1;
  BuildEventTriggerTable();
  // Every row of the world, in its order; the records after them unused.
  ASSERT_EQ(g_eventTriggerCount, kWorldTriggerRowCount);
  for (int i = 0; i < kWorldTriggerRowCount; ++i) {
    const TriggerRow& row = kWorldTriggerRows[i];
    const EventTrigger& t = g_eventTriggers[i];
    SCOPED_TRACE(testing::Message() << "row " << i << ": map " << row.map << " event " << EventNumber(row.eventId));
    // Eleven integer fields are gathered into matching arrays so that one loop compares them,
    // reporting each by index. Event ids are compared through EventNumber.
    const int got[] = {t.map, EventNumber(t.eventId), t.kind, t.x, t.y, t.z, t.width, t.depth, t.hintKind,
                       t.eventParam, t.lineMode};
    const int want[] = {row.map, EventNumber(row.eventId), row.kind, row.x, row.y, row.z, row.width,
                        row.depth, row.hintKind, row.eventParam, row.lineMode};
    for (size_t f = 0; f < std::size(got); ++f) EXPECT_EQ(got[f], want[f]) << "field " << f;
    for (int k = 0; k < 4; ++k) EXPECT_EQ(t.dialogueKeys[k], row.dialogueKeys[k]);
    // Height is not taken from the row. Every built record has height 1 and starts with fired 0.
    EXPECT_EQ(t.height, 1);
    EXPECT_EQ(t.fired, 0);
  }
  // Unused records must hold the empty state: map -1, no event, hintKind 1, lineMode -1, height 0
  // and no dialogue key.
  for (int i = kWorldTriggerRowCount; i < kTriggerCapacity; ++i) {
    const EventTrigger& t = g_eventTriggers[i];
    EXPECT_EQ(t.map, -1);
    EXPECT_EQ(t.eventId, kNoEvent);
    EXPECT_EQ(t.hintKind, 1);
    EXPECT_EQ(t.lineMode, -1);
    EXPECT_EQ(t.height, 0);
    EXPECT_TRUE(t.dialogueKeys[0].empty());
  }
}

TEST_F(EventTriggerTable, AddFillsTheNextRecordWithHeightOne) {
  const int next = g_eventTriggerCount;
  ASSERT_LT(next, kTriggerCapacity);
  // The arguments go in the order map, event, kind, x, y, z, width, depth, hintKind, eventParam,
  // lineMode, then four dialogue keys. Height is not an argument and comes out as 1.
  AddEventTrigger(62, EventOf(12), 1, 17, 12, 6, 3, 2, 2, 7, -1, "KBN030100", "KBN030101", "", "X");
  EXPECT_EQ(g_eventTriggerCount, next + 1);
  const EventTrigger& t = g_eventTriggers[next];
  EXPECT_EQ(t.map, 62);
  EXPECT_EQ(t.eventId, EventOf(12));
  EXPECT_EQ(t.kind, 1);
  EXPECT_EQ(t.x, 17);
  EXPECT_EQ(t.y, 12);
  EXPECT_EQ(t.z, 6);
  EXPECT_EQ(t.width, 3);
  EXPECT_EQ(t.height, 1);
  EXPECT_EQ(t.depth, 2);
  EXPECT_EQ(t.hintKind, 2);
  EXPECT_EQ(t.eventParam, 7);
  EXPECT_EQ(t.lineMode, -1);
  EXPECT_EQ(t.fired, 0);
  EXPECT_EQ(t.dialogueKeys[0], "KBN030100");
  EXPECT_EQ(t.dialogueKeys[1], "KBN030101");
  EXPECT_EQ(t.dialogueKeys[2], "");
  EXPECT_EQ(t.dialogueKeys[3], "X");
}

TEST_F(EventTriggerTable, ATriggerPastTheCapacityIsIgnoredWithAWarning) {
  // Appends placeholder triggers until the table is exactly full, however many the build left
  // free.
  while (g_eventTriggerCount < kTriggerCapacity)
    AddEventTrigger(3, EventOf(9), 2, 1, 1, 1, 1, 1, 0, 0, -1, "", "", "", "");
  ASSERT_EQ(g_eventTriggers[kTriggerCapacity - 1].eventId, EventOf(9));
  ClearDebugText();
  // One add beyond capacity must change neither the count nor any record.
  AddEventTrigger(4, EventOf(9999), 1, 1, 1, 1, 1, 1, 0, 0, -1, "KEY", "", "", "");
  EXPECT_EQ(g_eventTriggerCount, kTriggerCapacity);
  for (const EventTrigger& t : g_eventTriggers) EXPECT_NE(t.eventId, EventOf(9999));
  // The warning names the limit and the row left out.
  const std::string warning = HeadlessDebugText();
  EXPECT_NE(warning.find(std::to_string(kTriggerCapacity)), std::string::npos) << warning;
  EXPECT_NE(warning.find("9999"), std::string::npos) << warning;
  ClearDebugText();

  // A count that has gone negative is as full as one that has run past the end.
  g_eventTriggerCount = -1;
  // Even at -1 the count must stay unchanged: the add neither writes a record nor increments the
  // count.
  AddEventTrigger(4, EventOf(9999), 1, 1, 1, 1, 1, 1, 0, 0, -1, "", "", "", "");
  EXPECT_EQ(g_eventTriggerCount, -1);
}

}  // namespace
