/*
 * Encodes tiny pictures, then edits or cuts the bytes of the three-by-two file.
 */
#include <string>

#include "common/FuzzTarget.h"
#include "common/Seeds.h"
#include "engine/pictures/Bitmap24.h"

FUZZ_SEEDS(bmp_picture) {
  TBitmap24 small(3, 2);
  for (size_t i = 0; i < small.Pixels.size(); ++i) small.Pixels[i] = static_cast<uint8_t>(i * 37);
  const std::string file = EncodeBmp24(small);
  seeds.Add("three_by_two", file);
  // The same rows top-down (a negative height).
  std::string topDown = file;
  // Bytes 22 to 25 hold the height, low byte first: FE FF FF FF is -2.
  topDown[22] = static_cast<char>(0xFE);
  topDown[23] = topDown[24] = topDown[25] = static_cast<char>(0xFF);
  seeds.Add("top_down", topDown);
  // A row is 9 bytes padded to 12, so the cut takes 3 padding and 2 pixel bytes.
  seeds.Add("cut_in_the_last_row", file.substr(0, file.size() - 5));
  seeds.Add("one_pixel", EncodeBmp24(TBitmap24(1, 1)));
  seeds.Add("headers_only", file.substr(0, 54));
}
