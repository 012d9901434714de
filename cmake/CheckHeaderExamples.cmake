# cmake -DSOURCE_DIR=<src> -DEXAMPLES=<file> -P CheckHeaderExamples.cmake
#
# Keeps the examples in the headers' opening comments true. EXAMPLES is a source that the
# build compiles; a line "// Example of dir/Header.h" in it opens that header's example,
# which runs to the next such line. Every code line of the header's opening comment (a
# comment line indented by four spaces more, "//     code") must appear in its example,
# its own trailing comment left off and whitespace ignored; "..." in the header stands for
# any code. So an example that no longer compiles fails the build, and one that says
# something other than the compiled code fails this check. Fails naming each line.

cmake_minimum_required(VERSION 3.25)

if(NOT SOURCE_DIR OR NOT EXAMPLES)
  message(FATAL_ERROR "CheckHeaderExamples.cmake needs -DSOURCE_DIR=... and -DEXAMPLES=...")
endif()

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

file(READ "${EXAMPLES}" examples)
encode("\n${examples}" examples)
# A list of sections "header\ncode", split at the markers (each marker on a line of its
# own given its own line break first, so that two in a row are both found).
string(REPLACE "\n// Example of " "\n\n// Example of " examples "${examples}")
string(REGEX REPLACE "\n// Example of ([^\n]+)\n" ";\\1\n" examples "${examples}")
set(problems "")
set(checked 0)
set(first TRUE)
foreach(section IN LISTS examples)
  if(first)  # what comes before the first marker
    set(first FALSE)
    continue()
  endif()
  string(FIND "${section}" "\n" end)
  string(SUBSTRING "${section}" 0 ${end} header)
  string(SUBSTRING "${section}" ${end} -1 code)
  squeeze("${code}" code)
  if(NOT EXISTS "${SOURCE_DIR}/${header}")
    string(APPEND problems "  ${EXAMPLES}: no header ${header}\n")
    continue()
  endif()

  # The header's opening comment: its lines up to the first line of code.
  file(READ "${SOURCE_DIR}/${header}" text)
  encode("${text}" text)
  string(REPLACE "\n" ";" lines "${text}")
  set(found 0)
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
    if(squeezed STREQUAL "" OR squeezed STREQUAL "...")
      continue()
    endif()
    math(EXPR found "${found} + 1")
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

if(problems)
  message(FATAL_ERROR "Header examples that differ from the compiled ones in ${EXAMPLES}:\n${problems}")
endif()
message(STATUS "The examples of ${checked} headers match their compiled form")
