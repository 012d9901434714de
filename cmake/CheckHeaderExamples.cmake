# cmake -DSOURCE_DIR=<src> -DEXAMPLES=<file> -P CheckHeaderExamples.cmake
#
# Keeps the examples in the headers' opening comments true. EXAMPLES is a source that the
# build compiles; a line "// Example of dir/Header.h" in it opens that header's example,
# which runs to the next such line. Every code line of the header's opening comment (a
# comment line indented by four spaces more, "//     code") must appear in its example,
# its own trailing comment left off and whitespace ignored; "..." in the header stands for
# any code. So an example that no longer compiles fails the build, and one that says
# something other than the compiled code fails this check. Fails naming each line.
#
# With -DUNCOMPILED=<file> it also looks at every header under SOURCE_DIR: one whose
# opening comment shows code needs a section, unless the file lists it (a path a line,
# "#" opens a comment) as written before its example was compiled. A listed header that
# has a section, shows no code or is gone is named too, so the list only shrinks.

cmake_minimum_required(VERSION 3.25)

if(NOT SOURCE_DIR OR NOT EXAMPLES)
  message(FATAL_ERROR "CheckHeaderExamples.cmake needs -DSOURCE_DIR=... and -DEXAMPLES=...")
endif()
get_filename_component(SOURCE_DIR "${SOURCE_DIR}" ABSOLUTE)

# Code with every space, tab and line break taken out, so layout does not matter.
function(squeeze text out)
  string(REGEX REPLACE "[ \t\r\n]+" "" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Text with what CMake's lists read (";", and the brackets that hide a ";") written as
# words, so that lines and sections can be split at ";" alone. Both sides are compared so.
function(encode text out)
  string(REPLACE ";" "<sc>" text "${text}")
  string(REPLACE "[" "<lb>" text "${text}")
  string(REPLACE "]" "<rb>" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The code lines of a header's opening comment (text encoded as above), each with its
# own trailing comment left off; blank ones and a lone "..." are not code.
function(opening_code text out)
  string(REPLACE "\n" ";" lines "${text}")
  set(code "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^#pragma" OR line STREQUAL "")
      continue()
    endif()
    if(NOT line MATCHES "^//")
      break()
    endif()
    if(NOT line MATCHES "^//     (.*)$")
      continue()
    endif()
    set(example "${CMAKE_MATCH_1}")
    string(REGEX REPLACE "[ \t]+//.*$" "" example "${example}")
    squeeze("${example}" squeezed)
    if(NOT squeezed STREQUAL "" AND NOT squeezed STREQUAL "...")
      list(APPEND code "${example}")
    endif()
  endforeach()
  set(${out} "${code}" PARENT_SCOPE)
endfunction()

file(READ "${EXAMPLES}" examples)
encode("\n${examples}" examples)
# A list of sections "header\ncode", split at the markers (each marker on a line of its
# own given its own line break first, so that two in a row are both found).
string(REPLACE "\n// Example of " "\n\n// Example of " examples "${examples}")
string(REGEX REPLACE "\n// Example of ([^\n]+)\n" ";\\1\n" examples "${examples}")
set(problems "")
set(checked 0)
set(sections "")
set(first TRUE)
foreach(section IN LISTS examples)
  if(first)  # what comes before the first marker
    set(first FALSE)
    continue()
  endif()
  string(FIND "${section}" "\n" end)
  string(SUBSTRING "${section}" 0 ${end} header)
  list(APPEND sections "${header}")
  string(SUBSTRING "${section}" ${end} -1 code)
  squeeze("${code}" code)
  if(NOT EXISTS "${SOURCE_DIR}/${header}")
    string(APPEND problems "  ${EXAMPLES}: no header ${header}\n")
    continue()
  endif()

  # The header's opening comment: its lines up to the first line of code.
  file(READ "${SOURCE_DIR}/${header}" text)
  encode("${text}" text)
  opening_code("${text}" examples_shown)
  list(LENGTH examples_shown found)
  foreach(example IN LISTS examples_shown)
    squeeze("${example}" squeezed)
    # Each piece between the "..." must follow the one before it.
    string(REPLACE "..." ";" pieces "${squeezed}")
    set(rest "${code}")
    set(ok TRUE)
    foreach(piece IN LISTS pieces)
      if(piece STREQUAL "")
        continue()
      endif()
      string(FIND "${rest}" "${piece}" at)
      if(at EQUAL -1)
        set(ok FALSE)
        break()
      endif()
      string(LENGTH "${piece}" length)
      math(EXPR at "${at} + ${length}")
      string(SUBSTRING "${rest}" ${at} -1 rest)
    endforeach()
    if(NOT ok)
      string(REPLACE "<sc>" ";" shown "${example}")
      string(REPLACE "<lb>" "[" shown "${shown}")
      string(REPLACE "<rb>" "]" shown "${shown}")
      string(APPEND problems "  ${header}: \"${shown}\" is not in its compiled example\n")
    endif()
  endforeach()
  if(found EQUAL 0)
    string(APPEND problems "  ${header}: its opening comment shows no code\n")
  endif()
  math(EXPR checked "${checked} + 1")
endforeach()

if(UNCOMPILED)
  file(STRINGS "${UNCOMPILED}" listed REGEX "^[^#]")
  list(TRANSFORM listed STRIP)
  file(GLOB_RECURSE headers RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*.h")
  list(SORT headers)
  foreach(header IN LISTS headers)
    file(READ "${SOURCE_DIR}/${header}" text)
    encode("${text}" text)
    opening_code("${text}" shown)
    list(LENGTH shown count)
    list(FIND sections "${header}" has_section)
    list(FIND listed "${header}" is_listed)
    if(count GREATER 0 AND has_section EQUAL -1 AND is_listed EQUAL -1)
      string(APPEND problems "  ${header}: its example has no section in ${EXAMPLES}\n")
    elseif(is_listed GREATER -1 AND (has_section GREATER -1 OR count EQUAL 0))
      string(APPEND problems "  ${header}: listed in ${UNCOMPILED}, which it no longer needs\n")
    endif()
  endforeach()
  foreach(header IN LISTS listed)
    if(NOT EXISTS "${SOURCE_DIR}/${header}")
      string(APPEND problems "  ${header}: listed in ${UNCOMPILED}, but there is no such header\n")
    endif()
  endforeach()
endif()

if(problems)
  message(FATAL_ERROR "Header examples that differ from the compiled ones in ${EXAMPLES}:\n${problems}")
endif()
message(STATUS "The examples of ${checked} headers match their compiled form")
