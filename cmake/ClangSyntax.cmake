# Every source file the fuzz build compiles alone (src/, fuzz/ and the fixture writers
# of tools/fixtures/ the fuzz targets link) is checked by clang, file by file, for syntax
# alone (no code is made). Two faults go unseen otherwise:
# - a missing #include that an earlier file of the same unity batch makes up for: the
#   fuzz build, which compiles file by file, stops on it, and so does every build the
#   day the batches are cut differently (a file added or removed);
# - what clang refuses and GCC takes (a parenthesised aggregate initialisation, a
#   structured binding captured by a lambda, ...): the fuzz build (scripts/fuzz) compiles
#   with clang, and nothing else does.
# The tests, the local server, the other tools and the benchmarks are compiled in their
# batches only, by GCC alone: a missing include there fails the build in the change that
# cuts the batches anew, naming the file; checking them too would double the check.
# It is part of the sanitizer build only (./test, so CI). Each file reads the standard
# library from one precompiled prelude (cmake/Prelude.h), so the check
# pays for a file's own code and the headers of this repository it includes: a missing
# include of one of those fails it, a missing standard header does not. Each file is
# checked again only when it or a header it reads changes (its depfile), and ccache
# keeps each check's outcome (a warm CI run in the same folder pays next to nothing). A
# refusal fails the build, naming the file and line.
option(WB_CLANG_SYNTAX "Check every source file the fuzz build compiles alone with clang -fsyntax-only"
       ${SANITIZE})
find_program(WB_CLANGXX NAMES clang++-14 clang++)

