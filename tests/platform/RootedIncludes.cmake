# cmake -DROOT=<project> -P RootedIncludes.cmake fails on an include that climbs out of its folder with "..". Every
# include is written from an include folder, so that a library sees only what it links: "../Game/..." from
# Classes/System would find the game beside it all the same.
set(climbs "")
foreach(folder IN ITEMS Classes platform server desktop tools tests)
  file(GLOB_RECURSE sources "${ROOT}/${folder}/*.cpp" "${ROOT}/${folder}/*.h")
  foreach(source IN LISTS sources)
    file(STRINGS "${source}" lines REGEX [=[^[ 	]*#[ 	]*include[ 	]*"[^"]*\.\.[/\\]]=])
    foreach(line IN LISTS lines)
      cmake_path(RELATIVE_PATH source BASE_DIRECTORY "${ROOT}" OUTPUT_VARIABLE name)
      string(STRIP "${line}" line)
      list(APPEND climbs "${name}: ${line}")
    endforeach()
  endforeach()
endforeach()
if(climbs)
  list(JOIN climbs "\n  " climbs)
  message(FATAL_ERROR "Includes that climb out of their folder:\n  ${climbs}")
endif()
