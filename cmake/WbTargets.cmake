include(${CMAKE_CURRENT_LIST_DIR}/Layers.cmake)

# The client's own sources: GBK string literals. Not in the fuzz build (WB_FUZZ, see
# the top CMakeLists.txt): clang has no such option, and there the literals stay UTF-8.
function(wb_client_sources target)
  if(NOT WB_FUZZ)
    target_compile_options(${target} PRIVATE -fexec-charset=GBK -finput-charset=UTF-8)
  endif()
endfunction()

# One static library per folder of src/: wb_<folder>, linking the libraries of the
# folders it uses (USES, without the wb_ prefix) and the third-party libraries it
# calls (THIRD_PARTY). A folder without sources yet is an interface library, so that
# whoever uses it still gets what it uses. EXCLUDE: a subfolder built as a library of
# its own.
function(wb_library name)
  cmake_parse_arguments(A "" "EXCLUDE" "USES;THIRD_PARTY;PRIVATE_THIRD_PARTY" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${name}/*.cpp)
  if(A_EXCLUDE)
    list(FILTER srcs EXCLUDE REGEX "/src/${name}/${A_EXCLUDE}/")
  endif()
  set(uses "")
  foreach(u IN LISTS A_USES)
    list(APPEND uses wb_${u})
  endforeach()
  if(NOT srcs)
    add_library(wb_${name} INTERFACE)
    target_link_libraries(wb_${name} INTERFACE ${uses} ${A_THIRD_PARTY})
    return()
  endif()
  add_library(wb_${name} STATIC ${srcs})
  target_include_directories(wb_${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(wb_${name} PUBLIC ${uses} ${A_THIRD_PARTY} PRIVATE ${A_PRIVATE_THIRD_PARTY})
  if(NOT name STREQUAL "platform")
    # The platform layer holds no texts of the game and includes <chrono>, whose
    # micro sign GBK cannot encode; everything above it is the client's own code.
    wb_client_sources(wb_${name})
  endif()
endfunction()
