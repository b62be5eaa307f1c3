# What the line checks of the house rules share: the sources they read and
# the lines they report.

# Sets `out` to the .h and .cpp files under SOURCE_DIR's folders named after
# it, sorted, so that a report lists them in the same order on every machine.
function(game_sources out)
  set(globs "")
  foreach(folder ${ARGN})
    list(APPEND globs ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp)
  endforeach()
  file(GLOB_RECURSE sources ${globs})
  list(SORT sources)
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# Appends to the list named `out` a row "  FILE: LINE" for each line of the
# files after `regex` that matches it, FILE relative to SOURCE_DIR.
function(lines_matching out regex)
  set(rows "${${out}}")
  foreach(f ${ARGN})
    file(STRINGS ${f} lines REGEX "${regex}")
    foreach(line ${lines})
      file(RELATIVE_PATH rel ${SOURCE_DIR} ${f})
      string(STRIP "${line}" line)
      list(APPEND rows "  ${rel}: ${line}\n")
    endforeach()
  endforeach()
  set(${out} "${rows}" PARENT_SCOPE)
endfunction()
