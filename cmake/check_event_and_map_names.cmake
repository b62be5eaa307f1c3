# Fails when game code tells a map apart by a bare number in one of the forms
# build.sound_and_flag_names does not read: a case of a switch on a map
# (`case 13:` under `switch (c.map)`), an assignment to g_currentMap
# (`g_currentMap = 13`), a map held in a local or a row compared with a number
# (`c.map == 13`); and when it keeps a name of its own for an event or a map
# (`constexpr int kWalkerEvent = 82`, `constexpr EventId kWalkerEvent =
# EventOf(82)`) outside core/event_ids.h and core/map_ids.h, which name each
# one once. Events are an EventId, which the compiler holds in every other
# form (build.event_id_typed); maps are numbers, held here. A bound test
# against 0 is no map.
#   cmake -DSOURCE_DIR=<tree> -P cmake/check_event_and_map_names.cmake
cmake_minimum_required(VERSION 3.25)
get_filename_component(SOURCE_DIR "${SOURCE_DIR}" ABSOLUTE)
include(${CMAKE_CURRENT_LIST_DIR}/line_checks.cmake)
game_sources(sources core ui battle enemies field actors events screens game tools)

set(held "(g_currentMap|mapId|map)")
set(start "(^|[^A-Za-z0-9_])")
set(switch_on "switch[ \t]*\\([ \t]*([A-Za-z0-9_]+\\.)?${held}[ \t]*\\)")
set(assign "g_currentMap[ \t]*=[ \t]*[1-9]")
set(compare "${start}([A-Za-z0-9_]+\\.)?(mapId|map)[ \t]*(==|!=)[ \t]*[1-9]")
set(compare_back "[1-9][0-9]*[ \t]*(==|!=)[ \t]*([A-Za-z0-9_]+\\.)?(mapId|map)([^A-Za-z0-9_(]|$)")
set(own_name "(constexpr (int|EventId)|enum[ \t]*\\{)[^;]*k(Event[A-Za-z0-9]*|[A-Za-z0-9]*(Event|Map))[ \t]*=[ \t]*(EventOf\\()?[0-9]")

set(bad "")
foreach(f ${sources})
  file(RELATIVE_PATH rel ${SOURCE_DIR} ${f})
  file(STRINGS ${f} lines REGEX "[Mm]ap|Event")
  foreach(line ${lines})
    if(line MATCHES "${assign}" OR line MATCHES "${compare}" OR line MATCHES "${compare_back}")
      # told apart by number
    elseif(line MATCHES "${own_name}")
      if(rel MATCHES "^core/(event_ids|map_ids)\\.h$")
        continue()
      endif()
      # Counts, limits, flags and record offsets that mention events or maps
      # name no event and no map.
      string(REGEX MATCHALL "k(Event[A-Za-z0-9]*|[A-Za-z0-9]*(Event|Map))[ \t]*=[ \t]*(EventOf\\()?[0-9]" named "${line}")
      set(own FALSE)
      foreach(n ${named})
        if(NOT n MATCHES "Flag|Count|Limit|^kOff")
          set(own TRUE)
        endif()
      endforeach()
      if(NOT own)
        continue()
      endif()
    else()
      continue()
    endif()
    string(STRIP "${line}" line)
    list(APPEND bad "  ${rel}: ${line}\n")
  endforeach()
  # The cases of a switch on a map, up to the brace that closes it
  # at the switch's own indentation.
  file(STRINGS ${f} switches REGEX "${switch_on}")
  if(NOT switches)
    continue()
  endif()
  file(STRINGS ${f} all)
  set(in_switch FALSE)
  foreach(line ${all})
    if(NOT in_switch AND line MATCHES "^([ \t]*).*${switch_on}")
      set(in_switch TRUE)
      set(indent "${CMAKE_MATCH_1}")
    elseif(in_switch)
      if(line MATCHES "^${indent}}")
        set(in_switch FALSE)
      elseif(line MATCHES "^[ \t]*case[ \t]+[1-9]")
        string(STRIP "${line}" line)
        list(APPEND bad "  ${rel}: ${line}\n")
      endif()
    endif()
  endforeach()
endforeach()
if(bad)
  string(REPLACE ";" "" bad "${bad}")
  message(FATAL_ERROR "a map told apart by its number, or an event or a map named outside "
                      "core/event_ids.h and core/map_ids.h:\n${bad}")
endif()
