/*
 * Builds picture entries, each with a key colour before it and the same draw script after it, so
 * that a picture that loads is also drawn in eight kinds.
 */
#include <string>

#include "common/FuzzTarget.h"
#include "common/Seeds.h"
#include "fixtures/PictureWriter.h"

FUZZ_SEEDS(raw_picture) {
  // Draw scripts: position, kind, rectangle flag, rectangle, level, colour.
  std::string draws;
  for (int kind = 0; kind < 8; ++kind)
    draws += std::string{3, 5, static_cast<char>(kind), static_cast<char>(kind & 1), 1, 1, 6, 4, 40, 7, 0x34, 0x12};
  const std::string head = fuzz::U16(0x0841);
  seeds.Add("small", head + fuzz::Part(fixtures::BuildRawPicture(5, 3, fixtures::PatternPixels(5, 3, 7))) +
                         std::string{20, 10} + draws);
  std::vector<uint16_t> keyed = fixtures::PatternPixels(12, 9, 3);
  // Sets 36 of the 108 pixels to the key colour written in head, so keyed drawing has pixels to
  // match.
  for (size_t i = 0; i < keyed.size(); i += 3) keyed[i] = 0x0841;
  seeds.Add("keyed", head + fuzz::Part(fixtures::BuildRawPicture(12, 9, keyed)) + std::string{30, 30} + draws);
  // A width of 0 needs no pixel bytes whatever the height, so the header alone must load.
  seeds.Add("empty", head + fuzz::Part(fixtures::BuildRawPicture(0, 7, {})) + std::string{4, 4} + draws);
  seeds.Add("wide", head + fuzz::Part(fixtures::BuildRawPicture(70, 2, fixtures::PatternPixels(70, 2, 9))) +
                        std::string{40, 3} + draws);
}
