// The villager scripts' dispatch reads each script's event from its family's
// row: a row the dispatcher drops (its event missing from the dispatcher's
// lists, or taken by another family first) would leave its script silent, and
// a script found for another event would run in a scene not its own.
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
  int rows = 0;
  for (int eventId = -1; eventId <= kEventIdLimit; ++eventId) {
    SCOPED_TRACE("event " + std::to_string(eventId));
    VillagerScripts own;
    for (const Family& family : Families())
      for (const VillagerScriptRow& row : family.rows) {
        if (row.eventId != eventId) continue;
        SCOPED_TRACE(family.name);
        EXPECT_TRUE(own.talk == nullptr || row.talk == nullptr) << "two talk scripts";
        EXPECT_TRUE(own.participant == nullptr || row.participant == nullptr) << "two participant scripts";
        if (row.talk != nullptr) own.talk = row.talk;
        if (row.participant != nullptr) own.participant = row.participant;
        ++rows;
      }
    const VillagerScripts found = FindVillagerScripts(eventId);
    EXPECT_EQ(found.talk, own.talk);
    EXPECT_EQ(found.participant, own.participant);
  }
  // The four families script 47 events between them.
  EXPECT_EQ(rows, 47);
}
