// The field's contacts played through the real game on map 43 of the sample
// world, a small field room with a resting traveller, chest 7 and enemy
// symbol 27: the player talks to the traveller (its line shows in the upper
// window of the captured frame), opens the chest, touches the symbol and
// fights its battle. After a win the symbol is gone, and stays gone when the
// player leaves the map and comes back; after an escape it roams again.
// Needs the sample data (skipped without it).
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "actors/e_sinboru.h"
#include "actors/kikuo.h"
#include "actors/murabito.h"
#include "battle/battle_globals.h"
#include "core/game_state.h"
#include "core/scene.h"
#include "field/takara.h"
#include "platform/png_io.h"
#include "support/sample_run_fixture.h"
#include "tools/playrun.h"
#include "ui/serihu.h"

namespace fs = std::filesystem;

namespace {

constexpr int kMap = 43, kNextMap = 42;
constexpr int kTraveller = 28, kChest = 7, kSymbol = 27;

// What the plan bot does, step by step, while the field is in play; a step
// answers the buttons to hold, or -1 when it is done.
using PlanStep = std::function<int()>;
std::vector<PlanStep> g_plan;

C_kikuo* Player() { return dynamic_cast<C_kikuo*>(g_fieldPlayer.Get()); }

C_eSinboru* Symbol(int id) {
  for (C_obj* o : g_liveObjectList)
    if (auto* s = dynamic_cast<C_eSinboru*>(o); s != nullptr && s->symbolId == id && s->lifeState == 1)
      return s;
  return nullptr;
}

class PlanBot : public PlayrunBot {
 public:
  int Buttons(int) override {
    C_kikuo* p = Player();
    if (step_ >= g_plan.size() || p == nullptr || g_updateMode != ModePlay || g_inBattle ||
        g_sceneState != SceneStateRun)
      return 0;
    const int held = g_plan[step_]();
    if (held >= 0) return held;
    ++step_;
    return 0;
  }

 private:
  size_t step_ = 0;
};

const PlayrunBotRow kPlanBot{"test_plan", "the field contacts test's plan", &MakePlayrunBot<PlanBot>};

// Walks toward a point of the x/z plane until within 2 px on both axes.
PlanStep WalkTo(std::function<std::pair<double, double>()> target) {
  return [target]() {
    C_kikuo* p = Player();
    const auto [tx, tz] = target();
    int held = 0;
    if (p->x < tx - 2) held |= PlayrunButton(GameButton::Right);
    if (p->x > tx + 2) held |= PlayrunButton(GameButton::Left);
    if (p->z < tz - 2) held |= PlayrunButton(GameButton::Up);
    if (p->z > tz + 2) held |= PlayrunButton(GameButton::Down);
    return held == 0 ? -1 : held;
  };
}
PlanStep WalkTo(double x, double z) {
  return WalkTo([x, z] { return std::pair{x, z}; });
}
// Holds buttons for a number of frames.
PlanStep Hold(int buttons, int frames) {
  auto left = std::make_shared<int>(frames);
  return [buttons, left]() { return (*left)-- > 0 ? buttons : -1; };
}
// Holds buttons until the map is the one given.
PlanStep HoldUntilMap(int buttons, int map) {
  return [buttons, map]() { return g_currentMap == map ? -1 : buttons; };
}
// Presses a button for one frame.
PlanStep Press(int button) {
  auto pressed = std::make_shared<bool>(false);
  return [button, pressed]() {
    if (*pressed) return -1;
    *pressed = true;
    return PlayrunButton(button);
  };
}

// Cell centres of the room (cells count from 0).
constexpr double CellX(int cx) { return cx * 32 + 16; }
constexpr double CellZ(int cz) { return cz * 24 + 12; }

class PlayrunFieldContacts : public SampleRunTest {
 protected:
  void TearDown() override {
    g_plan.clear();
    SampleRunTest::TearDown();
  }

  PlayrunOptions Options(const std::string& start, int frames, std::vector<std::string> bots) {
    PlayrunOptions o;
    o.dataDir = sample_.string();
    o.start = start;
    o.frames = frames;
    o.bots = std::move(bots);
    o.bots.push_back("test_plan");
    return o;
  }

  // Where the room put the traveller, the chest and the symbol (cells), read
  // in the first frame of the map.
  struct Places {
    int travellerX = -1, travellerZ = -1, chestX = -1, chestZ = -1, symbolX = -1, symbolZ = -1;
  };
  Places FindPlaces() {
    Places at;
    PlayrunOptions o = Options("map:43:9:4:1", 3, {});
    o.afterFrame = [&](int) {
      for (C_obj* obj : g_liveObjectList) {
        const int cx = static_cast<int>(std::floor(obj->x / 32));
        const int cz = static_cast<int>(std::floor(obj->z / 24));
        if (auto* v = dynamic_cast<C_murabito*>(obj); v != nullptr && v->villagerType == kTraveller)
          at.travellerX = cx, at.travellerZ = cz;
        if (auto* c = dynamic_cast<C_takara*>(obj); c != nullptr && c->chestId == kChest)
          at.chestX = cx, at.chestZ = cz;
        if (auto* s = dynamic_cast<C_eSinboru*>(obj); s != nullptr && s->symbolId == kSymbol &&
                                                     at.symbolX < 0)
          at.symbolX = cx, at.symbolZ = cz;
      }
    };
    EXPECT_EQ(RunPlayrun(o, &message_), PlayrunFramesRan) << message_;
    return at;
  }

