# The tests of tests/battle all need the whole game: the battle they run in
# starts it through the game fixture. They make battle_game_tests
# (tests/CMakeLists.txt).
set(game_tests
  attack_objects_test.cpp
  bases_fixture.cpp
  battle_commands_test.cpp
  battle_fixture.cpp
  battle_overlays_test.cpp
  battle_play_test.cpp
  battle_screen_test.cpp
  battle_start_test.cpp
  controller_test.cpp
  damage_rules_test.cpp
  encounter_build_test.cpp
  enemy_base_test.cpp
  enemy_turn_test.cpp
  guide_test.cpp
  mazin_roulette_test.cpp
  mazin_test.cpp
  member_base_test.cpp
  member_skills_test.cpp
  onna_test.cpp
  panya_test.cpp
  skill_props_test.cpp
  stand_in_battle_test.cpp
  target_select_test.cpp
  victory_test.cpp
  vizov_test.cpp
)
