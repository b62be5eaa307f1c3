// A damaged save's arrival never strands the player: playrun continues slot 0
// of a data folder of the sample world whose save-point record arrives at a
// damaged place, and the load is either refused as a bad start (exit 2, the
// save file as it was) or the field player comes to rest on the map. Before
// this check such arrivals were taken, and the player rose or fell for ever.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "actors/kikuo.h"
#include "actors/save_records.h"
#include "core/exit_table.h"
#include "core/chapters.h"
#include "core/game_state.h"
#include "core/obj.h"
#include "field/map_info.h"
#include "support/sample_run_fixture.h"
#include "tools/playrun.h"

namespace {

namespace fs = std::filesystem;

// Long enough for a drop from the top of the highest map to land.
constexpr int kFrames = 360;
// The last frames the player must stay put in to count as standing.
constexpr int kStillFrames = 60;

struct DamagedArrival {
  const char* what;
  int map;
  ExitRecord arrival;  // {destination map, exit, x, y, z, width, height, depth, kind, pending, present}
  int leader;
};

class PlayrunDamagedArrival : public SampleRunTest {
 protected:
  // A record on `map` as a save point writes it, with all four characters in
  // the party and `leader` leading.
  static SaveRecord Record(int map, const ExitRecord& arrival, int leader) {
    SaveRecord r;
    r.saveId = 777;
    r.leader = leader;
    r.money = 1000;
    r.growingSkillPower = 150;
    r.startMap = map;
    r.waterLevel = -1;
    r.storyProgress = 450;  // all four members
    r.waterCarryMap = -1;
    r.arrival = arrival;
    r.arrival.arrivalPending = 1;
    r.startHold = 10;
    r.startMusic = -1;
    for (SavedMember& m : r.members) {
      m.hp = 1;
      m.mp = 1;
      for (int s = 0; s < 6; ++s) m.equipped[s] = 100 + s;
    }
    for (int& s : r.defeatedSymbols) s = -1;
    return r;
  }

  static std::vector<unsigned char> Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  // Continues slot 0 from `record`; the outcome is checked here.
  void ExpectRefusedOrStanding(const fs::path& data, const SaveRecord& record) {
    const fs::path save = data / "data" / "savedata000.dat";
    const SaveRecordBytes bytes = PackSaveRecord(record);
    std::ofstream(save, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    const SlotSideRecordBytes side = PackSlotSideRecord({777, 0, 1});
    std::ofstream(data / "data" / "subdata000.dat", std::ios::binary)
        .write(reinterpret_cast<const char*>(side.data()), static_cast<std::streamsize>(side.size()));
    const std::vector<unsigned char> before = Bytes(save);

    PlayrunOptions o;
    o.dataDir = data.string();
    o.frames = kFrames;
    o.start = "load:0";
    o.keepSaves = true;  // on the folder's own save, which a refusal leaves as it was
    std::vector<double> ys;
    bool inside = true;
    o.afterFrame = [&](int frame) {
      const auto* p = dynamic_cast<const C_kikuo*>(g_fieldPlayer.Get());
      if (frame < kFrames - kStillFrames) return;
      if (p == nullptr || g_currentMap != record.startMap) {
        inside = false;
        return;
      }
      const MapInfoRecord m = GetMapInfo(record.startMap);
      inside = inside && p->x - p->halfX >= 0 && p->x + p->halfX <= m.sizeX * 32.0 &&
               (m.sizeZ == 1 || (p->z - p->halfZ >= 0 && p->z + p->halfZ <= m.sizeZ * 24.0)) &&
               p->y + p->halfY <= m.sizeY * 16.0;
      ys.push_back(p->y);
    };
    std::string message;
    const int status = RunPlayrun(o, &message);
    if (status == PlayrunBadArguments) {
      EXPECT_NE(message.find("the save of slot 0"), std::string::npos) << message;
      EXPECT_EQ(Bytes(save), before);  // nothing lost
      return;
    }
    ASSERT_EQ(status, PlayrunFramesRan) << message;
    ASSERT_FALSE(ys.empty());
    EXPECT_TRUE(inside) << "the player's box left the map";
    EXPECT_EQ(ys.front(), ys.back()) << "the player still rises or falls: y " << ys.front()
                                     << " then " << ys.back();
  }
};

TEST_F(PlayrunDamagedArrival, IsRefusedOrThePlayerComesToRestOnTheMap) {
  const fs::path data = DataFolderWithOwnSaves();
  {
    // A first run starts the game, which builds the map and exit tables read below.
    PlayrunOptions o;
    o.dataDir = data.string();
    o.frames = 1;
    std::string message;
    ASSERT_EQ(RunPlayrun(o, &message), PlayrunFramesRan) << message;
  }
  // Map 1 is 76 x 18 x 60 tiles, with a wall column at each side; its exit box
  // at (43, 12, 55) moves the player out of it by the box's sides, which a
  // damaged record may make as large as the grid. A bare tile (present 0)
  // places the player's centre on it.
  const auto exitBox = [](int width, int depth, int kind) {
    return ExitRecord{-1, -1, 43, 12, 55, width, 0, depth, kind, 1, 1};
  };
  const auto tile = [](int x, int y, int z) { return ExitRecord{-1, -1, x, y, z, 0, 0, 0, 0, 1, 0}; };
  const DamagedArrival cases[] = {
      {"kind 2, width 64: the box reaches the east wall", 1, exitBox(64, 0, 2), 0},
      {"kind 2, width 65: the box reaches the east wall", 1, exitBox(65, 0, 2), 0},
      {"kind 6, width 83, the widest character: over the west side", 1, exitBox(83, 0, 6), 2},
      {"kind 12, depth 2 on the first level: over the near side", 1,
       ExitRecord{-1, -1, 43, 12, 1, 0, 0, 2, 12, 1, 1}, 0},
      {"a tile in the west wall column", 1, tile(1, 12, 55), 0},
      // The last depth row (the far side) where the save fuzzer found it.
      {"the last depth row", 140, tile(39, 15, GetMapInfo(140).sizeZ), 0},
      {"the last depth row", 135, tile(12, 54, GetMapInfo(135).sizeZ), 0},
      {"the last depth row, the widest character", 135, tile(12, 54, GetMapInfo(135).sizeZ), 2},
      {"the last depth row", 247, tile(12, 30, GetMapInfo(247).sizeZ), 0},
      // Not damaged: the automatic save of the drop into map 276, two rows
      // high, from 16 rows above it; moved down to row 1 it fell for ever.
      {"an opening above a map two rows high", 276, g_exitTable[276][2], 0},
  };
  for (const DamagedArrival& c : cases) {
    SCOPED_TRACE(std::string(c.what) + " (map " + std::to_string(c.map) + ")");
    ExpectRefusedOrStanding(data, Record(c.map, c.arrival, c.leader));
  }
}

TEST_F(PlayrunDamagedArrival, AMapStartOverNoFloorIsRefusedAsABadStart) {
  const fs::path data = DataFolderWithOwnSaves();
  PlayrunOptions o;
  o.dataDir = data.string();
  o.frames = 1;
  o.start = "map:34:7:7:32";
  std::string message;
  EXPECT_EQ(RunPlayrun(o, &message), PlayrunBadArguments);
  EXPECT_NE(message.find("map start: on map 34 the player at tile 7,7,32"), std::string::npos) << message;
  o.start = "map:34:7:7:28:100";  // on the floor in front of the shop
  EXPECT_EQ(RunPlayrun(o, &message), PlayrunFramesRan) << message;
}

}  // namespace
