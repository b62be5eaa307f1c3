# The tests of tests/events that need the whole game: they start it through the
# game fixture (the folder's own fixtures are built on it) or need a folder
# above. They make events_game_tests; the others events_tests (tests/CMakeLists.txt).
set(game_tests
  ending_test.cpp
  ev_kodogu_test.cpp
  field_mishap_events_test.cpp
  gattai_chara_test.cpp
  move_kodogu_test.cpp
  playrun_story_chain_test.cpp
  playrun_story_mev02_test.cpp
  playrun_story_mev04_test.cpp
  playrun_story_mev05_test.cpp
  playrun_story_mev06_test.cpp
  playrun_story_mev07_reunion_test.cpp
  playrun_story_mev07_test.cpp
  playrun_story_mev08_test.cpp
  playrun_story_opening_test.cpp
  playrun_story_walk_test.cpp
  script_steps_test.cpp
  service_events_test.cpp
  story_mev02_test.cpp
  story_mev03_test.cpp
  story_mev04_test.cpp
  story_mev05_test.cpp
  story_mev06_test.cpp
  story_mev07_reunion_test.cpp
  story_mev07_test.cpp
  story_mev08_test.cpp
  story_opening_events_test.cpp
)
