/*
 * Puts a rectangle before JPEGs of different channel counts, coding and size, so that partial
 * decodes can be compared with whole ones.
 */
#include <string>

#include "common/FuzzTarget.h"
#include "common/Seeds.h"
#include "fixtures/JpegWriter.h"

FUZZ_SEEDS(jpeg) {
  // The target adds 1 to width and height: left 5, top 3, 18 x 10. The 16 x 16 picture clips the
  // width to 11.
  const std::string rect = fuzz::U16(5) + fuzz::U16(3) + fuzz::U16(17) + fuzz::U16(9);
  seeds.Add("colour", rect + fixtures::EncodeJpeg(48, 32, fixtures::TestPatternRgb(48, 32), 80));
  seeds.Add("grey", rect + fixtures::EncodeJpeg(24, 16, fixtures::TestPatternRgb(24, 16), 90, 1));
  seeds.Add("progressive", rect + fixtures::EncodeJpeg(40, 40, fixtures::TestPatternRgb(40, 40), 75, 3, true));
  seeds.Add("cmyk", rect + fixtures::EncodeJpeg(16, 16, fixtures::TestPatternRgb(16, 16), 90, 4));
  seeds.Add("odd_edges", fuzz::U16(33) + fuzz::U16(20) + fuzz::U16(40) + fuzz::U16(40) +
                             fixtures::EncodeJpeg(101, 67, fixtures::TestPatternRgb(101, 67), 60));
}
