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
#
# With WB_SHARED_CLIENT (the test builds) the folders' code is still compiled once per
# folder into a static library, wbs_<folder>, but what tests, tools and fuzz runners
# link is one shared library of the whole client, wb_client, made of all of them:
# wb_<folder> is then only a name for it. A changed source relinks the shared library
# and the client, not every executable that uses them, and no executable copies the
# whole client into itself. wb_impl(<var> <folder>) names the library that holds a
# folder's own objects, for the few places that add to it.
function(wb_impl var name)
  if(WB_SHARED_CLIENT)
    set(${var} wbs_${name} PARENT_SCOPE)
  else()
    set(${var} wb_${name} PARENT_SCOPE)
  endif()
endfunction()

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
  if(WB_SHARED_CLIENT)
    if(NOT srcs)
      message(FATAL_ERROR "src/${name} has no sources")
    endif()
    # The folder's own objects. They link no other folder: every folder goes whole
    # into wb_client, which is where the links are resolved.
    add_library(wbs_${name} STATIC ${srcs})
    target_include_directories(wbs_${name} PUBLIC ${CMAKE_SOURCE_DIR}/src ${CMAKE_BINARY_DIR}/generated)
    target_link_libraries(wbs_${name} PUBLIC ${A_THIRD_PARTY} PRIVATE ${A_PRIVATE_THIRD_PARTY})
    if(NOT name STREQUAL "platform")
      wb_client_sources(wbs_${name})
    endif()
    add_library(wb_${name} INTERFACE)
    # What the folder calls of the system, its users may call too (a fuzz target of
    # the archives calls zlib itself).
    target_link_libraries(wb_${name} INTERFACE wb_client ${A_THIRD_PARTY})
    set_property(GLOBAL APPEND PROPERTY WB_CLIENT_PARTS wbs_${name})
    return()
  endif()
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

# The shared library of the whole client, after the last wb_library: every folder's
# objects, whole (a folder's objects that nothing in the client calls are still there
# for the tests that call them).
function(wb_client_library)
  if(NOT WB_SHARED_CLIENT)
    return()
  endif()
  get_property(parts GLOBAL PROPERTY WB_CLIENT_PARTS)
  file(WRITE ${CMAKE_BINARY_DIR}/generated/ClientLibrary.cpp "// The shared client is made of its folders' libraries.\n")
  add_library(wb_client SHARED ${CMAKE_BINARY_DIR}/generated/ClientLibrary.cpp)
  target_include_directories(wb_client PUBLIC ${CMAKE_SOURCE_DIR}/src ${CMAKE_BINARY_DIR}/generated)
  string(REPLACE ";" "," part_list "${parts}")
  target_link_libraries(wb_client PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${part_list}>")
  # Everything the parts call from the system is resolved here, and a part that calls
  # what no part defines fails this link instead of a test's start.
  target_link_options(wb_client PRIVATE -Wl,-z,defs)
endfunction()
