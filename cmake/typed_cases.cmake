# The part the typed checks (check_sound_id_typed.cmake,
# check_event_id_typed.cmake) share: compiles `named` and each case of
# `case_names` after `prelude` with the project's compiler, one small source
# each in WORK_DIR; fails with `named_fault` when the named forms do not
# compile (a broken include path cannot pass), and with `case_fault` when a
# case compiles or fails on anything but its type `case_<name>_type`.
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
  message(FATAL_ERROR "${named_fault}:\n${out}")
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
  message(FATAL_ERROR "${case_fault}:\n${bad}")
endif()
