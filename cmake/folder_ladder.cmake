# The folder ladder (docs/conventions.md), read by the checks that hold it:
# the game's folders, and for each the folders below it that it may include
# and link with besides itself.
set(folders platform core ui field actors events screens battle enemies game)
set(below_platform "")
set(below_core platform)
set(below_ui platform core)
set(below_field platform core ui)
set(below_actors platform core ui field)
set(below_events platform core ui field actors)
set(below_screens platform core ui field actors events)
set(below_battle platform core ui)
set(below_enemies platform core ui battle)
set(below_game platform core ui field actors events screens battle enemies)
