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

# Unity batches (WB_UNITY): a target's sources of this repository compile in batches of
# WB_UNITY_BATCH, each batch one file of the build tree that includes them. CMake's own
# unity build names every source by its absolute path, so the batch's text, and with it
# the compiler cache's key, would change with the folder of the checkout; these batches
# name their sources relative to themselves, and a clone in another folder hits the
# same cache. Generated sources stay on their own.
set(WB_UNITY_BATCH 12)
# The test binaries' batches may be larger (their files read the same fixtures' headers);
# at 24 some of tests/shell's private names still meet in one batch.
set(WB_UNITY_TEST_BATCH 12 CACHE STRING "Sources in a unity batch of a test binary")
function(wb_unity_write file text)
  set(old "")
  if(EXISTS ${file})
    file(READ ${file} old)
  endif()
  if(NOT old STREQUAL text)
    file(WRITE ${file} "${text}")
  endif()
endfunction()

function(wb_unity_target target)
  get_target_property(type ${target} TYPE)
  if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|EXECUTABLE|OBJECT_LIBRARY)$")
    return()
  endif()
  get_target_property(srcs ${target} SOURCES)
  get_target_property(dir ${target} SOURCE_DIR)
  set(batched "")
  set(kept "")
  foreach(s IN LISTS srcs)
    if(NOT IS_ABSOLUTE "${s}")
      set(s "${dir}/${s}")
    endif()
    string(FIND "${s}" "${CMAKE_BINARY_DIR}/" in_build)
    if(s MATCHES "\\.cpp$" AND in_build EQUAL -1)
      list(APPEND batched "${s}")
      # For the per-file check (cmake/ClangSyntax.cmake): each source with its target.
      set_property(GLOBAL APPEND PROPERTY WB_UNITY_SOURCES "${target}|${s}")
    else()
      list(APPEND kept "${s}")
    endif()
  endforeach()
  list(LENGTH batched count)
  if(count LESS 2 OR type STREQUAL "OBJECT_LIBRARY")
    return()
  endif()
  list(SORT batched)
  set(size ${WB_UNITY_BATCH})
  string(FIND "${dir}/" "${CMAKE_SOURCE_DIR}/tests/" in_tests)
  if(in_tests EQUAL 0)
    set(size ${WB_UNITY_TEST_BATCH})
  endif()
  set(out ${CMAKE_BINARY_DIR}/unity/${target})
  file(MAKE_DIRECTORY ${out})
  set(files "")
  set(text "")
  set(n 0)
  set(batch 0)
  foreach(s IN LISTS batched)
    file(RELATIVE_PATH rel ${out} ${s})
    string(APPEND text "#include \"${rel}\"\n")
    math(EXPR n "${n} + 1")
    if(n EQUAL size)
      wb_unity_write(${out}/unity_${batch}.cpp "${text}")
      list(APPEND files ${out}/unity_${batch}.cpp)
      math(EXPR batch "${batch} + 1")
      set(n 0)
      set(text "")
    endif()
  endforeach()
  if(n GREATER 0)
    wb_unity_write(${out}/unity_${batch}.cpp "${text}")
    list(APPEND files ${out}/unity_${batch}.cpp)
  endif()
  set_property(TARGET ${target} PROPERTY SOURCES ${files} ${kept})
endfunction()

# Every target of the build, in every folder.
function(wb_unity_all dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(t IN LISTS targets)
    wb_unity_target(${t})
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(d IN LISTS subdirs)
    wb_unity_all(${d})
  endforeach()
endfunction()
