# cmake -DTOOLS=<tools folder> -DFIGURES=<file> [-DSESSION=<header>] [-DREPORT=ON] -P CheckToolSizes.cmake
# Keeps the local server and the fixture writers in small pieces: a family's server side
# lives in its module, its demo content next to it, not on one growing class or file.
# Fails when a count differs from its figure in FIGURES (one "<name> <count>" a line, '#'
# starts a comment): above is growth, below is progress that the figure must record, so
# that the figures only go down. The counts:
#   class_fields   the most data members of one class or struct of the headers and
#                  sources under TOOLS (those of its own body, not of a nested one: a
#                  nested struct's member counts once)
#   session_lines  the lines of SESSION (a path under TOOLS; devserver/DevSession.h
#                  when not given)
#   file_lines     the most lines of one header or source under TOOLS
# REPORT prints every count; every fault names the class or the file.
cmake_minimum_required(VERSION 3.20)
get_filename_component(TOOLS "${TOOLS}" ABSOLUTE)
if(NOT SESSION)
  set(SESSION devserver/DevSession.h)
endif()

# CMake's lists split on semicolons and keep square brackets together: both become
# characters that source text does not hold before the text is cut into lines.
string(ASCII 31 semi)
string(ASCII 29 lb)
string(ASCII 28 rb)

file(GLOB_RECURSE sources ${TOOLS}/*.h ${TOOLS}/*.cpp)
list(SORT sources)

set(class_fields 0)
set(class_fields_at "")
set(file_lines 0)
set(file_lines_at "")
set(kept_keywords "^(return|delete|throw|goto|case|else|break|continue|using|typedef|friend|static|public|private|protected|enum|namespace|template|class|struct|union|co_return)$")

foreach(f IN LISTS sources)
  file(READ ${f} text)
  file(RELATIVE_PATH rel ${TOOLS} ${f})
  string(REGEX MATCHALL "\n" breaks "${text}")
  list(LENGTH breaks n)
  if(NOT text MATCHES "\n$" AND NOT text STREQUAL "")
    math(EXPR n "${n} + 1")
  endif()
  if(n GREATER file_lines)
    set(file_lines ${n})
    set(file_lines_at ${rel})
  endif()
  if(rel STREQUAL SESSION)
    set(session_lines ${n})
  endif()
  if(NOT text MATCHES "\n(class|struct) [A-Za-z_]")
    continue()
  endif()
  string(REPLACE ";" "${semi}" text "${text}")
  string(REPLACE "[" "${lb}" text "${text}")
  string(REPLACE "]" "${rb}" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  set(depth 0)
  set(name "")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "//.*$" "" code "${line}")
    string(REGEX MATCHALL "{" opens "${code}")
    string(REGEX MATCHALL "}" closes "${code}")
    list(LENGTH opens o)
    list(LENGTH closes c)
    if(depth EQUAL 0)
      if(name STREQUAL "" AND code MATCHES "^(class|struct) ([A-Za-z_][A-Za-z0-9_]*)" AND o GREATER 0)
        set(name ${CMAKE_MATCH_2})
        set(fields 0)
      endif()
    elseif(NOT name STREQUAL "" AND NOT code MATCHES "\\(")
      if(depth EQUAL 2 AND code MATCHES "^[ \t]*}[ \t]*[A-Za-z_][A-Za-z0-9_]*[ \t]*${semi}")
        # A nested struct's member: counted once, as a member of the enclosing class.
        math(EXPR fields "${fields} + 1")
      elseif(depth EQUAL 1 AND code MATCHES "${semi}[ \t]*$")
        # Template arguments and brace initialisers out (innermost first), then default
        # values: what stays is "type name, name, ...".
        set(decl "${code}")
        foreach(round RANGE 4)
          string(REGEX REPLACE "<[^<>]*>" "" decl "${decl}")
          string(REGEX REPLACE "{[^{}]*}" "" decl "${decl}")
        endforeach()
        string(REGEX REPLACE "=[^,${semi}]*" "" decl "${decl}")
        string(REGEX MATCH "^[ \t]*(const[ \t]+|mutable[ \t]+|inline[ \t]+)*([A-Za-z_][A-Za-z0-9_:]*)[ \t*&]+[A-Za-z_][A-Za-z0-9_]*" head "${decl}")
        if(head AND NOT CMAKE_MATCH_2 MATCHES "${kept_keywords}")
          string(REGEX MATCHALL "," commas "${decl}")
          list(LENGTH commas k)
          math(EXPR fields "${fields} + 1 + ${k}")
        endif()
      endif()
    endif()
    math(EXPR depth "${depth} + ${o} - ${c}")
    if(depth LESS 0)
      set(depth 0)
    endif()
    if(depth EQUAL 0 AND NOT name STREQUAL "")
      if(REPORT AND fields GREATER 40)
        message(STATUS "  ${rel}: ${name} has ${fields} fields")
      endif()
      if(fields GREATER class_fields)
        set(class_fields ${fields})
        set(class_fields_at "${name} (${rel})")
      endif()
      set(name "")
    endif()
  endforeach()
endforeach()
if(NOT DEFINED session_lines)
  message(FATAL_ERROR "${TOOLS}/${SESSION} is not there")
endif()
set(session_lines_at ${SESSION})

set(counts class_fields session_lines file_lines)
if(REPORT)
  foreach(c IN LISTS counts)
    message(STATUS "${c} ${${c}} (${${c}_at})")
  endforeach()
endif()

include(${CMAKE_CURRENT_LIST_DIR}/CheckFigures.cmake)
check_figures(${FIGURES} "${counts}"
              "a family's server side and demo content go into its own module and files, not onto the core's"
              "size count(s) of tools/")
