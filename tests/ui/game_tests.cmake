# The tests of tests/ui that need the whole game: they start it through the
# game fixture, or draw sheet cells, whose stores game/sheet_stores.cpp hands
# to the asset loader. They make ui_game_tests; the others ui_tests
# (tests/CMakeLists.txt).
set(game_tests
  efect_decorations_test.cpp
  efect_kinds_test.cpp
  list_windows_test.cpp
  map_change_test.cpp
  menu_window_test.cpp
  picture_overlays_test.cpp
  popups_test.cpp
  serihu_test.cpp
  transition_fades_test.cpp
  transition_scene_test.cpp
  transition_timeline_test.cpp
  weather_test.cpp
)
