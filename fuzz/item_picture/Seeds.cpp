/*
 * Builds one input of three items and 24 six-byte draw groups, stored twice with a different byte
 * before the script, the one the target passes to the picture store's constructor.
 */
#include <string>

#include "common/FuzzTarget.h"
#include "common/Seeds.h"
#include "fixtures/JpegWriter.h"
#include "fixtures/PictureWriter.h"

FUZZ_SEEDS(item_picture) {
  const std::string icon = fixtures::BuildRawPicture(36, 36, fixtures::PatternPixels(36, 36, 5));
  const std::string wear = fixtures::BuildRawPicture(36, 36, fixtures::PatternPixels(36, 36, 8));
  const std::string large = fixtures::EncodeJpeg(120, 120, fixtures::TestPatternRgb(120, 120), 70);
  std::string script;
  // As 4 and 7 share no factor, the 24 groups hold 24 different pairs of i % 4 and i % 7.
  for (int i = 0; i < 24; ++i) script += std::string{static_cast<char>(i % 4), 0x20, 0x01, 0x30, 0x01, static_cast<char>(i % 7)};
  // Flag bits 1, 2 and 4 put icon, worn and large picture in the "add" archive; 8 with 1 leaves a
  // stale icon in the main one. The third item's 5 x 5 icon must draw as colour 0.
  const std::string items = fuzz::Part(icon) + fuzz::Part(wear) + fuzz::Part(large) + std::string(1, '\0') +
                            fuzz::Part(wear) + fuzz::Part(icon) + fuzz::Part("") + std::string(1, '\x0F') +
                            fuzz::Part(fixtures::BuildRawPicture(5, 5, fixtures::PatternPixels(5, 5, 1))) + fuzz::Part(icon) +
                            fuzz::Part(icon) + std::string(1, '\x06');
  seeds.Add("three", items + std::string(1, '\1') + script);
  seeds.Add("no_sheet", items + std::string(1, '\0') + script);
}
