# Fails when a core/ source other than core/scene_seam.h includes a header of
# battle/, enemies/, field/, actors/, events/ or screens/: the core reaches the
# folders built on it only through that one seam header.
file(GLOB sources ${SOURCE_DIR}/core/*)
set(bad "")
foreach(f ${sources})
  get_filename_component(name ${f} NAME)
  if(name STREQUAL "scene_seam.h")
    continue()
  endif()
  file(STRINGS ${f} lines REGEX "#[ \t]*include[ \t]*[<\"](battle|enemies|field|actors|events|screens)/")
  if(lines)
    list(APPEND bad "${f}: ${lines}")
  endif()
endforeach()
if(bad)
  message(FATAL_ERROR "core/ includes later folders outside core/scene_seam.h:\n${bad}")
endif()
