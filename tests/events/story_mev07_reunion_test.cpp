// Chapter seven's last scenes as the player's scripts play them: who joins
// and when, the lines, cues, floors and endings of each scene, the ring of
// seven, the change to map 283 and the passage that event 112 opens, checked
// cell by cell on a small map.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "battle/battle_globals.h"
#include "core/assets.h"
#include "core/game_state.h"
#include "core/master_access.h"
#include "core/party_table.h"
#include "field/map.h"
#include "script_room.h"
#include "ui/efect.h"

namespace {

// A number no track has: a scene that leaves the music alone leaves it playing.
constexpr MusicTrack kNoTrackPlayed = static_cast<MusicTrack>(77);

class StoryMev07Reunion : public ScriptRoom {
 protected:
  void TearDown() override {
    DropMapChanges();
    ScriptRoom::TearDown();
  }

  void StartAt(int eventId, int progress) {
    g_storyProgress = progress;
    SetPartyByStory();
    g_controlledMember = FirstMember();
    g_eventPhase = 0;
    g_encounterId = 0;
    Start(eventId);
  }

  static int FirstMember() {
    for (int c = 0; c < kPartySize; ++c)
      if (g_partyMembership[c] == 1) return c;
    return 0;
  }

  static std::vector<int> Membership() {
    return std::vector<int>(std::begin(g_partyMembership), std::end(g_partyMembership));
  }
  static std::vector<int> MembershipOfTheStory() {
    const std::vector<int> kept = Membership();
    SetPartyByStory();
    std::vector<int> story = Membership();
    std::copy(kept.begin(), kept.end(), std::begin(g_partyMembership));
    return story;
  }

  // Keys "MEV0" and the number: Keys(70700, 70723) is "MEV070700" .. "MEV070723".
  static std::vector<std::string> Keys(int first, int last) {
    std::vector<std::string> keys;
    for (int n = first; n <= last; ++n) keys.push_back("MEV0" + std::to_string(n));
    return keys;
  }

  // The effects of a kind, in list order.
  static std::vector<const C_efect*> Effects(EfectKind kind) {
    std::vector<const C_efect*> found;
    for (const C_obj* o : g_liveObjectList)
      if (const auto* e = dynamic_cast<const C_efect*>(o); e != nullptr && e->kind == kind) found.push_back(e);
    return found;
  }
};

// The floor each scene writes and the party it leaves: the party the story
// gives at that floor, the join of character 3 at 700 and the whole party at
// 710 included.
TEST_F(StoryMev07Reunion, EachSceneEndsOnItsFloorWithThePartyOfTheStory) {
  const struct Case {
    int event, progress;
    std::map<int, int> replies;
    std::vector<std::string> keys;
    int floor;
    std::vector<int> party;
    Facing facing;
    MusicTrack track;  // kBgmNone: the music is left as it was
  } cases[] = {
      {108, 690, {{0, 100}, {500, 600}}, Keys(70700, 70723), 700, {0, 0, 1, 1}, kFacingDown, kBgmLostForest},
      {109, 700, {{100, 200}, {300, 400}}, Keys(70800, 70816), 710, {1, 1, 1, 1}, kFacingDown, kBgmLostForest},
      {110, 710, {}, Keys(70900, 70904), 720, {1, 1, 1, 1}, kFacingRight, kBgmNone},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.event);
    StartAt(c.event, c.progress);
    g_currentBgm = kNoTrackPlayed;
    EXPECT_LT(Play(c.replies), 6000);
    EXPECT_EQ(g_eventId, kNoEvent);
    EXPECT_EQ(shown, c.keys);
    EXPECT_EQ(g_storyProgress, c.floor);
    EXPECT_EQ(Membership(), c.party);
    EXPECT_EQ(Membership(), MembershipOfTheStory());
    EXPECT_EQ(player->facing, c.facing);
    EXPECT_EQ(g_currentBgm, c.track == kBgmNone ? kNoTrackPlayed : c.track);
    EXPECT_EQ(CountMapChanges(), 0);
  }
}

TEST_F(StoryMev07Reunion, TheJoinWalksToTheApprenticeWaitsForItToLeaveAndRefillsCharacter3) {
  StartAt(108, 690);
  g_partyRecords[3].hp = 1;
  g_partyRecords[3].mp = 0;
  // Without the figure's first cue nothing moves.
  for (int frame = 0; frame < 100; ++frame) Frame();
  EXPECT_EQ(player->eventStep, 100);
  EXPECT_EQ(player->y + player->halfY, 160);
  g_eventPhase = 100;
  // The figure never gives 600: the scene waits after its last line.
  for (int frame = 0; frame < 3000; ++frame) Frame();
  EXPECT_EQ(g_eventPhase, 500);
  EXPECT_EQ(player->eventStep, 1100);
  EXPECT_EQ(g_eventId, kEventReunion);
  EXPECT_EQ(player->x, 1120);
  EXPECT_EQ(player->z, 288);  // walked back up from 372
  EXPECT_EQ(g_storyProgress, 690);
  EXPECT_EQ(g_partyMembership[3], 0);
  g_eventPhase = 600;
  EXPECT_LT(Play(), 100);
  EXPECT_EQ(g_partyRecords[3].hp, GetLevelStat(3, 0));
  EXPECT_EQ(g_partyRecords[3].mp, GetLevelStat(3, 1));
  EXPECT_GT(g_partyRecords[3].hp, 1);
  // Talked to again later, the scene runs again and lowers nothing.
  StartAt(108, 740);
  EXPECT_LT(Play({{0, 100}, {500, 600}}), 6000);
  EXPECT_EQ(g_storyProgress, 740);
  EXPECT_EQ(g_partyMembership[3], 1);
}

