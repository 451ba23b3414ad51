# Each library of the game is the .cpp files under its folders, so adding a file
# never needs a CMake edit.
function(fuelrun_library name)
  cmake_parse_arguments(ARG "" "" "DIRS;DEPS" ${ARGN})
  set(_srcs)
  foreach(dir ${ARG_DIRS})
    file(GLOB_RECURSE _found CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/src/${dir}/*.cpp")
    list(APPEND _srcs ${_found})
  endforeach()
  if(NOT _srcs)
    # A folder not yet filled still gives a library, so targets can link it.
    set(_empty "${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp")
    file(WRITE ${_empty} "// ${name} has no sources yet\n")
    set(_srcs ${_empty})
  endif()
  add_library(${name} STATIC ${_srcs})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()
