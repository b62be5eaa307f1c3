#include <gtest/gtest.h>

#include "core/event_triggers.h"

namespace {

class EventTriggerTable : public ::testing::Test {
 protected:
  void SetUp() override { BuildEventTriggerTable(); }
  void TearDown() override { BuildEventTriggerTable(); }
};

TEST_F(EventTriggerTable, BuildFillsTheListedTriggersAndResetsTheRest) {
  g_eventTriggers[119].map = 5;
  g_eventTriggers[0].fired = 1;
  BuildEventTriggerTable();
  EXPECT_EQ(g_eventTriggerCount, 115);
  EXPECT_EQ(g_eventTriggers[0].fired, 0);
  for (int i = 115; i < kTriggerCapacity; ++i) {
    const EventTrigger& t = g_eventTriggers[i];
    EXPECT_EQ(t.map, -1);
    EXPECT_EQ(t.eventId, 0);
    EXPECT_EQ(t.hintKind, 1);
    EXPECT_EQ(t.lineMode, -1);
    EXPECT_EQ(t.height, 0);
    EXPECT_TRUE(t.dialogueKeys[0].empty());
  }
}

TEST_F(EventTriggerTable, AddFillsTheNextRecordWithHeightOne) {
  g_eventTriggerCount = 115;
  AddEventTrigger(62, 12, 1, 17, 12, 6, 3, 2, 2, 7, -1, "KBN030100", "KBN030101", "", "X");
  EXPECT_EQ(g_eventTriggerCount, 116);
  const EventTrigger& t = g_eventTriggers[115];
  EXPECT_EQ(t.map, 62);
  EXPECT_EQ(t.eventId, 12);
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

TEST_F(EventTriggerTable, TheHundredAndTwentyFirstTriggerIsIgnored) {
  while (g_eventTriggerCount < kTriggerCapacity)
    AddEventTrigger(3, 9, 2, 1, 1, 1, 1, 1, 0, 0, -1, "", "", "", "");
  ASSERT_EQ(g_eventTriggers[119].eventId, 9);
  AddEventTrigger(4, 9999, 1, 1, 1, 1, 1, 1, 0, 0, -1, "KEY", "", "", "");
  EXPECT_EQ(g_eventTriggerCount, kTriggerCapacity);
  for (const EventTrigger& t : g_eventTriggers) EXPECT_NE(t.eventId, 9999);

  // A count that has gone negative is as full as one that has run past the end.
  g_eventTriggerCount = -1;
  AddEventTrigger(4, 9999, 1, 1, 1, 1, 1, 1, 0, 0, -1, "", "", "", "");
  EXPECT_EQ(g_eventTriggerCount, -1);
}

}  // namespace
