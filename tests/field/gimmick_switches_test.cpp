// Switches: which field attack a gimmick sees (the newest overlapping one, a
// shot used up by the hit), candles lit by a blast and put out by a slash,
// the block that is solid only while switches 0..3 are off, the pumpkins that
// write saved flags and start the quake of event 47, and the one-shot
// switches worked by a touch, an attack or a stake driven down.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "actors/f_atack.h"
#include "actors/kikuo.h"
#include "core/assets.h"
#include "core/event_flags.h"
#include "core/game_state.h"
#include "core/scene.h"
#include "core/sound_names.h"
#include "field/ev_sikake.h"
#include "field/gimmick_state.h"
#include "field/room_fixture.h"
#include "ui/serihu.h"

namespace {

constexpr int kSeBase = 1000;

class Switches : public RoomTest {
 protected:
  void SetUp() override {
    RoomTest::SetUp();
    Shape(kRoomMap, "room", 16, 16, 16);
    for (int z = 0; z < 16; ++z)
      for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) g_map.StoreCell(x, y, z, {-1, -1});
    std::copy(std::begin(g_seHandles), std::end(g_seHandles), savedSe_);
    for (int i = 0; i < kSeCount; ++i) g_seHandles[i] = kSeBase + i;
    HeadlessSoundLog().clear();
    g_updateMode = 1;
    player_ = Spawn(new C_kikuo(2000, 100, 2000));  // far from everything
    player_->halfX = 8;
    player_->halfY = 16;
    player_->halfZ = 6;
    player_->AddHitBox(-8, -16, -6, 8, 16, 6);
    g_fieldPlayer.Set(player_);
  }
  void TearDown() override {
    std::copy(std::begin(savedSe_), std::end(savedSe_), g_seHandles);
    g_fieldPlayer.Set(nullptr);
    ResetGimmickSceneState();
    for (int f = 1; f <= 4; ++f) g_eventFlags[f] = 0;
    g_updateMode = 1;
    g_eventId = kNoEvent;
    g_storyProgress = 0;
    RoomTest::TearDown();
  }
  static std::vector<int> Sounds() {
    std::vector<int> out;
    for (const RecordedCall& c : HeadlessSoundLog())
      if (c.op == "StartSoundPlayback") out.push_back(c.handle - kSeBase);
    HeadlessSoundLog().clear();
    return out;
  }
  // A gimmick bound to the player (its first update done).
  C_evSikake* Make(int type, int subtype, int param = 0, double x = 100, double y = 100,
                   double z = 100) {
    auto* g = Spawn(new C_evSikake(type, subtype, param, 0, x, y, z));
    g->Update();
    return g;
  }
  void PutPlayerOn(const C_evSikake& g) {
    player_->x = g.x;
    player_->y = g.y;
    player_->z = g.z;
  }
  void PlayerAway() { player_->x = player_->z = 2000; }
  // A field attack of the given kind centred on (x, y, z): kinds 7, 8, 9 and
  // 11 are thrown objects, the others follow the player.
  C_chara* Attack(int kind, double x, double y, double z, Facing direction = kFacingDown) {
    if (kind == 7 || kind == 8 || kind == 9 || kind == 11)
      return Spawn(new C_ftobiDogu(direction, kind, x, y, z));
    return Spawn(new C_fAtack(nullptr, kind, x, y, z));
  }
  static void Clear(C_obj* o) { o->lifeState = 2; }

  C_kikuo* player_ = nullptr;
  int savedSe_[kSeCount] = {};
};

