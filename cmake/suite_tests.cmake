# Run by ctest (from the include file tests/CMakeLists.txt writes for each test
# program): one ctest test per GoogleTest suite of the program, running that
# suite's tests in one process. Starting a sanitized test program and loading
# the sample data took more time than most single tests, so a process per test
# spent most of the test run starting processes.
#
# Expects: exe, target, list_file (where the suite list is kept between runs),
# workdir, environment, timeout (seconds for each test: a suite has that much
# for each of its tests), suite_timeout (when set: the seconds for a whole
# suite instead), labels (may be empty), serial_suites (suites that run
# alone, with nothing else beside them), each_test (true: one ctest test for
# each test, for a program whose tests each run long enough that starting a
# process for each costs nothing, and run side by side on more cores) and
# test_labels (with each_test: NAME=LABEL pairs, the tests whose name holds
# NAME labelled LABEL instead).

if(NOT EXISTS "${exe}")
  add_test("${target}_NOT_BUILT" "${target}_NOT_BUILT")
  return()
endif()

if(NOT EXISTS "${list_file}" OR "${exe}" IS_NEWER_THAN "${list_file}")
  execute_process(COMMAND "${exe}" --gtest_list_tests
    WORKING_DIRECTORY "${workdir}"
    OUTPUT_VARIABLE listing ERROR_VARIABLE listing_errors RESULT_VARIABLE status
    TIMEOUT 60)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${exe} --gtest_list_tests failed (${status}):\n${listing}${listing_errors}")
  endif()
  string(REPLACE "\n" ";" lines "${listing}")
  set(suites "")
  set(counts "")
  set(tests "")
  foreach(line IN LISTS lines)
    # A suite's line: its name and a dot, and for a typed suite a comment; its
    # tests follow, indented.
    if(line MATCHES "^([^ #]+)\\.( +#.*)?$")
      list(APPEND suites "${CMAKE_MATCH_1}")
      list(APPEND counts 0)
    elseif(line MATCHES "^  ([^ ]+)" AND suites)
      list(GET suites -1 suite)
      list(APPEND tests "${suite}.${CMAKE_MATCH_1}")
      list(POP_BACK counts count)
      math(EXPR count "${count} + 1")
      list(APPEND counts ${count})
    endif()
  endforeach()
  file(WRITE "${list_file}.new"
    "set(suites [==[${suites}]==])\nset(counts ${counts})\nset(tests [==[${tests}]==])\n")
  file(RENAME "${list_file}.new" "${list_file}")
endif()

include("${list_file}")

# One ctest test running the tests the filter picks.
function(add_gtest_run name filter seconds)
  add_test("${name}" "${exe}" "--gtest_filter=${filter}")
  set_tests_properties("${name}" PROPERTIES
    WORKING_DIRECTORY "${workdir}" ENVIRONMENT "${environment}" TIMEOUT "${seconds}")
  set(test_label "${labels}")
  foreach(pair IN LISTS test_labels)
    string(REPLACE "=" ";" pair "${pair}")
    list(GET pair 0 part)
    list(GET pair 1 label)
    string(FIND "${name}" "${part}" at)
    if(at GREATER -1)
      set(test_label "${label}")
    endif()
  endforeach()
  if(test_label)
    set_tests_properties("${name}" PROPERTIES LABELS "${test_label}")
  endif()
  list(FIND serial_suites "${name}" serial_index)
  if(serial_index GREATER -1)
    set_tests_properties("${name}" PROPERTIES RUN_SERIAL TRUE)
  endif()
endfunction()

if(each_test)
  foreach(test IN LISTS tests)
    add_gtest_run("${test}" "${test}" "${timeout}")
  endforeach()
  return()
endif()
foreach(suite count IN ZIP_LISTS suites counts)
  if(suite_timeout)
    set(seconds ${suite_timeout})
  else()
    math(EXPR seconds "${timeout} * ${count}")
  endif()
  add_gtest_run("${suite}" "${suite}.*" "${seconds}")
endforeach()
