# quenda_module(NAME <target> DIRS <dirs under src/> [DEPS <targets>])
#
# One static library per subsystem, built from every .cpp under its folders, so adding a
# class means adding its two files and nothing else. A folder inside them that an earlier
# module already owns (engine/core inside engine) stays that module's. A module whose folders hold no source
# yet is built from an empty generated file, so every module is a static library alike.
# DEPS are also the modules its files may include (see quenda_write_include_rules).
function(quenda_module)
  cmake_parse_arguments(M "" "NAME" "DIRS;DEPS" ${ARGN})
  set(sources "")
  foreach(dir IN LISTS M_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/src/${dir}/*.cpp")
    list(APPEND sources ${found})
  endforeach()
  get_property(owned GLOBAL PROPERTY QUENDA_OWNED_DIRS)
  foreach(dir IN LISTS owned)
    list(FILTER sources EXCLUDE REGEX "^${PROJECT_SOURCE_DIR}/src/${dir}/")
  endforeach()
  set_property(GLOBAL APPEND PROPERTY QUENDA_OWNED_DIRS ${M_DIRS})
  if(NOT sources)
    set(placeholder "${CMAKE_CURRENT_BINARY_DIR}/${M_NAME}.empty.cpp")
    file(CONFIGURE OUTPUT "${placeholder}" CONTENT "// ${M_NAME} has no sources yet.\n")
    set(sources "${placeholder}")
  endif()
  add_library(${M_NAME} STATIC ${sources})
  target_include_directories(${M_NAME} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(${M_NAME} PUBLIC ${M_DEPS})
  set_property(GLOBAL APPEND PROPERTY QUENDA_STATIC_MODULES ${M_NAME})
  set_property(GLOBAL PROPERTY QUENDA_MODULE_DIRS_${M_NAME} ${M_DIRS})
  set_property(GLOBAL PROPERTY QUENDA_MODULE_DEPS_${M_NAME} ${M_DEPS})
endfunction()

# quenda_leave_out(<dirs under src/>)
#
# Folders that no module of this build compiles (the other platform's backend): every
# module after the call skips them, as it skips a folder an earlier module owns.
function(quenda_leave_out)
  set_property(GLOBAL APPEND PROPERTY QUENDA_OWNED_DIRS ${ARGN})
endfunction()

# Writes the rules cmake/CheckIncludes.cmake checks: each module with its folders and
# every module it links, directly or through another.
function(quenda_write_include_rules file)
  get_property(modules GLOBAL PROPERTY QUENDA_STATIC_MODULES)
  set(text "")
  foreach(module IN LISTS modules)
    set(reached "")
    set(pending ${module})
    while(pending)
      list(POP_FRONT pending current)
      get_property(deps GLOBAL PROPERTY QUENDA_MODULE_DEPS_${current})
      foreach(dep IN LISTS deps)
        if(dep IN_LIST modules AND NOT dep IN_LIST reached)
          list(APPEND reached ${dep})
          list(APPEND pending ${dep})
        endif()
      endforeach()
    endwhile()
    get_property(dirs GLOBAL PROPERTY QUENDA_MODULE_DIRS_${module})
    list(JOIN dirs "," dirs)
    list(JOIN reached "," reached)
    string(APPEND text "${module}|${dirs}|${reached}\n")
  endforeach()
  file(CONFIGURE OUTPUT "${file}" CONTENT "${text}")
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
  # Tests that read the tree itself find it here; __FILE__ may be relative (ccache's base_dir).
  target_compile_definitions(${T_NAME} PRIVATE QUENDA_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  gtest_discover_tests(${T_NAME}
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy;QUENDA_TEST=1;DBUS_SESSION_BUS_ADDRESS=")
endfunction()