  // Pixels that differ between two frames in the band of rows [top, bottom).
  static int ChangedPixels(const fs::path& a, const fs::path& b, int top, int bottom) {
    auto read = [](const fs::path& file, int* w, int* h, platform_detail::PixelVector* pixels) {
      std::ifstream in(file, std::ios::binary);
      const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                             std::istreambuf_iterator<char>());
      std::string error;
      return platform_detail::DecodePng(bytes, w, h, *pixels, error);
    };
    int wa = 0, ha = 0, wb = 0, hb = 0;
    platform_detail::PixelVector pa, pb;
    if (!read(a, &wa, &ha, &pa) || !read(b, &wb, &hb, &pb) || wa != wb || ha != hb) return -1;
    int changed = 0;
    for (int y = top; y < bottom && y < ha; ++y)
      for (int x = 0; x < wa; ++x) {
        const size_t i = static_cast<size_t>(y) * wa + x;
        changed += (pa[i] & 0xFFFFFF) != (pb[i] & 0xFFFFFF);
      }
    return changed;
  }

  std::string message_;
};

TEST_F(PlayrunFieldContacts, ThePlayerTalksToTheTravellerAndOpensTheChest) {
  const Places at = FindPlaces();
  ASSERT_GE(at.travellerX, 0) << "no traveller on map 43";
  ASSERT_GE(at.chestX, 0) << "no chest 7 on map 43";
  // On the cell behind the traveller, facing it (arrivals face the viewer).
  PlayrunOptions o = Options("map:43:" + std::to_string(at.travellerX + 1) + ":4:" +
                                 std::to_string(at.travellerZ + 2),
                             400, {"decide"});
  o.shotsDir = (scratch_ / "shots").string();
  o.shotEvery = 2;
  g_plan = {
      Hold(0, 20),
      Press(GameButton::Action),
      // Around to the cell behind the chest, then down against it.
      WalkTo(CellX(at.chestX), CellZ(at.travellerZ + 1)),
      WalkTo(CellX(at.chestX), CellZ(at.chestZ + 1)),
      Hold(PlayrunButton(GameButton::Down), 2),
      Press(GameButton::Action),
      Hold(0, 1000),
  };
  int talkFrame = -1, talkEnded = -1, openedAt = -1;
  std::string line;
  o.afterFrame = [&](int frame) {
    for (C_obj* obj : g_liveObjectList) {
      auto* v = dynamic_cast<C_murabito*>(obj);
      if (v == nullptr || v->villagerType != kTraveller) continue;
      const C_serihu* window = v->talkWindows[0].Get();
      if (talkFrame < 0 && window != nullptr && window->lifeState == 1 && window->visible == 1 &&
          v->talkCount > 0) {
        talkFrame = frame;
        line = v->talkEntries[0].dialogueKey;
      }
    }
    if (talkFrame >= 0 && talkEnded < 0 && g_eventId == kNoEvent && g_updateMode == ModePlay) talkEnded = frame;
    if (openedAt < 0 && g_openedChests[kChest] != 0) openedAt = frame;
  };
  ASSERT_EQ(RunPlayrun(o, &message_), PlayrunFramesRan) << message_;
  ASSERT_GE(talkFrame, 0) << "no talk window opened";
  EXPECT_EQ(line, "HIT020200");
  EXPECT_GT(talkEnded, talkFrame);
  EXPECT_GT(openedAt, talkEnded) << "chest 7 not opened";
  // The upper window, typing the line, in the frames of the talk: the top of
  // the screen changes against the frame before the Action press.
  char before[32], during[32];
  std::snprintf(before, sizeof before, "%06d.png", 18);
  std::snprintf(during, sizeof during, "%06d.png", (talkFrame + 20) & ~1);
  EXPECT_GT(ChangedPixels(scratch_ / "shots" / before, scratch_ / "shots" / during, 0, 160), 5000);
}

