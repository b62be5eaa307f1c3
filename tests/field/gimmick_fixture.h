// A small room with a field player for the gimmick tests: an empty grid of
// the given size, the player bound as the field player, the sound effects
// numbered so the log names them, and helpers to count what a gimmick made.
#pragma once
#include <algorithm>
#include <iterator>
#include <vector>

#include "actors/kikuo.h"
#include "core/assets.h"
#include "core/game_state.h"
#include "core/scene.h"
#include "field/ev_sikake.h"
#include "field/gimmick_state.h"
#include "field/room_fixture.h"
#include "ui/serihu.h"

class GimmickRoom : public RoomTest {
 protected:
  static constexpr int kSeBase = 1000;

  void SetUp() override {
    RoomTest::SetUp();
    std::copy(std::begin(g_seHandles), std::end(g_seHandles), savedSe_);
    for (int i = 0; i < kSeCount; ++i) g_seHandles[i] = kSeBase + i;
    HeadlessSoundLog().clear();
    g_updateMode = ModePlay;
    g_eventId = kNoEvent;
    g_eventPhase = g_eventVarA = g_eventVarB = 0;
    g_cameraX = g_cameraY = g_cameraZ = 0;
    g_controlledMember = 0;
    g_revealMode = 0;
    player_ = Spawn(new C_kikuo(3000, 100, 3000));  // far from everything
    player_->halfX = 8;
    player_->halfY = 16;
    player_->halfZ = 6;
    player_->ClearHitBoxes();
    player_->AddHitBox(-8, -16, -6, 8, 16, 6);
    g_fieldPlayer.Set(player_);
  }
  void TearDown() override {
    std::copy(std::begin(savedSe_), std::end(savedSe_), g_seHandles);
    g_fieldPlayer.Set(nullptr);
    g_updateMode = ModePlay;
    g_nextUpdateMode = 0;
    g_eventId = kNoEvent;
    g_eventPhase = g_eventVarA = g_eventVarB = 0;
    g_cameraX = g_cameraY = g_cameraZ = 0;
    g_storyProgress = 0;
    g_screenShakeFrames = 0;
    g_revealMode = 0;
    std::fill(std::begin(g_eventFlags), std::end(g_eventFlags), 0);
    RoomTest::TearDown();
  }

  // An empty sx x sy x sz map as the current map.
  void EmptyMap(int sx, int sy, int sz) {
    g_currentMap = kRoomMap;
    Shape(kRoomMap, "room", sx, sy, sz);
    for (int z = 0; z < sz; ++z)
      for (int y = 0; y < sy; ++y)
        for (int x = 0; x < sx; ++x) g_map.StoreCell(x, y, z, {-1, -1});
  }
  // Solid ground from `row` down over the whole map.
  void Floor(int sx, int sy, int sz, int row) {
    for (int z = 0; z < sz; ++z)
      for (int y = row; y < sy; ++y)
        for (int x = 0; x < sx; ++x) g_map.StoreCell(x, y, z, {300, 0});
  }

  // A gimmick bound to the player (its first update already run).
  C_evSikake* Bound(int type, int sub, double x, double y, double z, int param = 0) {
    auto* g = Spawn(new C_evSikake(type, sub, param, 0, x, y, z));
    const int mode = g_updateMode;
    g_updateMode = 0;  // binds without running a handler
    g->Update();
    g_updateMode = mode;
    return g;
  }

  void PutPlayer(double x, double y, double z) {
    player_->x = x;
    player_->y = y;
    player_->z = z;
  }

  static std::vector<int> Sounds() {
    std::vector<int> out;
    for (const RecordedCall& c : HeadlessSoundLog())
      if (c.op == "StartSoundPlayback") out.push_back(c.handle - kSeBase);
    HeadlessSoundLog().clear();
    return out;
  }

  template <class T>
  static std::vector<T*> Live() {
    std::vector<T*> out;
    for (C_obj* o : g_liveObjectList)
      if (auto* t = dynamic_cast<T*>(o); t != nullptr && t->lifeState == 1) out.push_back(t);
    return out;
  }

  // The player reads every open line to its end.
  static void ReadLines() {
    for (C_serihu* w : Live<C_serihu>()) w->finished = 1;
  }

  // Runs a gimmick's talk step, the player reading each line as it opens,
  // until the step moves on.
  static void ReadThrough(C_evSikake* g) {
    const int step = g->eventStep;
    for (int i = 0; i < 50 && g->eventStep == step && g->lifeState == 1; ++i) {
      g->Update();
      ReadLines();
    }
  }

  C_kikuo* player_ = nullptr;
  int savedSe_[kSeCount] = {};
};
