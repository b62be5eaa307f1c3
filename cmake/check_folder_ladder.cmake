# Fails when a source of a game folder includes a header of a folder above its
# own on the folder ladder, or of the other branch, or a header of tools/,
# tests/ or bench/, in any form that compiles ("a/b.h", <a/b.h>, "./a/b.h",
# "../a/b.h", "a/../b/c.h"):
#
#   platform < core < ui < field < actors < events < screens
#                     ui < battle < enemies
#   screens, enemies < game
#
# (tools/, tests/ and bench/ stand above everything and are not checked). The pairs
# of cmake/folder_ladder_exceptions.txt are let through; that list may only
# shrink, so a listed pair that no longer occurs fails the check too, and the
# line goes with the include that made it.
#
#   cmake -DSOURCE_DIR=<repo> -P cmake/check_folder_ladder.cmake
#   cmake -DSOURCE_DIR=<repo> -DPRINT_MATRIX=ON -P cmake/check_folder_ladder.cmake
#
# PRINT_MATRIX prints the include matrix (file pairs from folder to folder,
# a row per including folder) and every pair up or across the ladder.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/folder_ladder.cmake)
# A relative SOURCE_DIR (the -DSOURCE_DIR=. of docs/conventions.md) globbed no
# file at all, and the check passed on nothing.
get_filename_component(SOURCE_DIR "${SOURCE_DIR}" ABSOLUTE)

set(exceptions_file ${SOURCE_DIR}/cmake/folder_ladder_exceptions.txt)
set(exceptions "")
if(EXISTS ${exceptions_file})
  file(STRINGS ${exceptions_file} exception_lines REGEX "^[^#]")
  foreach(line ${exception_lines})
    string(REGEX REPLACE "[ \t]+" " " line "${line}")
    string(STRIP "${line}" line)
    if(line)
      list(APPEND exceptions "${line}")
    endif()
  endforeach()
endif()

string(REPLACE ";" "|" folder_regex "${folders}")

set(bad "")
set(up_pairs "")
set(seen_exceptions "")
foreach(from ${folders})
  foreach(to ${folders})
    set(n_${from}_${to} 0)
  endforeach()
  file(GLOB sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${from}/*.h ${SOURCE_DIR}/${from}/*.cpp)
  list(SORT sources)
  foreach(source ${sources})
    get_filename_component(source_folder ${source} DIRECTORY)
    file(STRINGS ${SOURCE_DIR}/${source} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    foreach(line ${lines})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"].*" "\\1" written "${line}")
      # Every form that compiles names the header it reaches, with "." and
      # ".." folded wherever they stand ("field/../actors/kikuo.h" is
      # actors/kikuo.h): a quoted form from the including file's folder when
      # the header is there, else from the source root, as <...> always is.
      set(header "")
      if(line MATCHES "include[ \t]*\"")
        cmake_path(SET beside NORMALIZE "${SOURCE_DIR}/${source_folder}/${written}")
        if(EXISTS "${beside}")
          file(RELATIVE_PATH header "${SOURCE_DIR}" "${beside}")
        endif()
      endif()
      if(header STREQUAL "")
        cmake_path(SET from_root NORMALIZE "${SOURCE_DIR}/${written}")
        file(RELATIVE_PATH header "${SOURCE_DIR}" "${from_root}")
      endif()
      # The runner, the generators, the benchmarks and the tests stand above
      # every game folder: none of their headers is included below them.
      if(NOT header MATCHES "^(tools|tests|bench)/")
        if(NOT header MATCHES "^(${folder_regex})/")
          continue()
        endif()
        string(REGEX REPLACE "/.*" "" to "${header}")
        math(EXPR n_${from}_${to} "${n_${from}_${to}} + 1")
        if(to STREQUAL from OR to IN_LIST below_${from})
          continue()
        endif()
      endif()
      set(pair "${source} ${header}")
      list(APPEND up_pairs "${pair}")
      if(pair IN_LIST exceptions)
        list(APPEND seen_exceptions "${pair}")
      else()
        list(APPEND bad "  ${pair}")
      endif()
    endforeach()
  endforeach()
endforeach()

if(PRINT_MATRIX)
  set(header_row "from \\ to")
  foreach(to ${folders})
    string(SUBSTRING "${to}        " 0 8 cell)
    string(APPEND header_row " ${cell}")
  endforeach()
  message("${header_row}")
  foreach(from ${folders})
    string(SUBSTRING "${from}          " 0 9 row)
    foreach(to ${folders})
      string(SUBSTRING "${n_${from}_${to}}        " 0 8 cell)
      string(APPEND row " ${cell}")
    endforeach()
    message("${row}")
  endforeach()
  list(LENGTH up_pairs up_count)
  message("${up_count} pairs up or across the ladder")
  foreach(pair ${up_pairs})
    message("  ${pair}")
  endforeach()
endif()

set(stale "")
foreach(pair ${exceptions})
  if(NOT pair IN_LIST seen_exceptions)
    list(APPEND stale "  ${pair}")
  endif()
endforeach()

set(report "")
if(bad)
  string(REPLACE ";" "\n" bad "${bad}")
  string(APPEND report "Includes up or across the folder ladder (docs/conventions.md, \"The folder ladder\"):\n${bad}\n")
endif()
if(stale)
  string(REPLACE ";" "\n" stale "${stale}")
  string(APPEND report "Pairs of cmake/folder_ladder_exceptions.txt that no longer occur; remove their lines:\n${stale}\n")
endif()
if(report)
  message(FATAL_ERROR "${report}")
endif()