# The quoted includes of a file, as paths: found beside it or in one of the folders given.
function(wb_alone_includes file folders out)
  file(STRINGS ${file} lines REGEX "^#include \"")
  get_filename_component(here ${file} DIRECTORY)
  set(found "")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" name "${line}")
    foreach(folder IN ITEMS ${here} ${folders})
      if(EXISTS ${folder}/${name})
        get_filename_component(path ${folder}/${name} ABSOLUTE)
        list(APPEND found ${path})
        break()
      endif()
    endforeach()
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# wb_clang_syntax_all(): run after wb_unity_all, which lists every source with its target.
function(wb_clang_syntax_all)
  if(NOT WB_CLANGXX)
    add_custom_target(clang_syntax ALL
                      COMMAND ${CMAKE_COMMAND} -E echo "clang++ not found: scripts/install-deps installs it"
                      COMMAND ${CMAKE_COMMAND} -E false)
    return()
  endif()
  set(out ${CMAKE_BINARY_DIR}/alone)
  # Every check runs with these options, the folders and the definitions of the file's
  # target added; a precompiled header made with them takes such additions.
  # GCC nests folds and brackets deeper than clang's default 256 (the session's table of
  # every event type is one fold).
  set(flags -std=c++20 -w -DNDEBUG -fbracket-depth=1024)
  set(folders ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/tools ${CMAKE_SOURCE_DIR}/fuzz
              ${CMAKE_SOURCE_DIR}/bench ${CMAKE_BINARY_DIR}/generated)
  # The sources the fuzz build compiles alone, each once (a source in two targets goes
  # with the first), with what they include themselves.
  set(alone "^${CMAKE_SOURCE_DIR}/(src|fuzz|tools/fixtures)/")
  get_property(entries GLOBAL PROPERTY WB_UNITY_SOURCES)
  set(sources "")
  foreach(entry IN LISTS entries)
    string(REPLACE "|" ";" parts "${entry}")
    list(GET parts 0 target)
    list(GET parts 1 src)
    if(DEFINED target_of_${src} OR NOT src MATCHES "${alone}")
      continue()
    endif()
    set(target_of_${src} ${target})
    list(APPEND sources ${src})
    wb_alone_includes(${src} "${folders}" includes)
    set(includes_of_${src} ${includes})
    foreach(h IN LISTS includes)
      if(NOT DEFINED users_of_${h})
        set(users_of_${h} 0)
      endif()
      math(EXPR users_of_${h} "${users_of_${h}} + 1")
    endforeach()
  endforeach()
  # What a check costs is mostly the headers of this repository it reads. A source
  # reads the one of its own includes that is widely used and includes the most
  # (its own includes' count standing for its weight) from a precompiled header: the
  # prelude and that header, nothing the source does not include itself, so nothing
  # it misses is made up for. The others read the prelude alone.
  foreach(src IN LISTS sources)
    set(best "")
    set(best_weight 0)
    foreach(h IN LISTS includes_of_${src})
      if(users_of_${h} LESS 12 OR NOT h MATCHES "\\.h$")
        continue()
      endif()
      if(NOT DEFINED weight_of_${h})
        file(STRINGS ${h} lines REGEX "^#include")
        list(LENGTH lines weight_of_${h})
      endif()
      if(weight_of_${h} GREATER best_weight)
        set(best ${h})
        set(best_weight ${weight_of_${h}})
      endif()
    endforeach()
    set(header_of_${src} ${best})
    if(best)
      if(NOT DEFINED picks_of_${best})
        set(picks_of_${best} 0)
        set(target_of_${best} ${target_of_${src}})
      endif()
      math(EXPR picks_of_${best} "${picks_of_${best}} + 1")
    endif()
  endforeach()

  # The checks go through ccache, which keeps a check's outcome and depfile as it keeps an
  # object; it takes the precompiled headers when told to overlook their time stamps and
  # the definitions they carry, and when they are made without a time stamp of their own.
  # The precompiled headers themselves are made by clang alone: they name their headers
  # by absolute path, and the cache, which serves a clone in any folder, would hand one
  # made in another folder, which clang then refuses.
  set(clang ${WB_CLANGXX})
  set(pchclang ${WB_CLANGXX})
  if(CCACHE_PROGRAM)
    set(clang ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
              ${CCACHE_PROGRAM} ${WB_CLANGXX})
  endif()
  # A precompiled header holds the templates its headers instantiate: else every check
  # that reads it instantiates them anew, half of a small file's check.
  set(made -fpch-instantiate-templates -Xclang -fno-pch-timestamp)
  set(prelude ${out}/prelude.pch)
  add_custom_command(
    OUTPUT ${prelude}
    COMMAND ${pchclang} ${flags} ${made} -x c++-header ${CMAKE_SOURCE_DIR}/cmake/Prelude.h -o ${prelude}
            -MD -MF ${prelude}.d -MT ${prelude}
    DEPENDS ${CMAKE_SOURCE_DIR}/cmake/Prelude.h
    DEPFILE ${prelude}.d
    COMMENT "clang prelude of the per-file check"
    VERBATIM)
  set(stamps "")
  foreach(src IN LISTS sources)
    set(target ${target_of_${src}})
    # The system's own folder stays last, where the compiler looks anyway: named with
    # -I it would come before the C++ library's wrappers of the C headers.
    set(includes "$<FILTER:$<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>,EXCLUDE,^/usr(/local)?/include/?$>")
    set(defines "$<TARGET_PROPERTY:${target},COMPILE_DEFINITIONS>")
    set(search "$<$<BOOL:${includes}>:-I$<JOIN:${includes},;-I>>")
    set(pch ${prelude})
    set(h ${header_of_${src}})
    # A precompiled header pays for itself (and its disk) only when many read it.
    if(h AND picks_of_${h} GREATER_EQUAL 20)
      file(RELATIVE_PATH hrel ${CMAKE_SOURCE_DIR} ${h})
      set(pch ${out}/pch/${hrel}.pch)
      if(NOT DEFINED made_${h})
        set(made_${h} 1)
        set(wrapper ${out}/pch/${hrel})
        wb_unity_write(${wrapper} "#include \"${CMAKE_SOURCE_DIR}/cmake/Prelude.h\"\n#include \"${h}\"\n")
        set(htarget ${target_of_${h}})
        set(hincludes "$<FILTER:$<TARGET_PROPERTY:${htarget},INCLUDE_DIRECTORIES>,EXCLUDE,^/usr(/local)?/include/?$>")
        add_custom_command(
          OUTPUT ${pch}
          COMMAND ${pchclang} ${flags} ${made} "$<$<BOOL:${hincludes}>:-I$<JOIN:${hincludes},;-I>>" -x c++-header
                  ${wrapper} -o ${pch} -MD -MF ${pch}.d -MT ${pch}
          DEPENDS ${wrapper} ${CMAKE_SOURCE_DIR}/cmake/Prelude.h
          DEPFILE ${pch}.d
          COMMENT "clang prelude of the per-file check with ${hrel}"
          COMMAND_EXPAND_LISTS
          VERBATIM)
      endif()
    endif()
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${src})
    set(stamp ${out}/${rel}.ok)
    add_custom_command(
      OUTPUT ${stamp}
      COMMAND ${clang} ${flags} -fsyntax-only -include-pch ${pch} "${search}"
              "$<$<BOOL:${defines}>:-D$<JOIN:${defines},;-D>>" -MD -MF ${stamp}.d -MT ${stamp} ${src}
      COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
      DEPENDS ${src} ${pch}
      DEPFILE ${stamp}.d
      COMMENT "clang check of ${rel} alone"
      COMMAND_EXPAND_LISTS
      VERBATIM)
    list(APPEND stamps ${stamp})
  endforeach()
  add_custom_target(clang_syntax ALL DEPENDS ${stamps})
endfunction()
