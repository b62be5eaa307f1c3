# Fails unless a sound effect or a music track given by its bare number is a
# compile error: PlaySe and PlayBgm take SoundEffect and MusicTrack
# (core/sound_names.h), and a number does not turn into either by itself, in
# a call or in a table row. Compiles one small source per case with the
# project's compiler: the named form must compile (so a broken include path
# cannot pass the check), each numbered form must fail on the sound type.
#   -DSOURCE_DIR=<tree> -DCXX=<compiler> -DWORK_DIR=<scratch folder>
set(prelude "#include \"core/assets.h\"\nstruct Row { SoundEffect sound; MusicTrack track; };\n")
set(named "void Call() { PlaySe(kSeHammer); PlayBgm(kBgmBattle); }\nconstexpr Row kRows[] = {{kSeHammer, kBgmBattle}};\n")
set(case_names effect_call effect_row track_call track_row)
set(case_effect_call "void Call() { PlaySe(6); }\n")
set(case_effect_row "constexpr Row kRows[] = {{6, kBgmBattle}};\n")
set(case_track_call "void Call() { PlayBgm(2); }\n")
set(case_track_row "constexpr Row kRows[] = {{kSeHammer, 2}};\n")
set(case_effect_call_type SoundEffect)
set(case_effect_row_type SoundEffect)
set(case_track_call_type MusicTrack)
set(case_track_row_type MusicTrack)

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
  message(FATAL_ERROR "sounds and tracks by name do not compile:\n${out}")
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
  message(FATAL_ERROR "a bare number passes for a sound effect or a music track "
                      "(core/sound_names.h):\n${bad}")
endif()
