# Fails when a game library needs a symbol that only a library above its own
# on the folder ladder, or of the other branch, defines: the linker finds it
# in the whole game all the same, so an include-clean file can still tie a
# lower folder to a higher one through a declaration of its own (an extern in
# a lower header for a variable defined higher up).
#
# Nothing is let through: every global is defined in the folder whose header
# declares it, and what core/ reaches above itself (the frame loop's GameInit
# and SceneEnter, the field map and the background) goes through pointers that
# game/ fills when the program starts (core/game_hooks.h, core/field_map.h).
# So each folder's library links with the libraries below it alone, as its
# tests do.
#
#   cmake -DNM=nm -Dplatform_LIB=libplatform.a -Dcore_LIB=libcore.a ... -P cmake/check_link_ladder.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/folder_ladder.cmake)

if(NOT NM)
  set(NM nm)
endif()

# Every library's external symbols: def_<folder>_<symbol> is its nm type where
# the library defines the symbol, and needs_<folder> lists what it leaves
# undefined.
foreach(folder ${folders})
  if(NOT EXISTS "${${folder}_LIB}")
    message(FATAL_ERROR "No library for ${folder}: pass -D${folder}_LIB=<path>")
  endif()
  execute_process(COMMAND ${NM} -g "${${folder}_LIB}" OUTPUT_VARIABLE listing RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "${NM} failed on ${${folder}_LIB}")
  endif()
  string(REGEX MATCHALL "[^\n]+" lines "${listing}")
  set(needs_${folder} "")
  foreach(line ${lines})
    if(line MATCHES "^ *U ([^ ]+)$")
      list(APPEND needs_${folder} "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^[0-9a-f]+ ([A-TV-Zu]) ([^ ]+)$")
      set("def_${folder}_${CMAKE_MATCH_2}" "${CMAKE_MATCH_1}")
    endif()
  endforeach()
  list(REMOVE_DUPLICATES needs_${folder})
endforeach()

set(bad "")
foreach(folder ${folders})
  foreach(symbol ${needs_${folder}})
    set(found_below FALSE)
    foreach(lower ${folder} ${below_${folder}})
      if(DEFINED "def_${lower}_${symbol}")
        set(found_below TRUE)
        break()
      endif()
    endforeach()
    if(found_below)
      continue()
    endif()
    foreach(other ${folders})
      if(DEFINED "def_${other}_${symbol}")
        execute_process(COMMAND c++filt "${symbol}" OUTPUT_VARIABLE readable OUTPUT_STRIP_TRAILING_WHITESPACE
                        RESULT_VARIABLE demangle_failed)
        if(demangle_failed OR NOT readable)
          set(readable "${symbol}")
        endif()
        list(APPEND bad "  ${folder} needs ${readable}, defined in ${other}")
        break()
      endif()
    endforeach()
  endforeach()
endforeach()

if(bad)
  string(REPLACE ";" "\n" bad "${bad}")
  message(FATAL_ERROR "Libraries that need a symbol of a folder above them or across the ladder "
                      "(docs/conventions.md, \"The folder ladder\"):\n${bad}\n")
endif()
