# The fuzz build (scripts/fuzz) compiles the client, its tools and the fuzz targets
# with clang, which refuses some of what GCC takes (a parenthesised aggregate
# initialisation, a structured binding captured by a lambda, ...); nothing else builds
# with clang, so such a refusal went unseen until somebody fuzzed. The sanitizer build
# (./test, so CI) therefore has clang check every unity batch outside the tests for
# syntax alone (no code is made: about a third of a compile's time). Each batch is
# checked again only when it or a header it reads changes (the check's depfile), so
# an incremental build pays for what changed. A refusal fails the build, naming the
# file and line as the fuzz build would.
#
# The batches hide a missing #include in a file that an earlier file of its batch
# makes up for; the fuzz build compiles file by file and meets those too (scripts/fuzz).
option(WB_CLANG_SYNTAX "Check the unity batches with clang -fsyntax-only (the fuzz build's compiler)"
       ${SANITIZE})
find_program(WB_CLANGXX NAMES clang++-14 clang++)

# wb_clang_syntax_all(): run after wb_unity_all, when every batch exists.
function(wb_clang_syntax_all)
  get_property(batches GLOBAL PROPERTY WB_UNITY_BATCHES)
  if(NOT WB_CLANGXX)
    add_custom_target(clang_syntax ALL
                      COMMAND ${CMAKE_COMMAND} -E echo "clang++ not found: scripts/install-deps installs it"
                      COMMAND ${CMAKE_COMMAND} -E false)
    return()
  endif()
  set(stamps "")
  foreach(entry IN LISTS batches)
    string(REPLACE "|" ";" parts "${entry}")
    list(GET parts 0 target)
    list(GET parts 1 batch)
    get_target_property(dir ${target} SOURCE_DIR)
    string(FIND "${dir}/" "${CMAKE_SOURCE_DIR}/tests/" in_tests)
    string(FIND "${dir}/" "${CMAKE_SOURCE_DIR}/bench/" in_bench)
    if(NOT in_tests EQUAL -1 OR NOT in_bench EQUAL -1)
      continue()
    endif()
    set(stamp ${batch}.clang)
    # The system's own folder stays last, where the compiler looks anyway: named with
    # -I it would come before the C++ library's wrappers of the C headers.
    set(includes "$<FILTER:$<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>,EXCLUDE,^/usr(/local)?/include/?$>")
    set(defines "$<TARGET_PROPERTY:${target},COMPILE_DEFINITIONS>")
    file(RELATIVE_PATH shown ${CMAKE_BINARY_DIR} ${batch})
    add_custom_command(
      OUTPUT ${stamp}
      COMMAND ${WB_CLANGXX} -std=c++20 -fsyntax-only -w -DNDEBUG "$<$<BOOL:${includes}>:-I$<JOIN:${includes},;-I>>"
              "$<$<BOOL:${defines}>:-D$<JOIN:${defines},;-D>>" -MD -MF ${stamp}.d -MT ${stamp} ${batch}
      COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
      DEPENDS ${batch}
      DEPFILE ${stamp}.d
      COMMENT "clang syntax check of ${shown}"
      COMMAND_EXPAND_LISTS
      VERBATIM)
    list(APPEND stamps ${stamp})
  endforeach()
  add_custom_target(clang_syntax ALL DEPENDS ${stamps})
endfunction()