TEST_F(PlayrunFieldContacts, ABeatenSymbolIsGoneAlsoAfterLeavingAndComingBack) {
  const Places at = FindPlaces();
  ASSERT_GE(at.symbolX, 0) << "no symbol 27 on map 43";
  // Three cells right of the symbol, with a party that wins.
  PlayrunOptions o = Options("map:43:" + std::to_string(at.symbolX + 4) + ":4:" +
                                 std::to_string(at.symbolZ + 1),
                             6000, {"decide", "attack"});
  o.party = "0:20,1:20,2:20,3:20";
  g_plan = {
      WalkTo([] {
        const C_eSinboru* s = Symbol(kSymbol);
        return s ? std::pair{s->x, s->z} : std::pair{Player()->x, Player()->z};
      }),
      // Back after the battle: along the clear column x = 3, then to the
      // doorway of exit 0 on the near side, out and back in.
      WalkTo([] { return std::pair{CellX(3), Player()->z}; }),
      WalkTo(CellX(3), CellZ(1)),
      WalkTo(256, CellZ(1)),
      HoldUntilMap(PlayrunButton(GameButton::Down), kNextMap),
      Hold(0, 30),
      HoldUntilMap(PlayrunButton(GameButton::Up), kMap),
      Hold(0, 1000),
  };
  int battles = 0, result = 0, backOnField = -1, secondEntry = -1;
  bool wasInBattle = false, symbolAfterWin = true, symbolOnReturn = true;
  o.afterFrame = [&](int frame) {
    if (g_inBattle && !wasInBattle) ++battles;
    wasInBattle = g_inBattle != 0;
    if (battles == 1 && !g_inBattle && backOnField < 0 && g_currentMap == kMap && Player() &&
        g_sceneState == SceneStateRun && g_battleResult != 0) {
      backOnField = frame;
      result = g_battleResult;
    }
    if (backOnField >= 0 && frame == backOnField + 5) symbolAfterWin = Symbol(kSymbol) != nullptr;
    if (backOnField >= 0 && g_currentMap == kNextMap) secondEntry = -2;
    if (secondEntry == -2 && g_currentMap == kMap && Player() && g_sceneState == SceneStateRun) {
      secondEntry = frame;
      symbolOnReturn = Symbol(kSymbol) != nullptr;
    }
  };
  ASSERT_EQ(RunPlayrun(o, &message_), PlayrunFramesRan) << message_;
  ASSERT_EQ(battles, 1);
  ASSERT_GE(backOnField, 0) << "the field never came back";
  EXPECT_EQ(result, 1);
  EXPECT_FALSE(symbolAfterWin);
  EXPECT_TRUE(std::count(std::begin(g_defeatedSymbols), std::end(g_defeatedSymbols), kSymbol) == 1);
  ASSERT_GE(secondEntry, 0) << "never came back to map 43";
  EXPECT_FALSE(symbolOnReturn);
}

TEST_F(PlayrunFieldContacts, AnEscapedSymbolRoamsAgain) {
  const Places at = FindPlaces();
  ASSERT_GE(at.symbolX, 0) << "no symbol 27 on map 43";
  PlayrunOptions o = Options("map:43:" + std::to_string(at.symbolX + 4) + ":4:" +
                                 std::to_string(at.symbolZ + 1),
                             4000, {"decide", "escape"});
  o.party = "0:20";
  g_plan = {
      WalkTo([] {
        const C_eSinboru* s = Symbol(kSymbol);
        return s ? std::pair{s->x, s->z} : std::pair{Player()->x, Player()->z};
      }),
      // Then away from it, out of its reach, and stand.
      WalkTo(CellX(13), CellZ(1)),
      Hold(0, 5000),
  };
  int backOnField = -1, result = 0, stateAfter = -1;
  bool wasInBattle = false, seen = false;
  double x0 = 0, z0 = 0, moved = 0;
  o.afterFrame = [&](int frame) {
    if (g_inBattle) wasInBattle = true;
    if (wasInBattle && backOnField < 0 && !g_inBattle && g_currentMap == kMap && Player() &&
        g_sceneState == SceneStateRun && g_battleResult != 0) {
      backOnField = frame;
      result = g_battleResult;
    }
    if (backOnField < 0 || frame > backOnField + 120) return;
    const C_eSinboru* s = Symbol(kSymbol);
    if (s == nullptr) return;
    if (!seen) {
      seen = true;
      x0 = s->x;
      z0 = s->z;
    }
    stateAfter = s->symbolState;
    moved = std::max(moved, std::abs(s->x - x0) + std::abs(s->z - z0));
  };
  ASSERT_EQ(RunPlayrun(o, &message_), PlayrunFramesRan) << message_;
  ASSERT_GE(backOnField, 0) << "no battle, or the field never came back";
  EXPECT_EQ(result, 2);  // escaped
  EXPECT_TRUE(seen) << "the symbol is gone after the escape";
  EXPECT_EQ(stateAfter, SymbolRoaming);
  EXPECT_GT(moved, 0);
  EXPECT_EQ(std::count(std::begin(g_defeatedSymbols), std::end(g_defeatedSymbols), kSymbol), 0);
}

}  // namespace
