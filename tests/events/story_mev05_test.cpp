// Chapter five's scenes as the player's scripts play them: every scene from
// its gate to its floor with its lines, fights and way out; the picture and
// fades of the fall, the baker joining, the baker leading, and the fight of
// map 201 that waits for its actors, plays the fanfare and hands over to the
// cut-scene map.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "battle/battle_globals.h"
#include "core/assets.h"
#include "core/exit_table.h"
#include "core/game_state.h"
#include "core/master_records.h"
#include "core/party_table.h"
#include "events/event_scripts.h"
#include "story_scene.h"
#include "ui/efect.h"
#include "ui/feedio.h"
#include "ui/image_view.h"

namespace {

class StoryMev05 : public StoryScene {
 protected:
  void SetUp() override {
    StoryScene::SetUp();
    std::fill(std::begin(g_equipCounts), std::end(g_equipCounts), 0);
  }

  template <typename T>
  static std::vector<const T*> Live() {
    std::vector<const T*> found;
    for (const C_obj* o : g_liveObjectList)
      if (const auto* t = dynamic_cast<const T*>(o); t != nullptr && t->lifeState == 1) found.push_back(t);
    return found;
  }
};

// What the actors of map 201 answer: the man's walk (400), the big one's
// landing (600), the man's leap (1200) and the prize over the head (1800).
const std::map<int, int> kMap201Actors = {{300, 400}, {500, 600}, {1100, 1200}, {1700, 1800}};

struct SceneCase {
  const char* name;
  int eventId, progress;
  std::map<int, int> cueReplies;
  std::vector<std::vector<std::string>> keys;  // runs of keys, in the order shown
  std::vector<int> encounters;
  std::set<std::string> lower;  // the keys of the lower window
  int floor;
  int leaderAtEnd;
  std::optional<Facing> facingAtEnd;  // none: the facing the player had
  int mapChange;    // -1: the scene ends itself
};

TEST_F(StoryMev05, EachSceneShowsItsLinesFightsAndLeavesWithItsFloor) {
  using K = std::vector<std::string>;
  const SceneCase cases[] = {
      {"67", 67, 380, {}, {Keys("MEV0500", 0, 5)}, {}, {}, 390, 0, std::nullopt, -1},
      {"68", 68, 390, {}, {Keys("MEV0501", 0, 32)}, {}, {"MEV050104"}, 400, 0, std::nullopt, 159},
      {"72", 72, 440, {}, {Keys("MEV0502", 0, 34)}, {}, {"MEV050213"}, 450, 0, kFacingDown, -1},
      {"73", 73, 450, {}, {Keys("MEV0503", 0, 12)}, {65}, {}, 460, 0, kFacingUp, -1},
      {"74", 74, 460, {}, {Keys("MEV0504", 0, 14)}, {}, {}, 470, 3, kFacingDown, -1},
      {"75", 75, 470, kMap201Actors, {Keys("MEV0505", 0, 22), Keys("MEV0506", 0, 68)}, {79},
       {"MEV050521", "MEV050615", "MEV050619"}, 480, 0, std::nullopt, 405},
  };
  for (const SceneCase& c : cases) {
    SCOPED_TRACE(c.name);
    DropMapChanges();
    fought.clear();
    lowerKeys.clear();
    g_controlledMember = 0;
    StartAt(c.eventId, c.progress);
    player->facing = kFacingLeft;
    ASSERT_LT(Play(c.cueReplies, 8000), 8000);
    K expected;
    for (const K& run : c.keys) Append(expected, run);
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(fought, c.encounters);
    EXPECT_EQ(lowerKeys, c.lower);
    EXPECT_EQ(g_storyProgress, c.floor);
    EXPECT_EQ(g_controlledMember, c.leaderAtEnd);
    EXPECT_EQ(player->eventStep, 999999);
    ExpectPartyOfTheStory();
    if (c.mapChange < 0) {
      EXPECT_EQ(g_eventId, kNoEvent);
      EXPECT_EQ(CountMapChanges(), 0);
      EXPECT_EQ(player->facing, c.facingAtEnd.value_or(kFacingLeft));
    } else {
      EXPECT_EQ(g_eventId, EventOf(c.eventId)) << "the scene change ends it";
      ASSERT_NE(QueuedMapChange(), nullptr);
      EXPECT_EQ(QueuedMapChange()->targetMap, c.mapChange);
    }
  }
}

TEST_F(StoryMev05, TheFallShowsPicture8BehindTheFadesAndSendsThePartyToMap159) {
  StartAt(68, 390);
  g_controlledMember = 2;
  int pictureFrames = 0, heldFades = 0;
  for (int frame = 0; frame < 4000 && CountMapChanges() == 0; ++frame) {
    Frame();
    if (g_eventPictureId == 8) ++pictureFrames;
    heldFades = static_cast<int>(Live<C_niniFeedio>().size());
  }
  ASSERT_EQ(CountMapChanges(), 1);
  EXPECT_EQ(pictureFrames, 481 - 61);  // frames 61 to 480 of the wait
  EXPECT_EQ(g_eventPictureId, 0);
  EXPECT_FALSE(Live<C_imageView>().empty());
  EXPECT_EQ(heldFades, 3);  // the last one is never let go
  EXPECT_EQ(g_eventPhase, 300);
  EXPECT_EQ(g_controlledMember, 0);
  EXPECT_EQ(player->x, 24 * 32);
  EXPECT_LT(player->z, 37 * 24 - 12);  // slid toward the viewer during the lines
  const C_SeniFeedio* change = QueuedMapChange();
  ASSERT_NE(change, nullptr);
  EXPECT_EQ(change->targetMap, 159);
  EXPECT_EQ(change->music, kBgmChiritoteTown);
  EXPECT_EQ(g_arrivalExit.x, 19);
  EXPECT_EQ(g_arrivalExit.y, 11);
  EXPECT_EQ(g_arrivalExit.z, 33);
  EXPECT_EQ(g_arrivalExit.facingKind, 0);
  EXPECT_EQ(g_arrivalExit.arrivalPending, 1);
  EXPECT_EQ(g_currentBgm, kBgmNone);
  EXPECT_EQ(g_storyProgress, 400);
}

TEST_F(StoryMev05, TheBakerJoinsWithHisThingsWornAndHisStrengthWhole) {
  PartyRecord& baker = g_partyRecords[3];
  const PartyRecord kept = baker;
  baker.hp = 1;
  baker.mp = 0;
  for (int slot = 0; slot < 6; ++slot) baker.equipped[slot] = 100 + slot;
  g_equipCounts[44] = 7;  // he brings one of each, not one more
  StartAt(72, 440);
  EXPECT_EQ(g_partyMembership[3], 0);
  // The two friends stand beside the player until cue 300.
  Frame();
  const auto figures = Live<C_efect>();
  ASSERT_EQ(figures.size(), 2u);
  for (const C_efect* f : figures) {
    EXPECT_EQ(f->kind, kEfectMemberFigure);
    EXPECT_EQ(f->intParam2, 4);
    EXPECT_EQ(f->intParam3, 300);
    EXPECT_EQ(f->intParam4, 7);
    EXPECT_EQ(f->x, player->x + (f->intParam1 == 1 ? -32 : 32));
  }
  EXPECT_LT(Play(), 4000);
  EXPECT_EQ(g_partyMembership[3], 1);
  EXPECT_EQ(baker.hp, baker.levelRows[baker.level][0]);
  EXPECT_EQ(baker.mp, baker.levelRows[baker.level][1]);
  EXPECT_EQ(g_equipCounts[44], 1);
  EXPECT_EQ(g_equipCounts[48], 1);
  EXPECT_EQ(baker.equipped[0], 44);
  EXPECT_EQ(baker.equipped[1], 48);
  for (int slot = 2; slot < 6; ++slot) EXPECT_EQ(baker.equipped[slot], 100 + slot);
  EXPECT_EQ(player->x, 24 * 32);
  EXPECT_EQ(player->z, 38 * 24 - 12);  // placed again behind the fade
  EXPECT_EQ(g_eventPhase, 300);
  EXPECT_EQ(g_currentBgm, kBgmChiritoteTown);
  EXPECT_EQ(g_storyProgress, 450);
  ExpectPartyOfTheStory();
  baker = kept;
}

TEST_F(StoryMev05, TheFightOnMap183LeavesTheBattlesMusicAfterPlaying) {
  StartAt(73, 450);
  EXPECT_LT(Play(), 4000);
  EXPECT_EQ(g_battleBackground, 5);
  EXPECT_EQ(g_battleFloor, 15);
  EXPECT_EQ(g_encounterCanEscape, 0);
  EXPECT_EQ(g_musicAfterBattle, kBgmMountain);
  EXPECT_EQ(g_eventPhase, 200);
  EXPECT_EQ(player->y, 20 * 16 - player->halfY);  // dropped onto row 20
}

TEST_F(StoryMev05, TheBakerLeadsOnMap184AndStaysInControl) {
  StartAt(74, 460);
  for (int frame = 0; frame < 40; ++frame) Frame();
  EXPECT_EQ(g_controlledMember, 3);
  EXPECT_EQ(player->halfY, 36);
  EXPECT_EQ(player->x, 8 * 32);
  EXPECT_EQ(Live<C_efect>().size(), 1u);  // the sign over his head
  EXPECT_LT(Play(), 4000);
  EXPECT_EQ(player->z, 120);
  EXPECT_EQ(g_controlledMember, 3);
  EXPECT_EQ(g_leaderVariant, 0);  // the field action chosen anew
  EXPECT_EQ(g_eventPhase, 300);
  EXPECT_EQ(g_currentBgm, kBgmMountain);
}

TEST_F(StoryMev05, TheFightOnMap201WaitsForItsActorsPlaysTheFanfareAndHandsOverToMap405) {
  StartAt(75, 470);
  g_controlledMember = 3;  // as the baker's scene left it
  for (int frame = 0; frame < 1500; ++frame) Frame();
  EXPECT_EQ(g_eventPhase, 300) << "without the actors the scene stops at the cue it gave";
  EXPECT_EQ(g_controlledMember, 0);
  EXPECT_EQ(player->x, 11 * 32);
  EXPECT_EQ(player->z, 288);
  EXPECT_GT(Play(kMap201Actors, 8000), 0);
  ASSERT_EQ(CountMapChanges(), 1);
  EXPECT_EQ(fought, std::vector<int>{79});
  EXPECT_EQ(g_battleBackground, 110);
  EXPECT_EQ(g_battleFloor, 16);
  EXPECT_EQ(g_musicAfterBattle, kBgmNone);
  EXPECT_EQ(player->x, 384);  // walked to the prize's place
  EXPECT_EQ(player->z, 264);
  EXPECT_EQ(player->sequencePhase, 99999);  // the fanfare played out
  EXPECT_EQ(g_eventPhase, 2200);
  ASSERT_NE(QueuedMapChange(), nullptr);
  EXPECT_EQ(QueuedMapChange()->targetMap, 405);
  EXPECT_EQ(QueuedMapChange()->music, kBgmDemonKing);
  EXPECT_EQ(g_storyProgress, 480);
  ExpectPartyOfTheStory();
}

TEST_F(StoryMev05, AFloorBelowTheStoryLeavesItWhereItIs) {
  StartAt(67, 380);
  g_storyProgress = 500;
  EXPECT_LT(Play(), 4000);
  EXPECT_EQ(g_storyProgress, 500);
}

TEST_F(StoryMev05, EachScriptRunsOnlyForItsOwnEvent) {
  for (const int id : {67, 68, 72, 73, 74, 75}) {
    const EventScriptRow* row = FindEventScript(EventOf(id));
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->run, nullptr) << id;
    g_eventId = EventOf(id == 67 ? 68 : 67);
    player->eventStep = 0;
    EXPECT_EQ(RunEventScriptOfRow(*row, *player), 0) << id;
  }
  g_eventId = kNoEvent;
}

}  // namespace
