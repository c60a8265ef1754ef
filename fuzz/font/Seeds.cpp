/*
 * Builds font inputs: a flags byte, a description of each of the two font files, glyph probes and
 * drawing steps.
 */
#include <string>

#include "common/FuzzTarget.h"
#include "common/Seeds.h"

FUZZ_SEEDS(font) {
  // Length choice 0 and no patches leave a font whole. The target reads both descriptions whatever
  // the flags say, so every seed must carry two.
  const std::string whole = fuzz::U32(0) + std::string(1, '\0');
  std::string probes;
  for (int k = 0; k < 8; ++k) probes += std::string(1, static_cast<char>(k % 6)) + fuzz::U32(static_cast<uint32_t>(4000 + k * 977));
  std::string draws;
  const std::string texts[] = {"中文字型 abc", "\xA4\x40\xF9\xFE\xC7\x20\x80", "[[[x]]] \xFF\xFF", "\x81\x40\x81"};
  for (int d = 0; d < 6; ++d)
    draws += std::string{static_cast<char>(d), static_cast<char>(d * 3), 50, 40, 90, 20, 1, 0x1F, 0, 1} +
             std::string(1, static_cast<char>(texts[d % 4].size())) + texts[d % 4] + fuzz::U16(1500) + std::string(1, 2);
  seeds.Add("whole", std::string(1, '\2') + whole + whole + probes + draws);
  seeds.Add("whole_traditional", std::string(1, '\3') + whole + whole + probes + draws);
  // A choice of 4 * n + 1 cuts the file to n bytes, taken modulo its size plus one.
  seeds.Add("small_cut", std::string(1, '\0') + fuzz::U32(4 * 421139 + 1) + std::string(1, '\0') + whole + probes + draws);
  // A choice of 4 * 9 + 2 adds a tail of nine bytes; two patches follow, each an offset and its
  // new byte.
  seeds.Add("patched", std::string(1, '\0') + fuzz::U32(2 + 4 * 9) + std::string(1, '\2') + fuzz::U32(3840) + "\x55" +
                           fuzz::U32(396700) + "\xAA" + whole + probes + draws);
}
