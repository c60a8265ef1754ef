/*
 * Feeds the picture cache raw, 8-bit and JPEG entries followed by one shared script of draws,
 * varying the pool size and the mix of kinds.
 */
#include <string>
#include <vector>

#include "common/FuzzTarget.h"
#include "common/Seeds.h"
#include "fixtures/JpegWriter.h"
#include "fixtures/PictureWriter.h"

FUZZ_SEEDS(interface_picture) {
  std::string script;
  // Multiples of 5 run through all residues modulo 8 (0, 5, 2, 7, 4, 1, 6, 3), the modulus by
  // which the target picks an operation.
  for (int i = 0; i < 40; ++i)
    script += std::string{static_cast<char>(i % 4), static_cast<char>(i * 5), 75, 55, 6, 6, 30, 30};
  std::vector<uint8_t> idx(9 * 7);
  // BuildRle8Picture gets five values below, so the indices stay within 0 to 4.
  for (size_t i = 0; i < idx.size(); ++i) idx[i] = static_cast<uint8_t>(i % 5);
  const std::string raw = fixtures::BuildInterfacePicture(10, 8, fixtures::PatternPixels(10, 8, 3));
  const std::string rle = fixtures::BuildRle8Picture(9, 7, 1, 2, {0, 0x1111, 0x2222, 0x3333, 0x4444}, idx);
  const std::string jpeg = fixtures::EncodeJpeg(40, 30, fixtures::TestPatternRgb(40, 30));
  auto entry = [](char kind, const std::string& bytes) { return std::string(1, kind) + fuzz::Part(bytes); };
  // Pool 64 x 3 pixels: two pictures of 80 and 63 do not fit at once.
  seeds.Add("mixed", std::string{2, 4} + entry(0, raw) + entry(1, rle) + entry(0, fixtures::BuildInterfacePicture(3, 2, fixtures::PatternPixels(3, 2, 9))) +
                         entry(2, jpeg) + std::string{1, 1, 0} + script);
  // Zero times 0x7FFFFFFF is 0, which agrees with the entry's size of 0, so the target expects a
  // known picture without pixels between two ordinary ones.
  seeds.Add("raw_only", std::string{8, 2} + entry(0, raw) + entry(0, fixtures::BuildInterfaceEntry(0, 0x7FFFFFFF, 0, {})) +
                            entry(0, raw) + std::string{2, 0, 1} + script);
  seeds.Add("rle_only", std::string{1, 1} + entry(1, rle) + entry(1, rle) + std::string{0, 0, 0} + script);
}
