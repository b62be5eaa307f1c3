// Every object name in the sample rooms is one the field object factory knows:
// the rooms of the world and the factory's vocabulary never drift apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>

#include "field/field_object_names.h"

namespace fs = std::filesystem;

namespace {

// The names of a room file with the file each was first met in: the text before
// ":" in a depth level, as the room loader reads it (within the first 20 bytes).
void CollectNames(const fs::path& file, std::map<std::string, std::string>& names) {
  // Read whole through the stream buffer: a character iterator, unoptimised
  // and checked like every test source, took seconds over the world's rooms.
  std::ostringstream read;
  read << std::ifstream(file, std::ios::binary).rdbuf();
  const std::string text = std::move(read).str();
  size_t start = 0;
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && text[i] != ',' && text[i] != '\n' && text[i] != '|') continue;
    const std::string level = text.substr(start, i - start);
    const size_t colon = level.find(':');
    if (colon != std::string::npos && colon < 20)
      names.emplace(level.substr(0, colon), file.filename().string());
    start = i + 1;
  }
}

TEST(RoomNames, EveryObjectNamedInTheSampleRoomsIsKnownToTheFactory) {
  const char* dir = std::getenv("SAMPLE_DATA_DIR");
  if (dir == nullptr || !fs::is_directory(fs::path(dir) / "csv")) GTEST_SKIP() << "no sample data";
  std::map<std::string, std::string> names;
  int rooms = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(dir) / "csv")) {
    const std::string name = entry.path().filename().string();
    // Room names are ASCII; the dialogue master's name is not.
    const bool ascii = std::none_of(name.begin(), name.end(), [](char c) { return (c & 0x80) != 0; });
    if (entry.path().extension() != ".csv" || !ascii) continue;
    CollectNames(entry.path(), names);
    ++rooms;
  }
  EXPECT_EQ(rooms, 412);
  for (const char* expected : {"vizov", "title", "gameover", "ending", "rzgame", "minibr", "umimv"})
    EXPECT_EQ(names.count(expected), 1u) << expected;
  for (const auto& [name, file] : names) {
    int number = 0;
    EXPECT_TRUE(FindFieldObjectName(name) != nullptr || FindFieldObjectFamily(name, &number) != nullptr)
        << "\"" << name << "\" in " << file;
  }
}

}  // namespace
