# Subsystem folders above the platform layer, in building order. A folder is a
# library as soon as it holds a source file.
set(WB_SUBSYSTEMS_ABOVE_PLATFORM
    engine text net ui shell world scene hud items handlers battle features)

set(WB_SUBSYSTEM_TARGETS "" CACHE INTERNAL "")

# The client's own sources: GBK string literals, our warnings.
function(wb_client_sources target)
  target_compile_options(${target} PRIVATE -fexec-charset=GBK -finput-charset=UTF-8)
endfunction()

function(wb_subsystem name)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/src/${name}/*.cpp)
  if(NOT srcs)
    return()  # a folder without sources yet: its headers are reached through src/
  else()
    add_library(wb_${name} STATIC ${srcs})
    target_include_directories(wb_${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    if(NOT name STREQUAL "platform")
      # The platform layer holds no texts of the game and includes <chrono>, whose
      # micro sign GBK cannot encode; everything above it is the client's own code.
      wb_client_sources(wb_${name})
      # Only the platform layer sees SDL and POSIX; the rest links to it.
      target_link_libraries(wb_${name} PUBLIC wb_platform)
    endif()
  endif()
  set(WB_SUBSYSTEM_TARGETS ${WB_SUBSYSTEM_TARGETS} wb_${name} CACHE INTERNAL "")
endfunction()

# The subsystems call each other in every direction (a handler opens a window,
# a window sends a request), so everything links as one group that the linker
# rescans.
function(wb_link_third_party)
  add_library(wb_all INTERFACE)
  target_link_libraries(wb_all INTERFACE
    "$<LINK_GROUP:RESCAN,${WB_SUBSYSTEM_TARGETS}>"
    ZLIB::ZLIB JPEG::JPEG PkgConfig::QRENCODE PkgConfig::OPENCC PkgConfig::SDL2
    Threads::Threads)
endfunction()