TEST_F(StoryMev07Reunion, TheReunionPutsMember0InTheLeadOnItsCell) {
  StartAt(109, 700);
  EXPECT_EQ(g_controlledMember, 2);
  Frame();
  EXPECT_EQ(Membership(), (std::vector<int>{1, 1, 1, 1}));
  EXPECT_EQ(g_controlledMember, 0);
  EXPECT_EQ(player->x, 8 * 32);
  EXPECT_EQ(player->z, 8 * 24 - 12);
  EXPECT_EQ(player->y + player->halfY, 10 * 16);
  for (int frame = 0; frame < 400; ++frame) Frame();
  EXPECT_EQ(g_eventPhase, 100);  // waits for the returning companions
  EXPECT_TRUE(shown.empty());
}

TEST_F(StoryMev07Reunion, TheLastBattleRingAndFanfareEndOnMap283AtTheArrivalTile) {
  StartAt(111, 720);
  g_controlledMember = 0;
  // The scene waits for the companions' cue 500 after its cue 400.
  for (int frame = 0; frame < 3000; ++frame) Frame();
  EXPECT_EQ(g_eventPhase, 400);
  // The ring: seven lights, each put at the front of the list.
  const std::vector<const C_efect*> ring = Effects(kEfectRingLight);
  ASSERT_EQ(ring.size(), 7u);
  const int colours[7] = {0, 1, 6, 2, 3, 4, 5};
  for (int k = 0; k < 7; ++k) {
    SCOPED_TRACE(k);
    const C_efect& e = *ring[6 - k];
    EXPECT_EQ(e.intParam1, colours[k]);
    EXPECT_EQ(e.intParam2, 200);
    EXPECT_EQ(e.intParam3, 300);
    EXPECT_NEAR(e.x, 288 + 50 * std::sin(k * 0.8901179033), 1e-9);
    EXPECT_NEAR(e.y, 112 + 50 * std::cos(3.1415926 + k * 0.8901179033), 1e-9);
    EXPECT_EQ(e.z, 888);
  }
  EXPECT_NEAR(ring[6]->y, 62, 1e-6);  // the first light at the bottom
  ASSERT_EQ(Effects(kEfectRingBurst).size(), 1u);
  EXPECT_EQ(Effects(kEfectRingBurst)[0]->intParam1, 300);

  EXPECT_GT(Play({{400, 500}, {800, 900}, {1200, 1300}}, 9000), 0);
  ASSERT_EQ(CountMapChanges(), 1);
  std::vector<std::string> expected = Keys(71000, 71056);
  const std::vector<std::string> after = Keys(71100, 71130);
  expected.insert(expected.end(), after.begin(), after.end());
  EXPECT_EQ(shown, expected);
  EXPECT_EQ(fought, std::vector<int>{118});
  EXPECT_EQ(g_battleBackground, 116);
  EXPECT_EQ(g_battleFloor, 22);
  EXPECT_EQ(g_encounterCanEscape, 0);
  EXPECT_EQ(g_musicAfterBattle, kBgmNone);
  EXPECT_EQ(g_eventPhase, 1500);
  EXPECT_EQ(player->sequencePhase, 99999);  // the fanfare played out
  EXPECT_EQ(g_storyProgress, 730);
  EXPECT_EQ(Membership(), MembershipOfTheStory());
  ASSERT_NE(MapChange(), nullptr);
  EXPECT_EQ(MapChange()->targetMap, 283);
  EXPECT_EQ(MapChange()->music, kBgmNone);
  EXPECT_EQ(g_arrivalExit.arrivalPending, 1);
  EXPECT_EQ(g_arrivalExit.x, 46);
  EXPECT_EQ(g_arrivalExit.y, 8);
  EXPECT_EQ(g_arrivalExit.z, 49);
  EXPECT_EQ(g_arrivalExit.facingKind, 0);
  EXPECT_EQ(g_eventId, kEventChangingProp);  // the scene change ends it
  EXPECT_EQ(player->eventStep, 999999);
}

