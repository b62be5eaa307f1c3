# Fails when a source outside platform/ includes an SDL, pixman, libpng or
# vorbis header: game code reaches them only through the platform operations.
file(GLOB_RECURSE sources ${SOURCE_DIR}/core/* ${SOURCE_DIR}/ui/* ${SOURCE_DIR}/battle/*
     ${SOURCE_DIR}/enemies/* ${SOURCE_DIR}/field/* ${SOURCE_DIR}/actors/* ${SOURCE_DIR}/events/*
     ${SOURCE_DIR}/screens/* ${SOURCE_DIR}/game/*)
set(bad "")
foreach(f ${sources})
  file(STRINGS ${f} lines REGEX "#[ \t]*include[ \t]*[<\"](SDL|pixman|png|vorbis|ogg)")
  if(lines)
    list(APPEND bad "${f}: ${lines}")
  endif()
endforeach()
if(bad)
  message(FATAL_ERROR "platform headers outside platform/:\n${bad}")
endif()
