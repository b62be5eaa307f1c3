// A small room for the field player's tests: map 5 reshaped to 30 x 16 x 12
// with a floor on row 12 (its top at y 192) on every level, a private working
// folder with ./data for the automatic saves, and a player made there.
// Exits and triggers that a test rewrites are rebuilt afterwards.
#pragma once
#include <filesystem>

#include "actors/kikuo.h"
#include "core/event_triggers.h"
#include "core/exit_table.h"
#include "core/input.h"
#include "field/room_fixture.h"

class PlayerRoom : public RoomTest {
 protected:
  static constexpr int kFloorRow = 12;
  static constexpr double kFloorTop = kFloorRow * 16;

  void SetUp() override {
    RoomTest::SetUp();
    std::filesystem::create_directories("data");
    Shape(kRoomMap, "room", 30, 16, 12);
    Floor(kFloorRow);
    g_arrivalExit = ExitRecord{};
    g_controlledMember = 0;
    g_storyProgress = 0;
    g_leaderVariant = 0;
    g_eventId = kNoEvent;
    g_updateMode = ModePlay;
  }
  void TearDown() override {
    BuildExitTable();
    BuildEventTriggerTable();
    g_eventId = kNoEvent;
    g_storyProgress = 0;
    g_controlledMember = 0;
    g_leaderVariant = 0;
    RoomTest::TearDown();
  }

  // Every cell empty, then block 10 of variant 0 on the row across the room.
  static void Floor(int row) {
    const MapExtent e = CurrentMapExtent();
    for (int z = 0; z < e.sizeZ; ++z)
      for (int y = 0; y < e.sizeY; ++y)
        for (int x = 0; x < e.sizeX; ++x) g_map.StoreCell(x, y, z, y == row ? MapCell{10, 0} : MapCell{-1, -1});
  }

  // A player standing on the floor at (x, z) with the facing.
  C_kikuo* Player(double x, double z, Facing facing = kFacingDown) {
    auto* p = Spawn(new C_kikuo(x, kFloorTop - 30, z));
    // Character 0's box, whatever the constructor made of the controlled one.
    p->halfX = p->halfZ = 12;
    p->halfY = 30;
    p->ResetHitBox();
    p->x = x;
    p->z = z;
    p->y = kFloorTop - p->halfY;
    p->speedY = 0;
    p->facing = facing;
    for (int& t : p->triggerList) t = -1;
    g_fieldPlayer = p;
    return p;
  }

  // Hold counts of one frame: every button up except those named.
  static void Buttons(C_kikuo& p, std::initializer_list<int> pressed, std::initializer_list<int> held = {}) {
    for (int& b : p.buttons) b = 0;
    for (int b : pressed) p.buttons[b] = 1;
    for (int b : held) p.buttons[b] = 5;
  }

  static int CountNamed(const char* name) {
    int n = 0;
    for (const C_obj* o : g_liveObjectList) n += o->name == name && o->lifeState == 1;
    return n;
  }
};
