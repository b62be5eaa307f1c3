// A save write stopped between its temporary file and the rename leaves
// NAME.tmp.XXXXXX in ./data; the game removes those when it starts, and only
// those: its own temporaries of its own save, side and options files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tools/playrun.h"

namespace fs = std::filesystem;

namespace {

class StaleSaveTemporaries : public ::testing::Test {
 protected:
  void SetUp() override {
    scratch_ = fs::temp_directory_path() / ("stale_temporaries_" + std::to_string(::getpid()));
    fs::remove_all(scratch_);
    for (const char* sub : {"gazo", "oto", "csv", "data"}) fs::create_directories(scratch_ / sub);
  }
  void TearDown() override { fs::remove_all(scratch_); }

  void Write(const std::string& name, const std::string& bytes) {
    std::ofstream(scratch_ / "data" / name, std::ios::binary) << bytes;
  }

  fs::path scratch_;
};

TEST_F(StaleSaveTemporaries, AreRemovedAtStartUpAndNothingElseIs) {
  const struct {
    const char* name;
    bool removed;
  } files[] = {
      {"savedata000.dat.tmp.Ab3xYz", true},
      {"autodata002.dat.tmp.QWERTY", true},
      {"subdata001.dat.tmp.123456", true},
      {"opsave.dat.tmp.a1B2c3", true},
      {"savedata000.dat", false},             // the save itself
      {"savedata000.dat.tmp.ABC", false},     // not six characters
      {"savedata000.dat.tmp.ABCDEFG", false},
      {"savedata003.dat.tmp.ABCDEF", false},  // no slot of the game
      {"notes.txt.tmp.ABCDEF", false},        // not a file of the game
      {"savedata000.dat.bak", false},
  };
  for (const auto& f : files) Write(f.name, "record");
  fs::create_directory(scratch_ / "data" / "autodata001.dat.tmp.FOLDER");  // not a plain file

  PlayrunOptions o;
  o.dataDir = scratch_.string();
  o.frames = 1;
  o.start = "title";
  o.keepSaves = true;  // the run's own ./data is the folder's
  std::string message;
  ASSERT_EQ(RunPlayrun(o, &message), PlayrunFramesRan) << message;

  for (const auto& f : files) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(fs::exists(scratch_ / "data" / f.name), !f.removed);
  }
  EXPECT_TRUE(fs::is_directory(scratch_ / "data" / "autodata001.dat.tmp.FOLDER"));
  std::ifstream save(scratch_ / "data" / "savedata000.dat", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(save), {}), "record");
}

}  // namespace
