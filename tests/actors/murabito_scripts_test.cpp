// The villager scripts' dispatch reads each script's event from its family's
// row: a row the dispatcher drops (taken by another family first, or outside
// the event ids) would leave its script silent, and a script found for another
// event would run in a scene not its own.
#include <gtest/gtest.h>

#include <span>
#include <string>

#include "actors/murabito_scripts.h"

namespace {

struct Family {
  const char* name;
  std::span<const VillagerScriptRow> rows;
};

std::span<const Family> Families() {
  static const Family kFamilies[] = {
      {"common", CommonVillagerScriptRows()},
      {"story", StoryVillagerScriptRows()},
      {"quest", QuestVillagerScriptRows()},
      {"event actor", EventActorVillagerScriptRows()},
  };
  return kFamilies;
}

}  // namespace

TEST(VillagerScriptDispatch, EachEventFindsExactlyTheScriptsOfItsRows) {
  int rows = 0, tableRows = 0;
  for (const Family& family : Families()) tableRows += static_cast<int>(family.rows.size());
  for (int eventId = -1; eventId <= kEventIdLimit; ++eventId) {
    SCOPED_TRACE("event " + std::to_string(eventId));
    VillagerScripts own;
    for (const Family& family : Families())
      for (const VillagerScriptRow& row : family.rows) {
        if (row.eventId != EventOf(eventId)) continue;
        SCOPED_TRACE(family.name);
        EXPECT_TRUE(own.talk == nullptr || row.talk == nullptr) << "two talk scripts";
        EXPECT_TRUE(own.participant == nullptr || row.participant == nullptr) << "two participant scripts";
        if (row.talk != nullptr) own.talk = row.talk;
        if (row.participant != nullptr) own.participant = row.participant;
        ++rows;
      }
    const VillagerScripts found = FindVillagerScripts(EventOf(eventId));
    EXPECT_EQ(found.talk, own.talk);
    EXPECT_EQ(found.participant, own.participant);
  }
  // Every row of the families was met above: none stands outside the event ids.
  EXPECT_EQ(rows, tableRows);
}
