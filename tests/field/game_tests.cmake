# The tests of tests/field that need the whole game: they start it through the
# game fixture, or read the room-object names, whose rows game/ holds
# (game/field_object_names.cpp). They make field_game_tests; the others
# field_tests (tests/CMakeLists.txt).
set(game_tests
  collision_test.cpp
  ev_sikake_test.cpp
  field_object_factory_test.cpp
  field_object_names_test.cpp
  floor_blocks_test.cpp
  gimmick_blocks_water_rails_test.cpp
  gimmick_crane_test.cpp
  gimmick_gates_test.cpp
  gimmick_hazards_test.cpp
  gimmick_prizes_test.cpp
  gimmick_shutters_test.cpp
  gimmick_story_props_test.cpp
  gimmick_switches_test.cpp
  haikei_test.cpp
  map_draw_test.cpp
  map_loader_test.cpp
  map_test.cpp
  room_mutation_test.cpp
  room_names_test.cpp
  water_rail_gimmicks_test.cpp
  world_objects_test.cpp
)