// A map with the passage's box x 42..49, y 6..7, z 24..31: walls (block 6,
// variant 0) in some cells, other blocks in others, and markers on every
// column; the cells around the box and the marker of a wall outside it stay.
TEST_F(StoryMev07Reunion, ThePassageEmptiesEveryCellOfItsBoxAndOnlyTheWallsMarkers) {
  Shape(kRoomMap, "room", 64, 12, 52);
  Floor(8);
  player->y = 8 * 16 - player->halfY;
  for (int x = 40; x <= 51; ++x)
    for (int z = 22; z <= 33; ++z) {
      g_map.StoreMarker(x, z, ColumnMarker{7, 5});
      for (int y = 4; y <= 8; ++y) g_map.StoreCell(x, y, z, MapCell{3, 1});
    }
  struct Put {
    int x, y, z;
    MapCell cell;
  };
  const Put puts[] = {
      {42, 6, 24, {6, 0}}, {49, 7, 31, {6, 0}}, {45, 7, 27, {6, 0}},  // walls in the box
      {43, 6, 25, {6, 1}},                                            // block 6 of another variant
      {44, 7, 26, {5, 0}},                                            // variant 0 of another block
      {46, 5, 28, {6, 0}},                                            // a wall above the box
      {41, 6, 24, {6, 0}}, {50, 7, 31, {6, 0}}, {47, 6, 23, {6, 0}},  // walls beside it
      {47, 7, 32, {6, 0}},
  };
  for (const Put& p : puts) g_map.StoreCell(p.x, p.y, p.z, p.cell);

  StartAt(112, 730);
  EXPECT_LT(Play({{500, 600}}, 9000), 9000);
  ASSERT_EQ(g_eventId, kNoEvent);

  for (int x = 40; x <= 51; ++x)
    for (int z = 22; z <= 33; ++z) {
      const bool inColumns = x >= 42 && x <= 49 && z >= 24 && z <= 31;
      const bool wallGone = (x == 42 && z == 24) || (x == 49 && z == 31) || (x == 45 && z == 27);
      const ColumnMarker m = g_map.MarkerAt(x, z);
      SCOPED_TRACE(testing::Message() << "column " << x << ", " << z);
      EXPECT_EQ(m.markerRow, wallGone ? -1 : 7);
      EXPECT_EQ(m.markerKind, wallGone ? -1 : 5);
      for (int y = 4; y <= 8; ++y) {
        SCOPED_TRACE(y);
        const MapCell c = g_map.CellAtIndex(x, y, z);
        MapCell expected{3, 1};
        for (const Put& p : puts)
          if (p.x == x && p.y == y && p.z == z) expected = p.cell;
        if (inColumns && (y == 6 || y == 7)) expected = MapCell{-1, -1};
        EXPECT_EQ(c.blockId, expected.blockId);
        EXPECT_EQ(c.variant, expected.variant);
      }
    }
}

TEST_F(StoryMev07Reunion, TheCombinedCreaturesSceneWaitsForItsLandingAndEndsAt740) {
  Shape(kRoomMap, "room", 64, 12, 52);
  Floor(8);
  StartAt(112, 730);
  g_controlledMember = 2;
  Frame();
  EXPECT_EQ(g_controlledMember, 0);
  EXPECT_EQ(player->x, 46 * 32);
  EXPECT_EQ(player->z, 49 * 24 - 12 - 2);  // the first step of the walk in the same frame
  // The creature never lands: the scene waits on its cue 500.
  for (int frame = 0; frame < 3000; ++frame) Frame();
  EXPECT_EQ(g_eventPhase, 500);
  EXPECT_EQ(player->z, 1008);
  std::vector<std::string> expected = Keys(71200, 71207);
  expected.push_back("MEV071209");  // no line between
  EXPECT_EQ(shown, expected);
  g_eventPhase = 600;
  EXPECT_LT(Play(), 6000);
  expected.pop_back();
  const std::vector<std::string> rest = Keys(71209, 71256);
  expected.insert(expected.end(), rest.begin(), rest.end());
  EXPECT_EQ(shown, expected);
  // The three companions stand by the player, shifted left by 20, until cue 1100.
  const std::vector<const C_efect*> members = Effects(kEfectMemberFigure);
  ASSERT_EQ(members.size(), 3u);
  const double x = 46 * 32 - 20, z = 1008;
  const struct {
    int member;
    double dx, dz;
  } beside[] = {{3, 48, -48}, {2, -16, -48}, {1, 40, 0}};  // the last made is first
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(members[i]->intParam1, beside[i].member);
    EXPECT_EQ(members[i]->intParam2, 4);
    EXPECT_EQ(members[i]->intParam3, 1100);
    EXPECT_EQ(members[i]->x, x + beside[i].dx);
    EXPECT_EQ(members[i]->z, z + beside[i].dz);
  }
  EXPECT_EQ(g_eventPhase, 1100);
  EXPECT_EQ(g_storyProgress, 740);
  EXPECT_EQ(g_currentBgm, kBgmSkyTown);
  EXPECT_EQ(player->facing, kFacingDown);
  EXPECT_EQ(Membership(), MembershipOfTheStory());
}

}  // namespace
