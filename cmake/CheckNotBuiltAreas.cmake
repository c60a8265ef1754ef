# cmake -DSRC=<src folder> -P CheckNotBuiltAreas.cmake
# The register of places not built names each place's area as the folder under src/
# that will fill it. This fails on every area a source names that is no such folder:
# the first argument of NotBuilt("area", ...), the area that the server messages'
# not-built entries give last (NotBuilt, NotBuiltSubs and RestNotBuilt of the
# dispatch), and the area the helpers that raise an event and register it unanswered
# (Ask, Tell, EndUnbuiltWait) take before the text.
cmake_minimum_required(VERSION 3.20)
get_filename_component(SRC "${SRC}" ABSOLUTE)

# A statement's end is read as a byte no source holds (a ";" would split the lists).
string(ASCII 1 end)
set(ws "[ \t\r\n]*")
set(area "\"([^\"]*)\"")
# The text after the area: a literal, or a text made by a call.
set(text "(\"|Format\\(|std::string\\(|std::to_string\\()")
set(patterns
    "[^A-Za-z_.]NotBuilt\\(${ws}${area}"
    "(\\.NotBuilt|NotBuiltSubs|RestNotBuilt)\\(([^${end}{}]|{})*,${ws}${area}${ws}\\)"
    "(Ask|Tell|EndUnbuiltWait)\\(([^${end}{}]|{})*${area}${ws},${ws}${text}")

# The group of each pattern that holds the area.
set(groups 1 3 3)

set(faults 0)
set(places 0)
file(GLOB_RECURSE sources RELATIVE ${SRC} ${SRC}/*.h ${SRC}/*.cpp)
foreach(rel IN LISTS sources)
  file(READ ${SRC}/${rel} content)
  string(REPLACE ";" "${end}" content "${content}")
  # Line comments go (a "://" in a literal stays).
  string(REGEX REPLACE "(^|[^:])//[^\n]*" "\\1" content "${content}")
  foreach(i RANGE 2)
    list(GET patterns ${i} pattern)
    list(GET groups ${i} group)
    string(REGEX MATCHALL "${pattern}" calls "${content}")
    foreach(call IN LISTS calls)
      string(REGEX MATCH "${pattern}" call "${call}")
      set(name "${CMAKE_MATCH_${group}}")
      math(EXPR places "${places} + 1")
      if(name STREQUAL "" OR NOT IS_DIRECTORY ${SRC}/${name})
        message(SEND_ERROR "${rel}: the not-built area \"${name}\" is no folder under src/")
        math(EXPR faults "${faults} + 1")
      endif()
    endforeach()
  endforeach()
endforeach()
if(faults GREATER 0)
  message(FATAL_ERROR "${faults} not-built area(s) name no folder")
endif()
message(STATUS "${places} not-built places name their area's folder")
