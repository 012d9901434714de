# quenda_module(NAME <target> DIRS <dirs under src/> [EXCLUDE <dirs>] [DEPS <targets>])
#
# One static library per subsystem, built from every .cpp under its folders, so adding a
# class means adding its two files and nothing else. A module whose folders hold no source
# yet is built from an empty generated file: were it an interface library, a static module
# linking it would make a dependency cycle with quenda_all's link group.
function(quenda_module)
  cmake_parse_arguments(M "" "NAME" "DIRS;EXCLUDE;DEPS" ${ARGN})
  set(sources "")
  foreach(dir IN LISTS M_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/src/${dir}/*.cpp")
    list(APPEND sources ${found})
  endforeach()
  foreach(dir IN LISTS M_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "^${PROJECT_SOURCE_DIR}/src/${dir}/")
  endforeach()
  if(NOT sources)
    set(placeholder "${CMAKE_CURRENT_BINARY_DIR}/${M_NAME}.empty.cpp")
    file(CONFIGURE OUTPUT "${placeholder}" CONTENT "// ${M_NAME} has no sources yet.\n")
    set(sources "${placeholder}")
  endif()
  add_library(${M_NAME} STATIC ${sources})
  target_include_directories(${M_NAME} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(${M_NAME} PUBLIC ${M_DEPS})
  set_property(GLOBAL APPEND PROPERTY QUENDA_STATIC_MODULES ${M_NAME})
endfunction()

# quenda_test_suite(NAME <executable> DIRS <dirs under tests/> [EXCLUDE <dirs>] LIBS <targets>)
#
# One GoogleTest executable per subsystem; every case is registered with CTest on its own.
# EXCLUDE leaves out folders that a narrower suite of their own already runs.
function(quenda_test_suite)
  cmake_parse_arguments(T "" "NAME" "DIRS;EXCLUDE;LIBS" ${ARGN})
  set(sources "")
  foreach(dir IN LISTS T_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/tests/${dir}/*.cpp")
    list(APPEND sources ${found})
  endforeach()
  foreach(dir IN LISTS T_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "^${PROJECT_SOURCE_DIR}/tests/${dir}/")
  endforeach()
  if(NOT sources)
    return()
  endif()
  add_executable(${T_NAME} ${sources})
  target_include_directories(${T_NAME} PRIVATE "${PROJECT_SOURCE_DIR}/tests" "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} quenda_test_main)
  gtest_discover_tests(${T_NAME}
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy;QUENDA_TEST=1")
endfunction()
