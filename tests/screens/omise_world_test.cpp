// The sample world holds a shop screen exactly where a shopkeeper can hand
// over to one: on every map with a counter (a trigger of the shopkeeper's
// event) or a villager whose talk starts it, and nowhere else.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "actors/murabito_types.h"
#include "core/event_triggers.h"
#include "core/map_info_record.h"
#include "field/map_info.h"

namespace fs = std::filesystem;

namespace {

// The object names of a room file, each once per cell that names it.
std::vector<std::string> RoomObjects(const fs::path& file) {
  // Read whole through the stream buffer: a character iterator, unoptimised
  // and checked like every test source, took seconds over the world's rooms.
  std::ostringstream read;
  read << std::ifstream(file, std::ios::binary).rdbuf();
  const std::string text = std::move(read).str();
  std::vector<std::string> names;
  size_t start = 0;
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && text[i] != ',' && text[i] != '\n' && text[i] != '|') continue;
    const std::string level = text.substr(start, i - start);
    const size_t colon = level.find(':');
    if (colon != std::string::npos) names.push_back(level.substr(0, colon));
    start = i + 1;
  }
  return names;
}

bool IsShopkeeper(const std::string& name) {
  if (name.size() != 7 || name.rfind("mrbt", 0) != 0) return false;
  return VillagerTypeFor(std::stoi(name.substr(4))).event == kEventShop;
}

TEST(ShopWorld, EveryMapWithAShopkeeperHasOneShopScreenAndNoOtherMapHasOne) {
  const char* dir = std::getenv("SAMPLE_DATA_DIR");
  if (dir == nullptr || !fs::is_directory(fs::path(dir) / "csv")) GTEST_SKIP() << "no sample data";
  BuildMapInfoTable();
  std::set<int> counters;
  for (int i = 0; i < kWorldTriggerRowCount; ++i)
    if (kWorldTriggerRows[i].eventId == kEventShop) counters.insert(kWorldTriggerRows[i].map);
  ASSERT_EQ(counters, (std::set<int>{2, 34, 162, 203, 284}));

  std::set<int> shopkeeperTypes;
  for (int map = 0; map < kMapCount; ++map) {
    SCOPED_TRACE(map);
    const std::vector<std::string> names =
        RoomObjects(fs::path(dir) / "csv" / (g_mapInfoTable[map].roomName + ".csv"));
    int screens = 0;
    bool shopkeeper = counters.count(map) > 0;
    for (const std::string& name : names) {
      screens += name == "omiseo";
      if (IsShopkeeper(name)) {
        shopkeeper = true;
        shopkeeperTypes.insert(std::stoi(name.substr(4)));
      }
    }
    EXPECT_EQ(screens, shopkeeper ? 1 : 0);
  }
  EXPECT_EQ(shopkeeperTypes, (std::set<int>{36, 37, 45}));
}

}  // namespace
