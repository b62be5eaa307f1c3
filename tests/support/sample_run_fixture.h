// A test that plays the generated sample world through playrun: skipped where
// the sample data is not there, with a scratch folder of its own (removed
// afterwards) for the run's input, state log and frames.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

class SampleRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* dir = std::getenv("SAMPLE_DATA_DIR");
    if (dir == nullptr || !std::filesystem::is_directory(std::filesystem::path(dir) / "csv"))
      GTEST_SKIP() << "no sample data";
    sample_ = dir;
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string("playrun_") + test->test_suite_name() + "_" +
                       std::to_string(::getpid()) + "_" + test->name();
    std::replace(name.begin(), name.end(), '/', '_');
    scratch_ = std::filesystem::temp_directory_path() / name;
    std::filesystem::create_directories(scratch_);
  }
  void TearDown() override {
    if (!scratch_.empty()) std::filesystem::remove_all(scratch_);
  }

  // A data folder of the test's own, whose saves stay from run to run (with
  // keepSaves): the sample's pictures, sounds and tables, and an empty save
  // folder.
  std::filesystem::path DataFolderWithOwnSaves() const {
    const std::filesystem::path data = scratch_ / "data";
    std::filesystem::create_directories(data / "data");
    for (const char* part : {"gazo", "oto", "csv"})
      std::filesystem::create_directory_symlink(std::filesystem::absolute(sample_ / part), data / part);
    return data;
  }

  std::filesystem::path sample_, scratch_;
};