TEST_F(Switches, TheNewestOverlappingAttackWinsAndAShotIsUsedUpByTheHit) {
  const struct Case {
    const char* what;
    std::vector<int> kinds;  // made in this order, so the last is the newest
    double dx;               // offset of every attack from the gimmick
    bool lastDying;
    int expected;
  } cases[] = {
      {"nothing there", {}, 0, false, 0},
      {"a slash", {2}, 0, false, 2},
      {"a slash, then a blast", {2, 8}, 0, false, 8},
      {"a blast, then a hammer blow", {8, 3}, 0, false, 3},
      {"the electric field", {10}, 0, false, 10},
      {"a ground pound's shock", {9}, 0, false, 9},
      {"an attack out of reach", {2}, 200, false, 0},
      {"a slash, then a dying blast", {2, 8}, 0, true, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    C_evSikake* g = Make(7, 0);
    std::vector<C_chara*> made;
    for (int kind : c.kinds) made.push_back(Attack(kind, g->x + c.dx, g->y, g->z));
    if (c.lastDying) made.back()->lifeState = 2;
    EXPECT_EQ(g->HitByFieldAttack(), c.expected);
    for (C_chara* a : made) Clear(a);
    Clear(g);
  }

  // A shot: reported with its direction, burst at once into a blast at the
  // front of the list, so a second gimmick in its way sees the blast.
  C_evSikake* first = Make(26, 0);
  C_evSikake* second = Make(26, 1);
  auto* shot = static_cast<C_ftobiDogu*>(Attack(7, first->x, first->y, first->z, kFacingUpLeft));
  EXPECT_EQ(first->HitByFieldAttack(), 7);
  EXPECT_EQ(first->projectileDirection, kFacingUpLeft);
  EXPECT_EQ(shot->lifeState, 2);
  auto* blast = dynamic_cast<C_ftobiDogu*>(g_liveObjectList.front());
  ASSERT_NE(blast, nullptr);
  EXPECT_EQ(blast->projectileKind, 8);
  EXPECT_EQ(second->HitByFieldAttack(), 8);
}

TEST_F(Switches, ABlastLightsACandleAndASlashPutsItOut) {
  const struct Case {
    const char* what;
    bool lit;
    int kind;
    bool litAfter;
    std::vector<int> sounds;
  } cases[] = {
      {"unlit, blast", false, 8, true, {12}},
      {"unlit, slash", false, 2, false, {}},
      {"unlit, hammer", false, 3, false, {}},
      {"lit, slash", true, 2, false, {36}},
      {"lit, blast", true, 8, true, {}},
      {"lit, electric field", true, 10, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetGimmickSceneState();
    C_evSikake* g = Make(c.lit ? 8 : 7, 2);
    C_chara* a = Attack(c.kind, g->x, g->y, g->z);
    Sounds();
    g->Update();
    EXPECT_EQ(g->state, c.litAfter ? 20 : 0);
    EXPECT_EQ(g_gimmickSwitches[2], c.litAfter ? 1 : 0);
    EXPECT_EQ(Sounds(), c.sounds);
    Clear(a);
    Clear(g);
  }
}

TEST_F(Switches, AShotAtACandleBurstsAndItsBlastLightsTheCandleNextFrame) {
  C_evSikake* g = Make(7, 1);
  C_chara* shot = Attack(7, g->x, g->y, g->z);
  g->Update();
  EXPECT_EQ(shot->lifeState, 2);
  EXPECT_EQ(g->state, 0);
  g->Update();  // the blast now stands at the front
  EXPECT_EQ(g->state, 20);
  EXPECT_EQ(g_gimmickSwitches[1], 1);
}

TEST_F(Switches, TheSwitchOffBlockIsSolidOnlyWhileSwitchesZeroToThreeAreOffAndThePlayerIsOut) {
  auto* g = Spawn(new C_evSikake(3, 0, 0, 0, 100, 100, 100));
  g->Update();  // the first frame: solid, silently
  EXPECT_EQ(g->solid, 1);
  EXPECT_EQ(g->alpha, 255);
  EXPECT_EQ(Sounds(), std::vector<int>{});

  g_gimmickSwitches[3] = 1;
  g->Update();
  EXPECT_EQ(g->solid, 0);
  EXPECT_EQ(g->alpha, 128);
  EXPECT_EQ(Sounds(), std::vector<int>{42});

  g_gimmickSwitches[3] = 0;
  g_gimmickSwitches[4] = 1;  // switches beyond 3 do not count
  PutPlayerOn(*g);
  for (int frame = 0; frame < 5; ++frame) g->Update();
  EXPECT_EQ(g->solid, 0);  // waits for the player to step out
  EXPECT_EQ(Sounds(), std::vector<int>{});
  PlayerAway();
  g->Update();
  EXPECT_EQ(g->solid, 1);
  EXPECT_EQ(Sounds(), std::vector<int>{35});
}

TEST_F(Switches, PumpkinsWriteTheirFlagsAndTheFourthStartsTheQuake) {
  const struct Case {
    const char* what;
    std::vector<int> flagsBefore;
    int subtype;
    std::vector<int> flagsAfter;  // flags 1..4
    bool quake;
    bool sound;
  } cases[] = {
      {"the first", {}, 0, {1, 0, 0, 0}, false, true},
      {"the third", {1, 3}, 1, {1, 1, 1, 0}, false, true},
      {"the fourth", {1, 2, 3}, 3, {1, 1, 1, 1}, true, true},
      {"one already pressed", {2}, 1, {0, 1, 0, 0}, false, false},
      {"a fifth (no flag of its own)", {1, 2, 3}, 4, {1, 1, 1, 0}, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (int f = 1; f <= 4; ++f) g_eventFlags[f] = 0;
    for (int f : c.flagsBefore) g_eventFlags[f] = 1;
    g_eventId = kNoEvent;
    g_updateMode = 1;
    C_evSikake* g = Make(9, c.subtype);
    Sounds();
    PutPlayerOn(*g);
    g->Update();
    EXPECT_EQ((std::vector<int>{g_eventFlags[kFlagPumpkin1], g_eventFlags[kFlagPumpkin2], g_eventFlags[kFlagPumpkin3], g_eventFlags[kFlagPumpkin4]}),
              c.flagsAfter);
    EXPECT_EQ(g_eventId, c.quake ? kEventPumpkins : kNoEvent);
    EXPECT_EQ(g_updateMode, c.quake ? 6 : 1);
    EXPECT_EQ(Sounds(), c.sound ? std::vector<int>{56} : std::vector<int>{});
    EXPECT_EQ(g->state, 20);
    PlayerAway();
    Clear(g);
  }
  g_updateMode = 1;
  g_eventId = kNoEvent;
  g_storyProgress = 240;  // past the pumpkins' chapter they all come pressed
  for (int f = 1; f <= 4; ++f) g_eventFlags[f] = 0;
  EXPECT_EQ(Make(9, 0)->state, 20);
}

TEST_F(Switches, TheQuakeShakesTheCameraSpeaksAndEndsTheEvent) {
  for (int f = 1; f <= 3; ++f) g_eventFlags[f] = 1;
  C_evSikake* g = Make(9, 3);
  g_cameraX = 500;
  g_cameraY = 300;
  PutPlayerOn(*g);
  g->Update();
  ASSERT_EQ(g_eventId, kEventPumpkins);
  Sounds();
  int frame = 0;
  int quakeAt = -1;
  double widest = 0;
  for (; frame < 400 && g->talkWindows[0].Get() == nullptr; ++frame) {
    g->Update();
    if (!Sounds().empty()) quakeAt = frame;
    widest = std::max(widest, std::abs(g_cameraX - 500));
  }
  EXPECT_EQ(quakeAt, 60);                // a second of stillness first
  EXPECT_EQ(widest, 10);                 // shaken along x by 10 at most
  EXPECT_EQ(g_cameraX, 500);             // and put back
  EXPECT_EQ(g_cameraY, 300);
  EXPECT_EQ(frame, 60 + 120 + 60 + 2);   // the line opens after the wait
  ASSERT_NE(g->talkWindows[0].Get(), nullptr);
  g->Update();
  EXPECT_EQ(g_eventId, kEventPumpkins);              // waits for the line to be read
  g->talkWindows[0].Get()->finished = 1;
  g->Update();
  EXPECT_EQ(g_eventId, kNoEvent);
  EXPECT_EQ(g_nextUpdateMode, 1);
  EXPECT_EQ(g->eventStep, 999999);
}

TEST_F(Switches, OneShotSwitchesAnswerOnlyToTheirOwnTrigger) {
  enum Trigger { Touch, StakeGone, Kind1, Kind2, Kind7, Kind8 };
  const struct Case {
    const char* what;
    int type, subtype, param;
    Trigger wrong, right;
    int index, before, after;
    std::vector<int> sounds;
    bool goes;  // breaks away
  } cases[] = {
      {"hit switch", 14, 3, 0, Kind1, Kind2, 3, 0, 1, {50}, false},
      {"target crate", 26, 4, 0, Kind8, Kind7, 4, 0, 1, {kSeExplosion, 44}, true},
      {"floor switch", 35, 5, 0, Kind2, Touch, 0, 0, 1, {56}, false},
      {"pressure pad", 41, 0, 0, Kind2, Touch, 0, 0, 1, {}, false},
      {"stake switch", 16, 5, 0, Touch, StakeGone, 5, 0, 1, {}, false},
      {"stake switch made on", 16, 6, 1, Touch, StakeGone, 6, 1, 0, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetGimmickSceneState();
    g_map.SetCellAt(100, 100, 100, 0, 865);  // the stake
    C_evSikake* g = Make(c.type, c.subtype, c.param);
    Sounds();
    std::vector<C_chara*> made;
    auto apply = [&](Trigger t) {
      // The hit switch is struck low on its post.
      const double y = c.type == 14 ? g->y + 50 : g->y;
      switch (t) {
        case Touch: PutPlayerOn(*g); break;
        case StakeGone: g_map.SetCellAt(100, 100, 100, -1, -1); break;
        case Kind1: made.push_back(Attack(1, g->x, y, g->z)); break;
        case Kind2: made.push_back(Attack(2, g->x, y, g->z)); break;
        case Kind7: made.push_back(Attack(7, g->x, y, g->z)); break;
        case Kind8: made.push_back(Attack(8, g->x, y, g->z)); break;
      }
    };
    apply(c.wrong);
    g->Update();
    EXPECT_EQ(g_gimmickSwitches[c.index], c.before);
    EXPECT_EQ(g->state, 0);
    for (C_chara* a : made) Clear(a);
    PlayerAway();
    Sounds();
    apply(c.right);
    g->Update();
    EXPECT_EQ(g_gimmickSwitches[c.index], c.after);
    EXPECT_EQ(g->state, 10);
    EXPECT_EQ(Sounds(), c.sounds);
    EXPECT_EQ(g->lifeState, c.goes ? 2 : 1);
    if (c.goes) {
      int fragments = 0;
      for (C_obj* o : g_liveObjectList) fragments += o->name == "hahen" && o->lifeState == 1;
      EXPECT_EQ(fragments, 2);
    }
    g_gimmickSwitches[c.index] = c.before;  // done: it stays as it is
    g->Update();
    EXPECT_EQ(g_gimmickSwitches[c.index], c.before);
    EXPECT_EQ(Sounds(), std::vector<int>{});
    for (C_chara* a : made) Clear(a);
    for (C_obj* o : g_liveObjectList)
      if (o->name == "hahen" || o->name == "ftobiDogu") Clear(o);
    PlayerAway();
    Clear(g);
  }
}

}  // namespace
