# The tests of tests/screens that need the whole game: they start it through the
# game fixture (the folder's own fixtures are built on it) or need a folder
# above. They make screens_game_tests; the others screens_tests (tests/CMakeLists.txt).
set(game_tests
  mini_boat_test.cpp
  omise_test.cpp
  pause_menu_test.cpp
  rizumu_game_test.cpp
  save_mutation_test.cpp
  save_records_test.cpp
  test_menu_test.cpp
  title_test.cpp
)
