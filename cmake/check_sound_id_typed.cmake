# Fails unless a sound effect, a music track or an effect kind given by its
# bare number is a compile error: PlaySe and PlayBgm take SoundEffect and
# MusicTrack (core/sound_names.h), the scripted map changes take a MusicTrack
# (events/script_steps.h), SpawnEfect an EfectKind (ui/efect.h), a gimmick
# starts an event by its EventId (field/ev_sikake.h), and a number
# does not turn into any of them by itself, in a call or in a table row; nor
# does a track pass for a map. Compiles one small source per case with the
# project's compiler: the named form must compile (so a broken include path
# cannot pass the check), each numbered form must fail on its type.
#   -DSOURCE_DIR=<tree> -DCXX=<compiler> -DWORK_DIR=<scratch folder>
string(CONCAT prelude "#include \"core/assets.h\"\n#include \"events/script_steps.h\"\n"
            "#include \"field/ev_sikake.h\"\n#include \"ui/efect.h\"\n"
            "struct Row { SoundEffect sound; MusicTrack track; };\n")
string(CONCAT named "void Call(C_kikuo& p) {\n  PlaySe(kSeHammer);\n  PlayBgm(kBgmBattle);\n"
          "  CutTo(p, 204, kBgmNone);\n  SpawnEfect(ListEnd::Front, kEfectBlast, 0, 0, 0);\n"
          "  StartGimmickEvent(kEventPumpkins);\n}\n"
          "constexpr Row kRows[] = {{kSeHammer, kBgmBattle}};\n")
set(case_names effect_call effect_row track_call track_row track_cut_to track_as_map efect_spawn
               event_start)
set(case_effect_call "void Call() { PlaySe(6); }\n")
set(case_effect_row "constexpr Row kRows[] = {{6, kBgmBattle}};\n")
set(case_track_call "void Call() { PlayBgm(2); }\n")
set(case_track_row "constexpr Row kRows[] = {{kSeHammer, 2}};\n")
set(case_track_cut_to "void Call(C_kikuo& p) { CutTo(p, 204, 5); }\n")
set(case_track_as_map "void Call(C_kikuo& p) { CutTo(p, kBgmBattle, kBgmNone); }\n")
set(case_efect_spawn "void Call() { SpawnEfect(ListEnd::Front, 10, 0, 0, 0); }\n")
set(case_event_start "void Call() { StartGimmickEvent(47); }\n")
set(case_effect_call_type SoundEffect)
set(case_effect_row_type SoundEffect)
set(case_track_call_type MusicTrack)
set(case_track_row_type MusicTrack)
set(case_track_cut_to_type MusicTrack)
set(case_track_as_map_type MusicTrack)
set(case_efect_spawn_type EfectKind)
set(case_event_start_type EventId)

file(MAKE_DIRECTORY ${WORK_DIR})
function(compile name body result output)
  file(WRITE ${WORK_DIR}/${name}.cpp "${prelude}${body}")
  execute_process(COMMAND ${CXX} -std=c++20 -fsyntax-only -I${SOURCE_DIR} ${WORK_DIR}/${name}.cpp
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE out)
  set(${result} ${code} PARENT_SCOPE)
  set(${output} "${out}" PARENT_SCOPE)
endfunction()

compile(named "${named}" code out)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "sounds, tracks, effect kinds and events by name do not compile:\n${out}")
endif()
set(bad "")
foreach(c ${case_names})
  compile(${c} "${case_${c}}" code out)
  if(code EQUAL 0)
    string(STRIP "${case_${c}}" line)
    string(APPEND bad "  compiles: ${line}\n")
  elseif(NOT out MATCHES "${case_${c}_type}")
    string(APPEND bad "  fails, but not on ${case_${c}_type}: ${out}\n")
  endif()
endforeach()
if(bad)
  message(FATAL_ERROR "a bare number passes for a sound effect, a music track, an effect kind or "
                      "an event, or a track for a number (core/sound_names.h, ui/efect.h, "
                      "core/event_ids.h):\n${bad}")
endif()
