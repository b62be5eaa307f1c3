// The game started headless in a fresh temporary working directory, so every
// test has its own ./data folder; helpers to write and read data files and to
// press keys through the real frame loop.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/assets.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/scene.h"
#include "platform/headless.h"
#include "support/game_fixture.h"

class ScreensFixture : public GameFixture {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/screens-test-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    old_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_);
    WriteScreenRooms();
    GameFixture::SetUp();
    GiveSoundHandles();
  }

  // The two screen maps' rooms: the title map names the title, map 411 the
  // game-over screen, as the sample world's rooms do.
  static void WriteScreenRooms() {
    std::filesystem::create_directories("csv");
    const std::string rows = "0,0,0,0\n0,0,0,0\n0,0,0,0\n";
    std::ofstream("csv/zzz_title.csv", std::ios::binary) << "title:-1,0,0,0\n" << rows;
    std::ofstream("csv/gameover.csv", std::ios::binary) << "gameover:-1,0,0,0\n" << rows;
  }

  // Without sample data every sound failed to load; distinct stand-in handles
  // let the tests tell in the sound log which effect or track was started.
  static void GiveSoundHandles() {
    for (int i = 0; i < kSeCount; ++i) g_seHandles[i] = 5000 + i;
    for (int i = 0; i < kBgmCount; ++i) g_bgmHandles[i] = 6000 + i;
  }
  void TearDown() override {
    GameFixture::TearDown();
    std::filesystem::current_path(old_);
    std::filesystem::remove_all(dir_);
  }

  static void WriteBytes(const std::string& path, const std::vector<unsigned char>& bytes) {
    std::filesystem::create_directories("data");
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  template <class Bytes>
  static void WriteRecord(const std::string& path, const Bytes& bytes) {
    WriteBytes(path, std::vector<unsigned char>(bytes.begin(), bytes.end()));
  }
  static std::vector<unsigned char> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
  }

  // Leaves the scene and enters the map through the frame loop, as a map
  // change does (without the fade).
  void EnterMap(int map) {
    g_currentMap = map;
    g_sceneState = SceneStateLeave;
    ASSERT_TRUE(RunFrames(2));
  }

  // One frame with the key down, one with it up.
  void Press(int keyCode) {
    HeadlessSetKey(keyCode, true);
    ASSERT_TRUE(RunFrames(1));
    HeadlessSetKey(keyCode, false);
    ASSERT_TRUE(RunFrames(1));
  }
  void PressButton(int button) { Press(g_buttonKeyMap[button]); }

  // The first live object of class T; null when there is none.
  template <class T>
  static T* FindObject() {
    for (C_obj* o : g_liveObjectList)
      if (auto* t = dynamic_cast<T*>(o)) return t;
    return nullptr;
  }
  // How often the sound effect was started since the logs were cleared.
  static int SoundStarts(int effect) {
    int n = 0;
    for (const RecordedCall& c : HeadlessSoundLog())
      n += c.op == "StartSoundPlayback" && c.handle == g_seHandles[effect];
    return n;
  }

  // Runs until the current map is map (at most limit frames).
  bool RunUntilMap(int map, int limit = 400) {
    for (int i = 0; i < limit && g_currentMap != map; ++i)
      if (!RunFrames(1)) return false;
    return g_currentMap == map;
  }

  std::filesystem::path dir_, old_;
};

// Keyboard codes used by the tests.
enum TestKey {
  kKeyZ = 44, kKeyX = 45, kKeyUp = 200, kKeyLeft = 203, kKeyRight = 205, kKeyDown = 208,
};
