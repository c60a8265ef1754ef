# The built-in GB/Big5 code tables of the text library are generated at build time
# from iconv's CP936/CP950 and OpenCC's character-level mapping; the generated source
# lives in the build folder only.
add_executable(ChineseOrderGen ${CMAKE_SOURCE_DIR}/tools/codegen/ChineseOrderGen.cpp)
# The generator runs before the text library exists: it takes the platform's own
# objects, never the shared client that holds its output.
wb_impl(platform_impl platform)
target_link_libraries(ChineseOrderGen PRIVATE ${platform_impl} PkgConfig::OPENCC)

set(WB_CHINESE_ORDER_CPP ${CMAKE_BINARY_DIR}/generated/text/ChineseOrderData.cpp)
add_custom_command(
  OUTPUT ${WB_CHINESE_ORDER_CPP}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated/text
  # OpenCC keeps its dictionaries until exit; a sanitizer build must not fail on that.
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:ChineseOrderGen> ${WB_CHINESE_ORDER_CPP}
  DEPENDS ChineseOrderGen
  COMMENT "Generating the GB/Big5 code tables"
  VERBATIM)
wb_impl(text_impl text)
target_sources(${text_impl} PRIVATE ${WB_CHINESE_ORDER_CPP})
