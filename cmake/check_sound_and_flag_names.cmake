# Fails when game code plays a sound effect or a music track, or reads or
# writes an event flag, by its bare number: each has one name, in
# core/sound_names.h and core/event_flags.h. Looks for PlaySe, PlayBgm,
# PlayBgmOnce and the event actors' and effect kinds' Se given a number (or a
# choice between numbers) and for
# g_eventFlags[<number>]; the array's own declaration and definition give its
# size, not a flag.
file(GLOB_RECURSE sources ${SOURCE_DIR}/core/*.[ch]* ${SOURCE_DIR}/ui/*.[ch]*
     ${SOURCE_DIR}/battle/*.[ch]* ${SOURCE_DIR}/enemies/*.[ch]* ${SOURCE_DIR}/field/*.[ch]*
     ${SOURCE_DIR}/actors/*.[ch]* ${SOURCE_DIR}/events/*.[ch]* ${SOURCE_DIR}/screens/*.[ch]*
     ${SOURCE_DIR}/game/*.[ch]* ${SOURCE_DIR}/tools/*.[ch]*)
set(call "(PlaySe|PlayBgm|PlayBgmOnce|Se)\\([ \t]*(-?[0-9]|[^;()]*\\?[ \t]*-?[0-9]+[ \t]*:)")
set(flag "g_eventFlags\\[[ \t]*[0-9]")
set(bad "")
foreach(f ${sources})
  file(STRINGS ${f} lines REGEX "${call}|${flag}")
  foreach(line ${lines})
    if(line MATCHES "int g_eventFlags\\[" AND NOT line MATCHES "${call}")
      continue()
    endif()
    file(RELATIVE_PATH rel ${SOURCE_DIR} ${f})
    string(STRIP "${line}" line)
    list(APPEND bad "  ${rel}: ${line}\n")
  endforeach()
endforeach()
if(bad)
  string(REPLACE ";" "" bad "${bad}")
  message(FATAL_ERROR "a sound, track or event flag used by number, not by its name "
                      "(core/sound_names.h, core/event_flags.h):\n${bad}")
endif()
