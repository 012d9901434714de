# cmake -DSOURCE_DIR=<src> -DRULES=<file> [-DHEADERS=<file>] -P CheckIncludes.cmake
#
# Keeps the layering one-way: every header or source under SOURCE_DIR that belongs to a
# module may include (with quotes) only files of its own module or of the modules it
# links. RULES holds one line per module, "name|dir,dir|dep,dep", the deps already
# followed through; a file belongs to the module with the longest folder that holds it.
# Files outside every module's folders (main.cpp) are not checked for this.
#
# HEADERS keeps each outside library behind the few folders that wrap it: one line per
# library, "regex|dir,dir", where the regex matches the included name (<SDL.h> and
# "SDL.h" alike) and the folders are those whose files may include it. Every file under
# SOURCE_DIR is checked, main.cpp too; "#" starts a comment line. A library is linked by a
# whole module, so the layering above cannot see that a screen reaches into SQLite.
#
# Fails listing every include that points upwards or sideways and every outside header
# included from a folder not listed for it.

cmake_minimum_required(VERSION 3.25)

if(NOT SOURCE_DIR OR NOT RULES)
  message(FATAL_ERROR "CheckIncludes.cmake needs -DSOURCE_DIR=... and -DRULES=...")
endif()
get_filename_component(SOURCE_DIR "${SOURCE_DIR}" ABSOLUTE)

# Outside libraries: what library_regex_<i> matches may be included only under
# library_dirs_<i> (one variable each, so that a regex's brackets are not read as a list).
set(library_count 0)
if(HEADERS)
  file(STRINGS "${HEADERS}" header_lines)
  foreach(line IN LISTS header_lines)
    if(line MATCHES "^[ \t]*(#|$)")
      continue()
    endif()
    if(NOT line MATCHES "^([^|]+)\\|([^|]+)$")
      message(FATAL_ERROR "${HEADERS}: a line must be \"regex|dir,dir\", not \"${line}\"")
    endif()
    string(REPLACE "," ";" library_dirs_${library_count} "${CMAKE_MATCH_2}")
    set(library_regex_${library_count} "${CMAKE_MATCH_1}")
    math(EXPR library_count "${library_count} + 1")
  endforeach()
endif()

# Whether path (relative to SOURCE_DIR) lies in one of the folders listed in dirs_var.
function(is_under path dirs_var out)
  foreach(dir IN LISTS ${dirs_var})
    string(LENGTH "${dir}/" length)
    string(SUBSTRING "${path}" 0 ${length} head)
    if(head STREQUAL "${dir}/")
      set(${out} TRUE PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${out} FALSE PARENT_SCOPE)
endfunction()

file(STRINGS "${RULES}" lines)
set(all_dirs "")
foreach(line IN LISTS lines)
  string(REPLACE "|" ";" parts "${line}")
  list(GET parts 0 name)
  list(GET parts 1 dirs)
  list(LENGTH parts count)
  set(deps "")
  if(count GREATER 2)
    list(GET parts 2 deps)
  endif()
  string(REPLACE "," ";" dirs "${dirs}")
  string(REPLACE "," ";" deps "${deps}")
  set(allowed_${name} ${name} ${deps})
  foreach(dir IN LISTS dirs)
    set(owner_${dir} ${name})
    list(APPEND all_dirs ${dir})
  endforeach()
endforeach()

# The module of a path relative to SOURCE_DIR, or "" when no module's folder holds it.
function(owner_of path out)
  set(best "")
  set(best_length 0)
  foreach(dir IN LISTS all_dirs)
    string(LENGTH "${dir}/" length)
    string(SUBSTRING "${path}" 0 ${length} head)
    if(head STREQUAL "${dir}/" AND length GREATER best_length)
      set(best ${owner_${dir}})
      set(best_length ${length})
    endif()
  endforeach()
  set(${out} "${best}" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE files RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*.h" "${SOURCE_DIR}/*.cpp")
list(SORT files)
set(problems "")
foreach(file IN LISTS files)
  if(library_count GREATER 0)
    file(STRINGS "${SOURCE_DIR}/${file}" outside REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"][^>\"]+[>\"]")
    foreach(include IN LISTS outside)
      string(REGEX REPLACE "^[^<\"]*[<\"]([^>\"]+)[>\"].*$" "\\1" header "${include}")
      if(include MATCHES "\"" AND EXISTS "${SOURCE_DIR}/${header}")
        continue()  # one of ours
      endif()
      math(EXPR last "${library_count} - 1")
      foreach(index RANGE ${last})
        if(header MATCHES "${library_regex_${index}}")
          is_under("${file}" library_dirs_${index} allowed)
          if(NOT allowed)
            list(JOIN library_dirs_${index} ", " where)
            string(APPEND problems "  ${file} includes <${header}>, which only ${where} may include\n")
          endif()
        endif()
      endforeach()
    endforeach()
  endif()

  owner_of("${file}" module)
  if(module STREQUAL "")
    continue()
  endif()
  file(STRINGS "${SOURCE_DIR}/${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+\"")
  foreach(include IN LISTS includes)
    string(REGEX REPLACE "^[^\"]*\"([^\"]+)\".*$" "\\1" target "${include}")
    if(NOT EXISTS "${SOURCE_DIR}/${target}")
      continue()  # not one of ours (or a generated file)
    endif()
    owner_of("${target}" target_module)
    if(target_module STREQUAL "" OR target_module IN_LIST allowed_${module})
      continue()
    endif()
    string(APPEND problems "  ${file} (${module}) includes ${target} (${target_module})\n")
  endforeach()
endforeach()

if(problems)
  message(FATAL_ERROR "Includes against the layering (a module may include only itself and what it links; "
                      "an outside library only in the folders that wrap it):\n${problems}")
endif()
