# Regenerates the world tables into OUTPUT_DIR and compares them with the
# committed ones in SOURCE_DIR/core.
file(REMOVE_RECURSE ${OUTPUT_DIR})
execute_process(
  COMMAND ${PYTHON} ${SOURCE_DIR}/tools/world/generate.py ${SOURCE_DIR} ${OUTPUT_DIR}
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the world model does not generate: see the message above")
endif()
foreach(name exit_table_data.cpp event_trigger_data.cpp)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E compare_files ${OUTPUT_DIR}/${name} ${SOURCE_DIR}/core/${name}
    RESULT_VARIABLE differs)
  if(NOT differs EQUAL 0)
    message(FATAL_ERROR "core/${name} is stale: run python3 tools/world/generate.py ${SOURCE_DIR}")
  endif()
endforeach()
