# Fails the build when a source under src/ includes a header by a relative path that climbs out
# of its folder ("../"): such an include reaches past the include roots that keep each layer of
# the core from seeing the layers above it. Usage: cmake -DSRC=<src folder> -P layer_wall.cmake
file(GLOB_RECURSE sources ${SRC}/*.h ${SRC}/*.cpp)
set(found "")
foreach(source ${sources})
  file(STRINGS ${source} upward REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]*\\.\\./")
  if(upward)
    string(APPEND found "\n  ${source}: ${upward}")
  endif()
endforeach()
if(found)
  message(FATAL_ERROR "includes that climb out of their folder (include by the layer's path):${found}")
endif()
