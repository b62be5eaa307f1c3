# Fails when game code names by its bare number a thing that has a name: a
# sound effect or a music track played (PlaySe, PlayBgm, PlayBgmOnce and the
# event actors' Se given a number or a choice between numbers; core/sound_names.h),
# an event flag read or written (g_eventFlags[<number>] or a save record's
# eventFlags[<number>]; core/event_flags.h), g_currentMap compared with a
# number (core/map_ids.h; a bound test against 0 is no map), or an effect made
# by its kind's number (new C_efect, SpawnEfect, the roulette's Efect; the
# EfectKind names of ui/efect.h). The flag arrays' own declarations give their
# size, not a flag. g_eventId is an EventId: a number does not compile there
# (build.event_id_typed).
file(GLOB_RECURSE sources ${SOURCE_DIR}/core/*.[ch]* ${SOURCE_DIR}/ui/*.[ch]*
     ${SOURCE_DIR}/battle/*.[ch]* ${SOURCE_DIR}/enemies/*.[ch]* ${SOURCE_DIR}/field/*.[ch]*
     ${SOURCE_DIR}/actors/*.[ch]* ${SOURCE_DIR}/events/*.[ch]* ${SOURCE_DIR}/screens/*.[ch]*
     ${SOURCE_DIR}/game/*.[ch]* ${SOURCE_DIR}/tools/*.[ch]*)
set(call "(PlaySe|PlayBgm|PlayBgmOnce|Se)\\([ \t]*(-?[0-9]|[^;()]*\\?[ \t]*-?[0-9]+[ \t]*:)")
set(flag "eventFlags\\[[ \t]*[0-9]")
set(map "g_currentMap[ \t]*(==|!=|<=|>=|<|>)[ \t]*[1-9]|[0-9][ \t]*(==|!=)[ \t]*g_currentMap")
set(efect "(new C_efect\\(|SpawnEfect\\([^,()]*,|Spawn\\(Efect\\()[ \t]*[0-9]")
set(bad "")
foreach(f ${sources})
  file(STRINGS ${f} lines REGEX "${call}|${flag}|${map}|${efect}")
  foreach(line ${lines})
    if(line MATCHES "int(32_t)? (g_)?eventFlags\\[" AND NOT line MATCHES "${call}|${map}|${efect}")
      continue()
    endif()
    file(RELATIVE_PATH rel ${SOURCE_DIR} ${f})
    string(STRIP "${line}" line)
    list(APPEND bad "  ${rel}: ${line}\n")
  endforeach()
endforeach()
if(bad)
  string(REPLACE ";" "" bad "${bad}")
  message(FATAL_ERROR "a sound, track, event flag, map or effect kind used by number, "
                      "not by its name (core/sound_names.h, core/event_flags.h, core/map_ids.h, "
                      "ui/efect.h):\n${bad}")
endif()
