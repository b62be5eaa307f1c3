# The tests of tests/core that need the whole game: they start it through the
# game fixture, read a folder above core/ (the field map, the background, the
# battle's set-up, the room records), draw sheet cells, whose stores
# game/sheet_stores.cpp hands to the asset loader, or start the game program
# itself (the stop test). They make core_game_tests; the others core_tests
# (tests/CMakeLists.txt).
set(game_tests
  assets_test.cpp
  battle_positions_test.cpp
  camera_test.cpp
  master_draw_number_test.cpp
  obj_chara_test.cpp
  scene_draw_test.cpp
  scene_enter_test.cpp
  scene_game_init_test.cpp
  scene_objects_test.cpp
  scene_pacing_test.cpp
  scene_picture_test.cpp
  scene_state_test.cpp
  scene_update_test.cpp
  shadow_test.cpp
  startup_test.cpp
  stop_signal_test.cpp
  world_tables_test.cpp
)
