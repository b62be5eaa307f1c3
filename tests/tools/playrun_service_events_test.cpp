// The field's services and mishaps played on the sample world: a night at the
// inn of map 2, a save at a save point continued from its file, a fall off a
// map, and a ride to another map.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "actors/save_records.h"
#include "core/master_access.h"
#include "core/party_table.h"
#include "support/sample_run_fixture.h"
#include "support/story_chain.h"

namespace {

namespace fs = std::filesystem;

class ServiceRun : public SampleRunTest {
 protected:
  struct SavedAndLoaded {
    ChainResult saved, loaded;
  };
  // The scene's player talks to the save point of its map and says yes; then
  // slot 0 is continued from that save, as file 1 on the title.
  SavedAndLoaded SaveAtTheSavePointAndContinue(const fs::path& data, ChainScene s) {
    s.talkTo = 0;  // the save point
    s.keepSaves = true;
    s.frames = 600;
    SavedAndLoaded r;
    r.saved = PlayScene(data, scratch_, s);
    ChainScene load;
    load.start = "load:0";
    load.keepSaves = true;
    load.frames = 60;
    r.loaded = PlayScene(data, scratch_, load);
    return r;
  }
};

TEST_F(ServiceRun, ANightAtTheInnOfMap2CostsItsFeeAndHealsTheParty) {
  ChainScene s;
  s.map = 2;
  s.x = 59;
  s.y = 5;
  s.z = 10;
  s.progress = 100;
  s.eventId = 4;  // the inn's counter, parameter 0
  s.money = 1000;
  s.party = "0:10,1:10";
  bool hurt = false, healed = false;
  s.eachFrame = [&](int frame) {
    if (frame == 0) {
      for (int c = 0; c < 2; ++c) AddPartyStatus(c, PartyHp, -5);
      hurt = GetPartyRecord(0).hp < GetLevelStat(0, 0);
    }
    healed = GetPartyRecord(0).hp == GetLevelStat(0, 0) && GetPartyRecord(1).hp == GetLevelStat(1, 0);
  };
  const ChainResult r = PlayScene(sample_, scratch_, s);
  ASSERT_EQ(r.exit, PlayrunFramesRan) << r.message;
  EXPECT_EQ(r.eventIdSeen, 4);
  EXPECT_GT(r.eventEndFrame, 0);
  EXPECT_EQ(r.money, 950);
  EXPECT_TRUE(hurt);
  EXPECT_TRUE(healed);
  EXPECT_EQ(r.map, 2);
  EXPECT_EQ(r.x, 39 * 32 - 16);  // in the inn's bed column
}

TEST_F(ServiceRun, ASaveAtASavePointIsContinuedFromTheTitle) {
  const fs::path data = DataFolderWithOwnSaves();
  ChainScene s;
  s.map = 59;
  s.x = 3;
  s.y = 7;
  s.z = 8;
  s.progress = 200;
  s.money = 1234;
  // A game under way with a save id of its own and the party of its chapter.
  s.eachFrame = [](int frame) {
    if (frame != 0) return;
    g_saveId = 4242;
    SetPartyByStory();
  };
  const auto [saved, loaded] = SaveAtTheSavePointAndContinue(data, s);
  ASSERT_EQ(saved.exit, PlayrunFramesRan) << saved.message;
  EXPECT_EQ(saved.eventIdSeen, 18);
  EXPECT_GT(saved.eventEndFrame, 0);
  ASSERT_TRUE(fs::exists(data / "data" / "savedata000.dat"));
  ASSERT_EQ(loaded.exit, PlayrunFramesRan) << loaded.message;
  EXPECT_EQ(loaded.map, 59);
  EXPECT_EQ(loaded.progress, 200);
  EXPECT_EQ(loaded.money, 1234);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(loaded.party[i], saved.party[i]) << i;
}

TEST_F(ServiceRun, AMapStartSavedAtMap1sSavePointIsContinuedOnMap1AtTheSameProgress) {
  // No save id of the test's own: a map start is a game under way, as after
  // a new game on the title. A record without one would read as an empty
  // slot, and continuing it would start a new game on map 2.
  const fs::path data = DataFolderWithOwnSaves();
  ChainScene s;
  s.map = 1;
  s.x = 43;
  s.y = 12;
  s.z = 55;
  s.progress = 40;
  s.money = 777;
  const auto [saved, loaded] = SaveAtTheSavePointAndContinue(data, s);
  ASSERT_EQ(saved.exit, PlayrunFramesRan) << saved.message;
  EXPECT_EQ(saved.eventIdSeen, 18);
  EXPECT_GT(saved.eventEndFrame, 0);
  auto readRecord = [&](const char* name, auto& bytes) {
    std::ifstream in(data / "data" / name, std::ios::binary);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return in.gcount() == static_cast<std::streamsize>(bytes.size());
  };
  SaveRecordBytes record{};
  ASSERT_TRUE(readRecord("savedata000.dat", record));
  const int saveId = UnpackSaveRecordBytes(record).saveId;
  EXPECT_GE(saveId, 1);
  EXPECT_LE(saveId, 10000000);
  // The slot's side record is that game's, as after a new game.
  SlotSideRecordBytes side{};
  EXPECT_TRUE(readRecord("subdata000.dat", side));
  EXPECT_EQ(UnpackSlotSideRecordBytes(side).saveId, saveId);

  ASSERT_EQ(loaded.exit, PlayrunFramesRan) << loaded.message;
  EXPECT_EQ(loaded.map, 1);
  EXPECT_EQ(loaded.progress, 40);
  EXPECT_EQ(loaded.money, 777);
  // Two levels in front of the save point (43, 12, 57).
  EXPECT_EQ(loaded.x, 43 * 32 - 16);
  EXPECT_EQ(loaded.z, 55 * 24 - 12);
}

TEST_F(ServiceRun, TheDecideBotAnswersAQuestionWithTheChosenChoice) {
  ChainScene s;
  s.map = 59;
  s.x = 3;
  s.y = 7;
  s.z = 8;
  s.progress = 200;
  s.talkTo = 0;
  s.choice = 1;  // no: nothing is saved
  s.frames = 400;
  bool savedBefore = true, savedAfter = true;
  s.eachFrame = [&](int frame) {
    const bool saved = fs::exists("./data/savedata000.dat");
    if (frame == 0) savedBefore = saved;
    savedAfter = saved;
  };
  const ChainResult r = PlayScene(sample_, scratch_, s);
  ASSERT_EQ(r.exit, PlayrunFramesRan) << r.message;
  EXPECT_EQ(r.eventIdSeen, 18);
  EXPECT_GT(r.eventEndFrame, 0);
  EXPECT_FALSE(savedBefore);
  EXPECT_FALSE(savedAfter);
}

// The scenes whose player script waits on another participant's cue wait for
// ever without it: each of those participants stands somewhere in the world.
TEST_F(ServiceRun, EveryParticipantTheWrittenScriptsWaitOnIsInTheWorld) {
  const struct {
    int eventId;
    const char* object;  // the room file's name of the participant
  } participants[] = {
      {21, "denata"}, {21, "ttake"},   {22, "royado"},  {24, "monban"},  {24, "sekigai"},
      {35, "mrbt021"}, {52, "mrbt079"}, {62, "mrbt082"}, {64, "mrbt083"}, {65, "mrbt084"},
      {69, "mrbt051"}, {78, "mrbt088"}, {84, "mrbt091"}, {85, "mrbt092"}, {87, "mrbt093"},
      {99, "mrbt097"}, {124, "torace"}, {125, "torace"},
  };
  std::vector<std::string> rooms;
  for (const auto& entry : fs::directory_iterator(sample_ / "csv")) {
    std::ifstream in(entry.path(), std::ios::binary);
    rooms.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  auto placed = [&](const std::string& name) {
    for (const std::string& room : rooms)
      for (size_t at = room.find(name); at != std::string::npos; at = room.find(name, at + 1)) {
        const size_t end = at + name.size();
        const bool wordStart = at == 0 || !std::isalnum(static_cast<unsigned char>(room[at - 1]));
        const bool wordEnd = end == room.size() || !std::isalnum(static_cast<unsigned char>(room[end]));
        if (wordStart && wordEnd) return true;
      }
    return false;
  };
  for (const auto& p : participants) EXPECT_TRUE(placed(p.object)) << p.eventId << " " << p.object;
}

TEST_F(ServiceRun, AFallOffTheMapComesBackWhereThePlayerArrived) {
  ChainScene s;
  s.map = 2;
  s.x = 27;
  s.y = 5;
  s.z = 10;
  s.progress = 10;  // after the opening, which map 2 starts at progress 0
  s.eventId = 11;
  s.bots = {"none"};
  s.frames = 200;
  const ChainResult r = PlayScene(sample_, scratch_, s);
  ASSERT_EQ(r.exit, PlayrunFramesRan) << r.message;
  EXPECT_EQ(r.eventIdSeen, 11);
  EXPECT_GT(r.eventEndFrame, 30);  // half a second, then the map fades in again
  EXPECT_EQ(r.finalEvent, 0);
  EXPECT_EQ(r.map, 2);
  EXPECT_EQ(r.x, 27 * 32 - 16);
  EXPECT_EQ(r.z, 10 * 24 - 12);
}

TEST_F(ServiceRun, AVillagersRideTakesThePartyToItsMap) {
  ChainScene s;
  s.map = 115;  // the villager of the ride to map 129 lives here
  s.x = 5;
  s.y = 70;
  s.z = 3;
  s.progress = 350;
  s.talkTo = 84;
  s.frames = 900;
  const ChainResult r = PlayScene(sample_, scratch_, s);
  ASSERT_EQ(r.exit, PlayrunFramesRan) << r.message;
  EXPECT_EQ(r.eventIdSeen, 65);
  EXPECT_EQ(r.map, 129);
  EXPECT_EQ(r.finalEvent, 0);
  EXPECT_EQ(r.x, 8 * 32 - 16);
  EXPECT_EQ(r.z, 7 * 24 - 12);
}

}  // namespace
