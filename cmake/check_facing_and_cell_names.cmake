# Fails when game code writes by its bare number a facing or a map cell's
# size: a facing compared with or set to 0..7 (`facing == 4`, `p.facing = 0`;
# the Facing names of core/facing.h), a pixel position scaled by a cell's
# width, height or depth (`column * 32.0`, `24.0 * level`; kCellWidth,
# kCellHeight and kCellDepth of core/field_map.h) and the frame's width beside
# the camera (`g_cameraX + 512`; kFrameWidth of platform/platform.h). The
# compiler holds most of it (a Facing takes no number); this holds the forms
# an int or a double would let through.
#   cmake -DSOURCE_DIR=<tree> -P cmake/check_facing_and_cell_names.cmake
cmake_minimum_required(VERSION 3.25)
get_filename_component(SOURCE_DIR "${SOURCE_DIR}" ABSOLUTE)
include(${CMAKE_CURRENT_LIST_DIR}/line_checks.cmake)
game_sources(sources core ui battle enemies field actors events screens game platform)

set(facing "facing[ \t]*(==|!=|=)[ \t]*[0-7]([^0-9.]|$)")
set(cell "\\*[ \t]*(32|24|16)\\.0([^0-9]|$)|(^|[^0-9.])(32|24|16)\\.0[ \t]*\\*")
set(frame "cameraX[ \t]*\\+[ \t]*512([^0-9]|$)")

set(bad "")
lines_matching(bad "${facing}|${cell}|${frame}" ${sources})
if(bad)
  string(REPLACE ";" "" bad "${bad}")
  message(FATAL_ERROR "a facing, a cell's size or the frame's width written as a bare number, "
                      "not by its name (core/facing.h, core/field_map.h, platform/platform.h):\n${bad}")
endif()
