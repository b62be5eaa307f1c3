# The tests of tests/actors that need the whole game: they start it through the
# game fixture (the folder's own fixtures are built on it) or need a folder
# above. They make actors_game_tests; the others actors_tests (tests/CMakeLists.txt).
set(game_tests
  e_sinboru_test.cpp
  f_atack_test.cpp
  field_enemies_test.cpp
  kikuo_actions_test.cpp
  kikuo_cart_test.cpp
  kikuo_contacts_test.cpp
  kikuo_exits_test.cpp
  kikuo_test.cpp
  kikuo_triggers_test.cpp
  murabito_event_actor_scripts_test.cpp
  murabito_quest_scripts_test.cpp
  murabito_story_scripts_test.cpp
  murabito_test.cpp
)
