// A test fixture that starts the game headless (window set-up, platform,
// GameInit) and drives the real frame loop frame by frame. On failure the
// frame being drawn is saved as <suite>.<test>.png in the working directory.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/obj.h"

class GameFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Runs n frames of the real loop; false as soon as the loop ends the program.
  bool RunFrames(int n);

  // Puts an object at the front of the live list, as spawners do, and returns it.
  template <class T>
  T* Spawn(T* object) {
    g_liveObjectList.push_front(object);
    return object;
  }
};

// Deletes every object of both lists (the set-aside field too) and puts the
// scene globals back to a running field scene of map 0 in play mode: camera at
// 0, no strips, no water, no shadows (flat map), no field player.
void ResetSceneForTest();

// Names of the objects in list order.
std::vector<std::string> LiveObjectNames();
