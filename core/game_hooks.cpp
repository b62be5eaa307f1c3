// The hooks core/ declares for game/ to fill (core/game_hooks.h,
// core/field_map.h), each defined with the stand-in it starts as: a call
// stops the program and names what is missing. game/game_hooks.cpp replaces
// them all when the program starts.
#include "core/game_hooks.h"

#include <cstdio>
#include <cstdlib>

#include "core/field_map.h"
#include "core/game_state.h"
#include "core/obj.h"

void StopAtUnfilledHook(const char* hook) {
  std::fprintf(stderr, "%s is filled by the game library (game/): link it\n", hook);
  std::fflush(stderr);
  std::abort();
}

void GameInitUnfilled() { StopAtUnfilledHook("g_gameHooks.gameInit (GameInit)"); }
void SceneEnterUnfilled() { StopAtUnfilledHook("g_gameHooks.sceneEnter (SceneEnter)"); }

namespace {

[[noreturn]] void StopAtFieldMap() { StopAtUnfilledHook("g_fieldMap (the field map, C_map)"); }

class FieldMapUnfilled final : public FieldMap {
 public:
  MapCell CellAtIndex(int, int, int) const override { StopAtFieldMap(); }
  void SetCellAt(double, double, double, int, int) override { StopAtFieldMap(); }
  int CellClassAt(double, double, double) const override { StopAtFieldMap(); }
  int IsWaterAt(double, double, double) const override { StopAtFieldMap(); }
  double WaterSurface() const override { StopAtFieldMap(); }
  int GroundUnder(C_chara*) override { StopAtFieldMap(); }
  int SideHit(C_chara*, int) override { StopAtFieldMap(); }
  const C_obj& AsObject() const override { StopAtFieldMap(); }
  void StepAnimations() override { StopAtFieldMap(); }
  int StripCount() const override { StopAtFieldMap(); }
  const ::DrawStrip& StripAt(int) const override { StopAtFieldMap(); }
  void DrawStrip(int, int) override { StopAtFieldMap(); }
};

class BackgroundUnfilled final : public C_chara {
 public:
  // Not a scene object of the game: the object id it took is given back.
  BackgroundUnfilled() { g_nextObjectId = objectId; }
  void Update() override { StopAtBackground(); }
  void Draw() override { StopAtBackground(); }

 private:
  [[noreturn]] static void StopAtBackground() {
    StopAtUnfilledHook("g_backgroundObject (the background, C_haikei)");
  }
};

FieldMapUnfilled s_fieldMapUnfilled;
BackgroundUnfilled s_backgroundUnfilled;

}  // namespace

GameHooks g_gameHooks;
FieldMap* g_fieldMap = &s_fieldMapUnfilled;
C_chara* g_backgroundObject = &s_backgroundUnfilled;
