# The tests of tests/enemies all need the whole game: the battle they run in
# starts it through the game fixture, and the enemy kinds reach the battle's
# kind table from game/enemy_kinds.cpp. They make enemies_game_tests
# (tests/CMakeLists.txt).
set(game_tests
  bamboo_grove_enemies_test.cpp
  be_tama_test.cpp
  clock_tower_enemies_test.cpp
  denko_and_pieta_test.cpp
  early_enemies_test.cpp
  enemy_attack_objects_test.cpp
  enemy_family_test.cpp
  enemy_kinds_test.cpp
  enemy_row_check.cpp
  enemy_trace.cpp
  final_boss_test.cpp
  guardian_and_workers_test.cpp
  haunted_and_mine_enemies_test.cpp
  later_enemies_fixture.cpp
  nanonen_test.cpp
  old_japan_enemies_test.cpp
  park_enemies_test.cpp
  pyramid_enemies_test.cpp
  sea_enemies_test.cpp
  titan_return_and_hisyo_test.cpp
  titan_test.cpp
  tochigi_enemies_test.cpp
  yokoduna_and_tank_test.cpp
)
